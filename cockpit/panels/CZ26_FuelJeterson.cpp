/*
 * Runs four guarded push buttons that share their state with the simulator through an output and
 * an input area of one block. Initialise locates both areas and builds the buttons; until it has
 * succeeded, Process, WriteOutputs and Draw return at once. In an ordinary pass the mouse drives
 * the buttons and their state goes out as bytes; in external mode the flow reverses and the
 * buttons follow those bytes.
 */
#include "CZ26_FuelJeterson.h"

#include "PanelControls.h"

namespace {
struct Key {
    const char* guard;
    const char* picture;
    int x, y;
};
constexpr Key kKeys[CZ26_FuelJeterson::kButtonCount] = {{"Guards\\StandardBlack", "Buttons\\ShutOn", 35, 45},
                                                        {"Guards\\StandardBlack", "Buttons\\ShutOn", 95, 45},
                                                        {"Guards\\StandardRed", "Buttons\\DotsOn", 155, 45},
                                                        {"Guards\\StandardRed", "Buttons\\OpenOn", 215, 45}};
}  // namespace

CZ26_FuelJeterson::CZ26_FuelJeterson()
    : BasePanel("%Z% Z26_Clock KT-P-0001-03-2031 Z26_FeulJeterson.cpp $Revision: 1.2 $ ",
                "%Z% Z26_Clock KT-P-0001-03-2031 Z26_FeulJeterson.h $Revision: 1.1 $ ") {}

// Takes y before x, while the base class call below takes x first; swapping them at a call site
// compiles without complaint.
bool CZ26_FuelJeterson::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Fuel Jeterson Panel Items", "CZ26_FuelJeterson", x, y, false)) return false;
    out_ = PanelAreaAt<FourKeyPanelOutputs>(Block(), small_panel_areas::kJettisonOutput);
    in_ = PanelAreaAt<FourKeyPanelInputs>(Block(), small_panel_areas::kJettisonInput);
    for (int i = 0; i < kButtonCount; ++i) {
        const Key& k = kKeys[i];
        if (!keys_[i].Initialise(ButtonAt(folder, k.guard, i, originX_, originY_, k.x, k.y, false, false, scale_),
                                 ButtonAt(folder, k.picture, i, originX_, originY_, k.x, k.y, false, false, scale_))) {
            SetErrorText(keys_[i].GetErrorText());
            return false;
        }
    }
    SetDefaultState();
    initialised_ = true;
    return true;
}

void CZ26_FuelJeterson::SetDefaultState() {
    for (int i = 0; i < kButtonCount; ++i) keys_[i].SetPressed(i < 2);
}

void CZ26_FuelJeterson::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    // External mode leaves here, before the reset and preset requests, so neither can overwrite
    // bytes that something else is driving.
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    // Requests are applied ahead of the button loop, so the restored state reaches the output
    // bytes in this same pass.
    if (in_->resetRequest) SetDefaultState();
    if (in_->presetRequest) SetDefaultState();
    for (int i = 0; i < kButtonCount; ++i) {
        keys_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
        out_->button[i] = keys_[i].GetButton().IsPressed() ? 1 : 0;
    }
}

void CZ26_FuelJeterson::WriteOutputs() {
    if (!initialised_) return;
    for (int i = 0; i < kButtonCount; ++i) {
        keys_[i].SetPressed(out_->button[i] != 0);
        keys_[i].Process(nullptr, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
    }
}

void CZ26_FuelJeterson::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (GuardedButton& k : keys_) k.Draw(dc);
}
