// The hydraulic systems fed with arbitrary values in every block field they
// read (panel push buttons, engine N2 and running bytes, air data, surface
// positions, gear legs and on-ground bytes, pneumatic pressures, the cargo
// door byte, bus and supply bytes, malfunction records, the debug page
// selection, and the records they read back): no crash, and no number that is
// not finite in what they publish.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AnnunciatorSupplyArea.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "HydPanelArea.h"
#include "HydSdRecord.h"
#include "HydWarningRecord.h"
#include "MalfunctionRecord.h"
#include "Z26_Hyd.h"

namespace {
using Field = fuzz::BlockField;

std::vector<Field> InputFields() {
    std::vector<Field> f = {
        {GenericBlock::kTotalFreeze, 1}, {GenericBlock::kSystemsReset, 1}, {42328, 8}, {42352, 8}, {42432, 8},
        {44232, 8}, {44240, 8}, {44248, 8}, {44256, 8}, {44264, 8}, {44272, 8}, {44435, 1}, {44436, 1},
        {47328, 8}, {47552, 8}, {47418, 1}, {47642, 1}, {49108, 3}, {49416, 8}, {49440, 8}, {49720, 8},
        {50198, 1}, {52260, 4}, {55296, 12}, {57168, 4}, {57195, 2}, {57576, 72}, {97303, 2}, {97495, 1},
        {97749, 1}, {GenericBlock::kDebugSelectedPage, 2}, {GenericBlock::kDebugSelectedSubPage, 2},
        {GenericBlock::kLampTestFlag, 1},
    };
    for (std::size_t i = 0; i < 3; ++i) f.push_back({48800 + 16 * i, 16});
    f.push_back({HydPanelSwitches::kOffset, sizeof(HydPanelSwitches)});
    for (int record : {7, 8, 9, 10, 11, 12, 13, 85, 86, 93, 94}) f.push_back({MalfunctionRecords::ActiveOffset(record), 1});
    f.push_back({ElexBusTableArea::kOffset, 80 * kBusCount});
    f.push_back({ElecConsumerPower::kOffset, sizeof(ElecConsumerPower)});
    f.push_back({AnnunciatorSupplyArea::kOffset, sizeof(AnnunciatorSupplyArea)});
    // The records the model reads back: another program may write them too.
    f.push_back({HydWarningArea::kOffset, sizeof(HydWarningArea)});
    f.push_back({HydDistributionArea::kOffset, sizeof(HydDistributionArea)});
    f.push_back({HydSdArea::kOffset, sizeof(HydSdArea)});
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
    Z26_Hyd hyd(block.data());
    hyd.Initialise();

    fuzz::FeedFields(fields, block.data(), data, size, [&](std::uint8_t updates) {
        for (int i = 0; i <= updates % 8; ++i) hyd.Iterate(4.0 / 60.0);
    });

    block[GenericBlock::kTotalFreeze] = 0;
    for (int i = 0; i < 3; ++i) hyd.Iterate(4.0 / 60.0);
    for (int s = 0; s < 3; ++s) {
        const HydSystemState& st = hyd.GetOut().system[s];
        Check(st.pressure);
        Check(st.quantity);
        Check(st.temperature);
        Check(st.demand);
        Check(hyd.GetCircuit(s).GetRawPressure());
    }
    for (std::size_t offset : {std::size_t{47944}, std::size_t{47968}, std::size_t{47992}}) {
        double p;
        std::memcpy(&p, block.data() + offset, sizeof p);
        Check(p);
    }
    Check(hyd.GetOut().ratSpeed);
    Check(hyd.GetOut().ratPressure);
    return 0;
}
