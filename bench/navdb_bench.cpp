// Loading of the navigation database, at the tables' full size (generated
// files) and for the sample installation, the lookups by ident that run in
// the model step, and the conversion of the sample's source data.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "AirportManager.h"
#include "NavDataConverter.h"
#include "RunwayManager.h"
#include "WayPointManager.h"

namespace {

// A std::string and not a bare literal, so that file names can be appended with +.
const std::string kSample = NAVDATA_SAMPLE_DIR;

// Files that fill every table to its limit: 19,999 airports, 39,999 runway
// ends, 15,000 navaids and 290,000 fixes (slot 0 of the first three tables is
// reserved).
class FullFiles {
public:
    // Writes the five files in one go. The streams are local, so they are flushed and closed when
    // the constructor returns, and a loader that gets its path from the finished object reads
    // complete files.
    FullFiles() {
        // The process id in the name keeps two runs at the same time from writing into, or
        // deleting, each other's files.
        folder_ = (std::filesystem::temp_directory_path() / ("navdb-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder_);
        char line[128];
        std::ofstream apt(folder_ + "/KPXAPT.dat"), rwy(folder_ + "/KtRnwy.Dat");
        apt << "airports\n;$Version$ = 1\n";
        rwy << "runways\n";
        // The ident is a letter for the thousands and three digits: i = 10,123 gives K123. The
        // last index, 19,998, gives T998, so the letter stays within A to Z. Latitude runs from 70
        // down to about -50 degrees.
        for (int i = 0; i < AirportManager::kMaxAirports; ++i) {
            const double lat = 70.0 - i * 0.006, lon = -170.0 + (i % 3400) * 0.1;
            std::snprintf(line, sizeof(line), "%c%03d|%.6f|%.6f|%d|%.1f|AIRPORT NUMBER %d\n", 'A' + i / 1000, i % 1000,
                          lat, lon, i % 5000, -5.0 + (i % 100) * 0.1, i);
            apt << line;
        }
        // Two consecutive records make one runway: j = 20,246 and 20,247 both give i = 10,123,
        // hence K123 with 09L and 27R. The ident and position formulas repeat those of the airport
        // loop and must be changed together with them. The 27R end lies 0.03 degrees further east,
        // as its 270 degree course requires.
        for (int j = 0; j < RunwayManager::kMaxRunways; ++j) {
            const int i = j / 2, e = j % 2;
            std::snprintf(line, sizeof(line), "%c%03d,%02d%c,I%03d,3000,%.2f,%d,%.6f,%.6f,100,3.0\n", 'A' + i / 1000,
                          i % 1000, e ? 27 : 9, e ? 'R' : 'L', i % 1000, 108.0 + (i % 40) * 0.05, e ? 270 : 90,
                          70.0 - i * 0.006, -170.0 + (i % 3400) * 0.1 + e * 0.03);
            rwy << line;
        }
        std::ofstream vor(folder_ + "/Kpxvor.dat"), ndb(folder_ + "/Kpxndb.dat");
        vor << "vor\n;AIRAC cycle: 1310 (bench)\n";
        ndb << "ndb\n";
        // Letters count in base 26 with the first one fastest, so i = 676 is AAB. The limit of
        // 15,000 is below 26 cubed (17,576), which keeps the idents unique. Every third record
        // goes to the NDB file, the others to the VOR file.
        for (int i = 0; i < CNavAidManager::kMaxNavAids; ++i) {
            // 7919 shares no factor with 15,000, so the remainder takes each value from 0 to
            // 14,999 once and scatters the latitudes between -80 and about 80.5 instead of sorting
            // them. The largest product, about 119 million, fits an int.
            std::snprintf(line, sizeof(line), "%c%c%c %.6f %.6f %.2f ;STATION %d\n", 'A' + i % 26, 'A' + (i / 26) % 26,
                          'A' + (i / 676) % 26, -80.0 + (i * 7919 % 15000) * 0.0107, -179.0 + (i % 3580) * 0.1,
                          108.0 + (i % 200) * 0.05, i);
            (i % 3 ? vor : ndb) << line;
        }
        std::ofstream fix(folder_ + "/FixesList.dat");
        fix << "fixes\n";
        // The same base-26 scheme with five letters. With 290,000 fixes the fifth stays A, since
        // 456,976 is never reached, and the first four already make the ident unique. Latitude
        // falls from 85 to about -60 degrees.
        for (int i = 0; i < CFixManager::kCapacity; ++i) {
            std::snprintf(line, sizeof(line), "%c%c%c%c%c|%.6f|%.6f\n", 'A' + i % 26, 'A' + (i / 26) % 26,
                          'A' + (i / 676) % 26, 'A' + (i / 17576) % 26, 'A' + (i / 456976) % 26, 85.0 - i * 0.0005,
                          -179.0 + (i % 3580) * 0.1);
            fix << line;
        }
    }
    // Runs at process exit, because the one instance is a function static, and also takes the
    // converter's output folder with it. The error_code overload keeps a failed removal from
    // throwing out of a destructor.
    ~FullFiles() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string File(const char* name) const { return folder_ + "/" + name; }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

// The files are generated on the first call, so a run filtered to the sample loads never writes
// them.
const FullFiles& Full() {
    static FullFiles files;
    return files;
}

// Clearing inside the loop makes each iteration load into an empty table, and its cost is part of
// the measured time. A failed read reports the manager's own error text.
void LoadAirports(benchmark::State& state, const std::string& path) {
    AirportManager m;
    for (auto _ : state) {
        m.ClearDataBase();
        if (!m.ReadDataBase(path.c_str())) state.SkipWithError(m.GetErrorText());
    }
    // The manager's number counts the reserved slot 0, so one is taken off to show the records
    // really loaded.
    state.counters["records"] = m.GetNumberOfAirports() - 1;
}

void LoadRunways(benchmark::State& state, const std::string& path) {
    RunwayManager m;
    for (auto _ : state) {
        m.ClearDataBase();
        if (!m.ReadDataBase(path.c_str())) state.SkipWithError(m.GetErrorText());
    }
    state.counters["records"] = m.GetNumberOfRunways() - 1;
}

// Takes the folder and not a file, since the navaids come from two files. The clear is a static
// call: the table belongs to the class and not to the manager m.
void LoadNavaids(benchmark::State& state, const std::string& folder) {
    WayPointManager m;
    for (auto _ : state) {
        CNavAidManager::ClearDataBase();
        if (!m.ReadNavDataBase(folder.c_str())) state.SkipWithError(m.GetErrorText());
    }
    state.counters["records"] = m.NavAids().GetNumberOfNavAids() - 1;
}

void LoadFixes(benchmark::State& state, const std::string& path) {
    WayPointManager m;
    for (auto _ : state) {
        m.Fixes().ClearDataBase();
        if (!m.ReadFixDataBase(path.c_str())) state.SkipWithError(m.GetErrorText());
    }
    // No slot is reserved in the fix table, so the number is shown as it is.
    state.counters["records"] = m.Fixes().GetNumberOfFixes();
}

// In these wrappers the path is worked out before the loop starts, so generating the files on
// first use is not timed.
void BM_LoadFullAirports(benchmark::State& s) { LoadAirports(s, Full().File("KPXAPT.dat")); }
void BM_LoadFullRunways(benchmark::State& s) { LoadRunways(s, Full().File("KtRnwy.Dat")); }
void BM_LoadFullNavaids(benchmark::State& s) { LoadNavaids(s, Full().Folder()); }
void BM_LoadFullFixes(benchmark::State& s) { LoadFixes(s, Full().File("FixesList.dat")); }
void BM_LoadSampleAirports(benchmark::State& s) { LoadAirports(s, kSample + "/KPXAPT.dat"); }
void BM_LoadSampleRunways(benchmark::State& s) { LoadRunways(s, kSample + "/KtRnwy.Dat"); }
void BM_LoadSampleNavaids(benchmark::State& s) { LoadNavaids(s, kSample); }
void BM_LoadSampleFixes(benchmark::State& s) { LoadFixes(s, kSample + "/FixesList.dat"); }

BENCHMARK(BM_LoadFullAirports)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullRunways)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullNavaids)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullFixes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSampleAirports)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSampleRunways)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSampleNavaids)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSampleFixes)->Unit(benchmark::kMillisecond);

// The converter on the sample's source data, writing the whole set into a
// folder of its own.
void BM_ConvertSampleNavData(benchmark::State& state) {
    // Placed inside the generated folder so that the same destructor removes it. A result other
    // than 0 from the converter counts as failure.
    const std::string folder = Full().Folder() + "/converted";
    for (auto _ : state)
        if (ConvertNavData(NAVDATA_SOURCE_DIR, folder, "", false) != 0) state.SkipWithError("conversion failed");
}
BENCHMARK(BM_ConvertSampleNavData)->Unit(benchmark::kMillisecond);

// Lookups in the full tables.
struct FullTables {
    // The load benchmarks registered earlier may have left sample records in shared tables, so
    // everything is cleared before the full files are read.
    FullTables() {
        airports.ClearDataBase();
        runways.ClearDataBase();
        CNavAidManager::ClearDataBase();
        waypoints.Fixes().ClearDataBase();
        airports.ReadDataBase(Full().File("KPXAPT.dat").c_str());
        runways.ReadDataBase(Full().File("KtRnwy.Dat").c_str());
        waypoints.ReadNavDataBase(Full().Folder().c_str());
        waypoints.ReadFixDataBase(Full().File("FixesList.dat").c_str());
    }
    AirportManager airports;
    RunwayManager runways;
    WayPointManager waypoints;
};

// Loaded once, on the first call. The lookups fetch their manager before their loop, which keeps
// this load out of the measured time.
FullTables& Tables() {
    static FullTables tables;
    return tables;
}

// K123 is record i = 10,123, about half-way through the generated airport file.
void BM_FindAirportByIdent(benchmark::State& state) {
    AirportManager& a = Tables().airports;
    for (auto _ : state) benchmark::DoNotOptimize(a.FindAirport("K123"));
}

// K12 is a whole ident of no generated airport. It is the beginning of K120 to K129, the first of
// them at i = 10,120.
void BM_FindAirportIndexByPart(benchmark::State& state) {
    AirportManager& a = Tables().airports;
    for (auto _ : state) benchmark::DoNotOptimize(a.FindAirportIndex("K12"));
}

// The key joins airport ident and runway name, K123 and 27R, which is end j = 20,247 of the
// generated file.
void BM_FindRunwayByKey(benchmark::State& state) {
    RunwayManager& r = Tables().runways;
    for (auto _ : state) benchmark::DoNotOptimize(r.FindRunway("K12327R"));
}

void BM_FindRunwaysByFrequency(benchmark::State& state) {
    // Frequencies repeat every 40 airports, and 109.50 belongs to those with i % 40 = 30: 500
    // airports, or 1,000 ends, compete for the eight places. LonLat takes the longitude first.
    RunwayManager& r = Tables().runways;
    int found[8];
    for (auto _ : state) benchmark::DoNotOptimize(r.FindRunwaysByFrequencyNear(109.5, found, 8, LonLat{-100.0, 50.0}));
}

// KQXBA is generated at i = 10 + 16*26 + 23*676 + 17,576 = 33,550, so the ident exists in the fix
// table.
void BM_FindWayPointFix(benchmark::State& state) {
    WayPointManager& w = Tables().waypoints;
    int found[4];
    for (auto _ : state) benchmark::DoNotOptimize(w.CountWayPoints("KQXBA", found, 4));
}

void BM_FindWayPointNavaid(benchmark::State& state) {
    WayPointManager& w = Tables().waypoints;
    int found[4];
    for (auto _ : state) benchmark::DoNotOptimize(w.CountWayPoints("KQX", found, 4));
}

// QXBA is no whole ident but occurs within generated ones, such as QXBAA at i = 1,290 and KQXBA at
// i = 33,550.
void BM_FixContainingText(benchmark::State& state) {
    WayPointManager& w = Tables().waypoints;
    for (auto _ : state) benchmark::DoNotOptimize(w.IsWayPointInDataBase("QXBA"));
}

// Registration order matters: by default the loads above run first and the shared tables are
// filled for the lookups afterwards. A load placed after these would replace the data that the
// static tables rely on.
BENCHMARK(BM_FindAirportByIdent);
BENCHMARK(BM_FindAirportIndexByPart);
BENCHMARK(BM_FindRunwayByKey);
BENCHMARK(BM_FindRunwaysByFrequency);
BENCHMARK(BM_FindWayPointFix);
BENCHMARK(BM_FindWayPointNavaid);
BENCHMARK(BM_FixContainingText);

}  // namespace
