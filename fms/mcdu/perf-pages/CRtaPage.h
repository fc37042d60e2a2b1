#pragma once
// The RTA page (74): a required time of arrival over one waypoint of the
// plan (1L the waypoint, 1R the time, "+" at or after, "-" at or before),
// with its distance, predicted time and error, the managed speed and the
// speed mode; in preflight the estimated take-off time (6R). The page keeps
// its data in the plan's RTA record, marks the waypoint with the time
// constraint and hands the RTA to the performance manager.
#include <cstdint>

#include "CMcduBasePage.h"

class CWayPoint;

class CRtaPage : public CMcduBasePage {
public:
    static constexpr int kMaxErrorSeconds = 3559;  // shown as 59:19

    CRtaPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ShowData() override;
    // Removes the RTA (the ETT stays), the waypoint's constraint with it.
    void Reset();
    // The RTA handed to the performance manager again.
    void Update();
    // Clears an RTA whose waypoint is in the plan without its time
    // constraint (every update of the side).
    void CheckRtaWaypoint();
    void EnterWaypoint(const char* ident);
    void EnterRtaTime(const char* text);
    void EnterEtt(const char* text);
    // The calendar time of a time of day nearest to a reference time: the
    // reference's day, the day before or the day after.
    static long long NearestTimeOfDay(long long reference, int secondsOfDay);

private:
    CWayPoint* RtaWayPoint();
    void ClearRecord();
    void HandToPerformance(bool recompute);
    std::uint8_t released_ = 1;
};
