// The MCDU INIT, FUEL PRED, IRS INIT, wind and PERF pages and the subsystem
// menus under key records another program writes: the input picks the phase
// of flight and the page (with its MCDU subsystem; PERF and its pages of both
// plans), then key codes
// (also outside 0-16) with scratch-pad texts of any bytes up to 25
// characters, unterminated included. After every step the plan stays whole
// and the INIT texts stay terminated within their records. Links mcdu and
// fmsmanagement.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CDualFmc.h"
#include "McduFuzzRig.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "FmsInputBlock.h"
#include "GenericBlockMap.h"
#include "McduKeyRecord.h"
#include "StartupPause.h"

namespace {

struct PageChoice {
    int id;
    int subsystem;
};
constexpr PageChoice kPages[] = {{2, 1},  {76, 1}, {42, 1}, {105, 1}, {25, 1},   {61, 1},   {62, 1},  {63, 1},
                                 {64, 1}, {86, 1}, {87, 1}, {88, 1},  {13, 2},   {2000, 2}, {2001, 2}, {4000, 3},
                                 // PERF and its six pages, both plans
                                 {53, 1}, {100, 1}, {18, 1}, {90, 1}, {19, 1}, {91, 1}, {20, 1}, {92, 1},
                                 {21, 1}, {93, 1}, {22, 1}, {94, 1}, {73, 1}, {95, 1}};
constexpr int kPageCount = static_cast<int>(sizeof kPages / sizeof kPages[0]);

using Rig = McduFuzzRig;

void CheckTerminated(const TextEntry& e) {
    if (!std::memchr(e.Text, '\0', sizeof e.Text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    static Rig* rig = new Rig;
    CDualFmc& fmc = *rig->fmc;
    std::size_t at = 0;
    auto byte = [&]() -> std::uint8_t { return at < size ? input[at++] : 0; };
    FmsInputBlock& block = rig->Input();
    block.mcdu1Active = block.mcdu2Active = 1;
    block.latitude = 51.47;
    block.longitude = -0.46;
    for (FmsIrsRecord& irs : block.irs) irs.powered = 1;
    for (int i = 0; i < 200 && !fmc.IsPowered(); ++i) fmc.Update(0.05);
    block.airGround = 1;
    block.fmgsPhase = byte() % 9;
    FmcSharedData& d = fmc.Active().data;
    const PageChoice& page = kPages[byte() % kPageCount];
    d.McduSubsystem[0] = page.subsystem;
    fmc.Mcdu(0).SetPageId(page.id);
    McduKeyRecord& keys = rig->Keys();
    while (at < size) {
        const std::uint8_t code = byte();
        const int length = byte() % 26;
        std::memset(keys.scratchPadText, 0, sizeof keys.scratchPadText);
        for (int i = 0; i < length && i < 25; ++i) keys.scratchPadText[i] = static_cast<char>(byte());
        keys.keyCode = code % 20;
        keys.functionKey = code >= 240 ? 4 : 0;
        for (int i = 0; i < 6; ++i) {
            fmc.Update(0.05);
            keys.keyCode = 0;
            keys.functionKey = 0;
        }
        const int count = fmc.Active().route.GetWayPointCount();
        if (count < 0 || count > CRouteManager::kSlots) std::abort();
        for (const TextEntry* e : {&d.CoRoute, &d.FromTo, &d.AltnCoRoute, &d.Altn, &d.FlightNumber,
                                   &d.CruiseFlightLevelText})
            CheckTerminated(*e);
        for (int kind = 0; kind < 4; ++kind)
            if (d.WindCount[kind] < 0 || d.WindCount[kind] > 5) std::abort();
        // The PERF entries: the acceleration altitudes and minima stay numbers.
        for (double v : {d.ThrRedAlt, d.AccAlt, d.EoAccAlt, d.GaThrRedAlt, d.GaAccAlt, d.GaEoAccAlt, d.Mda, d.Dh,
                         d.ClimbPredToAltitude, d.DescentPredToAltitude})
            if (!std::isfinite(v)) std::abort();
        if (!std::memchr(d.QnhText, '\0', sizeof d.QnhText)) std::abort();
    }
    return 0;
}
