#pragma once
// The FIX INFO radial search of one MCDU side and radial: walks the flight
// plan from slot 0 in steps of 5 km and answers the first step within 4
// degrees of the radial (either way from the fix, across north as well) and
// within 500 km of the fix. Legs to or from a discontinuity or a route end
// are passed over.
#include "BkgnTask.h"
#include "NavGeogFcns.h"

class BkgRadial : public BkgnTask {
public:
    BkgRadial();

    // Copies the state of that radial from FmcSharedData and runs one step;
    // nothing when the task is not set up or the arguments are out of range.
    void Service(int side, int radialIndex);

    void Reset() override;
    void OnWorking() override;

private:
    void StartLeg();
    void SetState(int state);
    void TestWalker();

    int side_;
    int radialIndex_;
    LonLat walker_;
    LonLat reference_;
    LonLat legStart_;
    double legLength_;
    double legCourse_;  // degrees, as the leg leaves its start
    double walked_;
    double radial_;
    bool skipLeg_;
};
