// The fault monitor's ECAM lines and status bytes, the bus 3 words of
// LRI 41, the panel lights, the debug pages and bad inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DebugPageArea.h"
#include "FuelRig.h"

namespace {
using Fuel = KTP0001_02_FuelSystem;
// Adds nothing to the rig but a suite name of its own. SetUp calls Restart, so each test begins on
// a cleared block, powered, on the ground and with the normal panel.
class FuelFaultsTest : public FuelRig {};
}  // namespace

TEST_F(FuelFaultsTest, BothLeftMainPumpsOffPostTheirLinesButNotAllLeftPumps) {
    ASSERT_TRUE(Load(50000.0));
    Run(5.0);
    // With the pumps running none of the four lines may be posted, so those found further down
    // come from the push-buttons alone.
    for (int id : {Fuel::kLeftPump1Id, Fuel::kLeftPump2Id, Fuel::kAftTransferId, Fuel::kLeftPumpsId})
        EXPECT_EQ(Inop(id), "") << id;
    Panel().leftMain1 = Panel().leftMain2 = 0;
    Run(5.0);  // the standby pump takes over
    EXPECT_TRUE(fuel_->HasPumpPressure(Fuel::kLeftStandby));
    EXPECT_EQ(Inop(Fuel::kLeftPump1Id), "L FUEL PUMP 1");
    EXPECT_EQ(Inop(Fuel::kLeftPump2Id), "L FUEL PUMP 2");
    EXPECT_EQ(Inop(Fuel::kAftTransferId), "FUEL AFT XFR");
    // The group line and its flag stay clear because the standby pump still gives pressure on the
    // left side.
    EXPECT_EQ(Inop(Fuel::kLeftPumpsId), "");
    EXPECT_EQ(Out().allLeftPumpsFailed, 0);
    // The lower lights show the buttons off; the status codes show "not selected".
    EXPECT_EQ(Byte(fuelair_inputs::kFuelPanelLights + 1), 1);
    // The lights come in pairs, two bytes to a push-button with the lower light second, so offsets
    // 1 and 3 belong to the first two buttons.
    EXPECT_EQ(Byte(fuelair_inputs::kFuelPanelLights + 3), 1);
    EXPECT_EQ(Out().pumpStatus[Fuel::kLeftMain1], 5);
    EXPECT_EQ(Out().pumpStatus[Fuel::kLeftStandby], 1);
    EXPECT_EQ(Out().pumpStatus[Fuel::kRightMain1], 1);
}

TEST_F(FuelFaultsTest, AllLeftPumpsFailedPostsTheirLineAndClearingTheRecordRestoresThem) {
    ASSERT_TRUE(Load(50000.0));
    Run(5.0);
    // This one record fails the whole left side, standby included. The group line then replaces
    // the two single pump lines, while the aft transfer line is posted in both cases.
    Malfunction(44, true);
    Run(2.0);
    EXPECT_EQ(Inop(Fuel::kLeftPumpsId), "L FUEL PUMPS");
    EXPECT_EQ(Inop(Fuel::kLeftPump1Id), "");
    EXPECT_EQ(Inop(Fuel::kLeftPump2Id), "");
    EXPECT_EQ(Inop(Fuel::kAftTransferId), "FUEL AFT XFR");
    EXPECT_EQ(Out().allLeftPumpsFailed, 1);
    EXPECT_EQ(Out().allRightPumpsFailed, 0);
    // Failed pumps still feed the engine.
    EXPECT_TRUE(fuel_->HasPumpPressure(Fuel::kLeftMain1));
    Malfunction(44, false);
    Run(2.0);
    EXPECT_EQ(Inop(Fuel::kLeftPumpsId), "");
    EXPECT_EQ(Inop(Fuel::kAftTransferId), "");
    EXPECT_EQ(Out().allLeftPumpsFailed, 0);
    // Record 4 restores right main pump 2 only; the reset clears the latches of the others.
    Malfunction(3, true);
    // With both right main pumps failed, clearing one record shows whether the other failure
    // survives it.
    Malfunction(4, true);
    Run(1.0);
    Malfunction(4, false);
    Run(1.0);
    EXPECT_FALSE(fuel_->GetPump(Fuel::kRightMain2)->IsFailed());
    EXPECT_TRUE(fuel_->GetPump(Fuel::kRightMain1)->IsFailed());
    EXPECT_EQ(Inop(Fuel::kRightPump1Id), "R FUEL PUMP 1");
    EXPECT_EQ(Inop(Fuel::kRightPump2Id), "");
}

TEST_F(FuelFaultsTest, TheBusWordsOfTheFmuGoInvalidWithAc1) {
    ASSERT_TRUE(Load(80000.0));
    Masters(true);
    Run(5.0);
    double value = 0.0;
    ASSERT_TRUE(Bus3(91, value));
    EXPECT_NEAR(value, Out().totalFuel, 1.0);
    struct Signal {
        int signal, tank;
    } tanks[] = {{92, kTankLeftOuter}, {93, kTankLeftMid},  {94, kTankLeftInner}, {95, kTankCentre},
                 {97, kTankTail},      {98, kTankRightOuter}, {99, kTankRightMid}, {100, kTankRightInner}};
    for (const Signal& s : tanks) {
        ASSERT_TRUE(Bus3(s.signal, value)) << s.signal;
        EXPECT_NEAR(value, Tank(s.tank), 11.0) << s.signal;  // the masses of the step before the top-up
    }
    // 96 is the gap in the table above: it has no valid value even while the FMU is powered.
    EXPECT_FALSE(Bus3(96, value));
    // Despite its name, Bus3Bit returns a status code, which can be above 1, as the 4 of a closed
    // crossfeed shows.
    EXPECT_EQ(Bus3Bit(101, 0), 1);
    EXPECT_EQ(Bus3Bit(101, 4), 4);  // crossfeed closed
    EXPECT_EQ(Bus3Bit(101, 6), 4);  // no aft transfer
    // Every pump running normally but the standby pumps, which wait (status 4).
    for (int p = 0; p < 8; ++p) EXPECT_EQ(Bus3Bit(102, p), p == 0 || p == 7 ? 0 : 1) << p;
    // The bus word and the output area code a waiting standby pump differently: 0 on the bus, 4 in
    // pumpStatus.
    EXPECT_EQ(Out().pumpStatus[Fuel::kLeftStandby], 4);
    EXPECT_EQ(Bus3Bit(103, 1), 1);  // both LP valves open
    EXPECT_EQ(Bus3Bit(103, 2), 1);

    // Only this bus byte is cleared, and a single step must be enough to make every word invalid.
    Bytes()[fuelair_inputs::BusPowered(fuelair_inputs::kAc1)] = 0;  // AC 2 stays
    Step();
    for (int signal : {91, 92, 93, 94, 95, 97, 98, 99, 100, 101, 102, 103}) {
        EXPECT_FALSE(Bus3(signal, value)) << signal;
    }
    // The valve commands went with the FMU's power, the pumps keep running on their push-buttons.
    Run(3.0);
    EXPECT_FALSE(fuel_->IsValveOpen(Fuel::kLeftInnerInlet));
    EXPECT_TRUE(fuel_->HasPumpPressure(Fuel::kLeftMain1));
    Bytes()[fuelair_inputs::BusPowered(fuelair_inputs::kAc1)] = 1;
    Step();
    EXPECT_TRUE(Bus3(91, value));
}

TEST_F(FuelFaultsTest, ThePanelLightsFollowPowerAndTheLampTest) {
    Step(3);
    // Points into the block itself and is no copy, so each Step refreshes what the checks below
    // read.
    const unsigned char* lights = Bytes() + fuelair_inputs::kFuelPanelLights;
    // Button 6 has bytes 12 and 13. Byte 12 is dark with the valve shut, and byte 13 lights while
    // it travels.
    EXPECT_EQ(lights[2 * 6], 0);      // crossfeed shut
    Panel().crossfeed = 1;
    Step();
    EXPECT_EQ(lights[2 * 6 + 1], 1);  // opening
    Bytes()[GenericBlock::kLampTestFlag] = 1;
    Step();
    for (int i = 0; i < 24; ++i) EXPECT_EQ(lights[i], 1) << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Byte(fuelair_inputs::kJettisonLights + i), 1) << i;
    // The lamp test flag is still set here, so the dark lights prove that lost power overrides the
    // test.
    Power(false);
    Step();
    for (int i = 0; i < 24; ++i) EXPECT_EQ(lights[i], 0) << i;
}

TEST_F(FuelFaultsTest, TheDebugPagesShowTheTanksAndTheFeed) {
    ASSERT_TRUE(Load(60000.0));
    Step();
    // A reference into the block, so the selections written here are what the model reads, and its
    // correction of the sub-page can be read back.
    auto& area = *GenericBlock::AreaAt<DebugPageArea>(block_);
    area.selectedPage = Fuel::kDebugPageId;
    area.selectedSubPage = 5;  // off the pages: the first
    Step();
    EXPECT_EQ(area.selectedSubPage, 0);
    EXPECT_EQ(area.subPageCount, 2);
    EXPECT_EQ(Line(0), "   FUEL SYSTEM 1");
    // Values are right-aligned in nine characters after the dots, whatever the length of the
    // label.
    EXPECT_EQ(Line(1), "Total ...  60000.0");
    EXPECT_EQ(Line(3), "LO ...   2800.0");
    EXPECT_EQ(Line(7), "Tail ...     40.0");
    area.selectedSubPage = 1;
    Step();
    EXPECT_EQ(Line(0), "   FUEL SYSTEM 2");
    // The label takes 14 characters and the value nine, which just fills the 23. The centre's
    // label is one longer, so its line would need 24 and loses the final 0.
    EXPECT_EQ(Line(3), "Max Rate L ...      1.0");
    EXPECT_EQ(Line(5), "Max Rate  C ...      1.");  // cut at the line's 23 characters
    EXPECT_EQ(Line(8), "Fuel Avail R ... F");
    for (int line = 0; line < 20; ++line) EXPECT_LE(Line(line).size(), 23u) << line;
}

TEST_F(FuelFaultsTest, BadInputsLeaveEveryOutputFinite) {
    struct Case {
        const char* what;
        std::size_t offset;
        double value;
    } cases[] = {
        {"engine flow NaN", fuelair_inputs::kEngineFuelFlow, NAN},
        {"engine flow infinite", fuelair_inputs::kEngineFuelFlow, INFINITY},
        {"engine flow negative", fuelair_inputs::kEngineFuelFlow, -36000.0},
        {"APU flow NaN", fuelair_inputs::kApuFuelFlow, NAN},
        {"APU flow negative", fuelair_inputs::kApuFuelFlow, -5.0},
        {"speed factor NaN", GenericBlock::kSpeedFactor, NAN},
        {"speed factor infinite", GenericBlock::kSpeedFactor, -INFINITY},
        {"pitch NaN", fuelair_inputs::kPitch, NAN},
        {"air temperature NaN", fuelair_inputs::kStaticAirTemperature, NAN},
        {"air temperature huge", fuelair_inputs::kStaticAirTemperature, 1e300},
    };
    for (const Case& c : cases) {
        // A fresh block and model for each case, so that no bad value left in the state by one
        // case can affect the next.
        Restart();
        ASSERT_TRUE(Load(50000.0));
        Masters(true);
        EngineFlow(3600.0);
        // Written last so that the load runs on good inputs and EngineFlow can't overwrite a bad
        // engine flow.
        Set<double>(c.offset, c.value);
        const double before = Out().totalFuel;
        // 900 steps, long enough for an error that adds up to show.
        Run(60.0);
        const FuelQuantityArea& a = Out();
        EXPECT_TRUE(std::isfinite(a.totalFuel)) << c.what;
        // Bad input must never create fuel. Taken at face value, -36000 kg/h is -10 kg/s and would
        // add 600 kg in the 60 s; the margin only covers rounding.
        EXPECT_LE(a.totalFuel, before + 1e-6) << c.what;
        for (int t = 0; t < 8; ++t) {
            // Finite alone is not enough, as a tank drawn below empty would still pass that check.
            EXPECT_TRUE(std::isfinite(a.tankMass[t]) && a.tankMass[t] >= 0.0) << c.what << " " << t;
            EXPECT_TRUE(std::isfinite(a.tankTemperature[t])) << c.what << " " << t;
        }
        EXPECT_TRUE(std::isfinite(a.feedFactorLeft) && std::isfinite(a.feedFactorRight)) << c.what;
    }
}
