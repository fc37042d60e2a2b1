#pragma once
// The VERT REV page (ids 50 and 102): the vertical revision of the waypoint
// the F-PLN page put into VerticalRevisionSlot. By the waypoint's phase it
// shows the climb or descent speed limit with the speed and altitude
// constraints, or the constant-Mach segment of the cruise; it takes the
// constraints, a speed limit (applied by *CLB or DES*) and the segment, and
// links to the wind pages, STEP ALTS, RTA and F-PLN. The page follows its
// waypoint by unique id while it is shown.
#include <cstdint>

#include "CMcduBasePage.h"
#include "WayPointRecord.h"

class CVerticalRevisionPage : public CMcduBasePage {
public:
    static constexpr double kMinCmsMach = 0.6;
    static constexpr double kMaxCmsMach = 0.86;

    CVerticalRevisionPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ShowReturnPrompt() override;
    void ShowData() override;

    // The constant-Mach entries: ".NN/XXX" first, then a Mach, a start
    // waypoint or both; the end waypoint. Each refuses with its message and
    // stores nothing on a refusal.
    bool EnterMachAndStart(const char* text);
    bool ChangeMachOrStart(const char* text);
    bool EnterEnd(const char* text);
    bool FirstCmsEntry(const char* text) { return EnterMachAndStart(text); }
    bool NextCmsEntry(const char* text) { return ChangeMachOrStart(text); }
    bool CmsEndWaypointEntry(const char* text) { return EnterEnd(text); }

    bool IsSpeedLimitPending() const { return limitPending_ != 0; }
    int GetWaypointId() const { return waypointId_; }

private:
    void SetUpLinks();
    void HandleKeys(int key, const char* text);
    void ShowTitle();
    void SpeedLimitEntry(const char* text);
    void SpeedConstraintEntry(const char* text);
    void AltConstraintEntry(const char* text);
    // CLR was pressed on this side.
    bool ClearPressed() const;
    bool ClearCmsEntry();
    void CmsEntry(const char* text);
    void CmsEndEntry(const char* text);
    void ConstantMachStep(const char* text);
    void ShowFuel();
    void ShowSpeedLimit(bool climb);
    void ShowSpdCstr();
    void ShowAltCstr();
    void ShowCms();
    void ShowClbDesPrompts();
    int Link(int key) const;
    bool IsCruise() const { return info_.phase == POF_CRUISE; }
    // A Mach of ".NN" in range, or the refusal.
    bool ReadCmsMach(const char* text, double* mach);
    // A cruise waypoint of the plan, or the refusal.
    bool CheckCmsWaypoint(const char* name);
    void ApplySegment();

    enum Links { kClbWind, kCrzWind, kDesWind, kFlightPlan, kStepAlts, kRta, kLinks };
    std::int32_t links_[kLinks] = {};
    std::int32_t waypointId_ = -1;
    waypoint info_ = {};
    std::uint8_t speedEntered_ = 0;
    std::uint8_t altitudeEntered_ = 0;
    std::uint8_t limitPending_ = 0;
    double pendingSpeed_ = 0.0;
    double pendingAltitude_ = 0.0;
    std::uint8_t promptsShown_ = 0;
    std::uint8_t released_ = 1;
};
