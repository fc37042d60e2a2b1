/*
 * Checks how a chooser request becomes a wxWidgets wildcard string, how choosing fails without an
 * application, and how a real modal dialog reports a cancel. The last test blocks inside the
 * dialog's own event loop, so a repeating timer running in that loop has to end it. The closer
 * lives in an inner scope: its timer needs the started toolkit and must be gone before the toolkit
 * is cleaned up.
 */
#include "WxFileChooser.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <cstdlib>

using namespace platform;

namespace {

TEST(WxFileChooser, WindowsFiltersBecomeWxWildcards) {
    FileChooserRequest request;
    request.filters = {{"Scenario File", "*.ktf"}, {"All Files", "*.*"}};
    // Both "*.*" and an empty pattern become "*", so files without a dot match too.
    EXPECT_EQ(WxFileChooser::Wildcard(request), "Scenario File|*.ktf|All Files|*");
    request.filters = {{"Default Text", ""}};
    EXPECT_EQ(WxFileChooser::Wildcard(request), "Default Text|*");
    request.filters.clear();
    EXPECT_EQ(WxFileChooser::Wildcard(request), "*");
}

TEST(WxFileChooser, WithoutAnApplicationTheDialogFails) {
    if (wxTheApp) GTEST_SKIP();
    WxFileChooser chooser;
    std::string path;
    EXPECT_EQ(chooser.Choose(FileChooserRequest{}, path), ChooserResult::Failed);
}

// Ends the file dialog with Cancel once it is shown.
class DialogCloser : public wxEvtHandler {
public:
    DialogCloser() : timer_(this) {
        Bind(wxEVT_TIMER, &DialogCloser::OnTimer, this);
        timer_.Start(100);
    }
    bool closed = false;

private:
    void OnTimer(wxTimerEvent&) {
        // A tick may come before the dialog is up or modal. EndModal is valid only in a modal
        // loop, so such a tick does nothing and the next one tries again.
        if (wxDialog* dialog = WxFileChooser::ShownDialog(); dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            closed = true;
            timer_.Stop();
        }
    }
    wxTimer timer_;
};

TEST(WxFileChooser, TheRealOpenDialogShowsAndIsCancelled) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    int argc = 1;
    char name[] = "WxFileChooser_test";
    char* argv[] = {name, nullptr};
    setenv("GSETTINGS_BACKEND", "memory", 1);  // no desktop settings store under xvfb
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
    InstallWxFileChooser();
    ASSERT_NE(GetFileChooser(), nullptr);
    {
        DialogCloser closer;
        FileChooserRequest request;
        request.title = "Scenario File";
        request.startFolder = "/tmp";
        request.filters = {{"Scenario File", "*.ktf"}, {"All Files", "*.*"}};
        std::string path = "unchanged";
        EXPECT_EQ(GetFileChooser()->Choose(request, path), ChooserResult::Cancelled);
        EXPECT_TRUE(closer.closed);
        EXPECT_EQ(path, "unchanged");
    }
    SetFileChooser(nullptr);
    wxTheApp->OnExit();
    wxEntryCleanup();
}

}  // namespace
