#include "CRoutelaneApp.h"

#include <clocale>

#include "CRoutelaneDlg.h"
#include "WxDialogWindow.h"

bool CRoutelaneApp::OnInit() {
    std::setlocale(LC_NUMERIC, "C");
    auto* dialog = new CRoutelaneDlg;
    dialog->InitialiseDialog();
    if (!WxDialogWindow::IsCloseRequested()) dialog->ShowModal();
    dialog->Destroy();
    return false;
}

// SIGTERM and SIGINT close the dialog as its close box does.
int main(int argc, char** argv) { return WxDialogWindow::RunProgram(new CRoutelaneApp, argc, argv); }
