// Draws the weather dialog's world map in the map's own mapping (x = 540 +
// 3.1 x longitude, y by the region grid's latitude bands): sea, graticule
// along the meridians and the bands' bounds, each weather region's name at
// the middle of its cells, and the airports of the navigation database as
// dots, as a 24-bit BMP.
//
// Usage: artwork_weather_map <airports file> <output.bmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "Canvas.h"
#include "Font.h"
#include "Picture.h"
#include "WeatherMap.h"

namespace {
using M = WeatherMap;
const draw::Colour kSea = draw::Rgb(28, 58, 112);
const draw::Colour kGraticule = draw::Rgb(70, 110, 170);
const draw::Colour kBand = draw::Rgb(120, 150, 200);
const draw::Colour kTitle = draw::Rgb(235, 235, 235);
const draw::Colour kAirport = draw::Rgb(255, 230, 60);

// Airports: "IDENT|LATITUDE|LONGITUDE|..." lines; comment lines begin with ';'.
int DrawAirports(draw::Canvas& canvas, const char* path) {
    // A file that cannot be opened yields no lines, so the count stays 0 and the map is drawn
    // without dots.
    std::ifstream in(path);
    std::string line;
    int count = 0;
    canvas.SelectPen(draw::Pen(draw::PenStyle::Solid, 1, kAirport));
    canvas.SelectBrush(draw::Brush(kAirport));
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';') continue;
        const std::size_t a = line.find('|');
        // A missing first bar is passed on as npos, because npos + 1 would wrap to 0 and restart
        // the search at the line's beginning; the single test below then covers either bar
        // missing.
        const std::size_t b = a == std::string::npos ? a : line.find('|', a + 1);
        if (b == std::string::npos) continue;
        char* end = nullptr;
        // strtod stops at the next bar, so no field needs cutting out: in "ABCD|47.5|8.25|" a is
        // 4, b is 9, and this reads 47.5. If end has not moved, the field held no number and the
        // line is skipped.
        const double latitude = std::strtod(line.c_str() + a + 1, &end);
        if (end == line.c_str() + a + 1) continue;
        const double longitude = std::strtod(line.c_str() + b + 1, &end);
        if (end == line.c_str() + b + 1) continue;
        const int x = M::LongitudeToX(longitude);
        const int y = M::LatitudeToY(latitude);
        // The box is three pixels wide and high, from x - 1 up to x + 2, which puts the airport's
        // own pixel in the middle.
        canvas.Ellipse(x - 1, y - 1, x + 2, y + 2);
        ++count;
    }
    return count;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <airports file> <output.bmp>\n", argv[0]);
        return 2;
    }
    draw::Picture map(M::kWorldWidth, M::kWorldHeight);
    map.Fill(kSea);
    draw::Canvas canvas(&map);
    canvas.SelectPen(draw::Pen(draw::PenStyle::Solid, 1, kGraticule));
    // With 3.1 pixels to a degree, neighbouring meridians stand 93 pixels apart.
    for (int longitude = -180; longitude <= 180; longitude += 30) {
        const int x = M::LongitudeToX(longitude);
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, M::kWorldHeight);
    }
    for (int row = 0; row < M::kRows; ++row) {
        // The pen is chosen by the row's northern bound, but the line is drawn at its southern
        // one.
        canvas.SelectPen(draw::Pen(draw::PenStyle::Solid, 1, M::NorthOf(row) == 5 ? kBand : kGraticule));
        const int y = M::LatitudeToY(M::SouthOf(row));
        canvas.MoveTo(0, y);
        canvas.LineTo(M::kWorldWidth, y);
    }
    // The equator.
    canvas.SelectPen(draw::Pen(draw::PenStyle::Dash, 1, kBand));
    canvas.MoveTo(0, M::LatitudeToY(0.0));
    canvas.LineTo(M::kWorldWidth, M::LatitudeToY(0.0));

    // Drawn before the names, so that a dot never covers a letter.
    const int airports = DrawAirports(canvas, argv[1]);

    draw::Font font(draw::PointFontDesc(80, "Arial"));
    canvas.SelectFont(&font);
    canvas.SetTextColour(kTitle);
    canvas.SetBackgroundMode(draw::BackgroundMode::Transparent);
    // The prefix is skipped by length alone, so every region's title must begin with these 20
    // characters.
    const std::size_t prefix = std::strlen("Current Weather for ");
    for (int region = 0; region < M::kNoRegion; ++region) {
        // The name goes to the mean of the cells' centres: two cells in columns 3 and 4 average to
        // 4 column widths, their shared edge.
        int cells = 0, sumX = 0, sumY = 0;
        for (int row = 0; row < M::kRows; ++row)
            for (int column = 0; column < M::kColumns; ++column)
                if (M::RegionAt(row, column) == region) {
                    ++cells;
                    sumX += column * M::kColumnWidth + M::kColumnWidth / 2;
                    sumY += row * M::kRowHeight + M::kRowHeight / 2;
                }
        // A region without cells has no middle, and the divisions below would be by zero.
        if (cells == 0) continue;
        const char* name = M::RegionTitle(region) + prefix;
        const draw::Size size = canvas.GetTextExtent(name);
        canvas.TextOut(sumX / cells - size.cx / 2, sumY / cells - size.cy / 2, name);
    }
    if (!map.SaveBmp(argv[2])) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    std::printf("%s: %d airports\n", argv[2], airports);
    return 0;
}
