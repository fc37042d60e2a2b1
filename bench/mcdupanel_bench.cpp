// The MCDU panels over a real generic block with the generated key pictures
// and the drawing base with the sample installation's fonts: one full screen
// (title, six data and six label lines of 24 characters, the scratch pad),
// one mouse event through the key groups, and one frame of both panels
// (screen read, a scan, keys, lights and the screen of the side whose turn it is).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "BaseDisplay.h"
#include "BasePanel.h"
#include "Canvas.h"
#include "CMcduPanel.h"
#include "CockpitArtwork.h"
#include "CockpitCanvas.h"
#include "KT_P_0001_02_Shm.h"
#include "McduScreenBlock.h"
#include "Picture.h"
#include "StartupPause.h"

namespace {
struct Rig {
    KT_P_0001_02_Shm* shm = nullptr;
    draw::Picture picture{1900, 3100};
    draw::Canvas dc{&picture};
    BaseDisplay display;
    CMcduPanel panels[2];

    Rig() {
        setenv("VELTRANE_SHM_NAMESPACE", "mcdupanel_bench_", 1);
        const std::string folder =
            std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/mcdupanel_bench_art";
        std::string problem;
        if (!cockpit_artwork::WriteAll(folder, problem)) std::abort();
        shm = new KT_P_0001_02_Shm;
        auto* block = static_cast<unsigned char*>(shm->GetView());
        BasePanel::SetSharedMemory(block);
        SetStartupPause([](int) {});
        display.CreateFonts(90, 70, 0, 90, 120, 80, 60, 0);
        display.SetDC(&dc);
        const int place[2][6] = {{765, 2584, 820, 2630, 1035, 2800}, {1528, 2586, 1580, 2630, 1795, 2800}};
        for (int side = 0; side < 2; ++side) {
            CMcduPanel& p = panels[side];
            p.SetAircraftFit(9);
            if (!p.Initialise(folder.c_str(), place[side][1], place[side][0], side)) std::abort();
            p.SetDefaultLayout();
            CMcduPanel::DisplayScaleParameters d;
            d.left = place[side][2];
            d.top = place[side][3];
            d.right = place[side][4];
            d.bottom = place[side][5];
            d.display = &display;
            d.block = block;
            p.SetDisplayScale(d);
            // A full screen: every cell of the title, the data and label lines.
            auto* screen = reinterpret_cast<McduScreenBlock*>(block + McduScreenBlock::kOffset + 720 * side);
            screen->mcduActive = 1;
            const char* text = "ABCDEFGHIJKLMN0PQRSTUV{}";
            for (int c = 0; c < 24; ++c) {
                screen->titleLine[c] = {text[c], 16};
                for (int r = 0; r < 6; ++r) {
                    screen->dataLines[r][c] = {text[(c + r) % 24], static_cast<std::uint8_t>(r % 2 ? 6 : 21)};
                    screen->labelLines[r][c] = {text[(c + 2 * r) % 24], 16};
                }
            }
            std::strcpy(screen->messageText, "NOT IN DATA BASE");
            screen->messageStamp = 1;
            p.ReadScreen();
            p.Draw(&dc);
            p.Draw(&dc);
        }
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

void BM_McduScreenDraw(benchmark::State& state) {
    Rig& rig = TheRig();
    CMcduPanel& p = rig.panels[0];
    for (auto _ : state) {
        p.DrawScreen(&rig.dc);  // the skipped draw
        p.DrawScreen(&rig.dc);
    }
}
BENCHMARK(BM_McduScreenDraw);

void BM_McduScan(benchmark::State& state) {
    Rig& rig = TheRig();
    CMcduPanel& p = rig.panels[0];
    // A release over the CLR key, the last group: every group is scanned.
    CockpitCanvas::SetScrollAndMouse(0, 0, 765 + 258, 2584 + 454);
    const CockpitMouseEvent event{0, 765 + 258, 2584 + 454};
    for (auto _ : state) p.OnMouse(event);
}
BENCHMARK(BM_McduScan);

void BM_McduPanelsFrame(benchmark::State& state) {
    Rig& rig = TheRig();
    CockpitCanvas::SetScrollAndMouse(0, 0, 100, 100);
    const CockpitMouseEvent event{0, 100, 100};
    for (auto _ : state)
        for (CMcduPanel& p : rig.panels) {
            p.ReadScreen();
            p.OnMouse(event);
            p.Draw(&rig.dc);
        }
}
BENCHMARK(BM_McduPanelsFrame);
}  // namespace
