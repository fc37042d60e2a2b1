#include "CockpitFieldCopy.h"

#include <cstring>

#include "BlockField.h"
#include "CockpitShm.h"
#include "GenericBlockMap.h"
#include "LandingGearPanelArea.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"

namespace {
using Group = CockpitFieldCopy::Group;

// Area 1: request +96 / the panel outputs and lamps from 8 bytes before the ELEC panel's, lamps +1040.
constexpr Group kArea1[] = {
    {8, 21, 8, 8, 44},      {29, 36, 29, 52, 9},    {68, 24, 68, 61, 16},   {92, 20, 92, 77, 23},
    {112, 48, 112, 100, 31}, {160, 19, 160, 131, 27}, {180, 12, 180, 158, 9}, {192, 12, 192, 167, 9},
    {204, 12, 204, 176, 9},  {216, 10, 216, 185, 17}, {226, 7, 226, 202, 11}, {233, 7, 233, 213, 11},
    {240, 7, 240, 224, 11},  {247, 7, 247, 235, 11},  {254, 7, 254, 256, 12}, {264, 20, 264, 268, 11},
    {284, 7, 284, 279, 11},  {292, 80, 292, 292, 64}, {372, 14, 372, 356, 8}, {386, 7, 386, 364, 11},
};
// Area 2: request +496 / the panel outputs and lamps from 8 bytes before the landing-gear panel's, lamps +1448.
constexpr Group kArea2[] = {
    {8, 20, 8, 8, 48},     {28, 64, 28, 188, 128}, {92, 36, 92, 56, 22},   {128, 36, 128, 78, 22},
    {164, 8, 164, 100, 15}, {172, 8, 172, 115, 15}, {180, 28, 180, 132, 56}, {208, 8, 208, 316, 2},
    {216, 8, 216, 318, 2},
};
// Area 3: request +720 / the panel outputs from 29 bytes before the parking brake's at their own offsets, the
// lamps from 8 bytes before the engine start panel's; lamps +1768.
constexpr Group kArea3[] = {
    {8, 5, 29, 0, 0},       {13, 8, 34, 0, 0},      {21, 8, 42, 8, 7},      {32, 20, 52, 0, 0},
    {52, 16, 72, 16, 12},   {68, 8, 88, 0, 0},      {76, 12, 96, 28, 8},    {88, 7, 108, 36, 9},
    {96, 80, 116, 48, 64},  {256, 14, 276, 176, 8}, {176, 80, 196, 112, 64}, {270, 14, 290, 184, 8},
    {284, 32, 488, 192, 7},
};

constexpr std::size_t kRequestSizes[3] = {393, 224, 316};
// Where each area's panel outputs and lamps begin in the generic block.
constexpr std::size_t kOutputs[3] = {ElecPanelOutputs::kOffset - 8, LndGearOutputs::kOffset - 8,
                                     ParkBrakeOutputs::kOffset - 29};
constexpr std::size_t kLamps[3] = {ElecPanelInputs::kOffset - 8, LndGearInputs::kOffset - 8,
                                   EngineStartInputs::kOffset - 8};
static_assert(kArea1[0].output == 8 && kArea1[0].lamp == 8 && kArea2[0].output == 8 && kArea2[0].lamp == 8 &&
              kArea3[0].output == 29 && kArea3[2].output == 42 && kArea3[2].lamp == 8);
static_assert(kOutputs[2] + kArea3[2].output == EngineStartOutputs::kOffset);
constexpr std::size_t kBlockLampSizes[3] = {375, 320, 199};

// Every group lies inside its areas, so no copy leaves either block.
constexpr bool GroupsFit(const Group* groups, int count, std::size_t requestSize, std::size_t lampSize,
                         std::size_t outputs, std::size_t lamps) {
    for (int i = 0; i < count; ++i) {
        const Group& g = groups[i];
        if (g.request + g.bytes > requestSize || g.lamp + g.lampBytes > lampSize) return false;
        if (outputs + g.output + g.bytes > GenericBlock::kCockpitAreaEnd || lamps + g.lamp + g.lampBytes > outputs)
            return false;
    }
    return true;
}
static_assert(GroupsFit(kArea1, 20, kRequestSizes[0], kBlockLampSizes[0], kOutputs[0], kLamps[0]));
static_assert(GroupsFit(kArea2, 9, kRequestSizes[1], kBlockLampSizes[1], kOutputs[1], kLamps[1]));
static_assert(GroupsFit(kArea3, 13, kRequestSizes[2], kBlockLampSizes[2], kOutputs[2], kLamps[2]));
static_assert(1040 + 375 <= 1448 && 1448 + 320 <= 1768 && 1768 + 199 <= CockpitShm::kUsersCounter);
static_assert(96 + 393 <= 496 && 496 + 224 <= 720 && 720 + 316 <= 1040);
}  // namespace

const CockpitFieldCopy::AreaPair CockpitFieldCopy::kAreas[3] = {
    {kRequestArea1, kOutputs[0], kLampArea1, kLamps[0], kArea1, 20},
    {kRequestArea2, kOutputs[1], kLampArea2, kLamps[1], kArea2, 9},
    {kRequestArea3, kOutputs[2], kLampArea3, kLamps[2], kArea3, 13},
};

void CockpitFieldCopy::Bind() {
    if (!IsConnected()) return;
    for (int a = 0; a < 3; ++a) {
        requests_[a] = base_ + kAreas[a].request;
        outputs_[a] = block_ + kAreas[a].outputs;
        blockLamps_[a] = base_ + kAreas[a].blockLamps;
        lamps_[a] = block_ + kAreas[a].lamps;
    }
}

void CockpitFieldCopy::Update() {
    if (!IsConnected()) return;
    SetField<std::uint32_t>(base_, kFrameCounter, GetField<std::uint32_t>(base_, kFrameCounter) + 1u);
    for (int a = 0; a < 3; ++a) {
        const AreaPair& area = kAreas[a];
        // Every group's external flag is cleared, so a group the outside
        // lets go of returns its panel to the mouse.
        for (int g = 0; g < area.count; ++g) outputs_[a][area.groups[g].output] = 0;
        for (int g = 0; g < area.count; ++g) {
            const Group& group = area.groups[g];
            if (requests_[a][group.request] == 0) continue;
            std::memcpy(outputs_[a] + group.output, requests_[a] + group.request, group.bytes);
            if (group.lampBytes) std::memcpy(blockLamps_[a] + group.lamp, lamps_[a] + group.lamp, group.lampBytes);
        }
    }
}
