#include "CJoymuxApp.h"

#include <clocale>
#include <csignal>

#include "CJoymuxDlg.h"
#include "TestJoystickHook.h"
#include "WxDialogWindow.h"
#include "WxFileChooser.h"

namespace {
void OnTerminate(int) { WxDialogWindow::RequestClose(); }
}  // namespace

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
int main(int argc, char** argv) {
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    wxApp::SetInstance(new CJoymuxApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    wxEntryCleanup();
    return 0;
}
