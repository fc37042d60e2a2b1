// The landing-gear model fed with arbitrary values in every block field it
// reads (height, attitude, velocities, mass, lever, pedals, tiller, panel
// buttons and switches, supplies, hydraulic pressures and bytes, avionics bus
// 1, the push-back request and record, the initial condition, malfunction
// records, the debug page selection, and the areas it reads back): no crash,
// and no number that is not finite in the forces, the nose-wheel angle or the
// shared record.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AnnunciatorSupplyArea.h"
#include "ArincBusArea.h"
#include "ElecConsumerPower.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "MalfunctionRecord.h"
#include "PushBackArea.h"
#include "UndercarriageOut.h"
#include "Z26_LndGear.h"
#include "Z26_Uc.h"

namespace {
using Field = fuzz::BlockField;

std::vector<Field> InputFields() {
    std::vector<Field> f = {
        {GenericBlock::kTotalFreeze, 1}, {GenericBlock::kRepositionInProgress, 1}, {GenericBlock::kGroundReposition, 1},
        {2096, 4}, {2441, 1}, {2448, 8}, {38502, 1}, {42432, 8}, {42608, 400}, {43192, 8}, {43352, 8},
        {44248, 8}, {44256, 16}, {47418, 1}, {47642, 1}, {48464, 8}, {48800, 48}, {49108, 3}, {52264, 4},
        {52326, 1}, {55472, 1}, {57030, 2}, {57576, 72}, {59280, 16}, {59312, 1}, {59392, 1}, {59472, 1},
        {88360, 16}, {88416, 8}, {88432, 16}, {88475, 1}, {88496, 8}, {88512, 16}, {97495, 1}, {97499, 6},
        {97508, 4}, {97744, 1}, {97757, 2}, {GenericBlock::kDebugSelectedPage, 2},
        {GenericBlock::kDebugSelectedSubPage, 2}, {GenericBlock::kLampTestFlag, 1},
    };
    f.push_back({PushBackArea::kOffset, sizeof(PushBackArea)});
    f.push_back({WheelBlockArea::kOffset, sizeof(WheelBlockArea)});
    f.push_back({LandingGearOutputArea::kOffset, sizeof(LandingGearOutputArea)});
    for (int record : {75, 76, 77, 78, 95, 96, 97, 98, 99, 100}) f.push_back({MalfunctionRecords::ActiveOffset(record), 1});
    f.push_back({ElecConsumerPower::kOffset, sizeof(ElecConsumerPower)});
    f.push_back({AnnunciatorSupplyArea::kOffset, sizeof(AnnunciatorSupplyArea)});
    f.push_back({GenericBlock::kArincBusArea, 2048});
    return f;
}

void Check(double x) {
    if (!std::isfinite(x)) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Field> fields = InputFields();
    static std::vector<unsigned char> block(GenericBlock::kSize);
    std::memset(block.data(), 0, block.size());
    Z26_LndGear gear(block.data());
    gear.Initialise();

    fuzz::FeedFields(fields, block.data(), data, size, [&](std::uint8_t updates) {
        for (int i = 0; i <= updates % 16; ++i) gear.Iterate(1.0 / 120.0);
    });

    block[GenericBlock::kTotalFreeze] = 0;
    for (int i = 0; i < 8; ++i) gear.Iterate(1.0 / 120.0);
    const GearForcesArea& g = *GenericBlock::AreaAt<GearForcesArea>(block.data());
    for (double v : {g.forceX, g.forceY, g.forceZ, g.rollingMoment, g.pitchingMoment, g.yawingMoment}) Check(v);
    double angle;
    std::memcpy(&angle, block.data() + undercarriage_fields::kNoseWheelAngle, sizeof angle);
    Check(angle);
    const LndGearData& d = gear.GetData();
    for (double v : {d.tillerInput, d.rudderPedalInput, d.toeBrakeLeft, d.toeBrakeRight, d.nwsOrder, d.noseWheelAngle,
                     d.brakeForce[0], d.brakeForce[1], d.normServoValve[0], d.decelActual})
        Check(v);
    for (int i = 0; i < 3; ++i) Check(gear.GetUndercarriage().GetStrut(i).GetVerticalForce());
    return 0;
}
