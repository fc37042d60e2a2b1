// The STEP ALTS page: the step lines, their entries and the deleted-step check.
#include "CStepAltsPage.h"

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
// Keeps the planned altitude steps, a place with an optional offset and a flight level, in the
// shared record's Steps. Process redraws the page, stores the scratchpad text and hands the key to
// HandleKey; left keys lead to PositionEntry, right keys to LevelEntry. Both check a level through
// ReadLevel and CheckLevel before storing it, then inform the performance manager. Boxes tells
// which lines are open, so steps are filled from the top down. RemoveLine closes the gap after a
// CLR or when CheckDeletedSteps finds a step's waypoint gone or frozen. Step altitudes are in
// metres, MaxStepLevel in feet.
constexpr std::int32_t kEntryTypes[12] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 8, 20};

// Up to three '/'-separated fields of an entry; the count, or -1 for more.
int SplitFields(const char* text, char (*fields)[25]) {
    int n = 0;
    int k = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '/') {
            fields[n][k] = '\0';
            // The third slash ends the work before a fourth field could be written: A/B/C/D gives
            // -1, A/+10/FL350 gives 3, and an empty text gives 1 with an empty field.
            if (++n >= 3) return -1;
            k = 0;
        } else if (k < 24) {
            fields[n][k++] = *p;
        }
    }
    fields[n][k] = '\0';
    return n + 1;
}

// "FL%03d" of a level, to the nearest hundred feet.
void LevelText(char* out, int size, double metres) {
    // Adding 0.5 before the cast rounds to the nearest hundred: 10668 m is 35000 ft, 350.5 is cut
    // to 350 and the text is FL350. The bounds keep the number at three digits.
    const int hundreds = static_cast<int>(Limit(0.0, metres * CMcduBasePage::kFeetPerMetre / 100.0 + 0.5, 999.0));
    FormatText(out, size, "FL%03d", hundreds);
}
}  // namespace

CStepAltsPage::CStepAltsPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 StepAltsPage $Revision: 1.3 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 CStepAltsPage.h $Revision: 1.2 $ ") {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
}

StepEntry* CStepAltsPage::Line(int row) const {
    FmcSharedData* d = GetFmcData();
    return d && row >= 0 && row < kLines ? &d->Steps[row] : nullptr;
}

void CStepAltsPage::ResetPage() {
    if (FmcSharedData* d = GetFmcData()) {
        // Only the first line opens; PositionEntry opens the next one when a step is accepted.
        d->StepAlts.Boxes[0] = 1;
        d->StepAlts.Boxes[1] = d->StepAlts.Boxes[2] = d->StepAlts.Boxes[3] = 0;
    }
    optimumShown_ = 1;
    promptState_ = 0;
}

int CStepAltsPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    // The word counts hundreds of feet, so 390 becomes 39000.0; ReadLevel takes zero as no
    // maximum.
    d->StepAlts.MaxStepLevel = static_cast<double>(d->PerfPhaseWords[1]) * 100.0;
    // The first line always takes an entry.
    if (GetLastPageId() != pageId) d->StepAlts.Boxes[0] = 1;
    CheckEmptyLskPress(scratch, key, entryTypes_);
    ShowTitle();
    static const char kLines[12][25] = {"STEP AT DIST/TIME    ALT", "", "", "", "", "", "", "",
                                        "              FUEL  TIME", "", "", "<RETURN"};
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    // entryText_ is kept for the refusal text of CheckLevel, and the scratchpad must be set before
    // HandleKey, which reads the entry back through GetScratchPadEntry.
    CopyText(entryText_, ScratchEntryText(scratch), sizeof entryText_);
    SetScratchPad(entryText_);
    d->ListScroll[GetSide() == 1 ? 1 : 0] = 0;
    if (!IsScratchPadEmpty()) HandleKey(key);
    return key == 6 ? kReturnPage : pageId;
}

void CStepAltsPage::ShowTitle() {
    const FmcSharedData& d = *GetFmcData();
    McduTextRecord title{};
    CopyText(title.Text, " STEP ALTS ", sizeof title.Text);
    title.Colour = kWhite;
    title.LargeFont = 1;
    SendTitleAt(0, title);
    McduTextRecord from{};
    CopyText(from.Text, "FROM ", sizeof from.Text);
    from.Column = 11;
    from.Colour = IsSecondary() ? kWhite : kGreen;
    SendTitlePart(from);
    if (d.CruiseFlightLevelText.Valid) {
        McduTextRecord level{};
        CopyText(level.Text, d.CruiseFlightLevelText.Text, 6);
        level.Column = 17;
        level.Colour = kWhite;
        level.LargeFont = 1;
        SendTitlePart(level);
    }
}

void CStepAltsPage::ShowData() {
    FmcSharedData& d = *GetFmcData();
    for (int r = 0; r < kLines; ++r) ShowRow(r);
    ShowOptimum();
    // promptState_ goes from 0 to 1 when an optimum is pending and from 1 to 2 when 6R is pressed;
    // ResetPage sets it back to 0.
    if (promptState_ == 0 && d.StepAlts.OptimumPending) promptState_ = 1;
    if (promptState_ == 1) {
        ShowReturnPrompt();
        Write(5, 17, "INSERT*", kAmber, true);
    } else if (promptState_ == 2) {
        Write(5, 16, "UPDATE*", kCyan, true);
    }
    d.StepAlts.FinalStepAltitude = 0.0;
    for (int r = kLines - 1; r >= 0; --r)
        if (d.Steps[r].HasLevel) {
            d.StepAlts.FinalStepAltitude = d.Steps[r].Altitude;
            break;
        }
}

void CStepAltsPage::ShowRow(int r) {
    const FmcSharedData& d = *GetFmcData();
    const StepEntry& s = d.Steps[r];
    const bool boxes = d.StepAlts.Boxes[r] != 0;
    char place[11];
    CopyText(place, s.Place, sizeof place);
    if (s.HasPlace) Write(r, 0, place, kCyan, true);
    else if (boxes) Write(r, 0, "[     ]", kCyan, true);
    bool stepNow = false;
    if (s.Valid && s.HasLevel) {
        const CWayPoint* w = Route()->AcquireWayPoint(s.PlaceId);
        const double nm = Limit(0.0, (w ? w->GetDistanceFromAircraft() : 0.0) * kNmPerMetre, 99999.0);
        char text[25];
        // STEP NOW takes columns 7 to 14 and would collide with the slash at 12 and the time at
        // 13, so stepNow holds both back.
        if (nm < kStepNowDistance) {
            Write(r, 7, "STEP NOW", kGreen, false);
            stepNow = true;
        } else {
            FormatText(text, sizeof text, "% 5d", static_cast<int>(nm));
            Write(r, 7, text, kGreen, false);
        }
    } else if (r == 0) {
        Write(r, 7, "----", kGreen, true);
    }
    if (!stepNow) {
        waypoint w{};
        if (s.ShowTime && Route()->AcquireWayPointInfo(&w, s.PlaceId)) {
            char eta[6];
            CopyText(eta, w.eta == 0 ? "----" : w.etaText, sizeof eta);
            Write(r, 13, eta, kGreen, false);
        } else if (r == 0) {
            Write(r, 13, "----", kGreen, true);
        }
        if (s.Valid || r == 0) Write(r, 12, "/", kGreen, true);
    }
    char level[7];
    CopyText(level, s.LevelText, sizeof level);
    if (s.HasLevel) Write(r, 19, level, kCyan, true);
    else if (boxes) {
        if (r == 0) Write(r, 19, "[   ]", kCyan, true);
        else Write(r, 8, "/[   ]", kCyan, true);
    }
}

void CStepAltsPage::ShowOptimum() {
    const StepAltsState& o = GetFmcData()->StepAlts;
    if (o.OptimumPending) {
        Write(4, 0, "TO OPT PT", kWhite, false, true);
        Write(4, 0, "NOT YET DONE", kGreen, false);
    }
    char text[25];
    if (o.OptimumAvailable) {
        FormatText(text, sizeof text, "%4.1f  %d", Limit(0.0, o.OptimumFuel, 999.9), o.OptimumTime);
        Write(4, 14, text, kGreen, false);
    } else if (!o.OptimumPending && optimumShown_) {
        Write(4, 14, "NO OPTIMAL", kGreen, false);
    } else {
        Write(4, 14, "---.-  ----", kGreen, false);
    }
}

void CStepAltsPage::HandleKey(int key) {
    const FmcSharedData& d = *GetFmcData();
    const char* text = GetScratchPadEntry().ScratchPad;
    if (key >= 1 && key <= 4) {
        const int row = key - 1;
        if (d.ClearSet[GetSide() == 1 ? 1 : 0] && d.Steps[row].HasPlace) {
            // The performance manager is told first, while the row still names the step to delete;
            // after RemoveLine the same row holds the step from below.
            if (Performance()) Performance()->DeleteStep(row);
            RemoveLine(row);
            ClearPendingEntry();
            return;
        }
        PositionEntry(row, text);
    } else if (key == 5 || key == 11) {
        NotAllowed();
    } else if (key >= 7 && key <= 10) {
        LevelEntry(key - 7, text);
    } else if (key == 12) {
        if (promptState_ == 0) NotAllowed();
        else {
            promptState_ = 2;
            SetScratchPadStateKeep();
        }
    }
}

bool CStepAltsPage::CheckLevel(int row, double metres) {
    FmcSharedData& d = *GetFmcData();
    char help[128];
    if (!d.CruiseFlightLevelText.Valid) {
        Refuse("Flt Lvl entered not alowed: no cruise flight level", nullptr, "NOT ALLOWED", true);
        return false;
    }
    const double reference = row == 0 ? d.CruiseAltitude : d.Steps[row - 1].Altitude;
    const bool down = row > 0 && d.Steps[row - 1].StepDown;
    const bool below = metres < reference - kLevelTolerance;
    const bool above = metres > reference + kLevelTolerance;
    if (down ? below : (below || above)) {
        // An accepted level writes its direction into the line at once, because the check of the
        // next line reads StepDown from here.
        d.Steps[row].StepDown = metres < reference ? 1 : 0;
        d.Steps[row].Flags = d.Steps[row].StepDown ? 2 : 1;
        return true;
    }
    FormatText(help, sizeof help, "Flt Lvl entered >%s< not alowed for current step alt %f", entryText_, reference);
    Refuse(help, nullptr, "NOT ALLOWED", true);
    return false;
}

bool CStepAltsPage::ReadLevel(int row, const char* text, double* metres, const char* help) {
    if (!GetFlightLevel(text, metres)) {
        if (GetScratchPadState() == 0) FormatError();
        return false;
    }
    char line[128];
    if (!CheckLevel(row, *metres)) {
        // help is used as a format with text as its one argument, so it must hold exactly one %s.
        FormatText(line, sizeof line, help, text);
        SetHelpText(line);
        return false;
    }
    // The maximum is in feet and the level in metres: 39000 ft is about 11887 m, so FL400, 12192
    // m, is above it.
    const double maximum = GetFmcData()->StepAlts.MaxStepLevel;
    // Without a computed maximum no level is above it.
    if (maximum > 0.0 && *metres > maximum * kMetresPerFoot) {
        FormatText(line, sizeof line, "Flt Lvl entered >%s< above MAX FL %f", text, maximum);
        SetHelpText(line);
        ShowMessage("STEP ABOVE MAX FL", 0);
        SetScratchPadStateKeep();
        return false;
    }
    return true;
}

void CStepAltsPage::PositionEntry(int row, const char* text) {
    LogText("CStepAltsPage::DoPosEntry---------------> Start Position Entry <--------------");
    FmcSharedData& d = *GetFmcData();
    StepEntry& s = d.Steps[row];
    if (!d.StepAlts.Boxes[row]) {
        NotAllowed();
        return;
    }
    char fields[3][25] = {};
    const int count = SplitFields(text, fields);
    if (count < 1 || fields[0][0] == '\0') {
        FormatError();
        return;
    }
    // A place alone moves a step that already has its level; a new step needs both.
    if (count == 1 && !s.HasLevel) {
        Refuse("expected WAYPOINT/FLVL or Flt Lvl Not yet entered for this step", nullptr, "FORMAT ERROR", true);
        return;
    }
    if (count >= 2 && s.HasPlace && s.HasLevel) {
        Refuse("Can only change the position and Alt seperately for existing step", nullptr, "FORMAT ERROR", true);
        return;
    }
    char place[10];
    CopyText(place, fields[0], sizeof place);
    if (!Route()->IsCruiseWayPointName(place)) {
        char help[96];
        FormatText(help, sizeof help, "Waypoint >%s< not part of the cruise flight plan (yet)", place);
        Refuse(help, nullptr, "NOT ALLOWED", true);
        return;
    }
    // With two fields the sign decides: A/+10 is an offset, A/FL350 a level. Three fields are
    // taken as place, offset and level in that order.
    const bool offsetInSecond = count == 2 && (fields[1][0] == '+' || fields[1][0] == '-');
    const char* offsetText = count == 3 ? fields[1] : (offsetInSecond ? fields[1] : nullptr);
    const char* levelText = count == 3 ? fields[2] : (count == 2 && !offsetInSecond ? fields[1] : nullptr);
    // Level and offset are both read before the line's place and level are written, so a refused
    // entry leaves those as they were.
    double level = 0.0;
    if (levelText && !ReadLevel(row, levelText, &level, "Flt Lvl entered >%s< not alowed for current step alt"))
        return;
    int offset = 0;
    if (offsetText && !GetSignedInteger(offsetText, &offset)) {
        FormatError();
        return;
    }
    // A step with an offset shows a numbered PD name, while PlaceId below still comes from the
    // waypoint that was typed.
    if (offsetText) FormatText(s.Place, sizeof s.Place, "PD%0d", NextWaypointNumber(4));
    else CopyText(s.Place, place, sizeof s.Place);
    s.PlaceId = Route()->GetUniqueIdByName(place);
    s.HasPlace = s.Valid = s.ShowTime = 1;
    if (levelText) {
        LevelText(s.LevelText, sizeof s.LevelText, level);
        s.Altitude = level;
        s.HasLevel = 1;
    }
    if (offsetText) {
        s.Distance = offset * kMetresPerNm;
        s.HasOffset = 1;
    }
    CPerformanceManager* perf = Performance();
    bool made = true;
    if (count == 1) {
        if (perf) perf->MoveStep(row);
    } else {
        made = perf && perf->EnterStep(row);
    }
    if (!made) {
        s.HasPlace = s.Valid = s.ShowTime = 0;
        s.Place[0] = '\0';
        ShowMessage("NO STEP AT THIS POS", 0);
        SetScratchPadStateKeep();
        return;
    }
    if (perf) {
        perf->OnStepAltsPageEntry();
        perf->RequestRecompute();
    }
    if (row < kLines - 1) d.StepAlts.Boxes[row + 1] = 1;
    LogText("CStepAltsPage::DoPosEntry---------------> End Position Entry <--------------");
}

void CStepAltsPage::LevelEntry(int row, const char* text) {
    FmcSharedData& d = *GetFmcData();
    StepEntry& s = d.Steps[row];
    if (row != 0 && !d.StepAlts.Boxes[row]) {
        NotAllowed();
        return;
    }
    if (row != 0 && !s.HasPlace) {
        Refuse("Flt Lvl entry only allowed for Line 1 or a change to an existing entry", nullptr, "NOT ALLOWED", true);
        return;
    }
    double level = 0.0;
    // The text is parsed once here to give this method's own help text on failure; ReadLevel
    // parses it again and tests the limits.
    if (!GetFlightLevel(text, &level)) {
        SetHelpText("Left LSK for Place & Flvl, Right LSK for Flight Level only");
        if (GetScratchPadState() == 0) FormatError();
        return;
    }
    if (!ReadLevel(row, text, &level, "Flt Lvl entered >%s< not allowed for current step alt")) return;
    LevelText(s.LevelText, sizeof s.LevelText, level);
    s.Altitude = level;
    s.HasLevel = 1;
    CPerformanceManager* perf = Performance();
    if (!perf) return;
    if (row != 0) {
        perf->UpdateStepAtWaypoint(row);
        return;
    }
    perf->OnStepAltsPageEntry();
    if (s.HasPlace) perf->UpdateStepAtWaypoint(0);
}

void CStepAltsPage::RemoveLine(int row) {
    FmcSharedData& d = *GetFmcData();
    if (row < 0 || row >= kLines) return;
    if (row == kLines - 1) {
        d.Steps[row] = StepEntry{};
        d.StepAlts.Boxes[row] = 1;
        return;
    }
    for (int i = row; i < kLines - 1; ++i) {
        d.Steps[i] = d.Steps[i + 1];
        if (Performance()) Performance()->ApplyStepToWaypoints(i, i + 1);
    }
    d.Steps[kLines - 1] = StepEntry{};
    d.StepAlts.Boxes[0] = 1;
    for (int i = 1; i < kLines; ++i) d.StepAlts.Boxes[i] = d.Steps[i - 1].HasLevel || d.Steps[i - 1].HasPlace;
}

void CStepAltsPage::CheckDeletedSteps() {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return;
    for (int i = 0; i < kLines; ++i) {
        const int id = d->Steps[i].WaypointId;
        // The check goes by WaypointId, a field apart from the PlaceId that PositionEntry fills;
        // without a positive id or the Valid flag there is nothing to look up.
        if (id <= 0 || !d->Steps[i].Valid) continue;
        const CWayPoint* w = Route()->AcquireWayPoint(id);
        if (!w) {
            if (Performance()) Performance()->DeleteStep(i);
            RemoveLine(i);
            ShowMessage("STEP DELETED", 0);
        } else if (w->IsFrozen()) {
            RemoveLine(i);
        }
    }
}
