// The companion programs' own work, without their windows: the Malfunctions
// program's list over the 120 record slots; one step of the start-up banner.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "MalfunctionList.h"
#include "MalfunctionRecord.h"
#include "RouteList.h"
#include "RoutePage.h"
#include "AirportManager.h"
#include "StartBannerStep.h"
#include "StartupStatusArea.h"

namespace {
void BM_MalfunctionList(benchmark::State& state) {
    std::vector<std::uint8_t> block(GenericBlock::kSize, 0);
    MalfunctionList list(block.data());
    list.WriteMalfunctionNames();
    // A dozen active failures and a few armed: every row filled, row 9 overwritten.
    for (int i = 0; i < 12; ++i) SetField<std::uint8_t>(block.data(), MalfunctionRecords::ActiveOffset(i * 9), 1);
    for (int i : {5, 50, 95}) SetField<std::uint8_t>(block.data(), MalfunctionRecords::ActiveOffset(i) + 1, 1);
    for (auto _ : state) {
        list.Refresh(true);
        benchmark::DoNotOptimize(list.GetRow(9).record);
    }
}
BENCHMARK(BM_MalfunctionList);

void BM_StartBannerStep(benchmark::State& state) {
    std::vector<std::uint8_t> block(GenericBlock::kSize, 0);
    auto* area = reinterpret_cast<StartupStatusArea*>(block.data() + StartupStatusArea::kOffset);
    StartBannerStep step;
    int n = 0;
    for (auto _ : state) {
        // A new status line every step: the compare, the append and the copies all run.
        std::snprintf(area->statusText, sizeof(area->statusText), "Initialising model %d of the aircraft", ++n);
        std::snprintf(area->detailText, sizeof(area->detailText), "detail %d", n);
        area->progress = n % 100;
        step.Step(block.data());
        benchmark::DoNotOptimize(step.GetBarPosition());
    }
}
BENCHMARK(BM_StartBannerStep);
}  // namespace

namespace {
// A folder of route files and an airport file, made once per run.
std::string RouteFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/routelane_bench_XXXXXX";
        std::string dir = mkdtemp(pattern);
        if (FILE* f = std::fopen((dir + "/KPXAPT.dat").c_str(), "w")) {
            std::fputs("Airports\n;$Version$ = 1\nEGLL|51.47|-0.46|83|-1.5|LONDON HEATHROW\n"
                       "LFPG|49.01|2.55|392|0.5|PARIS CHARLES DE GAULLE\n", f);
            std::fclose(f);
        }
        for (int i = 0; i < 1024; ++i)
            if (FILE* f = std::fopen((dir + "/EGLL_LFPG_R" + std::to_string(i) + ".Flp").c_str(), "w")) std::fclose(f);
        if (FILE* f = std::fopen((dir + "/page.route").c_str(), "w")) {
            std::fputs("<Start Of Flight Plan>\nVersion=1\nOrigin=EGLL\nDestination=LFPG\n", f);
            for (int i = 0; i < 250; ++i)
                std::fprintf(f, "Name=WPT%d|Index=130000|Lat=N%02d 30 00|Long=E001 15 00\n", i, 10 + i % 70);
            std::fclose(f);
        }
        mkdir((dir + "/Log").c_str(), 0700);
        return dir;
    }();
    return folder;
}
}  // namespace

// Listing 1,024 route files with their airport look-ups, no drawing.
static void BM_RouteListing(benchmark::State& state) {
    static AirportManager airports;
    airports.ReadDataBase((RouteFolder() + "/KPXAPT.dat").c_str());
    RouteList list(&airports);
    for (auto _ : state) {
        list.ListAll(RouteFolder());
        benchmark::DoNotOptimize(list.GetRouteCount());
    }
}
BENCHMARK(BM_RouteListing)->Unit(benchmark::kMillisecond);

// A 250-entry route page: the read and the page, written into a log folder
// of its own (a save looks through its folder for stale temporaries).
static void BM_RoutePage(benchmark::State& state) {
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(RoutePage::Write(RouteFolder() + "/page.route", RouteFolder() + "/Log/Route.html",
                                                  "http://127.0.0.1", &error));
}
BENCHMARK(BM_RoutePage)->Unit(benchmark::kMicrosecond);
