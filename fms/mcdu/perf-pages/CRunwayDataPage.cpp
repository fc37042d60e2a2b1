// The RUNWAY page: one data-base look-up a frame while an ident stands.
#include "CRunwayDataPage.h"

#include "DataPageText.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "RunwayManager.h"

using namespace mcducolour;

// Keeps one runway ident, entered at 1L, and shows the data-base record behind it. Process draws
// first, then looks the ident up and only then dispatches the key, so the results of a look-up
// reach the screen in the following frame. Ident and results share the DataBasePages record, whose
// Valid flag decides between amber boxes and data.
CRunwayDataPage::CRunwayDataPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RunwayDataPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RunwayDataPage.h $Revision: 1.1 $ ") {}

void CRunwayDataPage::SetUpKeys() {
    // entryTypes_ counts the keys from 0 and entryRecords_ by key number, so index 0 here and
    // index 1 below both mean 1L.
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = i == 0 ? 1 : 0;
    entryRecords_[1] = FmcEntryRecord(&GetFmcData()->DataBasePages.RunwayIdent);
    isSetUp_ = 1;
}

int CRunwayDataPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    if (!isSetUp_) SetUpKeys();
    datapages::ShowTitle(*this, "RUNWAY", kWhite);
    static const char kLines[12][25] = {" IDENT         LS IDENT ", "", "", "", "     LAT/LONG", "", " LENGTH", "",
                                        " ELEV", "", " CRS", ""};
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    LookUp();
    SetScratchPad(scratch);
    if (released_) DispatchKey(key, entryRecords_, nextPages_, pageId);
    // Only a frame without a key arms the dispatch again, so a held key acts once.
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CRunwayDataPage::ShowData() {
    const DataBasePageData& p = GetFmcData()->DataBasePages;
    if (!p.RunwayIdent.Valid) {
        Write(0, 0, "@@@@", kAmber, true);
        return;
    }
    char text[25];
    FormatText(text, sizeof text, "%.7s", p.RunwayIdent.Text);
    Write(0, 0, text, kGreen, true);
    FormatText(text, sizeof text, "%.4s", p.RunwayIls);
    Write(0, 19, text, kGreen, true);
    datapages::ShowLatLong(*this, 2, 0, p.RunwayLatitude, p.RunwayLongitude);
    FormatText(text, sizeof text, "%d ft", static_cast<int>(Limit(0.0, p.RunwayLength, 99999.0)));
    Write(3, 0, text, kGreen, true);
    Write(4, 0, "----", kGreen, true);
    FormatText(text, sizeof text, "% 4d ", static_cast<int>(Limit(0.0, p.RunwayHeading, 360.0)));
    Write(5, 0, text, kGreen, true);
}

void CRunwayDataPage::LookUp() {
    DataBasePageData& p = GetFmcData()->DataBasePages;
    if (!p.RunwayIdent.Valid) return;
    RunwayRecord r{};
    // Without a runway manager the index is -1 and the ident is refused like an unknown one.
    const int index = Runways() ? Runways()->FindRunway(p.RunwayIdent.Text) : -1;
    if (index < 0 || !Runways()->GetRunwayRecord(index, &r)) {
        ShowTypeIMessage("NOT IN DATA BASE");
        // Dropping the ident ends the look-up, so the message is not posted again in the next
        // frame.
        p.RunwayIdent.Valid = 0;
        return;
    }
    p.RunwayLatitude = r.latitude;
    p.RunwayLongitude = r.longitude;
    p.RunwayHeading = r.heading;
    p.RunwayLength = r.length * kFeetPerMetre;
    CopyText(p.RunwayIls, r.ilsIdent, sizeof p.RunwayIls);
}
