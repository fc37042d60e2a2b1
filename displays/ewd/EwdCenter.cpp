/*
 * Draws the labels and units between the two engines' gauges. Layout turns fixed percentages into
 * anchor points, and Update picks the anchors, texts and connector lines that the engine type
 * needs. Layout must have run before Update, which reads the stored anchors and unit offset.
 */
#include "EwdCenter.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% EwdCenter KT-P-0001-03-1140 EwdCenter.cpp 1.3";
const char kHeaderIdent[] = "%Z% EwdCenter KT-P-0001-03-1140 EwdCenter.h 1.1";
// The degree-Celsius marker of the drawing base.
const char kDegreesC[] = "&";
}  // namespace

EwdCenter::EwdCenter() : BaseDisplayItem(kSourceIdent, kHeaderIdent) { item_.background = Black; }

void EwdCenter::Layout() {
    GetRect();
    unitOffset_ = ScaleLength(30);
    // The rows follow the order of the Anchor enum. Some anchors share a point, such as kN1Wide
    // and kFfType1 at (50, 48), but no engine type draws both of such a pair.
    const double at[kAnchors][2] = {{50, 10}, {50, 10}, {50, 30}, {50, 48}, {50, 58}, {50, 48}, {50, 46}, {50, 56}};
    for (int a = 0; a < kAnchors; ++a) anchor_[a] = PercentToPoint(at[a][0], at[a][1]);
}

void EwdCenter::DrawLabel(int anchor, const char* label, const char* unit) {
    // Has no display check of its own; the one in Update covers it and DrawConnectors. Between the
    // name and the unit only y, text, colour and flags change, while x and the black background
    // carry over.
    const draw::Point& p = anchor_[anchor];
    item_.x = p.x;
    item_.y = p.y;
    item_.text = label;
    item_.colour = White;
    item_.flags = 0x11;
    display_->DrawTextItem(item_);
    item_.y = Sum(p.y, unitOffset_);
    item_.text = unit;
    item_.colour = Cyan;
    item_.flags = 0x21;
    display_->DrawTextItem(item_);
}

void EwdCenter::DrawConnectors(int anchor) {
    const draw::Point& p = anchor_[anchor];
    // Each line starts level with the unit text, 30 scaled units below the anchor, and drops 10
    // more while running outwards from 35 to 85 units.
    const int y0 = Sum(p.y, ScaleLength(30)), y1 = Sum(p.y, ScaleLength(40));
    display_->DrawLine(Sum(p.x, -ScaleLength(35)), y0, Sum(p.x, -ScaleLength(85)), y1, thinLineWidth_, White);
    display_->DrawLine(Sum(p.x, ScaleLength(35)), y0, Sum(p.x, ScaleLength(85)), y1, thinLineWidth_, White);
}

void EwdCenter::Update(int engineType, bool pounds) {
    if (!display_) return;
    const char* flow = pounds ? "LBS/HR" : "KG/HR";
    switch (engineType) {
        case 0:
            DrawLabel(kEpr, "EPR", "");
            DrawLabel(kEgt, "EGT", kDegreesC);
            DrawLabel(kN1Wide, "N1", "%");
            break;
        case 1:
            DrawLabel(kEgt, "EGT", kDegreesC);
            // The N1 readouts of this type are the top row: its label goes where "EPR" stands on the others.
            DrawLabel(kEpr, "N1", "%");
            DrawLabel(kN2Wide, "N2", "%");
            DrawConnectors(kN2Wide);
            DrawLabel(kFfType1, "FF", flow);
            DrawConnectors(kFfType1);
            break;
        case 2:
        case 3:
        case 4:
            DrawLabel(kEpr, "EPR", "");
            DrawLabel(kEgt, "EGT", kDegreesC);
            DrawLabel(kN1Wide, "N1", "%");
            DrawLabel(kN2Wide, "N2", "%");
            DrawConnectors(kN2Wide);
            break;
        // Here N2 (46%) stands above FF (56%); in type 1 it is the other way round, with FF at 48%
        // and N2 at 58%.
        case 5:
            DrawLabel(kEgt, "EGT", kDegreesC);
            DrawLabel(kN1Narrow, "N1", "%");
            DrawLabel(kN2Narrow, "N2", "%");
            DrawConnectors(kN2Narrow);
            DrawLabel(kFfNarrow, "FF", flow);
            DrawConnectors(kFfNarrow);
            break;
        // An unknown type draws no labels.
        default: break;
    }
}
