// The COND page builders: the zone temperature control's outputs of the
// pneumatic area (wide body) and the narrow-body conditioning area.
#include <cstddef>
#include <cstring>

#include "BlockField.h"
#include "DmcSd.h"
#include "FuelAirInputs.h"
#include "NarrowBodyFields.h"
#include "PneumaticSystemOut.h"
#include "SdBleedFields.h"
#include "SdCondFields.h"
#include "SdPageData.h"

using namespace sdpage;
namespace cd = sdpage::cond;

namespace {
using A = PneumaticArea;
// Start of the zone control's outputs in the block; the member offsets below are added to it.
constexpr std::size_t kEcs = A::kOffset + offsetof(A, ecs);
constexpr std::size_t kNarrowArea = narrow_body_fields::kConditioning;
}  // namespace

// Replaces the temperatures and trim positions by the invalid value when the zone control's valid
// byte is 0. The valves, bleed sides and flags are copied without that gate.
void DmcSd::BuildCondPage() {
    BeginPage(kCond);
    SdPageData& r = *sd_;
    const auto* block = static_cast<const unsigned char*>(block_);
    const bool valid = block[kEcs + offsetof(EcsOutputArea, valid)] != 0;
    // While the zone control's data are not valid the record holds -1.
    const auto Value = [&](std::size_t at) {
        return valid ? ToFloat(GetField<double>(block, at)) : cd::kInvalid;
    };
    // The source steps by 8 for doubles and the record by 4 for floats: zone 2 is read at +16 and
    // written at +8.
    for (int z = 0; z < cd::kZones; ++z)
        Set<float>(r, cd::kZone + 4 * z, Value(kEcs + offsetof(EcsOutputArea, zoneTemperature) + 8 * z));
    Bytes(r)[cd::kValid] = valid ? 1 : 0;
    // Duct temperatures step by 8 although a float takes 4, which leaves room between them; the
    // positions below use the same step.
    for (int c = 0; c < cd::kControls; ++c)
        Set<float>(r, cd::kDuct + 8 * c, Value(kEcs + offsetof(EcsOutputArea, circuitTemperature) + 8 * c));
    for (int c = 0; c < cd::kControls; ++c)
        Set<float>(r, cd::kPosition + 8 * c, Value(kEcs + offsetof(EcsOutputArea, trimValve) + 8 * c));
    // Not passed through Value, so the valve states stay those of the model even while the
    // temperatures show as invalid.
    for (int k = 0; k < 3; ++k)
        Set<std::int32_t>(r, cd::kHotAirValve + 4 * k,
                          GetField<std::int32_t>(block, kEcs + offsetof(EcsOutputArea, hotAirValve) + 4 * k));
    unsigned char* out = Bytes(r);
    for (int e = 0; e < 2; ++e) {
        const std::size_t side = A::kOffset + offsetof(A, bleed) + sizeof(BleedSideRecord) * e;
        const std::size_t to = cd::kBleed + 12 * e;
        // Eight bytes take temperature and pressure together, which relies on the pressure
        // following the temperature directly in BleedSideRecord.
        std::memcpy(out + to, block + side + offsetof(BleedSideRecord, temperature), 8);
        // Strict comparisons here and below: a value on its limit gives 0, and so does a NaN,
        // because it compares false.
        out[to + 8] = GetField<float>(block, side + offsetof(BleedSideRecord, temperature)) < cd::kBleedTemperatureHigh;
        out[to + 9] = GetField<float>(block, side + offsetof(BleedSideRecord, pressure)) > bleed::kBleedPressureLow;
    }
    out[cd::kManifold] = block[kEcs + offsetof(EcsOutputArea, hotAir1Available)];
    out[cd::kManifold + 1] = block[kEcs + offsetof(EcsOutputArea, hotAir2Available)];
    // Takes the first of the two pack bytes; the second is not used on this page.
    out[cd::kColdAir] = block[A::kOffset + offsetof(A, packFlowing)];
    // The selector is spread over three flags, at most one of them set: 7 sets the first, 0 the
    // second, 1 the third. Another value, such as 3, leaves all three at 0.
    const std::uint32_t selector = GetField<std::uint32_t>(block, fuelair_inputs::kVentilationOffNormMax);
    out[cd::kVentilation] = selector == 7;
    out[cd::kVentilation + 1] = selector == 0;
    out[cd::kVentilation + 2] = selector == 1;
}

// No conversion and no validity test: the block's area must already have the layout of the record,
// and a change on one side needs the same change on the other.
void DmcSd::BuildNarrowCondPage() {
    BeginPage(kNarrowCond);
    std::memcpy(Bytes(*sd_) + cd::narrow::kArea, static_cast<const unsigned char*>(block_) + kNarrowArea,
                cd::narrow::kAreaSize);
}
