#pragma once
// The flight model run together as the aircraft-model scheduler runs it, on a
// generic block of the caller's: the environment, the real-time atmosphere,
// the flight controls, the equations of motion twice per step at dt/2, the
// aerodynamics on even steps with 2 dt, the flaps every fourth step, the
// extra pass while the equations of motion trim, and the pilot model last.
//
// The landing gear is not built yet: a spring-damper gear with rolling
// friction on the runway stands in for it. The engines are a stand-in too
// unless the test hands the rig its engine models: thrust along the body x
// axis, from the thrust levers or as set by the test.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "AeroInputFields.h"
#include "AeroOutputArea.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "EnvironmentModel.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Eqm.h"
#include "OptionFields.h"
#include "PilotModel.h"
#include "PilotModelFields.h"
#include "RealTimeAtmosphere.h"
#include "StartupPause.h"
#include "UndercarriageOut.h"
#include "Weather.h"
#include "Z26_Aero.h"
#include "Z26_EnginesOut.h"
#include "Z26_FlapSys.h"
#include "Z26_FltCtls.h"

class FlightRig {
public:
    static constexpr double kDt = 1.0 / 60.0;
    static constexpr double kRunwayElevation = 93.75;  // m
    static constexpr double kMaxThrustPerEngine = 300000.0;  // N at a lever of 100

    // A gear leg: contact point in body axes from the centre of gravity (m),
    // spring (N/m) and damper (N s/m).
    struct Leg {
        double x, y, z;
        double spring, damper;
        double compression;
    };

    enum class Thrust { kFixed, kFromLevers, kModels };

    // The real engine models, called from their scheduler slots: the engines
    // on odd steps with 2 dt, the thrust levers on step mod 4 = 3 with 4 dt,
    // both with dt in the trim pass (levers first).
    class EngineModels {
    public:
        virtual ~EngineModels() = default;
        virtual void Engines(double dt) = 0;
        virtual void Levers(double dt) = 0;
    };

    FlightRig(void* block, double fuel) : block_(block) {
        SetStartupPause(NoPause);
        GenericBlock::AreaAt<OptionFieldArea>(block_)->aircraft = 8;
        SetField<double>(block_, GenericBlock::kTerrainAltitude, kRunwayElevation);
        SetField<double>(block_, GenericBlock::kEnvPO, 101325.0);
        SetField<double>(block_, GenericBlock::kEnvTO, 288.15);
        SetField<double>(block_, GenericBlock::kSpeedFactor, 1.0);
        GenericBlock::AreaAt<FuelQuantityArea>(block_)->totalFuel = fuel;
        environment_.Initialise(nullptr, block_);
        // Calm air: the clock values first, since taking them sets a wind factor.
        environment_.GetWeather()->TakeClockValues(1718800000);
        environment_.SetCalmStandardDay();
        environment_.GetWeather()->SetWindFactor(0.0);
        environment_.GetWeather()->SetSurfaceWind(0.0, 0.0);

        atmosphere_ = new RealTimeAtmosphere(block_);
        aero_ = new Z26_Aero(block_);
        aero_->Initialise();
        eqm_ = new KTP0001_02_Eqm(block_);
        KTP0001_02_Eqm::RegisterRevisions();
        afcs_ = new CAfcs(block_);
        afcs_->SetAircraftFit(8);
        controls_ = new Z26_FltCtls(block_);
        controls_->Initialise();
        flaps_ = new Z26_FlapSys(block_);
        flaps_->Initialise();
        pilot_.SetDefaults();
        pilot_.SetState(0);
        // Main gear a little behind the centre of gravity, nose gear far ahead.
        legs_[0] = {-1.5, -5.5, 4.5, 2.6e6, 6.0e5, 0.0};
        legs_[1] = {-1.5, 5.5, 4.5, 2.6e6, 6.0e5, 0.0};
        legs_[2] = {22.0, 0.0, 4.5, 4.0e5, 1.0e5, 0.0};
    }
    ~FlightRig() {
        delete flaps_;
        delete controls_;
        delete afcs_;
        delete eqm_;
        delete aero_;
        delete atmosphere_;
        SetStartupPause(nullptr);
    }
    FlightRig(const FlightRig&) = delete;
    FlightRig& operator=(const FlightRig&) = delete;

    // One model step: environment, scheduler, pilot model.
    void Step(double dt = kDt) {
        environment_.Iterate(dt);
        const std::int32_t word = Out().record.stateWord;
        if (word >= 2 && word <= 4) {
            controls_->SetReset(true);
            atmosphere_->Iterate();
            EquationsOfMotion(step_);
            aero_->Iterate(step_);
            if (models_) models_->Levers(step_);
            Engines(step_);
        } else {
            controls_->SetReset(false);
        }
        step_ = dt;
        if (++cycle_ > 15) cycle_ = 0;
        atmosphere_->Iterate();
        afcs_->Iterate(dt);
        controls_->Iterate(dt);
        Gear(dt / 2.0);
        EquationsOfMotion(dt / 2.0);
        Gear(dt / 2.0);
        EquationsOfMotion(dt / 2.0);
        if (cycle_ % 2 == 0)
            aero_->Iterate(2.0 * dt);
        else
            Engines(2.0 * dt);
        if (cycle_ % 4 == 3) {
            flaps_->Iterate(4.0 * dt);
            if (models_) models_->Levers(4.0 * dt);
        }
        pilot_.Iterate(block_, dt);
        time_ += dt;
    }
    void Run(double seconds) {
        const int n = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < n; ++i) Step();
    }

    // Thrust of both engines together along the body x axis.
    void SetThrust(double total) {
        thrustMode_ = Thrust::kFixed;
        thrust_ = total;
        Engines(0.0);
    }
    void ThrustFromLevers() { thrustMode_ = Thrust::kFromLevers; }
    void ThrustFromModels(EngineModels* models) {
        thrustMode_ = Thrust::kModels;
        models_ = models;
    }
    double GetThrust() const { return thrust_; }

    void SetGearDown(bool down) {
        gearDown_ = down;
        SetField<double>(block_, aero_fields::kGearLeg1, down ? 1.0 : 0.0);
        SetField<double>(block_, aero_fields::kGearLeg2, down ? 1.0 : 0.0);
        if (!down) std::memset(GenericBlock::AreaAt<GearForcesArea>(block_), 0, sizeof(GearForcesArea));
    }
    bool OnGround() const {
        for (const Leg& l : legs_)
            if (l.compression > 0.0) return true;
        return false;
    }

    const FlightModelOutputArea& Out() const { return *GenericBlock::AreaAt<FlightModelOutputArea>(block_); }
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }
    double Time() const { return time_; }
    // Distance travelled over the ground since construction (m).
    double Distance() const { return distance_; }

    Z26_Aero& Aero() { return *aero_; }
    KTP0001_02_Eqm& Eqm() { return *eqm_; }
    Z26_FltCtls& Controls() { return *controls_; }
    Z26_FlapSys& Flaps() { return *flaps_; }
    PilotModel& Pilot() { return pilot_; }
    EnvironmentModel& Environment() { return environment_; }

    // The state word that the call ending the last trim left, and the
    // pitching-moment coefficient that the last pitching-moment stage ended on.
    int TrimEndWord() const { return trimEndWord_; }
    double TrimEndCm() const { return trimEndCm_; }

private:
    static void NoPause(int) {}

    void EquationsOfMotion(double dt) {
        const bool trimming = GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress) != 0;
        const double cm = D(GenericBlock::kAeroOutputArea + offsetof(AeroOutputArea, Cm));
        const bool cmStage = eqm_->GetTrimStage() == KTP0001_02_Eqm::kCm;
        eqm_->Iterate(dt);
        if (trimming && cmStage && eqm_->GetTrimStage() != KTP0001_02_Eqm::kCm) trimEndCm_ = cm;
        if (trimming && !GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress))
            trimEndWord_ = Out().record.stateWord;
    }

    void Engines(double dt) {
        if (thrustMode_ == Thrust::kModels) {
            if (models_) models_->Engines(dt);
            return;
        }
        EngineForcesArea& e = *GenericBlock::AreaAt<EngineForcesArea>(block_);
        if (thrustMode_ == Thrust::kFromLevers) {
            double total = 0.0;
            for (std::size_t i = 0; i < 2; ++i) {
                const double lever = std::clamp(D(pilot_fields::kThrustLeverDemand + 8 * i), 0.0, 100.0);
                total += lever / 100.0 * kMaxThrustPerEngine;
                SetField<double>(block_, GenericBlock::kEngine1N1 + GenericBlock::kEngineOutputStride * i,
                                 20.0 + 0.8 * lever);
            }
            thrust_ = total;
        }
        e.forceX = thrust_;
        e.forceY = e.forceZ = 0.0;
        e.rollingMoment = e.pitchingMoment = e.yawingMoment = 0.0;
    }

    // Spring-damper legs on a flat runway, rolling friction along the body x
    // axis and tyre side force against sideways sliding.
    void Gear(double dt) {
        const FlightModelOutputArea& o = Out();
        distance_ += o.record.groundSpeed * dt;
        if (!gearDown_) return;
        const double theta = o.pitch, phi = o.roll;
        const double height = o.altitude - D(GenericBlock::kTerrainAltitude);
        double F[3] = {}, M[3] = {};
        for (Leg& l : legs_) {
            const double down = -std::sin(theta) * l.x + std::cos(theta) * std::sin(phi) * l.y +
                                std::cos(theta) * std::cos(phi) * l.z;
            const double compression = std::max(0.0, down - height);
            const double rate = dt > 0.0 ? (compression - l.compression) / dt : 0.0;
            l.compression = compression;
            if (compression <= 0.0) continue;
            const double normal = std::max(0.0, l.spring * compression + l.damper * rate);
            double f[3] = {normal * std::sin(theta), -normal * std::sin(phi) * std::cos(theta),
                           -normal * std::cos(phi) * std::cos(theta)};
            f[0] += -0.015 * normal * std::tanh(o.u / 0.5);
            f[1] += -std::clamp(3.0e5 * o.v, -0.5 * normal, 0.5 * normal);
            for (int i = 0; i < 3; ++i) F[i] += f[i];
            M[0] += l.y * f[2] - l.z * f[1];
            M[1] += l.z * f[0] - l.x * f[2];
            M[2] += l.x * f[1] - l.y * f[0];
        }
        GearForcesArea& g = *GenericBlock::AreaAt<GearForcesArea>(block_);
        g.forceX = F[0];
        g.forceY = F[1];
        g.forceZ = F[2];
        g.rollingMoment = M[0];
        g.pitchingMoment = M[1];
        g.yawingMoment = M[2];
    }

    void* block_;
    EnvironmentModel environment_;
    RealTimeAtmosphere* atmosphere_ = nullptr;
    Z26_Aero* aero_ = nullptr;
    KTP0001_02_Eqm* eqm_ = nullptr;
    CAfcs* afcs_ = nullptr;
    Z26_FltCtls* controls_ = nullptr;
    Z26_FlapSys* flaps_ = nullptr;
    PilotModel pilot_;
    Leg legs_[3];
    bool gearDown_ = false;
    Thrust thrustMode_ = Thrust::kFixed;
    EngineModels* models_ = nullptr;
    double thrust_ = 0.0;
    double step_ = 0.0;
    std::uint16_t cycle_ = 0;
    double time_ = 0.0;
    double distance_ = 0.0;
    int trimEndWord_ = -1;
    double trimEndCm_ = 0.0;
};
