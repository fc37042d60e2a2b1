#pragma once
// The weather dialog's world map: the region grid of 8 latitude bands by 20
// columns (not drawn), the pixel-to-position mappings of the map, and its
// painting: the double-clicked cell, the active route and the wind arrow at
// the aircraft over the world picture.
//
// Click mappings take client pixels of the dialog (the map's top edge at
// y = 170); drawing mappings give pixels of the map's own picture.
#include <vector>

#include "PlanWaypoint.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

class WeatherMap {
public:
    static constexpr int kLeft = 0, kTop = 170, kRight = 1000, kBottom = 700, kMeridian = 540;
    static constexpr int kColumns = 20, kRows = 8;
    static constexpr int kColumnWidth = (kRight - kLeft) / kColumns;  // 50
    static constexpr int kRowHeight = (kBottom - kTop) / kRows;       // 66
    static constexpr double kPixelsPerDegree = 3.1;
    static constexpr int kNoRegion = 18;
    // The world picture: the whole earth, centred on the Greenwich meridian.
    static constexpr int kWorldWidth = 1080, kWorldHeight = 540;

    static int ColumnFromX(int x);
    static int RowFromY(int y);
    static double LatitudeFromY(int y, int row);
    static double LongitudeFromX(int x);
    static int LongitudeToX(double longitude);
    static int LatitudeToY(double latitude);
    // The band's bounds, whole degrees; row limited to 0..7.
    static int NorthOf(int row);
    static int SouthOf(int row);

    // The region of a cell; kNoRegion outside the grid.
    static int RegionAt(int row, int column);
    // "Current Weather for ..." of a region 0..17; null for any other.
    static const char* RegionTitle(int region);

    struct Scene {
        bool Selected = false;  // a cell has been double-clicked
        int SelectedRow = 0;
        int SelectedColumn = 0;
        const std::vector<PlanWaypoint>* Route = nullptr;  // the active plan, may be null
        double AircraftLatitude = 0.0;
        double AircraftLongitude = 0.0;
        double VectorDirection = 0.0;  // where the wind blows to, degrees
        const char* SpeedText = "";    // the wind-speed read-out, written under the aircraft
    };
    // One paint into `map` (kRight x kBottom pixels): the world picture (when
    // it holds one) from its top-left corner, then the cell, the route and the
    // wind arrow.
    static void Draw(draw::Canvas& canvas, draw::Picture& map, const draw::Picture* world, const Scene& scene);

    static void DrawSelectedCell(draw::Canvas& canvas, int row, int column);
    static void DrawRoute(draw::Canvas& canvas, const std::vector<PlanWaypoint>& route);
    static void DrawWindArrow(draw::Canvas& canvas, const Scene& scene);
};
