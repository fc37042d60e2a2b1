// The weather map and the vertical profile over any plan values: positions,
// altitudes, speeds and kinds from a loaded situation or a typed route reach
// their pixel conversions, which must stay defined for every double (NaN,
// infinities, huge values) and every count up to beyond the 200-waypoint stop.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Canvas.h"
#include "Picture.h"
#include "VerticalProfilePlot.h"
#include "WeatherMap.h"

namespace {
double Take(const std::uint8_t*& data, std::size_t& size) {
    double d = 0.0;
    if (size >= sizeof d) {
        std::memcpy(&d, data, sizeof d);
        data += sizeof d;
        size -= sizeof d;
    }
    return d;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static draw::Picture map(WeatherMap::kRight, WeatherMap::kBottom);
    static draw::Picture profile(1195, 620);
    static VerticalProfilePlot plot;
    if (size < 2) return 0;
    const int count = data[0] + data[1];  // up to 510 waypoints
    data += 2;
    size -= 2;
    std::vector<PlanWaypoint> plan(static_cast<std::size_t>(count));
    for (PlanWaypoint& w : plan) {
        if (size == 0) break;
        const std::uint8_t flags = *data++;
        --size;
        w.Exists = flags & 1;
        w.MachTarget = flags & 2;
        w.HasAltConstraint = flags & 4;
        w.Latitude = Take(data, size);
        w.Longitude = Take(data, size);
        w.TgtAlt = Take(data, size);
        w.PredictedAlt = Take(data, size);
        w.ConstraintAlt = Take(data, size);
        w.VerticalSpeed = Take(data, size);
        w.TgtCas = Take(data, size);
        w.FuelOnBoard = Take(data, size);
        w.DistanceToNext = Take(data, size);
        w.Phase = flags >> 4;
        w.Type = 20 + (flags >> 3) % 8;
        w.ConstraintKind = flags % 12;
    }
    WeatherMap::Scene scene;
    scene.Route = &plan;
    scene.Selected = true;
    scene.SelectedRow = count % 10 - 1;
    scene.SelectedColumn = count % 23 - 1;
    scene.AircraftLatitude = Take(data, size);
    scene.AircraftLongitude = Take(data, size);
    scene.VectorDirection = Take(data, size);
    draw::Canvas canvas;
    WeatherMap::Draw(canvas, map, nullptr, scene);
    plot.Scroll(VerticalProfilePlot::kThumbTrack, count);
    draw::Canvas profileCanvas(&profile);
    plot.Paint(profileCanvas, draw::Rect{4, 16, 1188, 508}, plan);
    return 0;
}
