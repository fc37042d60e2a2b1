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

#include "CRepoDlg.h"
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
        Close();
        OwnServerProgramTest::TearDown();
    }
    // The program stopped as the window's close box stops it (it exits
    // cleanly) and its blocks removed: another may be launched.
    void Close() {
        if (program_) {
            EXPECT_EQ(program_->Stop(), 0) << Output();
        }
        program_.reset();
        generic_.Close();
        block_ = nullptr;
        RemoveBlocks();
    }
    // The program started and its window shown, the simulator not yet started
    // (state 5); with autoStart the program presses START itself once its
    // window shows, and the wait is for the FROZEN (2) that START gives.
    // Started in a new copy of the sample installation, or in the one
    // `folder` names.
    void Launch(bool autoStart = false, const std::string& folder = std::string()) {
        folder_ = folder.empty() ? Installation("data") : folder;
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
    // A dialog or message box of the program, by its caption, once it is shown
    // at a place that holds; its place on the screen.
    bool WaitForBox(const std::string& caption, Place& place) {
        return WaitForSettledTitled(display_, program_->Pid(), caption, place);
    }
    // The dialog or message box of the caption closed.
    bool WaitForBoxGone(const std::string& caption, std::chrono::milliseconds limit = 10s) {
        return WaitForNoTitled(display_, program_->Pid(), caption, limit);
    }
    // The picture of a dialog at `box` once drawn (see DrawnPicture); with
    // `before`, once it shows something other than that picture.
    draw::Picture Drawn(const Place& box, const draw::Picture* before = nullptr) {
        return DrawnPicture(display_, box, before);
    }
    // The same saved for a person to look at.
    bool SaveDrawn(const Place& box, const std::string& file, const draw::Picture* before = nullptr) {
        return Drawn(box, before).SavePng(testsupport::PictureDir() + "/" + file);
    }

    // Repositions, In Air with its first altitude box (5000 ft) ticked, then
    // Confirm, each click once the dialog has drawn the one before; the
    // dialog closed. `picture` keeps the dialog as confirmed for a person.
    void ConfirmInAir5000(const std::string& picture = {}) {
        Press(kRepositions);
        Place box;
        ASSERT_TRUE(WaitForBox("Repositions", box)) << Output();
        const draw::Picture shown = Drawn(box);
        Click(display_, box.x + CRepoDlg::kButtonX + CRepoDlg::kButtonWidth / 2,
              box.y + CRepoDlg::kInAirY + CRepoDlg::kButtonHeight / 2);
        const draw::Picture chosen = Drawn(box, &shown);
        Click(display_, box.x + 150 + 7, box.y + CRepoDlg::kInAirY + 62 + 8);
        if (picture.empty()) Drawn(box, &chosen);
        else ASSERT_TRUE(SaveDrawn(box, picture, &chosen));
        Click(display_, box.x + CRepoDlg::kConfirmX + 50, box.y + CRepoDlg::kConfirmY + CRepoDlg::kButtonHeight / 2);
        ASSERT_TRUE(WaitForBoxGone("Repositions")) << "the dialog stays";
    }

    // The Load dialog's file list at `box`, as the screen shows it: its first
    // row (the first scenario of the Log folder) at 83 pixels from the
    // dialog's top, the list's empty background below the rows. The toolkit
    // reads the folder after the dialog shows: the row is drawn once the
    // letters of its name are; it is marked (chosen by the click, or by the
    // toolkit itself once the list has the focus) once its band reaches past them.
    static constexpr int kRowY = 83, kNameLeft = 170, kNameRight = 560, kPastTheName = 600, kListEmptyY = 300;
    std::uint32_t Pixel(int x, int y) {
        const draw::Picture p = Grab(display_, Place{x, y, 1, 1});
        return p.Width() == 1 ? draw::Picture::ToPixel(p.GetPixel(0, 0)) : 0;
    }
    bool FirstRowDrawn(const Place& box) {
        const std::uint32_t background = Pixel(box.x + kPastTheName, box.y + kListEmptyY);
        const draw::Picture row = Grab(display_, Place{box.x + kNameLeft, box.y + kRowY - 6, kNameRight - kNameLeft, 13});
        int drawn = 0;
        for (int y = 0; y < row.Height(); ++y)
            for (int x = 0; x < row.Width(); ++x) drawn += draw::Picture::ToPixel(row.GetPixel(x, y)) != background;
        return drawn > 40;
    }
    bool FirstRowMarked(const Place& box) {
        return Pixel(box.x + kPastTheName, box.y + kRowY) != Pixel(box.x + kPastTheName, box.y + kListEmptyY);
    }
    // The Load dialog at `box` lists its first file.
    bool WaitForFileList(const Place& box) { return WaitFor([&] { return FirstRowDrawn(box); }, 20s); }
    // In the Load dialog at `box`, once it lists its file: the first row
    // clicked until it is marked, then Open (at the bottom right of the
    // dialog) pressed until the dialog has gone. A click the toolkit takes
    // while it still sets the dialog up is lost, and is given again; none is
    // given once the dialog has gone (it would land on the main window).
    bool OpenFirstFile(const Place& box) {
        if (!WaitForFileList(box)) return false;
        const auto shown = [&] {
            return CountWindows(display_, DefaultRootWindow(display_), "Scenario File", program_->Pid()) != 0;
        };
        bool marked = false;
        for (int press = 0; press < 3 && !marked; ++press) {
            if (!shown()) return true;
            Click(display_, box.x + 300, box.y + kRowY);
            marked = WaitFor([&] { return FirstRowMarked(box); }, 3s);
        }
        if (!marked) return false;
        for (int press = 0; press < 3; ++press) {
            if (!shown()) return true;
            Click(display_, box.x + box.width - 50, box.y + box.height - 24);
            if (WaitForBoxGone("Scenario File")) return true;
        }
        return false;
    }
    // Load, and in its file dialog the first file of the Log folder opened:
    // the program has taken it once it stands in FROZEN or POSITION FROZEN
    // (as the position freeze stands when the load's reset completes), its
    // steps counted: a busy machine runs them late, and an air situation's
    // reset trims for a while. A box that tells what the file lacked is
    // answered (the steps wait for it).
    void LoadFirstFile() {
        Press(kLoad);
        programtest::Place box;
        ASSERT_TRUE(WaitForBox("Scenario File", box)) << "no file dialog";
        ASSERT_TRUE(OpenFirstFile(box)) << "the file dialog did not take the file";
        const auto told = [&] {
            return programtest::CountWindows(display_, DefaultRootWindow(display_), "::OnLoadScenario",
                                             program_->Pid()) != 0;
        };
        const auto loaded = [&] { return State() == 2 || State() == 9; };
        ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return loaded() || told(); },
                                                60 * programtest::kStepsPerSecond))
            << "not loaded: state " << State();
        if (told()) {
            std::printf("the LOAD told what the file lacked\n");
            ASSERT_TRUE(WaitForBox("::OnLoadScenario", box));
            XTestFakeMotionEvent(display_, -1, box.x + box.width / 2, box.y + box.height / 2, 0);
            XFlush(display_);
            programtest::Key(display_, XK_Return);
            ASSERT_TRUE(WaitForBoxGone("::OnLoadScenario")) << "the box stays";
            ASSERT_TRUE(programtest::WaitForProgram(block_, loaded, 60 * programtest::kStepsPerSecond))
                << "not loaded: state " << State();
        }
    }
    // The main window's screenshot, saved for a person to look at, once the
    // window shows what the block now holds (see WaitForPaints).
    draw::Picture Shot(const std::string& name) {
        WaitForPaints(block_);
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
