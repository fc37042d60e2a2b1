// The engines debug pages "Z26 ENGINES": 23 sub-pages of the engine
// container, the FADECs, the reversers and the cores of the selected type.
#include <cstring>

#include "AirDataArea.h"
#include "AutoThrustFields.h"
#include "BasicEngine.h"
#include "EngineBlock.h"
#include "EngineTypeWord.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "JoystickLeverFields.h"
#include "KTP0001_02_Engines.h"
#include "LimitFunctions.h"
#include "ReverserArea.h"
#include "ThrottleBoxOut.h"
#include "ThrustModel.h"
#include "Trent700Engine.h"
#include "Z26_Engines.h"
#include "Z26_EnginesOut.h"
#include "Z26_Fadec.h"
#include "Z26_Eiu.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
constexpr double kPsiPerBar = 14.50399562340815;
constexpr double kFeetPerMetre = 3.280839895;
// Offset from the start of the block, made of the air data record's position plus the field's
// position within it, so that Double() can read it directly.
constexpr std::size_t kPressureAltitude = AirDataArea::kOffset + offsetof(AirDataRecord, pressureAltitude);
constexpr std::size_t kEquivalentAirspeed = AirDataArea::kOffset + offsetof(AirDataRecord, equivalentAirspeed);

// Entries of the thrust model's record.
enum ThrustRecord : int {
    // Indexes into the array of doubles that GetThrustModelRecord fills. The values are positions
    // in that record, so they must move with its layout; the gaps are entries the page does not
    // show.
    kFanMassFlow = 17,
    kFanVelocity = 18,
    kFanThrust = 20,
    kJetMassFlow = 23,
    kJetVelocity = 24,
    kJetThrust = 26,
    kN1Ratio = 27,
    kDensityRatio = 28,
    kAirMassFlow = 32,
    kNetThrust = 33,
    kFanAcceleration = 35,
};

// The text order must match the numeric engine states of the core. A value outside 0 to 3 gives
// "XXX" instead of reading past the table.
const char* StateText(std::int32_t state) {
    static constexpr const char* kTexts[4] = {"STOPPING", "STARTING", "RUNNING", "FAILING"};
    return state >= 0 && state < 4 ? kTexts[state] : "XXX";
}
}  // namespace

// Sends the selected sub-page to its writer. A number without a case, such as a negative one,
// writes nothing. Most writers take an engine index, and their pages come in pairs with the left
// engine first.
void Z26_Engines::WriteDebugPages() {
    const int sub = debugPage_.BeginPage();
    switch (sub) {
        case 0:
        // Sub-pages 0 and 5 show the same overview.
        case 5: DebugOverview(); break;
        case 1:
        case 2: DebugLever(sub - 1); break;
        case 3:
        case 4: DebugFadec(sub - 3); break;
        case 6:
        // Subtracting the first number of the pair gives the engine index: sub-page 6 gives 0 for
        // the left and 7 gives 1 for the right.
        case 7: DebugReverser(sub - 6); break;
        case 8:
        case 9: DebugStart(sub - 8); break;
        case 10:
        case 11: DebugFadecStart(sub - 10); break;
        case 12:
        case 13: DebugOil(sub - 12); break;
        case 14: DebugDegradation(); break;
        case 15: DebugAutothrust(); break;
        case 16:
        case 17: DebugFuelFlow(sub - 16); break;
        case 18:
        // Here the pair selects a quantity and not an engine: 18 shows the EPR limits and 19 the
        // N1 limits.
        case 19: DebugThrustLimits(sub == 18); break;
        case 20: DebugWindmill(); break;
        case 21: DebugFailures(); break;
        case 22: DebugThrustModel(); break;
        default: break;
    }
}

// The engine type picks the format and the side fills its single %s, so a Trent 700 with engine 1
// reads "Z26 TRENT ENG RIGHT". The row is a parameter because some pages carry a header for each
// engine, or place it lower down.
void Z26_Engines::DebugEngineHeader(int line, int engine) {
    const char* side = engine == 0 ? "LEFT" : (engine == 1 ? "RIGHT" : "XXX");
    // Stays in use when the type word matches none of the cases.
    const char* format = "Z26 XXX ENG %s";
    switch (Int(block_, EngineTypeWord::kOffset)) {
        case EngineTypeWord::kTrent700: format = "Z26 TRENT ENG %s"; break;
        case EngineTypeWord::kCf6: format = "Z26 CFM6 ENG %s"; break;
        case EngineTypeWord::kPw4000: format = "Z26 PW4000 ENG %s"; break;
        default: break;
    }
    debugPage_.WriteString(line, format, side);
}

void Z26_Engines::DebugOverview() {
    DebugPage& p = debugPage_;
    static constexpr const char* kEngine[3] = {"Engine...RR TRENT 700", "Engine...GE CF6", "Engine...PW 4000"};
    const std::int32_t type = Int(block_, EngineTypeWord::kOffset);
    // The type word is used directly as the table index, so the table order must follow the type
    // numbers; other values show the generic text.
    p.WriteText(2, type >= 0 && type <= 2 ? kEngine[type] : "Engine...GENERIC");
    static constexpr const char* kModes[2][4] = {
        {"L OP MODE...EPR", "L OP MODE...N1 R", "L OP MODE...N1 D", "L OP MODE...N1"},
        {"R OP MODE...EPR", "R OP MODE...N1 R", "R OP MODE...N1 D", "R OP MODE...N1"}};
    for (int e = 0; e < 2; ++e) {
        const std::int32_t mode = fadec_fields::OutputArea(block_, e)->operatingMode;
        // Modes outside 0 to 3 show "XX". The full texts are stored per side because WriteText is
        // given no value to format.
        p.WriteText(3 + e, mode >= 0 && mode <= 3 ? kModes[e][mode] : (e == 0 ? "L OP MODE...XX" : "R OP MODE...XX"));
        const EngineOutputArea* a = engines_out::OutputArea(block_, e);
        // Each engine takes three rows: the left uses 5 to 7 and the right 8 to 10.
        p.WriteDouble(5 + 3 * e, e == 0 ? "L TLA...%7.2f" : "R TLA...%7.2f", lever_fields::Area(block_, e)->angle);
        // Thrust is held in newtons and shown in kilonewtons, here and on the other pages.
        p.WriteDouble(6 + 3 * e, e == 0 ? "L Thrust...%5.1f" : "R Thrust...%5.1f", a->thrust / 1000.0);
        p.WriteDouble(7 + 3 * e, e == 0 ? "L N1...%5.1f" : "R N1...%5.1f", a->n1);
    }
    const Z26_Fadec& f0 = container_->GetFadec(0);
    const Z26_Fadec& f1 = container_->GetFadec(1);
    p.WriteChar(12, "FADEC L CH A...%c", DebugPage::BoolChar(f0.GetChannelA()));
    p.WriteChar(13, "FADEC L CH B...%c", DebugPage::BoolChar(f0.GetChannelB()));
    p.WriteChar(14, "FADEC R CH A...%c", DebugPage::BoolChar(f1.GetChannelA()));
    p.WriteChar(15, "FADEC R CH B...%c", DebugPage::BoolChar(f1.GetChannelB()));
    p.WriteChar(16, "EIU L...%c", DebugPage::BoolChar(container_->GetEiu(0).IsPowered()));
    p.WriteChar(17, "EIU R...%c", DebugPage::BoolChar(container_->GetEiu(1).IsPowered()));
}

void Z26_Engines::DebugLever(int e) {
    DebugPage& p = debugPage_;
    const double thrust = engines_out::OutputArea(block_, e)->thrust;
    // The lower limit keeps the division in the T/Rho row away from zero. The Rho row shows this
    // limited value, not the raw one.
    const double rho = Limit(1e-05, Double(block_, AirDataArea::kDensity), 10.0);
    p.WriteDouble(5, "TLA...%7.2f", lever_fields::Area(block_, e)->angle);
    p.WriteDouble(7, "N1...%5.1f", engines_out::OutputArea(block_, e)->n1);
    // This is the airspeed published by the flight model; the windmill and thrust model pages read
    // theirs from the air data area, so the figures need not agree.
    p.WriteDouble(8, "Vtas...%5.1f", Double(block_, flight_model_out::kPubTrueAirspeed));
    // A thrust of 200000 N at a density of 1.225 shows as 163.3.
    p.WriteDouble(9, "T/Rho...%5.1f", thrust / rho / 1000.0);
    p.WriteDouble(10, "Rho...%6.4f", rho);
    p.WriteDouble(11, "Thrust...%5.1f", thrust / 1000.0);
}

// Sets the FADEC's predicted and commanded values beside the ones the engine puts out, so that a
// control error shows as a gap between neighbouring rows.
void Z26_Engines::DebugFadec(int e) {
    DebugPage& p = debugPage_;
    const Z26_Fadec& f = container_->GetFadec(e);
    const EngineOutputArea* a = engines_out::OutputArea(block_, e);
    DebugEngineHeader(0, e);
    // The lever appears at several stages: this row reads the cockpit lever itself, while the POS
    // and ACT rows read the angle and raw input held in the engine's lever area.
    p.WriteDouble(1, "TLA ... %8.3f", Double(block_, joystick_lever_fields::CockpitLever(e)));
    p.WriteDouble(2, "TLA EPR... %8.3f", f.GetLeverEquivalent());
    p.WriteDouble(3, "TLA POS... %8.3f", lever_fields::Area(block_, e)->angle);
    p.WriteDouble(4, "TLA ACT... %8.3f", lever_fields::Area(block_, e)->rawInput);
    p.WriteDouble(6, "PRED FF ... %8.3f", f.GetPredictedFuelFlow());
    p.WriteDouble(7, "FF ... %8.3f", a->fuelFlow);
    p.WriteDouble(9, "PRED N1 ... %8.3f", f.GetPredictedN1());
    p.WriteDouble(10, "N1 ... %8.3f", a->n1);
    p.WriteDouble(12, "PRED EPR... %8.3f", f.GetPredictedEpr());
    p.WriteDouble(13, "EPR CMD ... %8.3f", f.GetEprCommand());
    p.WriteDouble(14, "EPR ... %8.3f", a->epr);
    p.WriteDouble(15, "THR N ... %8.3f", a->thrust / 1000.0);
    static constexpr const char* kLimits[4] = {"IDLE", "CL", "MCT", "TOGA"};
    const std::int32_t upper = f.GetUpperLimitWord();
    // The limit word is checked against the table size first; any other value prints "XXXX".
    p.WriteString(17, "UPPER LIM ... %s", upper >= 0 && upper <= 3 ? kLimits[upper] : "XXXX");
}

// Draws on two sources: the record copied from the container for the command, locks, pressure and
// position, and the reverser's output area in the block for the door state and failure flags.
void Z26_Engines::DebugReverser(int e) {
    DebugPage& p = debugPage_;
    ReverserRecord r{};
    container_->GetReverserRecord(e, r);
    const ReverserOutputArea* a = ReverserArea::Area(block_, e);
    p.WriteText(0, e == 0 ? "Z26 ENG REVERSE LEFT" : "Z26 ENG REVERSE RIGHT");
    p.WriteString(2, "%s", container_->GetFadec(e).GetReversePermissionText());
    p.WriteDouble(3, "TLA...%6.3f", Double(block_, joystick_lever_fields::CockpitLever(e)));
    p.WriteDouble(4, "RTLA...%6.3f", r.reverseCommand);
    p.WriteChar(5, "FADEC LOCKS...%c", DebugPage::BoolChar(r.effectiveLock));
    // The source flag means unlocked, so it is inverted to report the locks.
    p.WriteChar(6, "PRIM LOCKS...%c", DebugPage::BoolChar(r.primUnlock == 0));
    p.WriteChar(7, "HYD PRESS...%c", DebugPage::BoolChar(r.pressureUsable));
    // Maps position to a door percentage: 1 gives 0, 0 gives 50 and -1 gives 100. The format
    // always prints a sign.
    p.WriteDouble(8, "REVERSER DOOR...%+5.3f", 50.0 - 50.0 * r.position);
    p.WriteChar(10, "RVR SW...%c", DebugPage::BoolChar(Byte(block_, joystick_lever_fields::ReverseSwitch(e))));
    // Deployed is tested first and stowed second; a door that is neither, as during travel, reads
    // as unlocked.
    p.WriteText(11, a->deployed ? "REVERSER DOOR...OPEN" : (a->stowed ? "REVERSER DOOR...CLOSED" : "REVERSER DOOR...UNLOCKED"));
    p.WriteChar(12, "REVERSER ACTIVE...%c", DebugPage::BoolChar(a->active));
    p.WriteChar(13, "AUTO STOW...%c", DebugPage::BoolChar(a->autoStow));
    p.WriteChar(14, "FAIL UNCMDED...%c", DebugPage::BoolChar(a->failUncommanded));
    p.WriteChar(15, "FAIL NOT OPEN...%c", DebugPage::BoolChar(a->failNotOpen));
    p.WriteChar(16, "FAIL PRESS...%c", DebugPage::BoolChar(a->failPressure));
    p.WriteDouble(17, "THRUST VECTOR...%+5.3f", r.thrustVector);
}

// Combines the core's own start status, the shaft speeds from the output area and the FADEC's
// start logic, so that a command and the engine's response can be read on one page.
void Z26_Engines::DebugStart(int e) {
    DebugPage& p = debugPage_;
    DebugEngineHeader(0, e);
    const BasicEngine* core = container_->GetSelectedCore(e);
    // Without a selected core only the header is written, and the FADEC rows below are left out
    // too.
    if (!core) return;
    EngineStatusRecord s{};
    core->GetStatus(s);
    const EngineOutputArea* a = engines_out::OutputArea(block_, e);
    p.WriteString(1, "STATE...%s", StateText(s.engineState));
    p.WriteChar(2, "AIR START...%c", DebugPage::BoolChar(s.startAssist));
    p.WriteDouble(3, "START PRS BAR...%6.3f", s.pressureAfterValve / 101325.0);
    p.WriteChar(4, "LP SOV OPEN...%c", DebugPage::BoolChar(s.valveCommand));
    p.WriteChar(5, "HP SOV OPEN...%c", DebugPage::BoolChar(s.fuelPermitted));
    p.WriteChar(6, "FUEL OK...%c", DebugPage::BoolChar(s.lightUpPermitted));
    p.WriteChar(7, "IGNITOR A...%c", DebugPage::BoolChar(s.ignitorAAvailable));
    p.WriteChar(8, "IGNITOR B...%c", DebugPage::BoolChar(s.ignitorBAvailable));
    p.WriteChar(9, "FLAME ON...%c", DebugPage::BoolChar(s.ignition));
    p.WriteDouble(10, "N1...%5.1f", a->n1);
    p.WriteDouble(11, "N2...%5.1f", a->n2);
    p.WriteDouble(12, "N3...%5.1f", a->n3);
    // The rows from here on come from the FADEC's start record, which DebugFadecStart shows in
    // more detail.
    FadecStartState f{};
    container_->GetFadec(e).GetStartRecord(f);
    p.WriteChar(13, "Starting...%c", DebugPage::BoolChar(f.starting));
    p.WriteInt(14, "Start No...%d", f.retryCount);
    p.WriteChar(15, "Manual Mode...%c", DebugPage::BoolChar(f.manual));
    p.WriteChar(16, "Continous Mode...%c", DebugPage::BoolChar(f.continuousIgnition));
    p.WriteChar(17, "Start Vlv Arm...%c", DebugPage::BoolChar(f.armed));
    p.WriteChar(18, "Hi N3...%c", DebugPage::BoolChar(f.lightUp));
}

// Shows the start sequence from the FADEC's side, with its counters, timers and abort reasons. It
// needs no core, so it fills its rows even when DebugStart stops after the header.
void Z26_Engines::DebugFadecStart(int e) {
    DebugPage& p = debugPage_;
    DebugEngineHeader(0, e);
    FadecStartState f{};
    container_->GetFadec(e).GetStartRecord(f);
    p.WriteString(1, "%s", engines_out::StatusArea(block_, e)->stateText);
    p.WriteChar(2, "STARTING...%c", DebugPage::BoolChar(f.starting));
    p.WriteInt(3, "START COUNT...%d", f.retryCount);
    p.WriteChar(4, "RETRY...%c", DebugPage::BoolChar(f.retry));
    p.WriteChar(5, "ABORT...%c", DebugPage::BoolChar(f.abort));
    p.WriteChar(6, "MANUAL...%c", DebugPage::BoolChar(f.manual));
    p.WriteChar(7, "GND CONT...%c", DebugPage::BoolChar(f.groundContinuous));
    p.WriteChar(8, "START IGN...%c", DebugPage::BoolChar(f.startIgnition));
    p.WriteChar(9, "CONT IGN...%c", DebugPage::BoolChar(f.continuousIgnition));
    p.WriteChar(10, "TOO FAST...%c", DebugPage::BoolChar(f.tooFast));
    p.WriteDouble(11, "ON TMR...%5.3f", f.onTimer);
    p.WriteDouble(12, "OFF TMR...%5.3f", f.offTimer);
    p.WriteDouble(13, "START TMR...%5.3f", f.startTimer);
    p.WriteDouble(14, "RETRY TMR...%5.3f", f.retryTimer);
    p.WriteChar(15, "START TIME OUT...%c", DebugPage::BoolChar(f.timeOut));
    p.WriteChar(16, "START STALL...%c", DebugPage::BoolChar(f.stall));
    p.WriteChar(17, "N1 LOW...%c", DebugPage::BoolChar(f.n1Low));
    // This flag comes from the FADEC output area in the block, unlike the other flags on the page,
    // which come from the start record.
    p.WriteChar(18, "EGT OVR LIM...%c",
                DebugPage::BoolChar(fadec_fields::OutputArea(block_, e)->egtAboveAmber));
}

void Z26_Engines::DebugOil(int e) {
    DebugPage& p = debugPage_;
    DebugEngineHeader(0, e);
    // Zeroed first, so a field the container leaves unset shows as 0.
    EngineOutputRecord o{};
    container_->GetCoreOutputs(e, o);
    p.WriteDouble(2, "N2...%5.1f", o.n2);
    p.WriteDouble(3, "OIL P (BAR)...%5.1f", o.oilPressure);
    // The same pressure as the row above in another unit: 4 bar shows as 58.0.
    p.WriteDouble(4, "OIL P (PSI)...%5.1f", o.oilPressure * kPsiPerBar);
    p.WriteDouble(5, "OIL TEMP...%5.1f", o.oilTemperature);
    p.WriteDouble(6, "OIL QTY (Ltrs)...%5.1f", o.oilQuantity);
    p.WriteDouble(7, "OIL MASS...%5.1f", 0.0);  // a record field no core sets
    // UpdateNacelleTemperature writes this once in four steps, so the figure can be up to three
    // steps old.
    p.WriteDouble(9, "NACEL Temp...%5.1f", engines_out::StatusArea(block_, e)->nacelleTemperature);
}

void Z26_Engines::DebugDegradation() {
    DebugPage& p = debugPage_;
    // The label order must match the order in which GetDegradationFactors fills its array, since
    // both are walked with one index.
    static constexpr const char* kLabels[8] = {"EPR...%7.3f", "N1...%7.3f",     "N2...%7.3f",     "N3...%7.3f",
                                               "EGT...%7.3f", "FF...%7.3f",     "THRUST...%7.3f", "Rho...%7.3f"};
    for (int e = 0; e < 2; ++e) {
        double d[8] = {};
        container_->GetDegradationFactors(e, d);
        // A title and eight factors take nine rows, so the left engine fills rows 1 to 9 and the
        // right rows 10 to 18.
        const int first = e == 0 ? 1 : 10;
        p.WriteText(first, e == 0 ? "ENGINE...LEFT" : "ENGINE...RIGHT");
        for (int i = 0; i < 8; ++i) p.WriteDouble(first + 1 + i, kLabels[i], d[i]);
    }
}

void Z26_Engines::DebugAutothrust() {
    DebugPage& p = debugPage_;
    for (int e = 0; e < 2; ++e) {
        const int first = e == 0 ? 1 : 10;
        // Views the block bytes as a command record in place, without a copy. The 12 is the
        // spacing between the two engines' records, while the deltas below are doubles spaced 8
        // apart.
        const AutothrustCommandRecord& a = *reinterpret_cast<const AutothrustCommandRecord*>(
            Bytes() + fadec_fields::PerEngine(fadec_fields::kAutothrustCommands, 12, e));
        // The command and trend fields serve both modes, so this flag decides whether they are
        // labelled as EPR or N1.
        const bool epr = a.eprMode != 0;
        DebugEngineHeader(first, e);
        p.WriteDouble(first + 1, "EPR DELTA...%7.3f", Double(block_, fadec_fields::PerEngine(fadec_fields::kEprDelta, 8, e)));
        p.WriteDouble(first + 2, "N1 DELTA...%7.3f", Double(block_, fadec_fields::PerEngine(fadec_fields::kN1Delta, 8, e)));
        p.WriteDouble(first + 3, epr ? "ATHR EPR CMD...%7.3f" : "ATHR N1 CMD...%7.3f", a.command);
        p.WriteDouble(first + 4, epr ? "ATHR EPR TREND...%7.3f" : "ATHR N1 TREND...%7.3f", a.trend);
        p.WriteChar(first + 5, "IN EPR MODE...%c", DebugPage::BoolChar(epr));
        p.WriteDouble(first + 6, "ATS RATE...%7.3f", Double(block_, autothrust_fields::LeverRate(e)));
        p.WriteDouble(first + 7, "ATS LVR...%7.3f", lever_fields::Area(block_, e)->angle);
    }
}

// Follows fuel flow from the lever demand through the core's table and computed values to the
// output, so the stage where it changes can be found.
void Z26_Engines::DebugFuelFlow(int e) {
    DebugPage& p = debugPage_;
    DebugEngineHeader(0, e);
    EngineOutputRecord o{};
    container_->GetCoreOutputs(e, o);
    const BasicEngine* core = container_->GetSelectedCore(e);
    p.WriteDouble(3, "ATHR TLA...%7.3f", o.leverDemand);
    p.WriteDouble(4, "TLA RATE...%7.3f", container_->GetLeverRate(e));
    p.WriteDouble(5, "FUEL FLOW KG/HR...%7.3f", o.fuelFlow);
    // Without a selected core this row and the next two show 0, while the other rows are still
    // written.
    p.WriteDouble(6, "FF RAW...%7.3f", core ? core->GetTableFuelFlow() : 0.0);
    p.WriteDouble(7, "FF LTD...%7.3f", core ? core->GetComputedFuelFlow() : 0.0);
    // The core gives this value in kilograms per second; 1.5 becomes 5400 kg/h, comparable with
    // the rows above.
    p.WriteDouble(8, "TLA FF...%7.3f", core ? core->GetFuelFlowKgPerSecond() * 3600.0 : 0.0);
    p.WriteDouble(9, "N1...%7.3f", o.n1);
    p.WriteDouble(10, "EPR...%8.4f", o.epr);
}

void Z26_Engines::DebugThrustLimits(bool epr) {
    DebugPage& p = debugPage_;
    // Only the first engine's FADEC is read, and the two engine rows further down use engine 0 as
    // well. The record is a reference and is not copied.
    const ThrustLimitRecord& r = container_->GetFadec(0).GetLimitRecord();
    p.WriteText(0, "Z26 ENG THRUST LIMITS");
    // Only rows 1 to 6 depend on the page; everything below is the same for EPR and N1.
    if (epr) {
        p.WriteDouble(1, "TOGA EPR ...%7.4f", r.togaEpr);
        p.WriteDouble(2, "FLEX EPR ...%7.4f", r.flexEpr);
        p.WriteDouble(3, "MCT EPR ...%7.4f", r.mctEpr);
        p.WriteDouble(4, "CL EPR ...%7.4f", r.climbEpr);
        p.WriteDouble(5, "CL D1 EPR ...%7.4f", r.derate1Epr);
        p.WriteDouble(6, "CL D2 EPR ...%7.4f", r.derate2Epr);
    } else {
        p.WriteDouble(1, "TOGA N1 ...%7.1f", r.togaN1);
        p.WriteDouble(2, "FLEX N1 ...%7.1f", r.flexN1);
        p.WriteDouble(3, "MCT N1 ...%7.1f", r.mctN1);
        p.WriteDouble(4, "CL N1 ...%7.1f", r.climbN1);
        p.WriteDouble(5, "CL D1 N1 ...%7.1f", r.derate1N1);
        p.WriteDouble(6, "CL D2 N1 ...%7.1f", r.derate2N1);
    }
    p.WriteChar(7, "ENG AI ON...%c", DebugPage::BoolChar(r.engineAntiIce));
    p.WriteChar(8, "WING AI ON ...%c", DebugPage::BoolChar(r.wingAntiIce));
    p.WriteChar(9, "BLEED ON ...%c", DebugPage::BoolChar(r.bleedOn));
    p.WriteDouble(11, "ENG LIMIT ...%7.4f", engines_out::OutputArea(block_, 0)->limitValue);
    p.WriteDouble(12, "ENG DETENT ...%7.4f", engines_out::OutputArea(block_, 0)->detentValue);
    // The labels come in equal pairs: in each pair the upper row is the N1 value and the lower the
    // EPR value.
    p.WriteDouble(14, "DETENT LIMIT...%6.3f", r.currentN1);
    p.WriteDouble(15, "DETENT LIMIT...%6.3f", r.currentEpr);
    p.WriteDouble(16, "CURRENT TOGA...%6.3f", r.correctedTogaN1);
    p.WriteDouble(17, "CURRENT TOGA...%6.3f", r.correctedTogaEpr);
    // The name field is a fixed-size array that need not end in a zero. The buffer is one byte
    // longer and zeroed, so the copied text is always terminated.
    char name[sizeof r.name + 1] = {};
    std::memcpy(name, r.name, sizeof r.name);
    p.WriteString(18, "LIMIT...%s", name);
}

// Shows the windmilling speeds and relight region of engine 0 beside the airspeeds and altitude of
// the moment. Only the two model texts at the bottom cover both engines.
void Z26_Engines::DebugWindmill() {
    DebugPage& p = debugPage_;
    WindmillRecord w{};
    DebugEngineHeader(3, 0);
    container_->GetWindmillRecord(0, w);
    p.WriteDouble(4, "N1...%7.3f", w.n1);
    p.WriteDouble(5, "N2...%7.3f", w.n2);
    p.WriteDouble(6, "N3...%7.3f", w.n3);
    static constexpr const char* kRegions[4] = {"UNABLE", "ASSIST", "QUICK", "STABLE"};
    // The region is used as an index only within 0 to 3; other values print "XXX".
    p.WriteString(7, "Region...%s", w.envelopeState >= 0 && w.envelopeState <= 3 ? kRegions[w.envelopeState] : "XXX");
    p.WriteDouble(10, "Vtas...%7.3f", Double(block_, AirDataArea::kTrueAirspeed));
    p.WriteDouble(11, "Vcas...%7.3f", Double(block_, AirDataArea::kCalibratedAirspeed));
    p.WriteDouble(12, "Veqv...%7.3f", Double(block_, kEquivalentAirspeed));
    p.WriteDouble(14, "Alt m...%7.3f", Double(block_, kPressureAltitude));
    // Altitude is held in metres: 1000 m shows as 3280.840 ft.
    p.WriteDouble(15, "Alt ft...%7.3f", Double(block_, kPressureAltitude) * kFeetPerMetre);
    p.WriteString(17, "MODEL L...%s", engines_out::StatusArea(block_, 0)->stateText);
    p.WriteString(18, "MODEL R...%s", engines_out::StatusArea(block_, 1)->stateText);
}

void Z26_Engines::DebugFailures() {
    DebugPage& p = debugPage_;
    for (int e = 0; e < 2; ++e) {
        std::uint8_t fault = 0, armed = 0;
        // Fills both bytes by reference, the fault first and the armed flag second. The page
        // prints them in the opposite order, armed as "WAS RUNNING" and fault as "FAILED".
        container_->GetFadec(e).GetFwcDiscretes(fault, armed);
        const int first = e == 0 ? 0 : 9;
        DebugEngineHeader(first, e);
        // The right engine's values sit one row further below its header: the left uses rows 2 and
        // 3, the right 12 and 13.
        p.WriteChar(first + 2 + (e == 0 ? 0 : 1), "WAS RUNNING...%c", DebugPage::BoolChar(armed));
        p.WriteChar(first + 3 + (e == 0 ? 0 : 1), "FAILED...%c", DebugPage::BoolChar(fault));
    }
}

void Z26_Engines::DebugThrustModel() {
    DebugPage& p = debugPage_;
    double m[ThrustModel::kRecordSize] = {};
    // Reads the Trent core of engine 0 directly, without looking at the engine type word. The
    // array must hold kRecordSize doubles, more than the highest index used here, 35.
    container_->GetTrentCore(0).GetThrustModelRecord(m);
    p.WriteText(1, "NEW THRUST MODEL");
    p.WriteDouble(2, "N1...%5.2f", engines_out::OutputArea(block_, 0)->n1);
    p.WriteDouble(3, "Vtas...%5.2f", Double(block_, AirDataArea::kTrueAirspeed));
    p.WriteDouble(4, "Rho...%5.2f", Double(block_, AirDataArea::kDensity));
    // The model's net thrust, to be compared with the next row, which shows the thrust in engine
    // 0's output area.
    p.WriteDouble(5, "Thrust kN...%5.2f", m[kNetThrust] / 1000.0);
    p.WriteDouble(6, "Orig kN...%5.2f", engines_out::OutputArea(block_, 0)->thrust / 1000.0);
    p.WriteDouble(7, "N1Ratio...%5.2f", m[kN1Ratio]);
    p.WriteDouble(8, "DensityRatio...%5.2f", m[kDensityRatio]);
    p.WriteDouble(9, "Air M Dot...%5.2f", m[kAirMassFlow]);
    p.WriteDouble(10, "Fan ACCEL Fctr...%5.2f", m[kFanAcceleration]);
    p.WriteDouble(11, "Fan M dot...%5.2f", m[kFanMassFlow]);
    p.WriteDouble(12, "Fan V...%5.2f", m[kFanVelocity]);
    p.WriteDouble(13, "Fan Thrust...%5.2f", m[kFanThrust] / 1000.0);
    p.WriteDouble(14, "Jet M dot...%5.2f", m[kJetMassFlow]);
    p.WriteDouble(15, "Jet V...%5.2f", m[kJetVelocity]);
    p.WriteDouble(16, "Jet Thrust...%5.2f", m[kJetThrust] / 1000.0);
}
