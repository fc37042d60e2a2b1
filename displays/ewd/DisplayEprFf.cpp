/*
 * Shows one engine's fuel flow with its own label and unit. Layout sets the three anchors that
 * Draw uses, and Draw passes the value through Truncated before handing it to the display.
 */
#include "DisplayEprFf.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% DisplayEprFf KT-P-0001-03-1140 DisplayEprFf.cpp 1.1";
const char kHeaderIdent[] = "%Z% DisplayEprFf KT-P-0001-03-1140 DisplayEprFf.h 1.1";
}  // namespace

DisplayEprFf::DisplayEprFf() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayEprFf::Layout() {
    GetRect();
    labelAnchor_ = PercentToPoint(33, 0);
    unitAnchor_ = PercentToPoint(96, 10);
    valueAnchor_ = PercentToPoint(50, 45);
}

int DisplayEprFf::Truncated(float value) {
    // The product is formed in 64 bits and clamped afterwards, so a huge flow cannot overflow int.
    // 1239 becomes 123, then 1230.
    return displaymath::ClampToInt(static_cast<long long>(displaymath::Trunc(static_cast<double>(value) / 10.0)) * 10);
}

void DisplayEprFf::Draw(bool pounds, float value, int status) {
    if (!display_) return;
    display_->DrawCentredText(labelAnchor_, "FF", Black, White, 213);
    display_->DrawCentredText(unitAnchor_, pounds ? "LBS/HR" : "KG/HR", Black, Cyan, 160);
    // The label and unit are already drawn for every status. Statuses 0, 2 and 6 add XX, 1, 3 and
    // 5 go on to the number, and the rest add nothing.
    switch (status) {
        case 0:
        case 2:
        case 6: display_->DrawCentredText(valueAnchor_, "XX", Black, Amber, 160); return;
        case 1:
        case 3:
        case 5: break;
        default: return;
    }
    EcamValueItem item;
    item.x = valueAnchor_.x;
    item.y = valueAnchor_.y;
    item.value = static_cast<float>(Truncated(value));
    item.status = status;
    item.background = Black;
    item.flags = 0x11;
    item.lineColour = White;
    display_->DrawEcamValue(item);
}
