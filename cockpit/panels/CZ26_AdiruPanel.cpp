/*
 * Links six push buttons, three mode selectors and one light to an output area and a lamp area of
 * the block. Initialise fetches both areas, builds the controls and publishes a start state with
 * the buttons in and the selectors at OFF. Process handles request bytes, then the mouse, then
 * writes the controls out through WriteAll. Under external control WriteOutputs runs the other way
 * and sets the controls from the output area.
 */
#include "CZ26_AdiruPanel.h"

#include "PanelControls.h"

namespace {
// Columns of units 1, 3 (centre) and 2; rows of the IR and ADR keys and of the selectors.
constexpr int kColumn[3] = {28, 203, 120};
// The sums give the rows 58, 170 and 101, which puts the selectors between the two rows of keys.
constexpr int kIrRow = -25 + 83;
constexpr int kAdrRow = -25 + 195;
constexpr int kSelectorRow = -25 + 126;
}  // namespace

CZ26_AdiruPanel::CZ26_AdiruPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2010 Z26_Adiru $Revision: 1.3 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2010 Z26_Adiru.h $Revision: 1.1 $ ") {}

bool CZ26_AdiruPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising ADIRU Panel Items", "CZ26_AdiruPanel", x, y, false)) return false;
    out_ = GenericBlock::AreaAt<AdirsPanelArea>(Block());
    in_ = GenericBlock::AreaAt<AdirsLightArea>(Block());
    // i % 3 picks the unit's column and i < 3 the row and the momentary action: button 4 is the IR
    // key at x = 203, y = 58.
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, "Buttons\\FaultOff", i, originX_, originY_, kColumn[i % 3],
                                        i < 3 ? kAdrRow : kIrRow, i < 3, false, scale_)))
            return false;
    SetSelectorsOff();
    // One bit for each position that has a picture.
    constexpr unsigned kPositions = 1u << AdirsPanelArea::kNav | 1u << AdirsPanelArea::kAtt | 1u << AdirsPanelArea::kOff;
    for (int k = 0; k < kSelectorCount; ++k)
        if (!InitialiseControl(*this, selectors_[k],
                               KnobAt(folder, "Knobs\\AdiruKnob", kColumn[k] - 13, kSelectorRow, originX_, originY_,
                                      kPositions, scale_)))
            return false;
    if (!InitialiseControl(*this, onBat_,
                           ButtonAt(folder, "Lights\\AdruOnBat", 0, originX_, originY_, 98, 25, false, false, scale_)))
        return false;
    // Set again now that the selectors are built, so the controls and the output area start out in
    // agreement.
    SetSelectorsOff();
    initialised_ = true;
    return true;
}

void CZ26_AdiruPanel::WriteAll() {
    // The state setters can be called before Initialise has fetched the area; the controls are
    // then set without being published.
    if (!out_) return;
    for (int i = 0; i < 3; ++i) {
        out_->adrPushButton[i] = buttons_[i].IsPressed() ? 1 : 0;
        out_->irPushButton[i] = buttons_[3 + i].IsPressed() ? 1 : 0;
        out_->modeSelector[i] = selectors_[i].GetPosition();
    }
}

void CZ26_AdiruPanel::SetAll(int selector) {
    for (CButtonClass& b : buttons_) b.SetPressed(true);
    for (KnobClass& k : selectors_) k.SetPosition(selector);
    WriteAll();
}

void CZ26_AdiruPanel::SetDefaultState() { SetAll(AdirsPanelArea::kNav); }

void CZ26_AdiruPanel::SetSelectorsOff() { SetAll(AdirsPanelArea::kOff); }

void CZ26_AdiruPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (IsExternal()) {
        WriteOutputs();
        return;
    }
    const std::uint8_t* lamps = in_->light;
    // If both request bytes are set, the second call wins and the selectors end at OFF.
    if (lamps[kResetRequest]) SetDefaultState();
    if (lamps[kSelectorsOffRequest]) SetSelectorsOff();
    // The IR keys are put back in before each event is handled, so one that a click lets out does
    // not stay out past the next event.
    for (int i = 3; i < kButtonCount; ++i) buttons_[i].SetPressed(true);
    const bool test = lamps[kLampTest] != 0;
    // Each key has two neighbouring lamp bytes: button 5 uses bytes 10 and 11.
    for (int i = 0; i < kButtonCount; ++i) buttons_[i].Process(&event, lamps[2 * i] != 0, lamps[2 * i + 1] != 0, test);
    for (int k = 0; k < kSelectorCount; ++k) selectors_[k].HandleMouse(event);
    WriteAll();
    onBat_.SetLamp(lamps[AdirsLightArea::kOnBat] != 0, test);
}

void CZ26_AdiruPanel::WriteOutputs() {
    if (!initialised_) return;
    const std::uint8_t* lamps = in_->light;
    const bool test = lamps[kLampTest] != 0;
    for (int i = 0; i < kButtonCount; ++i) {
        const std::uint8_t pressed = i < 3 ? out_->adrPushButton[i] : out_->irPushButton[i - 3];
        buttons_[i].SetPressed(pressed != 0);
        // The null event refreshes the lamps without any mouse action on the keys.
        buttons_[i].Process(nullptr, lamps[2 * i] != 0, lamps[2 * i + 1] != 0, test);
    }
    // A word that is no position of the selector leaves it where it is.
    for (int k = 0; k < kSelectorCount; ++k) selectors_[k].SetPosition(out_->modeSelector[k]);
    onBat_.SetLamp(lamps[AdirsLightArea::kOnBat] != 0, test);
}

void CZ26_AdiruPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (CButtonClass& b : buttons_) b.Draw(dc);
    for (KnobClass& k : selectors_) k.Draw(dc);
    onBat_.Draw(dc);
    if (in_->light[kLampTest])
        for (const KnobClass& k : selectors_) k.Recolour(dc, kMarking, draw::Rgb(0, 0, 0));
}
