// The FCU logic and both EFIS control panels on a real generic block, stepped
// every 1/60 s as the scheduler does, with the panel record written as the
// FCU panel would.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../Classes/GenericBlockFixture.h"
#include "AfcsFields.h"
#include "Fcu.h"
#include "FmsTargetBlock.h"

namespace {
using namespace afcs_fields;
namespace rec = fcu_record;
constexpr double kDt = 1.0 / 60.0;
// Base of the record the FCU logic writes for its panel; RecordByte and RecordField add the rec::
// offsets to it.
constexpr std::size_t kRecordArea = 96940;
// Metres, whereas the altitude windows hold hundreds of feet, so a window of 200 compares with 200
// x 30.48 = 6096 here.
constexpr std::size_t kCurrentAltitude = 50208;

// Owns one Fcu working on the fixture's block. Each test starts with the supplies on, the windows
// at 250 kt, heading 90 and 10000 ft, and one step already run, so results can be read without a
// step of its own.
class FcuTest : public GenericBlockTest {
protected:
    // The base comes first because the Fcu is built on its block. Supplies and windows are written
    // before the first step so that this step already runs powered: the power bytes read 1
    // straight after it, without the 6 to 8 s that a later supply gap costs.
    void SetUp() override {
        GenericBlockTest::SetUp();
        fcu_ = std::make_unique<Fcu>(block_);
        fcu_->SetAircraftFit(8);
        fcu_->Initialise();
        Supplies(true);
        Window(250, 90, 100);
        Step();
    }
    // The Fcu goes before the base tears down the block it was built on.
    void TearDown() override {
        fcu_.reset();
        GenericBlockTest::TearDown();
    }
    // Switches the four supply bytes together; a test that needs a partial failure writes the
    // single bytes itself.
    void Supplies(bool on) {
        for (std::size_t b : {50568, 50569, 55312, 55472}) Set<std::uint8_t>(b, on);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) fcu_->Iterate(kDt);
    }
    // The 0.5 rounds to the nearest whole step. Without it a quotient just under a whole number
    // would lose a step to truncation; 2.9 s must give 174 steps.
    void Run(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
    // Speed (kt or Mach x 1000), heading, altitude (hundreds of feet).
    void Window(int speed, int heading, int altitude) {
        Set<std::uint16_t>(kFcuPanel + 18, static_cast<std::uint16_t>(speed));
        Set<std::uint16_t>(kFcuPanel + 20, static_cast<std::uint16_t>(heading));
        Set<std::uint16_t>(kFcuPanel + 22, static_cast<std::uint16_t>(altitude));
    }
    // A knob (14 ALT, 15 HDG, 16 V/S, 17 SPD) pushed (1) or pulled (2) for two steps.
    void Knob(int k, std::uint8_t action) {
        // Three steps in all: two with the action held, one after the release. The byte ends at 0,
        // so the next call starts from a released knob and the caller reads the state after the
        // release.
        Set<std::uint8_t>(kFcuPanel + k, action);
        Step(2);
        Set<std::uint8_t>(kFcuPanel + k, 0);
        Step();
    }
    std::uint8_t RecordByte(std::size_t k) const { return Byte(kRecordArea + k); }
    template <class T>
    T RecordField(std::size_t k) const {
        return GetField<T>(block_, kRecordArea + k);
    }
    std::unique_ptr<Fcu> fcu_;
};

// The cases sit on the edges of the window's meaning: 400 is still knots, 401 is already Mach
// 0.401. A window of 50 is raised to 100 kt, while 5 gives a target of 0, and the target counts as
// valid in each case.
TEST_F(FcuTest, SpeedWindowGivesKnotsOrMachWithItsCas) {
    struct Case {
        int window;
        double altitude;  // m
        double speed, mach;
        int recordWindow;
    };
    // M 0.401 at sea level: 0.401 x 340.29 m/s = 136.46 m/s = 265.3 kt (CAS = TAS there);
    // at 3048 m the same Mach is a lower CAS.
    const Case cases[] = {{250, 0.0, 250.0, 0.0, 250}, {400, 0.0, 400.0, 0.0, 400}, {401, 0.0, 265.3, 0.401, 401},
                          {50, 0.0, 100.0, 0.0, 100}, {5, 0.0, 0.0, 0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Set<double>(kCurrentAltitude, c.altitude);
        Window(c.window, 90, 100);
        Step();
        EXPECT_NEAR(D(kSpeedTarget), c.speed, 0.3);
        EXPECT_DOUBLE_EQ(D(kMachTarget), c.mach);
        EXPECT_EQ(Byte(kSpeedTargetValid), 1);
        EXPECT_EQ(RecordField<std::int32_t>(rec::kSpeedWindow), c.recordWindow);
    }
    Set<double>(kCurrentAltitude, 3048.0);
    Window(401, 90, 100);
    Step();
    // A band is enough here: at 3048 m sound travels at about 328 m/s, so Mach 0.401 is about 256
    // kt true and about 221 kt CAS, clearly below the 265 kt at sea level.
    EXPECT_GT(D(kSpeedTarget), 200.0);
    EXPECT_LT(D(kSpeedTarget), 230.0);
}

TEST_F(FcuTest, PushedSpeedKnobFlysTheFmsSpeedOrMach) {
    Set<std::uint16_t>(95292, 130);  // m/s
    Set<std::uint16_t>(95288, 390);  // Mach 0.39 and below: the speed
    Knob(17, 1);
    EXPECT_EQ(Byte(kSpeedManaged), 1);
    EXPECT_EQ(RecordByte(rec::kSpeedDot), 1);
    EXPECT_NEAR(D(kSpeedTarget), 130.0 * 1.94384, 1e-9);
    EXPECT_EQ(D(kMachTarget), 0.0);
    // Mach times 1000, now above the 0.39 limit, so the same managed mode changes from the speed
    // word to Mach 0.78 without another push of the knob.
    Set<std::uint16_t>(95288, 780);
    Set<double>(kCurrentAltitude, 10668.0);
    Step();
    EXPECT_DOUBLE_EQ(D(kMachTarget), 0.78);
    EXPECT_EQ(Byte(kSpeedTargetValid), 1);
    Set<std::uint16_t>(95288, 880);  // above MMO
    Step();
    EXPECT_EQ(Byte(kSpeedTargetValid), 0);
    // The FMS Mach word still holds the rejected 880; pulling the knob returns to the 250 in the
    // window regardless.
    Knob(17, 2);
    EXPECT_EQ(Byte(kSpeedManaged), 0);
    EXPECT_DOUBLE_EQ(D(kSpeedTarget), 250.0);
}

TEST_F(FcuTest, ManagedAltitudeTakesTheFirstConstraintOnTheWay) {
    struct Case {
        const char* name;
        double h, a, b, f;  // m; the windows are hundreds of feet
        // The expected source code: 0 for the FCU altitude, 1 for A alone, 2 for A and B equal, 3
        // when A, B and the FCU altitude all coincide.
        int source;
        double target;
    };
    // FMS altitudes A and B and the FCU altitude in hundreds of feet (x 30.48 m).
    const Case cases[] = {
        {"climbing, A = B = FCU", 3000.0, 200, 200, 200, 3, 200 * 30.48},
        {"climbing to A below FCU", 3000.0, 150, 250, 200, 1, 150 * 30.48},
        {"climbing, A = B below FCU", 3000.0, 150, 150, 200, 2, 150 * 30.48},
        {"climbing, FCU below A", 3000.0, 200, 250, 190, 0, 190 * 30.48},
        {"descending to A above FCU", 9000.0, 200, 100, 100, 1, 200 * 30.48},
        {"level at A = B", 6096.0, 200, 200, 300, 2, 200 * 30.48},
    };
    constexpr std::size_t kTargetAltitudeValid = fms_target_layout::At(offsetof(FmsTargetBlock, targetAltitudeValid));
    // One push serves every case below, since managed altitude stays on while the altitudes
    // change. The valid flag must be set as well, or the source falls back to 0.
    Knob(14, 1);
    Set<std::uint8_t>(kTargetAltitudeValid, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the second case 3000 m is about 9800 ft, so a climb meets A at 15000 ft before the
        // FCU's 20000 ft: source 1, target 150 x 30.48 = 4572 m.
        Set<double>(kCurrentAltitude, c.h);
        Set<std::uint16_t>(95296, static_cast<std::uint16_t>(c.a));
        Set<std::uint16_t>(95370, static_cast<std::uint16_t>(c.b));
        Window(250, 90, static_cast<int>(c.f));
        Step();
        EXPECT_EQ(Byte(kAltitudeManaged), 1);
        EXPECT_EQ(GetField<std::int32_t>(block_, kAltitudeSource), c.source);
        EXPECT_NEAR(D(kFcuAltitudeMetres), c.target, 1e-6);
    }
    // No valid target altitude from the flight management (a level below
    // the constraint floor, or above the cruise level): the FCU altitude.
    Set<double>(kCurrentAltitude, 3000.0);
    // The same altitudes as in the case "climbing to A below FCU", so the valid flag alone decides
    // between source 0 and source 1.
    Set<std::uint16_t>(95296, 150);
    Set<std::uint16_t>(95370, 250);
    Window(250, 90, 200);
    Set<std::uint8_t>(kTargetAltitudeValid, 0);
    Step();
    EXPECT_EQ(GetField<std::int32_t>(block_, kAltitudeSource), 0);
    EXPECT_NEAR(D(kFcuAltitudeMetres), 200 * 30.48, 1e-6);
    Set<std::uint8_t>(kTargetAltitudeValid, 1);
    Step();
    EXPECT_EQ(GetField<std::int32_t>(block_, kAltitudeSource), 1) << "altitude A below the FCU altitude";
    EXPECT_NEAR(D(kFcuAltitudeMetres), 150 * 30.48, 1e-6);
    Knob(14, 2);
    EXPECT_EQ(GetField<std::int32_t>(block_, kAltitudeSource), 0);
    EXPECT_EQ(Byte(kAltitudeManaged), 0);
}

TEST_F(FcuTest, WindowsOutsideThePanelRangesAreLimited) {
    struct Case {
        int heading, altitude;
        std::int16_t vs;
        bool fpa;
        double heading_, altitude_, vs_, fpa_;
    };
    // With FPA selected the window counts tenths of a degree: -25 gives -2.5 and -32000 stops at
    // -90, or -9.0. Without it the limit is 6000 and the angle target stays 0. Heading stops at
    // 359, altitude at 1 and 500.
    const Case cases[] = {{90, 100, -25, true, 90, 100, -25, -2.5},
                          {720, 0, 32000, false, 359, 1, 6000, 0.0},
                          {10, 900, -32000, true, 10, 500, -90, -9.0},
                          {0, 1, -1500, false, 0, 1, -1500, 0.0}};
    for (const Case& c : cases) {
        Window(250, c.heading, c.altitude);
        Set<std::int16_t>(kFcuPanel + 24, c.vs);
        Set<std::uint8_t>(kFcuPanel + 26, c.fpa);
        Step();
        EXPECT_EQ(D(kHeadingTarget), c.heading_);
        EXPECT_EQ(D(kAltitudeTarget), c.altitude_);
        EXPECT_EQ(D(kVerticalSpeedTarget), c.vs_);
        EXPECT_DOUBLE_EQ(D(kFlightPathAngleTarget), c.fpa_);
        EXPECT_EQ(Byte(kTrackFpaReference), c.fpa);
    }
    // Knob codes other than 0, 1, 2 and 4 do nothing.
    for (std::uint8_t code : {3, 5, 8, 255}) {
        // Codes 3, 5 and 255 contain the bits of 1, 2 or 4, so logic that read the code as a bit
        // mask instead of a value would fail here.
        Set<std::uint8_t>(kFcuPanel + 17, code);
        Set<std::uint8_t>(kFcuPanel + 14, code);
        Step();
        EXPECT_EQ(Byte(kSpeedManaged), 0);
        EXPECT_EQ(Byte(kAltitudeManaged), 0);
        EXPECT_EQ(Byte(kKnobTurning), 0);
    }
}

TEST_F(FcuTest, EngagementPulseLastsTenStepsAtTheFirstEngagementInTheAir) {
    // Counts the steps on which the pulse is set, which gives its length in steps whenever it
    // begins within the run.
    auto pulses = [&](int steps) {
        int n = 0;
        for (int i = 0; i < steps; ++i) {
            Step();
            n += Byte(kEngagementPulse);
        }
        return n;
    };
    // FD lamps are lit by the AFCS FD flags; the panels are powered, so FD lamp on.
    Set<std::uint8_t>(kFdEngaged, 0);
    // One step with the FD off, so that setting the flag later is a fresh engagement.
    Step();
    EXPECT_EQ(pulses(20), 0);
    Set<std::uint8_t>(kFdEngaged, 1);
    EXPECT_EQ(pulses(30), 10);
    Set<std::uint8_t>(50329, 1);  // AP 1 as well: already engaged
    EXPECT_EQ(pulses(30), 0);
    // On the ground. Both engagement flags are then cleared for a step, because without a new
    // engagement the count of 0 would prove nothing about the ground condition.
    for (std::size_t g : {49108, 49109, 49110}) Set<std::uint8_t>(g, 1);
    Set<std::uint8_t>(kFdEngaged, 0);
    Set<std::uint8_t>(50329, 0);
    Step();
    Set<std::uint8_t>(kFdEngaged, 1);
    EXPECT_EQ(pulses(30), 0) << "no pulse on the ground";
}

TEST_F(FcuTest, VsWindowDashesWhenTurningStops) {
    struct Case {
        int pitchMode;
        bool managed;
        double dashedAfter;  // s, < 0 never
    };
    // The cases share one state: the first two leave the window dashed, so turning the knob in the
    // next one must also clear the dashes.
    const Case cases[] = {{3, false, 3.0}, {12, true, 45.0}, {1, false, -1.0}, {2, false, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitchMode);
        Set<std::int32_t>(kPitchModeWord, c.pitchMode);
        Set<std::uint8_t>(kFcuPanel + 16, 4);
        Step(3);
        Set<std::uint8_t>(kFcuPanel + 16, 0);
        EXPECT_EQ(RecordByte(rec::kVerticalDot), c.managed);
        if (c.dashedAfter < 0.0) {
            // 60 s stands for never, being longer than the 45 s of the slowest case that does
            // dash.
            Run(60.0);
            EXPECT_EQ(RecordByte(rec::kVsDashed), 0);
            continue;
        }
        // Time counts from the release of the knob. For 3.0 s the window must still be undashed at
        // 2.9 s and dashed at 3.1 s.
        Run(c.dashedAfter - 0.1);
        EXPECT_EQ(RecordByte(rec::kVsDashed), 0);
        Run(0.2);
        EXPECT_EQ(RecordByte(rec::kVsDashed), 1);
    }
}

TEST_F(FcuTest, SelectedClimbThrough27000FtProposesMachForOneSecond) {
    Window(300, 90, 350);
    Set<double>(kCurrentAltitude, 7000.0);
    Set<double>(42424, 7900.0);
    Step();
    EXPECT_EQ(RecordByte(rec::kChangeToMach), 0);
    int shown = 0;
    // 2 m a step passes 27000 ft (8229.6 m) after about 165 of the 350 steps, which leaves ample
    // room for the 60 steps of the message to begin and end within the loop.
    for (double h = 7900.0; h < 8600.0; h += 2.0) {
        Set<double>(42424, h);
        Step();
        shown += RecordByte(rec::kChangeToMach);
        EXPECT_EQ(RecordByte(rec::kChangeToSpeed), 0);
    }
    EXPECT_NEAR(shown, 60, 1);
    EXPECT_EQ(GetField<std::uint32_t>(block_, 98796), 1u);
}

TEST_F(FcuTest, RecordCarriesThePowerBytesAndLampsOfTheSystems) {
    EXPECT_EQ(RecordByte(0), 1);
    EXPECT_EQ(RecordByte(1), 1);
    EXPECT_EQ(RecordByte(2), 1);
    EXPECT_EQ(RecordByte(3), 1);
    EXPECT_EQ(RecordByte(4), 1);
    EXPECT_EQ(RecordByte(rec::kLogicOff), 0);
    Set<std::uint8_t>(50232, 1);
    Set<std::uint8_t>(50233, 1);
    // With G/S and LOC both armed the APPR lamp alone is expected; the LOC lamp must stay dark.
    Set<std::int32_t>(kPitchModeWord + 4, 7);  // G/S armed: APPR
    Set<std::int32_t>(kPitchModeWord + 12, 7);  // LOC armed too
    Set<std::int32_t>(kPitchModeWord, 11);
    Step();
    EXPECT_EQ(RecordByte(rec::kAthrLamp), 1);
    EXPECT_EQ(RecordByte(rec::kAthrOn), 1);
    EXPECT_EQ(RecordByte(rec::kApprLamp), 1);
    EXPECT_EQ(RecordByte(rec::kLocLamp), 0);
    EXPECT_EQ(RecordByte(rec::kExpedLamp), 1);
    // The A/THR bytes stay set, so the dark lamp one step later comes from the lost supply. Losing
    // power takes effect at once, unlike regaining it.
    Supplies(false);
    Step();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(RecordByte(static_cast<std::size_t>(k)), 0);
    EXPECT_EQ(RecordByte(rec::kLogicOff), 1);
    EXPECT_EQ(RecordByte(rec::kAthrLamp), 0);
}

TEST_F(FcuTest, OneStepSupplyGapCostsTheWholeConfirmationTime) {
    Set<std::uint8_t>(50568, 0);
    Set<std::uint8_t>(50569, 0);
    Set<std::uint8_t>(55312, 0);
    Step();
    Supplies(true);
    struct Case {
        std::size_t powerByte;
        double seconds;
    };
    const Case cases[] = {{0, 6.0}, {1, 7.0}, {2, 8.0}};
    double elapsed = 0.0;
    for (const Case& c : cases) {
        // Each wait is counted from the return of the supplies, not from the previous case: 5.95 s
        // and 0.1 s reach 6.05 s, then 0.9 s leads to 6.95 s, just before the second byte is due.
        Run(c.seconds - elapsed - 0.05);
        EXPECT_EQ(RecordByte(c.powerByte), 0) << c.seconds;
        Run(0.1);
        EXPECT_EQ(RecordByte(c.powerByte), 1) << c.seconds;
        elapsed = c.seconds + 0.05;
    }
    EXPECT_EQ(RecordByte(3), 1);
    EXPECT_EQ(RecordByte(4), 1);
}

TEST_F(FcuTest, VsSynchronisationRoundsToTheNearestHundredBothWays) {
    Set<std::uint8_t>(kApAvailable, 1);
    struct Case {
        double ftPerMin;
        int expected;
    };
    // -492 to -500 excludes truncation and -449 to -400 excludes rounding away from zero; the
    // halfway value 1250 goes up to 1300.
    const Case cases[] = {{-492.0, -500}, {492.0, 500}, {-449.0, -400}, {1250.0, 1300}, {0.0, 0}};
    for (const Case& c : cases) {
        Set<double>(42712, -c.ftPerMin / (3.280839895 * 60.0));  // positive down
        // The path angle is stored in radians; -2.5 degrees must come back as -25 tenths.
        Set<double>(42624, -2.5 / 57.29577951308232);
        Step();
        EXPECT_EQ(RecordByte(rec::kSyncValid), 1);
        EXPECT_EQ(RecordField<std::int32_t>(rec::kVsSync), c.expected) << c.ftPerMin;
        EXPECT_EQ(RecordField<std::int32_t>(rec::kFpaSync), -25);
    }
}

TEST_F(FcuTest, AbsurdFmsValuesCountAsAbsent) {
    Set<std::uint16_t>(95292, 60000);
    Set<std::uint16_t>(95288, 60000);
    Set<double>(51056, std::nan(""));
    Set<double>(kCurrentAltitude, std::nan(""));
    Knob(17, 1);
    EXPECT_EQ(D(kSpeedTarget), 0.0);
    EXPECT_EQ(Byte(kSpeedTargetValid), 0);
    Set<std::uint16_t>(95296, 65535);
    Knob(14, 1);
    EXPECT_EQ(GetField<std::int32_t>(block_, kAltitudeSource), 0);
    EXPECT_NEAR(D(kFcuAltitudeMetres), 100 * 30.48, 1e-9);
    // The current altitude is still NaN at this point and must not pass into the altitude of the
    // record.
    EXPECT_TRUE(std::isfinite(GetField<float>(block_, kRecordArea + rec::kAltitude)));
}

// EFIS control panel of side s: input record 97576 + 36 s, lamp record
// 96808 + 22 s, output record 58624 + 32 s.
class EcpTest : public FcuTest {
protected:
    void Press(int side, int button) {
        // Buttons are bytes from +12 of the side's record: button 5 of side 1 is 97576 + 36 + 12 +
        // 5 = 97629. One step pressed and one released make a single press.
        const std::size_t in = 97576 + 36u * static_cast<std::size_t>(side) + 12u + static_cast<std::size_t>(button);
        Set<std::uint8_t>(in, 1);
        Step();
        Set<std::uint8_t>(in, 0);
        Step();
    }
    std::uint8_t Out(int side, std::size_t k) const { return Byte(kEfisOutputs + 32u * static_cast<std::size_t>(side) + k); }
    std::uint8_t Lamp(int side, std::size_t k) const { return Byte(96808 + 22u * static_cast<std::size_t>(side) + k); }
};

TEST_F(EcpTest, FdIsOnAfterPowerWithoutAPressAndTogglesWithIt) {
    for (int side : {0, 1}) {
        EXPECT_EQ(Out(side, 0), 1);
        EXPECT_EQ(Out(side, 16), 1);
        Press(side, 5);
        EXPECT_EQ(Out(side, 16), 0);
        Press(side, 6);
        EXPECT_EQ(Out(side, 17), 1);
    }
    // Cuts side 0 only. Its FD had been switched off and its LS button output switched on; after
    // the 6 s confirmation it returns with FD on and the other off, the power-up state and not the
    // earlier one.
    Set<std::uint8_t>(50568, 0);
    Step();
    EXPECT_EQ(Out(0, 16), 0);
    EXPECT_EQ(Out(0, 17), 0);
    EXPECT_EQ(Out(1, 17), 1) << "side 2 keeps its state";
    Set<std::uint8_t>(50568, 1);
    Run(6.1);
    EXPECT_EQ(Out(0, 16), 1);
    EXPECT_EQ(Out(0, 17), 0);
}

TEST_F(EcpTest, OptionsAreOneOfAndASecondPressDeselects) {
    struct Case {
        int button;        // 0 CSTR, 1 WPT, 2 VOR.D, 3 NDB, 4 ARPT
        std::size_t output;  // +18 VOR.D .. +22 CSTR, 0 none
        std::size_t lamp;
    };
    // The presses build on each other: NDB replaces VOR.D, a second NDB press leaves nothing
    // selected, then ARPT, WPT and CSTR follow in turn. The zeros match no index in the loops
    // below, so every output and lamp is then expected dark.
    const Case cases[] = {{2, 18, 10}, {3, 19, 12}, {3, 0, 0}, {4, 20, 14}, {1, 21, 8}, {0, 22, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Press(0, c.button);
        for (std::size_t k = 18; k <= 22; ++k) EXPECT_EQ(Out(0, k), k == c.output);
        for (std::size_t k : {6, 8, 10, 12, 14}) EXPECT_EQ(Lamp(0, k), k == c.lamp);
        for (std::size_t k = 18; k <= 22; ++k) EXPECT_EQ(Out(1, k), 0) << "the other side";
    }
    // No option was pressed on side 1, so its lamps are lit by this byte alone.
    Set<std::uint8_t>(5984, 1);
    Step();
    for (std::size_t k : {6, 8, 10, 12, 14, 16, 18, 19}) EXPECT_EQ(Lamp(1, k), 1);
}

TEST_F(EcpTest, NeedleSelectorsAndSelectorWordsReachTheOutputs) {
    struct Case {
        std::uint8_t a, b;
        std::uint8_t first, second, neither;
    };
    // Both selectors set is not the same as neither: the third output marks neither, and with both
    // set all three are 0.
    const Case cases[] = {{1, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 0, 0, 1}, {1, 1, 0, 0, 0}};
    for (const Case& c : cases) {
        Set<std::uint8_t>(97576 + 30, c.a);
        Set<std::uint8_t>(97576 + 31, c.b);
        // Three different values, so that a mix-up of the words would show: +20 goes to output +8,
        // +24 to +4 and +8 to +12.
        Set<std::uint32_t>(97576 + 20, 3u);
        Set<std::uint32_t>(97576 + 24, 4u);
        Set<std::uint32_t>(97576 + 8, 5u);
        Step();
        EXPECT_EQ(Out(0, 24), c.first);
        EXPECT_EQ(Out(0, 26), c.second);
        EXPECT_EQ(Out(0, 28), c.neither);
        EXPECT_EQ(GetField<std::uint32_t>(block_, kEfisOutputs + 8), 3u);
        EXPECT_EQ(GetField<std::uint32_t>(block_, kEfisOutputs + 4), 4u);
        EXPECT_EQ(GetField<std::uint32_t>(block_, kEfisOutputs + 12), 5u);
    }
}
}  // namespace
