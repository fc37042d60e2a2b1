// The airway table (Kpxawy.dat): airway searches by region, waypoint and
// between two waypoints, and the region list, through the index the table is
// read into; each answer must be the one of the search that reads the table
// line by line.
#include <cstdlib>
#include <cstring>

#include "AirwayBlock.h"
#include "AirwayIndex.h"
#include "AirwaysManager.h"
#include "FuzzSupport.h"
#include "TextAirwaysManager.h"

namespace {
// An index of -1 marks an empty entry; two empty entries are the same whatever their other members
// hold. Positions are compared as bytes, which lets a NaN equal itself.
bool SameWaypoint(const AirwayWaypoint& a, const AirwayWaypoint& b) {
    if (a.databaseIndex != b.databaseIndex) return false;
    if (a.databaseIndex == -1) return true;
    return std::strcmp(a.name, b.name) == 0 && std::memcmp(&a.latitude, &b.latitude, sizeof a.latitude) == 0 &&
           std::memcmp(&a.longitude, &b.longitude, sizeof a.longitude) == 0 && a.highLevel == b.highLevel;
}

// Aborting is what makes the fuzzer keep the input that led to a difference.
void Check(bool same) {
    if (!same) std::abort();
}

// Takes the two return values, then reads the rest of the answer from the managers' state. Both
// searches must therefore have run before the call, and neither manager may search again in
// between.
void Compare(AirwaysManager& a, TextAirwaysManager& b, bool ra, bool rb) {
    Check(ra == rb && a.GetNumberOfStoredWayPoints() == b.GetNumberOfStoredWayPoints() &&
          a.IsEntryFound() == b.IsEntryFound() && a.IsExitFound() == b.IsExitFound() &&
          a.GetEntryIndex() == b.GetEntryIndex() && a.GetExitIndex() == b.GetExitIndex() &&
          a.GetRegion() == b.GetRegion() && std::strcmp(a.GetAirwayName(), b.GetAirwayName()) == 0);
    AirwayBlock x, y;
    a.GetAirwayData(&x);
    b.GetAirwayData(&y);
    Check(x.lastIndex == y.lastIndex);
    // Goes through the whole block, not just up to the last index, so entries left over from an
    // earlier search show too.
    for (int i = 0; i < AirwayBlock::kMaxWaypoints; ++i) Check(SameWaypoint(x.waypoints[i], y.waypoints[i]));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    const std::string airway = in.Text(12);
    const std::string waypoint = in.Text(12);
    // Gives regions 0 to 12.
    const std::int32_t region = static_cast<std::int32_t>(in.Byte() % 13);
    const std::string table = fuzz::WriteFile("Kpxawy.dat", in.Rest());

    std::string error;
    if (auto index = AirwayIndex::Build(table.c_str(), &error)) {
        // The index hands out leg numbers, and each must lie within its leg table for either form
        // of the name.
        for (int k : index->Named(airway.c_str())) Check(k >= 0 && k < index->LegCount());
        for (int k : index->NamedByFirstNine(airway.c_str())) Check(k >= 0 && k < index->LegCount());
    }

    AirwayRequest request{};
    request.path = table.c_str();
    std::strncpy(request.airway, airway.c_str(), sizeof(request.airway) - 1);
    std::strncpy(request.waypoint, waypoint.c_str(), sizeof(request.waypoint) - 1);
    // The second waypoint is fixed, so a table needs a DET on the airway for the search between
    // two waypoints to find both ends.
    std::strncpy(request.waypoint2, "DET", sizeof(request.waypoint2) - 1);
    request.region = region;
    AirwaysManager airways;
    TextAirwaysManager text;
    // A separate copy, so anything one manager writes into its request can't reach the other's.
    AirwayRequest reference = request;
    AirwayBlock block;
    bool found = airways.FindAirwayInRegion(&request);
    Compare(airways, text, found, text.FindAirwayInRegion(&reference));
    if (found) airways.GetAirwaySegment(&block, true);
    // The same two managers serve all the searches, so state that one search fails to reset shows
    // up in the next comparison.
    found = airways.FindAirwayWith(&request);
    Compare(airways, text, found, text.FindAirwayWith(&reference));
    if (found) airways.GetAirwayData(&block);
    found = airways.FindAirwayBetween(&request);
    Compare(airways, text, found, text.FindAirwayBetween(&reference));
    if (found) airways.GetAirwaySegment(&block, false);
    // Both searches are arguments and so finish before Compare reads any state; their order
    // between each other doesn't matter.
    Compare(airways, text, airways.FindAirwayWithRegionFilter(table.c_str(), airway.c_str(), region),
            text.FindAirwayWithRegionFilter(table.c_str(), airway.c_str(), region));
    const int regions = airways.ListAirwayRegions(table.c_str(), airway.c_str());
    Check(regions == text.ListAirwayRegions(table.c_str(), airway.c_str()));
    // Twelve is more than the text manager's limit of ten regions, so the cap leaves none of its
    // list out.
    for (int k = 0; k < regions && k < 12; ++k) {
        Check(std::strcmp(airways.GetRegionOfList(k), text.GetRegionOfList(k)) == 0);
        Check(airways.ListContainsWayPoint(k, waypoint.c_str()) == text.ListContainsWayPoint(k, waypoint.c_str()));
    }
    AirwaysManager::RegionCode(waypoint.c_str());
    return 0;
}
