// The VERT REV page: speed limits, constraints and the constant-Mach segment.
#include "CVerticalRevisionPage.h"

#include <cmath>
#include <cstring>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// One text covers both causes, because IsCruiseWayPointName answers only yes or no.
constexpr const char* kCmsWaypointHelp =
    "Waypoint %s is either not in the flight plan or is not a cruise segment waypoint";

bool IsRunwayType(int type) { return type == RUNWAY_WAYPOINT || type == END_RWY_WAYPOINT; }

// The waypoint part of a constant-Mach text cut to an ident.
void CmsName(char* out, const char* text) {
    // Ten is the size handed to CopyText, so out needs room for ten characters. A null text gives
    // an empty name, and the name ends at the first blank: "ABC  " becomes "ABC".
    CopyText(out, text ? text : "", 10);
    for (char* p = out; *p; ++p)
        if (*p == ' ') *p = '\0';
}
}  // namespace

CVerticalRevisionPage::CVerticalRevisionPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 VerticalRevisionPage $Revision: 1.4 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 CVerticalRevisionPage.h $Revision: 1.2 $ ") {}

// Process calls this when the page is opened, as the same object serves the active and the
// secondary plan, whose linked pages have different ids.
void CVerticalRevisionPage::SetUpLinks() {
    const bool sec = IsSecondary();
    links_[kClbWind] = sec ? 86 : 61;
    links_[kCrzWind] = sec ? 88 : 63;
    links_[kDesWind] = sec ? 87 : 62;
    links_[kFlightPlan] = sec ? 78 : 26;
    links_[kStepAlts] = sec ? 101 : 51;
    links_[kRta] = 74;
}

void CVerticalRevisionPage::ShowReturnPrompt() { Write(5, 0, "<RETURN", kWhite, true); }

// A pass runs in a fixed order: find the waypoint, apply the key, draw, then choose the next page.
// Applying the key before drawing lets an entry show in the same pass, and choosing the page last
// lets 6L or 6R store a pending limit before the page is left.
int CVerticalRevisionPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    if (GetLastPageId() != pageId) {
        SetUpLinks();
        // A speed limit typed but not inserted is dropped when the page is opened again.
        speedEntered_ = altitudeEntered_ = limitPending_ = promptsShown_ = 0;
        waypoint w{};
        // The slot is read only on opening. From then on the unique id is used, since a slot
        // number can come to mean another waypoint when the plan changes.
        waypointId_ = Route()->GetWayPointInfo(d->VerticalRevisionSlot, &w) ? w.uniqueId : -1;
    }
    // The record is fetched anew each pass, so phase and type are current. If the id is no longer
    // found, the pass ends before any key is handled or anything drawn.
    if (waypointId_ < 0 || !Route()->AcquireWayPointInfo(&info_, waypointId_)) return pageId;
    // The entries read the scratch pad of this cycle.
    SetScratchPad(scratch);
    HandleKeys(key, GetScratchPadEntry().ScratchPad);
    ShowTitle();
    static const char kLines[12][25] = {" EFOB=      EXTRA=      ", "", "", "                    RTA>", "", "",
                                        "", "", "", "<WIND         STEP ALTS>", "", ""};
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    int next = Link(key);
    // A link is followed only if the pass before had no key. With key 5 held for two passes, the
    // first may change the page and the second gives 0. The flag is not reset on opening, so a key
    // still held from before does not lead straight on.
    if (!released_) next = 0;
    released_ = key == 0 ? 1 : 0;
    d->ListScroll[GetSide() == 1 ? 1 : 0] = 1;
    return next ? next : pageId;
}

// Returns 0 for a key without a link, which Process takes as staying on the page. For 5L the phase
// of the waypoint picks the wind page, with climb winds for any phase not listed.
int CVerticalRevisionPage::Link(int key) const {
    switch (key) {
        case 5:
            switch (info_.phase) {
                case POF_CRUISE: return links_[kCrzWind];
                case POF_DESCENT:
                case POF_APPROACH:
                case 8: return links_[kDesWind];
                default: return links_[kClbWind];
            }
        case 6:
        case 12: return links_[kFlightPlan];
        case 8: return links_[kRta];
        case 11: return links_[kStepAlts];
        default: return 0;
    }
}

// Text typed on 2L is offered to both the speed limit and the constant-Mach step; the latter takes
// text only at a cruise waypoint.
void CVerticalRevisionPage::HandleKeys(int key, const char* text) {
    FmcSharedData& d = *GetFmcData();
    const bool clear = ClearPressed();
    switch (key) {
        case 2:
            if (!clear && text[0]) SpeedLimitEntry(text);
            ConstantMachStep(text);
            break;
        case 4: ConstantMachStep(text); break;
        case 3: SpeedConstraintEntry(text); break;
        case 9: AltConstraintEntry(text); break;
        case 10:
            if (IsCruise()) CmsEndEntry(text);
            break;
        case 6:
        case 12:
            // The limit is stored only once the *CLB and DES* prompts have been drawn since the
            // page was opened; before that 6L and 6R are plain links. Entry 0 is climb, entry 1
            // descent. The leading :: names the global struct, which the method of the same name
            // would otherwise hide.
            if (limitPending_ && promptsShown_) {
                ::SpeedLimitEntry& entry = d.SpeedLimitEntries[key == 6 ? 0 : 1];
                entry.Speed = pendingSpeed_;
                entry.Altitude = pendingAltitude_;
                entry.Set = 1;
                limitPending_ = 0;
            }
            break;
        default: break;
    }
}

// Parses only: the shared data stay untouched until *CLB or DES* is pressed. A text that cannot be
// read leaves an earlier pending limit as it was.
void CVerticalRevisionPage::SpeedLimitEntry(const char* text) {
    double speed = 0.0;
    AltitudeConstraint altitude{};
    if (!GetSpeedAltitude(text, &speed, altitude)) return;
    pendingSpeed_ = speed;
    pendingAltitude_ = altitude.Altitude;
    limitPending_ = 1;
}

// CLR goes first: the text is then ignored and the segment dropped.
void CVerticalRevisionPage::ConstantMachStep(const char* text) {
    if (ClearPressed()) {
        ClearCmsEntry();
        return;
    }
    if (IsCruise()) CmsEntry(text);
}

// ClearSet has one flag per side: index 1 for side 1, index 0 for any other value.
bool CVerticalRevisionPage::ClearPressed() const { return GetFmcData()->ClearSet[GetSide() == 1 ? 1 : 0] != 0; }

// Clears the flags but leaves the Mach and the names in place, so they must be read only when
// their flag is set. The route manager drops its own segment as well, to keep the two in step.
bool CVerticalRevisionPage::ClearCmsEntry() {
    ConstantMachSegment& cms = GetFmcData()->ConstantMach;
    cms.MachSet = cms.StartSet = cms.EndSet = cms.Applied = 0;
    Route()->ClearCms();
    ClearPendingEntry();
    return true;
}

// The first entry must bring a Mach. ".80" alone stores 0.80 and takes the waypoint of this page
// as start; ".80/ABC" starts at ABC. Once a Mach or a start is set, later entries change one or
// both.
void CVerticalRevisionPage::CmsEntry(const char* text) {
    ConstantMachSegment& cms = GetFmcData()->ConstantMach;
    if (!cms.MachSet && !cms.StartSet) {
        if (EnterMachAndStart(text) && !cms.StartSet) {
            CmsName(cms.StartName, info_.ident);
            cms.StartSet = 1;
        }
    } else {
        ChangeMachOrStart(text);
    }
    // Runs after a refusal too, then with the segment as it stands.
    ApplySegment();
}

void CVerticalRevisionPage::CmsEndEntry(const char* text) {
    EnterEnd(text);
    ApplySegment();
}

void CVerticalRevisionPage::ApplySegment() {
    if (Performance()) Performance()->ApplyCruiseSegmentEntry();
}

// Writes *mach only from a decimal text and shows its own message on refusal, so callers just
// return.
bool CVerticalRevisionPage::ReadCmsMach(const char* text, double* mach) {
    if (!text || text[0] == '\0' || !IsDecimalText(text) || !GetDecimal(text, mach)) {
        Refuse("Expected Entry of .NN/XXX where .NN is Mach number and XXX the end Const Mach waypoint", nullptr,
               "FORMAT ERROR", true);
        return false;
    }
    // Both limits are excluded: 0.6 and 0.86 themselves are refused, 0.80 passes. Written as a
    // negated test, it also refuses a value that is not a number.
    if (!(*mach > kMinCmsMach && *mach < kMaxCmsMach)) {
        char help[96];
        FormatText(help, sizeof help, "Mach entry out of range. should be %f to %f", kMinCmsMach, kMaxCmsMach);
        Refuse(help, nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    return true;
}

// Needs a route manager, which Process has checked before any key gets here. An empty or null name
// is refused like an unknown one.
bool CVerticalRevisionPage::CheckCmsWaypoint(const char* name) {
    if (name && name[0] && Route()->IsCruiseWayPointName(name)) return true;
    char help[128];
    FormatText(help, sizeof help, kCmsWaypointHelp, name ? name : "");
    Refuse(help, nullptr, "NOT ALLOWED", true);
    return false;
}

// Mach and name are both checked before the first field is written, so a refusal leaves the
// segment untouched. With ".80/" the part behind the slash is empty, StartSet stays clear and
// CmsEntry fills in the start.
bool CVerticalRevisionPage::EnterMachAndStart(const char* text) {
    char first[25] = {}, second[25] = {};
    const int parts = SplitSlashEntry(text ? text : "", first, sizeof first, second, sizeof second);
    double mach = 0.0;
    if (!ReadCmsMach(first, &mach)) return false;
    ConstantMachSegment& cms = GetFmcData()->ConstantMach;
    if (parts >= 2 && second[0]) {
        char name[10];
        CmsName(name, second);
        if (!CheckCmsWaypoint(name)) return false;
        CopyText(cms.StartName, name, sizeof cms.StartName);
        cms.StartSet = 1;
    }
    cms.Mach = mach;
    cms.MachSet = 1;
    return true;
}

bool CVerticalRevisionPage::ChangeMachOrStart(const char* text) {
    if (!text) return false;
    char first[25] = {}, second[25] = {};
    SplitSlashEntry(text, first, sizeof first, second, sizeof second);
    ConstantMachSegment& cms = GetFmcData()->ConstantMach;
    // The first character decides: ".82" or ".82/ABC" brings a Mach, "ABC" or "/ABC" only a start.
    const bool machFirst = text[0] == '.';
    if (machFirst) {
        double mach = 0.0;
        if (!ReadCmsMach(first, &mach)) return false;
        cms.Mach = mach;
        cms.MachSet = 1;
        // Without this return the Mach text itself would be taken for a waypoint name below, as
        // there is no slash to split it.
        if (!std::strchr(text, '/')) return true;
    }
    // Behind the one slash (".80/" names no waypoint), else the text before any slash.
    const char* part = HasOneSlash(text) ? second : first;
    // An empty part keeps the start already stored and counts as accepted.
    if (!part[0]) return true;
    char name[10];
    CmsName(name, part);
    if (!CheckCmsWaypoint(name)) return false;
    CopyText(cms.StartName, name, sizeof cms.StartName);
    cms.StartSet = 1;
    return true;
}

// An empty scratch pad gives an empty name, which CheckCmsWaypoint refuses.
bool CVerticalRevisionPage::EnterEnd(const char* text) {
    char name[10];
    CmsName(name, text);
    if (!CheckCmsWaypoint(name)) return false;
    ConstantMachSegment& cms = GetFmcData()->ConstantMach;
    CopyText(cms.EndName, name, sizeof cms.EndName);
    cms.EndSet = 1;
    return true;
}

void CVerticalRevisionPage::SpeedConstraintEntry(const char* text) {
    // The route manager's calls take a slot, so it is looked up from the id at each entry.
    const int slot = Route()->GetSlotOfUniqueId(waypointId_);
    // Tested before the empty text, so CLR works without anything typed.
    if (ClearPressed()) {
        Route()->ClearSpdConstraint(slot);
        ClearPendingEntry();
        return;
    }
    if (!text[0]) return;
    double speed = 0.0;
    if (!GetSpeedOrMach(text, &speed)) return;
    speedEntered_ = 1;
    Route()->UpdateTgtSpd(slot, speed);
}

void CVerticalRevisionPage::AltConstraintEntry(const char* text) {
    const int slot = Route()->GetSlotOfUniqueId(waypointId_);
    if (ClearPressed()) {
        Route()->ClearAltConstraint(slot);
        ClearPendingEntry();
        return;
    }
    if (!text[0]) return;
    ScratchPadEntry entry{};
    // The slash makes the text look like the second half of a speed/altitude entry: "FL100" is
    // parsed as "/FL100".
    FormatText(entry.ScratchPad, sizeof entry.ScratchPad, "/%s", text);
    entry.HasScratchEntry = 1;
    // Points at the local entry, so the struct must not outlive this method; only plain values go
    // to the route manager.
    AltitudeConstraint constraint{&entry, 0.0, 0, 0};
    if (!GetConstraintAltitude(constraint)) {
        // FORMAT ERROR is raised only while the scratch pad state is 0; another state left by the
        // parse is kept.
        if (GetScratchPadState() == 0) FormatError();
        return;
    }
    altitudeEntered_ = 1;
    Route()->SetTgtAltConstraint(slot, constraint.Altitude, constraint.AtOrAbove != 0, constraint.AtOrBelow != 0);
}

void CVerticalRevisionPage::ShowTitle() {
    McduTextRecord title{};
    CopyText(title.Text, "VERT REV AT", sizeof title.Text);
    title.Colour = kWhite;
    title.LargeFont = 1;
    SendTitle(title);
    McduTextRecord ident{};
    char text[10];
    CmsName(text, info_.ident);
    // Eight characters from column 16 fill the line up to column 23, the last cell.
    if (std::strlen(text) > 8) text[8] = '\0';
    CopyText(ident.Text, text, sizeof ident.Text);
    ident.Column = 16;
    ident.Colour = IsSecondary() ? kWhite : kGreen;
    ident.LargeFont = 1;
    SendTitlePart(ident);
}

void CVerticalRevisionPage::ShowFuel() {
    std::uint8_t line[3] = {};
    // ShowWaypointFuel gets the low 16 bits of the id in the first two bytes, in the machine's
    // byte order: id 300 is 2C 01 on a little-endian one. The third byte stays zero.
    const std::uint16_t id = static_cast<std::uint16_t>(waypointId_);
    std::memcpy(line, &id, sizeof id);
    ShowWaypointFuel(0, 6, true, line);
    const FmcSharedData& d = *GetFmcData();
    Write(0, 18, d.DestinationEfob > 0.0 ? "0.8" : "----", kGreen, false, true);
}

// The fuel line is drawn in any case; with invalid predictions nothing follows it. A runway shows
// just the climb limit, other waypoints what their phase calls for.
void CVerticalRevisionPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    ShowFuel();
    if (d.PredictionsInvalid) return;
    if (IsRunwayType(info_.type)) {
        ShowSpeedLimit(true);
        return;
    }
    switch (info_.phase) {
        case POF_TAKEOFF:
        case POF_RUNWAY:
        case POF_CLIMB:
            ShowSpeedLimit(true);
            ShowSpdCstr();
            ShowAltCstr();
            break;
        case POF_CRUISE:
        case 7: ShowCms(); break;
        case POF_DESCENT:
        case POF_APPROACH:
        case 8:
            ShowSpeedLimit(false);
            ShowSpdCstr();
            ShowAltCstr();
            break;
        default: break;
    }
    // Both prompts start at row 5, column 0, so just one of them may be drawn.
    if (limitPending_) ShowClbDesPrompts();
    else ShowReturnPrompt();
}

void CVerticalRevisionPage::ShowSpeedLimit(bool climb) {
    const FmcSharedData& d = *GetFmcData();
    Write(1, 1, climb ? "CLB SPD LIM" : "DSC SPD LIM", kCyan, false, true);
    double speed = climb ? d.SpeedLimits.ClimbSpeed : d.SpeedLimits.DescentSpeed;
    double altitude = climb ? d.SpeedLimits.ClimbAltitude : d.SpeedLimits.DescentAltitude;
    // A pending limit is shown in place of the stored one, so the entry can be read before it is
    // inserted.
    if (limitPending_) {
        speed = pendingSpeed_;
        altitude = pendingAltitude_;
    }
    // Half a knot is added before the cut to a whole number: 128.6 m/s is 249.98 kt and shows 250.
    const int knots = static_cast<int>(Limit(0.0, (speed * kKnotsPerMetrePerSecond + 0.5), 9999.0));
    // Rounds to the nearest ten feet: 10004 gives 1000 and shows 10000, 10006 gives 1001 and shows
    // 10010.
    const int feet = static_cast<int>(Limit(0.0, ((altitude * kFeetPerMetre + 5.0) / 10.0), 99999.0)) * 10;
    char text[25];
    FormatText(text, sizeof text, "%d/%d", knots, feet);
    Write(1, 0, text, kGreen, true);
}

void CVerticalRevisionPage::ShowSpdCstr() {
    Write(2, 1, "SPD CSTR", kCyan, false, true);
    CWayPoint* w = Route()->AcquireWayPoint(waypointId_);
    if (!w || !w->HasSpeedConstraint()) {
        Write(2, 0, "*[  ]", kCyan, true);
        return;
    }
    const double value = w->GetSpeedConstraint();
    char text[25];
    // A value up to 1.0 is a Mach number, a larger one metres per second. The small addend guards
    // the cut to hundredths: 0.57 × 100 comes out just under 57 and would show .56. Mach 1.0 is
    // held at .99.
    if (value <= 1.0) FormatText(text, sizeof text, ".%2d", static_cast<int>(Limit(0.0, value * 100.0 + 1e-6, 99.0)));
    else FormatText(text, sizeof text, "%03d", static_cast<int>(Limit(0.0, value * kKnotsPerMetrePerSecond + 0.5, 999.0)));
    Write(2, 0, text, kMagenta, true);
}

void CVerticalRevisionPage::ShowAltCstr() {
    const FmcSharedData& d = *GetFmcData();
    Write(2, 15, "ALT CSTR", kCyan, false, true);
    CWayPoint* w = Route()->AcquireWayPoint(waypointId_);
    if (!w || !w->HasAltConstraint()) {
        Write(2, 18, "*[  ]", kCyan, true);
        return;
    }
    const double metres = w->GetTgtAlt();
    const int feet = static_cast<int>(Limit(-99999.0, metres * kFeetPerMetre + 0.5, 99999.0));
    char text[25];
    // Feet up to the transition altitude, a flight level above it: 6096 m is 20000 ft and shows
    // FL200 when the transition altitude is lower.
    if (metres <= d.TransitionAltitude) FormatText(text, sizeof text, "% 5d", feet);
    else FormatText(text, sizeof text, "FL%03d", feet / 100);
    Write(2, 18, text, kMagenta, true);
    Write(3, 15, "ALT ERROR", kCyan, false, true);
    // Predicted minus required altitude, so a positive error means the aircraft is expected above
    // the constraint.
    const double error = (w->GetPredictedAlt() - metres) * kFeetPerMetre;
    FormatText(text, sizeof text, "%d", static_cast<int>(Limit(-99999.0, error, 99999.0)));
    Write(3, 18, text, kGreen, true);
}

void CVerticalRevisionPage::ShowCms() {
    const ConstantMachSegment& cms = GetFmcData()->ConstantMach;
    Write(3, 0, "MACH/START WPT", kWhite, false, true);
    char text[25];
    if (cms.MachSet) {
        // Three decimals give five characters, "0.800" in columns 0 to 4. The start name is
        // written afterwards from column 4, so its slash lands on the last digit and the line
        // reads "0.80/ABC"; keep this order.
        FormatText(text, sizeof text, "%4.3f", Limit(0.0, (cms.Mach), 9.0));
        Write(3, 0, text, kGreen, true);
    } else {
        char ident[10];
        CmsName(ident, info_.ident);
        // Offers the ident of this page's waypoint, the start CmsEntry takes when none is typed.
        FormatText(text, sizeof text, "*[  ]/%s", ident);
        Write(3, 0, text, kCyan, false);
    }
    if (cms.StartSet) {
        const char* first = Route()->GetFirstCmsWayPointName();
        char name[10];
        // The route manager's first waypoint is preferred; the typed name stands in while it has
        // none.
        CmsName(name, first && first[0] ? first : cms.StartName);
        FormatText(text, sizeof text, "/%s", name);
        Write(3, 4, text, kGreen, true);
    }
    // The end waypoint is asked for only once there is a Mach.
    if (!cms.MachSet) return;
    Write(3, 16, "END WPT", kWhite, false, true);
    if (cms.EndSet) {
        char name[10];
        CmsName(name, Route()->GetLastCmsWayPointName());
        Write(3, 16, name, kGreen, true);
    } else {
        Write(3, 16, "@@@@@@@", kAmber, false);
    }
}

void CVerticalRevisionPage::ShowClbDesPrompts() {
    Write(5, 0, "*CLB", kAmber, true);
    Write(5, 20, "DES*", kAmber, true);
    // From the next pass on, HandleKeys lets 6L and 6R store the limit.
    promptsShown_ = 1;
}
