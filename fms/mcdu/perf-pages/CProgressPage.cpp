// The PROG page.
#include "CProgressPage.h"

#include <cmath>
#include <cstring>

#include "CRouteManager.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "PageTitle.h"
#include "WayPointManager.h"

using namespace mcducolour;

namespace {
// Even indexes are the titles and odd indexes the rows beneath them, so "<REPORT" at index 3
// belongs to row 1, beside key 2L. The 25 bytes hold the 24 columns and the terminator.
const char kLines[12][25] = {" CRZ     OPT    REC MAX ", "", "", "<REPORT                 ", "", "",
                             "  BRG / DIST            ", "             TO         ", " PREDICTIVE             ",
                             "<GPS         GPS PRIMARY", "REQUIRED ACCUR ESTIMATED", ""};
constexpr const char* kBadRecord = "Waypoint entered appears not to be valid in the Nav Data base";
enum Phase { kUndetermined, kPreflight, kTakeOff, kClimb, kCruise, kDescent, kApproach, kGoAround, kDone };

// Kind 20 is what PlaceFromDataBase stores, with the text to show in Name; other kinds are shown
// by AirportIdent.
const char* PlaceIdent(const CMcduBasePage::PlaceRecord& p) { return p.Kind == 20 ? p.Name : p.AirportIdent; }

// "DDMM.MH" or "DDDMM.MH" of an angle, minutes with one decimal.
void FormatAngle(char* out, int size, double value, bool longitude) {
    const double a = std::fabs(Limit(-180.0, FiniteOr(value), 180.0));
    // Rounding to tenths of a minute comes before the split into degrees and minutes, so a carry
    // reaches the degrees: 47.9995 gives 28800 tenths and prints 4800.0N, never 4760.0N.
    int tenths = WholeInt(a * 600.0 + 0.5);
    const int degrees = tenths / 600;
    tenths -= degrees * 600;
    // The sign is taken from the value itself, because the magnitude above has lost it.
    const char hemisphere = longitude ? (value < 0.0 ? 'W' : 'E') : (value < 0.0 ? 'S' : 'N');
    FormatText(out, size, longitude ? "%03d%02d.%1d%c" : "%02d%02d.%1d%c", degrees, tenths / 10, tenths % 10,
               hemisphere);
}
}  // namespace

CProgressPage::CProgressPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ProgressPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 ProgressPage.h $Revision: 1.0 $ ") {
    // -1 marks an empty slot. The chooser gets the array without a count, so unused slots have to
    // be recognisable.
    for (std::int32_t& c : candidates_) c = -1;
}

// Runs once, from the first Process call that has FMC data. It fills the tables that DispatchKey
// uses to leave for page 47 on 2L, and gives the chooser the same block and bind record as this
// page.
void CProgressPage::SetUpKeys() {
    for (std::int32_t& t : entryTypes_) t = 0;
    entryTypes_[2] = 7;  // 2L: REPORT
    for (std::uint8_t& k : keyEnabled_) k = 1;
    nextPages_[2] = 47;
    chooser_.Initialise(Block(), GetBindRecord());
    isSetUp_ = 1;
}

// The level is remembered even when there is no FMC data, but then no CRZ FL entry is made. With
// data, 350 becomes the text "350" and takes the same parser as an entry on 1L.
void CProgressPage::SetCruiseLevel(int level) {
    if (level < 100 || level > 410) return;
    cruiseLevel_ = level;
    if (!GetFmcData()) return;
    char text[8];
    FormatText(text, sizeof text, "%3d", level);
    ParseCrzFlTemp(text);
}

// Works as a small state machine, one step a frame. While the chooser is open it gets the keys and
// this page draws nothing; the frame after a choice stores the chosen place; in other frames the
// key is handled, the bearing is updated and the page is drawn.
int CProgressPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    if (!isSetUp_) SetUpKeys();
    // A key acts once per press: a frame with key 0 must come between two presses, so holding 3R
    // cannot confirm twice.
    const bool edge = released_ && key != 0;
    released_ = key == 0 ? 1 : 0;
    if (chooserActive_ && choice_ < 0) {
        chooser_.SetReference(d->FmsInput.latitude, d->FmsInput.longitude);
        const int result = chooser_.Process(edge ? key : 0, NavAids(), candidates_);
        // Any result but a cancel goes into choice_. A negative one means nothing is chosen yet
        // and keeps the chooser open for the next frame.
        if (result == CChooseNavAidPage::kCancelled) chooserActive_ = 0;
        else choice_ = result;
        return pageId;
    }
    if (chooserActive_) {
        PlaceRecord place{};
        // The record is read into a local first, so an unusable one leaves the earlier place and
        // its flag as they were. The chooser closes in either case.
        if (!PlaceFromDataBase(choice_, &place)) {
            LogText(kBadRecord);
        } else if (choiceFor_ == 1) {
            bearingPlace_ = place;
            bearingValid_ = 1;
        } else {
            updatePlace_ = place;
            updatePending_ = 1;
        }
        chooserActive_ = 0;
        choice_ = -1;
        return pageId;
    }
    chooser_.SetReference(d->FmsInput.latitude, d->FmsInput.longitude);
    SetScratchPad(scratch);
    char text[sizeof entry_.ScratchPad];
    // The handlers read this copy, so whatever they do to the pending entry cannot change the text
    // under them.
    CopyText(text, GetScratchPadEntry().ScratchPad, sizeof text);
    const bool clr = d->ClrEntry[GetSide() == 1 ? 1 : 0] != 0 || IsClr(text);
    if (edge) {
        switch (key) {
            // A new ident is taken only when no update is waiting for confirmation; a waiting one
            // must be cleared or confirmed first.
            case 3:  // UPDATE AT
                if (clr) CancelUpdate();
                else if (!updatePending_ && text[0]) FindPlace(text, 0);
                break;
            case 9:  // UPDATE AT confirmation
                if (clr) {
                    CancelUpdate();
                } else if (updatePending_) {
                    // The position and its valid flags are in place before AlignIrsRequest is
                    // raised. Clearing updatePending_ afterwards keeps a second press from
                    // repeating the request.
                    d->RefLatitude.Value = d->IrsAlignLatitude = updatePlace_.Latitude;
                    d->RefLongitude.Value = d->IrsAlignLongitude = updatePlace_.Longitude;
                    d->RefLatitude.Valid = d->RefLongitude.Valid = 1;
                    d->AlignIrsRequest = 1;
                    if (!d->NarrowBodyFit) d->IrsAlignOnRef = 1;
                    updatePending_ = 0;
                }
                break;
            case 10:  // BRG/DIST TO
                if (clr) {
                    // With bearingValid_ at 0 the row falls back to dashes, and UpdateBearing
                    // stops computing.
                    chooserActive_ = choiceFor_ = bearingValid_ = 0;
                    for (std::int32_t& c : candidates_) c = -1;
                    CopyText(bearingPlace_.AirportIdent, "NNN", sizeof bearingPlace_.AirportIdent);
                    ClearPendingEntry();
                } else if (text[0]) {
                    FindPlace(text, 1);
                }
                break;
            case 1:
                if (text[0]) {
                    ParseCrzFlTemp(text);
                    // Must follow the parse, since the route takes the altitude from the FMC data.
                    // The result of the parse is not looked at here.
                    if (Route()) Route()->SetToWayPointAltFromFmcData();
                }
                break;
            case 6:
                if (text[0]) EnterRequiredAccuracy(text);
                break;
            default: break;
        }
    }
    // FindPlace may just have opened the chooser, which then owns the screen, so neither drawing
    // nor page dispatch follows.
    if (chooserActive_) return pageId;
    // Recomputed on each drawn frame because the aircraft moves, and before ShowData, which prints
    // the result.
    UpdateBearing();
    ShowTitle();
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    if (d->CruiseFlightLevelText.Valid) UpdateCrzTemp();
    return DispatchKey(key, entryRecords_, nextPages_, pageId);
}

// Drops the update whether it waits for confirmation or is still in the chooser. The BRG/DIST
// place stays as it is.
void CProgressPage::CancelUpdate() {
    CopyText(updatePlace_.AirportIdent, "PPP", sizeof updatePlace_.AirportIdent);
    updatePending_ = chooserActive_ = 0;
    for (std::int32_t& c : candidates_) c = -1;
    ClearPendingEntry();
}

// Turns a database index into a place. With a negative index, no route or no record, the output is
// untouched; with impossible coordinates it is already filled when false is returned. Callers
// therefore pass a temporary and copy it only on success.
bool CProgressPage::PlaceFromDataBase(int index, PlaceRecord* place) {
    NavAid record{};
    if (index < 0 || !Route() || !Route()->GetDataBaseWayPointInfo(index, &record)) return false;
    *place = PlaceRecord{};
    // A fix is shown by its name, other types by their ident; AirportIdent gets the ident in both
    // cases.
    CopyText(place->Name, record.type == NavAid::kFix ? record.name : record.ident, sizeof place->Name);
    CopyText(place->AirportIdent, record.ident, sizeof place->AirportIdent);
    place->Kind = 20;
    place->Latitude = record.latitude;
    place->Longitude = record.longitude;
    place->Elevation = record.elevation;
    return std::isfinite(record.latitude) && std::isfinite(record.longitude) && std::fabs(record.latitude) <= 90.0 &&
           std::fabs(record.longitude) <= 180.0;
}

// The database is asked first, and airports and plan waypoints only when it has no match. True can
// also mean that the chooser was opened: the place and its flag are then unchanged until the
// choice is made, so a cancelled choice keeps the previous bearing.
bool CProgressPage::FindPlace(const char* ident, int purpose) {
    for (std::int32_t& c : candidates_) c = -1;
    const int count = NavAids() ? NavAids()->CountWayPoints(ident, candidates_, kCandidates) : 0;
    // The count may be negative or larger than the array, so it is brought into range before the
    // slots behind the last match are emptied. With 3 matches, clearing starts at index 3.
    for (int i = count < 0 ? 0 : (count > kCandidates ? kCandidates : count); i < kCandidates; ++i) candidates_[i] = -1;
    PlaceRecord& place = purpose == 1 ? bearingPlace_ : updatePlace_;
    std::uint8_t& flag = purpose == 1 ? bearingValid_ : updatePending_;
    if (count < 1) {
        PlaceRecord found{};
        if (GetPlaceRecord(ident, &found)) {
            place = found;
            flag = 1;
            ClearPendingEntry();
            return true;
        }
        // An unknown ident removes the old bearing, while the update flag keeps its value.
        flag = purpose == 1 ? 0 : flag;
        NotInDataBase(ident);
        return false;
    }
    ClearPendingEntry();
    if (count == 1) {
        PlaceRecord found{};
        if (!PlaceFromDataBase(candidates_[0], &found)) {
            LogText(kBadRecord);
            if (purpose == 1) bearingValid_ = 0;
            return false;
        }
        place = found;
        flag = 1;
        return true;
    }
    chooser_.ResetScroll();
    choiceFor_ = static_cast<std::uint8_t>(purpose);
    // A choice left at 0 or above would make the next Process call store it at once instead of
    // showing the chooser.
    choice_ = -1;
    chooserActive_ = 1;
    return true;
}

// Relies on the check for FMC data made in Process.
void CProgressPage::UpdateBearing() {
    if (!bearingValid_) return;
    const FmcSharedData& d = *GetFmcData();
    // LonLat takes the longitude first; swapped arguments would compile without complaint.
    const LonLat from{d.FmsInput.longitude, d.FmsInput.latitude};
    const LonLat to{bearingPlace_.Longitude, bearingPlace_.Latitude};
    bearing_ = GetCourse(&from, &to);
    distance_ = GetGreatCircleDistance(&from, &to);
    if (!std::isfinite(bearing_)) bearing_ = 0.0;
    if (!std::isfinite(distance_)) distance_ = 0.0;
}

// Accepts 0.1 to 99.0 inclusive. A refused entry leaves the present value in force; an accepted
// one also sets RnpEntered, which ShowAccuracy turns into large print.
void CProgressPage::EnterRequiredAccuracy(const char* text) {
    double value = 0.0;
    if (!GetDecimal(text, &value)) {
        SetHelpText("Distance entry expected to be N.N,  eg 1.0 or 0.5");
        FormatError();
        return;
    }
    if (value < 0.1 || value > 99.0) {
        SetHelpText("Distance entry to between 0.1 and 99.0");
        ShowMessage("OUT OF RANGE", 0);
        SetScratchPadStateClear();
        return;
    }
    FmcSharedData& d = *GetFmcData();
    d.Rnp = value;
    d.RnpEntered = 1;
    ClearPendingEntry();
}

// ---- Fields ------------------------------------------------------------------------------------------

void CProgressPage::ShowTitle() {
    const FmcSharedData& d = *GetFmcData();
    // Indexed by the flight phase, so the order must follow the Phase enum: phase 4 gives "CRZ". A
    // phase beyond kDone gets an empty word instead of reading past the table.
    static const char* const kWords[] = {"", "TO ", "TO ", "CLB", "CRZ", "DES", "APP", "GA", "TO "};
    const std::uint32_t phase = d.FmsInput.fmgsPhase;
    ShowPageTitle(*this, phase <= kDone ? kWords[phase] : "", kGreen);
    McduTextRecord t{};
    char number[25];
    CopyText(number, d.FlightNumber.Valid ? d.FlightNumber.Text : "", 9);
    FormatText(t.Text, sizeof t.Text, " %s", number);
    t.Colour = kWhite;
    t.Column = 14;
    SendTitlePart(t);
}

void CProgressPage::ShowData() {
    const std::uint32_t phase = GetFmcData()->FmsInput.fmgsPhase;
    // UPDATE AT is left out in cruise, descent and approach, and the deviation appears only in
    // descent. An undetermined phase shows just the bearing row.
    switch (phase) {
        case kPreflight: case kTakeOff: case kClimb: case kGoAround: case kDone:
            ShowLevels(false);
            ShowUpdateAt();
            break;
        case kCruise: ShowLevels(false); break;
        case kDescent:
            ShowLevels(true);
            ShowVerticalDeviation();
            break;
        case kApproach: ShowLevels(true); break;
        default: break;
    }
    ShowBearingDistance();
    if (phase != kUndetermined) ShowAccuracy();
}

void CProgressPage::ShowLevels(bool descent) {
    const FmcSharedData& d = *GetFmcData();
    // Both levels must be present: if one is missing, OPT and REC MAX are both dashed.
    const bool valid = d.PerfPhaseWords[0] > 0 && d.PerfPhaseWords[1] > 0;
    char text[25];
    if (descent) {
        // One string dashes CRZ at column 0 and OPT at column 8; REC MAX is still written below.
        Write(0, 2, "----    -----", kCyan, false);
    } else {
        CopyText(text, d.CruiseFlightLevelText.Valid ? d.CruiseFlightLevelText.Text : "----", 7);
        Write(0, 0, text, kCyan, true);
        if (valid) FormatText(text, sizeof text, "FL%3d", LimitInt(0, d.PerfPhaseWords[0], 999));
        else CopyText(text, "----", sizeof text);
        Write(0, 8, text, kGreen, true);
    }
    if (valid) FormatText(text, sizeof text, "FL%3d", LimitInt(0, d.PerfPhaseWords[1], 999));
    else CopyText(text, "----", sizeof text);
    Write(0, 18, text, kMagenta, true);
}

void CProgressPage::ShowVerticalDeviation() {
    const FmcSharedData& d = *GetFmcData();
    Write(1, 10, "VDEV ", kWhite, false);
    Write(1, 21, "FT", kWhite, false);
    char text[8];
    if (d.DescentMonitor.Valid && std::isfinite(d.DescentMonitor.Deviation)) {
        // Limited before rounding so that a wild deviation stays within integer range. 47 m is
        // about 154 ft and shows as +150. The second limit keeps the text to five characters,
        // which end just before "FT" at column 21.
        const int feet = RoundTo50(Limit(-1.0e6, d.DescentMonitor.Deviation * kFeetPerMetre, 1.0e6));
        FormatText(text, sizeof text, "%+4d", LimitInt(-9999, feet, 9999));
    } else {
        CopyText(text, "----", sizeof text);
    }
    Write(1, 16, text, kCyan, true);
}

void CProgressPage::ShowUpdateAt() {
    if (!updatePending_) {
        Write(2, 0, "   UPDATE AT", kWhite, false, true);
        Write(2, 0, "*[     ]", kCyan, false);
        return;
    }
    Write(2, 0, "   CONFIRM UPDATE AT", kWhite, false, true);
    char latitude[12], longitude[12], text[40];
    FormatAngle(latitude, sizeof latitude, updatePlace_.Latitude, false);
    FormatAngle(longitude, sizeof longitude, updatePlace_.Longitude, true);
    char ident[8];
    CopyText(ident, PlaceIdent(updatePlace_), sizeof ident);
    // A five-letter ident takes 7 + 1 + 8 + 1 + 5 + 1 = 23 of the 24 columns.
    FormatText(text, 25, "%s/%s %s*", latitude, longitude, ident);
    if (static_cast<int>(std::strlen(text)) > 24) text[24] = '\0';
    Write(2, 0, text, kGreen, false);
}

void CProgressPage::ShowBearingDistance() {
    if (!bearingValid_) {
        Write(3, 0, " --- / ----", kCyan, false);
        Write(3, 16, "[     ]", kCyan, false);
        return;
    }
    double degrees = bearing_ * navgeog::kRadToDeg;
    // Brings a westerly course into 0 to 360: -90 becomes 270. The remainder by 360 below turns an
    // exact 360 into 0.
    if (degrees < 0.0) degrees += 360.0;
    char text[25];
    FormatText(text, 14, "%d/%5.1f", WholeInt(degrees) % 360, Limit(0.0, distance_ * kNmPerMetre, 9999.9));
    Write(3, 3, text, kGreen, true);
    CopyText(text, PlaceIdent(bearingPlace_), 8);
    Write(3, 17, text, kGreen, true);
}

void CProgressPage::ShowAccuracy() {
    const FmcSharedData& d = *GetFmcData();
    char text[12];
    // The limits keep each number within four characters, so "99.0" ends right before "NM" at
    // column 4.
    FormatText(text, 5, "%3.1f", Limit(0.0, d.Rnp, 99.0));
    Write(5, 0, text, kCyan, d.RnpEntered != 0);
    Write(5, 4, "NM", kWhite, false);
    CopyText(text, d.AccuracyText, 5);
    Write(5, 9, text, kGreen, true);
    FormatText(text, 5, "%4.2f", Limit(0.0, d.Epe, 9.99));
    Write(5, 17, text, kGreen, true);
    Write(5, 22, "NM", kWhite, false);
}
