// The cockpit per model step and per paint, over a real generic block and a
// live "KtCockpitShm" block, with the control pictures of the artwork table:
// one manager Update (a panel pass of the rotation, the FCU request pass and
// the external cockpit link), the FCU's whole drawing (every window cell
// redrawn), the drawing of every panel of the cockpit, and the passes and
// drawings of the lever, gear, engine and fire panels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BasePanel.h"
#include "BlockField.h"
#include "CBaseCockpitControl.h"
#include "Canvas.h"
#include "CockpitArtwork.h"
#include "CockpitManager.h"
#include "ClockPanelArea.h"
#include "FcuPanelInputs.h"
#include "KT_P_0001_02_Shm.h"
#include "Picture.h"
#include "StartupPause.h"
#include "TextFunctions.h"

namespace {

struct Cockpit {
    std::string folder;
    KT_P_0001_02_Shm* shm = nullptr;
    CockpitManager manager;
    CockpitMouseEvent event{};
    draw::Picture picture{2600, 4000};
    draw::Canvas dc{&picture};

    Cockpit() {
        setenv("VELTRANE_SHM_NAMESPACE", "cockpit_bench_", 1);
        folder = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/cockpit_bench_art";
        std::string problem;
        if (!cockpit_artwork::WriteAll(folder, problem)) std::abort();
        shm = new KT_P_0001_02_Shm;
        BasePanel::SetSharedMemory(shm->GetView());
        SetStartupPause([](int) {});
        if (!manager.Initialise(folder.c_str(), nullptr)) std::abort();
        manager.SetUpMcduDisplays(shm->GetView(), nullptr);
        if (!manager.CreateCockpitLink(shm->GetView())) std::abort();
        auto* fcu = PanelAreaAt<FcuPanelInputs>(shm->GetView(), FcuPanelInputs::kOffset);
        fcu->power1 = 1;
        manager.Update({0, 0, 100000, 10000}, &event);
    }
};

Cockpit& TheCockpit() {
    static Cockpit cockpit;
    return cockpit;
}

// One model step with the start view (eight panels, the FCU among them).
void BM_CockpitManagerUpdate(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    const CockpitManager::ViewRect view{800, 1000, 1898, 1740};
    for (auto _ : state) {
        c.manager.Update(view, &c.event);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CockpitManagerUpdate);

// The worst step: a view of the FCU alone, so that every step is an FCU pass.
void BM_CockpitManagerUpdateFcuPass(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    const CockpitManager::ViewRect view{1000, 1650, 1500, 1700};
    for (auto _ : state) {
        c.manager.Update(view, &c.event);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CockpitManagerUpdateFcuPass);

// The FCU powered, all its controls drawn and every window cell redrawn:
// the lamp test goes on and off, so each of the sixteen cells changes.
void BM_FcuDraw(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    CFcuPanel& fcu = c.manager.GetFcu();
    auto* inputs = PanelAreaAt<FcuPanelInputs>(BasePanel::GetSharedMemory(), FcuPanelInputs::kOffset);
    for (auto _ : state) {
        inputs->lampTest = inputs->lampTest ? 0 : 1;
        fcu.Draw(&c.dc);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FcuDraw);

// Every panel of the cockpit drawn once, as a paint of the whole canvas does,
// with nothing changed since the paint before; argument 0: every image copied
// again (compared with the picture), as before images still shown were kept.
void BM_AllPanelsDraw(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    c.manager.Update({0, 0, 100000, 10000}, &c.event);
    CBaseCockpitControl::SetReuseShownImages(state.range(0) != 0);
    c.manager.Draw(&c.dc);
    const long copies = CBaseCockpitControl::GetImageCopies();
    for (auto _ : state) {
        c.manager.Draw(&c.dc);
        benchmark::ClobberMemory();
    }
    state.counters["copies_per_paint"] = static_cast<double>(CBaseCockpitControl::GetImageCopies() - copies) /
                                         static_cast<double>(state.iterations());
    CBaseCockpitControl::SetReuseShownImages(true);
}
BENCHMARK(BM_AllPanelsDraw)->Arg(0)->Arg(1);

// A frame of the climb in the view of the display units and the MCDUs: the
// display units in view rewrite their screens (as their clears do), the
// clock's seconds run and its elapsed time with them, and the panels of the
// view are drawn, the window's drawing of a frame. Argument 0: the displays
// rewrite nothing (the panels' own cost only).
void BM_ClimbFramePanels(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    const CockpitManager::ViewRect view{0, 1790, 1920, 2870};
    // The view's panels listed (at the turn of the rotation).
    do c.manager.Update(view, &c.event);
    while (c.manager.GetRotationIndex() != 0);
    c.manager.Update(view, &c.event);
    auto* clock = PanelAreaAt<ClockPanelInputs>(BasePanel::GetSharedMemory(), ClockPanelInputs::kOffset);
    static constexpr draw::Rect kUnits[] = {{17, 1807, 387, 2177},    {420, 1807, 790, 2177},   {1107, 1807, 1477, 2177},
                                            {1107, 2197, 1477, 2567}, {1760, 1807, 2130, 2177}, {940, 1865, 1140, 2065},
                                            {830, 1890, 909, 1969},   {826, 2010, 904, 2088},   {941, 2025, 1019, 2103}};
    const bool displays = state.range(0) != 0;
    int frame = 0;
    c.manager.Draw(&c.dc);
    state.counters["panels"] = c.manager.GetVisibleCount();
    for (auto _ : state) {
        ++frame;
        if (displays)
            for (const draw::Rect& u : kUnits) c.dc.FillSolidRect(u, (frame & 1) ? 0x00101010 : 0x00202020);
        const int seconds = frame / 60;
        FormatText(clock->main, sizeof clock->main, "1234%02d", seconds % 60);
        FormatText(clock->upper, sizeof clock->upper, "%02d %02d", seconds / 60 % 60, seconds % 60);
        c.manager.Draw(&c.dc);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClimbFramePanels)->Arg(0)->Arg(1);

// One pass of the landing-gear panel: eight keys, two switches, the light,
// the gravity switch and the needles.
void BM_LandingGearPass(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    CLndGearPanel& gear = c.manager.GetGear();
    const CockpitMouseEvent event{1, 1484 + 60 + 30, 1889 + 230 + 40};
    CockpitCanvas::SetScrollAndMouse(0, 0, event.x, event.y);
    for (auto _ : state) {
        gear.Process(event);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LandingGearPass);

// One pass of the thrust lever panel with a left click on the left lever.
void BM_ThrustLeverPass(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    CThrustLever& levers = c.manager.GetThrustLevers();
    const CockpitMouseEvent event{1, 1200 + 50, 2920 + 100};
    CockpitCanvas::SetScrollAndMouse(0, 0, event.x, event.y);
    for (auto _ : state) {
        levers.Process(event);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ThrustLeverPass);

// The landing-gear panel's whole drawing: its controls and the 33 needle lines.
void BM_LandingGearDraw(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    CLndGearPanel& gear = c.manager.GetGear();
    for (auto _ : state) {
        gear.Draw(&c.dc);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LandingGearDraw);

// The nine panels of the levers, gear, engines and fire: one pass and one
// drawing each, the thrust levers redrawn at a new detent every time.
void BM_LeverAndEnginePanels(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    void* block = BasePanel::GetSharedMemory();
    const CockpitMouseEvent none{0, 0, 0};
    CockpitCanvas::SetScrollAndMouse(0, 0, 0, 0);
    std::int32_t detent = 2;
    for (auto _ : state) {
        detent = detent == 2 ? 5 : 2;
        SetField<std::int32_t>(block, 47936, detent);
        SetField<std::int32_t>(block, 47940, detent);
        for (int id : {2, 10, 11, 15, 16, 19, 24, 27, 32}) {
            BasePanel* panel = c.manager.GetPanel(id);
            panel->Process(none);
            panel->Draw(&c.dc);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LeverAndEnginePanels);

}  // namespace

// The heaviest pass of an overhead panel: the air panel's fourteen keys, two
// switches, two guards and five selectors, with a click on a selector.
void BM_AirPanelPass(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    CZ26_AirPanel& air = c.manager.GetAir();
    const CockpitMouseEvent event{1, 898 + 513 + 5, 792 + 220 + 5};
    CockpitCanvas::SetScrollAndMouse(0, 0, event.x, event.y);
    for (auto _ : state) {
        air.Process(event);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AirPanelPass);

// One pass of RMP 1 with the knob held on its increase half (the tuning steps)
// and one with a transfer.
void BM_RmpTuningPass(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    CZ26_Rmp& rmp = c.manager.GetRmp(0);
    const CockpitMouseEvent hold{1, 765 + 205 + 33, 3075 + 60 + 22};
    const CockpitMouseEvent transfer{1, 765 + 139 + 17, 3075 + 18 + 11};
    const CockpitMouseEvent none{0, 0, 0};
    int i = 0;
    for (auto _ : state) {
        const CockpitMouseEvent& e = (++i & 7) == 0 ? transfer : ((i & 7) == 1 ? none : hold);
        CockpitCanvas::SetScrollAndMouse(0, 0, e.x, e.y);
        rmp.Process(e);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RmpTuningPass);

// Each panel built for the overhead and the trim and radio panels drawn in full.
void BM_OverheadPanelDraw(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    const int id = static_cast<int>(state.range(0));
    BasePanel* panel = c.manager.GetPanel(id);
    if (!panel) {
        state.SkipWithError("no panel");
        return;
    }
    for (auto _ : state) {
        panel->Draw(&c.dc);
        benchmark::ClobberMemory();
    }
    state.SetLabel(CockpitManager::GetStartupText(id));
}
BENCHMARK(BM_OverheadPanelDraw)->DenseRange(0, 0)->Arg(6)->Arg(7)->Arg(12)->Arg(13)->Arg(14)->Arg(17)->Arg(26)->Arg(28)
    ->Arg(29)->Arg(30)->Arg(31)->Arg(33)->Arg(34)->Arg(35)->Arg(36)->Arg(37)->Arg(39);

// The ADIRS panel's drawing under the lamp test: the selectors' markings recoloured.
void BM_AdiruRecolourUnderLampTest(benchmark::State& state) {
    Cockpit& c = TheCockpit();
    auto* bytes = static_cast<std::uint8_t*>(BasePanel::GetSharedMemory());
    bytes[96213 + CZ26_AdiruPanel::kLampTest] = 1;
    CZ26_AdiruPanel& adiru = c.manager.GetAdiru();
    for (auto _ : state) {
        adiru.Draw(&c.dc);
        benchmark::ClobberMemory();
    }
    bytes[96213 + CZ26_AdiruPanel::kLampTest] = 0;
}
BENCHMARK(BM_AdiruRecolourUnderLampTest);
