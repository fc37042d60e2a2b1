#pragma once
// A typed waypoint (an ident, or a place/bearing/distance already parsed)
// made into a waypoint of the plan at a slot, directly or into the
// temporary plan. A unique ident is inserted at once; several matches open
// the DUPLICATE NAMES choice, run one frame per ProcessChoice, and the
// chosen one is inserted in the frame the chooser returns it. The lateral
// revision pages own one through their base.
#include <cstdint>

#include "CChooseNavAidPage.h"
#include "CMcduBasePage.h"

class WayPointManager;

struct WayPointEntryRequest {
    std::int32_t Kind;  // 2 ident, 1 place/bearing/distance
    std::uint8_t Temporary;
    std::uint8_t Clr;           // the side's scratch pad holds "CLR"
    const char* Entry;          // the text; empty or null when there is none
};

class WayPointEntry : public CMcduBasePage {
public:
    WayPointEntry();

    void ReportVersion() override;
    bool EnterIdent(int slot, const WayPointEntryRequest& request);
    bool EnterPbd(int slot, const WayPointEntryRequest& request, const PlaceBearingDistance& record);
    // One chooser frame while the choice is open (true: the key was its).
    bool ProcessChoice(int key, int pageId);
    bool IsChoiceIdle() const { return choiceMode_ == 0; }
    bool WasInserted() const { return inserted_ != 0; }

private:
    bool Enter(int slot, const WayPointEntryRequest& request);
    void Search();
    bool InsertIndex(int index);

    CChooseNavAidPage chooser_;
    std::uint8_t chooserInitialised_ = 0;
    std::uint8_t pbdMode_ = 0;
    int kind_ = 2;
    std::uint8_t recordTemporary_ = 0;
    PlaceBearingDistance record_ = {};
    int slot_ = 0;
    char searchIdent_[10] = {};
    char entryText_[26] = {};
    std::int32_t candidates_[CChooseNavAidPage::kCandidates] = {};
    std::uint8_t choiceMode_ = 0;
    int choice_ = -1;
    std::uint8_t inserted_ = 0;
    std::uint8_t failed_ = 0;
    std::uint8_t temporary_ = 0;
};
