// The NAVAID page: one data-base look-up a frame while an ident stands.
#include "CNavAidDataPage.h"

#include "DataPageText.h"
#include "DataBaseMatches.h"
#include "LimitFunctions.h"
#include "PageKeys.h"

using namespace mcducolour;

// Looks up the navaids of an entered ident and shows one match at a time. The ident, the matches,
// their count and the index shown are kept in the shared DataBasePages, not in the page object.
// Process draws first, then repeats the look-up, then handles the key, so the data drawn come from
// the look-up of an earlier frame.
CNavAidDataPage::CNavAidDataPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 NavAidDataPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 NavAidDataPage.h $Revision: 1.1 $ ") {}

void CNavAidDataPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = i == 0 ? 1 : 0;
    entryRecords_[1] = FmcEntryRecord(&GetFmcData()->DataBasePages.NavaidIdent);
    isSetUp_ = 1;
}

int CNavAidDataPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    if (!isSetUp_) SetUpKeys();
    DataBasePageData& p = GetFmcData()->DataBasePages;
    // Clamped before use, because the last look-up may have left fewer matches than the index
    // reaches; no matches give index 0.
    p.NavaidShown = p.NavaidCount > 0 ? LimitInt(0, p.NavaidShown, p.NavaidCount - 1) : 0;
    datapages::ShowTitle(*this, "NAVAID", kWhite);
    if (p.NavaidIdent.Valid && p.NavaidCount >= 2) {
        char count[8];
        FormatText(count, sizeof count, "%d/%d", p.NavaidShown + 1, p.NavaidCount);
        datapages::ShowTitlePart(*this, 20, count, kWhite, true);
    }
    static const char kLines[12][25] = {" IDENT", "", " CLASS", "", "     LAT/LONG", "", " FREQ", "", " ELEV", "",
                                        " FIG OF MERIT", ""};
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    if (p.NavaidIdent.Valid) {
        p.NavaidCount = datapages::LookUpIdent(NavAids(), p.NavaidIdent.Text, p.Navaids);
        // An ident without a match is made invalid, which ends the look-ups and brings back the
        // amber boxes on the next frame.
        if (p.NavaidCount == 0) {
            ShowTypeIMessage("NOT IN DATA BASE");
            p.NavaidIdent.Valid = 0;
            p.NavaidShown = 0;
        }
    }
    SetScratchPad(scratch);
    if (released_) {
        // Read before DispatchKey, which may change the scratch pad. A new entry starts at its
        // first match.
        const bool changed = key == 1 && !IsScratchPadEmpty();
        DispatchKey(key, entryRecords_, nextPages_, pageId);
        if (changed) p.NavaidShown = 0;
        // Wraps both ways without a negative operand: with 3 matches, key 15 at index 0 gives (0 +
        // 2) % 3 = 2, and key 16 at index 2 gives 3 % 3 = 0.
        if ((key == 15 || key == 16) && p.NavaidCount > 0)
            p.NavaidShown = (p.NavaidShown + (key == 16 ? 1 : p.NavaidCount - 1)) % p.NavaidCount;
    }
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CNavAidDataPage::ShowData() {
    const DataBasePageData& p = GetFmcData()->DataBasePages;
    if (!p.NavaidIdent.Valid) {
        Write(0, 0, "@@@@", kAmber, true);
        return;
    }
    char text[25];
    FormatText(text, sizeof text, "%.7s", p.NavaidIdent.Text);
    Write(0, 0, text, kGreen, true);
    // Until a look-up has found something, the ident stands alone.
    if (p.NavaidCount <= 0) return;
    const DataBaseMatch& m = p.Navaids[LimitInt(0, p.NavaidShown, 3)];
    Write(1, 0, m.Class, kGreen, true);
    datapages::ShowLatLong(*this, 2, 0, m.Latitude, m.Longitude);
    FormatText(text, sizeof text, "%6.2f", Limit(0.0, m.Frequency, 9999.99));
    Write(3, 0, text, kGreen, true);
    FormatText(text, sizeof text, "% 5d", LimitInt(-9999, m.Elevation, 99999));
    Write(4, 0, text, kGreen, true);
    FormatText(text, sizeof text, "% 4d nm", LimitInt(-999, m.FigureOfMerit, 9999));
    Write(5, 0, text, kGreen, true);
}
