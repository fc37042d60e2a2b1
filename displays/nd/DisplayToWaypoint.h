#pragma once
// The TO-waypoint block at the top right of the ARC, ROSE NAV and PLAN
// pages: the waypoint's name, bearing, distance and estimated time.
#include <cstdint>

#include "BaseDisplayItem.h"

struct ToWaypointRecord {
    char name[10] = {};
    char time[8] = {};
    std::uint16_t bearing = 0;  // degrees
    double distance = 0.0;      // tenths of a nautical mile
    std::uint8_t trueReference = 0;
};

class DisplayToWaypoint : public BaseDisplayItem {
public:
    DisplayToWaypoint();

    void Layout() override;
    void Draw(const ToWaypointRecord& record);

    const draw::Point& GetDistancePoint() const { return distance_; }
    const draw::Point& GetBearingPoint() const { return bearing_; }

private:
    draw::Point name_, bearing_, distance_, nm_, time_, trueMark_;
    ToWaypointRecord last_;
};
