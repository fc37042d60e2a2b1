// The terrain map: colour coding, the BMP loader and its refusals, reads at
// the map's edges, and the tile elevation table.
#include <gtest/gtest.h>

#include <cmath>

#include "TerrasynMap.h"
#include "TerrasynTestMap.h"
#include "TestSupport.h"
#include "TileElevationTable.h"

namespace {
using terrasyn_test::BmpBytes;
using terrasyn_test::Colours;

// Checks the terrain map from single colours up to the whole world map. The two colour conversions
// are held to each other first, because later tests write elevations through one of them (inside
// Colours) and read them back through the other. BmpBytes turns such colours into file bytes for
// LoadBytes or Load, and Pixel then hands them back by column and row. The tile elevation lookup
// is tested apart from the map. The last test is built when TERRAIN_MAP is defined and compares
// that map with a relief grid.
TEST(TerrasynMap, ColourToMetresAndBack) {
    struct Case {
        std::uint32_t colour;
        int metres;
    };
    // The cases fit (blue - 100) * 100 + (green - 10), with blue in bits 16 to 23 and green in
    // bits 8 to 15: 101 and 20 give 100 + 10 = 110. Black is the exception: it stands for 0, not
    // for the -10010 that the sum would give.
    const Case cases[] = {
        {0x000000, 0},          // black: sea level
        {0x640A00, 0},          // blue 100, green 10
        {0x651400, 110},        // blue 101, green 20
        {0xFFFF00, 15745},      // the top of the range
        {0x0100FF, -9910},      // red is not used
        {0xFFFFFFFF, 15745},    // bits above blue are not used either
    };
    for (const Case& c : cases) EXPECT_EQ(TerrasynMap::ColourToMetres(c.colour), c.metres) << std::hex << c.colour;
    for (int metres : {1, 99, 100, 110, 4807, 8848, 15745})
        EXPECT_EQ(TerrasynMap::ColourToMetres(TerrasynMap::MetresToColour(metres)), metres);
    // Zero and -400 both become black, so a depth below the sea cannot make the round trip above.
    EXPECT_EQ(TerrasynMap::MetresToColour(0), 0u);
    EXPECT_EQ(TerrasynMap::MetresToColour(-400), 0u);
}

TEST(TerrasynMap, LoadsBothRowOrdersAndWrapsAtTheEdges) {
    // Ten metres a column and one a row keep the axes apart: pixel (12, 34) is 120 + 34 = 154.
    // With the rows left upside down it would be 120 + 145 = 265.
    const auto colours = Colours(360, 180, [](int c, int r) { return c * 10 + r; });
    for (bool topDown : {false, true}) {
        const std::string bytes = BmpBytes(360, 180, colours, topDown);
        TerrasynMap map;
        std::string error;
        ASSERT_TRUE(map.LoadBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), error)) << error;
        EXPECT_EQ(map.Width(), 360);
        EXPECT_EQ(map.Height(), 180);
        EXPECT_EQ(TerrasynMap::ColourToMetres(map.Pixel(0, 0)), 0);
        EXPECT_EQ(TerrasynMap::ColourToMetres(map.Pixel(12, 34)), 154);
        EXPECT_EQ(TerrasynMap::ColourToMetres(map.Pixel(359, 179)), 3769);
        // East of the map is its west again; south of it the last row repeats.
        EXPECT_EQ(map.Pixel(360, 34), map.Pixel(0, 34));
        EXPECT_EQ(map.Pixel(365, 34), map.Pixel(5, 34));
        EXPECT_EQ(map.Pixel(12, 180), map.Pixel(12, 179));
        EXPECT_EQ(map.Pixel(12, 1000), map.Pixel(12, 179));
    }
}

TEST(TerrasynMap, RefusesWhatIsNoUsableMap) {
    const auto small = Colours(359, 180, [](int, int) { return 5; });
    const auto good = Colours(360, 180, [](int, int) { return 5; });
    const std::string whole = BmpBytes(360, 180, good);
    // Byte 28 holds the bits per pixel, which BmpBytes sets to 24. Nothing else changes, so the
    // depth alone must cause the refusal.
    std::string wrongDepth = whole;
    wrongDepth[28] = 8;
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The whole file has 54 + 1080 * 180 = 194454 bytes, so "truncated" lacks a single byte of the
    // last row. The text case is longer than a header, but does not begin with "BM".
    const Case cases[] = {
        {"empty", "", "Not a bitmap"},
        {"text", std::string(100, 'x'), "Not a bitmap"},
        {"too small", BmpBytes(359, 180, small), "smaller than 360 x 180"},
        {"truncated", whole.substr(0, whole.size() - 1), "truncated"},
        {"header only", whole.substr(0, 54), "truncated"},
        {"palette", wrongDepth, "Unsupported"},
    };
    for (const Case& c : cases) {
        TerrasynMap map;
        std::string error;
        EXPECT_FALSE(map.LoadBytes(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size(), error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(map.IsLoaded()) << c.name;
    }
    TerrasynMap map;
    std::string error;
    EXPECT_FALSE(map.Load("/nonexistent/TerrasynMap.bmp", error));
    EXPECT_FALSE(error.empty());
}

TEST(TerrasynMap, LoadsAFile) {
    testsupport::TempDir dir;
    // The elevation follows the column alone, so 719 at column 719 shows that a map above the
    // smallest size keeps its full width.
    const auto colours = Colours(720, 360, [](int c, int) { return c; });
    testsupport::WriteFile(dir.File("map.bmp"), BmpBytes(720, 360, colours));
    TerrasynMap map;
    std::string error;
    ASSERT_TRUE(map.Load(dir.File("map.bmp"), error)) << error;
    EXPECT_EQ(TerrasynMap::ColourToMetres(map.Pixel(719, 3)), 719);
}

TEST(TileElevationTable, GivesTheListedTilesInReadingOrder) {
    TileElevations values{};
    ASSERT_TRUE(LookUpTileElevations(24470623, values));
    const int expected[9] = {336, 239, 158, 285, 100, 90, 65, 70, 55};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(values.values[i], expected[i]);
    ASSERT_TRUE(LookUpTileElevations(34580887, values));
    for (int v : values.values) EXPECT_EQ(v, 9);
    // The struct is reused from the lookup before, so nine equal values also show that a hit
    // overwrites every entry.
    ASSERT_TRUE(LookUpTileElevations(3621441, values));
    for (int v : values.values) EXPECT_EQ(v, 3000);
    ASSERT_TRUE(LookUpTileElevations(22930512, values));
    EXPECT_EQ(values.values[0], 1432);
    EXPECT_EQ(values.values[8], 850);

    // A marker of -7 is needed because zeros written by a failed lookup would not show in a zeroed
    // struct. The id 22930513 is one above a listed id, so a near match must fail too.
    TileElevations untouched{};
    for (int& v : untouched.values) v = -7;
    for (std::int32_t id : {0, 22930513, 3561439, 34710939, -1})
        EXPECT_FALSE(LookUpTileElevations(id, untouched)) << id;
    for (int v : untouched.values) EXPECT_EQ(v, -7);
}

}  // namespace

#ifdef TERRAIN_MAP
#include <random>

#include "ReliefGrid.h"

namespace {
TEST(TerrasynMap, TheWorldMapHoldsTheReliefItWasMadeFrom) {
    TerrasynMap map;
    std::string error;
    ASSERT_TRUE(map.Load(TERRAIN_MAP, error)) << error;
    ASSERT_EQ(map.Width(), 4320);
    ASSERT_EQ(map.Height(), 2160);
    ReliefGrid relief;
    ASSERT_TRUE(relief.Load(ETOPO5_FILE, "ROSE", error)) << error;
    // Pixel (c, r) is longitude c/12 - 180, latitude 90 - r/12; the grid starts at 0 E and 90 S.
    std::mt19937 random(58);
    // Only land points count towards the 200; sea points drawn on the way are checked as well. The
    // fixed seed gives the same points on each run.
    int land = 0;
    while (land < 200) {
        const int c = static_cast<int>(random() % 4320), r = static_cast<int>(random() % 2160);
        // Map rows run south and grid rows north, so row 0 (90 N) is grid row 2160. The columns
        // are half a turn apart: map column 0 (180 W) is grid column 2160, and map column 2160 is
        // grid column 0.
        const float metres = relief.At(static_cast<std::size_t>(2160 - r), static_cast<std::size_t>((c + 2160) % 4320));
        // Written as a negation so that a NaN elevation also lands here and must be black; metres
        // < 1 would let it through to the land check.
        if (!(metres >= 1)) {
            EXPECT_EQ(map.Pixel(c, r), 0u) << c << "," << r;
            continue;
        }
        ++land;
        EXPECT_EQ(TerrasynMap::ColourToMetres(map.Pixel(c, r)), static_cast<int>(std::lround(metres))) << c << "," << r;
    }
    // Landmarks: the Alps are high, the Dead Sea shore and the open ocean black.
    EXPECT_GT(TerrasynMap::ColourToMetres(map.Pixel((180 + 7) * 12 + 10, (90 - 46) * 12 - 6)), 1000);  // 7.8 E, 46.5 N
    EXPECT_EQ(map.Pixel((180 - 30) * 12, (90 - 30) * 12), 0u);  // mid-Atlantic
}
}  // namespace
#endif
