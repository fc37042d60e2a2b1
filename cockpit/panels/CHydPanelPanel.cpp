/*
 * Carries ten keys, their guards and a covered call key between the mouse and the hydraulic areas
 * of the shared block. In a normal pass the reset and preset requests come first, then each key
 * takes the event and writes its byte, and the call key and its cover follow. In external mode the
 * flow turns round and WriteOutputs sets the keys from the bytes. Process, WriteOutputs and Draw
 * do nothing until Initialise has completed.
 */
#include "CHydPanelPanel.h"

#include "PanelControls.h"

namespace {
struct Key {
    const char* picture;
    int x, y;
};
constexpr Key kKeys[CHydPanelPanel::kButtonCount] = {
    {"Buttons\\DotsOnBlue", 48, 35}, {"Buttons\\DotsOnBlue", 340, 35}, {"Buttons\\DotsOnBlue", 200, 35},
    {"Buttons\\FaultOff", 104, 90},  {"Buttons\\FaultOff", 403, 90},   {"Buttons\\FaultOff", 510, 90},
    {"Buttons\\FaultOff", 258, 90},  {"Buttons\\FaultOff", 48, 90},    {"Buttons\\FaultOff", 340, 90},
    {"Buttons\\FaultOff", 200, 90}};
// This split also decides which keys SetDefaultState leaves out, so the momentary keys must stay
// at the front of kKeys: key 2 stays out, key 3 goes in.
constexpr int kMomentaryCount = 3;  // the ON keys 0..2
constexpr int kCallX = 585, kCallY = 55;
}  // namespace

CHydPanelPanel::CHydPanelPanel()
    : BasePanel("%Z% HydPanelPanel KT-P-0001-03-2022 Z26_HydPanel.cpp $Revision: 1.3 $ ",
                "%Z% HydPanelPanel KT-P-0001-03-2022  Z26_HydPanel.h $Revision: 1.1 $ ") {}

bool CHydPanelPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Hydraulic panel items", "CHydPanelPanel", x, y, false)) return false;
    out_ = PanelAreaAt<HydPanelOutputs>(Block(), HydPanelOutputs::kOffset);
    in_ = PanelAreaAt<HydPanelInputs>(Block(), HydPanelInputs::kOffset);
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeys[i].y,
                                        i < kMomentaryCount, false, scale_)))
            return false;
    // out_ is already set here, so this also zeroes the button bytes and the block starts in
    // agreement with the keys.
    SetPresetState();
    for (int i = 0; i < kButtonCount; ++i)
        guards_[i].InitialiseGuard(ButtonAt(folder, "Guards\\StandardBlack", 0, originX_, originY_, kKeys[i].x,
                                            kKeys[i].y, false, false, scale_));
    if (!InitialiseControl(*this, call_,
                           ButtonAt(folder, "Buttons\\CallBtn", 77, originX_, originY_, kCallX, kCallY, true, true,
                                    scale_)))
        return false;
    if (!InitialiseControl(*this, cover_,
                           ButtonAt(folder, "Guards\\RedPlate", 78, originX_, originY_, kCallX - 5, kCallY - 20, false,
                                    false, scale_)))
        return false;
    initialised_ = true;
    return true;
}

void CHydPanelPanel::WriteButtons() {
    for (int i = 0; i < kButtonCount; ++i) out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
}

void CHydPanelPanel::SetDefaultState() {
    for (int i = 0; i < kButtonCount; ++i) buttons_[i].SetPressed(i >= kMomentaryCount);
    // out_ is null until Initialise sets it; before that only the keys change.
    if (out_) WriteButtons();
}

void CHydPanelPanel::SetPresetState() {
    for (CButtonClass& b : buttons_) b.SetPressed(false);
    call_.SetPressed(false);
    if (out_) WriteButtons();
}

void CHydPanelPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    // The preset runs second, so with both requests set all ten keys end up out.
    if (in_->resetRequest) SetDefaultState();
    if (in_->presetRequest) SetPresetState();
    const bool test = in_->lampTest != 0;
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, test);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
        // Keys 7 to 9 stay enabled, and their entries in guards_ are neither given the mouse nor
        // drawn.
        if (i >= kGuardedCount) {
            buttons_[i].SetDisabled(false);
            continue;
        }
        // The key has already taken this event, so the guard's new position governs it from the
        // next pass.
        guards_[i].GuardMouse(event);
        buttons_[i].SetDisabled(guards_[i].IsClosed());
    }
    call_.ProcessOnOff(&event, test, false);
    // A closed cover forces 0 even while call_ is pressed. The cover takes the event afterwards,
    // so opening it counts from the next pass.
    out_->call = cover_.IsClosed() ? 0 : (call_.IsPressed() ? 1 : 0);
    cover_.HandleMouse(event);
}

void CHydPanelPanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
}

void CHydPanelPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i].Draw(dc);
        // Drawn after its key so that the guard lies on top.
        if (i < kGuardedCount) guards_[i].Draw(dc);
    }
    cover_.Draw(dc);
    if (!cover_.IsClosed()) call_.Draw(dc);
}
