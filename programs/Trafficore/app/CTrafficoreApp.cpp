#include "CTrafficoreApp.h"

#include <clocale>

#include "CTrafficoreDlg.h"
#include "WxDialogWindow.h"

bool CTrafficoreApp::OnInit() { return InitInstance(); }

bool CTrafficoreApp::InitInstance() {
    // Numbers in files and blocks are "C" whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");
    static CTrafficoreDlg dialog;
    {
        WxDialogWindow window(nullptr, dialog);
        window.Initialise();
        // Once running it stays out of the way.
        if (dialog.IsInitialised()) window.Iconize(true);
        window.ShowModal();
    }
    return false;
}

// SIGTERM and SIGINT close the dialog as its close box does, whatever is open.
int main(int argc, char** argv) {
    // Its own ending after the main program closes (the stop status) takes about 5 s.
    return WxDialogWindow::RunProgram(new CTrafficoreApp, argc, argv, 6.0);
}
