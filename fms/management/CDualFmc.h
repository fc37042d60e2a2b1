#pragma once
// The flight-management object. So far what the situation files need of it:
// the active and the secondary flight plan, each with its own flight-
// management record, route-performance record and performance manager,
// their route frames, and their sections of a saved situation.
#include <memory>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"

class SettingsFileClass;

class CDualFmc {
public:
    struct Plan {
        FmcSharedData data;
        RoutePerfData perf;
        CRouteManager route;
        CPerformanceManager performance;
    };

    static constexpr const char* kActiveSection = "FMGS_ACT";
    static constexpr const char* kSecondarySection = "FMGS_SEC";

    CDualFmc();
    CDualFmc(const CDualFmc&) = delete;
    CDualFmc& operator=(const CDualFmc&) = delete;

    Plan& Active() { return *active_; }
    Plan& Secondary() { return *secondary_; }

    // One route frame of the active and then the secondary plan.
    void RouteFrame();
    // " ", "[FMGS_ACT]", the active plan, " ", "[FMGS_SEC]", the secondary plan.
    bool StoreFlightPlans(SettingsFileClass* file);
    // Each plan emptied and read back from its section of the file.
    void RestoreFlightPlans(const char* fileName);

private:
    static void Bind(Plan& plan);

    std::unique_ptr<Plan> active_;
    std::unique_ptr<Plan> secondary_;
};
