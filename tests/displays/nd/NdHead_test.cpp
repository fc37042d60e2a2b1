// The ND head through NavDisplay::Draw with its own drawing base over the
// sample navigation database: ROSE NAV with the VORs where the map puts
// them, ARC and PLAN with their aircraft symbol, the "MODE CHANGE" title on
// 19 frames, the red HDG flag, an unpowered frame and the scaled lengths of
// a head whose fonts come after its scale; the map pages clearing their own
// background under and around the terrain picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "../../platform/draw/PixelProbe.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "NavDisplay.h"
#include "NdSampleNavData.h"
#include "Picture.h"
#include "ServedGrid.h"

using namespace DisplayColour;

namespace {
struct NdHead : ::testing::Test {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture target{370, 370};
    draw::Canvas canvas{&target};
    NavDisplay nd;

    static void SetUpTestSuite() { ReadNdSampleNavData(); }

    NdHead() {
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(block.data() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.right = p.bottom = 370;
        p.block = block.data();
        nd.Initialise(p);
    }

    NdDuRecord Record(std::int32_t mode, double lat, double lon, float heading, std::uint16_t range) {
        NdDuRecord r{};
        r.header.page = mode;
        r.heading = r.irHeading = heading;
        r.headingStatus = r.irHeadingStatus = 1;
        r.selectedHeading.value = r.track.value = r.ilsCourse.value = -999.0f;
        r.body.map.latitude = lat;
        r.body.map.longitude = lon;
        r.body.map.range = range;
        block[DuRecord::NdAuxOffset(0) + 137] = 1;  // map available
        return r;
    }

    // Draws a frame with the record as the own side's.
    void Frame(const NdDuRecord& r, bool powered = true) {
        std::memcpy(block.data() + DuRecord::NdOffset(0), &r, sizeof r);
        nd.UpdateData(r);
        target.Fill(0x123456);
        nd.Draw(powered, r, &canvas);
    }

    int Count(draw::Colour c, const draw::Rect& r) const { return probe::Of(target, c, r).count; }
    bool Near(draw::Colour c, int x, int y, int d) const { return Count(c, draw::Rect{x - d, y - d, x + d + 1, y + d + 1}) > 0; }
};
}  // namespace

TEST_F(NdHead, RoseNavPutsTheVorsWhereTheMapSays) {
    NdDuRecord r = Record(4, 51.4775, -0.4614, 0.0f, 40);
    r.body.map.efisOption[2] = 1;  // VOR.D
    for (int i = 0; i < 25; ++i) Frame(r);
    target.SavePng(probe::PictureFolder() + "/nd-rose-nav-no-plan.png");
    struct Case {
        const char* ident;
        int x, y;
    };
    for (const Case& c : {Case{"BIG", 250, 215}, Case{"LAM", 265, 150}, Case{"OCK", 186, 221}})
        EXPECT_TRUE(Near(Magenta, c.x, c.y, 3)) << c.ident;
    // The white rose of radius 140 about the centre and the yellow aircraft.
    EXPECT_TRUE(Near(White, 185, 185 - 140, 2));
    EXPECT_TRUE(Near(Yellow, 185, 185, 2));
    // No message after 25 frames, the heading valid: no red.
    EXPECT_EQ(Count(Red, probe::Whole(target)), 0);
}

TEST_F(NdHead, ArcAndPlanDrawTheAircraftWhereItIs) {
    NdDuRecord arc = Record(3, 51.749722, -0.106667, 70.0f, 80);
    for (int i = 0; i < 25; ++i) Frame(arc);
    target.SavePng(probe::PictureFolder() + "/nd-arc-no-plan.png");
    // The aircraft low on the screen under the arc of radius 277.
    EXPECT_TRUE(Near(Yellow, 185, 333, 3));
    EXPECT_TRUE(Near(White, 185, 333 - 277, 3));

    // PLAN with no centre point: the aircraft at the circle centre.
    NdDuRecord plan = Record(5, 51.749722, -0.106667, 70.0f, 40);
    for (int i = 0; i < 25; ++i) Frame(plan);
    target.SavePng(probe::PictureFolder() + "/nd-plan-no-plan.png");
    EXPECT_TRUE(Near(Yellow, 185, 185, 3));
    EXPECT_TRUE(Near(White, 185, 185 - 140, 2));
}

TEST_F(NdHead, ModeChangeHeadingFlagAndPower) {
    const draw::Rect title{0, 130, 370, 190};
    const draw::Rect flag{150, 80, 220, 110};  // about 200 units below the top
    NdDuRecord r = Record(9, 51.0, 1.0, 0.0f, 40);  // no page: the messages only
    int shown = 0;
    for (int i = 0; i < 25; ++i) {
        Frame(r);
        if (Count(Green, title) > 0) ++shown;
        if (i == 0) {
            EXPECT_GT(Count(Green, title), 0) << "the first frame counts as a change";
        }
    }
    EXPECT_EQ(shown, 19);

    struct Case {
        std::int32_t mode;
        bool flagged;
    };
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, true}, Case{4, true}, Case{5, false}, Case{32, false}}) {
        NdDuRecord bad = Record(c.mode, 51.0, 1.0, 0.0f, 40);
        bad.irHeadingStatus = 2;
        Frame(bad);
        EXPECT_EQ(Count(Red, flag) > 0, c.flagged) << c.mode;
    }
    // Unpowered: the black unit is still copied.
    Frame(r, false);
    EXPECT_EQ(Count(Black, probe::Whole(target)), 370 * 370);
}

// A map's first paint after start-up (or the first of its page) is no range
// change: "MODE CHANGE" alone stands at the start, where "RANGE CHANGE" was
// written over it on the ROSE NAV page. A range turned later shows it on 14
// paints, on ROSE NAV and on ARC.
TEST_F(NdHead, TheFirstPaintOfAMapIsNoRangeChange) {
    struct Case {
        std::int32_t mode;
        const DisplayMap& map;
    } cases[] = {{4, nd.GetRoseNavPage().GetMap()}, {3, nd.GetArcPage().GetMap()}};
    for (const Case& c : cases) {
        int shown = 0;
        for (int i = 0; i < 25; ++i) {
            Frame(Record(c.mode, 51.4775, -0.4614, 0.0f, 40));
            if (c.map.GetRangeChangeCount() > 0) ++shown;
        }
        EXPECT_EQ(shown, 0) << "mode " << c.mode << " at its first paints";
        for (int i = 0; i < 25; ++i) {
            Frame(Record(c.mode, 51.4775, -0.4614, 0.0f, 80));
            if (c.map.GetRangeChangeCount() > 0) ++shown;
        }
        EXPECT_EQ(shown, 14) << "mode " << c.mode << " after the range change";
    }
}

TEST_F(NdHead, RoseVorAndIlsDrawTheirStation) {
    NdDuRecord vor = Record(1, 51.4775, -0.4614, 100.0f, 40);
    NdRoseVorBody& v = vor.body.roseVor;
    v.range = 40;
    v.latitude = 51.4775f;
    v.longitude = -0.4614f;
    v.vorValid = 1;
    v.vorByte = 1;  // TO
    v.vorCourse = 120.0f;
    const float frequency = 115.10f, deviation = 5.0f;
    std::memcpy(&v.vorWord96, &frequency, 4);
    std::memcpy(&v.vorWord112, &deviation, 4);
    std::memcpy(v.vorIdent, "BIGXY", 5);  // a full field: four characters at most are shown
    for (int i = 0; i < 25; ++i) Frame(vor);
    target.SavePng(probe::PictureFolder() + "/nd-rose-vor.png");
    EXPECT_GT(Count(Cyan, draw::Rect{100, 100, 270, 270}), 50);  // course pointer and bar
    EXPECT_GT(Count(White, draw::Rect{270, 0, 370, 60}), 0);     // the station block

    NdDuRecord ils = Record(2, 51.4775, -0.4614, 270.0f, 40);
    NdRoseIlsBody& b = ils.body.roseIls;
    b.range = 40;
    b.latitude = 51.4775f;
    b.longitude = -0.4614f;
    b.ilsPowered = 1;
    b.ilsFlag = 1;
    b.ilsCourse = 270.0f;
    b.ils28 = 0.5;
    b.ils32 = -1.0f;
    const float ilsFrequency = 110.30f;
    std::memcpy(&b.ilsWord112, &ilsFrequency, 4);
    std::memcpy(b.ilsIdent, "IRR\0\0", 5);
    for (int i = 0; i < 25; ++i) Frame(ils);
    target.SavePng(probe::PictureFolder() + "/nd-rose-ils.png");
    EXPECT_GT(Count(Magenta, draw::Rect{100, 100, 270, 270}), 50);  // localiser pointer and bar
    EXPECT_GT(Count(Magenta, draw::Rect{330, 100, 370, 270}), 0);   // glide-slope index at the right edge
}

// ARC and ROSE NAV clear the background themselves, leaving out what the
// terrain copy paints: after ROSE VOR, PLAN or a terrain-less map, every pixel
// equals that of a twin head whose picture was cleared before each frame.
TEST_F(NdHead, MapPagesClearTheirBackgroundAroundTheTerrain) {
    std::vector<unsigned char> terrain(EgpwsMap::kBlockSize);
    WriteGrid(terrain.data(), GridOrder{});
    DisplayBaseHsi::SetTerrainBlock(terrain.data());
    NavDisplay twin;
    DisplayHeadPlacement p;
    p.scale = 0.4625;
    p.right = p.bottom = 370;
    p.block = block.data();
    twin.Initialise(p);
    draw::Picture twinTarget{370, 370};
    draw::Canvas twinCanvas{&twinTarget};
    unsigned char* bus = block.data() + DuRecord::NdAuxOffset(0);
    const float altitude = 1000.0f;
    const std::int32_t detail = 50;
    std::memcpy(bus + 8, &altitude, 4);
    std::memcpy(bus + 8 + 28, &detail, 4);
    struct Step {
        std::int32_t mode;
        bool terrainShown;
    } steps[] = {{1, false}, {3, true}, {5, false}, {4, true}, {3, false}, {4, true}, {2, false}, {3, true}};
    for (const Step& s : steps) {
        bus[8 + 21] = s.terrainShown ? 1 : 0;
        NdDuRecord r = Record(s.mode, 51.749722, -0.106667, 70.0f, s.mode == 5 ? 40 : 80);
        for (int i = 0; i < 12; ++i) {
            Frame(r);
            twin.UpdateData(r);
            twin.DrawBlank(&twinCanvas);
            twin.Draw(true, r, &twinCanvas);
        }
        EXPECT_EQ(probe::FirstDifference(twinTarget, target), "") << "mode " << s.mode;
    }
    target.SavePng(probe::PictureFolder() + "/nd-arc-terrain.png");
    // The high ground ahead (north-east of the aircraft) in the terrain's dots.
    const draw::Rect ahead{160, 100, 210, 125};
    EXPECT_GT(50 * 25 - Count(Black, ahead), 50 * 25 / 4) << "no terrain drawn";
    DisplayBaseHsi::SetTerrainBlock(nullptr);
}
