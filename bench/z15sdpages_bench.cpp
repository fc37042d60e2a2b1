// The narrow-body SD pages of a fit-13 aircraft at scale 1 on an 800 x 800
// picture: one Update of the BLEED, CAB PRESS, ELEC (both layouts), COND,
// HYD, WHEEL and DOOR/OXY page each, from page data that light most of
// their parts.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "HydSdRecord.h"
#include "Picture.h"
#include "SdInputs.h"
#include "SdPageData.h"
#include "SystemDisplay.h"
#include "WheelData.h"
#include "Z15Elex.h"
#include "Z15_Cond.h"
#include "Z15_Doors.h"
#include "Z15_Hyd.h"
#include "Z15_Press.h"
#include "Z15_SdBleed.h"
#include "Z15_SdWheels.h"

namespace {

// Each benchmark builds its own instance, fills the page data through Data, publishes it with
// Write and then times Update, which takes no arguments and finds its input through the block. The
// members point at one another, so picture must precede canvas, and the object must stay where it
// was built.
struct NarrowSd {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{800, 800};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    SystemDisplay unit;
    SdDuRecord record{};

    NarrowSd() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        const std::int32_t fit = 13;
        // Copied before Initialise, so the unit already finds the narrow-body fit in the block
        // when it is set up. The variable is an int32 because its size decides how many bytes are
        // copied.
        std::memcpy(block.data() + sdinputs::kAircraftFit, &fit, sizeof fit);
        DisplayHeadPlacement p;
        p.scale = 1.0;
        p.right = p.bottom = 800;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
    }
    // With a plain number the type is given explicitly, because it sets the width of the write;
    // the struct records further down let it be deduced. T must be trivially copyable, and nothing
    // checks that at + sizeof v stays inside the page data.
    template <class T>
    void Data(std::size_t at, T v) {
        std::memcpy(record.page + at, &v, sizeof v);
    }
    // Puts the page code in the header and sends header and data to the block together, so it has
    // to follow the last Data call.
    void Write(std::int32_t code) {
        record.header.page = code;
        DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
    }
};

void BM_Z15SdBleed(benchmark::State& state) {
    NarrowSd sd;
    using F = Z15_SdBleed::Fields;
    for (int e = 0; e < 2; ++e) {
        sd.Data<std::uint8_t>(F::kEngineValid + e, 1);
        sd.Data<std::uint8_t>(F::kWingAntiIce + e, 1);
        // Each engine's box holds two floats, at +0 and +4, and the next box starts kBoxStride
        // bytes on.
        sd.Data<float>(F::kBox + F::kBoxStride * e, 150.0f);
        sd.Data<float>(F::kBox + F::kBoxStride * e + 4, 300000.0f);
    }
    sd.Data<std::int32_t>(F::kEngine1Bleed, 1);
    sd.Data<std::int32_t>(F::kEngine2Bleed, 1);
    sd.Data<float>(F::kEngine1Pressure, 300000.0f);
    sd.Data<float>(F::kEngine2Pressure, 300000.0f);
    sd.Data<std::int32_t>(F::kCrossBleed, 3);
    sd.Data<std::uint8_t>(F::kApuShown, 1);
    sd.Data<std::uint8_t>(F::kGndShown, 1);
    sd.Data<float>(F::kOutletPressure, 130000.0f);
    sd.Write(sdpage::kNarrowBleed);
    // Fetched once before the loop, so that the timing covers Update without the accessor.
    Z15_SdBleed& page = sd.unit.GetNarrowBleedPage();
    for (auto _ : state) page.Update();
}
BENCHMARK(BM_Z15SdBleed)->Unit(benchmark::kMicrosecond);

void BM_Z15SdCabPress(benchmark::State& state) {
    NarrowSd sd;
    sd.Data<float>(0, 300.0f);
    // From here a float is followed by its int32 four bytes later: 4 and 8, 12 and 16, 20 and 24.
    // The float at 0 has none, as offset 4 is already the next value.
    sd.Data<float>(4, 2400.0f);
    sd.Data<std::int32_t>(8, 1);
    sd.Data<float>(12, 2.0f);
    sd.Data<std::int32_t>(16, 1);
    sd.Data<float>(20, 50000.0f);
    sd.Data<std::int32_t>(24, 1);
    sd.Data<std::int32_t>(32, 1);
    sd.Data<float>(40, 0.6f);
    sd.Data<std::uint8_t>(44, 1);
    sd.Write(sdpage::kNarrowCabPress);
    Z15_Press& page = sd.unit.GetNarrowPressurePage();
    for (auto _ : state) page.Update();
}
BENCHMARK(BM_Z15SdCabPress)->Unit(benchmark::kMicrosecond);

void BM_Z15SdElec(benchmark::State& state) {
    NarrowSd sd;
    // The layout is a byte of the block itself and not of the page data, so it is written directly
    // and Write doesn't carry it. The constructor has already run Initialise by now, so the layout
    // is chosen after set-up.
    sd.block[Z15Elex::kLayoutByte] = static_cast<unsigned char>(state.range(0));
    // The offsets come from Elex::Fields although the page drawn is a Z15Elex.
    sd.Data<std::uint8_t>(Elex::Fields::kExt1, 1);
    sd.Data<std::uint8_t>(Elex::Fields::kApuGenShown, 1);
    sd.Write(sdpage::kNarrowElec);
    Z15Elex& page = sd.unit.GetNarrowElecPage();
    for (auto _ : state) page.Update();
}
BENCHMARK(BM_Z15SdElec)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Z15SdCond(benchmark::State& state) {
    NarrowSd sd;
    using F = Z15_Cond::Fields;
    sd.Data<std::int32_t>(F::kHotAirValve, 3);
    // Nine bytes are the letters and the space without the terminator; the zero after them is the
    // one the value-initialised record already holds.
    std::memcpy(sd.record.page + F::kModeText, "ALTN MODE", 9);
    // Temperatures are 8 bytes apart and positions 4, so zone 2 has its temperature at +16 and its
    // position at +8.
    for (std::size_t z = 0; z < 3; ++z) {
        sd.Data<std::int32_t>(F::kZoneTemperature + 8 * z, 22);
        sd.Data<float>(F::kZonePosition + 4 * z, 50.0f);
    }
    sd.Data<std::uint8_t>(F::kForwardShown, 1);
    sd.Data<std::uint8_t>(F::kAftShown, 1);
    sd.Write(sdpage::kNarrowCond);
    Z15_Cond& page = sd.unit.GetNarrowCondPage();
    for (auto _ : state) page.Update();
}
BENCHMARK(BM_Z15SdCond)->Unit(benchmark::kMicrosecond);

void BM_Z15SdHyd(benchmark::State& state) {
    NarrowSd sd;
    using F = Z15_Hyd::Fields;
    for (std::size_t s = 0; s < 3; ++s) {
        // Starts from a value-initialised record, so that a field not named below has a defined
        // value when the whole struct is copied.
        HydSdRecord r{};
        r.pressurised = r.airOk = r.reservoirColour = r.engPumpIn = r.systemColour = 1;
        r.pressure = 206.9f;
        r.pressureStatus = 1;
        r.quantity = 12.0f;
        r.quantityStatus = 1;
        // The systems lie back to back, so the distance between them is the size of the struct,
        // and a change to HydSdRecord moves systems 1 and 2.
        sd.Data(F::kSystemRecords + sizeof r * s, r);
    }
    sd.Data<std::uint8_t>(F::kEngineNormal, 1);
    sd.Data<std::uint8_t>(F::kEngineNormal + 1, 1);
    sd.Data<std::uint8_t>(F::kRatShown, 1);
    sd.Write(sdpage::kNarrowHyd);
    Z15_Hyd& page = sd.unit.GetNarrowHydPage();
    for (auto _ : state) page.Update();
}
BENCHMARK(BM_Z15SdHyd)->Unit(benchmark::kMicrosecond);

void BM_Z15SdWheel(benchmark::State& state) {
    NarrowSd sd;
    using F = Z15_SdWheels::Fields;
    for (std::size_t w = 0; w < 4; ++w) {
        // Filled by position, so it depends on the member order of WheelData. The temperatures run
        // 120, 130, 140 and 150, and the sixth member is set for the third wheel alone, which
        // gives the page one wheel that differs.
        const WheelData d{120.0f + 10.0f * static_cast<float>(w), 1, 1.2e6f, 1, 0, w == 2, 0, 0};
        sd.Data(F::kWheels + sizeof d * w, d);
    }
    // Ten entries of two bytes each. The second byte is set, at +1, +3 and so on up to +19, and
    // the first of each stays 0.
    for (std::size_t i = 0; i < 10; ++i) sd.Data<std::uint8_t>(F::kSpoilers + 2 * i + 1, 1);
    sd.Data<std::uint8_t>(F::kSource1, 1);
    sd.Data<std::uint8_t>(F::kSource2, 1);
    sd.Data<std::uint8_t>(F::kBrakeB, 1);
    sd.Data<std::uint8_t>(F::kAntiSkid, 1);
    sd.Data<std::uint8_t>(F::kAltnPressurised, 1);
    sd.Write(sdpage::kNarrowWheel);
    Z15_SdWheels& page = sd.unit.GetNarrowWheelsPage();
    for (auto _ : state) page.Update();
}
BENCHMARK(BM_Z15SdWheel)->Unit(benchmark::kMicrosecond);

void BM_Z15SdDoors(benchmark::State& state) {
    NarrowSd sd;
    using F = Z15_Doors::Fields;
    // The page data has a fit field of its own, separate from the 13 the constructor puts in the
    // block.
    sd.Data<std::int32_t>(F::kFit, 11);
    sd.Data<float>(F::kVerticalSpeed, 2.5f);
    sd.Data<std::int32_t>(F::kVerticalSpeed + 4, 1);
    sd.Data<float>(F::kOxygen, 1.2e7f);
    sd.Data<std::int32_t>(F::kOxygen + 4, 1);
    sd.Data<std::uint8_t>(F::kOpen, 1);
    // Starts at 1, so the slide byte at +0 stays 0 and the seven from +1 to +7 are set.
    for (std::size_t k = 1; k < 8; ++k) sd.Data<std::uint8_t>(F::kSlide + k, 1);
    sd.Write(sdpage::kNarrowDoors);
    Z15_Doors& page = sd.unit.GetNarrowDoorsPage();
    for (auto _ : state) page.Update();
}
BENCHMARK(BM_Z15SdDoors)->Unit(benchmark::kMicrosecond);

}  // namespace
