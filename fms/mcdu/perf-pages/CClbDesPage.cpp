// The shared part of the climb, cruise, descent, approach and go-around pages.
#include "CClbDesPage.h"

#include <cmath>
#include <cstring>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace perfpage {
// Draws the parts that the performance pages share and turns the left sixth key into page changes.
// In a frame, the CLB and CRZ pages first call BeginFrame for the checked key and scratch-pad
// text, then draw through the Show methods, and finally pass the key to TakeKey and, on a fresh
// press, to HandlePhaseKey. ComputePredTo fills a prediction record that ShowPredToLine later
// draws, so the two may run in different frames. The confirm_ flag links HandlePhaseKey, which
// arms it, with ShowPhasePrompts, which shows it. Speeds and distances are held in metres and
// seconds and converted only for display.
void ShowTitle(CMcduBasePage& page, Kind kind) {
    static const char* const kNames[kKinds] = {"TAKE OFF", "CLB", "CRZ", "DES", "APPROACH", "GO AROUND"};
    const FmcSharedData* d = page.GetFmcData();
    McduTextRecord title{};
    FormatText(title.Text, sizeof title.Text, "%s%s", page.IsSecondary() ? "SEC " : "", kNames[kind]);
    title.Colour = d && d->FmsInput.fmgsPhase == kOwnPhase[kind] ? kGreen : kWhite;
    title.LargeFont = 1;
    page.SendTitle(title);
}
}  // namespace perfpage

CClbDesPage::CClbDesPage(const char* sourceIdent, const char* headerIdent) : CMcduBasePage(sourceIdent, headerIdent) {}

// Callers must stop on a null result, because GetFmcData is dereferenced unchecked in their later
// steps and in their SetUpKeys. The bound check comes before the key setup for the same reason. A
// key such as 17 or -1 becomes 0 in the caller's own variable.
const char* CClbDesPage::BeginFrame(int* key, const char* scratch) {
    if (!GetFmcData()) return nullptr;
    if (!isSetUp_) SetUpKeys();
    if (*key < 0 || *key > 16) *key = 0;
    return ScratchEntryText(scratch);
}

// Every record and page link is blanked here, so a page must call this before it fills in its own
// entries. The array reference fixes the length at 12 at compile time, which keeps the copy within
// the source table.
void CClbDesPage::SetKeyTables(const std::int32_t (&types)[12]) {
    std::memcpy(entryTypes_, types, sizeof entryTypes_);
    for (FmcEntryRecord& r : entryRecords_) r = FmcEntryRecord();
    for (std::int32_t& n : nextPages_) n = 0;
    isSetUp_ = 1;
}

// Returns true for one frame per press: after a frame without a key, the sequence 3, 3, 0 gives
// true, false, false. The flag is updated after the dispatch because both the result and the
// dispatch depend on the state left by the previous frame. It must therefore run on each frame,
// including those with key 0, or the next press is not seen as new.
bool CClbDesPage::TakeKey(int key, const char* text, int pageId) {
    SetScratchPad(text);
    const bool edge = keyEdge_ != 0 && key != 0;
    if (keyEdge_ && key != 6 && key != 12) DispatchKey(key, entryRecords_, nextPages_, pageId);
    keyEdge_ = key == 0 ? 1 : 0;
    return edge;
}

std::uint32_t CClbDesPage::Phase() const { return GetFmcData() ? GetFmcData()->FmsInput.fmgsPhase : 0; }

bool CClbDesPage::Managed() const { return GetFmcData() && GetFmcData()->FmsInput.fcuSpeedManaged != 0; }

void CClbDesPage::ShowSpeedMode() { Write(0, 0, Managed() ? "MANAGED" : "SELECTED", kCyan, true); }

void CClbDesPage::ShowCostIndex() {
    if (!GetFmcData()) return;
    text_ = McduTextRecord{};
    text_.Row = 1;
    text_.Colour = kCyan;
    text_.LargeFont = 1;
    ShowIntegerField(FmcEntryRecord(&GetFmcData()->CostIndex), text_, 3);
}

// The star takes column 0 and pushes the values one column right. A speed of 1 m/s or less drops
// the speed part, so a caller passes 0.0 to show the Mach alone. With a speed of 128.6 m/s and
// Mach 0.78 the line reads "250/" followed by ".78" four columns later.
void CClbDesPage::ShowManagedLine(bool large, bool star, double speed, double mach) {
    Write(2, 0, "MANAGED", kWhite, false, true);
    int column = 0;
    if (star) {
        Write(2, 0, "*", kAmber, true);
        column = 1;
    }
    char text[25];
    if (speed > 1.0) {
        FormatText(text, sizeof text, "%3d/", LimitInt(0, WholeInt(speed * kKnotsPerMetrePerSecond), 999));
        Write(2, column, text, kCyan, large);
        column += 4;
    }
    FormatText(text, sizeof text, ".%2d", LimitInt(0, WholeInt(mach * 100.0), 99));
    Write(2, column, text, kCyan, large);
}

// One integer carries both units: below 400 it is knots, from 400 up it is Mach in thousandths. So
// 250 is shown as "250", and 780 is divided by 10 and shown as ".78".
void CClbDesPage::ShowPreselect(std::uint8_t valid, std::int32_t value) {
    Write(3, 1, "PRESEL", kWhite, false, true);
    if (!valid) {
        Write(3, 0, "*[ ]", kAmber, true);
        return;
    }
    char text[25];
    if (value >= 400) FormatText(text, sizeof text, ".%2d", LimitInt(0, value / 10, 99));
    else FormatText(text, sizeof text, "%3d", LimitInt(0, value, 999));
    Write(3, 0, text, kGreen, true);
}

void CClbDesPage::ShowPredToLabels() {
    Write(1, 11, "PRED TO", kWhite, true);
    Write(2, 11, "UTC      DIST", kWhite, false, true);
}

void CClbDesPage::ShowPredToLine(int line, double distance, double time) {
    // The negated comparisons also reject NaN. They skip the zeros that ComputePredTo stores on
    // failure, so a failed prediction leaves the line without values.
    if (!(time >= 1.0) || !(distance >= 1.0)) return;
    Write(line - 1, 11, FormatUtcHhmm(time), kCyan, false);
    char text[25];
    FormatText(text, sizeof text, "% 3d", LimitInt(0, WholeInt(distance * kNmPerMetre), 999));
    Write(line - 1, 20, text, kCyan, false);
}

// GetTimeToClimb gives a duration, to which the clock time is added, so record.Time is a time of
// day in seconds and not a time to go. The sum is limited to the 32-bit range before the cast,
// since converting a larger double would be undefined. On failure both results are zeroed so that
// no older prediction stays on display.
void CClbDesPage::ComputePredTo(double altitude, ClimbPrediction& record) {
    double distance = 0.0;
    int seconds = 0;
    const FmcSharedData* d = GetFmcData();
    if (d && Performance() &&
        Performance()->GetTimeToClimb(altitude, record.Speed * kKnotsPerMetrePerSecond, &distance, &seconds) &&
        std::isfinite(distance)) {
        record.Distance = distance;
        record.Time = static_cast<std::int32_t>(
            Limit(0.0, static_cast<double>(seconds) + static_cast<double>(d->FmsInput.clockTime), 2147483647.0));
        return;
    }
    record.Distance = 0.0;
    record.Time = 0;
}

void CClbDesPage::ShowEfob() {
    Write(0, 20, "EFOB", kWhite, false, true);
    const double t = GetFmcData() ? GetFmcData()->DestinationEfob / 1000.0 * GetWeightFactor() : 0.0;
    char text[25];
    // A value that is not finite, or is 999 or more in size, is shown as dashes and cannot widen
    // the field.
    if (std::isfinite(t) && std::fabs(t) < 999.0) FormatText(text, sizeof text, "% 4.1f", t);
    else CopyText(text, "--.-", sizeof text);
    Write(0, 20, text, kGreen, true);
}

void CClbDesPage::ShowDestTime() {
    waypoint w{};
    if (!Route() || !Route()->GetDestinationWayPointInfo(&w)) return;
    char text[8];
    if (w.eta > 0) FormatTime(text, static_cast<double>(w.eta));
    else CopyText(text, "-----", sizeof text);
    Write(0, 10, text, kGreen, true);
}

// A cruise altitude below 1 m counts as not set, and one above FL410 is not used either; both give
// FL410. The result is in metres, like the altitudes it limits.
double CClbDesPage::PredToCeiling() const {
    constexpr double kHighestLevel = 12496.8;  // m, FL410
    const double cruise = GetFmcData() ? GetFmcData()->CruiseAltitude : 0.0;
    return cruise >= 1.0 && cruise <= kHighestLevel ? cruise : kHighestLevel;
}

// The label is drawn in both modes, the values only while the speed is selected. The label column
// is a parameter because the callers place it themselves.
void CClbDesPage::ShowSelectedLine(int labelColumn) {
    Write(3, labelColumn, "SELECTED", kWhite, false, true);
    if (Managed() || !GetFmcData()) return;
    const FmsInputBlock& in = GetFmcData()->FmsInput;
    char text[25];
    FormatText(text, sizeof text, "%3d", LimitInt(0, WholeInt(in.fcuSpeed * kKnotsPerMetrePerSecond), 999));
    Write(3, 0, text, kCyan, false);
    FormatText(text, sizeof text, "/.%2d", LimitInt(0, WholeInt(in.fcuMach * 100.0), 99));
    Write(3, 4, text, kCyan, false);
}

void CClbDesPage::ShowExpedite() { Write(4, 0, "EXPEDIATE", kWhite, false); }

void CClbDesPage::ShowPrevPhase() {
    Write(5, 0, "PREV", kWhite, false, true);
    Write(5, 0, "<PHASE", kWhite, true);
}

void CClbDesPage::ShowNextPhase() {
    Write(5, 19, "NEXT", kWhite, false, true);
    Write(5, 18, "PHASE>", kWhite, true);
}

void CClbDesPage::ShowActivateAppr() {
    if (IsSecondary()) return;
    Write(5, 0, "ACTIVATE", kCyan, false, true);
    Write(5, 0, "{APPR PHASE", kCyan, true);
}

void CClbDesPage::ShowConfirmAppr() {
    if (IsSecondary()) return;
    Write(5, 0, "ACTIVATE", kAmber, false, true);
    Write(5, 0, "*CONFIRM APPR", kAmber, true);
}

// While a confirmation is pending, NEXT PHASE is not drawn. CClimbPage::Process matches this by
// refusing key 12 in that state.
void CClbDesPage::ShowPhasePrompts(std::uint32_t kind) {
    if (Phase() != kind) {
        ShowPrevPhase();
        ShowNextPhase();
    } else if (confirm_) {
        ShowConfirmAppr();
    } else {
        ShowActivateAppr();
        ShowNextPhase();
    }
}

// The argument kind is a phase number, not a perfpage::Kind: phase 3 belongs to the CLB page,
// whose previous page is TAKE OFF. Other keys and unlisted phases return next unchanged, so a
// caller can pass its current page id through.
int CClbDesPage::HandlePhaseKey(int key, const char* scratch, int next, std::uint32_t kind) {
    if (key != 6) return next;
    perfpage::Kind previous;
    switch (kind) {
        case 3: previous = perfpage::kTakeOff; break;
        case 4: previous = perfpage::kClimb; break;
        case 5: previous = perfpage::kCruise; break;
        case 7: previous = perfpage::kApproach; break;
        default: return next;
    }
    const bool entry = ScratchEntryText(scratch)[0] != '\0';
    if (Phase() != kind) {
        // Outside the page's own phase, text in the scratch pad does not block the page change;
        // inside it, the text refuses the activation.
        if (entry) SetScratchPadStateKeep();
        return perfpage::Id(previous, IsSecondary());
    }
    if (entry) {
        NotAllowed();
        return next;
    }
    // Activation takes two presses: the first arms confirm_ and stays on the page, the second
    // clears it, requests a prediction and opens the APPROACH page of the same plan.
    if (!confirm_) {
        confirm_ = 1;
        return next;
    }
    confirm_ = 0;
    SetPredictionRequest();
    return perfpage::Id(perfpage::kApproach, IsSecondary());
}
