// Drawing a display-unit-sized picture (370 x 370) through the drawing base:
// a rose with ticks, arcs and turned labels, needles, text items and ECAM
// values. One iteration is one whole picture; items/s is pictures per second.
// The rose turns a degree a picture; one whole turn is drawn before the timing,
// as a display has drawn many pictures before any given one: its glyphs and
// shapes are then in the drawing layer's caches.
#include <benchmark/benchmark.h>

#include "KeptRuns.h"
#include "RosePicture.h"
#include "RowCover.h"
#include "WrittenClear.h"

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

// The picture on a unit that clears with a written-only clear, as the flight
// displays do: each clear refills the tiles the previous picture wrote. With
// arg 1 a band across the middle is left to the drawing that follows (a
// strip's background filled after the clear), as a cover tells the clear.
void BM_WrittenClear(benchmark::State& state) {
    Unit u;
    u.OneTurn();
    WrittenClear clear;
    draw::RowCover cover;
    const draw::Rect band{0, 150, 370, 220};
    if (state.range(0) != 0) cover.AddRect(band);
    double heading = 0;
    for (auto _ : state) {
        clear.Clear(u.display, draw::Rect{0, 0, 370, 370}, DisplayColour::Black, &cover);
        if (state.range(0) != 0) u.canvas.FillSolidRect(band, DisplayColour::Grey);
        u.Lines();
        u.Arcs();
        u.Texts(heading);
        heading += 1.0;
        if (heading >= 360) heading = 0;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WrittenClear)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The recording of a kept drawing (the lines and arcs of the rose over the
// whole unit): drawn twice over two colours and compared, as the ND's card and
// rings are once their key has stayed. With arg 0 the recorder is new each
// time, as for an item's first recording; with arg 1 one recorder records
// again and again.
void BM_KeptRecording(benchmark::State& state) {
    Unit u;
    u.OneTurn();
    KeptRuns reused;
    for (auto _ : state) {
        KeptRuns fresh;
        KeptRuns& runs = state.range(0) != 0 ? reused : fresh;
        const bool kept = runs.Record(u.canvas, draw::Rect{0, 0, 370, 370}, KeptRuns::Edges::kNotClipped,
                                      KeptRuns::Colours::kEach, [&u] {
                                          u.Lines();
                                          u.Arcs();
                                      });
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeptRecording)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- The display manager's paints over the whole cockpit canvas ----

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "BlockField.h"
#include "DisplayManager.h"
#include "DuRecord.h"
#include "PoweredDmcs.h"

namespace {
// The DMCs fill the records from sensors on the buses; the manager paints
// the whole canvas (a cycle of 13 paints, the captain's PFD and ND in each).
struct Cockpit {
    PoweredDmcs dmcs{60};
    unsigned char* block = dmcs.block.data();
    draw::Picture picture{2600, 2600};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    DisplayManager manager;

    Cockpit() {
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(block + GenericBlock::kFontSizes, sizes, sizeof sizes);
        display.SetDCAndBlock(&canvas, block);
        manager.Initialise(nullptr, block, &display);
        manager.SetPfdOption(166, 167);
        manager.SetAircraftFit(9);
        SetField<std::int32_t>(block, 98808, 9);
        for (int i = 0; i < 26; ++i) manager.Update(0, 0, 100000, 10000, &canvas);
    }
};
}  // namespace

// One iteration is one cycle of 13 paints; per-paint figures in the counters,
// with the area each paint marks as changed (which the window then compares
// with what it shows, and repaints where it differs). The records stay as the
// DMCs left them, or (with a changing PFD) the captain's PFD record changes
// before every paint: the aircraft pitches, rolls, climbs and speeds up a
// little, as in flight.
static void DisplayManagerCycle(benchmark::State& state, bool changingPfd) {
    Cockpit c;
    const std::size_t pfd = DuRecord::PfdOffset(0);
    auto change = [&c, pfd](std::size_t field, float by) {
        const std::size_t at = pfd + field + offsetof(DuValue, value);
        SetField<float>(c.block, at, GetField<float>(c.block, at) + by);
    };
    double worst = 0.0, total = 0.0, damaged = 0.0;
    double byId[13] = {};
    double worstById[13] = {};
    long paints = 0, cycles = 0;
    for (auto _ : state) {
        for (int i = 0; i < 13; ++i) {
            const int id = c.manager.GetVisibleId(c.manager.GetRoundRobinIndex());
            if (changingPfd) {
                change(offsetof(PfdDuRecord, pitch), 0.01f);
                change(offsetof(PfdDuRecord, roll), 0.02f);
                change(offsetof(PfdDuRecord, altitude), 0.3f);
                change(offsetof(PfdDuRecord, airspeed), 0.005f);
            }
            const auto t0 = std::chrono::steady_clock::now();
            c.manager.Update(0, 0, 100000, 10000, &c.canvas);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            // What the window would compare and repaint after this paint.
            draw::DamageList& damage = c.canvas.Damage();
            for (int d = 0; d < damage.Count(); ++d) damaged += static_cast<double>(damage[d].Width()) * damage[d].Height();
            damage.Clear();
            worst = std::max(worst, us);
            total += us;
            if (id >= 0 && id < 13) {
                byId[id] += us;
                worstById[id] = std::max(worstById[id], us);
            }
            ++paints;
        }
        ++cycles;
    }
    state.counters["paint_mean_us"] = total / static_cast<double>(paints);
    state.counters["paint_worst_us"] = worst;
    state.counters["damaged_kpx_per_paint"] = damaged / 1000.0 / static_cast<double>(paints);
    static constexpr const char* kNames[13] = {"pfdL", "pfdR", "ndL", "ndR", "lowerEcam", "upperEcam", "none6",
                                               "none7", "dataScreen", "stbyAtt", "stbyAsi", "stbyAlt", "ddrmi"};
    for (int id = 0; id < 13; ++id) {
        state.counters[std::string("paint_with_") + kNames[id] + "_us"] = byId[id] / static_cast<double>(cycles);
        state.counters[std::string("worst_with_") + kNames[id] + "_us"] = worstById[id];
    }
}
static void BM_DisplayManagerCycle(benchmark::State& state) { DisplayManagerCycle(state, false); }
BENCHMARK(BM_DisplayManagerCycle)->Unit(benchmark::kMicrosecond);
static void BM_DisplayManagerCycleChangingPfd(benchmark::State& state) { DisplayManagerCycle(state, true); }
BENCHMARK(BM_DisplayManagerCycleChangingPfd)->Unit(benchmark::kMicrosecond);
