/*
 * Runs four push buttons against an output and an input area of the block, with the places,
 * pictures and areas chosen by aircraft fit. IsFitValid sets the body type and both area pointers,
 * which Initialise and Process depend on. Process normally carries the mouse and lamps to the keys
 * and publishes their state; under external control WriteOutputs sets the keys from the output
 * area instead.
 */
#include "CVentilationPanel.h"

#include "PanelControls.h"

namespace {
struct Key {
    const char* picture;
    int x, y;
};
constexpr Key kWide[CVentilationPanel::kButtonCount] = {
    {"Buttons\\SmokeDots", 35, 55}, {"Buttons\\FaultOvrd", 90, 55}, {"Buttons\\FaultOff", 150, 55}, {"Buttons\\DotsOff", 210, 55}};
constexpr Key kNarrow[CVentilationPanel::kButtonCount] = {{"Buttons\\FaultOvrdW", 38, 20},
                                                          {"Buttons\\FaultOvrdW", 98, 20},
                                                          {"Buttons\\FaultOff", 158, 20},
                                                          {"Buttons\\DotsOff", 218, 20}};
}  // namespace

CVentilationPanel::CVentilationPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2035 Z26_VentilationPanel $Revision: 1.5 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2034 Z26_VentilationPanel.h $Revision: 1.1 $ ") {}

// Fits 7 to 9 take the wide-body areas and 10 to 13 the narrow-body ones; other fits, or no block,
// are refused.
bool CVentilationPanel::IsFitValid() {
    if (!Block() || aircraftFit_ < 7 || aircraftFit_ > 13) return false;
    narrow_ = aircraftFit_ >= 10;
    wide_ = !narrow_;
    using namespace small_panel_areas;
    out_ = PanelAreaAt<FourKeyPanelOutputs>(Block(), narrow_ ? kVentilationNarrowOutput : kVentilationOutput);
    in_ = PanelAreaAt<FourKeyPanelInputs>(Block(), narrow_ ? kVentilationNarrowInput : kVentilationInput);
    return true;
}

bool CVentilationPanel::Initialise(const char* folder, int y, int x) {
    SetErrorText("Initialising ventilation Panel items");
    SetOrigin(x, y);
    if (!Block()) {
        SetErrorText("CEmrPwrPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!BeginInitialise("Initialising ventilation Panel items", "CVentilationPanel", x, y, true)) return false;
    const Key* keys = narrow_ ? kNarrow : kWide;
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, keys[i].picture, i, originX_, originY_, keys[i].x, keys[i].y, false,
                                        false, scale_)))
            return false;
    // Starts at 1, so key 0 keeps the state its initialisation gave it.
    for (int i = 1; i < kButtonCount; ++i) buttons_[i].SetPressed(false);
    initialised_ = true;
    return true;
}

void CVentilationPanel::SetDefaultState() {
    buttons_[1].SetPressed(false);
    buttons_[2].SetPressed(false);
    buttons_[3].SetPressed(true);
}

void CVentilationPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    // The reset comes before the keys are processed, so the default state is published in the same
    // pass.
    if (in_->resetRequest) SetDefaultState();
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
        // Pressing key 0 again after its mouse handling, but before the output is written, makes
        // the wide body publish 1 for it whatever was clicked.
        if (i == 0 && !narrow_) buttons_[0].SetPressed(true);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
    }
}

void CVentilationPanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
}

void CVentilationPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    buttons_[0].Draw(dc);
    buttons_[1].Draw(dc);
    // On the narrow body key 2 is not drawn, though Process still handles and publishes it.
    if (wide_) buttons_[2].Draw(dc);
    buttons_[3].Draw(dc);
}
