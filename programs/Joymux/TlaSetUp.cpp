/*
 * Edits the gain, offset and filter time constant of two levers directly through the pointers in
 * refs_. Each arrow step changes one value, tells the manager if it was a time constant, and shows
 * all six values again through ShowLeverSettings. SetLeverSettings has to come before the dialog
 * opens: with one of the four value pointers null, nothing is shown or stepped.
 */
#include "TlaSetUp.h"

#include "CJoystickManager.h"
#include "TextFunctions.h"

namespace {
using K = ControlKind;
// The arrows are of kind kSpin, whose up arrow reports -1; OnSpin subtracts the step for that
// reason, so the kind and the sign there belong together.
constexpr ControlRow kRows[] = {
    {-1, K::kGroup, "Thrust Lever 1", 6, 4, 130, 62, true, true},
    {-1, K::kStatic, "Sensitivity", 12, 18, 50, 10, true, true},
    {TlaSetUp::kGain1Text, K::kFrameText, "", 66, 16, 44, 12, true, true},
    {TlaSetUp::kGain1Spin, K::kSpin, "", 112, 16, 9, 12, true, true},
    {-1, K::kStatic, "Offset", 12, 33, 50, 10, true, true},
    {TlaSetUp::kOffset1Text, K::kFrameText, "", 66, 31, 44, 12, true, true},
    {TlaSetUp::kOffset1Spin, K::kSpin, "", 112, 31, 9, 12, true, true},
    {-1, K::kStatic, "Filter TC", 12, 48, 50, 10, true, true},
    {TlaSetUp::kTc1Text, K::kFrameText, "", 66, 46, 44, 12, true, true},
    {TlaSetUp::kTc1Spin, K::kSpin, "", 112, 46, 9, 12, true, true},
    {-1, K::kGroup, "Thrust Lever 2", 142, 4, 130, 62, true, true},
    {-1, K::kStatic, "Sensitivity", 148, 18, 50, 10, true, true},
    {TlaSetUp::kGain2Text, K::kFrameText, "", 202, 16, 44, 12, true, true},
    {TlaSetUp::kGain2Spin, K::kSpin, "", 248, 16, 9, 12, true, true},
    {-1, K::kStatic, "Offset", 148, 33, 50, 10, true, true},
    {TlaSetUp::kOffset2Text, K::kFrameText, "", 202, 31, 44, 12, true, true},
    {TlaSetUp::kOffset2Spin, K::kSpin, "", 248, 31, 9, 12, true, true},
    {-1, K::kStatic, "Filter TC", 148, 48, 50, 10, true, true},
    {TlaSetUp::kTc2Text, K::kFrameText, "", 202, 46, 44, 12, true, true},
    {TlaSetUp::kTc2Spin, K::kSpin, "", 248, 46, 9, 12, true, true},
    {TlaSetUp::kHelpText, K::kStatic, "", 6, 72, 266, 92, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 280, 8, 44, 14, true, true},
    {DialogLogic::kCancel, K::kButton, "Cancel", 280, 26, 44, 14, true, true},
};
constexpr DialogTemplate kTemplate = {"Thrust Lever Dialog", 332, 170, kRows, sizeof(kRows) / sizeof(kRows[0])};
}  // namespace

const DialogTemplate& TlaSetUp::GetTemplate() const { return kTemplate; }

const char* TlaSetUp::HelpText() {
    return "Sensitivity should normally be set at 1.0\n"
           "lower values reduce overall thrust lever range and higher values increase it\n"
           "\n"
           "Offsets allow the thrust levers to move in synchronization\n"
           "Position the actual thrust levers together and use the offset value \n"
           "to make their position equal\n"
           "\n"
           "The Filter Time Constant (TC) will filter out any noise. \n"
           "Values of 0 to 0.3 will give rapid thrust lever response but little filtering\n"
           "Values of 0.5 and above give increasing noise reduction \n"
           "but start to introduce a lagged response\n";
}

bool TlaSetUp::OnInitDialog(DialogView& view) {
    // Kept first, since ShowLeverSettings returns at once without a view.
    view_ = &view;
    ShowLeverSettings();
    // The help row has an empty caption in kRows, so its text has to be set here.
    view.SetText(kHelpText, HelpText());
    return true;
}

void TlaSetUp::ShowLeverSettings() {
    if (!view_ || !refs_.lever1 || !refs_.lever2 || !refs_.lever1Tc || !refs_.lever2Tc) return;
    // Ids and values are paired one by one because the ids do not run evenly: kTc2Text comes after
    // the first five spin ids, so counting up from kGain1Text would hit arrows instead.
    const struct {
        int id;
        double value;
    } texts[] = {{kGain1Text, refs_.lever1[0]}, {kGain2Text, refs_.lever2[0]}, {kOffset1Text, refs_.lever1[1]},
                 {kOffset2Text, refs_.lever2[1]}, {kTc1Text, *refs_.lever1Tc}, {kTc2Text, *refs_.lever2Tc}};
    // All six texts are sent after each step; the view changes only those that differ.
    for (const auto& t : texts) {
        char text[64];
        FormatText(text, sizeof(text), "%6.4f", t.value);
        view_->SetText(t.id, text);
    }
}

// An up step arrives as delta -1, and subtracting it raises the value: 1.00 - (-1 * 0.01) = 1.01.
// Gains and offsets are not limited here.
void TlaSetUp::OnSpin(int id, int delta) {
    if (!refs_.lever1 || !refs_.lever2 || !refs_.lever1Tc || !refs_.lever2Tc) return;
    double* value = nullptr;
    bool timeConstant = false;
    switch (id) {
        case kGain1Spin: value = &refs_.lever1[0]; break;
        case kOffset1Spin: value = &refs_.lever1[1]; break;
        case kGain2Spin: value = &refs_.lever2[0]; break;
        case kOffset2Spin: value = &refs_.lever2[1]; break;
        case kTc1Spin: value = refs_.lever1Tc; timeConstant = true; break;
        case kTc2Spin: value = refs_.lever2Tc; timeConstant = true; break;
        // Leaving here for an unknown id keeps the null pointer from being used below.
        default: return;
    }
    *value -= delta * kStep;
    if (timeConstant) {
        // Values under 0.01, negative ones included, become exactly 0. One step up from 0 gives
        // 0.01, which is not below the limit and stays.
        if (*value < kSmallestTimeConstant) *value = 0.0;
        // Called after the cut to 0, so that the final value is in place by then. The manager may
        // be null; the value is changed all the same.
        if (refs_.manager) refs_.manager->UpdateLeverFilters();
    }
    ShowLeverSettings();
}
