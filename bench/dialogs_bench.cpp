// The instructor dialogs' work that scales with its data: a web-map page of
// a full track, and the option file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AirportInitEditor.h"
#include "Canvas.h"
#include "Picture.h"
#include "VerticalProfilePlot.h"
#include "WeatherMap.h"
#include "GenericBlockMap.h"
#include "GoogleMapPlot.h"
#include "MapPages.h"
#include "OptionFileWriter.h"

namespace {

// A 1000-point flight page written into a real file.
void BM_FlightPage(benchmark::State& state) {
    // Three doubles a point: longitude, latitude and a third value left at zero. Point 400 is
    // -0.05, 51.67.
    std::vector<double> records(3 * 1000);
    for (int i = 0; i < 1000; ++i) {
        records[3 * i] = -0.45 + 0.001 * i;
        records[3 * i + 1] = 51.47 + 0.0005 * i;
    }
    MapTrack track;
    // The track only points at the vector's storage, so the vector must outlive it and must not be
    // resized.
    track.Records = records.data();
    track.Size = 1000;
    // The oldest point lies inside the ring of 1,000. Ten points fill slots 400 to 409, while a
    // full track runs to 999 and goes on from 0 to 399.
    track.Oldest = 400;
    track.Count = static_cast<int>(state.range(0));
    // The trailing parentheses zero the block, and the extra double covers a size that does not
    // divide by eight.
    std::unique_ptr<double[]> block(new double[GenericBlock::kSize / 8 + 1]());
    // A folder of its own, as the log folder is: a save looks through its
    // folder for stale temporaries.
    char pattern[] = "/tmp/dialogs_bench_XXXXXX";
    // mkdtemp writes the new name into pattern and returns a pointer to it, so folder is valid
    // only as long as pattern is.
    const char* folder = mkdtemp(pattern);
    if (!folder) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(folder) + "/Z26_Flight.html";
    std::string error;
    for (auto _ : state) {
        const bool ok = MapPages::WritePage(
            path, GoogleMapPlot::kDefaultScriptService,
            [&](GoogleMapPlot& plot) { MapPages::WriteFlight(plot, block.get(), track); }, error);
        benchmark::DoNotOptimize(ok);
    }
    // The page goes first, since rmdir removes only an empty folder.
    std::remove(path.c_str());
    rmdir(folder);
}
BENCHMARK(BM_FlightPage)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ComposeOptionFile(benchmark::State& state) {
    std::unique_ptr<double[]> block(new double[GenericBlock::kSize / 8 + 1]());
    // The block is all zeros, so every pass composes from the same option values.
    for (auto _ : state) benchmark::DoNotOptimize(OptionFileWriter::Compose(block.get()));
}
BENCHMARK(BM_ComposeOptionFile)->Unit(benchmark::kMicrosecond);

// Listing a region of 5000 airports with a runway each, in name order.
void BM_RegionListing(benchmark::State& state) {
    const std::string folder = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    const std::string airports = folder + "/dialogs_bench_airports.dat";
    const std::string runways = folder + "/dialogs_bench_runways.dat";
    {
        // Both streams close at the end of this scope, which flushes the files before they are
        // read back.
        std::ofstream a(airports), r(runways);
        a << "airports\n;$Version$ = 1\n";
        r << "runways\n";
        // Multiplying by 7919, which shares no factor with 5000, scatters the names: the first
        // rows get 0, 2919 and 838. The file is thus not already in the order that the listing has
        // to produce.
        for (int i = 0; i < AirportInitEditor::kMaxEntries; ++i) {
            // The index in base 26 after a fixed E, so no ident repeats: 0 gives EAAA and 4999
            // gives EHKH.
            const std::string ident = {'E', char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)};
            // Names that share their first letters, so the whole key decides.
            a << ident << "|50.0|4.0|100|0|AIRFIELD " << (i * 7919) % 5000 << ident << "\n";
            r << ident << ",01, ,1000,0,10,50.0,4.0,30,0\n";
        }
    }
    // The editor is given only the record, so the airports and runways must be loaded before a
    // region is selected.
    AirportManager().ReadDataBase(airports.c_str());
    RunwayManager().ReadDataBase(runways.c_str());
    OriginAirportData record;
    AirportInitEditor editor(&record);
    for (auto _ : state) {
        editor.SelectRegion(1);
        benchmark::DoNotOptimize(editor.ComboNames().size());
    }
    // Shows how many names the listing held, so a fast time from a nearly empty list would be
    // noticed.
    state.counters["names"] = static_cast<double>(editor.ComboNames().size());
    // Cleared so that the entries do not stay loaded for whatever runs next.
    AirportManager().ClearDataBase();
    RunwayManager().ClearDataBase();
    std::remove(airports.c_str());
    std::remove(runways.c_str());
}
BENCHMARK(BM_RegionListing)->Unit(benchmark::kMillisecond);

// One paint of the weather map: the world picture, a 250-waypoint route and the wind arrow.
void BM_WeatherMap(benchmark::State& state) {
    // A plain fill stands in for the world image, so no picture file is needed.
    draw::Picture world(WeatherMap::kWorldWidth, WeatherMap::kWorldHeight);
    world.Fill(draw::Rgb(28, 58, 112));
    draw::Picture map(WeatherMap::kRight, WeatherMap::kBottom);
    std::vector<PlanWaypoint> route(250);
    // The route runs from 51 north, 1 west to 23.7 south, 123.5 east, so it crosses much of the
    // map and stays within valid coordinates.
    for (int i = 0; i < 250; ++i) {
        route[i].Exists = true;
        route[i].Latitude = 51.0 - 0.3 * i;
        route[i].Longitude = -1.0 + 0.5 * i;
    }
    WeatherMap::Scene scene;
    // The scene keeps a pointer, so the route must live until the last paint.
    scene.Route = &route;
    scene.Selected = true;
    scene.AircraftLatitude = 51.47;
    scene.AircraftLongitude = -0.46;
    scene.VectorDirection = 90.0;
    scene.SpeedText = "Wind Spd : 19 Knots";
    draw::Canvas canvas;
    for (auto _ : state) {
        WeatherMap::Draw(canvas, map, &world, scene);
        benchmark::DoNotOptimize(map.GetPixel(540, 275));
    }
}
BENCHMARK(BM_WeatherMap)->Unit(benchmark::kMillisecond);

// One paint of the vertical profile of a 200-waypoint plan.
void BM_VerticalProfile(benchmark::State& state) {
    std::vector<PlanWaypoint> plan(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < plan.size(); ++i) {
        PlanWaypoint& w = plan[i];
        w.Exists = true;
        std::snprintf(w.Name, sizeof w.Name, "WP%03u", static_cast<unsigned>(i));
        w.TgtAlt = w.PredictedAlt = 10000.0;
        // Even waypoints get phase 4 and odd ones phase 2, so the phase changes at every leg.
        w.Phase = i % 2 ? 2 : 4;
        w.VerticalSpeed = 5.0;
        w.HasAltConstraint = i % 3 == 0;
        // The kind cycles through 2 to 10, but only every third waypoint has a constraint, so the
        // constrained ones carry 2, 5 and 8.
        w.ConstraintKind = 2 + static_cast<int>(i % 9);
        w.ConstraintAlt = 9000.0;
        w.TgtCas = 140.0;
        w.FuelOnBoard = 50000.0;
        w.DistanceToNext = 50000.0;
    }
    // Large enough to hold the whole plot rectangle, whose right and bottom edges are at 1188 and
    // 508.
    draw::Picture picture(1195, 620);
    draw::Canvas canvas(&picture);
    VerticalProfilePlot plot;
    for (auto _ : state) {
        plot.Paint(canvas, draw::Rect{4, 16, 1188, 508}, plan);
        benchmark::DoNotOptimize(picture.GetPixel(10, 10));
    }
}
BENCHMARK(BM_VerticalProfile)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
