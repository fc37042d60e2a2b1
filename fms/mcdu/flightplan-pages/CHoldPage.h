#pragma once
// The HOLD page (67, and 89 for the secondary plan): the holding pattern at
// the waypoint in RevisionSlot. Entering the page finds the hold (a hold
// waypoint, or the hold already linked to the waypoint) or makes a computed
// one (temporary on the active plan); at the first waypoint of the plan a
// PPOS point 15 km ahead carries it. The crew edits the inbound course, the
// turn and the leg time, reverts to the saved values and reads the last
// exit time and fuel.
#include <cstdint>

#include "CMcduBasePage.h"
#include "WayPointRecord.h"

class CWayPoint;

class CHoldPage : public CMcduBasePage {
public:
    CHoldPage();
    int Process(int key, const char* scratchPad, int pageId);
    bool SetUpHold();
    bool CreatePposHold();
    void ModifyInbndCrs(const char* text);
    void ModifyDirection(const char* text);
    void ModifyTime(const char* text);
    void RevertHold(const char* text);
    bool IsTemporary() const { return temporary_ != 0; }

private:
    void HandleLsks(int key, const char* text);
    int HandleEraseInsert(int pageId, int key);
    void FindHoldWaypoint();
    void ReadHold();
    void ShowTitle();
    void ShowHold();
    void ShowNoHold();
    void ShowRevert();
    bool FlyingThisHold() const;
    int FlightPlanId() const { return IsSecondary() ? 78 : 26; }

    waypoint revised_ = {};
    CWayPoint* hold_ = nullptr;
    std::uint8_t temporary_ = 0;
    std::uint8_t setUpDone_ = 0;
    std::uint8_t keyReleased_ = 0;
    double variation_ = 0.0;
    int trueCourse_ = 0;
    double magneticCourse_ = 0.0;
    double legTime_ = 0.0;
    double legDistance_ = 0.0;
    char turn_[2] = {'R', '\0'};
};
