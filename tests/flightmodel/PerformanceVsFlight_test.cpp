// The performance model of the flight management set against the flown
// flight model: the rig with the real engines takes off, then a test-side
// controller climbs at climb thrust on 250 kt to 10,000 ft, 300 kt, then
// M0.78 from 1,500 ft to FL350 at 180 t in calm ISA air; then 200 NM at FL350
// and M0.80 at 160 and 200 t. The climb is set against a 5 s integration of
// the wide-body climb-rate tables and the climb fuel flow on the same
// schedule, the cruise against the cruise fuel flow and the segment fuel.
// The table goes to build/reports/perf-vs-flight.txt; the test asserts only
// that both flights complete. The sample plan's climb (toc-vs-flight.txt, with
// the climb rate through FL100, FL200 and FL300) and the sample's cruise weight
// at FL310 and FL350 (cruise-vs-flight.txt) are set against the tables too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "AeroBlock.h"
#include "CAtmosphere.h"
#include "CDualFmc.h"
#include "CPerformanceManager.h"
#include "FlightControlFields.h"
#include "FlightRig.h"
#include "FmsInputBlock.h"
#include "MainIniFields.h"
#include "PhaseOfFlightOut.h"
#include "RealEngines.h"
#include "RunwayRecord.h"
#include "SamplePlan.h"
#include "TextFunctions.h"
#include "Z26_PerformanceTablesRev14.h"

namespace {

using namespace GenericBlock;
constexpr double kKnots = 0.5144456333854638;  // m/s
constexpr double kFeet = 0.3048;               // m
constexpr double kNm = 1851.60413505;          // m, as the flight management counts it
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kBaseMass = 122700.0;  // kg without fuel
constexpr double kClimbMass = 180000.0;
constexpr double kStartAltitude = 1500.0 * kFeet;
constexpr double kCruiseAltitude = 35000.0 * kFeet;
constexpr double kCruiseMach = 0.80;
constexpr double kCruiseDistance = 200.0 * kNm;
constexpr double kClimbLever = 60.0;  // CL detent

// The climb schedule: the limit speed below the limit altitude, CAS up to the
// crossover, Mach above.
struct Schedule {
    double limitAltitude = 10000.0 * kFeet;
    double limitSpeed = 250.0 * kKnots;
    double cas = 300.0 * kKnots;
    double mach = 0.78;
    double Target(const CAtmosphere& air, double altitude) const {
        if (altitude < limitAltitude) return limitSpeed;
        return std::min(cas, air.MachToCas(mach, altitude));
    }
};

using FedEngines = FedRealEngines;

class PerformanceVsFlightTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = new FlightRig(block_, kClimbMass - kBaseMass);
        engines_ = new FedEngines(block_);
        rig_->ThrustFromModels(engines_);
        fuel_ = kClimbMass - kBaseMass;
    }
    void TearDown() override {
        delete engines_;
        delete rig_;
        AeroBlockTest::TearDown();
    }

    const FlightModelOutputArea& Out() const { return rig_->Out(); }
    double FuelFlow() const {  // kg/s, both engines
        double flow = 0.0;
        for (int e = 0; e < 2; ++e) flow += D(engines_out::OutputField(e, offsetof(EngineOutputArea, fuelFlow)));
        return flow / 3600.0;
    }
    double Mass() const { return kBaseMass + fuel_; }
    void SetMass(double mass) { fuel_ = mass - kBaseMass; }
    double Cas() const { return D(aero_fields::kAirDataCalibratedAirspeed); }
    double Thrust() const {  // N, both engines
        return D(engines_out::OutputField(0, offsetof(EngineOutputArea, thrust))) +
               D(engines_out::OutputField(1, offsetof(EngineOutputArea, thrust)));
    }
    double Drag() const { return D(GenericBlock::kAeroOutputArea + offsetof(AeroOutputArea, drag)); }
    double Mach() const { return air_.TasToMach(Out().record.trueAirspeed, Out().altitude); }

    // One step; the fuel the engines burn leaves the aircraft's mass.
    void Step() {
        engines_->onGround = rig_->OnGround();
        rig_->Step();
        if (!rig_->OnGround()) fuel_ = std::max(0.0, fuel_ - FuelFlow() * FlightRig::kDt);
        AreaAt<FuelQuantityArea>(block_)->totalFuel = fuel_;
    }
    void WingsLevel() {
        const double roll = std::clamp(-4.0 * Out().record.rollDeg - 0.5 * Out().p * kRadToDeg, -40.0, 40.0);
        SetD(pilot_fields::kRollDemand, roll);
    }
    // The pitch that holds a speed: the vertical speed asked grows with the speed excess.
    void HoldSpeedByPitch(double target) {
        const double error = Cas() - target;
        vsIntegral_ = std::clamp(vsIntegral_ + 0.05 * error * FlightRig::kDt, -5.0, 40.0);
        const double vsCommand = std::clamp(vsIntegral_ + 1.0 * error, -5.0, 40.0);
        const double vs = -Out().velocityDown;
        SetD(pilot_fields::kPitchDemand, std::clamp(0.8 * (vsCommand - vs), -10.0, 10.0));
        WingsLevel();
    }
    // The altitude held by pitch, the Mach by the thrust levers.
    void HoldAltitudeAndMach(double altitude, double mach) {
        const double vs = -Out().velocityDown;
        SetD(pilot_fields::kPitchDemand, std::clamp(0.05 * (altitude - Out().altitude) - 0.8 * vs, -10.0, 10.0));
        WingsLevel();
        const double error = mach - Mach();
        leverIntegral_ = std::clamp(leverIntegral_ + 40.0 * error * FlightRig::kDt, 10.0, 77.0);
        const double lever = std::clamp(leverIntegral_ + 300.0 * error, 5.0, 77.0);
        SetD(pilot_fields::kThrustLeverDemand, lever);
        SetD(pilot_fields::kThrustLeverDemand + 8, lever);
    }

    // Engines started, the automatic take-off to 400 m; false when it does not climb out.
    bool TakeOff() {
        rig_->SetGearDown(true);
        Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + 1, 1);  // 1+F
        Set<std::int32_t>(kSimStateWord, 3);
        for (int i = 0; i < 60 * 5; ++i) Step();
        engines_->Masters(true);
        for (int i = 0; i < 60 * 120 && !engines_->BothRunning(); ++i) Step();
        if (!engines_->BothRunning()) return false;
        for (int i = 0; i < 60 * 30; ++i) Step();
        engines_->apuBleed = false;
        SetD(pilot_fields::kV1, 150.0 * kKnots);
        SetD(pilot_fields::kVR, 155.0 * kKnots);
        rollStart_[0] = rig_->Time(), rollStart_[1] = rig_->Distance(), rollStart_[2] = fuel_;
        rig_->Pilot().SetState(PilotModel::kStart);
        for (int i = 0; i < 60 * 300; ++i) {
            Step();
            if (rig_->Pilot().GetState() == PilotModel::kClimbOut && Out().altitude > kStartAltitude - 60.0) break;
        }
        return rig_->Pilot().GetState() == PilotModel::kClimbOut;
    }
    // After the climb-out the controller takes over: clean, gear up, climb thrust.
    void CleanAtClimbThrust() {
        rig_->Pilot().SetState(PilotModel::kIdle);
        rig_->SetGearDown(false);
        for (int i = 0; i < 5; ++i) Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + i, i == 0);
        SetD(pilot_fields::kThrustLeverDemand, kClimbLever);
        SetD(pilot_fields::kThrustLeverDemand + 8, kClimbLever);
        vsIntegral_ = -Out().velocityDown;
    }

    FlightRig* rig_ = nullptr;
    FedEngines* engines_ = nullptr;
    CAtmosphere air_;
    double fuel_ = 0.0;
    double vsIntegral_ = 0.0;
    double leverIntegral_ = 40.0;
    double rollStart_[3] = {};  // time, distance and fuel at brake release
};

struct ClimbFigures {
    double time = 0.0, distance = 0.0, fuel = 0.0;
};

std::string Percent(double flown, double predicted) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f %%", flown > 0.0 ? (predicted - flown) / flown * 100.0 : 0.0);
    return text;
}

}  // namespace

TEST_F(PerformanceVsFlightTest, ClimbAndCruiseAgainstThePerformanceTables) {
    ASSERT_TRUE(TakeOff()) << "no climb-out";
    CleanAtClimbThrust();
    const Schedule schedule;
    for (int i = 0; i < 60 * 120 && Out().altitude < kStartAltitude; ++i) {
        HoldSpeedByPitch(schedule.Target(air_, Out().altitude));
        Step();
    }
    ASSERT_GE(Out().altitude, kStartAltitude - 30.0);

    // The flown climb from 1,500 ft.
    const double startMass = Mass();
    const double t0 = rig_->Time(), d0 = rig_->Distance(), f0 = fuel_;
    bool reached = false;
    double worstSpeed = 0.0;  // the schedule held within, after the first minute
    for (int i = 0; i < 60 * 3600; ++i) {
        HoldSpeedByPitch(schedule.Target(air_, Out().altitude));
        Step();
        const double off = std::fabs(Cas() - schedule.Target(air_, Out().altitude));
        const bool changing = std::fabs(Out().altitude - 10000.0 * kFeet) < 600.0;  // the acceleration
        if (rig_->Time() - t0 > 60.0 && !changing) worstSpeed = std::max(worstSpeed, off);
        if (Out().altitude >= kCruiseAltitude) {
            reached = true;
            break;
        }
    }
    ASSERT_TRUE(reached) << "the climb did not reach FL350; at " << Out().altitude / kFeet << " ft";
    ClimbFigures flown{rig_->Time() - t0, rig_->Distance() - d0, f0 - fuel_};

    // The predicted climb: 5 s steps of the climb-rate tables and the climb
    // flow, the tables read at the CAS of the schedule (and, for comparison,
    // at its true airspeed).
    Z26_PerformanceTablesRev14 tables;
    CPerformanceManager manager;
    auto integrate = [&](bool atTas) {
        ClimbFigures p;
        double h = kStartAltitude, weight = startMass;
        while (h < kCruiseAltitude && p.time < 7200.0) {
            const double cas = schedule.Target(air_, h);
            const double tas = air_.CasToTas(cas, h);
            const double rate = tables.GetClimbRate({h, atTas ? tas : cas, weight, 1.0});
            const double flow = manager.FuelFlowModel({2, weight, tas, h, air_.TasToMach(tas, h)});
            const double dt = 5.0;
            h += std::max(rate, 0.1) * dt;
            p.time += dt;
            p.distance += tas * dt;
            p.fuel += flow * dt;
            weight -= flow * dt;
        }
        return p;
    };
    const ClimbFigures predicted = integrate(false);
    const ClimbFigures predictedAtTas = integrate(true);

    // The cruise at two weights.
    struct Cruise {
        double mass, flownFlow, flownFuel, predictedFlow, predictedFuel, time, worstAltitude, worstMach;
    } cruises[2] = {{160000.0, 0, 0, 0, 0, 0, 0, 0}, {200000.0, 0, 0, 0, 0, 0, 0, 0}};
    leverIntegral_ = 50.0;
    for (Cruise& c : cruises) {
        SetMass(c.mass);
        for (int i = 0; i < 60 * 120; ++i) {  // settle at the level and the Mach
            HoldAltitudeAndMach(kCruiseAltitude, kCruiseMach);
            Step();
        }
        const double start = rig_->Distance(), fuelStart = fuel_, timeStart = rig_->Time();
        double flowSum = 0.0;
        int n = 0;
        while (rig_->Distance() - start < kCruiseDistance && n < 60 * 7200) {
            HoldAltitudeAndMach(kCruiseAltitude, kCruiseMach);
            Step();
            flowSum += FuelFlow();
            ++n;
            c.worstAltitude = std::max(c.worstAltitude, std::fabs(Out().altitude - kCruiseAltitude));
            c.worstMach = std::max(c.worstMach, std::fabs(Mach() - kCruiseMach));
        }
        ASSERT_GE(rig_->Distance() - start, kCruiseDistance) << "the cruise at " << c.mass << " kg did not end";
        c.time = rig_->Time() - timeStart;
        c.flownFuel = fuelStart - fuel_;
        c.flownFlow = flowSum / n;
        // The segment fuel of a 200 NM leg at the cruise flow of its start.
        const double tas = air_.MachToTas(kCruiseMach, kCruiseAltitude);
        c.predictedFlow = manager.FuelFlowModel({3, c.mass, tas, kCruiseAltitude, kCruiseMach});
        c.predictedFuel = c.predictedFlow * kCruiseDistance / tas;
    }

    const std::string folder = REPORTS_DIR;
    std::FILE* f = std::fopen((folder + "/perf-vs-flight.txt").c_str(), "w");
    ASSERT_NE(f, nullptr) << folder;
    std::fprintf(f, "Performance tables against the flown flight model (calm ISA, real engines)\n\n");
    std::fprintf(f, "Climb 1,500 ft to FL350 at %.0f kg: 250 kt / 300 kt / M0.78, climb thrust\n", startMass);
    std::fprintf(f, "(the flown speed within %.1f kt of the schedule outside the acceleration at 10,000 ft)\n",
                 worstSpeed / kKnots);
    std::fprintf(f, "%-10s %12s %12s %10s\n", "", "flown", "predicted", "difference");
    std::fprintf(f, "%-10s %10.0f s %10.0f s %10s\n", "time", flown.time, predicted.time,
                 Percent(flown.time, predicted.time).c_str());
    std::fprintf(f, "%-10s %9.1f NM %9.1f NM %10s\n", "distance", flown.distance / kNm, predicted.distance / kNm,
                 Percent(flown.distance, predicted.distance).c_str());
    std::fprintf(f, "%-10s %9.0f kg %9.0f kg %10s\n", "fuel", flown.fuel, predicted.fuel,
                 Percent(flown.fuel, predicted.fuel).c_str());
    std::fprintf(f, "(the tables read at the true airspeed instead: %.0f s %+.1f %%, %.1f NM %+.1f %%, %.0f kg %+.1f %%)\n",
                 predictedAtTas.time, (predictedAtTas.time - flown.time) / flown.time * 100.0,
                 predictedAtTas.distance / kNm, (predictedAtTas.distance - flown.distance) / flown.distance * 100.0,
                 predictedAtTas.fuel, (predictedAtTas.fuel - flown.fuel) / flown.fuel * 100.0);
    for (const Cruise& c : cruises) {
        std::fprintf(f, "\nCruise 200 NM at FL350, M%.2f, %.0f kg (%.0f s, within %.0f ft and M%.3f)\n", kCruiseMach,
                     c.mass, c.time, c.worstAltitude / kFeet, c.worstMach);
        std::fprintf(f, "%-10s %9.0f kg/h %9.0f kg/h %10s\n", "fuel flow", c.flownFlow * 3600.0,
                     c.predictedFlow * 3600.0, Percent(c.flownFlow, c.predictedFlow).c_str());
        std::fprintf(f, "%-10s %9.0f kg %11.0f kg %10s\n", "fuel", c.flownFuel, c.predictedFuel,
                     Percent(c.flownFuel, c.predictedFuel).c_str());
    }
    std::fclose(f);
    std::printf("climb flown %.0f s %.1f NM %.0f kg, predicted %.0f s %.1f NM %.0f kg\n", flown.time,
                flown.distance / kNm, flown.fuel, predicted.time, predicted.distance / kNm, predicted.fuel);
    for (const Cruise& c : cruises)
        std::printf("cruise %.0f kg: flown %.0f kg/h %.0f kg, predicted %.0f kg/h %.0f kg\n", c.mass,
                    c.flownFlow * 3600.0, c.flownFuel, c.predictedFlow * 3600.0, c.predictedFuel);
}

namespace {
// The flight management's T/C of the sample plan (EGLL 27R to EHAM at its
// cruise level, ZFW 170 t, block fuel 40 t) predicted in PREFLIGHT on a block of its own,
// with the climb speeds it predicts with.
struct PredictedClimb {
    ClimbFigures toc;
    double takeOffWeight = 0.0;
    double cruiseAltitude = 0.0;  // m
    Schedule schedule;
    std::string problem;
};

PredictedClimb PredictSampleClimb() {
    PredictedClimb p;
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    char* slots = reinterpret_cast<char*>(block.data() + PathSlotArea::kOffset);
    CopyText(slots + offsetof(PathSlotArea, navData), NAVDATA_SAMPLE_DIR, GenericBlock::kPathSlotSize);
    CopyText(slots + offsetof(PathSlotArea, fixData), (std::string(NAVDATA_SAMPLE_DIR) + "/FixesList.dat").c_str(),
             GenericBlock::kPathSlotSize);
    SetField<std::uint32_t>(block.data(), phase_of_flight::kFmgsPhase, 1);  // PREFLIGHT
    auto* in = reinterpret_cast<FmsInputBlock*>(block.data() + FmsInputBlock::kOffset);
    in->mcdu1Active = in->mcdu2Active = 1;
    in->airGround = 1;
    in->fmgsPhase = 1;
    in->clockTime = 1718755200u;
    CDualFmc fmc(block.data(), 0);
    for (int i = 0; i < 100 && !fmc.IsPowered(); ++i) fmc.Update(0.05);
    RunwayRecord runway{};
    if (!BuildSamplePlan(fmc, NAVDATA_SAMPLE_DIR, COMPANY_ROUTES_DIR, &runway, &p.problem)) return p;
    in->latitude = runway.latitude;
    in->longitude = runway.longitude;
    CDualFmc::Plan& plan = fmc.Active();
    // Until a calculation has put the T/C in and the fuel plan has reached it.
    auto planned = [&] {
        const CWayPoint* toc = fmc.HasToc() ? plan.route.GetWayPoint(plan.route.GetTocSlot()) : nullptr;
        return plan.performance.GetCalculationCount() > 1 && toc && toc->GetFuelOnBoard() > 1.0;
    };
    for (int i = 0; i < 40000 && !planned(); ++i) fmc.Update(0.05);
    const CWayPoint* start = plan.route.GetWayPoint(0);
    const CWayPoint* toc = plan.route.GetWayPoint(plan.route.GetTocSlot());
    if (!planned() || !start || !toc) {
        p.problem = "no T/C with its fuel predicted";
        return p;
    }
    p.toc.distance = toc->GetDistanceFromStart() - start->GetDistanceFromStart();
    p.toc.time = toc->GetEta() - start->GetEta();
    p.takeOffWeight = plan.data.TakeOffWeight;
    p.cruiseAltitude = plan.data.CruiseAltitude;
    p.toc.fuel = p.takeOffWeight - plan.data.ZeroFuelWeight - toc->GetFuelOnBoard();
    p.schedule.limitAltitude = plan.data.SpeedLimits.ClimbAltitude;
    p.schedule.limitSpeed = plan.data.SpeedLimits.ClimbSpeed;
    p.schedule.cas = plan.data.ClimbSpeedTargets[2];
    p.schedule.mach = plan.data.ClimbSpeedTargets[1];
    return p;
}
}  // namespace

// From brake release on 27R at the sample's take-off weight, the climb at
// climb thrust on the speeds the flight management predicts with, up to its
// cruise level: the flown T/C against the predicted one (distance, time,
// fuel). The comparison goes to build/reports/toc-vs-flight.txt; the test
// asserts that the prediction and the flight complete.
TEST_F(PerformanceVsFlightTest, TheFlownTopOfClimbAgainstThePredictedOneOnTheSamplePlan) {
    const PredictedClimb predicted = PredictSampleClimb();
    ASSERT_TRUE(predicted.problem.empty()) << predicted.problem;
    ASSERT_GT(predicted.takeOffWeight, kBaseMass);
    SetMass(predicted.takeOffWeight);
    ASSERT_TRUE(TakeOff()) << "no climb-out";
    CleanAtClimbThrust();
    // The climb rate flown through FL100, FL200 and FL300 against the climb-rate
    // tables at the same altitude, weight and true airspeed.
    struct Through {
        double feet, flown = -1.0, table = 0.0, tas = 0.0, mass = 0.0;
    } through[] = {{10000.0}, {20000.0}, {30000.0}};
    Z26_PerformanceTablesRev14 tables;
    bool reached = false;
    for (int i = 0; i < 60 * 3600 && !reached; ++i) {
        HoldSpeedByPitch(predicted.schedule.Target(air_, Out().altitude));
        Step();
        for (Through& t : through)
            if (t.flown < 0.0 && Out().altitude >= t.feet * kFeet) {
                t.flown = -Out().velocityDown / kFeet * 60.0, t.tas = Out().record.trueAirspeed, t.mass = Mass();
                t.table = tables.GetClimbRate({Out().altitude, t.tas, t.mass, 1.0}) / kFeet * 60.0;
            }
        reached = Out().altitude >= predicted.cruiseAltitude;
    }
    ASSERT_TRUE(reached) << "the climb did not reach the plan's " << predicted.cruiseAltitude / kFeet << " ft; at "
                         << Out().altitude / kFeet << " ft";
    const ClimbFigures flown{rig_->Time() - rollStart_[0], rig_->Distance() - rollStart_[1], rollStart_[2] - fuel_};

    const std::string folder = REPORTS_DIR;
    std::FILE* f = std::fopen((folder + "/toc-vs-flight.txt").c_str(), "w");
    ASSERT_NE(f, nullptr) << folder;
    std::fprintf(f, "The sample plan's T/C (EGLL 27R, FL%03.0f) flown against the prediction (calm ISA, real engines)\n",
                 predicted.cruiseAltitude / kFeet / 100.0);
    std::fprintf(f, "take-off weight %.0f kg; %.0f kt below %.0f ft, then %.0f kt / M%.3f at climb thrust\n\n",
                 predicted.takeOffWeight, predicted.schedule.limitSpeed / kKnots, predicted.schedule.limitAltitude / kFeet,
                 predicted.schedule.cas / kKnots, predicted.schedule.mach);
    std::fprintf(f, "%-10s %12s %12s %10s\n", "", "flown", "predicted", "difference");
    std::fprintf(f, "%-10s %10.0f s %10.0f s %10s\n", "time", flown.time, predicted.toc.time,
                 Percent(flown.time, predicted.toc.time).c_str());
    std::fprintf(f, "%-10s %9.1f NM %9.1f NM %10s\n", "distance", flown.distance / kNm, predicted.toc.distance / kNm,
                 Percent(flown.distance, predicted.toc.distance).c_str());
    std::fprintf(f, "%-10s %9.0f kg %9.0f kg %10s\n", "fuel", flown.fuel, predicted.toc.fuel,
                 Percent(flown.fuel, predicted.toc.fuel).c_str());
    std::fprintf(f, "\nClimb rate through each level, the tables at the flown true airspeed and weight\n");
    for (const Through& t : through)
        std::fprintf(f, "FL%03.0f      %6.0f ft/min %6.0f ft/min %10s  (%.0f kt TAS, %.0f kg)\n", t.feet / 100.0, t.flown,
                     t.table, Percent(t.flown, t.table).c_str(), t.tas / kKnots, t.mass);
    std::fclose(f);
    std::printf("T/C flown %.0f s %.1f NM %.0f kg, predicted %.0f s %.1f NM %.0f kg\n", flown.time, flown.distance / kNm,
                flown.fuel, predicted.toc.time, predicted.toc.distance / kNm, predicted.toc.fuel);
}

// The sample's cruise weight (205 t) at FL310 and FL350 on the cruise Mach
// the flight management gives it (M0.749), in calm ISA air: the engines' fuel
// flow, settled at thrust equal to drag, against the cruise fuel-flow tables.
// The figures go to build/reports/cruise-vs-flight.txt; the test asserts that
// both levels are flown.
TEST_F(PerformanceVsFlightTest, TheSampleCruiseWeightAgainstTheCruiseFuelFlowTables) {
    constexpr double kMass = 205000.0, kMach = 0.749;
    ASSERT_TRUE(TakeOff()) << "no climb-out";
    CleanAtClimbThrust();
    const Schedule schedule;
    Z26_PerformanceTablesRev14 tables;
    struct Level {
        double feet, flow = 0.0, table = 0.0, thrust = 0.0, drag = 0.0, mass = 0.0, mach = 0.0;
    } levels[] = {{31000.0}, {35000.0}};
    for (Level& l : levels) {
        for (int i = 0; i < 60 * 3600 && Out().altitude < l.feet * kFeet; ++i) {
            HoldSpeedByPitch(schedule.Target(air_, Out().altitude));
            Step();
        }
        ASSERT_GE(Out().altitude, l.feet * kFeet - 30.0) << "the climb did not reach FL" << l.feet / 100.0;
        // Twenty minutes to settle at the level and the Mach, then one watched.
        SetMass(kMass);
        for (int i = 0; i < 60 * 1200; ++i) {
            HoldAltitudeAndMach(l.feet * kFeet, kMach);
            Step();
        }
        const int steps = 60 * 60;
        for (int i = 0; i < steps; ++i) {
            HoldAltitudeAndMach(l.feet * kFeet, kMach);
            Step();
            l.flow += FuelFlow() * 3600.0 / steps, l.thrust += Thrust() / steps, l.drag += Drag() / steps;
            l.mach += Mach() / steps;
        }
        l.mass = Mass();
        l.table = tables.GetFuelFlow(l.mass, l.feet * kFeet, l.mach) * 3600.0;
        // On to the next level at climb thrust.
        SetD(pilot_fields::kThrustLeverDemand, kClimbLever);
        SetD(pilot_fields::kThrustLeverDemand + 8, kClimbLever);
        vsIntegral_ = 0.0;
    }

    const std::string folder = REPORTS_DIR;
    std::FILE* f = std::fopen((folder + "/cruise-vs-flight.txt").c_str(), "w");
    ASSERT_NE(f, nullptr) << folder;
    std::fprintf(f, "The sample's cruise weight on its cruise Mach M%.3f against the cruise fuel-flow tables "
                 "(calm ISA, real engines)\n\n", kMach);
    std::fprintf(f, "%-7s %9s %12s %12s %10s %12s %12s\n", "", "Mach", "flown", "tables", "difference", "thrust",
                 "drag");
    for (const Level& l : levels) {
        std::fprintf(f, "FL%03.0f   %9.3f %7.0f kg/h %7.0f kg/h %10s %9.1f kN %9.1f kN  (%.0f kg)\n", l.feet / 100.0,
                     l.mach, l.flow, l.table, Percent(l.flow, l.table).c_str(), l.thrust / 1000.0, l.drag / 1000.0,
                     l.mass);
        std::printf("cruise FL%03.0f M%.3f %.0f kg: flown %.0f kg/h, tables %.0f kg/h (thrust %.1f kN, drag %.1f kN)\n",
                    l.feet / 100.0, l.mach, l.mass, l.flow, l.table, l.thrust / 1000.0, l.drag / 1000.0);
    }
    std::fclose(f);
}
