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

// A climb in clean configuration, away from any landing system: the tapes,
// the ball, the V/S needle and the trend move every frame; the modes (every
// annunciator cell in use), the selections and the heading stay. In a turn
// the roll (about 25 degrees, the ladder and its labels slanted) and the
// heading move every frame as well.
void PfdFrameInClimb(benchmark::State& state, bool turning) {
    PfdUnit u;
    const PfdDuRecord start = pfdrecords::ReferenceRecord();
    const PfdBusRecord bus = pfdrecords::BusyBus();
    PfdDuRecord r = start;
    r.guidance = 0x22;
    r.fdPitch = 2.0f;
    r.fdRoll = 0.0f;
    r.yawBar = 90.0f;
    r.speedTrend.status = 1;
    int i = 0;
    for (auto _ : state) {
        const float step = static_cast<float>(i++ % 64);
        r.altitude.value = start.altitude.value + 0.9f * step;
        r.airspeed.value = start.airspeed.value + 0.03f * step;
        r.speedTrend.value = r.airspeed.value + 1.5f;
        r.pitch.value = start.pitch.value + 0.01f * step;
        if (turning) {
            r.roll.value = 24.0f + 0.05f * step;
            r.heading.value = start.heading.value + 0.05f * step;
        }
        r.verticalSpeed.value = 12.0f + 0.02f * step;
        u.pfd.Draw(true, r, bus);
        benchmark::ClobberMemory();
    }
}
void BM_PfdFrameClimb(benchmark::State& state) { PfdFrameInClimb(state, false); }
BENCHMARK(BM_PfdFrameClimb)->Unit(benchmark::kMicrosecond);
void BM_PfdFrameClimbingTurn(benchmark::State& state) { PfdFrameInClimb(state, true); }
BENCHMARK(BM_PfdFrameClimbingTurn)->Unit(benchmark::kMicrosecond);

// The modes change alone: a mode box that comes and goes at 2 Hz (at 60
// frames a second); the rest stays.
void BM_PfdFrameModes(benchmark::State& state) {
    PfdUnit u;
    const PfdDuRecord r = pfdrecords::ReferenceRecord();
    PfdBusRecord bus = pfdrecords::BusyBus();
    int i = 0;
    for (auto _ : state) {
        bus.cells[0].attribute = ((i++ / 15) & 1) ? 0x0211 : 0x0011;
        u.pfd.Draw(true, r, bus);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PfdFrameModes)->Unit(benchmark::kMicrosecond);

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
