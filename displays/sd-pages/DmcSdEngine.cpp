// The ENGINE page builders: the wide body reads both engines' secondary
// parameters from bus 3 (LRI 54 and 55) and the start, ignition and nacelle
// data from the FADEC output areas; the narrow body converts its own set.
#include <cmath>
#include <cstddef>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "EngineTypeWord.h"
#include "FadecBusLabels.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "NarrowBodyFields.h"
#include "PedestalPanelAreas.h"
#include "SdEngineFields.h"
#include "SdPageData.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

using namespace sdpage;
namespace eng = sdpage::engine;

namespace {
constexpr int kFirstLri = 54;
enum Signal : int { kN2 = fadec_bus::kN2, kFuelUsed = fadec_bus::kFuelUsed, kVibN1 = fadec_bus::kN1Vibration,
                    kVibN2 = fadec_bus::kN2Vibration, kOilTemperature = fadec_bus::kOilTemperature,
                    kOilPressure = fadec_bus::kOilPressure,
                    kOilQuantity = fadec_bus::kOilQuantity, kVibN3 = fadec_bus::kN3Vibration };
// For the wide page's oil quantity and vibration, any other SSM turns the status to 8. The
// remaining signals test their SSM against other values, so this constant does not apply to them.
constexpr std::uint8_t kNormalSsm = 0x11;
constexpr float kNacelleLimit = 260.0f;

// The FADEC area fields the page takes, from the start of an engine's area.
constexpr std::size_t kIgniterA = offsetof(FadecOutputArea, ignitorAAvailable);
constexpr std::size_t kIgniterB = offsetof(FadecOutputArea, ignitorBAvailable);
constexpr std::size_t kDataAvailable = offsetof(FadecOutputArea, powered);
constexpr std::size_t kStartWanted = offsetof(FadecOutputArea, notBothRunning);
constexpr std::size_t kStartValve = offsetof(FadecOutputArea, startValveOpen);
constexpr std::size_t kNacelle = offsetof(FadecOutputArea, nacelleTemperature);
constexpr std::size_t kStartPressure = offsetof(FadecOutputArea, startPressure);
constexpr std::size_t kStartSource = offsetof(FadecOutputArea, startAirSource);
// Two bytes of the area's discrete part that the page shows as "CLOG".
constexpr std::size_t kFuelClog = offsetof(FadecOutputArea, fwc) + 10;
constexpr std::size_t kOilClog = offsetof(FadecOutputArea, fwc) + 18;
// These checks pin the layout: if a member of the FADEC area moves, the build stops instead of the
// page silently reading a different byte.
static_assert(FadecOutputArea::kOffset + kDataAvailable == 60553);
static_assert(FadecOutputArea::kOffset + kStartPressure == 60584);
static_assert(FadecOutputArea::kOffset + kFuelClog == 60680 && FadecOutputArea::kOffset + kOilClog == 60688);

// Narrow body.
constexpr std::size_t kNarrowStartMode = EngineStartOutputs::kNarrowBodyOffset + offsetof(EngineStartOutputs, ignStart);
constexpr std::size_t kNarrowStartPressure[2] = {narrow_body_fields::kStartPressure1, narrow_body_fields::kStartPressure2};  // floats
constexpr std::size_t kEngineStateStride = EngineOutputArea::kStride;
constexpr std::size_t kNarrowEngineBytes = narrow_body_fields::kEngineBytes, kNarrowModeFlag = narrow_body_fields::kEngineModeFlag,
                      kNarrowModeByte = narrow_body_fields::kEngineModeByte;
// Distance between the two engines' entries for the engine byte, the mode flag and the mode byte.
constexpr std::size_t kNarrowEngineStride = 28;
constexpr std::size_t kNarrowOilTempAmber = narrow_body_fields::kOilTemperatureAmber,
                      kNarrowOilTempPulse = narrow_body_fields::kOilTemperaturePulse;
constexpr double kPsiPerBar = 14.50399562340815;

// Start of an engine's FADEC area, i being 0 or 1; the member offsets above are added to it.
std::size_t Area(int i) { return FadecOutputArea::kOffset + FadecOutputArea::kStride * static_cast<std::size_t>(i); }
}  // namespace

namespace {
// One engine signal of bus 3: the value when the slot is valid.
struct EngineSignal {
    bool valid;
    // Filled even when the slot is invalid, so valid has to be checked before this is used.
    double value;
    std::uint8_t ssm;
};

// Collects one signal from its source entry and its SSM from the bus. The SSM lookup takes the
// engine index alone, the entry lookup also the LRI, 54 or 55.
EngineSignal Read(KTP0001_02_ArincBus& bus, int engine, int signal) {
    const ArincSourceRecord& e = bus.GetSourceEntry(kFirstLri + engine, signal, engine);
    return EngineSignal{e.valid != 0, e.GetDouble(), bus.GetSsm(signal, engine)};
}

// Fuel used in whole tens of kilograms, blank below 10 kg; a value that is no
// number shows the invalid form.
void StoreFuelUsed(SdPageData& r, std::size_t at, const EngineSignal& f) {
    // Besides NaN and infinity, magnitudes of 2.0e10 and above are refused, so the plain cast to
    // float below only meets values that fit.
    const bool number = std::isfinite(f.value) && std::fabs(f.value) < 2.0e10;
    if (f.valid && number) Set<float>(r, at, static_cast<float>(10.0 * std::trunc(f.value / 10.0)));
    // The tests are ordered: validity first, then the 10 kg limit, then the SSM. A valid 1237
    // stores 1230 with status 5 for SSM 1 and status 1 otherwise; 9 stores 0 with status 4
    // whatever its SSM is.
    Set<std::int32_t>(r, at + 4, !f.valid || !number ? 0 : (f.value < 10.0 ? 4 : (f.ssm == 1 ? 5 : 1)));
}

// The nacelle temperature of a powered engine interface, pulsing above the limit.
void StoreNacelle(SdPageData& r, std::size_t at, bool powered, double temperature) {
    // An unpowered interface writes 0 instead of keeping the last temperature, together with
    // status 4.
    const float t = powered ? DmcSd::ToFloat(temperature) : 0.0f;
    Set<float>(r, at, t);
    // The limit is exclusive and tested on the float that is stored: 260 still gives 1.
    Set<std::int32_t>(r, at + 4, !powered ? 4 : (t > kNacelleLimit ? 8 : 1));
}
}  // namespace

void DmcSd::BuildEnginePage() {
    BeginPage(kEngine);
    SdPageData& r = *sd_;
    const auto* g = static_cast<const unsigned char*>(block_);
    KTP0001_02_ArincBus& bus = *bus3_;
    for (int i = 0; i < 2; ++i) {
        const std::size_t a = Area(i), p = eng::kPairStride * i;
        const bool available = g[a + kDataAvailable] != 0;
        Set<float>(r, eng::kStartPressure + p, GetField<float>(block_, a + kStartPressure));
        // A missing data byte changes the status to 6 but not the pressure, which is copied in
        // either case. Otherwise air source 'A' gives 5 and any other source 1.
        Set<std::int32_t>(r, eng::kStartPressureStatus + p,
                          !available ? 6 : (static_cast<char>(g[a + kStartSource]) == 'A' ? 5 : 1));
        Bytes(r)[eng::kStartValve + i] = g[a + kStartValve];
        Bytes(r)[eng::kStartWanted + i] = g[a + kStartWanted];
        const bool ignA = g[a + kIgniterA] != 0, ignB = g[a + kIgniterB] != 0;
        // Packs the two igniter bytes into one code: 0 for none, 1 for A alone, 2 for B alone and
        // 4 for both. Both together is 4 and not the sum 3.
        Bytes(r)[eng::kIgniters + i] = ignA && ignB ? 4 : (ignA ? 1 : (ignB ? 2 : 0));
    }
    // Each value keeps its last content while its signal has no valid source; the status becomes 0.
    const auto store = [&](std::size_t at, const EngineSignal& s, std::int32_t status) {
        // An invalid signal skips only the value; the status is still written, so an old value is
        // never left with a good status.
        if (s.valid) Set<float>(r, at, ToFloat(s.value));
        Set<std::int32_t>(r, at + 4, s.valid ? status : 0);
    };
    for (int i = 0; i < 2; ++i) {
        const std::size_t e = eng::kEngineStride * i;
        const EngineSignal q = Read(bus, i, kOilQuantity), pr = Read(bus, i, kOilPressure),
                           t = Read(bus, i, kOilTemperature);
        // On this page the oil statuses depend on the SSM alone and no limits are applied to the
        // values. For pressure, SSM 0 gives 3 and any other 1; for temperature, SSM 1 gives 5.
        store(eng::kOilQuantity + e, q, q.ssm != kNormalSsm ? 8 : 1);
        store(eng::kOilPressure + e, pr, pr.ssm > 0 ? 1 : 3);
        store(eng::kOilTemperature + e, t, t.ssm == 1 ? 5 : 1);
    }
    for (int i = 0; i < 2; ++i) {
        const std::size_t e = eng::kEngineStride * i;
        // Offsets and signals are matched by position, so both arrays must keep the same order.
        const std::size_t at[3] = {eng::kVibN1, eng::kVibN2, eng::kVibN3};
        const int signal[3] = {kVibN1, kVibN2, kVibN3};
        for (int k = 0; k < 3; ++k) {
            const EngineSignal v = Read(bus, i, signal[k]);
            store(at[k] + e, v, v.ssm != kNormalSsm ? 8 : 1);
        }
    }
    for (int i = 0; i < 2; ++i) {
        const EngineSignal n = Read(bus, i, kN2);
        // N2, like nacelle temperature and fuel used, is laid out in kPairStride steps, not in the
        // kEngineStride steps of the oil and vibration values.
        store(eng::kN2 + eng::kPairStride * i, n, SsmToStatus(n.ssm));
    }
    for (int i = 0; i < 2; ++i) {
        // The temperature comes from the FADEC area and has no bus entry of its own, so the power
        // of the engine's LRI stands in as its validity.
        StoreNacelle(r, eng::kNacelle + eng::kPairStride * i, bus.IsLriPowered(kFirstLri + i),
                     GetField<double>(block_, Area(i) + kNacelle));
    }
    for (int i = 0; i < 2; ++i) StoreFuelUsed(r, eng::kFuelUsed + eng::kPairStride * i, Read(bus, i, kFuelUsed));
    Bytes(r)[eng::kThreeSpool] = GetField<std::int32_t>(block_, EngineTypeWord::kOffset) == 0 ? 1 : 0;
    // These bytes are copied unchanged and without a validity test; the data-available byte goes
    // along with them.
    for (int i = 0; i < 2; ++i) {
        Bytes(r)[eng::kOilClog + i] = g[Area(i) + kOilClog];
        Bytes(r)[eng::kFuelClog + i] = g[Area(i) + kFuelClog];
        Bytes(r)[eng::kDataAvailable + i] = g[Area(i) + kDataAvailable];
    }
}

void DmcSd::BuildNarrowEnginePage() {
    BeginPage(kNarrowEngine);
    SdPageData& r = *sd_;
    const auto* g = static_cast<const unsigned char*>(block_);
    KTP0001_02_ArincBus& bus = *bus3_;
    namespace n = eng::narrow;
    // Used twice below: it lets the start data of a stopped engine be shown, and it releases the
    // start mode byte.
    const bool b = g[kNarrowStartMode] != 0;
    const bool running[2] = {g[engines_out::kEngine1Running] != 0, g[engines_out::kEngine2Running] != 0};
    // The byte after each engine's running flag; engine 2's is reached from engine 1's by the
    // stride of the engine output area.
    const bool state2[2] = {g[engines_out::kEngine1Running + 1] != 0,
                            g[engines_out::kEngine1Running + kEngineStateStride + 1] != 0};
    // Bleed pressures: a powered engine's run writes both engines' fields.
    for (int i = 0; i < 2; ++i) {
        if (!bus.IsLriPowered(kFirstLri + i)) {
            Set<std::int32_t>(r, n::kStartPressure + eng::kPairStride * i + 4, 4);
            Bytes(r)[n::kStartShown + i] = 0;
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            const float p = GetField<float>(block_, kNarrowStartPressure[k]);
            Set<float>(r, n::kStartPressure + eng::kPairStride * k, p);
            // The limit is inclusive: 150487.5 itself still gives 5.
            Set<std::int32_t>(r, n::kStartPressure + eng::kPairStride * k + 4, p <= 150487.5f ? 5 : 1);
            // Start data is shown while the engine's second state byte is set, or while the start
            // mode byte is set and the engine is not running.
            Bytes(r)[n::kStartShown + k] = state2[k] || (b && !running[k]) ? 1 : 0;
        }
    }
    const bool flasher = g[GenericBlock::kHalfSecondFlasher] != 0;
    for (int i = 0; i < 2; ++i) {
        const std::size_t e = eng::kEngineStride * i;
        // Differs from the wide page's helper in two points: the value is passed separately, so
        // that it can be converted first, and an invalid signal gets status 2 instead of 0.
        const auto store = [&](std::size_t at, const EngineSignal& s, double value, std::int32_t status) {
            if (s.valid) Set<float>(r, at, ToFloat(value));
            Set<std::int32_t>(r, at + 4, s.valid ? status : 2);
        };
        const EngineSignal q = Read(bus, i, kOilQuantity);
        // Below 4.73 the status alternates between 4 and 1 with the flasher; the quantity itself
        // is stored unchanged.
        store(n::kOilQuantity + e, q, q.value, q.value < 4.73 ? (flasher ? 4 : 1) : 1);
        const EngineSignal p = Read(bus, i, kOilPressure);
        // The limits apply to the bus value before conversion. Multiplied by kPsiPerBar they are
        // 390, 60 and 80: above 390 the status flashes between 4 and 1, below 60 it is 3, from 60
        // to below 80 it is 5. A bus value of 5.0 is thus stored as about 72.5 with status 5.
        const std::int32_t ps = p.value > 26.88914214580808 ? (flasher ? 4 : 1)
                                : p.value < 4.136791099355089 ? 3 : (p.value < 5.515721465806785 ? 5 : 1);
        store(n::kOilPressure + e, p, p.value * kPsiPerBar, ps);
        const EngineSignal t = Read(bus, i, kOilTemperature);
        // One flag byte per engine for each kind; amber wins when both are set.
        store(n::kOilTemperature + e, t, t.value, g[kNarrowOilTempAmber + i] ? 5 : (g[kNarrowOilTempPulse + i] ? 8 : 1));
        const EngineSignal v1 = Read(bus, i, kVibN1), v2 = Read(bus, i, kVibN2);
        // The same two limits, 0.9 and 0.7, as on the CRUISE page.
        store(n::kVibN1 + e, v1, v1.value, HighLimitStatus(0.9, 0.7, v1.value));
        store(n::kVibN2 + e, v2, v2.value, HighLimitStatus(0.9, 0.7, v2.value));
    }
    for (int i = 0; i < 2; ++i) {
        // The page side and the block side have different strides, so p may only be used with
        // record offsets and s only with the narrow engine bytes.
        const std::size_t p = eng::kPairStride * i, s = kNarrowEngineStride * i;
        StoreFuelUsed(r, n::kFuelUsed + p, Read(bus, i, kFuelUsed));
        StoreNacelle(r, n::kNacelle + p, bus.IsLriPowered(kFirstLri + i), GetField<double>(block_, Area(i) + kNacelle));
        Bytes(r)[n::kEngineByte + i] = g[kNarrowEngineBytes + s];
        // The second part looks at both engines: on the ground, one stopped engine sets the byte
        // for both, while the first part acts for its own engine alone.
        Bytes(r)[n::kStartWanted + i] = state2[i] || (data_->ground && !(running[0] && running[1])) ? 1 : 0;
        // The mode byte passes only with the start mode byte and the engine's own mode flag set;
        // otherwise 0 replaces it, so an old mode does not remain.
        Bytes(r)[n::kStartMode + i] = b && g[kNarrowModeFlag + s] ? g[kNarrowModeByte + s] : 0;
    }
    for (std::size_t k = 0; k < 4; ++k) Bytes(r)[n::kCleared + k] = 0;
    // Fixed here, where the wide page derives it from the engine type word.
    Bytes(r)[n::kThreeSpool] = 0;
}
