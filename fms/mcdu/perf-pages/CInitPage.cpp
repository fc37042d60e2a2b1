// The INIT page: layout, the entries of INIT A, the company-route loader and
// the fine adjustment of the alignment position.
#include "CInitPage.h"

#include <cmath>
#include <cstring>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "MainIniFields.h"
#include "McduScreenBlock.h"
#include "PageTitle.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
constexpr int kDefaultTropo = 36089;  // ft
// Each bound stands one foot outside the FL050 to FL410 named in the message, so a level that went
// through metres and back is not refused for a rounding error at either end.
constexpr double kMinCruiseFeet = 4999.0;
constexpr double kMaxCruiseFeet = 41001.0;
constexpr double kFineStep = 1.0 / 600.0;  // 0.1 minute of arc

// Captions and data rows alternate, and the row numbers given to Write count the pairs: the cruise
// level has its caption at index 10 and is written in row 5. A literal can hold at most 24
// characters, because the 25th cell is the terminator.
const char kLines[12][25] = {
    "CO ROUTE         FROM/TO", "                    /   ", "ALTN ROUTE          ALTN", "",
    "FLT NBR",                  "",                         "LAT                 LONG", "",
    "COST INDEX",               "                   WIND>", "CRZ FL/TEMP        TROPO", ""};

// The lines padded to 24 cells, as the screen takes them.
struct PaddedLines {
    char lines[12][25];
    explicit PaddedLines(bool latLong) {
        for (int i = 0; i < 12; ++i) {
            // Index 6 is the LAT/LONG caption; it becomes a blank line on the layout that leaves
            // the coordinates out, so the rows below keep their places.
            const char* src = (i == 6 && !latLong) ? "" : kLines[i];
            int n = 0;
            for (; n < 24 && src[n]; ++n) lines[i][n] = src[n];
            for (; n < 24; ++n) lines[i][n] = ' ';
            lines[i][24] = '\0';
        }
    }
};

// An empty string passes, so the length has to be checked first, as EnterFromTo does. The explicit
// ranges keep the test independent of the locale.
bool IsLetters(const char* s) {
    for (; *s; ++s)
        if (!((*s >= 'A' && *s <= 'Z') || (*s >= 'a' && *s <= 'z'))) return false;
    return true;
}
}  // namespace

CInitPage::CInitPage()
    : CInitPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 InitPage $Revision: 1.0 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-02-7240 InitPage.h $Revision: 1.0 $ ") {}

CInitPage::CInitPage(const char* sourceIdent, const char* headerIdent) : CMcduBasePage(sourceIdent, headerIdent) {}

// Runs on a page reset and also from EnterFromTo when a new city pair replaces the plan. The
// tropopause returns to its default with Changed at 0, which is how ShowPage tells a default from
// an entry. Cost index, flight number and cruise level are not touched here.
void CInitPage::ResetPage() {
    CMcduBasePage::ResetPage();
    FmcSharedData* d = GetFmcData();
    if (d) {
        d->Tropo.Value = kDefaultTropo;
        d->Tropo.Valid = 1;
        d->Tropo.Changed = 0;
        d->IrsAlignSent = 0;
        d->CruiseTemp = IntEntry{};
    }
    alignPrompt_ = 0;
    fineSelector_ = 0;
    routePending_ = 0;
    // With no remembered text, the next Refresh sees a valid cruise level as new and calls
    // UpdateCrzTemp, which makes up for the temperature dropped above.
    lastCruiseText_[0] = '\0';
}

// Phases 2 to 7 inclusive count as flight; 1 and 8 do not. The data pointer is not tested, so
// callers must have checked GetFmcData first, as Process does.
bool CInitPage::InFlight() const {
    const std::uint32_t phase = GetFmcData()->FmsInput.fmgsPhase;
    return phase >= 2 && phase <= 7;
}

// Runs once per frame and returns the id of the page to show next, which is pageId when nothing
// changes. Drawing comes before key handling, so an entry accepted in this frame appears in the
// next one. ShowPage also advances the company-route load by one step, so the load moves on only
// while this page is being processed.
int CInitPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    // True for a city pair that stands without a company route. ShowPage then skips
    // DoCompanyRoute, so the loader leaves the hand-built plan alone. During a load both records
    // are valid, the flag is 0 and the steps go on.
    routePending_ = !d->CoRoute.Valid && d->FromTo.Valid;
    if (std::strstr(d->TypeOneMessage[GetSide()].Text, "ALIGN")) ClearMessage();
    if (!isSetUp_) {
        isSetUp_ = 1;
        alignPrompt_ = 0;
    }
    // Leaves before anything is drawn and before a key is looked at; the loader does not advance
    // either.
    if (InFlight()) return 42;
    ShowPage(false);
    Refresh();
    const bool prompt = !IsSecondary() && AlignPromptWanted();
    alignPrompt_ = prompt ? 1 : 0;
    SetScratchPad(scratch);
    // A key acts only in the frame where it follows "no key". Held for ten frames, LSK 7 enters
    // the city pair once.
    const bool edge = previousNoKey_ && key != 0;
    bool adjusted = false;
    if (prompt) {
        Write(2, 14, "ALIGN IRS>", kMagenta, false);
        // Called every frame, with key 0 when there is no new press, because it also draws the
        // selection marker. Its result keeps keys 4 and 10 away from CommonKey, which would refuse
        // them when the scratch pad is filled.
        adjusted = FineAdjust(edge ? key : 0, 3, 4, 10, &d->RefLatitude.Value, &d->RefLongitude.Value);
    }
    int next = pageId;
    if (edge && !adjusted && !CommonKey(key, &next)) {
        switch (key) {
            case 7:
                // NewOrigin must come after EnterFromTo, which validates the pair, drops the
                // company route and, for a new pair, clears the origin/destination mark that
                // NewOrigin tests.
                if (EnterFromTo()) {
                    NewOrigin();
                    next = IsSecondary() ? 77 : 46;
                }
                break;
            case 9:
                // The request stays set after the key is released and is cleared further down once
                // the prompt is gone, for instance when IrsAlignSent has been set.
                if (prompt) d->AlignIrsRequest = 1;
                break;
            default: break;
        }
    }
    if (!prompt) d->AlignIrsRequest = 0;
    // Losing the reference latitude forgets the sent alignment, so the prompt can come back when a
    // new reference is valid.
    if (!d->RefLatitude.Valid) d->IrsAlignSent = 0;
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}

// True means the key is used up, even when its entry was refused. False leaves it to the caller,
// which here handles 7 and 9. The next page is written only by keys 8, 11 and 16.
bool CInitPage::CommonKey(int key, int* next) {
    FmcSharedData& d = *GetFmcData();
    switch (key) {
        case 1: EnterText(d.CoRoute, 12); return true;
        case 2: EnterText(d.AltnCoRoute, 6); return true;
        case 3: EnterText(d.FlightNumber, 8); return true;
        // These two keys have no field of their own: a press with an empty scratch pad is ignored,
        // one with text is refused.
        case 4:
        case 10:
            if (!IsScratchPadEmpty()) NotAllowed();
            return true;
        case 5: EnterCostIndex(); return true;
        case 6: EnterCrzFlTemp(GetScratchPadEntry().ScratchPad); return true;
        case 8: *next = EnterAlternate(*next); return true;
        case 11:
            SetScratchPadStateKeep();
            *next = IsSecondary() ? 86 : 61;
            return true;
        case 12: EnterTropo(); return true;
        case 16: *next = IsSecondary() ? 79 : 17; return true;
        default: return false;
    }
}

// Wants both reference coordinates, phase 1 exactly, no alignment sent yet, and at least one IRS
// that is powered with its align bit set. One such unit out of three is enough.
bool CInitPage::AlignPromptWanted() const {
    const FmcSharedData& d = *GetFmcData();
    if (!d.RefLatitude.Valid || !d.RefLongitude.Valid || d.FmsInput.fmgsPhase != 1 || d.IrsAlignSent) return false;
    for (const FmsIrsRecord& irs : d.FmsInput.irs)
        if (irs.powered && irs.alignBit) return true;
    return false;
}

// Returns true for a press that only selects a coordinate as well as for one that moves it, so a
// caller that needs to know about a real move must also test for key 13 or 14. The selection is
// kept in fineSelector_ between calls.
bool CInitPage::FineAdjust(int key, int labelRow, int latKey, int longKey, double* latitude, double* longitude) {
    // The marker stands in column 4 for LAT and 18 for LONG. It is drawn before the key is
    // handled, so it moves one frame after the selection. A negative labelRow leaves it out.
    if (labelRow >= 0) Write(labelRow, fineSelector_ ? 18 : 4, "|", kWhite, false, true);
    if (key == latKey) {
        fineSelector_ = 0;
        return true;
    }
    if (key == longKey) {
        fineSelector_ = 1;
        return true;
    }
    if (key != 13 && key != 14) return false;
    double* value = fineSelector_ ? longitude : latitude;
    if (!value || !std::isfinite(*value)) return false;
    const double limit = fineSelector_ ? 180.0 : 90.0;
    const double moved = *value + (key == 14 ? kFineStep : -kFineStep);
    // A step past the limit is refused, not clamped or wrapped. From 89.999 degrees, key 14 would
    // give about 90.0007, so the latitude stays at 89.999 and the result is false.
    if (moved < -limit || moved > limit) return false;
    *value = moved;
    return true;
}

void CInitPage::ShowPage(bool wide) {
    FmcSharedData& d = *GetFmcData();
    McduTextRecord t{};
    CopyText(t.Text, IsSecondary() ? "SEC INIT" : "INIT", sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    ShowTitleArrow(*this, "}");
    // The captions are sent first and the fields are written over them. The wide layout has
    // neither the LAT/LONG caption nor its values.
    const PaddedLines lines(!wide);
    ShowLines(lines.lines, kWhite);
    const bool secondary = IsSecondary();
    // Comes before the fields because reading a route file can set the city pair, which is then
    // drawn in this same frame. The CO ROUTE field is also written in there, so it is not written
    // while routePending_ is set.
    if (!routePending_) DoCompanyRoute();
    char text[32];
    if (d.FromTo.Valid) {
        CopyText(text, d.FromTo.Text, 10);
        Write(0, 15, text, kCyan, true);
    } else {
        Write(0, 15, secondary ? "[  ]/[  ]" : "@@@@/@@@@", secondary ? kCyan : kAmber, true);
    }
    if (d.AltnCoRoute.Valid) CopyText(text, d.AltnCoRoute.Text, 7);
    else CopyText(text, "------", sizeof text);
    Write(1, 0, text, kCyan, true);
    if (!secondary) {
        CopyText(text, d.Altn.Text, 5);
        // Only a four-character alternate is shown; any other length reads as NONE. SEC INIT has
        // no such field.
        Write(1, 19, d.Altn.Valid && std::strlen(text) == 4 ? text : "NONE", kCyan, true);
    }
    if (d.FlightNumber.Valid) {
        CopyText(text, d.FlightNumber.Text, 9);
        Write(2, 0, text, kCyan, true);
    } else {
        Write(2, 0, secondary ? "[  ]" : "@@@@@@@@", secondary ? kCyan : kAmber, true);
    }
    if (!wide) ShowLatLong();
    if (d.CostIndex.Valid) {
        FormatText(text, sizeof text, "%3d", d.CostIndex.Value);
        Write(4, 0, text, kCyan, true);
    } else if (!secondary) {
        Write(4, 0, "@@@", kAmber, true);
    }
    if (d.CruiseFlightLevelText.Valid) {
        CopyText(text, d.CruiseFlightLevelText.Text, 6);
        Write(5, 0, text, kCyan, true);
        // The level text, such as FL350, fills columns 0 to 4 and the temperature follows from
        // column 6, for example /-56. Changed tells an entered temperature from a computed one in
        // the way it is written.
        if (d.CruiseTemp.Valid) {
            FormatText(text, sizeof text, "/%d", d.CruiseTemp.Value);
            Write(5, 6, text, kCyan, d.CruiseTemp.Changed != 0);
        }
    } else {
        Write(5, 0, "-----", kCyan, true);
    }
    if (d.Tropo.Valid) {
        // Six places from column 18 end in the last of the 24 cells, so 36089 gets one leading
        // blank.
        FormatText(text, sizeof text, "%6d", d.Tropo.Value);
        Write(5, 18, text, kCyan, d.Tropo.Changed != 0);
    }
}

void CInitPage::ShowLatLong() {
    const FmcSharedData& d = *GetFmcData();
    // The latitude flag decides for both coordinates; the IRS INIT page sets the two flags
    // together.
    if (!d.RefLatitude.Valid) {
        Write(3, 0, "--------", kCyan, false);
        Write(3, 15, "--------", kCyan, false);
        return;
    }
    ShowLatitude(3, 0, kCyan, d.RefLatitude.Value, true);
    ShowLongitude(3, 15, kCyan, d.RefLongitude.Value, true);
}

// Works on the shared data only and draws nothing. The IRS INIT page calls it too, so the city
// pair is split and checked there as well.
void CInitPage::Refresh() {
    FmcSharedData& d = *GetFmcData();
    // The temperature is worked out again only when the level text differs from the one seen last.
    // Without this comparison an entered temperature would be replaced in the next frame.
    if (d.CruiseFlightLevelText.Valid && !EqualIgnoringBlanks(d.CruiseFlightLevelText.Text, lastCruiseText_))
        UpdateCrzTemp();
    CopyText(lastCruiseText_, d.CruiseFlightLevelText.Text, sizeof lastCruiseText_);
    if (d.FromTo.Valid) SplitFromTo();
    // Settled after the split, so that it sees the current pair, and before CheckFromTo, so that
    // the test below rests on the state before the check.
    const bool changed =
        !EqualIgnoringBlanks(d.Origin, d.CheckedOrigin) || !EqualIgnoringBlanks(d.Destination, d.CheckedDestination);
    CheckFromTo();
    if (!changed || !d.FromTo.Valid) return;
    // A check that found an unknown airport takes the pair back.
    AirportRecord a{};
    // Both airports must be found, otherwise the pair and the company route lose their validity
    // together. Without a database the pair is left as it is.
    if (AirportDb() && (!AirportDb()->GetAirportInfo(d.Origin, &a) || !AirportDb()->GetAirportInfo(d.Destination, &a))) {
        d.FromTo.Valid = 0;
        d.CoRoute.Valid = 0;
    }
}

// An empty scratch pad changes nothing and CLR empties the record. Size is the longest text
// allowed: with 8, a flight number of 9 characters is a format error and the old one stays.
// Characters outside printable ASCII, 0x20 to 0x7e, are refused too.
void CInitPage::EnterText(TextEntry& record, int size) {
    if (IsScratchPadEmpty()) return;
    const char* s = GetScratchPadEntry().ScratchPad;
    if (IsClr(s)) {
        record.Valid = 0;
        record.Text[0] = '\0';
            return;
    }
    if (static_cast<int>(strnlen(s, 26)) > size) {
        FormatError();
        return;
    }
    for (const char* p = s; *p; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || static_cast<unsigned char>(*p) > 0x7e) {
            FormatError();
            return;
        }
    CopyText(record.Text, s, sizeof record.Text);
    record.Valid = record.Changed = 1;
}

// A text that GetCostIndex does not accept leaves the old index and its flags untouched.
bool CInitPage::EnterCostIndex() {
    if (IsScratchPadEmpty()) return false;
    int value = 0;
    if (!GetCostIndex(GetScratchPadEntry().ScratchPad, &value)) return false;
    IntEntry& c = GetFmcData()->CostIndex;
    c.Value = value;
    c.Valid = c.Changed = 1;
    return true;
}

// True only for an accepted pair. All checks come before the first write, so a refused entry
// leaves the plan and the old pair as they were.
bool CInitPage::EnterFromTo() {
    if (IsScratchPadEmpty()) return false;
    FmcSharedData& d = *GetFmcData();
    const char* s = GetScratchPadEntry().ScratchPad;
    const char* slash = std::strchr(s, '/');
    char halves[2][26] = {};
    // Exactly one slash with four characters on each side passes. For LFPG/EGLL the slash is at
    // index 4 and four characters follow; LFPG/EGL or a second slash is a format error.
    if (!slash || std::strchr(slash + 1, '/') || slash - s != 4 || std::strlen(slash + 1) != 4) {
        FormatError();
        return false;
    }
    CopyText(halves[0], s, 5);
    CopyText(halves[1], slash + 1, 5);
    if (!IsLetters(halves[0]) || !IsLetters(halves[1])) {
        FormatError();
        return false;
    }
    // An index below 1 means the airport was not found. The first unknown half is named in the
    // message and ends the entry.
    for (const char* half : halves)
        if (GetAirport(half) < 1) {
            char text[40];
            FormatText(text, sizeof text, "%s NOT IN DATA BASE", half);
            ShowTypeIMessage(text);
            SetAnnunciator(1, 1);
            SetScratchPadStateClear();
            return false;
        }
    // Entering the same pair again while it is valid skips this block and keeps the flight plan
    // with its departure.
    if (!EqualIgnoringBlanks(halves[0], d.Origin) || !EqualIgnoringBlanks(halves[1], d.Destination) ||
        !d.FromTo.Valid) {
        // Clearing the origin/destination mark along with the plan is what lets NewOrigin build
        // the new one; with the mark left set it would return at once.
        if (Route()) {
            Route()->ClearFlightPlan();
            Route()->ClearOriginDestinationSet();
        }
        ForgetDeparture();
        ResetPage();
        for (int i = 0; i < 4; ++i) d.CompanyRouteWork.Flag[i] = 1;
        d.CoRoute.Valid = 0;
        d.CoRoute.Changed = 0;
        d.FromTo.Valid = 0;
    }
    FormatText(d.FromTo.Text, sizeof d.FromTo.Text, "%s/%s", halves[0], halves[1]);
    d.FromTo.Valid = d.FromTo.Changed = 1;
    // Fills Origin and Destination now, because NewOrigin reads them within the same key press.
    SplitFromTo();
    // Done for an unchanged pair too: a pair entered by hand always ends the validity of the
    // company route.
    d.CoRoute.Valid = 0;
    return true;
}

// The departure goes with the plan it was inserted into: the DEPARTURE page
// and the next Save show the new plan's, none, even from the same origin.
void CInitPage::ForgetDeparture() {
    FmcSharedData& d = *GetFmcData();
    d.DepartureExist = 0;
    std::memset(d.DepartureTexts, 0, sizeof d.DepartureTexts);
    ClearProcedureSelection(1);
}

void CInitPage::NewOrigin() {
    FmcSharedData& d = *GetFmcData();
    CRouteManager* route = Route();
    // The mark makes this a one-time step per plan, so the same pair entered twice does not add a
    // second origin. A valid company route builds its own ends in DoCompanyRoute.
    if (!route || route->IsOriginDestinationSet() || d.CoRoute.Valid || !d.FromTo.Valid) return;
    if (!d.Origin[0]) SplitFromTo();
    // The order matters because the positions count on it: origin at 0, destination at 1, route
    // end at 2. The discontinuity then goes in at 1, between origin and destination.
    route->AddOriginWayPoint(d.Origin);
    route->AddDestination(&d);
    route->InsertRouteEnd(2);
    route->InsertDiscontinuity(1);
    route->SetOriginDestinationSet();
    route->UpdateAllLegs();
    d.CompanyRouteWork.Flag[0] = d.CompanyRouteWork.Flag[1] = 0;
}

// Returns the page to go to, or the given one when the entry is empty or refused. An alternate
// needs a valid city pair first.
int CInitPage::EnterAlternate(int pageId) {
    if (IsScratchPadEmpty()) return pageId;
    FmcSharedData& d = *GetFmcData();
    if (!d.FromTo.Valid) {
        NotAllowed();
        return pageId;
    }
    const char* s = GetScratchPadEntry().ScratchPad;
    // A text of more than four characters counts as not found without a lookup, and so the copy
    // into five cells below cuts nothing.
    const int index = std::strlen(s) <= 4 ? GetAirport(s) : 0;
    if (index < 1) {
        ShowTypeIMessage("NOT IN DATA BASE");
        SetScratchPadStateClear();
        return pageId;
    }
    CopyText(d.Altn.Text, s, 5);
    d.Altn.Valid = d.Altn.Changed = 1;
    return IsSecondary() ? 99 : 69;
}

// Takes a level, a level with a temperature, or a temperature alone: 350, 350/45 or /45. The route
// loader also passes it the level text of a loaded route. Both parts are checked before either is
// stored, so 350/ with an unreadable temperature leaves the old level in place.
bool CInitPage::EnterCrzFlTemp(const char* text) {
    if (!text || !*text) return false;
    FmcSharedData& d = *GetFmcData();
    char level[26];
    CopyText(level, text, sizeof level);
    char* slash = std::strchr(level, '/');
    int temperature = 0;
    bool haveTemperature = false;
    if (slash) {
        *slash = '\0';
        if (!GetTemp(slash + 1, &temperature)) return false;
        haveTemperature = true;
    }
    if (level[0]) {
        double metres = 0.0;
        if (!GetFlightLevel(level, &metres)) return false;
        // GetFlightLevel gives metres, while the limits are in feet: FL350 is 10668 m, which comes
        // back as about 35000 ft. CruiseAltitude keeps the metres.
        const double feet = metres * kFeetPerMetre;
        if (feet < kMinCruiseFeet || feet > kMaxCruiseFeet) {
            Refuse("Cruise level from FL050 to FL410", nullptr, "OUT OF RANGE", true);
            return false;
        }
        FormatText(d.CruiseFlightLevelText.Text, sizeof d.CruiseFlightLevelText.Text, "FL%03d",
                   static_cast<int>(metres * kFeetPerMetre / 100.0));
        d.CruiseAltitude = metres;
        // With no temperature in the entry lastCruiseText_ keeps the old level, so the next
        // Refresh notices the new one and computes its temperature.
        d.CruiseFlightLevelText.Valid = 1;
        d.CrzFlEntryState = 100;
    }
    // The sign typed does not matter: /45 and /-45 both store -45.
    if (haveTemperature) {
        // A cruise temperature is always below zero.
        d.CruiseTemp.Value = -std::abs(temperature);
        d.CruiseTemp.Valid = d.CruiseTemp.Changed = 1;
        d.CruiseTempValue = d.CruiseTemp.Value;
        // The level text moves the last text on so the refresh keeps the entry.
        if (level[0] && !EqualIgnoringBlanks(d.CruiseFlightLevelText.Text, lastCruiseText_)) {
            CopyText(lastCruiseText_, d.CruiseFlightLevelText.Text, sizeof lastCruiseText_);
        }
    }
    return true;
}

bool CInitPage::EnterTropo() {
    if (IsScratchPadEmpty()) return false;
    if (!ParseTropo(GetScratchPadEntry().ScratchPad)) return false;
    return true;
}

// Always returns the caller's buffer, holding an empty string when there is no block or the path
// is too long. The read stops at the slot size, so a slot without a terminator is not overrun. A
// buffer of 256 takes a path of up to 255 characters.
const char* CInitPage::RoutesFolder(char* folder, int size) const {
    folder[0] = '\0';
    if (!Block()) return folder;
    const char* slot = static_cast<const char*>(Block()) + PathSlotArea::kOffset + offsetof(PathSlotArea, companyRoutes);
    const std::size_t n = strnlen(slot, GenericBlock::kPathSlotSize);
    // A folder that does not fit is no folder: a cut path could name another.
    if (n >= static_cast<std::size_t>(size)) return folder;
    std::memcpy(folder, slot, n);
    folder[n] = '\0';
    return folder;
}

// Turns the route name into a title, the title into a path, and reads that file into the plan. Any
// failure on the way ends in the same NOT FOUND message. The file flag is lowered before the
// result is looked at, so both outcomes clear it.
bool CInitPage::LoadRouteFile() {
    FmcSharedData& d = *GetFmcData();
    SetFilePageFlag(GetSide(), 1);
    char name[13];
    CopyText(name, d.CoRoute.Text, sizeof name);
    char folder[256];
    RoutesFolder(folder, sizeof folder);
    bool ok = false;
    if (folder[0] && Route()) {
        CCompanyRoute& routes = access_.GetCompanyRoute();
        routes.SetRoutesFolder(folder);
        const char* title = routes.GetFirstRouteFrom(name);
        char titleCopy[64];
        // The title is copied before the next call on the same object, so the lookup does not
        // depend on the returned pointer staying valid.
        CopyText(titleCopy, title ? title : "", sizeof titleCopy);
        const char* path = titleCopy[0] ? routes.GetRoutePathOfTitle(titleCopy) : "";
        const std::size_t length = std::strlen(path);
        // A path cut at its buffer would open another file.
        if (length > 4 && length < 339 && strcasecmp(path + length - 4, ".flp") == 0)
            ok = access_.ReadCompanyRoute(path, Route());
    }
    SetFilePageFlag(GetSide(), 0);
    if (!ok) {
        char text[40];
        FormatText(text, sizeof text, "%s NOT FOUND", name);
        ShowTypeIMessage(text);
        SetScratchPadStateClear();
        return false;
    }
    const char* origin = access_.GetOrigin();
    const char* destination = access_.GetDestination();
    // The pair is replaced only when both names have four characters. Otherwise it stays as it was
    // and the load still counts as successful.
    if (std::strlen(origin) == 4 && std::strlen(destination) == 4) {
        FormatText(d.FromTo.Text, sizeof d.FromTo.Text, "%s/%s", origin, destination);
        d.FromTo.Valid = 1;
        SplitFromTo();
    }
    return true;
}

// The step is kept in the plan's shared work record, not in the page. After a new name, the first
// call notes it and goes on to kReadFile; the next four read the file, set the ends, insert the
// route and add the discontinuity. The sixth finds kLoaded and clears busy_.
void CInitPage::DoCompanyRoute() {
    FmcSharedData& d = *GetFmcData();
    PageWorkRecord& w = d.CompanyRouteWork;
    const bool secondary = IsSecondary();
    char text[16];
    if (d.CoRoute.Valid) {
        CopyText(text, d.CoRoute.Text, 13);
        Write(0, 0, text, kCyan, true);
    } else {
        Write(0, 0, secondary ? "[        ]" : "@@@@@@@@@@@@", secondary ? kCyan : kAmber, true);
    }
    CopyText(w.Text[0], d.CoRoute.Text, 13);
    // Text[1] holds the name seen last. A different name, or a cleared one, restarts the load from
    // whatever step it had reached. The same name entered again after a finished load does not
    // reload it.
    if (std::strcmp(w.Text[0], w.Text[1]) != 0) {
        CopyText(w.Text[1], w.Text[0], 13);
        LogText("CInitPage::DoCompanyRoute -> New Company route entered");
        w.Word[0] = kWaitName;
    }
    CRouteManager* route = Route();
    switch (w.Word[0]) {
        case kWaitName:
            busy_ = 0;
            if (d.CoRoute.Valid) w.Word[0] = kReadFile;
            break;
        case kReadFile:
            busy_ = 1;
            if (LoadRouteFile()) {
                ForgetDeparture();
                w.Word[0] = kOriginDestination;
            } else {
                // Dropping the validity keeps kWaitName from trying the same file again every
                // frame. Entering the name once more sets it and starts a new attempt.
                d.CoRoute.Valid = 0;
                w.Word[0] = kWaitName;
            }
            break;
        // Origin, destination and route end must be in the plan before the next step inserts the
        // route.
        case kOriginDestination:
            if (route) {
                route->AddOriginWayPoint(d.Origin);
                route->AddDestination(&d);
                route->InsertRouteEnd(2);
                route->UpdateAllLegs();
            }
            w.Word[0] = kInsertRoute;
            break;
        case kInsertRoute:
            if (route) {
                access_.LoadRouteIntoFlightPlan(route, &d);
                route->UpdateAllLegs();
            }
            w.Word[0] = kDiscontinuity;
            break;
        // The discontinuity waits until the route is in. Setting the mark here keeps a later
        // NewOrigin from adding the ends again.
        case kDiscontinuity:
            if (route) {
                route->InsertDiscontinuity(1);
                route->SetOriginDestinationSet();
                route->UpdateAllLegs();
            }
            {
                // The level text goes through the normal entry so that it gets the range check and
                // sets CruiseAltitude. It is copied first because that entry rewrites the same
                // text field.
                char level[26];
                CopyText(level, d.CruiseFlightLevelText.Text, sizeof level);
                if (level[0]) EnterCrzFlTemp(level);
            }
            w.Word[0] = kLoaded;
            break;
        case kLoaded: busy_ = 0; break;
        // A step outside the enumeration, such as the 0 of a cleared record, starts at kWaitName.
        default: w.Word[0] = kWaitName; break;
    }
}
