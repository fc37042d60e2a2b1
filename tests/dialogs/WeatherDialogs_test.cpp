// The weather dialog, its map and the regional winds over a real generic
// block and the real weather model: the directions shown (the model gives
// where the wind blows from), the spins, the boxes, the region grid and the
// map's picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "BlockField.h"
#include "Canvas.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "RegionalWeather.h"
#include "TestSupport.h"
#include "Weather.h"
#include "WeatherEditor.h"
#include "WeatherMap.h"
#include "WeatherOutputArea.h"

namespace {
using E = WeatherEditor;
using M = WeatherMap;

// The members are declared in the order they depend on each other: memory_ holds the block,
// weather_ is built over it, and editor_ is given record_ and weather_. Destruction runs the other
// way, so the dialog goes before what it was given. Moving memory_ below weather_ would have
// Block() read a vector that is not yet constructed.
class WeatherDialogTest : public ::testing::Test {
protected:
    void* Block() { return memory_.data(); }
    // The record as the main dialog fills it: a wind from 270 at 10 m/s.
    E& Open(const WeatherDestination& destination = {}) {
        // Pressure and temperature go into the block in Pa and K before the dialog opens, because
        // opening reads them: 101325 Pa shows as 1013 HPa and 288.15 K as 15 C. A test that needs
        // other values must write them after this call and open the editor again.
        SetField<double>(Block(), weather_out::kEnvPO, 101325.0);
        SetField<double>(Block(), weather_out::kEnvTO, 288.15);
        record_.block = Block();
        record_.windDirection = 270.0;
        record_.windSpeed = 10.0;
        // A factor of 0.5 puts the slider at 50, its position being the factor in percent.
        record_.windFactor = 0.5;
        // Each call builds a new editor and destroys the one before, so a reference from an
        // earlier call dangles.
        editor_ = std::make_unique<E>(record_, &weather_);
        editor_->Open(destination);
        return *editor_;
    }
    // Eight-byte elements keep the doubles in the block aligned, and the extra one covers a size
    // that is no multiple of 8.
    std::vector<std::uint64_t> memory_ = std::vector<std::uint64_t>(GenericBlock::kSize / 8 + 1);
    Weather weather_{Block()};
    WeatherDialogData record_;
    std::unique_ptr<E> editor_;
};

TEST_F(WeatherDialogTest, OpeningShowsWhereTheWindComesFromAndTheVectorWhereItGoes) {
    E& e = Open();
    EXPECT_EQ(e.Text(E::kFromDirection), "From Dir : 270");
    // The opposite of 270: 270 + 180 = 450, less 360 is 90.
    EXPECT_EQ(e.Text(E::kDirection), "Wind Dir : 90");
    EXPECT_DOUBLE_EQ(record_.vectorDirection, 90.0);  // the arrow points downwind, east
    EXPECT_EQ(e.Text(E::kVector), " 90");
    EXPECT_EQ(e.Text(E::kVectorFrom), "Wind Dir : 270.00");
    // 10 m/s x 1.94384 is 19.4 knots. The text at opening does not apply the factor of 0.5.
    EXPECT_EQ(e.Text(E::kSpeed), "Wind Spd : 19 Knots");
    EXPECT_EQ(e.Text(E::kPressureHpa), "Po : 1013 HPa");
    EXPECT_EQ(e.Text(E::kPressureInHg), "Po : 29.92 InHg");
    EXPECT_EQ(e.Text(E::kTemperature), "To : 15 C");
    EXPECT_EQ(e.SliderPosition(), 50);
    EXPECT_TRUE(e.StandardDay());
    EXPECT_TRUE(e.WindModelChecked());
    // Nothing marked: Ok applies nothing.
    EXPECT_FALSE(record_.factorChanged || record_.fixedDirectionRequested || record_.surfaceWindChanged ||
                 record_.windModelRequested);
    EXPECT_TRUE(e.Text(E::kDestinationIdent).empty());  // no destination
}

TEST_F(WeatherDialogTest, DestinationWeatherFromTheModelWithItsFromDirection) {
    weather_.SetStandardAtmosphere();
    weather_.SetFixedWindDirection(270.0, true);
    weather_.SetSurfaceWind(270.0, 5.0);  // the ground wind blends in near the airport
    WeatherRecord settle{};
    // The model filters its wind, so one query would still give a value on its way to 270. The
    // repeated queries let it settle, and their result is thrown away.
    for (int i = 0; i < 50000; ++i) weather_.GetWeatherAt(51.47, -0.46, 25.0, &settle);
    // The ident has five characters and the dialog shows four, EGLLX becoming EGLL.
    WeatherDestination destination{true, 51.47, -0.46, 25.0, {'E', 'G', 'L', 'L', 'X'}};
    E& e = Open(destination);
    EXPECT_EQ(e.Text(E::kDestinationIdent), "EGLL");
    EXPECT_EQ(e.Text(E::kDestinationDirection), "Wind Dir : 270");
    EXPECT_EQ(e.Text(E::kDestinationHpa), "Po : 1013 HPa");
    EXPECT_EQ(e.Text(E::kDestinationTemperature), "To : 15 C");
}

TEST_F(WeatherDialogTest, BlockValuesThatAreNoNumberShowAsCalm) {
    // The fixture's Open is not used here because it would overwrite both values with a valid
    // wind.
    record_.windDirection = std::numeric_limits<double>::quiet_NaN();
    record_.windSpeed = std::numeric_limits<double>::infinity();
    editor_ = std::make_unique<E>(record_, &weather_);
    editor_->Open({});
    // The slider and the spin write the texts again by their own paths, so the checks below cover
    // these as well as the opening.
    editor_->WindFactorReleased(50);
    editor_->StepVector(1);
    for (int id : {E::kSpeed, E::kDirection, E::kFromDirection, E::kVector, E::kVectorFrom})
        EXPECT_EQ(editor_->Text(id).find("nan"), std::string::npos) << editor_->Text(id);
    EXPECT_EQ(editor_->Text(E::kSpeed).find("inf"), std::string::npos);
    // The direction that is no number counts as 0, which makes the vector 180, and the one step
    // adds 1.
    EXPECT_DOUBLE_EQ(record_.vectorDirection, 181.0);
}

TEST_F(WeatherDialogTest, SpinsWrapAndStop) {
    E& e = Open();
    // The spin steps from the value in the record, so writing it after opening sets the starting
    // point.
    record_.vectorDirection = 359.0;
    e.StepVector(1);
    EXPECT_EQ(e.Text(E::kVector), "360");
    // The vector's range holds both 0 and 360: up from 360 comes 0, not 1, and down from 0 comes
    // 360.
    e.StepVector(1);
    EXPECT_EQ(e.Text(E::kVector), "  0");
    e.StepVector(-1);
    EXPECT_EQ(e.Text(E::kVector), "360");
    // One step is enough to ask for a fixed direction, and it clears the wind model box with it.
    EXPECT_TRUE(record_.fixedDirectionRequested);
    EXPECT_FALSE(e.WindModelChecked());
    EXPECT_EQ(e.Text(E::kFromDirection), "From Dir : 180");

    record_.surfaceFromDirection = 0;
    // The surface direction wraps over the same range, but is padded with zeros where the vector
    // uses blanks.
    e.StepSurfaceDirection(-1);
    EXPECT_EQ(e.Text(E::kSurfaceDirection), "DIR :360");
    e.StepSurfaceDirection(1);
    EXPECT_EQ(e.Text(E::kSurfaceDirection), "DIR :000");
    // A model wind above the spin's range: its first step brings it to 50.
    record_.surfaceSpeed = 60;
    e.StepSurfaceSpeed(1);
    EXPECT_EQ(e.Text(E::kSurfaceSpeed), "SPD : 50");
    record_.surfaceSpeed = 0;
    // Speed does not wrap as the directions do: a step down from 0 stays at 0.
    e.StepSurfaceSpeed(-1);
    EXPECT_EQ(e.Text(E::kSurfaceSpeed), "SPD : 0");
    EXPECT_TRUE(record_.surfaceWindChanged);
}

TEST_F(WeatherDialogTest, SliderPreviewsAndWindModelReturnsAFixedDirection) {
    // A direction already fixed when the dialog opens leaves the wind model box clear.
    record_.fixedAtOpening = true;
    E& e = Open();
    EXPECT_FALSE(e.WindModelChecked());
    e.WindFactorReleased(25);
    EXPECT_EQ(e.Text(E::kSpeed), "Wind Spd :   5 knts");  // 19.4 kt x 0.25
    EXPECT_TRUE(record_.factorChanged);
    // Position 25 becomes a factor of 0.25. It goes into newWindFactor, apart from the windFactor
    // the dialog was opened with.
    EXPECT_DOUBLE_EQ(record_.newWindFactor, 0.25);
    e.StepVector(3);
    // The step before it asked for a fixed direction, so this click has a choice to take back.
    e.ClickWindModel(true);
    EXPECT_TRUE(record_.windModelRequested);
    EXPECT_TRUE(e.WindModelChecked());
}

TEST_F(WeatherDialogTest, StandardDayActsOnTheModelAtOnce) {
    E& e = Open();
    // The first Open wrote the standard pressure, so the low one has to follow it. The dialog is
    // then opened directly, as the fixture's Open would put 101325 back.
    SetField<double>(Block(), weather_out::kEnvPO, 100000.0);
    e.Open({});
    ASSERT_FALSE(e.StandardDay());
    e.ToggleStandardDay();
    EXPECT_TRUE(e.StandardDay());
    EXPECT_DOUBLE_EQ(GetField<double>(Block(), weather_out::kEnvPO), 101325.0);  // published at once
    // The block and the model are checked apart: the toggle must change the model's own answer for
    // a position as well as the published value.
    EXPECT_DOUBLE_EQ(weather_.GetPressureAt(10.0, 10.0), 101325.0);
    EXPECT_DOUBLE_EQ(weather_.GetTemperatureAt(10.0, 10.0), 288.15);
    e.ToggleStandardDay();
    EXPECT_FALSE(e.StandardDay());
    // With the box cleared the model gives its own pressure for the position again, which differs
    // from the standard one.
    EXPECT_NE(weather_.GetPressureAt(10.0, 10.0), 101325.0);
}

TEST(WeatherMapTest, ClickMappingsAndRegions) {
    struct Case {
        int x, column;
    };
    // Cells are 50 pixels wide and own their right edge: 50 is still column 0 and 51 is column 1.
    // At 1001 the result is 20, one past the last column, which RegionAt turns down.
    for (const Case& c : {Case{0, 0}, Case{50, 0}, Case{51, 1}, Case{1000, 19}, Case{1001, 20}})
        EXPECT_EQ(M::ColumnFromX(c.x), c.column) << c.x;
    struct RowCase {
        int y, row;
    };
    // Rows start at y 170 and are 66 high, with the lower edge included: 170 + 66 = 236 is row 0
    // and 237 is row 1. A click above the grid, as at 100, also gives row 0.
    for (const RowCase& c : {RowCase{100, 0}, RowCase{236, 0}, RowCase{237, 1}, RowCase{698, 7}, RowCase{699, 8}})
        EXPECT_EQ(M::RowFromY(c.y), c.row) << c.y;
    // A cell inside the grid can have no region, and its title is then null, so callers must test
    // it before use.
    EXPECT_EQ(M::RegionAt(3, 14), M::kNoRegion);
    EXPECT_EQ(M::RegionTitle(M::RegionAt(3, 14)), nullptr);
    EXPECT_STREQ(M::RegionTitle(M::RegionAt(1, 10)), "Current Weather for Northern Europe");
    EXPECT_STREQ(M::RegionTitle(M::RegionAt(0, 0)), "Current Weather for Alska");
    // Row 8 and column 20 are the first ones off the grid.
    EXPECT_EQ(M::RegionAt(8, 0), M::kNoRegion);
    EXPECT_EQ(M::RegionAt(0, 20), M::kNoRegion);
    // The clicked point: band 1 runs 70 to 47 over 66 pixels.
    EXPECT_DOUBLE_EQ(M::LatitudeFromY(170 + 66 + 33, 1), 58.5);
    // The scale is 3.1 pixels a degree with the zero meridian at x 540, so 31 pixels make 10
    // degrees.
    EXPECT_DOUBLE_EQ(M::LongitudeFromX(540 + 31), 10.0);
    EXPECT_DOUBLE_EQ(M::LongitudeFromX(0), -174.19354838709677);
    // (-2000 - 540) / 3.1 is about -819 degrees, which is held at -180.
    EXPECT_DOUBLE_EQ(M::LongitudeFromX(-2000), -180.0);
}

TEST(WeatherMapTest, DrawingMappingsByLatitudeBand) {
    EXPECT_EQ(M::LongitudeToX(0.0), 540);
    // -0.46 x 3.1 = -1.43 is cut to -1 before 540 is added. Cutting the sum 538.57 instead would
    // give 538.
    EXPECT_EQ(M::LongitudeToX(-0.46), 539);  // truncated toward zero
    EXPECT_EQ(M::LongitudeToX(180.0), 1098);
    // Drawing counts y from the top of the map, without the 170 used for clicks. Eight bands of 66
    // pixels end at 528, so -80 falls in the last band, 462 to 528.
    const int y80 = M::LatitudeToY(-80.0);
    EXPECT_GT(y80, 462);
    EXPECT_LE(y80, 528);
    const int y60 = M::LatitudeToY(-60.0);
    EXPECT_GT(y60, 396);
    EXPECT_LE(y60, 462);
    EXPECT_EQ(M::LatitudeToY(90.0), 0);
    EXPECT_EQ(M::LatitudeToY(70.0), 66);  // the band whose north bound it is
    EXPECT_EQ(M::LatitudeToY(-90.0), 528);
    // A latitude that is no number lands on the bottom edge and a huge one on the top, so the
    // result stays within the map.
    EXPECT_EQ(M::LatitudeToY(std::numeric_limits<double>::quiet_NaN()), 528);
    EXPECT_EQ(M::LatitudeToY(1e300), 0);
}

TEST(WeatherMapTest, PictureShowsCellRouteAndDownwindArrow) {
    draw::Picture world;
    world.Load(testsupport::BinaryDir() + "/data/WeatherMap.bmp");
    std::vector<PlanWaypoint> route(5);
    const double points[5][2] = {{53.35, -2.27}, {51.47, -0.46}, {0.0, 5.0}, {40.0, 20.0}, {30.0, 40.0}};
    for (int i = 0; i < 5; ++i) {
        route[i].Exists = true;
        route[i].Latitude = points[i][0];
        route[i].Longitude = points[i][1];
    }
    M::Scene scene;
    scene.Selected = true;
    // Row 3, column 14 has its top edge at y 3 x 66 = 198 and its middle at x 14 x 50 + 25 = 725,
    // the pixel tested for the outline.
    scene.SelectedRow = 3;
    scene.SelectedColumn = 14;
    // The scene keeps a pointer to the route, so the vector must outlive the drawing.
    scene.Route = &route;
    scene.AircraftLatitude = 0.0;
    scene.AircraftLongitude = 0.0;
    scene.VectorDirection = 90.0;  // a wind from the west
    scene.SpeedText = "Wind Spd : 19 Knots";
    draw::Picture map(M::kRight, M::kBottom);
    draw::Canvas canvas;
    M::Draw(canvas, map, &world, scene);
    ASSERT_TRUE(map.SavePng(testsupport::PictureDir() + "/weather-map.png"));

    const draw::Colour orange = draw::Rgb(251, 141, 45);
    const int y = M::LatitudeToY(0.0);
    // Testing at 45 pixels stays 5 inside the arrow's end.
    EXPECT_EQ(map.GetPixel(540 + 45, y), orange);  // the head, 50 px east of the aircraft
    EXPECT_EQ(map.GetPixel(540 - 45, y), orange);  // the tail
    EXPECT_NE(map.GetPixel(540, y - 30), orange);  // nothing across
    // The outline of row 3, column 14 (region 18) in red.
    EXPECT_EQ(map.GetPixel(14 * 50 + 25, 3 * 66), draw::Rgb(255, 0, 0));
    // The route from EGCC to EGLL, then past the waypoint on the equator to 40N 20E.
    const int ax = M::LongitudeToX(-1.4), ay = (M::LatitudeToY(53.35) + M::LatitudeToY(51.47)) / 2;
    // The point is worked out as roughly the middle of the leg, so a 7 by 7 square around it is
    // searched to allow for rounding.
    bool green = false;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) green = green || map.GetPixel(ax + dx, ay + dy) == draw::Rgb(0, 255, 0);
    EXPECT_TRUE(green);
    EXPECT_NE(map.GetPixel(M::LongitudeToX(5.0), M::LatitudeToY(0.0)), draw::Rgb(0, 255, 0));
}

TEST(RegionalWeatherTest, ListsWhereTheWindComesFromInKnots) {
    std::vector<std::uint64_t> memory(GenericBlock::kSize / 8 + 1);
    Weather weather(memory.data());
    weather.SetStandardAtmosphere();
    weather.SetFixedWindDirection(270.0, true);
    weather.SetWindFactor(1.0);
    WeatherRecord settle{};
    // 1524 m is 5000 ft, the lowest level listed. The filter has to settle before Fill takes its
    // values.
    for (int i = 0; i < 50000; ++i) weather.GetWeatherAt2(50.0, 10.0, 1524.0, &settle);
    RegionalWeatherData record;
    record.Latitude = 50.0;
    record.Longitude = 10.0;
    std::snprintf(record.Title, sizeof record.Title, "%s", "Current Weather for Northern Europe");
    RegionalWeather winds;
    ASSERT_TRUE(winds.Fill(record, &weather, nullptr));
    // This must stop the test on failure, since the lines below index rows 0 to 7.
    ASSERT_EQ(winds.RowCount(), 8);
    EXPECT_STREQ(winds.Level(0).Name, "FL050");
    EXPECT_STREQ(winds.Level(7).Name, "FL400");
    EXPECT_DOUBLE_EQ(winds.Level(7).Altitude, 12192.0);
    // Where it blows from, as the model gives it (its filter settles just short of 270).
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(std::strlen(winds.Level(i).Direction), 3u);
        EXPECT_NEAR(std::atoi(winds.Level(i).Direction), 270, 1) << i;
    }
    // Knots in three places, from the model's speed at the level.
    WeatherRecord at{};
    weather.GetWeatherAt2(50.0, 10.0, 12192.0, &at);
    char knots[8];
    // The width of 3 pads with blanks as the list does, so the two strings can be compared whole.
    std::snprintf(knots, sizeof knots, "%3.0f", at.windSpeed * 1.94384);
    EXPECT_STREQ(winds.Level(7).Speed, knots);
    EXPECT_EQ(winds.Text(RegionalWeather::kTitle), "Current Weather for Northern Europe");
    EXPECT_EQ(winds.Text(RegionalWeather::kTemperature), "To = +15 C");
    EXPECT_EQ(winds.Text(RegionalWeather::kPressure), "Po = 1013 mBar");
    // A search from the end limited to position 0 finds only a prefix, so the position text after
    // it is left open.
    EXPECT_EQ(winds.Text(RegionalWeather::kPosition).rfind("Actual Winds for ", 0), 0u);

    RegionalWeather none;
    // Without a model Fill fails and leaves no rows and no title, although the record does carry
    // one.
    EXPECT_FALSE(none.Fill(record, nullptr, nullptr));
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_TRUE(none.Text(RegionalWeather::kTitle).empty());
}
}  // namespace
