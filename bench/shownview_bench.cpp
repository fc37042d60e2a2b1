// The window's comparison of a frame's damage with what it shows of the
// cockpit view (ShownView): the view of the display units and the MCDUs on
// the cockpit picture, with four units drawn each frame as in a climb: one
// cleared and drawn again as it was (a page that did not change), one whose
// tape band moves, one drawn wholly anew (a map turning), and one with a few
// numbers changed; each unit's rectangle is its damage.
#include <benchmark/benchmark.h>

#include "Canvas.h"
#include "Picture.h"
#include "ShownView.h"

namespace {

constexpr draw::Rect kView{0, 1790, 1920, 2870};
constexpr draw::Rect kSame{1107, 1807, 1477, 2177};
constexpr draw::Rect kTape{17, 1807, 387, 2177};
constexpr draw::Rect kNew{420, 1807, 790, 2177};
constexpr draw::Rect kNumbers{1107, 2197, 1477, 2567};
constexpr draw::Colour kBack = draw::Rgb(8, 8, 16);

void DrawFrame(draw::Canvas& dc, int frame) {
    dc.FillSolidRect(kSame, kBack);
    dc.FillSolidRect({kSame.left + 40, kSame.top + 100, kSame.left + 200, kSame.top + 120}, draw::Rgb(0, 255, 0));
    dc.FillSolidRect(kTape, kBack);
    const int band = kTape.top + 20 + frame % 200;
    dc.FillSolidRect({kTape.left + 10, band, kTape.left + 70, band + 120}, draw::Rgb(128, 128, 128));
    dc.FillSolidRect(kNew, frame & 1 ? draw::Rgb(20, 40, 60) : draw::Rgb(60, 40, 20));
    dc.FillSolidRect(kNumbers, kBack);
    const int digit = frame % 10;
    dc.FillSolidRect({kNumbers.left + 200, kNumbers.top + 50, kNumbers.left + 210 + digit, kNumbers.top + 64},
                     draw::Rgb(255, 255, 255));
}

void BM_ShownViewClimbFrame(benchmark::State& state) {
    draw::Picture picture(2600, 4000);
    draw::Canvas dc(&picture);
    picture.Fill(kBack);
    ShownView shown;
    int frame = 0;
    DrawFrame(dc, frame);
    shown.Take(picture, kView);
    long repainted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DrawFrame(dc, ++frame);
        state.ResumeTiming();
        for (const draw::Rect& unit : {kSame, kTape, kNew, kNumbers}) {
            const draw::Rect r = shown.Update(picture, unit);
            repainted += static_cast<long>(r.Width()) * r.Height();
        }
        shown.EndPass(picture);
        benchmark::ClobberMemory();
    }
    state.counters["repainted_pixels"] = static_cast<double>(repainted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShownViewClimbFrame);

}  // namespace
