#pragma once
// The sample installation's flight plan in a flight-management object's
// active plan, as the crew would make it on the INIT, DEPARTURE and ARRIVAL
// pages: EGLL runway 27R, the SID BPK7F, the company route EGLL_EHAM_CLN1 and
// the EHAM arrival PAM1A, the discontinuities cleared; FL310, cost index 50,
// ZFW 170 t, block fuel 40 t, V2 155 kt. The runway record of 27R comes back;
// false, with what failed, when the tables lack a part of the plan.
#include <string>

// The sample's cruise level, hundreds of feet. On the 314 NM route, with the
// SID holding FL070 up to BPK, FL310 leaves a cruise of a few minutes and a
// T/D before the arrival; FL350 would be reached where the descent path
// already leaves it (no T/D, the descent started above its path).
constexpr int kSampleCruiseLevel = 310;

class CDualFmc;
struct RunwayRecord;

bool BuildSamplePlan(CDualFmc& fmc, const std::string& tables, const std::string& routes, RunwayRecord* runway,
                     std::string* problem);

// The plan's cruise level as a pilot types it on INIT A ("FL310").
std::string SampleCruiseLevelText();
