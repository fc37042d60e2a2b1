/*
 * Runs the four oxygen keys and the red plate over the call key. IsFitValid picks the block areas
 * and the body type, which Initialise needs for its places. Process then turns mouse events into
 * key bytes and takes the lamps from the input area, while in external mode the keys are refreshed
 * from the block instead.
 */
#include "COxygenPanel.h"

#include "PanelControls.h"

namespace {
constexpr int kCall = 1;
constexpr int kHeldIn = 2;
}  // namespace

COxygenPanel::COxygenPanel()
    : BasePanel("%Z% OxygenPanel KT-P-0001-03-2040 Z26_Oxygen.cpp $Revision: 1.2 $ ",
                "%Z% OxygenPanel KT-P-0001-03-2040 Z26_Oxygen.h $Revision: 1.1 $ ") {}

bool COxygenPanel::IsFitValid() {
    if (!Block() || aircraftFit_ < 7 || aircraftFit_ > 13) return false;
    // Exactly one of narrow_ and wide_ is true after a valid fit; places, areas and drawing all
    // depend on them.
    narrow_ = aircraftFit_ >= 10;
    wide_ = !narrow_;
    using namespace small_panel_areas;
    out_ = PanelAreaAt<FourKeyPanelOutputs>(Block(), narrow_ ? kOxygenNarrowOutput : kOxygenOutput);
    in_ = PanelAreaAt<FourKeyPanelInputs>(Block(), narrow_ ? kOxygenNarrowInput : kOxygenInput);
    return true;
}

bool COxygenPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Oxygen Panel items", "COxygenPanel", x, y, true)) return false;
    constexpr const char* kPictures[kButtonCount] = {"Buttons\\DotsOnBlue", "Buttons\\CallBtn", "Buttons\\SysOnDots",
                                                     "Buttons\\DotsOff"};
    constexpr int kWideX[kButtonCount] = {20, 105, 150, 220};
    constexpr int kNarrowX[kButtonCount] = {25, 90, 155, 225};
    for (int i = 0; i < kButtonCount; ++i)
        if (!InitialiseControl(*this, buttons_[i],
                               ButtonAt(folder, kPictures[i], i, originX_, originY_, narrow_ ? kNarrowX[i] : kWideX[i],
                                        i == kCall ? 55 : 45, i == kCall, i == kCall, scale_)))
            return false;
    if (!InitialiseControl(*this, plate_,
                           ButtonAt(folder, "Guards\\RedPlate", 1, originX_, originY_, narrow_ ? 85 : 98,
                                    narrow_ ? 35 : 29, false, false, scale_)))
        return false;
    initialised_ = true;
    return true;
}

void COxygenPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    // The reset request reaches the base's default state, which keeps the keys as they are.
    if (in_->resetRequest) SetDefaultState();
    const bool test = in_->lampTest != 0;
    buttons_[0].Process(&event, in_->lamps[0][0] != 0, in_->lamps[0][1] != 0, test);
    out_->button[0] = buttons_[0].IsPressed() ? 1 : 0;
    buttons_[kCall].ProcessOnOff(&event, false, test);
    // The byte is 1 only with the plate open and the key in, so closing the plate clears it even
    // if the key stays pressed.
    out_->button[kCall] = !plate_.IsClosed() && buttons_[kCall].IsPressed() ? 1 : 0;
    for (int i : {2, 3}) {
        buttons_[i].Process(&event, in_->lamps[i][0] != 0, in_->lamps[i][1] != 0, test);
        out_->button[i] = buttons_[i].IsPressed() ? 1 : 0;
    }
    // Done after the byte is written, so this key enters the next pass pressed in, whatever the
    // mouse did to it in this one.
    buttons_[kHeldIn].SetPressed(true);
    // The plate moves last, so opening or closing it affects the call byte from the next pass.
    plate_.HandleMouse(event);
}

void COxygenPanel::WriteOutputs() {
    if (!initialised_) return;
    RefreshKeys(buttons_, kButtonCount, out_->button, in_->lamps, in_->lampTest != 0);
}

void COxygenPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    // Only the wide-body fits show the first key; Process writes its byte on both body types.
    if (wide_) buttons_[0].Draw(dc);
    buttons_[2].Draw(dc);
    buttons_[3].Draw(dc);
    plate_.Draw(dc);
    // Drawn after the plate, so that the key appears on top of the opened plate.
    if (!plate_.IsClosed()) buttons_[kCall].Draw(dc);
}
