/*
 * Declares the manager that joins the keys, shared record, pages and screen block of one side. The
 * owner first hands over the shared records and key record, then chooses a fit and calls
 * InitialiseMcduManager, and from then on calls Update once per cycle. The fit comes after the
 * records because its flags are written into those already set. The pages are members held by
 * value and live as long as the manager, while the records, route and performance managers and the
 * block are borrowed through plain pointers. The page id and the return fields carry the side's
 * place from one update to the next.
 */
#pragma once
// The software of one MCDU side. The flight-management object holds two,
// side 0 (captain) and side 1 (first officer). Each owns one object of every
// page class, and a second one of the plan pages for the secondary flight
// plan. On every update of the flight-management object it reads its side's
// key record, keeps track of page changes, runs the current page of the
// side's MCDU subsystem (MCDU MENU, FMGC, ATSU and COMM, AIDS, CFDS), turns
// function keys into page changes, passes a pending Type I message to the
// screen block and copies the side's status into it.
//
// Sources: CMcduManagement.cpp (initialisation, the update, function keys,
// resets), CMcduManagementPages.cpp (the page objects: initialisation, the
// subsystem runners and the page tables, the page resets).
#include <cstdint>

#include "AirportManager.h"
#include "CMcduBasePage.h"
#include "CMcduMenuPage.h"
#include "CMcduPage.h"
#include "KT_ErrorReport.h"
#include "KT_Remember.h"
#include "RunwayManager.h"
#include "WayPointManager.h"
#include "CAcarsPage.h"
#include "CAidsTopPage.h"
#include "CAirportKeyPage.h"
#include "CAirwaysPage.h"
#include "CAlternatePage.h"
#include "CAltnRteSelPage.h"
#include "CApproachPage.h"
#include "CArivalPage.h"
#include "CArivalStarPage.h"
#include "CArivalTransPage.h"
#include "CArivalViaPage.h"
#include "CArrivalTopPage.h"
#include "CAtsuPage.h"
#include "CCfdsAeroPage.h"
#include "CCfdsAfsPage.h"
#include "CCfdsAirConPage.h"
#include "CCfdsApuPage.h"
#include "CCfdsComPage.h"
#include "CCfdsDebugPage.h"
#include "CCfdsElecPage.h"
#include "CCfdsEngPage.h"
#include "CCfdsEqmPage.h"
#include "CCfdsExecPage.h"
#include "CCfdsFireProtPage.h"
#include "CCfdsFltCtlsPage.h"
#include "CCfdsFuelPage.h"
#include "CCfdsHydPage.h"
#include "CCfdsIcePage.h"
#include "CCfdsInfoSysPage.h"
#include "CCfdsInstPage.h"
#include "CCfdsNavPage.h"
#include "CCfdsNavPage2.h"
#include "CCfdsPneuPage.h"
#include "CCfdsSys1Page.h"
#include "CCfdsSys2Page.h"
#include "CCfdsUcPage.h"
#include "CClimbPage.h"
#include "CCmsFltPage.h"
#include "CCmsFmgsPage.h"
#include "CCmsMassPage.h"
#include "CCmsPage.h"
#include "CCmsWaypointPage.h"
#include "CCommPage.h"
#include "CCrzPage.h"
#include "CData2Page.h"
#include "CDataPage.h"
#include "CDeparturePage.h"
#include "CDesPage.h"
#include "CDestinationLatRevPage.h"
#include "CDirPage.h"
#include "CEquiTimePointPage.h"
#include "CFixInfoPage.h"
#include "CFlightPlanPage.h"
#include "CFltPlanSavePage.h"
#include "CFromLatRevPage.h"
#include "CFuelPredPage.h"
#include "CGpsPage.h"
#include "CHoldPage.h"
#include "CInit2Page.h"
#include "CInitPage.h"
#include "CIrsInitPage.h"
#include "CIrsMonPage.h"
#include "CIrsPage.h"
#include "CLatRevPage.h"
#include "CNavAidDataPage.h"
#include "CNearestAirportPage.h"
#include "CNoFunctionPage.h"
#include "CNotYetDonePage.h"
#include "CPerfGaPage.h"
#include "CPerformancePage.h"
#include "CPositionMonPage.h"
#include "CPrintPage.h"
#include "CProgressPage.h"
#include "CRadNavPage.h"
#include "CReportPage.h"
#include "CRouteDataPage.h"
#include "CRouteSelectionPage.h"
#include "CRtaPage.h"
#include "CRunwayDataPage.h"
#include "CSecondaryTopPage.h"
#include "CStandardLatRevPage.h"
#include "CStatusPage.h"
#include "CStepAltsPage.h"
#include "CTakeOffPage.h"
#include "CTopPage.h"
#include "CVerticalRevisionPage.h"
#include "CWayPointDataPage.h"
#include "CWindClimbPage.h"
#include "CWindCruisePage.h"
#include "CWindDescentPage.h"
#include "CWindHistoryPage.h"
#include "CWindPage.h"
#include "CZ15FuelPredPage.h"
#include "CZ26InitPage.h"

// Forward declarations are enough, since this header uses these types through pointers alone.
class CPerformanceManager;
class CRouteManager;
struct FmcSharedData;
struct McduKeyRecord;

class CMcduManagement : public KT_ErrorReport {
public:
    // The page shown at the start, after ResetToMenu and after a loss of power.
    static constexpr int kMenuPage = 12;
    // A signal, not a page to show: when a runner returns it, UpdateSide replaces it with a
    // remembered page and restores the subsystem.
    static constexpr int kReturnPage = 1;
    // Counted in updates, so the delay in seconds depends on how often Update is called.
    static constexpr int kCrzCheckUpdates = 120;

    CMcduManagement();
    ~CMcduManagement();
    CMcduManagement(const CMcduManagement&) = delete;
    CMcduManagement& operator=(const CMcduManagement&) = delete;

    // To be called before InitialiseMcduManager, which hands this pointer to the service page.
    // Update returns at once while it is null.
    void SetFmcSharedData(FmcSharedData* data) { fmcData_ = data; }
    // May stay null; SetFit and SetClrEntry skip a record that is not set.
    void SetSecFmcSharedData(FmcSharedData* data) { secFmcData_ = data; }
    void SetKeyRecord(int side, McduKeyRecord* record);
    // Gives the record of this object's own side, side 0 before initialisation, and null if none
    // was set.
    McduKeyRecord* GetKeyRecord() const { return keyRecords_[side_]; }
    // Sides 0 and 1 only: no other side owns a screen block.
    bool InitialiseMcduManager(void* block, CRouteManager* route, CPerformanceManager* performance, int side);
    // Stores the two managers for the secondary plan. It does not change whether Update runs.
    bool InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance);

    // The aircraft-fit family (fits 10 to 13, 7 to 9, 5 and 6): the flags in
    // both records, the process-wide fit word and the entry limits.
    void SetFitZ15Family(int fit);
    void SetFitWide(int fit);
    void SetFitOther(int fit);

    void Update();
    // Also started from within: UpdateSide calls it when the side's PageResetRequest is set,
    // before the page runs.
    void ResetPages();
    void ResetSecondaryPages();
    void ResetToMenu();
    void ResetInitData();
    void ResetCruiseLevel();
    // Update already calls this every time. A further call uses up one more of the counted updates
    // and so shortens the delay, and it reads the shared record without a null test, so the record
    // must be set.
    void CheckCrzFlightLevel();
    int GetPageId() const { return pageId_; }
    // The page runs at the next Update. HasPageChanged does not report this change, because Update
    // compares with the id it finds at its start, but UpdateSide still notices it through
    // LastPageId.
    void SetPageId(int id) { pageId_ = id; }
    int GetPreviousPageId() const { return previousPageId_; }
    // Holds for the last Update alone, which works it out afresh; it covers changes by the page
    // and by a function key.
    bool HasPageChanged() const { return pageChanged_ != 0; }
    int GetSide() const { return side_; }
    bool IsInitialised() const { return notInitialised_ == 0; }
    void ShowMessage(const char* text);
    void ResetPrintPages();
    void ResetWindHistory();
    // This and the three resets below act on the primary plan's pages; the secondary climb and
    // cruise pages keep their targets.
    void ResetClimbPage() { climb_.ResetSpeedTarget(); }
    void ResetCrzPage() { cruise_.ResetSpeedTarget(); }
    void ResetRtaPage() { rta_.Reset(); }
    void ResetRadNav() { radNav_.Reset(); }
    std::uint8_t GetInitPageFlag() const { return init_.GetFlag(); }
    void ReportVersion();

    // For the tests and the debug pages.
    const CMcduMenuPage& GetMenuPage() const { return menu_; }
    const CProgressPage& GetProgressPage() const { return progress_; }
    const CFlightPlanPage& GetFlightPlanPage() const { return flightPlan_; }
    CMcduBasePage& GetServicePage() { return servicePage_; }
    // The flag picks between two separate objects, so a change to one plan's page does not show in
    // the other.
    CDeparturePage& GetDeparturePage(bool secondary = false) { return secondary ? secDeparture_ : departure_; }
    CArivalPage& GetArrivalPage(bool secondary = false) { return secondary ? secArrival_ : arrival_; }
    CTopPage& GetTopPage() { return top_; }
    CRadNavPage& GetRadNavPage() { return radNav_; }
    CFltPlanSavePage& GetFltPlanSavePage() { return fltPlanSave_; }
    CVerticalRevisionPage& GetVerticalRevisionPage() { return verticalRevision_; }
    CStepAltsPage& GetStepAltsPage() { return stepAlts_; }
    CAlternatePage& GetAlternatePage() { return alternate_; }
    CFixInfoPage& GetFixInfoPage() { return fixInfo_; }
    CPrintPage& GetPrintPage() { return print_; }
    CCfdsDebugPage& GetCfdsDebugPage() { return cfdsDebug_; }
    CCmsFmgsPage& GetCmsFmgsPage() { return cmsFmgs_; }
    CRouteSelectionPage& GetRouteSelectionPage(bool secondary = false) {
        return secondary ? secRouteSelection_ : routeSelection_;
    }

private:
    // Each of the three public fit methods passes exactly one flag as 1, which keeps the families
    // exclusive.
    void SetFit(std::uint8_t narrow, std::uint8_t wide, std::uint8_t other, int fit);
    // Needs the shared record and the block, both of which Update has made sure of by testing
    // notInitialised_ and fmcData_.
    void UpdateSide(int key, const char* scratchPad);
    // Takes the page the run ended with and returns the page to show next; without a new function
    // key or a loss of power it returns the same id.
    int HandleFunctionKey(int pageId);
    bool InitialisePages();
    // Returns the id of the next page, which may be kReturnPage. The value left in clr goes to
    // PageResult and from there to the screen's clrAllowed.
    int RunSubsystem(int subsystem, int key, const char* scratchPad, int pageId, bool* clr);
    int RunFmgc(int key, const char* scratchPad, int pageId, bool* clr);
    int RunCfds(int key, const char* scratchPad, int pageId);
    void SetClrEntry(bool on);

    // Both sides' records can be stored here, but the manager reads the entry of its own side. The
    // records are not owned.
    McduKeyRecord* keyRecords_[2] = {nullptr, nullptr};
    std::uint8_t narrowBodyFit_ = 0;
    std::uint8_t wideBodyFit_ = 0;
    std::uint8_t otherFit_ = 0;
    // The page before the last change made outside the menu. RETURN uses it when the subsystem
    // word is no longer 0.
    std::int32_t returnPageId_ = kMenuPage;
    // The page that the last such change led to. RETURN uses it when the subsystem word is still
    // 0.
    std::int32_t returnChangePageId_ = kMenuPage;
    // The subsystem that was active at that change; RETURN writes it back to the shared word.
    std::int32_t returnSubsystem_ = 0;
    // Remembers this side's power between updates, so that HandleFunctionKey reacts to the loss
    // once and not on every unpowered update.
    KT_Remember poweredLatch_;

    // First group: COMM, the CFDS and CMS pages and AIDS.
    CCommPage comm_;
    CCmsPage cfdsMenu_;
    CCfdsSys1Page cfdsSys1_;
    CCfdsSys2Page cfdsSys2_;
    CCfdsDebugPage cfdsDebug_;
    CCfdsAirConPage cfdsAirCon_;
    CCfdsAfsPage cfdsAfs_;
    CCfdsComPage cfdsCom_;
    CCfdsElecPage cfdsElec_;
    CCfdsFireProtPage cfdsFireProt_;
    CCfdsFltCtlsPage cfdsFltCtls_;
    CCfdsFuelPage cfdsFuel_;
    CCfdsIcePage cfdsIce_;
    CCfdsInstPage cfdsInst_;
    CCfdsUcPage cfdsUc_;
    CCfdsNavPage cfdsNav_;
    CCfdsNavPage2 cfdsNav2_;
    CCfdsApuPage cfdsApu_;
    CCfdsInfoSysPage cfdsInfoSys_;
    CCfdsEngPage cfdsEng_;
    CCfdsAeroPage cfdsAero_;
    CCfdsEqmPage cfdsEqm_;
    CCfdsExecPage cfdsExec_;
    CCfdsPneuPage cfdsPneu_;
    CCfdsHydPage cfdsHyd_;
    CCmsFltPage cmsFlt_;
    CCmsFmgsPage cmsFmgs_;
    CCmsWaypointPage cmsWaypoint_;
    CCmsMassPage cmsMass_;
    CAidsTopPage aids_;

    // These three managers are held by value, unlike the route and performance managers below,
    // which come from the caller.
    WayPointManager navAids_;
    AirportManager airports_;
    RunwayManager runways_;
    // Not null after a successful InitialiseMcduManager. Before that it can be null, which is why
    // the cruise-level methods test it.
    CRouteManager* route_ = nullptr;
    CPerformanceManager* performance_ = nullptr;
    CRouteManager* secRoute_ = nullptr;
    CPerformanceManager* secPerformance_ = nullptr;
    CMcduBasePage servicePage_;
    CMcduPage default_;

    // Second group: the MCDU MENU, ATSU, the not-simulated page and the FMGC
    // pages, primary and secondary.
    CMcduMenuPage menu_;
    CAtsuPage atsu_;
    CNotYetDonePage notYetDone_;
    CInitPage init_;
    CZ26InitPage z26Init_;
    CTopPage top_;
    CDirPage dir_;
    // Receives the new cruise level from CheckCrzFlightLevel, even when another page is shown.
    CProgressPage progress_;
    CDataPage data_;
    CWayPointDataPage wayPointData_;
    CNearestAirportPage nearestAirport_;
    CInit2Page init2_;
    CTakeOffPage takeOff_;
    CClimbPage climb_;
    CCrzPage cruise_;
    CDesPage descent_;
    CApproachPage approach_;
    CRadNavPage radNav_;
    CWindPage wind_;
    // Takes over the scroll index of airportKey_ after page 66 has run.
    CFlightPlanPage flightPlan_;
    CLatRevPage latRev_;
    // Its selections are cleared along with the INIT data in ResetInitData.
    CDeparturePage departure_;
    CData2Page data2_;
    CIrsMonPage irsMon_;
    CIrsPage irs_;
    CPositionMonPage positionMon_;
    CFltPlanSavePage fltPlanSave_;
    CArrivalTopPage arrivalTop_;
    CStandardLatRevPage standardLatRev_;
    CDestinationLatRevPage destinationLatRev_;
    CSecondaryTopPage secondaryTop_;
    CNavAidDataPage navAidData_;
    CRunwayDataPage runwayData_;
    CRouteDataPage routeData_;
    CNoFunctionPage noFunction_;
    CFuelPredPage fuelPred_;
    CZ15FuelPredPage z15FuelPred_;
    CAirwaysPage airways_;
    // Also called when its page is not shown: UpdateSide cancels an active offset through it once
    // a direct-to is completed.
    CFromLatRevPage fromLatRev_;
    CFixInfoPage fixInfo_;
    CRouteSelectionPage routeSelection_;
    CReportPage report_;
    CVerticalRevisionPage verticalRevision_;
    // Checked for deleted steps on every update before the page runs, as rta_ is for its waypoint.
    CStepAltsPage stepAlts_;
    CPerformancePage performancePage_;
    CArivalPage arrival_;
    CArivalStarPage arrivalStar_;
    CArivalViaPage arrivalVia_;
    CArivalTransPage arrivalTrans_;
    CEquiTimePointPage equiTimePoint_;
    CPrintPage print_;
    CWindClimbPage windClimb_;
    CWindDescentPage windDescent_;
    CWindCruisePage windCruise_;
    CWindHistoryPage windHistory_;
    CGpsPage gps_;
    CAirportKeyPage airportKey_;
    CHoldPage hold_;
    CAlternatePage alternate_;
    CAltnRteSelPage altnRteSel_;
    CAcarsPage acars_;
    CPerfGaPage goAround_;
    CRtaPage rta_;
    CStatusPage status_;
    CIrsInitPage irsInit_;
    // The secondary plan's instances.
    CInitPage secInit_;
    // The secondary pages are full objects of the same classes, so both plans can hold entries at
    // the same time.
    CRouteSelectionPage secRouteSelection_;
    CFlightPlanPage secFlightPlan_;
    CInit2Page secInit2_;
    CDeparturePage secDeparture_;
    CLatRevPage secLatRev_;
    CStandardLatRevPage secStandardLatRev_;
    CArivalPage secArrival_;
    CArivalStarPage secArrivalStar_;
    CArivalViaPage secArrivalVia_;
    CWindClimbPage secWindClimb_;
    CWindDescentPage secWindDescent_;
    CWindCruisePage secWindCruise_;
    CHoldPage secHold_;
    CTakeOffPage secTakeOff_;
    CClimbPage secClimb_;
    CCrzPage secCruise_;
    CDesPage secDescent_;
    CApproachPage secApproach_;
    CPerfGaPage secGoAround_;
    CDestinationLatRevPage secDestinationLatRev_;
    CArivalTransPage secArrivalTrans_;
    CArrivalTopPage secArrivalTop_;
    CAlternatePage secAlternate_;
    CPerformancePage secPerformancePage_;
    CStepAltsPage secStepAlts_;
    CVerticalRevisionPage secVerticalRevision_;
    CFromLatRevPage secFromLatRev_;
    CAirwaysPage secAirways_;

    // Shared with the pages; it carries requests in and results out, with one element for each
    // side in many of its fields.
    FmcSharedData* fmcData_ = nullptr;
    FmcSharedData* secFmcData_ = nullptr;
    // 1 just while UpdateSide is in RunSubsystem and its handling of the result, 0 at other times.
    std::uint8_t runningPage_ = 0;
    // Index into the key records, the per-side fields of the shared record and the screen area, so
    // it must be 0 or 1; initialisation checks this before storing it.
    int side_ = 0;
    // An untyped block from the caller. The screen area and the option fields are found inside it
    // by their own offsets, so it must be the whole block, not one side's part.
    void* block_ = nullptr;
    // Inverted sense: 0 means ready. It starts at 1, so Update does nothing on a new object.
    std::uint8_t notInitialised_ = 1;
    int pageId_ = kMenuPage;
    // Moves just when the page changes, so it keeps naming the earlier page through any number of
    // updates on the same one.
    int previousPageId_ = kMenuPage;
    std::uint8_t pageChanged_ = 0;
    // Starts at 1, so the very first key is accepted without a release before it.
    std::uint8_t keyArmed_ = 1;
    // The key code seen at the last update, pressed or not; comparing with it turns a held key
    // into a single press.
    int lastFunctionKey_ = 0;
    int newFunctionKey_ = 0;
    int crzCheckTimer_ = kCrzCheckUpdates;
    // In metres. It is renewed on each update in phase 4, so the 10 m test compares two successive
    // updates and not the start of a slow change.
    double lastFcuAltitude_ = 0.0;
    // Stays 1 while a short route or the top of descent holds the change back, so the check is
    // tried again on the next update.
    std::uint8_t crzCheckPending_ = 0;
};
