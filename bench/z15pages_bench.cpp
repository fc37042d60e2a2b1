// The narrow-body display pages at scale 1: each of the E/WD's narrow-body
// items (engine area, fuel, thrust limit, slats and flaps) drawn from an
// E/WD record at fit 13, and the Update of the narrow-body SD pages ENGINE
// (in a start), FUEL in both layouts and CRUISE from their page data.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "CZ15SdEng.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "Ewd.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "SdPageData.h"
#include "SystemDisplay.h"
#include "Z15_Crz.h"
#include "Z15_Fuel.h"

namespace {

// The drawing surface and generic block that EwdUnit and SdUnit build on. The canvas, the display
// and the placement hold addresses of sibling members, so picture must stay declared before
// canvas, and a Unit must not be copied or moved once built: the copy would still point at the
// first one's members.
struct Unit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{800, 800};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    DisplayHeadPlacement placement;

    Unit() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        // The fit is in the block before a derived unit initialises its display, since the base
        // constructor finishes first.
        SetField<std::int32_t>(block.data(), 98808, 13);
        placement.scale = 1.0;
        // Matches the 800 x 800 picture, so that scale 1 fills it.
        placement.right = placement.bottom = 800;
        placement.display = &display;
        placement.block = block.data();
    }
};

struct EwdUnit : Unit {
    Ewd ewd;
    // Value-initialised, so that the fields not set below don't hold random bytes.
    EwdDuRecord record{};
    explicit EwdUnit(std::int32_t engineType) {
        ewd.Initialise(placement);
        ewd.SetAircraftFit(13);
        Set<std::int32_t>(16, engineType);
        // Most values are a float with an int32 right behind it, repeated every 8 bytes per
        // engine: the first pair is at 20 and 24 for engine 0 and at 28 and 32 for engine 1. The
        // last two are bare floats 4 bytes apart, at 272 and 276, then 280 and 284.
        for (int e = 0; e < 2; ++e) {
            Set<float>(20 + 8 * e, 1.02f);
            Set<std::int32_t>(24 + 8 * e, 1);
            Set<float>(44 + 8 * e, 58.0f);
            Set<std::int32_t>(48 + 8 * e, 1);
            Set<float>(76 + 8 * e, 420.0f);
            Set<std::int32_t>(80 + 8 * e, 1);
            Set<float>(92 + 8 * e, 1239.0f);
            Set<std::int32_t>(96 + 8 * e, 1);
            Set<float>(108 + 8 * e, 23.9f);
            Set<std::int32_t>(112 + 8 * e, 1);
            Set<float>(272 + 4 * e, 850.0f);
            Set<float>(280 + 4 * e, 900.0f);
        }
        Set<float>(36, 12340.0f);
        Set<std::int32_t>(40, 2);
        // Four bytes take the terminating zero along with the three letters.
        std::memcpy(reinterpret_cast<unsigned char*>(&record) + 140, "FLX", 4);
        Set<std::int32_t>(152, 1);
        Set<float>(244, 89.4f);
        Set<float>(248, 1.45f);
        Set<float>(320, 45.0f);
        Set<std::uint8_t>(324, 1);
        Set<std::uint8_t>(312, 16);
        Set<float>(256, 15.0f);
        Set<float>(260, 22.0f);
        Set<float>(264, 10.0f);
        Set<float>(268, 18.0f);
        // Fields are set in the local record first and go to the block in one write, so a Set
        // after this line would change the record but not the block.
        DuRecord::WriteRecord(block.data(), DuRecord::kEwd, record);
    }
    // The type argument fixes how many bytes are written. Set<std::uint8_t>(312, 16) touches one
    // byte, whereas a deduced int would also overwrite 313 to 315. Offsets count from the start of
    // the record and aren't checked. The memcpy keeps the write free of alignment and aliasing
    // rules.
    template <class T>
    void Set(std::size_t offset, T value) {
        std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, sizeof value);
    }
};

void Z15EwdEngineArea(benchmark::State& state) {
    EwdUnit u(static_cast<std::int32_t>(state.range(0)));
    // The item is given the record directly, and the record doesn't change between iterations, so
    // the time is that of drawing the same values again.
    for (auto _ : state) u.ewd.GetNarrowEngine().Update(u.record, &u.canvas);
}
// Each Arg is a run of its own with a freshly built unit, and the number becomes the engine type
// at offset 16 of the record.
BENCHMARK(Z15EwdEngineArea)->Arg(5)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

void Z15EwdFuel(benchmark::State& state) {
    EwdUnit u(4);
    for (auto _ : state) {
        // One iteration is three draws, a fuel flow for each engine and one fuel on board, so the
        // reported time is their sum. The values are passed as arguments and repeat those the
        // constructor put in the record.
        for (int e = 0; e < 2; ++e) u.ewd.GetNarrowFuelFlow().Draw(e, 1239.0f, 1, false);
        u.ewd.GetNarrowFob().Draw(12340.0f, 2, false);
    }
}
BENCHMARK(Z15EwdFuel)->Unit(benchmark::kMicrosecond);

void Z15EwdLimit(benchmark::State& state) {
    EwdUnit u(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) u.ewd.GetNarrowLimit().Draw(u.record);
}
BENCHMARK(Z15EwdLimit)->Arg(5)->Arg(4)->Unit(benchmark::kMicrosecond);

void Z15EwdFlaps(benchmark::State& state) {
    EwdUnit u(5);
    Z15FlapRecord f;
    // The same numbers as in the E/WD record, handed over directly. Both surfaces stand short of
    // their targets, flaps at 10 against 15 and slats at 18 against 22.
    f.configuration = 16;
    f.flapAngle = 10.0f;
    f.slatAngle = 18.0f;
    f.flapTarget = 15.0f;
    f.slatTarget = 22.0f;
    for (auto _ : state) u.ewd.GetNarrowFlap().Update(f);
}
BENCHMARK(Z15EwdFlaps)->Unit(benchmark::kMicrosecond);

struct SdUnit : Unit {
    SystemDisplay unit;
    SdDuRecord record{};
    SdUnit() { unit.Initialise(placement); }
    // Unlike Set in EwdUnit, offsets here count from the start of the page data, not from the
    // start of the record, so the header can't be hit by a small offset.
    template <class T>
    void Data(std::size_t offset, T value) {
        std::memcpy(record.page + offset, &value, sizeof value);
    }
    // Must come after the last Data call: the page's Update takes no arguments, and data set after
    // this stays in the local record.
    void Write(std::int32_t code) {
        record.header.page = code;
        DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
    }
};

void Z15SdEngine(benchmark::State& state) {
    SdUnit u;
    // Two strides are mixed here. The pairs at 16 and 0 repeat every 8 bytes, while those at 32
    // and 40 belong to a 24-byte group, so engine 1 has them at 56 and 64.
    for (int e = 0; e < 2; ++e) {
        u.Data<float>(16 + 8 * e, 350.0f);
        u.Data<std::int32_t>(20 + 8 * e, 1);
        u.Data<float>(32 + 24 * e, 14.5f);
        u.Data<std::int32_t>(36 + 24 * e, 1);
        u.Data<float>(40 + 24 * e, 63.9f);
        u.Data<std::int32_t>(44 + 24 * e, 1);
        u.Data<float>(0 + 8 * e, 280000.0f);
        u.Data<std::int32_t>(4 + 8 * e, 1);
    }
    u.Data<std::uint8_t>(146, 1);
    u.Data<std::uint8_t>(148, 3);
    u.Write(30);
    for (auto _ : state) u.unit.GetNarrowEnginePage().Update();
}
BENCHMARK(Z15SdEngine)->Unit(benchmark::kMicrosecond);

void Z15SdFuel(benchmark::State& state) {
    SdUnit u;
    u.Data<std::uint8_t>(0, 1);
    // The layout byte: the two registered arguments, 0 and 1, give the two FUEL layouts.
    u.Data<std::uint8_t>(1, static_cast<std::uint8_t>(state.range(0)));
    u.Data<std::int32_t>(12, 3);
    for (int k = 0; k < 7; ++k) u.Data<std::int32_t>(24 + 4 * k, 1);
    // Two arrays of five float and int32 pairs lie end to end: the first runs from 84 to 123 and
    // the second from 124 to 163. A sixth entry in the first would overwrite the second.
    for (int i = 0; i < 5; ++i) {
        u.Data<float>(84 + 8 * i, 5430.0f);
        u.Data<std::int32_t>(88 + 8 * i, 1);
        u.Data<float>(124 + 8 * i, 12.0f);
        u.Data<std::int32_t>(128 + 8 * i, 1);
    }
    u.Data<float>(76, 18000.0f);
    u.Data<std::int32_t>(80, 2);
    u.Data<std::int32_t>(168, 1);
    u.Write(22);
    for (auto _ : state) u.unit.GetNarrowFuelPage().Update();
}
BENCHMARK(Z15SdFuel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Z15SdCruise(benchmark::State& state) {
    SdUnit u;
    // Three float and int32 pairs are filled; the rest of the page data stays as the
    // value-initialised record left it.
    u.Data<float>(20, 12.0f);
    u.Data<std::int32_t>(24, 1);
    u.Data<float>(156, 1.5f);
    u.Data<std::int32_t>(160, 1);
    u.Data<float>(148, 2000.0f);
    u.Data<std::int32_t>(152, 1);
    u.Write(28);
    for (auto _ : state) u.unit.GetNarrowCruisePage().Update();
}
BENCHMARK(Z15SdCruise)->Unit(benchmark::kMicrosecond);
}  // namespace
