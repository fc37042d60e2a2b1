/*
 * Runs three latching computer keys and their optional guards from a Layout supplied by the
 * derived panel. Initialise finds the shared areas, builds the controls and presses every key in.
 * Process then turns mouse events into output bytes, while lamps come from the input area. In
 * external mode the output bytes set the keys instead.
 */
#include "CFltCtlPanel.h"

#include "PanelControls.h"

// Only a reference to the layout is kept, so it must outlive the panel; a static table meets this.
CFltCtlPanel::CFltCtlPanel(const char* ident1, const char* ident2, const Layout& layout)
    : BasePanel(ident1, ident2), layout_(layout) {}

bool CFltCtlPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise(layout_.initialisingText, "CHydPanelPanel", x, y, false)) return false;
    out_ = PanelAreaAt<FltCtlPanelOutputs>(Block(), layout_.outputOffset);
    in_ = PanelAreaAt<FltCtlPanelInputs>(Block(), layout_.inputOffset);
    for (int i = 0; i < kButtonCount; ++i) {
        const Layout::Key& k = layout_.keys[i];
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, k.picture, i, originX_, originY_, k.x, k.y, false, false, scale_)))
            return false;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        const Layout::Key& k = layout_.keys[i];
        if (k.guarded)
            guards_[i].InitialiseGuard(
                ButtonAt(folder, "Guards\\StandardBlack", 0, originX_, originY_, k.x, k.y, false, false, scale_));
    }
    // The computers are on from the start, cold or warm.
    SetDefaultState();
    initialised_ = true;
    return true;
}

// A closed guard disables its key. Process calls this after the key has been handled, so a key
// works with the disabled state of the previous pass, and the click that opens a guard does not
// also press the key under it.
void CFltCtlPanel::GuardKey(int i, const CockpitMouseEvent& event) {
    if (!layout_.keys[i].guarded) return;
    guards_[i].GuardMouse(event);
    buttons_[i].SetDisabled(guards_[i].IsClosed());
}

void CFltCtlPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    // While the request stands, each pass presses all keys in again before the mouse is handled.
    if (in_->resetRequest) SetDefaultState();
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
        if (!layout_.guardsAfterKeys) GuardKey(i, event);
    }
    if (layout_.guardsAfterKeys)
        for (int i = 0; i < kButtonCount; ++i) GuardKey(i, event);
}

// Despite its name this takes the output bytes as the source and brings the keys and lamps into
// line with them.
void CFltCtlPanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
}

// The keys and their bytes are set together so that readers need not wait for the next pass. The
// null check allows a call before Initialise has found the output area.
void CFltCtlPanel::SetDefaultState() {
    for (CButtonClass& b : buttons_) b.SetPressed(true);
    if (out_)
        for (std::uint8_t& b : out_->button) b = 1;
}

void CFltCtlPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i].Draw(dc);
        if (!layout_.guardsAfterKeys && layout_.keys[i].guarded) guards_[i].Draw(dc);
    }
    if (layout_.guardsAfterKeys)
        for (int i = 0; i < kButtonCount; ++i)
            if (layout_.keys[i].guarded) guards_[i].Draw(dc);
}
