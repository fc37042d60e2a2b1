// The flight plan on the map: the legs between the turns, the turn arcs, a
// symbol and ident for every route point and the cross-track error.
#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayMap.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
enum : std::uint32_t {
    kSid = 0, kHold = 1, kDisc = 4, kRteEnd = 7, kTmp = 9, kRnwy = 13, kRnwyEnd = 14, kTmpSid = 11, kTmpStar = 12,
    kIls = 15, kStar = 16, kTmpHld = 18, kDbHld = 19, kDecel = 21, kAltn = 26, kAltnO = 27, kAltnRte = 30,
    kSecStar = 35, kSecWpt = 36, kSecEnd = 37, kSecHold = 38, kSecRwy = 39, kSecPsd = 40, kMappWpt = 42,
    kMappHold = 43, kTmpAltn = 46, kTempDest = 47
};

// The route memory every map shares.
struct RouteMemory {
    FmsNdWaypointRecord from = {};
    FmsNdWaypointRecord previousFrom = {};
    float turningLatitude = 0.0f, turningLongitude = 0.0f;
};
RouteMemory memory;

bool HasNoPosition(const FmsNdWaypointRecord& p) {
    if (p.type == kDisc || p.type == kRteEnd || p.type == kSecRwy) return true;
    if (!(p.latitude == p.latitude) || !(p.longitude == p.longitude)) return true;
    if (std::fabs(p.latitude) < 1e-7f && std::fabs(p.longitude) < 1e-7f) return true;
    return p.latitude > 87.0f;
}

float Aux(const FmsNdWaypointRecord& p, int i) { return p.auxPosition[i]; }

bool SameIdent(const char* a, const char* b) {
    char x[11], y[11];
    int n = 0, m = 0;
    for (int i = 0; i < 10 && a[i]; ++i)
        if (a[i] != ' ') x[n++] = a[i];
    for (int i = 0; i < 10 && b[i]; ++i)
        if (b[i] != ' ') y[m++] = b[i];
    return n == m && std::memcmp(x, y, static_cast<std::size_t>(n)) == 0;
}
}  // namespace

bool DisplayMap::IsTemporaryType(std::uint32_t t) {
    return t == kTmp || t == kTmpSid || t == kTmpStar || t == kTmpHld || t == kTmpAltn;
}

bool DisplayMap::IsSecondaryType(std::uint32_t t) { return t >= kSecStar && t <= kSecPsd; }

void DisplayMap::ResetRouteMemory() {
    memory.from.uniqueId = memory.previousFrom.uniqueId = 9999;
    memory.from.latitude = memory.previousFrom.latitude = -99.9f;
}

void DisplayMap::UpdateTurningPoint(double latitude, double longitude) {
    FmsNdWaypointRecord p0;
    if (GetRoutePoint(0, p0)) {
        if (p0.uniqueId != memory.from.uniqueId && memory.from.uniqueId != 9999) memory.previousFrom = memory.from;
        memory.from = p0;
    }
    const unsigned char* block = static_cast<const unsigned char*>(GetSharedBlock());
    if (block && block[95872]) {
        memory.turningLatitude = static_cast<float>(latitude);
        memory.turningLongitude = static_cast<float>(longitude);
        memory.previousFrom.auxValue = 0.0f;
        memory.from.latitude = static_cast<float>(latitude);
        memory.from.longitude = static_cast<float>(longitude);
    }
    if (!IsValidPosition(memory.turningLatitude, memory.turningLongitude)) {
        memory.turningLatitude = static_cast<float>(centre_.latitude);
        memory.turningLongitude = static_cast<float>(centre_.longitude);
    }
}

bool DisplayMap::IsInRouteBox(double latitude, double longitude) const {
    return latitude >= routeBox_.south && latitude <= routeBox_.north && longitude >= routeBox_.west &&
           longitude <= routeBox_.east;
}

void DisplayMap::MatchSecondaryPoints(int count) {
    // Once per route set: a secondary point over an active one is left out.
    FmsNdWaypointRecord p, q;
    for (int i = 0; i < count; ++i) {
        sameAsActive_[i] = false;
        if (!GetRoutePoint(i, p) || !IsSecondaryType(p.type)) continue;
        for (int j = 0; j < count && !sameAsActive_[i]; ++j)
            if (GetRoutePoint(j, q) && !IsSecondaryType(q.type) && SameIdent(p.ident, q.ident) &&
                std::fabs(p.savedLatitude - q.savedLatitude) <= 0.02f &&
                std::fabs(p.savedLongitude - q.savedLongitude) <= 0.02f)
                sameAsActive_[i] = true;
    }
}

bool DisplayMap::IsSameAsActivePoint(int index) const {
    return index >= 0 && index < kRouteSlots && sameAsActive_[index];
}

void DisplayMap::DrawRouteSegment(const draw::Rect& s, draw::Colour colour) {
    auto in = [](int v) { return v >= -kSegmentLimit && v <= kSegmentLimit; };
    if (!in(s.left) || !in(s.top) || !in(s.right) || !in(s.bottom)) return;
    if (Guidance()) base_->DrawLine(s, 2, colour);
    else base_->DrawDashedLine(s, 1, colour);
}

void DisplayMap::DrawLeg(const FmsNdWaypointRecord& p, const draw::Rect& s) {
    if (!IsInRouteBox(p.savedLatitude, p.savedLongitude)) return;
    const std::uint32_t t = p.type;
    if (IsTemporaryType(t) || t == kTempDest) {
        base_->DrawDashedLine(s, 1, Amber);
    } else if (t == kAltn || t == kAltnO || t == kAltnRte) {
        if (!tempAltDestShown_) base_->DrawDashedLine(s, 2, Cyan);
    } else if (t == kSecStar || t == kSecWpt || t == kSecEnd || t == kSecHold || t == kSecPsd) {
        if (secondaryShown_) DrawRouteSegment(s, White);
    } else if (t == kMappWpt || t == kMappHold) {
        base_->DrawLine(s, 2, Cyan);
    } else {
        DrawRouteSegment(s, Green);
    }
}

void DisplayMap::DrawRoute() {
    const int count = GetRoutePointCount();
    if (count < 1) return;
    if (GetRouteSetCounter() != matchedSet_ || count != matchedCount_) {
        MatchSecondaryPoints(count);
        matchedSet_ = GetRouteSetCounter();
        matchedCount_ = count;
    }
    tempAltDestShown_ = false;
    FmsNdWaypointRecord p;
    for (int i = 0; i < count; ++i)
        if (GetRoutePoint(i, p) && (p.type == kTmpAltn || p.type == kTempDest)) tempAltDestShown_ = true;
    DrawFromLine();
    DrawLegs(count);
    DrawTurns(count);
    DrawRoutePoints(count);
}

void DisplayMap::DrawFromLine() {
    FmsNdWaypointRecord p0;
    if (!GetRoutePoint(0, p0)) return;
    const double sLat = memory.turningLatitude, sLon = memory.turningLongitude;
    if (!IsValidPosition(sLat, sLon)) return;
    // The turn start of point 0 is stored longitude first.
    const double eLat = Aux(p0, 1), eLon = Aux(p0, 0);
    if (!IsValidPosition(eLat, eLon)) return;
    const draw::Point a = ProjectLatLon(sLat, sLon), b = ProjectLatLon(eLat, eLon);
    DrawRouteSegment(draw::Rect{a.x, a.y, b.x, b.y}, Green);
}

void DisplayMap::DrawLegs(int count) {
    draw::Point legEnd{0, 0};
    bool previousHadNoPosition = false;
    FmsNdWaypointRecord p, next;
    for (int i = 0; i + 1 < count; ++i) {
        if (!GetRoutePoint(i, p)) continue;
        if (p.type == kSecPsd) {
            legEnd = ProjectLatLon(Aux(p, 5), Aux(p, 4));
            continue;
        }
        const bool noPosition = HasNoPosition(p);
        const bool nextValid = !(GetRoutePoint(i + 1, next) && HasNoPosition(next));
        if (!noPosition) {
            const draw::Point self = ProjectLatLon(p.latitude, p.longitude);
            const draw::Point start = previousHadNoPosition ? self : legEnd;
            if (!IsValidPosition(Aux(p, 1), Aux(p, 0))) {
                previousHadNoPosition = noPosition;
                continue;
            }
            const draw::Point end = nextValid ? ProjectLatLon(Aux(p, 1), Aux(p, 0)) : self;
            const bool flyOver = (p.type == kSid || p.type == kStar) && p.special[0];
            legEnd = flyOver ? self : ProjectLatLon(Aux(p, 5), Aux(p, 4));
            const bool hold = p.type == kHold || p.type == kTmpHld || p.type == kDbHld;
            if (i >= 1 && !hold && !(IsSecondaryType(p.type) && IsSameAsActivePoint(i)))
                DrawLeg(p, draw::Rect{start.x, start.y, end.x, end.y});
        }
        previousHadNoPosition = noPosition;
    }
}

void DisplayMap::DrawTurnCurve(const FmsNdWaypointRecord& p, const FmsNdWaypointRecord& q) {
    if (!(p.auxValue >= 500.0f) || range_ > 80) return;
    draw::Colour colour = Green;
    if (IsTemporaryType(q.type)) colour = Amber;
    else if (IsSecondaryType(p.type)) colour = White;
    else if (p.type == kAltn || p.type == kAltnO || p.type == kAltnRte || p.type == kMappWpt || p.type == kMappHold)
        colour = Blue;
    if (IsSecondaryType(p.type) && !secondaryShown_) return;
    const draw::Point s = ProjectLatLon(Aux(p, 1), Aux(p, 0)), e = ProjectLatLon(Aux(p, 5), Aux(p, 4));
    DrawTurnArc(Aux(p, 3), Aux(p, 2), p.auxValue, p.auxFlag ? e : s, p.auxFlag ? s : e, colour);
}

void DisplayMap::DrawTurns(int count) {
    if (range_ > curveRangeLimit_) return;
    const std::int32_t holdState = static_cast<std::int32_t>(GetFmsWord());
    FmsNdWaypointRecord p, previous = memory.previousFrom;
    for (int i = 0; i + 1 < count; ++i) {
        if (!GetRoutePoint(i, p)) continue;
        if (!IsInRouteBox(p.savedLatitude, p.savedLongitude) || !IsValidPosition(p.latitude, p.longitude)) {
            previous = p;
            continue;
        }
        if (i == 0) {
            const std::uint32_t t = previous.type;
            if (previous.uniqueId != 9999 && t != kDecel && t != kSecHold && t != kHold &&
                !(IsSecondaryType(p.type) && IsSameAsActivePoint(0)))
                DrawTurnCurve(previous, p);
            previous = p;
            continue;
        }
        const std::uint32_t t = p.type;
        if (t == kHold || t == kTmpHld || t == kDecel || t == kSecHold || previous.type == kDecel ||
            (IsSecondaryType(t) && IsSameAsActivePoint(i)))
            continue;
        if (holdState == 8 && previous.type != kHold && previous.type != kDbHld) DrawTurnCurve(previous, p);
        previous = p;
    }
}

void DisplayMap::DrawRoutePoints(int count) {
    linkPoint_ = draw::Point{0, 0};
    FmsNdWaypointRecord p;
    for (int i = 0; i < count; ++i) {
        if (!GetRoutePoint(i, p) || !IsInRouteBox(p.savedLatitude, p.savedLongitude)) continue;
        const std::uint32_t t = p.type;
        if (t == kRteEnd || t == kSecStar || t == kSecPsd || t == kDisc) continue;
        if (t == kHold || t == kTmpHld || t == kDbHld || t == kMappHold) {
            DrawHold(p);
            continue;
        }
        if (t == kSecHold) {
            if (secondaryShown_ && !IsSameAsActivePoint(i)) DrawHold(p);
            continue;
        }
        if (t == kSecRwy) continue;
        if (t == kSecWpt && (!secondaryShown_ || IsSameAsActivePoint(i))) continue;
        if (t == kDecel) {
            if (p.index != 0) {
                const draw::Point c = ProjectLatLon(p.savedLatitude, p.savedLongitude);
                base_->DrawFilledCircle(draw::Rect{c.x - 4, c.y - 4, c.x + 4, c.y + 4}, Magenta);
            }
            continue;
        }
        DrawPointSymbol(i, p);
    }
}

void DisplayMap::DrawPointSymbol(int index, const FmsNdWaypointRecord& p) {
    if (!IsValidPosition(p.savedLatitude, p.savedLongitude)) return;
    const draw::Point c = ProjectLatLon(p.savedLatitude, p.savedLongitude);
    draw::Colour colour = Green;
    if (index == 1 || IsSecondaryType(p.type)) colour = White;
    else if (IsTemporaryType(p.type)) colour = Amber;
    const int size = Trunc(8 * symbolScale_);
    if (index != 0 && p.type != kAltnO) {
        char ident[11];
        std::memcpy(ident, p.ident, 10);
        ident[10] = '\0';
        base_->DrawDiamond(c.x, c.y, 2, size, size, colour);
        base_->DrawTextXY(Sum(c.x, size), Sum(c.y, size), ident, Black, colour, DisplayFont::Small);
    }
    if (p.offsetApplied && p.type != kRteEnd) {
        const draw::Point from = linkPoint_.x < 1 ? c : linkPoint_;
        base_->DrawDashedLine(draw::Rect{from.x, from.y, c.x, c.y}, 1, Green);
    }
    // Only a point with no position breaks the link line (the equator and
    // the Greenwich meridian carry points like any other place).
    linkPoint_ = c;
}
