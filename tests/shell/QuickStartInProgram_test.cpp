// Quick Start pressed in flight, in the running program worked through its
// window: after RUN, Quick Start's Engines and In Air 5000 ft, its ALL and At
// Gate buttons each answer with a message box, closed by its Return, and the
// aircraft flies on: the gear up under its lever up, both engines running,
// the height held. (ALL reset every model to the gate, gear down, parking
// brake set; At Gate stopped both engines and the aircraft glided into the
// ground.) Times are counted in the program's model steps.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "CRepoDlg.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LandingGearPanelArea.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"
// Last: it brings the X11 headers.
#include "MainWindowFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using programtest::kStepsPerSecond;

constexpr std::int32_t kFrozen = 2, kRunning = 3, kPositionFrozen = 9;
// The Quick Start dialog's buttons, a column from its top left: ADIRU,
// Engines, APU, Cockpit Flt, At Gate, ALL.
constexpr int kButtonX = 59, kFirstButtonY = 24, kButtonPitch = 38;
constexpr int kEnginesRow = 1, kAtGateRow = 4, kAllRow = 5;

class QuickStartInProgramTest : public programtest::MainWindowTest {
protected:
    double Altitude() const { return D(flight_model_out::kAltitude); }
    double Extension(int leg) const {
        return D(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg) +
                 sizeof(GearExtensionArea::LegRecord) * leg);
    }
    bool EnginesRunning() const { return block_[engines_out::kEngine1Running] && block_[engines_out::kEngine2Running]; }

    // Quick Start, the button of the row; the dialog closed.
    void QuickStart(int row, const std::string& picture) {
        Press(programtest::kQuickStart);
        programtest::Place box;
        ASSERT_TRUE(WaitForBox("Quick Start", box)) << "no Quick Start dialog";
        SaveDrawn(box, "QuickStartInFlight-" + picture + ".png");
        programtest::Click(display_, box.x + kButtonX, box.y + kFirstButtonY + row * kButtonPitch);
        ASSERT_TRUE(WaitForBoxGone("Quick Start")) << "the dialog stays";
    }
    // Repositions, In Air with its 5000 ft box, Confirm; then RUN from POS FRZ.
    void InAir5000() {
        Press(programtest::kRepositions);
        programtest::Place box;
        ASSERT_TRUE(WaitForBox("Repositions", box)) << Output();
        const draw::Picture shown = Drawn(box);
        programtest::Click(display_, box.x + CRepoDlg::kButtonX + CRepoDlg::kButtonWidth / 2,
                           box.y + CRepoDlg::kInAirY + CRepoDlg::kButtonHeight / 2);
        const draw::Picture chosen = Drawn(box, &shown);
        programtest::Click(display_, box.x + 150 + 7, box.y + CRepoDlg::kInAirY + 62 + 8);  // 5000 ft
        Drawn(box, &chosen);
        programtest::Click(display_, box.x + CRepoDlg::kConfirmX + 50,
                           box.y + CRepoDlg::kConfirmY + CRepoDlg::kButtonHeight / 2);
        ASSERT_TRUE(WaitForBoxGone("Repositions")) << "the dialog stays";
        ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == kPositionFrozen; },
                                                60 * kStepsPerSecond))
            << "the reset did not end in POS FRZ: state " << State();
        ASSERT_TRUE(PressStateFor(kRunning)) << "RUN: state " << State();
    }
};

// ALL, then At Gate, in one flight: each button's message box shows and
// closes by Return; in the 15 s after it the gear stays up and its lever
// up, both engines run, and the aircraft stays within 60 m of the height it
// had when Quick Start was pressed.
TEST_F(QuickStartInProgramTest, AllAndAtGateInFlightLeaveTheAircraftFlying) {
    ASSERT_NO_FATAL_FAILURE(Launch(false, Installation("air")));
    ASSERT_TRUE(PressStateFor(kFrozen)) << "START: state " << State();
    ASSERT_TRUE(PressStateFor(kRunning)) << "RUN: state " << State();
    ASSERT_NO_FATAL_FAILURE(QuickStart(kEnginesRow, "engines"));
    ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return EnginesRunning(); }, 120 * kStepsPerSecond))
        << "the engines did not start";
    // Past the 20 s for which the engines' quick start holds the cores.
    ASSERT_TRUE(programtest::RunSteps(block_, 25 * kStepsPerSecond));
    ASSERT_NO_FATAL_FAILURE(InAir5000());
    ASSERT_TRUE(programtest::RunSteps(block_, 3 * kStepsPerSecond));
    ASSERT_FALSE(block_[undercarriage_fields::kOnGround]) << "not in the air";

    struct Case {
        const char* name;
        int row;
    };
    for (const Case& c : {Case{"ALL", kAllRow}, Case{"At Gate", kAtGateRow}}) {
        SCOPED_TRACE(c.name);
        const double height = Altitude();
        ASSERT_NO_FATAL_FAILURE(QuickStart(c.row, c.name));
        programtest::Place message;
        const bool refused = WaitForBox("Veltrane", message);
        if (refused) {
            SaveDrawn(message, std::string("QuickStartInFlight-") + c.name + "-message.png");
            programtest::Key(display_, XK_Return);
            EXPECT_TRUE(WaitForBoxGone("Veltrane")) << "the message box stays";
        }
        double gear = 0.0;
        bool leverDown = false, engines = true;
        // Each second of the 15 s, in the program's steps.
        for (int second = 0; second < 15; ++second) {
            ASSERT_TRUE(programtest::RunSteps(block_, kStepsPerSecond)) << "the program does not step";
            for (int leg = 0; leg < GearExtensionArea::kLegCount; ++leg) gear = std::max(gear, Extension(leg));
            leverDown = leverDown || programtest::Field<LndGearOutputs>(block_, LndGearOutputs::kOffset).gearLever[1];
            engines = engines && EnginesRunning();
        }
        const double off = Altitude() - height;
        std::printf("%-7s %s | 15 s after: gear %.2f, lever %s, engines %s, %+.1f m from the height, state %d\n",
                    c.name, refused ? "refused with a message" : "NO MESSAGE", gear, leverDown ? "DOWN" : "up",
                    engines ? "running" : "STOPPED", off, State());
        EXPECT_TRUE(refused) << "no message box";
        EXPECT_LT(gear, 0.01) << "the gear came down";
        EXPECT_FALSE(leverDown) << "the gear lever down";
        EXPECT_TRUE(engines) << "an engine stopped";
        EXPECT_LT(std::fabs(off), 60.0) << "m";
        EXPECT_EQ(State(), kRunning);
    }
}

}  // namespace
#endif
