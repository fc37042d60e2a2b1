// The map engine: the label limit with its letter order, the selection box
// widened with the latitude, the positions that count as missing, the
// range-change message, and the route's legs (styles, a discontinuity
// breaking the chain, the far-away point, legs on the Greenwich meridian)
// and the cross-track text, drawn on the real drawing base.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BlockField.h"
#include "DisplayMap.h"
#include "DuRecord.h"
#include "FmsNdBlock.h"
#include "NdFixture.h"

using namespace DisplayColour;

namespace {
// The same fields as the page base reads. The block has room for one waypoint record at a time, so
// a route of several points needs as many updates.
constexpr std::size_t kCount = 95832, kCounter = 95928, kRecord = 95936;

// The map draws through the scaled base and takes its route and traffic from DisplayBaseHsi's
// static data. A second DisplayMap made inside a test therefore shows the route that was sent
// through this one.
struct MapFixture : NdFixture {
    DisplayMap map;

    MapFixture() {
        map.Initialise(kScale, &scaled);
        map.SetSide(0);
        DisplayBaseHsi::SetBlock(block.data());
    }
    // An empty plan is sent so that the next test does not start with this test's route. It has to
    // happen in the destructor's body, while map and block still exist.
    ~MapFixture() override { SendRoute({}); }

    // The range in NM spans rangePixels: at 40 NM a mile is 3.5 pixels, so 0.2 degree of latitude,
    // 12 NM, is 42 pixels. With available at 0 the map shows its red message in place of the
    // symbols, while the range rings are still drawn.
    MapUpdate Geometry(double lat, double lon, std::uint16_t range, std::uint8_t available = 1) {
        MapUpdate u;
        u.centreX = u.centreY = 185;
        u.rangePixels = 140;
        u.latitude = lat;
        u.longitude = lon;
        u.up = 0.0;
        u.range = range;
        u.mapAvailable = available;
        u.display = &scaled;
        return u;
    }

    // A whole route set, one record per flight-management run.
    void SendRoute(std::initializer_list<FmsNdWaypointRecord> points) {
        // The counter is static because the route buffer outlives the fixture. Counted per fixture
        // it would start again at the same value, and a new test's plan could carry the counter of
        // an old one.
        static std::uint32_t counter = 100;
        ++counter;
        const int n = static_cast<int>(points.size());
        SetField<std::uint32_t>(block.data(), kCounter, counter);
        SetField<std::int16_t>(block.data(), FmsNdBlock::kOffset + 272, static_cast<std::int16_t>(n));
        SetField<std::int16_t>(block.data(), kCount, static_cast<std::int16_t>(n));
        int slot = 0;
        // The point is copied and its index overwritten with its place in the list, so the order
        // of the argument is the order of the route. The update inside the loop has to take up the
        // record before the next one replaces it.
        for (FmsNdWaypointRecord r : points) {
            r.index = static_cast<std::uint16_t>(slot++);
            std::memcpy(block.data() + kRecord, &r, sizeof r);
            map.UpdateFromBlock(block.data());
        }
        // For an empty list the loop does not run, and without this update the new counter and the
        // count of 0 would not be read.
        if (n == 0) map.UpdateFromBlock(block.data());
    }

    // The id comes from the first two characters of the ident, so "AAA" gives 65 * 7 + 65 = 520.
    // Idents that begin alike share an id, and a test that looks a point up by id sets its own.
    // The ident must not be empty, since its second byte is read.
    static FmsNdWaypointRecord Point(const char* ident, float lat, float lon, std::uint32_t type = 2) {
        FmsNdWaypointRecord r{};
        std::snprintf(r.ident, sizeof r.ident, "%s", ident);
        r.uniqueId = static_cast<std::uint16_t>(ident[0] * 7 + ident[1]);
        r.latitude = r.savedLatitude = lat;
        r.longitude = r.savedLongitude = lon;
        // No turn: the legs run from point to point.
        r.auxPosition[0] = r.auxPosition[4] = lon;
        r.auxPosition[1] = r.auxPosition[5] = lat;
        r.auxPosition[2] = lon;
        r.auxPosition[3] = lat;
        r.type = type;
        return r;
    }

    int Count(draw::Colour c, const draw::Rect& r) const { return Of(c, r).count; }
};

// A candidate is built from zeros, which also clears the drawn mark of the case before.
// firstLetter has to be set along with the ident, since the label order is tested by first letter.
// The positions run down a diagonal and stay on it from 10 to 309.
void Fill(MapCandidate* c, int at, const char* ident) {
    std::memset(&c[at], 0, sizeof c[at]);
    std::snprintf(c[at].ident, sizeof c[at].ident, "%s", ident);
    c[at].firstLetter = c[at].ident[0];
    c[at].labelX = c[at].symbolX = 10 + at % 300;
    c[at].labelY = c[at].symbolY = 10 + at % 300;
}
}  // namespace

// The limit is 101 labels. With 10 A and 150 B all of A is drawn, which leaves 91 for B. Exactly
// 101 candidates are all drawn and still count as a partial map, while 100 do not.
TEST_F(MapFixture, LabelsStopAtTheLimitInLetterOrder) {
    struct Case {
        const char* name;
        int as, bs;      // candidates starting with A, then with B
        int drawn;
        bool partial;
        int firstBsDrawn;  // the B candidates drawn are the first ones
    };
    const Case cases[] = {
        {"150 B after 10 A", 10, 150, 101, true, 91},
        {"exactly 101", 0, 101, 101, true, 101},
        {"100", 0, 100, 100, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapCandidate* k = map.GetCandidates();
        int n = 0;
        // The B candidates are stored in front of the A ones. If labels were placed by slot, the
        // first 101 B would use up the limit and no A would be drawn.
        for (int i = 0; i < c.bs; ++i) Fill(k, n++, "BXX");
        for (int i = 0; i < c.as; ++i) Fill(k, n++, "AXX");
        // The flag is cleared for each case, since the last one expects it to be false after two
        // cases that set it.
        map.ClearMapPartial();
        EXPECT_EQ(map.PlaceLabels(n, 4), c.drawn);
        EXPECT_EQ(map.IsMapPartial(), c.partial);
        // Within one letter the slot order decides: in the first case B slots 0 to 90 are drawn
        // and 91 to 149 are not.
        for (int i = 0; i < c.bs; ++i) EXPECT_EQ(k[i].drawn != 0, i < c.firstBsDrawn) << i;
        for (int i = c.bs; i < n; ++i) EXPECT_TRUE(k[i].drawn) << i;
    }
    // Digits and small letters are never drawn; '*' and '!' come after Z.
    MapCandidate* k = map.GetCandidates();
    Fill(k, 0, "1AB");
    Fill(k, 1, "abc");
    Fill(k, 2, "!XX");
    Fill(k, 3, "*XX");
    Fill(k, 4, "ZXX");
    // Five candidates give three labels; the digit and the small letter are left out of the count
    // as well as of the drawing.
    EXPECT_EQ(map.PlaceLabels(5, 4), 3);
    EXPECT_FALSE(k[0].drawn);
    EXPECT_FALSE(k[1].drawn);
    EXPECT_TRUE(k[2].drawn && k[3].drawn && k[4].drawn);
}

TEST(MapBoxTest, LongitudeWidensWithLatitude) {
    // The box reaches 1.2 times the range, here 48 NM. Its half height is the arc sine of that
    // distance over the earth's radius, about 0.798 degree.
    const double m = 40 * DisplayMap::kMetresPerNm * 1.2;
    const double a = std::asin(m / 6378137.0) * 57.29577951308232;
    EXPECT_NEAR(a, 0.798, 0.001);
    struct Case {
        double latitude, halfWidth;
    };
    // The half width is the half height divided by the cosine of the latitude: at 60 degrees the
    // cosine is 0.5 and the width doubles, north or south. At the pole the cosine goes to 0, and
    // the width is limited to 180 degrees.
    const Case cases[] = {{0.0, a}, {60.0, 2.0 * a}, {-60.0, 2.0 * a}, {90.0, 180.0}};
    for (const Case& c : cases) {
        const MapBox b = DisplayMap::ComputeBox(c.latitude, 10.0, m);
        EXPECT_NEAR(b.north - c.latitude, a, 1e-9) << c.latitude;
        EXPECT_NEAR(b.east - 10.0, c.halfWidth, 1e-6) << c.latitude;
        EXPECT_NEAR(10.0 - b.west, c.halfWidth, 1e-6) << c.latitude;
    }
    // A distance of 7000 km is more than the earth's radius of 6378 km, so the arc sine has no
    // value. The box then shrinks to the centre itself, as it does for a distance that is not a
    // number.
    const MapBox none = DisplayMap::ComputeBox(51.0, 0.0, 7e6);
    EXPECT_EQ(none.north, 51.0);
    const MapBox bad = DisplayMap::ComputeBox(51.0, 0.0, std::nan(""));
    EXPECT_EQ(bad.east, 0.0);
}

TEST(MapPositionTest, OnlyZeroNorthZeroEastIsMissing) {
    struct Case {
        double lat, lon;
        bool valid;
    };
    // A zero in one coordinate is a real position, on the equator or on the Greenwich meridian.
    // Refused are both zeros together, a latitude of 90, a longitude beyond 180, and a value that
    // is not a number.
    const Case cases[] = {{51.5, 0.0, true},  {0.0, 10.0, true},   {0.0, 0.0, false},   {51.5, -0.46, true},
                          {90.0, 0.0, false}, {10.0, 190.0, false}, {std::nan(""), 1.0, false}};
    for (const Case& c : cases) EXPECT_EQ(DisplayMap::IsValidPosition(c.lat, c.lon), c.valid) << c.lat << " " << c.lon;
}

TEST_F(MapFixture, RangeChangeShowsOnFourteenPaints) {
    const draw::Rect text{60, 185 - S(100) - 20, 310, 185 - S(100) + 20};
    // This paint makes 40 NM the known range, so that the first paint of the loop, at 80, is the
    // change. The map is not available, which keeps green route symbols out of the rectangle.
    map.Update(Geometry(51.0, 1.0, 40, 0));
    int shown = 0, first = -1, last = -1;
    for (int paint = 0; paint < 20; ++paint) {
        Clear();
        map.Update(Geometry(51.0, 1.0, 80, 0));
        if (Count(Green, text) > 0) {
            ++shown;
            if (first < 0) first = paint;
            last = paint;
        }
    }
    // Fourteen paints with ink, the first 0 and the last 13, can only be one unbroken run; the
    // count alone would also accept a message that flickers.
    EXPECT_EQ(shown, 14);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 13);
    // The map is not available: the red message, no symbols.
    EXPECT_GT(Of(Red).count, 0);
}

TEST_F(MapFixture, RouteLegsByGuidanceDiscontinuityAndDistance) {
    // Three points going north along the Greenwich meridian, then a
    // discontinuity, then one further point.
    SendRoute({Point("FROM", 51.0f, 0.0f), Point("AAA", 51.2f, 0.0f), Point("BBB", 51.4f, 0.0f),
               Point("DISC", 0.0f, 0.0f, 4), Point("CCC", 51.5f, 0.3f), Point("END", 51.6f, 0.3f)});
    // Each later step depends on the whole route being published, so the test stops here if it is
    // not.
    ASSERT_EQ(DisplayBaseHsi::GetRoutePointCount(), 6);
    struct Case {
        bool guidance;
        bool solid;
    };
    // Past the range-change message of the first paints.
    for (int i = 0; i < 15; ++i) map.Update(Geometry(51.2, 0.0, 40));
    // The same route is painted twice: with guidance the leg has to be solid, without it broken
    // and at most one pixel wide in a row.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.guidance ? "guidance" : "no guidance");
        map.SetGuidance(c.guidance);
        Clear();
        map.Update(Geometry(51.2, 0.0, 40));
        // The positions are projected after the paint, with the geometry that paint used. AAA and
        // BBB are 42 pixels apart here, and the rectangle leaves out 8 pixels at either end to
        // keep the symbols of the points out of the count.
        const draw::Point p = map.ProjectLatLon(51.2, 0.0), q = map.ProjectLatLon(51.4, 0.0);
        // The leg AAA to BBB lies on the meridian: a column of green.
        const draw::Rect leg{p.x - 3, q.y + 8, p.x + 4, p.y - 8};
        // rows counts the pixel rows that hold green, widest the most green pixels in one row. A
        // solid leg has ink in each row of the span; a dashed one fills more than a quarter of the
        // rows, but not all.
        int rows = 0, widest = 0;
        for (int y = leg.top; y < leg.bottom; ++y) {
            const int n = Count(Green, draw::Rect{leg.left, y, leg.right, y + 1});
            rows += n > 0;
            widest = n > widest ? n : widest;
        }
        const int span = leg.bottom - leg.top;
        if (c.solid) {
            EXPECT_EQ(rows, span);
        } else {
            EXPECT_GT(rows, span / 4);
            EXPECT_LT(rows, span);
            EXPECT_LE(widest, 1);
        }
        // No leg from BBB across the discontinuity to CCC.
        const draw::Point r = map.ProjectLatLon(51.5, 0.3);
        const draw::Point mid{(q.x + r.x) / 2, (q.y + r.y) / 2};
        EXPECT_EQ(Count(Green, draw::Rect{mid.x - 3, mid.y - 3, mid.x + 4, mid.y + 4}), 0);
        // The TO point's symbol is white.
        EXPECT_GT(Count(White, draw::Rect{p.x - 6, p.y - 6, p.x + 7, p.y + 7}), 0);
    }
    picture.SavePng(probe::PictureFolder() + "/nd-map-route.png");

    // A point 411 NM north: no leg, no symbol.
    SendRoute({Point("FROM", 51.0f, 1.0f), Point("AAA", 51.2f, 1.0f), Point("FAR", 51.0f + 411.0f / 60.0f, 1.0f)});
    map.SetGuidance(true);
    Clear();
    map.Update(Geometry(51.0, 1.0, 40));
    // A leg to the far point would run straight up from AAA and off the picture. The strip checked
    // starts 10 pixels above AAA, clear of its symbol, and goes up to the top edge.
    const draw::Point top = map.ProjectLatLon(51.2, 1.0);
    EXPECT_EQ(Count(Green, draw::Rect{top.x - 3, 0, top.x + 4, top.y - 10}), 0);
}

TEST_F(MapFixture, CrossTrackText) {
    struct Case {
        double error;
        std::int32_t approach;
        const char* text;  // nullptr: nothing
        draw::Colour colour;
        bool right;
    };
    // The sign picks the side: positive values stand right of the centre, negative ones left,
    // written without a sign. An error of 0.05 NM draws nothing, 2.5 NM turns yellow, and with
    // approach type 3 the text has two decimals.
    const Case cases[] = {
        {0.05, 0, nullptr, Green, true},
        {2.5, 0, "2.5", Yellow, true},
        {-1.0, 0, "1.0", Green, false},
        {-0.15, 3, "0.15", Green, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        SetField<std::int32_t>(block.data(), FmsNdBlock::kOffset + 284, c.approach);
        // The field holds metres while the table is in NM, so the value is converted on the way
        // in.
        SetField<float>(block.data(), FmsNdBlock::kOffset + 280, static_cast<float>(c.error * DisplayMap::kMetresPerNm));
        // Only the geometry is set and no map painted, so all the ink in the picture belongs to
        // the cross-track text, and the empty case can test the whole picture.
        map.SetGeometry(Geometry(51.0, 1.0, 40));
        Clear();
        map.DrawCrossTrack();
        const int y = 185 + S(20);
        const int x = c.right ? 185 + S(50) : 185 - S(50);
        if (!c.text) {
            EXPECT_EQ(Ink().count, 0);
            continue;
        }
        EXPECT_TRUE(Shows(draw::Point{x, y}, c.text, c.colour, DisplayFont::Small));
    }
}

namespace {
constexpr std::size_t kBus = DuRecord::kNdAux;  // the captain's bus record

// A traffic set of the given threat classes north of (51, 1): slot 0, the
// others, then slot 0 of the next set completes it.
void SendTraffic(DisplayMap& map, unsigned char* block, std::initializer_list<std::uint32_t> threats) {
    // Slot i lies 0.1 + 0.05 * i degree north of (51, 1): slot 0 is 6 NM and slot 1 is 9 NM away,
    // 21 and about 31 pixels above the centre at 40 NM. The 48 bytes are cleared first, so nothing
    // of the slot before remains.
    auto send = [&](std::int32_t slot, std::uint32_t threat, bool valid) {
        unsigned char* bus = block + kBus + 52;
        std::memset(bus + 20, 0, 48);
        SetField<std::int32_t>(bus, 16, slot);
        bus[20] = valid ? 1 : 0;
        SetField<float>(bus + 20, 24, 51.1f + 0.05f * static_cast<float>(slot));
        SetField<float>(bus + 20, 28, 1.0f);
        SetField<std::uint32_t>(bus + 20, 40, threat);
        map.SetTrafficSlot(bus);
    };
    std::int32_t slot = 0;
    for (std::uint32_t t : threats) send(slot++, t, true);
    // The closing record is itself slot 0 of the next set and is marked not valid. A call with an
    // empty list therefore publishes a set whose one entry shows nothing, which is how the test
    // below cleans up.
    send(0, 0, false);
}
}  // namespace

TEST_F(MapFixture, ThreatsOnlyDrawFromThePaintAfterATrafficAdvisory) {
    block[kBus + 52 + 3] = 1;  // traffic shown
    block[kBus + 52 + 8] = 1;  // threats only
    const draw::Rect area{165, 140, 205, 175};  // about the intruders, inside the half-range ring
    // The result tells whether anything at all was drawn near the intruders, in whatever colour.
    // The area ends 10 pixels above the centre, so ink at the centre itself does not count.
    auto paint = [&] {
        Clear();
        map.Update(Geometry(51.0, 1.0, 40));
        return probe::NotOf(picture, 0, area).count > 0;
    };
    // The traffic set is the process's: every slot without an advisory first,
    // whatever an earlier run left in it.
    SendTraffic(map, block.data(), {3, 3, 3, 3, 3, 3, 3, 3, 3});
    for (int i = 0; i < 15; ++i) map.Update(Geometry(51.0, 1.0, 40));
    // Threat class 3 is no advisory, and with threats only set neither of two paints may draw it.
    // The second paint matters because an advisory takes effect one paint late.
    SendTraffic(map, block.data(), {3, 3});  // no advisory
    EXPECT_FALSE(paint());
    EXPECT_FALSE(paint());
    SendTraffic(map, block.data(), {3, 2});  // a TA arrives
    EXPECT_FALSE(paint()) << "the paint that sees the TA draws nothing yet";
    EXPECT_TRUE(paint());
    // Without the threats-only option every intruder is drawn at once.
    block[kBus + 52 + 8] = 0;
    SendTraffic(map, block.data(), {3});
    EXPECT_TRUE(paint());
    block[kBus + 52 + 3] = 0;
    EXPECT_FALSE(paint());
    SendTraffic(map, block.data(), {});
}

namespace {
// A right-hand racetrack between 51.0 and 51.1 N, inbound along 1.0 E.
FmsNdWaypointRecord Hold(std::uint32_t type, bool firstHidden = false) {
    // Unlike the turn positions, these pairs have the latitude first: start, centre and end of the
    // northern arc, then of the southern one. After the 48 bytes of positions come the radius in
    // metres at 52, the turn direction at 56 and the mark that hides the first arc at 57.
    FmsNdWaypointRecord r = MapFixture::Point("HLD", 51.0f, 1.0f, type);
    const float v[] = {51.1f, 1.0f, 51.1f, 1.05f, 51.1f, 1.1f, 51.0f, 1.1f, 51.0f, 1.05f, 51.0f, 1.0f};
    std::memcpy(r.special, v, sizeof v);
    // The two sides are 0.1 degree of longitude apart, which at 51 degrees north is about 6990 m;
    // half of it is the radius, so the arcs meet the straight sides.
    const float radius = 3494.0f;
    std::memcpy(r.special + 52, &radius, 4);
    r.special[56] = 'R';
    r.special[57] = firstHidden ? 1 : 0;
    return r;
}
}  // namespace

TEST_F(MapFixture, HoldsByTypeAndTheirEntry) {
    const MapUpdate at = Geometry(51.05, 1.25, 10);  // the hold left of the rings
    for (int i = 0; i < 15; ++i) map.Update(at);
    map.SetGuidance(true);
    struct Case {
        const char* name;
        FmsNdWaypointRecord hold;
        draw::Colour colour;
        bool firstArc, secondArc, legs;
    };
    // Type 43 shows its first arc alone, without sides. Type 18 shows the full racetrack. The hold
    // with its first turn hidden keeps the second arc and both sides.
    const Case cases[] = {
        {"MAPPHOLD", Hold(43), White, true, false, false},
        {"TMPHLD", Hold(18), Amber, true, true, true},
        {"HOLD, first turn hidden", Hold(1, true), Green, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendRoute({Point("FROM", 51.05f, 1.4f), c.hold});
        Clear();
        map.Update(at);
        // At 10 NM a mile is 14 pixels, so the radius of 3494 m is about 26 pixels. The top of the
        // northern arc is then 26 pixels above the arc's centre, inside the strip from 5 to 40
        // that is checked, and the southern one mirrors it.
        const draw::Point north = map.ProjectLatLon(51.1, 1.05), south = map.ProjectLatLon(51.0, 1.05);
        const draw::Point west = map.ProjectLatLon(51.05, 1.0), east = map.ProjectLatLon(51.05, 1.1);
        // The arcs bulge beyond the ends; the legs run along the sides.
        EXPECT_EQ(Count(c.colour, draw::Rect{north.x - 20, north.y - 40, north.x + 20, north.y - 5}) > 0, c.firstArc);
        EXPECT_EQ(Count(c.colour, draw::Rect{south.x - 20, south.y + 5, south.x + 20, south.y + 40}) > 0, c.secondArc);
        EXPECT_EQ(Count(c.colour, draw::Rect{west.x - 3, west.y - 10, west.x + 4, west.y + 10}) > 0, c.legs);
        EXPECT_EQ(Count(c.colour, draw::Rect{east.x - 3, east.y - 10, east.x + 4, east.y + 10}) > 0, c.legs);
    }
    picture.SavePng(probe::PictureFolder() + "/nd-map-hold.png");

    // The entry of the TO hold: a direct entry to the south-west while the
    // state is 6 and 5 (the memory holds), gone at 9.
    const float entry[9] = {0.95f, 50.97f, 0.9f, 50.95f, 0.92f, 50.93f, 0.91f, 50.94f, 500.0f};
    // The entry is four longitude and latitude pairs followed by a single value. The check further
    // down uses the second pair, 0.9 E and 50.95 N.
    std::memcpy(block.data() + 95880, entry, sizeof entry);
    SendRoute({Point("FROM", 51.05f, 1.4f), Hold(1)});
    // The points run from the hold's fix to the entry's second position, and the middle of that
    // line is where ink is looked for. It lies south-west of the racetrack, so the hold's own
    // lines do not reach it.
    const draw::Point p0 = map.ProjectLatLon(51.0, 1.0), p2 = map.ProjectLatLon(50.95, 0.9);
    const draw::Point mid{(p0.x + p2.x) / 2, (p0.y + p2.y) / 2};
    // The order of the states belongs to the test: the entry appears with 6, stays with 5 and
    // disappears with 9.
    for (const auto& [state, shown] : {std::pair{6, true}, std::pair{5, true}, std::pair{9, false}}) {
        SetField<std::int32_t>(block.data(), 95876, state);
        Clear();
        map.Update(at);
        EXPECT_EQ(Count(Green, draw::Rect{mid.x - 3, mid.y - 3, mid.x + 4, mid.y + 4}) > 0, shown) << state;
    }
    SetField<std::int32_t>(block.data(), 95876, 0);
}

TEST_F(MapFixture, ConstraintLabelsAndTheirCircle) {
    const MapUpdate at = [&] {
        MapUpdate u = Geometry(51.0, 1.0, 40);
        u.showConstraints = 1;
        return u;
    }();
    for (int i = 0; i < 15; ++i) map.Update(at);
    struct Case {
        const char* name;
        std::uint32_t type;
        const char* altitude;
        const char* speed;
        const char* first;   // nullptr: no label
        const char* second;
        draw::Colour colour, circle;
    };
    // The first character of the altitude selects sign and colour: '~' becomes a minus in amber,
    // '^' a plus in white, and without a marker the text is magenta. The speed line is magenta, so
    // the white altitude with a speed below it still gets a magenta circle.
    const Case cases[] = {
        {"SID with altitude and speed", 0, "FL100", "250", "FL100", "250 KT", Magenta, Magenta},
        {"amber marker", 2, "~5000", "", "-5000", nullptr, Amber, Amber},
        {"white marker, then speed", 2, "^6000", "210", "+6000", "210 KT", White, Magenta},
        {"HOLD carries none", 1, "FL100", "250", nullptr, nullptr, Magenta, Magenta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FmsNdWaypointRecord p = Point("CST", 51.1f, 1.0f, c.type);
        // The terminator is not copied; the record was zeroed in Point, and that ends the text. An
        // empty speed copies nothing and leaves the field empty.
        std::memcpy(p.altitude, c.altitude, std::strlen(c.altitude));
        std::memcpy(p.speed, c.speed, std::strlen(c.speed));
        SendRoute({Point("FROM", 50.9f, 1.0f), p});
        Clear();
        map.Update(at);
        const draw::Point q = map.ProjectLatLon(51.1, 1.0);
        const int x = q.x + S(5), y = q.y + S(38);
        // A small box about the topmost pixel of a circle of radius S(16) round the point. The leg
        // comes in from the south and the label stands below, so neither is expected there.
        const draw::Rect ring{q.x - S(16) - 1, q.y - S(16) - 1, q.x + S(16) + 2, q.y - S(16) + 2};
        // The hold must not show any magenta in the whole picture, neither text nor circle.
        if (!c.first) {
            EXPECT_EQ(Count(Magenta, probe::Whole(picture)), 0);
            continue;
        }
        EXPECT_TRUE(Shows(draw::Point{x, y}, c.first, c.colour, DisplayFont::Small));
        if (c.second) {
            EXPECT_TRUE(Shows(draw::Point{x, y + 14}, c.second, Magenta, DisplayFont::Small));
        }
        EXPECT_GT(Count(c.circle, ring), 0) << "the circle's top in the last line's colour";
    }
}

TEST_F(MapFixture, RangeRingsAndTheirLabels) {
    struct Case {
        const char* name;
        bool arc;
        std::uint16_t range;
        std::vector<std::string> labels;  // at both ends of the ARC rings, once on a rose
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"ARC 40", true, 40, {" 10", " 20", " 30"}, {}},
        {"ARC 10", true, 10, {"5.0", "7.5"}, {"2.5"}},
        {"ROSE 40", false, 40, {" 20", " 40"}, {}},
        {"ROSE 5", false, 5, {"  5"}, {"  2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own map, so the arc setting and the range-change message of one case
        // cannot reach the next. The map is not available here, which leaves the rings without
        // route symbols.
        DisplayMap m;
        m.Initialise(kScale, &scaled);
        m.SetArcMode(c.arc);
        MapUpdate u = Geometry(51.0, 1.0, c.range, 0);
        if (c.arc) {
            u.centreY = 333;
            u.rangePixels = 277;
        }
        for (int i = 0; i < 15; ++i) m.Update(u);
        Clear();
        m.Update(u);
        const int R = u.rangePixels, cx = u.centreX, cy = u.centreY;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            if (c.arc) {
                // The rings are quarters of the range. At 40 NM the first label, 10, belongs to
                // ring 1. At 10 NM ring 1 would be 2.5 and has no label, so the first label, 5.0,
                // belongs to ring 2 at 2 * (277 / 4) = 138 pixels.
                const int ring = c.range == 10 ? static_cast<int>(i) + 2 : static_cast<int>(i) + 1;
                draw::Point off;
                BaseDisplay::PolarToXY(off, ring * (R / 4), 125.0 * 3.14159265358979323846 / 180.0);
                // The two ends of a ring mirror each other about the centre line, so one offset
                // serves both, with its x taken once to the left and once to the right.
                EXPECT_TRUE(Shows(draw::Point{cx - off.x, cy + off.y}, c.labels[i].c_str(), Cyan, DisplayFont::Small));
                EXPECT_TRUE(Shows(draw::Point{cx + off.x, cy + off.y}, c.labels[i].c_str(), Cyan, DisplayFont::Small));
            } else {
                // A rose with two labels has the first on the half-range ring and the second on
                // the outer ring. With a single label, as at 5 NM, that label belongs to the outer
                // ring.
                const bool inner = c.labels.size() == 2 && i == 0;
                const draw::Point at = inner ? draw::Point{cx - R / 7, cy + R / 2 - R / 10}
                                             : draw::Point{cx - R / 3, cy + R - R / 7};
                EXPECT_TRUE(Shows(at, c.labels[i].c_str(), Cyan, DisplayFont::Small)) << c.labels[i];
            }
        }
        if (c.range == 5) {
            // Twelve ticks about the half-range ring, no dashed circle.
            int ticks = 0;
            // The half-range ring has a radius of 70 pixels here, and a tick is looked for every
            // 30 degrees in a box of five pixels. One missing tick brings the sum below 12.
            for (int k = 0; k < 12; ++k) {
                draw::Point p;
                BaseDisplay::PolarToXY(p, R / 2, 30.0 * k * 3.14159265358979323846 / 180.0);
                ticks += Count(White, draw::Rect{cx + p.x - 2, cy + p.y - 2, cx + p.x + 3, cy + p.y + 3}) > 0;
            }
            EXPECT_EQ(ticks, 12);
            // No inner label: only the outer one is cyan.
            EXPECT_EQ(Count(Cyan, draw::Rect{cx - R / 7 - 2, cy + R / 2 - R / 10 - 2, cx + R / 7, cy + R / 2}), 0);
        }
        if (c.range == 10 && c.arc) {
            // The innermost ring is five ticks over the top, not an arc with a label.
            EXPECT_GT(Count(White, draw::Rect{cx - 3, cy - R / 4 - 6, cx + 4, cy - R / 4 + 6}), 0);
            EXPECT_EQ(Count(White, draw::Rect{cx - R / 4 - 2, cy - 4, cx - R / 4 + 3, cy + 1}), 0);
        }
    }
    picture.SavePng(probe::PictureFolder() + "/nd-map-rings.png");
}

TEST_F(MapFixture, TemporaryAndSecondaryLegs) {
    const MapUpdate at = Geometry(51.2, 1.0, 40);
    for (int i = 0; i < 15; ++i) map.Update(at);
    map.SetGuidance(true);
    // Active legs north along 1.0 E, a temporary leg to the east, and a
    // secondary plan: one leg over the active one, one of its own to the west.
    const FmsNdWaypointRecord active[] = {Point("FROM", 51.0f, 1.0f), Point("AAA", 51.2f, 1.0f), Point("BBB", 51.4f, 1.0f)};
    FmsNdWaypointRecord tmp = Point("TMP", 51.4f, 1.3f, 9);
    FmsNdWaypointRecord s1 = Point("AAA", 51.2f, 1.0f, 36), s2 = Point("BBB", 51.4f, 1.0f, 36),
                        s3 = Point("WST", 51.4f, 0.7f, 36), s4 = Point("END", 51.5f, 0.7f, 36);
    // The order of the points makes the legs: 9 is the temporary type and 36 the secondary. From
    // s1 to s2 the secondary plan repeats the active leg from AAA to BBB, and from s2 to s3 it
    // goes its own way to the west.
    SendRoute({active[0], active[1], active[2], tmp, Point("X", 51.5f, 1.3f), s1, s2, s3, s4});
    const draw::Point b = map.ProjectLatLon(51.4, 1.0), t = map.ProjectLatLon(51.4, 1.3);
    const draw::Point w = map.ProjectLatLon(51.4, 0.7);
    // The temporary and the secondary leg both leave BBB along 51.4 N, one to the east and one to
    // the west, so the middle of each is free of the other and of the active leg.
    const draw::Point east{(b.x + t.x) / 2, b.y}, west{(b.x + w.x) / 2, b.y};
    const draw::Point a = map.ProjectLatLon(51.2, 1.0);
    // The strip along the active leg ends 8 pixels short of both points, since the symbol of the
    // TO point AAA is white and would be taken for a secondary leg.
    const draw::Rect overActive{a.x - 2, b.y + 8, a.x + 3, a.y - 8};
    auto box = [](draw::Point p) { return draw::Rect{p.x - 2, p.y - 2, p.x + 3, p.y + 3}; };
    // Byte 95874 of the block shows or hides the secondary plan. The temporary leg and the active
    // leg have to be there in both states.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "secondary shown" : "secondary hidden");
        block[95874] = shown ? 1 : 0;
        Clear();
        map.Update(at);
        EXPECT_GT(Count(Amber, box(east)), 0) << "the temporary leg";
        EXPECT_EQ(Count(White, box(west)) > 0, shown) << "the secondary plan's own leg";
        EXPECT_EQ(Count(White, overActive), 0) << "no secondary leg over the active one";
        EXPECT_GT(Count(Green, overActive), 0);
    }
    block[95874] = 0;
}

namespace {
// Runway points keep doubles in the same bytes where holds keep floats, so the point's type
// decides how the area is to be read. The index counts in steps of 8 bytes.
void PutDouble(FmsNdWaypointRecord& r, int i, double v) { std::memcpy(r.special + 8 * i, &v, sizeof v); }
}  // namespace

TEST_F(MapFixture, PseudoPointsRunwaysAndTheApproachD) {
    const MapUpdate at = Geometry(51.2, 1.0, 40);
    for (int i = 0; i < 15; ++i) map.Update(at);
    // The rectangle is given by offsets from the point, right and bottom excluded, so one table
    // can serve symbols at any position.
    auto near = [&](draw::Colour c, draw::Point p, int left, int top, int right, int bottom) {
        return Count(c, draw::Rect{p.x + left, p.y + top, p.x + right, p.y + bottom});
    };
    struct Case {
        const char* name;
        std::uint32_t type;
        std::uint8_t turnFlag, todWhite, decelMagenta;
        std::int32_t approach;
        draw::Colour colour;
        int left, top, right, bottom;  // where its ink lies, about the point
        bool drawn;
    };
    // The arrows in pixels: climb up and right, descent right and down.
    const int up = -S(25), rightEnd = S(30) + S(20);
    // Most boxes begin at least 2 pixels right of the point, because the route runs north through
    // it. The two ILS intercept rows differ in the approach type alone: with 1 the symbol is left
    // out, with 2 it is drawn. The ETP row looks for the left edge of its symbol.
    const Case cases[] = {
        {"TOCT", 14, 0, 0, 0, 0, Magenta, 2, up - 4, rightEnd + 1, -2, true},
        {"TOD magenta", 13, 0, 0, 0, 0, Magenta, 2, -1, 36, 16, true},
        {"TOD white", 13, 0, 1, 0, 0, White, 2, -1, 36, 16, true},
        {"STEPUP active", 16, 1, 0, 0, 0, Cyan, 2, up - 4, rightEnd + 1, -2, true},
        {"STEPDN", 17, 0, 0, 0, 0, White, 2, -1, 36, 16, true},
        {"DECEL", 21, 0, 0, 0, 0, Magenta, -4, -4, 5, 5, true},
        {"ACCEL", 25, 0, 0, 0, 0, Magenta, -4, -4, 5, 5, true},
        {"ILS intercept outside an ILS approach", 15, 0, 0, 0, 2, Cyan, 12, 1, 36, 16, true},
        {"ILS intercept in an ILS approach", 15, 0, 0, 0, 1, Cyan, 12, 1, 36, 16, false},
        {"ETP", 29, 0, 0, 0, 0, Green, -2 * S(8) - 1, -2, -2 * S(8) + 2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FmsNdWaypointRecord p = Point("PSD", 51.3f, 1.0f, c.type);
        // The flag, the colour byte and the approach type are written anew for each row, so a
        // value from the row before cannot change the colour or hide a symbol.
        p.auxFlag = c.turnFlag;
        block[95744] = c.todWhite;
        SetField<std::int32_t>(block.data(), FmsNdBlock::kOffset + 284, c.approach);
        SendRoute({Point("FROM", 51.0f, 1.0f), Point("TO", 51.1f, 1.0f), p, Point("END", 51.5f, 1.0f)});
        Clear();
        map.Update(at);
        const draw::Point q = map.ProjectLatLon(51.3, 1.0);
        EXPECT_EQ(near(c.colour, q, c.left, c.top, c.right, c.bottom) > 0, c.drawn);
    }
    block[95744] = 0;
    SetField<std::int32_t>(block.data(), FmsNdBlock::kOffset + 284, 0);
    // A decelerate point in slot 0 draws nothing.
    FmsNdWaypointRecord first = Point("DEC", 51.3f, 1.0f, 21);
    SendRoute({first, Point("TO", 51.4f, 1.0f)});
    Clear();
    map.Update(at);
    const draw::Point d = map.ProjectLatLon(51.3, 1.0);
    EXPECT_EQ(near(Magenta, d, -4, -4, 5, 5), 0);

    // The approach "D" at the turn start of the point before it: white, or
    // magenta with the ND record's +178.
    for (const bool magenta : {false, true}) {
        SCOPED_TRACE(magenta ? "D magenta" : "D white");
        block[DuRecord::NdOffset(0) + 178] = magenta ? 1 : 0;
        FmsNdWaypointRecord before = Point("BEF", 51.25f, 0.9f);
        // The "D" belongs to the point of type 33, APD, but is drawn at BEF. Point put BEF's turn
        // start on BEF itself, so the expected place is 51.25 N, 0.9 E.
        SendRoute({Point("FROM", 51.0f, 1.0f), before, Point("APD", 51.3f, 1.1f, 33), Point("END", 51.5f, 1.0f)});
        Clear();
        map.Update(at);
        const draw::Point b = map.ProjectLatLon(51.25, 0.9), a = map.ProjectLatLon(51.3, 1.1);
        const draw::Colour colour = magenta ? Magenta : White;
        EXPECT_TRUE(Shows(draw::Point{b.x - S(8), b.y - S(12)}, "D", colour, DisplayFont::Small));
        EXPECT_GT(near(colour, b, -S(18) - 1, -1, -S(18) + 2, 2), 0) << "the circle's left edge";
        EXPECT_EQ(near(colour, a, -S(18) - 1, -1, -S(18) + 2, 2), 0) << "nothing at the point itself";
    }
    block[DuRecord::NdOffset(0) + 178] = 0;

    // A runway: a grey bar between its ends, the ident by end 1, green
    // except on point 0; with an ILS intercept the final line joins them.
    FmsNdWaypointRecord rwy = Point("RW27", 51.3f, 1.1f, 10);
    // Longitude and latitude of end 1, then of end 2. Both ends are at 51.3 N, so the bar is
    // horizontal and its middle can be checked within a few rows.
    PutDouble(rwy, 0, 1.1);
    PutDouble(rwy, 1, 51.3);
    PutDouble(rwy, 2, 1.0);
    PutDouble(rwy, 3, 51.3);
    map.SetGuidance(true);
    // The point of type 15 directly in front of the runway is the ILS intercept. The final line
    // goes from it to end 1, and its middle is checked for green below.
    SendRoute({Point("FROM", 51.0f, 1.3f), Point("ILS", 51.1f, 1.3f, 15), rwy, Point("END", 51.5f, 1.0f)});
    Clear();
    map.Update(at);
    const draw::Point e1 = map.ProjectLatLon(51.3, 1.1), e2 = map.ProjectLatLon(51.3, 1.0);
    EXPECT_GT(Count(Grey, draw::Rect{(e1.x + e2.x) / 2 - 2, e1.y - 1, (e1.x + e2.x) / 2 + 3, e1.y + 2}), 0);
    EXPECT_TRUE(Shows(draw::Point{e1.x + 5, e1.y + 8}, "RW27", Green, DisplayFont::Small));
    const draw::Point ils = map.ProjectLatLon(51.1, 1.3);
    const draw::Point mid{(ils.x + e1.x) / 2, (ils.y + e1.y) / 2};
    EXPECT_GT(Count(Green, draw::Rect{mid.x - 2, mid.y - 2, mid.x + 3, mid.y + 3}), 0) << "the final line";
    map.SetGuidance(false);
    picture.SavePng(probe::PictureFolder() + "/nd-map-pseudo.png");
}

TEST_F(MapFixture, TheAlternateRouteAndThePlanTexts) {
    const MapUpdate at = Geometry(51.2, 1.0, 40);
    for (int i = 0; i < 15; ++i) map.Update(at);
    // Past the end of the route, the alternate: its origin draws no leg,
    // the next points get cyan legs and idents.
    const FmsNdWaypointRecord plan[] = {Point("FROM", 51.0f, 1.0f), Point("TO", 51.1f, 1.0f),
                                        Point("DEST", 51.2f, 1.0f), Point("END", 0.0f, 0.0f, 7),
                                        Point("DEST", 51.2f, 1.0f, 27), Point("ALT", 51.4f, 1.2f, 26)};
    // Type 7 ends the route, 27 is the origin of the alternate and 26 a point of it. The origin
    // repeats the destination, so the alternate's first leg starts at DEST.
    SendRoute({plan[0], plan[1], plan[2], plan[3], plan[4], plan[5]});
    Clear();
    map.Update(at);
    const draw::Point a = map.ProjectLatLon(51.2, 1.0), b = map.ProjectLatLon(51.4, 1.2);
    const draw::Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    EXPECT_GT(Count(Cyan, draw::Rect{mid.x - 3, mid.y - 3, mid.x + 4, mid.y + 4}), 0) << "the alternate leg";
    EXPECT_TRUE(Shows(draw::Point{b.x + S(8), b.y + S(8)}, "ALT", Cyan, DisplayFont::Small));
    // A temporary alternate destination hides it.
    FmsNdWaypointRecord tmp = Point("TDST", 51.3f, 0.8f, 47);
    // The point of type 47 is put in before the end of the route, and the alternate points still
    // follow it unchanged. The missing cyan leg is therefore due to that point and not to missing
    // data.
    SendRoute({plan[0], plan[1], plan[2], tmp, plan[3], plan[4], plan[5]});
    Clear();
    map.Update(at);
    EXPECT_EQ(Count(Cyan, draw::Rect{mid.x - 3, mid.y - 3, mid.x + 4, mid.y + 4}), 0);

    // On the PLAN map a standard point shows its distance and time below
    // the ident; other kinds only the ident.
    DisplayMap plan2;
    // plan2 receives no block update of its own; it shows the route that SendRoute collected
    // through map. It needs its own paints to get past its range-change message.
    plan2.Initialise(kScale, &scaled);
    plan2.SetPlanMode(true);
    for (int i = 0; i < 15; ++i) plan2.Update(at);
    struct Case {
        std::uint32_t type;
        bool texts;
    };
    // Type 6 is the standard point, type 2 another kind with the same data. The two rows differ in
    // type alone, so the extra lines depend on that.
    for (const Case& c : {Case{6, true}, Case{2, false}}) {
        SCOPED_TRACE(c.type);
        FmsNdWaypointRecord p = Point("STD", 51.3f, 1.0f, c.type);
        p.distance = 18520;  // metres: 10 NM
        // The time is shown without its leading '#', as "1234".
        std::memcpy(p.eta, "#1234", 5);
        SendRoute({Point("FROM", 51.0f, 1.0f), Point("TO", 51.1f, 1.0f), p});
        Clear();
        plan2.Update(at);
        const draw::Point q = plan2.ProjectLatLon(51.3, 1.0);
        // The texts stand below each other in steps of the font's height plus one pixel: ident,
        // distance, time.
        const int size = static_cast<int>(8 * kScale), step = scaled.GetTextHeight(DisplayFont::Small, "0") + 1;
        EXPECT_TRUE(Shows(draw::Point{q.x + size, q.y + size}, "STD", Green, DisplayFont::Small));
        EXPECT_EQ(Shows(draw::Point{q.x + size, q.y + size + step}, "10", Magenta, DisplayFont::Small), c.texts);
        EXPECT_EQ(Shows(draw::Point{q.x + size, q.y + size + 2 * step}, "1234", Magenta, DisplayFont::Small), c.texts);
    }
}

TEST_F(MapFixture, ArcInterceptLevelOffAndApproachLabel) {
    const MapUpdate at = Geometry(51.2, 1.0, 40);
    for (int i = 0; i < 15; ++i) map.Update(at);
    SendRoute({Point("FROM", 51.0f, 1.0f), Point("TO", 51.1f, 1.0f)});
    // The offset is counted from the start of the FMS area. Inside this lambda the name at means
    // that offset and hides the map geometry of the same name.
    auto put = [&](std::size_t at, float v) { SetField<float>(block.data(), FmsNdBlock::kOffset + at, v); };
    // The altitude arc 0.1 degree north, off the centre line: green about
    // the map centre's x; none with guidance.
    put(292, 1.4f);
    put(296, 51.3f);
    // Longitude 181 and latitude 91 lie outside the valid ranges and mark a position as absent.
    // The intercept and the level-off point are taken out this way while the arc is tested. The
    // level-off point has its latitude first, at 212, the others their longitude first.
    put(300, 181.0f);
    put(304, 91.0f);
    put(212, 91.0f);
    put(216, 181.0f);
    SetField<std::int32_t>(block.data(), FmsNdBlock::kOffset + 220, 2);
    const draw::Point arc = map.ProjectLatLon(51.3, 1.4);
    // The arc's point is at 1.4 E, well right of the centre at 1.0 E, but the arc stays centred on
    // the map and takes only its height from the point.
    const draw::Rect top{185 - 3, arc.y - 2, 185 + 4, arc.y + 4};
    map.SetGuidance(false);
    Clear();
    map.Update(at);
    EXPECT_GT(Count(Green, top), 0) << "the arc's top on the centre line";
    EXPECT_GT(Count(Green, draw::Rect{185 - 45, arc.y, 185 - 35, arc.y + 20}), 0) << "its left flank, far west of the point";
    map.SetGuidance(true);
    Clear();
    map.Update(at);
    EXPECT_EQ(Count(Green, top), 0);
    // With its longitude out of range the arc is absent for the rest of the test, so its green
    // cannot mix with the checks that follow.
    put(292, 181.0f);

    // The intercept arrow ends at its point while guidance is set: white,
    // cyan with the second guidance flag.
    put(300, 0.9f);
    put(304, 51.3f);
    const draw::Point ip = map.ProjectLatLon(51.3, 0.9);
    // The arrow's shaft runs below the point, its head at the point's x.
    const draw::Rect arrow{ip.x - S(80), ip.y, ip.x + 1, ip.y + S(80)};
    struct Case {
        bool guidance, armed;
        draw::Colour colour;
        bool drawn;
    };
    // The intercept arrow needs guidance. Byte 177 of the ND record then decides between white and
    // cyan.
    for (const Case& c : {Case{true, false, White, true}, Case{true, true, Cyan, true}, Case{false, false, White, false}}) {
        SCOPED_TRACE(c.armed ? "armed" : "not armed");
        map.SetGuidance(c.guidance);
        block[DuRecord::NdOffset(0) + 177] = c.armed ? 1 : 0;
        Clear();
        map.Update(at);
        EXPECT_EQ(Count(c.colour, arrow) > 0, c.drawn);
    }
    block[DuRecord::NdOffset(0) + 177] = 0;
    put(300, 181.0f);
    put(304, 91.0f);

    // The level-off arrow keeps its pixel size: kind 0 rises from the lower
    // left, kind 1 falls from the upper left, kind 2 draws nothing.
    put(212, 51.3f);
    put(216, 1.2f);
    const draw::Point lo = map.ProjectLatLon(51.3, 1.2);
    for (const std::int32_t kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        SetField<std::int32_t>(block.data(), FmsNdBlock::kOffset + 220, kind);
        Clear();
        map.Update(at);
        // Both boxes lie 25 to 31 pixels left of the point, one just below and one just above it,
        // so the sloping part of the arrow can be in one of them at a time. The level part close
        // to the point is common to kinds 0 and 1.
        const int below = Count(Cyan, draw::Rect{lo.x - 31, lo.y + 6, lo.x - 25, lo.y + 12});
        const int above = Count(Cyan, draw::Rect{lo.x - 31, lo.y - 12, lo.x - 25, lo.y - 6});
        EXPECT_EQ(below > 0, kind == 0);
        EXPECT_EQ(above > 0, kind == 1);
        EXPECT_EQ(Count(Cyan, draw::Rect{lo.x - 14, lo.y - 1, lo.x - 4, lo.y + 2}) > 0, kind != 2);
    }
    // Kind 2 draws nothing, so no level-off arrow remains in the label checks.
    SetField<std::int32_t>(block.data(), FmsNdBlock::kOffset + 220, 2);
    map.SetGuidance(false);

    // The approach label, centred at the top.
    struct Label {
        std::int32_t type;
        const char* text;
    };
    std::memcpy(block.data() + FmsNdBlock::kOffset + 288, "27R", 4);
    // Types 1 and 3 put the runway ident from the block behind their name, type 2 shows its text
    // without it, and type 4 shows nothing.
    for (const Label& l : {Label{1, "ILS 27R"}, Label{3, "RNAV 27R"}, Label{2, "VOR APP"}, Label{4, nullptr}}) {
        SCOPED_TRACE(l.type);
        SetField<std::int32_t>(block.data(), FmsNdBlock::kOffset + 284, l.type);
        Clear();
        map.Update(at);
        if (l.text) EXPECT_TRUE(Shows(draw::Point{185, 0}, l.text, Green, DisplayFont::Main, true));
        else EXPECT_EQ(Count(Green, draw::Rect{120, 0, 250, 20}), 0);
    }
    // The approach type also affects the decimals of the cross-track text and the ILS intercept
    // symbol, so it goes back to 0.
    SetField<std::int32_t>(block.data(), FmsNdBlock::kOffset + 284, 0);
}

TEST_F(MapFixture, FmsFixesLinesAndTheReceptionRow) {
    const MapUpdate at = Geometry(51.2, 1.0, 40);
    for (int i = 0; i < 15; ++i) map.Update(at);
    FmsNdWaypointRecord linked = Point("LNK", 51.1f, 1.2f);
    // The fix sent below refers to this point by id, so the id is fixed at 17 in place of the one
    // computed from the ident.
    linked.uniqueId = 17;
    SendRoute({Point("FROM", 51.0f, 1.0f), Point("TO", 51.05f, 1.0f), linked});
    // A typed record of the FMS area: the fix of type 1 or 2, a line of type 5.
    auto send = [&](std::uint8_t type, std::uint8_t kind, const char* ident, float lat, float lon, float lat2, float lon2,
                    std::uint16_t id) {
        // The type is at byte 0 and the data start at byte 8. In a fix the kind comes first and
        // moves the ident on to byte 10, and the linked id is at 28. In a line the ident is at 9
        // and the second point's longitude takes the place of the id.
        unsigned char* r = block.data() + FmsNdBlock::kOffset + 224;
        std::memset(r, 0, 48);
        r[0] = type;
        r[8] = 1;
        if (type <= 2) {
            r[9] = kind;
            std::memcpy(r + 10, ident, std::strlen(ident));
            SetField<std::uint16_t>(r + 8, 20, id);
        } else {
            std::memcpy(r + 9, ident, std::strlen(ident));
            SetField<float>(r + 8, 20, lon2);
            SetField<float>(r + 8, 24, lat2);
        }
        SetField<float>(r + 8, 12, lon);
        SetField<float>(r + 8, 16, lat);
        map.UpdateFromBlock(block.data());
    };
    struct Case {
        std::uint8_t kind;
        bool star;
    };
    // Kind 8 has a star through the fix, kind 5 has none. Ident and link are expected for both.
    for (const Case& c : {Case{8, true}, Case{5, false}}) {
        SCOPED_TRACE(c.kind);
        send(1, c.kind, "FIX", 51.3f, 0.8f, 0, 0, 17);
        Clear();
        map.Update(at);
        const draw::Point f = map.ProjectLatLon(51.3, 0.8), l = map.ProjectLatLon(51.1, 1.2);
        EXPECT_TRUE(Shows(draw::Point{f.x + S(5), f.y + S(8)}, "FIX", Cyan, DisplayFont::Small));
        // The two boxes lie at the far left of the star, a full arm length from the fix, so a
        // smaller symbol at the fix does not reach them.
        const int arm = static_cast<int>(10 * kScale);
        EXPECT_EQ(Count(Cyan, draw::Rect{f.x - arm, f.y - 6, f.x - arm + 2, f.y - 2}) +
                          Count(Cyan, draw::Rect{f.x - arm, f.y, f.x - arm + 2, f.y + 1}) > 0,
                  c.star);
        const draw::Point mid{(f.x + l.x) / 2, (f.y + l.y) / 2};
        EXPECT_GT(Count(Cyan, draw::Rect{mid.x - 3, mid.y - 3, mid.x + 4, mid.y + 4}), 0) << "the link to point 17";
    }
    // An empty fix replaces the one just tested, so its cyan ident and link are not in the picture
    // when the line is checked.
    send(1, 0, "", 0, 0, 0, 0, 0);
    // A labelled line: dashed cyan between its points, a diamond and label at the first.
    send(5, 0, "RAD", 51.3f, 1.2f, 51.4f, 0.9f, 0);
    Clear();
    map.Update(at);
    const draw::Point p1 = map.ProjectLatLon(51.3, 1.2), p2 = map.ProjectLatLon(51.4, 0.9);
    const draw::Point mid{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    EXPECT_GT(Count(Cyan, draw::Rect{mid.x - 3, mid.y - 3, mid.x + 4, mid.y + 4}), 0);
    EXPECT_TRUE(Shows(draw::Point{p1.x + S(8), p1.y + S(8)}, "RAD", Cyan, DisplayFont::Small));
    send(5, 0, "", 0, 0, 0, 0, 0);
    picture.SavePng(probe::PictureFolder() + "/nd-map-extras.png");

    // Traffic records in slots 0, 1 and 2 of a set: digits 0-2 green, 3-7 red.
    block[kBus + 52 + 3] = 1;  // traffic shown
    block[kBus + 52 + 2] = 1;  // call signs
    unsigned char* bus = block.data() + kBus + 52;
    // Each slot is followed by a paint, and the picture is cleared before each, so the digits
    // checked below are those of the last paint. The traffic records are all zero and not marked
    // valid.
    for (std::int32_t slot : {0, 1, 2}) {
        std::memset(bus + 20, 0, 48);
        SetField<std::int32_t>(bus, 16, slot);
        map.SetTrafficSlot(bus);
        Clear();
        map.Update(at);
    }
    // Eight digits, 10 pixels apart from 105 pixels right of the centre. The three slots received,
    // 0 to 2, are green and the five others red.
    for (int k = 0; k < 8; ++k) {
        char text[8];
        std::snprintf(text, sizeof text, " %d ", k);
        EXPECT_TRUE(Shows(draw::Point{185 + 105 + 10 * k, 185 + 90}, text, k <= 2 ? Green : Red, DisplayFont::Main)) << k;
    }
    block[kBus + 52 + 2] = 0;
    Clear();
    map.Update(at);
    EXPECT_EQ(Count(Red, probe::Whole(picture)), 0) << "no row without the call-sign flag";
    block[kBus + 52 + 3] = 0;
}

TEST_F(MapFixture, TurnArcsOnlyUpToTheRangeLimitOfThePage) {
    // A right turn of 20 km at TRN, from north-bound to east-bound.
    auto route = [&](float radius) {
        // The centre is 0.287 degree of longitude east of the start and 0.18 degree of latitude
        // south of the end. Both come to about 20 km at this latitude, so the positions agree with
        // the radius.
        FmsNdWaypointRecord turn = Point("TRN", 51.38f, 1.013f);
        const float aux[6] = {1.013f, 51.2f, 1.3f, 51.2f, 1.3f, 51.38f};  // start, centre, end
        std::memcpy(turn.auxPosition, aux, sizeof aux);
        // The radius alone changes between two calls; the positions stay the same. With 0 there is
        // no arc, which gives the picture to compare with.
        turn.auxValue = radius;
        SendRoute({Point("FROM", 50.9f, 1.013f), turn, Point("EST", 51.38f, 1.8f), Point("END", 51.38f, 2.0f)});
    };
    SetField<std::int32_t>(block.data(), 95876, 8);  // no hold in progress
    struct Case {
        const char* name;
        bool arc;
        std::uint16_t range;
        bool drawn;
    };
    // The limit depends on the page: 80 NM on the ARC still has the arc, 160 NM on the rose does
    // not.
    for (const Case& c : {Case{"ARC 80", true, 80, true}, Case{"ROSE 160", false, 160, false},
                          Case{"ROSE 40", false, 40, true}}) {
        SCOPED_TRACE(c.name);
        DisplayMap m;
        m.Initialise(kScale, &scaled);
        m.SetArcMode(c.arc);
        m.SetGuidance(true);
        MapUpdate u = Geometry(51.2, 1.3, c.range);
        if (c.arc) {
            u.centreY = 333;
            u.rangePixels = 277;
        }
        for (int i = 0; i < 15; ++i) m.Update(u);
        // Route and geometry are the same in both pictures, so more green in the second one can
        // come only from the turn arc.
        int ink[2];
        for (int k = 0; k < 2; ++k) {
            route(k ? 20000.0f : 0.0f);
            Clear();
            m.Update(u);
            ink[k] = Count(Green, probe::Whole(picture));
        }
        EXPECT_EQ(ink[1] > ink[0], c.drawn) << ink[0] << " " << ink[1];
    }
    // Below 500 m no arc even at short range.
    MapUpdate u = Geometry(51.2, 1.3, 10);
    for (int i = 0; i < 15; ++i) map.Update(u);
    map.SetGuidance(true);
    int ink[2];
    for (int k = 0; k < 2; ++k) {
        route(k ? 499.0f : 0.0f);
        Clear();
        map.Update(u);
        ink[k] = Count(Green, probe::Whole(picture));
    }
    // With 499 m the picture has exactly as much green as with no turn at all, so nothing was
    // added.
    EXPECT_EQ(ink[1], ink[0]);
    SetField<std::int32_t>(block.data(), 95876, 0);
}
