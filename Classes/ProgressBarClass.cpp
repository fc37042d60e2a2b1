/*
 * Turns a done and total pair into a whole percentage, hands it to the control and then has the
 * dialog refresh. Both SetProgress forms end in SetPercent, which does nothing until Attach has
 * been called.
 */
#include "ProgressBarClass.h"

#include <cmath>

#include "ConfigControl.h"

namespace {
void Register() {
    static bool registered = false;
    RegisterClassIdents(registered, "ProgressBarClass",
                        {"%Z% ProgressBarClass KT2111:02 ProgressBarClass $Revision: 1.2 $",
                         "%Z% ProgressBarClass KT2111:01 ProgressBarClass $Revision: 1.7 $ "});
}
}  // namespace

ProgressBarClass::ProgressBarClass() : dialog_(nullptr), control_(nullptr), bound_(false) { Register(); }

ProgressBarClass::ProgressBarClass(Owner* dialog, Control* control) : ProgressBarClass() { Attach(dialog, control); }

void ProgressBarClass::Attach(Owner* dialog, Control* control) {
    dialog_ = dialog;
    control_ = control;
    // Set even for null pointers; SetPercent tests each one separately.
    bound_ = true;
}

void ProgressBarClass::SetProgress(int total, int done) {
    if (total == 0) return;
    // Going through double avoids the integer overflow of done x 100.
    SetProgress(static_cast<double>(total), static_cast<double>(done));
}

void ProgressBarClass::SetProgress(double total, double done) {
    if (total == 0.0) return;
    // 2 of 3 gives 66.67, shown as 66.
    double percent = std::trunc(done / total * 100.0);
    // Infinity or not a number has no int value to convert to.
    if (!std::isfinite(percent)) return;
    // Kept inside the integer range (a control shows 0 to 100 anyway).
    if (percent > 2147483647.0) percent = 2147483647.0;
    if (percent < -2147483648.0) percent = -2147483648.0;
    SetPercent(static_cast<int>(percent));
}

void ProgressBarClass::SetPercent(int percent) {
    if (!bound_) return;
    if (control_) control_->SetPosition(percent);
    if (dialog_) dialog_->RefreshControls();
}
