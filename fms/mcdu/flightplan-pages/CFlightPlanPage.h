#pragma once
// The F-PLN page (26, and 78 for the secondary plan): the scrollable list of
// the plan, five waypoint rows and the destination line. From a row it
// inserts typed waypoints (ident, lat/long, place/bearing/distance,
// place/distance), deletes waypoints and discontinuities (CLR), clears and
// enters constraints, sets overfly, toggles a hold exit and opens the
// lateral, vertical and HOLD revisions; 6L/6R erase or insert the temporary
// plan. The lines are drawn by its list member.
#include <cstdint>

#include "CChooseNavAidPage.h"
#include "CFlightPlanListPage.h"
#include "CMcduBasePage.h"

class CFlightPlanPage : public CMcduBasePage {
public:
    CFlightPlanPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void ShowData() override;
    void UpdateData() override {}
    // The list's first line, from the AIRPORT key; a negative index is ignored.
    void SetScrollIndex(int index) {
        if (index >= 0) scrollIndex_ = index;
    }
    int GetScrollIndex() const { return scrollIndex_; }
    bool IsChoiceOpen() const { return choiceMode_ != 0; }

private:
    enum PageSlot { kLatRev, kLatRevWaypoint, kLatRevDestination, kVertRev, kFlightPlan, kLatRevPpos, kHold };

    void ListWindow(int key);
    void ShowTitleAndHeader();
    int HandleKey(int key, int pageId);
    int LeftKey(int row, const waypoint& w, int pageId);
    int RightKey(int row, const waypoint& w, int pageId);
    int RevisionPage(const waypoint& w, int pageId);
    bool OverflyEntry(const waypoint& w);
    void WaypointEntry(int slot);
    void InsertCandidate(int index);
    void Erase();
    void Insert();
    void SecondaryInsert();

    CChooseNavAidPage chooser_;
    CFlightPlanListPage list_;
    std::int32_t pageIds_[7] = {};
    std::uint8_t pageB_ = 0;
    int count_ = 0;
    int scrollIndex_ = 0;
    std::int32_t rowSlots_[6] = {-1, -1, -1, -1, -1, -1};
    int revisionSlot_ = 0;
    int entryKind_ = 6;
    char entryText_[25] = {};
    PlaceBearingDistance entryRecord_ = {};
    char searchIdent_[10] = {};
    std::int32_t candidates_[CChooseNavAidPage::kCandidates] = {};
    std::uint8_t choiceMode_ = 0;
    int choiceFrames_ = 0;
    int choice_ = -1;
    std::uint8_t alternate_ = 0;
    std::uint8_t setUp_ = 0;
    std::uint8_t keyEdge_ = 1;
    int secInsertCounter_ = 0;
};
