/*
 * Works out one anchor point from the display's placement and draws the waiting message there
 * while the caller's paint count is below its limit.
 */
#include "SdBasePage.h"

#include <cmath>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"

namespace {
bool identsRegistered = false;
}  // namespace

void SdBasePage::ReportVersion() {
    RegisterClassIdents(identsRegistered, "SdBasePage",
                        {"%Z% SdBasePage KT-P-0001-03-1527 SdBasePage.cpp 1.1",
                         "%Z% SdBasePage KT-P-0001-03-1527 SdBasePage.h 1.1"});
}

void SdBasePage::Initialise(const DisplayHeadPlacement& placement) {
    base_ = placement.display;
    // A scale that is not finite is replaced before it reaches the conversion to whole pixels.
    const double s = FiniteOr(placement.scale);
    // With left 20, top 10 and scale 0.5 the anchor is 220, 195.
    anchor_ = draw::Point{displaymath::Sum(placement.left, displaymath::Trunc(400.0 * s)),
                          displaymath::Sum(placement.top, displaymath::Trunc(370.0 * s))};
}

bool SdBasePage::DrawPleaseWait(int framesSinceChange, int limit) {
    // A limit of 3 draws for counts 0, 1 and 2. A limit of 0 draws nothing.
    if (!base_ || framesSinceChange >= limit) return false;
    message_.x = anchor_.x;
    message_.y = anchor_.y;
    message_.text = "PLEASE WAIT";
    message_.background = DisplayColour::Black;
    message_.colour = DisplayColour::Green;
    message_.lineColour = DisplayColour::White;
    message_.flags = DisplayItemFlag::Centred | DisplayItemFlag::Font213;
    base_->DrawTextItem(message_);
    return true;
}
