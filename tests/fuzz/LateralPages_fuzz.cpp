// The MCDU lateral pages under keys and scratch-pad texts a pilot types (the
// key record another program writes): the input picks the page (F-PLN,
// AIRPORT, DIR TO, the lateral revisions, AIRWAYS, HOLD), the revised and
// first-line slots, a pending new destination, the aircraft position and
// heading (NaN and 999.9 included), then key codes (also outside 0-16) with
// texts of any bytes up to 25 characters, over a plan of five lat/long
// waypoints. After every step the plan stays whole: at most 250 waypoints,
// every slot up to the count readable. Links mcdu and fmsmanagement.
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
#include "TextFunctions.h"

namespace {

constexpr int kPages[] = {26, 66, 3, 27, 35, 36, 43, 44, 67, 78, 82, 89, 103, 104};

using Rig = McduFuzzRig;

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    double Coordinate(double range) {
        const std::uint8_t b = Byte();
        if (b == 255) return std::nan("");
        return (b / 254.0 * 2.0 - 1.0) * range;
    }
};

void BuildPlan(CRouteManager& plan) {
    plan.ClearFlightPlan();
    const double points[5][2] = {{51.6, -0.3}, {51.7, 0.0}, {51.8, 0.3}, {51.9, 0.6}, {52.0, 0.9}};
    plan.InsertFromWayPoint();
    for (int i = 0; i < 5; ++i) {
        UserWayPointEntry e{};
        FormatText(e.ident, sizeof e.ident, "WP%d", i);
        e.latitude = points[i][0];
        e.longitude = points[i][1];
        plan.InsertLatLongWayPoint(1 + i, e);
    }
    plan.MakeTemporaryPermanent();
    plan.UpdateAllLegs();
}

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
    block.latitude = 51.55;
    block.longitude = -0.45;
    block.heading = 45.0f;
    block.standardAltitude = 3048.0f;
    for (FmsIrsRecord& irs : block.irs) irs.powered = 1;
    for (int i = 0; i < 200 && !fmc.IsPowered(); ++i) fmc.Update(0.05);
    CRouteManager& plan = fmc.Active().route;
    BuildPlan(plan);
    FmcSharedData& d = fmc.Active().data;
    d.RevisionSlot = static_cast<std::int8_t>(in.Byte());
    d.ListSelection = static_cast<std::int8_t>(in.Byte());
    d.Revision.Pending = in.Byte() & 1;
    d.Revision.Slot = static_cast<std::int8_t>(in.Byte());
    block.latitude = in.Coordinate(95.0);
    block.longitude = in.Coordinate(185.0);
    const std::uint8_t h = in.Byte();
    block.heading = h == 255 ? 999.9f : static_cast<float>(h * 1.5 - 180.0);
    block.airGround = in.Byte() & 1;
    block.fmgsPhase = in.Byte() % 9;
    d.McduSubsystem[0] = 1;
    fmc.Mcdu(0).SetPageId(kPages[in.Byte() % (sizeof kPages / sizeof kPages[0])]);
    McduKeyRecord& keys = rig->Keys();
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
    }
    return 0;
}
