#include "CJoymuxApp.h"

#include <clocale>

#include "CJoymuxDlg.h"
#include "TestJoystickHook.h"
#include "WxDialogWindow.h"
#include "WxFileChooser.h"

bool CJoymuxApp::OnInit() { return InitInstance(); }

bool CJoymuxApp::InitInstance() {
    // Numbers in files and blocks are "C" whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");
    platform::InstallWxFileChooser();
    TestJoystickHook::Install();
    CJoymuxDlg dialog;
    {
        WxDialogWindow window(nullptr, dialog);
        window.Initialise();
        window.ShowModal();
    }
    return false;
}

// SIGTERM and SIGINT close the dialog as its close box does, whatever is open.
int main(int argc, char** argv) { return WxDialogWindow::RunProgram(new CJoymuxApp, argc, argv); }
