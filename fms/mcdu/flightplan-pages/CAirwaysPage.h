#pragma once
// The AIRWAYS page (43, and 104 for the secondary plan): up to five airways
// chained from the revised waypoint, one per row: the VIA airway (1L-5L) and
// the waypoint where it is left (TO, 1R-5R). Consecutive airways meet at the
// point the intercept file names or at their computed crossing ("PDX%d");
// a TO inserts the legs of every row after the revised waypoint into the
// temporary plan, which INSERT keeps and ERASE removes.
#include <cstdint>

#include "AirwayBlock.h"
#include "AirwaysInterceptManager.h"
#include "AirwaysManager.h"
#include "CMcduBasePage.h"
#include "WayPointRecord.h"

class CAirwaysPage : public CMcduBasePage {
public:
    static constexpr int kRows = 5;

    struct AirwayRow {
        std::uint8_t ComputedCrossing;
        std::uint8_t ToEntered;
        char CrossingName[10];
        double CrossingLatitude;
        double CrossingLongitude;
        char Via[10];
        char From[10];
        char To[10];
    };

    CAirwaysPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ShowData() override;
    void EnterVia(int row, const char* text);
    void EnterTo(int row, const char* text);
    bool ViaEntry(const char* text, int row);
    bool ToEntry(const char* text, int row);
    void ClearRows();
    void SetUpLinks();
    void InsertAirways();
    void ShowTitle();
    void ShowVia(int row);
    void ShowBoxes(int row, int column);

    // The airway operations of the rows.
    bool LoadAirwayAtFix(int row);
    bool LoadAirwaySegment(int row);
    void InsertAirwaySegment(int row);
    void InsertComputedFix(int row);
    void ShowToField(int row);
    void ShowBottomPrompt();

    const AirwayRow& GetRow(int row) const { return rows_[row < 0 ? 0 : (row >= kRows ? kRows - 1 : row)]; }
    bool IsPending() const { return pending_ != 0; }

private:
    bool LoadFirstAirway(const char* text, int row);
    bool FindAirwayCrossing(const char* text, int row);
    void ComputeCrossing(const char* text, int row);
    int FindListIndex(const char* name, int row) const;
    void AirwayFile(char* out, int size, bool intercept) const;
    // The request of a row's airway and fixes (blanks removed) in the airway file.
    AirwayRequest RowRequest(int row);
    // The temporary waypoints this page put into the plan are taken out.
    void RemoveInsertedLegs();

    AirwaysManager airways_;
    AirwaysInterceptManager intercepts_;
    int ownId_ = 43;
    int exitId_ = 26;
    std::uint8_t keyReleased_ = 1;
    std::uint8_t rowsInitialised_ = 0;
    std::int32_t region_ = 11;
    AirwayBlock airwayLists_[kRows] = {};
    AirwayBlock segmentLists_[kRows] = {};
    int segmentCount_ = 0;
    AirwayRow rows_[kRows] = {};
    int lastToRow_ = 0;
    std::uint8_t pending_ = 0;
    std::uint8_t refused_ = 0;  // the plan took no more waypoints in this insertion
    waypoint revised_ = {};
    char fileName_[1001] = {};
};
