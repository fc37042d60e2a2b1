// The page objects of an MCDU side: their initialisation, the runners of the
// MCDU subsystems with the page tables of the FMGC and the CFDS, and the page
// resets.
#include "CMcduManagement.h"
#include "FmcSharedData.h"
#include "ViewInitialise.h"

namespace {
// One page's Process under its own class (Process is not virtual).
template <class Page>
int Run(Page& page, int key, const char* scratch, int id) {
    return page.Process(key, scratch, id);
}
}  // namespace

bool CMcduManagement::InitialisePages() {
    ViewInitialise view;
    view.ShowMessage("MCDU Pages", "%Z% KT-P-0001-02 KT-P-0001-02-7142 McduManagement $Revision: 1.9 $ ");
    bool ok = true;
    auto collect = [&](CMcduBasePage& page, bool bound) {
        if (bound) return;
        SetErrorText(page.GetErrorText());
        ok = false;
    };
    // Overload 1: the pages that need only the block, the side and the record.
    CMcduBasePage* const plain[] = {&default_, &menu_, &atsu_, &data_, &comm_,
                                    &notYetDone_, &wind_, &irsMon_, &irs_, &positionMon_};
    for (CMcduBasePage* p : plain) collect(*p, p->Initialise(block_, side_, fmcData_));

    const CMcduBasePage::BindRecord primary{side_,    0,        fmcData_, &navAids_, &airports_,
                                            &runways_, route_, performance_};
    CMcduBasePage* const bound[] = {
        &cfdsMenu_, &cfdsSys1_, &cfdsSys2_, &cfdsDebug_, &cfdsAirCon_, &cfdsAfs_, &cfdsCom_, &cfdsElec_,
        &cfdsFireProt_, &cfdsFltCtls_, &cfdsFuel_, &cfdsIce_, &cfdsInst_, &cfdsUc_, &cfdsNav_, &cfdsNav2_,
        &cfdsApu_, &cfdsInfoSys_, &cfdsEng_, &cfdsAero_, &cfdsEqm_, &cfdsExec_, &cfdsPneu_, &cfdsHyd_,
        &cmsFlt_, &cmsFmgs_, &cmsWaypoint_, &cmsMass_, &aids_, &init_, &z26Init_, &top_, &dir_, &progress_,
        &wayPointData_, &init2_, &takeOff_, &climb_, &cruise_, &descent_, &approach_, &radNav_, &flightPlan_,
        &latRev_, &departure_, &data2_, &fltPlanSave_, &arrivalTop_, &standardLatRev_, &destinationLatRev_,
        &navAidData_, &runwayData_, &routeData_, &noFunction_, &fuelPred_, &z15FuelPred_, &airways_,
        &fromLatRev_, &fixInfo_, &routeSelection_, &report_, &verticalRevision_, &stepAlts_, &performancePage_,
        &arrival_, &arrivalStar_, &arrivalVia_, &arrivalTrans_, &equiTimePoint_, &print_, &windClimb_,
        &windDescent_, &windCruise_, &windHistory_, &gps_, &airportKey_, &hold_, &alternate_, &altnRteSel_,
        &acars_, &goAround_, &rta_, &status_, &irsInit_,
        &nearestAirport_};
    for (CMcduBasePage* p : bound) collect(*p, p->Initialise(block_, primary));

    const CMcduBasePage::BindRecord secondary{side_,    1,         secFmcData_, &navAids_, &airports_,
                                              &runways_, secRoute_, secPerformance_};
    CMcduBasePage* const secondaries[] = {
        &secondaryTop_, &secInit_, &secRouteSelection_, &secFlightPlan_, &secInit2_, &secDeparture_, &secLatRev_,
        &secStandardLatRev_, &secArrival_, &secArrivalStar_, &secArrivalVia_, &secWindClimb_, &secWindDescent_,
        &secWindCruise_, &secHold_, &secTakeOff_, &secClimb_, &secCruise_, &secDescent_, &secApproach_,
        &secGoAround_, &secDestinationLatRev_, &secArrivalTrans_, &secArrivalTop_, &secAlternate_,
        &secPerformancePage_, &secStepAlts_, &secVerticalRevision_, &secFromLatRev_, &secAirways_};
    for (CMcduBasePage* p : secondaries) collect(*p, p->Initialise(block_, secondary));

    secondaryTop_.SetPlanLinks({route_, performance_, fmcData_});
    secondaryTop_.SetPageLinks({&takeOff_, &stepAlts_, &arrivalTop_, &goAround_},
                               {&secTakeOff_, &secStepAlts_, &secArrivalTop_, &secGoAround_});
    init_.SetVariantFlag(&flightPlan_);
    view.ShowMessage("  ", "Complete");
    if (!ok) servicePage_.LogText(GetErrorText());
    return ok;
}

int CMcduManagement::RunSubsystem(int subsystem, int key, const char* scratch, int id, bool* clr) {
    *clr = false;
    switch (subsystem) {
        case 0: return Run(menu_, key, scratch, id);
        case 1: return RunFmgc(key, scratch, id, clr);
        case 2:
            if (id == 13) return Run(comm_, key, scratch, id);
            if (id == 2000) return Run(atsu_, key, scratch, id);
            return Run(default_, key, scratch, id);
        case 3: return Run(aids_, key, scratch, id);
        case 4: return RunCfds(key, scratch, id);
        case 6: return id == 3000 ? Run(notYetDone_, key, scratch, id) : Run(default_, key, scratch, id);
        default: return id;
    }
}

int CMcduManagement::RunFmgc(int key, const char* s, int id, bool* clr) {
    const bool narrow = narrowBodyFit_ != 0;
    bool c = false;
    int next = id;
    switch (id) {
        case 2: next = narrow ? Run(init_, key, s, id) : Run(z26Init_, key, s, id); break;
        case 3: next = Run(dir_, key, s, id); break;
        case 4: next = Run(progress_, key, s, id), c = true; break;
        case 14: next = Run(data_, key, s, id); break;
        case 15: next = Run(wayPointData_, key, s, id); break;
        case 16: next = Run(nearestAirport_, key, s, id); break;
        case 17: next = Run(init2_, key, s, id), c = true; break;
        case 18: next = Run(takeOff_, key, s, id), c = true; break;
        case 19: next = Run(climb_, key, s, id), c = true; break;
        case 20: next = Run(cruise_, key, s, id); break;
        case 21: next = Run(descent_, key, s, id), c = true; break;
        case 22: next = Run(approach_, key, s, id), c = true; break;
        case 23: next = Run(radNav_, key, s, id), c = true; break;
        case 25: next = Run(wind_, key, s, id), c = true; break;
        case 26: next = Run(flightPlan_, key, s, id), c = true; break;
        case 27: next = Run(latRev_, key, s, id); break;
        case 28: next = Run(departure_, key, s, id); break;
        case 29: next = Run(data2_, key, s, id); break;
        case 30: next = Run(irsMon_, key, s, id); break;
        case 31: next = Run(irs_, key, s, id); break;
        case 32: next = Run(positionMon_, key, s, id); break;
        case 33: next = Run(fltPlanSave_, key, s, id); break;
        case 34: next = Run(arrivalTop_, key, s, id); break;
        case 35: next = Run(standardLatRev_, key, s, id); break;
        case 36: next = Run(destinationLatRev_, key, s, id); break;
        case 37: next = Run(secondaryTop_, key, s, id); break;
        case 38: next = Run(navAidData_, key, s, id); break;
        case 39: next = Run(runwayData_, key, s, id); break;
        case 40: next = Run(routeData_, key, s, id); break;
        case 41:
        case 58: next = Run(noFunction_, key, s, id); break;
        case 42:
            if (narrow) next = Run(z15FuelPred_, key, s, id), c = true;
            else next = Run(fuelPred_, key, s, id);
            break;
        case 43: next = Run(airways_, key, s, id); break;
        case 44: next = Run(fromLatRev_, key, s, id), c = true; break;
        case 45: next = Run(fixInfo_, key, s, id), c = true; break;
        case 46: next = Run(routeSelection_, key, s, id); break;
        case 47: next = Run(report_, key, s, id); break;
        case 50: next = Run(verticalRevision_, key, s, id), c = true; break;
        case 51: next = Run(stepAlts_, key, s, id), c = true; break;
        case 53: next = Run(performancePage_, key, s, id); break;
        case 54: next = Run(arrival_, key, s, id); break;
        case 55: next = Run(arrivalStar_, key, s, id); break;
        case 56: next = Run(arrivalVia_, key, s, id); break;
        case 57: next = Run(arrivalTrans_, key, s, id); break;
        case 59: next = Run(equiTimePoint_, key, s, id); break;
        case 60: next = Run(print_, key, s, id); break;
        case 61: next = Run(windClimb_, key, s, id), c = true; break;
        case 62: next = Run(windDescent_, key, s, id), c = true; break;
        case 63: next = Run(windCruise_, key, s, id), c = true; break;
        case 64: next = Run(windHistory_, key, s, id), c = true; break;
        case 65: next = Run(gps_, key, s, id); break;
        case 66: next = Run(airportKey_, key, s, id); break;
        case 67: next = Run(hold_, key, s, id); break;
        case 69: next = alternate_.Process(key, s, id, previousPageId_); break;
        case 70: next = Run(altnRteSel_, key, s, id); break;
        case 72: next = Run(acars_, key, s, id); break;
        case 73: next = Run(goAround_, key, s, id), c = true; break;
        case 74: next = Run(rta_, key, s, id); break;
        case 75: next = Run(status_, key, s, id); break;
        case 76: next = Run(secInit_, key, s, id); break;
        case 77: next = Run(secRouteSelection_, key, s, id); break;
        case 78: next = Run(secFlightPlan_, key, s, id), c = true; break;
        case 79: next = Run(secInit2_, key, s, id); break;
        case 80: next = Run(secDeparture_, key, s, id); break;
        case 81: next = Run(secLatRev_, key, s, id); break;
        case 82: next = Run(secStandardLatRev_, key, s, id); break;
        case 83: next = Run(secArrival_, key, s, id); break;
        case 84: next = Run(secArrivalStar_, key, s, id); break;
        case 85: next = Run(secArrivalVia_, key, s, id); break;
        case 86: next = Run(secWindClimb_, key, s, id), c = true; break;
        case 87: next = Run(secWindDescent_, key, s, id), c = true; break;
        case 88: next = Run(secWindCruise_, key, s, id), c = true; break;
        case 89: next = Run(secHold_, key, s, id); break;
        case 90: next = Run(secTakeOff_, key, s, id), c = true; break;
        case 91: next = Run(secClimb_, key, s, id), c = true; break;
        case 92: next = Run(secCruise_, key, s, id); break;
        case 93: next = Run(secDescent_, key, s, id), c = true; break;
        case 94: next = Run(secApproach_, key, s, id), c = true; break;
        case 95: next = Run(secGoAround_, key, s, id), c = true; break;
        case 96: next = Run(secDestinationLatRev_, key, s, id); break;
        case 97: next = Run(secArrivalTrans_, key, s, id); break;
        case 98: next = Run(secArrivalTop_, key, s, id); break;
        case 99: next = secAlternate_.Process(key, s, id, previousPageId_); break;
        case 100: next = Run(secPerformancePage_, key, s, id); break;
        case 101: next = Run(secStepAlts_, key, s, id), c = true; break;
        case 102: next = Run(secVerticalRevision_, key, s, id), c = true; break;
        case 103: next = Run(secFromLatRev_, key, s, id), c = true; break;
        case 104: next = Run(secAirways_, key, s, id); break;
        case 105: next = Run(irsInit_, key, s, id); break;
        case 10000: next = Run(top_, key, s, id); break;
        default: next = Run(default_, key, s, id); break;
    }
    *clr = c;
    return next;
}

int CMcduManagement::RunCfds(int key, const char* s, int id) {
    switch (id) {
        case 48: return Run(cmsFlt_, key, s, id);
        case 49: return Run(cmsFmgs_, key, s, id);
        case 52: return Run(cmsWaypoint_, key, s, id);
        case 1000: return Run(cfdsMenu_, key, s, id);
        case 1001: return Run(notYetDone_, key, s, id);
        case 1002: return Run(cfdsSys1_, key, s, id);
        case 1003: return Run(cfdsSys2_, key, s, id);
        case 1004: return Run(cfdsDebug_, key, s, id);
        case 1005: return Run(cfdsAirCon_, key, s, id);
        case 1006: return Run(cfdsAfs_, key, s, id);
        case 1007: return Run(cfdsCom_, key, s, id);
        case 1008: return Run(cfdsElec_, key, s, id);
        case 1009: return Run(cfdsFireProt_, key, s, id);
        case 1010: return Run(cfdsFltCtls_, key, s, id);
        case 1011: return Run(cfdsFuel_, key, s, id);
        case 1012: return Run(cfdsIce_, key, s, id);
        case 1013: return Run(cfdsInst_, key, s, id);
        case 1014: return Run(cfdsUc_, key, s, id);
        case 1015: return Run(cfdsNav_, key, s, id);
        case 1016: return Run(cfdsNav2_, key, s, id);
        case 1017: return Run(cfdsApu_, key, s, id);
        case 1018: return Run(cfdsInfoSys_, key, s, id);
        case 1019: return Run(cfdsEng_, key, s, id);
        case 1020: return Run(cfdsAero_, key, s, id);
        case 1021: return Run(cfdsEqm_, key, s, id);
        case 1022: return Run(cfdsExec_, key, s, id);
        case 1023: return Run(cfdsPneu_, key, s, id);
        case 1024: return Run(cfdsHyd_, key, s, id);
        default: return Run(default_, key, s, id);
    }
}

void CMcduManagement::ResetPages() {
    // Both INIT variants: the fit 5 to 9 one is reset too, so that its
    // entries do not outlive an FMS reset.
    CMcduBasePage* const pages[] = {
        &default_, &init_, &z26Init_, &top_, &dir_, &menu_, &atsu_, &data_, &comm_, &wayPointData_,
        &nearestAirport_, &init2_, &climb_, &cruise_, &descent_, &approach_, &radNav_, &notYetDone_, &wind_,
        &flightPlan_, &latRev_, &departure_, &data2_, &irsMon_, &irs_, &positionMon_, &fltPlanSave_, &arrival_,
        &standardLatRev_, &destinationLatRev_, &secondaryTop_, &navAidData_, &runwayData_, &routeData_,
        &noFunction_, &fuelPred_, &airways_, &fromLatRev_, &fixInfo_, &routeSelection_, &progress_, &report_,
        &cfdsMenu_, &cmsFlt_, &cmsFmgs_, &verticalRevision_, &stepAlts_, &cmsWaypoint_, &performancePage_,
        &arrivalTop_, &arrivalStar_, &arrivalVia_, &equiTimePoint_, &print_, &windClimb_, &windCruise_,
        &windDescent_, &windHistory_, &gps_, &alternate_, &altnRteSel_, &acars_, &goAround_, &rta_, &status_,
        &takeOff_, &z15FuelPred_, &irsInit_};
    for (CMcduBasePage* p : pages) p->ResetPage();
    radNav_.ClearNavaids(2);
    if (fmcData_) fmcData_->PendingIls = IlsTuning{};
}

void CMcduManagement::ResetSecondaryPages() {
    CMcduBasePage* const pages[] = {&secInit_,         &secRouteSelection_, &secFlightPlan_,  &secInit2_,
                                    &secDeparture_,    &secLatRev_,         &secStandardLatRev_, &secTakeOff_,
                                    &secGoAround_,     &secArrivalTop_,     &secArrivalStar_, &secArrivalVia_,
                                    &secArrivalTrans_, &secAirways_};
    for (CMcduBasePage* p : pages) p->ResetPage();
    CMcduBasePage* const perfPages[] = {&secClimb_, &secCruise_, &secDescent_, &secApproach_};
    for (CMcduBasePage* p : perfPages) p->ResetPage();
}

void CMcduManagement::ReportVersion() {
    default_.ReportVersion();
    menu_.ReportVersion();
    CMcduBasePage* const cfds[] = {&cfdsMenu_, &cfdsSys1_, &cfdsSys2_, &cfdsDebug_, &cmsFlt_, &cmsFmgs_};
    for (CMcduBasePage* p : cfds) p->ReportVersion();
}
