/*
 * Runs a spring-loaded knob, a reset key and a five-cell readout. IsFitValid picks the block areas
 * and the layout for the aircraft fit, and Initialise builds the controls from them. Process
 * publishes the knob and key and counts down the spring; Draw shows the text the flight controls
 * left in the input area.
 */
#include "CZ26_RudderTrim.h"

#include <cstring>

#include "PanelControls.h"

CZ26_RudderTrim::CZ26_RudderTrim()
    : BasePanel("%Z% Z26_RudderTrim KT-P-0001-03-2041 Z26_RudderTrim.cpp $Revision: 1.2 $ ",
                "%Z% Z26_RudderTrim KT-P-0001-03-2041 Z26_RudderTrim.h $Revision: 1.2 $ ") {}

// Does more than check: it sets out_, in_, the layout and the spring time. Initialise does not set
// them itself, so this has to run before the controls are built.
bool CZ26_RudderTrim::IsFitValid() {
    out_ = PanelAreaForFit<RudderTrimOutputs>(Block(), aircraftFit_);
    in_ = PanelAreaForFit<RudderTrimInputs>(Block(), aircraftFit_);
    const bool narrow = aircraftFit_ >= 10;
    springReload_ = narrow ? 4 : 1;
    displayX_ = narrow ? 53 : 50;
    displayY_ = narrow ? 23 : 40;
    knobY_ = narrow ? 15 : 30;
    resetY_ = narrow ? 25 : 40;
    return out_ != nullptr;
}

bool CZ26_RudderTrim::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Rudder Trim Panel Items", "CZ26_RudderTrim", x, y, true)) return false;
    PanelDisplayDesc display;
    display.count = kCells;
    display.folder = folder;
    display.x = displayX_;
    display.y = displayY_;
    display.originX = originX_;
    display.originY = originY_;
    display.scale = scale_;
    if (!InitialiseControl(*this, display_, display)) return false;
    // Each bit allows one knob position: bits 0, 1 and 7 give the mask 0x83.
    if (!InitialiseControl(*this, knob_,
                           KnobAt(folder, "Knobs\\RudderKnob", knobX_, knobY_, originX_, originY_,
                                  1u << kUpright | 1u << kRight | 1u << kLeft, scale_)))
        return false;
    if (!InitialiseControl(*this, reset_,
                           ButtonAt(folder, "Buttons\\ResetButton", 77, originX_, originY_, resetX_, resetY_, true,
                                    true, scale_)))
        return false;
    initialised_ = true;
    return true;
}

void CZ26_RudderTrim::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    knob_.HandleMouse(event);
    const int p = knob_.GetPosition();
    out_->left = p == kLeft ? 1 : 0;
    out_->upright = p == kUpright ? 1 : 0;
    out_->right = p == kRight ? 1 : 0;
    // The switch springs back upright once the button is let go.
    if (p == kUpright) springTimer_ = springReload_;
    else if (event.type != 1) --springTimer_;
    // With a reload of 4, passes whose event type is not 1 count 3, 2, 1, 0, -1, so the fifth
    // turns the knob back. The output bytes were written above and show upright from the next
    // pass.
    if (springTimer_ < 0 && p != kUpright) knob_.SetPosition(kUpright);
    reset_.ProcessOnOff(&event, false, in_->test != 0);
    out_->reset = reset_.IsPressed() ? 1 : 0;
}

void CZ26_RudderTrim::WriteOutputs() {
    if (!initialised_) return;
    // Left wins if both flags are set; with neither the knob stands upright.
    knob_.SetPosition(out_->left ? kLeft : (out_->right ? kRight : kUpright));
}

void CZ26_RudderTrim::GetText(char (&text)[kCells + 1]) const {
    if (in_->test) {
        // Five characters and the terminator fill the six-byte buffer exactly.
        std::memcpy(text, "+88.8", sizeof text);
        return;
    }
    // The block's text is read within its six bytes, terminated or not.
    std::size_t n = 0;
    while (n < kCells && n < RudderTrimInputs::kTextSize && in_->text[n]) ++n;
    std::memcpy(text, in_->text, n);
    text[n] = '\0';
}

void CZ26_RudderTrim::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    char text[kCells + 1];
    GetText(text);
    display_.SetDisplay(text, dc);
    knob_.Draw(dc);
    reset_.Draw(dc);
}
