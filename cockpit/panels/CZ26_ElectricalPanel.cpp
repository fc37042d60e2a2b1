/*
 * Runs the ELEC panel from two areas of the block: key states and selector flags go out, lamps and
 * voltages come in. Process handles the selector, the keys, their guards and last the automatic
 * EXT A press, which has to override what the keys wrote. The reset methods set all keys at once
 * through SetButtons, and in external mode WriteOutputs reads the same bytes back into the
 * controls.
 */
#include "CZ26_ElectricalPanel.h"

#include <cmath>

#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "PanelControls.h"
#include "TextFunctions.h"

namespace {
struct Key {
    const char* picture;
    int x, y;
};
// Row i also fixes the key's index in buttons_, in the output bytes and in the lamps, so kExtB,
// kExtA, kGuarded and kCommercial all depend on this order.
constexpr Key kKeys[CZ26_ElectricalPanel::kButtonCount] = {
    {"Buttons\\FaultOff", 187, 26},    {"Buttons\\FaultOff", 221, 26},    {"Buttons\\FaultOff", 270, 26},
    {"Buttons\\FaultOff", 446, 26},    {"Buttons\\DotsOff", 539, 26},     {"Buttons\\FaultAltn", 368, 58},
    {"Buttons\\DotsOff", 312, 105},    {"Buttons\\RedFaultOff", 85, 152}, {"Buttons\\RedFaultOff", 466, 152},
    {"Buttons\\FaultOff", 134, 152},   {"Buttons\\FaultOff", 513, 152},   {"Buttons\\FaultOff", 202, 145},
    {"Buttons\\AutoAvail", 258, 152},  {"Buttons\\GreenAvail", 362, 152}};
// Guard g covers key kGuarded[g].
constexpr int kGuarded[CZ26_ElectricalPanel::kGuardCount] = {7, 8, 5};
constexpr int kCommercial = 4;
}  // namespace

CZ26_ElectricalPanel::CZ26_ElectricalPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2013 Z26_ElectricalPanel $Revision: 1.6 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2013 Z26_ElectricalPanel.h $Revision: 1.1 $ ") {}

bool CZ26_ElectricalPanel::Initialise(const char* folder, int y, int x) {
    constexpr const char* kText = "Initialising Electrical Panel Items";
    SetErrorText(kText);
    // The selector and the readout are created before BeginInitialise, so the origin has to be in
    // place already.
    SetOrigin(x, y);
    if (!InitialiseControl(*this, selector_,
                           SwitchAt(folder, 1, "RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp", originX_,
                                    originY_, 49, 27, scale_)))
        return false;
    PanelDisplayDesc readout;
    readout.count = 4;
    readout.folder = folder;
    readout.x = 111;
    readout.y = 32;
    readout.originX = originX_;
    readout.originY = originY_;
    readout.scale = scale_;
    if (!InitialiseControl(*this, readout_, readout)) return false;
    if (!BeginInitialise(kText, "CZ26_ElectricalPanel", x, y, false)) return false;
    out_ = PanelAreaAt<ElecPanelOutputs>(Block(), ElecPanelOutputs::kOffset);
    in_ = PanelAreaAt<ElecPanelInputs>(Block(), ElecPanelInputs::kOffset);
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y,
                                        i == kExtB || i == kExtA, false, scale_)))
            return false;
    // As the panel leaves the factory: only AC ESS FEED, BUS TIE, the IDGs and the generators in.
    for (int i = 0; i < kButtonCount; ++i) buttons_[i].SetPressed(i >= 5 && i <= 10);
    // Puts the starting state into the block at once, without waiting for the first pass of
    // Process.
    WriteButtons();
    for (int g = 0; g < kGuardCount; ++g) {
        const Key& k = kKeys[kGuarded[g]];
        guards_[g].InitialiseGuard(
            ButtonAt(folder, "Guards\\StandardRed", 0, originX_, originY_, k.x, k.y, false, false, scale_));
    }
    initialised_ = true;
    return true;
}

void CZ26_ElectricalPanel::WriteButtons() {
    for (int i = 0; i < kButtonCount; ++i) out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
}

// Keys below releasedFrom go in and the rest come out: with 12, keys 0 to 11 are in and both
// external-power keys are out, and key 4 is out too when commercial is false. Without an output
// area only the buttons change.
void CZ26_ElectricalPanel::SetButtons(int releasedFrom, bool commercial) {
    for (int i = 0; i < kButtonCount; ++i) buttons_[i].SetPressed(i < releasedFrom && (commercial || i != kCommercial));
    if (out_) WriteButtons();
}

void CZ26_ElectricalPanel::SetDefaultState() { SetButtons(kExtB, true); }

void CZ26_ElectricalPanel::SetAlternateState() { SetButtons(kExtB, false); }

void CZ26_ElectricalPanel::PressExtAWhenAvailable() {
    if (!extAArmed_ || !initialised_ || IsExternal()) return;
    // Once the legend is lit the key is let go and the step disarms itself, so later passes leave
    // EXT A to the mouse.
    if (in_->lamps[kExtA][1]) {
        buttons_[kExtA].SetPressed(false);
        extAArmed_ = false;
    } else {
        // In while the cart is connected, out while it is not.
        buttons_[kExtA].SetPressed(Block()[GenericBlock::kGroundPowerConnected] != 0);
    }
    // Process has already written this byte from the key's earlier state, so it is written again
    // after the change.
    out_->button[kExtA] = buttons_[kExtA].IsPressed() ? 1 : 0;
}

void CZ26_ElectricalPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    selector_.HandleMouse(event);
    selectorPosition_ = selector_.GetPosition();
    bool up = false;
    bool down = false;
    selector_.GetUpDown(up, down);
    out_->selectorUp = up ? 1 : 0;
    out_->selectorDown = down ? 1 : 0;
    ProcessKeys(buttons_, kButtonCount, event, in_->lamps, in_->lampTest != 0, out_->button);
    for (int g = 0; g < kGuardCount; ++g) {
        guards_[g].GuardMouse(event);
        // Takes effect from the next pass: the keys were handled above, so the click that opens a
        // guard does not also press the key under it.
        buttons_[kGuarded[g]].SetDisabled(guards_[g].IsClosed());
    }
    PressExtAWhenAvailable();
}

void CZ26_ElectricalPanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
    selector_.SetFromFlags(out_->selectorUp != 0, out_->selectorDown != 0);
    selectorPosition_ = selector_.GetPosition();
}

// A value within the limits fills exactly four cells: 5 gives "05.0", -3 gives "00.0" and 150
// gives "99.9".
void CZ26_ElectricalPanel::FormatVoltage(float volts, char (&text)[5]) {
    // Not a number reads as no voltage; beyond the four cells the readout stops at 99.9.
    const double v = std::isnan(volts) ? 0.0 : Limit(0.0, static_cast<double>(volts), 99.9);
    char formatted[16];
    FormatText(formatted, static_cast<int>(sizeof formatted), "%04.1f", v);
    for (int i = 0; i < 4; ++i) text[i] = formatted[i];
    text[4] = '\0';
}

void CZ26_ElectricalPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    selector_.Draw(dc);
    // Stays zero, shown as "00.0", if the selector's position is none of those that have a
    // voltage.
    float volts = 0.0f;
    if (selectorPosition_ >= SwitchClass::kUp && selectorPosition_ <= SwitchClass::kDown)
        volts = in_->value[selectorPosition_];
    FormatVoltage(volts, readoutText_);
    readout_.SetDisplay(readoutText_, dc);
    for (CButtonClass& b : buttons_) b.Draw(dc);
    // Drawn after the keys, since each guard sits at the same place as the key it covers.
    for (GuardedButton& g : guards_) g.Draw(dc);
}
