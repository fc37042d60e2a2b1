// The GPWS terrain look-ahead reading the grids that the terrain program
// writes in "TrnShmSpace": the input gives the aircraft's cell, the 25
// coarse tiles the look-ahead scans, the fine cells around the aircraft's
// cell and a second cell taken in the middle of the sweeps, then the GPWS's
// fields of the generic block (position, heading, ground speed, altitude,
// bus 1, panel keys, gear, options). The computer runs three sweeps.
// Links navsensors.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "CTrnShm.h"
#include "GenericBlockMap.h"
#include "GlareShieldPanelArea.h"
#include "TerrainBlockMap.h"
#include "Z26_Gpws.h"

namespace {
namespace tb = TerrainBlock;

struct Span {
    std::size_t begin, end;
};
constexpr Span kRead[] = {
    {2137, 2138},     // freeze
    {42608, 42616},   // altitude
    {42656, 42664},   // heading
    {43352, 43360},   // ground speed
    {43472, 43528},   // position
    {48512, 48520},   // nearest airport
    {48744, 48745},   // terrain data live
    {49109, 49111},   // main gear on ground
    {49147, 49148}, {59552, 59553},  // gear interface unit
    {50512, 50516},   // pitch mode
    {51024, 51025},   // FMGC
    {51508, 51512}, {51521, 51522},  // glideslope
    {52260, 52264},   // FMGS phase
    {55312, 55313},   // AC 1
    {57528, 57560},   // annunciator supplies
    {62621, 62622}, {62653, 62654}, {62808, 62812},  // flaps
    {63592, 63592 + 6176},  // bus 1
    {97466, 97473}, {97495, 97496}, {97502, 97503}, {97667, 97668},
    {glareshield::KeyOffset(0, glareshield::kGlideSlope), glareshield::KeyOffset(0, glareshield::kGlideSlope) + 1},
    {glareshield::KeyOffset(1, glareshield::kGlideSlope), glareshield::KeyOffset(1, glareshield::kGlideSlope) + 1},
    {97788, 97792},   // aural cancel
    {99144, 99145},   // terrain option
};

// The blocks of this process's own namespace, set before the computer attaches them.
struct Namespace {
    Namespace() {
        const std::string name = "fuzz" + std::to_string(getpid()) + "_";
        setenv("VELTRANE_SHM_NAMESPACE", name.c_str(), 1);
    }
};

struct Computer {
    Namespace ns;
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    Z26_Gpws gpws{block};
};

// Copies up to n input bytes to the destination, zeroing what the input does not reach.
std::size_t Fill(unsigned char* to, std::size_t n, const std::uint8_t* data, std::size_t size, std::size_t at) {
    const std::size_t k = at < size ? std::min(n, size - at) : 0;
    if (k) std::memcpy(to, data + at, k);
    std::memset(to + k, 0, n - k);
    return at + k;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Computer* computer = new Computer;
    static CTrnShm* terrain = new CTrnShm;
    if (!terrain->IsValid() || !computer->gpws.HasTerrainBlock()) return 0;
    auto* t = static_cast<unsigned char*>(terrain->GetView());
    std::size_t at = Fill(t + tb::kAircraftRow, 8, data, size, 0);
    std::int32_t cell[2];
    std::memcpy(cell, t + tb::kAircraftRow, sizeof cell);
    for (int t1 = 6; t1 <= 10; ++t1)
        at = Fill(t + tb::CoarseRecord(t1, 6, 0, 0), 5 * tb::kCoarseSecondStride, data, size, at);
    for (long r = static_cast<long>(cell[0]) - 2; r <= static_cast<long>(cell[0]) + 3; ++r) {
        if (r < 0 || r >= tb::kFineGridSide) continue;
        for (long c = static_cast<long>(cell[1]) - 2; c <= static_cast<long>(cell[1]) + 3; ++c)
            if (c >= 0 && c < tb::kFineGridSide)
                at = Fill(t + tb::FineRecord(static_cast<int>(r), static_cast<int>(c)), tb::kGridRecordSize, data,
                          size, at);
    }
    unsigned char second[8];
    at = Fill(second, sizeof second, data, size, at);
    auto* bytes = static_cast<unsigned char*>(computer->block);
    std::memset(bytes, 0, GenericBlock::kSize);
    for (const Span& s : kRead) at = Fill(bytes + s.begin, s.end - s.begin, data, size, at);
    constexpr double kDt = 4.0 / 60.0;
    for (int step = 1; step <= 75; ++step) {
        if (step == 38) std::memcpy(t + tb::kAircraftRow, second, sizeof second);
        computer->gpws.Iterate(kDt);
    }
    return 0;
}
