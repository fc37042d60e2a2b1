#pragma once
// The landing-gear model on a real generic block, called as the scheduler
// calls it (twice per model step at half the step time): every supply point
// and annunciator supply powered, the ADIRUs' below-280-kt bytes set, green
// at 3000 psi and blue and yellow pressurised, the anti-skid and steering
// switch on, an engine master on. Tests take away what their case needs.
#include <cstdint>
#include <memory>

#include "AnnunciatorSupplyArea.h"
#include "ArincBusArea.h"
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "GenericSimBlockFixture.h"
#include "KTP0001_02_ArincBus.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "Z26_LndGear.h"

namespace geartest {

constexpr double kHalfStep = 1.0 / 120.0;
constexpr double kGreenFull = 206.84;  // bar
constexpr std::size_t kGreenPressure = 59288, kGreenHeavy = 59280, kGreenOk = 59312, kBlueOk = 59392, kYellowOk = 59472;
constexpr std::size_t kAdiru280[3] = {57581, 57605, 57629};
constexpr std::size_t kGearLever = 97495, kParkBrake = 97744, kAntiSkid = 97504, kGravity = 97508;
constexpr std::size_t kEngineMaster1 = 97757, kEngine1Running = 47418;
constexpr std::size_t kPedals[4] = {88432, 88440, 88512, 88520};
constexpr std::size_t kTiller = 88416, kRudder = 44248;
constexpr std::size_t kAutoBrakeLo = 97499, kAutoBrakeMed = 97500, kAutoBrakeMax = 97501;
constexpr std::size_t kSpoilers[2] = {44256, 44264};
constexpr std::size_t kMalfunctions = 137008;

class GearTest : public testsupport::GenericSimBlockTest {
protected:
    GearTest() : GenericSimBlockTest("gear") {}
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        auto* consumers = GenericBlock::AreaAt<ElecConsumerPower>(block_);
        for (std::uint8_t& c : consumers->supplied) c = 1;
        auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_);
        supplies->bankSys1 = supplies->bankSys2 = supplies->bankStInv = supplies->bankEss = AnnunciatorSupplyArea::kDim;
        for (std::uint8_t& u : supplies->unit) u = AnnunciatorSupplyArea::kDim;
        for (std::size_t b : kAdiru280) Set<std::uint8_t>(b, 1);
        SetGreen(kGreenFull);
        Set<std::uint8_t>(kBlueOk, 1);
        Set<std::uint8_t>(kYellowOk, 1);
        Set<std::uint8_t>(kAntiSkid, 1);
        Set<std::uint8_t>(kEngineMaster1, 1);
        Set<std::int32_t>(kGravity, 0);
        gear_ = std::make_unique<Z26_LndGear>(block_);
        ASSERT_TRUE(gear_->Initialise());
    }
    // A new block and model, for the next case of a table.
    void Fresh() {
        gear_.reset();
        TearDown();
        SetUp();
    }
    void SetGreen(double bar) {
        Set<double>(kGreenPressure, bar);
        Set<std::uint8_t>(kGreenHeavy, bar > 100.0);
        Set<std::uint8_t>(kGreenOk, bar > 100.0);
    }
    // The aircraft held level at a height above the terrain, at rest or rolling.
    void Hold(double height, double u = 0.0) {
        Set<double>(terrain_out::kHeightAboveTerrain, height);
        Set<double>(undercarriage_fields::kForwardSpeed, u);
        Set<double>(undercarriage_fields::kGroundSpeed, u);
        Set<double>(undercarriage_fields::kRecordGroundSpeed, u);
    }
    void Steps(int halfSteps) {
        for (int i = 0; i < halfSteps; ++i) gear_->Iterate(kHalfStep);
    }
    void Run(double seconds) { Steps(static_cast<int>(seconds / kHalfStep + 0.5)); }
    // Ground speed (m/s) and longitudinal acceleration (g) on avionics bus 1.
    void Bus(double speed, double accelG) {
        KTP0001_02_ArincBus bus(1, ArincBusArea::InBlock(block_, 1));
        bus.SetLriPowered(true, 1);
        ASSERT_TRUE(bus.SetSource(23, 0, 1));
        ASSERT_TRUE(bus.SetSource(27, 0, 1));
        bus.WriteSignal(23, speed, 1, 1, 0, true);
        bus.WriteSignal(27, accelG, 1, 1, 0, true);
    }
    void Malfunction(int record, bool on) { Set<std::uint8_t>(kMalfunctions + 80 * record + 48, on); }
    const GearForcesArea& Forces() { return *GenericBlock::AreaAt<GearForcesArea>(block_); }
    const LndGearData& Data() { return gear_->GetData(); }

    std::unique_ptr<Z26_LndGear> gear_;
};

}  // namespace geartest
