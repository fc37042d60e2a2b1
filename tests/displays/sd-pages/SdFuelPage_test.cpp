// The FUEL page and its tank outline drawn at scale 1: the outline's edges,
// the mid-tank sums, the kept crossfeed valve, the feed lines, jettison and
// the temperature texts; both FUEL builders on the DMCs' real block with the
// fuel system's bus words, the engines' fuel used and the narrow-body area.
#include <cmath>
#include <cstring>

#include "../../systems/fuelair/FuelRig.h"
#include "CSystemFaultReporter.h"
#include "DisplayFuel.h"
#include "DisplaySystemData.h"
#include "FuelOutline.h"
#include "SdFuelFields.h"
#include "SdPageFixture.h"
#include "SdRig.h"

using namespace DisplayColour;
using namespace sdpage::fuel;

namespace {
// Draws the tank outline alone and checks it twice, by the stored end points of its segments and
// by the white pixels they leave.
TEST_F(SdPageFixture, FuelOutlineRunsFromEndToEndWithAFlatLowerEdge) {
    FuelOutline outline;
    DisplayItemPlacement p;
    p.width = p.height = 100;
    p.scale = 1.0;
    p.display = &display;
    outline.Initialise(p);
    outline.DrawOutline();
    const draw::Rect lower = outline.GetSegment(0), centre = outline.GetSegment(11);
    EXPECT_EQ(lower.left, 40);
    EXPECT_EQ(lower.right, 760);
    EXPECT_EQ(lower.top, 440);
    EXPECT_EQ(lower.bottom, 440);
    // The centre tank spans 320 to 480 and the lower edge 40 to 760, both symmetrical about x 400.
    EXPECT_EQ(centre.left, 320);
    EXPECT_EQ(centre.right, 480);
    EXPECT_EQ(centre.top, 296);
    const probe::Box edge = OfBig(White, {0, 430, 800, 450});
    // One pixel of tolerance at either end allows for how the pen covers the end points.
    EXPECT_LE(edge.left, 41);
    EXPECT_GE(edge.right, 759);
    EXPECT_GT(OfBig(White, {400, 290, 401, 302}).count, 0) << "centre tank top";
    EXPECT_EQ(OfBig(White, {0, 0, 800, 280}).count, 0) << "nothing above the centre tank";
    EXPECT_EQ(OfBig(Green).count + OfBig(Amber).count, 0);
}

// Draws the page from a record filled by hand. It starts with the pumps off (5), the transfers
// shut (4) and 1000 kg in each tank with a valid status, so a green or amber flow line comes from
// what a test switches on.
struct FuelPageTest : SdPageFixture {
    FuelPageTest() {
        Place();
        for (int n = 0; n < kPumpWords; ++n) Area<std::int32_t>(kPumps + 4 * n, 5);
        for (int s = 0; s < kTankSlots; ++s) Tank(s, 1000.0f, 1);
        for (std::size_t at : {kTailToWings, kTailToTail, kOuterToInner, kOuterToInner + 4})
            Area<std::int32_t>(at, 4);
        Area<std::int32_t>(kCentreToWing, 4);
    }
    DisplayFuel& Page() { return unit.GetFuelPage(); }
    void Tank(int slot, float kg, std::int32_t status) {
        Area<float>(ValueAt(kTanks, slot), kg);
        Area<std::int32_t>(StatusAt(kTanks, slot), status);
    }
    void Pump(int word, std::int32_t state) { Area<std::int32_t>(kPumps + 4 * word, state); }
    void Draw() {
        big.Fill(0);
        Paint(sdpage::kFuel);
    }
    // Colour count on a line's pixels.
    int OnLine(int line, draw::Colour c) {
        int x0, y0, x1, y1;
        Page().GetLine(line).GetPoints(x0, y0, x1, y1);
        // Short of the ends, where the valves and pumps sit.
        const bool vertical = x0 == x1;
        const int a = vertical ? 0 : 4, b = vertical ? 4 : 0;
        return OfBig(c, {std::min(x0, x1) - 1 + a, std::min(y0, y1) - 1 + b, std::max(x0, x1) + 2 - a,
                         std::max(y0, y1) + 2 - b})
            .count;
    }
};

TEST_F(FuelPageTest, MidTanksShowTheirInnerTankAndAreValidOnlyWithIt) {
    Tank(kLeftMid, 4320.0f, 1);
    Tank(kLeftInner, 1000.0f, 1);
    Draw();
    // The mid tank's figure includes the inner tank, 4320 + 1000 = 5320, and the inner part is
    // repeated in small print beside it.
    EXPECT_TRUE(ShowsText({240, 400}, "5320", Green, DisplayFont::Main, true));
    EXPECT_TRUE(ShowsText({260, 340}, "1000", Green, DisplayFont::Small, true));
    // A stale inner tank no longer passes for a valid sum.
    Tank(kRightInner, 1000.0f, 2);
    Draw();
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-fuel-stale-inner.png"));
    // The two points mirror the left hand texts about x 400: 240 becomes 560 and 260 becomes 540.
    // One stale inner tank must turn both the sum and its own figure amber.
    for (draw::Point p : {draw::Point{560, 400}, draw::Point{540, 340}}) {
        const draw::Rect around{p.x - 30, p.y - 5, p.x + 30, p.y + 20};
        EXPECT_GT(OfBig(Amber, around).count, 0) << p.x;
        EXPECT_EQ(OfBig(Green, around).count, 0) << p.x;
    }
    // The outer figure on the same side does not depend on the inner tank and stays green.
    EXPECT_TRUE(ShowsText({700, 400}, "1000", Green, DisplayFont::Main, true));
}

TEST_F(FuelPageTest, TheCrossfeedValveKeepsItsPositionOverUnknownCodes) {
    EXPECT_EQ(Page().GetCrossfeedPosition(), 0) << "shut before the first code";
    // The order matters, as an unknown code keeps what the case before it left. Code 3 opens (1),
    // 4 shuts (0), and 8 and 10 mean in transit (5). The codes 6, 0 and 7 change nothing, so 7
    // after 8 still reads 5.
    struct Case {
        std::int32_t code;
        int position;
    } cases[] = {{6, 0}, {3, 1}, {6, 1}, {0, 1}, {8, 5}, {7, 5}, {4, 0}, {10, 5}, {3, 1}};
    for (const Case& c : cases) {
        Area<std::int32_t>(kCrossfeed, c.code);
        Draw();
        EXPECT_EQ(Page().GetCrossfeedPosition(), c.position) << c.code;
    }
    // Amber in transit: with a pump feeding both crossfeed lines are amber.
    Pump(0, 1);
    Area<std::int32_t>(kCrossfeed, 8);
    Draw();
    EXPECT_GT(OnLine(DisplayFuel::kCrossfeedLeft, Amber), 0);
    EXPECT_GT(OnLine(DisplayFuel::kCrossfeedRight, Amber), 0);
    const draw::Rect valve = Page().GetValve(DisplayFuel::kCrossfeedValve).GetRect();
    EXPECT_GT(OfBig(Amber, valve).count, 0) << "the amber diagonal";
}

TEST_F(FuelPageTest, AnOpenCrossfeedFeedsTheUnfedEngineAboveItOnly) {
    Area<std::int32_t>(kCrossfeed, 3);
    // With a single pump on the right, green on the left side can only have come across the
    // crossfeed.
    Pump(7, 1);  // right pump 2
    Draw();
    EXPECT_GT(OnLine(DisplayFuel::kEngine2Feed, Green), 0);
    EXPECT_GT(OnLine(DisplayFuel::kEngine1FeedAbove, Green), 0);
    EXPECT_GT(OnLine(DisplayFuel::kCrossfeedLeft, Green), 0);
    // The left feed below the crossfeed is not drawn.
    int x0, y0, x1, y1;
    Page().GetLine(DisplayFuel::kEngine1Feed).GetPoints(x0, y0, x1, y1);
    int cx0, cy0, cx1, cy1;
    Page().GetLine(DisplayFuel::kCrossfeedLeft).GetPoints(cx0, cy0, cx1, cy1);
    // The probe starts 4 px under the crossfeed's row, so the green crossfeed line itself is not
    // taken for the left feed.
    EXPECT_EQ(OfBig(Green, {x0 - 1, cy0 + 4, x0 + 2, std::max(y0, y1) - 2}).count, 0);
    EXPECT_EQ(OnLine(DisplayFuel::kLeftRiser1, Green) + OnLine(DisplayFuel::kLeftManifoldInner, Green), 0);
    // Shut, nothing crosses.
    Area<std::int32_t>(kCrossfeed, 4);
    // The pump still runs here, so it is the shut valve that takes the green off the left side.
    Draw();
    EXPECT_EQ(OnLine(DisplayFuel::kCrossfeedLeft, Green), 0);
    EXPECT_EQ(OnLine(DisplayFuel::kEngine1FeedAbove, Green), 0);
}

TEST_F(FuelPageTest, JettisonIsAmberOnAFaultAndGreenWithWhiteTextOtherwise) {
    // The low bit of the word shows the jettison and bit 8 turns it amber. Bit 8 alone, 0x0100,
    // draws nothing, and the zero colour in the table stands for that case.
    struct Case {
        std::uint16_t word;
        draw::Colour colour, text;
    } cases[] = {{0x0101, Amber, Amber}, {0x0001, Green, White}, {0x0100, 0, 0}};
    for (const Case& c : cases) {
        Area<std::uint16_t>(kJettison, c.word);
        Draw();
        const draw::Rect t = Page().GetTriangle(DisplayFuel::kJettisonLeft).GetRect();
        const bool shown = c.colour != 0;
        // In the hidden case there is no colour to look for, so green, the normal one, must be
        // absent.
        EXPECT_EQ(OfBig(shown ? c.colour : Green, t).count > 0, shown) << std::hex << c.word;
        EXPECT_EQ(OnLine(DisplayFuel::kLeftJettisonLine, shown ? c.colour : Green) > 0, shown);
        if (shown) EXPECT_TRUE(ShowsText({141, 488}, "JETTISON", c.text, DisplayFont::Small));
        else EXPECT_FALSE(ShowsText({141, 488}, "JETTISON", White, DisplayFont::Small));
    }
}

TEST(FuelTemperature, OneDecimalWhileItFitsElseWholeDegrees) {
    // The text is four characters wide. -5.25 fits as -5.2, but -10.5 with a decimal would need
    // five, so it becomes -10 padded on the left. Both ties go to the even digit, and -10.6 gives
    // -11.
    struct Case {
        float t;
        bool ok;
        const char* text;
    } cases[] = {{23.46f, true, "23.5"}, {-5.25f, true, "-5.2"}, {-10.5f, true, " -10"}, {-10.6f, true, " -11"},
                 {123.4f, true, " 123"}, {NAN, false, ""},       {INFINITY, false, ""}, {-1e30f, false, ""}};
    for (const Case& c : cases) {
        // Four characters and the terminator fit with room to spare. A refused value must still
        // leave an empty, terminated text behind.
        char text[6];
        EXPECT_EQ(DisplayFuel::FormatTemperature(c.t, text), c.ok) << c.t;
        EXPECT_STREQ(text, c.text) << c.t;
    }
}

// The builders on the DMCs' block: the fuel system (LRI 41) and the engines (LRI 54, 55) on bus 3.
struct FuelBuilderTest : SdRig {
    static constexpr int kFuelLri = 41;
    void SetUp() override {
        SdRig::SetUp();
        for (int s : {92, 93, 94, 95, 97, 98, 99, 100, 101, 103}) bus3_->SetSource(s, 0, kFuelLri);
        for (int n = 0; n < 2; ++n) bus3_->SetSource(64, n, 54 + n);
        FuelLri(true);
        for (int n = 0; n < 2; ++n) bus3_->SetLriPowered(true, 54 + n);
        // These two signals are written bit by bit with no validity argument, so they are marked
        // valid once here.
        for (int s : {101, 103}) bus3_->SetValid(s, 0, kFuelLri, true);
    }
    void FuelLri(bool on) { bus3_->SetLriPowered(on, kFuelLri); }
    void Tank(int signal, double kg, bool valid = true) { bus3_->WriteSignal(signal, kg, 1, kFuelLri, 0, valid); }
    void FuelUsed(int n, double kg, bool valid = true) { bus3_->WriteSignal(64, kg, 1, 54 + n, n, valid); }
    // Opens a page by its key and waits out the key delay before reading the record. It can be
    // called once and the inputs changed afterwards, as the page stays up.
    SdPageData Page(int key, std::int32_t code) {
        Step();
        Press(key);
        Step(DmcSd::kKeyDelay + 2);
        EXPECT_EQ(Code(), code);
        return Sd();
    }
    template <class T>
    static T F(const SdPageData& r, std::size_t at) {
        return sdpage::Get<T>(r, at);
    }
};

TEST_F(FuelBuilderTest, WideBodyTruncatesQuantitiesAndCountsOnlyValidFuelUsed) {
    Set<std::int32_t>(sdinputs::kAircraftFit, 9);
    Phase(1);
    Tank(93, 4321.0);
    Tank(94, 1000.0);
    Tank(100, 999.0, false);
    // Both readings are cut to tens before they are added: 9.7 and 10.4 give 0 + 10 = 10, where
    // cutting the sum of 20.1 would give 20.
    struct Case {
        double used1;
        bool valid1;
        double used2;
        float value1, total;
        std::int32_t status1, totalStatus;
    } cases[] = {
        {9.7, true, 10.4, 0.0f, 10.0f, 2, 1},     // below 10 kg: "XX", yet a valid part of the total
        {123.0, true, 10.4, 120.0f, 130.0f, 1, 1},
        {500.0, false, 10.4, 120.0f, 10.0f, 2, 2},  // invalid: value kept, the partial total is not valid
        {NAN, true, 10.4, 120.0f, 10.0f, 2, 2},     // no number is no reading
    };
    // The page is opened once, before the loop, because the cases build on each other: the 120
    // expected in the third and fourth is the value kept from the second.
    Page(DmcSd::kFuelPage, sdpage::kFuel);
    for (const Case& c : cases) {
        FuelUsed(0, c.used1, c.valid1);
        FuelUsed(1, c.used2);
        Step(2);
        const SdPageData r = Sd();
        EXPECT_EQ(F<float>(r, ValueAt(kFuelUsed, 0)), c.value1) << c.used1;
        EXPECT_EQ(F<std::int32_t>(r, StatusAt(kFuelUsed, 0)), c.status1) << c.used1;
        EXPECT_EQ(F<float>(r, ValueAt(kFuelUsed, 1)), 10.0f);
        EXPECT_EQ(F<std::int32_t>(r, StatusAt(kFuelUsed, 1)), 1);
        EXPECT_EQ(F<float>(r, kFuelUsedTotal), c.total) << c.used1;
        EXPECT_EQ(F<std::int32_t>(r, kFuelUsedTotal + 4), c.totalStatus) << c.used1;
        // The tanks are cut to tens in the same way, 4321 to 4320, and a tank written as not valid
        // gets status 2.
        EXPECT_EQ(F<float>(r, ValueAt(kTanks, kLeftMid)), 4320.0f);
        EXPECT_EQ(F<std::int32_t>(r, StatusAt(kTanks, kLeftMid)), 1);
        EXPECT_EQ(F<std::int32_t>(r, StatusAt(kTanks, kRightInner)), 2);
    }
}

TEST_F(FuelBuilderTest, WideBodyWithTheFuelSystemUnpoweredShowsPumpsOffAndAmberTransfers) {
    Set<std::int32_t>(sdinputs::kAircraftFit, 9);
    Phase(1);
    // All eleven pump words are set, so a word that reads 0 afterwards was left out by the builder
    // and not by the test.
    for (int n = 0; n < 11; ++n) Set<std::int32_t>(48168 + 4 * n, 1);
    // These two signals supply the codes read back below, 2 for the centre to wing transfer and 3
    // for the crossfeed.
    bus3_->SetDiscreteBit(103, 7, 2, kFuelLri, 0);
    bus3_->SetDiscreteBit(101, 4, 3, kFuelLri, 0);
    Tank(92, 2000.0);
    SdPageData r = Page(DmcSd::kFuelPage, sdpage::kFuel);
    EXPECT_EQ(F<std::int32_t>(r, kPumps + 4 * 6), 1);
    EXPECT_EQ(F<std::int32_t>(r, kPumps + 4 * 3), 0) << "words 3..5 are not copied";
    EXPECT_EQ(F<std::int32_t>(r, kCentreToWing), 2);
    EXPECT_EQ(F<std::int32_t>(r, kCrossfeed), 3);
    FuelLri(false);
    Step(2);
    r = Sd();
    // Without the fuel system the off code goes into all eleven words, including 3 to 5, which the
    // powered builder leaves alone.
    for (int n = 0; n < 11; ++n) EXPECT_EQ(F<std::int32_t>(r, kPumps + 4 * n), 5) << n;
    for (std::size_t at : {kTailToWings, kTailToTail, kOuterToInner, kOuterToInner + 4})
        EXPECT_EQ(F<std::int32_t>(r, at), 3);
    EXPECT_EQ(F<std::int32_t>(r, kCentreToWing), 2) << "kept";
    for (int s = 0; s < kTankSlots; ++s) EXPECT_EQ(F<std::int32_t>(r, StatusAt(kTanks, s)), 2) << s;
    EXPECT_EQ(F<float>(r, ValueAt(kTanks, kLeftOuter)), 2000.0f) << "the last value kept";
}

TEST_F(FuelBuilderTest, NarrowBodyConvertsTheFuelDataArea) {
    model_->SetAircraftFit(13);
    for (std::size_t bus : {dmcinputs::kNarrowAc1, dmcinputs::kNarrowAc2, dmcinputs::kNarrowAcEss,
                            dmcinputs::kNarrowDcEss})
        Bytes()[bus] = 1;
    Phase(1);
    // An entry is 12 bytes long, with its status at the start and its value 8 bytes in. For the
    // flags the same place holds an integer instead of a float.
    auto entry = [this](int k, std::int32_t status, float value) {
        Set<std::int32_t>(158560 + 12 * k, status);
        Set<float>(158560 + 12 * k + 8, value);
    };
    auto flag = [this](int k, std::int32_t status, std::uint8_t f) {
        Set<std::int32_t>(158560 + 12 * k, status);
        Set<std::uint32_t>(158560 + 12 * k + 8, f);
    };
    // The value is a number in a float and is translated to the page's pump code: 2 becomes 11, 7
    // becomes 4, and 3 and 8 both become 1. A status of 2 gives the off code 5 whatever the value,
    // and so does 1e30, which no integer could hold.
    struct Pump {
        std::int32_t status;
        float value;
        std::int32_t code;
    } pumps[7] = {{1, 1, 5}, {1, 2, 11}, {1, 3, 1}, {1, 7, 4}, {1, 8, 1}, {2, 3, 5}, {1, 1e30f, 5}};
    for (int p = 0; p < 7; ++p) entry(24 + p, pumps[p].status, pumps[p].value);
    flag(18, 1, 1);  // crossfeed open
    flag(21, 1, 1);  // engine 1 LP valve open
    // The flag is set but its status is not valid, so the valve must not pass for open: its code
    // is 4, where engine 1 with a valid flag gets 0.
    flag(22, 2, 1);  // engine 2: not valid
    flag(17, 2, 0);
    flag(19, 1, 0);
    entry(31, 1, 2.0f);
    FuelUsed(0, 9.0);
    FuelUsed(1, 123.0, false);
    Step(3);
    Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, 7);  // FUEL
    Step();
    // The key is let go after one step, so the page has to stay up without it being held.
    Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, -1);
    Step(2);
    ASSERT_EQ(Code(), sdpage::kNarrowFuel);
    const SdPageData r = Sd();
    for (int p = 0; p < 7; ++p) EXPECT_EQ(F<std::int32_t>(r, narrow::kPumps + 4 * p), pumps[p].code) << p;
    EXPECT_EQ(F<std::int32_t>(r, narrow::kCrossfeed), 3);
    EXPECT_EQ(F<std::int32_t>(r, narrow::kLpValve), 0);
    EXPECT_EQ(F<std::int32_t>(r, narrow::kLpValve + 4), 4);
    EXPECT_EQ(F<std::uint8_t>(r, narrow::kLpValveOpen), 1);
    EXPECT_EQ(F<std::int32_t>(r, narrow::kWord17), 3);
    EXPECT_EQ(F<std::int32_t>(r, narrow::kWord19), 4);
    EXPECT_EQ(F<std::int32_t>(r, narrow::kFlow + 4), 1);
    // The narrow page tells the two reasons apart, 4 for less than 10 kg and 0 for an invalid
    // signal, whereas the wide page gives 2 for both.
    EXPECT_EQ(F<std::int32_t>(r, StatusAt(narrow::kFuelUsed, 0)), 4) << "below 10 kg";
    EXPECT_EQ(F<std::int32_t>(r, StatusAt(narrow::kFuelUsed, 1)), 0) << "invalid signal";
}

// The picture of the fuel model's own state: 50,000 kg on board, every pump
// on, the buses powered from the ground supply, through the real builder.
struct FuelModelPicture : FuelRig {
    // The test itself derives from the fuel rig, so the page fixture is used as a plain object.
    // The empty TestBody is needed because a googletest fixture is abstract without one.
    struct Unit : SdPageFixture {
        void TestBody() override {}
    };
};

TEST_F(FuelModelPicture, EightRunningPumpsFeedBothEnginesAndEveryTankShowsItsQuantity) {
    ASSERT_TRUE(Load(50000.0));
    Run(5.0);
    // The main pumps run; a standby pump stays selected, not running, while its mains deliver.
    for (int n : {1, 2, 7, 8, 9, 10}) ASSERT_EQ(Out().pumpStatus[n], 1) << n;
    // Status 4 is a pump selected but not running. Its symbol must be green as well, since the
    // loop over the pump symbols below makes no exception.
    for (int n : {0, 6}) ASSERT_EQ(Out().pumpStatus[n], 4) << n;
    DisplaySystemData data;
    // The builder takes the fuel on board from this pair, a whole number of kilograms and its
    // status, so the test fills it in by hand.
    data.ewdToSd[0] = static_cast<std::int32_t>(Out().totalFuel);  // as the E/WD formatter passes it
    data.ewdToSd[1] = 1;
    const SdPageData record = BuildWidePage(block_, DmcSd::kFuelPage, data);
    ASSERT_EQ(record.header.page, sdpage::kFuel);
    Unit f;
    f.Place();
    std::memcpy(&f.record, &record, sizeof record);
    f.Paint(sdpage::kFuel);
    ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-fuel.png"));
    DisplayFuel& page = f.unit.GetFuelPage();
    for (int i = 0; i < DisplayFuel::kPumpCount; ++i)
        EXPECT_GT(f.OfBig(Green, page.GetPump(i).GetRect()).count, 0) << "pump " << i;
    for (int line : {DisplayFuel::kLeftRiser2, DisplayFuel::kRightRiser3, DisplayFuel::kEngine1Feed,
                     DisplayFuel::kEngine2Feed, DisplayFuel::kCentreLeft}) {
        int x0, y0, x1, y1;
        page.GetLine(line).GetPoints(x0, y0, x1, y1);
        // The rectangle is widened by a pixel or two across x for the pen, but not along y.
        EXPECT_GT(f.OfBig(Green, {std::min(x0, x1) - 1, std::min(y0, y1), std::max(x0, x1) + 2, std::max(y0, y1)}).count, 0)
            << "line " << line;
    }
    // Read from the record itself, so a wrong status is told apart from a fault in the drawing.
    for (int s = 0; s < kTankSlots; ++s) EXPECT_EQ(sdpage::Get<std::int32_t>(record, StatusAt(kTanks, s)), 1) << s;
    EXPECT_GT(f.OfBig(Green, {20, 380, 780, 430}).count, 100) << "the wing quantities";
    // The lower edge runs from 40 to 760, 720 px, so more than 700 white pixels means it is drawn
    // almost without a gap.
    EXPECT_GT(f.OfBig(White, {30, 430, 770, 450}).count, 700) << "the outline's lower edge";
    EXPECT_GT(f.OfBig(Green, {100, 640, 300, 690}).count, 0) << "the fuel on board";
}
}  // namespace
