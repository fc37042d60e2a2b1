/*
 * Runs four guarded start keys, of which the second pair works and shows only while the block's
 * eprRated flag is set. IsFitValid chooses the areas and the layout offsets, which Initialise then
 * uses to place keys, guards and legend. Each normal pass goes through ProcessKey, while external
 * mode sets the keys from the output bytes. Draw keeps the flag's last drawn state in eprEdge_ to
 * decide when the legend needs painting.
 */
#include "CManEngPanel.h"

#include "DrawnSequence.h"
#include "PanelControls.h"

namespace {
constexpr int kKeyX[CManEngPanel::kKeyCount] = {35, 90, 155, 210};
constexpr int kKeyY = 67;
}  // namespace

CManEngPanel::CManEngPanel()
    : BasePanel("%Z% ManualEngineStartPanel KT-P-0001-03-2037 Z26_ManEng $Revision: 1.2 $ ",
                "%Z% ManEngPanel KT-P-0001-03-2037 Z26_ManEngPanel $Revision: 1.2 $ ") {
    // Starting from false makes the first drawing with eprRated set count as a rise, so the legend
    // gets lit.
    eprEdge_.SetBool(false);
}

bool CManEngPanel::IsFitValid() {
    out_ = PanelAreaForFit<ManEngOutputs>(Block(), aircraftFit_);
    in_ = PanelAreaForFit<ManEngInputs>(Block(), aircraftFit_);
    const bool narrow = aircraftFit_ >= 10 && aircraftFit_ <= 13;
    // The narrow body moves key 0 from 35, 67 to 40, 41. Guards add the same offsets and so stay
    // over their keys.
    offsetX_ = narrow ? 5 : 0;
    offsetY_ = narrow ? -26 : 0;
    legendX_ = narrow ? 155 : 150;
    legendY_ = narrow ? 5 : 33;
    return out_ != nullptr;
}

bool CManEngPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Manual Start Panel items", "CManEngPanel", x, y, true)) return false;
    for (int i = 0; i < kKeyCount; ++i)
        if (!InitialiseControl(*this, keys_[i],
                               ButtonAt(folder, "Buttons\\DotsOnBlue", i, originX_, originY_, kKeyX[i] + offsetX_,
                                        kKeyY + offsetY_, false, false, scale_)))
            return false;
    SetDefaultState();
    for (int i = 0; i < kKeyCount; ++i)
        guards_[i].InitialiseGuard(ButtonAt(folder, "Guards\\StandardBlack", 0, originX_, originY_,
                                            kKeyX[i] + offsetX_, kKeyY + offsetY_, false, false, scale_));
    if (!InitialiseControl(*this, legend_,
                           ButtonAt(folder, "Lights\\N1Mode", 42, originX_, originY_, legendX_, legendY_, false, false,
                                    scale_)))
        return false;
    initialised_ = true;
    return true;
}

void CManEngPanel::ProcessKey(int i, const CockpitMouseEvent& event) {
    // The guard takes the event first, so the key is processed under the guard's position from
    // this same pass.
    guards_[i].GuardMouse(event);
    keys_[i].SetDisabled(guards_[i].IsClosed());
    keys_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
    out_->button[i] = keys_[i].IsPressed() ? 1 : 0;
}

void CManEngPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    if (in_->resetRequest) SetDefaultState();
    for (int i = 0; i < 2; ++i) ProcessKey(i, event);
    // The bytes are zeroed but the keys themselves keep their position, so a key left in reports 1
    // again once the flag returns.
    if (!in_->eprRated) {
        out_->button[2] = out_->button[3] = 0;
        return;
    }
    for (int i = 2; i < kKeyCount; ++i) ProcessKey(i, event);
}

void CManEngPanel::RefreshFromBlock() {
    if (!initialised_) return;
    for (int i = 0; i < kKeyCount; ++i) {
        keys_[i].SetPressed(out_->button[i] != 0);
        keys_[i].Process(nullptr, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, in_->lampTest != 0);
    }
}

// Only the first pair is released; keys 2 and 3 keep their position through a reset.
void CManEngPanel::SetDefaultState() {
    keys_[0].SetPressed(false);
    keys_[1].SetPressed(false);
}

void CManEngPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (int i = 0; i < 2; ++i) keys_[i].Draw(dc);
    // Guards follow their keys so that they are painted over them.
    for (int i = 0; i < 2; ++i) guards_[i].Draw(dc);
    const bool rated = in_->eprRated != 0;
    // The legend's rise is left from a dry pass to the drawing it calls for.
    if (rated && !eprEdge_.GetBool() && DrawnSequence::DeferChange()) return;
    // Must stay below the deferral: storing the flag earlier would use up the rise, and the later
    // drawing would not light the legend.
    eprEdge_.SetBool(rated);
    // For a flag going 0, 1, 1, 0 the legend is painted dark, lit, not at all, then dark.
    if (eprEdge_.Rose()) {
        legend_.SetLamp(true, true);
        legend_.Draw(dc);
    } else if (!rated) {
        legend_.SetLamp(false, false);
        legend_.Draw(dc);
    }
    if (!rated) return;
    for (int i = 2; i < kKeyCount; ++i) keys_[i].Draw(dc);
    for (int i = 2; i < kKeyCount; ++i) guards_[i].Draw(dc);
}
