// The sample flight in the headless main dialog, faster than real time: the
// saved situation loaded by the Load command once the simulation runs, the
// engines started, Auto T/O, AP 1 and the managed climb with the arrival
// entered on the MCDU, the cruise at the sample's FL310 on the cruise Mach, the managed
// descent pushed at the T/D through the PAM 1A arrival, the destination's ILS
// tuned on RAD NAV, the ILS approach and the landing to the stop on 18R; the
// same flight from a cold and dark cockpit powered up on its panels; a Quick
// Start after the load before the take-off; the ILS approach to 18R from the
// Repositions dialog's approach reset down to the stop on the runway. Flown
// with the inputs a pilot gives (the panels and the FCU's knobs and
// push-buttons through the external cockpit link, the keyboard short cuts for
// the levers, flaps and gear, the MCDU keys through its key record), with one
// printed line of figures per phase.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AeroInputFields.h"
#include "AfcsFields.h"
#include "AirDataArea.h"
#include "AtsData.h"
#include "AdirsArea.h"
#include "AdirsPanelArea.h"
#include "AutoThrustFields.h"
#include "CDualFmc.h"
#include "CockpitShm.h"
#include "CockpitShmLink.h"
#include "DuRecord.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "EngineFeedFields.h"
#include "FcuPanelOutputs.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FuelAirInputs.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "HeadlessFlightFixture.h"
#include "HydPanelArea.h"
#include "InstructorDialogs.h"
#include "LandingGearPanelArea.h"
#include "LightSwitchPanelArea.h"
#include "LndGearData.h"
#include "PedestalPanelAreas.h"
#include "PhaseOfFlightOut.h"
#include "PneumaticSystemOut.h"
#include "RadioAltimeterArea.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "Z26_ApuOut.h"
#include "Z26_PerformanceTablesRev14.h"
#include "Z26_Bscu.h"
#include "Z26_EnginesOut.h"
#include "Z26_LndGear.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "NavRadioArea.h"
#include "RadioTuningArea.h"
#include "SamplePlan.h"
#include "QuickStartData.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "SimManagerOwner.h"

namespace {
// Under the sanitizers the whole flight takes six minutes of one processor,
// the longest test of the suite by far: there it ends after the cruise, as
// far as the flight went before it was flown to the runway; the approach and
// the landing are flown there by the 12 NM approach test, and the plain
// build flies it all.
constexpr bool kToTheCruiseOnly = testsupport::kUnderSanitizers;
// The sample's own cruise level (hundreds of feet), flown as the sample
// loads: on its 314 NM, with the SID's FL070 up to BPK, a cruise of a few
// minutes and a T/D before the arrival.
constexpr int kCruiseLevel = kSampleCruiseLevel;
constexpr double kCruiseFeet = kCruiseLevel * 100.0;
constexpr std::size_t kLateralArmed = afcs_fields::kPitchModeWord + 12;
constexpr std::size_t kLateralMode = afcs_fields::kPitchModeWord + 8;
constexpr std::size_t kPitchMode = afcs_fields::kPitchModeWord;
constexpr std::size_t kYawMode = afcs_fields::kPitchModeWord + 16;
constexpr std::size_t kRadioAltitude = radio_altimeter_out::kRadioHeight;  // double, m

class WholeFlightTest : public HeadlessFlightTest {
protected:
    void SetUp() override {
        StartFlight(&dialogs_);
        TraceByTheEnvironment();
    }
    // WHOLE_FLIGHT_TRACE=1 traces every 20 s in the air, =2 every 4 s.
    void TraceByTheEnvironment() {
        const char* trace = std::getenv("WHOLE_FLIGHT_TRACE");
        trace_ = trace != nullptr;
        traceInAir_ = trace && std::strcmp(trace, "2") == 0 ? 4.0 : 20.0;
    }

    double HeightFt() const { return D(terrain_out::kHeightAboveTerrain) / kFoot; }
    double PressureAltitudeFt() const { return D(AirDataArea::kPressureAltitude) / kFoot; }
    double Mach() const { return D(aero_fields::kAirDataMach); }
    double VsFtMin() const {
        return -D(aero_fields::Record(offsetof(FlightModelRecord, velocityDown))) / kFoot * 60.0;
    }
    // The static air temperature less the standard day's at the pressure altitude, degrees.
    double IsaDeviation() const {
        const double standard = 15.0 - 0.0065 * std::min(D(AirDataArea::kPressureAltitude), 11000.0);
        return D(AirDataArea::kStaticTemperatureC) - standard;
    }
    std::string ToIdent() const {
        CWayPoint* to = fmc_->Active().route.GetToWayPoint();
        return to ? to->GetIdent() : "";
    }

    // One frame of the main loop, with the watcher of the current phase.
    void Frame() override {
        if (pendingKey_) {
            dialog_->OnKeyDown(pendingKey_);
            keyUpFrame_ = frames_ + 3;
            keyDown_ = pendingKey_;
            pendingKey_ = 0;
        }
        if (keyDown_ && frames_ >= keyUpFrame_) {
            dialog_->OnKeyUp(keyDown_);
            keyDown_ = 0;
        }
        ++frames_;
        IterateFrame();
        const std::string to = ToIdent();
        if (to != lastTo_) {
            sequenced_.push_back(to);
            lastTo_ = to;
        }
        if (watch_) watch_();
        if (lateralWatch_) WatchLateral();
        if (trace_ && Time() >= nextTrace_) {
            nextTrace_ = Time() + (Time() < 60.0 || HeightFt() < 300.0 ? 1.0 : traceInAir_);
            Trace();
        }
    }
    // The flap panel's detent bytes (0 UP .. 4 FULL) and a lamp (0 upper, 1
    // lower) of a landing-gear panel key, for the traces.
    int Flap(int detent) const { return B(FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent) + detent); }
    int AutoBrakeLamp(int key, int lamp) const {
        return B(LndGearInputs::kOffset + offsetof(LndGearInputs, lamps) + 2 * key + lamp);
    }
    void Trace() {
        std::fprintf(stderr,
                     "t=%.0f to=%s pm=%d modes %d/%d %d/%d yaw %d ap=%d h=%.0f alt=%.0f cas=%.0f M%.3f vs=%.0f "
                     "pitch=%.1f roll=%.1f hdg=%.0f off=%.2f xtk=%.2f phase=%d thr=%.1f/%.1f spd=%.0f/%d/%.0f flap=%d%d%d%d%d n1=%.1f/%.1f fma=%s|%s mass=%.0f tl=%.3f %s vdev=%.0f/%d pred=%.0f/%.0f tvs=%d win=%d/%d t/c %d %.1f NM t/d %d %.1f NM short %d pulses %d%d%d\n",
                     Time(), ToIdent().c_str(), dialog_->GetPilotModel().GetState(), I(kPitchMode), I(kPitchMode + 4),
                     I(kLateralMode), I(kLateralArmed), I(kYawMode), B(afcs_fields::kAutopilot1Engaged), HeightFt(),
                     AltitudeFt(), CasKt(), Mach(), VsFtMin(), D(flight_model_out::kPitchDeg), D(flight_model_out::kRollDeg),
                     D(flight_model_out::kHeadingDeg), lastOff_,
                     Field<double>(block_, FmsOutputArea::kOffset + offsetof(FmsOutputArea, deviation)),
                     I(phase_of_flight::kFmgsPhase), D(ShellField::kThrustLeverDemand1),
                     D(ShellField::kThrustLeverDemand2), D(afcs_fields::kSpeedTarget), B(afcs_fields::kSpeedManaged),
                     Field<std::uint16_t>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, targetCas))) / kKnot, Flap(0), Flap(1), Flap(2),
                     Flap(3), Flap(4), D(engines_out::OutputField(0, offsetof(EngineOutputArea, n1))),
                     D(engines_out::OutputField(1, offsetof(EngineOutputArea, n1))), Cell(10).c_str(), Cell(58).c_str(),
                     D(flight_model_out::kTotalMass), D(FmsOutputArea::kOffset + offsetof(FmsOutputArea, thrustLimit)),
                     reinterpret_cast<const char*>(block_) + FmsOutputArea::kOffset + offsetof(FmsOutputArea, modeText),
                     Field<float>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, verticalDeviation))) / kFoot,
                     B(fms_target_layout::At(offsetof(FmsTargetBlock, verticalDeviationValid))),
                     fmc_->Active().route.GetFromWayPoint() ? fmc_->Active().route.GetFromWayPoint()->GetPredictedAlt() / kFoot : -1.0,
                     fmc_->Active().route.GetToWayPoint() ? fmc_->Active().route.GetToWayPoint()->GetPredictedAlt() / kFoot : -1.0,
                     Field<std::int16_t>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, targetVerticalSpeed))),
                     Field<std::uint16_t>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, descentWindow))),
                     Field<std::uint16_t>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, descentWindow)) + 2),
                     fmc_->Active().route.GetTocSlot(),
                     fmc_->Active().route.GetDistanceFromSlot(fmc_->Active().route.GetTocSlot()) / 1852.0,
                     fmc_->Active().route.GetTodSlot(), fmc_->Active().route.GetDistanceToTod() / 1852.0,
                     B(fms_target_layout::At(offsetof(FmsTargetBlock, shortFlight))),
                     B(fms_target_layout::At(offsetof(FmsTargetBlock, pulses) + FmsTargetBlock::kCruiseLevel)),
                     B(fms_target_layout::At(offsetof(FmsTargetBlock, pulses) + FmsTargetBlock::kTodSequenced)),
                     B(afcs_fields::kAltCruise));
    }


    // The left MCDU: its screen lines and keys, as the MCDU panel writes them.
    McduScreenBlock& Screen() { return GenericBlock::AreaAt<McduScreenArea>(block_)->side[0]; }
    static std::string Cells(const McduCell* line) {
        std::string text;
        for (int i = 0; i < 24; ++i) text += line[i].character ? line[i].character : ' ';
        return text;
    }
    void DumpRoute() {
        CRouteManager& route = fmc_->Active().route;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route.GetWayPoint(i))
                std::fprintf(stderr, "WPT %2d %-8s type %2d %.5f %.5f crs %.1f leg %.0f next %.0f alt %.0f\n", i,
                             w->GetIdent(), w->GetType(), w->GetLatitude(), w->GetLongitude(), w->GetCourse(),
                             w->GetLegDistance(), w->GetDistanceToNext(), w->GetTgtAlt() / kFoot);
    }
    void DumpMcdu() {
        std::fprintf(stderr, "MCDU [%s]\n", Cells(Screen().titleLine).c_str());
        for (int r = 0; r < McduScreenBlock::kRows; ++r)
            std::fprintf(stderr, "  %s\n  %s\n", Cells(Screen().labelLines[r]).c_str(), Cells(Screen().dataLines[r]).c_str());
    }
    const LndGearData& GearData() const { return dialog_->GetAircraftModel().GetLandingGear()->GetData(); }
    std::string Cell(std::size_t column) const {
        char text[afcs_fields::kFmaCellText + 1] = {};
        std::memcpy(text, static_cast<const char*>(block_) + afcs_fields::kFmaArea + column, afcs_fields::kFmaCellText);
        return text;
    }
    // Level on an altitude as the FMA shows it: ALT, or ALT CRZ where the
    // managed climb holds the cruise level (no capture star).
    bool LevelOnTheFma() const {
        std::string vertical = Cell(58);
        vertical.erase(vertical.find_last_not_of(' ') + 1);
        return vertical == "ALT" || vertical == "ALT CRZ";
    }
    // The landing-gear panel (autobrake): the sample installation has no
    // throttle panel on its joystick, so the link leaves it to the outside.
    LndGearOutputs& Gear() { return LinkPanel<LndGearOutputs>(); }
    // A short-cut key pressed and let go, as the keyboard gives it.
    void Key(int code) {
        dialog_->OnKeyDown(code);
        Frames(3);
        dialog_->OnKeyUp(code);
        Frames(25);
    }

    // The plan's path about the aircraft: the leg before and the active leg,
    // each a straight line between its fixes, and the fly-by turn between
    // them, tangent to both at the distance before the fix at which the
    // flight management sequenced it. A direct-to-fix leg has no line of its
    // own: it runs from where the turn onto it ended.
    struct PathLeg {
        double fromEast = 0.0, fromNorth = 0.0, toEast = 0.0, toNorth = 0.0;  // m from a fixed origin
        int fromId = -1, toId = -1;
        bool direct = false, started = true;
    };
    // Metres east and north of the plan's origin, so that legs keep their place.
    void Local(double lat, double lon, double& east, double& north) const {
        north = (lat - kThresholdLat) * 111120.0;
        east = (lon - kThresholdLon) * 111120.0 * std::cos(kThresholdLat * M_PI / 180.0);
    }
    static double DistanceFromSegment(double px, double py, const PathLeg& leg) {
        const double dx = leg.toEast - leg.fromEast, dy = leg.toNorth - leg.fromNorth, length2 = dx * dx + dy * dy;
        const double t = length2 > 0.0
                             ? std::clamp(((px - leg.fromEast) * dx + (py - leg.fromNorth) * dy) / length2, 0.0, 1.0)
                             : 0.0;
        return std::hypot(px - leg.fromEast - t * dx, py - leg.fromNorth - t * dy);
    }
    static double CourseChange(const PathLeg& in, const PathLeg& out) {
        const double a = std::atan2(in.toEast - in.fromEast, in.toNorth - in.fromNorth);
        const double b = std::atan2(out.toEast - out.fromEast, out.toNorth - out.fromNorth);
        return std::fabs(std::remainder(b - a, 2.0 * M_PI)) * 180.0 / M_PI;
    }
    // The fly-by arc between the legs before and after a fix, tangent to both
    // at d from the fix: the distance from it where the point lies abeam it.
    static double DistanceFromTurn(double px, double py, const PathLeg& in, const PathLeg& out, double d) {
        const double ix = in.toEast - in.fromEast, iy = in.toNorth - in.fromNorth;
        const double ox = out.toEast - out.fromEast, oy = out.toNorth - out.fromNorth;
        const double li = std::hypot(ix, iy), lo = std::hypot(ox, oy);
        if (li < 1.0 || lo < 1.0 || !(d > 0.0)) return 1e9;
        const double ux = ix / li, uy = iy / li, vx = ox / lo, vy = oy / lo;
        const double change = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);  // left positive
        if (std::fabs(change) < 0.01) return 1e9;
        const double radius = d / std::tan(std::fabs(change) / 2.0);
        const double ax = out.fromEast - d * ux, ay = out.fromNorth - d * uy;  // turn start
        const double bx = out.fromEast + d * vx, by = out.fromNorth + d * vy;  // turn end
        const double side = change > 0.0 ? 1.0 : -1.0;                          // the centre to the left
        const double cx = ax - side * uy * radius, cy = ay + side * ux * radius;
        if ((px - ax) * ux + (py - ay) * uy < 0.0 || (px - bx) * vx + (py - by) * vy > 0.0) return 1e9;
        return std::fabs(std::hypot(px - cx, py - cy) - radius);
    }
    // From the first turn to the localiser: the farthest from the plan's
    // legs (NM) and the steepest bank, each with where it happened.
    void WatchLateral() {
        if (I(kLateralMode) == 7 || I(kLateralMode) == 8) {
            lateralWatch_ = false;
            return;
        }
        CRouteManager& route = fmc_->Active().route;
        const CWayPoint* from = route.GetFromWayPoint();
        const CWayPoint* to = route.GetToWayPoint();
        if (!from || !to || to->IsNonFlyable()) return;
        double px, py;
        Local(D(flight_model_out::kLatitude), D(flight_model_out::kLongitude), px, py);
        // A new TO on the line of the leg from the same FROM is the leg drawn
        // again (a speed-limit point that a calculation placed again), not a
        // turn: the turn into the leg stays the one the aircraft may still be
        // flying.
        if (from->GetUniqueId() == activeLeg_.fromId && to->GetUniqueId() != activeLeg_.toId &&
            !activeLeg_.direct && !to->IsDirectToFixLeg()) {
            PathLeg redrawn = activeLeg_;
            Local(to->GetLatitude(), to->GetLongitude(), redrawn.toEast, redrawn.toNorth);
            if (CourseChange(activeLeg_, redrawn) < 1.0) {
                redrawn.toId = to->GetUniqueId();
                activeLeg_ = redrawn;
            }
        }
        if (from->GetUniqueId() != activeLeg_.fromId || to->GetUniqueId() != activeLeg_.toId) {
            previousLeg_ = activeLeg_;
            turnDistance_ = lastDistanceToTo_;
            activeLeg_ = PathLeg{};
            activeLeg_.fromId = from->GetUniqueId();
            activeLeg_.toId = to->GetUniqueId();
            activeLeg_.direct = to->IsDirectToFixLeg();
            activeLeg_.started = !activeLeg_.direct;
            Local(from->GetLatitude(), from->GetLongitude(), activeLeg_.fromEast, activeLeg_.fromNorth);
            Local(to->GetLatitude(), to->GetLongitude(), activeLeg_.toEast, activeLeg_.toNorth);
            turnAtFrom_ = previousLeg_.fromId < 0 ? 0.0 : CourseChange(previousLeg_, activeLeg_);
            if (turnAtFrom_ > 135.0) afterReversals_.push_back({from->GetIdent(), turnAtFrom_, turnDistance_ / 1852.0});
        }
        lastDistanceToTo_ = route.GetDistanceFromSlot(1);
        if (activeLeg_.direct && !activeLeg_.started) {
            // Direct once the track lies on the bearing to the fix.
            const double bearing = std::atan2(activeLeg_.toEast - px, activeLeg_.toNorth - py) * 180.0 / M_PI;
            const double error = std::remainder(fmc_->Active().data.Hold.Track - bearing, 360.0);
            if (std::fabs(error) < 2.0) activeLeg_.started = true, activeLeg_.fromEast = px, activeLeg_.fromNorth = py;
        }
        // The first turn begins as the first fix of the plan is sequenced.
        if (sequenced_.size() < 2) return;
        char where[96];
        std::snprintf(where, sizeof where, "to %s at %.0f ft, %.0f kt", ToIdent().c_str(), AltitudeFt(), CasKt());
        const double bank = std::fabs(D(flight_model_out::kRollDeg));
        if (bank > worstBank_) worstBank_ = bank, worstBankAt_ = where;
        if (!activeLeg_.started || previousLeg_.fromId < 0) return;
        double off = DistanceFromSegment(px, py, activeLeg_);
        if (previousLeg_.started) {
            off = std::min(off, DistanceFromSegment(px, py, previousLeg_));
            off = std::min(off, DistanceFromTurn(px, py, previousLeg_, activeLeg_, turnDistance_));
        }
        off /= 1852.0;
        lastOff_ = off;
        // A leg after a turn of more than 135 degrees is held apart (see
        // ExpectOnThePlansLegs).
        if (turnAtFrom_ > 135.0) {
            if (off > worstAfterReversal_) worstAfterReversal_ = off, worstAfterReversalAt_ = where;
            if (!afterReversals_.empty()) afterReversals_.back().worst = std::max(afterReversals_.back().worst, off);
        } else if (off > worstOffPath_) {
            worstOffPath_ = off, worstOffPathAt_ = where;
        }
    }
    // A fly-by turn of more than 135 degrees, flown at the 30 degrees of bank
    // of the lateral law, leaves the aircraft beyond the next leg by the
    // turn's diameter less the legs' distance apart where the turn begins.
    // The 175-degree reversal at EH606 has legs 5.5 degrees apart, 1.2 NM
    // apart at CF18R at the end of the leg after it: flown at 180 kt (179 kt
    // true, a 0.81 NM radius) and begun 3 NM before the fix, where the legs
    // lie 0.3 NM apart, it rolls out 1.3 NM beyond the leg to CF18R. Within
    // 0.5 NM of that leg a reversal begun 10 NM before the fix (1 NM apart)
    // needs a radius of at most 0.73 NM (170 kt true), and cuts 20 NM off the
    // arrival that the descent is planned along; the fly-by of the plan's own
    // geometry would begin 20 radii (19.6 NM) before the fix, before SPY. Such
    // a reversal is held to 1.5 NM; the 145-degree turn at ARTIP, flown along
    // its arc, rolls out within 0.5 NM of the leg to SPY although the
    // aircraft slows in it.
    void ExpectOnThePlansLegs() {
        std::string reversals;
        for (const Reversal& r : afterReversals_) {
            char text[96];
            std::snprintf(text, sizeof text, "%s%s %.0f deg begun %.1f NM before, %.2f NM", reversals.empty() ? "" : "; ",
                          r.fix.c_str(), r.change, r.begun, r.worst);
            reversals += text;
        }
        std::printf("LATERAL   from the first turn %s: at most %.2f NM from the plan's legs (%s); after a turn of "
                    "more than 135 deg at most %.2f NM (%s; after %s); bank at most %.1f deg (%s)\n",
                    kToTheCruiseOnly ? "to the cruise" : "to the localiser", worstOffPath_, worstOffPathAt_.c_str(),
                    worstAfterReversal_, worstAfterReversalAt_.c_str(), reversals.empty() ? "none" : reversals.c_str(),
                    worstBank_,
                    worstBankAt_.c_str());
        EXPECT_LT(worstOffPath_, 0.5) << "on the plan's legs within 0.5 NM";
        EXPECT_LT(worstAfterReversal_, 1.5) << "a near reversal rolls out within its diameter of the next leg";
        for (const Reversal& r : afterReversals_)
            if (r.change < 170.0) {
                EXPECT_LT(r.worst, 0.5) << "after the " << r.change << "-degree turn at " << r.fix;
            }
        EXPECT_LE(worstBank_, 30.5) << "banked at most 30 degrees (the lateral law's limit, and its overshoot)";
    }

    void TakeOff(const char* title);
    // From the gate, engines running and AP 1 available, to the stop on the runway.
    // alignedMinutes: from `since` to AP 1 available.
    void FlyTheSampleFlight(double alignedMinutes, const char* since);
    // Where the aircraft is from the 18R threshold: along the runway course and
    // across it (m, right positive).
    static constexpr double kThresholdLat = 52.36265227, kThresholdLon = 4.71199426, kCourse = 183.16;
    void alongCross(double& along, double& cross) const {
        const double c = kCourse * M_PI / 180.0;
        const double metresPerDegree = 111320.0, cosLat = std::cos(kThresholdLat * M_PI / 180.0);
        const double north = (D(flight_model_out::kLatitude) - kThresholdLat) * metresPerDegree;
        const double east = (D(flight_model_out::kLongitude) - kThresholdLon) * metresPerDegree * cosLat;
        along = north * std::cos(c) + east * std::sin(c);
        cross = -north * std::sin(c) + east * std::cos(c);
    }
    void ApproachAndLanding();
    // The distance from here to a point, NM.
    double NauticalMiles(double lat, double lon) const {
        const double north = (D(flight_model_out::kLatitude) - lat) * 60.0;
        const double east = (D(flight_model_out::kLongitude) - lon) * 60.0 * std::cos(lat * M_PI / 180.0);
        return std::hypot(north, east);
    }

    FlightDialogs dialogs_;
    double liftOff_ = -1.0;
    std::vector<std::string> sequenced_;
    std::string lastTo_;
    std::function<void()> watch_;
    bool trace_ = false;
    double traceInAir_ = 20.0;  // s between traces in the air
    int pendingKey_ = 0;  // a key the watcher presses at the next frame
    int keyDown_ = 0;
    long frames_ = 0, keyUpFrame_ = 0;
    double nextTrace_ = 0.0;
    bool lateralWatch_ = false;
    PathLeg activeLeg_, previousLeg_;
    double turnDistance_ = 0.0, lastDistanceToTo_ = 0.0;  // m: the flight management's turn anticipation
    double turnAtFrom_ = 0.0;  // degrees: the course change at the FROM fix
    double lastOff_ = 0.0;     // NM from the plan's path, as last measured
    double worstOffPath_ = 0.0, worstAfterReversal_ = 0.0, worstBank_ = 0.0;
    std::string worstOffPathAt_, worstAfterReversalAt_, worstBankAt_;
    // Each turn of more than 135 degrees: its fix, the course change, how far
    // before the fix it was begun (NM) and the farthest from the path after it.
    struct Reversal {
        std::string fix;
        double change = 0.0, begun = 0.0, worst = 0.0;
    };
    std::vector<Reversal> afterReversals_;
};
}  // namespace

// The take-off phase of the flight: Auto T/O from the runway of the plan, NAV
// armed before the roll and engaged above 50 ft, the pitch never above 18
// degrees; the figures of the lift-off.
void WholeFlightTest::TakeOff(const char* title) {
    ReleaseParkBrake();
    dialog_->OnAutoTakeoff();
    Release();
    bool navArmedOnTheRoll = false;
    double liftOffCas = 0.0, liftOffPitch = 0.0, maxPitch = 0.0, navEngagedFt = -1.0;
    liftOff_ = -1.0;
    watch_ = [&] {
        if (dialog_->GetPilotModel().GetState() == 5 && I(kLateralArmed) == 5) navArmedOnTheRoll = true;
        if (liftOff_ < 0.0 && dialog_->GetPilotModel().GetState() >= 6 && !B(undercarriage_fields::kOnGround)) {
            liftOff_ = Time();
            liftOffCas = CasKt();
            liftOffPitch = D(flight_model_out::kPitchDeg);
        }
        if (liftOff_ >= 0.0) maxPitch = std::max(maxPitch, D(flight_model_out::kPitchDeg));
        if (navEngagedFt < 0.0 && I(kLateralMode) == 5) navEngagedFt = D(kRadioAltitude) / kFoot;
    };
    ASSERT_TRUE(FlyUntil(300.0, [&] { return liftOff_ >= 0.0 && HeightFt() > 400.0; })) << "no take-off";
    watch_ = nullptr;
    std::printf("%s lift-off at %.0f kt and %.1f deg pitch, at most %.1f deg; NAV %s on the roll, engaged at %.0f ft\n",
                title, liftOffCas, liftOffPitch, maxPitch, navArmedOnTheRoll ? "armed" : "NOT armed", navEngagedFt);
    EXPECT_TRUE(navArmedOnTheRoll);
    EXPECT_GE(navEngagedFt, 50.0) << "NAV engages above 50 ft";
    EXPECT_LE(navEngagedFt, 55.0);
    // Rotation 5 kt below V2 (155 kt), and the lift-off within 20 kt of it:
    // above 150 kt and below 170 kt.
    EXPECT_GT(liftOffCas, 150.0) << "rotation 5 kt below V2 (155 kt)";
    EXPECT_LT(liftOffCas, 170.0) << "lift-off within 20 kt of the rotation at 150 kt";
    EXPECT_LE(maxPitch, 18.5);
}

TEST_F(WholeFlightTest, FromTheGateToTheStopOnTheRunwayOnTheAircraftsAutomation) {
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());  // RUN: the load ended frozen
    Frames(120);
    dialog_->OnQuickStart();  // the engines
    ASSERT_TRUE(FlyUntil(300.0, [&] {
        return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running);
    })) << "the engines did not start";
    // The references align (the sample was saved with the ADIRS selectors at NAV).
    const double aligning = Time();
    ASSERT_TRUE(FlyUntil(1200.0, [&] { return B(afcs_fields::kApAvailable) != 0; })) << "AP 1 not available";
    FlyTheSampleFlight((Time() - aligning) / 60.0, "the engine start");
}

void WholeFlightTest::FlyTheSampleFlight(double alignedMinutes, const char* since) {
    std::printf("GATE      engines running; AP available %.1f min after %s; speed %s at V2 %.0f kt\n", alignedMinutes,
                since, B(afcs_fields::kSpeedManaged) ? "managed" : "SELECTED", D(afcs_fields::kSpeedTarget));
    EXPECT_EQ(B(afcs_fields::kSpeedManaged), 1) << "V2 entered on the ground makes the speed managed";
    // The sample's cruise level, as it loaded: nothing typed on INIT A.
    EXPECT_NEAR(fmc_->Active().data.CruiseAltitude / kFoot, kCruiseFeet, 1.0) << "the sample's cruise level";
    McduFunctionKey(kFlightPlanKey);
    Frames(600);
    lateralWatch_ = true;
    TakeOff("TAKE-OFF ");
    // The T/C that the F-PLN predicts at the lift-off (where, when and with
    // what fuel), against the level-off.
    double liftOffTocLat = 0.0, liftOffTocLon = 0.0, predictedClimbMinutes = -1.0, predictedClimbFuel = -1.0;
    const double liftOffFuel = D(fuel_system_out::kFuelQuantity);
    if (CWayPoint* toc = fmc_->Active().route.GetTocSlot() > 0
                             ? fmc_->Active().route.GetWayPoint(fmc_->Active().route.GetTocSlot())
                             : nullptr) {
        liftOffTocLat = toc->GetLatitude(), liftOffTocLon = toc->GetLongitude();
        predictedClimbMinutes =
            (toc->GetEta() - static_cast<double>(fmc_->Active().data.FmsInput.clockTime)) / 60.0 + (Time() - liftOff_) / 60.0;
        predictedClimbFuel = liftOffFuel - toc->GetFuelOnBoard();
    }
    Key('G');  // positive climb: gear up (the automatic take-off leaves the gear to the pilot)

    // AP 1, the levers to CL at the thrust-reduction altitude, the cruise level on the FCU and pushed.
    PressFcu(&FcuPanelOutputs::ap1Button);
    EXPECT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
    ASSERT_TRUE(FlyUntil(300.0, [&] { return B(fms_target_layout::At(offsetof(FmsTargetBlock, thrRedReached))) != 0; })) << "no LVR CLB";
    Key('C');
    Key(0x63);
    Fcu().selectedAltitude = kCruiseLevel;
    Frames(30);
    PressFcu(&FcuPanelOutputs::altKnobAction, FcuPanelOutputs::kPushed);
    EXPECT_EQ(I(kPitchMode), 12) << "CLB";
    ASSERT_NO_FATAL_FAILURE(InsertArrival());
    EXPECT_GE(fmc_->Active().route.GetSlotByName("CF18R"), 0) << "the approach is in the plan";
    {
        // The arrival from PAM: the hold at ARTIP, published inside the STAR
        // for delays, left out of the path, and on to the approach fix with
        // no discontinuity.
        CRouteManager& plan = fmc_->Active().route;
        std::string arrival;
        for (int i = std::max(0, plan.GetSlotByName("PAM")); i < plan.GetNumberOfWayPoints(); ++i) {
            const CWayPoint* w = plan.GetWayPoint(i);
            if (!w || w->GetIdent()[0] == '(') continue;
            arrival += w->IsHoldType() ? " HOLD" : w->IsDiscontinuity() ? " DISC" : " " + std::string(w->GetIdent());
            if (arrival.size() >= 6 && arrival.compare(arrival.size() - 6, 6, " CF18R") == 0) break;
        }
        EXPECT_EQ(arrival, " PAM ARTIP SPY EH606 CF18R");
    }

    if (trace_) DumpRoute();
    // The climb, timed from the lift-off: level at the cruise level in ALT within 30 minutes.
    double climbRate[3] = {0.0, 0.0, 0.0};  // ft/min through FL100, FL200, FL300
    // The flight management's climb rate at the same altitude, weight and true airspeed.
    double tableRate[3] = {0.0, 0.0, 0.0};
    // The day's static air temperature against the standard day's at the same
    // pressure altitude: the tables are of a standard day.
    double isaDeviation[3] = {0.0, 0.0, 0.0};
    Z26_PerformanceTablesRev14 tables;
    double through[3] = {-1.0, -1.0, -1.0};
    // The T/C as the F-PLN last predicted it before the aircraft reached it,
    // and where the aircraft levelled off at the cruise level (ALT: ALT* engages a few
    // hundred feet below, where the climb has not ended yet).
    double tocLat = 0.0, tocLon = 0.0, tocMiss = -1.0, liftOffTocMiss = -1.0;
    watch_ = [&] {
        for (int i = 0; i < 3; ++i)
            if (through[i] < 0.0 && PressureAltitudeFt() > 10000.0 * (i + 1))
                through[i] = Time(), climbRate[i] = VsFtMin(),
                tableRate[i] = tables.GetClimbRate({PressureAltitudeFt() * kFoot, D(AirDataArea::kTrueAirspeed),
                                                    D(flight_model_out::kTotalMass), 1.0}) / kFoot * 60.0,
                isaDeviation[i] = IsaDeviation();
        CRouteManager& plan = fmc_->Active().route;
        if (tocMiss < 0.0 && plan.GetTocSlot() > 0)
            if (CWayPoint* toc = plan.GetWayPoint(plan.GetTocSlot()))
                tocLat = toc->GetLatitude(), tocLon = toc->GetLongitude();
        if (tocMiss < 0.0 && tocLat != 0.0 && LevelOnTheFma()) {
            tocMiss = NauticalMiles(tocLat, tocLon);
            if (liftOffTocLat != 0.0) liftOffTocMiss = NauticalMiles(liftOffTocLat, liftOffTocLon);
        }
    };
    const bool level = FlyUntil(1800.0 - (Time() - liftOff_), [&] {
        return LevelOnTheFma() && std::fabs(PressureAltitudeFt() - kCruiseFeet) < 100.0;
    });
    watch_ = nullptr;
    auto minutes = [&](double t) { return t < 0.0 ? -1.0 : (t - liftOff_) / 60.0; };
    const double climbMinutes = minutes(Time());
    std::printf("CLIMB     FL100 at %.1f min (%.0f ft/min), FL200 at %.1f min (%.0f ft/min), FL300 at %.1f min "
                "(%.0f ft/min); %s FL%d %.1f min after lift-off, FL%.0f, %.0f kt, M%.3f, to %s\n",
                minutes(through[0]), climbRate[0], minutes(through[1]), climbRate[1], minutes(through[2]),
                climbRate[2], level ? "level at" : "NOT at", kCruiseLevel, climbMinutes, PressureAltitudeFt() / 100.0, CasKt(),
                Mach(), ToIdent().c_str());
    std::printf("CLIMB     by the performance tables at the weight and true airspeed %.0f, %.0f and %.0f ft/min "
                "through FL100, FL200 and FL300, on a day ISA%+.1f, ISA%+.1f and ISA%+.1f there\n",
                tableRate[0], tableRate[1], tableRate[2], isaDeviation[0], isaDeviation[1], isaDeviation[2]);
    std::printf("T/C       level at FL%d %.1f NM from the T/C last predicted, %.1f NM from the T/C predicted at the "
                "lift-off; from the lift-off %.1f min and %.0f kg, predicted %.1f min and %.0f kg\n",
                kCruiseLevel, tocMiss, liftOffTocMiss, climbMinutes, liftOffFuel - D(fuel_system_out::kFuelQuantity),
                predictedClimbMinutes, predictedClimbFuel);
    EXPECT_GE(through[0], 0.0) << "FL100 within 30 minutes";
    EXPECT_GE(through[1], 0.0) << "FL200 within 30 minutes";
    ASSERT_TRUE(level) << "not level at the cruise level 30 minutes after the lift-off";
    EXPECT_GE(tocMiss, 0.0) << "no T/C on the F-PLN before the level-off";
    EXPECT_LT(tocMiss, 5.0) << "level within 5 NM of the T/C the F-PLN last predicted";
    EXPECT_GE(liftOffTocMiss, 0.0) << "no T/C on the F-PLN at the lift-off";
    EXPECT_LT(liftOffTocMiss, 10.0) << "level within 10 NM of the T/C the F-PLN predicted at the lift-off";
    // The sample's climb at its 210 t, held at FL070 to BPK: level 17 to 25 minutes after the lift-off.
    EXPECT_GE(climbMinutes, 17.0) << "level 17 to 25 minutes after the lift-off";
    EXPECT_LE(climbMinutes, 25.0) << "level 17 to 25 minutes after the lift-off";

    // The cruise: the autothrust leaves the climb thrust for the cruise Mach
    // that the flight management gives; the level held within 100 ft. Up to
    // three minutes to settle on the Mach, then a minute watched, before the
    // T/D (the cruise of this short route lasts six to eight minutes).
    const double cruiseMach = fmc_->Active().data.CruiseSpeedTargets[1];
    FlyUntil(180.0, [&] { return std::fabs(Mach() - cruiseMach) < 0.003; });
    double worstFeet = 0.0, lowMach = 9.0, highMach = 0.0;
    const double cruiseFuel = D(fuel_system_out::kFuelQuantity), cruiseStart = Time();
    bool machMode = true, cruisePhase = true;
    double meteredFlow = 0.0;  // kg/h, both engines' flow meters summed over the steps
    int meteredSteps = 0;
    watch_ = [&] {
        meteredFlow += D(engines_out::OutputField(0, offsetof(EngineOutputArea, fuelFlow))) +
                       D(engines_out::OutputField(1, offsetof(EngineOutputArea, fuelFlow)));
        ++meteredSteps;
        worstFeet = std::max(worstFeet, std::fabs(PressureAltitudeFt() - kCruiseFeet));
        lowMach = std::min(lowMach, Mach());
        highMach = std::max(highMach, Mach());
        machMode = machMode && I(autothrust_fields::kModeWord) == kModeMach;
        cruisePhase = cruisePhase && I(phase_of_flight::kFmgsPhase) == 4;
    };
    FlyUntil(60.0, [] { return false; });
    watch_ = nullptr;
    // The fuel flow flown against the flight management's tables at this weight, altitude and Mach.
    const double fuelFlow = (cruiseFuel - D(fuel_system_out::kFuelQuantity)) / (Time() - cruiseStart) * 3600.0;
    const double tableFuelFlow = Z26_PerformanceTablesRev14().GetFuelFlow(D(flight_model_out::kTotalMass),
                                                                          PressureAltitudeFt() * kFoot, Mach()) * 3600.0;
    std::printf("CRUISE    FL%d held within %.0f ft, M%.3f to M%.3f at the cruise Mach M%.3f; autothrust %s (%s), "
                "%s phase, to %s; fuel flow %.0f kg/h (the engines' meters %.0f kg/h), %.0f kg/h by the performance "
                "tables, on a day ISA%+.1f\n",
                kCruiseLevel, worstFeet, lowMach, highMach, cruiseMach, machMode ? "MACH" : "NOT in MACH", Cell(10).c_str(),
                cruisePhase ? "CRUISE" : "NOT in the CRUISE", ToIdent().c_str(), fuelFlow,
                meteredSteps > 0 ? meteredFlow / meteredSteps : 0.0, tableFuelFlow, IsaDeviation());
    EXPECT_LT(worstFeet, 100.0);
    EXPECT_GT(cruiseMach, 0.7);
    EXPECT_LT(std::fabs(lowMach - cruiseMach), 0.01);
    EXPECT_LT(std::fabs(highMach - cruiseMach), 0.01);
    EXPECT_TRUE(machMode) << "the autothrust holds the Mach, not the climb thrust";
    EXPECT_TRUE(cruisePhase);
    if (kToTheCruiseOnly) {
        ExpectOnThePlansLegs();
        std::printf("sanitizer build: the flight ends after the cruise check\n");
        return;
    }

    // The descent: 2,000 ft set on the FCU in the cruise and pushed at the T/D.
    CRouteManager& route = fmc_->Active().route;
    double todLat = 0.0, todLon = 0.0;
    auto keepTod = [&] {
        if (CWayPoint* tod = route.GetTodSlot() > 0 ? route.GetWayPoint(route.GetTodSlot()) : nullptr)
            todLat = tod->GetLatitude(), todLon = tod->GetLongitude();
    };
    keepTod();
    ASSERT_NE(todLat, 0.0) << "no T/D on the F-PLN";
    Fcu().selectedAltitude = 20;
    Frames(30);
    const bool atTod = FlyUntil(1200.0, [&] {
        keepTod();
        return route.GetTodSlot() <= 0 || route.GetDistanceToTod() < 0.3 * 1852.0;
    });
    const double todMiss = NauticalMiles(todLat, todLon);
    PressFcu(&FcuPanelOutputs::altKnobAction, FcuPanelOutputs::kPushed);
    std::printf("T/D       %s %.1f NM from the predicted T/D; pitch mode %d, phase %d, to %s\n",
                atTod ? "reached" : "NOT reached", todMiss, I(kPitchMode), I(phase_of_flight::kFmgsPhase),
                ToIdent().c_str());
    EXPECT_TRUE(atTod);
    EXPECT_LT(todMiss, 5.0);
    EXPECT_EQ(I(kPitchMode), 12) << "DES";
    // The descent preparation: the ILS of the arrival, as the flight management
    // tuned it or else by the pilot on RAD NAV (the arrival's ILS waits in
    // flight for the pilot).
    const bool ilsTuned = fmc_->Active().data.Ils.IlsSet == 1;
    if (!ilsTuned) TuneIlsOnRadNav("VPB");  // the pilot's way: VPB on RAD NAV
    std::printf("ILS       %s; index %d, handed to the receivers as %d and %d\n",
                ilsTuned ? "tuned by the flight management" : "tuned on RAD NAV by its keys",
                fmc_->Active().data.Ils.IlsMInd, GenericBlock::AreaAt<RadioTuningArea>(block_)->side[0].ilsSelection,
                GenericBlock::AreaAt<RadioTuningArea>(block_)->side[1].ilsSelection);
    EXPECT_EQ(fmc_->Active().data.Ils.IlsSet, 1) << "VPB not taken on RAD NAV";

    // Above the path at the top of the speed window the flight management asks
    // for MORE DRAG: the speed brake to 1/2 (R) until the path is met again (W in).
    double worstPath = 0.0, worstPathFt = 0.0, pathValidTime = 0.0, desStart = Time(), lastTime = Time();
    double speedBrakeTime = 0.0, levelAt = -1.0;
    // The largest excess of the CAS over the managed target, the slowing down
    // to a lower target left out (from the cruise Mach at the T/D, and at
    // each fall of the target) until the CAS is within 5 kt of it, or for at
    // most 3 minutes.
    double worstExcess = 0.0, worstExcessFt = 0.0, worstExcessTarget = 0.0;
    double lastTarget = D(afcs_fields::kSpeedTarget), targetFellAt = Time();
    bool slowingDown = true;
    // The CAS and the managed target where the descent crosses FL100, the
    // speed limit's altitude (250 kt below it).
    double fl100Cas = -1.0, fl100Target = -1.0;
    std::string levelTo;
    bool desHeld = true, speedBrake = false;
    watch_ = [&] {
        const double dt = Time() - lastTime;
        lastTime = Time();
        // DES down to the FCU altitude, then ALT* and ALT there.
        if (I(kPitchMode) != 12 && !(I(kPitchMode) == 3 || I(kPitchMode) == 4)) desHeld = false;
        if (levelAt < 0.0 && I(kPitchMode) == 3) levelAt = AltitudeFt(), levelTo = ToIdent();
        const double dev = Field<float>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, verticalDeviation))) / kFoot;
        if (B(fms_target_layout::At(offsetof(FmsTargetBlock, verticalDeviationValid)))) {
            if (std::fabs(dev) > std::fabs(worstPath)) worstPath = dev, worstPathFt = AltitudeFt();
            pathValidTime += dt;
        }
        const bool moreDrag =
            Field<std::uint32_t>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, flightModeMessage))) == 8;
        if (speedBrake) speedBrakeTime += dt;
        const double excess = CasKt() - D(afcs_fields::kSpeedTarget);
        if (D(afcs_fields::kSpeedTarget) < lastTarget - 0.5) slowingDown = true, targetFellAt = Time();
        if (excess <= 5.0 || Time() > targetFellAt + 180.0) slowingDown = false;
        lastTarget = D(afcs_fields::kSpeedTarget);
        if (fl100Cas < 0.0 && PressureAltitudeFt() < 10000.0)
            fl100Cas = CasKt(), fl100Target = D(afcs_fields::kSpeedTarget);
        if (B(afcs_fields::kSpeedManaged) && I(phase_of_flight::kFmgsPhase) == 5 && !slowingDown &&
            excess > worstExcess)
            worstExcess = excess, worstExcessFt = AltitudeFt(),
            worstExcessTarget = D(afcs_fields::kSpeedTarget);
        if (!speedBrake && moreDrag && !keyDown_) speedBrake = true, pendingKey_ = 'R';
        else if (speedBrake && dev < 50.0 && !keyDown_) speedBrake = false, pendingKey_ = 'W';
    };
    const bool approach = FlyUntil(2400.0, [&] {
        return I(phase_of_flight::kFmgsPhase) == 6 || ToIdent() == "EH606" || ToIdent() == "CF18R";
    });
    watch_ = nullptr;
    if (speedBrake) Key('W');
    std::printf("DESCENT   %.1f min to %s at FL%.0f, %.0f kt; path deviation at most %.0f ft (at %.0f ft), valid for %.0f s; "
                "speed brake out for %.0f s; DES %s; level at %.0f ft to %s; phase %d, to %s\n",
                (Time() - desStart) / 60.0, approach ? "the approach" : "NO approach", PressureAltitudeFt() / 100.0,
                CasKt(), worstPath, worstPathFt, pathValidTime, speedBrakeTime, desHeld ? "held" : "NOT held", levelAt,
                levelTo.c_str(), I(phase_of_flight::kFmgsPhase), ToIdent().c_str());
    EXPECT_TRUE(approach);
    EXPECT_TRUE(desHeld) << "DES from the T/D down to the FCU altitude";
    EXPECT_LT(std::fabs(worstPath), 500.0) << "on the descent path from the T/D";
    std::printf("DES SPEED the CAS at most %.1f kt above the managed target (%.0f kt at %.0f ft)\n", worstExcess,
                worstExcessTarget, worstExcessFt);
    EXPECT_LT(worstExcess, 10.0) << "the managed descent speed kept within 10 kt";
    std::printf("SPD LIM   FL100 crossed at %.1f kt, the managed target %.1f kt\n", fl100Cas, fl100Target);
    EXPECT_GE(fl100Cas, 0.0) << "FL100 not crossed in the descent";
    EXPECT_LE(fl100Cas, 255.0) << "the descent speed limit, 250 kt, met at its altitude";

    // The approach phase activated on PERF DES as a pilot does at the end of
    // the arrival, with the flight's last message still standing in the
    // scratch pad, where the panel sends it as its line: a message is no
    // entry, so ACTIVATE APPR PHASE asks to CONFIRM and the second press
    // activates it.
    ASSERT_EQ(I(phase_of_flight::kFmgsPhase), 5) << "still DES at the end of the arrival";
    McduFunctionKey(kPerfKey);
    auto message = [&] { return std::string(McduScreen().messageText, strnlen(McduScreen().messageText, 25)); };
    const std::string standing = message();
    EXPECT_NE(standing, "") << "no message in the scratch pad";
    EXPECT_EQ(std::string(McduKeys().scratchPadText), standing.substr(0, McduScratchPad::kMessageSize - 1))
        << "the scratch pad's line in the key record";
    const std::string activate = McduText(McduScreen().labelLines[5]) + "/" + McduText(McduScreen().dataLines[5]);
    McduKey(6);
    const std::string confirm = McduText(McduScreen().dataLines[5]);
    McduKey(6);
    const int phase = I(phase_of_flight::kFmgsPhase);
    std::printf("APPR      with \"%s\" in the scratch pad: \"%s\", then \"%s\"; phase %d, \"%s\" after\n",
                standing.c_str(), activate.c_str(), confirm.c_str(), phase, message().c_str());
    EXPECT_NE(activate.find("APPR PHASE"), std::string::npos) << activate;
    EXPECT_NE(confirm.find("CONFIRM APPR"), std::string::npos) << confirm;
    EXPECT_EQ(phase, 6) << "APPR phase activated";
    EXPECT_NE(message(), "NOT ALLOWED");

    // The approach: from the last STAR leg the speed selected back to 180 kt,
    // flaps 1 below 230 kt; APPR at the final approach fix.
    Fcu().selectedSpeed = 180;
    Frames(30);
    PressFcu(&FcuPanelOutputs::spdKnobAction, FcuPanelOutputs::kPulled);
    auto toFaf = [&] { return std::find(sequenced_.begin(), sequenced_.end(), "CF18R") != sequenced_.end(); };
    FlyUntil(300.0, [&] { return CasKt() < 230.0 || toFaf(); });
    Key('1');
    const bool atFaf = FlyUntil(900.0, toFaf);
    std::printf("FINAL     %s at %.0f ft, %.0f kt\n", atFaf ? "to CF18R" : "NOT to CF18R", AltitudeFt(), CasKt());
    // EH606 (AT 3000) passed at its altitude, not above it: the first
    // approach flown as the sample loads meets the glide slope from below.
    EXPECT_TRUE(atFaf);
    EXPECT_LT(std::fabs(AltitudeFt() - 3000.0), 500.0) << "EH606 passed within 500 ft of its 3,000 ft";
    std::string order;
    for (const std::string& w : sequenced_) order += " " + w;
    std::printf("ROUTE     sequenced%s\n", order.c_str());
    std::string fixes;
    for (const std::string& w : sequenced_) {
        // Fixes only: the pseudo waypoints left out, and a fix that became TO
        // again when a T/C before it was predicted anew counted once.
        if (!w.empty() && w[0] != '(' && w != "T/C" && fixes.substr(fixes.rfind(' ') + 1) != w) fixes += " " + w;
        if (w == "CF18R") break;
    }
    EXPECT_EQ(fixes, " 1500 BOVVA WATFO BPK TOTRI MATCH BRAIN DAGGA CLN ARTOV REDFA TULIP BASNO PAM ARTIP SPY EH606 CF18R")
        << "every SID, airway and STAR fix sequenced in order";
    // The climb's speed-limit point is the TO waypoint once: the refreshes
    // of the climb predictions place it again without leaving the plan
    // without it in between.
    const auto toc = std::find(sequenced_.begin(), sequenced_.end(), "T/C");
    EXPECT_EQ(std::count(sequenced_.begin(), toc, std::string("(LIM)")), 1) << order;
    // The gear down at the final approach fix, by its key, before the
    // autobrake is set on the landing-gear panel's link record (which then
    // holds the lever where it stood).
    Key('G');
    ApproachAndLanding();
    ExpectOnThePlansLegs();
}

// Quick Start after the load (a cockpit reset) leaves the ground arming of NAV
// in place: armed before the roll, engaged above 50 ft.
TEST_F(WholeFlightTest, AfterAQuickStartOfTheLoadedSampleNavIsArmedForTheTakeOff) {
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
    Frames(600);
    dialogs_.quickStart = QuickStartData::kAll;
    dialog_->OnQuickStart();
    ASSERT_TRUE(FlyUntil(600.0, [&] {
        return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running) && B(afcs_fields::kApAvailable);
    }));
    Frames(600);
    TakeOff("QUICK START, TAKE-OFF ");
}

// The approach and landing on 18R: the arrival entered on the MCDU at the
// gate, the Repositions dialog's In Air reset (5,000 ft over the gate), VPB
// tuned on RAD NAV there (the page looks for an ILS by its ident at the
// destination from the climb on, at the origin before it), the dialog's approach reset onto the ILS
// intercept below the glide slope (16 NM out on the localiser, 5 NM before
// it on a 20-degree intercept heading), AP 1 with the autothrust, the speed
// selected back to 180 kt, APPR, the autobrake at LO and the ground spoilers
// armed, flaps and gear by the keys, the levers to idle in the flare.
TEST_F(WholeFlightTest, TheApproachEndsInARollOutStoppedOnTheCentreLine) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_NO_FATAL_FAILURE(InsertArrival());
    // One of the dialog's resets, and whether the dialog offered it.
    auto reposition = [&](int choice, void (RepoEditor::*choose)()) {
        bool offered = false;
        Reposition([&](RepoEditor& e) {
            offered = e.IsEnabled(choice);
            (e.*choose)();
        });
        return offered;
    };
    ASSERT_TRUE(reposition(RepoEditor::kInAir, &RepoEditor::InAir)) << "no In Air reset offered";
    ASSERT_GT(AltitudeFt(), 4000.0) << "not in the air";
    Frames(60);
    TuneIlsOnRadNav("VPB");
    ASSERT_EQ(fmc_->Active().data.Ils.IlsSet, 1) << "VPB not taken on RAD NAV";
    ASSERT_TRUE(reposition(RepoEditor::kApproach, &RepoEditor::Approach)) << "no approach reset with VPB tuned";
    Key('1');
    Frames(120);
    Key('C');
    Key(0x63);
    // The autopilot engages once the AFCS has confirmed the aircraft airborne (5 s).
    Frames(360);
    PressFcu(&FcuPanelOutputs::ap1Button);  // the autothrust stays on through the reposition
    Fcu().selectedSpeed = 180;
    Frames(30);
    PressFcu(&FcuPanelOutputs::spdKnobAction, FcuPanelOutputs::kPulled);
    const RadioTuningArea& tuning = *GenericBlock::AreaAt<RadioTuningArea>(block_);
    EXPECT_EQ(tuning.side[0].ilsSelection, fmc_->Active().data.Ils.IlsMInd) << "the ILS handed to the receivers";
    EXPECT_EQ(tuning.side[1].ilsSelection, fmc_->Active().data.Ils.IlsMInd);
    // The resets in the air leave the gear lever up: down by its key before
    // the autobrake is set on the landing-gear panel's link record (which
    // then holds the lever where it stood).
    if (B(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp))) Key('G');
    EXPECT_EQ(B(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)), 0) << "the gear lever down";
    ApproachAndLanding();
}

// APPR pushed, the autobrake at LO and the ground spoilers armed; flaps 2 at
// the G/S capture, the gear, flaps 3 and FULL by the keys on the way down with
// the selected speed brought back, the levers to idle in the flare; the
// figures of the captures, the touchdown and the stop.
void WholeFlightTest::ApproachAndLanding() {
    const NavRadioArea& radios = *GenericBlock::AreaAt<NavRadioArea>(block_);
    PressFcu(&FcuPanelOutputs::apprButton);
    Gear().keys[3] = 1;  // autobrake LO
    Frames(30);
    Gear().keys[3] = 0;
    Frames(30);
    EXPECT_EQ(GearData().autoBrakeMode, Z26_Bscu::kLo);
    EXPECT_EQ(GearData().autoBrakeState, Z26_Bscu::kArmed) << "autobrake LO armed";
    Key('Q');  // the ground spoilers armed
    if (trace_) Trace(), std::fprintf(stderr, "speed brake lever %d, autobrake %d/%d\n", Field<std::int32_t>(block_, SpeedBrakeOutputs::kOffset + offsetof(SpeedBrakeOutputs, position)),
                                      GearData().autoBrakeMode, GearData().autoBrakeState);
    int stage = 0;
    double touchdownAlong = 0.0, touchdownCross = 0.0, touchdownVs = 0.0, maxNoseAfter = 0.0;
    // Seconds from the main gear's touchdown to the nose gear's (LGCIU 1),
    // and whether the nose wheel left the runway again above 30 kt.
    double noseDown = -1.0;
    bool noseUpAgain = false;
    double touchdown = -1.0, maxRollCross = 0.0;
    bool rollOut = false, autobrakeActive = false;
    // ROLL OUT on the captain's PFD: its FMA's wide message, shown by its attribute.
    const auto& pfd = *reinterpret_cast<const PfdBusRecord*>(static_cast<const unsigned char*>(block_) + DuRecord::kPfdBus);
    bool rollOutShown = false;
    // The captures (height above the runway, ft) and the largest deviations
    // (degrees) from 5 NM out down to 50 ft.
    double locCaptureFt = -1.0, gsCaptureFt = -1.0, maxLoc = 0.0, maxGs = 0.0;
    watch_ = [&] {
        const double h = D(kRadioAltitude) / kFoot;
        if (locCaptureFt < 0.0 && (I(kLateralMode) == 7 || I(kLateralMode) == 8)) locCaptureFt = h;
        if (gsCaptureFt < 0.0 && (I(kPitchMode) == 6 || I(kPitchMode) == 7)) gsCaptureFt = h;
        double along = 0.0, cross = 0.0;
        alongCross(along, cross);
        if (along > -9260.0 && std::fabs(cross) < 3704.0 && h > 50.0 && touchdown < 0.0) {
            maxLoc = std::max(maxLoc, std::fabs(static_cast<double>(radios.ils.localiserDeviation)));
            maxGs = std::max(maxGs, std::fabs(static_cast<double>(radios.ils.glideSlopeDeviation)));
        }
        // One key at a time: a stage waits for the key of the one before to be let go.
        if (pendingKey_ || keyDown_) {
        } else if (stage == 0 && (I(kPitchMode) == 6 || I(kPitchMode) == 7)) stage = 1, pendingKey_ = '2';
        else if (stage == 1 && h < 2300.0) stage = 2, pendingKey_ = B(LndGearOutputs::kOffset + 3) ? 'G' : 0;
        else if (stage == 2 && h < 2000.0) stage = 3, pendingKey_ = '3', Fcu().selectedSpeed = 150;
        else if (stage == 3 && h < 1600.0) stage = 4, pendingKey_ = '4', Fcu().selectedSpeed = 140;
        else if (stage == 4 && h < 20.0) stage = 5, pendingKey_ = 'X';  // the levers to idle in the flare
        else if (stage == 5) stage = 6, pendingKey_ = 0x62;
        if (touchdown < 0.0 && stage >= 4 && B(undercarriage_fields::kOnGround)) {
            touchdown = Time();
            alongCross(touchdownAlong, touchdownCross);
            touchdownVs = VsFtMin();
        }
        if (touchdown >= 0.0) {
            if (trace_ && frames_ % 30 == 0)
                std::fprintf(stderr, "ROLL t=%.1f gs=%.0f hdg=%.1f pitch=%.1f pm=%d ap=%d apcmd=%.2f elev=%.2f ths=%.2f spl=%.1f lat=%d/%d yaw=%d ycmd=%.3f rud=%.3f nose=%d locdev=%.3f abrk=%d%d%d%d%d%d\n",
                             Time() - touchdown, D(aero_fields::Record(offsetof(FlightModelRecord, groundSpeed))) / kKnot,
                             D(flight_model_out::kHeadingDeg), D(flight_model_out::kPitchDeg), I(kPitchMode),
                             B(afcs_fields::kAutopilot1Engaged), D(afcs_fields::kPitchCommand),
                             D(FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, elevator)),
                             D(FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, stabiliser)),
                             D(FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, spoilerLeft)),
                             I(kLateralMode), I(kLateralArmed),
                             I(kYawMode), D(afcs_fields::kYawCommand),
                             D(FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, rudder)),
                             B(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[0][2])),
                             radios.ils.localiserDeviation, AutoBrakeLamp(3, 0), AutoBrakeLamp(3, 1), AutoBrakeLamp(4, 0),
                             AutoBrakeLamp(4, 1), AutoBrakeLamp(5, 0), AutoBrakeLamp(5, 1));
            if (I(kYawMode) == 2) rollOut = true;
            if (pfd.wideAttribute != 0 && std::strncmp(pfd.wideMessage, "ROLL OUT", sizeof pfd.wideMessage) == 0)
                rollOutShown = true;
            if (GearData().autoBrakeState == Z26_Bscu::kActive) autobrakeActive = true;
            double rollAlong = 0.0, rollCross = 0.0;
            alongCross(rollAlong, rollCross);
            maxRollCross = std::max(maxRollCross, std::fabs(rollCross));
            if (Time() > touchdown + 3.0) maxNoseAfter = std::max(maxNoseAfter, D(flight_model_out::kPitchDeg));
            const bool noseWheel =
                B(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[0][2])) != 0;
            if (noseDown < 0.0 && noseWheel) noseDown = Time() - touchdown;
            if (noseDown >= 0.0 && !noseWheel &&
                D(aero_fields::Record(offsetof(FlightModelRecord, groundSpeed))) > 30.0 * kKnot)
                noseUpAgain = true;
        }
    };
    const bool landed = FlyUntil(600.0, [&] { return touchdown >= 0.0; });
    std::printf("APPROACH  LOC captured at %.0f ft, G/S at %.0f ft; from 5 NM to 50 ft at most %.3f deg off the "
                "localiser and %.3f deg off the glide slope; %s\n",
                locCaptureFt, gsCaptureFt, maxLoc, maxGs, landed ? "landed" : "NO touchdown within 10 minutes");
    if (!landed) watch_ = nullptr;
    ASSERT_TRUE(landed) << "no touchdown";
    EXPECT_GE(locCaptureFt, 0.0) << "LOC captured";
    EXPECT_GE(gsCaptureFt, 0.0) << "G/S captured";
    const bool stopped =
        FlyUntil(300.0, [&] { return D(aero_fields::Record(offsetof(FlightModelRecord, groundSpeed))) < 0.5; });
    double stopAlong = 0.0, stopCross = 0.0;
    alongCross(stopAlong, stopCross);
    std::printf("LANDING   touchdown %.0f m past the threshold, %.1f m off the centre line, %.0f ft/min; ROLL OUT %s%s; "
                "autobrake LO %s; nose gear down %.1f s after the main gear, nose at most %.1f deg from 3 s on; "
                "%son the roll at most %.1f m off the centre line; %s %.0f m past the threshold, %.1f m off the centre line\n",
                touchdownAlong, touchdownCross, touchdownVs, rollOut ? "engaged" : "NOT engaged",
                rollOutShown ? " and shown" : " and NOT shown",
                autobrakeActive ? "braking" : "NOT braking", noseDown, maxNoseAfter,
                noseUpAgain ? "the nose wheel up again; " : "",
                maxRollCross, stopped ? "stopped" : "NOT stopped", stopAlong, stopCross);
    watch_ = nullptr;
    EXPECT_GE(touchdownAlong, 300.0) << "past the glide slope's touchdown point";
    EXPECT_LE(touchdownAlong, 600.0);
    EXPECT_LT(std::fabs(touchdownCross), 5.0);
    EXPECT_GT(touchdownVs, -360.0) << "a firm landing";
    EXPECT_TRUE(rollOut);
    EXPECT_TRUE(rollOutShown) << "ROLL OUT on the PFD's FMA after the touchdown";
    // The nose lowered onto the runway within the 5 s that the autopilot's
    // pitch command lasts on the ground in the other modes, and kept there.
    EXPECT_GE(noseDown, 0.0) << "the nose wheel down";
    EXPECT_LE(noseDown, 5.0) << "the nose wheel down within 5 s of the main gear";
    EXPECT_FALSE(noseUpAgain) << "the nose wheel kept on the runway";
    EXPECT_TRUE(autobrakeActive);
    EXPECT_TRUE(stopped);
    EXPECT_LT(stopAlong, 3700.0) << "stopped on the 3,812 m runway";
    EXPECT_LT(std::fabs(stopCross), 5.0) << "stopped on the centre line";
}

namespace {
using fuelair_inputs::AirPanelSwitches;
using fuelair_inputs::FuelPanelSwitches;

// The whole flight from a cold and dark cockpit, powered up on its panels
// through the cockpit link alone.
class ColdAndDarkWholeFlightTest : public WholeFlightTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(&dialogs_));
        // The cold and dark start as the program gives it with
        // VELTRANE_COLD_AND_DARK set: its application object reads the
        // variable and makes this call before the window opens, so before
        // the first step. The headless dialog runs without the application
        // object, so the test makes the same call at the same point.
        dialog_->GetCockpitManager().SetColdAndDark(true);
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
        TraceByTheEnvironment();
    }
    const ElexBusRecord& Bus(int bus) const { return GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[bus]; }
    int Source(int bus) const { return Bus(bus).powered ? Bus(bus).sourceId : -1; }
    bool OnBatteries(int bus) const {
        const int s = Source(bus);
        return s == kSourceBat1 || s == kSourceBat2 || s == kSourceBat12;
    }
    // A momentary push button of a panel's link record held for half a second, then let go.
    void Press(std::uint8_t& button) {
        button = 1;
        Frames(30);
        button = 0;
        Frames(30);
    }
};
}  // namespace

// Cold and dark at the gate, RUN, and the aircraft powered up on its panels:
// the batteries, the APU's MASTER SW and START on them, the APU generator
// and bleed, the sample loaded once the flight management has power, the
// hydraulic and fuel pumps, the ADIRS to NAV, engine mode IGN/START and the
// masters of engine 2 and engine 1, then NORM and the engine generators; the
// references aligned on their own, then the same flight as from the warm
// cockpit.
TEST_F(ColdAndDarkWholeFlightTest, FromAColdAndDarkCockpitThePanelsPowerTheAircraftForTheWholeFlight) {
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());  // START, RUN
    Frames(60);
    const double start = Time();
    ASSERT_EQ(Source(kBusDcEss), -1) << "cold and dark: nothing powered";
    ASSERT_FALSE(fmc_->IsPowered());

    ElecPanelSwitches& elec = LinkPanel<ElecPanelSwitches>();
    elec.bat1 = elec.bat2 = elec.apuBat = 1;
    ASSERT_TRUE(FlyUntil(10.0, [&] { return OnBatteries(kBusDcEss) && OnBatteries(kBusBatBus); }))
        << "DC ESS and the battery bus not on the batteries";
    const double batteries = Time() - start;

    LightSwitchOutputs& apuPanel = LinkPanel<LightSwitchOutputs>();
    apuPanel.button[apu_out::kPanelMasterSwitch - offsetof(LightSwitchOutputs, button)] = 1;
    Frames(30);
    Press(apuPanel.button[apu_out::kPanelStart - offsetof(LightSwitchOutputs, button)]);
    ASSERT_TRUE(FlyUntil(150.0, [&] { return B(apu_out::kPageAbove95) != 0; })) << "the APU did not start on the batteries";
    const double apu = Time() - start;

    // The normal ELEC push buttons in: the APU generator on both AC buses.
    for (std::uint8_t* b : {&elec.galley, &elec.commercial, &elec.acEssFeed, &elec.busTie, &elec.idg1, &elec.idg2,
                            &elec.gen1, &elec.gen2, &elec.apuGen})
        *b = 1;
    ASSERT_TRUE(FlyUntil(10.0, [&] { return Source(kBusAc1) == kSourceApuGen && Source(kBusAc2) == kSourceApuGen; }))
        << "AC 1 and AC 2 not on the APU generator";
    const double apuGen = Time() - start;

    // The sample loaded once the flight management has power; RUN again.
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());

    // APU BLEED, the hydraulic pumps (engine pumps on, electric pumps in
    // AUTO) and the main and centre tank pumps.
    AirPanelSwitches& air = LinkPanel<AirPanelSwitches>();
    air.apuBleed = 1;
    HydPanelSwitches& hyd = LinkPanel<HydPanelSwitches>();
    for (std::uint8_t* b : {&hyd.greenEng1Pump, &hyd.yellowEng2Pump, &hyd.greenEng2Pump, &hyd.blueEng1Pump,
                            &hyd.greenElec, &hyd.yellowElec, &hyd.blueElec})
        *b = 1;
    auto& pumps = *reinterpret_cast<FuelPanelSwitches*>(LinkPanel<FuelPanelOutputs>().button);
    for (std::uint8_t* b : {&pumps.leftMain1, &pumps.leftMain2, &pumps.rightMain1, &pumps.rightMain2,
                            &pumps.leftCentre, &pumps.rightCentre})
        *b = 1;
    const double ambient = D(engine_feed_fields::DuctPressure(0));
    ASSERT_TRUE(FlyUntil(30.0, [&] {
        return GenericBlock::AreaAt<PneumaticArea>(block_)->apuBleedOpen &&
               D(engine_feed_fields::DuctPressure(0)) > ambient + 50000.0;
    })) << "no APU air in the left duct";
    const double bleed = Time() - start;

    // The ADIRS to NAV.
    AdirsPanelArea& adirs = LinkPanel<AdirsPanelArea>();
    for (std::int32_t& selector : adirs.modeSelector) selector = AdirsPanelArea::kNav;
    ASSERT_TRUE(FlyUntil(5.0, [&] { return B(AdirsArea::kAnyAligning) != 0; })) << "the references not aligning";
    const double aligning = Time();

    // The engines on the engine start panel: IGN START, engine 2, engine 1, then NORM.
    EngineStartOutputs& engineStart = LinkPanel<EngineStartOutputs>();
    engineStart.crank = engineStart.norm = 0;
    engineStart.ignStart = 1;
    Frames(60);
    double engineAt[2] = {-1.0, -1.0};
    for (int engine : {1, 0}) {
        engineStart.master[engine] = 1;
        const std::size_t running = engine ? engines_out::kEngine2Running : engines_out::kEngine1Running;
        ASSERT_TRUE(FlyUntil(180.0, [&] { return B(running) != 0; }))
            << "engine " << engine + 1 << " did not start on the APU air";
        engineAt[engine] = Time() - start;
    }
    engineStart.ignStart = 0;
    engineStart.norm = 1;
    air.apuBleed = 0;
    ASSERT_TRUE(FlyUntil(30.0, [&] { return Source(kBusAc1) == kSourceGen1 && Source(kBusAc2) == kSourceGen2; }))
        << "AC 1 and AC 2 not on the engine generators";

    // The references aligned on their own, and AP 1 available. Under the
    // sanitizers, where the flight ends after the cruise and the ten minutes
    // of the alignment would cost most of the run, the instructor's quick
    // alignment follows the engine start.
    if (testsupport::kUnderSanitizers) {
        dialogs_.quickStart = QuickStartData::kAdiru;
        dialog_->OnQuickStart();
    }
    ASSERT_TRUE(FlyUntil(1200.0, [&] {
        bool nav = true;
        for (const AdiruRecord& unit : GenericBlock::AreaAt<AdirsArea>(block_)->units)
            nav = nav && unit.irsMode == AdiruRecord::kNav;
        return nav && B(afcs_fields::kApAvailable) != 0;
    })) << "the references not aligned, or AP 1 not available";
    std::printf("POWER-UP  batteries at %.0f s, APU at %.0f s, APU GEN at %.0f s, APU BLEED at %.0f s, engine 2 at "
                "%.0f s, engine 1 at %.0f s; aligned %.1f min after NAV\n",
                batteries, apu, apuGen, bleed, engineAt[1], engineAt[0], (Time() - aligning) / 60.0);
    // A cold FCU has no preset: 3,000 ft for the initial climb where the load left none.
    const std::uint16_t fcuAltitude =
        Field<std::uint16_t>(block_, FcuPanelOutputs::kOffset + offsetof(FcuPanelOutputs, selectedAltitude));
    std::printf("COLD FCU  altitude %d00 ft after the load\n", fcuAltitude);
    if (fcuAltitude == 0) {
        Fcu().selectedAltitude = 30;
        Frames(30);
    }
    FlyTheSampleFlight((Time() - aligning) / 60.0, "the ADIRS to NAV");
}
