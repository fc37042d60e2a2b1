// Electrical checks: IDGs and generators, overloads, the emergency electrical
// configuration, batteries, AC and DC buses, bus tie and the
// transformer-rectifiers.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "EfisSwitchOutputs.h"
#include "ElecPageRecords.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "EnginePanelFields.h"
#include "OverheadPanelAreas.h"
#include "SmallOverheadPanelAreas.h"
#include "UndercarriageOut.h"

using namespace check_line_style;

namespace {
// Bus records of the electrical model (first byte: powered).
constexpr std::size_t kAcBus1 = ElexBusPowered(kBusAc1);
constexpr std::size_t kAcBus2 = ElexBusPowered(kBusAc2);
constexpr std::size_t kAcEssBus = ElexBusPowered(kBusAcEss);
constexpr std::size_t kAcEssShedBus = ElexBusPowered(kBusAcEssShed);
constexpr std::size_t kDcBus1 = ElexBusPowered(kBusDc1), kDcBus2 = ElexBusPowered(kBusDc2);
// The electrical model's ECAM status (copied by the collector).
constexpr std::size_t Idg(int side, std::size_t member) {
    // The side selects a cell in the idg array: side 1 lies one ElecIdgCell after side 0. It must
    // be 0 or 1, since it is multiplied without a range check.
    return ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, idg) + sizeof(ElecIdgCell) * side + member;
}
constexpr std::size_t kIdgOilLoPr[2] = {Idg(0, offsetof(ElecIdgCell, lowOilPressure)),
                                        Idg(1, offsetof(ElecIdgCell, lowOilPressure))};
constexpr std::size_t kIdgOilOvht[2] = {Idg(0, offsetof(ElecIdgCell, overTemperature)),
                                        Idg(1, offsetof(ElecIdgCell, overTemperature))};
constexpr std::size_t kIdgDisconnected[2] = {Idg(0, offsetof(ElecIdgCell, disconnectRequested)),
                                             Idg(1, offsetof(ElecIdgCell, disconnectRequested))};
// Hides the action line of the two overload checks once it is set; it does not end the warnings
// themselves.
constexpr std::size_t kGen1LoadShedDone = ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, acEssShedShed);
// a letter
constexpr std::size_t kGen1LoadColour =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[0].load.colour);
constexpr std::size_t kGen1PowerColour =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[1].load.colour);
// GEN FAULT: an engine generator on line (its line contactor closed) with its values not all normal.
constexpr std::size_t kGenNormal[2] = {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[0].normal),
                                       ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[1].normal)};
constexpr std::size_t kGenOnLine[2] = {
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[0].contactor),
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[1].contactor)};
// The switched-off byte of generator entry 3. It decides whether the line EMER ELEC PWR...MAN ON
// is shown, not whether the emergency configuration is active.
constexpr std::size_t kEmerConfigByte =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[3].switchedOff);
// These bytes are nonzero when the unit is normal, so the transformer-rectifier checks negate
// them; a zero byte reads as a fault.
constexpr std::size_t kElacTrOk[2] = {ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[0].normal),
                                      ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[1].normal)};
constexpr std::size_t kEssTrOk = ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[2].normal);
constexpr std::size_t kApuTrOk = ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[3].normal);
// The battery push-buttons off: battery 1, 2, APU.
constexpr std::size_t kBatPbOff[3] = {ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, battery[0].switchedOff),
                                      ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, battery[1].switchedOff),
                                      ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, battery[2].switchedOff)};
constexpr std::size_t kAcEssFedAltn = ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, acEssFromAc2);
constexpr std::size_t kApuGenFault = ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[2].healthy);
// Panel.
constexpr std::size_t kApuBatPbOn = ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, apuBat);
constexpr std::size_t kCommercialPbOn = ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, commercial);
constexpr std::size_t kAcEssFeedAltnPb = ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, acEssFeed);
constexpr std::size_t kBusTiePb = ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, busTie);
constexpr std::size_t kGenPb[2] = {ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, gen1),
                                   ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, gen2)};
// i32, 1 HI
constexpr std::size_t kPackFlowSelector = AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, selector[0]);
constexpr std::size_t kFmSourcePb = FuelPanelOutputs::kOffset + offsetof(FuelPanelOutputs, button[6]);
constexpr std::size_t kLandRecovery = EmerElecPanelSwitches::kOffset + offsetof(EmerElecPanelSwitches, landRecovery);
constexpr std::size_t kVentExtractPbOvrd = small_panel_areas::kVentilationOutput + offsetof(FourKeyPanelOutputs, button[1]);
// The two N1 MODE buttons are adjacent bytes, so the second offset is the first plus one.
constexpr std::size_t kN1ModePb[2] = {engine_panel_fields::kN1Mode, engine_panel_fields::kN1Mode + 1};
constexpr std::size_t kCaptEfisDmcSel = ecam_inputs::kCaptEfisDmcSel;  // u8, 1: DMC 1
// i32: 7 CAPT ON 3, 1 F/O ON 3
constexpr std::size_t kAirDataSwitching = EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector[1]);
constexpr std::size_t kFmSourceSwitching = EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector[2]);  // i32
// i32: the nose and left main gear position codes
constexpr std::size_t kGearGravityWords[2] = {
    GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg[GearExtensionArea::kNose].positionCode),
    GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg[GearExtensionArea::kLeftMain].positionCode)};

constexpr std::uint8_t kBoxed = 6;
constexpr std::int32_t kElac = ecam::kPageElac;
constexpr std::int32_t kEldc = ecam::kPageEldc;
// A macro because a braced list cannot be kept in a constant and pasted into a CheckSpec
// initialiser. It is not scoped by the namespace and stays defined to the end of the translation
// unit. Once such ids are on the affected list, SuppressIfAffected marks a caution whose SD page
// is among them as done.
#define ELEC_AFFECTED {ecam::kPageHyd, 90, ecam::kPageFuel}
// The electrical page record stores a load colour as a letter, so the overload checks compare the
// byte with a character.
constexpr char kAmberLetter = 'A';
}  // namespace

// Reads the collector's copy, not the block itself, and answers false for an offset outside that
// copy. The copy starts after the bus table, so the bus-powered bytes must be read with Flag;
// through here a live bus would look dead.
bool CEcamWarningEngine::SystemFlag(std::size_t offset) const {
    return data_ && data_->SystemData.SystemsByte(offset) != 0;
}

// Generators and IDGs.
void CEcamWarningEngine::RunGeneratorChecks() {
    // Kept in members because CheckElecGen12Off reads them instead of the buttons. This method has
    // to run before it for the titles to follow the present button positions.
    genSwitchedOff_[0] = !Flag(kGenPb[0]);
    genSwitchedOff_[1] = !Flag(kGenPb[1]);
    CheckElecGenFault(0);
    CheckElecGenFault(1);
    // In phase 2 the check is not run at all, so its record is neither begun nor ended there and
    // stays as it stands.
    if (data_->PhaseForInhibit != 2) CheckElecEmerConfig();
}

// g is 0 for generator 1 and 1 for generator 2, and indexes the specs, the records and both offset
// tables alike.
void CEcamWarningEngine::CheckElecGenFault(int g) {
    static constexpr CheckSpec kSpecs[2] = {
        {"ELEC GEN 1 FAULT", kTitle, kAmber, ecam::kAmber, kElac,
         {{"GEN 1...OFF THEN ON", kIndent, kCyan}, {"IF UNSUCCESSFUL", kPlain, kWhite}, {"GEN 1...OFF", kIndent, kCyan}}},
        {"ELEC GEN 2 FAULT", kTitle, kAmber, ecam::kAmber, kElac,
         {{"GEN 2...OFF THEN ON", kIndent, kCyan}, {"IF UNSUCCESSFUL", kPlain, kWhite}, {"GEN 2...OFF", kIndent, kCyan}}}};
    CEcamWarningRecord& record = elecGenFaultRecord_[g];
    BeginCheck(record, kSpecs[g]);
    // Both conditions are needed: with normal 0 and contactor 1 the fault is active, but with
    // normal 0 and contactor 0 it is not. A generator taken off line therefore raises no fault
    // from its falling values.
    input_.Active = !SystemFlag(kGenNormal[g]) && SystemFlag(kGenOnLine[g]);
    input_.LineVisible[0] = input_.LineVisible[1] = input_.LineVisible[2] = true;
    // The list holds the flight phases in which the warning is inhibited. Of phases 1 to 10 it
    // leaves 2, 6 and 9.
    EndCheck(record, {1, 3, 4, 5, 7, 8, 10});
}

// Shown by the bus group's check wherever that one is not inhibited, so that
// the E/WD lists one ELEC EMER CONFIG.
void CEcamWarningEngine::CheckElecEmerConfig() {
    static constexpr CheckSpec kSpec = {"ELEC EMER CONFIG", kBoxed, kRed, ecam::kWarning, kElac,
                                        {{"ALL GEN ...OFF THEN ON", kIndent, kCyan},
                                         {"   IF UNSUCCESFUL", kIndent, kWhite},
                                         {"BUS TIE...OFF", kIndent, kCyan},
                                         {"VHF 1/HF 1/ATC 1... USE", kIndent, kCyan},
                                         {"VENT EXTRACT ... OVRD", kIndent, kCyan},
                                         {"N1 DEGRADED MODE", kIndent, kCyan},
                                         {"ENG 1 N1 MODE ... ON", kIndent, kCyan},
                                         {"ENG 2 N1 MODE ... ON", kIndent, kCyan}}};
    BeginCheck(elecEmerConfigRecord_, kSpec);
    // Phases 4 and 8 are the ones CheckElecEmerConfigBus passes to EndCheck as inhibited, so the
    // two checks share out the phases between them. Change one list without the other and the
    // warning is doubled or lost in some phase.
    input_.Active = !Flag(kAcBus1) && !Flag(kAcBus2) && IsFlightPhase({4, 8});
    for (int i = 0; i < 8; ++i) input_.LineVisible[i] = true;
    input_.LineVisible[2] = !Flag(kBusTiePb);
    EndCheck(elecEmerConfigRecord_);
    LandAsapWhilePresented(elecEmerConfigRecord_, 1);
}

// Serves both IDGs, in spite of the number in its name: one record carries whichever disconnection
// applies.
void CEcamWarningEngine::CheckElecIdg1Disc() {
    static constexpr CheckSpec kSpec = {"XXX IDG XXX", kPlain, kAmber, ecam::kAmberSilent, kElac, {}};
    // In flight the method leaves before BeginCheck, so the record keeps the state it had when the
    // aircraft was last on the ground.
    if (!data_->OnGround) return;
    BeginCheck(elecIdgDiscRecord_, kSpec);
    const bool d1 = SystemFlag(kIdgDisconnected[0]), d2 = SystemFlag(kIdgDisconnected[1]);
    // Replaces the placeholder title given in the spec. With both flags set the title is ELEC IDG
    // 1+2 DISC, with the second alone ELEC IDG 2 DISC. The placeholder remains when neither is
    // set, and then Active is false.
    elecIdgDiscRecord_.SetTitle(d1 && d2 ? "ELEC IDG 1+2 DISC" : d1 ? "ELEC IDG 1 DISC" : d2 ? "ELEC IDG 2 DISC" : "XXX IDG XXX");
    input_.Active = d1 || d2;
    EndCheck(elecIdgDiscRecord_, {3, 4, 5, 8, 9, 10});
}

// One record for both generator buttons, worked from the flags that RunGeneratorChecks stores.
void CEcamWarningEngine::CheckElecGen12Off() {
    static constexpr CheckSpec kSpec = {"ELEC GEN 1(2) OFF", kTitle, kAmber, ecam::kAmberSilent, kElac, {}};
    BeginCheck(elecGenOffRecord_, kSpec);
    const bool o1 = genSwitchedOff_[0], o2 = genSwitchedOff_[1];
    // With both buttons off the title joins them as 1+2. The last text goes with an inactive
    // check, since the title and Active follow the same two flags.
    elecGenOffRecord_.SetTitle(o1 && o2 ? "ELEC GEN 1+2 OFF" : o1 ? "ELEC GEN 1 OFF" : o2 ? "ELEC GEN 2 OFF" : "XXX GENOFF XXX");
    input_.Active = o1 || o2;
    EndCheck(elecGenOffRecord_, {1, 3, 4, 5, 7, 8, 10});
}

// Common body of the four IDG oil cautions. idg counts from 0, while the titles count from 1, and
// it must name the same unit as the record and the active flag that the caller passes.
void CEcamWarningEngine::CheckIdgCaution(CEcamWarningRecord& record, const CheckSpec& spec, bool active, int idg) {
    BeginCheck(record, spec);
    input_.Active = active;
    // The action line goes away once the disconnection of that IDG has been requested, while the
    // caution itself stays as long as its condition is active.
    input_.LineVisible[0] = !SystemFlag(kIdgDisconnected[idg]);
    EndCheck(record);
}

void CEcamWarningEngine::CheckElecIdg1OilLoPr() {
    static constexpr CheckSpec kSpec = {"ELEC IDG 1 OIL LO PR", kTitle, kAmber, ecam::kAmberSilent, kElac,
                                        {{"IDG 1 ...OFF", kIndent, kCyan}}};
    CheckIdgCaution(elecIdgOilLoPrRecord_[0], kSpec, SystemFlag(kIdgOilLoPr[0]), 0);
}

void CEcamWarningEngine::CheckElecIdg2OilLoPr() {
    static constexpr CheckSpec kSpec = {"ELEC IDG 2 OIL LO PR", kTitle, kAmber, ecam::kAmberSilent, kElac,
                                        {{"IDG 2 ...OFF", kIndent, kCyan}}};
    CheckIdgCaution(elecIdgOilLoPrRecord_[1], kSpec, SystemFlag(kIdgOilLoPr[1]), 1);
}

// Differs from the low-pressure caution in its alert class as well as its input: kAmber here,
// kAmberSilent there.
void CEcamWarningEngine::CheckElecIdg1OilOvht() {
    static constexpr CheckSpec kSpec = {"ELEC IDG 1 OIL OVHT", kTitle, kAmber, ecam::kAmber, kElac,
                                        {{"IDG 1 ...OFF", kIndent, kCyan}}};
    CheckIdgCaution(elecIdgOilOvhtRecord_[0], kSpec, SystemFlag(kIdgOilOvht[0]), 0);
}

void CEcamWarningEngine::CheckElecIdg2OilOvht() {
    static constexpr CheckSpec kSpec = {"ELEC IDG 2 OIL OVHT", kTitle, kAmber, ecam::kAmber, kElac,
                                        {{"IDG 2 ...OFF", kIndent, kCyan}}};
    CheckIdgCaution(elecIdgOilOvhtRecord_[1], kSpec, SystemFlag(kIdgOilOvht[1]), 1);
}

void CEcamWarningEngine::CheckElecGen1Overload() {
    static constexpr CheckSpec kSpec = {"ELEC GEN 1 OVERLOAD", kTitle, kAmber, ecam::kAmberSilent, kElac,
                                        {{"COMMERCIAL ...OFF", kIndent, kCyan}}};
    BeginCheck(elecGenOverloadRecord_, kSpec);
    // No load limit is applied here: the caution follows the colour that the electrical model has
    // given the load of the first generator entry.
    input_.Active = data_->SystemData.SystemsByte(kGen1LoadColour) == kAmberLetter;
    // The action is offered while the COMMERCIAL button is still on and the AC ESS SHED bus has
    // not been shed; either change removes the line but not the caution.
    input_.LineVisible[0] = Flag(kCommercialPbOn) && !SystemFlag(kGen1LoadShedDone);
    EndCheck(elecGenOverloadRecord_, {3, 4, 5, 6, 7, 8});
}

void CEcamWarningEngine::CheckElecGen1PwrOverload() {
    static constexpr CheckSpec kSpec = {"ELEC GEN 1 PWR OVERLOAD", kTitle, kAmber, ecam::kAmberSilent, kElac,
                                        {{"GALLEY ...OFF", kIndent, kCyan}}};
    BeginCheck(elecGenPwrOverloadRecord_, kSpec);
    input_.Active = data_->SystemData.SystemsByte(kGen1PowerColour) == kAmberLetter;
    input_.LineVisible[0] = Flag(kCommercialPbOn) && !SystemFlag(kGen1LoadShedDone);
    EndCheck(elecGenPwrOverloadRecord_, {3, 4, 5, 6, 7, 8});
}

// Batteries: the titles of a failed battery 1 and 2 read as one ELEC block
// until battery 1 is cleared.
void CEcamWarningEngine::RunBatteryChecks() {
    static constexpr CheckSpec kBat = {"TBD", kPlain, kAmber, ecam::kAmberSilent, kEldc, {}};
    static constexpr CheckSpec kApuBat = {"AC ESS BUS", kPlain, kAmber, ecam::kAmberSilent, kEldc,
                                          {{"FOR APU START", kIndent, kWhite}, {"APU BAT...ON", kIndent, kCyan}}};
    bool fault[3];
    // All three are read before the first check because the titles of battery 2 and the APU
    // battery depend on the state of the others.
    for (int b = 0; b < 3; ++b) fault[b] = Flag(kBatPbOff[b]);
    // Both states count as done for the titles: a battery caution in either no longer heads the
    // block.
    auto done = [](const CEcamWarningRecord& r) { return r.GetState() == ecam::kDone || r.GetState() == ecam::kInhibitHeld; };
    // Taken before BeginCheck and EndCheck run on these records, so the titles below rest on the
    // states as this pass found them, not on what it makes of them.
    const bool bat1Done = done(elecBatRecord_[0]);
    const bool bat2Done = done(elecBatRecord_[1]);

    BeginCheck(elecBatRecord_[0], kBat);
    // The five spaces are as wide as "ELEC ", so the shortened titles line up under a full one.
    elecBatRecord_[0].SetTitle(fault[0] ? "ELEC BAT 1" : "     BAT 1");
    input_.Active = fault[0];
    EndCheck(elecBatRecord_[0]);

    BeginCheck(elecBatRecord_[1], kBat);
    // With batteries 1 and 2 both off, the lines read "ELEC BAT 1" and "     BAT 2". Once battery
    // 1 is done, battery 2 takes over the full title "ELEC BAT 2".
    elecBatRecord_[1].SetTitle(fault[0] && !bat1Done ? "     BAT 2" : "ELEC BAT 2");
    input_.Active = fault[1];
    EndCheck(elecBatRecord_[1]);

    BeginCheck(elecBatRecord_[2], kApuBat);
    const bool onlyApu = fault[2] && !fault[0] && !fault[1];
    // The APU battery takes the full title when it is the only one off, or when the cautions of
    // both other batteries are done.
    elecBatRecord_[2].SetTitle(onlyApu || (bat1Done && bat2Done) ? "ELEC BAT APU" : "     BAT APU");
    input_.Active = fault[2];
    // The two lines form one instruction and are shown together: the APU transformer-rectifier
    // must not be normal and the APU BAT button must not be on.
    input_.LineVisible[0] = input_.LineVisible[1] = !SystemFlag(kApuTrOk) && !Flag(kApuBatPbOn);
    EndCheck(elecBatRecord_[2]);
}

// Buses.
void CEcamWarningEngine::RunAcDcBusChecks() {
    // Set before the checks below, which use these flags to give way to the wider failure. The
    // ELAC TR and ESS TR checks read acBus12Lost_ too, so they see the value of the latest run of
    // this method.
    acBus12Lost_ = !Flag(kAcBus1) && !Flag(kAcBus2);
    dcBus12Lost_ = !Flag(kDcBus1) && !Flag(kDcBus2);
    CheckElecEmerConfigBus();
    CheckElecAcEssBusAltn();
    CheckElecAcEssBusFault();
    CheckElecAcBusFault(0);
    CheckElecAcBusFault(1);
    // Must precede the two single DC bus checks, because they return early when they find this
    // record presented.
    CheckElecDcBus1And2Fault();
    CheckElecDcBusFault(0);
    CheckElecDcBusFault(1);
}

void CEcamWarningEngine::CheckElecEmerConfigBus() {
    static constexpr CheckSpec kSpec = {"ELEC EMER CONFIG", kBoxed, kRed, ecam::kWarning, kElac,
                                        {{"EMER ELEC PWR...MAN ON", kIndent, kCyan},
                                         {"ALL GEN...OFF THEN ON", kIndent, kCyan},
                                         {"BUS TIE...OFF", kIndent, kCyan},
                                         {"VHF 1/ATC 1...USE", kIndent, kCyan},
                                         {"VENT EXTRACT...OVRD", kIndent, kCyan},
                                         {"ENG 1 N1 DEGRADED MODE", kIndent, kCyan},
                                         {"DO NOT EXCEED N1 LIMIT", kIndent, kCyan},
                                         {"ENG 1+2 N1 MODE...ON", kIndent, kCyan},
                                         {"SEC 2...KEEP ON", kIndent, kCyan},
                                         {"WEIGHT/CG...INITIALIZE", kIndent, kCyan},
                                         {"FOR SLATS EXTENSION", kPlain, kWhite},
                                         {"LAND RECOVERY...ON", kIndent, kCyan},
                                         {"FOR L/G GRVTY EXTN", kPlain, kWhite},
                                         {"MAX SPEED...200KT", kIndent, kCyan},
                                         {"L/G GRVTY EXTN...DOWN", kIndent, kCyan},
                                         {"L/G LEVER...DOWN", kIndent, kCyan}},
                                        ELEC_AFFECTED};
    BeginCheck(elecEmerConfigBusRecord_, kSpec);
    // Entry i belongs to the i-th action line of the spec. A line inserted in the spec shifts the
    // ones after it, and the indices below have to move with them.
    bool* visible = input_.LineVisible;
    const bool notGe = data_->EngineTypeNotGe;
    visible[0] = SystemFlag(kEmerConfigByte);
    visible[1] = true;
    visible[2] = !Flag(kBusTiePb);
    visible[3] = true;
    visible[4] = !Flag(kVentExtractPbOvrd);
    // The degraded-mode text and its N1 limit belong together and depend on the engine type alone.
    visible[5] = visible[6] = notGe;
    // Stays until both N1 MODE buttons are on: with one on and the other off the line is still
    // shown.
    visible[7] = notGe && !(Flag(kN1ModePb[0]) && Flag(kN1ModePb[1]));
    visible[8] = visible[9] = true;
    visible[10] = visible[11] = Flag(kLandRecovery);
    // Both the nose and the left main position code must be 0; one nonzero code hides the whole
    // group. The words are 32-bit, so they are read with GetField instead of the byte test in
    // Flag.
    const bool gravity = GetField<std::int32_t>(shm_, kGearGravityWords[0]) == 0 &&
                         GetField<std::int32_t>(shm_, kGearGravityWords[1]) == 0;
    for (int i = 12; i < 16; ++i) visible[i] = gravity;
    // No phase is tested here, unlike in CheckElecEmerConfig; phases 4 and 8 are left to the list
    // given to EndCheck.
    input_.Active = acBus12Lost_;
    EndCheck(elecEmerConfigBusRecord_, {4, 8});
    LandAsapWhilePresented(elecEmerConfigBusRecord_, 1);
}

void CEcamWarningEngine::CheckElecAcEssBusAltn() {
    static constexpr CheckSpec kSpec = {"ELEC AC ESS BUS ALTN", kPlain, kAmber, ecam::kAmberSilent, ecam::kPageNone, {}};
    BeginCheck(elecAcEssAltnRecord_, kSpec);
    // AC bus 1 must be powered: this reports the alternate feed while the normal source is
    // available. When bus 1 is lost, ELEC AC BUS 1 FAULT covers the case.
    input_.Active = Flag(kAcEssFedAltn) && Flag(kAcEssBus) && Flag(kAcBus1) && !acBus12Lost_;
    EndCheck(elecAcEssAltnRecord_, {4, 5, 6, 7, 8});
}

void CEcamWarningEngine::CheckElecAcEssBusFault() {
    static constexpr CheckSpec kSpec = {"ELEC AC ESS BUS FAULT", kBoxed, kAmber, ecam::kAmber, kElac,
                                        {{"AC ESS FEED...ALTN", kIndent, kCyan},
                                         {"IF UNSUCCESSFUL", kIndent, kWhite},
                                         {"CAPT EFIS DMC...3", kIndent, kCyan},
                                         {"ECAM SWTG DMC...1", kIndent, kCyan},
                                         {"AIR DATA SWTG...CAPT ON 3", kIndent, kCyan}},
                                        ELEC_AFFECTED};
    BeginCheck(elecAcEssFaultRecord_, kSpec);
    const bool shed = Flag(kAcEssShedBus);
    // Gives way when both main AC buses are lost, since ELEC EMER CONFIG then stands for the whole
    // failure.
    input_.Active = !Flag(kAcEssBus) && !acBus12Lost_;
    input_.LineVisible[0] = input_.LineVisible[1] = true;
    input_.LineVisible[2] = shed && GetField<std::uint8_t>(shm_, kCaptEfisDmcSel) != 1;
    input_.LineVisible[3] = shed && GetField<std::int32_t>(shm_, kAirDataSwitching) != 7;
    EndCheck(elecAcEssFaultRecord_, {4, 8});
}

void CEcamWarningEngine::CheckElecAcBusFault(int bus) {
    static constexpr CheckSpec kSpecs[2] = {
        {"ELEC AC BUS 1 FAULT", kBoxed, kAmber, ecam::kAmber, kElac,
         {{"AC ESS FEED...ALTN", kIndent, kCyan},
          {"EMER ELEC PWR...MAN ON", kIndent, kCyan},
          {"VENT EXTRACT...OVRD", kIndent, kCyan},
          {"PACK FLOW...HI", kIndent, kCyan},
          {"ENG 1 N1 DEGRADED MODE", kIndent, kCyan},
          {"DO NOT EXCEED N1 LIMIT", kIndent, kCyan},
          {"ENG 1+2 N1 MODE...ON", kIndent, kCyan}},
         ELEC_AFFECTED},
        {"ELEC AC BUS 2 FAULT", kBoxed, kAmber, ecam::kAmber, kElac,
         {{"PACK FLOW...HI", kIndent, kCyan},
          {"ENG 1+2 N1 MODE...ON", kIndent, kCyan},
          {"", kIndent, kCyan},
          {"ENG 1 N1 DEGRADED MODE", kIndent, kAmber},
          {"DO NOT EXCEED N1 LIMIT", kIndent, kCyan}},
         ELEC_AFFECTED}};
    // bus is 0 for AC BUS 1 and 1 for AC BUS 2. The two specs order their lines differently, so
    // the visibility below is set separately for each.
    CEcamWarningRecord& record = elecAcBusFaultRecord_[bus];
    BeginCheck(record, kSpecs[bus]);
    const bool notGe = data_->EngineTypeNotGe;
    const bool n1Modes = notGe && !(Flag(kN1ModePb[0]) && Flag(kN1ModePb[1]));
    // Selector position 1 is HI, so the PACK FLOW line goes once the crew has made the selection.
    const bool packFlow = GetField<std::int32_t>(shm_, kPackFlowSelector) != 1;
    bool* visible = input_.LineVisible;
    if (bus == 0) {
        visible[0] = !Flag(kAcEssFeedAltnPb);
        visible[1] = !visible[0] && !Flag(kAcEssFedAltn);
        visible[2] = !Flag(kVentExtractPbOvrd);
        visible[3] = packFlow;
        visible[4] = visible[5] = notGe;
        visible[6] = n1Modes;
    } else {
        visible[0] = packFlow;
        visible[1] = n1Modes;
    }
    // With bus 1 dead and bus 2 alive, only bus 0's check is active. With both dead neither is,
    // and ELEC EMER CONFIG takes their place.
    input_.Active = !Flag(bus == 0 ? kAcBus1 : kAcBus2) && !acBus12Lost_;
    EndCheck(record, {4, 8});
}

void CEcamWarningEngine::CheckElecDcBus1And2Fault() {
    static constexpr CheckSpec kSpec = {"ELEC DC BUS 1+2 FAULT", kTitle, kAmber, ecam::kAmber, kEldc,
                                        {{"WING X FEED...ON", kIndent, kCyan},
                                         {"FM SOURCE...BOTH ON 1", kIndent, kCyan},
                                         {"SEC 2...KEEP ON", kIndent, kCyan},
                                         {"FUEL IMBALANCE...MONITOR", kIndent, kCyan}},
                                        {ecam::kPageFltCtl}};
    BeginCheck(elecDcBus12Record_, kSpec);
    // Losing both DC buses together with both AC buses is left to ELEC EMER CONFIG, so this needs
    // at least one main AC bus alive.
    input_.Active = dcBus12Lost_ && !acBus12Lost_;
    input_.LineVisible[0] = input_.LineVisible[2] = input_.LineVisible[3] = true;
    input_.LineVisible[1] = !Flag(kFmSourcePb);
    EndCheck(elecDcBus12Record_, {4, 8});
}

// Left as it stands while DC BUS 1+2 FAULT is presented.
void CEcamWarningEngine::CheckElecDcBusFault(int bus) {
    static constexpr CheckSpec kSpecs[2] = {
        {"ELEC DC BUS 1 FAULT", kPlain, kAmber, ecam::kAmberSilent, kEldc, {}},
        {"ELEC DC BUS 2 FAULT", kBoxed, kAmber, ecam::kAmber, kEldc,
         {{"AIR DATA SWTG...F/O ON 3", kIndent, kCyan},
          {"FM SOURCE...BOTH ON 1", kIndent, kCyan},
          {"SEC 2...KEEP ON", kIndent, kCyan}},
         ELEC_AFFECTED}};
    // Leaves before BeginCheck, so neither the state nor the lines of the single-bus record are
    // touched. This relies on CheckElecDcBus1And2Fault having run earlier in the pass.
    if (elecDcBus12Record_.IsPresented()) return;
    CEcamWarningRecord& record = elecDcBusFaultRecord_[bus];
    BeginCheck(record, kSpecs[bus]);
    // The spec for DC BUS 1 has no action lines, so visibility is worked out for bus 2 alone.
    if (bus == 1) {
        // Switching to unit 3 is not offered when adrFault_[2] is set, nor when the selector
        // already stands at 1, F/O ON 3.
        input_.LineVisible[0] = !adrFault_[2] && GetField<std::int32_t>(shm_, kAirDataSwitching) != 1;
        input_.LineVisible[1] = GetField<std::int32_t>(shm_, kFmSourceSwitching) != 7;
        input_.LineVisible[2] = true;
    }
    // dcBus12Lost_ is tested in addition to the early return because the double failure can exist
    // without being presented, for instance in an inhibited phase. Without the test both single
    // faults would then be active.
    input_.Active = !Flag(bus == 0 ? kDcBus1 : kDcBus2) && !acBus12Lost_ && !dcBus12Lost_;
    EndCheck(record, {4, 8});
}

void CEcamWarningEngine::CheckElecBusTieOff() {
    static constexpr CheckSpec kSpec = {"ELEC BUS TIE OFF", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageNone, {}};
    BeginCheck(elecBusTieRecord_, kSpec);
    // Follows the push-button position and not the state of the tie itself, so it reports a
    // selection.
    input_.Active = !Flag(kBusTiePb);
    EndCheck(elecBusTieRecord_, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckElecApuTrFault() {
    static constexpr CheckSpec kSpec = {"ELEC APU TR FAULT", kTitle, kAmber, ecam::kAmberSilent, kEldc,
                                        {{"IF APU NOT REQUIRED", kPlain, kWhite}, {"APU BAT ... OFF", kIndent, kCyan}}};
    BeginCheck(elecApuTrRecord_, kSpec);
    // No supplying bus is tested here, unlike in the other two transformer-rectifier checks, and
    // no inhibit phases are given.
    input_.Active = !SystemFlag(kApuTrOk);
    input_.LineVisible[0] = input_.LineVisible[1] = true;
    EndCheck(elecApuTrRecord_);
}

void CEcamWarningEngine::CheckElacTrFault() {
    static constexpr CheckSpec kSpec = {"TBD", kTitle, kAmber, ecam::kAmber, kEldc, {}};
    BeginCheck(elacTrRecord_, kSpec);
    // A unit counts when its own AC bus is powered, since without supply its output cannot be
    // normal, and when the fault of the matching DC bus is not presented already. For example,
    // with AC bus 1 alive, tr[0].normal at 0 and no DC BUS 1 FAULT shown, tr1 is true.
    const bool tr1 = Flag(kAcBus1) && !SystemFlag(kElacTrOk[0]) && !elecDcBusFaultRecord_[0].IsPresented();
    const bool tr2 = Flag(kAcBus2) && !SystemFlag(kElacTrOk[1]) && !elecDcBusFaultRecord_[1].IsPresented();
    // The title is built from the same two flags that make the check active, in place of the
    // spec's TBD.
    elacTrRecord_.FormatTitleUnits("ELAC TR", "FAULT", tr1, tr2);
    input_.Active = (tr1 || tr2) && !acBus12Lost_;
    EndCheck(elacTrRecord_, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckElecEssTrFault() {
    static constexpr CheckSpec kSpec = {"ELEC ESS TR FAULT", kTitle, kAmber, ecam::kAmber, kEldc, {}};
    BeginCheck(elecEssTrRecord_, kSpec);
    // Needs the AC ESS bus alive. When that bus is dead the missing output is a consequence, and
    // ELEC AC ESS BUS FAULT or ELEC EMER CONFIG covers it.
    input_.Active = Flag(kAcEssBus) && !SystemFlag(kEssTrOk) && !acBus12Lost_;
    EndCheck(elecEssTrRecord_, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckApuGenFault() {
    static constexpr CheckSpec kSpec = {"APU GEN FAULT", kBoxed, kAmber, ecam::kAmber, kElac,
                                        {{"GEN APU...OFF", kIndent, kCyan}}};
    BeginCheck(apuGenFaultRecord_, kSpec);
    input_.Active = Flag(kApuGenFault);
    input_.LineVisible[0] = true;
    EndCheck(apuGenFaultRecord_, {4, 5, 7, 8});
}
