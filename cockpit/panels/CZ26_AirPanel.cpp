/*
 * Drives two three-position switches, fourteen push buttons, two guards and five selectors, and
 * exchanges their states with the block. Initialise builds the switches and selectors, fetches the
 * areas, then builds the keys and publishes the switch and key states. In normal use Process reads
 * the mouse and writes the output area; under external control WriteOutputs sets the controls from
 * that same area. Guards follow the mouse only in normal use, and a closed guard disables its key.
 */
#include "CZ26_AirPanel.h"

#include "PanelControls.h"

namespace {
struct Key {
    const char* picture;
    int x, y;
};
// The row number is the key's index in buttons_ and in the output and lamp areas, so reordering
// rows would change which key the models see.
constexpr Key kKeys[CZ26_AirPanel::kButtonCount] = {
    {"Buttons\\DotsOnBlue", 60, 30},    {"Buttons\\FaultOff", 112, 55},     {"Buttons\\FaultOff", 527, 55},
    {"Buttons\\FaultOff", 112, 148},    {"Buttons\\FaultOff", 192, 127},    {"Buttons\\FaultOnBlue", 267, 148},
    {"Buttons\\FaultOff", 446, 127},    {"Buttons\\FaultOff", 527, 148},    {"Buttons\\FaultOnBlue", 45, 233},
    {"Buttons\\FaultOnBlue", 102, 233}, {"Buttons\\FaultOnBlue", 169, 233}, {"Buttons\\DotsOn", 266, 233},
    {"Buttons\\FaultMan", 450, 233},    {"Buttons\\DotsOn", 596, 233}};
// Guard g over key kGuarded[g].
constexpr int kGuarded[2] = {0, 13};
// Bit n of positions stands for position n: 0x83 allows 0, 1 and 7, and 0xEF allows all eight but
// 4.
struct Knob {
    const char* picture;
    int x, y;
    std::uint8_t positions;  // bits of the positions with a picture
};
constexpr Knob kKnobs[CZ26_AirPanel::kSelectorCount] = {{"Knobs\\LndElevKnob", 513, 220, 0xFF},
                                                        {"Knobs\\XBleed", 345, 120, 0x83},
                                                        {"Knobs\\PackLoHi", 180, 28, 0x83},
                                                        {"Knobs\\ColdHot", 281, 35, 0xEF},
                                                        {"Knobs\\ColdHot", 391, 35, 0xEF}};
constexpr int kUnusedWord = 3;
}  // namespace

CZ26_AirPanel::CZ26_AirPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2021 Z26_AirPanel $Revision: 1.3 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2021 Z26_AirPanel.h $Revision: 1.1 $ ") {}

bool CZ26_AirPanel::Initialise(const char* folder, int y, int x) {
    constexpr const char* kText = "Initialising Air Panel Items";
    SetErrorText(kText);
    SetOrigin(x, y);
    constexpr struct {
        int kind, x;
    } kSwitches[2] = {{1, 340}, {5, 395}};
    for (int s = 0; s < 2; ++s)
        if (!switches_[s].Initialise(SwitchAt(folder, kSwitches[s].kind, "RoundSwUp.bmp", "RoundSwMid.bmp",
                                              "RoundSwDwn.bmp", originX_, originY_, kSwitches[s].x, 230, scale_))) {
            SetErrorText("CZ26_AirPanel::Initialise --> Unable to set up switches");
            return false;
        }
    for (int k = 0; k < kSelectorCount; ++k)
        if (!InitialiseControl(*this, selectors_[k],
                               KnobAt(folder, kKnobs[k].picture, kKnobs[k].x, kKnobs[k].y, originX_, originY_,
                                      kKnobs[k].positions, scale_)))
            return false;
    // Maps each output word to its selector, as the words do not follow the order of selectors_.
    // Word 3 has no selector, and its null entry makes the loops in Process and WriteOutputs pass
    // over it.
    KnobClass* words[6] = {&selectors_[kPackFlow], &selectors_[kTemperature1], &selectors_[kTemperature2],
                           nullptr, &selectors_[kLandingElevation], &selectors_[kCrossBleed]};
    for (int w = 0; w < 6; ++w) words_[w] = words[w];
    if (!BeginInitialise(kText, "CZ26_AirPanel", x, y, false)) return false;
    out_ = PanelAreaAt<AirPanelOutputs>(Block(), AirPanelOutputs::kOffset);
    in_ = PanelAreaAt<AirPanelInputs>(Block(), AirPanelInputs::kOffset);
    initialised_ = true;
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y, false,
                                        false, scale_))) {
            // Withdrawing the flag makes Process, WriteOutputs and Draw return at once if a key
            // could not be set up.
            initialised_ = false;
            return false;
        }
    // Keys 1 to 7 start out; these are the same keys that PressBleedsAndPacks puts in.
    for (int i = 1; i <= 7; ++i) buttons_[i].SetPressed(false);
    WriteSwitches();
    for (int i = 0; i < kButtonCount; ++i) out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
    // Each guard takes the coordinates of the key it covers, so moving a guarded key in kKeys
    // moves its guard too.
    for (int g = 0; g < 2; ++g)
        guards_[g].InitialiseGuard(ButtonAt(folder, "Guards\\StandardBlack", 0, originX_, originY_,
                                            kKeys[kGuarded[g]].x, kKeys[kGuarded[g]].y, false, false, scale_));
    return true;
}

// Each switch is published as two flags, and both are 0 when it is neither up nor down.
void CZ26_AirPanel::WriteSwitches() {
    for (int s = 0; s < 2; ++s) {
        bool up = false;
        bool down = false;
        switches_[s].GetUpDown(up, down);
        out_->switches[s][0] = up ? 1 : 0;
        out_->switches[s][1] = down ? 1 : 0;
    }
}

// With apuBleed false the APU bleed key is skipped, not released: if it was already in, it stays
// in. Without an output area the keys are still set, but nothing is published.
void CZ26_AirPanel::PressBleedsAndPacks(bool apuBleed) {
    for (int i = 1; i <= 7; ++i)
        if (i != kApuBleed || apuBleed) buttons_[i].SetPressed(true);
    if (!out_) return;
    WriteSwitches();
    for (int i = 0; i < kButtonCount; ++i) out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
}

void CZ26_AirPanel::SetDefaultState() { PressBleedsAndPacks(true); }

void CZ26_AirPanel::SetAlternateState() { PressBleedsAndPacks(false); }

void CZ26_AirPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    // The reset comes first, so a click in the same event acts on the default state.
    if (in_->resetRequest) SetDefaultState();
    for (SwitchClass& s : switches_) s.HandleMouse(event);
    WriteSwitches();
    ProcessKeys(buttons_, kButtonCount, event, in_->lamps, in_->lampTest != 0, out_->button);
    // Guards are handled after the keys, so opening or closing one affects its key from the next
    // event on.
    for (int g = 0; g < 2; ++g) {
        guards_[g].GuardMouse(event);
        buttons_[kGuarded[g]].SetDisabled(guards_[g].IsClosed());
    }
    for (KnobClass& k : selectors_) k.HandleMouse(event);
    for (int w = 0; w < 6; ++w)
        if (words_[w]) out_->selector[w] = static_cast<std::uint32_t>(words_[w]->GetPosition());
}

void CZ26_AirPanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
    // Takes back the flag pair that WriteSwitches puts out, up first and down second.
    for (int s = 0; s < 2; ++s) switches_[s].SetFromFlags(out_->switches[s][0] != 0, out_->switches[s][1] != 0);
    // Words from outside: only a position the selector has (0..7, with a picture) is taken.
    for (int w = 0; w < 6; ++w)
        if (words_[w] && w != kUnusedWord && out_->selector[w] < KnobClass::kPositionCount)
            words_[w]->SetPosition(static_cast<int>(out_->selector[w]));
}

void CZ26_AirPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (SwitchClass& s : switches_) s.Draw(dc);
    for (CButtonClass& b : buttons_) b.Draw(dc);
    // Guards are drawn after the keys so that they lie on top of the ones they cover.
    for (GuardedButton& g : guards_) g.Draw(dc);
    for (int k : {kLandingElevation, kCrossBleed, kPackFlow, kTemperature2, kTemperature1}) selectors_[k].Draw(dc);
}
