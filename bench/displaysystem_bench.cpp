// Drawing a display-unit-sized picture (370 x 370) through the drawing base:
// a rose with ticks, arcs and turned labels, needles, text items and ECAM
// values. One iteration is one whole picture; items/s is pictures per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "GenericBlockMap.h"
#include "Picture.h"

using namespace DisplayColour;
using draw::Point;
using draw::Rect;

namespace {

struct Unit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    char labels[12][4];
    Unit() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        for (int i = 0; i < 12; ++i) std::snprintf(labels[i], sizeof labels[i], "%d", i * 3);
    }

    void Lines() {
        const Point c{185, 185};
        for (int b = 0; b < 360; b += 5) {
            Point outer, inner;
            BaseDisplay::PolarToXY(outer, 150, BaseDisplay::BearingToAngle(b));
            BaseDisplay::PolarToXY(inner, b % 10 ? 143 : 136, BaseDisplay::BearingToAngle(b));
            display.DrawLine(c.x + inner.x, c.y + inner.y, c.x + outer.x, c.y + outer.y, 1, White);
        }
        for (int y = 20; y < 360; y += 20) display.DrawLine(Rect{5, y, 30, y}, 3, Green);
        display.DrawDashedLine(Rect{40, 340, 330, 340}, 1, Amber);
        display.DrawNeedleWithArrow(c, 110, 40.0, 1, Magenta);
        display.DrawNeedleWithArrow(c, 90, 200.0, 3, Cyan);
        display.DrawTriangleUp(300, 30, 1, 12, 8, Green);
        display.DrawChevronRight(300, 60, 1, 8, 6, Cyan);
        display.DrawFilledTriangle(Rect{290, 320, 310, 340}, 4, Magenta);
    }
    void Arcs() {
        display.DrawArcByBearingsArgs(185, 185, 300, 60, 150, 1, White);
        display.DrawArcByBearingsArgs(185, 185, 60, 120, 150, 3, Green);
        display.DrawArcByBearingsArgs(185, 185, 120, 160, 150, 5, Amber);
        display.DrawArcByBearingsArgs(185, 185, 160, 300, 150, 1, Cyan);
        display.DrawCircle(185, 185, 60, 1, White);
    }
    void Texts(double heading) {
        for (int i = 0; i < 12; ++i) {
            Point p;
            const double bearing = i * 30 - heading;
            BaseDisplay::PolarToXY(p, 125, BaseDisplay::BearingToAngle(bearing));
            display.DrawRotatedText(185 + p.x, 185 + p.y, labels[i], i % 3 ? 160 : 213, White,
                                    bearing < 0 ? bearing + 360 : bearing);
        }
        static const char* names[] = {"N1", "EGT", "N2", "FF", "OIL", "VIB", "PSI", "QT"};
        for (int i = 0; i < 16; ++i) {
            DisplayTextItem item{20 + (i % 4) * 90, 60 + (i / 4) * 60, names[i % 8], Black, i % 2 ? Cyan : White,
                                 static_cast<std::uint16_t>(i % 3 ? 0x0020 : 0x0004), White};
            display.DrawTextItem(item);
        }
        for (int i = 0; i < 12; ++i) {
            EcamValueItem v{30 + (i % 4) * 90, 80 + (i / 4) * 60, 87.6f - i * 7.3f, i % 5 ? 1 : 3, Black, 0x0644,
                            White};
            display.DrawEcamValue(v);
        }
    }
    void Clear() { canvas.FillSolidRect(Rect{0, 0, 370, 370}, Black); }
};

void BM_WholePicture(benchmark::State& state) {
    Unit u;
    double heading = 0;
    for (auto _ : state) {
        u.Clear();
        u.Lines();
        u.Arcs();
        u.Texts(heading);
        heading += 1.0;
        if (heading >= 360) heading = 0;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholePicture)->Unit(benchmark::kMicrosecond);

void BM_LinesOnly(benchmark::State& state) {
    Unit u;
    for (auto _ : state) {
        u.Clear();
        u.Lines();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinesOnly)->Unit(benchmark::kMicrosecond);

void BM_ArcsOnly(benchmark::State& state) {
    Unit u;
    for (auto _ : state) {
        u.Clear();
        u.Arcs();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArcsOnly)->Unit(benchmark::kMicrosecond);

void BM_TextsOnly(benchmark::State& state) {
    Unit u;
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

// ---- The display manager's paints over the whole cockpit canvas ----

#include <algorithm>
#include <chrono>

#include "BlockField.h"
#include "DisplayManager.h"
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

// One iteration is one cycle of 13 paints; per-paint figures in the counters.
static void BM_DisplayManagerCycle(benchmark::State& state) {
    Cockpit c;
    double worst = 0.0, total = 0.0;
    double byId[13] = {};
    double worstById[13] = {};
    long paints = 0, cycles = 0;
    for (auto _ : state) {
        for (int i = 0; i < 13; ++i) {
            const int id = c.manager.GetVisibleId(c.manager.GetRoundRobinIndex());
            const auto t0 = std::chrono::steady_clock::now();
            c.manager.Update(0, 0, 100000, 10000, &c.canvas);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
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
    static constexpr const char* kNames[13] = {"pfdL", "pfdR", "ndL", "ndR", "lowerEcam", "upperEcam", "none6",
                                               "none7", "dataScreen", "stbyAtt", "stbyAsi", "stbyAlt", "ddrmi"};
    for (int id = 0; id < 13; ++id) {
        state.counters[std::string("paint_with_") + kNames[id] + "_us"] = byId[id] / static_cast<double>(cycles);
        state.counters[std::string("worst_with_") + kNames[id] + "_us"] = worstById[id];
    }
}
BENCHMARK(BM_DisplayManagerCycle)->Unit(benchmark::kMicrosecond);
