/*
 * Shows one engine's fuel flow as a bare number: Layout sets the anchor, and Draw rounds the value
 * and passes it on with its status.
 */
#include "DisplayFf.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

namespace {
const char kSourceIdent[] = "%Z% DisplayFf KT-P-0001-03-1140 DisplayFf.cpp 1.2";
const char kHeaderIdent[] = "%Z% DisplayFf KT-P-0001-03-1140 DisplayFf.h 1.1";
}  // namespace

DisplayFf::DisplayFf() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayFf::Layout() {
    GetRect();
    valueAnchor_ = PercentToPoint(50, 0);
}

int DisplayFf::Rounded(float value) {
    // Adding 5 before the cut rounds halves up for positive flows: 1234 gives 1230 and 1235 gives
    // 1240.
    return displaymath::ClampToInt(static_cast<long long>(displaymath::Trunc((static_cast<double>(value) + 5.0) / 10.0)) * 10);
}

void DisplayFf::Draw(bool, float value, int status) {
    if (!display_) return;
    EcamValueItem item;
    item.x = valueAnchor_.x;
    item.y = valueAnchor_.y;
    item.value = static_cast<float>(Rounded(value));
    // No status is filtered here; the number is handed over even when the status is 0.
    item.status = status;
    item.background = DisplayColour::Black;
    item.flags = 0x11;
    item.lineColour = DisplayColour::White;
    display_->DrawEcamValue(item);
}
