/*
 * Runs twelve keys, a three-position selector and one guard, exchanging their state with the fuel
 * system through two areas of the block. Process applies reset and preset requests, then the
 * mouse, and publishes the result; in external mode WriteOutputs sets the controls from the output
 * area instead. Both state setters may run before the areas are known, and then change just the
 * controls.
 */
#include "CZ26_FuelPanel.h"

#include "PanelControls.h"

namespace {
struct Key {
    const char* picture;
    int x, y;
};
constexpr Key kKeys[CZ26_FuelPanel::kButtonCount] = {
    {"Buttons\\FaultOff", 45, 105},  {"Buttons\\FaultOff", 115, 105}, {"Buttons\\FaultOff", 75, 160},
    {"Buttons\\FaultOff", 570, 105}, {"Buttons\\FaultOff", 500, 105}, {"Buttons\\FaultOff", 527, 160},
    {"Buttons\\OpenOn", 310, 15},    {"Buttons\\FwdFault", 252, 165}, {"Buttons\\FaultOn", 425, 125},
    {"Buttons\\FaultOff", 262, 72},  {"Buttons\\FaultMan", 312, 72},  {"Buttons\\FaultOff", 362, 72}};
constexpr int kCrossfeed = 6;
}  // namespace

CZ26_FuelPanel::CZ26_FuelPanel()
    : BasePanel("%Z% Z26_FuelPanel KT-P-0001-03-2020 Z26_FuelPanel.cpp $Revision: 1.3 $ ",
                "%Z% Z26_ElectricalPanel KT-P-0001-03-2020 Z26_ElectricalPanel.h $Revision: 1.1 $ ") {}

bool CZ26_FuelPanel::Initialise(const char* folder, int y, int x) {
    constexpr const char* kText = "Initialising Fuel Panel Items";
    // The selector is built before BeginInitialise, so the error text and the origin it relies on
    // have to be set here first.
    SetErrorText(kText);
    SetOrigin(x, y);
    if (!InitialiseControl(*this, selector_,
                           SwitchAt(folder, 1, "RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp", originX_, originY_,
                                    325, 160, scale_)))
        return false;
    if (!BeginInitialise(kText, "CZ26_ElectricalPanel", x, y, false)) return false;
    out_ = PanelAreaAt<FuelPanelOutputs>(Block(), FuelPanelOutputs::kOffset);
    in_ = PanelAreaAt<FuelPanelInputs>(Block(), FuelPanelInputs::kOffset);
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y, false,
                                        false, scale_)))
            return false;
    // Comes after out_ is set, so the starting state is also written to the block. Keys 0, 1, 3
    // and 4 start out, 7 and 8 in.
    SetPresetState();
    guard_.InitialiseGuard(ButtonAt(folder, "Guards\\StandardBlack", 0, originX_, originY_, kKeys[kGuarded].x,
                                    kKeys[kGuarded].y, false, false, scale_));
    initialised_ = true;
    return true;
}

void CZ26_FuelPanel::WriteButtons() {
    for (int i = 0; i < kButtonCount; ++i) out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
}

void CZ26_FuelPanel::SetDefaultState() {
    for (int i = 0; i < kButtonCount; ++i)
        if (i != kCrossfeed) buttons_[i].SetPressed(true);
    selector_.SetPosition(SwitchClass::kCentre);
    // out_ is null until Initialise has located the area; without the test an early call would
    // write through a null pointer.
    if (out_) WriteButtons();
}

void CZ26_FuelPanel::SetPresetState() {
    for (int i : {0, 1, 3, 4}) buttons_[i].SetPressed(false);
    for (int i : {7, 8}) buttons_[i].SetPressed(true);
    selector_.SetPosition(SwitchClass::kCentre);
    if (out_) WriteButtons();
}

void CZ26_FuelPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    if (in_->resetRequest) SetDefaultState();
    // With both requests set the preset has the last word: keys 0, 1, 3 and 4 go in and out again,
    // while 2, 5 and 9 to 11 stay in from the reset.
    if (in_->presetRequest) SetPresetState();
    selector_.HandleMouse(event);
    bool up = false;
    bool down = false;
    selector_.GetUpDown(up, down);
    out_->selectorUp = up ? 1 : 0;
    out_->selectorDown = down ? 1 : 0;
    ProcessKeys(buttons_, kButtonCount, event, in_->lamps, in_->lampTest != 0, out_->button);
    guard_.GuardMouse(event);
    // The guard is read after the keys have had the event, so opening or closing it affects key 8
    // from the next pass on.
    buttons_[kGuarded].SetDisabled(guard_.IsClosed());
}

void CZ26_FuelPanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
    selector_.SetFromFlags(out_->selectorUp != 0, out_->selectorDown != 0);
}

void CZ26_FuelPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    selector_.Draw(dc);
    for (CButtonClass& b : buttons_) b.Draw(dc);
    // Drawn last, because the guard occupies the same place as key 8 and must cover it.
    guard_.Draw(dc);
}
