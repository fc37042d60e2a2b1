// The BLEED page builders: the wide body from the pneumatic system's area,
// the narrow body from its own bleed area.
#include <cstddef>
#include <cstring>

#include "BlockField.h"
#include "DmcSd.h"
#include "GenericBlockMap.h"
#include "NarrowBodyFields.h"
#include "PneumaticSystemOut.h"
#include "SdBleedFields.h"
#include "SdPageData.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_IceProtOut.h"

using namespace sdpage;
namespace bl = sdpage::bleed;

namespace {
using A = PneumaticArea;
// Turns an offset within PneumaticArea into one within the whole block. Reading with a bare member
// offset would hit unrelated data.
std::size_t At(std::size_t member) { return A::kOffset + member; }

// Narrow body.
constexpr std::size_t kNarrowArea = narrow_body_fields::kBleedArea;
constexpr std::size_t kNarrowSide = narrow_body_fields::kBleedSides;
constexpr std::size_t kNarrowExtra = narrow_body_fields::kBleedExtra;
constexpr std::size_t kNarrowPacks = narrow_body_fields::kPacks;
constexpr std::size_t kNarrowPackInts[3] = {narrow_body_fields::kPackWord1, narrow_body_fields::kPackWord2,
                                            narrow_body_fields::kPackWord3};
constexpr std::size_t kNarrowMode = narrow_body_fields::kPackMode;
// The second engine's byte lies one engine stride after the first, so the table depends on both
// engines having the same layout.
constexpr std::size_t kEngineRunning[2] = {engines_out::kEngine1Running,
                                           engines_out::kEngine1Running + EngineOutputArea::kStride};
}  // namespace

// Valve v's state from its two position bytes: in transit while they
// disagree, else open or closed in the direction of its duct.
int DmcSd::BleedValveState(const void* block, int v) {
    // Two bytes per valve, packed without gaps: valve 3 uses bytes 6 and 7 of the array.
    const auto* b = static_cast<const unsigned char*>(block) + At(offsetof(A, engineBleedValve)) + 2 * v;
    // Compared as true or false, not by value, so 1 and 2 agree. Past this line both bytes say the
    // same, and testing b[1] alone is enough.
    if ((b[0] != 0) != (b[1] != 0)) return 10;
    // The drawing direction is part of the code: the two HP valves and the cross bleed give 3 open
    // and 4 closed, the others 1 and 2. Bytes 1 and 1 on the cross bleed give 3; bytes 1 and 0
    // give 10 on any valve.
    const bool horizontal = v == bl::kEngine1Hp || v == bl::kEngine2Hp || v == bl::kCrossBleed;
    if (horizontal) return b[1] ? 3 : 4;
    return b[1] ? 1 : 2;
}

void DmcSd::BuildBleedPage() {
    BeginPage(kBleed);
    SdPageData& r = *sd_;
    const auto* block = static_cast<const unsigned char*>(block_);
    // Converts the model's double values to the floats of the record, one node per duct, so the
    // order of the nodes must match that of the ducts.
    for (int d = 0; d < bl::kDucts; ++d) {
        const std::size_t node = At(offsetof(A, node)) + sizeof(PneumaticNode) * d;
        const std::size_t to = bl::kDuct + bl::kDuctStride * d;
        Set<float>(r, to, ToFloat(GetField<double>(block, node + offsetof(PneumaticNode, temperature))));
        Set<float>(r, to + bl::kDuctPressure, ToFloat(GetField<double>(block, node + offsetof(PneumaticNode, pressure))));
        // Set for forward flow alone; zero or negative flow gives 0.
        Bytes(r)[to + bl::kDuctFlag] = GetField<double>(block, node + offsetof(PneumaticNode, flow)) > 0.0 ? 1 : 0;
    }
    // Each state takes a 32-bit word, hence the step of 4.
    for (int v = 0; v < bl::kValves; ++v) Set<std::int32_t>(r, bl::kValve + 4 * v, BleedValveState(block_, v));
    unsigned char* out = Bytes(r);
    out[bl::kIpPort] = block[At(offsetof(A, ipPortPressurised))];
    out[bl::kIpPort + 1] = block[At(offsetof(A, ipPortPressurised)) + 1];
    out[bl::kApuShown] = block[At(offsetof(A, apuAbove70))];
    out[bl::kGndShown] = block[At(offsetof(A, alwaysZero))];
    // Needs both ground bytes; with one side still in the air it is 0.
    out[bl::kBothOnGround] = block[undercarriage_fields::kOnGround] && block[undercarriage_fields::kOnGround + 1] ? 1 : 0;
    for (int e = 0; e < 2; ++e) out[bl::kEngineRunning + e] = block[kEngineRunning[e]];
    for (int p = 0; p < 2; ++p) {
        const std::size_t pack = At(offsetof(A, pack)) + sizeof(PackRecord) * p;
        // The order of this array is the layout of the pack's record: bypass valve at +0, flow at
        // +4, compressor outlet temperature at +8 and outlet temperature at +12. A reordered entry
        // would land in another field.
        const float fields[4] = {ToFloat(GetField<double>(block, pack + offsetof(PackRecord, bypassValve))),
                                 ToFloat(GetField<double>(block, pack + offsetof(PackRecord, flow))),
                                 ToFloat(GetField<double>(block, pack + offsetof(PackRecord, compressorOutletTemperature))),
                                 ToFloat(GetField<double>(block, pack + offsetof(PackRecord, outletTemperature)))};
        std::memcpy(out + bl::kPack + bl::kPackStride * p, fields, sizeof fields);
    }
    // Each side fills ten bytes: temperature at +0, pressure at +4 and one flag for each at +8 and
    // +9.
    for (int e = 0; e < 2; ++e) {
        const std::size_t side = At(offsetof(A, bleed)) + sizeof(BleedSideRecord) * e;
        const std::size_t to = bl::kBleedTemperature + bl::kBleedStride * e;
        // Copied bit for bit; a value that is no number is neither low nor high.
        std::memcpy(out + to, block + side + offsetof(BleedSideRecord, temperature), 4);
        std::memcpy(out + to + 4, block + side + offsetof(BleedSideRecord, pressure), 4);
        const float t = GetField<float>(block, side + offsetof(BleedSideRecord, temperature));
        const float pa = GetField<float>(block, side + offsetof(BleedSideRecord, pressure));
        // Here 1 means below the high limit, and in the next line above the low limit. Both tests
        // are strict, so a value exactly on its limit gives 0.
        out[to + 8] = t < bl::kBleedTemperatureHigh ? 1 : 0;
        out[to + 9] = pa > bl::kBleedPressureLow ? 1 : 0;
    }
    for (int s = 0; s < 2; ++s) out[bl::kWingAntiIce + s] = block[IceProtectionArea::kOffset + offsetof(IceProtectionArea, wingValveOpen) + s];
}

// Copies the whole bleed area first and then corrects it in place. The steps below read values
// back from the record, so they must follow the copy.
void DmcSd::BuildNarrowBleedPage() {
    BeginPage(kNarrowBleed);
    unsigned char* out = Bytes(*sd_);
    const auto* block = static_cast<const unsigned char*>(block_);
    std::memcpy(out + bl::narrow::kArea, block + kNarrowArea, bl::narrow::kAreaSize);
    // The source uses 1 and 2 for every valve; those drawn horizontally need 3 and 4. Other values
    // pass unchanged, so 10 stays 10. The mapping relies on a fresh copy, since it overwrites its
    // own input.
    for (std::size_t at : bl::narrow::kHorizontalValves) {
        const std::int32_t v = Get<std::int32_t>(*sd_, at);
        Set<std::int32_t>(*sd_, at, v == 1 ? 3 : (v == 2 ? 4 : v));
    }
    // The two sides lie 12 bytes apart, in the block as in the record.
    for (int s = 0; s < 2; ++s) {
        out[bl::narrow::kSideByte + 12 * s] = block[kNarrowSide + 12 * s];
        // Derived from the pressure already in the record, not from the block; a pressure equal to
        // the limit gives 0.
        out[bl::narrow::kPressureNormal + 12 * s] =
            Get<float>(*sd_, bl::narrow::kSidePressure + 12 * s) > bl::kBleedPressureLow ? 1 : 0;
    }
    for (int e = 0; e < 2; ++e) out[bl::narrow::kEngineRunning + e] = block[kEngineRunning[e]];
    out[bl::narrow::kExtra] = block[kNarrowExtra];
    out[bl::narrow::kExtra + 1] = block[kNarrowExtra + 1];
    // A raw copy of 32 bytes, so both ends must share one layout.
    std::memcpy(out + bl::narrow::kPackBlock, block + kNarrowPacks, 32);
    // These words are scattered in the block, so they are fetched one by one. Entry k of the
    // source table belongs to entry k of kPackInts, and the two lists must keep the same order.
    for (int k = 0; k < 3; ++k)
        Set<std::int32_t>(*sd_, bl::narrow::kPackInts[k], GetField<std::int32_t>(block, kNarrowPackInts[k]));
    Set<std::int32_t>(*sd_, bl::narrow::kModeInt, GetField<std::int32_t>(block, kNarrowMode));
}
