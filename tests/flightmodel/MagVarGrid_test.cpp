// The variation grid against the world magnetic model it was made from.
#include "MagVarGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "MagVarGridRows.h"
#include "Terrain.h"
#include "TestSupport.h"
#include "WorldMagneticModel.h"

namespace {

// Checks the magnetic model first against reference values, then uses it as the yardstick for the
// stored variation grid. One test compares the grid entry by entry, the other compares what
// Terrain returns between grid points. The suite loads a single model that the tests share and
// only query. This epoch is the date at which grid and model are compared, so a grid made for
// another date needs it changed too.
constexpr double kEpoch = 2017.5;

class MagVarGridTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the coefficient file is read a single time; the
    // path is built from the source directory and does not depend on the working directory.
    static void SetUpTestSuite() {
        model_ = new WorldMagneticModel;
        ASSERT_TRUE(model_->Load(testsupport::SourceDir() + "/tools/magvar/WMM2015.COF")) << model_->GetError();
    }
    static void TearDownTestSuite() {
        delete model_;
        model_ = nullptr;
    }
    static WorldMagneticModel* model_;
};
WorldMagneticModel* MagVarGridTest::model_ = nullptr;

TEST_F(MagVarGridTest, ModelReproducesThePublishedTestValues) {
    // year, height km, latitude, longitude, X, Y, Z (nT), declination (deg)
    struct Case {
        double year, height, latitude, longitude, x, y, z, declination;
    };
    const Case cases[] = {
        {2015.0, 0, 80, 0, 6627.1, -445.9, 54432.3, -3.85},
        {2015.0, 0, 0, 120, 39518.2, 392.9, -11252.4, 0.57},
        {2015.0, 0, -80, 240, 5797.3, 15761.1, -52919.1, 69.81},
        {2015.0, 100, 80, 0, 6314.3, -471.6, 52269.8, -4.27},
        {2015.0, 100, 0, 120, 37535.6, 364.4, -10773.4, 0.56},
        {2015.0, 100, -80, 240, 5613.1, 14791.5, -50378.6, 69.22},
        {2017.5, 0, 80, 0, 6599.4, -317.1, 54459.2, -2.75},
        {2017.5, 0, 0, 120, 39571.4, 222.5, -11030.1, 0.32},
        {2017.5, 0, -80, 240, 5873.8, 15781.4, -52687.9, 69.58},
        {2017.5, 100, 80, 0, 6290.5, -348.5, 52292.7, -3.17},
        {2017.5, 100, 0, 120, 37585.5, 209.5, -10564.2, 0.32},
        {2017.5, 100, -80, 240, 5683.5, 14808.8, -50163.0, 69.00},
    };
    for (const Case& c : cases) {
        // The arguments go in as latitude, longitude, height, year, a different order from the
        // table's columns.
        const MagneticField f = model_->FieldAt(c.latitude, c.longitude, c.height, c.year);
        EXPECT_NEAR(f.north, c.x, 0.1) << c.year << " " << c.latitude;
        EXPECT_NEAR(f.east, c.y, 0.1) << c.year << " " << c.latitude;
        EXPECT_NEAR(f.down, c.z, 0.1) << c.year << " " << c.latitude;
        // Declination is the angle of the east component from north: 392.9 over 39518.2 gives 0.57
        // degrees. The table rounds to 0.01, an error of up to 0.005, and the tolerance leaves a
        // little more.
        EXPECT_NEAR(f.declination, c.declination, 0.006) << c.year << " " << c.latitude;
    }
}

TEST_F(MagVarGridTest, FixedRowsStandAndTheRestIsTheModelAtItsEpoch) {
    int fixed = 0;
    double largest = 0.0;
    for (int q = 0; q < kMagVarQuadrants; ++q)
        for (int j = 0; j < kMagVarLongitudeRows; ++j)
            for (int i = 0; i < kMagVarLatitudeEntries; ++i) {
                const MagVarEntry& e = kMagVarGrid[q][j][i];
                EXPECT_EQ(e.surfaceType, 10);
                EXPECT_EQ(e.zero, 0);
                // Indices count tens of degrees away from the equator and the prime meridian, and
                // the quadrant supplies the signs: i = 5 and j = 3 with signs -1 and +1 is 50
                // south, 30 east. Points on an axis occur in more than one quadrant and are
                // checked in each.
                const double latitude = magvar::kLatitudeSign[q] * 10.0 * i;
                const double longitude = magvar::kLongitudeSign[q] * 10.0 * j;
                const double model = model_->DeclinationAt(latitude, longitude, 0.0, kEpoch);
                double value = 0.0;
                // Fixed entries must match exactly and are compared with the model only through
                // the largest deviation; the remaining entries must follow the model.
                if (magvar::FixedValue(q, j, i, value)) {
                    ++fixed;
                    EXPECT_EQ(e.variation, value) << q << " " << j << " " << i;
                    largest = std::fmax(largest, std::fabs(model - value));
                } else {
                    // Allows half of a 0.1 degree step, with 1e-9 for floating-point error at the
                    // boundary.
                    EXPECT_NEAR(e.variation, model, 0.05 + 1e-9) << q << " " << j << " " << i;
                }
            }
    // Pins how many entries the fixed rule covers, so widening it cannot quietly exempt more of
    // the grid from the model check.
    EXPECT_EQ(fixed, 71);  // four meridian rows, two latitude rows, one point
    // The epoch fits the fixed rows to within their rounding.
    EXPECT_LT(largest, 0.06);
}

TEST_F(MagVarGridTest, InterpolatedGridAgreesWithTheModelAtAirports) {
    struct Airport {
        const char* ident;
        double latitude, longitude;
    };
    const Airport airports[] = {
        {"EGLL", 51.4706, -0.4619},  {"LFPG", 49.0097, 2.5479},    {"EDDF", 50.0379, 8.5622},
        {"ENGM", 60.1939, 11.1004},  {"LEMD", 40.4983, -3.5676},   {"KJFK", 40.6413, -73.7781},
        {"KLAX", 33.9416, -118.4085}, {"CYVR", 49.1947, -123.1792}, {"PANC", 61.1743, -149.9982},
        {"SBGR", -23.4356, -46.4731}, {"FACT", -33.9715, 18.6021},  {"OMDB", 25.2532, 55.3657},
        {"VIDP", 28.5562, 77.1000},  {"WSSS", 1.3644, 103.9915},   {"RJTT", 35.5523, 139.7798},
        {"YSSY", -33.9461, 151.1772}, {"NZAA", -37.0082, 174.7850}, {"SCEL", -33.3930, -70.7858},
    };
    Terrain terrain;
    double largest = 0.0;
    for (const Airport& a : airports) {
        const double grid = terrain.GetMagVar(a.latitude, a.longitude);
        const double model = model_->DeclinationAt(a.latitude, a.longitude, 0.0, kEpoch);
        // A plain difference, without wrapping at 180 degrees; it suits places where the
        // declination is far from that limit.
        const double difference = grid - model;
        std::printf("%s %8.3f %9.3f  grid %7.2f  model %7.2f  difference %+6.2f\n", a.ident, a.latitude,
                    a.longitude, grid, model, difference);
        largest = std::fmax(largest, std::fabs(difference));
        // A 10-degree grid interpolated bilinearly: within a few degrees.
        EXPECT_LT(std::fabs(difference), 3.0) << a.ident;
    }
    std::printf("largest difference %.2f degrees\n", largest);
}

}  // namespace
