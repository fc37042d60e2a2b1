#pragma once
// The sensors flown: the flight rig with the radio altimeters and the ADIRS
// every step and the navigation radios on steps 2 modulo 4 with 4 dt, the
// surveillance computer of the test in its scheduler slot, the terrain fed
// to the terrain model as the terrain program feeds it (its block's counter
// and value, through the main program's exchange), and a simple autopilot of
// the test's own that holds a vertical speed with the stick and a speed with
// the thrust. GpwsFlightTest flies the GPWS on steps 1 modulo 4 with 4 dt.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "CTrnShm.h"
#include "FlightControlFields.h"
#include "FlightRig.h"
#include "GpwsRig.h"
#include "PilotModelFields.h"
#include "SimManager.h"
#include "Terrain.h"
#include "TerrainExchange.h"
#include "TerrainOut.h"

class SensorFlightTest : public NavSensorTest {
protected:
    static constexpr double kFuel = 20000.0;
    static constexpr double kFpm = 196.848;

    void SetUp() override {
        NavSensorTest::SetUp();
        gpws_rig::WriteAircraftBytes(block_);
        Set<std::int32_t>(GenericBlock::kIterationRate, 60);
        Set<double>(survinputs::kNearestAirportDistance, 50000.0);
        flight_ = std::make_unique<FlightRig>(block_, kFuel);
        terrainShm_ = std::make_unique<CTrnShm>();
        exchange_ = std::make_unique<TerrainExchange>(block_, terrainShm_->GetView());
        for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kNav);
        Rig();
    }
    void TearDown() override {
        exchange_.reset();
        terrainShm_.reset();
        rig_.reset();
        flight_.reset();
        SharedBlock::Remove(CTrnShm::kName);
        NavSensorTest::TearDown();
    }

    // One model step: the flight, the exchange after it, the sensors, the GPWS.
    void Step() {
        terrainValue_ += std::clamp(terrainTarget_ - terrainValue_, -terrainRate_ * FlightRig::kDt,
                                    terrainRate_ * FlightRig::kDt);
        auto* t = static_cast<unsigned char*>(terrainShm_->GetView());
        SetField<std::uint32_t>(t, TerrainBlock::kUpdateCounter, ++terrainCounter_);
        SetField<std::int32_t>(t, TerrainBlock::kTerrainValue, static_cast<std::int32_t>(std::lround(terrainValue_)));
        if (onStep_) onStep_();
        Autopilot();
        flight_->Step();
        exchange_->Exchange();
        if (++cycle_ > 15) cycle_ = 0;
        rig_->radioAltimeter.Iterate(FlightRig::kDt);
        rig_->adirs.Iterate(FlightRig::kDt);
        if (cycle_ % 4 == 2) rig_->radios.Iterate(4.0 * FlightRig::kDt);
        time_ += FlightRig::kDt;
        Surveillance(cycle_);
    }
    // The test's computer in its slot of the step of the cycle.
    virtual void Surveillance(int cycle) = 0;
    // A flight begins: the computer starts afresh.
    virtual void NewFlight() {}
    void Fly(double seconds) {
        const long n = std::lround(seconds / FlightRig::kDt);
        for (long i = 0; i < n; ++i) Step();
    }
    // Until the condition holds, at most the time; false when it never did.
    bool FlyUntil(const std::function<bool()>& done, double seconds) {
        const long n = std::lround(seconds / FlightRig::kDt);
        for (long i = 0; i < n; ++i) {
            Step();
            if (done()) return true;
        }
        return false;
    }

    // The start of a flight: the ADIRUs aligned and their air data on the bus
    // on the ground, then the aircraft trimmed at the place, height above the
    // terrain and speed in its configuration, and a minute of level flight so
    // that the terrain model follows the terrain program.
    void Start(double latitude, double longitude, double heading, double heightFeet, double terrain, double knots,
               bool gearDown, int flapLever) {
        if (!aligned_) {
            terrainTarget_ = terrainValue_ = terrain;
            Set<std::uint8_t>(GenericBlock::kQuickAdiruAlign, 1);
            Fly(16 * FlightRig::kDt);
            Set<std::uint8_t>(GenericBlock::kQuickAdiruAlign, 0);
            Fly(22.0);
            aligned_ = true;
        }
        Hold(0.0);
        flight_->SetGearDown(gearDown);
        for (int i = 0; i < flight_control_fields::kFlapLeverDetentCount; ++i)
            Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + i, i == flapLever);
        Set<std::int32_t>(survinputs::kFlapConfiguration, flapLever);
        const double altitude = terrain + heightFeet * gpws_rig::kFeet;
        speed_ = knots * gpws_rig::kKnot;
        flight_->SetThrust(0.0);
        for (int pass = 0; pass < 4; ++pass) {
            Trim(latitude, longitude, heading, altitude);
            flight_->SetThrust(flight_->GetThrust() - flight_->Out().record.totalMass * flight_->Out().ax);
        }
        Trim(latitude, longitude, heading, altitude);
        thrust_ = flight_->GetThrust();
        pitchTrim_ = flight_->Out().record.pitchDeg;
        NewFlight();
        autopilot_ = true;
        verticalTarget_ = 0.0;
        integral_ = 0.0;
        // The terrain model holds its elevation for its first 50 s in the air
        // and then follows the terrain program: held at the model's elevation
        // until then, the terrain moves to the start's at 4 m/s, slowly
        // enough for no alert; then the height rate settles.
        Terrain& model = *flight_->Environment().GetTerrain();
        terrainValue_ = terrainTarget_ = model.GetTerrainElevation();
        FlyUntil([&] { return model.GetAccumulator() >= 400.0; }, 70.0);
        TerrainTo(terrain, 4.0);
        FlyUntil([&] { return std::fabs(D(terrain_out::kTerrainAltitude) - terrain) < 0.5; }, 200.0);
        Fly(15.0);
    }
    void Trim(double latitude, double longitude, double heading, double altitude) {
        autopilot_ = false;
        SimManager manager(block_);
        manager.RepositionInAir({latitude, longitude, heading, altitude, kFuel, speed_, 2.0, 0.0, 0.0, 0.0});
        for (int i = 0; i < 60 * 300 && Byte(GenericBlock::kRepositionInProgress); ++i) Step();
        Set<std::int32_t>(GenericBlock::kSimStateWord, 3);
        OnGround(false);
    }
    // The vertical speed (ft/min, climb positive) the autopilot holds, reached at 1000 ft/min per second.
    void Hold(double fpm) { verticalCommand_ = fpm; }
    void TerrainTo(double target, double rate) {
        terrainTarget_ = target;
        terrainRate_ = rate;
    }

    double VerticalFpm() const { return -D(42712) * kFpm; }

    std::unique_ptr<FlightRig> flight_;
    std::function<void()> onStep_;
    double time_ = 0.0;

private:
    void Autopilot() {
        if (!autopilot_) return;
        const double step = 1000.0 * FlightRig::kDt;
        verticalTarget_ += std::clamp(verticalCommand_ - verticalTarget_, -step, step);
        const FlightModelOutputArea& o = flight_->Out();
        const double tas = std::max(o.record.trueAirspeed, 1.0);
        // The air data's vertical speed, the one the GPWS reads, once the ADRs publish it.
        const double air = airDataFeedback_ ? Signal(gpws_rig::kAltitudeRate) : std::nan("");
        const double vs = std::isfinite(air) ? air : -D(42712);
        const double target = std::asin(std::clamp(verticalTarget_ / kFpm / tas, -0.5, 0.5));
        const double path = std::asin(std::clamp(vs / tas, -1.0, 1.0));
        // An attitude loop inside a flight-path loop.
        const double error = (target - path) * 57.29577951308232;
        integral_ = std::clamp(integral_ + error * FlightRig::kDt, -20.0, 20.0);
        const double pitchTarget = pitchTrim_ + gains_[2] * error + gains_[3] * integral_;
        const double pitch = o.record.pitchDeg;
        Set<double>(pilot_fields::kPitchDemand,
                    std::clamp(gains_[0] * (pitchTarget - pitch) - gains_[1] * o.q * 57.29577951308232, -40.0, 40.0));
        thrust_ = std::clamp(thrust_ + 3000.0 * (speed_ - tas) * FlightRig::kDt, 0.0, 600000.0);
        flight_->SetThrust(std::clamp(thrust_ + 20000.0 * (speed_ - tas), 0.0, 600000.0));
    }

    std::unique_ptr<CTrnShm> terrainShm_;
    std::unique_ptr<TerrainExchange> exchange_;
    std::uint32_t terrainCounter_ = 0;
    double terrainValue_ = 0.0;
    double terrainTarget_ = 0.0;
    double terrainRate_ = 1000.0;
    int cycle_ = 0;
    bool autopilot_ = false;
    bool aligned_ = false;
    double speed_ = 0.0;
    double thrust_ = 0.0;
    double verticalCommand_ = 0.0;
    double verticalTarget_ = 0.0;
    double integral_ = 0.0;

    // Stick per degree of pitch error and per degree per second of pitch
    // rate; pitch per degree of flight-path error and of its integral.
    double gains_[4] = {8.0, 8.0, 2.0, 0.5};
    double pitchTrim_ = 0.0;

protected:
    // Mode 1 reads the air data's vertical speed: the autopilot may hold that one.
    bool airDataFeedback_ = false;
};

class GpwsFlightTest : public SensorFlightTest {
protected:
    void TearDown() override {
        gpws_.reset();
        SensorFlightTest::TearDown();
    }
    void Surveillance(int cycle) override {
        if (cycle % 4 != 1 || !gpws_) return;
        gpws_->Iterate(4.0 * FlightRig::kDt);
        if (onGpwsStep_) onGpwsStep_();
    }
    // A computer of its own for each flight: the jump of the trim is no terrain closing.
    void NewFlight() override {
        gpws_ = std::make_unique<Z26_Gpws>(block_);
        gpws_->Initialise();
    }

    std::int32_t Sound() const { return GetField<std::int32_t>(block_, GpwsArea::kOffset); }
    Z26_Gpws& Gpws() { return *gpws_; }

    std::unique_ptr<Z26_Gpws> gpws_;
    std::function<void()> onGpwsStep_;
};
