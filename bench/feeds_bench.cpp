// The outside-world feeds: the terrain server's tick, the tick that ends a
// pass (both grids into the block) and loading the world map; the position
// datagram made from the block and sent on loopback; a recorded data set
// of 7,000 aircraft lines through the traffic analyser.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <arpa/inet.h>

#include "KTP0001_02_RtLan.h"
#include "PositionDatagram.h"
#include "TerrainBlockMap.h"
#include "TrafficAnalyser.h"
#include "TerrasynCore.h"
#include "TerrasynMap.h"

namespace {
const TerrasynMap& WorldMap() {
    static TerrasynMap map = [] {
        TerrasynMap m;
        std::vector<std::uint32_t> colours(4320u * 2160u);
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = TerrasynMap::MetresToColour(static_cast<int>(i % 3001));
        m.Assign(4320, 2160, std::move(colours));
        return m;
    }();
    return map;
}

void Place(std::vector<std::uint8_t>& block, double latitude, double longitude) {
    std::memcpy(block.data() + TerrainBlock::kLatitude, &latitude, sizeof latitude);
    std::memcpy(block.data() + TerrainBlock::kLongitude, &longitude, sizeof longitude);
}

// A band tick (no pass end): ten of every eleven ticks.
void BM_TerrasynBandTick(benchmark::State& state) {
    std::vector<std::uint8_t> block(TerrainBlock::kSize);
    Place(block, 53.35, -2.27);
    TerrasynCore core(block.data(), WorldMap());
    core.Start();
    int tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (tick % TerrasynCore::kPhases == TerrasynCore::kPhases - 1) core.Tick();  // the pass end, not timed
        ++tick;
        state.ResumeTiming();
        benchmark::DoNotOptimize(core.Tick());
        ++tick;
    }
}
BENCHMARK(BM_TerrasynBandTick)->Unit(benchmark::kMicrosecond);

// The tick that ends a pass: both grids built and copied into the block.
void BM_TerrasynPassEnd(benchmark::State& state) {
    std::vector<std::uint8_t> block(TerrainBlock::kSize);
    Place(block, 47.3, 11.1);
    TerrasynCore core(block.data(), WorldMap());
    core.Start();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < TerrasynCore::kPhases - 1; ++i) core.Tick();
        state.ResumeTiming();
        benchmark::DoNotOptimize(core.Tick());
    }
}
BENCHMARK(BM_TerrasynPassEnd)->Unit(benchmark::kMicrosecond);

// Loading a 4320 x 2160 map file from memory (the file read excluded).
void BM_TerrasynMapLoad(benchmark::State& state) {
    const int w = 4320, h = 2160;
    std::string bytes(54 + static_cast<std::size_t>(w) * 3 * h, '\x40');
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::fill(bytes.begin(), bytes.begin() + 54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    bytes[26] = 1;
    bytes[28] = 24;
    for (auto _ : state) {
        TerrasynMap map;
        std::string error;
        if (!map.LoadBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(map.Pixel(1, 1));
    }
}
BENCHMARK(BM_TerrasynMapLoad)->Unit(benchmark::kMillisecond);

// What the feed does per datagram: the snapshot copied from the block, the
// text formatted and sent from the LAN library's socket to a loopback port.
void BM_TransmitPosition(benchmark::State& state) {
    std::vector<std::uint8_t> block(VisualBlock::kSize, 0);
    const double values[] = {123.4, 150.0, 2.5, 1.25, 270.0, 51.4775, -0.461389};
    std::memcpy(block.data() + VisualBlock::kEyeAltitude, values, sizeof values);
    KTP0001_02_RtLan lan(nullptr);
    lan.SetDirectMode();
    lan.SetTransmitPort(0);
    lan.SetReceivePort(47001);
    if (!lan.Initialise()) {
        state.SkipWithError(lan.GetErrorText());
        return;
    }
    PositionDatagram d;
    d.counter = 1509;
    char text[PositionDatagram::kBufferSize];
    const std::uint32_t loopback = htonl(INADDR_LOOPBACK);
    for (auto _ : state) {
        VisualSnapshot snapshot;
        std::memcpy(&snapshot, block.data() + VisualBlock::kTransponderData, sizeof snapshot);
        ++d.counter;
        d.latitude = snapshot.latitude, d.longitude = snapshot.longitude, d.altitude = snapshot.eyeHeight;
        d.heading = snapshot.heading, d.tilt = 90.0 + snapshot.pitch, d.roll = -snapshot.roll;
        d.time = snapshot.utcTime;
        if (d.Format(text, sizeof text) > 0) benchmark::DoNotOptimize(lan.TransmitTo(d.counter, text, loopback));
    }
}
BENCHMARK(BM_TransmitPosition)->Unit(benchmark::kMicrosecond);

// The longest data set the reader takes: 7,000 aircraft lines, a tenth of them in the box.
void BM_TrafficDataSet(benchmark::State& state) {
    std::vector<std::string> lines;
    for (int i = 0; i < 7000; ++i) {
        char text[160];
        std::snprintf(text, sizeof text, "BAW%d|\"4CA%03X\"|%d|%.6f|%.6f|3000.0|3000.0|270.0|210.0|0.0\n", i, i % 4096,
                      i * 10, 45.0 + (i % 100) * 0.1, -2.0 + (i % 10) * 0.05);
        lines.push_back(text);
    }
    TrafficAnalyser analyser;
    TrafficRecord out[TrafficTableArea::kRecordCount];
    char buffer[256];
    for (auto _ : state) {
        analyser.SetPosition(53.35, -2.27);
        analyser.ClearTable();
        for (const std::string& line : lines) {
            std::memcpy(buffer, line.c_str(), line.size() + 1);
            analyser.AddRecord(buffer);
        }
        benchmark::DoNotOptimize(analyser.GetAircraftInView(TrafficTableArea::kRecordCount, out));
    }
}
BENCHMARK(BM_TrafficDataSet)->Unit(benchmark::kMillisecond);
}  // namespace
