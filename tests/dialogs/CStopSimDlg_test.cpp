// The stop confirmation's answers: Yes ends with OK, No and closing with cancel.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>

#include "CStopSimDlg.h"

namespace {
// Takes each answer from a fresh dialog, shown without a modal loop, by sending it one button
// event or a forced close and then reading its return code; 0 stands for closing. The test starts
// wx before any dialog is built.
int Answer(int button) {
    CStopSimDlg dialog(nullptr);
    dialog.Show();
    if (button == 0) {
        dialog.Close(true);
    } else {
        wxCommandEvent click(wxEVT_BUTTON, button);
        click.SetEventObject(dialog.FindWindow(button));
        dialog.GetEventHandler()->ProcessEvent(click);
    }
    return dialog.GetReturnCode();
}
}  // namespace

TEST(CStopSimDlg, YesConfirmsAndNoOrClosingCancels) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    int argc = 1;
    char name[] = "CStopSimDlg_test";
    char* argv[] = {name, nullptr};
    setenv("GSETTINGS_BACKEND", "memory", 1);
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    {
        // The probe lives in an inner scope so that it is destroyed before wxEntryCleanup.
        CStopSimDlg probe(nullptr);
        ASSERT_NE(probe.FindWindow(CStopSimDlg::kYes), nullptr);
        EXPECT_EQ(probe.FindWindow(CStopSimDlg::kYes)->GetLabel(), "Yes");
        EXPECT_EQ(probe.FindWindow(CStopSimDlg::kNo)->GetLabel(), "No");
        EXPECT_EQ(Answer(CStopSimDlg::kYes), wxID_OK);
        EXPECT_EQ(Answer(CStopSimDlg::kNo), wxID_CANCEL);
        EXPECT_EQ(Answer(0), wxID_CANCEL);
    }
    wxEntryCleanup();
}
