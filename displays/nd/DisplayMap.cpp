/*
 * Draws the navigation map of one side. Update refreshes the snapshot from the shared block, sets
 * the projection and the search boxes from the caller's MapUpdate, then paints from back to front:
 * terrain, background, rings, database symbols, constraints, route, pointers and traffic. The
 * drawing steps read that geometry, so UpdateGeometry must have run before them; SetGeometry
 * prepares the same state without painting. Waypoints, navaids and airports share one candidate
 * list, which each kind fills from the start and PlaceLabels draws before the next kind reuses it.
 */
#include "DisplayMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "Canvas.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "EgpwsMap.h"
#include "FiniteField.h"
#include "FmsNdBlock.h"
#include "Picture.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
constexpr double kEarthRadius = 6378137.0;
constexpr double kDegreesPerRadian = 57.29577951308232;
// PlaceLabels takes the candidates in this order of first character. kLetters is the length of the
// string without its terminator, 26 letters and two signs, and must follow any change to it.
constexpr char kLetterOrder[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ*!";
constexpr int kLetters = 28;
constexpr std::size_t kSecondaryShown = FmsNdBlock::kOffset + offsetof(FmsNdBlock, pageFlag[0]);  // + side

// Waypoint types that carry no constraint labels.
bool HasNoConstraintLabel(std::uint32_t type) {
    // A type that is not listed, including an unknown one, falls to the default and does get
    // labels.
    switch (type) {
        case 1: case 3: case 4: case 5: case 7: case 9: case 10: case 11: case 12: case 15: case 18:
        case 19: case 21: case 27: case 31: case 32: case 33: case 35: case 36: case 37:
            return true;
        default:
            return false;
    }
}

// A 0-terminated copy of a fixed field of at most n characters.
void CopyField(char* out, const char* in, std::size_t n) {
    // The copy stops at a 0 or after n characters, and the terminator comes on top of that, so out
    // needs room for n + 1.
    std::size_t i = 0;
    for (; i < n && in[i]; ++i) out[i] = in[i];
    out[i] = '\0';
}
}  // namespace

DisplayMap::DisplayMap() {
    std::memset(candidates_, 0, sizeof candidates_);
    ResetRouteMemory();
    ResetHoldEntry();
}

// terrain_ owns its EgpwsMap through a unique_ptr, and deleting that needs the complete type,
// which is included here.
DisplayMap::~DisplayMap() = default;

void DisplayMap::RegisterIdents() {
    static bool registered = false;
    RegisterClassIdents(registered, "DisplayMap",
                        {"%Z% MapDisplay KT-P-0001-03-1130 MapDisplay.cpp 1.1",
                         "%Z% DisplayMap KT-P-0001-03-1130 DisplayMap.h 1.1",
                         "%Z% Route KT-P-0001-03-1130 Route.cpp 1.1",
                         "%Z% Curve KT-P-0001-03-1130 Curve.cpp 1.3",
                         "%Z% DisplayRangeRings KT-P-0001-03-1130 DisplayRangeRings.cpp 1.6",
                         "%Z% DisplayToWaypoint KT-P-0001-03-1226 DisplayToWaypoint.cpp 1.1",
                         "%Z% DisplayToWaypoint KT-P-0001-03-1226 DsiplayToWaypoint.h 1.1",
                         "%Z% DisplayHold KT-P-0001-03-1130 DisplayHold.cpp 1.1",
                         "%Z% DrawList KT-P-0001-03-1130 DrawList.cpp 1.1",
                         "%Z% DrawExtras KT-P-0001-03-1130 DrawExtras.cpp 1.1"});
    DisplayBaseHsi::RegisterIdents();
}

void DisplayMap::Initialise(double scale, BaseDisplay* display) {
    SetScale(scale);
    display_ = display;
    base_ = display;
    // Only the symbol scale is limited to 0..1. The line width comes from the scale as given: 1 up
    // to 0.5, 2 up to 0.75, 3 above.
    symbolScale_ = scale < 0.0 ? 0.0 : (scale > 1.0 ? 1.0 : scale);
    symbolWidth_ = scale > 0.75 ? 3 : (scale > 0.5 ? 2 : 1);
    InitialiseItems(0, 0);
    DisplayItemPlacement p;
    p.width = 25.0;
    p.height = 11.0;
    p.x = 71.0;
    p.y = 0.0;
    p.scale = symbolScale_;
    p.display = display;
    toWaypoint_.Initialise(p);
    // Ring ticks reach this far to each side of their ring, so a whole tick is about half a text
    // line long. Without a display the value is left as it was.
    if (display) tickHalf_ = display->GetTextHeight(DisplayFont::Main, "XXX") / 4;
    traffic_.Initialise(display, symbolScale_);
    InitSymbolSizes(scale, display);
}

void DisplayMap::SetMapArea(int left, int top, int right, int bottom) {
    // The margin is 5 percent of the width on all four sides: an area 800 wide loses 40 at the
    // left, right, top and bottom, whatever its height.
    const int margin = (right - left) * 5 / 100;
    mapArea_ = draw::Rect{left + margin, top + margin, right - margin, bottom - margin};
    verticalCentre_ = mapArea_.top + (mapArea_.bottom - mapArea_.top) / 2;
}

void DisplayMap::SetTerrainBitmaps(const int (&ids)[10]) {
    // The ids are kept because the terrain picture may not exist yet; Update hands them over when
    // it creates it. One that exists already gets them at once.
    std::memcpy(terrainIds_, ids, sizeof terrainIds_);
    if (terrain_) terrain_->SetBitmapIds(terrainIds_);
}

MapBox DisplayMap::ComputeBox(double latitude, double longitude, double metres) {
    double a = 0.0;
    // The distance becomes an angle in degrees: 111319 metres give about 1. A distance that is
    // NaN, not positive, or an earth radius or more leaves 0, and away from the poles the box then
    // shrinks to a point.
    if (metres == metres && metres > 0.0 && metres < kEarthRadius) a = std::asin(metres / kEarthRadius) * kDegreesPerRadian;
    // A degree of longitude shrinks with the cosine of the latitude.
    const double c = std::cos(latitude / kDegreesPerRadian);
    // At latitude 60 the cosine is 0.5, so 1 degree of height becomes 2 degrees of width to each
    // side. Close to a pole the cosine nears 0 and the division would run away, so the box takes
    // the whole circle.
    double w = c > 1e-6 ? a / c : 180.0;
    // Written as a negation so that a NaN width also ends at 180.
    if (!(w <= 180.0)) w = 180.0;
    MapBox box;
    box.north = latitude + a;
    box.south = latitude - a;
    box.west = longitude - w;
    box.east = longitude + w;
    return box;
}

bool DisplayMap::IsValidPosition(double latitude, double longitude) {
    // A NaN fails each of these comparisons, so the negated test rejects it together with values
    // out of range.
    if (!(latitude >= -89.999 && latitude <= 89.999 && longitude >= -189.999 && longitude <= 189.999)) return false;
    // Both coordinates at zero count as no position; a point with just one of them at zero, on the
    // equator or the prime meridian, is accepted.
    return !(std::fabs(latitude) < 1e-7 && std::fabs(longitude) < 1e-7);
}

void DisplayMap::UpdateGeometry(const MapUpdate& u) {
    base_ = u.display;
    display_ = u.display;
    centreX_ = u.centreX;
    centreY_ = u.centreY;
    rangePixels_ = u.rangePixels;
    range_ = u.range;
    // The substitute lies below the -400 at which Update turns the rings red, so a map without a
    // usable up direction shows it by their colour.
    up_ = FiniteOr(u.up, -401.0);
    map_.SetScreen(rangePixels_, centreX_, centreY_);
    const double lat = FiniteOr(u.latitude);
    const double lon = FiniteOr(u.longitude);
    // LonLat takes the longitude first, the reverse of the parameter order used by the methods
    // here.
    map_.SetCentre(LonLat{lon, lat});
    centre_ = LonLat{lon, lat};
    rangeMetres_ = range_ * kMetresPerNm;
    // Database symbols are searched for 20 percent beyond the shown range, so those just outside
    // it still become candidates. The route has its own box of fixed size, independent of the
    // range.
    selectionBox_ = ComputeBox(lat, lon, rangeMetres_ * 1.2);
    routeBox_ = ComputeBox(lat, lon, kRouteBoxMetres);
}

void DisplayMap::SetGeometry(const MapUpdate& u) {
    // The snapshot is taken before the geometry, as in Update; without a shared block the previous
    // snapshot values stay.
    if (GetSharedBlock()) UpdateFromBlock(GetSharedBlock());
    UpdateGeometry(u);
}

bool DisplayMap::ProjectPoint(MapPoint& point, bool clip) const { return map_.ProjectPolar(point, clip); }

draw::Point DisplayMap::ProjectLatLon(double latitude, double longitude) const {
    MapPoint p;
    p.range = rangeMetres_;
    p.position = LonLat{longitude, latitude};
    p.up = up_;
    // The point (0, 0) stands for "not projected", for NaN coordinates as well as for a refused
    // projection. Callers test for it before drawing, so a symbol that truly falls on that pixel
    // is left out too.
    if (!(latitude == latitude) || !(longitude == longitude) || !map_.ProjectPolar(p, false)) return draw::Point{0, 0};
    return draw::Point{p.x, p.y};
}

// A negative override follows the snapshot's intercept flag; 0 forces guidance off and a positive
// value forces it on.
bool DisplayMap::Guidance() const { return guidanceOverride_ >= 0 ? guidanceOverride_ != 0 : IsInterceptShown(); }

// Most of the map is black between its symbols, which move little from one
// frame to the next: once the background was cleared whole, only the tiles
// written since are cleared. Whatever wrote there since (the symbols, the
// terrain picture, another page's drawing) stamped what it wrote.
void DisplayMap::ClearBackground(const draw::Rect& background) { clear_.Clear(*base_, background, Black); }

void DisplayMap::Update(const MapUpdate& u) {
    const void* block = GetSharedBlock();
    // The terrain picture exists only for the maps that paint it.
    if (!terrain_ && !planMode_ && u.display && u.display->GetDC()) {
        terrain_ = std::make_unique<EgpwsMap>();
        terrain_->SetBitmapIds(terrainIds_);
        terrain_->SetDisplay(u.display);
        terrain_->Initialise(GetTerrainBlock(), block, u.centreX, u.centreY, u.rangePixels, u.display->GetDC());
    }
    if (block) UpdateFromBlock(block);
    UpdateGeometry(u);
    const int side = GetSide();
    // The flag is indexed by side. Without a shared block the test stops before the read and the
    // result is false.
    secondaryShown_ = block && static_cast<const unsigned char*>(block)[kSecondaryShown + static_cast<std::size_t>(side)];
    if (!base_) return;
    const draw::Colour ringColour = up_ <= -400.0 ? Red : White;
    // The clear below is this frame's: the rings, drawn first after it, may
    // be left where they lie.
    if (u.background) rings_.Prepare(base_->GetDC(), RingKey(ringColour));
    // The terrain gets the background rectangle and draws before the clear below, which runs only
    // if the rectangle is still not empty afterwards.
    if (terrain_ && !planMode_ && u.mapAvailable && GetTerrainData()[21]) {
        TerrainDrawRequest t;
        t.arc = arcMode_ ? 1 : 0;
        t.up = up_;
        t.heading = FiniteOr(u.rawHeading);
        t.rangeMetres = rangeMetres_;
        t.rangeNm = range_;
        t.map = &map_;
        t.background = u.background;
        terrain_->Draw(t, GetTerrainData());
    }
    // Emptying the caller's rectangle after the clear keeps the same background from being cleared
    // a second time, which would wipe what has been drawn since.
    if (u.background && !u.background->IsEmpty()) {
        ClearBackground(*u.background);
        *u.background = draw::Rect{};
    }
    curveRangeLimit_ = arcMode_ ? 80 : 40;
    DrawRangeRings(ringColour);
    ClearMapPartial();
    const bool available = u.mapAvailable != 0;
    // Plan mode goes on without an available map: it still shows constraints, route and extras,
    // but the database symbols and tuned navaids need the map. The other modes show the message in
    // place of all of these.
    if (!available && !planMode_) {
        DrawMapNotAvail();
    } else {
        if (available) {
            if (u.showAirports) DrawAirports();
            if (u.showWaypoints) DrawWaypoints();
            if (u.showVors) DrawVors(true);
            if (u.showNdbs) DrawVors(false);
            DrawTunedNavaids();
        }
        if (u.showConstraints) DrawConstraints();
        DrawRoute();
        DrawFmsExtras();
        DrawLevelOffSymbol();
    }
    DrawRangeChange();
    DrawRadioDataMap();
    // Plan mode has no bearing pointers, and further down no arc point, intercept or traffic
    // either.
    if (!planMode_) {
        MapPointerRecord r;
        r.display = base_;
        r.up = up_;
        r.outerRadius = rangePixels_;
        r.innerRadius = rangePixels_ / 2;
        r.centreX = centreX_;
        r.centreY = centreY_;
        r.arc = arcMode_ ? 1 : 0;
        DrawPointersMap(r);
    }
    ToWaypointOutput to;
    if (GetToWaypoint(to)) {
        ToWaypointRecord r;
        std::memcpy(r.name, to.name, sizeof r.name);
        std::memcpy(r.time, to.time, sizeof to.time);
        r.bearing = to.bearing;
        r.distance = to.distance;
        r.trueReference = to.trueReference;
        toWaypoint_.Draw(r);
    }
    if (!Guidance() && !planMode_) DrawArcPoint();
    DrawApproachLabel();
    if (!planMode_) {
        DrawInterceptPoint();
        DrawTraffic(up_, rangeMetres_);
    }
}

// ---- Range rings ----

draw::Point DisplayMap::Polar(int radius, double degrees) const {
    // PolarToXY gives an offset from the origin, which is then moved to the map centre. Angles
    // here are in degrees and are converted to radians for the call.
    draw::Point p;
    BaseDisplay::PolarToXY(p, radius, degrees / kDegreesPerRadian);
    return draw::Point{Sum(centreX_, p.x), Sum(centreY_, p.y)};
}

const std::vector<std::int64_t>& DisplayMap::RingKey(draw::Colour colour) {
    // The key lists each value PaintRangeRings depends on. If the painting comes to use another
    // one, it must be added here, or kept rings would stay on screen after that value changes.
    ringKey_.assign({arcMode_, range_, rangePixels_, centreX_, centreY_, colour, tickHalf_});
    return ringKey_;
}

void DisplayMap::DrawRangeRings(draw::Colour colour) {
    // The rings follow from the range and its radius only: they keep their
    // pixels while those stay.
    RingKey(colour);
    const int reach = rangePixels_ + ScaleLength(60);
    const draw::Rect area{centreX_ - reach, centreY_ - reach, centreX_ + reach, centreY_ + reach};
    rings_.Draw(base_->GetDC(), ringKey_, area, [this, colour] { PaintRangeRings(colour); });
    // Put back, the rings leave the text opaque as drawing them does.
    if (rings_.IsKept() && (arcMode_ || range_ > 3)) base_->SetOpaqueText();
}

void DisplayMap::PaintRangeRings(draw::Colour colour) {
    if (arcMode_) {
        DrawArcRangeRings(range_, rangePixels_, colour);
        return;
    }
    // Up to range 5 the half-range ring is a set of twelve ticks; above that it is a dashed
    // circle, with the same start and end point to ask for the full turn.
    if (range_ > 5) {
        const int r = rangePixels_ / 2;
        const draw::Rect box{centreX_ - r, centreY_ - r, centreX_ + r, centreY_ + r};
        const draw::Point corner{box.left, box.top};
        base_->DrawDashedArc(box, corner, corner, 1, colour);
    } else {
        DrawRingTicks(2, colour, false);
    }
    // Range 40 gives the labels 20 and 40. Range 5 halves to 2 in integers, which DrawRangeLabel
    // leaves out, so only the 5 appears.
    DrawRangeLabel(range_ / 2, true);
    DrawRangeLabel(range_, false);
}

void DisplayMap::DrawRingTicks(int divisor, draw::Colour colour, bool upperOnly) {
    // A divisor of zero or less counts as 1, which puts the ticks on the outer radius and avoids a
    // division by zero.
    const int r = rangePixels_ / (divisor > 0 ? divisor : 1);
    static constexpr double kUpper[] = {180.0, 120.0, 150.0, 210.0, 240.0};
    // The short set is five ticks, 30 degrees apart from 120 to 240 around the middle at 180; the
    // full set goes round in twelve steps of 30.
    const int n = upperOnly ? 5 : 12;
    for (int i = 0; i < n; ++i) {
        const double a = upperOnly ? kUpper[i] : 30.0 * i;
        const draw::Point p = Polar(r + tickHalf_, a), q = Polar(r - tickHalf_, a);
        base_->DrawLine(p.x, p.y, q.x, q.y, 2, colour);
    }
}

void DisplayMap::DrawArcRangeRings(int range, int radius, draw::Colour colour) {
    // The label places follow the map radius of this frame.
    for (int i = 1; i <= 3; ++i) {
        draw::Point p;
        // The rings lie at one, two and three quarters of the radius. One offset per ring is
        // enough, since the label on the other side uses the same one with x negated.
        BaseDisplay::PolarToXY(p, i * (radius / 4), 125.0 / kDegreesPerRadian);
        ringLabels_[i - 1][0] = p.x;
        ringLabels_[i - 1][1] = p.y;
    }
    ringLabelsReady_ = true;
    static const char* const kFixed[] = {"0.0", "2.5", "5.0", "7.5"};
    base_->SetTransparentText();
    for (int i = 3; i >= 1; --i) {
        const int r = i * (radius / 4);
        // At range 10 the innermost ring is drawn as ticks instead of a dashed arc and carries no
        // label.
        if (range == 10 && i == 1) {
            DrawRingTicks(4, colour, true);
            continue;
        }
        const draw::Rect box{centreX_ - r, centreY_ - r, centreX_ + r, centreY_ + r};
        base_->DrawDashedArc(box, Polar(r, 125.0), Polar(r, -125.0), 1, colour);
        char text[8];
        // Range 10 needs fixed texts because its quarters are not whole: 10 / 4 in integers is 2.
        // Range 80 is computed, with labels 60, 40 and 20 from the outer ring inwards.
        if (range < 11) std::strcpy(text, kFixed[i]);
        else FormatText(text, sizeof text, "%3d", (range / 4) * i);
        const int x = ringLabels_[i - 1][0], y = ringLabels_[i - 1][1];
        base_->DrawTextXY(Sum(centreX_, -static_cast<long long>(x)), Sum(centreY_, y), text, Black, Cyan, DisplayFont::Small);
        base_->DrawTextXY(Sum(centreX_, x), Sum(centreY_, y), text, Black, Cyan, DisplayFont::Small);
    }
    base_->SetOpaqueText();
}

void DisplayMap::DrawRangeLabel(int value, bool inner) {
    // Returning before the text mode is touched is why DrawRangeRings, when it puts back kept
    // rings, restores opaque text on the rose only for ranges above 3.
    if (value <= 3) return;
    const int R = rangePixels_;
    const int x = inner ? centreX_ - R / 7 : centreX_ - R / 3;
    const int y = inner ? centreY_ + R / 2 - R / 10 : centreY_ + R - R / 7;
    char text[8];
    FormatText(text, sizeof text, "%3d", value);
    base_->SetTransparentText();
    base_->DrawTextXY(x, y, text, Black, Cyan, DisplayFont::Small);
    base_->SetOpaqueText();
}

// ---- Database symbols ----

void DisplayMap::AddCandidate(int& count, const char* ident, double latitude, double longitude, bool symbol) {
    MapPoint p;
    p.range = rangeMetres_;
    p.position = LonLat{longitude, latitude};
    p.up = up_;
    // A point that cannot be projected, or one that comes when the list is full, is dropped and
    // count stays as it is. The entries below count are therefore complete.
    if (!map_.ProjectPolar(p, false) || count >= kMaxCandidates) return;
    MapCandidate& c = candidates_[count];
    CopyField(c.ident, ident, 9);
    c.labelX = Sum(p.x, ScaleLength(5));
    c.labelY = Sum(p.y, ScaleLength(8));
    // Without a symbol position the entry holds zeros. Airports are stored this way, because
    // DrawCandidate places their star at the label position.
    c.symbolX = symbol ? p.x : 0;
    c.symbolY = symbol ? p.y : 0;
    c.firstLetter = c.ident[0];
    c.drawn = 0;
    ++count;
}

void DisplayMap::DrawWaypoints() {
    SearchBox box{selectionBox_.north, selectionBox_.south, selectionBox_.west, selectionBox_.east};
    // The band from the north edge to the south edge limits which records are looked at, the last
    // index excluded. Each of them must still pass the box test.
    const int first = fixes_.GetBandStart(box.north), last = fixes_.GetBandEnd(box.south);
    drawListCount_ = 0;
    int count = 0;
    FixRecord fix;
    for (int k = first; k < last && count < kMaxCandidates; ++k)
        if (fixes_.GetFixInBox(box, k, &fix)) AddCandidate(count, fix.name, fix.latitude, fix.longitude, true);
    PlaceLabels(count, 4);
}

void DisplayMap::DrawVors(bool vor) {
    SearchBox box{selectionBox_.north, selectionBox_.south, selectionBox_.west, selectionBox_.east};
    const int first = navaids_.GetBandStart(box.north), last = navaids_.GetBandEnd(box.south);
    drawListCount_ = 0;
    int count = 0;
    NavAid n;
    for (int k = first; k < last && count < kMaxCandidates; ++k) {
        const bool in = vor ? navaids_.GetVorInBox(box, k, &n) : navaids_.GetNdbInBox(box, k, &n);
        if (!in) continue;
        // The field holds at most four characters and need not end in a 0, so it is copied before
        // it is used as text.
        char ident[6];
        CopyField(ident, n.ident, 4);
        AddCandidate(count, ident, n.latitude, n.longitude, true);
    }
    PlaceLabels(count, vor ? 3 : 2);
}

void DisplayMap::DrawAirports() {
    SearchBox box{selectionBox_.north, selectionBox_.south, selectionBox_.west, selectionBox_.east};
    int count = 0;
    AirportRecord a;
    // Airports have no latitude band to narrow the search, so the loop tests them all until the
    // list is full.
    const int n = airports_.GetNumberOfAirports();
    for (int i = 0; i < n && count < kMaxCandidates; ++i) {
        if (!airports_.IsAirportInBox(box, i, &a)) continue;
        char ident[6];
        CopyField(ident, a.ident, 4);
        AddCandidate(count, ident, a.latitude, a.longitude, false);
    }
    PlaceLabels(count, 1);
}

int DisplayMap::PlaceLabels(int count, int kind) {
    int drawn = 0, letter = 0;
    bool limit = false;
    // Each sweep draws the candidates that begin with one character: with BAKER, ALPHA and ABLE in
    // the list, the first draws ALPHA and ABLE, the second BAKER. When the label limit is reached,
    // it is the later letters that go without. An ident that begins with a character outside
    // kLetterOrder matches no sweep.
    for (int sweep = 0; sweep < kLetters && !limit && drawn < count && letter < kLetters; ++sweep) {
        for (int j = 0; j < count; ++j) {
            if (LabelLimitReached(drawn)) break;
            MapCandidate& c = candidates_[j];
            if (c.drawn || c.firstLetter != kLetterOrder[letter]) continue;
            DrawCandidate(c, kind);
            c.drawn = 1;
            ++drawn;
        }
        ++letter;
        limit = LabelLimitReached(drawn);
    }
    // Airports leave the count of the draw list as it was; the other kinds replace it with the
    // number they drew.
    if (kind != 1) drawListCount_ = drawn;
    return drawn;
}

void DisplayMap::DrawCandidate(const MapCandidate& c, int kind) {
    if (!base_) return;
    base_->DrawTextXY(c.labelX, c.labelY, c.ident, Black, Magenta, DisplayFont::Small);
    switch (kind) {
        case 1: DrawStar(c.labelX, c.labelY, Magenta); break;
        case 3: DrawVorSymbol(c.symbolX, c.symbolY, Magenta); break;
        // Kinds 2 and 4, the NDBs and the waypoints, share the triangle.
        default: DrawTriangleSymbol(c.symbolX, c.symbolY, Magenta); break;
    }
}

void DisplayMap::DrawStar(int x, int y, draw::Colour colour) {
    const int a = Trunc(10 * symbolScale_), d = Trunc(5 * symbolScale_);
    base_->DrawLine(x - a, y, x + a, y, symbolWidth_, colour);
    base_->DrawLine(x, y - a, x, y + a, symbolWidth_, colour);
    base_->DrawLine(x - d, y - d, x + d, y + d, symbolWidth_, colour);
    base_->DrawLine(x - d, y + d, x + d, y - d, symbolWidth_, colour);
}

void DisplayMap::DrawTriangleSymbol(int x, int y, draw::Colour colour) {
    const int h = Trunc(5 * symbolScale_);
    base_->DrawLine(x, y - h, x + h, y + h, symbolWidth_, colour);
    base_->DrawLine(x, y - h, x - h, y + h, symbolWidth_, colour);
    base_->DrawLine(x - h, y + h, x + h, y + h, symbolWidth_, colour);
}

void DisplayMap::DrawVorSymbol(int x, int y, draw::Colour colour) {
    const int a = Trunc(8 * symbolScale_), r = Trunc(6 * symbolScale_);
    base_->DrawLine(x, y - a, x, y + a, symbolWidth_, colour);
    base_->DrawLine(x - a, y, x + a, y, symbolWidth_, colour);
    base_->DrawCircle(x, y, r, symbolWidth_, colour);
}

void DisplayMap::DrawTunedNavaids() {
    const unsigned char* block = static_cast<const unsigned char*>(GetSharedBlock());
    if (!block) return;
    const unsigned char* nd = block + DuRecord::NdOffset(GetSide());
    for (int i = 0; i < 2; ++i) {
        // The two receivers' entries lie 32 bytes apart in the side's ND record: the database
        // index at 104 and 136, the kind at 92 and 124. A negative index means there is nothing to
        // draw for that receiver.
        const std::int32_t index = GetField<std::int32_t>(nd, 104 + 32 * static_cast<std::size_t>(i));
        const std::int32_t kind = GetField<std::int32_t>(nd, 92 + 32 * static_cast<std::size_t>(i));
        NavAid n;
        if (index < 0 || !navaids_.GetNavAid(index, &n)) continue;
        const draw::Point p = ProjectLatLon(n.latitude, n.longitude);
        if (p.x == 0 && p.y == 0) continue;
        char ident[6];
        CopyField(ident, n.ident, 4);
        base_->DrawTextXY(Sum(p.x, ScaleLength(5)), Sum(p.y, ScaleLength(8)), ident, Black, Cyan, DisplayFont::Small);
        if (kind == 1) DrawVorSymbol(p.x, p.y, Cyan);
        else DrawTriangleSymbol(p.x, p.y, Cyan);
    }
}

// ---- Constraints ----

void DisplayMap::DrawConstraints() {
    const int count = GetRoutePointCount();
    // The first route point is passed over, and labels begin with the second.
    for (int i = 1; i < count; ++i) {
        FmsNdWaypointRecord p;
        if (!GetRoutePoint(i, p) || HasNoConstraintLabel(p.type)) continue;
        const int dx = ScaleLength(5);
        // Each label drawn moves the next one down by 14 pixels, so a missing field leaves no gap:
        // with an altitude and a speed but no time, the speed takes the second line.
        int dy = ScaleLength(38);
        draw::Colour colour = 0;
        bool any = false;
        char text[12];
        CopyField(text, p.altitude, sizeof p.altitude);
        if (text[0]) {
            colour = DrawConstraintText(p, dx, dy, text);
            dy += 14;
            any = true;
        }
        CopyField(text, p.eta, sizeof p.eta);
        // The first character of the time is not shown, so at least two are needed, and a leading
        // # suppresses the label.
        if (std::strlen(text) >= 2 && text[0] != '#') {
            colour = DrawConstraintText(p, dx, dy, text + 1);
            dy += 14;
            any = true;
        }
        char speed[8];
        CopyField(speed, p.speed, sizeof p.speed);
        if (speed[0]) {
            FormatText(text, 8, "%s KT", speed);
            colour = DrawConstraintText(p, dx, dy, text);
            dy += 14;
            any = true;
        }
        // The circle takes the colour of the last label drawn, so a speed decides over a time and
        // a time over an altitude.
        if (any) {
            const draw::Point c = ProjectLatLon(p.savedLatitude, p.savedLongitude);
            if (c.x != 0 || c.y != 0) base_->DrawCircle(c.x, c.y, ScaleLength(16), 1, colour);
        }
    }
}

draw::Colour DisplayMap::DrawConstraintText(const FmsNdWaypointRecord& p, int dx, int dy, const char* in) {
    char text[12];
    CopyField(text, in, sizeof text - 1);
    draw::Colour colour = Magenta;
    // A marker anywhere turns the colour; the first character becomes its
    // sign (blank, plus, minus), the last marker found deciding.
    auto classify = [&](const char* marks, draw::Colour c) {
        bool found = false;
        static constexpr char kSigns[3] = {' ', '+', '-'};
        for (int m = 0; m < 3; ++m)
            if (std::strchr(text, marks[m])) {
                text[0] = kSigns[m];
                found = true;
            }
        if (found) colour = c;
        return found;
    };
    // Amber marks are tried only if no white one was found, and text without marks stays magenta
    // and unchanged. "^5000" becomes "+5000" in white, "~3000" becomes "-3000" in amber.
    if (!classify("!^&", White)) classify(";:~", Amber);
    const draw::Point c = ProjectLatLon(p.savedLatitude, p.savedLongitude);
    if (c.x == 0 && c.y == 0) return colour;
    base_->DrawTextXY(Sum(c.x, dx), Sum(c.y, dy), text, Black, colour, DisplayFont::Small);
    return colour;
}

void DisplayMap::DrawMapNotAvail() {
    // In arc mode the message goes to the middle of the area given to SetMapArea instead of the
    // map centre.
    const draw::Point p{centreX_, arcMode_ ? verticalCentre_ : centreY_};
    base_->DrawCentredText(p, "MAP NOT AVAIL", Black, Red, DisplayFont::Ecam);
}

void DisplayMap::DrawRangeChange() {
    // The map's first paint is no change of range: "MODE CHANGE" stands then
    // (on the rose pages at the same place).
    if (rangeMemory_.SetInt(range_).Changed() && rangeSeen_) rangeChangeCount_ = 15;
    rangeSeen_ = true;
    // Counting down before the test means that a start at 15 shows the text in 14 paints, the one
    // that noticed the change included. Another change in that time starts the count again.
    if (rangeChangeCount_ > 0) --rangeChangeCount_;
    if (rangeChangeCount_ > 0)
        base_->DrawCentredText(draw::Point{centreX_, centreY_ - ScaleLength(100)}, "RANGE CHANGE", Black, Green,
                               DisplayFont::Title);
}

// ---- Cross-track error and traffic ----

void DisplayMap::DrawCrossTrack() {
    if (!base_) return;
    const double e = GetCrossTrackError();
    if (!(e == e) || std::fabs(e) > 999.0) return;
    const std::int32_t approach = GetApproachType();
    const int y = centreY_ + ScaleLength(20);
    char text[12];
    // For approach type 3 with the bus byte clear, small errors matter: the value is shown even
    // near zero, and below 0.2 with a second decimal. 0.15 reads "0.15", 0.34 reads "0.3".
    if (approach == 3 && !GetBusByte()) {
        const double a = std::fabs(e);
        FormatText(text, sizeof text, a >= 0.2 ? "%3.1f" : "%3.2f", a);
        const int x = e > 0.0 ? centreX_ + ScaleLength(50) : centreX_ - ScaleLength(50);
        base_->DrawTextXY(x, y, text, Black, Green, DisplayFont::Small);
        return;
    }
    // In the other cases an error strictly within 0.1 is not shown, and one above 2 turns yellow.
    // A positive error stands right of the centre, a negative one left.
    if (e > -0.1 && e < 0.1) return;
    FormatText(text, sizeof text, "%3.1f", std::fabs(e));
    const int x = e > 0.0 ? centreX_ + ScaleLength(50) : centreX_ - ScaleLength(50);
    base_->DrawTextXY(x, y, text, Black, std::fabs(e) > 2.0 ? Yellow : Green, DisplayFont::Small);
}

void DisplayMap::DrawTraffic(double up, double rangeMetres) {
    threatPresentBefore_ = threatPresent_;
    const std::uint8_t* options = GetTcasOptions();
    if (!base_ || !options[3]) return;
    traffic_.SetOptions(options);
    // With threats only, the symbols come from the paint after a TA or RA arrives.
    const bool draw = !options[8] || threatPresent_;
    // The flag is found anew on each paint, after the previous paint's value has decided whether
    // to draw. The loop therefore runs through the slots even when nothing is drawn; leaving early
    // would mean a new threat never showed.
    threatPresent_ = false;
    for (int k = 0; k < kTrafficSlots; ++k) {
        const NdTrafficRecord& t = GetTraffic(k);
        const std::uint32_t state = GetField<std::uint32_t>(t.bytes, 4);
        if (!t.bytes[0] || (state != 0 && state != 5)) continue;
        const std::uint32_t threat = GetField<std::uint32_t>(t.bytes, 40);
        // The threat is noted before the position is checked, so an intruder that cannot be
        // projected still brings the symbols up on the next paint.
        if (threat == 1 || threat == 2) threatPresent_ = true;
        MapPoint p;
        p.range = rangeMetres;
        p.up = up;
        // Latitude comes before longitude in the record, at 24 and 28, and the second position
        // follows in the same order at 32 and 36. The line to it needs option byte 2 and a usable
        // projection of both ends.
        p.position = LonLat{GetField<float>(t.bytes, 28), GetField<float>(t.bytes, 24)};
        if (!std::isfinite(p.position.latitude) || !std::isfinite(p.position.longitude) || !map_.ProjectPolar(p, false))
            continue;
        if (!draw) continue;
        traffic_.Draw(p.x, p.y, t.bytes);
        if (!options[2]) continue;
        MapPoint q = p;
        q.position = LonLat{GetField<float>(t.bytes, 36), GetField<float>(t.bytes, 32)};
        if (std::isfinite(q.position.latitude) && std::isfinite(q.position.longitude) && map_.ProjectPolar(q, false))
            traffic_.DrawLine(p.x, p.y, q.x, q.y);
    }
    // The row is drawn after the slots whether or not they held an intruder, but not when option
    // byte 3 is clear, as the method has then already returned.
    DrawReceptionRow();
}
