// The narrow-body BLEED, CAB PRESS and COND pages on the SD unit of a fit-13
// aircraft: the duct-pressure threshold and the cross-bleed ducts, the three
// outlet triangles, the landing elevation shown on request, the one outflow
// valve and its flag, the hot-air colours, the FAN warnings and the mode text
// read within its field; a picture of each.
#include "DisplayValve.h"
#include "NarrowSdFixture.h"
#include "SdPageData.h"
#include "Z15_Cond.h"
#include "Z15_Press.h"
#include "Z15_SdBleed.h"

using namespace DisplayColour;

namespace {
// A line's pixels with a margin of m around it.
draw::Rect Around(const draw::Rect& l, int m) {
    // The corners of a line may come in either order, so they are sorted first. The right and
    // bottom edges are exclusive, hence the extra 1: a line from (10, 5) to (4, 5) with m = 1
    // gives {3, 4, 12, 7}.
    return draw::Rect{std::min(l.left, l.right) - m, std::min(l.top, l.bottom) - m, std::max(l.left, l.right) + m + 1,
                      std::max(l.top, l.bottom) + m + 1};
}
draw::Rect Around(const SystemLine& line, int m) {
    int x0, y0, x1, y1;
    line.GetPoints(x0, y0, x1, y1);
    return Around(draw::Rect{x0, y0, x1, y1}, m);
}
// The middle of a line, where no other line ends.
draw::Rect Middle(const SystemLine& line) {
    int x0, y0, x1, y1;
    line.GetPoints(x0, y0, x1, y1);
    // Halving the difference works in both directions: from 100 to 41 it is -59 / 2 = -29, so x =
    // 71 and the 7-pixel box covers 68 to 74. Staying this small keeps the ends, where other ducts
    // join, out of the count.
    const int x = x0 + (x1 - x0) / 2, y = y0 + (y1 - y0) / 2;
    return draw::Rect{x - 3, y - 3, x + 4, y + 4};
}
draw::Rect Inset(const draw::Rect& r, int n) { return draw::Rect{r.left + n, r.top + n, r.right - n, r.bottom - n}; }

// The common state is both engines valid with their bleed codes at 1, the cross-bleed at 3, both
// packs flowing and engine 2 high. Each test then changes one input, so a change of colour can be
// put down to it.
struct NarrowBleedTest : NarrowSdFixture {
    using F = Z15_SdBleed::Fields;
    Z15_SdBleed& Page() { return unit.GetNarrowBleedPage(); }
    void SetUp() override {
        // The base must run first, since it makes the block and initialises the unit that the page
        // belongs to.
        NarrowSdFixture::SetUp();
        for (int e = 0; e < 2; ++e) Data<std::uint8_t>(F::kEngineValid + e, 1);
        Data<std::int32_t>(F::kEngine1Bleed, 1);
        Data<std::int32_t>(F::kEngine2Bleed, 1);
        Data<std::int32_t>(F::kCrossBleed, 3);
        // Far above the duct threshold, so engine 2 stays high while the threshold test moves
        // engine 1 across it.
        Data<float>(F::kEngine2Pressure, 200000.0f);
        Data<float>(F::kPackFlow, 1.0f);
        Data<float>(F::kPackFlow + F::kPackStride, 1.0f);
        Data<std::int32_t>(F::kPackValve, 2);
        // The two valve codes are 32-bit values side by side, so the second pack's lies 4 bytes
        // on, while its flow lies a whole kPackStride on.
        Data<std::int32_t>(F::kPackValve + 4, 2);
        Data<std::int32_t>(F::kRamAir, 2);
    }
};

TEST_F(NarrowBleedTest, ExactlyTheThresholdIsLowAndOpensNoLongDuct) {
    // The two pressures bracket a strict comparison: 121590 itself still counts as low, and 121600
    // is high.
    struct Case {
        float pressure;
        bool high;
    } cases[] = {{121590.0f, false}, {121600.0f, true}};
    for (const Case& c : cases) {
        Data<float>(F::kEngine1Pressure, c.pressure);
        Paint(sdpage::kNarrowBleed);
        // Over the pack-valve line of the same points, drawn after it.
        const draw::Rect duct = Middle(Page().GetPressurisedLine(0));
        EXPECT_EQ(Of(Amber, duct).count > 0, !c.high) << c.pressure;
        EXPECT_EQ(Of(Green, duct).count > 0, c.high) << c.pressure;
        EXPECT_GT(Of(Green, Middle(Page().GetPressurisedLine(1))).count, 0) << "engine 2 high";
        // The right duct runs to the engine 2 box only with engine 1 high and the valve open.
        const draw::Rect& stub = Page().GetCrossLine(DisplayBleed::kRightStub);
        const draw::Rect& full = Page().GetCrossLine(DisplayBleed::kRightLong);
        // Three rows of the long duct, starting 4 pixels past the end of the stub. The stub is
        // green in both cases, so counting its pixels here would hide a missing long duct.
        const draw::Rect beyond{stub.right + 4, full.top - 1, full.right - 12, full.top + 2};
        EXPECT_EQ(Of(Green, beyond).count > 0, c.high) << c.pressure;
        EXPECT_GT(Of(Green, Around(stub, 1)).count, 0) << "the stub either way";
        // Engine 2 high with the valve open: the left duct is long.
        const draw::Rect& left = Page().GetCrossLine(DisplayBleed::kLeftLong);
        // This line is stored from right to left, so its `right` is the smaller x and makes the
        // left edge of the box. Swapping the two would give an empty box and a count of 0.
        EXPECT_GT(Of(Green, draw::Rect{left.right + 12, left.top - 1, left.left - 14, left.top + 2}).count, 0);
        // The low case gives the better picture, with the amber duct of engine 1 beside the green
        // one of engine 2.
        if (!c.high) {
            ASSERT_TRUE(Save("z15-sd-bleed.png"));
        }
    }
}

TEST_F(NarrowBleedTest, ThreeOutletTrianglesColouredByTheOutletPressure) {
    // Equality falls on the other side here than for the engine ducts: an outlet at exactly 121590
    // is green, and amber begins below it.
    struct Case {
        float pressure;
        draw::Colour colour;
    } cases[] = {{121590.0f, Green}, {121589.0f, Amber}};
    for (const Case& c : cases) {
        Data<float>(F::kOutletPressure, c.pressure);
        Paint(sdpage::kNarrowBleed);
        for (int k = 0; k < 3; ++k) {
            const draw::Rect r = Page().GetOutletTriangle(k).GetRect();
            // The centres are 240, 400 and 560 on the 800-pixel picture; the tolerance of 1 takes
            // up the halving of an odd width.
            EXPECT_NEAR(r.left + (r.right - r.left) / 2, 240 + 160 * k, 1) << "centred at 30, 50 and 70 per cent";
            EXPECT_EQ(r.top, 16);
            EXPECT_GT(Of(c.colour, r).count, 10) << k;
        }
        // Where the wide-body page has its fourth, past the third: nothing.
        EXPECT_EQ(Of(c.colour, draw::Rect{574, 10, 600, 44}).count, 0);
    }
}

TEST_F(NarrowBleedTest, RamAirStatesOutsideTheListDrawNoValve) {
    // The position is worked out without a paint at both ends and in the middle of the list of
    // states 1 to 10.
    EXPECT_EQ(Z15_SdBleed::RamAirPosition(1), 0);
    EXPECT_EQ(Z15_SdBleed::RamAirPosition(6), 3);
    EXPECT_EQ(Z15_SdBleed::RamAirPosition(10), 5);
    // 0 and 11 are the nearest neighbours of the list on either side, and -5 shows that a negative
    // state is refused as well.
    for (int state : {0, 11, -5}) {
        Data<std::int32_t>(F::kRamAir, state);
        Paint(sdpage::kNarrowBleed);
        const draw::Rect r = Page().GetRamAirValve().GetRect();
        EXPECT_EQ(Of(Green, r).count + Of(Amber, r).count, 0) << state;
    }
}

struct NarrowPressTest : NarrowSdFixture {
    Z15_Press& Page() { return unit.GetNarrowPressurePage(); }
};

TEST_F(NarrowPressTest, LandingElevationOnlyOnRequestAndOneOutflowValve) {
    Data<float>(0, 500.0f);
    const float values[3] = {2400.0f, 1.5f, 50000.0f};  // cabin altitude m, V/S m/s, delta P Pa
    // Three pairs of a float and its 32-bit status, 8 bytes apart from offset 4: the values lie at
    // 4, 12 and 20, their statuses at 8, 16 and 24.
    for (std::size_t k = 0; k < 3; ++k) {
        Data<float>(4 + 8 * k, values[k]);
        Data<std::int32_t>(8 + 8 * k, 1);
    }
    Data<float>(40, 0.63f);
    Data<std::uint8_t>(44, 1);
    // The elevation of 500 is already in the record, so the empty band below comes from this
    // request flag and not from missing data.
    Data<std::int32_t>(32, 0);
    Paint(sdpage::kNarrowCabPress);
    const draw::Rect band{250, 0, 800, 80};
    EXPECT_EQ(Of(White, band).count + Of(Green, band).count, 0) << "no landing elevation";
    ASSERT_TRUE(Save("z15-sd-press.png"));
    Data<std::int32_t>(32, 1);
    Paint(sdpage::kNarrowCabPress);
    EXPECT_GT(Of(White, band).count, 0) << "LDG ELEV";
    EXPECT_TRUE(ShowsText(Page().GetSelection().GetAnchor(), "AUTO", Green, DisplayFont::Main));
    // The one valve at 63 per cent, "FWD"; the base's aft valve nowhere.
    SdOutFlow& valve = Page().GetOutflow(0);
    // 504 is 63 per cent of the 800-pixel width.
    EXPECT_EQ(valve.GetRect().left, 504);
    EXPECT_TRUE(ShowsText(valve.GetLabel().GetAnchor(), "FWD", White, DisplayFont::Main, true));
    // The second valve of the base still has a label anchor though it is not drawn, which gives
    // the place where a stray AFT would appear.
    const draw::Point aft = Page().GetOutflow(1).GetLabel().GetAnchor();
    EXPECT_FALSE(ShowsText(aft, "AFT", White, DisplayFont::Main, true));
}

TEST_F(NarrowPressTest, OutflowFlagSetOnlyAboveHalf) {
    // The flag is a float and counts as set only above 0.5, so exactly 0.5 is not set. A NaN fails
    // every ordered comparison and so leaves MAN off.
    struct Case {
        float flag;
        bool man;
    } cases[] = {{0.5f, false}, {0.51f, true}, {NAN, false}};
    for (const Case& c : cases) {
        Data<float>(36, c.flag);
        Data<float>(40, 0.63f);
        Paint(sdpage::kNarrowCabPress);
        EXPECT_EQ(ShowsText(Page().GetOutflow(0).GetMan().GetAnchor(), "MAN", Green, DisplayFont::Main, true), c.man)
            << c.flag;
    }
}

struct NarrowCondTest : NarrowSdFixture {
    using F = Z15_Cond::Fields;
    Z15_Cond& Page() { return unit.GetNarrowCondPage(); }
    // The valve's inside against the valve drawn alone in that position.
    bool ValveShows(DisplayValve& v, int position) {
        return Shows(Inset(v.GetRect(), 3), [&] { v.DrawPositionDefault(position); });
    }
};

TEST_F(NarrowCondTest, HotAirCodeColoursTheDuctAndTurnsTheValve) {
    struct Case {
        std::int32_t code;
        draw::Colour colour;
        int position;
    } cases[] = {{3, Green, 1}, {4, Amber, 3}, {7, Amber, 5}};
    // Non-zero fan bytes keep the amber FAN warnings off the page, so the amber looked for below
    // belongs to the hot air.
    Data<std::uint8_t>(F::kFan, 1);
    Data<std::uint8_t>(F::kFan + 1, 1);
    for (const Case& c : cases) {
        Data<std::int32_t>(F::kHotAirValve, c.code);
        Paint(sdpage::kNarrowCond);
        const draw::Colour other = c.colour == Green ? Amber : Green;
        for (SystemLine* l : {&Page().GetHotAirDuct(), &Page().GetRiser()}) {
            // A margin of 1 finds the colour even if the stroke lies a pixel off the points, while
            // the check for the other colour uses no margin, so that neighbouring lines are not
            // counted.
            EXPECT_GT(Of(c.colour, Around(*l, 1)).count, 0) << c.code;
            EXPECT_EQ(Of(other, Around(*l, 0)).count, 0) << c.code;
        }
        EXPECT_TRUE(ValveShows(Page().GetNarrowHotAirValve(0), c.position)) << c.code;
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(ShowsText(Page().GetHotLabel(k).GetAnchor(), k ? "AIR" : "HOT", c.colour, DisplayFont::Main,
                                  true))
                << c.code;
    }
}

TEST_F(NarrowCondTest, FanByteZeroShowsAmberFanAndTheModeTextStopsAtItsField) {
    const char full[] = "PACK FLOW HI LO";  // 15 characters: the whole field, unterminated
    // sizeof counts the closing NUL, which is not copied: 16 - 1 = 15 characters fill the field to
    // its last byte.
    static_assert(sizeof full - 1 == Z15_Cond::Fields::kModeTextSize);
    std::memcpy(record.page + F::kModeText, full, sizeof full - 1);
    Data<std::uint8_t>(F::kFan, 0);
    // Any non-zero byte means a normal fan. A printable letter is used so that a read running on
    // into it would show up as an extra character.
    Data<std::uint8_t>(F::kFan + 1, 'W');
    Data<std::int32_t>(F::kHotAirValve, 4);
    Paint(sdpage::kNarrowCond);
    ASSERT_TRUE(Save("z15-sd-cond.png"));  // hot air closed, the left fan failed
    EXPECT_TRUE(ShowsText(Page().GetFan(0).GetAnchor(), "FAN", Amber, DisplayFont::Main));
    const draw::Point right = Page().GetFan(1).GetAnchor();
    EXPECT_EQ(Of(Amber, draw::Rect{right.x - 4, right.y, right.x + 60, right.y + 24}).count, 0) << "right fan normal";
    SdText& mode = Page().GetModeText();
    const draw::Point a = mode.GetAnchor();
    // The box reaches 300 pixels to the right of the anchor, so a letter added after the fifteenth
    // would fall inside it and break the match.
    EXPECT_TRUE(Shows(draw::Rect{a.x - 200, a.y - 4, a.x + 300, a.y + 30},
                      [&] { mode.DrawText(full, DisplayItemFlag::Font213, White); }))
        << "the fan byte after the field is not part of the text";
}

TEST_F(NarrowCondTest, CompartmentsOnlyWhenAskedTheAmberFlagOnTheTemperatureAlone) {
    Data<std::int32_t>(F::kHotAirValve, 3);
    // The second valve has a valid code from the start, so its absence in the first paint is not
    // due to its data.
    Data<std::int32_t>(F::kHotAirValve2, 3);
    Paint(sdpage::kNarrowCond);
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(Of(White, Page().GetCargo(c).outline).count, 0) << "neither compartment";
    EXPECT_EQ(Of(Green, Page().GetNarrowHotAirValve(1).GetRect()).count, 0) << "no second hot-air valve";
    Data<std::uint8_t>(F::kForwardShown, 1);
    Data<std::uint8_t>(F::kAftShown, 1);
    Data<std::int32_t>(F::kForward + F::kTemperature, 18);
    Data<std::int32_t>(F::kForward + F::kSecondValue, 21);
    Data<std::uint8_t>(F::kForward + F::kAmber, 1);
    Paint(sdpage::kNarrowCond);
    // Compartment 1 is the forward one, whose record begins at kForward.
    Z15_Cond::Cargo& fwd = Page().GetCargo(1);
    EXPECT_GT(Of(White, fwd.outline).count, 0);
    // A box of 40 by 25 from each anchor holds one value at a time, so the amber of the
    // temperature cannot be taken for that of the second value.
    const auto Near = [](const draw::Point& p) { return draw::Rect{p.x, p.y, p.x + 40, p.y + 25}; };
    EXPECT_GT(Of(Amber, Near(fwd.value[0])).count, 0) << "the temperature amber";
    EXPECT_EQ(Of(Green, Near(fwd.value[0])).count, 0);
    EXPECT_GT(Of(Green, Near(fwd.value[1])).count, 0) << "the second value green";
    EXPECT_EQ(Of(Amber, Near(fwd.value[1])).count, 0);
    // The code was 3 in the first paint too, so the code alone does not bring this valve on.
    EXPECT_GT(Of(Green, Page().GetNarrowHotAirValve(1).GetRect()).count, 0);
}
}  // namespace
