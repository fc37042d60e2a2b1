// The instructor dialogs' work that scales with its data: a web-map page of
// a full track, and the option file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AirportInitEditor.h"
#include "GenericBlockMap.h"
#include "GoogleMapPlot.h"
#include "MapPages.h"
#include "OptionFileWriter.h"

namespace {

// A 1000-point flight page written into a real file.
void BM_FlightPage(benchmark::State& state) {
    std::vector<double> records(3 * 1000);
    for (int i = 0; i < 1000; ++i) {
        records[3 * i] = -0.45 + 0.001 * i;
        records[3 * i + 1] = 51.47 + 0.0005 * i;
    }
    MapTrack track;
    track.Records = records.data();
    track.Size = 1000;
    track.Oldest = 400;
    track.Count = static_cast<int>(state.range(0));
    std::unique_ptr<double[]> block(new double[GenericBlock::kSize / 8 + 1]());
    const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/dialogs_bench.html";
    std::string error;
    for (auto _ : state) {
        const bool ok = MapPages::WritePage(
            path, GoogleMapPlot::kDefaultScriptService,
            [&](GoogleMapPlot& plot) { MapPages::WriteFlight(plot, block.get(), track); }, error);
        benchmark::DoNotOptimize(ok);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_FlightPage)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ComposeOptionFile(benchmark::State& state) {
    std::unique_ptr<double[]> block(new double[GenericBlock::kSize / 8 + 1]());
    for (auto _ : state) benchmark::DoNotOptimize(OptionFileWriter::Compose(block.get()));
}
BENCHMARK(BM_ComposeOptionFile)->Unit(benchmark::kMicrosecond);

// Listing a region of 5000 airports with a runway each, in name order.
void BM_RegionListing(benchmark::State& state) {
    const std::string folder = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    const std::string airports = folder + "/dialogs_bench_airports.dat";
    const std::string runways = folder + "/dialogs_bench_runways.dat";
    {
        std::ofstream a(airports), r(runways);
        a << "airports\n;$Version$ = 1\n";
        r << "runways\n";
        for (int i = 0; i < AirportInitEditor::kMaxEntries; ++i) {
            const std::string ident = {'E', char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)};
            // Names that share their first letters, so the whole key decides.
            a << ident << "|50.0|4.0|100|0|AIRFIELD " << (i * 7919) % 5000 << ident << "\n";
            r << ident << ",01, ,1000,0,10,50.0,4.0,30,0\n";
        }
    }
    AirportManager().ReadDataBase(airports.c_str());
    RunwayManager().ReadDataBase(runways.c_str());
    OriginAirportData record;
    AirportInitEditor editor(&record);
    for (auto _ : state) {
        editor.SelectRegion(1);
        benchmark::DoNotOptimize(editor.ComboNames().size());
    }
    state.counters["names"] = static_cast<double>(editor.ComboNames().size());
    AirportManager().ClearDataBase();
    RunwayManager().ClearDataBase();
    std::remove(airports.c_str());
    std::remove(runways.c_str());
}
BENCHMARK(BM_RegionListing)->Unit(benchmark::kMillisecond);

}  // namespace
