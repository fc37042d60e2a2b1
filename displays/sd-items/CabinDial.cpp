/*
 * Builds a cabin pressure dial from a table of settings and draws it in one call. Layout places
 * the dial, readout, labels and optional triangle from the item's placement, and DrawDial then
 * passes values and colours to them. The settings are held by reference, so they must outlive the
 * object.
 */
#include "CabinDial.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

// The limit lies just below the largest float, about 3.4e38, because converting a double beyond
// the float range is undefined. 1e39 becomes NaN.
float CabinDial::Shown(double v) { return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : NAN; }


CabinDial::CabinDial(const char* cppIdent, const char* headerIdent, const SetUp& setUp)
    : BaseDisplayItem(cppIdent, headerIdent), setUp_(setUp) {}

void CabinDial::Layout() {
    const draw::Rect r = GetRect();
    dial_.PlaceInOwner(r, placement_.width, scale_, display_);
    // The type comes after the placement, since the arc ends use the dial's radius, and before the
    // ticks, whose angles use its range.
    dial_.SetType(setUp_.type, setUp_.minimum, setUp_.maximum);
    for (int i = 0; i < setUp_.tickCount; ++i) {
        const TickSetUp& t = setUp_.ticks[i];
        // A link is the index of another tick in the order added here, so reordering the table
        // means renumbering the links.
        dial_.AddLinkedTick(t.value, true, 10.0, t.colour, t.link);
    }
    // DisplayDial::Layout puts both widths back to thin, so they are set after the dial is placed.
    dial_.SetThickArc();
    dial_.SetThickTicks();
    // Children in per cent of the item, 5 % square.
    const auto At = [this](double x, double y) {
        DisplayItemPlacement c = placement_;
        c.width = placement_.width * 0.05;
        c.height = placement_.height * 0.05;
        // A negative x becomes 47.5, which centres the box of 5 %: 47.5 + 2.5 = 50.
        c.x = placement_.x + placement_.width * (x < 0 ? 47.5 : x) / 100.0;
        c.y = placement_.y + placement_.height * y / 100.0;
        return c;
    };
    readout_.Initialise(At(setUp_.readoutX, setUp_.readoutY));
    readout_.SetFormat(setUp_.tenths, true, true);
    for (int k = 0; k < kLabels; ++k) {
        const Label& l = setUp_.labels[k];
        label_[k].Initialise(At(l.x, l.y));
        label_[k].SetText(l.text, l.large, true, false, false);
    }
    if (setUp_.triangle) {
        // Only the size is doubled afterwards; the left edge stays at 42 %, so the triangle spans
        // 42 to 52 %.
        DisplayItemPlacement t = At(42, 0);
        t.width = placement_.width * 0.10;
        t.height = placement_.height * 0.10;
        delta_.Initialise(t);
        delta_.SetDirection(SystemTriangle::kUp);
    }
}

void CabinDial::DrawDial(double dialValue, float readout, int state, draw::Colour arc, draw::Colour needle,
                         bool titled) {
    dial_.Draw(dialValue, arc, needle);
    if (state != 4) readout_.DrawValueStatus(readout, state);
    for (int k = titled ? 0 : 2; k < kLabels; ++k) label_[k].Draw(setUp_.labels[k].units ? Cyan : White);
    if (setUp_.triangle && titled) delta_.Draw(White);
}
