// The lights model on a real block: the lamp test, the transformer banks and
// the annunciator units from the bus table, the panel lamp and the debug page.
#include "Z26_Lights.h"

#include <gtest/gtest.h>

#include "AnnunciatorSupplyArea.h"
#include "BaseModel.h"
#include "DebugPageArea.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"
#include "GenericSimBlockFixture.h"

namespace {

using namespace elex_fields;

// Fixture that writes the model's inputs straight into the simulated block and reads the results
// back from that same block. A test sets buses and switch bytes, calls Iterate and then looks at
// the block, so an input changed after the last Iterate has no effect yet.
class LightsTest : public testsupport::GenericSimBlockTest {
public:
    LightsTest() : GenericSimBlockTest("lights") {}
    // The bus table as the electrical model publishes it.
    void Power(int bus, bool on) { GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[bus].powered = on; }
    // Overwrites every bus, so a test that wants one bus lost must call this first and switch that
    // bus off afterwards.
    void PowerAll(bool on) {
        for (int id = 0; id < kBusCount; ++id) Power(id, on);
    }
    // The annunciator-light switch: 0 TEST, 1 middle, 2 third position.
    void Switch(int position) {
        // Both bytes are written at each call, so the middle position clears whatever an earlier
        // position left set.
        Bytes()[kAnnLightTest] = position == 0;
        Bytes()[kAnnLightDim] = position == 2;
    }
    const AnnunciatorSupplyArea& Supplies() { return *GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_); }
};

TEST_F(LightsTest, SwitchAtTestLightsTheLampTestAndBrightensThePoweredBanks) {
    Z26_Lights lights(block_);
    ASSERT_TRUE(lights.Initialise());
    PowerAll(true);
    // AC 2 stays lost through the three switch positions, so bankSys2 has to read 0 even at TEST:
    // the lamp test does not stand in for a missing supply.
    Power(kBusAc2, false);
    const struct Case {
        int position;
        std::uint8_t lampTest, powered;
    } cases[] = {{0, 1, 1}, {1, 0, 2}, {2, 0, 2}};
    // A powered bank reads 1 at TEST and 2 in the other two positions, while 0 is kept for an
    // unpowered one. The third position gives the same bank value as the middle one.
    for (const Case& c : cases) {
        Switch(c.position);
        lights.Iterate(0.0);
        EXPECT_EQ(Bytes()[GenericBlock::kLampTestFlag], c.lampTest) << c.position;
        EXPECT_EQ(Supplies().bankSys1, c.powered) << c.position;
        EXPECT_EQ(Supplies().bankSys2, 0) << c.position;
        EXPECT_EQ(Supplies().bankStInv, c.powered) << c.position;
        EXPECT_EQ(Supplies().bankEss, c.powered) << c.position;
    }
    // Both position bytes set is no test position.
    Bytes()[kAnnLightTest] = Bytes()[kAnnLightDim] = 1;
    lights.Iterate(0.0);
    EXPECT_EQ(Bytes()[GenericBlock::kLampTestFlag], 0);
}

TEST_F(LightsTest, UnitsFollowTheirDcBuses) {
    Z26_Lights lights(block_);
    PowerAll(true);
    Power(kBusDcEss, false);
    lights.Iterate(0.0);
    // Refers to the units inside the block, so the values read below are those left by the Iterate
    // just done.
    const std::uint8_t* unit = Supplies().unit;
    using U = AnnunciatorSupplyArea::Unit;
    // The plain enumerators are converted to int because an enumerator plus a number is already an
    // int, and a braced list in a range-for needs a single element type.
    for (int off : {int{U::kUnit1Lp3A2}, U::kUnit1Lp3A2 + 1, U::kUnit1Lp3A2 + 2, int{U::kUnit1Lp5A2}, int{U::kUnit1Lp7A2}})
        EXPECT_EQ(unit[off], 0) << off;
    for (int on : {int{U::kUnit1Lp1A2}, U::kUnit1Lp2A2 + 2, U::kUnit1Lp7A2 + 1, U::kUnit1Lp7A2 + 2, U::kUnit1Lp9A2 + 1})
        EXPECT_EQ(unit[on], 1) << on;
    EXPECT_EQ(unit[U::kUnit1Lp9A2], 0) << "1LP9 A2 has no supply";
    // Indices 9 to 11, 15 to 17 and 21 to 23 are never supplied.
    for (int none : {9, 10, 11, 15, 16, 17, 21, 22, 23}) EXPECT_EQ(unit[none], 0) << none;

    // A lamp on bank 2 and unit 6: lit only with AC STAT INV and DC ESS.
    BaseModel model(block_);
    Power(kBusDcEss, true);
    lights.Iterate(0.0);
    EXPECT_TRUE(model.CheckMalfunction(true, 2, 6));
    Power(kBusAcStatInv, false);
    Switch(0);
    lights.Iterate(0.0);
    // The first argument is false in both checks, so the lamp test alone can light the lamp. Bank
    // 2 went dark with AC STAT INV, while bank 4 is still supplied and unit 6 has its DC ESS back.
    EXPECT_FALSE(model.CheckMalfunction(false, 2, 6)) << "dark under the lamp test too";
    EXPECT_TRUE(model.CheckMalfunction(false, 4, 6)) << "the ESS bank under the lamp test";
}

TEST_F(LightsTest, PanelLampFollowsTheStaticInverterBankOneIterationLate) {
    Z26_Lights lights(block_);
    PowerAll(true);
    Bytes()[kPanelLampSwitch] = 1;
    // The lamp is worked out from the bank value that the previous iteration left. On a fresh
    // block that value is 0, so the switch has no effect until the second call.
    lights.Iterate(0.0);
    EXPECT_EQ(Bytes()[kPanelLamp], 0) << "the bank comes in this iteration";
    lights.Iterate(0.0);
    EXPECT_EQ(Bytes()[kPanelLamp], 1);
    Power(kBusAcStatInv, false);
    lights.Iterate(0.0);
    // The same delay applies on the way down: the bank is lost in this iteration, but the lamp
    // still goes by the powered value from the one before.
    EXPECT_EQ(Bytes()[kPanelLamp], 1);
    lights.Iterate(0.0);
    EXPECT_EQ(Bytes()[kPanelLamp], 0);
    // The lamp test lights it too.
    Power(kBusAcStatInv, true);
    Bytes()[kPanelLampSwitch] = 0;
    Switch(0);
    // The lamp switch is off here, so the lamp can be lit by the lamp test alone. One iteration
    // brings the bank back and the next can light the lamp, so three calls are enough to cover the
    // delay.
    for (int i = 0; i < 3; ++i) lights.Iterate(0.0);
    EXPECT_EQ(Bytes()[kPanelLamp], 1);
}

TEST_F(LightsTest, FrozenTheBytesKeepTheirValues) {
    Z26_Lights lights(block_);
    PowerAll(true);
    lights.Iterate(0.0);
    // The freeze is set after one normal iteration, so the block already holds 2 and 0. Without
    // the freeze, the lost buses and the TEST position would change these to 0 and 1.
    Bytes()[GenericBlock::kTotalFreeze] = 1;
    PowerAll(false);
    Switch(0);
    lights.Iterate(0.0);
    EXPECT_EQ(Supplies().bankSys1, 2);
    EXPECT_EQ(Bytes()[GenericBlock::kLampTestFlag], 0);
}

TEST_F(LightsTest, DebugPageShowsBanksAndUnits) {
    Z26_Lights lights(block_);
    PowerAll(true);
    // With DC 2 lost, unit 1LP2 A2 shows F while the SYS 1 transformer still shows T. Unit 1LP9 A2
    // shows F whatever the buses do, as it has no supply.
    Power(kBusDc2, false);
    auto* area = GenericBlock::AreaAt<DebugPageArea>(block_);
    const struct Case {
        int subPage, line;
        const char* text;
    } cases[] = {
        {0, 0, "  LIGHTS ATA 33  ...0"}, {0, 3, "2LP1 XFMR SYS 1...T"},  {0, 12, "LAMPS TEST...F"},
        {1, 1, "ANN CTL UNITS 1 & 2"},   {1, 6, "1LP2 UNIT ANN A2...F"}, {2, 5, "1LP3  UNIT ANN C2...T"},
        {2, 12, "1LP9 UNIT ANN A2...F"}, {2, 13, "1LP9 UNIT ANN B2...T"},
    };
    for (const Case& c : cases) {
        area->selectedPage = Z26_Lights::kDebugPageId;
        area->selectedSubPage = static_cast<std::int16_t>(c.subPage);
        lights.Iterate(0.0);
        lights.Iterate(0.0);
        EXPECT_EQ(Line(c.line), c.text) << c.subPage << " " << c.line;
    }
}

}  // namespace
