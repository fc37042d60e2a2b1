// The FIX INFO page: the reference fixes, the search results and the
// crossing predictions.
#include "CFixInfoPage.h"

#include <cstring>

#include "AirportManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

using namespace mcducolour;

namespace {
enum SearchState { kRequested = 1, kFound = 3, kFailed = 4, kTaken = 5 };
constexpr int kAirportIndex = -1000;

// A fix with nothing entered: no data-base point, no crossing inserted.
void ClearFix(CFixInfoPage::FixState& f) {
    f = CFixInfoPage::FixState{};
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
    return row == kAbeamRow ? f.Abeam : f.Radial[LimitInt(1, row, kRadials) - 1];
}

void CFixInfoPage::SetUpKeys() {
    // 1L-5L are the page's own; the others refuse an empty press.
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = (i % 2 == 0 && i < 10) ? 20 : 19;
    choice_.Initialise(Block(), GetSide(), GetFmcData(), NavAids());
    isSetUp_ = 1;
}

int CFixInfoPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    if (!isSetUp_) SetUpKeys();
    if (GetLastPageId() != pageId) current_ = 0;
    CheckEmptyLskPress(scratch, key, entryTypes_);
    if (choosing_) {
        const int result = choice_.Process(key, NavAids(), candidates_);
        if (result != CChooseNavAidPage::kNone) {
            choosing_ = 0;
            if (result >= 0) {
                SetFix(current_, result);
                GetFmcData()->DisplayRecords[current_ == 1 ? 2 : 1] = DisplayRecord{};
            }
        }
        released_ = key == 0 ? 1 : 0;
        return pageId;
    }
    const FmcSharedData& d = *GetFmcData();
    choice_.SetReference(d.FmsInput.latitude, d.FmsInput.longitude);
    McduTextRecord t{};
    CopyText(t.Text, current_ == 0 ? "FIX INFO     1/2" : "FIX INFO     2/2", sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    SendScrollArrow(current_ == 0 ? 1 : 0, kWhite);
    static const char kLines[12][25] = {" REF FIX", "", "", "", "", "", "", "", "", "", "", "<RETURN"};
    ShowPageLines(*this, kLines, kWhite);
    SetScratchPad(scratch);
    const char* text = GetScratchPadEntry().ScratchPad;
    int next = pageId;
    if (released_ && key != 0) {
        if (key == 6) next = kReturnPage;
        else HandleKey(key, text);
    }
    released_ = key == 0 ? 1 : 0;
    if (!choosing_) {
        CheckIntersections();
        ShowFixData();
    }
    return next;
}

void CFixInfoPage::HandleKey(int key, const char* text) {
    FixState& f = Fix(current_);
    if (key == 15 || key == 16) {
        current_ = key == 15 ? 0 : 1;
    } else if (key == 1) {
        if (text[0]) EnterRefFix(text);
    } else if (key >= 2 && key <= 4) {
        const int radial = key - 2;
        if (text[0] && IsClr(text)) {
            ClearRadial(current_, radial);
        } else if (!f.RefEntered) {
            if (text[0]) NotAllowed();
        } else if (radial > 0 && !f.RadialEntered[radial - 1]) {
            NotAllowed();
        } else if (!text[0]) {
            if (f.Radial[radial].Valid && !f.RadialInserted[radial]) InsertPoint(current_, radial + 1);
        } else {
            EnterRadial(radial, text);
        }
    } else if (key == 5) {
        if (f.RefEntered && f.Abeam.Valid && !f.AbeamInserted) InsertPoint(current_, kAbeamRow);
    }
}

void CFixInfoPage::ClearRadial(int fix, int radial) {
    FixState& f = Fix(fix);
    f.RadialInserted[radial] = f.RadialFound[radial] = f.RadialEntered[radial] = 0;
    f.Radial[radial].CrossingId = -1;
    GetFmcData()->DisplayRecords[(fix == 1 ? 9 : 5) + radial] = DisplayRecord{};
}

void CFixInfoPage::EnterRefFix(const char* text) {
    FixState& f = Fix(current_);
    FmcSharedData& d = *GetFmcData();
    if (IsClr(text)) {
        ClearFix(f);
        choosing_ = 0;
        d.FixInfo[current_] = FixInfoRecord{};
        for (int r = 0; r < kRadials; ++r) d.DisplayRecords[(current_ == 1 ? 9 : 5) + r] = DisplayRecord{};
        ClearPendingEntry();
        return;
    }
    char ident[sizeof f.RefFix];
    CopyText(ident, text, sizeof ident);
    const int airport = std::strlen(text) == 4 && AirportDb() ? AirportDb()->FindAirportIndex(text) : -1;
    if (airport > 0) {
        AirportRecord a{};
        if (!AirportDb()->GetAirportRecord(airport, &a)) return;
        ClearFix(f);
        CopyText(f.RefFix, ident, sizeof f.RefFix);
        d.FixInfo[current_].RefLatitude = a.latitude;
        d.FixInfo[current_].RefLongitude = a.longitude;
        SetFix(current_, kAirportIndex);
        d.DisplayRecords[current_ == 1 ? 2 : 1] = DisplayRecord{};
        return;
    }
    for (std::int32_t& c : candidates_) c = -1;
    const int found = NavAids() ? NavAids()->CountWayPoints(text, candidates_, CChooseNavAidPage::kCandidates) : 0;
    if (found <= 0) {
        NotInDataBase(text);
        return;
    }
    ClearFix(f);
    CopyText(f.RefFix, ident, sizeof f.RefFix);
    d.DisplayRecords[current_ == 1 ? 2 : 1] = DisplayRecord{};
    if (found == 1) SetFix(current_, candidates_[0]);
    else choosing_ = 1;
}

void CFixInfoPage::SetFix(int fix, int index) {
    FixState& f = Fix(fix);
    f.Index = index;
    f.RefEntered = 1;
    f.AbeamInserted = 0;
    SetRefFixPosition(fix, index < -999);
}

void CFixInfoPage::EnterRadial(int radial, const char* text) {
    int value = 0;
    if (!GetUnsignedInteger(text, &value)) {
        FormatError();
        return;
    }
    if (value < 0 || value > 360) {
        EntryOutOfRange();
        return;
    }
    if (value == 360) value = 0;
    FixState& f = Fix(current_);
    f.Radials[radial] = value;
    f.RadialEntered[radial] = 1;
    f.RadialFound[radial] = 0;
    f.RadialInserted[radial] = 0;
    f.Radial[radial].CrossingId = -1;
    FixInfoRecord& record = GetFmcData()->FixInfo[current_];
    // The true radial: the magnetic entry with the variation at the fix.
    ToMagneticBearing(nullptr, 0.0, record.RefLatitude, record.RefLongitude);
    const double variation = GetLastVariation();
    const int trueRadial = static_cast<int>(Limit(-720.0, value + (variation >= -180.0 && variation <= 180.0 ? variation : 0.0), 720.0));
    const int normalised = ((trueRadial % 360) + 360) % 360;
    FixInfoRadial& r = record.Radial[radial];
    r.Value = normalised;
    r.State = kRequested;
    WriteRadialRecord(current_, radial);
}

namespace {
// The display records' fields, little-endian as the displays read them.
template <class T>
void Put(DisplayRecord& r, std::size_t at, T value) {
    static_assert(sizeof(T) <= sizeof r.Data);
    if (at + sizeof(T) <= sizeof r.Data) std::memcpy(r.Data + at, &value, sizeof(T));
}
}  // namespace

void CFixInfoPage::WriteRadialRecord(int fix, int radial) {
    const FixState& f = Fix(fix);
    const FixInfoRecord& record = GetFmcData()->FixInfo[fix == 1 ? 1 : 0];
    const int number = (fix == 1 ? 9 : 5) + radial;
    DisplayRecord& r = GetFmcData()->DisplayRecords[number];
    r = DisplayRecord{};
    r.Number = static_cast<std::uint8_t>(number);
    r.Valid = 1;
    std::memcpy(r.Data, f.RefFix, sizeof f.RefFix < 10 ? sizeof f.RefFix : 10);
    Put(r, 10, static_cast<float>(record.RefLongitude));
    Put(r, 14, static_cast<float>(record.RefLatitude));
    const LonLat from{record.RefLongitude, record.RefLatitude};
    LonLat end{record.RefLongitude, record.RefLatitude};
    ComputeDestination(&from, record.Radial[radial].Value, 100000.0, &end);
    Put(r, 18, static_cast<float>(end.longitude));
    Put(r, 22, static_cast<float>(end.latitude));
    Put(r, 26, static_cast<std::int32_t>(f.Radials[radial]));
}

void CFixInfoPage::WriteFixRecord(int fix) {
    const FixState& f = Fix(fix);
    const FixInfoRecord& record = GetFmcData()->FixInfo[fix == 1 ? 1 : 0];
    const int number = fix == 1 ? 2 : 1;
    DisplayRecord& r = GetFmcData()->DisplayRecords[number];
    r.Number = static_cast<std::uint8_t>(number);
    r.Valid = 1;
    const int type = f.Index < -999 ? 8 : (NavAids() ? NavAids()->GetWayPointType(f.Index) : 0);
    Put(r, 0, static_cast<std::uint8_t>(LimitInt(0, type, 255)));
    std::memcpy(r.Data + 1, f.RefFix, sizeof f.RefFix < 10 ? sizeof f.RefFix : 10);
    Put(r, 11, static_cast<float>(record.RefLongitude));
    Put(r, 15, static_cast<float>(record.RefLatitude));
    const std::int32_t ids[4] = {f.Abeam.CrossingId, f.Radial[0].CrossingId, f.Radial[1].CrossingId,
                                 f.Radial[2].CrossingId};
    for (int i = 0; i < 4; ++i) Put(r, 19 + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(ids[i] < 0 ? 0 : ids[i]));
}

void CFixInfoPage::InsertPoint(int fix, int row) {
    FixState& f = Fix(fix);
    FixPrediction& p = PredictionOf(fix, row);
    const FixInfoRecord& record = GetFmcData()->FixInfo[fix == 1 ? 1 : 0];
    CWayPoint* reference = Route()->AcquireWayPoint(p.WaypointId);
    const int slot = reference ? Route()->GetSlotOfUniqueId(p.WaypointId) : -1;
    if (!reference || slot < 0) return;
    waypoint block{};
    const int radial = row == kAbeamRow ? -1 : row - 1;
    if (radial < 0) {
        FormatText(block.ident, sizeof block.ident, "AB%.3s", f.RefFix);
        block.latitude = record.AbeamPosition.latitude;
        block.longitude = record.AbeamPosition.longitude;
    } else {
        FormatText(block.ident, sizeof block.ident, "%.3s%03d", f.RefFix,
                   static_cast<int>(Limit(0.0, record.Radial[radial].Value, 359.0)));
        block.latitude = record.Radial[radial].Position.latitude;
        block.longitude = record.Radial[radial].Position.longitude;
    }
    block.type = COMPUTED_WAYPOINT;
    block.entrySlot = -1;
    block.dataBaseIndex = wptindex::kLatLong;
    block.phase = reference->GetPhase();
    block.tgtVtas = reference->GetTgtVtas();
    block.tgtAlt = p.Altitude;
    const int id = Route()->InsertThisWayPoint(&block, slot + 1);
    if (id < 0) return;
    p.CrossingId = id;
    if (radial < 0) f.AbeamInserted = 1;
    else f.RadialInserted[radial] = 1;
    WriteFixRecord(fix);
}

void CFixInfoPage::SetRefFixPosition(int fix, bool notDataBasePoint) {
    FixState& f = Fix(fix);
    FixInfoRecord& r = GetFmcData()->FixInfo[fix == 1 ? 1 : 0];
    f.Marker = -99.0;
    r.AbeamPosition.latitude = -99.0;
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
        r.AbeamState = kTaken;
    }
}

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

void CFixInfoPage::ComputePrediction(int fix, int row) {
    FixState& f = Fix(fix);
    FixPrediction& p = PredictionOf(fix, row);
    const bool inserted = row == kAbeamRow ? f.AbeamInserted != 0 : f.RadialInserted[LimitInt(1, row, 3) - 1] != 0;
    p.Valid = 0;
    CWayPoint* w = Route()->AcquireWayPoint(inserted ? p.CrossingId : p.WaypointId);
    if (!w) return;
    const double tas = w->GetTgtVtas();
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
    const double t = static_cast<double>(static_cast<std::int64_t>(Limit(0.0, d / tas, 1.0e7)));
    const double target = w->GetTgtAlt();
    double altitude = w->GetPredictedAlt() + t * w->GetVerticalSpeed();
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
    ComputePrediction(current_, kAbeamRow);
    ShowAbeam(current_);
    ShowPredictionColumns(current_, kAbeamRow);
    for (int r = 1; r <= kRadials; ++r) ComputePrediction(current_, r);
    for (int r = 1; r <= kRadials; ++r) ShowRadial(current_, r);
    ShowPredictionColumns(current_, 1);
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
    const DisplayRecord& shown = GetFmcData()->DisplayRecords[(fix == 1 ? 9 : 5) + i];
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
    if (f.RadialFound[i] && !f.RadialInserted[i]) Write(row, 0, "*", kCyan, true);
}

void CFixInfoPage::ShowAbeam(int fix) {
    const FixState& f = Fix(fix);
    Write(4, 1, "ABEAM", kWhite, false, true);
    Write(4, 1, "090", kGreen, true);
    if (f.Abeam.Valid && !f.AbeamInserted) Write(4, 0, "*", kCyan, true);
}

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
    FormatText(text, sizeof text, "%4d", static_cast<int>(Limit(0.0, p.DistanceToGo * kNmPerMetre, 9999.0)));
    Write(line, 14, text, kGreen, false);
    // Each row by its own phase: in descent and approach against the destination's transition altitude.
    const double threshold = p.Phase == POF_DESCENT || p.Phase == POF_APPROACH ? DestinationTransitionAltitude()
                                                                               : GetFmcData()->TransitionAltitude;
    const int feet = static_cast<int>(Limit(-9999.0, p.Altitude * kFeetPerMetre + 0.5, 99999.0));
    if (p.Altitude <= threshold) FormatText(text, sizeof text, "% 5d", feet);
    else FormatText(text, sizeof text, "FL%03d", feet / 100);
    Write(line, 19, text, kGreen, false);
}
