/*
 * Turns mouse input on four keys and three rotary selectors into words of the shared block, and
 * lights the keys from the lamp words found there. Initialise binds both block areas and loads the
 * controls; the per-frame methods do nothing until it has succeeded. Process works in one of two
 * directions: normally the controls are written to the output words, but under external control
 * WriteOutputs sets the controls from those same words.
 */
#include "CCargoAirConPanel.h"

#include "PanelControls.h"

namespace {
constexpr int kKeyX[CCargoAirConPanel::kButtonCount] = {40, 128, 215, 215};
constexpr int kKeyY[CCargoAirConPanel::kButtonCount] = {55, 55, 55, 120};
struct Knob {
    const char* picture;
    int x, y;
    std::uint8_t positions;
};
// In binary, 0x83 has bits 0, 1 and 7 set, and 0xEF has every bit but 4.
constexpr Knob kKnobs[CCargoAirConPanel::kSelectorCount] = {
    {"Knobs\\OffNormMax", 20, 110, 0x83}, {"Knobs\\ColdHot", 10, 165, 0xEF}, {"Knobs\\ColdHot", 185, 165, 0xEF}};
}  // namespace

CCargoAirConPanel::CCargoAirConPanel()
    : BasePanel("%Z% CargoAirCon KT-P-0001-03-2039 CargoAirCon.cpp $Revision: 1.2 $ ",
                "%Z% CargoAirCon KT-P-0001-03-2039 Z26_CargoAirCon.h $Revision: 1.1 $ ") {}

bool CCargoAirConPanel::Initialise(const char* folder, int y, int x) {
    // The arguments arrive y first, while BeginInitialise takes x first.
    if (!BeginInitialise("Initialising ventilation Panel items", "CEmrPwrPanel", x, y, false)) return false;
    out_ = PanelAreaAt<CargoAirConOutputs>(Block(), CargoAirConOutputs::kOffset);
    in_ = PanelAreaAt<FourKeyPanelInputs>(Block(), small_panel_areas::kCargoAirConInput);
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, "Buttons\\FaultOff", i, originX_, originY_, kKeyX[i], kKeyY[i], false,
                                        false, scale_)))
            return false;
    // The keys start out, whereas SetDefaultState puts them in.
    for (CButtonClass& b : buttons_) b.SetPressed(false);
    for (int k = 0; k < kSelectorCount; ++k)
        if (!InitialiseControl(*this, selectors_[k],
                               KnobAt(folder, kKnobs[k].picture, kKnobs[k].x, kKnobs[k].y, originX_, originY_,
                                      kKnobs[k].positions, scale_)))
            return false;
    initialised_ = true;
    return true;
}

void CCargoAirConPanel::SetDefaultState() {
    for (CButtonClass& b : buttons_) b.SetPressed(true);
}

void CCargoAirConPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    // Comes before the mouse handling, so a click in the same frame acts on the default state; the
    // selectors keep their positions.
    if (in_->resetRequest) SetDefaultState();
    ProcessKeys(buttons_, kButtonCount, event, in_->lamps, in_->lampTest != 0, out_->button);
    for (int k = 0; k < kSelectorCount; ++k) {
        selectors_[k].HandleMouse(event);
        out_->selector[k] = static_cast<std::uint32_t>(selectors_[k].GetPosition());
    }
}

void CCargoAirConPanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
    // Only a word that is a position of the selector (0..7, with a picture) is taken.
    for (int k = 0; k < kSelectorCount; ++k)
        if (out_->selector[k] < KnobClass::kPositionCount) selectors_[k].SetPosition(static_cast<int>(out_->selector[k]));
}

void CCargoAirConPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (CButtonClass& b : buttons_) b.Draw(dc);
    for (KnobClass& k : selectors_) k.Draw(dc);
}
