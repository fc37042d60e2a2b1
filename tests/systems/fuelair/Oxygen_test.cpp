// The cabin oxygen: deployment, supply, lights, lines and the fits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "COxygen.h"
#include "DebugPageArea.h"
#include "FuelAirInputs.h"
#include "FuelAirBlock.h"
#include "OxygenOut.h"
#include "PneumaticSystemOut.h"

namespace {
// Fifteen of these steps make one second of model time.
constexpr double kStep = 4.0 / 60.0;
using namespace fuelair_inputs;

class OxygenTest : public FuelAirBlockTest {
protected:
    OxygenTest() : FuelAirBlockTest("oxy") {}
    // The areas are cleared before the model is built on them, and the DC 2 power flag is set
    // after the clear, which would otherwise wipe it.
    void SetUp() override {
        FuelAirBlockTest::SetUp();
        ClearAreas();
        oxygen_ = std::make_unique<COxygen>(block_);
        oxygen_->Initialise();
        oxygen_->SetAircraftFit(8);
        Bytes()[BusPowered(kDc2)] = 1;
    }
    // The model works on the block, so it is destroyed before the base fixture tears the block
    // down.
    void TearDown() override {
        oxygen_.reset();
        FuelAirBlockTest::TearDown();
    }
    // Adding 0.5 before the cast rounds to the nearest step, so Run(1.0) makes 15 steps and
    // Run(kStep) makes one even if the division lands just under a whole number.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) oxygen_->Iterate(kStep);
    }
    void CabinAltitude(double m) { Set<double>(GenericBlock::kPneumaticArea + offsetof(PneumaticArea, cabinAltitude), m); }
    const OxygenArea& Out() const { return *GenericBlock::AreaAt<OxygenArea>(block_); }
    unsigned char* Outputs() { return Bytes() + kOxygenPanelOutputs; }
    unsigned char Light(int i) { return Bytes()[kOxygenPanelLights + i]; }

    std::unique_ptr<COxygen> oxygen_;
};
}  // namespace

TEST_F(OxygenTest, MasksDeployAbove14000FtAndTheSupplyLastsTwentyMinutesThenAbout129Seconds) {
    Run(1.0);
    EXPECT_DOUBLE_EQ(Out().pressure, COxygen::kFullPressure);
    EXPECT_EQ(Out().available, 1);
    EXPECT_EQ(Inop(COxygen::kCabinOxyId), "");
    // 14,000 ft is 4267.2 m, so 4267.0 lies just below the threshold and 4268.0 just above it.
    CabinAltitude(4267.0);
    Run(1.0);
    EXPECT_FALSE(oxygen_->AreMasksDeployed());
    CabinAltitude(4268.0);
    Run(1.0);
    EXPECT_TRUE(oxygen_->AreMasksDeployed());
    EXPECT_EQ(Light(4), 1);
    CabinAltitude(2000.0);  // deployed masks stay out
    // With the second already run since deployment, this brings the mask use to about 1199 s, just
    // inside the twenty minutes, so the pressure must still be full.
    Run(1199.0 - 1.0 - 2.0 * kStep);
    EXPECT_DOUBLE_EQ(Out().pressure, COxygen::kFullPressure);
    // The count starts about a second before the 1200 s mark, which is why 1.0 is added to the
    // expected 129 s. The 400 s cap ends the loop if the supply fails to run out.
    double t = 0.0;
    while (!oxygen_->IsDepleted() && t < 400.0) {
        Run(kStep);
        t += kStep;
    }
    std::printf("oxygen below 1000 Pa %.1f s after 1200 s of mask use\n", t - 1.0);
    EXPECT_NEAR(t, 129.0 + 1.0, 1.0);
    Run(kStep);
    EXPECT_EQ(Out().available, 0);
    EXPECT_EQ(Inop(COxygen::kCabinOxyId), "CABIN OXY");
    // Only a reset brings it back.
    oxygen_->Reset();
    Run(kStep);
    EXPECT_EQ(Inop(COxygen::kCabinOxyId), "");
    EXPECT_DOUBLE_EQ(Out().pressure, COxygen::kFullPressure);
}

TEST_F(OxygenTest, WithoutPowerTheDeploymentIsWithdrawnAndTheLinesPosted) {
    Bytes()[BusPowered(kDc2)] = 0;
    CabinAltitude(5000.0);
    Run(1.0);
    EXPECT_FALSE(oxygen_->AreMasksDeployed());
    EXPECT_EQ(Inop(COxygen::kCvrId), "CVR");
    EXPECT_EQ(Inop(COxygen::kCabinOxyId), "CABIN OXY");
    EXPECT_EQ(Light(4), 0);
    Bytes()[BusPowered(kDc2)] = 1;
    Run(1.0);
    EXPECT_EQ(Inop(COxygen::kCvrId), "");
    // Cabin oxygen off: its light, the line, and no oxygen available.
    CabinAltitude(0.0);
    Outputs()[6] = 1;
    Run(1.0);
    EXPECT_EQ(Light(7), 1);
    EXPECT_EQ(Inop(COxygen::kCabinOxyId), "CABIN OXY");
    EXPECT_EQ(Out().available, 0);
    // The crew supply light after a second of its switch, on the ground with the engines stopped.
    Outputs()[6] = 0;
    Bytes()[kGearOnGround0] = 1;
    Outputs()[3] = 1;
    // The light needs its switch on for a full second: 0.9 s leaves it dark, and 0.3 s more
    // carries it past. A running engine then puts it out within one step.
    Run(0.9);
    EXPECT_EQ(Light(1), 0);
    Run(0.3);
    EXPECT_EQ(Light(1), 1);
    Bytes()[kEngineRunning] = 1;
    Run(kStep);
    EXPECT_EQ(Light(1), 0);
    // The mask switch deploys them by hand.
    Outputs()[4] = 1;
    Run(kStep);
    EXPECT_TRUE(oxygen_->AreMasksDeployed());
}

TEST_F(OxygenTest, TheFitSetsTheLevelsOrRefusesToRun) {
    struct Case {
        int fit;
        bool valid;
        double green;  // psi
    } cases[] = {{8, true, 800.0}, {11, true, 600.0}, {13, true, 800.0}, {5, false, 0.0}, {14, false, 0.0}};
    for (const Case& c : cases) {
        // The green level is read with no step in between, so setting the fit must publish it at
        // once.
        oxygen_->SetAircraftFit(c.fit);
        EXPECT_EQ(oxygen_->IsFitValid(), c.valid) << c.fit;
        if (c.valid) EXPECT_NEAR(Out().green / COxygen::kPascalPerPsi, c.green, 1e-9) << c.fit;
        else EXPECT_STREQ(oxygen_->GetErrorText(), "COxygen::Initialise --> Incorrect aircraft fit");
    }
    // An invalid fit does nothing in its steps.
    Set<double>(OxygenArea::kOffset, 123.0);
    Run(1.0);
    EXPECT_DOUBLE_EQ(Out().pressure, 123.0);
    // Going back to a valid fit lets the steps work again: one step draws the debug page, and its
    // pressure line reads 1870 instead of the 123.0 planted above.
    oxygen_->SetAircraftFit(8);
    auto& area = *GenericBlock::AreaAt<DebugPageArea>(block_);
    area.selectedPage = COxygen::kDebugPageId;
    Run(kStep);
    EXPECT_EQ(Line(0), "   CABIN OXYGEN ");
    EXPECT_EQ(Line(9), "GREEN AT ...   800.0");
    EXPECT_EQ(Line(12), "CRITICAL BELOW ...    5");  // cut at 23 characters
    EXPECT_EQ(Line(2).substr(0, 22), "Oxy Pressure ...  1870");
}
