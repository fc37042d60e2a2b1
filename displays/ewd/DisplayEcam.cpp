#include "DisplayEcam.h"

#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "GaugeGeometry.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

DisplayEcam::DisplayEcam() {
    std::memset(area_, 0, sizeof area_);
    arrow_.SetDirection(SystemTriangle::kDownFilled);
}

void DisplayEcam::SetAircraftFit(int fit) { BaseDisplayHead::SetAircraftFit(fit); }

void DisplayEcam::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    const double s = placement.scale;
    linePen_ = Trunc(15.0 * s);
    const int L = displayRect_.left, T = displayRect_.top, W = width_;
    // Both heights are shares of the width: with top 0 and width 1000 the area runs from 700 to
    // 1000.
    const int y1 = Sum(T, Trunc(0.7 * W));
    const int y2 = Sum(y1, Trunc(0.3 * W));
    lowerArea_ = draw::Rect{L, y1, Sum(L, W), y2};
    lowerWidth_ = W;
    lowerHeight_ = y2 - y1;
    PlaceLines(placement);

    const int x65 = Sum(L, Trunc(0.65 * W));
    horizontalLine_ = draw::Rect{L, y1, Sum(L, W), y1};
    verticalLine_ = draw::Rect{x65, y1, x65, y2};
    // Reaches as far above the horizontal line as the area does below it, from 700 up to 400 in
    // that case.
    upwardLine_ = draw::Rect{x65, y1, x65, Sum(y1, -(static_cast<long long>(y2) - y1))};
    junction_ = draw::Rect{Sum(x65, -Trunc(30 * s)), Sum(y1, -Trunc(15 * s)), Sum(x65, Trunc(30 * s)),
                           Sum(y1, Trunc(15 * s))};

    DisplayItemPlacement p;
    p.width = 3.0;
    p.height = 3.0;
    p.x = 63.5;
    p.y = 98.0;
    p.scale = s;
    p.originX = L;
    p.originY = T;
    p.display = display_;
    arrow_.Initialise(p);
    // Read back after placing the arrow, so the shortened separator and the stem follow its real
    // position.
    draw::Point top, left;
    arrow_.GetTopCentre(top);
    arrow_.GetLeftCentre(left);
    arrowTop_ = top.y;
    stem_ = draw::Rect{x65, left.y, x65, Sum(left.y, -20)};

    const int h = display_ ? display_->GetFontHeight(160) : 0;
    stsAnchor_ = draw::Point{x65, Sum(y2, -static_cast<long long>(h), Trunc(10 * s))};
    advAnchor_ = draw::Point{x65, Sum(y1, -static_cast<long long>(h), Trunc(10 * s))};
    drawnCount_[0] = drawnCount_[1] = 0;
    initialised_ = true;
}

void DisplayEcam::PlaceLines(const DisplayHeadPlacement& placement) {
    const double s = placement.scale;
    // A height of zero or less becomes 1, since it is a divisor below.
    const double W = width_, H = height_ > 0 ? height_ : 1;
    double p = (0.3 * W / 8.0) / H * 100.0 + 0.5;
    const double y0 = 70.0 + 2.0 * s;
    double step = 0.5 * s + p;
    // The eighth line ends at 105 % at the latest.
    if (y0 + 8.0 * step > 105.0) {
        p -= (y0 + 8.0 * step - 105.0) / 8.0;
        step = 0.5 * s + p;
    }
    DisplayItemPlacement at;
    at.height = 30.0 / 8.0;
    at.scale = s;
    at.originX = displayRect_.left;
    at.originY = displayRect_.top;
    at.display = display_;
    for (int k = 0; k < 8; ++k) {
        at.y = y0 + k * step;
        // The column count goes in before placing because the line's layout divides its width by
        // it.
        line_[k].SetColumns(24);
        at.width = 65.0 - s;
        at.x = 0.0;
        line_[k].Initialise(at);
        line_[8 + k].SetColumns(12);
        at.width = 35.0;
        at.x = 65.0 + 3.0 * s;
        line_[8 + k].Initialise(at);
    }
}

void DisplayEcam::Update(int side, const void* area, draw::Canvas*) {
    if (side != 0 && side != 1) return;
    // A null area leaves the last copy in place, and that copy is drawn again.
    if (area) std::memcpy(&area_[side], area, sizeof(EwdLineArea));
    Draw();
}

void DisplayEcam::Draw() {
    if (!initialised_ || !display_) return;
    const EwdLineArea& warnings = area_[0];
    const bool arrowShown = warnings.overflow || warnings.statusReminder;
    display_->DrawLine(horizontalLine_, linePen_, White);
    draw::Rect vertical = verticalLine_;
    if (arrowShown) vertical.bottom = arrowTop_;
    display_->DrawLine(vertical, linePen_, White);
    if (IsNarrowBody()) display_->DrawLine(upwardLine_, linePen_, White);
    DrawSide(0);
    DrawSide(1);
    // Blanks the crossing after the separators and texts are drawn, but before the arrow and
    // reminders, which it must not erase.
    display_->FillRect(junction_, Black);
    // Overflow takes precedence over "STS"; "ADV" is independent and shows only in the flasher's
    // on phase.
    if (warnings.overflow) {
        arrow_.Draw(Green);
        display_->DrawLine(stem_, linePen_, Green);
    } else if (warnings.statusReminder) {
        DrawReminder(stsAnchor_, "STS");
    }
    if (warnings.advisory && GetFastFlasher()) DrawReminder(advAnchor_, "ADV");
}

void DisplayEcam::DrawSide(int side) {
    int count = 0;
    for (const EcamLineRecord& record : area_[side].lines) {
        if (record.text[0] == '\0') continue;
        drawn_[side][count] = &record;
        line_[side * 8 + count].DrawRecord(&record);
        if (++count == kShownLines) break;
    }
    drawnCount_[side] = count;
}

void DisplayEcam::DrawReminder(const draw::Point& at, const char* text) {
    gauge::Text(*display_, at, text, White, 0x25, White);
}
