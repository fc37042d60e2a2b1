// The WAYPOINT page: one data-base look-up a frame while an ident stands.
#include "CWayPointDataPage.h"

#include "DataPageText.h"
#include "DataBaseMatches.h"
#include "PageKeys.h"

using namespace mcducolour;

// Shows the positions stored under one ident, entered at 1L. Each frame draws the results of the
// look-up before, repeats the look-up while the ident is valid, and dispatches the key last.
// Ident, count and positions are all kept in the shared DataBasePages record.
CWayPointDataPage::CWayPointDataPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WayPointDataPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 WayPointDataPage.h $Revision: 1.1 $ ") {}

void CWayPointDataPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = i == 0 ? 1 : 0;
    entryRecords_[1] = FmcEntryRecord(&GetFmcData()->DataBasePages.WaypointIdent);
    isSetUp_ = 1;
}

int CWayPointDataPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    if (!isSetUp_) SetUpKeys();
    datapages::ShowTitle(*this, "WAYPOINT", kWhite);
    static const char kLines[12][25] = {" IDENT", "", "     LAT/LONG", "", "", "", "", "", "", "", "", ""};
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    DataBasePageData& p = GetFmcData()->DataBasePages;
    if (p.WaypointIdent.Valid) {
        p.WaypointCount = datapages::LookUpIdent(NavAids(), p.WaypointIdent.Text, p.Waypoints);
        if (p.WaypointCount == 0) {
            ShowTypeIMessage("NOT IN DATA BASE");
            // Clearing the flag brings the amber boxes back and keeps the message from being
            // posted every frame.
            p.WaypointIdent.Valid = 0;
        }
    }
    SetScratchPad(scratch);
    if (released_) DispatchKey(key, entryRecords_, nextPages_, pageId);
    // A key acts again only after a frame without one.
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CWayPointDataPage::ShowData() {
    const DataBasePageData& p = GetFmcData()->DataBasePages;
    if (!p.WaypointIdent.Valid) {
        Write(0, 0, "@@@@@@@", kAmber, true);
        return;
    }
    char text[25];
    FormatText(text, sizeof text, "%.7s", p.WaypointIdent.Text);
    Write(0, 0, text, kGreen, true);
    // Row 0 holds the ident, so the positions take rows 1 to 4; the second test stops a larger
    // count from running off the page.
    for (int i = 0; i < p.WaypointCount && i < 4; ++i)
        datapages::ShowLatLong(*this, i + 1, 0, p.Waypoints[i].Latitude, p.Waypoints[i].Longitude);
}
