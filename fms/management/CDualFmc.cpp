#include "CDualFmc.h"

#include <cstdint>
#include <cstring>

#include "Ini_File_Reader.h"
#include "SettingsFileClass.h"

CDualFmc::CDualFmc() : active_(std::make_unique<Plan>()), secondary_(std::make_unique<Plan>()) {
    secondary_->route.MakeSecondaryPlan();
    Bind(*active_);
    Bind(*secondary_);
}

void CDualFmc::Bind(Plan& plan) {
    std::memset(&plan.data, 0, sizeof(plan.data));
    std::memset(&plan.perf, 0, sizeof(plan.perf));
    const bool secondary = plan.route.IsSecondaryPlan();
    plan.route.InitialiseRouteManagement({&plan.data, &plan.perf});
    if (secondary) plan.route.MakeSecondaryPlan();
    plan.route.SetPerformanceManagerPtr(&plan.performance);
    plan.performance.Initialise(&plan.data, &plan.perf, &plan.route);
}

void CDualFmc::RouteFrame() {
    active_->route.Update();
    secondary_->route.Update();
}

bool CDualFmc::StoreFlightPlans(SettingsFileClass* file) {
    if (!file) return false;
    bool ok = file->WriteLine(" ") && file->WriteLine("[FMGS_ACT]");
    active_->route.StoreFlightPlan(file);
    ok = file->WriteLine(" ") && file->WriteLine("[FMGS_SEC]") && ok;
    secondary_->route.StoreFlightPlan(file);
    return ok;
}

void CDualFmc::RestoreFlightPlans(const char* fileName) {
    const struct {
        Plan* plan;
        const char* section;
    } plans[] = {{active_.get(), kActiveSection}, {secondary_.get(), kSecondarySection}};
    for (const auto& p : plans) {
        // A plan whose section the file lacks stays as it is.
        Ini_File_Reader probe;
        std::int32_t count = 0;
        if (!fileName || !probe.OpenFile(fileName)) return;
        probe.LookForValue(p.section, "WPTS", count);
        if (probe.LastLookup() == Ini_File_Reader::Lookup::NoSection) continue;
        p.plan->route.ClearFlightPlan();
        p.plan->route.RestoreFlightPlan(fileName, p.section);
    }
}
