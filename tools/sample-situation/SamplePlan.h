#pragma once
// The sample installation's flight plan in a flight-management object's
// active plan, as the crew would make it on the INIT, DEPARTURE and ARRIVAL
// pages: EGLL runway 27R, the SID BPK7F, the company route EGLL_EHAM_CLN1 and
// the EHAM arrival PAM1A, the discontinuities cleared; FL350, cost index 50,
// ZFW 170 t, block fuel 40 t, V2 155 kt. The runway record of 27R comes back;
// false, with what failed, when the tables lack a part of the plan.
#include <string>

class CDualFmc;
struct RunwayRecord;

bool BuildSamplePlan(CDualFmc& fmc, const std::string& tables, const std::string& routes, RunwayRecord* runway,
                     std::string* problem);

// The plan's cruise level as a pilot types it on INIT A ("FL350").
std::string SampleCruiseLevelText();
