// Drawing a display-unit-sized picture (370 x 370) through the drawing base:
// a rose with ticks, arcs and turned labels, needles, text items and ECAM
// values. One iteration is one whole picture; items/s is pictures per second.
// The rose turns a degree a picture; one whole turn is drawn before the timing,
// as a display has drawn many pictures before any given one: its glyphs and
// shapes are then in the drawing layer's caches.
#include <benchmark/benchmark.h>

#include "RosePicture.h"

namespace {

// The picture with the rose a turn further each time.
struct Unit : RosePicture {
    void OneTurn() {
        for (int heading = 0; heading < 360; ++heading) Draw(heading);
    }
};

void BM_WholePicture(benchmark::State& state) {
    Unit u;
    u.OneTurn();
    double heading = 0;
    for (auto _ : state) {
        u.Draw(heading);
        heading += 1.0;
        if (heading >= 360) heading = 0;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholePicture)->Unit(benchmark::kMicrosecond);

void BM_LinesOnly(benchmark::State& state) {
    Unit u;
    u.OneTurn();
    for (auto _ : state) {
        u.Clear();
        u.Lines();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinesOnly)->Unit(benchmark::kMicrosecond);

void BM_ArcsOnly(benchmark::State& state) {
    Unit u;
    u.OneTurn();
    for (auto _ : state) {
        u.Clear();
        u.Arcs();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArcsOnly)->Unit(benchmark::kMicrosecond);

void BM_TextsOnly(benchmark::State& state) {
    Unit u;
    u.OneTurn();
    double heading = 0;
    for (auto _ : state) {
        u.Clear();
        u.Texts(heading);
        heading += 1.0;
        if (heading >= 360) heading = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
