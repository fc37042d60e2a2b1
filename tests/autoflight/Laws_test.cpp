// The mode laws on a channel record of the test's own, with their gains in a
// real block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "AltAcquire.h"
#include "Flare.h"
#include "ApInterface.h"
#include "ApPitch.h"
#include "ApYaw.h"
#include "HeadingSelect.h"
#include "Loc.h"
#include "TrackSelect.h"
#include "VerticalSpeed.h"

namespace {

class LawTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        std::memset(static_cast<void*>(&d_), 0, sizeof d_);
        d_.dt = 1.0 / 60.0;
        d_.cas = 130.0;
    }
    template <class T>
    void Bind(T& law) {
        law.Initialise(&d_, block_, 0);
    }
    ApChannelData d_;
};

TEST_F(LawTest, HeadingSelectErrorTermLimitedToThirtyDegreesOfBank) {
    HeadingSelect law;
    Bind(law);
    law.Configure();
    struct Case {
        double heading, target, yawRate, bank;
    };
    const Case cases[] = {
        {90.0, 110.0, 0.0, 30.0},       // 20 x 1.9 = 38, limited
        {90.0, 95.0, 0.0, 9.5},
        {350.0, 10.0, 0.0, 30.0},       // through north: +20, not -340
        {10.0, 355.0, 0.0, -28.5},
        {90.0, 95.0, 1.0, 9.5 - 2.5 * 1.3 * (1.0 / 60.0 / 0.25)},  // the rate lag's first step at 130 m/s
    };
    for (const Case& c : cases) {
        d_.heading = c.heading;
        d_.fcuHeading = c.target;
        d_.yawRate = 0.0;
        law.Compute(true);
        d_.yawRate = c.yawRate;
        EXPECT_NEAR(law.Compute(false), c.bank, 0.05) << c.heading << " " << c.target;
    }
}

TEST_F(LawTest, VerticalSpeedErrorIsLimitedToEightMetresPerSecond) {
    VerticalSpeed law;
    Bind(law);
    law.Configure();
    d_.verticalSpeed = 0.0;
    EXPECT_NEAR(law.Command(20.0), 8.0 * 1.4, 1e-12);  // 11.2
    d_.vertAccelValid = 1;
    d_.vertAccel = 1.0;
    EXPECT_NEAR(law.Command(1.0), 1.4 - 0.5, 1e-12);
    // A gain that is not a number in the block is its set-up value.
    SetField<double>(block_, 131360, std::nan(""));
    EXPECT_NEAR(law.Command(1.0), 1.4 - 0.5, 1e-12);
    // The selection is followed at 1 m/s per second.
    d_.vertAccelValid = 0;
    d_.fcuVerticalSpeed = 10.0;
    law.Compute(true);
    for (int i = 0; i < 300; ++i) law.Compute(false);
    EXPECT_NEAR(d_.pitchInnerDebug[0], 5.0, 0.05);
    d_.fcuVerticalSpeed = 40.0;
    for (int i = 0; i < 60 * 40; ++i) law.Compute(false);
    EXPECT_NEAR(d_.pitchInnerDebug[0], VerticalSpeed::kLimit, 1e-9);
}

// On the wheels the flare flies the nose down from the touchdown attitude at
// 2 degrees a second to the ground attitude and holds it there; nose-up never.
TEST_F(LawTest, OnTheWheelsTheFlareLowersTheNoseAndHoldsItDown) {
    Flare law;
    Bind(law);
    law.Compute(true);
    d_.verticalSpeed = 0.0;
    d_.pitch = 8.0;
    d_.onGround = 1;
    std::vector<double> commands;
    for (int i = 0; i < 5 * 60; ++i) commands.push_back(law.Compute(false));
    EXPECT_NEAR(commands[59], 3.0 * (6.0 - 8.0), 0.1) << "2 degrees behind the falling attitude after one second";
    EXPECT_NEAR(commands.back(), 3.0 * (1.0 - 8.0), 1e-9) << "the attitude falls no further than the ground's, 1 degree";
    for (std::size_t i = 1; i < commands.size(); ++i) EXPECT_LE(commands[i], commands[i - 1] + 1e-12) << i;
    // A bounce off the runway keeps the ground law.
    d_.onGround = 0;
    EXPECT_NEAR(law.Compute(false), commands.back(), 1e-9);
    // Down on the nose wheel, below the ground attitude: nothing nose-up.
    d_.onGround = 1;
    d_.pitch = -0.5;
    EXPECT_EQ(law.Compute(false), 0.0);
}

TEST_F(LawTest, AltitudeAcquireApproachesExponentiallyAtNoMoreThanTheEntryRate) {
    VerticalSpeed vs;
    Bind(vs);
    vs.Configure();
    AltAcquire law;
    Bind(law);
    law.SetVerticalSpeedLaw(&vs);
    struct Case {
        double dh, entry, target;
    };
    for (const Case& c : {Case{30.0, 10.0, 2.0}, Case{10.0, 10.0, 1.016}, Case{300.0, 10.0, 10.0},
                          Case{-30.0, 0.5, -0.5}}) {
        d_.fcuAltitude = 3000.0;
        d_.baroAltitude = 3000.0 - c.dh;
        d_.verticalSpeed = c.dh > 0 ? c.entry : -c.entry;
        law.Compute(true);
        EXPECT_NEAR(law.GetTargetVerticalSpeed(), c.target, 1e-9) << c.dh;
    }
    // Capture: climbing at 10 m/s, D = 300 m.
    d_.pitchMode = 5;
    d_.verticalSpeed = 10.0;
    d_.baroAltitude = 3000.0 - 250.0;
    for (int i = 0; i < 130; ++i) law.ShouldCapture();  // past the 2-s hold of a new selection
    EXPECT_TRUE(law.ShouldCapture());
    d_.baroAltitude = 3000.0 - 400.0;
    EXPECT_FALSE(law.ShouldCapture());
}

TEST_F(LawTest, LocalizerBankLimitNearTheGround) {
    Loc law;
    Bind(law);
    law.SetUp();
    d_.trackValid = d_.locValid = 1;
    d_.ilsCourse = 90.0f;
    d_.track = 150.0;  // far off: the law asks for full bank
    d_.ilsSignal = 20000.0f;
    d_.radioAltitudeValid = 1;
    struct Case {
        double height, limit;
    };
    for (const Case& c : {Case{10.0, 15.0}, Case{20.0, 30.0}, Case{2.0, 3.0}}) {
        d_.radioAltitude = c.height;
        EXPECT_NEAR(std::fabs(law.Compute(true)), c.limit, 1e-9) << c.height;
    }
}

TEST_F(LawTest, TrackLawCrossingNorthKeepsItsCommand) {
    TrackSelect law;
    Bind(law);
    law.SetUpFilters();
    d_.fcuHeading = 10.0;
    d_.track = 355.0;
    law.Compute(true);
    double worst = 0.0;
    // The track turns through north toward the selection at 3 degrees per second.
    for (int i = 0; i < 300; ++i) {
        d_.track = std::fmod(355.0 + i * 0.05, 360.0);
        const double command = law.Compute(false);
        worst = std::fmax(worst, std::fabs(command - (10.0 - (355.0 + i * 0.05 - 360.0)) * 1.5));
    }
    EXPECT_LT(worst, 6.0);
}

TEST_F(LawTest, TurnCompensationTakesTheBankInDegrees) {
    ApPitch pitch;
    Bind(pitch);
    d_.pitchMode = 1;
    pitch.SetGains(1);
    d_.roll = 30.0;
    pitch.Iterate(0.0, d_.dt);
    // (1 - cos^2 30) x 3 = 0.75, times the proportional gain 1.5.
    EXPECT_NEAR(d_.pitchCommand, 0.75 * 1.5, 1e-9);
}

// Settled on the ground (5 s on the wheels) the pitch command ends, but for
// the flare's, which holds the nose wheel on the runway through the roll-out.
TEST_F(LawTest, OnTheGroundOnlyTheFlareKeepsItsPitchCommand) {
    ApPitch pitch;
    Bind(pitch);
    d_.onGroundSettled = 1;
    d_.pitch = 1.0;
    for (int mode : {3, 8, 12}) {
        d_.pitchMode = mode;
        pitch.SetGains(mode);
        pitch.Iterate(-2.0, d_.dt);
        if (mode == 8) EXPECT_NEAR(d_.pitchCommand, -2.0 * 1.5, 0.01) << "the flare pushes on";
        else EXPECT_EQ(d_.pitchCommand, 0.0) << mode;
    }
}

// The roll-out drives the rudder trim towards a share (0.15) of its demand
// and holds it there, and once it ends runs the trim it set back to neutral;
// the alignment keeps asking at the demand's rate; both within 6 deg/s and
// the trim's travel. A trim the roll-out did not set is left alone.
TEST_F(LawTest, RollOutTrimRequestFollowsAShareOfTheDemandAndIsTakenBackAfter) {
    ApYaw yaw;
    Bind(yaw);
    struct Case {
        const char* what;
        int mode;
        double command, trim, request;
    };
    const Case cases[] = {
        {"roll-out, trim at its share of the demand", 2, 20.0, 3.0, 0.0},
        {"roll-out, trim short of it", 2, 20.0, 2.0, 3.0},
        {"roll-out, trim beyond it", 2, -20.0, 0.0, -6.0},
        {"roll-out, demand beyond the trim's travel", 2, 100.0, 11.9, 0.3},
        {"roll-out, trim at the end of its travel", 2, 100.0, 12.0, 0.0},
        {"roll-out, trim past its travel", 2, 100.0, 12.5, -1.5},
        {"roll-out ended, the trim run back", 0, 5.0, 1.0, -3.0},
        {"roll-out ended, the trim far out", 0, 5.0, -4.0, 6.0},
        {"roll-out ended, the trim at neutral", 0, 5.0, 0.0, 0.0},
        {"no yaw mode, a trim of the pilot's", 0, 5.0, 2.0, 0.0},
        {"alignment, at the demand", 1, 2.0, 0.0, 2.0},
        {"alignment, limited", 1, 20.0, 0.0, 6.0},
        {"no yaw mode after the alignment", 0, 5.0, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        d_.yawMode = c.mode;
        SetField<float>(block_, 44428, static_cast<float>(c.trim));  // rudder trim position
        yaw.Iterate(c.command, d_.dt);
        EXPECT_NEAR(d_.rudderTrimCommand, c.request, 1e-5) << c.what;
    }
}

TEST_F(LawTest, SynchronisationRoundsToTheNearestKnotAndHundredFeetPerMinute) {
    ApInterface in;
    in.Initialise(&d_, block_, 0);
    d_.minSpeed = 50.0;
    d_.vsPreviewSteps = 0;
    struct Case {
        double vs, window;
    };
    for (const Case& c : {Case{-2.5, -500.0}, Case{2.5, 500.0}, Case{-0.2, -0.0}, Case{-1.0, -200.0}}) {
        in.SynchroniseVerticalSpeed(c.vs);
        EXPECT_EQ(in.GetSyncBlock().entry[FcuSyncBlock::kVerticalSpeed].value, c.window) << c.vs;
    }
    in.SynchroniseSpeed(0.0, 128.6);  // 249.98 kt
    EXPECT_EQ(in.GetSyncBlock().entry[FcuSyncBlock::kSpeed].value, 250.0f);
    EXPECT_EQ(d_.fcuSyncHold, 10);
}

}  // namespace
