// The SD formatter over shared-memory inputs of any bytes: the ECAM control
// panel key and the aircraft type from the input's first bytes, then chunks
// of the input over the warning logic's call-up words, the fault reporter's
// lists (levels, status lists, two-entry list, breakers), the flight-phase,
// slat/flap, engine, door, APU and panel fields the page selection reads,
// the hydraulic, gear, brake and flight-control areas the builders copy;
// a few steps of the formatter on its own record follow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "GenericBlockMap.h"
#include "SdPageData.h"

namespace {
constexpr struct {
    std::size_t begin, end;
} kRanges[] = {
    {52256, 52500},    // flight phases, call-up words, CLR, status lines
    {146624, 157004},  // the fault reporter's lists
    {44270, 44450},    // slats, flaps, flight-control check
    {47200, 47900},    // APU available, thrust levers
    {50184, 50210},    // wide-body doors
    {58680, 58710},    // the clock
    {60590, 60790},    // FADEC bytes
    {75944, 82120},    // bus 3
    {96560, 97800},    // panel areas
    {98800, 98812},    // landing capability, fit
    {158600, 158612},  // narrow-body weight computer
    {159230, 159260},  // narrow-body doors
    {169360, 170020},  // narrow-body batteries, panels, start selector
    {60544, 60896},    // FADEC output areas
    {98540, 98820},    // narrow-body engine bytes, engine type word
    {159330, 159420},  // narrow-body start pressures
    {48168, 48450},    // the fuel system's pump words, temperatures and jettison
    {158560, 158960},  // the narrow-body fuel data area
    {48800, 49190},    // gear positions, wheels, autobrake words
    {58848, 59152},    // the hydraulic systems' HYD page columns
    {59552, 60040},    // the landing-gear output area
    {61060, 61400},    // the flight-control concentrators' bytes and page area
    {158992, 159150},  // the narrow-body hydraulic area
    {159630, 160430},  // narrow-body brakes, spoilers, flight-control area
    {49192, 49943},    // the pneumatic area: cabin, bleed, packs, zones
    {98400, 98449},    // the oxygen levels
    {159264, 159640},  // the narrow-body bleed area
    {160212, 160310},  // the narrow-body packs and conditioning
    {58587, 58591},    // wing anti-ice
    {97352, 97372},    // ventilation selector, oxygen flag
    {169520, 169530},  // narrow-body oxygen flag
    {5998, 6000},      // the flashers
};

struct Rig {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    DisplaySystemData data;
    SdPageData record{};
    DmcSd formatter{0, block.data(), &data};
    Rig() { formatter.SetDisplayRecord(&record); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    if (size < 6) return 0;
    std::int32_t key;
    std::memcpy(&key, data, sizeof key);
    rig.data.ecamPanel.keyWord = key;
    static constexpr std::int32_t kTypes[4] = {dmc::kZ26Wiring, dmc::kZ15Wiring, dmc::kZ28Wiring, dmc::kNoWiring};
    rig.data.wiring = kTypes[data[4] % 4];
    rig.data.narrowBody = rig.data.wiring == dmc::kZ15Wiring ? 1 : 0;
    rig.data.firstValidDmc = data[5] % 4;  // 3: no DMC of these
    rig.data.ground = data[5] >> 7;
    unsigned char* block = rig.block.data();
    std::size_t range = 0;
    for (std::size_t i = 6; i + 2 < size; i += 66) {
        const auto& r = kRanges[range++ % (sizeof kRanges / sizeof kRanges[0])];
        const std::size_t span = r.end - r.begin;
        const std::size_t at = r.begin + (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % span;
        const std::size_t n = std::min<std::size_t>({64, size - i - 2, r.end - at});
        std::memcpy(block + at, data + i + 2, n);
    }
    for (int step = 0; step < 4; ++step) rig.formatter.Iterate(0, 0, 1.0 / 60.0);
    rig.formatter.ResetFaultLevels();
    return 0;
}
