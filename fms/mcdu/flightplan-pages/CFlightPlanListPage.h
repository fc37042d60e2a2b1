#pragma once
// The line engine of the flight-plan lists: one waypoint per MCDU row with
// its time, speed and altitude (page A) or its fuel and wind (page B), and
// on the label line below the airway, course and distance of the leg. The
// F-PLN page draws its list with it, the DIR TO page its listed waypoints.
// It reads the plan through the route manager and the flight-management
// record and writes only the screen; it never changes the plan, only the
// slot shown at the top (SetToFromSlot) and FirstLineSlot (ListSelection).
// Rows are numbered 0 to 5 as the row field of the text records.
#include <cstdint>

#include "CMcduBasePage.h"
#include "WayPointRecord.h"

class CRouteManager;
class CWayPoint;

class CFlightPlanListPage : public CMcduBasePage {
public:
    struct Binding {
        std::int32_t Side;
        FmcSharedData* FmcData;
        CRouteManager* Route;
        void* Block;
        // The owner's plan and database managers, for the column writers.
        BindRecord Owner;
    };

    CFlightPlanListPage() = default;

    bool Initialise(const Binding& binding);
    void SetHeaderShown(bool shown) { header_ = shown ? 1 : 0; }
    // The full draw of rows 0 to 4; row 5 is the caller's.
    void ShowList(const std::int32_t slots[6], bool pageB);
    // Rows first..last only; the rows above are blanked.
    void ShowListRows(const std::int32_t slots[6], bool pageB, int first, int last);

private:
    struct RowRecord {
        const char* Ident;
        std::uint32_t Eta;
        int Row;
        int NextRow;
        double NextNm;
        int PathCode;
    };

    bool FillRow(int row, int slot);
    void DrawFirstRow(int row);
    void DrawRow(int row, bool toLine);
    int RowColour() const;
    void ShowWaypointByType();
    void ShowStandardLine(bool toLine);
    void ShowFromLine(int row);
    void ShowTimeColumn(CWayPoint* w);
    void ShowSpeedColumn(CWayPoint* w);
    void ShowAltitudeColumn(CWayPoint* w);
    void ShowWindColumn();
    void ShowLegLabels(bool always, bool distanceInRowColour);
    void ShowAirwayLabel();
    void ShowDistanceLabel(int colour);
    void ShowMissedApproachLine();
    char HoldTurnLetter();

    CRouteManager* plan_ = nullptr;
    FmcSharedData* data_ = nullptr;
    int side_ = 0;
    std::int32_t slots_[6] = {-1, -1, -1, -1, -1, -1};
    std::uint8_t pageB_ = 0;
    std::uint8_t header_ = 1;
    std::uint8_t rowColour_ = 4;
    RowRecord row_ = {};
    waypoint info_ = {};
    double previousAltitude_ = 0.0;
    double previousSpeed_ = 0.0;
};
