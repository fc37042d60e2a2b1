// The fix table (FixesList.dat) in both its formats, then lookups.
#include "CFixManager.h"
#include "FuzzSupport.h"
#include "WayPointManager.h"

// The lowest bit of the first input byte picks the reader and the remaining bytes become the table
// file: an input starting 0x01 goes to ReadFixFileOldFormat, one starting 0x00, or an empty one,
// to ReadFixDataBase.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    const bool oldFormat = in.Byte() & 1;
    const std::string table = fuzz::WriteFile("FixesList.dat", in.Rest());
    CFixManager fixes;
    fixes.ClearDataBase();
    if (oldFormat) fixes.ReadFixFileOldFormat(table.c_str());
    else fixes.ReadFixDataBase(table.c_str());
    // The size is the product of the two counts passed to ReadHeaderComments, so all three change
    // together.
    char comments[8 * 80];
    fixes.ReadHeaderComments(table.c_str(), comments, 8, 80);
    for (const char* name : {"DET", "N51W001", "5130N", ""}) {
        FixRecord record;
        fixes.FindFix(name);
        fixes.GetFixByName(name, &record);
        CFixManager::IsCoordinateName(name);
    }
    WayPointManager waypoints;
    waypoints.ReadFixDataBase(table.c_str());
    int indices[10];
    waypoints.CountWayPoints("DET", indices, 10);
    waypoints.FindWayPoint("DET");
    fixes.ClearDataBase();
    return 0;
}
