// A reset confirmed while the simulator is frozen, in the running program
// worked through its window: On Ground from the freeze of START, and In Air
// 5000 ft after a PAUSE with the engines running, each ended in POS FRZ and
// then RUN. The models run again under RUNNING: the aircraft stands or flies
// where the reset put it, and the captain's PFD in the window follows it.
// Times are counted in the program's model steps.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "CRepoDlg.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "TerrainOut.h"
#include "Z26_EnginesOut.h"
// Last: it brings the X11 headers.
#include "MainWindowFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::kStepsPerSecond;

constexpr std::int32_t kFrozen = 2, kRunning = 3, kPositionFrozen = 9;
constexpr double kFoot = 0.3048;
// The sample's start runway, EGCC 23R: its true heading.
constexpr double kStartRunwayHeading = 231.0;
// The captain's PFD on the cockpit canvas, and the FCU's SPD knob that ties
// the screen to the canvas.
constexpr int kPfdX = 17, kPfdY = 1807, kPfdSize = 370;
constexpr int kKnobX = 1031, kKnobY = 1695;
// Parts of the PFD's picture: the speed and altitude tapes, and the colours
// of the attitude sphere's sky and ground.
struct Area {
    int x, y, width, height;
};
constexpr Area kSpeedTape{0, 84, 42, 206}, kAltitudeTape{297, 84, 33, 206};
constexpr draw::Colour kSky = draw::Rgb(0x36, 0x76, 0xC9);
constexpr draw::Colour kGround = draw::Rgb(0x82, 0x3F, 0x08);

int CountColour(const draw::Picture& p, draw::Colour c) {
    int n = 0;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) n += p.GetPixel(x, y) == c;
    return n;
}
// The attitude sphere drawn: sky and ground, as many pixels of each as a
// PFD shows when level.
bool ShowsTheSphere(const draw::Picture& p) { return CountColour(p, kSky) > 3000 && CountColour(p, kGround) > 3000; }
// The pixels of an area that differ between two pictures of the PFD.
int Differing(const draw::Picture& a, const draw::Picture& b, const Area& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return n;
}
// The distance between two places, m (flat over the short distances here).
double MetresApart(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double kMetresPerDegree = 111195.0, kRadiansPerDegree = 3.14159265358979 / 180.0;
    const double north = (latitude2 - latitude1) * kMetresPerDegree;
    const double east = (longitude2 - longitude1) * kMetresPerDegree * std::cos(latitude1 * kRadiansPerDegree);
    return std::hypot(north, east);
}

class PausedResetInProgramTest : public programtest::MainWindowTest {
protected:
    std::uint32_t Steps() const { return programtest::Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter); }
    double Altitude() const { return D(flight_model_out::kAltitude); }
    double Latitude() const { return D(flight_model_out::kLatitude); }
    double Longitude() const { return D(flight_model_out::kLongitude); }
    FlightModelRecord Published() const {
        return programtest::Field<FlightModelRecord>(block_, FlightModelOutputArea::kOffset);
    }

    // The view scrolled by the arrow keys until the captain's PFD and the
    // SPD knob are both in it (from the start view at canvas 800, 1000: 30
    // strokes down, and to the left edge); the PFD's place on the screen.
    void ShowCaptainsPfd() {
        const programtest::Place window = programtest::PlaceOf(display_, window_);
        programtest::MoveTo(display_, window.x + 600, window.y + 400);
        XAutoRepeatOff(display_);
        programtest::StrokeKey(display_, block_, XK_Down, 30);
        programtest::StrokeKey(display_, block_, XK_Left, 60);
        draw::Picture knob;
        ASSERT_TRUE(knob.Load(folder_ + "/CockpitBitmapsSmall/RotaryKnobs/SpdKnob.bmp"));
        const auto [kx, ky] = programtest::FindSettled(display_, knob);
        ASSERT_GE(kx, 0) << "the SPD knob is not in the view";
        pfd_ = programtest::Place{kx - kKnobX + kPfdX, ky - kKnobY + kPfdY, kPfdSize, kPfdSize};
        ASSERT_GE(pfd_.x, window.x);
        ASSERT_LE(pfd_.y + pfd_.height, window.y + window.height) << "the PFD is not all in the view";
    }
    draw::Picture Pfd() const { return programtest::Grab(display_, pfd_); }
    void Save(const draw::Picture& p, const std::string& name) const {
        EXPECT_TRUE(p.SavePng(testsupport::PictureDir() + "/PausedReset-" + name + ".png"));
    }

    // Repositions, the reset's button (In Air with its 5000 ft box), Confirm.
    void ConfirmReset(bool inAir) {
        Press(programtest::kRepositions);
        programtest::Place box;
        ASSERT_TRUE(WaitForBox("Repositions", box)) << Output();
        const draw::Picture shown = Drawn(box);
        programtest::Click(display_, box.x + CRepoDlg::kButtonX + CRepoDlg::kButtonWidth / 2,
                           box.y + (inAir ? CRepoDlg::kInAirY : CRepoDlg::kOnGroundY) + CRepoDlg::kButtonHeight / 2);
        const draw::Picture chosen = Drawn(box, &shown);
        if (inAir) {
            programtest::Click(display_, box.x + 150 + 7, box.y + CRepoDlg::kInAirY + 62 + 8);  // 5000 ft
            Drawn(box, &chosen);
        }
        programtest::Click(display_, box.x + CRepoDlg::kConfirmX + 50,
                           box.y + CRepoDlg::kConfirmY + CRepoDlg::kButtonHeight / 2);
        ASSERT_TRUE(WaitForBoxGone("Repositions")) << "the dialog stays";
    }
    // Quick Start, Engines (its second button), and the engines running.
    void QuickStartEngines() {
        Press(programtest::kQuickStart);
        programtest::Place box;
        ASSERT_TRUE(WaitForBox("Quick Start", box)) << "no Quick Start dialog";
        Drawn(box);
        programtest::Click(display_, box.x + 59, box.y + 24 + 1 * 38);
        ASSERT_TRUE(WaitForBoxGone("Quick Start")) << "the dialog stays";
        ASSERT_TRUE(programtest::WaitForProgram(
            block_, [&] { return block_[engines_out::kEngine1Running] && block_[engines_out::kEngine2Running]; },
            120 * kStepsPerSecond))
            << "the engines did not start";
    }

    programtest::Place pfd_;
};

// On Ground from the freeze of START and In Air 5000 ft from a PAUSE, each
// confirmed, RUN pressed once POS FRZ shows: the reset ends well within its
// 30 s time-out; in the second after RUN the flight model publishes anew,
// the aircraft stands on its gear where it stood (on the start runway, EGCC
// 23R in the sample, with the runway's heading, which the flight model takes
// only at the first RUN), or flies at 5000 ft from there; and the PFD's picture follows: on the ground the attitude sphere
// where the freeze of START left the PFD black, in the air within a second
// (and the paints that bring the block to the window) a picture that moves
// on from the one of POS FRZ, its tapes at the reset's speed and height, not
// at those of the ground before it.
TEST_F(PausedResetInProgramTest, AResetConfirmedWhileFrozenRunsOnRunAndThePfdFollowsTheAircraft) {
    struct Case {
        const char* name;
        bool inAir;  // In Air after RUN, the engines' quick start and PAUSE; else On Ground after START
    };
    const Case cases[] = {{"On Ground", false}, {"In Air", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Launch(false, Installation(c.inAir ? "air" : "ground")));
        ASSERT_TRUE(PressStateFor(kFrozen)) << "START: state " << State();
        if (c.inAir) {
            ASSERT_TRUE(PressStateFor(kRunning)) << "RUN: state " << State();
            ASSERT_NO_FATAL_FAILURE(QuickStartEngines());
            // Past the 20 s for which the quick start holds the cores running.
            ASSERT_TRUE(programtest::RunSteps(block_, 25 * kStepsPerSecond));
            ASSERT_TRUE(PressStateFor(kFrozen)) << "PAUSE: state " << State();
        }
        ASSERT_NO_FATAL_FAILURE(ShowCaptainsPfd());
        programtest::WaitForPaints(block_);
        const draw::Picture before = Pfd();
        Save(before, std::string(c.name) + "-before");
        const double latitude = Latitude(), longitude = Longitude();

        ASSERT_NO_FATAL_FAILURE(ConfirmReset(c.inAir));
        const std::uint32_t confirmed = Steps();
        ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == kPositionFrozen; },
                                                60 * kStepsPerSecond))
            << "the reset did not end in POS FRZ: state " << State();
        const double resetSeconds = (Steps() - confirmed) / double(kStepsPerSecond);
        EXPECT_LT(resetSeconds, 20.0) << "s of the reset: its time-out is 30 s";
        programtest::WaitForPaints(block_);
        const draw::Picture held = Pfd();
        Save(held, std::string(c.name) + "-posfrz");

        ASSERT_TRUE(PressStateFor(kRunning)) << "RUN: state " << State();
        const std::uint32_t run = Steps();
        const FlightModelRecord atRun = Published();
        const double latitudeAtRun = Latitude(), longitudeAtRun = Longitude();
        // The PFD once it shows the flight, or as it stands at the limit: in
        // the air a picture other than the one of POS FRZ within a second
        // and a cycle of paints; on the ground the attitude sphere, which
        // comes with the inertial references' attitude about a second after
        // the first RUN since START (as it does after START and RUN without
        // a reset), within two.
        draw::Picture after;
        const bool follows = programtest::WaitForProgram(
            block_,
            [&] {
                after = Pfd();
                return c.inAir ? !programtest::SamePicture(after, held) : ShowsTheSphere(after);
            },
            c.inAir ? kStepsPerSecond + programtest::kPaintsOfACycle : 2 * kStepsPerSecond);
        const std::uint32_t shownAt = Steps() - run;
        if (shownAt < kStepsPerSecond) {
            ASSERT_TRUE(programtest::RunSteps(block_, kStepsPerSecond - shownAt));
        }
        const FlightModelRecord second = Published();
        Save(after, std::string(c.name) + "-run");

        const double moved = MetresApart(latitudeAtRun, longitudeAtRun, Latitude(), Longitude());
        const double fromBefore = MetresApart(latitude, longitude, Latitude(), Longitude());
        const double aboveGround = Altitude() - D(terrain_out::kTerrainAltitude);
        const int speedTape = Differing(before, after, kSpeedTape), altitudeTape = Differing(before, after, kAltitudeTape);
        std::printf("%-9s reset %5.1f s | a second after RUN: %7.1f m high, %5.1f m above the ground, heading %5.1f, "
                    "%6.1f m from the place before, %6.1f m flown | PFD %s at %u steps, tapes %d and %d pixels from "
                    "before\n",
                    c.name, resetSeconds, Altitude(), aboveGround, second.headingDeg, fromBefore, moved,
                    follows ? "follows" : "does not follow", shownAt, speedTape, altitudeTape);

        EXPECT_EQ(State(), kRunning);
        EXPECT_NE(std::memcmp(&atRun, &second, sizeof atRun), 0) << "the flight model published nothing new in a second";
        if (c.inAir) {
            EXPECT_NEAR(Altitude(), 5000.0 * kFoot, 500.0 * kFoot) << "m";
            EXPECT_LT(fromBefore, 2000.0) << "m from where the aircraft stood: In Air keeps the present position";
            EXPECT_GT(moved, 50.0) << "m flown in the second after RUN (some 120 m at 220 kt)";
        } else {
            EXPECT_LT(fromBefore, 1.0) << "m from where the aircraft stood";
            EXPECT_GT(aboveGround, 0.0) << "m";
            EXPECT_LT(aboveGround, 20.0 * kFoot) << "m above the ground: standing on its gear";
            EXPECT_NEAR(second.headingDeg, kStartRunwayHeading, 1.0) << "the start runway's heading";
        }
        EXPECT_TRUE(follows) << "the PFD's picture after RUN is the one before it";
        EXPECT_TRUE(ShowsTheSphere(after)) << "the attitude sphere on the PFD";
        if (c.inAir) {
            EXPECT_GT(speedTape, 200) << "the speed tape at the reset's speed";
            EXPECT_GT(altitudeTape, 200) << "the altitude tape at the reset's height";
        }
        Close();
    }
}

}  // namespace
#endif
