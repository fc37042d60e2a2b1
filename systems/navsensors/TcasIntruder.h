#pragma once
// One of the TCAS's 50 intruder slots: the tracked aircraft with its range,
// bearing and range rate from the own aircraft, the threat class of its last
// classification with the predicted closest approach, and its display record.
#include <cstdint>

#include "NavGeogFcns.h"
#include "TcasArea.h"
#include "TrafficTrack.h"

// The predicted closest approach of one classification; all -1 before one.
struct ClosestApproach {
    double time = -1.0;               // s from the classification
    double latitudeDifference = -1.0;  // own minus intruder, degrees
    double longitudeDifference = -1.0;
    double altitudeDifference = -1.0;  // m, its magnitude
    double latitude = -1.0;            // the intruder there
    double longitude = -1.0;
    double distance = -1.0;            // m, on the classifier's scale
};

class TcasIntruder : public TrafficTrack {
public:
    enum ThreatClass : std::uint32_t { kProximate = 0, kResolution = 1, kTraffic = 2, kOther = 3 };

    TcasIntruder();

    // Range, bearing and range rate from the own position at the time (s), in the active state only.
    void UpdateGeometry(double ownLatitude, double ownLongitude, double time);
    // The display record of the slot's present state.
    void Pack();

    double GetRange() const { return range_; }
    double GetBearing() const { return bearing_; }
    double GetRangeRate() const { return rangeRate_; }
    std::uint32_t GetThreatClass() const { return threatClass_; }
    int GetTableIndex() const { return tableIndex_; }
    bool IsDisplayed() const { return displayed_; }
    const ClosestApproach& GetClosestApproach() const { return closest_; }
    const TcasDisplayRecord& GetDisplayRecord() const { return display_; }

private:
    friend class IntruderList;

    int tableIndex_ = -1;
    LonLat own_{0.0, 0.0};
    LonLat position_{0.0, 0.0};
    double range_ = 0.0;
    double bearing_ = 0.0;
    double previousRange_ = 0.0;
    double rangeRate_ = 0.0;
    double lastTime_ = 0.0;
    double interval_ = 0.0;
    std::uint32_t threatClass_ = kOther;
    bool displayed_ = false;
    ClosestApproach closest_;
    double classifiedLatitude_ = 0.0;
    double classifiedLongitude_ = 0.0;
    double classifiedTime_ = 0.0;
    TcasDisplayRecord display_{};
};
