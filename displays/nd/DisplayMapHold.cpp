// Holding patterns on the map: the racetrack of every hold point (two
// turns joined by two straight legs) and, while the aircraft enters the
// hold that is its TO point, the entry path. Flight management gives all
// the geometry; here it is only projected and stroked.
#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayMap.h"
#include "DisplayMath.h"

using namespace DisplayColour;

namespace {
constexpr std::uint32_t kTmpHld = 18, kSecHold = 38, kMappHold = 43;
constexpr std::size_t kHoldData = 104;  // the hold layout of the record's tail

// Shown by one map, shown by all: the entry stays until the hold state ends it.
bool holdEntryShown = false;
bool holdEntryDirect = false;

float HoldValue(const FmsNdWaypointRecord& p, std::size_t at) {
    float v;
    std::memcpy(&v, p.special + (at - kHoldData), sizeof v);
    return v;
}
}  // namespace

void DisplayMap::ResetHoldEntry() { holdEntryShown = false; }

void DisplayMap::DrawTurnArc(double latitude, double longitude, double radius, const draw::Point& start,
                             const draw::Point& end, draw::Colour colour) {
    if (!base_ || !(rangeMetres_ > 0.0) || !std::isfinite(radius)) return;
    const int rp = displaymath::Trunc(rangePixels_ * radius / rangeMetres_);
    if (rp <= 0 || rp > kSegmentLimit) return;
    const draw::Point c = ProjectLatLon(latitude, longitude);
    if (c.x == 0 && c.y == 0) return;
    base_->DrawArc(draw::Rect{c.x - rp, c.y - rp, c.x + rp, c.y + rp}, start, end, 2, colour);
}

void DisplayMap::DrawHoldTurn(const FmsNdWaypointRecord& p, int k) {
    const std::size_t at = kHoldData + 24 * static_cast<std::size_t>(k);
    const draw::Point a = ProjectLatLon(HoldValue(p, at), HoldValue(p, at + 4));
    const draw::Point b = ProjectLatLon(HoldValue(p, at + 16), HoldValue(p, at + 20));
    draw::Colour colour = Green;
    if (p.type == kTmpHld) colour = Amber;
    else if (p.type == kSecHold || p.type == kMappHold) colour = White;
    if (!(k == 0 && p.special[161 - kHoldData]))
        DrawTurnArc(HoldValue(p, at + 8), HoldValue(p, at + 12), HoldValue(p, 156), b, a, colour);
    holdTurns_[k][0] = a;
    holdTurns_[k][1] = b;
}

void DisplayMap::DrawHold(const FmsNdWaypointRecord& p) {
    DrawHoldTurn(p, 0);
    if (p.type == kMappHold) return;
    DrawHoldTurn(p, 1);
    DrawLeg(p, draw::Rect{holdTurns_[0][0].x, holdTurns_[0][0].y, holdTurns_[1][1].x, holdTurns_[1][1].y});
    DrawLeg(p, draw::Rect{holdTurns_[0][1].x, holdTurns_[0][1].y, holdTurns_[1][0].x, holdTurns_[1][0].y});
    if (p.index == 1) DrawHoldEntry(p);
}

void DisplayMap::DrawHoldEntry(const FmsNdWaypointRecord& p) {
    switch (static_cast<std::int32_t>(GetFmsWord())) {
        case 8: holdEntryShown = false; return;
        case 6: holdEntryShown = holdEntryDirect = true; break;
        case 7: holdEntryShown = true; holdEntryDirect = false; break;
        case 9: holdEntryShown = false; break;
        default: break;
    }
    float e[9];
    CopyFmsTail(e, sizeof e);
    if (!holdEntryShown || !(std::fabs(e[1]) <= 90.0f)) return;
    const draw::Point p0 = ProjectLatLon(p.savedLatitude, p.savedLongitude);
    const draw::Point p1 = ProjectLatLon(e[1], e[0]), p2 = ProjectLatLon(e[3], e[2]), p3 = ProjectLatLon(e[5], e[4]);
    if (holdEntryDirect) {
        DrawRouteSegment(draw::Rect{p0.x, p0.y, p2.x, p2.y}, Green);
    } else {
        DrawRouteSegment(draw::Rect{p0.x, p0.y, p1.x, p1.y}, Green);
        DrawRouteSegment(draw::Rect{p1.x, p1.y, p2.x, p2.y}, Green);
    }
    const char direction = static_cast<char>(p.special[160 - kHoldData]);
    const bool sweep = (holdEntryDirect && direction == 'R') || (!holdEntryDirect && direction == 'L');
    DrawTurnArc(e[7], e[6], e[8], sweep ? p3 : p2, sweep ? p2 : p3, Green);
}
