// The EGPWS terrain picture: the pattern pictures and their painting of a
// cell, the sorting of cells into layers, the opening fan and the labels,
// and the picture of a grid that a second process writes into a real
// "TrnShmSpace" as the terrain program does, also while it re-centres.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "../../systems/navsensors/SecondProcess.h"
#include "BaseMap.h"
#include "BlockField.h"
#include "CTrnShm.h"
#include "EgpwsMap.h"
#include "GenericBlockMap.h"
#include "KtBitMap.h"
#include "NdFixture.h"
#include "SharedBlock.h"
#include "TerrainPatterns.h"
#include "ServedGrid.h"
#include "TestSupport.h"

using namespace DisplayColour;

namespace {
// The ten ids are 197 to 206, each once. Their order is not numeric and the array is handed over
// as it stands, so treat the position of an id as part of the data.
constexpr int kStartIds[10] = {197, 204, 203, 205, 206, 201, 200, 202, 199, 198};
constexpr draw::Colour kSea = draw::Rgb(4, 38, 79);

// The terrain part of a bus record.
struct TerrainRecord {
    // Zeroed first, so a flag a test does not set is off. The tests below write further fields
    // straight into these bytes: a float speed at 12, the test flag at 17, warning at 18, caution
    // at 19 and gear down at 32. The float and int fields go in by memcpy because the buffer is
    // plain bytes.
    unsigned char bytes[44] = {};
    TerrainRecord(float altitude, float reference, int detail = 25) {
        std::memcpy(bytes + 0, &altitude, 4);
        std::memcpy(bytes + 8, &reference, 4);
        std::memcpy(bytes + 28, &detail, 4);
        bytes[21] = 1;
    }
};

// Body of the second process. It reports 'r' or 'x' once, then writes one grid for each order read
// and answers after it, until a read fails. The return value tells the ends apart: 1 for no start,
// 2 for an answer that could not be sent, 0 for the end of the orders.
int ServeGrid(int in, int out) {
    CTrnShm shm;
    auto* view = static_cast<unsigned char*>(shm.GetView());
    // The answer is evaluated before the null check, so the parent hears 'x' even when there is no
    // view to write to.
    if (!SecondProcess::Answer(out, shm.IsValid() && view ? 'r' : 'x') || !view) return 1;
    GridOrder g;
    while (SecondProcess::Read(in, &g, sizeof g)) {
        WriteGrid(view, g);
        if (!SecondProcess::Answer(out)) return 2;
    }
    return 0;
}

// One map at centre (185, 185) with radius 140, painting through the fixture's canvas. The map
// keeps its fan, sweep and alert state from one Paint to the next, so the number and order of
// paints in a test matter.
struct Terrain : NdFixture {
    EgpwsMap map;
    BaseMap projection;
    TerrainDrawRequest request;

    Terrain() {
        map.SetBitmapIds(kStartIds);
        map.SetDisplay(&scaled);
        projection.SetScreen(140, 185, 185);
        projection.SetCentre(LonLat{-0.5, 51.5});
        request.rangeNm = 80;
        request.rangeMetres = 80 * 1851.60413505;
        // The request holds a pointer to the fixture's projection, so a later SetCentre on it
        // reaches the next Draw without touching the request.
        request.map = &projection;
    }
    // A null view is a valid argument here: the tests of thresholds, alerts and labels run without
    // any grid.
    void Place(const void* view) { map.Initialise(view, block.data(), 185, 185, 140, &canvas); }
    // The picture is cleared before each Draw, so whatever a test then finds was painted by that
    // one call.
    void Paint(const TerrainRecord& r) {
        Clear();
        map.Draw(request, r.bytes);
    }
    // The alert timing is driven by this simulated clock in the block, in seconds, so a test can
    // step through half a minute without waiting.
    void SetClock(std::int32_t s) { SetField<std::int32_t>(block.data(), GenericBlock::kSimTimeArea, s); }
};

// A terrain block of the test's own, served by a second process.
struct ServedTerrain : Terrain {
    std::unique_ptr<SecondProcess> program;
    std::unique_ptr<CTrnShm> shm;

    void SetUp() override {
        // Set before the block is opened here and before the second process starts, so that both
        // work under the same unique name and stay apart from other runs.
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("nd") + "_").c_str(), 1);
        shm = std::make_unique<CTrnShm>();
        ASSERT_TRUE(shm->IsValid());
        program = std::make_unique<SecondProcess>(ServeGrid);
        ASSERT_TRUE(program->IsRunning());
        Place(shm->GetView());
    }
    void TearDown() override {
        // The writer goes first, then this side's mapping, then the name. The namespace variable
        // is dropped last because the block was created under it and is to be removed under it.
        program.reset();
        shm.reset();
        SharedBlock::Remove(CTrnShm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    // Returns only after the second process has answered, so the grid is complete before the next
    // paint. The tests get a half-updated state by choosing when to call this between paints, not
    // by racing the writer.
    bool Write(const GridOrder& g) { return program->Send(&g, sizeof g) && program->Done(); }
};
}  // namespace

TEST(TerrainPatterns, SizesCoverAndTiling) {
    struct Case {
        int id, width, height;
        double cover;  // 0: a texture
    } cases[] = {{197, 156, 129, 1.0},  {198, 283, 280, 1.0}, {199, 156, 129, 0.0}, {200, 281, 259, 0.21},
                 {201, 283, 280, 0.30}, {202, 156, 129, 0.0}, {203, 283, 280, 0.64}, {204, 156, 129, 1.0},
                 {205, 283, 280, 0.53}, {206, 283, 280, 0.35}};
    for (const Case& c : cases) {
        const draw::Picture* p = TerrainPatterns::Get(c.id);
        ASSERT_NE(p, nullptr) << c.id;
        EXPECT_EQ(p->Width(), c.width);
        EXPECT_EQ(p->Height(), c.height);
        // A cover of 0 in the table marks a texture, for which only the size is checked.
        if (c.cover > 0.0) {
            EXPECT_NEAR(TerrainPatterns::Cover(c.id), c.cover, 0.02) << c.id;
        }
    }
    EXPECT_EQ(TerrainPatterns::Get(196), nullptr);
    EXPECT_EQ(TerrainPatterns::Get(207), nullptr);
    // A rectangle larger than the pattern is tiled with it.
    draw::Picture target(400, 400);
    draw::Canvas canvas(&target);
    KtBitMap red;
    red.SetBitmapId(197);
    red.SetTargetDC(&canvas);
    red.SetJitter(1.0, 3, 1);
    // The pattern is 156 by 129, so 400 by 400 takes three tiles across (468) and four down (516).
    // As its cover is 1.0, each sampled pixel must be the solid red, also across the seams.
    EXPECT_NE(red.Blit(draw::Rect{0, 0, 400, 400}), 0);
    for (int y = 0; y < 400; y += 7)
        for (int x = 0; x < 400; x += 7) ASSERT_EQ(target.GetPixel(x, y), draw::Rgb(180, 16, 30)) << x << "," << y;
    // No target, or no id: nothing painted.
    KtBitMap none;
    // This one does have a target, so the zero result comes from the id alone.
    none.SetBitmapId(0);
    none.Load();
    none.SetTargetDC(&canvas);
    EXPECT_EQ(none.Blit(draw::Rect{0, 0, 10, 10}), 0);
}

TEST(TerrainPatterns, CellPaintingByRangeAndDetail) {
    draw::Picture target(200, 200);
    draw::Canvas canvas(&target);
    KtBitMap amber;
    amber.SetBitmapId(204);
    amber.SetTargetDC(&canvas);
    amber.SetJitter(0.4625, 1, 2);
    struct Case {
        int range, detail, n;
    } cases[] = {{5, 25, 2}, {10, 50, 5}, {10, 100, 10}, {20, 25, 1}, {20, 100, 5}, {40, 100, 3}, {320, 100, 1}, {7, 50, 1}};
    for (const Case& c : cases) {
        // The cell and range are set before asking for the subdivisions, as the count depends on
        // both range and detail: at 10 NM, detail 50 gives 5 and detail 100 gives 10. A range that
        // is not one of the usual steps, such as 7, gives 1.
        amber.SetCell(draw::Rect{0, 0, 10, 10}, c.range);
        EXPECT_EQ(amber.Subdivisions(c.detail), c.n) << c.range << " NM, detail " << c.detail;
    }
    // 10 NM, detail 25: only the patch (1, 1), shifted by (dx[1], dy[5]) and widened.
    target.Fill(0);
    const draw::Rect cell{50, 50, 150, 150};
    amber.SetCell(cell, 10);
    amber.DrawCell(cell, 100, 25);
    const probe::Box ink = probe::NotOf(target, 0);
    // Two subdivisions cut the 100-pixel cell into patches of 50, and the patch is widened by half
    // its width on each side: 100 * 50 / 200 = 25. The ink therefore starts at 50 + 50 - 25 = 75
    // plus the jitter and is 100 wide.
    const int w = 50, grow = 100 * w / 200;
    EXPECT_EQ(ink.left, 50 + amber.GetJitter(1).x + w - grow);
    EXPECT_EQ(ink.top, 50 + amber.GetJitter(5).y + w - grow);
    EXPECT_EQ(ink.right - ink.left + 1, w + 2 * grow);
    // 320 NM: the whole cell whatever the density.
    target.Fill(0);
    amber.SetCell(cell, 320);
    // Density 1 would leave almost nothing if it counted here. With a single subdivision all 100 *
    // 100 pixels are still expected.
    amber.DrawCell(cell, 1, 25);
    EXPECT_EQ(probe::NotOf(target, 0).count, 100 * 100);
}

TEST_F(Terrain, CellsSortIntoLayers) {
    Place(nullptr);
    TerrainRecord r(1000.0f, 0.0f);
    Paint(r);
    // The values fit a base of 1000 less 500 ft (152.4), cut to 847, with steps of 1000 ft (304.8)
    // added or taken and cut again: 847 + 609.6 gives 1456 and 847 - 304.8 gives 542.
    const int thresholds[5] = {1456, 1151, 847, 542, 237};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(map.GetThreshold(i), thresholds[i]);
    const draw::Rect far{10, 10, 20, 20};
    // An elevation must exceed a threshold to enter its layer: 1456 stays in layer 3, 1500 is in
    // layer 2. Density is the rounded percentage of the 305 between two thresholds: 1200 lies 49
    // above 1151, which gives 16, and 1456 lies 305 above it, which gives 100. Zero is sea and -1
    // is no data, each with a layer of its own.
    struct Case {
        int elevation, layer, density;
    } cases[] = {{1500, 2, 14}, {1456, 3, 100}, {1200, 3, 16}, {900, 4, 17}, {600, 5, 19}, {300, 6, 21},
                 {200, 9, 100}, {50, 9, 100},   {0, 1, 100},   {-1, 0, 100}};
    for (const Case& c : cases) {
        int layer, density;
        map.Classify(far, c.elevation, layer, density);
        EXPECT_EQ(layer, c.layer) << c.elevation;
        EXPECT_EQ(density, c.density) << c.elevation;
    }
    // Gear down takes 250 ft; a low aircraft clamps the lower thresholds to 131.
    TerrainRecord down(1000.0f, 0.0f);
    down.bytes[32] = 1;
    Paint(down);
    // With 250 ft (76.2) in place of 500 ft the base is 1000 - 76.2, cut to 923.
    EXPECT_EQ(map.GetThreshold(2), 923);
    Paint(TerrainRecord(100.0f, 0.0f));
    EXPECT_EQ(map.GetThreshold(2), 131);
    // The upper thresholds come from the base before the clamp: 100 - 152.4 is cut to -52, and -52
    // + 304.8 gives 252. Counting up from the clamped 131 would give 435.
    EXPECT_EQ(map.GetThreshold(1), 252);
    EXPECT_EQ(map.GetThreshold(0), 557);
    EXPECT_EQ(map.GetThreshold(4), 131);
    // No data below a low reference: the pattern, not black.
    Paint(TerrainRecord(1000.0f, -200.0f));
    int layer, density;
    map.Classify(far, -1, layer, density);
    EXPECT_EQ(layer, 0);
}

TEST_F(Terrain, TheAlertAreasAheadOfTheAircraft) {
    Place(nullptr);
    struct Case {
        bool caution, warning;
        int near, ahead;  // the layers of a high cell 20 s and 50 s ahead
    } cases[] = {{false, false, 2, 2}, {true, false, 8, 8}, {false, true, 7, 8}, {true, true, 7, 8}};
    for (const Case& c : cases) {
        TerrainRecord r(1000.0f, 0.0f);
        const float speed = 250.0f;
        std::memcpy(r.bytes + 12, &speed, 4);
        r.bytes[19] = c.caution;
        r.bytes[18] = c.warning;
        Paint(r);
        const double ppm = 140.0 / (80 * 1851.60413505 + 0.1);
        // At 250 m/s the aircraft covers 5000 m in 20 s and 12500 m in 50 s. With 140 pixels for
        // 80 NM that is 4 and 11 pixels, so the probed cells start at rows 181 and 174, straight
        // ahead of the centre.
        const int y20 = 185 - static_cast<int>(250.0 * 20 * ppm), y50 = 185 - static_cast<int>(250.0 * 50 * ppm);
        int layer, density;
        map.Classify(draw::Rect{184, y20, 186, y20 + 1}, 1500, layer, density);
        EXPECT_EQ(layer, c.near) << c.caution << c.warning;
        map.Classify(draw::Rect{184, y50, 186, y50 + 1}, 1500, layer, density);
        EXPECT_EQ(layer, c.ahead) << c.caution << c.warning;
        // The same near cell at 500 must stay out of the warning layer even with the warning flag
        // set, so position alone does not decide it.
        map.Classify(draw::Rect{184, y20, 186, y20 + 1}, 500, layer, density);
        EXPECT_NE(layer, 7) << "far below the aircraft";
    }
}

TEST_F(Terrain, TheFanOpensToItsFloor) {
    struct Case {
        std::uint8_t arc;
        // The height loses a fiftieth, in whole numbers, with each paint and is held at the floor.
        // From 2000 it is 111 after paint 155, and the next step of 2 would pass 110, so ARC
        // arrives at 156. For ROSE NAV it is 99 after paint 161, then falls by one a paint to 70
        // at 190.
        int floorPaint;
    } cases[] = {{0, 190}, {1, 156}};
    for (const Case& c : cases) {
        // Each case needs a fresh map, since the opening state lives in it. The request is shared,
        // which is why the range is put back at the end of the loop.
        BaseDisplay full;
        full.SetScale(1.0);
        full.SetDCAndBlock(&canvas, block.data());
        full.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        EgpwsMap fan;
        fan.SetBitmapIds(kStartIds);
        fan.SetDisplay(&full);
        fan.Initialise(nullptr, block.data(), 400, 400, 300, &canvas);
        request.arc = c.arc;
        const int floor = c.arc ? 110 : 70;
        int reached = 0;
        for (int paint = 1; paint <= 400 && !reached; ++paint) {
            fan.Draw(request, TerrainRecord(1000.0f, 0.0f).bytes);
            if (paint == 1) {
                EXPECT_EQ(fan.GetRevealHeight(), 2000 - 2000 / 50);
            }
            if (fan.GetRevealHeight() == floor) reached = paint;
        }
        EXPECT_EQ(reached, c.floorPaint) << (c.arc ? "ARC" : "ROSE NAV");
        // A range change closes it again.
        request.rangeNm = 40;
        fan.Draw(request, TerrainRecord(1000.0f, 0.0f).bytes);
        // The restart and the first step fall in the same paint, hence 1960 and not 2000.
        EXPECT_EQ(fan.GetRevealHeight(), 1960);
        request.rangeNm = 80;
    }
}

TEST_F(Terrain, AheadFlashesForTenSecondsOfEachAlert) {
    Place(nullptr);
    TerrainRecord r(1000.0f, 0.0f);
    SetClock(1000);
    // A paint without any alert comes first, so the caution at 1001 is seen as a new one.
    Paint(r);
    EXPECT_FALSE(map.IsAheadDrawn());
    r.bytes[19] = 1;  // a caution of 15 s, then a warning from 1016 on
    for (int t = 1001; t <= 1030; ++t) {
        SetClock(t);
        const bool warning = t >= 1016;
        r.bytes[18] = warning;
        // The caution flashes from 1001 to 1009 and is steady from 1010. The warning at 1016
        // starts the flashing afresh, up to 1024, and is steady from 1025.
        const bool steady = (t >= 1010 && t < 1016) || t >= 1025;
        for (std::uint8_t flasher : {1, 0}) {
            SetFastFlasher(flasher);
            Paint(r);
            // While flashing, the label is drawn in the flasher's 0 phase only. Both phases are
            // painted at the same clock value, so the phase is the only difference.
            EXPECT_EQ(map.IsAheadDrawn(), steady || flasher == 0) << "at " << t << ", flasher " << int(flasher);
            if (map.IsAheadDrawn()) {
                EXPECT_EQ(map.GetAheadColour(), warning ? Red : Amber) << "at " << t;
            }
        }
    }
    // "TERR" with every paint of the picture.
    EXPECT_TRUE(Shows(draw::Point{323, 277}, "TERR", LightBlue, 213));
}

TEST_F(Terrain, TestPictureAndBadInput) {
    Place(nullptr);
    TerrainRecord test(1000.0f, 0.0f);
    test.bytes[17] = 1;
    Paint(test);
    EXPECT_TRUE(Shows(draw::Point{323, 291}, "TEST ", Amber, 213));
    EXPECT_GT(Of(draw::Rgb(180, 16, 30)).count, 1000) << "the warning pattern";
    EXPECT_GT(Of(draw::Rgb(220, 176, 89)).count, 1000) << "the caution pattern";
    EXPECT_EQ(Of(draw::Rgb(180, 16, 30), draw::Rect{0, 186, 370, 370}).count, 0) << "masked below the aircraft";
    picture.SavePng(probe::PictureFolder() + "/nd-terrain-test.png");
    // Another range, NaN inputs, no pattern list.
    request.rangeNm = 33;
    TerrainRecord bad(std::nanf(""), std::nanf(""), 77);
    const float speed = std::nanf("");
    std::memcpy(bad.bytes + 12, &speed, 4);
    request.heading = std::nan("");
    request.up = std::nan("");
    // Nothing is checked after this paint: the test asks only that Draw comes back from NaN values
    // and from a range and detail outside the usual steps.
    Paint(bad);
    EgpwsMap off;
    off.SetBitmapIds(nullptr);
    off.SetDisplay(&scaled);
    off.Initialise(nullptr, block.data(), 185, 185, 140, &canvas);
    Clear();
    off.Draw(request, TerrainRecord(1000.0f, 0.0f).bytes);
    // Without a pattern list the map turns itself off: it paints nothing and holds no picture
    // memory.
    EXPECT_TRUE(off.IsDisabled());
    EXPECT_EQ(Ink().count, 0);
    EXPECT_EQ(off.GetMemoryBytes(), 0u);
}

TEST_F(ServedTerrain, ThePictureOfTheServedGrid) {
    ASSERT_TRUE(Write(GridOrder{}));
    request.arc = 0;
    const TerrainRecord r(1000.0f, 0.0f);
    // The fan must be open before colours are counted. ROSE NAV takes 190 paints to its floor in
    // the fan test, so 200 leave some room.
    for (int paint = 0; paint < 200; ++paint) Paint(r);
    picture.SavePng(probe::PictureFolder() + "/nd-terrain.png");
    // Sea west of the centre in the upper half; the no-data block about 8 to 13 cells west and 4 to 9 north.
    EXPECT_GT(Of(kSea, draw::Rect{90, 60, 170, 100}).count, 300);
    EXPECT_GT(Of(draw::Rgb(49, 19, 61), draw::Rect{95, 85, 160, 160}).count, 100) << "no data";
    // Eastwards: black, then green, amber and red stripes, two columns each.
    const int column = 185 + static_cast<int>(0.1 * 60 * std::cos(51.5 * 0.017453292519943295) * 140 / 80);
    (void)column;
    const draw::Colour lowGreen = draw::Rgb(0, 128, 0), highGreen = draw::Rgb(0, 223, 0);
    const draw::Colour lowAmber = draw::Rgb(128, 103, 42), highAmber = draw::Rgb(169, 135, 69);
    const draw::Colour red = draw::Rgb(119, 15, 26);
    int first[5] = {0, 0, 0, 0, 0};
    const draw::Colour order[5] = {lowGreen, highGreen, lowAmber, highAmber, red};
    // The columns are walked from 369 down to 186, so the last hit kept is the leftmost one of
    // each colour. A colour that never appears stays at 0 and fails the check against 186.
    for (int x = 370; x-- > 186;)
        for (int k = 0; k < 5; ++k)
            if (Of(order[k], draw::Rect{x, 100, x + 1, 160}).count > 0) first[k] = x;
    for (int k = 0; k < 5; ++k) EXPECT_GT(first[k], 186) << "band " << k;
    for (int k = 1; k < 5; ++k) EXPECT_GT(first[k], first[k - 1]) << "bands rise eastwards";
    EXPECT_TRUE(Shows(draw::Point{323, 277}, "TERR", LightBlue, 213));
    EXPECT_EQ(Of(kSea, draw::Rect{0, 186, 370, 370}).count, 0) << "black below the aircraft";
    EXPECT_EQ(Of(red, draw::Rect{0, 186, 370, 370}).count, 0);
}

TEST_F(ServedTerrain, ARecentreDuringASweepLeavesNoMixedPicture) {
    struct Case {
        int rangeNm;
        int paintsBefore;
    } cases[] = {{80, 13}, {20, 2}};
    for (const Case& c : cases) {
        request.rangeNm = c.rangeNm;
        request.rangeMetres = c.rangeNm * 1851.60413505;
        GridOrder sea;
        sea.flat = 0;
        // The ids differ between the two cases as well as within one (90 and 91, then 30 and 31),
        // so no write carries an id the map has already seen.
        sea.id = 10 + c.rangeNm;
        ASSERT_TRUE(Write(sea));
        const TerrainRecord r(1000.0f, 0.0f, 25);
        for (int paint = 0; paint < 80; ++paint) Paint(r);
        // Mid-sweep the program moves its grid a cell north and raises it all to red.
        for (int paint = 0; paint < c.paintsBefore; ++paint) Paint(r);
        GridOrder high = sea;
        high.flat = 2000;
        high.north += 0.1;
        high.id = sea.id + 1;
        ASSERT_TRUE(Write(high));
        bool sawHigh = false;
        for (int paint = 0; paint < 120; ++paint) {
            Paint(r);
            // Read again after each paint, because the front set can change with any Draw. Flat 0
            // fills layer 1 and flat 2000, above the highest threshold of 1456, fills layer 2, so
            // cells in both at once mean a picture made from two grids.
            const EgpwsMap::LayerSet* front = map.GetFrontSet();
            const int seaCells = front->layers[1].count, highCells = front->layers[2].count;
            ASSERT_TRUE(seaCells == 0 || highCells == 0) << c.rangeNm << " NM, paint " << paint << ": " << seaCells
                                                           << " sea and " << highCells << " high cells";
            // Without this the test would also pass if the new grid were never shown.
            sawHigh = sawHigh || highCells > 0;
        }
        EXPECT_TRUE(sawHigh) << c.rangeNm << " NM";
    }
    EXPECT_GT(map.GetMemoryBytes(), 4u * 1000 * 1000);
}

// A move far away (an Airport IP): the terrain program writes the new
// centre cell at once and the grids about it only some ticks later. The
// short ranges' copy, taken at the new cell, is taken again until it holds
// those grids, so the terrain there shows while the aircraft stands.
TEST_F(ServedTerrain, AMoveShowsTheTerrainThereOnceTheProgramHasBuiltItsGrids) {
    struct Case {
        int rangeNm;
        std::uint8_t arc;
    } cases[] = {{20, 0}, {10, 1}, {40, 0}};
    std::int32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rangeNm);
        request.rangeNm = c.rangeNm;
        request.rangeMetres = c.rangeNm * 1851.60413505;
        request.arc = c.arc;
        GridOrder here;
        here.flat = 2000;
        here.id = ++id;
        projection.SetCentre(LonLat{here.west, here.north});
        ASSERT_TRUE(Write(here));
        const TerrainRecord r(1000.0f, 0.0f, 25);
        for (int paint = 0; paint < 40; ++paint) Paint(r);
        ASSERT_GT(map.GetFrontSet()->layers[2].count, 0) << "the terrain before the move";

        GridOrder there = here;
        there.north = 47.26;
        there.west = 11.34;
        there.id = ++id;
        projection.SetCentre(LonLat{there.west, there.north});
        GridOrder moved = there;
        // Only the id part is written now and the full grids follow under the same id. A map that
        // refreshed only on a change of id would keep the old terrain.
        moved.idOnly = true;
        ASSERT_TRUE(Write(moved));
        for (int paint = 0; paint < 20; ++paint) Paint(r);
        ASSERT_TRUE(Write(there));
        for (int paint = 0; paint < 40; ++paint) Paint(r);
        EXPECT_GT(map.GetFrontSet()->layers[2].count, 0) << "the terrain after the move";
        EXPECT_EQ(map.GetSnapshotId(), there.id);
    }
}

TEST_F(Terrain, TheShortLastBlockOfASweepIsPainted) {
    // Grid rows 140 to 149 with 20 rows a step, tile row 16 with 4 a step: the cells farthest east.
    struct Case {
        int rangeNm, detail;
        int reach;  // pixels east of the aircraft that only the last block reaches
    } cases[] = {{320, 100, 118}, {40, 25, 112}};
    // The grid lies in the test's own memory, with no second process. The map is given its
    // address, so the buffer must neither be resized nor go away while it paints.
    std::vector<unsigned char> terrain(EgpwsMap::kBlockSize);
    GridOrder high;
    high.flat = 2000;
    WriteGrid(terrain.data(), high);
    Place(terrain.data());
    for (const Case& c : cases) {
        request.rangeNm = c.rangeNm;
        request.rangeMetres = c.rangeNm * 1851.60413505;
        for (int paint = 0; paint < 60; ++paint) Paint(TerrainRecord(1000.0f, 0.0f, c.detail));
        const EgpwsMap::LayerList& red = map.GetFrontSet()->layers[2];
        ASSERT_GT(red.count, 0) << c.rangeNm;
        int east = 0;
        // The right edge of the easternmost cell tells whether the last block was swept: at 320 NM
        // it must reach 185 + 118 = 303, at 40 NM 297. A sweep that stopped after the last full
        // block would end short of that.
        for (int i = 0; i < red.count; ++i) east = std::max(east, red.cells[i].right);
        EXPECT_GE(east, 185 + c.reach) << c.rangeNm << " NM";
    }
}
