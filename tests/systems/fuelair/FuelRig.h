#pragma once
// The fuel system model (and the weight and balance computer) on a real
// generic block, stepped as the scheduler steps them every fourth step, with
// the power, the panels, the engines, the APU and the gear written as their
// models would.
#include <cstring>
#include <memory>
#include <string>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "FmsSystemFields.h"
#include "FuelAirInputs.h"
#include "FuelSystemOut.h"
#include "FuelAirBlock.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_FuelSystem.h"
#include "KTP0001_02_Wbc.h"
#include "MalfunctionRecord.h"

class FuelRig : public FuelAirBlockTest {
public:
    static constexpr double kStep = 4.0 / 60.0;
    using Fuel = KTP0001_02_FuelSystem;

    FuelRig() : FuelAirBlockTest("fuel") {}

    void SetUp() override {
        FuelAirBlockTest::SetUp();
        Restart();
    }
    void TearDown() override {
        wbc_.reset();
        fuel_.reset();
        FuelAirBlockTest::TearDown();
    }

    // A cleared block and a new model: powered, on the ground, the fuel panel normal.
    void Restart() {
        wbc_.reset();
        fuel_.reset();
        ClearAreas();
        Set<double>(GenericBlock::kSpeedFactor, 1.0);
        Set<double>(fuelair_inputs::kStaticAirTemperature, 15.0);
        fuel_ = std::make_unique<Fuel>(block_);
        Power(true);
        OnGround(true);
        NormalPanel();
    }
    void WithWbc() {
        wbc_ = std::make_unique<KTP0001_02_Wbc>(block_);
        wbc_->SetAircraftFit(8);
    }

    void Power(bool on) {
        using namespace fuelair_inputs;
        for (int bus : {kAc1, kAc2, kAcEss, kDc1, kDc2, kBatBus}) Bytes()[BusPowered(bus)] = on;
        Bytes()[kApuFuelSupply] = on;
    }
    void OnGround(bool on) {
        using namespace fuelair_inputs;
        Bytes()[kGearOnGround0] = Bytes()[kGearOnGround1] = Bytes()[kGearOnGround2] = on;
    }
    fuelair_inputs::FuelPanelSwitches& Panel() {
        return *reinterpret_cast<fuelair_inputs::FuelPanelSwitches*>(Bytes() + fuelair_inputs::FuelPanelSwitches::kOffset);
    }
    // Every pump on, transfers automatic, crossfeed shut.
    void NormalPanel() {
        auto& p = Panel();
        p = {};
        p.leftMain1 = p.leftMain2 = p.leftStandby = p.rightMain1 = p.rightMain2 = p.rightStandby = 1;
        p.leftCentre = p.rightCentre = p.centreMode = 1;
        p.trimForward = p.outerTransfer = 1;
    }
    void Masters(bool on) { Bytes()[fuelair_inputs::kEngineMaster] = Bytes()[fuelair_inputs::kEngineMaster + 1] = on; }
    // Both engines' fuel flow, kg/h.
    void EngineFlow(double kgPerHour) {
        for (int e = 0; e < 2; ++e) Set<double>(fuelair_inputs::ForEngine(fuelair_inputs::kEngineFuelFlow, e), kgPerHour);
    }
    void Malfunction(int record, bool active) { Bytes()[MalfunctionRecords::ActiveOffset(record)] = active; }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            fuel_->Iterate(kStep);
            if (wbc_) wbc_->Iterate(kStep);
        }
    }
    void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
    bool Loading() const {
        for (int t = 0; t < Fuel::kTankCount; ++t)
            if (fuel_->GetTank(t)->IsLoading()) return true;
        return false;
    }
    // The instructor's immediate load, run to its end; false when it did not end.
    bool Load(double total) {
        RequestLoad(total);
        Step();
        for (int i = 0; i < 3000 && Loading(); ++i) Step();
        return !Loading();
    }
    void RequestLoad(double total) {
        const int record = GenericBlock::InitialConditionRecord(GenericBlock::kIcFuel);
        Set<double>(GenericBlock::InitialConditionValueOffset(record), total);
        Bytes()[GenericBlock::InitialConditionValidOffset(record)] = 1;
    }
    std::uint8_t LoadRequested() {
        return Byte(GenericBlock::InitialConditionValidOffset(GenericBlock::InitialConditionRecord(GenericBlock::kIcFuel)));
    }

    const FuelQuantityArea& Out() const { return *GenericBlock::AreaAt<FuelQuantityArea>(block_); }
    double Tank(int t) const { return fuel_->GetTankMass(t); }
    double Sum() const {
        double s = 0.0;
        for (int t = 0; t < Fuel::kTankCount; ++t) s += Tank(t);
        return s;
    }
    // A bus 3 signal: its value and whether a reader finds it valid.
    bool Bus3(int signal, double& value) {
        KTP0001_02_ArincBus bus(3, ArincBusArea::InBlock(block_, 3));
        return bus.ReadSignal(signal, value, 1);
    }
    std::uint8_t Bus3Bit(int signal, int position, int lri = Fuel::kLri) {
        KTP0001_02_ArincBus bus(3, ArincBusArea::InBlock(block_, 3));
        return bus.GetDiscreteBit(signal, position, lri, 0);
    }

    std::unique_ptr<Fuel> fuel_;
    std::unique_ptr<KTP0001_02_Wbc> wbc_;
};
