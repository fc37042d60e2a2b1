// The E/WD picture on the 370-pixel upper ECAM: the whole head (take-off
// record, seven warning lines of which three dotted, seven memos), the
// engine page alone and the line columns alone; each with the glyph cache of
// the canvas on (argument 1) and off (0).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "Ewd.h"
#include "EwdLineArea.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "TextCache.h"

namespace {

// The data for one display head and the objects that draw it. Declaration order matters: the
// canvas takes the address of the picture, which must be built before it.
struct Unit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    Ewd ewd;
    EwdDuRecord record{};
    EwdLineArea warnings{};
    EwdLineArea memos{};

    // Writes a value at a byte offset of the record. The type is spelled out at each call because
    // it decides how many bytes are written; offset plus size must stay within the record.
    template <class T>
    void Set(std::size_t offset, T v) {
        std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &v, sizeof v);
    }
    static void Line(EwdLineArea& a, int k, const char* text, int colour, std::uint8_t flags = 0) {
        // Copies at most one byte less than the field holds. The areas start zeroed and each line
        // is written once, so the last byte stays zero and a longer text is cut but still
        // terminated.
        std::strncpy(a.lines[k].text, text, sizeof a.lines[k].text - 1);
        a.lines[k].colour = colour;
        a.lines[k].flags = flags;
    }

    Unit() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        ewd.Initialise(DisplayHeadPlacement{0, 0.4625, 0, 0, 370, 370, &display, block.data(), nullptr});
        ewd.SetAircraftFit(9);
        // Fills the fields of both engines. With a stride of 8, a float and its int32 companion
        // alternate: bytes 20 and 24 for the first engine, 28 and 32 for the second. With a stride
        // of 4, the two engines' values are adjacent, as at 272 and 276.
        for (int e = 0; e < 2; ++e) {
            Set<float>(20 + 8 * e, 1.57f);
            Set<std::int32_t>(24 + 8 * e, 1);
            Set<float>(108 + 8 * e, 86.0f);
            Set<std::int32_t>(112 + 8 * e, 1);
            Set<float>(60 + 8 * e, 95.0f);
            Set<std::int32_t>(64 + 8 * e, 1);
            Set<float>(76 + 8 * e, 700.0f);
            Set<std::int32_t>(80 + 8 * e, 1);
            Set<float>(92 + 8 * e, 7000.0f);
            Set<std::int32_t>(96 + 8 * e, 1);
            Set<float>(272 + 4 * e, 850.0f);
            Set<float>(280 + 4 * e, 900.0f);
            Set<std::int32_t>(336 + 4 * e, 2);
        }
        std::strcpy(record.thrustLimitMode, "TOGA");
        Set<std::int32_t>(152, 1);
        Set<float>(244, 1.57f);
        Set<float>(36, 45000.0f);
        Set<std::int32_t>(40, 1);
        Set<std::uint8_t>(312, 16);
        for (std::size_t b : {316u, 344u, 345u, 346u, 347u}) Set<std::uint8_t>(b, 1);
        Set<float>(264, 8.0f);
        Set<float>(268, 16.0f);
        const char* left[7] = {"ENG 1 FIRE",      "THR LEVER 1...IDLE", "ENG MASTER 1...OFF", "AGENT 1...DSCH",
                               "ATC NOTIFY",      "IF FIRE AFTER 30S:", "LAND ASAP"};
        // The first line gets colour 1 and flags 2, the other six colour 3 and flags 1.
        for (int k = 0; k < 7; ++k) Line(warnings, k, left[k], k == 0 ? 1 : 3, k == 0 ? 2 : 1);
        const char* right[7] = {"PARK BRK", "SIGNS ON", "SPLRS ARMED", "FLAPS TO", "CABIN READY", "AUTO BRK MAX",
                                "TAKE OFF INHIBIT"};
        // The last memo gets colour 6, the others 4.
        for (int k = 0; k < 7; ++k) Line(memos, k, right[k], k == 6 ? 6 : 4);
        for (int i = 0; i < 4; ++i) Frame();  // the glyphs and both copies
    }
    void Frame() { ewd.Draw(record, &warnings, &memos, &canvas); }
};

// One unit serves all the benchmarks here. Its constructor draws four frames on the first call,
// before any timed loop.
Unit& TheUnit() {
    static Unit unit;
    return unit;
}

// The cache is a single instance for the process, so a benchmark that switches it off must switch
// it on again at its end, or the next user would inherit the setting.
void UseCache(benchmark::State& state) { draw::TextCache::Instance().SetEnabled(state.range(0) != 0); }

void BM_EwdPicture(benchmark::State& state) {
    // The unit is fetched before the cache is switched, so the argument does not affect the
    // warm-up frames of its constructor.
    Unit& u = TheUnit();
    UseCache(state);
    for (auto _ : state) u.Frame();
    draw::TextCache::Instance().SetEnabled(true);
}
BENCHMARK(BM_EwdPicture)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_EwdEnginePage(benchmark::State& state) {
    Unit& u = TheUnit();
    UseCache(state);
    // Goes straight to the engine page with the record, bypassing the head's own Draw and the line
    // columns.
    for (auto _ : state) u.ewd.GetEngineDisplay().Update(&u.record, &u.canvas);
    draw::TextCache::Instance().SetEnabled(true);
}
BENCHMARK(BM_EwdEnginePage)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_EwdLines(benchmark::State& state) {
    Unit& u = TheUnit();
    UseCache(state);
    // Side 0 draws the warnings and side 1 the memos, in turn. One iteration is thus one column,
    // and the reported time is the mean of the two; both columns together cost about twice that.
    int side = 0;
    for (auto _ : state) {
        u.ewd.GetLineDisplay().Update(side, side == 0 ? static_cast<const void*>(&u.warnings) : &u.memos, &u.canvas);
        side ^= 1;
    }
    draw::TextCache::Instance().SetEnabled(true);
}
BENCHMARK(BM_EwdLines)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
