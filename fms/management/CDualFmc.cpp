#include "CDualFmc.h"

#include <cstring>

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
    for (Plan* plan : {active_.get(), secondary_.get()}) plan->route.ClearFlightPlan();
    active_->route.RestoreFlightPlan(fileName, kActiveSection);
    secondary_->route.RestoreFlightPlan(fileName, kSecondarySection);
}
