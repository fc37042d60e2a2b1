// The flight model with the real engines and thrust levers, the fuel system,
// the pneumatic system and the weight and balance computer at their
// scheduler rates: from cold, both Trent 700s start on APU bleed air through
// the pneumatic model's supply ducts and on the fuel model's fuel, then the
// pilot model's automatic take-off climbs out. The test writes what the
// models outside this rig would: the power buses and supplies, the panels, the
// APU's speed and fuel flow, both ADIRUs and the autothrust's limit detents;
// the gear's on-ground bytes come from the rig's gear. It writes neither the
// fuel-available bytes nor the duct pressures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AeroBlock.h"
#include "ArincBusArea.h"
#include "EngineFeedFields.h"
#include "EnginePanelFields.h"
#include "FlightControlFields.h"
#include "FlightModelOutputArea.h"
#include "FlightRig.h"
#include "FuelAirInputs.h"
#include "FuelSystemOut.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_FuelSystem.h"
#include "KTP0001_02_PneumaticSystem.h"
#include "KTP0001_02_Wbc.h"
#include "PneumaticSystemOut.h"
#include "RealEngines.h"
#include "TerrainOut.h"
#include "Z26_EnginesOut.h"

namespace {
using namespace GenericBlock;
constexpr double kKnots = 0.5144456333854638;  // m/s
constexpr double kFuelLoad = 50000.0;          // kg
constexpr double kApuFlow = 0.035;             // kg/s

class FuelAirTakeOffTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = new FlightRig(block_, 0.0);
        engines_ = new RealEngines(block_);
        rig_->ThrustFromModels(engines_);
        fuel_ = new KTP0001_02_FuelSystem(block_);
        air_ = new KTP0001_02_PneumaticSystem(block_);
        wbc_ = new KTP0001_02_Wbc(block_);
        wbc_->SetAircraftFit(8);
        Power();
        Panels();
    }
    void TearDown() override {
        delete wbc_;
        delete air_;
        delete fuel_;
        delete engines_;
        delete rig_;
        AeroBlockTest::TearDown();
    }
    void Power() {
        using namespace fuelair_inputs;
        for (int bus : {kAc1, kAc2, kAcEss, kDc1, kDc2, kBatBus}) Bytes()[BusPowered(bus)] = 1;
        Bytes()[kApuFuelSupply] = 1;
    }
    void Panels() {
        auto& fuel = *reinterpret_cast<fuelair_inputs::FuelPanelSwitches*>(Bytes() + fuelair_inputs::FuelPanelSwitches::kOffset);
        fuel = {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0};
        auto& air = *GenericBlock::AreaAt<fuelair_inputs::AirPanelSwitches>(block_);
        air.pack1 = air.pack2 = air.eng1Bleed = air.eng2Bleed = air.apuBleed = 1;
        air.hotAir1 = air.hotAir2 = 1;
    }
    // The APU running at 100 %, burning its fuel.
    void Apu(bool on) {
        SetD(fuelair_inputs::kApuSpeed, on ? 100.0 : 0.0);
        SetD(fuelair_inputs::kApuFuelFlow, on ? kApuFlow : 0.0);
        Bytes()[fuelair_inputs::kApuFuelValveRequest] = on;
        apuOn_ = on;
    }
    // One model step of the rig and the fuel and air models in their groups.
    void Step() {
        engines_->onGround = rig_->OnGround();
        const bool apuFed = Bytes()[engine_feed_fields::kFuelAvailable + 2] && apuOn_;
        rig_->Step();
        if (apuFed) apuUsed_ += kApuFlow * FlightRig::kDt;
        if (++cycle_ > 15) cycle_ = 0;
        if (cycle_ % 4 == 0) {
            fuel_->Iterate(4.0 * FlightRig::kDt);
            air_->Iterate(4.0 * FlightRig::kDt);
        } else if (cycle_ % 4 == 3) {
            wbc_->Iterate(4.0 * FlightRig::kDt);
        }
    }
    double Signal(int signal) {
        KTP0001_02_ArincBus bus(3, ArincBusArea::InBlock(block_, 3));
        double v = 0.0;
        EXPECT_TRUE(bus.ReadSignal(signal, v, 1)) << signal;
        return v;
    }
    const FuelQuantityArea& Fuel() const { return *GenericBlock::AreaAt<FuelQuantityArea>(block_); }

    FlightRig* rig_ = nullptr;
    RealEngines* engines_ = nullptr;
    KTP0001_02_FuelSystem* fuel_ = nullptr;
    KTP0001_02_PneumaticSystem* air_ = nullptr;
    KTP0001_02_Wbc* wbc_ = nullptr;
    std::uint16_t cycle_ = 0;
    bool apuOn_ = false;
    double apuUsed_ = 0.0;
};
}  // namespace

TEST_F(FuelAirTakeOffTest, TrentsStartOnTheDuctsAndTheFuelModelThenTheTakeOffBurnsFromCentreAndMids) {
    rig_->SetGearDown(true);
    Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + 1, 1);  // 1+F
    Set<std::int32_t>(kSimStateWord, 3);
    const int record = InitialConditionRecord(kIcFuel);
    Set<double>(InitialConditionValueOffset(record), kFuelLoad);
    Bytes()[InitialConditionValidOffset(record)] = 1;
    Apu(true);
    for (int i = 0; i < 60 * 30; ++i) Step();  // the load, the APU bleed on the ducts
    ASSERT_EQ(Bytes()[InitialConditionValidOffset(record)], 0);
    ASSERT_NEAR(Fuel().totalFuel, kFuelLoad, 1.0);
    const PneumaticArea& air = *GenericBlock::AreaAt<PneumaticArea>(block_);
    EXPECT_GT(air.node[PneumaticArea::kLeftSupply].pressure, 250000.0);
    EXPECT_GT(air.node[PneumaticArea::kRightSupply].pressure, 250000.0);

    const double start = Fuel().totalFuel;
    double startTanks[8];
    for (int t = 0; t < 8; ++t) startTanks[t] = Fuel().tankMass[t];
    apuUsed_ = 0.0;
    Bytes()[engine_panel_fields::kMasterLever] = Bytes()[engine_panel_fields::kMasterLever + 1] = 1;
    double started = 0.0;
    for (int i = 0; i < 60 * 120 && !engines_->BothRunning(); ++i) {
        Step();
        started += FlightRig::kDt;
    }
    ASSERT_TRUE(engines_->BothRunning());
    for (int i = 0; i < 60 * 30; ++i) Step();  // to stable idle, then the APU and its bleed off
    Apu(false);
    GenericBlock::AreaAt<fuelair_inputs::AirPanelSwitches>(block_)->apuBleed = 0;
    for (int i = 0; i < 60 * 10; ++i) Step();
    EXPECT_EQ(air.engineBleedValve[1], 1);
    EXPECT_EQ(air.engineBleedValve[3], 1);
    ASSERT_TRUE(rig_->OnGround());

    SetD(pilot_fields::kV1, 140.0 * kKnots);
    SetD(pilot_fields::kVR, 145.0 * kKnots);
    rig_->Pilot().SetState(PilotModel::kStart);
    double climbTime = -1.0, worstMass = 0.0, worstWeight = 0.0;
    for (int i = 0; i < 60 * 200 && rig_->Pilot().GetState() != PilotModel::kIdle; ++i) {
        Step();
        // The flight model adds the fuel on board to its base mass (the fuel of a
        // step's fourth-step group reaches it in the next step).
        if (cycle_ % 4 != 0)
            worstMass = std::max(worstMass, std::fabs(D(flight_model_out::kTotalMass) - (rig_->Eqm().GetBaseMass() + Fuel().totalFuel)));
        if (cycle_ % 4 == 3) worstWeight = std::max(worstWeight, std::fabs(Signal(119) - D(flight_model_out::kTotalMass)));
        if (rig_->Pilot().GetState() == PilotModel::kClimbOut && D(terrain_out::kHeightAboveTerrain) > 400.0) {
            climbTime = rig_->Time();
            break;
        }
    }
    ASSERT_GT(climbTime, 0.0) << "no climb through 400 m";
    const double burned = start - Fuel().totalFuel;
    const double used = D(engines_out::kFuelUsed) + apuUsed_;
    std::printf("fuel and air take-off: both RUNNING %.1f s after the masters; %.1f kg burned against %.1f kg "
                "used by the engines and %.2f kg by the APU (%.3f %%); mass within %.2g kg; signal 119 within %.2f kg\n",
                started, burned, D(engines_out::kFuelUsed), apuUsed_, 100.0 * (burned - used) / used, worstMass, worstWeight);
    EXPECT_LT(started, 90.0);
    EXPECT_NEAR(burned, used, 0.005 * used);
    EXPECT_LT(worstMass, 1e-6);
    EXPECT_LT(worstWeight, 10.0);
    // From the centre and the mids only.
    for (int t : {kTankLeftOuter, kTankRightOuter, kTankTail})
        EXPECT_NEAR(Fuel().tankMass[t], startTanks[t], 1e-9) << t;
    for (int t : {kTankLeftInner, kTankRightInner}) EXPECT_NEAR(Fuel().tankMass[t], startTanks[t], 1.0) << t;
    EXPECT_LT(Fuel().tankMass[kTankLeftMid], startTanks[kTankLeftMid]);
    EXPECT_LT(Fuel().tankMass[kTankRightMid], startTanks[kTankRightMid]);
    EXPECT_LE(Fuel().tankMass[kTankCentre], startTanks[kTankCentre]);
}
