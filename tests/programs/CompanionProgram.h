#pragma once
// A companion program (Malfunctions, Bannerly) as a real child process on
// the program test's own X server, and what the tests do to its dialogs
// from outside: find a window by its title, click a control of its template
// and read the colour the window shows at a control.
#include <dirent.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProgram.h"
#include "DialogView.h"
#include "ProgramFixture.h"
#include "WxDialogWindow.h"

namespace companiontest {
using namespace programtest;

// The program test with a generic block of the test's own, held (one user)
// from before the program starts until the test ends.
class CompanionTest : public OwnServerProgramTest {
protected:
    void SetUp() override {
        OwnServerProgramTest::SetUp();
        if (IsSkipped()) return;
        shm_ = std::make_unique<KT_P_0001_02_Shm>();
        ASSERT_TRUE(shm_->IsValid());
        g_ = shm_->GetView();
    }
    void TearDown() override {
        shm_.reset();
        OwnServerProgramTest::TearDown();
    }
    std::vector<std::string> CompanionEnvironment() const {
        return {"VELTRANE_SHM_NAMESPACE=" + namespace_, "GSETTINGS_BACKEND=memory", "DISPLAY=" + server_->Name()};
    }
    std::string CompanionOutput() const { return testsupport::ReadFile(dir_.File("companion-output.txt")); }
    // The one viewable window of the process whose title begins with the prefix; 0 when none shows in time.
    Window WaitForWindowTitled(const std::string& prefix, pid_t pid, std::chrono::milliseconds limit = 20s) {
        Window found = 0;
        WaitFor(
            [&] {
                std::vector<Window> windows;
                FindWindows(display_, DefaultRootWindow(display_), prefix, pid, windows);
                found = windows.size() == 1 ? windows[0] : 0;
                return found != 0;
            },
            limit);
        return found;
    }
    // The window's title.
    std::string Title(Window window) {
        char* name = nullptr;
        std::string title;
        if (XFetchName(display_, window, &name) && name) {
            title = name;
            XFree(name);
        }
        return title;
    }
    static const ControlRow* FindControl(const DialogTemplate& layout, int id) {
        for (int i = 0; i < layout.count; ++i)
            if (layout.rows[i].id == id) return &layout.rows[i];
        return nullptr;
    }
    // A real click near the left end of a control, half way down.
    void ClickControl(Window window, const DialogTemplate& layout, int id) {
        const ControlRow* row = FindControl(layout, id);
        ASSERT_NE(row, nullptr) << id;
        const Place p = PlaceOf(display_, window);
        const wxPoint at = WxDialogWindow::Dlu(row->x, row->y);
        const wxSize size = WxDialogWindow::DluSize(row->w, row->h);
        Click(display_, p.x + at.x + 6, p.y + at.y + size.y / 2);
    }
    // The colour the window shows a few pixels into a control.
    draw::Colour ControlColour(Window window, const DialogTemplate& layout, int id) {
        const ControlRow* row = FindControl(layout, id);
        if (!row) return draw::kInvalidColour;
        const wxPoint at = WxDialogWindow::Dlu(row->x, row->y);
        return Grab(display_, PlaceOf(display_, window)).GetPixel(at.x + 5, at.y + 5);
    }

    std::unique_ptr<KT_P_0001_02_Shm> shm_;
    void* g_ = nullptr;
};
}  // namespace companiontest
