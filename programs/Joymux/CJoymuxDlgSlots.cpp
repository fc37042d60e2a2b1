// The per-slot read-outs of Joymux's dialog, the eye-point POV selector with
// the look direction, and the dead-band and thrust-lever dialogs it opens.
#include <cstdio>

#include "BlockField.h"
#include "CJoymuxDlg.h"
#include "DeadBandDlg.h"
#include "JoystickFields.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"
#include "TlaSetUp.h"

using namespace joystick_fields;

namespace {
// The order must match the variables array in BuildSlotPanel, which pairs label and value by index
// alone.
constexpr const char* kReadoutLabels[CJoymuxDlg::kReadoutsPerSlot] = {
    "ID",   "X",   "Y",   "Z",   "Rx",  "Ry",  "Rz",  "SL1",  "SL2",  "POV1", "BTNS", "BTN   ", "vX",  "vY",  "vZ",
    "vRx",  "vRy", "vRz", "vSL1", "vSL2", "POV2", "aX", "aY",   "aZ",   "aRx",  "aRy",  "aRz",    "aSL1", "aSL2", "POV3",
};
// Rows start below the group box's caption.
constexpr int kFirstRow = 14;
// Row 0 starts 14 below the group's top and row 2 at 14 + 2 * 16 = 46.
constexpr int kRowPitch = 16;
}  // namespace

// Binds the thirty read-outs of one slot to the addresses of its values. These lie in states_ and
// lowestPressed_, members of the same dialog as the read-outs, so polling can update them in
// place.
void CJoymuxDlg::BuildSlotPanel(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    const PixelRect group = view_->GetRect(kSlot0Group + slot);
    JoystickState& s = states_[slot];
    // Only the first entry is set here. The lines below must fill the other 29, or a read-out
    // would be bound to a null address.
    void* variables[kReadoutsPerSlot] = {&s.deviceId};
    for (int a = 0; a < 8; ++a) variables[1 + a] = &s.axes[a];
    variables[9] = &s.pov[0];
    variables[10] = &s.buttonCount;
    variables[11] = &lowestPressed_[slot];
    // The sixteen further axes are split: 0 to 7 go to rows 12 to 19 and 8 to 15 to rows 21 to 28,
    // with the second hat between them.
    for (int a = 0; a < 8; ++a) variables[12 + a] = &s.furtherAxes[a];
    variables[20] = &s.pov[1];
    for (int a = 0; a < 8; ++a) variables[21 + a] = &s.furtherAxes[8 + a];
    variables[29] = &s.pov[2];
    for (int r = 0; r < kReadoutsPerSlot; ++r) {
        ReadoutLayout layout;
        layout.height = 20;
        layout.labelWidth = r == 0 ? 20 : 40;
        layout.valueWidth = r == 0 ? 90 : 70;
        layout.unitsWidth = r == 0 ? 2 : 10;
        layout.left = group.left + 2;
        layout.top = group.top + kFirstRow + kRowPitch * r;
        layout.label = kReadoutLabels[r];
        layout.units = "-";
        layout.parent = view_;
        // Each read-out has three ids to itself: slot 1 starts at 3000 + 3 * 30 = 3090, and the
        // last read-out of slot 3 has 3357.
        layout.id = kReadoutIds + 3 * (slot * kReadoutsPerSlot + r);
        layout.variable = variables[r];
        // The variable is passed without a type, so the kind must fit it: the device id is
        // unsigned, all other rows are int.
        layout.kind = r == 0 ? ViewVariableClass::kUnsigned : ViewVariableClass::kInt;
        ViewVariableClass& readout = readouts_[slot * kReadoutsPerSlot + r];
        readout.Bind(layout);
        readout.Enable(false);
    }
}

void CJoymuxDlg::ShowEyePov(bool fill) {
    if (!manager_) return;
    if (fill) {
        view_->ClearChoice(kPovHatCombo);
        for (const char* name : {"NA", "1", "2", "3"}) view_->AddChoice(kPovHatCombo, name);
        view_->ClearChoice(kPovSlotCombo);
        for (const char* name : {"0", "1", "2", "3"}) view_->AddChoice(kPovSlotCombo, name);
    }
    // The limits keep the text within its buffer; a hat of zero or below shows as "NA".
    const int hat = LimitInt(-2, manager_->GetEyePovHat(), 3);
    char text[8];
    FormatText(text, sizeof(text), "%d", hat);
    view_->SetChoiceText(kPovHatCombo, hat > 0 ? text : "NA");
    // A negative slot shows as 0 here, unlike in the button rows, which show dashes.
    FormatText(text, sizeof(text), "%d", LimitInt(0, manager_->GetEyePovSlot(), 3));
    view_->SetChoiceText(kPovSlotCombo, text);
}

void CJoymuxDlg::OnEyePovSlotChange() {
    if (!manager_) return;
    // No selection, -1, becomes slot 0, which also keeps the index into states_ in range.
    const int slot = LimitInt(0, view_->GetChoiceSelection(kPovSlotCombo), 3);
    manager_->SetEyePovDevice(slot, states_[slot].deviceId);
}

void CJoymuxDlg::OnEyePovHatChange() {
    // "NA" is the first entry, so the selected index is the hat number itself, with 0 for none.
    if (manager_) manager_->SetEyePovHat(view_->GetChoiceSelection(kPovHatCombo));
}

void CJoymuxDlg::ShowLookDirection() {
    const char* text = "      ---          ";
    // Only the eight directions in steps of 45 degrees have a text, with 0 and 360 both straight
    // ahead. Any other value, such as 30 or a negative one, keeps the dashes.
    switch (ownerArea_.eyePov) {
        case 0:
        case 360: text = "Looking  Ahead"; break;
        case 45: text = "Looking  Front Right"; break;
        case 90: text = "Looking  Right"; break;
        case 135: text = "Looking  Behind Right"; break;
        case 180: text = "Looking  Behind"; break;
        case 225: text = "Looking  Behind Left"; break;
        case 270: text = "Looking  Left"; break;
        case 315: text = "Looking  Front Left"; break;
        default: break;
    }
    view_->SetText(kLookText, text);
}

void CJoymuxDlg::OnSideStickDeadBands() {
    if (!block_) return;
    const std::size_t fields[4] = {kPitchBand1, kRollBand1, kPedalBand1, kTillerBand1};
    // The dialog works on this copy, so a cancel leaves the block untouched and OK writes all four
    // bands back.
    double bands[4];
    for (int i = 0; i < 4; ++i) bands[i] = BlockDouble(fields[i]);
    DeadBandDlg dialog;
    dialog.SetDeadBands(bands);
    if (view_->RunModal(dialog) != kOk) return;
    for (int i = 0; i < 4; ++i) PutBlockDouble(fields[i], bands[i]);
}

void CJoymuxDlg::OnThrustLeverFilter() {
    if (!block_) return;
    auto* fields = static_cast<unsigned char*>(block_);
    // Unlike the dead bands, these pointers lead straight into the shared block, so there is
    // nothing to copy back after the dialog.
    LeverSettingsRefs refs;
    refs.lever1 = reinterpret_cast<double*>(fields + kLever1Gain);
    refs.lever2 = reinterpret_cast<double*>(fields + kLever2Gain);
    refs.lever1Tc = reinterpret_cast<double*>(fields + kLeverTc2);
    refs.lever2Tc = reinterpret_cast<double*>(fields + kLeverTc1);
    refs.manager = manager_.get();
    TlaSetUp dialog;
    dialog.SetLeverSettings(refs);
    // The manager may be absent, as the dialog needs only the block to open. The filters are
    // updated only after OK.
    if (view_->RunModal(dialog) == kOk && manager_) manager_->UpdateLeverFilters();
}
