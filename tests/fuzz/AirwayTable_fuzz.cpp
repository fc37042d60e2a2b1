// The airway table (Kpxawy.dat): airway searches by region, waypoint and
// between two waypoints, and the region list.
#include <cstring>

#include "AirwayBlock.h"
#include "AirwaysManager.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    const std::string airway = in.Text(12);
    const std::string waypoint = in.Text(12);
    const std::int32_t region = static_cast<std::int32_t>(in.Byte() % 13);
    const std::string table = fuzz::WriteFile("Kpxawy.dat", in.Rest());

    AirwayRequest request{};
    request.path = table.c_str();
    std::strncpy(request.airway, airway.c_str(), sizeof(request.airway) - 1);
    std::strncpy(request.waypoint, waypoint.c_str(), sizeof(request.waypoint) - 1);
    std::strncpy(request.waypoint2, "DET", sizeof(request.waypoint2) - 1);
    request.region = region;
    AirwaysManager airways;
    AirwayBlock block;
    if (airways.FindAirwayInRegion(&request)) airways.GetAirwaySegment(&block, true);
    if (airways.FindAirwayWith(&request)) airways.GetAirwayData(&block);
    if (airways.FindAirwayBetween(&request)) airways.GetAirwaySegment(&block, false);
    airways.FindAirwayWithRegionFilter(table.c_str(), airway.c_str(), region);
    const int regions = airways.ListAirwayRegions(table.c_str(), airway.c_str());
    for (int k = 0; k < regions && k < 12; ++k) {
        airways.GetRegionOfList(k);
        airways.ListContainsWayPoint(k, waypoint.c_str());
    }
    AirwaysManager::RegionCode(waypoint.c_str());
    return 0;
}
