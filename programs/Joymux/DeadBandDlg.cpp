/*
 * Steps four dead-band values in place in an array handed in through SetDeadBands. OnInitDialog
 * keeps the view and draws; OnSpin changes one entry and draws again through ShowDeadBands, which
 * also limits the values. The array has to be set before the window opens, or the boxes stay empty
 * and the arrows do nothing.
 */
#include "DeadBandDlg.h"

#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
using K = ControlKind;
constexpr ControlRow kRows[] = {
    {-1, K::kStatic, "Pitch", 10, 12, 80, 10, true, true},
    {DeadBandDlg::kPitchText, K::kFrameText, "", 96, 10, 40, 12, true, true},
    {DeadBandDlg::kPitchSpin, K::kSpinUpPositive, "", 138, 10, 9, 12, true, true},
    {-1, K::kStatic, "Roll", 10, 30, 80, 10, true, true},
    {DeadBandDlg::kRollText, K::kFrameText, "", 96, 28, 40, 12, true, true},
    {DeadBandDlg::kRollSpin, K::kSpinUpPositive, "", 138, 28, 9, 12, true, true},
    {-1, K::kStatic, "Yaw ( rudder pedals )", 10, 48, 80, 10, true, true},
    {DeadBandDlg::kYawText, K::kFrameText, "", 96, 46, 40, 12, true, true},
    {DeadBandDlg::kYawSpin, K::kSpinUpPositive, "", 138, 46, 9, 12, true, true},
    {-1, K::kStatic, "Tiller", 10, 66, 80, 10, true, true},
    {DeadBandDlg::kTillerText, K::kFrameText, "", 96, 64, 40, 12, true, true},
    {DeadBandDlg::kTillerSpin, K::kSpinUpPositive, "", 138, 64, 9, 12, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 160, 10, 44, 14, true, true},
    {DialogLogic::kCancel, K::kButton, "Cancel", 160, 28, 44, 14, true, true},
};
constexpr DialogTemplate kTemplate = {"Adjust axis dead bands", 214, 86, kRows, sizeof(kRows) / sizeof(kRows[0])};
}  // namespace

const DialogTemplate& DeadBandDlg::GetTemplate() const { return kTemplate; }

bool DeadBandDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    ShowDeadBands();
    return true;
}

void DeadBandDlg::ShowDeadBands() {
    if (!bands_ || !view_) return;
    // The four text ids run in the order of the array, so kPitchText + i is the box of bands_[i].
    for (int i = 0; i < 4; ++i) {
        // The limited value is written back, so merely opening the dialog turns an entry of 0.0
        // into 0.01.
        bands_[i] = Limit(kMinimum, bands_[i], kMaximum);
        char text[32];
        FormatText(text, sizeof(text), "%6.4f", bands_[i]);
        view_->SetText(kPitchText + i, text);
    }
}

void DeadBandDlg::OnSpin(int id, int delta) {
    if (!bands_ || id < kPitchSpin || id > kTillerSpin) return;
    // The spin ids follow the array's order too: kYawSpin is kPitchSpin + 2 and steps bands_[2].
    bands_[id - kPitchSpin] += delta * kStep;
    ShowDeadBands();
}
