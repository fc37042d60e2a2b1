// One frame of the captain's PFD (370 x 370, scale 0.4625) for a busy record:
// FD bars or the flight path director with the flight path vector, speed
// bands and overspeed pole, trend and markers, ILS scales with the station
// data, metric altitudes, radio height and every FMA cell. The attitude
// ball and the three tapes are timed apart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Pfd.h"
#include "Picture.h"

namespace {

struct Unit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    Pfd pfd;
    PfdDuRecord record{};
    PfdBusRecord bus{};

    explicit Unit(std::uint16_t guidance) {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.right = 370;
        p.bottom = 370;
        p.display = &display;
        p.block = block.data();
        pfd.Initialise(p);
        pfd.SetAltitudeTapeBitmapIds(166, 167);
        Busy(guidance);
    }

    void Busy(std::uint16_t guidance) {
        PfdDuRecord& r = record;
        r.pitch = {3.5f, 1};
        r.roll = {-12.0f, 1};
        r.heading = {87.0f, 1};
        r.airspeed = {72.0f, 1};  // 140 kt
        r.altitude = {180.0f, 1};
        r.verticalSpeed = {-3.8f, 1};
        r.radioAltitude = {150.0f, 1};
        r.speedTrend = {70.0f, 1};
        r.mach = {0.21f, 1};
        r.maxSpeed = {80.0f, 1};
        r.lowestSelectableSpeed = 68.0f;
        r.alphaProtSpeed = 63.0f;
        r.alphaMaxSpeed = 58.0f;
        r.normalLaw = 1;
        r.alphaSpeedsValid = 1;
        r.fdPitch = 4.0f;
        r.fdRoll = -8.0f;
        r.yawBar = 2.0f;
        r.sideslip = 0.05f;
        r.groundElevation = 20.0f;
        r.minimumDescentAltitude = 120.0f;
        r.decisionHeight = -1.0f;
        r.guidance = guidance;
        r.flightPathAngle = -3.0f;
        r.drift = 4.0f;
        r.flightPathVector = guidance == 0x08 ? 1 : 0;
        r.ils.valid = 1;
        std::memcpy(r.ils.ident, "IZRH", 4);
        r.ils.distance = 540;
        r.ils.course = 90;
        r.ils.frequency = 110.3f;
        std::memcpy(r.baroReference, "1013", 5);
        r.metricAltitude = 1;
        r.landingSystem = 1;
        r.ils190 = 1;
        r.fcuSpeed = 138;
        r.speedTargetAvailable = 1;
        r.speedTargetManaged = 1;
        r.fcuAltitude = 30;
        r.selectedHeading = 90;
        r.selectedHeadingShown = 1;
        r.fmsVerticalDeviation = 12.0f;
        r.fmsVerticalDeviationStatus = 1;
        r.glideSlope = {0.2f, 1};
        r.localizer = {-0.3f, 1};
        r.characteristicSpeed[0] = 66.0f;
        r.characteristicSpeed[1] = 70.0f;
        r.characteristicSpeed[2] = 75.0f;
        r.characteristicSpeed[3] = 78.0f;
        r.speed140 = 69.0f;
        static const char* const kTexts[15] = {"SPEED", "A.FLOOR", "", "G/S*", "ALT", "", "LOC*", "NAV", "",
                                               "CAT3", "DUAL", "DH 100", "AP1+2", "1FD2", "A/THR"};
        static const std::uint16_t kWords[15] = {0x0211, 0x0011, 0, 0x0211, 0x0101, 0, 0x0211, 0x0101, 0,
                                                 0x0041, 0x0041, 0x0041, 0x0041, 0x0041, 0x0041};
        bus = PfdBusRecord{};
        bus.guidanceValid = 1;
        for (int i = 0; i < 15; ++i) {
            std::snprintf(bus.cells[i].text, sizeof bus.cells[i].text, "%s", kTexts[i]);
            bus.cells[i].attribute = kWords[i];
        }
        std::memcpy(bus.lowerMessage, "USE MAN PITCH TRIM", 18);
        bus.lowerAttribute = 0x0028;
    }
};

void Frame(benchmark::State& state, std::uint16_t guidance) {
    Unit u(guidance);
    for (auto _ : state) {
        u.pfd.Draw(true, u.record, u.bus);
        benchmark::ClobberMemory();
    }
    state.counters["frame_us"] = u.pfd.GetDrawSeconds() * 1e6;
}

void BM_PfdFrameBars(benchmark::State& state) { Frame(state, 0x22); }
BENCHMARK(BM_PfdFrameBars)->Unit(benchmark::kMicrosecond);

void BM_PfdFramePathVector(benchmark::State& state) { Frame(state, 0x08); }
BENCHMARK(BM_PfdFramePathVector)->Unit(benchmark::kMicrosecond);

void BM_PfdAttitude(benchmark::State& state) {
    Unit u(0x22);
    for (auto _ : state) {
        u.pfd.GetAdi().Draw(u.record);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PfdAttitude)->Unit(benchmark::kMicrosecond);

void BM_PfdSpeedTape(benchmark::State& state) {
    Unit u(0x22);
    for (auto _ : state) {
        u.pfd.GetSpeedTape().Draw(u.record);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PfdSpeedTape)->Unit(benchmark::kMicrosecond);

void BM_PfdAltitudeTape(benchmark::State& state) {
    Unit u(0x22);
    for (auto _ : state) {
        u.pfd.GetAltitudeTape().Draw(u.record);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PfdAltitudeTape)->Unit(benchmark::kMicrosecond);

void BM_PfdHeadingTape(benchmark::State& state) {
    Unit u(0x22);
    for (auto _ : state) {
        u.pfd.GetHeadingTape().Draw(u.record);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PfdHeadingTape)->Unit(benchmark::kMicrosecond);

void BM_PfdFma(benchmark::State& state) {
    Unit u(0x22);
    for (auto _ : state) {
        u.pfd.GetFma().Draw(u.bus);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PfdFma)->Unit(benchmark::kMicrosecond);

}  // namespace
