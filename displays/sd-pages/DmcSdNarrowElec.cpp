// The narrow-body ELEC page builder: the narrow-body electrical area turned
// into display fields with the range checks that decide their colours.
#include <cstring>

#include "BlockField.h"
#include "DmcSd.h"
#include "GenericBlockMap.h"
#include "NarrowBodyFields.h"
#include "NarrowBusTable.h"
#include "SdPageData.h"
#include "UndercarriageOut.h"
#include "Z26_ApuOut.h"
#include "Z26_EnginesOut.h"

using namespace sdpage;

namespace {
// The narrow-body electrical area and the aircraft-state bytes it reads.
namespace nf = narrow_body_fields;
constexpr std::size_t kWordA = nf::kLineWordA, kWordB = nf::kLineWordB;
constexpr std::size_t kBuses = nf::kElecBuses;             // 14 bytes
constexpr std::size_t kGenerators = nf::kElecGenerators;   // three 40-byte groups
constexpr std::size_t kIdgs = nf::kIdgs;                   // two 24-byte groups
// One row per battery, 24 bytes apart, with the second value 8 bytes after the first.
constexpr std::size_t kBatteries[2][2] = {{nf::kBatteries, nf::kBatteries + 8},
                                          {nf::kBatteries + 24, nf::kBatteries + 32}};  // volts, amps
constexpr std::size_t kBatterySwitch[2] = {nf::kBattery1, nf::kBattery2};
constexpr std::size_t kTrs = nf::kTrs;  // three 24-byte groups: volts, amps
constexpr std::size_t kEssTrValid = nf::kEssTrValid;
constexpr std::size_t kGeneratorLineKeys = nf::kGeneratorLineKeys;  // GEN 1, GEN 2
constexpr std::size_t kApuGenShown = apu_out::kAvailable;
constexpr std::size_t kEngineRunning[2] = {engines_out::kEngine1Running, engines_out::kEngine2Running};
constexpr std::size_t kOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, nose);
constexpr std::size_t kExternal1 = nf::kExternalPower1, kExternal2 = nf::kExternalPower2;
// The powered bytes of bus records 3 and 5 as the page counts them (from DC 2).
constexpr std::size_t kBusRecord3 = NarrowBusPowered(kNarrowBusAcEssShed);
constexpr std::size_t kBusRecord5 = NarrowBusPowered(kNarrowBusDcEssShed);

// Record offsets.
constexpr std::size_t kRecordWordA = 56;
// The groups are packed by hand. The 14 bus bytes end at 73 and single flags run from 76 to 90.
// Three 32-byte generator groups fill 92 to 187, two 20-byte IDG groups 188 to 227, two 16-byte
// battery groups 232 to 263 and three TR groups 264 to 311, just below flags 312 and 313. A longer
// group would overwrite its neighbour.
constexpr std::size_t kRecordBuses = 60;
constexpr std::size_t kRecordGenerators = 92;
constexpr std::size_t kRecordIdgs = 188;
constexpr std::size_t kRecordBatteries = 232;
constexpr std::size_t kRecordTrs = 264;
}  // namespace

void DmcSd::BuildNarrowElecPage() {
    BeginPage(kNarrowElec);
    SdPageData& r = *sd_;
    unsigned char* rec = Bytes(r);
    const auto* g = static_cast<const unsigned char*>(block_);
    auto d = [this](std::size_t at) { return GetField<double>(block_, at); };
    const bool onGround = g[kOnGround] != 0;
    // The two 2-byte words sit side by side in 56 to 59, directly before the bus bytes.
    std::memcpy(rec + kRecordWordA, g + kWordA, 2);
    std::memcpy(rec + kRecordWordA + 2, g + kWordB, 2);
    std::memcpy(rec + kRecordBuses, g + kBuses, 14);
    // The third 40-byte generator group, the same one the loop below reaches with i = 2.
    const std::size_t apu = kGenerators + 80;
    // Needs the group's byte 33 and both doubles above 100.0; exactly 100.0 is not enough.
    const bool supplying = g[apu + 33] && d(apu + 0) > 100.0 && d(apu + 24) > 100.0;
    rec[76] = g[kApuGenShown];
    rec[77] = rec[80] = supplying ? 1 : 0;
    rec[78] = onGround && g[kExternal1] ? 1 : 0;
    // External 1 counts for both flags, external 2 for this one only, and neither counts in the
    // air. On the ground with just external 2, rec[78] is 0 and rec[79] is 1.
    rec[79] = onGround && (g[kExternal2] || g[kExternal1]) ? 1 : 0;
    rec[81] = g[nf::kGalleyShed];
    rec[83] = onGround ? 0 : 1;
    // Inverted: 1 means the bus record is not powered, as in rec[312].
    rec[85] = g[kBusRecord3] ? 0 : 1;
    rec[86] = g[nf::kLandingRecoverySupply];
    rec[87] = g[nf::kEmergencyGenerator1];
    rec[88] = g[nf::kEmergencyGenerator2];
    rec[89] = g[nf::kElecCopied2];
    rec[90] = g[nf::kElecCopied2 + 1];
    for (int i = 0; i < 3; ++i) {
        const std::size_t src = kGenerators + 40 * static_cast<std::size_t>(i);
        unsigned char* out = rec + kRecordGenerators + 32 * static_cast<std::size_t>(i);
        // The doubles at 24, 8 and 0 are handed over in that order, not in memory order. The one
        // at 16 bypasses SetAcParameters and is stored as a float at out + 24.
        SetAcParameters(d(src + 24), d(src + 8), d(src + 0), out);
        const float copy = ToFloat(d(src + 16));
        std::memcpy(out + 24, &copy, sizeof copy);
        out[28] = g[src + 32];
        // kGeneratorLineKeys covers GEN 1 and GEN 2 only, so the third group must not index it and
        // uses the supplying result instead.
        out[29] = i < 2 ? (g[src + 33] && g[kGeneratorLineKeys + static_cast<std::size_t>(i)] ? 1 : 0)
                        : (g[kApuGenShown] && supplying ? 1 : 0);
    }
    for (int s = 0; s < 2; ++s) {
        const std::size_t src = kIdgs + 24 * static_cast<std::size_t>(s);
        unsigned char* out = rec + kRecordIdgs + 20 * static_cast<std::size_t>(s);
        const float temperature = ToFloat(d(src)), rise = ToFloat(d(src + 8));
        std::memcpy(out, &temperature, 4);
        // The second float goes to offset 8; bytes 4 to 7 of the group are not written here.
        std::memcpy(out + 8, &rise, 4);
        out[12] = g[kEngineRunning[s]];
        for (int b = 0; b < 4; ++b) out[13 + b] = g[src + 16 + static_cast<std::size_t>(b)];
    }
    // Writes one 16-byte group: volts, their state, amps, their state.
    auto values = [&](std::size_t at, float volts, std::int32_t vState, float amps, std::int32_t aState) {
        Set(r, at, volts);
        Set(r, at + 4, vState);
        Set(r, at + 8, amps);
        Set(r, at + 12, aState);
    };
    for (int b = 0; b < 2; ++b) {
        const float v = ToFloat(d(kBatteries[b][0])), a = ToFloat(d(kBatteries[b][1]));
        // With the battery switch off the volts become -1, yet the state is still judged on the
        // measured value: 28.0 V and 0 A give -1, 1, 0 and 1. The limits are strict, so 25.0 V and
        // 31.0 V give 5.
        values(kRecordBatteries + 16 * static_cast<std::size_t>(b), g[kBatterySwitch[b]] ? v : -1.0f,
               v > 25.0f && v < 31.0f ? 1 : 5, a, a < 5.0f ? 1 : 5);
    }
    for (int t = 0; t < 3; ++t) {
        const std::size_t src = kTrs + 24 * static_cast<std::size_t>(t);
        const float v = ToFloat(d(src)), a = ToFloat(d(src + 8));
        // Unlike the battery limits, 24.0 and 31.0 count as in range. 28 V with 1 A gives states 1
        // and 5.
        std::int32_t vState = v >= 24.0f && v <= 31.0f ? 1 : 5, aState = a > 2.0f ? 1 : 5;
        // Overrides both range checks for the third TR; its values are still written.
        if (t == 2 && !g[kEssTrValid]) vState = aState = 2;
        values(kRecordTrs + 16 * static_cast<std::size_t>(t), v, vState, a, aState);
    }
    rec[312] = g[kBusRecord5] ? 0 : 1;
    rec[313] = g[nf::kElecCopied1];
}
