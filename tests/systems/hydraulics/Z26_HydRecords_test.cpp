// What the hydraulic systems publish: the distribution and SD records'
// thresholds, the monitoring unit's blanking, the inoperative systems and
// STATUS records, debug page 14, the reset request and bad input.
#include "HydRig.h"

#include <cmath>
#include <limits>

namespace {
using namespace hydtest;

// Adds access to the fault reporter, whose excluded fault and STATUS records are fetched by call
// and not read from the block.
class HydRecordsTest : public HydTest {
protected:
    // Besides returning the id, refreshes excludedName_ and excludedColour_. Those two keep their
    // old values until the next call, so tests call this before they look at them. The local
    // struct has to match the layout the reporter fills in: id, 16 characters, colour.
    std::int32_t ExcludedId() {
        struct {
            std::int32_t id;
            char name[16];
            std::int32_t colour;
        } e = {};
        hyd_->GetFaultReporter()->GetExcludedFault(&e);
        excludedName_ = std::string(e.name, strnlen(e.name, sizeof e.name));
        excludedColour_ = e.colour;
        return e.id;
    }
    std::vector<std::uint8_t> StatusRecord(int record) {
        std::vector<std::uint8_t> r(CSystemFaultReporter::kStatusRecordSize);
        hyd_->GetFaultReporter()->GetStatusRecord(record, r.data());
        return r;
    }
    // Steps until the next step is the phase's.
    void ToPhaseBefore(int phase) {
        while ((hyd_->GetPhase() + 1) % 3 != phase) Step();
    }
    std::string excludedName_;
    std::int32_t excludedColour_ = 0;
};

// Checks the bytes against the pressure of the same step throughout the bleed-down, so a byte that
// switches a step late or at another value fails, which a check of the end states alone would not
// show.
TEST_F(HydRecordsTest, PressurisedBytesSwitchAtTheirThresholds) {
    Settle();
    Engines(false, false);
    // While the pressure bleeds down, at every step.
    bool priorityClosedSeen = false;
    // 900 steps at 15 a second, which is 60 s.
    for (int i = 0; i < 60 * 15; ++i) {
        Step();
        for (int s = 0; s < 3; ++s) {
            const HydDistributionRecord d = Distribution(s);
            ASSERT_EQ(d.pressurised, d.pressure > Z26_Hyd::kPressurisedThreshold) << s << " " << d.pressure;
            ASSERT_EQ(d.standardUsersPressurised, d.pressurised);
            ASSERT_EQ(d.standardUsersPressure, d.priorityUsersPressure);
            // The low-pressure byte follows in the wiring phase, after green's and yellow's step.
            if (hyd_->GetPhase() == 1 && s != kHydBlue) {
                // Checked in phase 1 only, since in the other phases the byte may still belong to
                // the previous pressure. Blue is left out.
                ASSERT_EQ(d.lowPressure, !d.pressurised) << s;
            }
        }
        const HydDistributionRecord g = Distribution(kHydGreen);
        // With the priority valve closed the heavy users read exactly zero while the standard
        // users still have pressure. The pressure has to be above 0, or the last check could not
        // hold.
        if (Out().system[kHydGreen].priorityValveClosed && g.pressure > 0.0) {
            priorityClosedSeen = true;
            ASSERT_EQ(g.heavyUsersPressurised, 0);
            ASSERT_EQ(g.heavyUsersPressure, 0.0);
            ASSERT_GT(g.standardUsersPressure, 0.0);
        }
    }
    // The checks on the closed valve are conditional; without this the test would pass even if the
    // valve never closed.
    EXPECT_TRUE(priorityClosedSeen);
}

TEST_F(HydRecordsTest, SdPressureStatusAndPressurisedByteAtTheirEdges) {
    Settle(10.0);
    struct Case {
        double indicated;
        std::uint8_t pressurised;
        std::int32_t status;
    } cases[] = {{100.0, 1, 1}, {99.98, 0, 1}, {99.97, 0, 5}, {100.01, 1, 1}, {0.0, 0, 5}};
    // 99.97245 bar is 1450 psi; the SD pressurised byte counts from 100 bar.
    for (const Case& c : cases) {
        ToPhaseBefore(0);  // the green records come after the wiring has written the indicated pressure
        // Written again for each case, because the wiring phase puts the real indicated pressure
        // back on every turn of the phases.
        Set<double>(HydDistributionArea::kOffset + offsetof(HydDistributionRecord, indicatedPressure), c.indicated);
        Step();
        EXPECT_EQ(Sd(HydSdArea::kGreen).pressurised, c.pressurised) << c.indicated;
        EXPECT_EQ(Sd(HydSdArea::kGreen).pressureStatus, c.status) << c.indicated;
        EXPECT_FLOAT_EQ(Sd(HydSdArea::kGreen).pressure, static_cast<float>(c.indicated));
        // The RAT column takes its system colour from green's pressure and follows the 100 bar
        // mark, not the 1450 psi one: at 99.98 it is already amber.
        EXPECT_EQ(Sd(HydSdArea::kRat).systemColour, c.pressurised ? 'G' : 'A') << c.indicated;
    }
}

TEST_F(HydRecordsTest, UnpoweredMonitoringUnitBlanksTheReservoirs) {
    Settle(30.0);
    // A copy from before the power is removed. Green's 73.03 % of a 47 full scale gives 34.32.
    const HydSdRecord powered = Sd(HydSdArea::kGreen);
    EXPECT_NEAR(powered.quantity, 73.03 / 100.0 * 47.0, 0.01);
    EXPECT_EQ(powered.quantityColour, 'G');
    EXPECT_EQ(powered.reservoirColour, 'G');
    EXPECT_FLOAT_EQ(powered.scale[0], 47.0f);
    EXPECT_FLOAT_EQ(powered.scale[4], 8.0f);
    EXPECT_EQ(Fault(1280), "");
    Bus(kBusDc1, false);
    Bus(kBusDc2, false);
    Run(1.0);
    EXPECT_EQ(Byte(hyd_fields::kHsmuPowered), 0);
    EXPECT_EQ(Fault(1280), "HSMU");
    struct Case {
        int column;
        float full, low;
    } cases[] = {{HydSdArea::kGreen, 47.0f, 8.0f}, {HydSdArea::kBlue, 32.0f, 5.0f}, {HydSdArea::kYellow, 21.0f, 5.0f},
                 {HydSdArea::kRat, 47.0f, 8.0f}};
    // The RAT column is expected to carry green's scale, 47 and 8. The scales stay while the
    // quantities are blanked to 0 and turn amber.
    for (const Case& c : cases) {
        const HydSdRecord r = Sd(c.column);
        EXPECT_EQ(r.quantity, 0.0f) << c.column;
        EXPECT_EQ(r.liveQuantity, 0.0f) << c.column;
        EXPECT_EQ(r.quantityColour, 'A') << c.column;
        EXPECT_EQ(r.reservoirColour, 'A') << c.column;
        // Shows that the status is worked out from the real quantity and not from the blanked 0:
        // green's 34.32 is above its low mark of 8, while 0 would be below it.
        EXPECT_EQ(r.quantityStatus, 1) << c.column;  // the quantity itself is above the mark
        EXPECT_FLOAT_EQ(r.scale[0], c.full) << c.column;
        EXPECT_FLOAT_EQ(r.scale[4], c.low) << c.column;
        EXPECT_NEAR(r.pressure, 206.84f, 0.5f) << c.column;  // the pressures still show
    }
    EXPECT_EQ(Warning(kHydGreen).quantity, 0.0);
}

// A system without pressure counts as lost only when something should be driving it. With both
// engines stopped on the ground, neither a single, a pair nor a triple loss may appear.
TEST_F(HydRecordsTest, NothingIsLostOnTheGroundWithTheEnginesStopped) {
    Engines(false, false);
    Run(60.0);
    for (int id : {1320, 1325, 1330, 1335, 1340, 1345, 1350}) EXPECT_EQ(Fault(id), "") << id;
    EXPECT_EQ(ExcludedId(), 0);
    // One engine running: the systems it should drive count.
    Set<std::uint8_t>(kRunning[0], 1);
    // Only the running byte was set and N2 is still 0, so the engine counts as running while its
    // systems stay without pressure. Green and blue are reported; yellow is not.
    Run(1.0);
    EXPECT_EQ(ExcludedId(), 1330);
    EXPECT_EQ(excludedName_, "G+B HYD");
}

TEST_F(HydRecordsTest, SystemLossesReportThePairOrAllThreeOnly) {
    OnGround(false);
    Settle();
    // Read across the rows, records 7 and 8 together take green away, 9 takes yellow and 10 takes
    // blue. In the pair cases the second level equals the number of the STATUS record; for all
    // three systems it is 37, and -1 skips the record check.
    struct Case {
        std::vector<int> records;  // engine pump failures
        std::int32_t excluded;
        const char* name;
        std::int32_t levels[3];
        int statusRecord;
    } cases[] = {
        {{7, 8, 9}, 1325, "G+Y HYD", {19, 36, 26}, 36},
        {{7, 8, 10}, 1330, "G+B HYD", {18, 35, 25}, 35},
        {{9, 10}, 1335, "B+Y HYD", {17, 34, 24}, 34},
        {{7, 8, 9, 10}, 1320, "G+B+Y HYD", {19, 37, 26}, -1},
    };
    for (const Case& c : cases) {
        // The expected second level falls from 36 to 35 to 34 over the first three cases, so a
        // level held over from an earlier case would fail the next.
        hyd_->GetFaultReporter()->ResetLevels();
        for (int r : c.records) Malfunction(r, true);
        // Gives the pressure time to bleed away after the pumps fail; the loss is not immediate.
        Run(45.0);
        EXPECT_EQ(ExcludedId(), c.excluded) << c.name;
        EXPECT_EQ(excludedName_, c.name);
        EXPECT_EQ(excludedColour_, 1) << c.name;  // red
        // A pair or triple loss replaces the single ones: blue, green and the third system must
        // not be listed beside it.
        for (int id : {1340, 1345, 1350}) EXPECT_EQ(Fault(id), "") << c.name << " " << id;
        std::int32_t l[3];
        hyd_->GetFaultReporter()->GetLevels(l[0], l[1], l[2]);
        EXPECT_EQ(l[0], c.levels[0]) << c.name;
        EXPECT_EQ(l[1], c.levels[1]) << c.name;
        EXPECT_EQ(l[2], c.levels[2]) << c.name;
        if (c.statusRecord > 0) {
            const auto r = StatusRecord(c.statusRecord);
            std::int32_t number;
            // The record is a plain byte buffer, so its leading 32-bit number is copied out and
            // not read through a cast pointer.
            std::memcpy(&number, r.data(), 4);
            EXPECT_EQ(number, c.statusRecord);
            EXPECT_EQ(r[4], 1);
            EXPECT_EQ(r[12], 1);
        }
        for (int r : c.records) Malfunction(r, false);
        // Each case must recover fully before the next, or its failures would add up with the next
        // row's and report a different combination.
        Run(30.0);
        EXPECT_EQ(ExcludedId(), 0) << c.name;
    }
    // Blue and yellow lost: the record's last line (byte 20) is enabled too.
    EXPECT_EQ(StatusRecord(34)[20], 1);
    EXPECT_EQ(StatusRecord(34)[21], 0);
    EXPECT_EQ(StatusRecord(36)[29], 1);
}

// The overheat must come first and end only after the pressure has gone. That order separates the
// latch from the live overheat flag, which is 0 again by the time the record is read.
TEST_F(HydRecordsTest, SingleLossPostsItsSystemAndAnOverheatLatchHoldsUntilRepressurised) {
    OnGround(false);
    Settle();
    hyd_->GetFaultReporter()->ResetLevels();
    // Blue's reservoir overheats and recovers while blue keeps its pressure.
    Malfunction(12, true);
    ASSERT_GT(SecondsUntil([&] { return Out().system[kHydBlue].overheat != 0; }, 200.0), 0.0);
    // Its engine pump released: the pressure goes, the overheat ends.
    Set<std::uint8_t>(97181, 0);
    Malfunction(12, false);
    ASSERT_GT(SecondsUntil([&] { return !Distribution(kHydBlue).pressurised; }, 45.0), 0.0);
    ASSERT_GT(SecondsUntil([&] { return Out().system[kHydBlue].overheat == 0; }, 200.0), 0.0);
    // SecondsUntil stops on the very step the overheat ends; one more step is run before the fault
    // list is read.
    Step();
    EXPECT_EQ(Fault(1340), "BLUE HYD");
    EXPECT_EQ(ExcludedId(), 0);
    // Record 9: bytes 8 to 10 carry the air latch in the phase 6 only; the levels rose.
    std::int32_t l[3];
    hyd_->GetFaultReporter()->GetLevels(l[0], l[1], l[2]);
    EXPECT_EQ(l[1], 9);
    // Yellow lost alone: its record shows the overheat latch of its own reservoir only.
    Set<std::uint8_t>(97181, 1);
    ASSERT_GT(SecondsUntil([&] { return Distribution(kHydBlue).pressurised != 0; }, 10.0), 0.0);
    Step();
    EXPECT_EQ(Fault(1340), "");
    // Green lost with its overheat latched and gone: byte 6 holds until green is pressurised again.
    Malfunction(11, true);
    ASSERT_GT(SecondsUntil([&] { return Out().system[kHydGreen].overheat != 0; }, 200.0), 0.0);
    Malfunction(11, false);
    // Green has two pumps to release, 97178 and 97180, where blue needed only 97181.
    Set<std::uint8_t>(97178, 0);
    Set<std::uint8_t>(97180, 0);
    ASSERT_GT(SecondsUntil([&] { return !Distribution(kHydGreen).pressurised; }, 45.0), 0.0);
    ASSERT_GT(SecondsUntil([&] { return Out().system[kHydGreen].overheat == 0; }, 200.0), 0.0);
    Step();
    EXPECT_EQ(Fault(1345), "GREEN HYD");
    // The live overheat is already 0 here, so a 1 in byte 6 can only come from the latch. It must
    // still be there 10 s later.
    EXPECT_EQ(StatusRecord(7)[6], 1);
    EXPECT_EQ(StatusRecord(7)[14], 1);
    Run(10.0);
    EXPECT_EQ(StatusRecord(7)[6], 1);
    Set<std::uint8_t>(97178, 1);
    ASSERT_GT(SecondsUntil([&] { return Distribution(kHydGreen).pressurised != 0; }, 10.0), 0.0);
    // Green is lost a second time, now with no overheat since it was last pressurised, so the same
    // record appears with byte 6 clear. One pump was enough to bring the pressure back and reset
    // the latch.
    Set<std::uint8_t>(97178, 0);
    ASSERT_GT(SecondsUntil([&] { return !Distribution(kHydGreen).pressurised; }, 45.0), 0.0);
    Step();
    EXPECT_EQ(StatusRecord(7)[6], 0);
}

TEST_F(HydRecordsTest, DebugPage14ShowsTheSystemsInPsiAndBar) {
    Settle(120.0);
    Set<std::int16_t>(GenericBlock::kDebugSelectedPage, 14);
    // Sub-pages 2 and 3 show the same green pressure in two units: 3000 psi is 206.8 bar.
    struct Case {
        int subPage, line;
        const char* text;
    } cases[] = {
        {2, 1, "GREEN HYD (PSI)"}, {2, 5, "PRESSURE...3000.0"}, {3, 5, "PRESSURE...206.8"},
        {1, 11, "SYSTEM PRESSURIZED"}, {3, 12, "FIRE SOV 1...OPEN"}, {7, 1, "HYD RAT"},
        {7, 4, "DEPLOYED...F"}, {10, 1, "YELLOW ELEC HYD PUMP"}, {10, 12, "FLAP LVR 0...F"},
        {11, 1, "HYD USAGE"}, {9, 12, "GEAR LVR UP...F"}, {12, 1, "BLUE HYD (PSI)"},  // past the last: the first
    };
    for (const Case& c : cases) {
        Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, static_cast<std::int16_t>(c.subPage));
        Step();
        EXPECT_EQ(Line(c.line), c.text) << c.subPage << " " << c.line;
    }
    // Still 11 after sub-page 12 was asked for, which fits 12 falling back to the first page.
    EXPECT_EQ(GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedPage + 4), 11);
    // Only the start of the title line is compared; what follows it may vary.
    EXPECT_EQ(Line(0).rfind("  Z26 HYD SYS  ", 0), 0u) << Line(0);
}

// While the reset is held the quantity is refilled against an active leak, and the refilling goes
// on for 49 iterations after release. Only then may the leak show again.
TEST_F(HydRecordsTest, HoldingTheSystemsResetKeepsTheReservoirsFull) {
    Settle(20.0);
    Malfunction(85, true);  // green leak
    Run(10.0);
    EXPECT_LT(Out().system[kHydGreen].quantity, 70.0);
    Set<std::uint8_t>(GenericBlock::kSystemsReset, 1);
    Run(5.0);
    EXPECT_NEAR(Out().system[kHydGreen].quantity, 73.03, 0.11);  // refilled each step, one leak step apart
    Set<std::uint8_t>(GenericBlock::kSystemsReset, 0);
    Step(49);  // 49 more reset iterations after the request
    // Taken on the last reset iteration, as the reference for the fall that follows.
    const double refilled = Out().system[kHydGreen].quantity;
    // Six steps are two full turns of the phases, so the green circuit runs twice and the leak has
    // time to take more than 0.05.
    Step(6);
    EXPECT_LT(Out().system[kHydGreen].quantity, refilled - 0.05);
    EXPECT_NEAR(D(kConsumer[kHydGreen]), 206.84, 3.0);  // the sources kept acting
}

TEST_F(HydRecordsTest, BadInputKeepsEveryOutputFinite) {
    Settle(20.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Offsets divisible by 16 get infinity and the others a NaN: 44232 leaves 8 and becomes NaN,
    // 44240 leaves 0 and becomes infinity. Both N2 offsets are divisible, so both engines read
    // infinite.
    for (std::size_t f : {std::size_t{42328}, std::size_t{42352}, std::size_t{42432}, kN2[0], kN2[1],
                          std::size_t{44232}, std::size_t{44240}, std::size_t{44248}, std::size_t{44256},
                          std::size_t{44264}, std::size_t{44272}, std::size_t{49416}, std::size_t{49440},
                          std::size_t{49720}})
        Set<double>(f, (f % 16) ? nan : inf);
    Set<float>(57168, std::numeric_limits<float>::quiet_NaN());
    Set<double>(48800, -inf);
    Set<std::int32_t>(48808, 2);
    // Any non-zero byte counts as set.
    Set<std::uint8_t>(97176, 0x80);
    Set<std::uint8_t>(44436, 0xFF);
    // Keeps a debug page selected so that its text is also produced from the bad values.
    Set<std::int16_t>(GenericBlock::kDebugSelectedPage, 14);
    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, 11);
    Run(30.0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(std::isfinite(D(kConsumer[s]))) << s;
        EXPECT_TRUE(std::isfinite(Out().system[s].quantity)) << s;
        EXPECT_TRUE(std::isfinite(Out().system[s].temperature)) << s;
        EXPECT_TRUE(std::isfinite(Sd(s).pressure)) << s;
        EXPECT_TRUE(std::isfinite(Warning(s).quantity)) << s;
        EXPECT_TRUE(std::isfinite(Out().system[s].demand)) << s;
        // The engines keep their last finite N2 of 60 %.
        EXPECT_NEAR(D(kConsumer[s]), 206.84, 3.0) << s;
    }
    EXPECT_TRUE(std::isfinite(Out().ratSpeed));
    // The flag must come out as exactly 1, although the bytes set above were 0x80 and 0xFF.
    EXPECT_EQ(Out().system[kHydYellow].elecEngaged, 1);
    EXPECT_EQ(Line(7), "FLAP MOVING...T");
    // Numbers again: the filters did not keep a non-number.
    for (std::size_t f : {44232, 44240, 44248, 44256, 44264, 44272}) Set<double>(f, 0.0);
    // Only the six fields from 44232 to 44272 are numbers again; the other bad inputs stay. A
    // filter that had stored a NaN would keep giving NaN, because it mixes its old value into each
    // new one.
    Run(5.0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::isfinite(hyd_->GetSurfaceRate(i))) << i;
}
}  // namespace
