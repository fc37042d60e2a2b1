// Every instructor action from every state that a flight of the sample
// reaches, in the headless main dialog through the entry points the window
// uses. The sample is flown once, as it loads, from the gate to the stop on
// the runway; at each state on the way (and at states off it, each flown to
// in a copy of its own) every action is taken in a copy of the program
// forked there (its shared blocks made private, so that the copies neither
// share nor disturb them), with RUN at once after it and then AP 1 as the
// action leaves the aircraft. Each copy checks, at RUN, what the action
// gives: a reset's altitude, speed, heading, phase and FCU knobs, a clean
// aircraft on its engines and autothrust; a LOAD's file; the state itself
// for the actions that keep the flight; and for a minute: the PFD, the ND
// and the E/WD follow the aircraft; the FCU windows that the autopilot reads
// are those the action set; the FMA holds no mode of the flight before and
// no NAV towards a waypoint behind; no MASTER CAUTION or WARNING lights and
// no altitude alert sounds; the height and speed stay where the action put
// them. A Save then LOAD of where it stands gives every key back, both ways,
// and the file comes back on a fresh program LOADing it at once after its
// first RUN as it did in the cell's own. Each reset and LOAD ends in its own
// time. An action that the state refuses is one the table of refusals lists,
// with its message.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AeroInputFields.h"
#include "AfcsFields.h"
#include "AircraftModel.h"
#include "ApMain.h"
#include "CAfcs.h"
#include "CDualFmc.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "CockpitManager.h"
#include "DuRecord.h"
#include "FcuPanelOutputs.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "ForkedCells.h"
#include "EwdLineArea.h"
#include "FuelSystemOut.h"
#include "QuickStartData.h"
#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "GlareShieldPanelArea.h"
#include "HeadlessFlightFixture.h"
#include "InstructorDialogs.h"
#include "LandingGearPanelArea.h"
#include "MainIniFields.h"
#include "OriginAirportData.h"
#include "PhaseOfFlightOut.h"
#include "PedestalPanelAreas.h"
#include "PilotModel.h"
#include "RepoDialogSources.h"
#include "RepoEditor.h"
#include "RunwayManager.h"
#include "SamplePlan.h"
#include "ShellFields.h"
#include "SituationFileKeys.h"
#include "TerrainOut.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "WeatherDialogData.h"
#include "Z26_EnginesOut.h"

namespace {
using afcs_fields::kLateralArmedWord;
using afcs_fields::kLateralModeWord;
using afcs_fields::kPitchModeWord;
using testsupport::ForkedCells;

// Under the sanitizers the flight is flown to the cruise, and the states
// after it are left out (the approach and the landing take most of its
// time there), as the whole-flight test does; so are the states off the
// flight, the program 3 s after its first RUN and the climb-out, the Quick
// Start buttons that fit only the ground but ALL and At Gate, PAUSE then
// RUN, and the fresh programs' LOADs. The test says so as it starts.
constexpr bool kToTheCruiseOnly = testsupport::kUnderSanitizers;

enum class Action {
    kTakeOffPosition,
    kCruise,
    kTod,
    kApproach,
    kInAir5000,
    kInAir15000,
    kInAir25000,
    kOnGround,
    kAutoTakeOff,
    kAirportIp,
    kLoadSample,
    kLoadAirSituation,
    kSaveThenLoad,
    kQuickStartApu,
    kQuickStartEngines,
    kQuickStartAdiru,
    kQuickStartCockpitFlight,
    kQuickStartCockpitGround,
    kQuickStartAll,
    kQuickStartAtGate,
    kPauseThenRun,
};
struct ActionRow {
    Action action;
    const char* name;
    int quickStart = -1;  // the Quick Start button
};
constexpr ActionRow kActions[] = {
    {Action::kTakeOffPosition, "Take Off Position"},
    {Action::kCruise, "Cruise Reposition"},
    {Action::kTod, "T/D Reposition"},
    {Action::kApproach, "Approach Reset"},
    {Action::kInAir5000, "In Air 5000"},
    {Action::kInAir15000, "In Air 15000"},
    {Action::kInAir25000, "In Air 25000"},
    {Action::kOnGround, "On Ground"},
    {Action::kAutoTakeOff, "Auto T/O"},
    {Action::kAirportIp, "Airport IP EGCC"},
    {Action::kLoadSample, "LOAD of the sample"},
    {Action::kLoadAirSituation, "LOAD of an air situation"},
    {Action::kSaveThenLoad, "Save then LOAD"},
    {Action::kQuickStartApu, "Quick Start APU", QuickStartData::kApu},
    {Action::kQuickStartEngines, "Quick Start Engines", QuickStartData::kEngines},
    {Action::kQuickStartAdiru, "Quick Start ADIRU", QuickStartData::kAdiru},
    {Action::kQuickStartCockpitFlight, "Quick Start Cockpit Flt", QuickStartData::kCockpitFlight},
    {Action::kQuickStartCockpitGround, "Quick Start Cockpit Gnd", QuickStartData::kCockpitGround},
    {Action::kQuickStartAll, "Quick Start ALL", QuickStartData::kAll},
    {Action::kQuickStartAtGate, "Quick Start At Gate", QuickStartData::kAtGate},
    {Action::kPauseThenRun, "PAUSE then RUN"},
};
constexpr bool IsQuickStart(Action a) { return a >= Action::kQuickStartApu && a <= Action::kQuickStartAtGate; }
constexpr bool IsAirReset(Action a) {
    return a == Action::kCruise || a == Action::kTod || a == Action::kApproach || a == Action::kInAir5000 ||
           a == Action::kInAir15000 || a == Action::kInAir25000;
}
constexpr const char* kLeftOutUnderSanitizers =
    "sanitizer build: the table holds the states from START to the cruise on the flight (not the climb-out, not 3 s "
    "after the first RUN), none off it, no fresh program's LOAD, and of the Quick Start buttons ALL and At Gate; "
    "the descent, LOC and G/S, the go-around, the landing roll and the stop are left out";
bool LeftOutUnderSanitizers(const std::string& state, Action a) {
    if (!kToTheCruiseOnly) return false;
    if (state == "3 s after the first RUN" || state == "the climb-out below 1,000 ft") return true;
    return a == Action::kPauseThenRun || (IsQuickStart(a) && a != Action::kQuickStartAll && a != Action::kQuickStartAtGate);
}

// The cells that may refuse, each with the start of the message that says
// why; any other refusal fails its cell, and so does a refusal whose remedy
// the cell then takes (the park brake released, the ILS tuned) unless it is
// listed. A state named "in the air" stands for every state there.
struct MayRefuse {
    const char* state;
    Action action;
    const char* message;
};
constexpr MayRefuse kMayRefuse[] = {
    // The plan's departure runway is behind once the take-off has begun, and
    // there is none before the sample's LOAD.
    {"just STARTed", Action::kTakeOffPosition, "No MCDU T/O position data available"},
    {"3 s after the first RUN", Action::kTakeOffPosition, "No MCDU T/O position data available"},
    {"on the take-off roll", Action::kTakeOffPosition, "No MCDU T/O position data available"},
    {"in the air", Action::kTakeOffPosition, "No MCDU T/O position data available"},
    {"the landing roll at 100 kt", Action::kTakeOffPosition, "No MCDU T/O position data available"},
    {"after the stop", Action::kTakeOffPosition, "No MCDU T/O position data available"},
    // No plan, or its T/C and T/D behind.
    {"just STARTed", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"3 s after the first RUN", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"cruise", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"descent", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"in the POS FRZ of an Approach Reset", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"on LOC and G/S", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"in a go-around from the glide slope", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"the landing roll at 100 kt", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"after the stop", Action::kCruise, "No T/C waypoint found in the flight plan"},
    {"just STARTed", Action::kTod, "No MCDU T/D waypoint data"},
    {"3 s after the first RUN", Action::kTod, "No MCDU T/D waypoint data"},
    {"cruise", Action::kTod, "No MCDU T/D waypoint data"},
    {"descent", Action::kTod, "No MCDU T/D waypoint data"},
    {"in the POS FRZ of an Approach Reset", Action::kTod, "No MCDU T/D waypoint data"},
    {"on LOC and G/S", Action::kTod, "No MCDU T/D waypoint data"},
    {"in a go-around from the glide slope", Action::kTod, "No MCDU T/D waypoint data"},
    {"the landing roll at 100 kt", Action::kTod, "No MCDU T/D waypoint data"},
    {"after the stop", Action::kTod, "No MCDU T/D waypoint data"},
    // No arrival runway and no ILS: where the simulation runs the cell then
    // tunes the ILS, as the message asks, and the reset runs (the flight
    // tunes it in the climb, before PAUSED and POS FRZ).
    {"just STARTed", Action::kApproach, "No MCDU Arrival runway data available"},
    {"3 s after the first RUN", Action::kApproach, "No MCDU Arrival runway data available"},
    {"parked after the LOAD", Action::kApproach, "No MCDU Arrival runway data available"},
    {"on the take-off roll", Action::kApproach, "No MCDU Arrival runway data available"},
    {"the climb-out below 1,000 ft", Action::kApproach, "No MCDU Arrival runway data available"},
    {"after the stop", Action::kApproach, "No MCDU Arrival runway data available"},
    // Both engines stopped: every reset into the air.
    {"at the gate, the engines stopped, the ILS tuned", Action::kApproach, "Both engines are stopped"},
    {"at the gate, the engines stopped, the ILS tuned", Action::kCruise, "Both engines are stopped"},
    {"at the gate, the engines stopped, the ILS tuned", Action::kTod, "Both engines are stopped"},
    {"at the gate, the engines stopped, the ILS tuned", Action::kInAir5000, "Both engines are stopped"},
    {"at the gate, the engines stopped, the ILS tuned", Action::kInAir15000, "Both engines are stopped"},
    {"at the gate, the engines stopped, the ILS tuned", Action::kInAir25000, "Both engines are stopped"},
    {"at the gate, the engines stopped, the ILS tuned", Action::kAutoTakeOff, "Please release the Park Brake"},
    {"just STARTed", Action::kApproach, "Both engines are stopped"},
    {"just STARTed", Action::kCruise, "Both engines are stopped"},
    {"just STARTed", Action::kTod, "Both engines are stopped"},
    {"3 s after the first RUN", Action::kApproach, "Both engines are stopped"},
    {"3 s after the first RUN", Action::kCruise, "Both engines are stopped"},
    {"3 s after the first RUN", Action::kTod, "Both engines are stopped"},
    {"just STARTed", Action::kInAir5000, "Both engines are stopped"},
    {"just STARTed", Action::kInAir15000, "Both engines are stopped"},
    {"just STARTed", Action::kInAir25000, "Both engines are stopped"},
    {"3 s after the first RUN", Action::kInAir5000, "Both engines are stopped"},
    {"3 s after the first RUN", Action::kInAir15000, "Both engines are stopped"},
    {"3 s after the first RUN", Action::kInAir25000, "Both engines are stopped"},
    // Auto T/O: in flight; with the brake set (then released, and it runs);
    // while it runs; with no plan. A program just started stands on no gear yet.
    {"in the air", Action::kAutoTakeOff, "Not available during flight"},
    {"just STARTed", Action::kAutoTakeOff, "Not available during flight"},
    {"parked after the LOAD", Action::kAutoTakeOff, "Please release the Park Brake"},
    {"the climb-out below 1,000 ft", Action::kAutoTakeOff, "Already Active"},
    {"3 s after the first RUN", Action::kAutoTakeOff, "No flight plan on the MCDU"},
    // The Quick Starts that set the aircraft up at the gate, in flight; Engines
    // with a master switch off.
    {"in the air", Action::kQuickStartAll, "Not available during flight"},
    {"in the air", Action::kQuickStartAtGate, "Not available during flight"},
    {"in the air", Action::kQuickStartCockpitFlight, "Not available during flight"},
    {"in the air", Action::kQuickStartCockpitGround, "Not available during flight"},
    {"one engine shut down in the climb", Action::kQuickStartEngines, "ENG 2 MASTER switch is OFF"},
    // The same on a take-off or landing roll: they set the parking brake on a
    // rolling aircraft.
    {"on the take-off roll", Action::kQuickStartAll, "Not available while the aircraft moves"},
    {"on the take-off roll", Action::kQuickStartAtGate, "Not available while the aircraft moves"},
    {"on the take-off roll", Action::kQuickStartCockpitFlight, "Not available while the aircraft moves"},
    {"on the take-off roll", Action::kQuickStartCockpitGround, "Not available while the aircraft moves"},
    {"the landing roll at 100 kt", Action::kQuickStartAll, "Not available while the aircraft moves"},
    {"the landing roll at 100 kt", Action::kQuickStartAtGate, "Not available while the aircraft moves"},
    {"the landing roll at 100 kt", Action::kQuickStartCockpitFlight, "Not available while the aircraft moves"},
    {"the landing roll at 100 kt", Action::kQuickStartCockpitGround, "Not available while the aircraft moves"},
    // A LOAD while a reset runs.
    {"RESETTING an In Air 5000", Action::kLoadSample, "A reset is running (RESETTING)"},
    {"RESETTING an In Air 5000", Action::kLoadAirSituation, "A reset is running (RESETTING)"},
    {"RESETTING an In Air 5000", Action::kSaveThenLoad, "A reset is running (RESETTING)"},
};

// The dialogs of the flight: Repositions as the window runs it, with the
// choice the cell makes and the result it confirmed kept; the origin
// airport dialog answering with the airport the cell chose.
class TableDialogs : public FlightDialogs {
public:
    OriginAirportData airport;
    RepoResult confirmed{};
    bool wasConfirmed = false;
    Result RunRepositions(RepoDialogData& r) override {
        const Result result = FlightDialogs::RunRepositions(r);
        wasConfirmed = result == kOk;
        if (wasConfirmed) confirmed = r.Result;
        return result;
    }
    Result RunAirportInit(OriginAirportData& r) override {
        r = airport;
        return kOk;
    }
    // The Weather dialog: a surface wind of 15 kt from 200.
    Result RunWeather(WeatherDialogData& r) override {
        r.surfaceWindChanged = true;
        r.surfaceFromDirection = 200;
        r.surfaceSpeed = 15;
        return kOk;
    }
};

// The phase a reset's phase box gives the flight management (RepoEditor's
// boxes At Gate .. Landed).
int FmgsPhaseOfBox(const RepoEditor& e) {
    static constexpr int kPhases[] = {1, 1, 2, 3, 4, 5, 6, 8};
    for (int id = RepoEditor::kAtGate; id <= RepoEditor::kLanded; ++id)
        if (e.IsChecked(id)) return kPhases[id - RepoEditor::kAtGate];
    return -1;
}

// What a cell found, in one line of the table, and its failures.
struct CellReport {
    std::vector<std::string> refusals;  // the messages of the refusals, in their order
    std::string figures;
    std::string Refused() const {
        std::string text;
        for (const std::string& r : refusals) text += (text.empty() ? "" : " / then ") + r;
        for (char& c : text)
            if (c == '\n') c = ' ';
        return text;
    }
};

// The (simulated) time a reset or a load takes at most: a reset on the
// ground places the aircraft at once, one into the air trims it at its
// height and speed (3 to 10 s), a load's reset the same with the file's
// configuration to set (up to 26 s near the ground). The reset's own
// time-out ends it at 30 s, frozen as if it had ended: a failure here.
constexpr double kGroundResetSeconds = 5.0, kAirResetSeconds = 15.0, kLoadSeconds = 28.0;
double PlacingSeconds(Action a) {
    if (IsAirReset(a)) return kAirResetSeconds;
    if (a == Action::kOnGround || a == Action::kTakeOffPosition || a == Action::kAirportIp) return kGroundResetSeconds;
    return kLoadSeconds;
}

class EveryActionFromEveryStateTest : public HeadlessFlightTest {
protected:
    void SetUp() override {
        // The cells are forked copies of this process, which take only the
        // thread that forks: a lock that the sound library's own thread held
        // at the fork would stay held in the copy for ever. Without a sound
        // driver the program plays silently, with no thread of its own.
        setenv("SDL_AUDIODRIVER", "none-in-forked-cells", 1);
        // The program as it starts, the sample loaded later by the flight.
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
    }
    void TearDown() override {
        if (freshWrite_ >= 0) close(freshWrite_);
        HeadlessFlightTest::TearDown();
    }

    // ---- The block, as the pilot's instruments give it ----
    const ApChannelData& Ap() const { return dialog_->GetAircraftModel().GetAutopilot()->Channel(0).Record(); }
    double AltimeterFt() const { return Ap().baroAltitude / kFoot; }
    double HeightFt() const { return D(terrain_out::kHeightAboveTerrain) / kFoot; }
    double GroundSpeedKt() const { return D(aero_fields::Record(offsetof(FlightModelRecord, groundSpeed))) / kKnot; }
    bool OnGround() const { return B(undercarriage_fields::kOnGround) != 0; }
    bool Lit(glareshield::Key key) const {
        for (int side = 0; side < 2; ++side)
            for (glareshield::Lamp lamp : {glareshield::kUpperLamp, glareshield::kLowerLamp})
                if (B(glareshield::LampOffset(side, key, lamp))) return true;
        return false;
    }
    std::string Cell(std::size_t at) const {
        char text[afcs_fields::kFmaCellText + 1] = {};
        std::memcpy(text, static_cast<const char*>(block_) + afcs_fields::kFmaArea + at, afcs_fields::kFmaCellText);
        std::string s = text;
        s.erase(s.find_last_not_of(' ') + 1);
        s.erase(0, std::min(s.size(), s.find_first_not_of(' ')));
        return s;
    }
    // The FMA's thrust, vertical and lateral columns, rows joined by "/".
    std::string Fma() const {
        std::string text;
        for (std::size_t column : {afcs_fields::kFmaThrust, afcs_fields::kFmaVertical, afcs_fields::kFmaLateral}) {
            if (!text.empty()) text += " | ";
            for (std::size_t row = 0; row < 3; ++row) text += (row ? "/" : "") + Cell(column + 16 * row);
        }
        return text;
    }
    std::set<std::string> FmaTexts() const {
        std::set<std::string> texts;
        for (std::size_t column : {afcs_fields::kFmaThrust, afcs_fields::kFmaVertical, afcs_fields::kFmaLateral})
            for (std::size_t row = 0; row < 3; ++row)
                if (!Cell(column + 16 * row).empty()) texts.insert(Cell(column + 16 * row));
        return texts;
    }
    std::string ToIdent() const {
        const CWayPoint* to = fmc_->Active().route.GetToWayPoint();
        return to ? to->GetIdent() : "";
    }
    // The TO waypoint's bearing from the aircraft less its track, degrees
    // (-180..180), and its distance, NM; false without one.
    bool ToWaypointRelative(double& relative, double& miles) const {
        const CWayPoint* to = fmc_->Active().route.GetToWayPoint();
        if (!to || to->IsNonFlyable()) return false;
        const double lat = D(flight_model_out::kLatitude), lon = D(flight_model_out::kLongitude);
        const double north = (to->GetLatitude() - lat) * 60.0;
        const double east = (to->GetLongitude() - lon) * 60.0 * std::cos(lat * M_PI / 180.0);
        miles = std::hypot(north, east);
        const double bearing = std::atan2(east, north) * 180.0 / M_PI;
        relative = std::remainder(bearing - D(flight_model_out::kHeadingDeg), 360.0);
        return true;
    }
    int StateWord() const { return I(GenericBlock::kSimStateWord); }
    // The E/WD's warning and caution lines, as the warning system writes them.
    std::string WarningLines() const {
        const auto& area = *reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) + EwdLineArea::kWarningOffset);
        std::string text;
        for (const EcamLineRecord& line : area.lines) {
            std::string t(line.text, strnlen(line.text, EcamLineRecord::kTextSize));
            t.erase(t.find_last_not_of(' ') + 1);
            if (!t.empty()) text += (text.empty() ? "" : " / ") + t;
        }
        return text;
    }
    // A short-cut key pressed and let go, as the keyboard gives it.
    void Key(int code) {
        dialog_->OnKeyDown(code);
        Frames(3);
        dialog_->OnKeyUp(code);
        Frames(25);
    }
    PfdDuRecord Pfd() const { return DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(0)); }
    NdDuRecord Nd() const { return DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(0)); }
    EwdDuRecord Ewd() const { return DuRecord::ReadRecord<EwdDuRecord>(block_, DuRecord::kEwd); }

    // The aircraft and its levers as a pilot finds them.
    struct Configuration {
        bool onGround = false;
        double altitudeFt = 0.0, casKt = 0.0, headingDeg = 0.0;
        int phase = 0;  // the FMGS phase
        bool gearLeverUp = false;
        double gearExtension = 0.0;  // the left main leg, 0 up .. 1 down
        int flapDetent = -1;         // the flap lever, 0 UP .. 4 FULL
        int speedBrake = 0;          // the speed-brake lever out of RET (2 .. 5), 0 retracted (armed or not)
        bool athr = false;           // the autothrust active, by its FMA
        bool engine[2] = {false, false};
        bool speedShown = true, headingShown = true;  // the FCU's speed selected, the heading flown (HDG or TRK)
        FcuSettingRecord knobs{};
        std::string text() const {
            char line[256];
            std::snprintf(line, sizeof line,
                          "%.0f ft, %.0f kt, heading %.0f, phase %d, gear lever %s (left main %.2f), flaps %d, "
                          "speed brake %d, A/THR %s, engines %d%d, FCU %d kt %d ft %03d V/S %d",
                          altitudeFt, casKt, headingDeg, phase, gearLeverUp ? "up" : "down", gearExtension, flapDetent,
                          speedBrake, athr ? "on" : "off", engine[0], engine[1], knobs.speed, knobs.altitude,
                          knobs.heading, knobs.verticalSpeed);
            return line;
        }
    };
    Configuration Now() const {
        Configuration c;
        c.onGround = OnGround();
        c.altitudeFt = AltimeterFt();
        c.casKt = CasKt();
        c.headingDeg = D(flight_model_out::kHeadingDeg);
        c.phase = I(phase_of_flight::kFmgsPhase);
        c.gearLeverUp = B(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)) != 0;
        c.gearExtension = D(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg) +
                            sizeof(GearExtensionArea::LegRecord) * GearExtensionArea::kLeftMain);
        for (int d = 0; d < 5; ++d)
            if (B(FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent) + d)) c.flapDetent = d;
        const int lever = I(SpeedBrakeOutputs::kOffset + offsetof(SpeedBrakeOutputs, position));
        c.speedBrake = lever >= 2 ? lever : 0;
        static const std::set<std::string> kActive = {"SPEED", "MACH", "THR CLB", "THR IDLE", "THR MCT", "THR LVR", "THR DCLB"};
        c.athr = kActive.count(Cell(afcs_fields::kFmaThrust)) != 0;
        c.engine[0] = B(engines_out::kEngine1Running) != 0;
        c.engine[1] = B(engines_out::kEngine2Running) != 0;
        c.speedShown = B(afcs_fields::kSpeedManaged) == 0;
        c.headingShown = I(kLateralModeWord) != lateral_mode::kNav && I(kLateralModeWord) != lateral_mode::kLoc;
        const_cast<EveryActionFromEveryStateTest*>(this)->dialog_->GetCockpitManager().GetFcu().GetSettings(c.knobs);
        return c;
    }

    // The Log folder's situation files.
    std::set<std::string> Situations(const std::string& folder) const {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            if (e.path().extension() == ".ktf") names.insert(e.path().string());
        return names;
    }
    // Save, as its button saves: the file it wrote ("" without one).
    std::string SaveByTheButton() {
        const std::string folder = LogFolder();
        const std::set<std::string> before = Situations(folder);
        view_.messages.clear();
        dialog_->OnSaveScenario();
        for (const std::string& name : Situations(folder))
            if (!before.count(name)) return name;
        return {};
    }
    std::string LogFolder() const {
        const char* slot = static_cast<const char*>(block_) + PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath);
        const std::string path(slot, strnlen(slot, GenericBlock::kPathSlotSize));
        return path.empty() || path[0] == '/' ? path : dir_.File(path);
    }
    // The cell's own Log folder, so that the Saves of the cells run side by
    // side (which name their files by the step) never meet.
    void OwnLogFolder() {
        const std::string folder = dir_.File("Log-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        char* slot = static_cast<char*>(block_) + PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath);
        std::memset(slot, 0, GenericBlock::kPathSlotSize);
        std::memcpy(slot, folder.c_str(), std::min(folder.size(), GenericBlock::kPathSlotSize - 1));
    }
    // The panels that the flight worked through the cockpit link given back
    // to the main window's, as a pilot at the window has them: the FCU, its
    // knobs set to the windows the link's FCU gave (the resets set that
    // panel's knobs, the link's record would hold its own against them, and a
    // Save writes them), the parking brake and the landing-gear panel.
    void HandTheLinkToTheWindow() {
        const auto& shown = *GenericBlock::AreaAt<FcuPanelOutputs>(block_);
        CockpitManager& cockpit = dialog_->GetCockpitManager();
        FcuSettingRecord knobs{};
        cockpit.GetFcu().GetSettings(knobs);
        knobs.speed = shown.selectedSpeed;
        knobs.heading = shown.selectedHeading;
        knobs.altitude = knobs.altitude100 = shown.selectedAltitude * 100;
        knobs.verticalSpeed = shown.selectedVerticalSpeed;
        knobs.mach = shown.machMode;
        knobs.alt100 = shown.alt100Mode;
        knobs.trkFpa = shown.trkFpaMode;
        cockpit.PublishFcuSettings(knobs);
        if (!shown.speedManaged) cockpit.GetFcu().SelectSpeed();
        Fcu().external = 0;
        // The parking brake too, set as the link held it (released for the
        // take-off), and the landing-gear panel of the autobrake: a reset's
        // brake and gear lever are the window's panels'.
        const auto& brake = *GenericBlock::AreaAt<ParkBrakeOutputs>(block_);
        cockpit.SetParkBrake(brake.parkBrakeOn == 0);
        LinkPanel<ParkBrakeOutputs>().external = 0;
        LinkPanel<LndGearOutputs>().external = 0;
        Frames(2);
    }
    // AP 1 pressed on the FCU with its windows as they stand, the FCU then
    // given back to the window.
    void EngageApOne() {
        PressFcu(&FcuPanelOutputs::ap1Button);
        Fcu().external = 0;
        Frames(2);
    }
    // Frames until the state word is one a reset or a load ends in.
    bool UntilEnded(double seconds = 60.0) {
        return FlyUntil(seconds, [&] { return StateWord() == 2 || StateWord() == 9; });
    }
    // The Load button is there only while the simulation runs: RUN first
    // where it is frozen, as the user presses it.
    void RunForTheLoadButton() {
        if (!view_.enabled[CVeltraneDlg::kLoadButton] && (StateWord() == 2 || StateWord() == 9)) RunAtOnce();
    }
    // The Load button pressed, where the press may also be refused before
    // its file dialog (while a reset runs): the messages in view_.messages.
    void PressTheLoadButtonOrBeRefused(const std::string& file) {
        PressTheLoadButton(file);
        if (chooser_.shown != 1 && view_.messages.empty()) ADD_FAILURE() << "no file dialog and no message";
    }
    // RUN: the state button pressed until the simulation runs.
    bool RunAtOnce() {
        for (int press = 0; press < 3 && StateWord() != 3; ++press) {
            if (StateWord() == 2 || StateWord() == 9) dialog_->OnStateButton();
            if (StateWord() != 3) Frame();
        }
        return StateWord() == 3;
    }

    // ---- The flight's states ----
    // The pilot's flight of the sample from the gate to the stop; at each
    // state the cells are forked from there.
    void FlyTheTable();
    void TakeTheActions(const std::string& state);
    void RunCell(const std::string& state, const ActionRow& row);
    bool TakeAction(const ActionRow& row, CellReport& report);
    void CheckAfter(const std::string& state, const ActionRow& row, CellReport& report);
    void CheckSaveThenLoad(const std::string& where);
    // What a LOAD gave: at RUN, then the modes, the height (m) climbed and the
    // true airspeed (m/s) gained in the 20 s after RUN.
    struct Flown {
        Configuration atRun;
        int lateral = 0, vertical = 0;
        double climbed = 0.0, gained = 0.0;
        std::string Text() const {
            char line[512];
            std::snprintf(line, sizeof line, "%s; modes %d %d; %.1f m climbed, %.2f m/s gained in 20 s", atRun.text().c_str(),
                          lateral, vertical, climbed, gained);
            return line;
        }
        static bool Parse(const std::string& text, Flown& f) {
            Configuration& c = f.atRun;
            char lever[8] = {}, athr[8] = {};
            int e1 = 0, e2 = 0;
            const int n = std::sscanf(text.c_str(),
                                      "%lf ft, %lf kt, heading %lf, phase %d, gear lever %7s (left main %lf), flaps %d, "
                                      "speed brake %d, A/THR %7[a-z], engines %1d%1d, FCU %d kt %d ft %d V/S %d; modes %d %d; "
                                      "%lf m climbed, %lf m/s gained",
                                      &c.altitudeFt, &c.casKt, &c.headingDeg, &c.phase, lever, &c.gearExtension, &c.flapDetent,
                                      &c.speedBrake, athr, &e1, &e2, &c.knobs.speed, &c.knobs.altitude, &c.knobs.heading,
                                      &c.knobs.verticalSpeed, &f.lateral, &f.vertical, &f.climbed, &f.gained);
            c.gearLeverUp = std::string(lever) == "up";
            c.athr = std::string(athr) == "on";
            c.engine[0] = e1 != 0;
            c.engine[1] = e2 != 0;
            return n == 19;
        }
    };
    // RUN at once after a LOAD and the 20 s after it: false when it does not run.
    bool FlyTheTwentySecondsAfterRun(Flown& flown);
    void LoadOnAFreshProgram(const std::string& where, const std::string& file, bool ground, const Flown& warm);
    // A copy of the program as it started, kept, which LOADs each cell's Save
    // on a fresh program of its own.
    void KeepAFreshProgram();
    // A state off the flight, reached in a copy of the process, with its cells.
    void Branch(const std::string& state, const std::function<bool()>& reach);
    void CheckWhatTheActionGives(const std::string& name, const ActionRow& row);

    TableDialogs dialogs_;
    std::unique_ptr<ForkedCells> cells_, branches_, fresh_;
    int running_ = 1;     // cells side by side
    int freshWrite_ = -1;  // the fresh programs' pipe
    int cellIndex_ = 0;
    std::string airSituation_;            // saved by the program in the air
    std::set<std::string> gateFma_;        // the FMA's texts at the gate
    RunwayRecord egcc_{};       // the installation's start runway
    RunwayRecord departure_{};  // the sample plan's
    // The state the actions are taken from, as the cell found it.
    bool stateInAir_ = false;
    bool loaded_ = false;  // the sample loaded (the states before it are the program's start)
    int stateWord_ = 3;
    int statePhase_ = 0;  // the FMGS phase
    Configuration state_;  // as the cell found it
    std::set<std::string> stateFma_;
    bool stateCaution_ = false, stateApAvailable_ = false;
    int expectedPhase_ = -1;  // the phase box the reset confirmed
};

// ---- The cells ----

bool EveryActionFromEveryStateTest::TakeAction(const ActionRow& row, CellReport& report) {
    std::string refusal;
    // A choice of the Repositions dialog, made only when its button is
    // enabled; a disabled one is refused with the text beside it.
    auto reposition = [&](int button, int text, const std::function<void(RepoEditor&)>& choose) {
        dialogs_.reposition = [&](RepoEditor& e) {
            if (!e.IsEnabled(button)) {
                refusal = e.Text(text);
                return;
            }
            choose(e);
            expectedPhase_ = FmgsPhaseOfBox(e);
            // Confirm greyed: the reason stands beside the choice.
            if (!e.IsEnabled(RepoEditor::kConfirm)) refusal = e.Text(text);
        };
        dialogs_.wasConfirmed = false;
        dialogs_.repositionMessage.clear();
        view_.messages.clear();
        dialog_->OnRepositions();
        dialogs_.reposition = nullptr;
        if (!dialogs_.repositionMessage.empty()) refusal = dialogs_.repositionMessage;
        if (!view_.messages.empty()) refusal = view_.messages[0].text;
        return dialogs_.wasConfirmed;
    };
    auto inAir = [&](int box) {
        return reposition(RepoEditor::kInAir, RepoEditor::kInAirText, [box](RepoEditor& e) {
            e.AltitudeBox(box);
            e.InAir();
        });
    };
    // A button of the main dialog pressed: the first message it gives, empty for none.
    auto press = [&](const std::function<void()>& button) {
        view_.messages.clear();
        button();
        return view_.messages.empty() ? std::string() : view_.messages[0].text;
    };
    bool done = false;
    switch (row.action) {
        case Action::kTakeOffPosition:
            done = reposition(RepoEditor::kTakeOff, RepoEditor::kTakeOffText, [](RepoEditor& e) { e.TakeOff(); });
            break;
        case Action::kCruise:
            done = reposition(RepoEditor::kCruise, RepoEditor::kCruiseText, [](RepoEditor& e) { e.Cruise(); });
            break;
        case Action::kTod:
            done = reposition(RepoEditor::kTod, RepoEditor::kTodText, [](RepoEditor& e) { e.Tod(); });
            break;
        case Action::kApproach: {
            done = reposition(RepoEditor::kApproach, RepoEditor::kApproachText, [](RepoEditor& e) { e.Approach(); });
            // The MCDU takes no keys while the simulation is frozen.
            if (!done && fmc_->Active().data.Ils.IlsSet != 1 && StateWord() == 3) {
                // As the refusal asks: the ILS on RAD NAV, then again.
                report.refusals.push_back(refusal);
                refusal.clear();
                if (McduTitle().find("MCDU MENU") != std::string::npos) McduKey(1);  // <FMC
                TuneIlsOnRadNav("VPB");
                done = reposition(RepoEditor::kApproach, RepoEditor::kApproachText, [](RepoEditor& e) { e.Approach(); });
            }
            break;
        }
        case Action::kInAir5000: done = inAir(RepoEditor::k5000Ft); break;
        case Action::kInAir15000: done = inAir(RepoEditor::k15000Ft); break;
        case Action::kInAir25000: done = inAir(RepoEditor::k25000Ft); break;
        case Action::kOnGround:
            done = reposition(RepoEditor::kOnGround, RepoEditor::kOnGroundText, [](RepoEditor& e) { e.OnGround(); });
            break;
        case Action::kAutoTakeOff: {
            // Flaps 1 for the take-off, as the pilot sets them.
            if (!stateInAir_) Key('1');
            refusal = press([&] { dialog_->OnAutoTakeoff(); });
            // As the refusal asks: the park brake released, then again.
            if (refusal.find("Park Brake") != std::string::npos) {
                report.refusals.push_back(refusal);
                ReleaseParkBrake();
                refusal = press([&] { dialog_->OnAutoTakeoff(); });
            }
            done = refusal.empty();
            break;
        }
        case Action::kAirportIp:
            dialogs_.airport = OriginAirportData{true, egcc_.latitude, egcc_.longitude, egcc_.elevation, "MANCHESTER", "EGCC"};
            refusal = press([&] { dialog_->OnAirportInit(); });
            done = refusal.empty();
            break;
        case Action::kLoadSample:
        case Action::kLoadAirSituation: {
            const std::string file =
                row.action == Action::kLoadSample ? dir_.File("Log/" + std::filesystem::path(SampleSituation()).filename().string())
                                                  : airSituation_;
            RunForTheLoadButton();
            PressTheLoadButtonOrBeRefused(file);
            if (!view_.messages.empty()) refusal = view_.messages[0].text;
            done = refusal.empty();
            break;
        }
        case Action::kSaveThenLoad: {
            const std::string saved = SaveByTheButton();
            if (saved.empty()) {
                refusal = view_.messages.empty() ? "nothing saved" : view_.messages[0].text;
                break;
            }
            RunForTheLoadButton();
            PressTheLoadButtonOrBeRefused(saved);
            if (!view_.messages.empty()) refusal = view_.messages[0].text;
            done = refusal.empty();
            break;
        }
        case Action::kQuickStartApu:
        case Action::kQuickStartEngines:
        case Action::kQuickStartAdiru:
        case Action::kQuickStartCockpitFlight:
        case Action::kQuickStartCockpitGround:
        case Action::kQuickStartAll:
        case Action::kQuickStartAtGate:
            dialogs_.quickStart = row.quickStart;
            refusal = press([&] { dialog_->OnQuickStart(); });
            done = refusal.empty();
            break;
        case Action::kPauseThenRun:
            // The state button as it stands (RUN where frozen, once a reset
            // has ended), then PAUSE and RUN.
            if (StateWord() == 4) UntilEnded(60.0);
            if (StateWord() != 3) RunAtOnce();
            if (StateWord() == 3) dialog_->OnStateButton();
            Frames(40);
            if (StateWord() != 2) refusal = "not PAUSED: state " + std::to_string(StateWord());
            done = refusal.empty();
            break;
    }
    if (!refusal.empty()) report.refusals.push_back(refusal);
    return done;
}

// The warning lines (" / " between them) without the ones named.
std::string WithoutLines(const std::string& lines, std::initializer_list<const char*> gone) {
    std::string kept;
    for (std::size_t from = 0; from < lines.size();) {
        std::size_t end = lines.find(" / ", from);
        if (end == std::string::npos) end = lines.size();
        const std::string line = lines.substr(from, end - from);
        if (std::none_of(gone.begin(), gone.end(), [&](const char* g) { return line == g; }))
            kept += (kept.empty() ? "" : " / ") + line;
        from = end + 3;
    }
    return kept;
}

// Whether the table lets the state refuse the action with the message.
bool MayRefuseWith(const std::string& state, bool inAir, Action action, const std::string& message) {
    for (const MayRefuse& r : kMayRefuse) {
        const std::string where = r.state;
        const bool here = where == state || (where == "in the air" && inAir) || (where == "on the ground" && !inAir);
        if (here && r.action == action && message.rfind(r.message, 0) == 0) return true;
    }
    return false;
}

void EveryActionFromEveryStateTest::RunCell(const std::string& state, const ActionRow& row) {
    const std::string name = state + " x " + row.name;
    // ACTION_TABLE_CELLS=text runs only the cells whose name holds the text.
    const char* only = std::getenv("ACTION_TABLE_CELLS");
    if ((only && name.find(only) == std::string::npos) || LeftOutUnderSanitizers(state, row.action)) {
        ++cellIndex_;
        return;
    }
    cells_->Run(name, std::chrono::minutes(10), [this, state, row, name] {
        OwnLogFolder();
        HandTheLinkToTheWindow();
        state_ = Now();
        stateFma_ = FmaTexts();
        stateCaution_ = Lit(glareshield::kMasterCaut);
        stateApAvailable_ = B(afcs_fields::kApAvailable) != 0;
        dialogs_.wasConfirmed = false;
        expectedPhase_ = -1;
        CellReport report;
        const bool done = TakeAction(row, report);
        for (const std::string& refusal : report.refusals)
            EXPECT_TRUE(MayRefuseWith(state, stateInAir_, row.action, refusal))
                << name << ": refused, and the table does not list it: \"" << refusal << "\"";
        if (!done) {
            ForkedCells::Note("  " + name + ": refused: \"" + report.Refused() + "\"");
            // A refusal changes nothing the state had.
            EXPECT_FALSE(report.refusals.empty()) << name << ": refused without a message";
            EXPECT_EQ(StateWord(), stateWord_) << name << ": the state changed by a refused action";
            return;
        }
        CheckAfter(state, row, report);
        ForkedCells::Note("  " + name + ": " + report.figures +
                          (report.refusals.empty() ? "" : " (first refused: \"" + report.Refused() + "\")"));
    });
    ++cellIndex_;
}

void EveryActionFromEveryStateTest::CheckAfter(const std::string& state, const ActionRow& row, CellReport& report) {
    const std::string name = state + " x " + row.name;
    const Action a = row.action;
    // The action's reset or load ends, FROZEN or in POS FRZ. Auto T/O presses
    // RUN itself once its take-off is set up; Airport IP moves an aircraft
    // standing still at once, with no reset.
    const bool placing = a != Action::kAutoTakeOff && (a != Action::kAirportIp || StateWord() == 4);
    // Each reset and load within its own time: a reset's own time-out (30 s)
    // ends it frozen too, which is a failure here.
    const double pressedAt = Time();
    if (placing && StateWord() != 3 && StateWord() != 2 && StateWord() != 9) {
        EXPECT_TRUE(UntilEnded(60.0)) << name << ": the reset or load did not end: " << StateWord();
    }
    const double took = Time() - pressedAt;
    if (placing) {
        EXPECT_LT(took, PlacingSeconds(a)) << name << ": s the reset or load took";
    }
    const int endedIn = StateWord();
    // RUN at once.
    if (a == Action::kAutoTakeOff) FlyUntil(10.0, [&] { return StateWord() == 3; });
    ASSERT_TRUE(RunAtOnce()) << name << ": not running after RUN: state " << StateWord();
    EXPECT_EQ(B(GenericBlock::kTotalFreeze), 0) << name << ": RUNNING over frozen models";
    const bool groundAction = a == Action::kTakeOffPosition || a == Action::kOnGround || a == Action::kAirportIp ||
                              a == Action::kLoadSample || a == Action::kAutoTakeOff ||
                              ((a == Action::kSaveThenLoad) && !stateInAir_);
    const bool autoTakeOff = a == Action::kAutoTakeOff;
    const bool goAround = autoTakeOff && stateInAir_;
    const bool touchAndGo = autoTakeOff && state == "the landing roll at 100 kt";
    Frames(2);
    CheckWhatTheActionGives(name, row);
    const double releasedAt = Time(), releasedFt = AltimeterFt(), releasedHeight = D(flight_model_out::kAltitude);
    const double releasedTas = D(aero_fields::Record(offsetof(FlightModelRecord, trueAirspeed)));
    const double releasedLat = D(flight_model_out::kLatitude), releasedLon = D(flight_model_out::kLongitude);
    // The FCU windows that the autopilot reads, against the FCU's knobs.
    FcuSettingRecord knobs{};
    dialog_->GetCockpitManager().GetFcu().GetSettings(knobs);
    const double windowHeading = Ap().fcuHeading, windowAltitudeFt = Ap().fcuSelectedAltitude / kFoot;
    // (A program just started has its terrain a few steps after the first
    // RUN: until then the height above it is the height above the sea.)
    const bool air = HeightFt() > 50.0 && !(groundAction && !loaded_);
    if (air && !goAround) {
        EXPECT_NEAR(std::remainder(windowHeading - knobs.heading, 360.0), 0.0, 1.0)
            << name << ": the heading window the autopilot flies, against the FCU's " << knobs.heading;
        EXPECT_NEAR(windowAltitudeFt, knobs.altitude, 50.0) << name << ": the altitude window against the FCU's";
        if (dialogs_.wasConfirmed && a != Action::kCruise && a != Action::kTod) {
            EXPECT_NEAR(std::remainder(knobs.heading - std::trunc(dialogs_.confirmed.Heading), 360.0), 0.0, 1.0)
                << name << ": the FCU heading the reset gives";
            EXPECT_NEAR(knobs.speed, std::trunc(dialogs_.confirmed.Speed), 1.0) << name << ": the FCU speed the reset gives";
        }
    }
    // AP 1 as the action leaves it, in the air.
    if (air && !goAround && B(afcs_fields::kApAvailable) && !B(afcs_fields::kAutopilot1Engaged)) EngageApOne();
    // A minute watched.
    std::string seen;
    auto note = [&](const std::string& what) {
        if (seen.find(what) == std::string::npos)
            seen += what + " at " + std::to_string(static_cast<int>(Time() - releasedAt)) + " s; ";
    };
    // The modes of the flight before that the action gives none of.
    std::vector<std::string> forbidden;
    if (air && !goAround && !autoTakeOff) forbidden = {"G/S", "G/S*", "LOC", "LOC*", "FLARE", "LAND", "ROLL OUT", "SRS", "RWY",
                                        "RWY TRK", "V/S", "FPA", "A FLOOR", "TOGA LK", "MAN TOGA"};
    // An action that keeps the flight keeps its modes, and its path: down the
    // glide slope, or up the climb-out on SRS.
    const bool keepsTheFlight = a == Action::kPauseThenRun || IsQuickStart(a);
    if (keepsTheFlight)
        forbidden.erase(std::remove_if(forbidden.begin(), forbidden.end(), [&](const std::string& m) { return stateFma_.count(m) != 0; }),
                        forbidden.end());
    const bool keepsItsPath = keepsTheFlight && (stateFma_.count("G/S") || stateFma_.count("SRS"));
    double worstAltitude = 0.0, worstSpeed = 0.0, pfdOff = 0.0, farthestMoved = 0.0, fastestOnGround = 0.0;
    double heightAfter20 = releasedHeight, tasAfter20 = releasedTas;
    // A go-around (Auto T/O in the approach gives its thrust) flown on as the
    // pilot flies it: the gear up once climbing, the levers to CL and the
    // flaps to 1 above 2,500 ft, where the autothrust takes the speed again.
    int goAroundStage = 0;
    const bool selectedReset = IsAirReset(a) && a != Action::kCruise && a != Action::kTod && dialogs_.wasConfirmed;
    const double speedGiven = selectedReset ? dialogs_.confirmed.Speed : 0.0;
    bool pfdValidSeen = false, ndValidSeen = false, ewdValidSeen = false;
    double ndOff = 0.0, ewdOff = 0.0;
    int fmaApart = 0;  // frames in a row the PFD's FMA differs from the autoflight's
    FlyUntil(70.0, [&] {
        const double t = Time() - releasedAt;
        if (goAround && goAroundStage == 0 && t > 5.0) {
            if (!B(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp))) Key('G');
            goAroundStage = 1;
        }
        // (A go-around that the action keeps is flown on so too, its gear up already.)
        if (keepsTheFlight && statePhase_ == 7 && goAroundStage == 0) goAroundStage = 1;
        if ((goAround || (keepsTheFlight && statePhase_ == 7)) && goAroundStage == 1 && AltimeterFt() > 2500.0) {
            Key('C');
            Key(0x63);
            if (Now().flapDetent > 1) Key('1');  // (from the approach's flaps; a clean aircraft stays clean)
            goAroundStage = 2;
        }
        // (At the program's start, on the ground, the systems come up as after every START.)
        // A caution of the state's own (an engine shut down) stands on, and
        // comes back with the lines of its procedure after the action; a
        // warning is noted whenever it lights. On the ground with the
        // references not aligned (a program's start, the gate before the
        // ADIRU quick start) the systems come up with their cautions.
        const bool comingUp = (OnGround() || (groundAction && !loaded_)) && (!loaded_ || !stateApAvailable_);
        // Auto T/O on the landing roll gives go-around thrust on the runway, a
        // touch-and-go: the trims the landing left give the take-off
        // configuration warning, and the landing's braking its hot brakes.
        const std::string lines = touchAndGo ? WithoutLines(WarningLines(), {"CONFIG", "PITCH TRIM NOT IN RANGE",
                                                                           "RUD TRIM NOT IN RANGE", "LDG BRAKES HOT"})
                                             : WarningLines();
        const bool listed = !touchAndGo || !lines.empty();
        // The cabin loads follow the flight phase through washouts that give
        // twice a step as a transient: set at a cruise level from the
        // climb-out, the take-off's cabin load steps to the cruise's at once,
        // and the generators carry more than 108 % for some seconds (GEN
        // FAULT) before it settles.
        const bool cabinLoadStep = a == Action::kInAir25000 && state == "the climb-out below 1,000 ft" &&
                                   lines.rfind("ELEC GEN ", 0) == 0;
        if (Lit(glareshield::kMasterCaut) && !comingUp && !stateCaution_ && listed && !cabinLoadStep)
            note("MASTER CAUTION (" + lines + ")");
        if (Lit(glareshield::kMasterWarn) && !comingUp && listed) note("MASTER WARNING (" + lines + ")");
        // Auto T/O flies its climb-out with the autopilot off: the alert comes
        // as it nears the FCU altitude, as in any flight flown by hand.
        if (I(fwc_fields::kEcamAuralCode) == 6 && !autoTakeOff && !comingUp) note("the altitude alert");
        if (StateWord() != 3) note("state " + std::to_string(StateWord()));
        for (const std::string& text : FmaTexts()) {
            if (std::find(forbidden.begin(), forbidden.end(), text) != forbidden.end()) note("FMA " + text);
            if (text == "THR IDLE" && !OnGround() && I(kPitchModeWord) != 12 && I(kPitchModeWord) != 5)
                note("FMA THR IDLE");
            if (groundAction && !autoTakeOff && HeightFt() < 50.0 && !gateFma_.count(text))
                note("FMA " + text + " on the ground");
        }
        double relative = 0.0, miles = 0.0;
        if (HeightFt() > 50.0 && (I(kLateralModeWord) == lateral_mode::kNav || I(kLateralArmedWord) == lateral_mode::kNav) &&
            ToWaypointRelative(relative, miles) && miles > 3.0 && std::fabs(relative) > 100.0)
            note("NAV to " + ToIdent() + " behind (" + std::to_string(static_cast<int>(relative)) + " deg, " +
                 std::to_string(static_cast<int>(miles)) + " NM)");
        // The captain's PFD shows what the instruments give (m and m/s: its
        // speed tape follows through a lag of a second or so, which a reset's
        // jump of the speed takes a few seconds to run out), and its FMA the
        // autoflight's.
        // The ND's ground speed and the E/WD's N1 follow the aircraft and its engines too.
        const NdDuRecord nd = Nd();
        if (nd.groundSpeed.status == 1) {
            ndValidSeen = true;
            if (t > 4.0) ndOff = std::max(ndOff, std::fabs(nd.groundSpeed.value / kKnot - GroundSpeedKt()));  // (m/s)
        }
        const EwdDuRecord ewd = Ewd();
        for (int e = 0; e < 2; ++e)
            if (ewd.n1[e].status == 1) {
                ewdValidSeen = true;
                if (t > 4.0)
                    ewdOff = std::max(ewdOff, std::fabs(ewd.n1[e].value - D(engines_out::kEngine1N1 + EngineOutputArea::kStride * e)));
            }
        const PfdDuRecord pfd = Pfd();
        if (pfd.altitude.status == 1 && pfd.airspeed.status == 1 && Ap().baroAltitudeValid && Ap().casValid) {
            pfdValidSeen = true;
            if (t > 4.0)
                pfdOff = std::max({pfdOff, std::fabs(pfd.altitude.value - Ap().baroAltitude) / kFoot,
                                   std::fabs(pfd.airspeed.value - Ap().cas) / kKnot * 4.0});
        }
        const auto& bus = *reinterpret_cast<const PfdBusRecord*>(static_cast<const unsigned char*>(block_) + DuRecord::kPfdBus);
        const auto* fma = reinterpret_cast<const FmaCell*>(static_cast<const unsigned char*>(block_) + afcs_fields::kFmaArea + 10);
        // (The PFD's copy comes a few steps after the autoflight's cells: a
        // difference that stands for four frames is one the PFD does not show.)
        bool same = true;
        for (int c = 0; c < 15; ++c) same = same && std::memcmp(bus.cells[c].text, fma[c].text, sizeof fma[c].text) == 0;
        fmaApart = same ? 0 : fmaApart + 1;
        if (t > 1.0 && fmaApart >= 4) note("the PFD's FMA not the autoflight's");
        farthestMoved = std::max(farthestMoved, std::hypot(D(flight_model_out::kLatitude) - releasedLat,
                                                           D(flight_model_out::kLongitude) - releasedLon) * 60.0);
        // Standing once the placing has settled on its gear, brake set.
        if (!autoTakeOff && HeightFt() < 50.0 && t > (loaded_ ? 3.0 : 6.0) && B(ShellField::kParkBrake))
            fastestOnGround = std::max(fastestOnGround, GroundSpeedKt());
        if (t > 20.0 && t < 20.1) heightAfter20 = D(flight_model_out::kAltitude),
                                  tasAfter20 = D(aero_fields::Record(offsetof(FlightModelRecord, trueAirspeed)));
        if (HeightFt() > 50.0 && !goAround && !autoTakeOff) {
            // Between the altitude it was put at and the FCU's, or on it.
            const double low = std::min(releasedFt, windowAltitudeFt), high = std::max(releasedFt, windowAltitudeFt);
            if (!keepsItsPath) worstAltitude = std::max(worstAltitude, std::max(low - AltimeterFt(), AltimeterFt() - high));
            // From 45 s on: a situation saved as it accelerated to a new target
            // (the limit's end at FL100) goes on accelerating after its load.
            // The speed an In Air or an approach reset gives, selected on
            // the FCU; where the action gives none, the autothrust's target.
            const double given = speedGiven > 0.0 ? speedGiven : D(afcs_fields::kSpeedTarget);
            // (An action that keeps the flight keeps its acceleration, as in a
            // climb through FL100: its altitude is checked, not its speed.)
            // (On one engine the aircraft drifts down at the speed it can hold.)
            const bool oneEngine = state_.engine[0] != state_.engine[1];
            if (t > 45.0 && !keepsTheFlight && !oneEngine) worstSpeed = std::max(worstSpeed, std::fabs(CasKt() - given));
        }
        return t >= 60.0;
    });
    char figures[512];
    std::snprintf(figures, sizeof figures,
                  "ended %d after %.1f s, %s %.0f ft, %.0f kt, FMA %s; over the minute at most %.0f ft off, %.1f kt off the "
                  "target, PFD off %.1f (ft, or kt x 4), ND %.1f kt, E/WD %.1f %%, moved %.1f NM%s",
                  endedIn, took, OnGround() ? "on the ground" : "in the air", AltimeterFt(), CasKt(), Fma().c_str(),
                  worstAltitude, worstSpeed, pfdOff, ndOff, ewdOff, farthestMoved, seen.empty() ? "" : ("; " + seen).c_str());
    report.figures = figures;
    EXPECT_EQ(seen, "") << name;
    EXPECT_TRUE(pfdValidSeen) << name << ": the captain's PFD shows no altitude or speed";
    EXPECT_LT(pfdOff, 20.0) << name << ": the PFD off the instruments (20 ft, or 5 kt)";
    // (On the ground the ground speed waits for the aligned references, and an
    // engine stopped shows no N1.)
    EXPECT_TRUE(ndValidSeen || !pfdValidSeen || OnGround()) << name << ": the captain's ND shows no ground speed";
    EXPECT_TRUE(ewdValidSeen || !pfdValidSeen || !(B(engines_out::kEngine1Running) || B(engines_out::kEngine2Running)))
        << name << ": the E/WD shows no N1";
    EXPECT_LT(ndOff, 3.0) << name << ": kt the ND's ground speed off the aircraft's";
    EXPECT_LT(ewdOff, 2.0) << name << ": % the E/WD's N1 off the engines'";
    if (air && !goAround && !autoTakeOff) {
        EXPECT_GT(farthestMoved, 1.0) << name << ": the aircraft does not fly on";
        EXPECT_LT(worstAltitude, 250.0) << name << ": ft from the altitude it was put at (the alert's 250 ft)";
        EXPECT_LT(worstSpeed, 10.0) << name << ": kt off the speed " << (speedGiven > 0.0 ? "the reset gives" : "target") << " from 45 s on";
    }
    if (a == Action::kLoadAirSituation) {
        // Flying on as it was saved: 20 s after RUN its height and speed.
        EXPECT_NEAR(heightAfter20, releasedHeight, 10.0) << name << ": m in the 20 s after RUN";
        EXPECT_NEAR(tasAfter20, releasedTas, 3.0) << name << ": m/s in the 20 s after RUN";
    }
    if (groundAction && !autoTakeOff) {
        EXPECT_TRUE(OnGround()) << name << ": not on the ground";
        EXPECT_LT(fastestOnGround, 0.5) << name << ": kt over the ground, standing with the brake set";
    }
    // Before the take-off, with an engine running (once a landing is done
    // Auto T/O does nothing; On Ground gives it back).
    if (autoTakeOff && !stateInAir_ && statePhase_ <= 2 && (state_.engine[0] || state_.engine[1])) {
        EXPECT_GT(CasKt(), 100.0) << name << ": no take-off roll a minute after Auto T/O";
    }
    CheckSaveThenLoad(name);
}

// The aircraft, its levers and the FCU's knobs, at RUN, against what the
// action gives: a reset's altitude, speed and heading, its phase and a clean
// aircraft with its engines and autothrust on; a LOAD's file; for the actions
// that keep the flight (a Save and its LOAD, a Quick Start in the air, PAUSE
// and RUN), the state as the cell found it.
void EveryActionFromEveryStateTest::CheckWhatTheActionGives(const std::string& name, const ActionRow& row) {
    const Action a = row.action;
    const Configuration got = Now();
    ForkedCells::Note("    at RUN: " + got.text() + (expectedPhase_ >= 0 ? ", the box's phase " + std::to_string(expectedPhase_) : "") +
                      (dialogs_.wasConfirmed ? ", the reset's " + std::to_string(dialogs_.confirmed.Altitude) + " ft " +
                                                   std::to_string(dialogs_.confirmed.Speed) + " kt " +
                                                   std::to_string(dialogs_.confirmed.Heading)
                                             : ""));
    auto heading = [](double x, double y) { return std::fabs(std::remainder(x - y, 360.0)); };
    // After a LOAD in the air the gear legs stand where the lever stands, the
    // A/THR holds the file's speed, and the FMGS phase is one of an aircraft
    // in the air (the take-off's comes back as the climb's).
    const bool airLoad = a == Action::kSaveThenLoad && stateInAir_;
    auto same = [&](const Configuration& want, bool flight) {
        EXPECT_EQ(got.gearLeverUp, want.gearLeverUp) << name << ": the gear lever";
        // (Before the first RUN the flap lever's panel has published no
        // detent, nor the gear its legs.)
        if (want.flapDetent >= 0) {
            EXPECT_NEAR(got.gearExtension, airLoad ? (want.gearLeverUp ? 0.0 : 1.0) : want.gearExtension, 0.05)
                << name << ": the left main leg's extension";
            EXPECT_EQ(got.flapDetent, want.flapDetent) << name << ": the flap lever";
        }
        EXPECT_EQ(got.speedBrake, want.speedBrake) << name << ": the speed-brake lever";
        EXPECT_EQ(got.engine[0], want.engine[0]) << name << ": engine 1 running";
        EXPECT_EQ(got.engine[1], want.engine[1]) << name << ": engine 2 running";
        if (!flight) return;
        EXPECT_EQ(got.athr, want.athr || airLoad) << name << ": the A/THR (FMA " << Fma() << ")";
        EXPECT_NEAR(got.altitudeFt, want.altitudeFt, 50.0) << name << ": ft on the altimeter";
        EXPECT_NEAR(got.casKt, want.casKt, 3.0) << name << ": kt";
        EXPECT_LT(heading(got.headingDeg, want.headingDeg), 2.0) << name << ": the heading " << got.headingDeg;
        EXPECT_EQ(got.phase, airLoad && want.phase == 2 ? 3 : want.phase) << name << ": the FMGS phase";
        // (A managed speed, or a heading the FCU does not fly, stands behind dashes.)
        if (want.speedShown) {
            EXPECT_EQ(got.knobs.speed, want.knobs.speed) << name << ": the FCU speed";
        }
        EXPECT_EQ(got.knobs.altitude, want.knobs.altitude) << name << ": the FCU altitude";
        if (want.headingShown) {
            EXPECT_EQ(got.knobs.heading, want.knobs.heading) << name << ": the FCU heading";
        }
    };
    if (IsAirReset(a) && dialogs_.wasConfirmed) {
        const RepoResult& r = dialogs_.confirmed;
        const bool plan = a == Action::kCruise || a == Action::kTod;
        const double feet = plan ? r.Altitude / kFoot : r.Altitude;
        EXPECT_FALSE(got.onGround) << name << ": on the ground";
        // (The approach is placed at its height above the sea, the others on the altimeter.)
        EXPECT_NEAR(a == Action::kApproach ? AltitudeFt() : got.altitudeFt, feet, 100.0) << name << ": ft, against the reset's";
        // (The winds fade in through the POS FRZ: the airspeed moves by as much.)
        const double wind = std::max(static_cast<double>(Nd().windSpeed),
                                     std::fabs(D(aero_fields::Record(offsetof(FlightModelRecord, trueAirspeed))) / kKnot - GroundSpeedKt()));
        EXPECT_NEAR(got.casKt, r.Speed, 5.0 + wind) << name << ": kt, against the reset's";
        EXPECT_LT(heading(got.headingDeg, r.Heading), 2.0) << name << ": the heading " << got.headingDeg << ", the reset's " << r.Heading;
        EXPECT_NEAR(got.knobs.altitude, std::round(feet / 100.0) * 100.0, 100.0) << name << ": the FCU altitude";
        if (!plan) {
            EXPECT_NEAR(got.knobs.speed, std::trunc(r.Speed), 1.0) << name << ": the FCU speed";
            EXPECT_LT(heading(got.knobs.heading, std::trunc(r.Heading)), 1.5) << name << ": the FCU heading";
        }
        // In Air flies on in the phase of a flight in the air, climb to approach.
        if (a == Action::kCruise || a == Action::kApproach) {
            EXPECT_EQ(got.phase, a == Action::kApproach ? 6 : 4) << name << ": the FMGS phase";
        } else if (a == Action::kTod) {
            EXPECT_TRUE(got.phase == 4 || got.phase == 5) << name << ": the FMGS phase at the T/D " << got.phase;
        } else {
            EXPECT_TRUE(got.phase >= 3 && got.phase <= 6) << name << ": the FMGS phase " << got.phase;
        }
        EXPECT_TRUE(got.gearLeverUp) << name << ": the gear lever";
        EXPECT_LT(got.gearExtension, 0.05) << name << ": the left main leg's extension";
        EXPECT_EQ(got.flapDetent, 0) << name << ": the flap lever";
        // The engines as they ran (a reset starts none).
        EXPECT_TRUE(got.engine[0] == state_.engine[0] && got.engine[1] == state_.engine[1]) << name << ": the engines running";
        EXPECT_TRUE(got.athr) << name << ": the A/THR (FMA " << Fma() << ")";
    }
    if ((a == Action::kOnGround || a == Action::kTakeOffPosition) && dialogs_.wasConfirmed) {
        EXPECT_TRUE(got.onGround || (!loaded_ && FlyUntil(5.0, [&] { return OnGround(); }))) << name << ": not on the ground";
        // Take Off Position on the plan's runway; On Ground where the aircraft
        // stands, and from the program's start on the installation's runway.
        if (a == Action::kTakeOffPosition) {
            EXPECT_LT(heading(got.headingDeg, departure_.heading), 2.0) << name << ": the heading, the departure runway's " << departure_.heading;
        } else if (loaded_) {
            EXPECT_LT(heading(got.headingDeg, state_.headingDeg), 2.0) << name << ": the heading it stood on";
        } else {
            EXPECT_LT(heading(got.headingDeg, egcc_.heading), 3.0) << name << ": the heading, the installation's runway's " << egcc_.heading;
        }
        EXPECT_FALSE(got.gearLeverUp) << name << ": the gear lever";
        EXPECT_EQ(got.engine[0], state_.engine[0]) << name << ": engine 1 as it was";
        EXPECT_EQ(got.engine[1], state_.engine[1]) << name << ": engine 2 as it was";
    }
    if (a == Action::kLoadSample || a == Action::kLoadAirSituation) {
        const std::string file = a == Action::kLoadSample
                                     ? dir_.File("Log/" + std::filesystem::path(SampleSituation()).filename().string())
                                     : airSituation_;
        const auto keys = SituationKeys(testsupport::ReadFile(file));
        auto value = [&](const char* key) { return std::atof(keys.count(key) ? keys.at(key).c_str() : "0"); };
        EXPECT_EQ(got.phase, static_cast<int>(value("[AIRCAFT]FMGS_POF"))) << name << ": the FMGS phase, the file's";
        EXPECT_LT(heading(got.headingDeg, value("[AIRCAFT]HDG")), 1.0) << name << ": the heading, the file's";
        if (a == Action::kLoadAirSituation) {
            EXPECT_NEAR(D(flight_model_out::kAltitude), value("[AIRCAFT]ALT"), 5.0) << name << ": m, the file's";
            EXPECT_NEAR(D(aero_fields::Record(offsetof(FlightModelRecord, trueAirspeed))), value("[AIRCAFT]SPD"), 1.0)
                << name << ": m/s, the file's";
            // Saved 20 s after an In Air reset: clean, on its engines and autothrust.
            // (The gear, retracting through the LOAD from a standing aircraft, is up 10 s after RUN.)
            EXPECT_TRUE(got.gearLeverUp) << name << ": the gear lever";
            EXPECT_EQ(got.flapDetent, 0) << name << ": the flap lever";
            // (Both started at once; an engine that its master lever holds
            // shut down stays down.)
            EXPECT_TRUE(got.engine[0] == (state_.engine[0] || !state_.engine[1]) &&
                        got.engine[1] == (state_.engine[1] || !state_.engine[0]))
                << name << ": the engines running";
            EXPECT_TRUE(got.athr) << name << ": the A/THR (FMA " << Fma() << ")";
            const double released = Time();
            FlyUntil(12.0, [&] { return Time() >= released + 10.0; });
            EXPECT_LT(Now().gearExtension, 0.05) << name << ": the left main leg's extension 10 s after RUN";
        }
    }
    const bool keeps = a == Action::kSaveThenLoad || a == Action::kPauseThenRun || (IsQuickStart(a) && stateInAir_);
    if (keeps) same(state_, stateInAir_);
}

// A Save where the cell stands, that file loaded, and a Save once the load
// has ended: every key of either file comes back in the other, to the six
// decimals the format writes. Left out are what runs on while a loaded
// situation waits for RUN (the clocks; the fuel the engines burn), the
// stabiliser (an air situation's reset trims the aircraft level at the file's
// speed, a climb's as a cruise's) and what the flight management computes
// anew from the loaded plan (its predictions: the fuel and time estimates,
// the approach speeds, the pseudo waypoints, a fix's predicted speed and
// phase), and the autopilot's targets of [FCU_DATA], which no LOAD reads.
// The ZFW a Save writes is the total mass less the fuel, which the
// mass follows 10 kg a step behind: it may differ by a fraction of a kilogram.
void EveryActionFromEveryStateTest::CheckSaveThenLoad(const std::string& where) {
    const Configuration saved = Now();
    const std::string first = SaveByTheButton();
    ASSERT_FALSE(first.empty()) << where << ": Save wrote nothing";
    const bool ground = testsupport::ReadFile(first).find("GND    = TRUE") != std::string::npos;
    PressLoad(first);
    EXPECT_TRUE(view_.messages.empty()) << where << ": the LOAD of its own Save says: "
                                        << (view_.messages.empty() ? "" : view_.messages[0].text);
    EXPECT_TRUE(UntilEnded()) << where << ": the LOAD of its own Save did not end";
    Frames(40);
    const std::string second = SaveByTheButton();
    ASSERT_FALSE(second.empty()) << where << ": the second Save wrote nothing";
    struct Tolerance {
        const char* key;
        double absolute, relative;  // a negative absolute: the key is left out
    };
    static const Tolerance kTolerances[] = {
        {"[AIRCAFT]FLT_TIME", -1, 0},    {"[COCKPIT]ET_VAL", -1, 0},      {"[AIRCAFT]STAB", -1, 0},
        {"[AIRCAFT]FUEL", 0, 3e-3},      {"[AIRCAFT]FUEL_USED", 100, 0},  {"[AIRCAFT]FUEL_L", 0, 5e-3},
        {"[AIRCAFT]FUEL_R", 0, 5e-3},    {"[AIRCAFT]SPD", 0.05, 2e-3},    {"[AIRCAFT]HAT", 1.0, 0},
        {"[AIRCAFT]ALT", 1.0, 0},        {"[AIRCAFT]ZFW", 1.0, 0},        {"[AIRCAFT]LAT", 1e-4, 0},       {"[AIRCAFT]LON", 1e-4, 0},        {"[FMGS_ACT]FUEL_NOW", 0, 3e-3}, {"[FMGS_SEC]FUEL_NOW", 0, 3e-3},
        {"[FMGS_ACT]GW_NOW", 0, 1e-3},   {"[FMGS_SEC]GW_NOW", 0, 1e-3},   {"[FMGS_ACT]EOF", -1, 0},        {"[FMGS_SEC]EOF", -1, 0},
        {"[FMGS_ACT]FUEL_B", -1, 0},     {"[FMGS_SEC]FUEL_B", -1, 0},     {"[FMGS_ACT]FUEL_T", -1, 0},
        {"[FMGS_SEC]FUEL_T", -1, 0},     {"[FMGS_ACT]VAP_APP", -1, 0},    {"[FMGS_SEC]VAP_APP", -1, 0},
        {"[FMGS_ACT]VLS_APP", -1, 0},    {"[FMGS_SEC]VLS_APP", -1, 0},    {"[FMGS_ACT]WPTS", -1, 0},
        {"[FMGS_SEC]WPTS", -1, 0},
    };
    const auto a = SituationKeys(testsupport::ReadFile(first)), b = SituationKeys(testsupport::ReadFile(second));
    auto tolerance = [&](const std::string& key) -> const Tolerance* {
        static const Tolerance kLeftOut{"", -1, 0}, kFuel{"", 100.0, 5e-3};
        // A fix's target speed (field 9) is its speed constraint's, as read;
        // without one it is the predictions', made anew from where the
        // loaded aircraft stands, and so is the phase they give the fix (7).
        if (const std::size_t hash = key.rfind('#'); hash != std::string::npos) {
            const std::string field = key.substr(hash + 1);
            const auto kind = a.find(key.substr(0, hash) + "#6");
            const int constraint = kind == a.end() ? 0 : std::atoi(kind->second.c_str());
            if (field == "7" || (field == "9" && (constraint < 8 || constraint > 11))) return &kLeftOut;
            // The target altitude (field 8) is read back in whole metres, and
            // the predictions made anew then set it: an AT constraint's is its
            // altitude whatever the pass. An at-or-above or at-or-below fix
            // takes the altitude of the pass that meets it (the climb's
            // ceiling, the cruise level, the descent's estimate) and keeps
            // the one read where none does, and the load computes the climb
            // from where the aircraft stands, while the Save wrote the last
            // climb computed before it (none starts near the TO waypoint): a
            // T/C moved on by a few miles comes or goes, or leaves less than
            // the five minutes of cruise a T/D needs, and the fix is met by
            // another pass. (Its constraint's altitude, field 11, comes back.)
            static const Tolerance kWholeMetres{"", 1.0, 0.0};
            // An at-or-above (2) or at-or-below (4) constraint's target is
            // the predictions' altitude wherever they meet the constraint,
            // and stays as it was where they do not: the climb's gives the
            // cruise level, the descent's the constraint's own, so a LOAD
            // whose predictions run from another phase writes the other one.
            // Both are to meet the constraint (field 11).
            if (field == "8" && (constraint == 2 || constraint == 4)) {
                const auto at = a.find(key.substr(0, hash) + "#11");
                const auto other = b.find(key);
                if (at != a.end() && other != b.end()) {
                    const double limit = std::atof(at->second.c_str()), x = std::atof(a.at(key).c_str()),
                                 y = std::atof(other->second.c_str());
                    const bool meet = constraint == 2 ? std::min(x, y) >= limit - 1.0 : std::max(x, y) <= limit + 1.0;
                    if (meet) return &kLeftOut;
                }
            }
            if (field == "8") return constraint >= 2 && constraint <= 4 ? &kWholeMetres : &kLeftOut;
        }
        // On the ground the load stands the aircraft at rest, and sets the
        // phases of a parked aircraft; in flight it takes the present CG from
        // the weight-and-balance computer, for both plans.
        if (ground && (key.find("_POF") != std::string::npos || key == "[AIRCAFT]SPD")) return &kLeftOut;
        if (!ground && key.find("]CG_NOW") != std::string::npos) return &kLeftOut;
        // The autopilot's targets at the Save, which no LOAD reads (the FCU
        // windows come back from the [FCU] section).
        if (key.rfind("[FCU_DATA]", 0) == 0) return &kLeftOut;
        if (key.rfind("[FUEL_TANKS]", 0) == 0) return &kFuel;
        for (const Tolerance& t : kTolerances)
            if (key == t.key) return &t;
        return nullptr;
    };
    std::string differ;
    // Every key of either file, with its value in the other.
    for (const auto* from : {&a, &b})
        for (const auto& [key, value] : *from) {
            const auto& other = from == &a ? b : a;
            const auto it = other.find(key);
            if (it == other.end()) {
                differ += key + (from == &a ? " lost; " : " only in the second; ");
                continue;
            }
            if (from == &b || it->second == value) continue;
            // A LOAD sets the clock's elapsed time running (RUN, 1), whatever the file's selector.
            if (key == "[COCKPIT]ET_SEL" && it->second == "1") continue;
            const Tolerance* t = tolerance(key);
            if (t && t->absolute < 0) continue;
            char* endA = nullptr;
            char* endB = nullptr;
            const double x = std::strtod(value.c_str(), &endA), y = std::strtod(it->second.c_str(), &endB);
            const bool numbers = endA && *endA == '\0' && endB && *endB == '\0' && endA != value.c_str();
            // Without a tolerance of its own: the format's rounding (six decimals).
            const double allowed = t ? std::max(t->absolute, t->relative * std::fabs(x)) : 1.5e-6 * std::max(1.0, std::fabs(x));
            if (numbers && std::fabs(x - y) <= allowed) continue;
            differ += key + " " + value + " -> " + it->second + "; ";
        }
    EXPECT_EQ(differ, "") << where << ": a Save, its LOAD and a Save again";

    // What the LOAD gave at RUN and in the 20 s after it, here and on a
    // fresh program (which takes the file in its turn).
    Flown flown;
    if (!FlyTheTwentySecondsAfterRun(flown)) return;
    const Configuration& atRun = flown.atRun;
    // In the air as the LOAD gives it (the legs where the lever stands, the
    // A/THR holding the file's speed).
    if (!ground) {
        EXPECT_EQ(atRun.gearLeverUp, saved.gearLeverUp) << where << ": the gear lever after the LOAD of its own Save";
        EXPECT_NEAR(atRun.gearExtension, saved.gearLeverUp ? 0.0 : 1.0, 0.05) << where << ": the gear after the LOAD of its own Save";
        EXPECT_EQ(atRun.flapDetent, saved.flapDetent) << where << ": the flap lever after the LOAD of its own Save";
        EXPECT_EQ(atRun.speedBrake, saved.speedBrake) << where << ": the speed brake after the LOAD of its own Save";
        EXPECT_TRUE(atRun.athr) << where << ": the A/THR after the LOAD of its own Save";
    }
    // (Under the sanitizers the fresh programs take only the start's states.)
    if (freshWrite_ >= 0 && !kToTheCruiseOnly) {
        const std::string line = where + "\t" + first + "\t" + (ground ? "1" : "0") + "\t" + flown.Text() + "\n";
        if (write(freshWrite_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            ADD_FAILURE() << where << ": the file not handed to a fresh program";
    }
}

bool EveryActionFromEveryStateTest::FlyTheTwentySecondsAfterRun(Flown& flown) {
    if (!RunAtOnce()) return false;
    Frames(2);
    flown.atRun = Now();
    const auto tas = [&] { return D(aero_fields::Record(offsetof(FlightModelRecord, trueAirspeed))); };
    const double height = D(flight_model_out::kAltitude), speed = tas(), released = Time();
    FlyUntil(25.0, [&] { return Time() >= released + 20.0; });
    flown.lateral = I(kLateralModeWord);
    flown.vertical = I(kPitchModeWord);
    flown.climbed = D(flight_model_out::kAltitude) - height;
    flown.gained = tas() - speed;
    return true;
}

// A cell's Save LOADed on a fresh program at once after its first RUN: the
// levers, the autothrust, the engines, the FCU windows and the phase as the
// LOAD gave them in the cell's own program, and in the air the aircraft
// flying on level at its speed for the 20 s after RUN.
void EveryActionFromEveryStateTest::LoadOnAFreshProgram(const std::string& where, const std::string& file, bool ground,
                                                        const Flown& warm) {
    OwnLogFolder();
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
    PressLoad(file);
    EXPECT_TRUE(view_.messages.empty()) << where << ": the LOAD says: " << (view_.messages.empty() ? "" : view_.messages[0].text);
    const double pressed = Time();
    EXPECT_TRUE(UntilEnded(60.0)) << where << ": the LOAD did not end";
    const double took = Time() - pressed;
    EXPECT_LT(took, kLoadSeconds) << where << ": the LOAD took " << took << " s";
    Flown fresh;
    ASSERT_TRUE(FlyTheTwentySecondsAfterRun(fresh)) << where << ": not running after RUN";
    const Configuration& got = fresh.atRun;
    ForkedCells::Note("  " + where + ": " + fresh.Text() + "; in its own program " + warm.Text());
    if (ground) return;
    const Configuration& w = warm.atRun;
    EXPECT_EQ(got.gearLeverUp, w.gearLeverUp) << where << ": the gear lever";
    EXPECT_NEAR(got.gearExtension, w.gearExtension, 0.05) << where << ": the left main leg's extension";
    EXPECT_EQ(got.flapDetent, w.flapDetent) << where << ": the flap lever";
    EXPECT_EQ(got.speedBrake, w.speedBrake) << where << ": the speed-brake lever";
    EXPECT_EQ(got.athr, w.athr) << where << ": the A/THR (FMA " << Fma() << ")";
    // The phase is the file's, or the one the cell's own program has at RUN
    // after the flight before (a take-off phase saved below the acceleration
    // altitude comes back as the file's on a fresh program, while the cell's
    // own program was in the climb by RUN).
    const auto keys = SituationKeys(testsupport::ReadFile(file));
    const auto filePhase = keys.find("[AIRCAFT]FMGS_POF");
    const bool thePhaseOfTheFile = filePhase != keys.end() && std::atoi(filePhase->second.c_str()) == got.phase;
    EXPECT_TRUE(got.phase == w.phase || thePhaseOfTheFile)
        << where << ": the FMGS phase " << got.phase << ", in its own program " << w.phase;
    EXPECT_EQ(got.engine[0], w.engine[0]) << where << ": engine 1";
    EXPECT_EQ(got.engine[1], w.engine[1]) << where << ": engine 2";
    EXPECT_EQ(got.knobs.speed, w.knobs.speed) << where << ": the FCU speed";
    EXPECT_EQ(got.knobs.altitude, w.knobs.altitude) << where << ": the FCU altitude";
    EXPECT_EQ(got.knobs.heading, w.knobs.heading) << where << ": the FCU heading";
    // The file keeps no autopilot mode and no V/S window: the modes are those
    // the flight before the LOAD leaves (none on a fresh program), and the
    // aircraft comes back level at its height, trimmed at its speed.
    EXPECT_LE(std::fabs(fresh.climbed), 10.0) << where << ": m climbed in the 20 s after RUN";
    // On one engine at a cruise level (the file's other master switch off,
    // which the LOAD's quick start leaves stopped, here as in the cell's own
    // program) the thrust cannot hold the speed level: the aircraft slows
    // there with or without the autopilot's modes of the flight before.
    const bool oneEngineAtCruiseLevel = got.engine[0] != got.engine[1] && got.altitudeFt > 20000.0;
    EXPECT_LE(std::fabs(fresh.gained), oneEngineAtCruiseLevel ? 5.0 : 3.0) << where << ": m/s gained in the 20 s after RUN";
}

// ---- The states ----

void EveryActionFromEveryStateTest::TakeTheActions(const std::string& state) {
    stateInAir_ = !OnGround() && HeightFt() > 20.0;  // (a program just started is on no gear yet)
    stateWord_ = StateWord();
    statePhase_ = I(phase_of_flight::kFmgsPhase);
    std::printf("STATE %s: %s, state %d, %.0f ft, %.0f kt, to %s, FMA %s\n", state.c_str(),
                stateInAir_ ? "in the air" : "on the ground", stateWord_, AltimeterFt(), CasKt(), ToIdent().c_str(),
                Fma().c_str());
    for (const ActionRow& row : kActions) RunCell(state, row);
}

void EveryActionFromEveryStateTest::KeepAFreshProgram() {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    fresh_ = std::make_unique<ForkedCells>(1, 1);
    fresh_->Run("the fresh programs", std::chrono::minutes(60), [this, pipeEnds] {
        close(pipeEnds[1]);
        // The flight's cells are the flight's own (their record is the test's).
        (void)cells_.release();
        ForkedCells loads(std::max(1, running_ / 2), 600);
        FILE* in = fdopen(pipeEnds[0], "r");
        char line[4096];
        while (in && std::fgets(line, sizeof line, in)) {
            std::string text(line);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            std::vector<std::string> f;
            std::istringstream fields(text);
            for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
            // The states of a program as it starts, taken once the air
            // situation that their LOADs take has been saved.
            if (f.size() >= 2 && f[0] == "STATES") {
                airSituation_ = f[1];
                std::istringstream texts(f.size() > 2 ? f[2] : "");
                for (std::string x; std::getline(texts, x, '|');) gateFma_.insert(x);
                cells_ = std::make_unique<ForkedCells>(std::max(1, running_ / 2), 60);
                TakeTheActions("just STARTed");
                loads.Run("3 s after the first RUN", std::chrono::minutes(20), [this] {
                    (void)cells_.release();
                    cells_ = std::make_unique<ForkedCells>(std::max(1, running_ / 2), 60);
                    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
                    const double firstRun = Time();
                    FlyUntil(5.0, [&] { return Time() >= firstRun + 3.0; });
                    TakeTheActions("3 s after the first RUN");
                    cells_->Finish();
                });
                cells_->Finish();
                continue;
            }
            Flown warm;
            if (f.size() != 4 || !Flown::Parse(f[3], warm)) {
                ADD_FAILURE() << "a fresh program's line not read: " << text;
                continue;
            }
            const std::string where = f[0] + ", LOADed on a fresh program";
            const std::string file = f[1];
            const bool ground = f[2] == "1";
            loads.Run(where, std::chrono::minutes(5), [this, where, file, ground, warm] {
                LoadOnAFreshProgram(where, file, ground, warm);
            });
        }
        loads.Finish();
    });
    close(pipeEnds[0]);
    freshWrite_ = pipeEnds[1];
}

void EveryActionFromEveryStateTest::Branch(const std::string& state, const std::function<bool()>& reach) {
    if (kToTheCruiseOnly) return;
    branches_->Run(state, std::chrono::minutes(30), [this, state, reach] {
        (void)cells_.release();
        cells_ = std::make_unique<ForkedCells>(std::max(1, running_ / 2), 60);
        if (!reach()) {
            ADD_FAILURE() << state << ": not reached: " << Now().text() << ", FMA " << Fma();
            return;
        }
        TakeTheActions(state);
        cells_->Finish();
    });
}

void EveryActionFromEveryStateTest::FlyTheTable() {
    RunwayManager runways;
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGCC23R"), &egcc_));
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGLL27R"), &departure_));
    // Cells side by side: half the processors, a quarter under the sanitizers
    // (whose copies are larger), at most 8; ACTION_TABLE_RUNNING=n sets it.
    const int cpus = static_cast<int>(std::max(2L, sysconf(_SC_NPROCESSORS_ONLN)));
    running_ = std::min(8, testsupport::kUnderSanitizers ? cpus / 4 + 1 : cpus / 2);
    if (const char* n = std::getenv("ACTION_TABLE_RUNNING")) running_ = std::max(1, std::atoi(n));
    cells_ = std::make_unique<ForkedCells>(running_, 600);
    if (kToTheCruiseOnly) std::printf("%s\n", kLeftOutUnderSanitizers);
    branches_ = std::make_unique<ForkedCells>(2, 10);

    // The program just started: START pressed, frozen, before any RUN (the
    // first frame, which the real-time loop would run, run here).
    dialog_->GetSimManager()->ChangeState(SimManager::kFrozen);
    dialog_->IterateFrame();
    ASSERT_EQ(StateWord(), 2) << "START";
    // Kept as it is: its states are taken, and the cells' Saves loaded, there.
    ASSERT_NO_FATAL_FAILURE(KeepAFreshProgram());
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    loaded_ = true;
    airSituation_ = dir_.File("Log/TheAirSituation.ktf");
    // Off the gate: the engines not yet started, an ILS tuned.
    Branch("at the gate, the engines stopped, the ILS tuned", [&] {
        if (!RunAtOnce()) return false;
        if (!FlyUntil(60.0, [&] { return fmc_->IsPowered(); })) return false;
        // (The destination's is out of range here: the departure runway's.)
        TuneIlsOnRadNav("IRR");
        Frames(40);
        gateFma_ = FmaTexts();  // (the plan's CLB and NAV armed)
        // (Its LOAD of an air situation takes the one the flight saves next.)
        testsupport::WaitFor([&] { return std::filesystem::exists(airSituation_); }, std::chrono::minutes(5));
        return fmc_->Active().data.Ils.IlsSet == 1 && !B(engines_out::kEngine1Running) && !B(engines_out::kEngine2Running);
    });
    // The gate: running, the engines started, the references aligned.
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    Frames(120);
    gateFma_ = FmaTexts();
    // A situation the program saves in the air: an In Air reset's, 20 s after RUN.
    {
        ForkedCells saver(1, 1);
        const std::string target = dir_.File("Log/InTheAir.ktf");
        saver.Run("the air situation", std::chrono::minutes(5), [&] {
            dialogs_.reposition = [](RepoEditor& e) {
                e.AltitudeBox(RepoEditor::k5000Ft);
                e.InAir();
            };
            dialog_->OnRepositions();
            dialogs_.reposition = nullptr;
            ASSERT_TRUE(UntilEnded());
            ASSERT_TRUE(RunAtOnce());
            const double released = Time();
            FlyUntil(25.0, [&] { return Time() > released + 20.0; });
            ASSERT_TRUE(dialog_->SaveScenario("InTheAir.ktf"));
        });
        saver.Finish();
        // Named as the cells know it once it is whole.
        ASSERT_TRUE(std::filesystem::exists(target)) << "no situation saved in the air";
        std::filesystem::rename(target, airSituation_);
        std::string gate;
        for (const std::string& text : gateFma_) gate += (gate.empty() ? "" : "|") + text;
        const std::string states = "STATES\t" + airSituation_ + "\t" + gate + "\n";
        ASSERT_EQ(write(freshWrite_, states.data(), states.size()), static_cast<ssize_t>(states.size()));
    }
    TakeTheActions("parked after the LOAD");

    // The take-off roll: flaps 1, Auto T/O, at 60 kt.
    ReleaseParkBrake();
    Key('1');
    dialog_->OnAutoTakeoff();
    ASSERT_TRUE(UntilEnded()) << "the take-off's placing did not end";
    ASSERT_TRUE(FlyUntil(120.0, [&] { return StateWord() == 3 && CasKt() > 60.0; })) << "no take-off roll";
    TakeTheActions("on the take-off roll");

    // The climb: gear up, AP 1, CL at the thrust reduction, FL310 pushed,
    // the arrival entered; at FL100 in NAV and CLB.
    ASSERT_TRUE(FlyUntil(120.0, [&] { return !OnGround() && HeightFt() > 400.0; })) << "no lift-off";
    Key('G');
    // The climb-out below 1,000 ft, before any AP.
    ASSERT_TRUE(FlyUntil(60.0, [&] { return HeightFt() > 600.0; })) << "not at 600 ft";
    TakeTheActions("the climb-out below 1,000 ft");
    PressFcu(&FcuPanelOutputs::ap1Button);
    ASSERT_TRUE(FlyUntil(300.0, [&] { return CasKt() > 200.0 || AltimeterFt() > 3000.0; }));
    Key('C');
    Key(0x63);
    Fcu().selectedAltitude = kSampleCruiseLevel;
    Frames(30);
    PressFcu(&FcuPanelOutputs::altKnobAction, FcuPanelOutputs::kPushed);
    ASSERT_NO_FATAL_FAILURE(InsertArrival());
    ASSERT_TRUE(FlyUntil(1200.0, [&] { return AltimeterFt() > 10000.0; })) << "not through FL100";
    EXPECT_EQ(I(kLateralModeWord), lateral_mode::kNav) << "NAV in the climb";
    // The ILS of the destination tuned, which the approach reset asks for
    // (the MCDU takes no key while frozen).
    TuneIlsOnRadNav("VPB");
    Frames(40);
    TakeTheActions("climbing in NAV");
    // Off the climb: one engine shut down; a new surface wind; a reset
    // under way; the POS FRZ an approach reset ends in.
    Branch("one engine shut down in the climb", [&] {
        Linked<EngineStartOutputs>().master[1] = 0;
        const bool stopped = FlyUntil(60.0, [&] { return !B(engines_out::kEngine2Running); });
        FlyUntil(20.0, [] { return false; });
        return stopped && !OnGround();
    });
    Branch("after a Weather change", [&] {
        dialog_->OnWeather();
        FlyUntil(20.0, [] { return false; });
        return !OnGround();
    });
    Branch("RESETTING an In Air 5000", [&] {
        dialogs_.reposition = [](RepoEditor& e) {
            e.AltitudeBox(RepoEditor::k5000Ft);
            e.InAir();
        };
        dialog_->OnRepositions();
        dialogs_.reposition = nullptr;
        Frame();
        return StateWord() == 4;
    });
    Branch("in the POS FRZ of an Approach Reset", [&] {
        dialogs_.reposition = [](RepoEditor& e) { e.Approach(); };
        dialog_->OnRepositions();
        dialogs_.reposition = nullptr;
        return UntilEnded(60.0) && StateWord() == 9;
    });

    // PAUSED in the climb.
    dialog_->OnStateButton();
    ASSERT_EQ(StateWord(), 2) << "PAUSE";
    Frames(60);
    TakeTheActions("PAUSED");
    dialog_->OnStateButton();
    ASSERT_EQ(StateWord(), 3) << "RUN again";

    // POS FRZ: In Air 15000 from the climb, waiting for RUN.
    dialogs_.reposition = [](RepoEditor& e) {
        e.AltitudeBox(RepoEditor::k15000Ft);
        e.InAir();
    };
    dialog_->OnRepositions();
    dialogs_.reposition = nullptr;
    ASSERT_TRUE(UntilEnded());
    ASSERT_EQ(StateWord(), 9) << "POS FRZ";
    Frames(120);
    TakeTheActions("in POS FRZ");
    ASSERT_TRUE(RunAtOnce());
    // On with the climb: AP 1, FL310 pushed, the speed managed.
    PressFcu(&FcuPanelOutputs::ap1Button);
    Fcu().selectedAltitude = kSampleCruiseLevel;
    Frames(30);
    PressFcu(&FcuPanelOutputs::altKnobAction, FcuPanelOutputs::kPushed);
    PressFcu(&FcuPanelOutputs::spdKnobAction, FcuPanelOutputs::kPushed);

    // The cruise, level at FL310 for a minute.
    ASSERT_TRUE(FlyUntil(1800.0, [&] {
        return std::fabs(AltimeterFt() - kSampleCruiseLevel * 100.0) < 100.0 && I(kPitchModeWord) == 3;
    })) << "not level at the cruise level: " << Fma();
    FlyUntil(70.0, [] { return false; });
    if (kToTheCruiseOnly) {
        TakeTheActions("cruise");
        return;
    }
    TakeTheActions("cruise");

    // The descent: 2000 ft set and pushed at the T/D, to FL200.
    CRouteManager& route = fmc_->Active().route;
    Fcu().selectedAltitude = 20;
    Frames(30);
    FlyUntil(1500.0, [&] { return route.GetTodSlot() <= 0 || route.GetDistanceToTod() < 0.3 * 1852.0; });
    PressFcu(&FcuPanelOutputs::altKnobAction, FcuPanelOutputs::kPushed);
    ASSERT_TRUE(FlyUntil(900.0, [&] { return AltimeterFt() < 20000.0; })) << "no descent: " << Fma();
    TakeTheActions("descent");

    // The approach: the ILS on RAD NAV, the APPR phase at the end of the
    // arrival, 180 kt, flaps, APPR, gear; on LOC and G/S below 2,000 ft.
    if (fmc_->Active().data.Ils.IlsSet != 1) TuneIlsOnRadNav("VPB");
    ASSERT_TRUE(FlyUntil(2400.0, [&] { return ToIdent() == "EH606" || ToIdent() == "CF18R"; })) << "not at the approach";
    McduFunctionKey(kPerfKey);
    McduKey(6);  // ACTIVATE APPR PHASE
    McduKey(6);  // CONFIRM
    Fcu().selectedSpeed = 180;
    Frames(30);
    PressFcu(&FcuPanelOutputs::spdKnobAction, FcuPanelOutputs::kPulled);
    bool pastFaf = false;
    std::string lastTo = ToIdent();
    auto sequenceWatch = [&] {
        if (lastTo == "CF18R" && ToIdent() != "CF18R") pastFaf = true;
        lastTo = ToIdent();
    };
    FlyUntil(300.0, [&] {
        sequenceWatch();
        return CasKt() < 230.0 || pastFaf;
    });
    Key('1');
    ASSERT_TRUE(FlyUntil(900.0, [&] {
        sequenceWatch();
        return pastFaf;
    })) << "not past CF18R: " << Fma();
    Key('G');
    PressFcu(&FcuPanelOutputs::apprButton);
    // On the glide slope: flaps 2 and the go-around altitude, 3,000 ft, on
    // the FCU; flaps 3 at 150 kt below 2,000 ft.
    int stage = 0;
    ASSERT_TRUE(FlyUntil(900.0, [&] {
        if (stage == 0 && I(kPitchModeWord) == 7) {
            Key('2');
            Fcu().selectedAltitude = 30;
            stage = 1;
        }
        if (stage == 1 && HeightFt() < 2000.0) {
            Key('3');
            Fcu().selectedSpeed = 150;
            stage = 2;
        }
        return stage == 2 && I(kLateralModeWord) == lateral_mode::kLoc && HeightFt() < 1800.0;
    })) << "not on LOC and G/S: " << Fma() << " at " << HeightFt() << " ft";
    Frames(200);
    TakeTheActions("on LOC and G/S");
    Branch("in a go-around from the glide slope", [&] {
        // TOGA (Auto T/O in the approach gives its thrust), the gear up once climbing.
        dialog_->OnAutoTakeoff();
        FlyUntil(6.0, [] { return false; });
        Key('G');
        FlyUntil(10.0, [] { return false; });
        return !OnGround() && I(phase_of_flight::kFmgsPhase) == 7;
    });

    // The landing, to the stop: the autobrake LO and the ground spoilers armed.
    LinkPanel<LndGearOutputs>().keys[3] = 1;
    Frames(30);
    LinkPanel<LndGearOutputs>().keys[3] = 0;
    Frames(30);
    Key('Q');
    Key('4');
    Fcu().selectedSpeed = 140;
    ASSERT_TRUE(FlyUntil(600.0, [&] { return HeightFt() < 20.0; })) << "not down to 20 ft";
    Key('X');
    ASSERT_TRUE(FlyUntil(300.0, [&] { return OnGround() && CasKt() < 100.0; })) << "not down to 100 kt on the runway";
    TakeTheActions("the landing roll at 100 kt");
    ASSERT_TRUE(FlyUntil(300.0, [&] { return OnGround() && GroundSpeedKt() < 0.5; })) << "not stopped";
    FlyUntil(40.0, [] { return false; });
    TakeTheActions("after the stop");
}

TEST_F(EveryActionFromEveryStateTest, EachActionFromEachStateOfTheSampleFlight) {
    EXPECT_NO_FATAL_FAILURE(FlyTheTable());
    if (cells_) cells_->Finish();
    if (branches_) branches_->Finish();
    // Every Save handed over: the fresh programs read to the end.
    if (freshWrite_ >= 0) close(freshWrite_);
    freshWrite_ = -1;
    if (fresh_) fresh_->Finish();
}

}  // namespace
