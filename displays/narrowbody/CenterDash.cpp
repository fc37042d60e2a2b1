/*
 * Draws a caption, either a label over its unit or a label alone, with optional dashes to both
 * sides. The setters only store text, colours and flags; Layout turns the item's rectangle into
 * points and lines, and Draw uses what the last layout left.
 */
#include "CenterDash.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextFunctions.h"
#include "TextItemAt.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% CenterDash KT-P-0001-03-4145 CenterDash.cpp 1.2";
const char kHeaderIdent[] = "%Z% CenterDash KT-P-0001-03-4145 CenterDash.h 1.1";
}  // namespace

CenterDash::CenterDash() : BaseDisplayItem(kSourceIdent, kHeaderIdent), labelColour_(White), unitColour_(Cyan) {
    FormatText(label_, kTextSize, "%s", "NOT SET");
    FormatText(unit_, kTextSize, "%s", "UNKNOWN");
}

// A null text becomes an empty one. This does not clear labelOnly_, so after SetLabel the unit is
// stored but not drawn.
void CenterDash::SetLabels(const char* label, const char* unit) {
    FormatText(label_, kTextSize, "%s", label ? label : "");
    FormatText(unit_, kTextSize, "%s", unit ? unit : "");
}

void CenterDash::SetColours(draw::Colour label, draw::Colour unit) {
    labelColour_ = label;
    unitColour_ = unit;
}

void CenterDash::SetLabel(const char* label) {
    FormatText(label_, kTextSize, "%s", label ? label : "");
    labelOnly_ = 1;
    dashes_ = 1;
}

void CenterDash::Layout() {
    labelPoint_ = PercentToPoint(50, 5);
    unitPoint_ = PercentToPoint(50, 50);
    labelOnlyPoint_ = PercentToPoint(50, 30);
    const draw::Rect r = GetRect();
    const int cx = GetCentreX(), cy = GetCentreY();
    if (slanted_) {
        // The slanted dashes start 65 scaled units from the centre and 10 below it, and end 20
        // below it and 20 short of the edges.
        const int d = ScaleLength(10), e = ScaleLength(20), in = ScaleLength(65);
        dash_[0] = draw::Rect{cx - in, cy + d, r.left + e, cy + e};
        dash_[1] = draw::Rect{cx + in, cy + d, r.right - e, cy + e};
    } else {
        const int in = ScaleLength(80);
        dash_[0] = draw::Rect{cx - in, cy, r.left, cy};
        dash_[1] = draw::Rect{cx + in, cy, r.right, cy};
    }
}

void CenterDash::SlantDashes() {
    dashes_ = 1;
    slanted_ = 1;
    // The dash lines depend on slanted_, so an item that already has a display is laid out again
    // at once.
    if (display_) Layout();
}

void CenterDash::Draw() {
    if (!display_) return;
    DrawTextItemAt(*display_, labelOnly_ ? labelOnlyPoint_ : labelPoint_, label_, labelColour_,
                   DisplayItemFlag::Font213 | DisplayItemFlag::Centred);
    if (!labelOnly_)
        DrawTextItemAt(*display_, unitPoint_, unit_, unitColour_, DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
    if (dashes_)
        for (const draw::Rect& d : dash_) display_->DrawLine(d, thickLineWidth_, White);
}
