/*
 * Runs two guarded squib keys, a bottle key and a test key against the shared block. Each frame
 * Process moves the guards first, since a closed guard disables the key below it, then handles the
 * keys with their lamps and writes their state out. Under external control the direction turns
 * round: WriteOutputs refreshes the keys from the output words and the mouse is not handled.
 */
#include "CCargoSmokePanel.h"

#include "PanelControls.h"

namespace {
struct Key {
    const char* picture;
    int x;
};
constexpr Key kKeys[CCargoSmokePanel::kButtonCount] = {
    {"Buttons\\SmokeSquib", 35}, {"Buttons\\SmokeSquib", 150}, {"Buttons\\Bottle", 90}, {"Buttons\\ResetButton", 213}};
constexpr int kKeyY = 55;
constexpr int kBottle = 2, kTest = 3;
}  // namespace

CCargoSmokePanel::CCargoSmokePanel()
    : BasePanel("%Z% EmergencyPwr KT-P-0001-03-2034 Z26_CargoSmokePanel.cpp $Revision: 1.2 $ ",
                "%Z% CargoSmoke KT-P-0001-03-2034 Z26_CargoSmokePanel.h $Revision: 1.2 $ ") {}

bool CCargoSmokePanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Cargo Smoke  Panel items", "CEmrPwrPanel", x, y, false)) return false;
    out_ = PanelAreaAt<FourKeyPanelOutputs>(Block(), small_panel_areas::kCargoSmokeOutput);
    in_ = PanelAreaAt<FourKeyPanelInputs>(Block(), small_panel_areas::kCargoSmokeInput);
    // The keys at their own scale, whatever the panel's; the guards at the panel's.
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, kKeys[i].picture, i, originX_, originY_, kKeys[i].x, kKeyY, i == kTest,
                                        i == kTest, 1.0)))
            return false;
    // Only the squib keys need a starting state: Process forces the bottle key in, and the test
    // key is momentary.
    buttons_[0].SetPressed(false);
    buttons_[1].SetPressed(false);
    for (int g = 0; g < 2; ++g)
        guards_[g].InitialiseGuard(
            ButtonAt(folder, "Guards\\StandardRed", 0, originX_, originY_, kKeys[g].x, kKeyY, false, false, scale_));
    initialised_ = true;
    return true;
}

// The guards are not moved, so a guard left open stays open after a reset.
void CCargoSmokePanel::SetDefaultState() {
    buttons_[0].SetPressed(false);
    buttons_[1].SetPressed(false);
}

void CCargoSmokePanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    if (in_->resetRequest) SetDefaultState();
    for (int g = 0; g < 2; ++g) {
        guards_[g].GuardMouse(event);
        // Follows GuardMouse so that the key obeys the guard's position of this frame, not of the
        // last one.
        buttons_[g].SetDisabled(guards_[g].IsClosed());
    }
    const bool test = in_->lampTest != 0;
    for (int i = 0; i <= kBottle; ++i) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, test);
        // Undoes whatever a click did to the bottle key, so its output word is 1 after every pass
        // through here.
        if (i == kBottle) buttons_[i].SetPressed(true);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
    }
    // The test key has no lamp word of its own; it lights under the lamp test alone.
    buttons_[kTest].ProcessOnOff(&event, false, test);
    out_->button[kTest] = buttons_[kTest].IsPressed() ? 1 : 0;
}

void CCargoSmokePanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
}

void CCargoSmokePanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    buttons_[0].Draw(dc);
    buttons_[1].Draw(dc);
    // Drawn after the squib keys so that the guards lie on top of them.
    guards_[0].Draw(dc);
    guards_[1].Draw(dc);
    buttons_[kBottle].Draw(dc);
    buttons_[kTest].Draw(dc);
}
