#pragma once
// The DEPARTURE page (28, and 80 for the secondary plan): the runways of the
// origin with their RNAV entries, the SIDs of the chosen runway from the SID
// file and the transitions of the chosen SID. The runway takes effect in the
// plan at once; the SID with its transition goes in as a temporary SID
// (yellow) that INSERT makes permanent, adding the V2 waypoint and, for an
// ILS runway, tuning the ILS for take-off. The page handles every key itself.
#include <cstdint>

#include "CFltPlanAccess.h"
#include "CMcduBasePage.h"
#include "KT_Remember.h"
#include "ProcedureRecords.h"
#include "RunwayList.h"

class CDeparturePage : public CMcduBasePage {
public:
    static constexpr int kRunwaySlots = kRunwayListSlots;
    static constexpr int kSidSlots = 40;

    enum DepartureState { kIdle, kRunwayList, kSidList, kTransitionList, kChosen, kInserted };

    CDeparturePage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void ResetSelections();
    // The INIT data reset of the manager.
    // The INIT data reset: the selections, and the take-off data of the plan's old runway.
    void ClearSelections();

    int GetState() const { return state_; }
    int GetRunwayCount() const { return runwayCount_; }
    const RunwayListEntry& GetRunwayEntry(int i) const { return runways_[i < 0 ? 0 : (i >= kRunwaySlots ? kRunwaySlots - 1 : i)]; }
    int GetSidCount() const { return sidCount_; }
    const ProcedureName& GetSid(int i) const { return sids_[i < 0 ? 0 : (i >= kSidSlots ? kSidSlots - 1 : i)]; }
    // 1 ILS, 2 RNAV, 3 other runway; 0 before a choice of this visit.
    int GetRunwayKind() const { return runwayKind_; }
    const char* GetSidLabelText() const { return sidLabel_; }
    const char* GetRunwayIdent() const { return runwayIdent_; }
    double GetRunwayLength() const { return runwayLength_; }
    bool IsRunwaySet() const { return runwaySet_ != 0; }

private:
    int OwnId() const { return IsSecondary() ? 80 : 28; }
    void SetState(DepartureState state) { state_ = state; }
    void CheckPageEntry();
    void UpdatePage(int key);
    void ShowSelectionLine();
    void GetRunways();
    void DoRunwayState(int key);
    void ShowRunwayList(int key);
    bool SelectRunway(int key);
    void SetDepartureRunway(int index);
    void SetRunwayName();
    void LoadSids(int key);
    void ShowSidHeader();
    void DoSidState(int key);
    bool SelectSid(int key);
    void DoTransitionState(int key);
    void ShowTransitions();
    bool SelectTransition(int key);
    bool IsValidTransition(int sid, int transition) const;
    void GetSidTransition(int sid, int transition);
    void DoChosenState(int key);
    void ShowEraseOrReturn();
    void ShowEosid();
    void InsertSelection();
    void InsertTheSelection();
    void TuneDepartureIls();
    bool Enabled(int key) const { return key >= 1 && key <= 12 && lskEnabled_[key]; }
    bool HasChoice() const { return chosenSid_ >= 0 && chosenSid_ < sidCount_; }

    CFltPlanAccess access_;
    RunwayListEntry runways_[kRunwaySlots] = {};
    std::int32_t runwayCount_ = 0;
    std::int32_t rowEntry_[4] = {-1, -1, -1, -1};
    std::int32_t chosenRunway_ = -1;
    std::int32_t chosenSid_ = -1;
    std::int32_t chosenTransition_ = -1;
    std::int32_t sidRunway_ = -1;
    std::int32_t transitionSid_ = -1;
    std::int32_t transitionChoice_ = -1;
    ProcedureName sids_[kSidSlots] = {};
    std::int32_t sidCount_ = 0;
    std::int32_t sidFound_ = -1;
    char nameBuffers_[kSidSlots][44] = {};
    char* namePointers_[kSidSlots] = {};
    ProcedureRequest request_ = {};
    char requestAirport_[5] = {};
    char requestRunway_[5] = {};
    KT_Remember runwayWatch_;
    std::uint8_t sidsLoaded_ = 0;
    DepartureState state_ = kIdle;
    std::uint8_t return_ = 0;
    std::uint8_t noRunways_ = 1;
    std::uint8_t noSids_ = 0;
    std::uint8_t runwayChanged_ = 0;
    std::uint8_t sidChanged_ = 0;
    std::uint8_t transitionChanged_ = 0;
    std::uint8_t keyReleased_ = 1;
    char runwayText_[7] = {};
    std::int32_t runwayKind_ = 0;
    char sidLabel_[11] = {};
    char runwayIdent_[10] = {};
    double runwayLength_ = 0.0;
    std::uint8_t runwaySet_ = 0;
};
