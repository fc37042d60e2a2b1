/*
 * Computes the fixed geometry of the status page once and keeps it for the paint code. Everything
 * right of the divider hangs on the divider's x, and the rows there are spaced by the measured
 * height of the main font. One placement object is reused for the title, the text lines and the
 * arrow, with its fields changed in between. If the scale, display or block is unusable,
 * Initialise stops early and Update draws nothing.
 */
#include "DisplayStatus.h"

#include <cmath>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using displaymath::Sum;
using displaymath::Trunc;

namespace {
bool identsRegistered = false;
}  // namespace

DisplayStatus::DisplayStatus() = default;
DisplayStatus::~DisplayStatus() = default;

// The flag is shared by all instances and belongs to this class's idents; the base page and the
// title are asked to register theirs separately.
void DisplayStatus::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayStatus",
                        {"%Z% DisplayStatus KT-P-0001-03-1533 DisplayStatus.cpp 1.1",
                         "%Z% DisplayStatus KT-P-0001-03-1533 DisplayStatusInit.cpp 1.1",
                         "%Z% DisplayStatus KT-P-0001-03-1533 DisplayStatusUpdate.cpp 1.3"});
    SdBasePage::ReportVersion();
    title_.RegisterIdents();
}

void DisplayStatus::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    const double s = placement.scale;
    // Has to come before the text measurements below, which call through display_.
    usable_ = std::isfinite(s) && s > 0.0 && display_ && block_;
    if (!usable_) return;
    const int ox = placement.left, oy = placement.top;
    // Scales one length and cuts it to whole pixels. Each length is cut separately before it is
    // added to the origin.
    auto k = [s](double n) { return Trunc(n * s); };
    DisplayItemPlacement item;
    item.scale = s;
    item.originX = ox;
    item.originY = oy;
    item.display = display_;
    item.width = 100.0;
    item.height = 10.0;
    item.x = 50.0;
    title_.Initialise(item);

    dividerX_ = Sum(ox, k(570));
    SystemLine::PixelPlacement line;
    line.scale = s;
    line.x0 = line.x1 = dividerX_;
    line.y0 = Sum(oy, k(75));
    line.y1 = Sum(oy, k(650));
    line.vertical = 1;
    line.display = display_;
    divider_.Initialise(line);

    // The height of this sample text is the row pitch of the whole right column, so rows follow
    // the font and not the page scale.
    const int h = display_->GetTextHeight(DisplayFont::Main, "ABCDE12349");
    const int wi = display_->GetTextWidth(DisplayFont::Main, "INOP SYS");
    const int wm = display_->GetTextWidth(DisplayFont::Main, "MAINTENANCE");
    // The offset is widened to long long before it is negated, since negating the smallest int
    // would overflow.
    inopHeading_ = draw::Point{Sum(dividerX_, k(25)), Sum(oy, k(75), -static_cast<long long>(k(25)))};
    // Top and bottom are equal, which makes the rectangle a horizontal line one text height below
    // the heading.
    inopUnderline_ = draw::Rect{inopHeading_.x, Sum(inopHeading_.y, h), Sum(inopHeading_.x, wi), Sum(inopHeading_.y, h)};
    for (int i = 0; i < kInopLines; ++i)
        inop_[i] = draw::Point{Sum(dividerX_, k(10)),
                               Sum(Sum(oy, k(75), -static_cast<long long>(k(10))), static_cast<long long>(i + 1) * h)};
    // The heading hangs 30 units below the sixteenth INOP row. DrawRightColumn gives up the last
    // two INOP rows whenever it draws the maintenance items.
    maintenanceHeading_ = draw::Point{Sum(dividerX_, k(5)), Sum(inop_[15].y, k(30))};
    maintenanceUnderline_ = draw::Rect{maintenanceHeading_.x, Sum(maintenanceHeading_.y, h),
                                       Sum(maintenanceHeading_.x, wm), Sum(maintenanceHeading_.y, h)};
    maintenance_[0] = draw::Point{Sum(dividerX_, k(10)), Sum(maintenanceHeading_.y, h, k(4))};
    maintenance_[1] = draw::Point{dividerX_, Sum(maintenance_[0].y, h)};

    item.width = 65.0;
    item.height = 3.2;
    item.x = 2.0;
    for (int i = 0; i < kStatusLines; ++i) {
        // The tops run from 6.0 to 80.0 (6.0 + 3.7 x 20), and the 3.2 height leaves 0.5 between
        // lines.
        item.y = 6.0 + 3.7 * i;
        lines_[i].SetColumns(EcamLineRecord::kTextSize);
        lines_[i].Initialise(item);
    }

    item.width = item.height = 2.0;
    item.x = 70.25;
    item.y = 85.0;
    arrow_.Initialise(item);
    arrow_.SetDirection(SystemTriangle::kDownFilled);
    draw::Point left;
    // The shaft starts at the height of the arrow's left centre, so the arrow is placed first. It
    // runs 20 pixels up along the divider.
    arrow_.GetLeftCentre(left);
    shaft_ = draw::Rect{dividerX_, left.y, dividerX_, Sum(left.y, -20)};
    shaftWidth_ = k(10);
    leadShown_ = 0;
    SdBasePage::Initialise(placement);
}
