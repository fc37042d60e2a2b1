/*
 * Draws the TO-waypoint block from a record it copies first. Layout turns percentages of the item
 * into the text points, and Draw clears the item to black before writing, so that nothing of the
 * previous frame remains.
 */
#include "DisplayToWaypoint.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% DisplayToWaypoint KT-P-0001-03-1226 DisplayToWaypoint.cpp 1.1";
const char kHeaderIdent[] = "%Z% DisplayToWaypoint KT-P-0001-03-1226 DsiplayToWaypoint.h 1.1";
}  // namespace

DisplayToWaypoint::DisplayToWaypoint() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayToWaypoint::Layout() {
    name_ = PercentToPoint(0, 0);
    bearing_ = PercentToPoint(70, 0);
    distance_ = PercentToPoint(48, 35);
    nm_ = PercentToPoint(80, 43);
    time_ = PercentToPoint(60, 75);
    // Placed relative to bearing_, which therefore has to be set first.
    trueMark_ = {bearing_.x + ScaleLength(50), bearing_.y + ScaleLength(5)};
}

void DisplayToWaypoint::Draw(const ToWaypointRecord& record) {
    last_ = record;
    // Terminators are forced into the copy, so a name or time that fills its array still ends
    // inside it.
    last_.name[sizeof last_.name - 1] = '\0';
    last_.time[sizeof last_.time - 1] = '\0';
    if (!display_) return;
    FillBlack();
    display_->DrawText(name_, last_.name, Black, White, 213);
    char text[8];
    FormatText(text, sizeof text, "%03d", last_.bearing > 359 ? 359 : last_.bearing);
    display_->DrawText(bearing_, text, Black, Green, 213);
    if (last_.trueReference) display_->DrawText(trueMark_, "T", Black, Cyan, 160);
    const double nm = last_.distance / 10.0;
    // A NaN distance fails this comparison too and so shows the dashes.
    if (nm <= 9999.9) {
        EcamValueItem value;
        value.x = distance_.x;
        value.y = distance_.y;
        // Below 100 tenths the value keeps its decimal, so 87 shows as 8.7; from 10 NM on it is
        // cut to whole miles, so 1234 gives 123.
        value.value = static_cast<float>(last_.distance < 100.0 ? nm : static_cast<double>(displaymath::Trunc(nm)));
        value.status = 1;
        value.background = Black;
        value.flags = DisplayItemFlag::Font213 | (last_.distance < 100.0 ? DisplayItemFlag::Tenths : 0);
        display_->DrawEcamValue(value);
    } else {
        display_->DrawText(distance_, "----", Black, Amber, 213);
    }
    display_->DrawText(nm_, "NM", Black, Cyan, 160);
    display_->DrawText(time_, last_.time, Black, Green, 213);
}
