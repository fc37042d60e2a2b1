// Company-route files of any content: read by the route reader (as the
// simulator and the route viewer do), each entry loaded into a flight plan,
// and the plan saved again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "CFltPlanAccess.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "SettingsFileClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/tmp/route_fuzz_" + std::to_string(getpid()) + ".Flp";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    static FmcSharedData fmc;
    static RoutePerfData perf;
    static CFltPlanAccess access;
    static CRouteManager* route = [] {
        auto* r = new CRouteManager();
        r->InitialiseRouteManagement({&fmc, &perf});
        return r;
    }();

    {
        SettingsFileClass file(path.c_str(), SettingsFileClass::kRead);
        access.ReadRouteFileForViewer(file);
    }
    if (access.ReadCompanyRoute(path.c_str(), route)) {
        access.LoadRouteIntoFlightPlan(route, &fmc);
        route->UpdateAllLegs();
        access.SaveFlightPlan(path.c_str(), route);
    }
    // One line of the input as an entry line, and as coordinates.
    const std::string line(reinterpret_cast<const char*>(data), size < 300 ? size : 300);
    access.ParseRouteEntry(line.c_str());
    double value;
    CFltPlanAccess::ParseLatitude(line.c_str(), &value);
    CFltPlanAccess::ParseLongitude(line.c_str(), &value);
    std::remove(path.c_str());
    return 0;
}
