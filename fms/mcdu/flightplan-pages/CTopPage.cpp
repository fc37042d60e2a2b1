// The A/C STATUS page: the title by fit, the data bases and their periods.
#include "CTopPage.h"

#include <cstring>

#include "BlockField.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "OptionFields.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// CheckEntryLskPress reads the table as left/right pairs per row: key 3 takes index 2 × 2 = 4, key
// 12 takes 2 × 5 + 1 = 11. Those two hold 20, for which the check does nothing, so Process answers
// 3L and 6R itself; every other key with an entry is refused.
constexpr std::int32_t kEntryTypes[12] = {19, 19, 19, 19, 20, 19, 19, 19, 19, 19, 19, 20};
}  // namespace

// The index is the value PeriodOfTime returns, so the order here and the start days tested there
// must change together.
const char CTopPage::kPeriodTexts[kPeriods][17] = {"01JAN-03MAR", "04MAR-08JUN", "09JUN-15AUG", "16AUG-01NOV",
                                                   "02NOV-31DEC"};

CTopPage::CTopPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7036 TopPage $Revision: 1.5 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7036 TopPage.h $Revision: 1.1 $ ") {
    // The size is taken from the destination, so entryTypes_ must not grow beyond the twelve
    // values of the table.
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
}

// The year plays no part. 15 August gives 815 and falls in period 2; 16 August gives 816 and falls
// in period 3. A negative time counts as 1 January 1970, period 0.
int CTopPage::PeriodOfTime(std::int64_t utc) {
    const std::time_t t = static_cast<std::time_t>(utc < 0 ? 0 : utc);
    std::tm date{};
    if (!gmtime_r(&t, &date)) return 0;
    // Month (1..12) and day as one number: 304 is 4 March.
    const int day = (date.tm_mon + 1) * 100 + date.tm_mday;
    // The start days are tested from the latest down, so the first match is the right one; in
    // rising order 304 would also catch every later date.
    if (day >= 1102) return 4;
    if (day >= 816) return 3;
    if (day >= 609) return 2;
    if (day >= 304) return 1;
    return 0;
}

const char* CTopPage::TitleOfFit(int fit) {
    switch (fit) {
        case 5: return "Z28-200";
        case 6: return "Z28-100";
        case 7: return "Z26-100";
        case 8: return "Z26-200";
        case 9: return "Z26-300";
        case 10:
        case 13: return "Z15-100";
        case 11: return "Z17-200";
        case 12: return "Z13-200";
        default: return "XXX-XXX";
    }
}

// Engines 1 and 3 have no case and take the default text; ShowData relies on this when it passes 3
// for want of a block.
const char* CTopPage::EngineText(int engine) {
    switch (engine) {
        case 0: return "TRENT-721";
        case 2: return "PW4164";
        case 4: return "V2527-A5";
        case 5: return "CFM-56B";
        case 6: return "PW6100";
        default: return "CF6-80E1";
    }
}

// The second data base is the period after the active one and wraps, so period 4 is followed by 0.
// Calling this again undoes a swap, because active_ and second_ are set anew from the date.
void CTopPage::SelectDataBasePeriods() {
    const std::int32_t utc = Block() ? GetField<std::int32_t>(Block(), GenericBlock::kSimUtcTime) : 0;
    datedActive_ = PeriodOfTime(utc);
    datedSecond_ = (datedActive_ + 1) % kPeriods;
    active_ = datedActive_;
    second_ = datedSecond_;
}

// Only the indices change places, so a second call restores the first state. The dated pair keeps
// the choice made by date.
void CTopPage::SwapDataBases() {
    const std::int32_t a = active_;
    active_ = second_;
    second_ = a;
    if (Route()) Route()->SetDisplayChanged();
}

int CTopPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    if (!periodsChosen_) {
        SelectDataBasePeriods();
        periodsChosen_ = 1;
    }
    // Done before any key is looked at, so that a refusal raised in this same pass is not wiped.
    if (GetLastPageId() != pageId) ClearMessage();
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    ShowTitle();
    ShowFixedLines();
    ShowData();
    SetScratchPad(scratch);
    // The rows have been drawn by now, so a swap shows on the next pass.
    if (key == 3) {
        if (IsScratchPadEmpty()) SwapDataBases();
        else NotAllowed();
    } else if (key == 12) {
        if (IsScratchPadEmpty()) return 75;
        NotAllowed();
    }
    return pageId;
}

void CTopPage::ShowTitle() {
    McduTextRecord t{};
    CopyText(t.Text, TitleOfFit(GetFitWord()), sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
}

// Must run before ShowData: the blank lines overwrite the whole page, values included.
void CTopPage::ShowFixedLines() {
    static const char kBlank[12][25] = {};
    ShowPageLines(*this, kBlank, kWhite);
    Write(0, 0, " ENG", kWhite, false, true);
    Write(1, 0, " ACTIVE NAV DATA BASE", kWhite, false, true);
    Write(2, 0, " SECOND NAV DATA BASE", kWhite, false, true);
    Write(3, 17, "STORED", kWhite, false, true);
    Write(5, 0, "PERF FACTOR", kWhite, false, true);
    Write(5, 16, "SOFTWARE", kWhite, false, true);
}

void CTopPage::ShowData() {
    FmcSharedData& d = *GetFmcData();
    const std::int32_t engine =
        Block() ? GetField<std::int32_t>(Block(), OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine)) : 3;
    Write(0, 0, EngineText(engine), kGreen, true);
    if (Route()) {
        char airac[25];
        CopyText(airac, Route()->GetAiracCycle(), sizeof airac);
        const int length = static_cast<int>(std::strlen(airac));
        // Right-aligned to the 24 cells: a text of 7 characters starts in column 17 and ends in
        // column 23.
        if (length > 0) Write(1, 24 - length, airac, kGreen, true);
    }
    Write(5, 1, "-0.5", kCyan, false);
    if (d.FmsInput.fmgsPhase == 1) Write(5, 11, "STATUS/XLOAD", kGreen, true);
    Write(5, 23, ">", kWhite, true);
    // An index out of range falls back to the first period, so kPeriodTexts is not read past its
    // ends.
    const int active = active_ < 0 || active_ >= kPeriods ? 0 : active_;
    const int second = second_ < 0 || second_ >= kPeriods ? 0 : second_;
    Write(1, 1, kPeriodTexts[active], kCyan, true);
    char text[25];
    // The leading sign takes column 0, which puts the period itself in column 1, under the active
    // one.
    FormatText(text, sizeof text, "{%s", kPeriodTexts[second]);
    Write(2, 0, text, kCyan, false);
    CopyText(activeNavDataBasePeriod_, kPeriodTexts[active], sizeof activeNavDataBasePeriod_);
}
