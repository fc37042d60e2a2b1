// The REPORT page.
#include "CReportPage.h"

#include <cmath>

#include "CRouteManager.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "PageTitle.h"

using namespace mcducolour;

namespace {
// Draws the page from scratch on each call and keeps no state of its own. Process writes the title
// and these fixed lines first, then ShowData puts the values over them, and DispatchKey decides
// which page comes next. The overflown waypoint comes from the shared log, the plan rows and T/D
// from the route manager. Entries 2n and 2n+1 here are the label and data line of row n as Write
// counts rows.
const char kLines[12][25] = {" OVHD        UTC   ALT  ", "", "  TO                    ", "",
                             "  NEXT                  ", "", "  SAT    WIND       FOB ", "           /            ",
                             "", "", "DEST  UTC   DIST   EFOB ", ""};
}  // namespace

CReportPage::CReportPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ReportPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 ReportPage.h $Revision: 1.0 $ ") {}

// ShowData uses the shared data without a null test, so the return here has to come before it.
int CReportPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    const FmcSharedData& d = *GetFmcData();
    char title[25];
    CopyText(title, d.FlightNumber.Valid ? d.FlightNumber.Text : "----", sizeof title);
    ShowPageTitle(*this, title, kWhite);
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    SetScratchPad(scratch);
    return DispatchKey(key, entryRecords_, nextPages_, pageId);
}

// A slot with no waypoint, or no route at all, leaves the row with its label only.
void CReportPage::ShowPlanWayPoint(int row, int slot) {
    waypoint w{};
    if (!Route() || !Route()->GetWayPointInfo(slot, &w)) return;
    char text[11];
    CopyText(text, w.ident, sizeof text);
    Write(row, 0, text, kGreen, true);
    CopyText(text, w.etaText, sizeof text);
    Write(row, 12, text, kGreen, true);
    ShowWaypointLine(WaypointLine{row, 19, w.tgtAlt}, w, WaypointLineFlags{});
}

void CReportPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    const SequencedWayPointLog& log = d.Log;
    char text[25];
    if (log.Count > 0) {
        CopyText(text, log.To.ident, 11);
        Write(0, 0, text, kGreen, true);
        CopyText(text, log.LastTime, 11);
        Write(0, 12, text, kGreen, true);
        // The limits fit the buffer: sign or blank, five digits and the terminator make seven.
        FormatText(text, 7, "% 5.0f", Limit(-99999.0, log.LastAltitude * kFeetPerMetre, 99999.0));
        Write(0, 17, text, kGreen, true);
        FormatText(text, 5, "%+4.0f", Limit(-999.0, log.LastTemperature, 999.0));
        Write(3, 0, text, kGreen, true);
        const double direction = FiniteOr(log.LastWindDirection);
        // The range limit keeps the integer conversion defined, and the remainder shows 360 as 0.
        FormatText(text, 4, "%3d", WholeInt(GetReciprocal(Limit(-1.0e6, direction, 1.0e6))) % 360);
        Write(3, 8, text, kGreen, true);
        FormatText(text, 4, "%3d", WholeInt(Limit(0.0, log.LastWindSpeed * kKnotsPerMetrePerSecond, 999.0)));
        Write(3, 12, text, kGreen, true);
        // Four cells to the last column: " 9.5", "45.3" (a leading blank for ten
        // tonnes and more would push the text off the line).
        FormatText(text, 5, "%4.1f", Limit(0.0, log.LastFuelOnBoard / 1000.0, 99.9));
        Write(3, 20, text, kGreen, true);
    }
    // Slot 1 fills the TO row and slot 2 the NEXT row.
    ShowPlanWayPoint(1, 1);
    ShowPlanWayPoint(2, 2);
    waypoint tod{};
    if (d.FmsInput.fmgsPhase == 4 && Route() && Route()->GetTodInfo(&tod)) {
        FormatText(text, sizeof text, "%s    UTC  DIST", "T/D");
        Write(4, 0, text, kCyan, false, true);
        // Metres become hundreds of feet: 10670 m is about 35007 ft, shown as FL350.
        FormatText(text, 6, "FL%3d", WholeInt(Limit(0.0, tod.tgtAlt * kFeetPerMetre / 100.0, 999.0)));
        Write(4, 0, text, kGreen, true);
        CopyText(text, tod.etaText, 6);
        Write(4, 6, text, kGreen, true);
        FormatText(text, 6, "%5.0f", Limit(0.0, Route()->GetDistanceToTod() * kNmPerMetre, 99999.0));
        Write(4, 11, text, kGreen, true);
    }
    ShowDestLine();
}
