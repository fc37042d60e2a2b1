// The HISTORY WIND page.
#include "CWindHistoryPage.h"

#include "FmcSharedData.h"
#include "TextFunctions.h"

using namespace mcducolour;

CWindHistoryPage::CWindHistoryPage()
    : CWindPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindHistoryPage $Revision: 1.0 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindHistoryPage.h $Revision: 1.0 $ ") {
    struct Default {
        const char* text;
        double level, direction, speed;
    };
    // Levels are metres and speeds metres per second, and directions are stored 180 degrees from
    // the displayed ones. FL050 is 5000 ft or 1524 m, and its stored 50 degrees is shown by
    // FormatWind as 230.
    const Default defaults[3] = {{"FL050", 1524.0, 50.0, 10.288912667709276},
                                 {"FL150", 4572.0, 55.0, 14.404477734792986},
                                 {"FL250", 7620.0, 55.0, 16.976705901720305}};
    for (int i = 0; i < 3; ++i) {
        WindEntry& w = history_[i];
        w.Direction = defaults[i].direction;
        w.Speed = defaults[i].speed;
        w.Level = defaults[i].level;
        CopyText(w.Text, defaults[i].text, sizeof w.Text);
        w.FlagE = 1;
    }
    // The count the history always kept: the rows up to the third.
    count_ = 2;
}

// Replaces all five rows and the count, so nothing of a longer earlier table stays behind.
void CWindHistoryPage::Clear() {
    FmcSharedData* d = GetFmcData();
    if (!d) return;
    for (int i = 0; i < kWinds; ++i) d->Winds[kHistory][i] = history_[i];
    d->WindCount[kHistory] = count_;
}

// Copies the descent table as it stands, so it must run before that table is cleared; otherwise
// the history would be empty.
void CWindHistoryPage::Reset() {
    FmcSharedData* d = GetFmcData();
    if (!d) return;
    for (int i = 0; i < kWinds; ++i) history_[i] = d->Winds[kDescent][i];
    count_ = d->WindCount[kDescent];
    Clear();
}

int CWindHistoryPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    // The plan's history table follows the page's (a reset of the plan clears it).
    Clear();
    ShowTitleText("HISTORY WIND");
    ShowBlankLabels();
    Write(5, 0, "<CLIMB WIND      INSERT*", kWhite, true);
    // ShowWindLine draws rows up to and including the count, so a count of 2 covers the three
    // defaults. With the boxes off, an empty row draws nothing.
    for (int row = 0; row < kWinds; ++row) ShowWindLine(row, kHistory, kCyan, false);
    SetScratchPad(scratch);
    int next = pageId;
    if (previousNoKey_ && key != 0) {
        if (key == 6) {
            next = 61;
        } else if (key == 12) {
            // The whole climb table is replaced, empty rows included. The winds are counted afresh
            // because count_ can be 2 while three winds are valid, which makes the climb count 3.
            for (int i = 0; i < kWinds; ++i) d->Winds[kClimb][i] = history_[i];
            d->WindCount[kClimb] = CountWinds(history_);
            ++d->WindRequest;
        }
    }
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}
