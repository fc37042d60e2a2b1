#pragma once
// The real program's main window worked as a user works it: the program
// started in a copy of the sample installation on an X server of the test's
// own, its buttons pressed at their places in the dialog template, its
// dialogs and message boxes found by their titles, the window photographed.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GenericBlockMap.h"
#include "McduScreenBlock.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace programtest {

// Controls of the dialog template, in dialog units.
struct Control {
    int x, y, w, h;
};
constexpr Control kStateButton{2, 26, 42, 14};
constexpr Control kAutoTakeoff{0, 162, 42, 12};
constexpr Control kAirportIp{1, 195, 42, 12};
constexpr Control kWeights{1, 208, 42, 12};
constexpr Control kRepositions{1, 221, 42, 12};
constexpr Control kOptions{1, 234, 42, 12};
constexpr Control kQuickStart{1, 264, 42, 12};
constexpr Control kGround{1, 277, 42, 12};
constexpr Control kWeather{1, 303, 42, 12};
constexpr Control kMap{1, 329, 42, 12};
constexpr Control kVerticalProfile{1, 342, 42, 12};
constexpr Control kLoad{1, 355, 42, 12};
constexpr Control kSave{1, 368, 42, 12};

class MainWindowTest : public OwnServerProgramTest {
protected:
    void TearDown() override {
        if (program_) {
            EXPECT_EQ(program_->Stop(), 0) << Output();
        }
        program_.reset();
        generic_.Close();
        OwnServerProgramTest::TearDown();
    }
    // The program started and its window shown, the simulator not yet started
    // (state 5); with autoStart the program presses START itself once its
    // window shows, and the wait is for the FROZEN (2) that START gives.
    void Launch(bool autoStart = false) {
        folder_ = Installation("data");
        program_ = std::make_unique<Program>(folder_, Environment(autoStart));
        ASSERT_TRUE(WaitForWindow(*program_)) << Output();
        std::vector<Window> windows;
        FindWindows(display_, DefaultRootWindow(display_), "Z26 v3.0K [", program_->Pid(), windows);
        ASSERT_EQ(windows.size(), 1u);
        window_ = windows[0];
        block_ = static_cast<unsigned char*>(Peek(generic_, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
        ASSERT_NE(block_, nullptr);
        if (autoStart) return;
        ASSERT_TRUE(WaitFor([&] { return State() == 5; }, 20s)) << "state " << State();
        std::this_thread::sleep_for(500ms);
    }
    std::string Output() const { return testsupport::ReadFile(folder_ + "/program-output.txt"); }
    std::int32_t State() const { return Field<std::int32_t>(block_, GenericBlock::kSimStateWord); }
    double D(std::size_t offset) const { return Field<double>(block_, offset); }
    void Press(const Control& c) {
        const Place p = PlaceOf(display_, window_);
        Click(display_, p.x + (c.x + c.w / 2) * 6 / 4, p.y + (c.y + c.h / 2) * 13 / 8);
    }
    // Presses a control until what it does shows, up to three presses. On a
    // busy machine a press can come while a closing dialog still holds the
    // main window disabled, and the toolkit drops it; the press is given again.
    // Each wait is stretched by the load (see WaitFor).
    bool PressUntil(const Control& c, const std::function<bool()>& done, std::chrono::milliseconds limit) {
        for (int press = 0; press < 3; ++press) {
            Press(c);
            if (WaitFor(done, limit)) return true;
        }
        return false;
    }
    // The state button pressed until the state word reads the one wanted, up to three presses.
    bool PressStateFor(std::int32_t wanted) {
        for (int press = 0; press < 3 && State() != wanted; ++press) {
            Press(kStateButton);
            WaitFor([&] { return State() == wanted; }, 10s);
        }
        return State() == wanted;
    }
    // The left MCDU shows a page: its title line holds a character.
    bool McduShowsPage() const {
        const McduScreenBlock& mcdu = GenericBlock::AreaAt<McduScreenArea>(block_)->side[0];
        for (const McduCell& c : mcdu.titleLine)
            if (c.character > ' ') return true;
        return false;
    }
    // In the Load dialog at `box`: the first row of the list, the one scenario
    // of the Log folder, then Open at the bottom right of the dialog.
    void OpenFirstFile(const Place& box) {
        Click(display_, box.x + 300, box.y + 83);
        std::this_thread::sleep_for(300ms);
        Click(display_, box.x + box.width - 50, box.y + box.height - 24);
    }
    // A dialog or message box of the program, by its caption; its place on the screen.
    bool WaitForBox(const std::string& caption, Place& place) {
        return WaitForTitled(display_, program_->Pid(), caption, place);
    }
    // The main window's screenshot, saved for a person to look at.
    draw::Picture Shot(const std::string& name) {
        draw::Picture shot = Grab(display_, PlaceOf(display_, window_));
        EXPECT_TRUE(shot.SavePng(testsupport::PictureDir() + "/" + name + ".png"));
        return shot;
    }

    std::string folder_;
    std::unique_ptr<Program> program_;
    Window window_ = 0;
    SharedBlock generic_;
    unsigned char* block_ = nullptr;
};

}  // namespace programtest
#endif
