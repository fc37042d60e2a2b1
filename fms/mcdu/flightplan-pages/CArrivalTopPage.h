#pragma once
// The ARRIVAL family: the entry page (34, and 98 for the secondary plan),
// which hands over to the sub-page in use, and the base of the ARRIVAL,
// STAR, VIAS and TRANS pages: the title, selection and transition lines, the
// STAR list, the routing between the pages and the ERASE and INSERT of the
// temporary arrival (arrival runway, approach fix, STAR, missed approach).
//
// The lists and choices of the family are kept for each MCDU side and flight
// plan, so that one side's STAR list never serves the other side's choice.
#include <cstdint>

#include "CMcduBasePage.h"
#include "ProcedureRecords.h"
#include "RunwayList.h"

class CFltPlanAccess;

class CArrivalTopPage : public CMcduBasePage {
public:
    static constexpr int kStarSlots = 40;

    // What the family pages share on one side for one plan.
    struct ArrivalFamily {
        ProcedureName Stars[kStarSlots];
        std::int32_t StarCount;       // listed
        std::int32_t StarFoundCount;  // of the last read, -1 before one
        std::int32_t ChosenStar;      // drawn without its arrow
        std::int32_t ChosenTransition;
        std::int32_t SelectedStarIndex;
        RunwayListEntry Approaches[kRunwayListSlots];
        std::int32_t ApproachCount;
        std::uint8_t NoApproach;
        std::int32_t ApproachIndex;
        std::int32_t ApproachCourse;  // degrees, truncated runway heading
        double ApproachGlidePathAngle;  // degrees
        std::int32_t ApproachViaCount;
        std::int32_t SubPage;  // 0 ARRIVAL, 1 STAR, 2 VIAS, 3 TRANS
        char Names[kStarSlots][44];
        char* NamePointers[kStarSlots];
        ProcedureRequest Request;
        char RequestAirport[5];
        char RequestRunway[8];
    };

    CArrivalTopPage();
    CArrivalTopPage(const char* sourceIdent, const char* headerIdent);

    int Process(int key, const char* scratchPad, int pageId);
    void ClearSelection() override;

    ArrivalFamily& Family() const;
    static CFltPlanAccess& Access();

protected:
    enum PromptMode { kReturnMode, kEraseInsertMode };

    void ShowArrivalTitle();
    void ShowArrivalLabels();
    void ShowArrivalSelection();
    void ShowArrivalTransition();
    void ShowStarList(int top, int found);
    bool ShowStarTransitions();
    void ArrivalShowEraseOrReturn();
    int ArrivalRoute(int key, int id);
    int ArrivalHandleEraseInsert(int key, int id);
    void ChangeArrivalSelection(SelectionEntry& entry, const char* text);
    void MarkInsertedArrival();
    void InsertStarProcedure(int index);
    // The chosen STAR's transition t: named in the selection and inserted.
    void ChooseTransition(int t);
    // A STAR chosen without its transition, at INSERT: the transition that
    // begins at a fix of the plan, else the first.
    void ChooseMissingTransition();
    void SetArrivalRunway(int entry);
    void InsertApproachFix(const RunwayRecord& runway, bool ils);
    void ArrivalLoadMissedApproach();
    void EraseTemporary();
    void InsertTemporary();
    SelectionEntry* Selection() const;
    char (*NameTexts() const)[27];
    int TopOfList() const;
    bool Released() const { return released_ != 0; }

    PromptMode mode_ = kReturnMode;
    std::uint8_t released_ = 1;  // the previous cycle saw no key
};
