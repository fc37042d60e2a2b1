// The MCDU procedure and data pages under keys and scratch-pad texts of any
// bytes (the key record another program writes): the input picks the page
// (DEPARTURE, the ARRIVAL family, CO RTE, FLT PLAN SAVE, A/C STATUS, RAD NAV,
// SEC INDEX, VERT REV, STEP ALTS, ALTERNATE, ALTN CO RTE, FIX INFO, both
// plans), the INIT airports and alternate, the revised slot, the UTC time and
// the fit, then key codes (also
// outside 0-16) with texts up to 25 characters. A second part of the input
// is written as a company-route file of the routes folder that CO RTE lists
// and reads. After every step both plans stay whole. The navigation files
// are whatever the path slots name (none here: every list is empty or
// missing). Links mcdu and fmsmanagement.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "CDualFmc.h"
#include "CMcduBasePage.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "FmsInputBlock.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "McduFuzzRig.h"
#include "McduKeyRecord.h"
#include "StartupPause.h"
#include "TextFunctions.h"
#include "WayPointRecord.h"

namespace {

constexpr int kPages[] = {28, 80, 34, 98, 54, 55, 56, 57, 83, 84, 85, 97, 46, 77, 33, 10000, 23,
                          37, 50, 102, 51, 101, 69, 99, 70, 45};
constexpr const char* kAlternates[] = {"EDDF", "ZZZZ", "", "EHA", "EGLLX"};
constexpr const char* kPairs[] = {"EGLL/EHAM", "EHAM/EGLL", "ZZZZ/EHAM", "EGLL", "/", ""};

void NoPause(int) {}

struct Rig {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    CDualFmc* fmc = nullptr;
    std::string folder;
    Rig() {
        SetStartupPause(NoPause);
        char pattern[] = "/tmp/procedurepages_fuzz_XXXXXX";
        if (const char* made = mkdtemp(pattern)) folder = made;
        auto* slots = static_cast<char*>(block) + PathSlotArea::kOffset;
        CopyText(slots + offsetof(PathSlotArea, companyRoutes), folder.c_str(), GenericBlock::kPathSlotSize);
        LogToOwnFolder(block);
        fmc = new CDualFmc(block, 0);
    }
    FmsInputBlock& Input() {
        return *reinterpret_cast<FmsInputBlock*>(static_cast<unsigned char*>(block) + FmsInputBlock::kOffset);
    }
    McduKeyRecord& Keys() {
        return *reinterpret_cast<McduKeyRecord*>(static_cast<unsigned char*>(block) + McduKeyRecord::kWideBodyOffset);
    }
};

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
};

void CheckWhole(CRouteManager& plan) {
    const int count = plan.GetWayPointCount();
    if (count < 0 || count > CRouteManager::kSlots) std::abort();
    for (int slot = 0; slot < count; ++slot) {
        waypoint w{};
        if (!plan.GetWayPointInfo(slot, &w)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    static Rig* rig = new Rig;
    CDualFmc& fmc = *rig->fmc;
    Reader in{input, size};
    FmsInputBlock& block = rig->Input();
    block.mcdu1Active = block.mcdu2Active = 1;
    block.latitude = 51.47;
    block.longitude = -0.45;
    for (FmsIrsRecord& irs : block.irs) irs.powered = 1;
    for (int i = 0; i < 200 && !fmc.IsPowered(); ++i) fmc.Update(0.05);
    // A route file of the pair: the first length byte gives its size.
    const std::size_t fileSize = static_cast<std::size_t>(in.Byte()) * 16;
    {
        std::ofstream out(rig->folder + "/EGLL_EHAM_FUZZ.Flp", std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < fileSize && in.at < in.size; ++i) out.put(static_cast<char>(in.Byte()));
    }
    FmcSharedData& d = fmc.Active().data;
    const char* pair = kPairs[in.Byte() % (sizeof kPairs / sizeof kPairs[0])];
    CopyText(d.FromTo.Text, pair, sizeof d.FromTo.Text);
    d.FromTo.Valid = in.Byte() & 1;
    CopyText(d.Origin, pair, sizeof d.Origin);
    CopyText(d.Destination, std::strchr(pair, '/') ? std::strchr(pair, '/') + 1 : "", sizeof d.Destination);
    const char* alternate = kAlternates[in.Byte() % (sizeof kAlternates / sizeof kAlternates[0])];
    CopyText(d.Altn.Text, alternate, sizeof d.Altn.Text);
    d.Altn.Valid = 1;
    d.VerticalRevisionSlot = static_cast<std::int8_t>(in.Byte());
    std::int32_t utc = 0;
    for (int i = 0; i < 4; ++i) utc = static_cast<std::int32_t>(static_cast<std::uint32_t>(utc) << 8 | in.Byte());
    std::memcpy(static_cast<char*>(rig->block) + GenericBlock::kSimUtcTime, &utc, sizeof utc);
    CMcduBasePage::SetFitWord(in.Byte() % 16);
    block.fmgsPhase = in.Byte() % 9;
    d.McduSubsystem[0] = 1;
    fmc.Mcdu(0).SetPageId(kPages[in.Byte() % (sizeof kPages / sizeof kPages[0])]);
    McduKeyRecord& keys = rig->Keys();
    CRouteManager& plan = fmc.Active().route;
    while (in.at < in.size) {
        const std::uint8_t code = in.Byte();
        const int length = in.Byte() % 26;
        std::memset(keys.scratchPadText, 0, sizeof keys.scratchPadText);
        for (int i = 0; i < length && i < 25; ++i) keys.scratchPadText[i] = static_cast<char>(in.Byte());
        keys.keyCode = code % 20;
        keys.functionKey = code >= 240 ? code % 12 : 0;
        fmc.Update(0.05);
        keys.keyCode = 0;
        keys.functionKey = 0;
        fmc.Update(0.05);
        CheckWhole(plan);
        CheckWhole(fmc.Secondary().route);
    }
    CMcduBasePage::SetFitWord(8);
    return 0;
}
