#pragma once
// The flight model run together as the aircraft-model scheduler runs it, on a
// generic block of the caller's: the environment, the real-time atmosphere,
// the autopilot, the flight controls, the radio altimeters and the ADIRS
// every step, the equations of motion twice per step at dt/2, the
// aerodynamics on even steps with 2 dt, the hydraulics and the flaps every
// fourth step, the extra pass while the equations of motion trim, and the
// pilot model last.
//
// The rig's own simple engines run unless the test hands the rig the engine
// models: thrust along the body x axis, from the thrust levers or as set by the test,
// with both engines running. The landing gear is the program's, at its rate:
// twice per step, each call before the flight model's half step. The rig
// writes what the electrical network would (every bus, supply point and
// annunciator supply powered) and what the overhead panels would (the
// flight-control computers' push buttons in, the hydraulic pump push buttons
// in, the ADIRS in NAV, the speed brake lever retracted), and the ADIRUs
// start aligned. With its own simple engines it writes their N2 of
// 60 % and their running bytes; the hydraulic systems start settled at their
// 3000 psi, as after a minute on the engine pumps.
#include <algorithm>
#include <cmath>

#include "AeroOutputArea.h"
#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "EnvironmentModel.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Eqm.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "LandingGearFields.h"
#include "OptionFields.h"
#include "PilotModel.h"
#include "PilotModelFields.h"
#include "RealTimeAtmosphere.h"
#include "StartupPause.h"
#include "TerrainOut.h"
#include "Weather.h"
#include "WeatherOutputArea.h"
#include "Z26_Adirs.h"
#include "Z26_Aero.h"
#include "Z26_EnginesOut.h"
#include "Z26_FlapSys.h"
#include "Z26_FltCtls.h"
#include "Z26_Hyd.h"
#include "UndercarriageOut.h"
#include "Z26_LndGear.h"

class FlightRig {
public:
    static constexpr double kDt = 1.0 / 60.0;
    static constexpr double kRunwayElevation = 93.75;  // m
    static constexpr double kMaxThrustPerEngine = 300000.0;  // N at a lever of 100
    static constexpr int kHydraulicsSettleSteps = 900;       // 60 s of the hydraulics' slot
    static constexpr double kStandInN2 = 60.0;               // %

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
        SetField<double>(block_, terrain_out::kTerrainAltitude, kRunwayElevation);
        SetField<double>(block_, weather_out::kEnvPO, 101325.0);
        SetField<double>(block_, weather_out::kEnvTO, 288.15);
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
        PowerAndPanels();
        afcs_ = new CAfcs(block_);
        afcs_->SetAircraftFit(8);
        controls_ = new Z26_FltCtls(block_);
        controls_->Initialise();
        flaps_ = new Z26_FlapSys(block_);
        flaps_->Initialise();
        gear_ = new Z26_LndGear(block_);
        gear_->Initialise();
        hydraulics_ = new Z26_Hyd(block_);
        hydraulics_->Initialise();
        SettleHydraulics();
        radioAltimeter_ = new KTP0001_02_RadioAltimeter(block_);
        adirs_ = new Z26_Adirs(block_);
        adirs_->Initialise();
        SetGearDown(false);
        pilot_.SetDefaults();
        pilot_.SetState(0);
        // The ADIRUs aligned from the first step.
        SetField<std::uint8_t>(block_, GenericBlock::kQuickAdiruAlign, 1);
        quickAlignSteps_ = 16;
    }
    ~FlightRig() {
        delete adirs_;
        delete radioAltimeter_;
        delete hydraulics_;
        delete gear_;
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

    // One model step: environment, scheduler, pilot model. The pilot model
    // looks at the AP push-buttons before the scheduler, as in the program.
    void Step(double dt = kDt) {
        environment_.Iterate(dt);
        pilot_.ReleaseForAutopilotPush(block_);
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
        if (autopilotRunning_) afcs_->Iterate(dt);
        controls_->Iterate(dt);
        radioAltimeter_->Iterate(dt);
        adirs_->Iterate(dt);
        if (quickAlignSteps_ > 0 && --quickAlignSteps_ == 0)
            SetField<std::uint8_t>(block_, GenericBlock::kQuickAdiruAlign, 0);
        Gear(dt / 2.0);
        EquationsOfMotion(dt / 2.0);
        Gear(dt / 2.0);
        EquationsOfMotion(dt / 2.0);
        if (cycle_ % 2 == 0)
            aero_->Iterate(2.0 * dt);
        else
            Engines(2.0 * dt);
        if (cycle_ % 4 == 2) hydraulics_->Iterate(4.0 * dt);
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

    // The gear lever, and the gear put down and locked or up and locked at
    // the next gear call, as an initial condition puts it.
    void SetGearDown(bool down) {
        SetField<std::uint8_t>(block_, landing_gear_fields::kGearLever, down ? 0 : 1);
        SetField<std::uint8_t>(block_, undercarriage_fields::kGearIcValid, 1);
        SetField<double>(block_, undercarriage_fields::kGearIcValue, down ? 1.0 : 0.0);
    }
    // Only the lever: the gear follows its sequence.
    void SetGearLever(bool down) { SetField<std::uint8_t>(block_, landing_gear_fields::kGearLever, down ? 0 : 1); }
    bool OnGround() const { return gear_->IsOnGround(); }

    const FlightModelOutputArea& Out() const { return *GenericBlock::AreaAt<FlightModelOutputArea>(block_); }
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }
    double Time() const { return time_; }
    // Distance travelled over the ground since construction (m).
    double Distance() const { return distance_; }

    Z26_Aero& Aero() { return *aero_; }
    CAfcs& Afcs() { return *afcs_; }
    KTP0001_02_Eqm& Eqm() { return *eqm_; }
    Z26_FltCtls& Controls() { return *controls_; }
    Z26_FlapSys& Flaps() { return *flaps_; }
    Z26_LndGear& LandingGear() { return *gear_; }
    Z26_Hyd& Hydraulics() { return *hydraulics_; }
    // A hydraulic system (0 green, 1 blue, 2 yellow) loses its engine pumps
    // (their malfunction records); its pressure then bleeds away.
    void FailHydraulicPumps(int system) {
        static constexpr int kRecords[3][2] = {{7, 8}, {10, 10}, {9, 9}};
        for (int r : kRecords[system < 0 ? 0 : (system > 2 ? 2 : system)])
            static_cast<std::uint8_t*>(block_)[137008 + 80 * static_cast<std::size_t>(r) + 48] = 1;
    }
    Z26_Adirs& Adirs() { return *adirs_; }
    PilotModel& Pilot() { return pilot_; }
    EnvironmentModel& Environment() { return environment_; }

    // The state word that the call ending the last trim left, and the
    // pitching-moment coefficient that the last pitching-moment stage ended on.
    int TrimEndWord() const { return trimEndWord_; }
    double TrimEndCm() const { return trimEndCm_; }

    // Without the autopilot model the test writes its engaged bytes and commands.
    void SetAutopilotRunning(bool on) { autopilotRunning_ = on; }
    // Both engines' running bytes, as the engine models would write them.
    void SetEnginesRunning(bool one, bool two) {
        SetField<std::uint8_t>(block_, engines_out::kEngine1Running, one);
        SetField<std::uint8_t>(block_, engines_out::kEngine2Running, two);
    }
    // The thrust-lever angle (degrees) and its detent code of both levers, as
    // the throttle box and the autothrust publish them.
    void SetLevers(double angle) {
        for (std::size_t i = 0; i < 2; ++i) {
            SetField<double>(block_, 47840 + 48 * i, angle);
            SetField<std::int32_t>(block_, 47936 + 4 * i, Detent(angle));
            SetField<std::int32_t>(block_, 50240 + 4 * i, Detent(angle));
        }
    }
    static std::int32_t Detent(double angle) {
        if (angle >= 98.0) return 5;  // TOGA
        if (angle >= 81.0) return 8;
        if (angle >= 77.0) return 4;  // MCT
        if (angle > 63.0) return 7;
        if (angle >= 57.0) return 6;  // CL
        if (angle > 3.0) return 3;
        return 2;                     // IDLE
    }

private:
    static void NoPause(int) {}

    void PowerAndPanels() {
        auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block_);
        for (int bus = 0; bus < kBusCount; ++bus) {
            buses->bus[bus].powered = 1;
            buses->bus[bus].voltage = bus <= kBusAcStatInv ? 115.0 : 28.0;
            buses->bus[bus].sourceId = bus == kBusAc2 || bus == kBusDc2 ? kSourceGen2 : kSourceGen1;
        }
        auto* consumers = GenericBlock::AreaAt<ElecConsumerPower>(block_);
        for (std::uint8_t& c : consumers->supplied) c = 1;
        auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_);
        supplies->bankSys1 = supplies->bankSys2 = supplies->bankStInv = supplies->bankEss = AnnunciatorSupplyArea::kDim;
        for (std::uint8_t& u : supplies->unit) u = AnnunciatorSupplyArea::kDim;
        auto* bytes = static_cast<std::uint8_t*>(block_);
        for (std::size_t b : {97263, 97264, 97265, 97275, 97276, 97277}) bytes[b] = 1;  // F/CTL push buttons in
        SetField<std::uint32_t>(block_, 97804, 1);  // speed brake lever retracted
        SetEnginesRunning(true, true);
        SetField<double>(block_, engines_out::kEngine1N1 + 8, kStandInN2);
        SetField<double>(block_, engines_out::kEngine1N1 + 8 + EngineOutputArea::kStride, kStandInN2);
        for (std::size_t b = 97178; b <= 97184; ++b) bytes[b] = 1;  // hydraulic pump push buttons in
        SetLevers(0.0);
    }

    // A minute on the engine pumps standing on the ground, before the engines
    // count as running, so that the start-up reports no system lost.
    void SettleHydraulics() {
        auto* bytes = static_cast<std::uint8_t*>(block_);
        for (std::size_t b : {49108, 49109, 49110}) bytes[b] = 1;
        SetEnginesRunning(false, false);
        for (int i = 0; i < kHydraulicsSettleSteps; ++i) hydraulics_->Iterate(4.0 * kDt);
        for (std::size_t b : {49108, 49109, 49110}) bytes[b] = 0;
        SetEnginesRunning(true, true);
    }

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
                SetField<double>(block_, engines_out::kEngine1N1 + EngineOutputArea::kStride * i,
                                 20.0 + 0.8 * lever);
            }
            thrust_ = total;
            SetLevers(std::clamp(D(pilot_fields::kThrustLeverDemand), 0.0, 100.0));
        }
        e.forceX = thrust_;
        e.forceY = e.forceZ = 0.0;
        e.rollingMoment = e.pitchingMoment = e.yawingMoment = 0.0;
    }

    void Gear(double dt) {
        distance_ += Out().record.groundSpeed * dt;
        gear_->Iterate(dt);
    }

    void* block_;
    EnvironmentModel environment_;
    RealTimeAtmosphere* atmosphere_ = nullptr;
    Z26_Aero* aero_ = nullptr;
    KTP0001_02_Eqm* eqm_ = nullptr;
    CAfcs* afcs_ = nullptr;
    Z26_FltCtls* controls_ = nullptr;
    Z26_FlapSys* flaps_ = nullptr;
    Z26_LndGear* gear_ = nullptr;
    Z26_Hyd* hydraulics_ = nullptr;
    KTP0001_02_RadioAltimeter* radioAltimeter_ = nullptr;
    Z26_Adirs* adirs_ = nullptr;
    int quickAlignSteps_ = 0;
    bool autopilotRunning_ = true;
    PilotModel pilot_;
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
