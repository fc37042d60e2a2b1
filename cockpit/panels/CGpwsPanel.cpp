/*
 * Runs four push keys against an input and an output area of the shared block. Each pass either
 * copies the output bytes back into the keys, when UpdateExternal reports external control, or
 * gives the keys the mouse and lamps and stores their latched state. Process, RefreshFromBlock and
 * Draw do nothing until Initialise has set initialised_ as its last step.
 */
#include "CGpwsPanel.h"

#include "PanelControls.h"

namespace {
struct KeyPlace {
    const char* picture;
    int x, y;
};
// A row's index is also the key's index in lamps and latched, so rows cannot be reordered alone.
constexpr KeyPlace kKeys[GpwsPanelOutputs::kKeyCount] = {
    {"Buttons\\FaultOff", 20, 45}, {"Buttons\\FaultOff", 80, 45}, {"Buttons\\DotsOff", 130, 45}, {"Buttons\\DotsOff", 180, 45}};
}  // namespace

CGpwsPanel::CGpwsPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2034 Z26_Oxygen $Revision: 1.2 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2034 GpwsPanel.h $Revision: 1.1 $ ") {}

bool CGpwsPanel::Initialise(const char* folder, int y, int x) {
    SetErrorText("Initialising GPWS Panel items");
    SetOrigin(x, y);
    if (!Block()) {
        SetErrorText("CGpwsPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    out_ = PanelAreaAt<GpwsPanelOutputs>(Block(), GpwsPanelOutputs::kOffset);
    in_ = PanelAreaAt<GpwsPanelInputs>(Block(), GpwsPanelInputs::kOffset);
    for (int i = 0; i < GpwsPanelOutputs::kKeyCount; ++i) {
        const PanelButtonDesc desc =
            ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y, false, false, scale_);
        if (!InitialiseControl(*this, keys_[i], desc)) return false;
    }
    initialised_ = true;
    return true;
}

// The keys take the mouse event here along with the lamps; RefreshFromBlock passes null because it
// has none.
void CGpwsPanel::SetLampsFromBlock(const CockpitMouseEvent* event) {
    for (int i = 0; i < GpwsPanelOutputs::kKeyCount; ++i)
        keys_[i].Process(event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
}

void CGpwsPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    // The keys are forced in before they see this event and before latched is written, so the
    // request shows in this pass.
    if (in_->pressAll) SetDefaultState();
    SetLampsFromBlock(&event);
    for (int i = 0; i < GpwsPanelOutputs::kKeyCount; ++i) out_->latched[i] = keys_[i].IsPressed() ? 1 : 0;
}

// The latched bytes are applied last, so they decide the final key positions.
void CGpwsPanel::RefreshFromBlock() {
    if (!initialised_) return;
    SetLampsFromBlock(nullptr);
    for (int i = 0; i < GpwsPanelOutputs::kKeyCount; ++i) keys_[i].SetPressed(out_->latched[i] != 0);
}

void CGpwsPanel::SetDefaultState() {
    for (int i : {1, 2, 3, 0}) keys_[i].SetPressed(true);
}

void CGpwsPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (CButtonClass& key : keys_) key.Draw(dc);
}
