#pragma once
// The pneumatic system model on a real generic block, stepped every fourth
// step, with the air data, the engines, the APU, the power and the AIR panel
// written as their models would.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "FmsSystemFields.h"
#include "FuelAirInputs.h"
#include "FuelAirBlock.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_PneumaticSystem.h"
#include "MalfunctionRecord.h"
#include "PneumaticSystemOut.h"

class PneumaticRig : public FuelAirBlockTest {
public:
    static constexpr double kStep = 4.0 / 60.0;
    using Model = KTP0001_02_PneumaticSystem;

    PneumaticRig() : FuelAirBlockTest("pneu") {}

    void SetUp() override {
        FuelAirBlockTest::SetUp();
        Restart();
    }
    // A cleared block and a new model: powered, on the ground, packs and bleeds on.
    void Restart() {
        model_.reset();
        air_.reset();
        ClearAreas();
        Altitude(0.0);
        Power(true);
        OnGround(true);
        Panel().ramAir = 0;
        Panel().pack1 = Panel().pack2 = Panel().eng1Bleed = Panel().eng2Bleed = 1;
        Panel().hotAir1 = Panel().hotAir2 = 1;
        Panel().crossBleed = 0;  // AUTO
        Panel().packFlow = 0;    // NORM
        Panel().temperature1 = Panel().temperature2 = 7;  // 22 degrees
        air_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
        air_->SetSource(kAltitudeSignal, 0, kAdcLri);
        air_->SetSource(kAltitudeRateSignal, 0, kAdcLri);
        air_->SetLriPowered(true, kAdcLri);
        model_ = std::make_unique<Model>(block_);
    }
    void TearDown() override {
        model_.reset();
        air_.reset();
        FuelAirBlockTest::TearDown();
    }

    // The ISA at the altitude (m), still air; the rate goes on bus 1.
    void Altitude(double h, double rate = 0.0) {
        using namespace fuelair_inputs;
        Set<double>(kAircraftAltitude, h);
        Set<double>(kStaticPressure, atmosphere_.GetPressure(h));
        Set<double>(kTotalPressure, atmosphere_.GetPressure(h));
        Set<double>(kStaticAirTemperature, atmosphere_.GetTemperature(h) - 273.15);
        if (air_) {
            air_->WriteSignal(kAltitudeSignal, h, 1, kAdcLri, 0, true);
            air_->WriteSignal(kAltitudeRateSignal, rate, 1, kAdcLri, 0, true);
        }
    }
    void Power(bool on) {
        using namespace fuelair_inputs;
        for (int bus : {kAc1, kAc2, kDc1, kDc2}) Bytes()[BusPowered(bus)] = on;
    }
    void OnGround(bool on) {
        using namespace fuelair_inputs;
        Bytes()[kGearOnGround0] = Bytes()[kGearOnGround1] = Bytes()[kGearOnGround2] = on;
    }
    // Both engines at the speed (%), running or not.
    void Engines(double n, bool running) {
        using namespace fuelair_inputs;
        for (int e = 0; e < 2; ++e) {
            Set<double>(ForEngine(kEngineSpeed, e), n);
            Bytes()[ForEngine(kEngineRunning, e)] = running;
        }
    }
    void Apu(double speed) { Set<double>(fuelair_inputs::kApuSpeed, speed); }
    fuelair_inputs::AirPanelSwitches& Panel() {
        return *reinterpret_cast<fuelair_inputs::AirPanelSwitches*>(Bytes() + fuelair_inputs::AirPanelSwitches::kOffset);
    }
    unsigned char Light(int button, int light) { return Byte(fuelair_inputs::AirLight(button, light)); }
    void Malfunction(int record, bool active) { Bytes()[MalfunctionRecords::ActiveOffset(record)] = active; }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) model_->Iterate(kStep);
    }
    void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
    const PneumaticArea& Out() const { return *GenericBlock::AreaAt<PneumaticArea>(block_); }

    std::unique_ptr<Model> model_;

private:
    static constexpr int kAltitudeSignal = 40, kAltitudeRateSignal = 47, kAdcLri = 1;
    CAtmosphere atmosphere_{0};
    std::unique_ptr<KTP0001_02_ArincBus> air_;
};
