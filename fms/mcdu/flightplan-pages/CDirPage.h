#pragma once
// The DIR TO page (3): a direct-to from the present position to a waypoint
// of the plan picked from the list, or to any database waypoint typed by
// ident. For a plan waypoint: plain (the waypoints between are removed),
// with abeam points (they are moved onto the new leg), or the intercept of
// an inbound or outbound radial. A completed direct-to raises the FMC's
// direct-to flags and hands over to the F-PLN page.
#include <cstdint>

#include "CChooseNavAidPage.h"
#include "CFlightPlanListPage.h"
#include "CMcduBasePage.h"
#include "WayPointRecord.h"

class CDirPage : public CMcduBasePage {
public:
    enum State { ChooseWaypoint = 0, PlanWaypointChosen = 1, DatabaseWaypointChosen = 2, DirectToComplete = 3 };
    static constexpr int kSlots = 250;

    CDirPage();
    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;
    void UpdateData() override {}
    bool CheckForConfirm(int key);
    bool DoDirectToWaypoint();
    bool DoAbeamWaypoint();
    bool DoInboundWaypoint();
    bool DoOutboundWaypoint();
    int GetState() const { return state_; }
    // The plan waypoint of a slot chosen as the list's row would choose it.
    bool SelectPlanWaypoint(int slot);

private:
    void ResetDirectTo();
    void CheckKeyAllowed(int key);
    void ShowFixedLines();
    void SelectListWaypoint(int row);
    void CheckIdentEntry();
    void LookUpIdent();
    void ChooseDatabaseRecord(int index);
    void ShowDirectOptions();
    void ShowDatabaseIdent();
    void MakeTurnPoint();
    void InsertDirectWaypoint();
    bool DoInterceptWaypoint(bool inbound);

    CFlightPlanListPage list_;
    CChooseNavAidPage chooser_;
    int state_ = ChooseWaypoint;
    std::int32_t rowSlots_[6] = {-1, -1, -1, -1, -1, -1};
    std::int32_t candidates_[CChooseNavAidPage::kCandidates] = {};
    int chosenIndex_ = -1;
    std::uint8_t choicePending_ = 0;
    int count_ = 0;
    int scroll_ = 1;
    waypoint chosen_ = {};
    std::uint8_t planChosen_ = 0;
    int chosenSlot_ = -1;
    std::uint8_t databaseMode_ = 0;
    double referenceTrack_ = 0.0;
    std::uint8_t listInitialised_ = 0;
    std::uint8_t fromCreated_ = 0;
    std::uint16_t abeamDeletions_[kSlots] = {};
};
