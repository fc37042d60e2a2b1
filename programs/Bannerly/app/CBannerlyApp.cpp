#include "CBannerlyApp.h"

#include <clocale>

#include "CStartBannerDlg.h"
#include "WxDialogWindow.h"

bool CBannerlyApp::OnInit() { return InitInstance(); }

bool CBannerlyApp::InitInstance() {
    std::setlocale(LC_NUMERIC, "C");
    CStartBannerDlg dialog;
    {
        WxDialogWindow window(nullptr, dialog);
        window.Initialise();
        window.ShowModal();
    }
    return false;
}

// SIGTERM and SIGINT close the banner as its close box does.
int main(int argc, char** argv) { return WxDialogWindow::RunProgram(new CBannerlyApp, argc, argv); }
