// The FMGS and ECAM phase machines of the phase-of-flight object, its debug
// page and the phase names.
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "AfcsFields.h"
#include "CPhaseOfFlight.h"
#include "FiniteField.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"
#include "TextFunctions.h"

namespace {
// FMS event pulses of the target block and the flight management's words.
constexpr std::size_t kCruiseLevelPulse = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, pulses);
// kCruiseLevelPulse is both the first byte of the pulse area and the base for the other pulses, so
// moving that area in the target block shifts all of these offsets together.
constexpr std::size_t kCruiseAltitudePulse = kCruiseLevelPulse + FmsTargetBlock::kCruiseAltitudeChange;
constexpr std::size_t kTodPulse = kCruiseLevelPulse + FmsTargetBlock::kTodSequenced;
constexpr std::size_t kNewDestinationPulse = kCruiseLevelPulse + FmsTargetBlock::kNewDestination;
constexpr std::size_t kInitPagePulse = kCruiseLevelPulse + FmsTargetBlock::kInitPage;
constexpr std::size_t kDecelSequenced = kCruiseLevelPulse + FmsTargetBlock::kDecelSequenced;
constexpr std::size_t kPredictionPulse = kCruiseLevelPulse + FmsTargetBlock::kPredictionRequest;
constexpr std::size_t kShortFlight = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, shortFlight);
constexpr std::size_t kFmgcHealthy[2] = {fms_output_layout::At(offsetof(FmsOutputArea, fmgc1Healthy)),
                                         fms_output_layout::At(offsetof(FmsOutputArea, fmgc2Healthy))};
constexpr std::size_t kAutoThrustDetent[2] = {autothrust_fields::LimitDetent(0), autothrust_fields::LimitDetent(1)};
constexpr std::size_t kPitchMode = afcs_fields::kPitchModeWord;
constexpr std::size_t kAltCruise = afcs_fields::kAltCruise;
constexpr std::uint32_t kPitchTakeOff = 9;
constexpr std::uint32_t kTogaDetent = 5;

// Speeds are in m/s and heights in metres, so the inputs compared with them must be too: 80 kt is
// about 41.16 m/s and 1500 ft is 457.2 m.
constexpr double kSpeed80Kt = 41.155650670837105;
constexpr double kSpeed60Kt = 30.86673800312783;
constexpr double kHeight1500Ft = 457.2;
constexpr double kHeight800Ft = 243.84;
constexpr double kGateHeight = 10.0;
constexpr double kLiftOffTime = 120.0;
constexpr double kShutDownTime = 360.0;

// Any non-zero byte counts as true, so a flag need not be exactly 1.
bool Byte(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset) != 0; }
}  // namespace

void CPhaseOfFlight::LogFmgs(const char* text) {
    log_.Log("<POF>CPhaseOfFlight::DeterminePhaseOfFlightForFmgs %s", text);
}

// Overrules the phase a case has just chosen once the aircraft has been on the ground for over 30
// s. For example, CLIMB with a general phase of kTaxi becomes PREFLIGHT, and with kParked becomes
// DONE; any other general phase leaves it as passed in. Callers run it after their own transitions
// so that it has the last word.
std::uint32_t CPhaseOfFlight::FmgsSpecialCases(std::uint32_t general, std::uint32_t phase) {
    if (!Shared().onGroundOver30s) return phase;
    if (general == kParked) {
        log_.Log("<POF>FmgsSpecialCases Aircraft reset back to Parked, POF = FMS_POF_DONE");
        return FMS_POF_DONE;
    }
    if (general == kTaxi) {
        log_.Log("<POF>FmgsSpecialCases Aircraft reset back to ground, POF = FMS_POF_PREFLIGHT");
        return FMS_POF_PREFLIGHT;
    }
    return phase;
}

// Advances the FMGS phase held in the block by at most one case of the switch per call. Within a
// case the tests run in sequence and a later match overwrites an earlier one, so their order sets
// the priority. g is the general phase, which drives some transitions directly.
void CPhaseOfFlight::DeterminePhaseOfFlightForFmgs(std::uint32_t g, bool loading) {
    const SharedState& s = Shared();
    std::uint32_t phase = GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase);
    // A prediction request forces APPROACH from any other phase, also during loading because it is
    // read without the event filter. The general phase is set to match, and g with it since it is
    // only a local copy.
    if (phase != FMS_POF_APPROACH && Byte(block_, kPredictionPulse)) {
        phase = FMS_POF_APPROACH;
        g = kApproach;
        SetPhaseOfFlight(kApproach);
    }
    // Taken after the forced change above, so a phase just set to APPROACH counts as the starting
    // one and a cruise altitude pulse in the same call can still move it on to CLIMB.
    const std::uint32_t atStart = phase;
    // The event conditions count only while no situation is being loaded.
    auto event = [&](std::size_t offset) { return !loading && Byte(block_, offset); };
    switch (phase) {
        // Finds a starting phase from the general one. The general take-off phase matches none of
        // these tests, so the machine then stays undetermined until a later call.
        case FMS_POF_UNDETERMINED:
            if (g == kParked || g == kTaxi) phase = FMS_POF_DONE;
            if (g == kInitClimb || g == kClimb) phase = FMS_POF_CLIMB;
            if (g == kCruise) phase = FMS_POF_CRUISE;
            if (g == kDescent) phase = FMS_POF_DESCENT;
            if (g == kApproach || g == kLanding) phase = FMS_POF_APPROACH;
            break;
        case FMS_POF_PREFLIGHT:
            if (g == kTakeoff) phase = FMS_POF_TAKEOFF;
            if (g == kClimb) phase = FMS_POF_CLIMB;
            break;
        case FMS_POF_TAKEOFF:
            // Take-off ends when the pitch mode word leaves its take-off value. The taxi test
            // comes second and wins: if the mode has changed and g is kTaxi, the result is
            // PREFLIGHT.
            if (GetField<std::uint32_t>(block_, kPitchMode) != kPitchTakeOff) {
                phase = FMS_POF_CLIMB;
                LogFmgs("New Pitch mode");
            }
            if (g == kTaxi) {
                phase = FMS_POF_PREFLIGHT;
                LogFmgs("RTO, back to Taxi");
            }
            break;
        case FMS_POF_CLIMB:
            if (event(kCruiseLevelPulse) || event(kAltCruise)) {
                phase = FMS_POF_CRUISE;
                LogFmgs("At Crz FLVL");
            }
            phase = FmgsSpecialCases(g, phase);
            break;
        case FMS_POF_CRUISE:
            // With the short flight flag set, cruise lasts a single call: one call goes from CLIMB
            // to CRUISE and the next from CRUISE to DESCENT.
            if (event(kTodPulse) || event(kShortFlight)) {
                phase = FMS_POF_DESCENT;
                LogFmgs("At TOD ");
            }
            phase = FmgsSpecialCases(g, phase);
            break;
        case FMS_POF_DESCENT:
            // The general phase can start the approach even during loading; only the deceleration
            // event is held back.
            if (g == kApproach || g == kLanding || event(kDecelSequenced)) {
                phase = FMS_POF_APPROACH;
                LogFmgs("At Approach");
            }
            phase = FmgsSpecialCases(g, phase);
            break;
        case FMS_POF_APPROACH:
            // Either autothrust channel in the TOGA detent is enough. The two tests below can
            // still replace GO_AROUND, first with DONE after 30 s on the ground, then with CLIMB
            // on a new cruise altitude.
            if (!loading && (GetField<std::uint32_t>(block_, kAutoThrustDetent[0]) == kTogaDetent ||
                             GetField<std::uint32_t>(block_, kAutoThrustDetent[1]) == kTogaDetent)) {
                phase = FMS_POF_GO_AROUND;
                LogFmgs("TOGA pressed ");
            }
            if (s.onGroundOver30s) phase = FMS_POF_DONE;
            if (atStart == FMS_POF_APPROACH && event(kCruiseAltitudePulse)) {
                phase = FMS_POF_CLIMB;
                LogFmgs("New Crz Alt in Approach ");
            }
            break;
        case FMS_POF_GO_AROUND:
            if (atStart == FMS_POF_GO_AROUND && event(kNewDestinationPulse)) {
                phase = FMS_POF_CLIMB;
                LogFmgs("New destination in GA");
            }
            phase = FmgsSpecialCases(g, phase);
            break;
        case FMS_POF_DONE:
            // After a flight, the init page starts a new preflight only once the aircraft has been
            // on the ground for over 10 s; before any flight it does so at once.
            if ((!flown_ || s.onGroundOver10s) && Byte(block_, kInitPagePulse)) phase = FMS_POF_PREFLIGHT;
            // Loss of both FMGC healthy flags restarts the preflight whatever the init page or
            // ground timer says; one healthy side prevents it.
            if (!Byte(block_, kFmgcHealthy[0]) && !Byte(block_, kFmgcHealthy[1])) phase = FMS_POF_PREFLIGHT;
            break;
        default:
            LogFmgs("FMGS POV is defaulted");
            break;
    }
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, phase);
    // Compared with the last phase logged rather than the phase at entry, so a change made to the
    // block elsewhere is logged as well.
    if (phase != previousFmgsPhase_) {
        log_.Log("<POF>CPhaseOfFlight::DeterminePhaseOfFlightForFmgs FMGS POV Isnow %s", GetFmgsPhaseName(phase));
        previousFmgsPhase_ = phase;
    }
}

// Runs the ECAM phases independently of the FMGS ones, moving at most one transition per call. As
// above, the last matching test in a case wins.
void CPhaseOfFlight::DeterminePhaseOfFlightForEcam(const Inputs& in) {
    const SharedState& s = Shared();
    std::uint32_t phase = GetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase);
    const bool high = in.height > kHeight1500Ft;
    switch (phase) {
        case kEcamParked:
            ecamClimbLatch_ = false;
            if (s.enginesOn) phase = kEcamTaxi;
            break;
        case kEcamTaxi:
            if (s.takeOff || s.flying) phase = kEcamTakeoff;
            if (!s.enginesOn) phase = kEcamParked;
            break;
        case kEcamTakeoff:
            if (in.trueAirspeed > kSpeed80Kt) phase = kEcam80Knots;
            // Tested after the speed, so an aircraft on the ground without the take-off state
            // returns to TAXI even above 80 kt.
            if (!s.takeOff && s.onGround) phase = kEcamTaxi;
            break;
        case kEcam80Knots:
            if (!s.onGround) phase = kEcamLiftOff;
            // The lower 60 kt limit gives hysteresis: a rejected take-off slowing through 70 kt
            // stays in this phase and returns to TAXI only below 60 kt with take-off thrust
            // removed.
            if (s.onGround && in.trueAirspeed < kSpeed60Kt && !takeoffThrust_) phase = kEcamTaxi;
            break;
        case kEcamLiftOff:
            if (s.airTimer > kLiftOffTime || high) phase = kEcamAirborne;
            break;
        case kEcamAirborne:
            // The lift-off timer can lead here below 1500 ft, so descent through 800 ft counts
            // only after the latch has seen 1500 ft. At 200 m after a timed entry the phase stays
            // AIRBORNE; after passing 460 m, a descent to 240 m gives LANDING.
            if (high) ecamClimbLatch_ = true;
            if (in.height < kHeight800Ft && ecamClimbLatch_) phase = kEcamLanding;
            // Covers an aircraft that is on the ground while the phase still says airborne,
            // without passing through the landing phases.
            if (s.onGroundOver10s && s.gearDown && in.height < kGateHeight) phase = kEcamAtGate;
            break;
        case kEcamLanding:
            // A climb back above 1500 ft returns to AIRBORNE with the latch still set, so the next
            // descent below 800 ft is recognised again.
            if (high) phase = kEcamAirborne;
            if (s.onGround) phase = kEcamTouchdown;
            break;
        case kEcamTouchdown:
            if (high) phase = kEcamAirborne;
            if (in.trueAirspeed < kSpeed80Kt) phase = kEcamFlightEnd;
            break;
        case kEcamFlightEnd:
            // Clearing the latch here makes the next flight climb through 1500 ft again before its
            // landing can be detected.
            ecamClimbLatch_ = false;
            if (!s.enginesOn) phase = kEcamShutDown;
            if (high) phase = kEcamAirborne;
            break;
        case kEcamShutDown:
            if (s.groundTimer > kShutDownTime) phase = kEcamAtGate;
            break;
        // AT GATE therefore lasts one call before becoming PARKED, and a corrupt value recovers
        // the same way.
        default:  // AT GATE, and any value out of range
            phase = kEcamParked;
            break;
    }
    SetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase, phase);
}

// Shows the phases stored in the block without advancing them, and leaves the debug lines
// untouched while another page is selected.
void CPhaseOfFlight::WriteDebugPage() {
    if (GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedPage) != kDebugPage) return;
    char line[GenericBlock::kDebugLineSize];
    // Sends the shared line buffer to the given row, so each text must be formatted before its
    // write.
    auto write = [&](int row) {
        SetTextField(block_, GenericBlock::DebugLineOffset(row), GenericBlock::kDebugLineSize, line);
    };
    auto flag = [](bool b) { return b ? 'T' : 'F'; };
    FormatText(line, sizeof line, "   PHASE OF FLIGHT ");
    write(0);
    std::int16_t page = GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage);
    // Wraps the sub-page in both directions, -1 to 1 and 2 to 0, and stores the result so that the
    // next key press counts from a valid page.
    if (page < 0) page = 1;
    if (page > 1) page = 0;
    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, page);
    SetField<std::int16_t>(block_, GenericBlock::kDebugSubPageCount, 2);
    const SharedState& s = Shared();
    const std::uint32_t ecam = GetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase);
    if (page == 0) {
        // The name functions share one buffer, so each format call may use only one of them; two
        // in the same call would print the same name twice.
        FormatText(line, sizeof line, "General ...%s", GetPhaseName(GetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase)));
        write(1);
        FormatText(line, sizeof line, "FMGS ...%s", GetFmgsPhaseName(GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase)));
        write(2);
        FormatText(line, sizeof line, "ECAM ...%s", GetEcamPhaseName(ecam));
        write(3);
        const struct {
            const char* format;
            bool value;
        } flags[] = {{"On Ground... %c", s.onGround}, {"Engines On... %c", s.enginesOn}, {"P Brake On... %c", s.parkingBrake},
                     {"Take Off ... %c", s.takeOff},   {"Taxi ... %c", s.taxi},            {"Flying ... %c", s.flying}};
        for (int i = 0; i < 6; ++i) {
            FormatText(line, sizeof line, flags[i].format, flag(flags[i].value));
            write(5 + i);
        }
        return;
    }
    FormatText(line, sizeof line, "ECAM ...%s", GetEcamPhaseName(ecam));
    // Replaces the title written to row 0 earlier.
    write(0);
    static const char* const kEcamLines[11] = {
        "ECAM P1 ELEX PWR...%c", "ECAM P2 1ST ENG ON...%c", "ECAM P3 TO PWR...%c", "ECAM P4 >80 KTS...%c",
        "ECAM P5 LIFT OFF...%c", "ECAM P6 >1500 FT....%c",  "ECAM P7 <800 FT...%c", "ECAM P8 TOUCH DN...%c",
        "ECAM P9 <80KTS...%c",   "ECAM P10 ENG OFF...%c",   "ECAM P11 PARK+5...%c",
    };
    for (std::uint32_t i = 0; i < 11; ++i) {
        // ECAM phases count from 1 and the table from 0: phase 5 marks entry 4, LIFT OFF, on row
        // 5.
        FormatText(line, sizeof line, kEcamLines[i], ecam == i + 1 ? 'X' : ' ');
        write(static_cast<int>(i) + 1);
    }
}

// FMGS phases index their table from 0, unlike the general and ECAM phases, which start at 1. The
// returned text lasts only until the next call to any of the three name functions, so copy it to
// keep it.
const char* CPhaseOfFlight::GetFmgsPhaseName(std::uint32_t phase) {
    static const char* const kNames[] = {" UNDETERMINED ", " PREFLIGHT    ", " TAKEOFF      ",
                                         " CLIMB        ", " CRUISE       ", " DESCENT      ",
                                         " APPROACH     ", " GO_ARROUND   ", " DONE         "};
    CopyText(nameText_, phase <= 8 ? kNames[phase] : " Default      ", static_cast<int>(sizeof nameText_));
    return nameText_;
}

const char* CPhaseOfFlight::GetPhaseName(std::uint32_t phase) {
    static const char* const kNames[] = {" PARKED     ", " TAXI       ", " TAKEOFF    ", " INIT_CLIMB ",
                                         " CLIMB      ", " CRUISE     ", " DESCENT    ", " APPROACH   ",
                                         " LANDING    ", " ROLL_OUT   "};
    // The lower bound matters because phase 0 would otherwise wrap to a huge unsigned index; it
    // yields UNKNOWN instead.
    CopyText(nameText_, phase >= 1 && phase <= 10 ? kNames[phase - 1] : " UNKNOWN    ",
             static_cast<int>(sizeof nameText_));
    return nameText_;
}

const char* CPhaseOfFlight::GetEcamPhaseName(std::uint32_t phase) {
    static const char* const kNames[] = {" PARKED   ", " TAXI     ", " TAKEOFF  ", " 80 KNOTS ",
                                         " LIFT OFF ", " AIRBORNE ", " LANDING  ", " TOUCHDOWN",
                                         " FLT END  ", " SHUT DOWN", " AT GATE  "};
    CopyText(nameText_, phase >= 1 && phase <= 11 ? kNames[phase - 1] : " UNKNOWN  ",
             static_cast<int>(sizeof nameText_));
    return nameText_;
}
