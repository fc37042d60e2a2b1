// The MCDU navigation pages under key records another program writes: the
// input picks the phase of flight, the aircraft position (any double, NaN
// and 99 included) and the page (PROG, RADIO NAV, REPORT, GPS MONITOR, RTA,
// EQUI-TIME POINT, AIRWAYS), then key codes (also outside 0-16) with
// scratch-pad texts of any bytes up to 25 characters, unterminated included.
// After every step the plan stays whole and the radio and RTA texts stay
// terminated within their records. Links mcdu and fmsmanagement.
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

constexpr int kPages[] = {4, 23, 47, 65, 74, 59, 43};

using Rig = McduFuzzRig;

void CheckTerminated(const char* text, std::size_t size) {
    if (!std::memchr(text, '\0', size)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    static Rig* rig = new Rig;
    CDualFmc& fmc = *rig->fmc;
    std::size_t at = 0;
    auto byte = [&]() -> std::uint8_t { return at < size ? input[at++] : 0; };
    FmsInputBlock& block = rig->Input();
    block.mcdu1Active = block.mcdu2Active = 1;
    for (FmsIrsRecord& irs : block.irs) irs.powered = 1;
    for (int i = 0; i < 200 && !fmc.IsPowered(); ++i) fmc.Update(0.05);
    block.fmgsPhase = byte() % 9;
    block.gps1Valid = byte() & 1;
    const std::uint8_t where = byte();
    if (where < 200) {
        block.latitude = 51.47 + (where % 20) * 0.1;
        block.longitude = -0.46 + (where / 20) * 0.1;
    } else {
        double latitude = 0.0, longitude = 0.0;
        for (double* v : {&latitude, &longitude}) {
            std::uint8_t bytes[sizeof(double)];
            for (std::uint8_t& b : bytes) b = byte();
            std::memcpy(v, bytes, sizeof bytes);
        }
        block.latitude = where == 255 ? 99.0 : latitude;
        block.longitude = longitude;
    }
    FmcSharedData& d = fmc.Active().data;
    d.McduSubsystem[0] = 1;
    fmc.Mcdu(0).SetPageId(kPages[byte() % (sizeof kPages / sizeof kPages[0])]);
    McduKeyRecord& keys = rig->Keys();
    while (at < size) {
        const std::uint8_t code = byte();
        const int length = byte() % 26;
        std::memset(keys.scratchPadText, 0, sizeof keys.scratchPadText);
        for (int i = 0; i < length && i < 25; ++i) keys.scratchPadText[i] = static_cast<char>(byte());
        keys.keyCode = code % 20;
        keys.functionKey = code >= 248 ? 2 : (code >= 240 ? 7 : 0);
        for (int i = 0; i < 4; ++i) {
            fmc.Update(0.05);
            keys.keyCode = 0;
            keys.functionKey = 0;
        }
        const int count = fmc.Active().route.GetWayPointCount();
        if (count < 0 || count > CRouteManager::kSlots) std::abort();
        for (const NavaidEntry& e : d.RadNav) CheckTerminated(e.Ident, sizeof e.Ident);
        CheckTerminated(d.Ils.IlsIdent, sizeof d.Ils.IlsIdent);
        CheckTerminated(d.Rta.RtaText, sizeof d.Rta.RtaText);
        CheckTerminated(d.Rta.WaypointIdent, sizeof d.Rta.WaypointIdent);
    }
    return 0;
}
