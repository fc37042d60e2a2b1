/*
 * Links a guarded command key, a call key and a switch to the shared block. Initialise finds the
 * areas and loads the controls, and the other methods dereference those areas only once it has
 * succeeded. Process reads the keys, writes their bytes and moves the guard last; in external mode
 * RefreshFromBlock takes the command key's state from its byte instead. The guard's position
 * decides whether the command key is disabled, and this is renewed after each guard movement.
 */
#include "CEvacPanel.h"

#include "PanelControls.h"
#include "TextFunctions.h"

CEvacPanel::CEvacPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2052 Z26_EvacPanel $Revision: 1.1 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2052 Z26_EvacPanel.h $Revision: 1.1 $ ") {}

bool CEvacPanel::Initialise(const char* folder, int y, int x) {
    SetErrorText("Initialising EVAC Panel items");
    SetOrigin(x, y);
    if (!Block()) {
        // The text of the original panel this one was made from.
        SetErrorText("CGpwsPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    out_ = PanelAreaAt<EvacOutputs>(Block(), EvacOutputs::kOffset);
    in_ = PanelAreaAt<EvacInputs>(Block(), EvacInputs::kOffset);
    if (!InitialiseControl(*this, command_,
                           ButtonAt(folder, "Buttons\\EvacOn", 0, originX_, originY_, 87, 30, false, false, scale_)))
        return false;
    if (!InitialiseControl(*this, call_,
                           ButtonAt(folder, "Buttons\\CallBtn", 0, originX_, originY_, 153, 30, true, true, scale_)))
        return false;
    SwitchTableEntry entry;
    entry.id = 1;
    entry.folder = folder;
    entry.kind = 2;
    // The up picture fills the first two name slots and the down picture the third.
    CopyText(entry.names[0], "EvacSwUp.bmp", SwitchDesc::kNameSize);
    CopyText(entry.names[1], "EvacSwUp.bmp", SwitchDesc::kNameSize);
    CopyText(entry.names[2], "EvacSwDn.bmp", SwitchDesc::kNameSize);
    entry.originX = originX_;
    entry.originY = originY_;
    entry.x = 220;
    entry.y = 17;
    entry.scale = scale_;
    if (!switch_.InitialiseFromTable(entry)) {
        SetErrorText(switch_.GetErrorText());
        return false;
    }
    // The guard has the same coordinates as the command key, 87 and 30, so it covers that key.
    guard_.InitialiseGuard(ButtonAt(folder, "Guards\\StandardBlack", 0, originX_, originY_, 87, 30, false, false, scale_));
    command_.SetDisabled(guard_.IsClosed());
    initialised_ = true;
    return true;
}

void CEvacPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    // The key is forced before it is processed, so commandOn is written from the forced state in
    // this same pass.
    if (in_->forceCommand) SetDefaultState();
    const bool test = in_->lampTest != 0;
    command_.Process(&event, in_->topLamp != 0, in_->bottomLamp != 0, test);
    out_->commandOn = command_.IsPressed() ? 1 : 0;
    call_.ProcessOnOff(&event, false, test);
    out_->callHeld = call_.IsPressed() ? 1 : 0;
    switch_.HandleMouse(event);
    out_->switchUp = switch_.GetPosition() == SwitchClass::kUp ? 1 : 0;
    // The guard is handled after the command key, so the click that opens it finds the key still
    // disabled and can't also press it.
    guard_.GuardMouse(event);
    command_.SetDisabled(guard_.IsClosed());
}

void CEvacPanel::RefreshFromBlock() {
    if (!initialised_) return;
    command_.Process(nullptr, in_->topLamp != 0, in_->bottomLamp != 0, in_->lampTest != 0);
    // Set after the lamp update, so the output byte has the last word on the pressed state.
    command_.SetPressed(out_->commandOn != 0);
}

void CEvacPanel::SetDefaultState() { command_.SetPressed(true); }

void CEvacPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    command_.Draw(dc);
    switch_.Draw(dc);
    call_.Draw(dc);
    // Drawn last so that the guard lies over the command key.
    guard_.Draw(dc);
}
