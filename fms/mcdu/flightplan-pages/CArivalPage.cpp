// The ARRIVAL page: the approach list, the approach choice and its ILS request.
#include "CArivalPage.h"

#include <cmath>
#include <cstring>

#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Lists the destination's runways as approaches and records the crew's choice in the arrival
// family and the shared data. The list is loaded on the entry cycle. Each cycle then draws three
// rows, and ShowApproachList notes in rowEntry_ and lskEnabled_ what the row keys may choose, so
// it has to run before ChooseApproach. On the active plan a choice goes on to TuneArrivalIls,
// which may leave a pending ILS request.
constexpr std::int32_t kEntryTypes[12] = {19, 19, 19, 19, 7, 19, 7, 19, 7, 19, 7, 19};
}  // namespace

CArivalPage::CArivalPage()
    : CArrivalTopPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalPage $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalPage.h $Revision: 1.0 $ ") {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
}

void CArivalPage::SetUpKeys() {
    for (std::int32_t& n : nextPages_) n = 0;
    nextPages_[3] = nextPages_[4] = nextPages_[5] = IsSecondary() ? 84 : 55;
    isSetUp_ = 1;
}

void CArivalPage::ResetPage() {
    ArrivalFamily& f = Family();
    f.ApproachCount = 0;
    for (std::int32_t& r : rowEntry_) r = -1;
    // An index of -1 makes TuneArrivalIls stop before it builds a request.
    f.ApproachIndex = -1;
    if (FmcSharedData* d = GetFmcData()) {
        d->ApproachTexts[0].Set = d->ApproachTexts[2].Set = 0;
        d->ArrivalExist = 0;
    }
    ClearSelection();
}

int CArivalPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    const bool arriving = GetLastPageId() != pageId;
    if (arriving) {
        SetListFirstLine(0);
        DisableAllLsks();
    }
    if (!isSetUp_) SetUpKeys();
    ArrivalFamily& f = Family();
    f.ChosenStar = f.ChosenTransition = -1;
    const int side = GetSide() == 1 ? 1 : 0;
    // The reset comes before GetRunways because it sets ApproachCount to 0 and would otherwise
    // empty a list just loaded. Each side has its own flag, cleared once served.
    if (d->ArrivalResetFlag[side]) {
        ResetPage();
        d->ArrivalResetFlag[side] = 0;
    }
    ShowArrivalTitle();
    ShowArrivalLabels();
    ShowReturnPrompt();
    ArrivalShowEraseOrReturn();
    ShowArrivalSelection();
    ShowArrivalTransition();
    if (arriving) {
        MarkInsertedArrival();
        GetRunways();
    }
    SetListScroll(key, 0, f.ApproachCount, 3);
    ShowApproachList();
    ChooseApproach(released_ ? key : 0);
    int next = pageId;
    if (released_) next = ArrivalRoute(key, pageId);
    next = ArrivalHandleEraseInsert(key, next);
    SetScratchPad(scratch);
    // A choice is taken only when the cycle before saw no key, so a key held over several cycles
    // chooses once.
    released_ = key == 0 ? 1 : 0;
    return next;
}

void CArivalPage::GetRunways() {
    ArrivalFamily& f = Family();
    char destination[5];
    CopyText(destination, GetFmcData()->Destination, sizeof destination);
    int found = 0;
    f.ApproachCount = BuildRunwayList(Runways(), destination, f.Approaches, *this, &found);
    f.NoApproach = f.ApproachCount < 1 ? 1 : 0;
}

void CArivalPage::ShowApproachList() {
    ArrivalFamily& f = Family();
    Write(2, 0, " APPR     AVAILBLE", kWhite, false, true);
    for (int k = 3; k <= 5; ++k) lskEnabled_[k] = 0;
    const int n = f.ApproachCount <= 3 ? f.ApproachCount : 3;
    const int top = TopOfList();
    const SelectionEntry& approach = Selection()[0];
    char selected[8] = {};
    if (approach.Selected) CopyText(selected, GetFmcData()->ApproachTexts[0].Text, sizeof selected);
    for (int r = 0; r < 3; ++r) {
        const int entry = top + r;
        rowEntry_[r] = entry;
        // With four approaches and the list at 2, rows 0 and 1 show entries 2 and 3; entry 4 is
        // past the end, so the third key stays disabled.
        if (r >= n || entry < 0 || entry >= f.ApproachCount) continue;
        ShowNavaidLine(f.Approaches[entry].Runway, approach.Selected ? selected : nullptr, r + 2);
        lskEnabled_[r + 3] = 1;
    }
}

bool CArivalPage::ChooseApproach(int key) {
    if (key < 3 || key > 5) return false;
    ArrivalFamily& f = Family();
    const int entry = rowEntry_[key - 3];
    // A row that shows no approach chooses nothing.
    if (!lskEnabled_[key] || entry < 0 || entry >= f.ApproachCount) return false;
    f.ApproachIndex = entry;
    FmcSharedData& d = *GetFmcData();
    const RunwayRecord& r = f.Approaches[entry].Runway;
    ShowMessage("WAIT FOR SYS RESPONSE", 0);
    char name[4];
    CopyText(name, r.runway, sizeof name);
    char text[8];
    const bool ils = r.ilsFrequency > 1.0;
    // The width of three keeps the runway at offset 3: "25L" gives "ILS25L" and "07" gives "ILS
    // 07". The STAR page relies on that offset to get the runway back.
    FormatText(text, sizeof text, ils ? "ILS%3s" : "RNV%3s", name);
    d.ApproachTypeS = ils ? 1 : 3;
    // The range is checked before the cast, since converting a non-finite or huge value to int is
    // undefined. A heading of 253.7 gives 253, an unusable one 0.
    f.ApproachCourse = std::isfinite(r.heading) && r.heading >= 0.0 && r.heading < 360.0 ? static_cast<int>(r.heading) : 0;
    CopyText(NameTexts()[0], text, sizeof NameTexts()[0]);
    CopyText(d.ApproachTexts[0].Text, text, sizeof d.ApproachTexts[0].Text);
    d.ApproachTexts[0].Set = 1;
    // ApproachIndex must be set by now, as TuneArrivalIls finds the runway through it.
    if (!IsSecondary()) TuneArrivalIls();
    ChangeArrivalSelection(Selection()[0], text);
    // An angle of 3.0 passes unchanged, while zero or a non-finite value becomes 0.1, so the
    // stored angle is never zero.
    f.ApproachGlidePathAngle = std::isfinite(r.glideSlope) ? Limit(0.1, r.glideSlope, 9.0) : 0.1;
    return true;
}

void CArivalPage::TuneArrivalIls() {
    ArrivalFamily& f = Family();
    FmcSharedData& d = *GetFmcData();
    // Dropped first, so that none of the early returns below leaves the request of an earlier
    // approach pending.
    ClearPendingIls();
    if (f.ApproachIndex < 0 || f.ApproachIndex >= f.ApproachCount) return;
    const RunwayListEntry& e = f.Approaches[f.ApproachIndex];
    // Written as a negation so that a NaN frequency is turned away as well.
    if (!(e.Runway.ilsFrequency >= 1.0)) return;
    if (d.Ils.IlsManual) {
        char ident[sizeof d.Ils.IlsIdent + 1];
        CopyText(ident, d.Ils.IlsIdent, sizeof ident);
        // An ident under two characters counts as none, and the manual frequency is compared
        // instead. Against 110.30, a manual 110.10 passes, while 111.30 is a mismatch and no
        // request is made.
        if (std::strlen(ident) < 2) {
            if (d.Ils.IlsFrequency > 100.0 && std::fabs(d.Ils.IlsFrequency - e.Runway.ilsFrequency) > 0.5) {
                ShowMessage("RNWY MISMATCH", 0);
                return;
            }
        } else if (!EqualIgnoringBlanks(ident, e.Runway.ilsIdent)) {
            ShowMessage("RNWY MISMATCH", 0);
            return;
        }
    }
    IlsTuning request{};
    request.IlsMInd = e.Index;
    request.IlsSet = 1;
    request.IlsManual = 0;
    CopyText(request.IlsIdent, e.Runway.ilsIdent, sizeof request.IlsIdent);
    request.IlsPageWord = -1;
    request.IlsFrequency = e.Runway.ilsFrequency;
    request.IlsTInd = -1;
    // The landing index is the approach runway's own.
    request.IlsLInd = e.Index;
    // The added 0.5 makes the cast below round to the nearest degree: 253.6 becomes 254.1 and then
    // 254. A bearing of 359.7 gives 360, which is why the limit is 361.
    const double magnetic =
        ToMagneticBearing(d.Destination, e.Runway.heading, e.Runway.latitude, e.Runway.longitude) + 0.5;
    request.IlsCourse = static_cast<std::uint16_t>(std::isfinite(magnetic) && magnetic >= 0.0 && magnetic < 361.0
                                                       ? static_cast<int>(magnetic)
                                                       : 0);
    SetPendingIls(request);
}
