// The FIX INFO page: the reference fixes, the search results and the
// crossing predictions.
#include "CFixInfoPage.h"

#include <cstring>

#include "AirportManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

using namespace mcducolour;

namespace {
// Keeps two reference fixes, each with an abeam point and up to three radials, and shows where the
// route crosses them. Process takes the key first, then collects search results, then draws, so a
// result that has arrived is shown in the same call. Entries and results pass through the shared
// FixInfo records: the page writes the inputs and sets kRequested, and later finds kFound or
// kFailed there. CheckIntersections copies the result into the page's own state and marks it
// kTaken. The predictions are worked out afresh from the route waypoints on each draw.
enum SearchState { kRequested = 1, kFound = 3, kFailed = 4, kTaken = 5 };

// A fix with nothing entered: no data-base point, no crossing inserted.
void ClearFix(CFixInfoPage::FixState& f) {
    f = CFixInfoPage::FixState{};
    // Zero could be a real index or waypoint id, so "none" has to be set to -1 after the zero
    // fill.
    f.Index = -1;
    f.Abeam.CrossingId = -1;
    for (CFixInfoPage::FixPrediction& p : f.Radial) p.CrossingId = -1;
}
}  // namespace

CFixInfoPage::CFixInfoPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 FixInfoPage $Revision: 1.2 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 FixInfoPage.h $Revision: 1.1 $ ") {
    ResetPage();
}

void CFixInfoPage::ResetPage() {
    for (FixState& f : fixes_) ClearFix(f);
    current_ = 0;
}

CFixInfoPage::FixPrediction& CFixInfoPage::PredictionOf(int fix, int row) {
    FixState& f = Fix(fix);
    // Rows count from 1 but the array from 0: row 2 gives Radial[1]. The clamp keeps a row outside
    // 1 to 3 from indexing past the array.
    return row == kAbeamRow ? f.Abeam : f.Radial[LimitInt(1, row, kRadials) - 1];
}

int CFixInfoPage::Process(int key, const char* scratch, int pageId) {
    // Everything below dereferences the shared data or the route, so without either the page draws
    // nothing and stays where it is.
    if (!GetFmcData() || !Route()) return pageId;
    char title[25];
    FormatText(title, sizeof title, "FIX INFO %d/%d", current_ + 1, kFixes);
    McduTextRecord t{};
    CopyText(t.Text, title, sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    static const char kLines[12][25] = {"REF FIX", "", "", "", "", "", "", "", "", "", "", "<RETURN"};
    ShowPageLines(*this, kLines, kWhite);
    SetScratchPad(scratch);
    const char* text = GetScratchPadEntry().ScratchPad;
    int next = pageId;
    if (released_ && key != 0) {
        // The order of the tests matters. Keys 15 and 16 pick the fix and key 6 leaves, whatever
        // the scratch pad holds. A radial typed before a reference fix exists falls through to
        // NotAllowed, while a key with an empty scratch pad does nothing.
        if (key == 15 || key == 16) current_ = key == 15 ? 0 : 1;
        else if (key == 1 && text[0]) EnterRefFix(text);
        else if (key >= 2 && key <= 4 && text[0] && Fix(current_).RefEntered) EnterRadial(key - 2, text);
        else if (key == 6) next = kReturnPage;
        else if (text[0]) NotAllowed();
    }
    released_ = key == 0 ? 1 : 0;
    CheckIntersections();
    ShowFixData();
    return next;
}

void CFixInfoPage::EnterRefFix(const char* text) {
    FixState& f = Fix(current_);
    if (IsClr(text)) {
        ClearFix(f);
        // The shared record is emptied together with the page's state, so no old request or result
        // can come back for the cleared fix.
        GetFmcData()->FixInfo[current_] = FixInfoRecord{};
        ClearPendingEntry();
        return;
    }
    // A missing waypoint manager counts as not found. The old fix is cleared only after a
    // successful lookup, so a mistyped name leaves it standing.
    const int index = NavAids() ? NavAids()->FindWayPoint(text) : -1;
    if (index < 0) {
        NotInDataBase(text);
        return;
    }
    ClearFix(f);
    CopyText(f.RefFix, text, sizeof f.RefFix);
    f.RefEntered = 1;
    f.Index = index;
    SetRefFixPosition(current_, false);
    SetScratchPadStateClear();
}

void CFixInfoPage::EnterRadial(int radial, const char* text) {
    int value = 0;
    // A text that GetRadial refuses changes neither the page nor the shared record.
    if (!GetRadial(text, &value)) return;
    FixState& f = Fix(current_);
    f.Radials[radial] = value;
    f.RadialEntered[radial] = 1;
    // The result for the former radial no longer applies, so its mark goes until the new search
    // reports back.
    f.RadialFound[radial] = 0;
    FixInfoRadial& r = GetFmcData()->FixInfo[current_].Radial[radial];
    r.Value = value;
    r.State = kRequested;
    SetScratchPadStateClear();
}

void CFixInfoPage::SetRefFixPosition(int fix, bool notDataBasePoint) {
    FixState& f = Fix(fix);
    FixInfoRecord& r = GetFmcData()->FixInfo[fix == 1 ? 1 : 0];
    f.Marker = -99.0;
    // With this flag set, the position already in the record is kept and only the abeam search is
    // asked for again.
    if (notDataBasePoint) {
        r.AbeamState = kRequested;
        return;
    }
    NavAid point{};
    if (NavAids() && NavAids()->GetWayPointInfo(f.Index, &point)) {
        r.RefLatitude = point.latitude;
        r.RefLongitude = point.longitude;
        r.AbeamState = kRequested;
    } else {
        // With no position to search from, the state is set to taken so that no request stays
        // pending.
        r.AbeamState = kTaken;
    }
}

// Only the fix on display is checked; a result for the other one waits in its record until that
// fix is selected. Setting kTaken makes each result count once, otherwise the failure message
// would be raised again on every call.
void CFixInfoPage::CheckIntersections() {
    FixState& f = Fix(current_);
    FixInfoRecord& r = GetFmcData()->FixInfo[current_];
    if (r.AbeamState == kFound) {
        f.AbeamFound = 1;
        f.Abeam.WaypointId = r.AbeamStartId;
        f.Abeam.Beyond = r.AbeamDistance;
        r.AbeamState = kTaken;
    } else if (r.AbeamState == kFailed) {
        ShowMessage("NO INTERSECTION FOUND", 0);
        f.AbeamFound = 0;
        r.AbeamState = kTaken;
    }
    for (int i = 0; i < kRadials; ++i)
        if (r.Radial[i].State == kFound) {
            f.RadialFound[i] = 1;
            f.Radial[i].WaypointId = r.Radial[i].LegId;
            f.Radial[i].Beyond = r.Radial[i].WalkedDistance;
            r.Radial[i].State = kTaken;
        }
    for (int i = 0; i < kRadials; ++i)
        if (r.Radial[i].State == kFailed) {
            ShowMessage("NO INTERSECTION FOUND", 0);
            f.RadialFound[i] = 0;
            r.Radial[i].State = kTaken;
        }
}

// Fills one row's prediction. An inserted crossing is a waypoint of its own, so its figures are
// read directly. Otherwise they are projected from waypoint WaypointId over the further distance
// Beyond. Valid is cleared first, so each early return leaves the row showing dashes.
void CFixInfoPage::ComputePrediction(int fix, int row) {
    FixState& f = Fix(fix);
    FixPrediction& p = PredictionOf(fix, row);
    const bool inserted = row == kAbeamRow ? f.AbeamInserted != 0 : f.RadialInserted[LimitInt(1, row, 3) - 1] != 0;
    p.Valid = 0;
    CWayPoint* w = Route()->AcquireWayPoint(inserted ? p.CrossingId : p.WaypointId);
    if (!w) return;
    const double tas = w->GetTgtVtas();
    // Written as a negated comparison so that a NaN speed is refused too, as well as one too small
    // to divide by.
    if (!(tas >= 1.0)) return;
    p.Phase = w->GetPhase();
    if (inserted) {
        p.Altitude = w->GetPredictedAlt();
        p.Time = w->GetEta();
        p.DistanceToGo = w->GetDistanceFromAircraft();
        p.Valid = 1;
        return;
    }
    const double d = p.Beyond;
    if (!(d >= 1.0)) return;
    // Whole seconds of flight past the waypoint: 18520 m at 200 m/s is 92.6, cut to 92. The upper
    // limit keeps the value within the 32-bit cast used for the time below.
    const double t = static_cast<double>(static_cast<std::int64_t>(Limit(0.0, d / tas, 1.0e7)));
    const double target = w->GetTgtAlt();
    double altitude = w->GetPredictedAlt() + t * w->GetVerticalSpeed();
    // The projection must not run past the target altitude. In descent the target is the floor; in
    // the other phases it is the ceiling, with zero as the floor.
    altitude = p.Phase == POF_DESCENT ? Limit(target, altitude, 100000.0) : Limit(0.0, altitude, target);
    p.Altitude = altitude;
    p.Time = w->GetEta() + static_cast<std::int32_t>(t);
    p.DistanceToGo = w->GetDistanceFromAircraft() + d;
    p.Valid = 1;
}

void CFixInfoPage::ShowFixData() {
    ShowRefFix();
    const FixState& f = Fix(current_);
    if (!f.RefEntered) return;
    ShowRadialHeader();
    // The prediction must come before the drawing, because ShowAbeam and the columns read the
    // Valid flag it sets.
    ComputePrediction(current_, kAbeamRow);
    ShowAbeam(current_);
    ShowPredictionColumns(current_, kAbeamRow);
    for (int r = 1; r <= kRadials; ++r) ComputePrediction(current_, r);
    for (int r = 1; r <= kRadials; ++r) ShowRadial(current_, r);
    ShowPredictionColumns(current_, 1);
    // The columns of the second and third radials appear only when the radial above has a valid
    // prediction; the first row is drawn either way, with dashes if need be.
    if (f.Radial[0].Valid) ShowPredictionColumns(current_, 2);
    if (f.Radial[1].Valid) ShowPredictionColumns(current_, 3);
}

void CFixInfoPage::ShowRefFix() {
    const FixState& f = Fix(current_);
    if (f.RefEntered) Write(0, 0, f.RefFix, kGreen, true);
    else Write(0, 0, "@@@@@@@", kCyan, true);
}

void CFixInfoPage::ShowRadialHeader() { Write(1, 0, " RADIAL   UTC  DTG  ALT", kWhite, false, true); }

void CFixInfoPage::ShowRadial(int fix, int radial) {
    const FixState& f = Fix(fix);
    const int i = LimitInt(1, radial, kRadials) - 1;
    // The first fix uses display records 5 to 7 and the second 9 to 11, one for each radial.
    const DisplayRecord& shown = GetFmcData()->DisplayRecords[(fix == 1 ? 9 : 5) + i];
    // Prompts open one after another: the first is always there, a later one once the radial above
    // is entered or its display record is in use.
    const bool show = i == 0 || f.RadialEntered[i - 1] || shown.Number != 0;
    if (!show) return;
    const int row = i + 1;
    if (!f.RadialEntered[i]) {
        Write(row, 1, "[  ]", kCyan, true);
        return;
    }
    char text[8];
    FormatText(text, sizeof text, "%3d", LimitInt(0, f.Radials[i], 360));
    Write(row, 1, text, kCyan, true);
    // The star marks a crossing that has been found but not yet inserted.
    if (f.RadialFound[i] && !f.RadialInserted[i]) Write(row, 0, "*", kCyan, true);
}

void CFixInfoPage::ShowAbeam(int fix) {
    const FixState& f = Fix(fix);
    Write(4, 1, "ABEAM", kWhite, false, true);
    Write(4, 1, "090", kGreen, true);
    if (f.Abeam.Valid && !f.AbeamInserted) Write(4, 0, "*", kCyan, true);
}

// Prefers the destination airport's own value; with no database, no destination or no positive
// figure it falls back to the shared transition altitude.
double CFixInfoPage::DestinationTransitionAltitude() {
    const FmcSharedData& d = *GetFmcData();
    AirportRecord airport{};
    if (AirportDb() && d.DestinationIndex >= 1 && AirportDb()->GetAirportRecord(d.DestinationIndex, &airport) &&
        airport.transitionAltitude > 0.0)
        return airport.transitionAltitude;
    return d.TransitionAltitude;
}

void CFixInfoPage::ShowPredictionColumns(int fix, int row) {
    const FixPrediction& p = PredictionOf(fix, row);
    const int line = row == kAbeamRow ? 4 : row;
    if (!p.Valid) {
        Write(line, 9, "----", kGreen, false);
        Write(line, 14, "----", kGreen, false);
        Write(line, 19, "----", kGreen, false);
        return;
    }
    Write(line, 9, FormatUtcHhmm(static_cast<double>(p.Time)), kGreen, false);
    char text[12];
    // The distance is held in metres and shown in whole nautical miles, limited to four digits to
    // fit the column.
    FormatText(text, sizeof text, "%4d", static_cast<int>(Limit(0.0, p.DistanceToGo * kNmPerMetre, 9999.0)));
    Write(line, 14, text, kGreen, false);
    // Each row by its own phase: in descent and approach against the destination's transition altitude.
    const double threshold = p.Phase == POF_DESCENT || p.Phase == POF_APPROACH ? DestinationTransitionAltitude()
                                                                               : GetFmcData()->TransitionAltitude;
    const int feet = static_cast<int>(Limit(-9999.0, p.Altitude * kFeetPerMetre + 0.5, 99999.0));
    // Both sides of the comparison are in metres. With a threshold of 1524, 1200 m shows as 3937
    // feet, while 3048 m shows as FL100. An altitude equal to the threshold is still shown in
    // feet.
    if (p.Altitude <= threshold) FormatText(text, sizeof text, "% 5d", feet);
    else FormatText(text, sizeof text, "FL%03d", feet / 100);
    Write(line, 19, text, kGreen, false);
}
