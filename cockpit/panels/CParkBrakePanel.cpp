/*
 * Keeps two handles and their two output bytes in step. Normally Process moves the handles with
 * the mouse and writes the bytes from them; in external mode RefreshFromBlock sets the handles
 * from the bytes. The other setters move the handles directly and write the brake byte at once.
 */
#include "CParkBrakePanel.h"

#include "PanelControls.h"

CParkBrakePanel::CParkBrakePanel()
    : BasePanel("%Z% ParkingBrakePanel KT-P-0001-03-2018 Z26_ParkBrake.cpp $Revision: 1.1 $ ",
                "%Z% ParkingBrakePanel KT-P-0001-03-2018 Z26_ParkBrake.h $Revision: 1.1 $ ") {}

bool CParkBrakePanel::IsFitValid() {
    out_ = PanelAreaForFit<ParkBrakeOutputs>(Block(), aircraftFit_);
    narrowBody_ = aircraftFit_ >= 10 && aircraftFit_ <= 13;
    // The handle's place depends on the body type and must be known before Initialise builds the
    // switch.
    handleX_ = narrowBody_ ? 10 : 35;
    handleY_ = narrowBody_ ? 15 : 10;
    return out_ != nullptr;
}

bool CParkBrakePanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Parking Brake Panel Items", "CParkBrakePanel", x, y, true)) return false;
    if (!InitialiseControl(*this, switches_[0],
                           SwitchAt(folder, 2, "PBkOff.bmp", "PBkOn.bmp", "PBkOn.bmp", originX_, originY_, handleX_,
                                    handleY_, scale_)))
        return false;
    // Down means brake set. The panel starts with the brake on and the gear handle up; the bytes
    // follow at the first Process pass outside external mode.
    switches_[0].SetPosition(SwitchClass::kDown);
    if (!InitialiseControl(*this, switches_[1],
                           SwitchAt(folder, 2, "LgExtendUp.bmp", "LgExtendDn.bmp", "LgExtendDn.bmp", originX_,
                                    originY_, 160, 30, scale_)))
        return false;
    switches_[1].SetPosition(SwitchClass::kUp);
    initialised_ = true;
    return true;
}

void CParkBrakePanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        RefreshFromBlock();
        return;
    }
    switches_[0].HandleMouse(event);
    out_->parkBrakeOn = switches_[0].GetPosition() == SwitchClass::kDown ? 1 : 0;
    switches_[1].HandleMouse(event);
    out_->gearExtensionDown = switches_[1].GetPosition() == SwitchClass::kDown ? 1 : 0;
}

void CParkBrakePanel::RefreshFromBlock() {
    if (!initialised_) return;
    // Any value other than 0 counts as set.
    switches_[0].SetPosition(out_->parkBrakeOn ? SwitchClass::kDown : SwitchClass::kUp);
    switches_[1].SetPosition(out_->gearExtensionDown ? SwitchClass::kDown : SwitchClass::kUp);
}

void CParkBrakePanel::SetDefaultState() {
    if (!initialised_) return;
    // Handle and byte change together; with the byte alone, the next Process would overwrite it
    // from the handle. The gear handle is left where it is.
    switches_[0].SetPosition(SwitchClass::kDown);
    out_->parkBrakeOn = 1;
}

void CParkBrakePanel::SetParkBrakeOn() {
    if (!initialised_) return;
    switches_[0].SetPosition(SwitchClass::kDown);
    // The gear handle goes up too, but its byte is not written here: Process writes it from the
    // handle at its next normal pass.
    switches_[1].SetPosition(SwitchClass::kUp);
    out_->parkBrakeOn = 1;
}

void CParkBrakePanel::SetParkBrakeOff() {
    if (!initialised_) return;
    switches_[0].SetPosition(SwitchClass::kUp);
    switches_[1].SetPosition(SwitchClass::kUp);
    out_->parkBrakeOn = 0;
}

void CParkBrakePanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    switches_[0].Draw(dc);
    // The second handle is shown on fits 10 to 13 only.
    if (narrowBody_) switches_[1].Draw(dc);
}
