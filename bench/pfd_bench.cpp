// One frame of the captain's PFD (370 x 370, scale 0.4625) for a busy record:
// FD bars and yaw bar, or the flight path director with the flight path
// vector; speed bands and overspeed pole, trend and markers, ILS scales with
// the station data, metric altitudes, radio height and every FMA cell. The
// attitude indicator, the three tapes and the annunciator are timed apart.
#include <benchmark/benchmark.h>

#include "../tests/displays/pfd/PfdRecords.h"

namespace {

struct Busy : PfdUnit {
    PfdDuRecord record = pfdrecords::ApproachRecord();
    PfdBusRecord bus = pfdrecords::BusyBus();

    explicit Busy(std::uint16_t guidance) {
        record.ground = 0;
        record.guidance = guidance;
        record.flightPathVector = guidance == 0x08 ? 1 : 0;
        record.flightPathAngle = -3.0f;
        record.drift = 4.0f;
        record.ils190 = 0;
        record.ils191 = 1;
        // Airborne for more than two seconds: the flight markers with their speeds.
        for (int i = 0; i < 80; ++i) pfd.Draw(true, record, bus);
    }
};

template <class Draw>
void Run(benchmark::State& state, std::uint16_t guidance, Draw draw) {
    Busy u(guidance);
    for (auto _ : state) {
        draw(u);
        benchmark::ClobberMemory();
    }
}

void BM_PfdFrameBars(benchmark::State& state) {
    Run(state, 0x22, [](Busy& u) { u.pfd.Draw(true, u.record, u.bus); });
}
BENCHMARK(BM_PfdFrameBars)->Unit(benchmark::kMicrosecond);

void BM_PfdFramePathVector(benchmark::State& state) {
    Run(state, 0x08, [](Busy& u) { u.pfd.Draw(true, u.record, u.bus); });
}
BENCHMARK(BM_PfdFramePathVector)->Unit(benchmark::kMicrosecond);

void BM_PfdAttitude(benchmark::State& state) {
    Run(state, 0x22, [](Busy& u) { u.pfd.GetAdi().Draw(u.record); });
}
BENCHMARK(BM_PfdAttitude)->Unit(benchmark::kMicrosecond);

// The ball alone: sky, ground, ladder, caps and the symbols that move with it.
void BM_PfdAttitudeBall(benchmark::State& state) {
    Busy u(0x22);
    AdiBallInput in{};
    in.ballPitch = 2.0 * u.record.pitch.value;
    in.roll = u.record.roll.value;
    in.heading = u.record.heading.value;
    in.dc = &u.canvas;
    in.radioHeight = u.record.radioAltitude.value;
    in.sideslip = u.record.sideslip;
    in.airspeed = u.record.airspeed.value;
    in.radioNotFailed = 1;
    in.radioValid = 1;
    in.greenLimitMarks = 1;
    ADIBall* ball = u.pfd.GetAdi().GetBall();
    for (auto _ : state) {
        ball->SetInputsAndDraw(in);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PfdAttitudeBall)->Unit(benchmark::kMicrosecond);

void BM_PfdSpeedTape(benchmark::State& state) {
    Run(state, 0x22, [](Busy& u) { u.pfd.GetSpeedTape().Draw(u.record); });
}
BENCHMARK(BM_PfdSpeedTape)->Unit(benchmark::kMicrosecond);

void BM_PfdAltitudeTape(benchmark::State& state) {
    Run(state, 0x22, [](Busy& u) { u.pfd.GetAltitudeTape().Draw(u.record); });
}
BENCHMARK(BM_PfdAltitudeTape)->Unit(benchmark::kMicrosecond);

void BM_PfdHeadingTape(benchmark::State& state) {
    Run(state, 0x22, [](Busy& u) { u.pfd.GetHeadingTape().Draw(u.record); });
}
BENCHMARK(BM_PfdHeadingTape)->Unit(benchmark::kMicrosecond);

void BM_PfdFma(benchmark::State& state) {
    Run(state, 0x22, [](Busy& u) { u.pfd.GetFma().Draw(u.bus); });
}
BENCHMARK(BM_PfdFma)->Unit(benchmark::kMicrosecond);

}  // namespace
