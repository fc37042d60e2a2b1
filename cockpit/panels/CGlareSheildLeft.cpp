/*
 * Runs one glareshield side, chosen at Initialise, whose number selects the control positions and,
 * with the aircraft fit, the shared areas. Process passes mouse events to the keys, copies their
 * state to the output bytes and takes the lamps from the input area. In external mode the keys
 * follow the output bytes instead. The narrow fits have no glide-slope key, so it is neither
 * processed nor drawn there.
 */
#include "CGlareSheildLeft.h"

#include "PanelArea.h"
#include "PanelControls.h"

namespace {
struct Key {
    const char* picture;
    int x, y;
};
// The first index is the side and the second the key number. That number also selects the key's
// output byte and lamp pair, so both rows must keep the same order as the key constants.
constexpr Key kKeys[2][CGlareSheildLeft::kButtonCount] = {
    {{"Buttons\\SideStickA", 540, 120}, {"Buttons\\MasterWarn", 377, 60}, {"Buttons\\MasterCaut", 377, 120},
     {"Buttons\\FcuButton", 535, 60}, {"Buttons\\GpwsGs", 0, 120}},
    {{"Buttons\\SideStickB", 50, 120}, {"Buttons\\MasterWarn", 240, 60}, {"Buttons\\MasterCaut", 240, 120},
     {"Buttons\\FcuButton", 50, 60}, {"Buttons\\GpwsGs", 610, 120}}};
constexpr int kAutoLandX[2] = {100, 510};
constexpr int kJoystickX[2] = {246, 300};
constexpr int kLightY = 120;
}  // namespace

CGlareSheildLeft::CGlareSheildLeft()
    : BasePanel("%Z% LeftGlareSheild KT-P-0001-03-2028 LeftGlareSheild.cpp $Revision: 1.5 $ ",
                "%Z% GlareShield KT-P-0001-03-2029 GlareShield.h $Revision: 1.1 $ ") {}

bool CGlareSheildLeft::Initialise(const char* folder, int y, int x, int side) {
    SetErrorText("Initialising Glare Shield panel items");
    // The side is checked first because it later indexes the position tables and selects the
    // shared areas.
    if (side != 0 && side != 1) {
        SetErrorText("CGlareShield::Initialise --> Invalid Side given ");
        return false;
    }
    side_ = side;
    if (!BeginInitialise("Initialising Glare Shield panel items", "CGlareSheildLeft", x, y, false)) return false;
    // Fits 7 to 9 are handled as wide and 10 to 13 as narrow: fit 9 leaves narrow_ false, fit 10
    // sets it. This must be settled before the two areas are located, as their offsets depend on
    // it.
    if (aircraftFit_ < 7 || aircraftFit_ > 13) {
        SetErrorText("CGlareShield::Initialise --> Incorrect aircraft fit");
        return false;
    }
    narrow_ = aircraftFit_ >= 10;
    out_ = PanelAreaAt<GlareShieldOutputs>(Block(), glareshield::OutputsAt(side_, narrow_));
    in_ = PanelAreaAt<GlareShieldInputs>(Block(), glareshield::InputsAt(side_, narrow_));
    for (int i = 0; i < kButtonCount; ++i) {
        const Key& k = kKeys[side_][i];
        if (!buttons_[i].Initialise(
                ButtonAt(folder, k.picture, i, originX_, originY_, k.x, k.y, true, i == kSmallKey, scale_))) {
            SetErrorText("CGlareSheildLeft::Initialise --> Failed to set up Buttons");
            return false;
        }
    }
    if (!autoLand_.Initialise(ButtonAt(folder, "Lights\\AutoLand", 1, originX_, originY_, kAutoLandX[side_], kLightY,
                                       false, false, scale_)) ||
        !joystick_.Initialise(ButtonAt(folder, "Lights\\JoyStick", 2, originX_, originY_, kJoystickX[side_], kLightY,
                                       false, false, scale_))) {
        SetErrorText("CGlareSheildLeft::Initialise --> Failed to set up Lights");
        return false;
    }
    autoLand_.SetPressed(true);
    // The failure branches leave their own message and return before initialised_ is set, so
    // Process and Draw then do nothing. On success the neutral text is put back.
    SetErrorText("Initialising Glare Shield panel items");
    initialised_ = true;
    return true;
}

void CGlareSheildLeft::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        // On a narrow fit the output byte of this key is left untouched.
        if (i == kGlideSlope && narrow_) continue;
        // The small key gets no lamp inputs, and the constant false for the other keys means that
        // this panel passes on no lamp test.
        if (i == kSmallKey) buttons_[i].ProcessOnOff(&event, false, false);
        else buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, false);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
    }
    autoLand_.SetLamp(in_->autoLand != 0, false);
}

// Like the external path in Process, this reads the output bytes into the keys and does not write
// them.
void CGlareSheildLeft::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, false);
}

void CGlareSheildLeft::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (int i = 0; i < kButtonCount; ++i)
        if (i != kGlideSlope || !narrow_) buttons_[i].Draw(dc);
    autoLand_.Draw(dc);
}
