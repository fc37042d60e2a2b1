#include "CTransponderApp.h"

#include <clocale>

#include "CTransponderDlg.h"
#include "WxDialogWindow.h"

bool CTransponderApp::OnInit() { return InitInstance(); }

bool CTransponderApp::InitInstance() {
    // Numbers in files, blocks and datagrams are "C" whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");
    CTransponderDlg dialog;
    {
        WxDialogWindow window(nullptr, dialog);
        window.Initialise();
        window.ShowModal();
    }
    return false;
}

// SIGTERM and SIGINT close the dialog as its close box does, whatever is open.
int main(int argc, char** argv) { return WxDialogWindow::RunProgram(new CTransponderApp, argc, argv); }
