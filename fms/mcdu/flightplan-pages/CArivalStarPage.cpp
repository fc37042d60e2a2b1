// The STAR page of the arrival: the STAR list of the approach and its choice.
#include <cstring>

#include "CArivalStarPage.h"
#include "CFltPlanAccess.h"
#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Lists the STARs the STAR file holds for the destination and chosen approach, and records the one
// picked. The file is read only on the entry cycle; later cycles scroll and draw the copy kept in
// the arrival family. SelectStar has to run before ArrivalRoute, so that a new choice is already
// recorded when the next page is worked out.
constexpr std::int32_t kStarTypes[12] = {19, 19, 19, 19, 7, 19, 7, 19, 7, 19, 7, 19};

}  // namespace

CArivalStarPage::CArivalStarPage()
    : CArrivalTopPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalStarPage $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalStarPage.h $Revision: 1.0 $ ") {
    std::memcpy(entryTypes_, kStarTypes, sizeof entryTypes_);
}

void CArivalStarPage::SetUpKeys() {
    for (std::int32_t& n : nextPages_) n = 0;
    nextPages_[3] = nextPages_[4] = nextPages_[5] = IsSecondary() ? 85 : 56;
    isSetUp_ = 1;
}

int CArivalStarPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    const bool arriving = GetLastPageId() != pageId;
    if (arriving) {
        SetListFirstLine(0);
        DisableAllLsks();
        // The approach choice's wait message goes; a RNWY MISMATCH stays.
        const TypeOneMessageEntry& shown = GetFmcData()->TypeOneMessage[GetSide() == 1 ? 1 : 0];
        char text[sizeof shown.Text + 1];
        CopyText(text, shown.Text, sizeof text);
        if (EqualIgnoringBlanks(text, "WAIT FOR SYS RESPONSE")) ClearMessage();
    }
    if (!isSetUp_) SetUpKeys();
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    ShowArrivalTitle();
    ShowArrivalLabels();
    ShowArrivalSelection();
    ShowArrivalTransition();
    Write(1, 0, "APPR", kWhite, false, true);
    Write(1, 0, "<VIAS", kWhite, true);
    ArrivalFamily& f = Family();
    if (arriving) f.StarFoundCount = LoadStars();
    SetListScroll(key, 0, f.StarCount, 3);
    ShowStarList(TopOfList(), f.StarFoundCount);
    ArrivalShowEraseOrReturn();
    // With no STAR found the keys choose nothing, and SelectStar answers -1, as it does for a key
    // outside the rows.
    const int chosen = SelectStar(Released() ? key : 0, f.StarFoundCount < 1);
    if (chosen > 0) lskEnabled_[chosen] = 1;
    const int next = ArrivalHandleEraseInsert(key, ArrivalRoute(key, pageId));
    SetScratchPad(scratch);
    released_ = key == 0 ? 1 : 0;
    return next;
}

int CArivalStarPage::LoadStars() {
    ArrivalFamily& f = Family();
    FmcSharedData& d = *GetFmcData();
    f.Request = ProcedureRequest{};
    PathSlotText(Block(), offsetof(PathSlotArea, starData), f.Request.path, sizeof f.Request.path);
    // The airport and runway texts are held in the family, not on the stack, so they last as long
    // as the request stored beside them.
    CopyText(f.RequestAirport, d.Destination, sizeof f.RequestAirport);
    CopyText(f.RequestRunway, NameTexts()[0], sizeof f.RequestRunway);
    RemoveBlanks(f.RequestRunway);
    // The approach text names the runway behind its "ILS" or "RNV".
    const char* runway = std::strlen(f.RequestRunway) > 3 ? f.RequestRunway + 3 : f.RequestRunway;
    f.Request.airport = f.RequestAirport;
    f.Request.runway = runway;
    f.Request.nameSlots = kStarSlots;
    f.Request.names = f.NamePointers;
    // Starts at -1 so that a read which sets no count is taken as no STARs: StarCount then becomes
    // 0 below and SelectStar refuses every key.
    f.Request.procedureCount = -1;
    SetFilePageFlag(GetSide(), 1);
    if (!Access().GetStarList(&f.Request)) LogText(Access().GetErrorText());
    // Lowered after a failed read too, so the flag is up only while the file is being read.
    SetFilePageFlag(GetSide(), 0);
    const int n = Access().GetSidStarList(f.Stars, kStarSlots);
    // Kept within 0 and kStarSlots, the size passed for Stars. The value returned is the file's
    // own count, which is kept apart as StarFoundCount.
    f.StarCount = n < 0 ? 0 : (n > kStarSlots ? kStarSlots : n);
    if (f.Request.procedureCount < 1) f.StarCount = 0;
    return f.Request.procedureCount;
}

int CArivalStarPage::SelectStar(int key, bool noStars) {
    if (noStars) return -1;
    ArrivalFamily& f = Family();
    if (key < 3 || key > 5) return -1;
    // With the list at 2, key 4 picks entry 3.
    const int entry = TopOfList() + key - 3;
    // A row that shows no STAR chooses nothing.
    if (entry < 0 || entry >= f.StarCount) return -1;
    FmcSharedData& d = *GetFmcData();
    f.SelectedStarIndex = entry;
    d.ApproachTexts[2].Set = 1;
    CopyText(NameTexts()[2], f.Stars[entry].name, 11);
    // Vias counted for an earlier STAR do not carry over to the new one.
    f.ApproachViaCount = 0;
    ChangeArrivalSelection(Selection()[2], NameTexts()[2]);
    f.ChosenStar = entry;
    return key;
}

