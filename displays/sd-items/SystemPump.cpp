#include "SystemPump.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% SystemPump KT-P-0001-03-1906 SystemPump.cpp 1.2";
const char kHeaderIdent[] = "%Z% SystemPump KT-P-0001-03-1906 SystemPump.h 1.1";
}  // namespace

SystemPump::SystemPump() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SystemPump::Layout() {
    static constexpr double kPercent[kPointCount][2] = {{50, 0},  {50, 100}, {50, 25}, {50, 75}, {0, 50},
                                                        {100, 50}, {25, 50}, {75, 50}, {25, 75}, {75, 25}};
    for (int i = 0; i < kPointCount; ++i) point_[i] = PercentToPoint(kPercent[i][0], kPercent[i][1]);
    frameWidth_ = thinLineWidth_;
    symbolWidth_ = thickLineWidth_;
}

void SystemPump::Bar(Point from, Point to, draw::Colour colour) {
    display_->DrawLine(point_[from].x, point_[from].y, point_[to].x, point_[to].y, symbolWidth_, colour);
}

void SystemPump::Draw(int state) {
    if (!display_ || scale_ <= 0.0) return;
    const draw::Rect r = GetRect();
    display_->FillRect(r, Black);
    switch (state) {
        case 1: Bar(kTop, kBottom, Green); break;
        case 2: Bar(kUpperQuarter, kLowerQuarter, Green); break;
        case 3: Bar(kLeft, kRight, Green); break;
        case 4: Bar(kLeftQuarter, kRightQuarter, Green); break;
        case 6: case 7: case 8: case 9: case 10: Bar(kLowerLeft, kUpperRight, Green); break;
        case 11: {
            display_->DrawRectangle(r, frameWidth_, Amber);
            const int x = Sum(point_[kTop].x, -static_cast<long long>(ScaleLength(12)));
            const int y = Sum(point_[kLeft].y, -static_cast<long long>(ScaleLength(10)));
            display_->DrawTextXY(x, y, "LO", Black, Amber, DisplayFont::Small);
            return;
        }
        default:
            Bar(kLeftQuarter, kRightQuarter, Amber);
            display_->DrawRectangle(r, symbolWidth_, Amber);
            return;
    }
    display_->DrawRectangle(r, symbolWidth_, Green);
}
