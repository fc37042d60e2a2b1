// The ADIRS stepped every step over a real block: supplies, alignment, the
// crew's position entry, failures and the panel.
#include <gtest/gtest.h>

#include <cmath>

#include "Adiru.h"
#include "FlightModelOutputArea.h"
#include "FmsNavigationArea.h"
#include "IRS.h"
#include "MalfunctionRecord.h"
#include "NavSensorRig.h"
#include "Z26_EnginesOut.h"

namespace {

constexpr double kDt = NavSensorRig::kDt;
// These numbers are passed unchanged to Valid(), Signal() and Slot(), so they must stay equal to
// the signal numbers on the bus.
enum Signal { kLatitude = 17, kLongitude = 18, kYaw = 20, kPitch = 21, kRoll = 22, kTrack = 29, kCas = 44 };

class AdirsTest : public NavSensorTest {
protected:
    // Steps until the unit's IRS mode differs from mode; the time it took.
    double TimeIn(int unit, int mode, double limit) {
        // Returns 0 if the unit has already left the mode, and about limit if it never does. The
        // caller has to compare the result, because a timeout is not reported in any other way.
        // The resolution is one step.
        const double start = Rig().Time();
        while (Rig().Time() - start < limit && Live(unit).irsMode == mode) Rig().Step();
        return Rig().Time() - start;
    }
    void SetMalfunction(int record, bool active) {
        Set<std::uint8_t>(MalfunctionRecords::ActiveOffset(record), active);
    }
    // No step runs between the three writes, so the units see the coordinates and the confirmation
    // together. Nothing here withdraws the entry, and a unit that starts aligning later can still
    // take it.
    void EnterPosition(double latitude, double longitude) {
        Set<double>(FmsNavigationArea::kOffset + offsetof(FmsNavigationArea, enteredLatitude), latitude);
        Set<double>(FmsNavigationArea::kOffset + offsetof(FmsNavigationArea, enteredLongitude), longitude);
        Set<std::uint8_t>(FmsNavigationArea::kOffset + offsetof(FmsNavigationArea, positionConfirmed), 1);
    }
    // All three units aligned at once and their selectors at NAV.
    void QuickAligned() {
        // The selectors go to NAV first, so that the units stay in NAV once the flag is released.
        // The flag must not stay set, since it also holds the units supplied without any bus.
        for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kNav);
        Set<std::uint8_t>(GenericBlock::kQuickAdiruAlign, 1);
        Rig().Run(16 * kDt);
        Set<std::uint8_t>(GenericBlock::kQuickAdiruAlign, 0);
        Rig().Run(1.0);
    }
    // Each unit owns a group of 8 status bytes, so unit 1 starts 8 bytes after unit 0.
    std::uint8_t Status(int unit, AdiruStatusByte b) { return Byte(AdirsArea::kUnitStatus + 8 * unit + b); }
};

TEST_F(AdirsTest, AlignsFromOffToNavInATimeSetByLatitude) {
    // The expected times carry a common factor of 0.89: at 51.5 degrees 432.475 s becomes 384.90
    // s, and at the equator 300 s becomes 267 s. At 85 degrees it is 19224 s, which is why only
    // the initial countdown is compared here and not a whole alignment.
    struct Case {
        double latitude, alignTime;
    } cases[] = {{51.5, 432.475 * 0.89}, {85.0, 21600.0 * 0.89}, {0.0, 300.0 * 0.89}};
    for (const Case& c : cases) {
        // Drops the models of the previous latitude, so that no alignment progress is carried
        // over.
        rig_.reset();
        Park(c.latitude, -0.46, 25.0, 90.0);
        Selector(0, AdirsPanelArea::kOff);
        Rig().Run(1.0);
        EXPECT_EQ(Live(0).irsMode, AdiruRecord::kOff);
        Selector(0, AdirsPanelArea::kNav);
        // The selector is read in the unit's phase, then TEST for 0.5 s.
        while (Live(0).irsMode == AdiruRecord::kOff) Rig().Step();
        // The clock starts on the step that left OFF, so the wait for the unit's phase is not
        // counted and one step of tolerance is enough.
        EXPECT_NEAR(TimeIn(0, AdiruRecord::kTest, 2.0), 0.5, kDt + 1e-9) << c.latitude;
        ASSERT_EQ(Live(0).irsMode, AdiruRecord::kAlign);
        EXPECT_NEAR(Live(0).remainingAlignTime, c.alignTime, kDt + 1e-9) << c.latitude;
    }
    // The whole alignment at 51.5 N, with the bus as it goes.
    rig_.reset();
    Park(51.5, -0.46, 25.0, 90.0);
    Selector(0, AdirsPanelArea::kOff);
    Rig().Run(1.0);
    Selector(0, AdirsPanelArea::kNav);
    while (Live(0).irsMode != AdiruRecord::kAlign) Rig().Step();
    // From here the test keeps a running total since ALIGN began: 0.9 s, 1.1 s, 200.9 s and 201.1
    // s. Each pair of checks brackets one threshold, 1 s for the attitude and 201 s for the
    // heading.
    Rig().Run(0.9);
    EXPECT_FALSE(Valid(kPitch));
    Rig().Run(0.2);
    EXPECT_TRUE(Valid(kPitch) && Valid(kRoll)) << "attitude after 1 s";
    EXPECT_FALSE(Valid(kYaw));
    Rig().Run(199.8);
    EXPECT_FALSE(Valid(kYaw));
    Rig().Run(0.2);
    EXPECT_TRUE(Valid(kYaw)) << "heading after 201 s";
    EXPECT_NEAR(Live(0).remainingAlignTime, 432.475 * 0.89 - 201.1, 0.1);
    EXPECT_FALSE(Valid(kLatitude));
    // Adds the 201.1 s already run to the time still needed. The limit of 400 s lies well above
    // the remaining 184 s or so, and only stops an endless loop.
    const double align = 201.1 + TimeIn(0, AdiruRecord::kAlign, 400.0);
    EXPECT_NEAR(align, 384.90, 2 * kDt);
    Rig().Run(0.1);
    EXPECT_EQ(Live(0).irsMode, AdiruRecord::kNav);
    EXPECT_NEAR(Signal(kLatitude), 51.5, 1e-6);
    EXPECT_NEAR(Signal(kLongitude), -0.46, 1e-6);
    EXPECT_FALSE(Valid(kTrack)) << "no track at rest";
    // 9 m/s and 10 m/s bracket the speed from which the track becomes valid. The unit is already
    // in NAV, so motion no longer disturbs an alignment.
    Move(9.0, 0.0);
    Rig().Run(0.2);
    EXPECT_FALSE(Valid(kTrack));
    Move(10.0, 0.0);
    Rig().Run(0.2);
    EXPECT_TRUE(Valid(kTrack)) << "track from 10 m/s";
    EXPECT_DOUBLE_EQ(Unit(0).remainingAlignTime, 0.0);
    EXPECT_EQ(Unit(0).statusCode, 6) << "NAV without a position entry";
}

TEST_F(AdirsTest, EnteredPositionIsCheckedAgainstGps) {
    // GPS valid, ADIRU 1 aligning: 1.5 km off is refused.
    Rig().Run(8.0);
    // The refusal below depends on a valid GPS position to compare with, so the test stops here if
    // there is none after 8 s.
    ASSERT_EQ(Byte(GpsArea::kOffset), 1);
    Selector(0, AdirsPanelArea::kNav);
    Rig().Run(3.0);
    // One degree of latitude is about 111194.9 m, so 1500 m is 0.01349 degree and the entry
    // becomes about 51.48349.
    EnterPosition(51.47 + 1500.0 / 111194.9, -0.46);
    Rig().Run(1.0);
    EXPECT_EQ(Live(0).alignStatus, AdiruRecord::kEntryRefused);
    EXPECT_EQ(Live(0).alignFault, AdiruRecord::kPositionRefused);
    // The test drives the flasher by hand, as the fault light is lit only in the flasher's on
    // phase.
    Set<std::uint8_t>(GenericBlock::kHalfSecondFlasher, 1);
    Rig().Step();
    EXPECT_EQ(Live(0).irFaultLight, 1);
    Set<std::uint8_t>(GenericBlock::kHalfSecondFlasher, 0);
    Rig().Step();
    EXPECT_EQ(Live(0).irFaultLight, 0) << "the light flashes";

    // ADIRU 2 without GPS (the GPS supply lost) takes the same entry.
    Power(navinputs::kAcStatInvBus, false);
    Rig().Run(1.0);
    Selector(1, AdirsPanelArea::kNav);
    // No second call to EnterPosition(): the confirmed entry is still in the block, and ADIRU 2
    // picks it up when it starts to align.
    Rig().Run(3.0);
    const double truth = D(flight_model_out::kLatitude);
    EXPECT_EQ(Live(1).alignStatus, AdiruRecord::kEntryAccepted);
    EXPECT_EQ(Live(1).alignFault, AdiruRecord::kNoFault);
    // An accepted entry is not corrected. Its distance from the true latitude, about 0.0135
    // degree, is kept as the unit's position error.
    EXPECT_NEAR(Live(1).errorLatitude, 1500.0 / 111194.9 + 51.47 - truth, 1e-12);
    EXPECT_DOUBLE_EQ(Live(1).enteredLatitude, 51.47 + 1500.0 / 111194.9);
}

TEST_F(AdirsTest, MovingDuringAlignmentRestartsItAndFlashesIrFault) {
    // Held on for the whole test, so the light shows the fault itself and not the phase of the
    // flasher.
    Set<std::uint8_t>(GenericBlock::kHalfSecondFlasher, 1);
    Selector(0, AdirsPanelArea::kNav);
    Rig().Run(30.0);
    ASSERT_EQ(Live(0).irsMode, AdiruRecord::kAlign);
    EXPECT_EQ(Live(0).irFaultLight, 0);
    struct Case {
        const char* what;
        double speed, n1;
        bool restarts;
    } cases[] = {
        {"taxiing at 0.44 m/s", 0.44, 0.0, false},
        {"taxiing at 0.45 m/s", 0.45, 0.0, true},
        {"engine 1 at 53 %", 0.0, 53.0, false},
        {"engine 1 at 54 %", 0.0, 54.0, true},
    };
    for (const Case& c : cases) {
        // The fault indication lasts 9 s after a restart, so 12 s at rest clears it. It also
        // brings the elapsed time well above the 1.2 s used below to recognise a restart.
        Rig().Run(12.0);  // past the fault window of a restart
        const double before = Rig().adirs.GetUnit(0).GetIrs().GetElapsed();
        Move(c.speed, 0.0);
        Set<double>(engines_out::kEngine1N1, c.n1);
        Rig().Run(0.1);
        const double elapsed = Rig().adirs.GetUnit(0).GetIrs().GetElapsed();
        if (c.restarts) {
            EXPECT_LT(elapsed, 1.2) << c.what;
            EXPECT_EQ(Live(0).alignFault, AdiruRecord::kExcessMotion) << c.what;
            EXPECT_EQ(Live(0).irFaultLight, 1) << c.what;
        } else {
            // Below the thresholds the clock must go on from where it was, and not merely be
            // large.
            EXPECT_GT(elapsed, before) << c.what;
            EXPECT_EQ(Live(0).alignFault, AdiruRecord::kNoFault) << c.what;
        }
        // The motion and the engine speed are removed after each row, otherwise they would restart
        // the alignment again during the next wait.
        Move(0.0, 0.0);
        Set<double>(engines_out::kEngine1N1, 0.0);
    }
    // The flashing ends 9 s after the last restart.
    Rig().Run(8.8);
    EXPECT_EQ(Live(0).alignFault, AdiruRecord::kExcessMotion);
    Rig().Run(0.4);
    EXPECT_EQ(Live(0).alignFault, AdiruRecord::kNoFault);
    EXPECT_EQ(Live(0).irFaultLight, 0);
}

TEST_F(AdirsTest, FailedOrUnsuppliedUnitsLeaveTheBus) {
    QuickAligned();
    // The value written here comes back as the pitch signal. ADIRU 1 will later stop while holding
    // this 2.0, which makes its share in the mean visible.
    Set<double>(42664, 2.0);
    Rig().Run(0.1);
    EXPECT_NEAR(Signal(kPitch), 2.0, 1e-12);

    // IR 1 FAIL: its LRI unpowered, IR FAULT lit, "IRS 1" posted.
    SetMalfunction(22, true);
    Rig().Run(0.1);
    EXPECT_FALSE(LriPowered(Adiru::kFirstIrLri));
    EXPECT_EQ(Slot(Adiru::kFirstIrLri, kPitch, 0).valid, 0);
    EXPECT_EQ(Unit(0).irFaultLight, 1);
    EXPECT_EQ(Fault(281), "IRS 1");
    // The failure does not latch: clearing the record restores the power state and empties the
    // fault text within 0.1 s.
    SetMalfunction(22, false);
    Rig().Run(0.1);
    EXPECT_TRUE(LriPowered(Adiru::kFirstIrLri));
    EXPECT_EQ(Fault(281), "");

    // ADIRU 1 loses its AC supply (AC STATINV): it stops, and its frozen
    // attitude and air data no longer count.
    Power(navinputs::kAcStatInvBus, false);
    Rig().Run(0.1);
    // Changed only after the unit has stopped, so ADIRU 1 keeps 2.0 while the others move to 5.0.
    // If the frozen value still counted, the mean would be (2 + 5 + 5) / 3 = 4.
    Set<double>(42664, 5.0);
    Rig().Run(0.1);
    EXPECT_FALSE(LriPowered(1));
    EXPECT_FALSE(LriPowered(Adiru::kFirstIrLri));
    EXPECT_NEAR(Signal(kPitch), 5.0, 1e-12) << "the mean of the two running units";
    EXPECT_EQ(Status(0, kStatusAcSupply), 0);
    EXPECT_EQ(Status(0, kStatusTransmitting), 0);
    Power(navinputs::kAcStatInvBus, true);
    Rig().Run(0.1);
    EXPECT_TRUE(LriPowered(Adiru::kFirstIrLri));
}

TEST_F(AdirsTest, Adiru2RunsOnItsBatteryForThreeHundredSeconds) {
    Selector(1, AdirsPanelArea::kNav);
    // The unit has to be running before DC 2 goes, so that the battery takes over a working unit.
    Rig().Run(1.0);
    Power(navinputs::kDc2Bus, false);
    // 299.5 s and then 300.5 s bracket the battery's 300 s.
    Rig().Run(299.5);
    EXPECT_EQ(Status(1, kStatusDcSupply), 1);
    EXPECT_EQ(Status(1, kStatusIrFunction), 1);
    Rig().Run(1.0);
    EXPECT_EQ(Status(1, kStatusDcSupply), 0) << "after 300 s, not 1,200 s";
    // The timer runs with the time, one evaluation (four steps) ahead.
    EXPECT_NEAR(Rig().adirs.GetBatteryTimer(), 300.5, 8 * kDt);
    // DC 2 back: the timer restarts.
    Power(navinputs::kDc2Bus, true);
    // A short return of the bus is enough to restart the timer.
    Rig().Run(0.1);
    Power(navinputs::kDc2Bus, false);
    Rig().Run(10.0);
    EXPECT_EQ(Status(1, kStatusDcSupply), 1);
    // Without the restart the timer would go on from about 300 s and the supply would be lost at
    // once.
    EXPECT_LT(Rig().adirs.GetBatteryTimer(), 11.0);
}

TEST_F(AdirsTest, QuickAlignHoldsTheUnitsSuppliedWithoutAnyBus) {
    // With every bus off, only the quick-align flag can explain the supply seen below.
    PowerAll(false);
    for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kNav);
    Rig().Run(1.0);
    Set<std::uint8_t>(GenericBlock::kQuickAdiruAlign, 1);
    Rig().Run(0.5);
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(Unit(u).acSupply, 1) << u;
        EXPECT_EQ(Unit(u).irsMode, AdiruRecord::kNav) << u;
        EXPECT_EQ(Unit(u).alignStatus, AdiruRecord::kAligningPast12s) << u;
    }
    EXPECT_EQ(Byte(AdirsLightArea::kOffset + AdirsLightArea::kAlign), 1);
    Set<std::uint8_t>(GenericBlock::kQuickAdiruAlign, 0);
    Rig().Run(0.5);
    EXPECT_EQ(Byte(AdirsLightArea::kOffset + AdirsLightArea::kAlign), 0);
    EXPECT_EQ(Unit(0).acSupply, 0) << "the buses decide again";
}

TEST_F(AdirsTest, FreezeHoldsEverythingAndStrangeSelectorsChangeNothing) {
    QuickAligned();
    Rig().Run(0.3);
    // A copy of the whole record, compared byte by byte after the freeze, so a change in any field
    // is caught.
    const AdiruRecord before = Live(0);
    const int phase = Rig().adirs.GetPhase();
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 1);
    // Both changes are made during the freeze and must have no effect, although the models are
    // still stepped for a second.
    Selector(0, AdirsPanelArea::kOff);
    Set<double>(flight_model_out::kLatitude, 10.0);
    Rig().Run(1.0);
    EXPECT_EQ(Rig().adirs.GetPhase(), phase);
    EXPECT_EQ(std::memcmp(&before, &Live(0), sizeof before), 0);
    // No step may run between the release and the loop. The selector still stands at OFF, and the
    // unit would read it and lose the NAV mode that the strange positions are expected to keep.
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 0);

    for (std::int32_t position : {-1, 2, 6, 8, 1000}) {
        Selector(0, position);
        Rig().Run(0.1);
        EXPECT_EQ(Live(0).selectedMode, AdiruRecord::kSelectedNav) << position;
    }
    // ATT runs the unit in NAV but withholds position and track.
    Move(20.0, 0.0);
    // All three units go to ATT, so none left in NAV can supply the position. The 20 m/s set above
    // is more than the track needs, so a missing track comes from ATT and not from a low speed.
    for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kAtt);
    Rig().Run(0.2);
    EXPECT_EQ(Live(0).irsMode, AdiruRecord::kNav);
    EXPECT_TRUE(Valid(kPitch));
    EXPECT_FALSE(Valid(kLatitude) || Valid(kLongitude) || Valid(kTrack));
}

TEST_F(AdirsTest, LampTestLightsEveryHalfWhereItsSupplyIsPresent) {
    Rig().Run(0.2);
    Set<std::uint8_t>(GenericBlock::kLampTestFlag, 1);
    // The lamp test does not replace the supply: a light without its annunciator supply stays dark
    // even with the flag set.
    Set<std::uint8_t>(navinputs::kAnnunciatorStatInv, 0);
    Rig().Run(0.1);
    const std::uint8_t* light = GenericBlock::AreaAt<AdirsLightArea>(block_)->light;
    // ADR 2 and IR 2 hang on SYS 2; the others on the lost STINV supply.
    const bool expected[13] = {false, false, true, true, false, false, false, false, true, true, false, false, true};
    // Compared as lit or dark, since any non-zero byte counts as lit.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(light[i] != 0, expected[i]) << "light " << i;
}

}  // namespace

namespace {

// The engineering pages appear only while selected, each on its sub-page.
TEST_F(AdirsTest, DebugPagesShowTheSelectedSubPage) {
    QuickAligned();
    // Page and sub-page are 16-bit to match the width written to the block.
    struct Case {
        std::int16_t page, subPage;
        int line;
        const char* text;
    } cases[] = {
        {6, 0, 1, "ADIRU POWER"},
        {6, 2, 1, "ADIRU STATE...2 : RIGHT"},
        {6, 8, 2, "MODE...NAV"},
        {6, 14, 1, "POS LEFT"},
        {30, 0, 1, "L ILS PWRD ... T"},
        {30, 5, 1, "In Nav Back Up...NOT"},
    };
    for (const Case& c : cases) {
        Set<std::int16_t>(GenericBlock::kDebugSelectedPage, c.page);
        Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, c.subPage);
        Rig().Run(0.1);
        EXPECT_EQ(Line(c.line), c.text) << c.page << "/" << c.subPage;
    }
    Set<std::int16_t>(GenericBlock::kDebugSelectedPage, 99);
    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, 0);
    // A zero in the first byte makes each line an empty string. The text of the last page is gone,
    // so anything found afterwards was written while page 99 was selected.
    for (int line = 0; line < GenericBlock::kDebugLineCount; ++line) Set<std::uint8_t>(GenericBlock::DebugLineOffset(line), 0);
    Rig().Run(0.1);
    EXPECT_EQ(Line(1), "") << "no page of these models selected";
}

}  // namespace
