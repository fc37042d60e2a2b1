/*
 * Describes a fixed about box as a constant table of controls and supplies it as the dialog's
 * template; initialising it only stores the view.
 */
#include "CJoymuxAboutDlg.h"

namespace {
using K = ControlKind;
constexpr ControlRow kRows[] = {
    {-1, K::kStatic, "Joymux Version 1.0", 40, 14, 120, 10, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 170, 10, 44, 14, true, true},
};
constexpr DialogTemplate kTemplate = {"About Joymux", 222, 40, kRows, sizeof(kRows) / sizeof(kRows[0])};
}  // namespace

const DialogTemplate& CJoymuxAboutDlg::GetTemplate() const { return kTemplate; }

bool CJoymuxAboutDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    return true;
}
