/*
 * Turns one pack's readings into a symbol in two styles. Layout converts the item's rectangle into
 * stored pixel shapes and places the two gauges and the two numbers; Draw and DrawNarrow then
 * paint from that stored geometry, so Layout has to run first and again whenever the rectangle or
 * scale changes. Painting order matters in both styles: the outline and a gauge go down first,
 * black shapes then cover part of that area, and the numbers and labels come last.
 */
#include "DisplayPack.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% DisplayPack KT-P-0001-03-1152 DisplayPack.cpp 1.2";
const char kHeaderIdent[] = "%Z% DisplayPack KT-P-0001-03-1152 DisplayPack.h 1.1";
// Indexed by the Label enum, as label_ is, so the order must stay C, H, LO, HI.
const char* const kLabelText[DisplayPack::kLabels] = {"C", "H", "LO", "HI"};

// Both gauges share the zero minimum and the start angle; only the full-scale value differs.
SemiCircleSetUp GaugeSetUp(double maximum) {
    SemiCircleSetUp s;
    s.maximum = maximum;
    s.minimum = 0.0;
    s.startAngle = 270.0;
    return s;
}
}  // namespace

DisplayPack::DisplayPack() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayPack::Layout() {
    const draw::Rect r = GetRect();
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int w = R - L, h = B - T;
    // The roof's apex lies a tenth of the height above the rectangle, so the symbol reaches
    // outside its own box at the top.
    const int cx = L + w / 2, ya = T - static_cast<int>(0.1 * h);
    // The upper gauge's base line is 40 percent of the way from the apex down to the bottom edge,
    // measured down from T. With T = 0 and B = 100, ya is -10 and d is 110 * 40 / 100 = 44.
    const int d = (B - ya) * 40 / 100, e = static_cast<int>(0.2 * w);
    const auto S = [this](double n) { return ScaleLength(n); };

    // Here a Rect is a line: left and top are its start, right and bottom its end. A line may
    // therefore run right to left, as wide_[5] does, and must not be normalised. The first four go
    // up the left wall, over the roof and down the right wall; the rest are short strokes inward
    // at the two gauge levels.
    wide_[0] = {L, B, L, T};
    wide_[1] = {L, T, cx, ya};
    wide_[2] = {cx, ya, R, T};
    wide_[3] = {R, T, R, B};
    wide_[4] = {L, T + d, L + e, T + d};
    wide_[5] = {R, T + d, R - e, T + d};
    wide_[6] = {L, B, L + e, B};
    wide_[7] = {R, B, R - e, B};

    DisplayItemPlacement g;
    g.scale = scale_;
    g.display = display_;
    g.originX = L;
    g.originY = T;
    g.x = 2;
    g.width = g.height = 12;
    // The full-scale values match the ranges of PackIndication: coldHot runs to 1 and flow to 300.
    struct {
        SemiCircle* gauge;
        double y, maximum;
    } gauges[2] = {{&upper_, 5, 1.0}, {&lower_, 17, 300.0}};
    for (const auto& k : gauges) {
        k.gauge->SetUp(GaugeSetUp(k.maximum));
        g.y = k.y;
        k.gauge->Initialise(g);
        // The numbers beside the symbol are temperatures, not the gauge readings, so the gauges'
        // own values are switched off.
        k.gauge->HideValue();
    }

    const double valueY[2] = {0.02, 0.60};
    DisplaySdValue* values[2] = {&upperValue_, &lowerValue_};
    for (int k = 0; k < 2; ++k) {
        // Starts from a copy of the pack's own placement, then takes a quarter of its width,
        // centred in it: a width of 20 gives 5 at an offset of 7.5.
        DisplayItemPlacement v = placement_;
        v.width = v.height = placement_.width / 4;
        v.x = placement_.x + (placement_.width - v.width) / 2;
        v.y = placement_.y + placement_.height * valueY[k];
        values[k]->Initialise(v);
        // DisplaySdValue::Layout resets the format, the anchor and the units point, so these three
        // settings have to come after the value has been laid out.
        values[k]->SetUnits("&", false, true, true);
        values[k]->SetAnchor(R - S(25), T + static_cast<int>(h * valueY[k]));
        // The units point is 22 scaled units right of the number's anchor, which leaves it about 3
        // units inside the right edge.
        values[k]->SetUnitsPosition(R - S(25) + S(22), T + static_cast<int>(h * valueY[k]));
    }

    // The triangles are stored as bounding boxes. Each pair meets at the centre line in the band
    // below a gauge's base line, and the masks cover the strips beside them.
    triangle_[0] = {L + e, T + d + S(2), cx, T + d + S(24)};
    triangle_[1] = {cx, T + d + S(2), R - e - 1, T + d + S(24)};
    triangle_[2] = {L + e, B + 1, cx, B + S(24) + 5};
    triangle_[3] = {cx, B + 1, R - e - 1, B + S(24) + 5};
    mask_[0] = {L + 2, T + d + S(2), L + e - 2, T + d + S(24)};
    mask_[1] = {R - e, T + d + S(2), R - 2, T + d + S(24)};
    mask_[2] = {L, B + 1, L + e, B + S(24) + 5};
    mask_[3] = {R - e - 1, B + 1, R - 1, B + S(24) + 5};
    circle_ = {cx - S(20), B + S(20), cx + S(20), B + 2 * S(20)};

    narrow_[0] = {L, B, L, T};
    narrow_[1] = {R, B, R, T};
    narrow_[2] = {L, T, cx, ya};
    narrow_[3] = {cx, ya, R, T};
    for (int k = 0; k < 4; ++k) {
        const draw::Rect& m = mask_[k];
        const bool leftSide = k == 0 || k == 2;
        // Puts a line one pixel above each mask's top, so that filling the mask does not erase it,
        // and one pixel shorter at the inner end. A left mask {2, 46, 18, 68} gives a line from
        // (2, 45) to (17, 45).
        narrow_[4 + k] = leftSide ? draw::Rect{m.left, m.top - 1, m.right - 1, m.top - 1}
                                  : draw::Rect{m.left + 1, m.top - 1, m.right, m.top - 1};
    }

    label_[kC] = {L - e, T + d};
    label_[kH] = {R + e, T + d};
    label_[kLo] = {L - e, B};
    label_[kHi] = {R + e, B};
}

void DisplayPack::DrawLabels() {
    for (int k = 0; k < kLabels; ++k) display_->DrawCentredText(label_[k], kLabelText[k], Black, White, DisplayFont::Main);
}

void DisplayPack::Draw(const PackIndication& pack) {
    // Without a display or a positive scale nothing is painted; a scale that is no number fails
    // the test too.
    if (!CanDraw()) return;
    for (const draw::Rect& l : wide_) display_->DrawLine(l, thinLineWidth_, White);
    upper_.DrawLimited(pack.coldHot, 1, 0.3, 1.0, Black);
    // The triangles and masks have to follow the gauge, because they black out what it has painted
    // below its base line.
    display_->DrawFilledTriangle(triangle_[0], 0, Black);
    display_->DrawFilledTriangle(triangle_[1], 1, Black);
    display_->FillRect(mask_[0], Black);
    display_->FillRect(mask_[1], Black);
    lower_.DrawLimitedBlackBox(pack.flow, 1, 70.0, 250.0);
    display_->DrawFilledTriangle(triangle_[2], 0, Black);
    display_->DrawFilledTriangle(triangle_[3], 1, Black);
    display_->FillRect(mask_[2], Black);
    display_->FillRect(mask_[3], Black);
    display_->DrawFilledCircle(circle_, Black);
    upperValue_.DrawEx(pack.upperTemperature, 1, Black);
    lowerValue_.DrawEx(pack.lowerTemperature, 1, Black);
    DrawLabels();
}

// Uses the same gauges, masks and values as Draw but leaves out the triangles, and draws narrow_
// instead of wide_.
void DisplayPack::DrawNarrow(const PackIndication& pack) {
    if (!CanDraw()) return;
    for (const draw::Rect& l : narrow_) display_->DrawLine(l, thinLineWidth_, Grey);
    upper_.DrawLimitedNeedleColour(pack.coldHot, 1, 0.1, 0.9, Green);
    display_->FillRect(mask_[0], Black);
    display_->FillRect(mask_[1], Black);
    // The comparison is strict, so a flow of exactly 0.1f is amber, and so is one that is no
    // number.
    lower_.DrawLimitedNeedleColour(pack.flow, 1, 70.0, 250.0, pack.flow > 0.1f ? Green : Amber);
    display_->FillRect(mask_[2], Black);
    display_->FillRect(mask_[3], Black);
    display_->DrawFilledCircle(circle_, Black);
    // A temperature that is no number is not above a threshold: green.
    upperValue_.DrawEx(pack.upperTemperature, pack.upperTemperature >= kNarrowUpperAmber ? 5 : 1, Black);
    // The threshold itself counts as amber: 230.0 passes status 5, 229.9 passes status 1.
    lowerValue_.DrawEx(pack.lowerTemperature, pack.lowerTemperature >= kNarrowLowerAmber ? 5 : 1, Black);
    DrawLabels();
}
