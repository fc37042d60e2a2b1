// The CRUISE page builders: the cabin part from the pneumatic area, the
// engine part from bus 3 (LRI 54 and 55); the narrow body from its own
// conditioning area and the pressure indications.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "DmcSd.h"
#include "EngineTypeWord.h"
#include "FadecBusLabels.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "NarrowBodyFields.h"
#include "PneumaticSystemOut.h"
#include "SdCruiseFields.h"
#include "SdPageData.h"

using namespace sdpage;
namespace cr = sdpage::cruise;

namespace {
using A = PneumaticArea;
// Turns a member's offset inside PneumaticArea into its offset in the whole block, so the builders
// below can index block_ directly.
constexpr std::size_t At(std::size_t member) { return A::kOffset + member; }
constexpr std::size_t kEcs = At(offsetof(A, ecs));
constexpr std::size_t kDisplay = At(offsetof(A, display));
constexpr int kFirstLri = 54;
enum Signal : int { kFuelUsed = fadec_bus::kFuelUsed, kVibN1 = fadec_bus::kN1Vibration,
                    kVibN2 = fadec_bus::kN2Vibration, kOilQuantity = fadec_bus::kOilQuantity,
                    kVibN3 = fadec_bus::kN3Vibration };
// Three floats lying 4 bytes apart; BuildNarrowBodyCruisePage copies each as raw bytes, without
// conversion.
constexpr std::size_t kNarrowZones[3] = {narrow_body_fields::kZoneTemperatures, narrow_body_fields::kZoneTemperatures + 4,
                                         narrow_body_fields::kZoneTemperatures + 8};
constexpr std::size_t kNarrowZoneFlags = narrow_body_fields::kConditioning;

// Both limits are exclusive: 0.7 gives 1, 0.8 and 0.9 give 5, 0.95 gives 3. A NaN would fail both
// tests and come out as 1, so StoreEngineSignal sorts out such values before it calls this.
std::int32_t VibrationState(double v) { return v > 0.9 ? 3 : (v > 0.7 ? 5 : 1); }
// Here the low side is the critical one: 2.9 gives 3, 3.0 gives 5 and 3.1 already gives 1.
std::int32_t OilState(double v) { return v < 3.0 ? 3 : (v < 3.1 ? 5 : 1); }
}  // namespace

// One engine signal into the record: the value and its state while the
// source is valid and a number, else state 2 and the value left as it was.
void DmcSd::StoreEngineSignal(int engine, int signal, std::size_t at, std::int32_t (*state)(double)) {
    // The engine index is used twice, to choose LRI 54 or 55 and as the last argument of the
    // lookup; the two must stay in step.
    const ArincSourceRecord& e = bus3_->GetSourceEntry(kFirstLri + engine, signal, engine);
    const double v = e.GetDouble();
    if (!e.valid || !std::isfinite(v)) {
        Set<std::int32_t>(*sd_, at + 4, 2);
        return;
    }
    // Value and state form an 8-byte pair, the float at the given offset and the state word 4
    // bytes after it.
    Set<float>(*sd_, at, ToFloat(v));
    Set<std::int32_t>(*sd_, at + 4, state(v));
}

void DmcSd::StoreCruiseFuelUsed(int engine) {
    // The fuel used pairs of the two engines are adjacent, 8 bytes apart, whereas the other engine
    // signals are kEngineStride apart. That is why this method takes the engine number and finds
    // its own offset.
    const std::size_t at = cr::kFuelUsed + 8 * engine;
    const ArincSourceRecord& e = bus3_->GetSourceEntry(kFirstLri + engine, kFuelUsed, engine);
    const double v = e.GetDouble();
    if (!e.valid || !std::isfinite(v)) {
        Set<std::int32_t>(*sd_, at + 4, 2);
        return;
    }
    // Whole tens, truncated toward zero: 1237 becomes 123.7, then 123, and is stored as 1230.
    Set<float>(*sd_, at, ToFloat(10.0 * std::trunc(v / 10.0)));
    // The state is tested on the untruncated value. A reading of 9.9 stores 0 with state 2, and
    // 10.0 stores 10 with state 1.
    Set<std::int32_t>(*sd_, at + 4, v >= 10.0 ? 1 : 2);
}

void DmcSd::BuildCruisePage() {
    BeginPage(kCruise);
    SdPageData& r = *sd_;
    unsigned char* out = Bytes(r);
    const auto* block = static_cast<const unsigned char*>(block_);
    // One byte decides for all the zones together; there is no state per zone on this page.
    const bool zones = block[kEcs + offsetof(EcsOutputArea, valid)] != 0;
    // The source holds doubles 8 bytes apart and the record floats 4 bytes apart, hence the two
    // different steps. Without valid data each zone gets -1 rather than keeping an old
    // temperature.
    for (int z = 0; z < cr::kZones; ++z)
        Set<float>(r, cr::kZone + 4 * z,
                   zones ? ToFloat(GetField<double>(block, kEcs + offsetof(EcsOutputArea, zoneTemperature) + 8 * z))
                         : -1.0f);
    out[cr::kZoneValid] = zones ? 1 : 0;
    Set<float>(r, cr::kLandingElevation, ToFloat(GetField<double>(block, At(offsetof(A, landingElevation)))));
    const bool flash = block[GenericBlock::kHalfSecondFlasher] != 0;
    // Above a limit the state changes between 4 and 5 with the half-second flasher. The flasher is
    // read once, so all three cabin values are in the same phase.
    const std::int32_t high = flash ? 4 : 5;
    const double altitude = GetField<double>(block, At(offsetof(A, cabinAltitude)));
    const double rate = GetField<double>(block, At(offsetof(A, cabinVerticalSpeed)));
    const double differential = GetField<double>(block, At(offsetof(A, differentialPressure)));
    Set<float>(r, cr::kCabinAltitude, ToFloat(altitude));
    Set<std::int32_t>(r, cr::kCabinAltitude + 4, altitude > cr::kAltitudeHigh ? high : 1);
    Set<float>(r, cr::kVerticalSpeed, ToFloat(rate));
    // The magnitude is tested, so a fast descent is marked just like a fast climb; the stored rate
    // keeps its sign.
    Set<std::int32_t>(r, cr::kVerticalSpeed + 4, std::fabs(rate) > cr::kRateHigh ? high : 1);
    Set<float>(r, cr::kDifferential, ToFloat(differential));
    Set<std::int32_t>(r, cr::kDifferential + 4, differential > cr::kDifferentialHigh ? high : 1);
    out[cr::kAcPowered] = 1;
    // The sense is inverted here: the block says automatic, the page wants manual.
    out[cr::kElevationManual] = block[At(offsetof(A, landingElevationAuto))] == 0 ? 1 : 0;
    // Four raw bytes, so the field in the block and the one in the record must keep the same size
    // and coding.
    std::memcpy(out + cr::kMode, block + At(offsetof(A, controllerState)), 4);
    for (int e = 0; e < 2; ++e) {
        const std::size_t v = cr::kEngineStride * e;
        StoreCruiseFuelUsed(e);
        StoreEngineSignal(e, kVibN1, cr::kVibN1 + v, VibrationState);
        StoreEngineSignal(e, kVibN2, cr::kVibN2 + v, VibrationState);
        StoreEngineSignal(e, kVibN3, cr::kVibN3 + v, VibrationState);
        StoreEngineSignal(e, kOilQuantity, cr::kOilQuantity + v, OilState);
    }
    // A type word other than 0 is the two-spool engine.
    out[cr::kThreeSpool] = GetField<std::int32_t>(block, EngineTypeWord::kOffset) == 0 ? 1 : 0;
}

void DmcSd::BuildNarrowBodyCruisePage() {
    BeginPage(kNarrowCruise);
    SdPageData& r = *sd_;
    unsigned char* out = Bytes(r);
    const auto* block = static_cast<const unsigned char*>(block_);
    // The three narrow-body temperatures go to zone places 0, 1 and 3 of the record shared with
    // the wide body; places 2, 4 and 5 have no source and are zeroed below.
    const std::size_t to[3] = {cr::kZone, cr::kZone + 4, cr::kZone + 12};
    for (int k = 0; k < 3; ++k) std::memcpy(out + to[k], block + kNarrowZones[k], 4);
    for (std::size_t zero : {cr::kZone + 8, cr::kZone + 16, cr::kZone + 20}) Set<float>(r, zero, 0.0f);
    // One set flag out of the three is enough to make the whole zone part valid.
    out[cr::kZoneValid] = block[kNarrowZoneFlags] || block[kNarrowZoneFlags + 1] || block[kNarrowZoneFlags + 2];
    out[cr::kElevationManual] = block[At(offsetof(A, landingElevationAuto))] == 0 ? 1 : 0;
    out[cr::kAcPowered] = block[At(offsetof(A, acPowered))];
    Set<float>(r, cr::kLandingElevation, ToFloat(GetField<double>(block, At(offsetof(A, landingElevation)))));
    // Eight bytes take the value together with the state word behind it. The states therefore come
    // ready from the display area, and the limits and flasher of BuildCruisePage play no part
    // here.
    std::memcpy(out + cr::kCabinAltitude, block + kDisplay + offsetof(CabPressDisplay, cabinAltitude), 8);
    std::memcpy(out + cr::kVerticalSpeed, block + kDisplay + offsetof(CabPressDisplay, verticalSpeed), 8);
    std::memcpy(out + cr::kDifferential, block + kDisplay + offsetof(CabPressDisplay, differentialPressure), 8);
    std::memcpy(out + cr::kMode, block + At(offsetof(A, controllerState)), 4);
    for (int e = 0; e < 2; ++e) {
        const std::size_t v = cr::kEngineStride * e;
        StoreCruiseFuelUsed(e);
        // Only two vibration signals are stored per engine on this page; the limits are those of
        // the wide body.
        StoreEngineSignal(e, kVibN1, cr::kVibN1 + v, VibrationState);
        StoreEngineSignal(e, kVibN2, cr::kVibN2 + v, VibrationState);
        StoreEngineSignal(e, kOilQuantity, cr::kOilQuantity + v, OilState);
    }
}
