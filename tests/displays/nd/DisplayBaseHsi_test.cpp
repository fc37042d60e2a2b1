// The ND page base: the boxed ND message by priority, the TCAS titles, the
// traffic sets completed by slot 0, the route collected one record per FMS
// run under its change counter (never a mix of two plans), the bad records
// it drops, and the page base's picture: rose, pointers, radio data, wind,
// message and intruders.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BlockField.h"
#include "CompassRose.h"
#include "DisplayBaseHsi.h"
#include "DuRecord.h"
#include "IntruderDiamond.h"
#include "NdFixture.h"
#include "StandardHsi.h"

using namespace DisplayColour;

namespace {
// The bus records of the two sides lie one after the other from this offset, 140 bytes apart; the
// traffic part starts 52 bytes into a record and the message flags lie at fixed bytes of it.
constexpr std::size_t kBus = DuRecord::kNdAux;  // the captain's bus record
constexpr std::size_t kNd = DuRecord::kNd;
// Byte offsets of what SendRoute fills: the number of points as a signed 16-bit value, the change
// counter as an unsigned 32-bit value, and room for one waypoint record. A different width here
// would put wrong bytes before UpdateFromBlock.
constexpr std::size_t kCount = 95832, kCounter = 95928, kRecord = 95936;

// Traffic and route are read back through static calls of DisplayBaseHsi, so what one test sends
// is still there when the next one starts. The route tests use counters apart from each other (500
// and up, 900, 901), which makes their plans distinct.
struct PageBase : NdFixture {
    StandardHsi page;
    DisplayBaseHsi hsi;

    // hsi gets its scale and side here but no placement. ThePageBasePicture calls Initialise and
    // InitialiseItems itself before it draws; the other tests use hsi for its data alone.
    PageBase() {
        DisplayHeadPlacement p;
        p.scale = kScale;
        p.right = p.bottom = 370;
        p.display = &display;
        p.block = block.data();
        page.Initialise(p);
        hsi.SetScale(kScale);
        hsi.SetSide(0);
        BaseDisplayItem::SetSharedBlock(block.data());
    }
    // Bus(134, 1, 1) writes byte 274 after kBus. The offset has to stay below 140, or the value
    // lands in the other side's record or behind both.
    void Bus(std::size_t at, std::uint8_t v, int side = 0) { block[kBus + 140 * side + at] = v; }
    // The bus record's traffic part with a slot and a threat class.
    void SendTraffic(std::int32_t slot, std::int32_t threat) {
        // SetTrafficSlot gets a pointer 52 bytes into the record. Counted from there the slot
        // number is at 16, the intruder's data at 20, and the threat class at 40 within that data,
        // which is why the checks read GetTraffic at offset 40.
        SetField<std::int32_t>(block.data(), kBus + 68, slot);
        SetField<std::int32_t>(block.data(), kBus + 72 + 40, threat);
        hsi.SetTrafficSlot(block.data() + kBus + 52);
    }
    // One call is one FMS run: counter, count and record have to be in the block before
    // UpdateFromBlock reads them. The ident starts with the plan's letter, so a mix of plans can
    // be seen in it, and the id is the slot plus one: slot 4 of plan A is "A04" with id 5.
    void SendRoute(std::uint32_t counter, int count, int slot, char plan) {
        SetField<std::uint32_t>(block.data(), kCounter, counter);
        SetField<std::int16_t>(block.data(), kCount, static_cast<std::int16_t>(count));
        FmsNdWaypointRecord r{};
        r.index = static_cast<std::uint16_t>(slot);
        r.uniqueId = static_cast<std::uint16_t>(slot + 1);
        std::snprintf(r.ident, sizeof r.ident, "%c%02d", plan, slot % 100);
        std::memcpy(block.data() + kRecord, &r, sizeof r);
        hsi.UpdateFromBlock(block.data());
    }
};
}  // namespace

// The numbers in a case's set are flag bytes of the bus record. Two flags together show the order:
// 128 wins over 130, and 129 over 56. Byte 134 names a side and brings up the offside message when
// it equals the side drawn; 99 matches neither.
TEST_F(PageBase, TheMessageLineByPriority) {
    struct Case {
        std::vector<std::size_t> set;
        std::uint8_t offsideSide;
        int side;
        const char* text;  // nullptr: nothing drawn
        draw::Colour colour;
    } cases[] = {
        {{}, 99, 0, nullptr, 0},
        {{128, 130}, 99, 0, "OFFSIDE FM CNTL", White},
        {{130}, 99, 0, "GPS PRIMARY LOST", Amber},
        {{}, 0, 0, "SELECT OFFSIDE RNG/MODE", Amber},
        {{}, 0, 1, nullptr, 0},
        {{}, 1, 1, "SELECT OFFSIDE RNG/MODE", Amber},
        {{130}, 99, 0, "GPS PRIMARY LOST", Amber},
        {{56}, 99, 0, "TA ONLY", White},
        {{129, 56}, 99, 0, "NAV ACCUR DOWNGRADE", Amber},
    };
    for (const Case& c : cases) {
        // Both records are cleared, 280 bytes, because a flag left from the case before could
        // outrank the one under test. The flags then go to both sides, so that a difference
        // between sides comes from byte 134 alone.
        std::fill(block.begin() + kBus, block.begin() + kBus + 280, 0);
        for (int side = 0; side < 2; ++side) {
            for (std::size_t at : c.set) Bus(at, 1, side);
            Bus(134, c.offsideSide, side);
        }
        Clear();
        const bool drawn = page.DrawNdMessage(c.side);
        EXPECT_EQ(drawn, c.text != nullptr) << (c.text ? c.text : "none");
        if (!c.text) {
            EXPECT_EQ(Ink().count, 0);
            continue;
        }
        EXPECT_STREQ(page.GetMessageText(), c.text);
        const draw::Rect box = page.GetMessageBox();
        // The left edge at half height belongs to the frame and not to the text. The next check,
        // that the other message colour has no ink, shows that no second message was drawn under
        // this one.
        EXPECT_EQ(picture.GetPixel(box.left, (box.top + box.bottom) / 2), c.colour) << "boxed in its colour";
        EXPECT_EQ(Of(c.colour == White ? Amber : White).count, 0) << c.text;
    }
}

TEST_F(PageBase, TcasReduceRangeFromEightyMiles) {
    for (std::int16_t range : {40, 80, 160, 320}) {
        Clear();
        page.DrawTcasReduceRange(range, true);
        EXPECT_EQ(Of(Red).count > 0, range >= 80) << range;
    }
    Clear();
    page.DrawTcasReduceRange(320, false);
    EXPECT_EQ(Ink().count, 0);
    page.DrawTcasChangeMode();
    EXPECT_GT(Of(Red).count, 0);
}

TEST_F(PageBase, TrafficSlotZeroCompletesTheSet) {
    // This slot 0 also closes whatever set was being collected before. From here slots 0, 1 and 2
    // are collected, 9 and -1 are refused, and the last slot 0 publishes three entries while its
    // own threat 3 already belongs to the next set.
    SendTraffic(0, 1);
    SendTraffic(1, 2);
    SendTraffic(2, 0);
    SendTraffic(9, 3);   // outside the nine slots
    SendTraffic(-1, 3);
    SendTraffic(0, 3);   // completes slots 0..2
    EXPECT_EQ(DisplayBaseHsi::GetTrafficCount(), 3);
    const int threats[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GetField<std::int32_t>(DisplayBaseHsi::GetTraffic(i).bytes, 40), threats[i]) << i;
    // The next set starts from the cleared collecting buffer.
    SendTraffic(1, 2);
    // The set published here consists of the threat 3 that closed the previous set, in slot 0, and
    // the slot 1 just sent, so the count is 2.
    SendTraffic(0, 2);
    EXPECT_EQ(DisplayBaseHsi::GetTrafficCount(), 2);
    EXPECT_EQ(GetField<std::int32_t>(DisplayBaseHsi::GetTraffic(0).bytes, 40), 3);
    EXPECT_EQ(GetField<std::int32_t>(DisplayBaseHsi::GetTraffic(2).bytes, 40), 0) << "cleared";
}

TEST_F(PageBase, TheShownRouteIsOneWholePlan) {
    constexpr int n = 30;
    std::uint32_t counter = 500;
    char plan = 'A';
    int next = 0, changedAt = -1, shownNewAt = -1;
    for (int run = 0; run < 400; ++run) {
        // The plan changes in the middle of its sending, and the sender goes on from where it was.
        if (run == 2 * n + 27) {
            ++counter;
            plan = 'B';
            changedAt = run;
        }
        // Each slot is sent in two runs. At run 87 the sender stands at slot 14, so plan B starts
        // there, wraps round and has its last slot, 13, at run 144, which is 57 runs after the
        // change and within the limit of 62.
        if (run % 2 == 0) next = (next + 1) % n;
        SendRoute(counter, n, next, plan);
        const int count = DisplayBaseHsi::GetRoutePointCount();
        if (count == 0) continue;
        ASSERT_EQ(count, n);
        FmsNdWaypointRecord first, r;
        ASSERT_TRUE(DisplayBaseHsi::GetRoutePoint(0, first));
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(DisplayBaseHsi::GetRoutePoint(i, r));
            ASSERT_EQ(r.ident[0], first.ident[0]) << "run " << run << ": a mix of two plans";
            ASSERT_EQ(r.index, i);
        }
        if (first.ident[0] == 'B' && shownNewAt < 0) shownNewAt = run;
    }
    // Without this check a plan B that is not shown at all would leave shownNewAt at -1, and the
    // limit below would hold for a negative difference.
    ASSERT_GE(shownNewAt, 0);
    EXPECT_LE(shownNewAt - changedAt, 2 * (n + 1));
    // The last index is the count less one; the count itself and a negative index are refused.
    FmsNdWaypointRecord r;
    EXPECT_TRUE(DisplayBaseHsi::GetRoutePoint(n - 1, r));
    EXPECT_FALSE(DisplayBaseHsi::GetRoutePoint(n, r));
    EXPECT_FALSE(DisplayBaseHsi::GetRoutePoint(-1, r));
    EXPECT_TRUE(DisplayBaseHsi::GetRoutePointById(5, r));
    EXPECT_EQ(r.index, 4);
    EXPECT_FALSE(DisplayBaseHsi::GetRoutePointById(999, r));
}

TEST_F(PageBase, BadRouteRecordsAreDroppedOrClamped) {
    // A slot outside the buffer is dropped; a count above 250 waits for 250 records at most.
    SendRoute(900, 300, 250, 'X');
    SendRoute(900, 300, 65535, 'X');
    for (int i = 0; i < DisplayBaseHsi::kRouteSlots; ++i) SendRoute(900, 300, i, 'X');
    EXPECT_EQ(DisplayBaseHsi::GetRoutePointCount(), DisplayBaseHsi::kRouteSlots);
    FmsNdWaypointRecord r;
    EXPECT_FALSE(DisplayBaseHsi::GetRoutePoint(250, r));
    // A negative count is an empty plan.
    SendRoute(901, -5, 0, 'Y');
    EXPECT_EQ(DisplayBaseHsi::GetRoutePointCount(), 0);
    // Markers not valid or not numbers carry the not-valid mark.
    SetField<float>(block.data(), kNd + 48, std::nanf(""));
    // The first marker has a good status but no number, the second a number but status 2. Either
    // defect alone is enough to give kNotValid.
    SetField<std::int32_t>(block.data(), kNd + 52, 1);
    SetField<float>(block.data(), kNd + 56, 123.0f);
    SetField<std::int32_t>(block.data(), kNd + 60, 2);
    hsi.UpdateFromBlock(block.data());
    EXPECT_EQ(hsi.GetSelectedHeading(), DisplayBaseHsi::kNotValid);
    EXPECT_EQ(hsi.GetTrack(), DisplayBaseHsi::kNotValid);
    hsi.SetSide(7);
    EXPECT_EQ(hsi.GetSide(), 0);
}

TEST_F(PageBase, ThePageBasePicture) {
    // A ROSE card with heading 0.
    CompassRose rose;
    rose.Initialise(Placement(100, 100, 0, 0));
    CompassRoseRecord card;
    card.centreX = card.centreY = 185;
    card.radius = rose.GetRadius();
    card.heading = 0.0;
    rose.Draw(card);
    // Radio 1 a VOR at 045 with 12.3 NM, radio 2 an ADF at 300.
    unsigned char* nd = block.data() + kNd;
    // The two radios' parts start 32 bytes apart, at 80 and 112, with the same layout: shown flag
    // at 1, ident at 4, distance in hundredths at 10, type at 12, bearing at 16. The distance 1234
    // is shown as "12.3".
    nd[80 + 1] = 1;
    std::memcpy(nd + 80 + 4, "LAM", 3);
    SetField<std::uint16_t>(nd, 80 + 10, 1234);
    SetField<std::int32_t>(nd, 80 + 12, 1);
    SetField<float>(nd, 80 + 16, 45.0f);
    nd[112 + 1] = 1;
    std::memcpy(nd + 112 + 4, "BIG", 3);
    SetField<std::int32_t>(nd, 112 + 12, 2);
    SetField<float>(nd, 112 + 16, 300.0f);
    // Wind and speeds.
    SetField<float>(nd, 32, 130.0f);
    SetField<std::int32_t>(nd, 36, 1);
    SetField<float>(nd, 40, 140.0f);
    SetField<std::int32_t>(nd, 44, 1);
    SetField<std::int32_t>(nd, 28, 1);
    SetField<std::int32_t>(nd, 60, 1);
    SetField<float>(nd, 72, 35.0f);
    SetField<float>(nd, 76, 120.0f);
    Bus(129, 1);
    // A 0 left in byte 134 would name side 0, the side drawn here, and call for the offside
    // message.
    Bus(134, 99);
    hsi.UpdateFromBlock(block.data());
    hsi.Initialise(Placement(100, 100, 0, 0));
    hsi.InitialiseItems(0, 0);
    hsi.DrawPointersMap(MapPointerRecord{&display, 0.0, card.radius, card.radius / 2, 185, 185, 0});
    hsi.DrawRadioDataMap();
    page.UpdateWind();
    page.DrawNdMessage(0);
    // An RA, a TA and a proximate intruder.
    IntruderDiamond symbol;
    symbol.Initialise(&display, kScale);
    symbol.SetOptions(DisplayBaseHsi::GetTcasOptions());
    const struct {
        int x, y;
        std::int32_t threat;
        std::int16_t altitude;
    } intruders[] = {{130, 150, 1, 5}, {240, 230, 2, -3}, {150, 250, 0, 12}};
    for (const auto& i : intruders) {
        unsigned char record[48] = {};
        SetField<std::int32_t>(record, 40, i.threat);
        SetField<std::int16_t>(record, 22, i.altitude);
        symbol.Draw(i.x, i.y, record);
    }
    picture.SavePng(probe::PictureFolder() + "/nd-page-base.png");

    // With heading 0 the middle of this rectangle, 77 pixels right of and 78 above the centre,
    // lies on bearing 45, about 110 pixels out. The next one, 95 left and 55 above, lies as far
    // out on bearing 300.
    EXPECT_GT(Of(White, draw::Rect{256, 100, 268, 114}).count, 0) << "pointer 1 at 045, white";
    EXPECT_GT(Of(Green, draw::Rect{82, 122, 98, 138}).count, 0) << "pointer 2 at 300, green";
    EXPECT_TRUE(Shows(hsi.GetRadioData().GetLabelPoint(0), "VOR1", White, 160));
    EXPECT_TRUE(Shows(hsi.GetRadioData().GetDistancePoint(0), "12.3", Green, 160));
    EXPECT_TRUE(Shows(hsi.GetRadioData().GetLabelPoint(1), "ADF2", Green, 160));
    EXPECT_STREQ(page.GetMessageText(), "NAV ACCUR DOWNGRADE");
    EXPECT_EQ(picture.GetPixel(page.GetMessageBox().left, page.GetMessageBox().top + 5), Amber);
    EXPECT_GT(Of(Green, draw::Rect{0, 0, 103, 41}).count, 20) << "the wind block top left";
    EXPECT_EQ(picture.GetPixel(130, 150), Red);
    EXPECT_EQ(picture.GetPixel(240, 230), Amber);
    EXPECT_EQ(picture.GetPixel(150, 250), White);
}
