/*
 * Copies terrain results into the generic block and aircraft position and heading out to the
 * terrain block, with a run status that tells whether the exchange is still active.
 */
#include "TerrainExchange.h"

#include <cstdint>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "TerrainBlockMap.h"

namespace gb = GenericBlock;
namespace tb = TerrainBlock;

TerrainExchange::TerrainExchange(void* genericBlock, void* terrainBlock)
    : generic_(genericBlock), terrain_(terrainBlock) {}

void TerrainExchange::Exchange() {
    if (!generic_ || !terrain_) return;
    SetField(generic_, gb::kTerrainUpdateCopy, GetField<std::uint32_t>(terrain_, tb::kUpdateCounter));
    SetField(generic_, gb::kTerrainValueCopy, GetField<std::int32_t>(terrain_, tb::kTerrainValue));
    SetField(terrain_, tb::kLatitude, GetField<double>(generic_, flight_model_out::kLatitude));
    SetField(terrain_, tb::kLongitude, GetField<double>(generic_, flight_model_out::kLongitude));
    SetField(terrain_, tb::kHeading, GetField<double>(generic_, flight_model_out::kPubHeading));
    // Rewritten on every exchange, so SetStopped has to come after the last Exchange or the status
    // returns to running.
    SetField(terrain_, tb::kRunStatus, tb::kStatusRunning);
}

void TerrainExchange::SetStopped() {
    // Needs only the terrain block, so it works even when the generic block is null.
    if (terrain_) SetField(terrain_, tb::kRunStatus, tb::kStatusStopped);
}
