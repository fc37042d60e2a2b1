#include "CMalfunctionsApp.h"

#include <clocale>

#include "CMalfunctionsDlg.h"
#include "WxDialogWindow.h"

bool CMalfunctionsApp::OnInit() { return InitInstance(); }

bool CMalfunctionsApp::InitInstance() {
    // Numbers in blocks are "C" whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");
    CMalfunctionsDlg dialog;
    {
        WxDialogWindow window(nullptr, dialog);
        window.Initialise();
        window.ShowModal();
    }
    return false;
}

// SIGTERM and SIGINT close the dialog as its close box does, whatever is open.
int main(int argc, char** argv) { return WxDialogWindow::RunProgram(new CMalfunctionsApp, argc, argv); }
