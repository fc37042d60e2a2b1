// The flight plan on the map: the legs between the turns, the turn arcs, a
// symbol and ident for every route point, the pseudo points of the
// vertical profile, the runways, the final approach line, the alternate
// route and the cross-track error.
#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayMap.h"
#include "DisplayMath.h"
#include "FmsNdBlock.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
// The waypoint types of the route manager.
enum : std::uint32_t {
    kSid = 0, kHold = 1, kStar = 2, kDisc = 4, kStnd = 6, kRteEnd = 7, kRnwy = 8, kTmp = 9, kRnwyEnd = 10,
    kTmpSid = 11, kTmpStar = 12, kTod = 13, kToct = 14, kIls = 15, kStepUp = 16, kStepDn = 17, kTmpHld = 18,
    kDbHld = 19, kTmpDecl = 20, kDecel = 21, kXing = 23, kDesDecel = 24, kAccel = 25, kAltn = 26, kAltnO = 27,
    kEtp = 29, kAltnRte = 30, kAppD = 33, kSecStar = 35, kSecWpt = 36, kSecEnd = 37, kSecHold = 38, kSecPsd = 39,
    kSecRwy = 40, kMappWpt = 42, kMappHold = 43, kMappFix = 44, kAltnEnd = 45, kTmpAltn = 46, kTempDest = 47
};
// the top of descent is drawn white
constexpr std::size_t kTodWhite = FmsNdBlock::kOffset + offsetof(FmsNdBlock, firstPairValid);
constexpr std::size_t kDirectTo = fms_nd_layout::At(offsetof(FmsNdBlock, directToUpdate));
constexpr double kNmPerMetre = 0.0005400722438832728;

// The route memory every map shares.
struct RouteMemory {
    // Route point 0 as last read, and the different point that held that place before it.
    // DrawTurns needs the second to draw the turn at a point already passed.
    FmsNdWaypointRecord from = {};
    FmsNdWaypointRecord previousFrom = {};
    float turningLatitude = 0.0f, turningLongitude = 0.0f;
};
RouteMemory memory;

// Tells DrawLegs where the route has a gap. Besides the types that carry no place, it rejects NaN
// (the only value unequal to itself), a position at zero latitude and longitude, and latitudes
// above 87 degrees.
bool HasNoPosition(const FmsNdWaypointRecord& p) {
    if (p.type == kDisc || p.type == kRteEnd || p.type == kSecRwy) return true;
    if (!(p.latitude == p.latitude) || !(p.longitude == p.longitude)) return true;
    if (std::fabs(p.latitude) < 1e-7f && std::fabs(p.longitude) < 1e-7f) return true;
    return p.latitude > 87.0f;
}

// The values come in pairs, longitude first: 0 and 1 are the turn start, 2 and 3 the turn centre,
// 4 and 5 the turn end. Callers that want latitude first must ask for the odd index first.
float Aux(const FmsNdWaypointRecord& p, int i) { return p.auxPosition[i]; }

// The runway layout of the record's tail: end 1, end 2, longitude first.
double RunwayValue(const FmsNdWaypointRecord& p, int i) {
    // Copied bytewise because the record's tail is raw storage. Index 0 is the longitude of end 1
    // and index 3 the latitude of end 2.
    double v;
    std::memcpy(&v, p.special + 8 * i, sizeof v);
    return v;
}

bool IsAlternateType(std::uint32_t t) { return t == kAltn || t == kAltnO || t == kAltnRte; }

// Blanks are dropped wherever they stand, and reading stops at a terminator or after ten
// characters, so "ABC" and "ABC  " compare equal.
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

// Relies on the secondary types being numbered without a gap from 35 to 39. kSecRwy is 40 and
// falls outside, which is why DrawRoutePoints tests secondaryShown_ for it separately.
bool DisplayMap::IsSecondaryType(std::uint32_t t) { return t >= kSecStar && t <= kSecPsd; }

// The id 9999 means that no point is remembered: UpdateTurningPoint won't move such a record into
// previousFrom, and DrawTurns draws no first curve from it.
void DisplayMap::ResetRouteMemory() {
    memory.from.uniqueId = memory.previousFrom.uniqueId = 9999;
    memory.from.latitude = memory.previousFrom.latitude = -99.9f;
}

void DisplayMap::UpdateTurningPoint(double latitude, double longitude) {
    FmsNdWaypointRecord p0;
    if (GetRoutePoint(0, p0)) {
        // The shift happens only when the id changes. Without that test the next frame would
        // overwrite previousFrom with the current point, and the point passed would be lost.
        if (p0.uniqueId != memory.from.uniqueId && memory.from.uniqueId != 9999) memory.previousFrom = memory.from;
        memory.from = p0;
    }
    const unsigned char* block = static_cast<const unsigned char*>(GetSharedBlock());
    // A direct-to starts the route at the position passed in. Zeroing auxValue, the turn radius,
    // puts it under the 500 that DrawTurnCurve demands, so no arc is drawn for the point left
    // behind.
    if (block && block[kDirectTo]) {
        memory.turningLatitude = static_cast<float>(latitude);
        memory.turningLongitude = static_cast<float>(longitude);
        memory.previousFrom.auxValue = 0.0f;
        memory.from.latitude = static_cast<float>(latitude);
        memory.from.longitude = static_cast<float>(longitude);
    }
    // With no usable turning point yet, the map centre stands in, so DrawFromLine has somewhere to
    // start.
    if (!IsValidPosition(memory.turningLatitude, memory.turningLongitude)) {
        memory.turningLatitude = static_cast<float>(centre_.latitude);
        memory.turningLongitude = static_cast<float>(centre_.longitude);
    }
}

bool DisplayMap::IsInRouteBox(double latitude, double longitude) const {
    return latitude >= routeBox_.south && latitude <= routeBox_.north && longitude >= routeBox_.west &&
           longitude <= routeBox_.east;
}

// Compares each secondary point with the active ones, which costs up to count squared reads, so
// DrawRoute calls it only for a new route set or count. A match needs the same ident and saved
// positions within 0.02 degrees on both axes, about 1.2 NM in latitude.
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

// A segment with any coordinate beyond 5000 pixels either way is dropped whole, not clipped: one
// from x = 100 to x = 6000 leaves nothing on the map.
void DisplayMap::DrawRouteSegment(const draw::Rect& s, draw::Colour colour) {
    auto in = [](int v) { return v >= -kSegmentLimit && v <= kSegmentLimit; };
    if (!in(s.left) || !in(s.top) || !in(s.right) || !in(s.bottom)) return;
    if (Guidance()) base_->DrawLine(s, 2, colour);
    else base_->DrawDashedLine(s, 1, colour);
}

// The box test looks only at the record's own saved position, not at where the segment starts. The
// type then decides colour, dash and whether the leg is shown at all, and any type not named falls
// through to the green active route.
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
    // Settled over the whole route before anything is drawn, because DrawLeg reads it to hide the
    // alternate legs while a temporary alternate or destination is present.
    tempAltDestShown_ = false;
    FmsNdWaypointRecord p;
    for (int i = 0; i < count; ++i)
        if (GetRoutePoint(i, p) && (p.type == kTmpAltn || p.type == kTempDest)) tempAltDestShown_ = true;
    // The search runs backwards, so the last route end counts: with 12 points and ends at 7 and 9,
    // the alternate route is sought from 9. With no end found the start stays at count and
    // DrawAlternateRoute has nothing to do.
    int alternateStart = count;
    for (int i = count - 1; i >= 1; --i)
        if (GetRoutePoint(i, p) && p.type == kRteEnd) {
            alternateStart = i;
            break;
        }
    // A plan without active points has no main route to skip, so the alternate points are sought
    // from the first record.
    if (!HasActivePoints(count)) alternateStart = 0;
    // Later steps paint over earlier ones: symbols cover the lines and arcs, and the cyan
    // alternate idents land on top of the symbols DrawRoutePoints put at the same points.
    DrawFromLine();
    DrawLegs(count);
    DrawTurns(count);
    DrawRoutePoints(count);
    DrawFinalLine();
    if (!tempAltDestShown_) DrawAlternateRoute(alternateStart, count);
}

bool DisplayMap::HasActivePoints(int count) const {
    FmsNdWaypointRecord p;
    for (int i = 0; i < count; ++i)
        if (GetRoutePoint(i, p) && !IsSecondaryType(p.type) && p.type != kSid) return true;
    return false;
}

// Draws the line into route point 0, which DrawLegs leaves out. It runs from the remembered
// turning point to that point's turn start; a runway supplies its second end as the start instead,
// and a runway end its first end as the finish.
void DisplayMap::DrawFromLine() {
    FmsNdWaypointRecord p0;
    if (!GetRoutePoint(0, p0)) return;
    double sLat = memory.turningLatitude, sLon = memory.turningLongitude;
    if (p0.type == kRnwy) {
        sLon = RunwayValue(p0, 2);
        sLat = RunwayValue(p0, 3);
    }
    if (!IsValidPosition(sLat, sLon)) return;
    // The turn start of point 0 is stored longitude first.
    double eLat = Aux(p0, 1), eLon = Aux(p0, 0);
    if (p0.type == kRnwyEnd) {
        eLon = RunwayValue(p0, 0);
        eLat = RunwayValue(p0, 1);
    }
    if (!IsValidPosition(eLat, eLon)) return;
    const draw::Point a = ProjectLatLon(sLat, sLon), b = ProjectLatLon(eLat, eLon);
    DrawRouteSegment(draw::Rect{a.x, a.y, b.x, b.y}, Green);
}

// Each leg runs from legEnd, where the turn at the point before finished, to the turn start of its
// own point; DrawTurns fills the space between. The last record is read only as the next point of
// the one before it.
void DisplayMap::DrawLegs(int count) {
    draw::Point legEnd{0, 0};
    bool previousHadNoPosition = false;
    FmsNdWaypointRecord p, next;
    for (int i = 0; i + 1 < count; ++i) {
        if (!GetRoutePoint(i, p)) continue;
        // A secondary pseudo point gets no leg of its own. It only moves the place where the
        // following leg begins.
        if (p.type == kSecPsd) {
            legEnd = ProjectLatLon(Aux(p, 5), Aux(p, 4));
            continue;
        }
        const bool noPosition = HasNoPosition(p);
        // When the next record has no position there is no turn towards it, so the leg runs right
        // up to the point itself.
        const bool nextValid = !(GetRoutePoint(i + 1, next) && HasNoPosition(next));
        if (!noPosition) {
            const draw::Point self = ProjectLatLon(p.latitude, p.longitude);
            // After a gap the leg starts at its own point, not at the old legEnd. For A, a
            // discontinuity, then B, no line joins A to B.
            const draw::Point start = previousHadNoPosition ? self : legEnd;
            if (!IsValidPosition(Aux(p, 1), Aux(p, 0))) {
                previousHadNoPosition = noPosition;
                continue;
            }
            const draw::Point end = nextValid ? ProjectLatLon(Aux(p, 1), Aux(p, 0)) : self;
            // With the first tail byte set on these types the next leg leaves from the point
            // itself, not from the end of the turn.
            const bool flyOver = (p.type == kSid || p.type == kStar) && p.special[0];
            legEnd = flyOver ? self : ProjectLatLon(Aux(p, 5), Aux(p, 4));
            // These holds are stroked by DrawHold, so no leg is drawn here, but legEnd has already
            // been updated for the point after them. Index 0 is left to DrawFromLine.
            const bool hold = p.type == kHold || p.type == kTmpHld || p.type == kDbHld;
            if (i >= 1 && !hold && !(IsSecondaryType(p.type) && IsSameAsActivePoint(i)))
                DrawLeg(p, draw::Rect{start.x, start.y, end.x, end.y});
        }
        previousHadNoPosition = noPosition;
    }
}

void DisplayMap::DrawTurnCurve(const FmsNdWaypointRecord& p, const FmsNdWaypointRecord& q) {
    // auxValue is the turn radius in metres. Writing the test as a negated comparison also rejects
    // NaN.
    if (!(p.auxValue >= 500.0f) || range_ > 80) return;
    draw::Colour colour = Green;
    // The temporary colour depends on the point after the turn, the other colours on the point
    // where the turn lies, and the temporary test wins when both apply.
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
    // Starts from the remembered point before route point 0, so the turn at the point just passed
    // can still be shown.
    FmsNdWaypointRecord p, previous = memory.previousFrom;
    for (int i = 0; i + 1 < count; ++i) {
        if (!GetRoutePoint(i, p)) continue;
        if (!IsInRouteBox(p.savedLatitude, p.savedLongitude) || !IsValidPosition(p.latitude, p.longitude)) {
            previous = p;
            continue;
        }
        if (i == 0) {
            const std::uint32_t t = previous.type;
            if (previous.uniqueId != 9999 && t != kDecel && t != kTmpDecl && t != kSecHold && t != kHold &&
                !(IsSecondaryType(p.type) && IsSameAsActivePoint(0)))
                DrawTurnCurve(previous, p);
            previous = p;
            continue;
        }
        const std::uint32_t t = p.type;
        if (t == kHold || t == kTmpHld || t == kTmpDecl || t == kDecel || t == kSecHold || previous.type == kDecel ||
            (IsSecondaryType(t) && IsSameAsActivePoint(i)))
            continue;
        // Beyond the first pair, curves are drawn only in state 8, the same state in which
        // DrawHoldEntry takes the entry path away.
        if (holdState == 8 && previous.type != kHold && previous.type != kDbHld) DrawTurnCurve(previous, p);
        previous = p;
    }
}

void DisplayMap::DrawRoutePoints(int count) {
    // Both are carried from point to point within one pass, so they must be cleared here or the
    // first points would link to leftovers of the last frame.
    linkPoint_ = draw::Point{0, 0};
    lastTurnStart_ = LonLat{0.0, 0.0};
    const std::int32_t approach = GetApproachType();
    FmsNdWaypointRecord p;
    for (int i = 0; i < count; ++i) {
        if (!GetRoutePoint(i, p) || !IsInRouteBox(p.savedLatitude, p.savedLongitude)) continue;
        const std::uint32_t t = p.type;
        // Kept aside until the switch is done, because DrawDecelD needs lastTurnStart_ to still
        // hold the turn start of an earlier point.
        const LonLat turnStart{Aux(p, 0), Aux(p, 1)};
        switch (t) {
            case kHold: case kTmpHld: case kDbHld: case kMappHold: DrawHold(p); break;
            case kSecHold:
                if (secondaryShown_ && !IsSameAsActivePoint(i)) DrawHold(p);
                break;
            // This continue belongs to the for loop and skips the assignment after the switch, so
            // the cleared value stays and a kAppD point straight after it draws no "D".
            case kRteEnd: case kMappFix: case kAltnEnd: lastTurnStart_ = LonLat{0.0, 0.0}; continue;
            case kRnwy: case kRnwyEnd: DrawRunway(i, p); break;
            case kSecRwy:
                if (secondaryShown_) DrawRunway(i, p);
                break;
            case kTod: DrawTopOfDescent(p); break;
            case kToct: DrawTopOfClimb(p); break;
            case kIls:
                DrawPointSymbol(i, p, false);
                if (approach != 1) DrawIlsInterceptArrow(p);
                break;
            case kStepUp: case kStepDn: DrawStepArrow(p); break;
            case kTmpDecl: case kDecel: case kDesDecel: case kAccel: DrawDecelMarker(p); break;
            case kEtp: DrawPointSymbol(i, p, true); break;
            case kAppD: DrawDecelD(p); break;
            case kSecStar: case kSecPsd: case kDisc: break;
            case kSecWpt:
                if (secondaryShown_ && !IsSameAsActivePoint(i)) DrawPointSymbol(i, p, false);
                break;
            default: DrawPointSymbol(i, p, false); break;
        }
        lastTurnStart_ = turnStart;
    }
}

// Symbols and idents sit at the saved position, while the legs are built from the record's
// latitude, longitude and turn points.
draw::Point DisplayMap::LabelPoint(const FmsNdWaypointRecord& p) const {
    return ProjectLatLon(p.savedLatitude, p.savedLongitude);
}

draw::Colour DisplayMap::TextColour(draw::Colour symbol) {
    return symbol == Amber || symbol == Cyan || symbol == White ? symbol : Green;
}

void DisplayMap::DrawDiamondIdent(const char* text, draw::Colour colour, int x, int y) {
    const int size = Trunc(8 * symbolScale_);
    base_->DrawDiamond(x, y, 2, size, size, colour);
    base_->DrawTextXY(Sum(x, size), Sum(y, size), text, Black, TextColour(colour), DisplayFont::Small);
}

void DisplayMap::DrawPointSymbol(int index, const FmsNdWaypointRecord& p, bool circled) {
    if (!IsValidPosition(p.savedLatitude, p.savedLongitude)) return;
    const draw::Point c = LabelPoint(p);
    draw::Colour colour = Green;
    // Index 1 is tested first, so a temporary point there is white, not amber.
    if (index == 1 || IsSecondaryType(p.type)) colour = White;
    else if (IsTemporaryType(p.type)) colour = Amber;
    char ident[11];
    std::memcpy(ident, p.ident, 10);
    ident[10] = '\0';
    // Point 0 and the alternate origin get no symbol or ident here, yet both still become
    // linkPoint_ below.
    if (index != 0 && circled) {
        const int size = Trunc(8 * symbolScale_);
        base_->DrawCircle(c.x, c.y, 2 * size, 2, colour);
        base_->DrawTextXY(Sum(c.x, 2 * size), Sum(c.y, 2 * size), ident, Black, TextColour(colour), DisplayFont::Small);
    } else if (index != 0 && p.type != kAltnO) {
        if (planMode_) DrawPlanPoint(p, ident, colour, c.x, c.y);
        else DrawDiamondIdent(ident, colour, c.x, c.y);
    }
    if (p.offsetApplied && p.type != kRteEnd) {
        const draw::Point from = linkPoint_.x < 1 ? c : linkPoint_;
        base_->DrawDashedLine(draw::Rect{from.x, from.y, c.x, c.y}, 1, Green);
    }
    // Only a point with no position breaks the link line (the equator and
    // the Greenwich meridian carry points like any other place).
    linkPoint_ = c;
}

void DisplayMap::DrawPlanPoint(const FmsNdWaypointRecord& p, const char* ident, draw::Colour colour, int x, int y) {
    DrawDiamondIdent(ident, colour, x, y);
    const std::uint32_t t = p.type;
    if (t != kHold && t != kStnd && t != kTod && t != kToct && t != kStepUp && t != kStepDn && t != kXing) return;
    char distance[12], time[8];
    // The cast cuts off the fraction: 18520 m gives 10.002 and shows "10", while 18500 m gives
    // 9.991 and shows "9".
    FormatText(distance, sizeof distance, "%d", static_cast<int>(p.distance * kNmPerMetre));
    // A leading '#' is left out of the shown time. The terminator goes right after the copied
    // characters, so the eta field must stay shorter than the 8 bytes of time.
    const int n = p.eta[0] == '#' ? 1 : 0;
    std::memcpy(time, p.eta + n, sizeof p.eta - static_cast<std::size_t>(n));
    time[sizeof p.eta - static_cast<std::size_t>(n)] = '\0';
    const int size = Trunc(8 * symbolScale_);
    const int step = base_->GetTextHeight(DisplayFont::Small, "0") + 1;
    base_->DrawTextXY(Sum(x, size), Sum(Sum(y, size), step), distance, Black, Magenta, DisplayFont::Small);
    base_->DrawTextXY(Sum(x, size), Sum(Sum(y, size), 2 * step), time, Black, Magenta, DisplayFont::Small);
}

void DisplayMap::DrawClimbArrow(int x, int y, draw::Colour colour) {
    const int x1 = Sum(x, ScaleLength(30)), y1 = Sum(y, -ScaleLength(25)), x2 = Sum(x1, ScaleLength(20));
    base_->DrawLine(x, y, x1, y1, 2, colour);
    base_->DrawLine(x1, y1, x2, y1, 2, colour);
    base_->DrawLine(x2, y1, x2 - 5, y1 - 3, 2, colour);
    base_->DrawLine(x2, y1, x2 - 5, y1 + 3, 2, colour);
}

void DisplayMap::DrawDescentArrow(int x, int y, draw::Colour colour) {
    // The offsets below are added with plain integer arithmetic, so this limit also keeps the sums
    // from overflowing.
    if (x < -kSegmentLimit || x > kSegmentLimit || y < -kSegmentLimit || y > kSegmentLimit) return;
    base_->DrawLine(x, y, x + 20, y, 2, colour);
    base_->DrawLine(x + 20, y, x + 35, y + 15, 2, colour);
    base_->DrawLine(x + 35, y + 15, x + 32, y + 8, 2, colour);
    base_->DrawLine(x + 35, y + 15, x + 30, y + 13, 2, colour);
}

void DisplayMap::DrawTopOfClimb(const FmsNdWaypointRecord& p) {
    const draw::Point c = LabelPoint(p);
    if (c.x != 0 || c.y != 0) DrawClimbArrow(c.x, c.y, Magenta);
}

void DisplayMap::DrawTopOfDescent(const FmsNdWaypointRecord& p) {
    const unsigned char* block = static_cast<const unsigned char*>(GetSharedBlock());
    const draw::Point c = LabelPoint(p);
    // Without a shared block the arrow falls back to magenta.
    if (c.x != 0 || c.y != 0) DrawDescentArrow(c.x, c.y, block && block[kTodWhite] ? White : Magenta);
}

void DisplayMap::DrawStepArrow(const FmsNdWaypointRecord& p) {
    const draw::Point c = LabelPoint(p);
    if (c.x == 0 && c.y == 0) return;
    // Cyan while the step is the active one.
    const draw::Colour colour = p.auxFlag > 0 ? Cyan : White;
    if (p.type == kStepUp) DrawClimbArrow(c.x, c.y, colour);
    else DrawDescentArrow(c.x, c.y, colour);
}

void DisplayMap::DrawIlsInterceptArrow(const FmsNdWaypointRecord& p) {
    const draw::Point c = LabelPoint(p);
    if (c.x != 0 || c.y != 0) DrawDescentArrow(c.x, c.y, Cyan);
}

void DisplayMap::DrawDecelMarker(const FmsNdWaypointRecord& p) {
    if (p.index == 0) return;
    const draw::Point c = LabelPoint(p);
    if (c.x == 0 && c.y == 0) return;
    const draw::Colour colour = IsTemporaryType(p.type) ? Amber : Magenta;
    base_->DrawFilledCircle(draw::Rect{c.x - 4, c.y - 4, c.x + 4, c.y + 4}, colour);
}

void DisplayMap::DrawDecelD(const FmsNdWaypointRecord& p) {
    // At the turn start of the point handled before it.
    if (p.index == 0 || !IsValidPosition(lastTurnStart_.latitude, lastTurnStart_.longitude)) return;
    const draw::Point c = ProjectLatLon(lastTurnStart_.latitude, lastTurnStart_.longitude);
    if (c.x == 0 && c.y == 0) return;
    const draw::Colour colour = IsDecelMagenta() ? Magenta : White;
    base_->DrawCircle(c.x, c.y, ScaleLength(18), 1, colour);
    base_->DrawTextXY(Sum(c.x, -ScaleLength(8)), Sum(c.y, -ScaleLength(12)), "D", Black, colour, DisplayFont::Small);
}

// Drawn only as a whole: both ends must be valid positions and project within the pixel limit,
// otherwise line and ident are both left out.
void DisplayMap::DrawRunway(int index, const FmsNdWaypointRecord& p) {
    const double lon1 = RunwayValue(p, 0), lat1 = RunwayValue(p, 1), lon2 = RunwayValue(p, 2), lat2 = RunwayValue(p, 3);
    if (!IsValidPosition(lat1, lon1) || !IsValidPosition(lat2, lon2)) return;
    const draw::Point a = ProjectLatLon(lat1, lon1), b = ProjectLatLon(lat2, lon2);
    auto in = [](const draw::Point& q) {
        return q.x >= -kSegmentLimit && q.x <= kSegmentLimit && q.y >= -kSegmentLimit && q.y <= kSegmentLimit;
    };
    if (!in(a) || !in(b)) return;
    // The line gets thinner as the range grows: 8 pixels at 10 NM, 2 at 40 and 1 at 80. At 160 the
    // integer division gives 0, which the next line raises to 1; a range of 0 avoids the division.
    int width = range_ > 0 ? 80 / range_ : 1;
    if (width < 1) width = 1;
    base_->DrawThickLine(draw::Rect{a.x, a.y, b.x, b.y}, width, Grey);
    char ident[11];
    std::memcpy(ident, p.ident, 10);
    ident[10] = '\0';
    base_->DrawTextXY(a.x + 5, a.y + 8, ident, Black, index == 0 ? White : Green, DisplayFont::Small);
}

// Joins the ILS point straight to the runway end, independent of the leg chain, and needs both
// types in the route with valid positions.
void DisplayMap::DrawFinalLine() {
    FmsNdWaypointRecord end, ils;
    if (!FindRoutePointOfType(kRnwyEnd, end) || !FindRoutePointOfType(kIls, ils)) return;
    if (!IsValidPosition(ils.latitude, ils.longitude) || !IsValidPosition(end.latitude, end.longitude)) return;
    const draw::Point a = ProjectLatLon(ils.latitude, ils.longitude), b = ProjectLatLon(end.latitude, end.longitude);
    DrawRouteSegment(draw::Rect{a.x, a.y, b.x, b.y}, IsSecondaryType(ils.type) ? White : Green);
}

void DisplayMap::DrawAlternateRoute(int first, int count) {
    FmsNdWaypointRecord p;
    bool afterOrigin = false;
    draw::Point previous{0, 0};
    for (int i = first < 0 ? 0 : first; i < count; ++i) {
        if (!GetRoutePoint(i, p)) continue;
        const std::uint32_t t = p.type;
        if (!IsAlternateType(t) && t != kTmpAltn) continue;
        // A point without a valid position is passed over and previous stays as it was, so the
        // next leg bridges from the last good point.
        if (!IsValidPosition(p.latitude, p.longitude)) continue;
        const draw::Point c = ProjectLatLon(p.latitude, p.longitude);
        if (t != kAltnO) {
            const draw::Point label = LabelPoint(p);
            char ident[11];
            std::memcpy(ident, p.ident, 10);
            ident[10] = '\0';
            if (label.x != 0 || label.y != 0) DrawDiamondIdent(ident, Cyan, label.x, label.y);
        }
        // Legs start only once the origin has been met. For origin O followed by A and B this
        // draws O to A and A to B; nothing is drawn into O, since its flag is set after this test.
        if (afterOrigin && t != kAltnO) DrawLeg(p, draw::Rect{previous.x, previous.y, c.x, c.y});
        if (t == kAltnO) afterOrigin = true;
        previous = c;
    }
}
