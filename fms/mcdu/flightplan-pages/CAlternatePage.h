#pragma once
// The ALTERNATE page (ids 69 and 99). When the alternate entered on INIT
// changes, the page looks the airport up, works out its track (at the
// destination), distance and extra fuel from the destination and has the
// route manager build the alternate route after the destination. An ident
// the data base does not know inserts nothing. 6L returns to the page that
// sent the crew here (INIT or the destination's lateral revision).
#include <cstdint>

#include "CMcduBasePage.h"
#include "WayPointRecord.h"

class CAlternatePage : public CMcduBasePage {
public:
    static constexpr int kRecords = 7;
    static constexpr int kOtherRecord = 6;
    static constexpr double kExtraPerNm = 35.0;  // kg

    CAlternatePage();

    int Process(int key, const char* scratchPad, int pageId, int previousPageId);
    void ResetPage() override { ReInitialiset(); }
    void ReInitialiset();

    // The OTHER ALTN entry (3L): an ident of four characters looked up and
    // measured from the destination; true when record 6 took the airport.
    bool EnterOtherAlternate(int key, const char* text);
    void SetTmpSelected(int index);
    void GetTrack(int index);
    void GetDistance(int index);
    void GetExtra(int index);
    void PerformInsert();
    bool IsInserted() const { return inserted_ != 0; }
    int GetReturnPage() const { return returnPage_; }

private:
    void RefreshDestination();
    void InsertNamedAlternate();
    bool ReadDestination();
    bool ValidIndex(int index, const char* where);

    std::uint8_t inserted_ = 0;
    std::int32_t returnPage_ = 2;
    waypoint destination_ = {};
};
