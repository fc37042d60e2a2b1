// The MCDU data, monitor, look-up, print and maintenance pages under key
// records of any bytes (the record another program writes) and a debug area
// of any bytes (twenty lines the models write, unterminated or not, and any
// page count): the input picks the page (DATA INDEX 1/2 and 2/2, AIRPORTS,
// the position and IRS monitors, the four look-ups, FIX INFO, PRINT, STATUS,
// ACARS, NO FUNCTION, the CFDS system, DEBUG and CMS pages), the position
// (also NaN and 99) and the IRS records, the phase and the debug area, then
// key codes (also outside 0-16) with texts up to 25 characters. After every
// step the plan stays whole. The log folder is a long path that no report
// fits into. Links mcdu and fmsmanagement.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "CDualFmc.h"
#include "McduFuzzRig.h"
#include "CMcduBasePage.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "FmsInputBlock.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "McduKeyRecord.h"
#include "StartupPause.h"
#include "TextFunctions.h"
#include "WayPointRecord.h"

namespace {

struct PageChoice {
    int subsystem;
    int id;
};
constexpr PageChoice kPages[] = {{1, 14}, {1, 29}, {1, 16}, {1, 32}, {1, 30}, {1, 31}, {1, 15}, {1, 38},
                                 {1, 39}, {1, 40}, {1, 45}, {1, 60}, {1, 75}, {1, 72}, {1, 41}, {4, 1001},
                                 {4, 1002}, {4, 1003}, {4, 1004}, {4, 1005}, {4, 1006}, {4, 1007}, {4, 1011},
                                 {4, 1013}, {4, 1015}, {4, 1016}, {4, 1018}, {4, 48}, {4, 49}, {4, 52}};

double Position(std::uint8_t code, double normal) {
    switch (code % 6) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return 99.0;
        case 2: return -181.0;
        case 3: return 179.95;
        default: return normal;
    }
}

// The log folder slot filled to its last byte: a report path that cannot fit.
struct Rig : McduFuzzRig {
    Rig()
        : McduFuzzRig([](char* slots) {
              std::memset(slots + offsetof(PathSlotArea, logFilePath), 'x', GenericBlock::kPathSlotSize - 1);
          }) {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    static Rig* rig = new Rig;
    CDualFmc& fmc = *rig->fmc;
    fuzz::Bytes in(input, size);
    FmsInputBlock& block = rig->Input();
    block.mcdu1Active = block.mcdu2Active = 1;
    block.latitude = 51.47;
    block.longitude = -0.45;
    for (FmsIrsRecord& irs : block.irs) irs.powered = 1;
    for (int i = 0; i < 200 && !fmc.IsPowered(); ++i) fmc.Update(0.05);
    block.latitude = Position(in.Byte(), 51.47);
    block.longitude = Position(in.Byte(), -0.45);
    block.groundSpeed = static_cast<float>(in.Byte()) * 2.0f;
    block.clockTime = static_cast<std::uint32_t>(in.Byte()) * 1000u;
    for (FmsIrsRecord& irs : block.irs) {
        irs.latitude = Position(in.Byte(), 51.47);
        irs.longitude = Position(in.Byte(), -0.45);
        irs.irsValid = in.Byte() & 1;
        irs.trackValid = in.Byte() & 1;
        irs.heading = static_cast<float>(static_cast<std::int8_t>(in.Byte())) * 4.0f;
        irs.figureOfMerit = in.Byte() == 7 ? std::numeric_limits<float>::quiet_NaN() : 0.05f;
    }
    block.fmgsPhase = in.Byte() % 10;
    // The debug area: twenty lines and the page count, bytes as they come.
    auto* area = static_cast<std::uint8_t*>(rig->block) + GenericBlock::kDebugLines;
    for (std::size_t i = 0; i < GenericBlock::kDebugPageAreaEnd - GenericBlock::kDebugLines; ++i) area[i] = in.Byte();
    FmcSharedData& d = fmc.Active().data;
    const PageChoice page = kPages[in.Byte() % (sizeof kPages / sizeof kPages[0])];
    d.McduSubsystem[0] = page.subsystem;
    d.SelectedIrs = static_cast<std::int8_t>(in.Byte());
    fmc.Mcdu(0).SetPageId(page.id);
    McduKeyRecord& keys = rig->Keys();
    CRouteManager& plan = fmc.Active().route;
    while (!in.Empty()) {
        const std::uint8_t code = in.Byte();
        const int length = in.Byte() % 26;
        std::memset(keys.scratchPadText, 0, sizeof keys.scratchPadText);
        for (int i = 0; i < length && i < 25; ++i) keys.scratchPadText[i] = static_cast<char>(in.Byte());
        keys.keyCode = code % 20;
        keys.functionKey = code >= 250 ? code % 12 : 0;
        fmc.Update(0.05);
        keys.keyCode = 0;
        keys.functionKey = 0;
        fmc.Update(0.05);
        const int count = plan.GetWayPointCount();
        if (count < 0 || count > CRouteManager::kSlots) std::abort();
    }
    return 0;
}
