/*
 * Turns clicks into grid cells and positions, and positions into pixels of the map picture, then
 * paints the map with them. The functions share only the constant tables and keep no state. A
 * click goes through RowFromY first, because LatitudeFromY needs the row, and row and column
 * together give the region and its title. Longitude is linear across the map, but latitude is
 * linear only inside a band, since the bands span 18 to 30 degrees and share one pixel height.
 * Draw fixes the paint order, so later items cover earlier ones.
 */
#include "WeatherMap.h"

#include <cmath>
#include <cstdlib>

#include "Canvas.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "Picture.h"

namespace {
// North and south bound of each row, from north to south. Each band must start where the one above
// ends, or LatitudeToY would find no row for a latitude in the gap.
constexpr int kBands[WeatherMap::kRows][2] = {{90, 70}, {70, 47}, {47, 24}, {24, 5},
                                              {5, -25}, {-25, -48}, {-48, -72}, {-72, -90}};
// Each number is an index into kTitles, so the two tables must change together and kNoRegion must
// stay one above the highest region.
constexpr signed char kGrid[WeatherMap::kRows][WeatherMap::kColumns] = {
    {6, 6, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 7, 8, 8, 8, 8, 9, 9, 8},
    {6, 6, 0, 0, 0, 0, 0, 4, 4, 4, 7, 7, 7, 8, 8, 8, 8, 9, 9, 10},
    {11, 11, 11, 1, 1, 1, 1, 4, 4, 4, 13, 13, 13, 14, 17, 8, 15, 9, 9, 10},
    {11, 11, 11, 11, 11, 2, 2, 5, 5, 5, 16, 16, 16, 14, 18, 17, 15, 15, 15, 10},
    {11, 11, 12, 12, 12, 12, 12, 3, 3, 5, 5, 16, 16, 18, 18, 17, 15, 15, 15, 10},
    {12, 11, 12, 12, 12, 12, 12, 3, 3, 5, 5, 16, 16, 18, 18, 18, 15, 15, 15, 15},
    {12, 12, 12, 12, 12, 12, 3, 5, 5, 5, 5, 5, 5, 18, 18, 18, 15, 15, 15, 15},
    {12, 12, 12, 12, 12, 12, 3, 5, 5, 5, 5, 5, 5, 18, 18, 18, 15, 15, 15, 15},
};
constexpr const char* kTitles[WeatherMap::kNoRegion] = {
    "Current Weather for Canada",         "Current Weather for USA",
    "Current Weather for Caribian",       "Current Weather for South America",
    "Current Weather for North Atlantic", "Current Weather for South Atlantic",
    "Current Weather for Alska",          "Current Weather for Northern Europe",
    "Current Weather for Russia",         "Current Weather for China",
    "Current Weather for N/E Asia",       "Current Weather for North Pacific",
    "Current Weather for South Pacific",  "Current Weather for Mediteranian",
    "Current Weather for Middle East",    "Current Weather for S/E Asia",
    "Current Weather for Africa",         "Current Weather for India",
};
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Brings the row 8 that RowFromY gives below the grid back to the last band, so kBands is not read
// past its end.
int ClampRow(int row) { return row < 0 ? 0 : row >= WeatherMap::kRows ? WeatherMap::kRows - 1 : row; }
}  // namespace

int WeatherMap::NorthOf(int row) { return kBands[ClampRow(row)][0]; }
int WeatherMap::SouthOf(int row) { return kBands[ClampRow(row)][1]; }

int WeatherMap::ColumnFromX(int x) {
    int column = 0;
    // A pixel on a boundary belongs to the cell on its left: x = 50 is column 0, x = 51 column 1.
    // Negative x gives column 0, and x above 1000 gives 20, which RegionAt answers with kNoRegion.
    for (int bound = kColumnWidth; bound < x && column < kColumns; bound += kColumnWidth) ++column;
    return column;
}

int WeatherMap::RowFromY(int y) {
    // Widened before the subtraction, so a y near the lowest int cannot overflow. At y = 300, d is
    // 130, which is above 66 but not above 132, so the row is 1.
    const long long d = static_cast<long long>(y) - kTop;
    int row = 0;
    for (long long bound = kRowHeight; d > bound && row < kRows; bound += kRowHeight) ++row;
    return row;
}

double WeatherMap::LatitudeFromY(int y, int row) {
    const double north = NorthOf(row);
    const double south = SouthOf(row);
    // The part of the band's height that lies above y: y = 203 in row 0 gives 33 / 66 = 0.5, hence
    // 90 - 0.5 * 20 = 80 degrees. It is not limited, so a row that does not belong to y
    // extrapolates beyond the band.
    const double within = (static_cast<double>(y) - kTop - static_cast<double>(ClampRow(row)) * kRowHeight) / kRowHeight;
    return north - within * std::fabs(north - south);
}

double WeatherMap::LongitudeFromX(int x) {
    const double d = std::fabs(static_cast<double>(x) - kMeridian);
    // x = 850 lies 310 pixels east of the meridian, which is 100 degrees. The left edge is only
    // 540 pixels away and so reaches about 174 degrees west; the cap acts from 558 pixels on.
    const double longitude = std::fmin(d / kPixelsPerDegree, 180.0);
    return x < kMeridian ? -longitude : longitude;
}

int WeatherMap::LongitudeToX(double longitude) {
    // Far beyond the picture a point is as good as a million pixels away.
    return kMeridian + LimitInt(-1000000, WholeInt(longitude * kPixelsPerDegree), 1000000);
}

int WeatherMap::LatitudeToY(double latitude) {
    // Not a number is taken as the south pole, beyond the poles the pole.
    latitude = Limit(-90.0, latitude, 90.0);
    // The last row is the default because the south bound of a band is exclusive, so -90 itself
    // matches no band. It then gets f = 0 and the bottom pixel, 528.
    int row = kRows - 1;
    for (int r = 0; r < kRows; ++r)
        if (kBands[r][1] < latitude && kBands[r][0] >= latitude) {
            row = r;
            break;
        }
    const double north = kBands[row][0];
    const double south = kBands[row][1];
    // Height above the band's south bound as a fraction: 80 degrees gives 10 / 20 = 0.5 in row 0
    // and y = 66 - 33 = 33. A latitude on a boundary, such as 70, gives pixel 66 from either band,
    // so the mapping has no jump.
    const double f = (latitude - south) / std::fabs(north - south);
    return kRowHeight * row + kRowHeight - WholeInt(kRowHeight * f);
}

int WeatherMap::RegionAt(int row, int column) {
    // Also catches the column 20 and row 8 that the click mappings return beyond the grid.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return kNoRegion;
    return kGrid[row][column];
}

const char* WeatherMap::RegionTitle(int region) {
    return region >= 0 && region < kNoRegion ? kTitles[region] : nullptr;
}

void WeatherMap::DrawSelectedCell(draw::Canvas& canvas, int row, int column) {
    // Pixels of the map picture, so kTop is not added. Lines alone draw the outline and leave the
    // map inside the cell visible.
    const int left = kColumnWidth * column;
    const int top = kRowHeight * row;
    canvas.SelectPen(draw::Pen(draw::PenStyle::Solid, 1, draw::Rgb(255, 0, 0)));
    canvas.MoveTo(left, top);
    canvas.LineTo(left + kColumnWidth, top);
    canvas.LineTo(left + kColumnWidth, top + kRowHeight);
    canvas.LineTo(left, top + kRowHeight);
    canvas.LineTo(left, top);
}

void WeatherMap::DrawRoute(draw::Canvas& canvas, const std::vector<PlanWaypoint>& route) {
    if (route.size() < 4 || !route[0].Exists) return;
    canvas.SelectPen(draw::Pen(draw::PenStyle::Solid, 3, draw::Rgb(0, 255, 0)));
    canvas.MoveTo(LongitudeToX(route[0].Longitude), LatitudeToY(route[0].Latitude));
    // Each line starts at the last point drawn, so a skipped waypoint is bridged by a straight
    // line between its neighbours.
    for (std::size_t i = 1; i < route.size(); ++i) {
        const PlanWaypoint& w = route[i];
        if (!w.Exists) continue;
        // Written as comparisons that also leave out a position that is no number.
        const bool latitudeUsable = w.Latitude >= -89.0 && w.Latitude <= 89.0 && std::fabs(w.Latitude) >= 0.01;
        // A coordinate within 0.01 degree of zero also drops the waypoint, so a position of 0/0
        // does not pull the route to the middle of the map.
        const bool longitudeUsable = w.Longitude >= -189.0 && w.Longitude <= 189.0 && std::fabs(w.Longitude) >= 0.01;
        if (!latitudeUsable || !longitudeUsable) continue;
        canvas.LineTo(LongitudeToX(w.Longitude), LatitudeToY(w.Latitude));
    }
}

void WeatherMap::DrawWindArrow(draw::Canvas& canvas, const Scene& scene) {
    canvas.SelectPen(draw::Pen(draw::PenStyle::Solid, 2, draw::Rgb(251, 141, 45)));
    const int x = LongitudeToX(scene.AircraftLongitude);
    const int y = LatitudeToY(scene.AircraftLatitude);
    const double a = (FiniteOr(scene.VectorDirection)) * kRadiansPerDegree;
    // Half the shaft, so the arrow is centred on the aircraft. Picture y grows downwards, hence
    // north subtracts dy: direction 90 gives dx = 50, dy = 0 and a shaft from x - 50 to x + 50.
    const int dx = WholeInt(std::sin(a) * 50.0);
    const int dy = WholeInt(std::cos(a) * 50.0);
    canvas.MoveTo(x - dx, y + dy);
    canvas.LineTo(x + dx, y - dy);
    // The barbs end 40 pixels from the centre, 0.1 radian to either side of the shaft, which is 10
    // pixels behind the tip and about 4 beside it.
    canvas.LineTo(x + WholeInt(std::sin(a - 0.1) * 40.0), y - WholeInt(std::cos(a - 0.1) * 40.0));
    canvas.MoveTo(x + dx, y - dy);
    canvas.LineTo(x + WholeInt(std::sin(a + 0.1) * 40.0), y - WholeInt(std::cos(a + 0.1) * 40.0));
    canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
    canvas.TextOut(x - 2, y + 45, scene.SpeedText ? scene.SpeedText : "");
}

void WeatherMap::Draw(draw::Canvas& canvas, draw::Picture& map, const draw::Picture* world, const Scene& scene) {
    // The map picture must be selected first, since everything below paints into whatever the
    // canvas holds.
    canvas.SelectPicture(&map);
    // Below and beside the world picture the dialog's own grey.
    canvas.FillSolidRect(draw::Rect{0, 0, map.Width(), map.Height()}, draw::Rgb(212, 208, 200));
    // Copied at its own size: the drawing mappings assume an unscaled picture with the meridian at
    // pixel 540.
    if (world && world->IsValid()) canvas.BitBlt(0, 0, world->Width(), world->Height(), *world, 0, 0);
    if (scene.Selected) DrawSelectedCell(canvas, scene.SelectedRow, scene.SelectedColumn);
    if (scene.Route) DrawRoute(canvas, *scene.Route);
    DrawWindArrow(canvas, scene);
}
