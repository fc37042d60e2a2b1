// The memo sequencer: memo list, status memos, sort and output.
#include <cstring>

#include "BlockField.h"
#include "CEcamMemoSequencer.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "CvrEvacAreas.h"
#include "ElecPageRecords.h"
#include "EwdLineArea.h"
#include "FlightControlFields.h"
#include "FuelAirInputs.h"
#include "GenericBlockMap.h"
#include "GpwsPanelInputs.h"
#include "HydWarningRecord.h"
#include "LandingGearPanelArea.h"
#include "LightSwitchPanelArea.h"
#include "NarrowBodyFields.h"
#include "NarrowBusTable.h"
#include "OptionFields.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"
#include "RadioPanelDataArea.h"
#include "TcasArea.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "Z26_ApuOut.h"
#include "Z26_FadecOut.h"

namespace {

using C = EcamLineRecord::Colour;

// These are the keys by which AddMemo recognises a memo it already holds, so no two may be equal.
// The status memos count up from 100 to 127, and the two groups with a base add a slot index to
// it. A new status memo must stay below 700.
enum MemoId : std::int32_t {
    kLandAsapRed = 1, kLandAsapAmber, kTakeOffInhibit, kLandInhibit, kApOff, kAthrOff,
    kIgnition = 100, kLdgLt, kTurbDampOff, kApuBleed, kApuAvail, kGpwsFlap3, kExtPwr, kExtPwrAmber, kBrkFan,
    kNwsDisc, kVhf3Voice, kParkBrk, kTcasStby, kEfisSwtg, kHydElecPump, kOxyMasksDn, kCtrTkFeedg, kSpeedBrk,
    kWingAntiIce, kPackLo, kPackHi, kHydPtu, kAdirsSwtg, kManLdgElev, kFlapModeOff, kRamAirOn, kEmerGen,
    kRatOut,
    kOverflowBase = 700,
    kAffectedBase = 900,
};

// The entry starts zeroed and at most one byte less than the buffer is copied, so a longer text is
// cut and still ends in a terminator.
MemoEntry Fixed(std::int32_t id, std::int32_t alertClass, const char* text, std::int32_t colour) {
    MemoEntry e{};
    e.Id = id;
    e.AlertClass = alertClass;
    std::memcpy(e.Line.text, text, strnlen(text, sizeof e.Line.text - 1));
    e.Line.colour = colour;
    return e;
}

// These predicates divide the alert classes into the display groups that SortMemos walks through.
// A class matched by none of them is collected but never displayed, so a new class needs its
// predicate and its pass.
bool IsRedAsap(std::int32_t c) { return c == 7; }
bool IsAmberAsap(std::int32_t c) { return c == 6; }
bool IsRedMemo(std::int32_t c) { return c == 17; }
bool IsAmberMemo(std::int32_t c) { return c >= 11 && c <= 14; }
bool IsOverflow(std::int32_t c) { return c == 4; }
bool IsAffected(std::int32_t c) { return c == 3; }
bool IsPhaseInhibit(std::int32_t c) { return c == 5; }
bool IsMemo(std::int32_t c) { return c == 2; }

// The parking-brake lever of the pedestal panel, wide and narrow body.
constexpr std::size_t kParkBrakeLever = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);
constexpr std::size_t kNarrowParkBrk = ParkBrakeOutputs::kNarrowBodyOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);

// Wide-body sources of the status memos, by their writers' names.
constexpr std::size_t kThrustLever[2] = {lever_fields::Field(0, offsetof(LeverArea, angle)),
                                         lever_fields::Field(1, offsetof(LeverArea, angle))};
// Only engine 1's offset is kept; the reader adds 1 for engine 2, which relies on the two bytes
// being adjacent.
constexpr std::size_t kIgnitorAvailable = fadec_fields::kIgnitorAvailable;  // engine e at + e
constexpr std::size_t kApuAvailable = apu_out::kAvailableCopy, kApuBleedOpen = apu_out::kBleedValveOpen;
constexpr std::size_t Dc(std::size_t member) { return ElecDcPageRecord::kOffset + member; }
constexpr std::size_t kExtPwrEnginesStopped = Dc(offsetof(ElecDcPageRecord, extPowerEnginesStopped));
constexpr std::size_t kExtPwrEnginesRunning = Dc(offsetof(ElecDcPageRecord, extPowerEnginesRunning));
constexpr std::size_t kEmerGenOnLine = Dc(offsetof(ElecDcPageRecord, emerGenOnLine));
constexpr std::size_t kVhf3VoiceByte = RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, vhf3Voice);
constexpr std::size_t kTcasFitted = OptionFieldArea::kOffset + offsetof(OptionFieldArea, tcasFitted);
constexpr std::size_t kTcasOperating = TcasArea::kOffset + offsetof(TcasArea, operating);
// The air panel: RAM AIR push-button, pack flow and landing elevation selectors (int32).
constexpr std::size_t kRamAirButton = AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, button[0]);
constexpr std::size_t kPackFlowSelector = AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, selector[0]);
constexpr std::size_t kLandingElevationSelector = AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, selector[4]);
// The EFIS switching panel's ATT HDG and AIR DATA selectors (int32).
constexpr std::size_t kAttHdgSelector = EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector[0]);
constexpr std::size_t kAirDataSelector = EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector[1]);
constexpr std::size_t kRatDeployed = HydWarningArea::kOffset + offsetof(HydWarningArea, ratDeployed);
// Valid for k from 0 to 2. The sum takes the records to begin at the area's start and to follow
// each other without a gap.
constexpr std::size_t HydElecRunning(int k) {
    return HydWarningArea::kOffset + sizeof(HydWarningRecord) * static_cast<std::size_t>(k) +
           offsetof(HydWarningRecord, elecRunning);
}
// The light switch panel's switch 5 (up) and switch 6 (up, narrow body only), the landing gear panel's key 7.
constexpr std::size_t kLdgLtSwitch = offsetof(LightSwitchOutputs, switches[5][0]);
constexpr std::size_t kLdgLtSwitch2 = offsetof(LightSwitchOutputs, switches[6][0]);
constexpr std::size_t kBrkFanKey = offsetof(LndGearOutputs, keys[7]);
// The oxygen panel's masks deployed annunciator.
constexpr std::size_t kOxyMasks = fuelair_inputs::kOxygenPanelLights + fuelair_inputs::kOxygenMasksLamp;
// The CVR panel's external byte, read as the GPWS FLAP 3 selection.
constexpr std::size_t kGpwsFlap3Byte = CvrOutputs::kOffset + offsetof(CvrOutputs, external);
constexpr std::size_t kPushBackActive = SteeringStatusArea::kOffset + offsetof(SteeringStatusArea, pushBackActive);
// The GPWS panel's FLAP MODE lamp (key 3, lower).
constexpr std::size_t kFlapModeOffLamp = GpwsPanelInputs::kOffset + offsetof(GpwsPanelInputs, lamps[3][1]);

// Narrow-body sources of the status memos.
constexpr std::size_t kNarrowLdgLt1 = LightSwitchOutputs::kNarrowBodyOffset + kLdgLtSwitch,
                      kNarrowLdgLt2 = LightSwitchOutputs::kNarrowBodyOffset + kLdgLtSwitch2,
                      kNarrowGpwsFlap3 = narrow_body_fields::kGpwsFlap3, kNarrowExtPwr1 = NarrowBusSource(kNarrowBusAc1),
                      kNarrowExtPwr2 = NarrowBusSource(kNarrowBusAc2),
                      kNarrowBrkFan = LndGearOutputs::kNarrowBodyOffset + kBrkFanKey,
                      kNarrowEfisSwtg = EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector[2]),
                      kNarrowOxyMasks = fuelair_inputs::kNarrowOxygenPanelLights + fuelair_inputs::kOxygenMasksLamp,
                      kNarrowCtrTkFeedg = narrow_body_fields::kCtrTkFeeding, kNarrowWingAntiIce = narrow_body_fields::kWingAntiIce,
                      kNarrowHydPtu = narrow_body_fields::kHydPtu,
                      kNarrowAttHdg = EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector[0]),
                      kNarrowAirData = EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector[1]),
                      kNarrowManLdgElev = narrow_body_fields::kManLdgElev,
                      kNarrowFlapModeOff = narrow_body_fields::kFlapModeOff, kNarrowRamAir = narrow_body_fields::kRamAir,
                      kNarrowEmerGen = narrow_body_fields::kEmergencyGenerator1,
                      kNarrowEmerGenWord = NarrowBusSource(kNarrowBusAcEss), kNarrowRat1 = narrow_body_fields::kRat1,
                      kNarrowRat2 = narrow_body_fields::kRat2;

}  // namespace

// data must be a valid object, because the two line buffers are taken from it at once. block may
// be null; Step then only counts. Both pointers are kept, so what they point to has to outlive the
// sequencer.
void CEcamMemoSequencer::Initialise(void* block, EcamInterfaceData* data) {
    shm_ = static_cast<unsigned char*>(block);
    blockPresent_ = block != nullptr;
    data_ = data;
    output_.Initialise(block, EwdLineOutput::kRight);
    buildLines_ = &data->MemoLinesA;
    outputLines_ = &data->MemoLinesB;
    ClearMemos();
}

// There is no null check here. Step tests blockPresent_ before it calls anything that reads the
// block.
bool CEcamMemoSequencer::Flag(std::size_t offset) const { return shm_[offset] != 0; }
std::int32_t CEcamMemoSequencer::Word(std::size_t offset) const { return GetField<std::int32_t>(shm_, offset); }
std::int32_t CEcamMemoSequencer::Phase() const { return Word(ecam_inputs::kEcamFlightPhase); }

// One memo cycle takes sixteen calls: 0 clears, 1 to 12 collect the status memos, 13 adds overflow
// and affected systems, 14 sorts and 15 publishes. A memo added from outside has to arrive after
// the clear and before the sort; one added later is wiped by the next clear without being shown.
bool CEcamMemoSequencer::Step(double dt) {
    dt_ = dt;
    if (blockPresent_ && data_) {
        // The speed-brake timers count model time in every frame of the cycle.
        UpdateSpeedBrakeTimers();
        if (cycleStep_ == 0) {
            ClearMemos();
        } else if (cycleStep_ <= 12) {
            RunStatusMemos(cycleStep_);
        } else if (cycleStep_ == 13) {
            AddOverflowMemos();
            AddAffectedMemos();
        } else if (cycleStep_ == 14) {
            SortMemos();
        } else {
            SwapBuffers();
            // The count is frozen together with the swapped buffer, so the output never combines
            // new lines with a count from another cycle.
            outputCount_ = buildCount_;
            output_.WriteRight(outputLines_, outputCount_);
        }
    }
    // The counter advances without a block too, which keeps the rhythm for the caller. True comes
    // from the call that ran step 14, so the swap and the output happen in the call after it.
    cycleStep_ = cycleStep_ >= 15 ? 0 : cycleStep_ + 1;
    return cycleStep_ == 15;
}

// Resetting the count is enough: old entries stay in the array but are not reached, and are
// overwritten as new ones arrive.
void CEcamMemoSequencer::ClearMemos() { memoCount_ = 0; }

void CEcamMemoSequencer::AddMemo(const MemoEntry& entry) {
    // The first entry with a key wins. A repeated add in the same cycle changes neither text nor
    // colour.
    for (int i = 0; i < memoCount_; ++i)
        if (memos_[i].Id == entry.Id) return;
    // When the list is full the memo is dropped without a sign, so kMemoCapacity has to cover the
    // largest set that can stand at once.
    if (memoCount_ < kMemoCapacity) memos_[memoCount_++] = entry;
}

void CEcamMemoSequencer::AddMemoApOff() { AddMemo(Fixed(kApOff, 17, "A/P OFF", C::kRed)); }
void CEcamMemoSequencer::AddMemoAthrOff() { AddMemo(Fixed(kAthrOff, 13, "A/THR OFF", C::kAmber)); }
void CEcamMemoSequencer::AddMemoLandAsapRed() { AddMemo(Fixed(kLandAsapRed, 7, "LAND ASAP", C::kRed)); }
void CEcamMemoSequencer::AddMemoLandAsapAmber() { AddMemo(Fixed(kLandAsapAmber, 6, "LAND ASAP", C::kAmber)); }
void CEcamMemoSequencer::AddMemoTakeOffInhibit() {
    AddMemo(Fixed(kTakeOffInhibit, 5, "TAKE OFF INHIBIT", C::kMagenta));
}
void CEcamMemoSequencer::AddMemoLandInhibit() { AddMemo(Fixed(kLandInhibit, 5, "LAND INHIBIT", C::kMagenta)); }

// Status memos get class 2, the last group in the sort, which is left out altogether when overflow
// memos exist.
void CEcamMemoSequencer::Status(int id, bool shown, const char* text, std::int32_t colour) {
    if (shown) AddMemo(Fixed(id, 2, text, colour));
}

std::int32_t CEcamMemoSequencer::DimColour(std::int32_t colour) {
    switch (colour) {
        case C::kRed: return C::kDarkRed;
        case C::kAmber: return C::kDarkAmber;
        case C::kCyan: return C::kBlue;
        case C::kGreen: return C::kDarkGreen;
        case C::kMagenta: return C::kDarkMagenta;
        default: return 7;
    }
}

std::int32_t CEcamMemoSequencer::Flashing(std::int32_t colour) const {
    // The flasher is sampled when the memo is built, once in sixteen calls. The colour chosen then
    // stays on display until the next cycle is published.
    return Flag(ecam_inputs::kOneSecondFlasher) ? colour : DimColour(colour);
}

// Green means the use is expected, amber that it is not. In phase 6 the memo stays green up to
// 50.0 of accumulated time with thrust applied and flashes amber after that; in phase 7 the limit
// is 5.0 and thrust does not matter. Phases not named end in steady amber.
std::int32_t CEcamMemoSequencer::SpeedBrakeColour() const {
    const std::int32_t phase = data_->EcamFlightPhase;
    if (phase == 1) return C::kGreen;
    if (phase >= 2 && phase <= 5) return Flashing(C::kAmber);
    if (phase == 6) return speedBrakeThrustTime_ <= 50.0 ? C::kGreen : Flashing(C::kAmber);
    if (phase == 7) return speedBrakeTime_ <= 5.0 ? C::kGreen : Flashing(C::kAmber);
    return C::kAmber;
}

void CEcamMemoSequencer::UpdateSpeedBrakeTimers() {
    const bool extended = Flag(kSpeedBrakesExtended);
    // One lever beyond 5.0 is enough to count as thrust.
    const bool thrust = GetField<double>(shm_, kThrustLever[0]) > 5.0 || GetField<double>(shm_, kThrustLever[1]) > 5.0;
    // The timers restart at zero as soon as their condition breaks; they do not pause. Retracting
    // the brakes for a single frame, or pulling both levers back in the case of this first timer,
    // starts the tolerance anew.
    speedBrakeThrustTime_ = extended && thrust ? speedBrakeThrustTime_ + dt_ : 0.0;
    speedBrakeTime_ = extended ? speedBrakeTime_ + dt_ : 0.0;
}

// Spreads the memo tests over twelve frames so that no single frame carries them all. The order of
// the cases is also the order on the display, since the later sort keeps the sequence within a
// group.
void CEcamMemoSequencer::RunStatusMemos(int step) {
    const bool nb = narrowBodyFit_;
    const bool onGround = data_->OnGround;
    switch (step) {
        case 1:
            Status(kIgnition, Flag(kIgnitorAvailable) || Flag(kIgnitorAvailable + 1), "IGNITION");
            Status(kLdgLt, nb ? Flag(kNarrowLdgLt1) || Flag(kNarrowLdgLt2) : Flag(LightSwitchOutputs::kOffset + kLdgLtSwitch), "LDG LT");
            Status(kTurbDampOff, Flag(flight_control_fields::kTurbulenceDampingOff), "TURB DAMP OFF");
            break;
        case 2:
            Status(kApuBleed, Flag(kApuBleedOpen), "APU BLEED");
            // Available and bleed exclude each other: once the bleed valve is open, APU BLEED
            // takes the place of APU AVAIL.
            Status(kApuAvail, Flag(kApuAvailable) && !Flag(kApuBleedOpen), "APU AVAIL");
            Status(kGpwsFlap3, Flag(nb ? kNarrowGpwsFlap3 : kGpwsFlap3Byte), "GPWS FLAP 3");
            break;
        case 3:
            // On the wide body one flag stands for stopped and one for running engines, and each
            // memo requires the other flag to be clear. If both were set, neither the green nor
            // the amber memo would appear.
            Status(kExtPwr,
                   nb ? Word(kNarrowExtPwr1) == 1 || Word(kNarrowExtPwr2) == 1 : Flag(kExtPwrEnginesStopped) && !Flag(kExtPwrEnginesRunning),
                   "EXT PWR");
            if (!nb) Status(kExtPwrAmber, !Flag(kExtPwrEnginesStopped) && Flag(kExtPwrEnginesRunning), "EXT PWR", C::kAmber);
            Status(kBrkFan, onGround && Flag(nb ? kNarrowBrkFan : LndGearOutputs::kOffset + kBrkFanKey), "BRK FAN");
            break;
        case 4:
            Status(kNwsDisc, Flag(kPushBackActive) && onGround, "N/W S DISC",
                   data_->AnyEngineRunning ? C::kAmber : C::kGreen);
            Status(kVhf3Voice, Flag(kVhf3VoiceByte), "VHF 3 VOICE");
            break;
        case 5: {
            const std::int32_t p = Phase();
            // Phases 1 to 3 and 9 to 11 are those in which a set brake is normal. In any other
            // phase, 6 for example, the memo turns amber.
            const bool greenPhase = p == 1 || p == 2 || p == 3 || p == 9 || p == 10 || p == 11;
            // Either source is enough, the brake unit's byte or the pedestal lever of the fitted
            // body.
            Status(kParkBrk, Flag(undercarriage_fields::kBscuParkBrake) || Flag(nb ? kNarrowParkBrk : kParkBrakeLever), "PARK BRK",
                   greenPhase ? C::kGreen : C::kAmber);
            // The fitted option is tested first, so an aircraft without TCAS does not show a
            // permanent standby memo.
            Status(kTcasStby, Flag(kTcasFitted) && !Flag(kTcasOperating), "TCAS STBY", C::kAmber);
            break;
        }
        case 6:
            Status(kEfisSwtg,
                   shm_[ecam_inputs::kCaptEfisDmcSel] != 0 || shm_[ecam_inputs::kFoEfisDmcSel] != 0 ||
                       (nb && Word(kNarrowEfisSwtg) != 0),
                   "EFIS SWTG");
            Status(kHydElecPump, Flag(HydElecRunning(0)) || Flag(HydElecRunning(1)) || Flag(HydElecRunning(2)), "HYD ELEC PUMP");
            break;
        case 7:
            // A lamp test lights the masks annunciator as well; without the second condition it
            // would look like a real mask deployment.
            Status(kOxyMasksDn, Flag(nb ? kNarrowOxyMasks : kOxyMasks) && !Flag(ecam_inputs::kLampTest),
                   "OXY MASKS DN");
            if (nb) Status(kCtrTkFeedg, Flag(kNarrowCtrTkFeedg), "CTR TK FEEDG");
            break;
        case 8:
            Status(kSpeedBrk, Flag(kSpeedBrakesExtended), "SPEED BRK", SpeedBrakeColour());
            if (nb) Status(kWingAntiIce, Flag(kNarrowWingAntiIce), "WING A. ICE");
            break;
        case 9:
            if (!nb) {
                // The selector holds one value at a time, so at most one of the two memos shows,
                // and none for positions other than 7 and 1.
                Status(kPackLo, Word(kPackFlowSelector) == 7, "PACK LO");
                Status(kPackHi, Word(kPackFlowSelector) == 1, "PACK HI");
            } else {
                Status(kHydPtu, Flag(kNarrowHydPtu), "HYD PTU");
            }
            break;
        case 10:
            Status(kAdirsSwtg,
                   Word(kAttHdgSelector) != 0 || Word(kAirDataSelector) != 0 ||
                       (nb && (Word(kNarrowAttHdg) != 0 || Word(kNarrowAirData) != 0)),
                   "ADIRS SWTG");
            Status(kManLdgElev, Word(nb ? kNarrowManLdgElev : kLandingElevationSelector) != 0, "MAN LDG ELEV");
            break;
        case 11:
            Status(kFlapModeOff, Flag(nb ? kNarrowFlapModeOff : kFlapModeOffLamp), "FLAP MODE OFF");
            Status(kRamAirOn, Flag(nb ? kNarrowRamAir : kRamAirButton), "RAM AIR ON");
            break;
        case 12: {
            Status(kEmerGen, nb ? Flag(kNarrowEmerGen) && Word(kNarrowEmerGenWord) == 4 : Flag(kEmerGenOnLine), "EMER GEN");
            const std::int32_t p = Phase();
            // Amber in phases 1 and 2, where the RAT should not be out; green afterwards, when it
            // merely confirms that it is.
            Status(kRatOut, nb ? Flag(kNarrowRat1) || Flag(kNarrowRat2) : Flag(kRatDeployed), "RAT OUT",
                   p == 1 || p == 2 ? C::kAmber : C::kGreen);
            break;
        }
        default: break;
    }
}

// Reduces a warning title to its first word, the system name. The result has at most 23 characters
// and always ends in a terminator.
void CEcamMemoSequencer::OverflowWord(const char* title, char out[24]) {
    std::size_t n = strnlen(title, 23);
    std::memcpy(out, title, n);
    out[n] = '\0';
    if (char* blank = std::strchr(out, ' ')) *blank = '\0';
    // The length is taken again after the cut at the blank, so the tests below look at the first
    // word and not at the whole title.
    n = std::strlen(out);
    // Titles that start with a bare system letter belong to hydraulics: B SYS LO PR is cut to B
    // and becomes HYD. A word such as BLEED is longer than one character and passes unchanged. An
    // empty word matches neither test.
    if (n < 2 && (out[0] == 'B' || out[0] == 'G' || out[0] == 'Y')) std::strcpy(out, "HYD");
    else if (out[0] == 'E' && n >= 4 && out[3] == '_') std::strcpy(out, "ENG");
}

void CEcamMemoSequencer::AddOverflowMemos() {
    for (int i = 0; i < 2; ++i) {
        char* title = data_->OverflowTitles[i];
        // Titles of two characters or fewer, including empty ones, count as a free slot.
        if (strnlen(title, sizeof data_->OverflowTitles[i]) <= 2) continue;
        char word[24];
        OverflowWord(title, word);
        // The title's array must hold at least the 24 bytes copied. If the same title is met again
        // in the next cycle the result is stable, since HYD and ENG come out of OverflowWord as
        // they went in.
        std::memcpy(title, word, sizeof word);  // cut in place
        AddMemo(Fixed(kOverflowBase + i, 4, word, C::kAmber));
    }
}

// Returns string literals, so the pointer stays valid without an owner. Null means that the id has
// no line of its own, and the caller then skips it.
const char* CEcamMemoSequencer::AffectedSystemText(std::int32_t id) {
    switch (id) {
        case 2: return "*ENG";
        case 3: return "*BLEED";
        case 4: return "*CAB PRESS";
        case 5:
        case 6: return "*ELEC";
        case 7: return "*HYD";
        case 9: return "*APU";
        case 10: return "*COND";
        case 11: return "*DOORS";
        case 12: return "*WHEEL";
        case 13: return "*FLTCTLS";
        case 14: return "*FUEL";
        case 90: return "*AVCNS VENT";
        default: return nullptr;
    }
}

void CEcamMemoSequencer::AddAffectedMemos() {
    for (int i = 0; i < EcamInterfaceData::kAffectedSystemsSize; ++i) {
        const std::int32_t id = data_->ShownAffectedSystems[i];
        const char* text = id != 0 ? AffectedSystemText(id) : nullptr;
        // The key is built from the slot and not from the system id. The source is the shown list,
        // so a system just cleared stays visible while that list is frozen.
        if (text) AddMemo(Fixed(kAffectedBase + i, 3, text, C::kAmber));
    }
}

// Copies the matching memos in the order they were added and appends them at buildCount_. The flag
// records that the group exists, even if its lines no longer fit, so a full display does not
// change the decisions taken from the flags.
void CEcamMemoSequencer::SortPass(bool (*matches)(std::int32_t), bool* flag) {
    for (int i = 0; i < memoCount_; ++i) {
        if (!matches(memos_[i].AlertClass)) continue;
        *flag = true;
        if (buildCount_ < kLines) buildLines_->lines[buildCount_++] = memos_[i].Line;
    }
}

// The order of the passes is the priority on the display, and when kLines is reached the later
// groups lose out. Memos of classes 2, 13, 17 and 7 come out as 7, 17, 13, 2.
void CEcamMemoSequencer::SortMemos() {
    buildCount_ = 0;
    hasRedMemo_ = hasAmberMemo_ = hasRedAsap_ = hasAmberAsap_ = false;
    hasPhaseInhibit_ = hasOverflow_ = hasAffected_ = hasMemo_ = false;
    SortPass(IsRedAsap, &hasRedAsap_);
    SortPass(IsAmberAsap, &hasAmberAsap_);
    SortPass(IsRedMemo, &hasRedMemo_);
    SortPass(IsAmberMemo, &hasAmberMemo_);
    SortPass(IsOverflow, &hasOverflow_);
    SortPass(IsAffected, &hasAffected_);
    SortPass(IsPhaseInhibit, &hasPhaseInhibit_);
    // This must come after the overflow pass, whose flag it reads. While warnings overflow into
    // this column, the plain memos give up their room.
    if (!hasOverflow_) SortPass(IsMemo, &hasMemo_);
}

// Only the pointers change places. The buffer handed back still holds old lines, which does no
// harm because SortMemos restarts its count at zero before filling it.
void CEcamMemoSequencer::SwapBuffers() {
    EwdLineArea* t = buildLines_;
    buildLines_ = outputLines_;
    outputLines_ = t;
}

// Keeps the shown list apart from the pending one. Normally it is a copy; after a clear it is held
// so that the display does not change under the reader until page 17 has been reached.
void CEcamMemoSequencer::UpdateShownSystems(std::int32_t displayedPage) {
    if (!data_) return;
    const std::int32_t first = data_->AffectedSystems[0];
    // System ids and page numbers coincide except for 90, the avionics ventilation, which is
    // handled on page 4.
    const bool matches = first == displayedPage || (first == 90 && displayedPage == 4);
    constexpr int n = EcamInterfaceData::kAffectedSystemsSize;
    if (matches && data_->ClrPressedInFault) {
        shownFrozen_ = true;
        // The copy has to come before the shift. With pending 7, 12 on page 7, the shown list
        // keeps 7, 12 while the pending one becomes 12, 0.
        std::memcpy(data_->ShownAffectedSystems, data_->AffectedSystems, sizeof data_->AffectedSystems);
        for (int i = 0; i + 1 < n; ++i) data_->AffectedSystems[i] = data_->AffectedSystems[i + 1];
        data_->AffectedSystems[n - 1] = 0;
        // The guard keeps the count from going negative if the list and its count ever disagree.
        if (data_->AffectedSystemsCount > 0) --data_->AffectedSystemsCount;
    }
    if (!shownFrozen_)
        std::memcpy(data_->ShownAffectedSystems, data_->AffectedSystems, sizeof data_->AffectedSystems);
    // Released after the copy above, so the shown list catches up on the next call and not on this
    // one.
    if (displayedPage == 17) shownFrozen_ = false;
}

// Empties the pending list only. The shown list follows at the next UpdateShownSystems, unless it
// is frozen.
void CEcamMemoSequencer::ClearAffectedSystems() {
    if (!data_) return;
    data_->AffectedSystemsCount = 0;
    std::memset(data_->AffectedSystems, 0, sizeof data_->AffectedSystems);
}

// Leaves the freeze as it is: if that is still in force, the list stays empty until page 17
// releases it.
void CEcamMemoSequencer::ClearShownSystems() {
    if (data_) std::memset(data_->ShownAffectedSystems, 0, sizeof data_->ShownAffectedSystems);
}

bool CEcamMemoSequencer::HasStatusSystems() const {
    if (!data_) return false;
    // Looks through all slots, so a gap in front of a valid id does not matter.
    for (std::int32_t id : data_->AffectedSystems)
        if ((id >= 2 && id <= 14) || id == 90) return true;
    return false;
}

// Zero stands both for an empty list and for missing data.
std::int32_t CEcamMemoSequencer::GetFirstAffectedSystem() const { return data_ ? data_->AffectedSystems[0] : 0; }
