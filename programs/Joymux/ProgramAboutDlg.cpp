/*
 * Builds a dialog template at run time from two given texts; template_ points at this object's own
 * rows_.
 */
#include "ProgramAboutDlg.h"

ProgramAboutDlg::ProgramAboutDlg(const char* caption, const char* versionLine)
    : rows_{{-1, ControlKind::kStatic, versionLine, 40, 14, 120, 10, true, true},
            {DialogLogic::kOk, ControlKind::kButton, "OK", 170, 10, 44, 14, true, true}},
      template_{caption, 222, 40, rows_, 2} {}

bool ProgramAboutDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    return true;
}
