#include "CTerrasynApp.h"

#include <clocale>

#include "CTerrasynDlg.h"
#include "WxDialogWindow.h"

bool CTerrasynApp::OnInit() { return InitInstance(); }

bool CTerrasynApp::InitInstance() {
    // Numbers in files and blocks are "C" whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");
    CTerrasynDlg dialog;
    {
        WxDialogWindow window(nullptr, dialog);
        window.Initialise();
        window.ShowModal();
    }
    return false;
}

// SIGTERM and SIGINT close the dialog as its close box does, whatever is open.
int main(int argc, char** argv) { return WxDialogWindow::RunProgram(new CTerrasynApp, argc, argv); }
