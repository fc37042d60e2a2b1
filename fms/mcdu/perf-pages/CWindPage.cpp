// The wind tables: entries, CLR, the wind lines and the cruise wind carried
// down the plan; the WIND page.
#include "CWindPage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Higher than any altitude ParseAltitude accepts (40000 ft is 12192 m), so the search for a place
// in the table stops at the first empty row at the latest.
constexpr double kEmptyAltitude = 100000.0;  // m: where an empty record sorts
constexpr double kMaxWindFeet = 40000.0;
constexpr int kCruisePhase = 3;
constexpr const char* kWindHelp =
    "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN, that is DIR/SPD/ALT";

double Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    return d;
}

// A whole number for the screen, 0 for no number.
int Whole(double v, double limit) {
    // The finite test comes first because converting a NaN or an infinity to int is undefined.
    if (!std::isfinite(v) || v < 0.0) return 0;
    // The small addition keeps a speed that the unit conversion left at 19.9999999999 from being
    // cut to 19.
    return v >= limit ? static_cast<int>(limit) : static_cast<int>(v + 1e-9);
}

bool OnlyWindCharacters(const char* s) {
    for (; *s; ++s)
        if (!(*s == '/' || *s == 'F' || *s == 'L' || (*s >= '0' && *s <= '9'))) return false;
    return true;
}
}  // namespace

CWindPage::CWindPage()
    : CWindPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindPage $Revision: 1.0 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindPage.h $Revision: 1.0 $ ") {}

CWindPage::CWindPage(const char* sourceIdent, const char* headerIdent) : CMcduBasePage(sourceIdent, headerIdent) {}

int CWindPage::Process(int key, const char* scratch, int pageId) {
    ShowTitleText("HISTORY WIND");
    ShowBlankLabels();
    SetScratchPad(scratch);
    // The key is acted on only after a cycle with no key, so the press that opened the page cannot
    // also leave it while it is still held.
    int next = pageId;
    if (previousNoKey_ && key == 12) next = kReturnPage;
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}

void CWindPage::ShowTitleText(const char* text, int column, int colour) {
    McduTextRecord t{};
    CopyText(t.Text, text, sizeof t.Text);
    t.Colour = static_cast<std::uint8_t>(colour);
    t.LargeFont = 1;
    if (column < 0) SendTitle(t);
    else SendTitleAt(column, t);
}

void CWindPage::ShowBlankLabels() {
    static const char* const kBlank[12] = {};
    ShowPaddedLines(kBlank, kWhite);
}

void CWindPage::ShowWindLabels(const char* columnLabel) {
    ShowBlankLabels();
    Write(0, 0, columnLabel, kWhite, false, true);
    Write(1, 19, "WIND", kWhite, false, true);
    Write(1, 16, "REQUEST", kWhite, true);
}

int CWindPage::CountWinds(const WindEntry* table) {
    int n = 0;
    for (int i = 0; i < kWinds; ++i) n += table[i].FlagE ? 1 : 0;
    return n;
}

void CWindPage::FormatWind(char* out, int size, const WindEntry& w) {
    // Turns the stored direction back by 180 degrees to the one entered. A stored 90 shows as 270,
    // and an entry of 360, stored as 180, shows as 000.
    const int direction = Whole(Wrap360(w.Direction + 180.0), 359.0);
    const int speed = Whole(w.Speed / kMetresPerSecondPerKnot, 999.0);
    char altitude[sizeof w.Text + 1];
    CopyText(altitude, w.Text, sizeof altitude);
    std::snprintf(out, static_cast<std::size_t>(size), "%03d%c/%03d/%s", direction, '^', speed, altitude);
}

void CWindPage::ShowWindLine(int row, int kind, int colour, bool boxes) {
    FmcSharedData* d = GetFmcData();
    if (!d || kind < 0 || kind > kHistory || row < 0 || row >= kWinds) return;
    // The row equal to the count passes on purpose: it is the first free row, where the boxes go.
    // With two winds, rows 0 and 1 show winds, row 2 the boxes and rows 3 and 4 nothing.
    if (row > d->WindCount[kind]) return;
    const WindEntry& w = d->Winds[kind][row];
    if (!w.FlagE) {
        if (boxes) Write(row, 0, "[ ] /[ ]/[ ]", kCyan, true);
        return;
    }
    char text[32];
    FormatWind(text, sizeof text, w);
    Write(row, 0, text, colour, w.FlagP != 0);
}

// Does not raise WindRequest; DeleteWind does that itself once the kept winds are back in place.
void CWindPage::ClearTable(int kind) {
    FmcSharedData* d = GetFmcData();
    if (!d || kind < 0 || kind > kHistory) return;
    for (WindEntry& w : d->Winds[kind]) {
        w = WindEntry{};
        CopyText(w.Text, "  ", sizeof w.Text);
    }
    d->WindCount[kind] = 0;
}

bool CWindPage::ParseAltitude(const char* text, double* metres) {
    const bool level = std::strncmp(text, "FL", 2) == 0;
    const char* digits = level ? text + 2 : text;
    const int length = static_cast<int>(std::strlen(digits));
    // A flight level takes one to three digits after FL, a plain altitude three to five digits.
    if (!IsDigits(digits) || length < (level ? 1 : 3) || length > (level ? 3 : 5)) {
        Refuse(kWindHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    const int value = std::atoi(digits);
    // Three plain digits are read as hundreds of feet, so 350 means 35000 ft just as FL350 does.
    // Longer numbers are feet cut down to a multiple of ten: 35005 becomes 35000.
    const int feet = level || length == 3 ? value * 100 : value / 10 * 10;
    if (feet > kMaxWindFeet) {
        SetHelpTextF("Alt 1000->FL400 entry was  %s ", text);
        Refuse(nullptr, nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    *metres = feet * kMetresPerFoot;
    return true;
}

// All checks come before the first write to the table, so a refused entry leaves the stored winds
// as they were. The key is tested for its range only; the altitude decides which row the wind
// takes.
bool CWindPage::EnterWind(int kind, int key, const char* text) {
    FmcSharedData* d = GetFmcData();
    if (!d || !text || !text[0] || IsClr(text) || kind < 0 || kind > kDescent) return false;
    const int lastKey = kind == kCruise ? 4 : 5;
    if (key < 1 || key > lastKey) return false;
    char s[26];
    // The copy holds at most 25 characters, so no part between slashes can overrun its 26-byte
    // buffer.
    CopyText(s, text, sizeof s);
    const int length = static_cast<int>(std::strlen(s));
    char parts[3][26] = {};
    int count = 0;
    bool ok = length >= 8 && OnlyWindCharacters(s);
    // The loop runs on to a fourth part, which is counted but not stored, so that NNN/NNN/FLNNN/N
    // fails the test for exactly three parts. An empty part, as in 270//FL350, clears ok and ends
    // the loop.
    for (const char* p = s; ok && count < 4;) {
        const char* slash = std::strchr(p, '/');
        const std::size_t n = slash ? static_cast<std::size_t>(slash - p) : std::strlen(p);
        if (count < 3) {
            std::memcpy(parts[count], p, n);
            parts[count][n] = '\0';
        }
        ok = n > 0;
        ++count;
        if (!slash) break;
        p = slash + 1;
    }
    if (!ok || count != 3) {
        Refuse(kWindHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    if (!IsDigits(parts[0]) || !IsDigits(parts[1]) || std::strlen(parts[0]) > 3 || std::strlen(parts[1]) > 3) {
        Refuse(kWindHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    const int direction = std::atoi(parts[0]);
    const int speed = std::atoi(parts[1]);
    if (direction > 360) {
        SetHelpTextF("Range 0->360 entry was  %s ", parts[0]);
        Refuse(nullptr, nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    if (speed > 200) {
        SetHelpTextF("Range 0->200 Kts entry was  %s ", parts[1]);
        Refuse(nullptr, nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    double altitude = 0.0;
    if (!ParseAltitude(parts[2], &altitude)) return false;
    WindEntry* table = d->Winds[kind];
    // Finds the first row with a higher wind or no wind. With winds at 3000 and 9000 m, an entry
    // at 6000 m gets row 1 and the 9000 m wind moves to row 2. An equal altitude is passed over,
    // so the new wind goes in after the existing one and does not replace it.
    int index = 0;
    while (index < kWinds && (table[index].FlagE ? table[index].Level : kEmptyAltitude) <= altitude) ++index;
    // A wind above every wind of a full table has no place in it.
    if (index >= kWinds) {
        Refuse("The wind table is full", nullptr, "NOT ALLOWED", true);
        return false;
    }
    // Shifts from the end backwards so that no row is overwritten before it is copied. When all
    // five rows are in use, the highest wind drops out.
    if (table[index].FlagE)
        for (int i = kWinds - 1; i > index; --i) table[i] = table[i - 1];
    WindEntry& w = table[index];
    w = WindEntry{};
    // Stored as the direction the wind blows towards: an entry of 270 becomes 90, and one of 90
    // gives -90, which Wrap360 turns into 270.
    w.Direction = Wrap360(direction - 180.0);
    w.Speed = speed * kMetresPerSecondPerKnot;
    w.Level = altitude;
    FormatAltitudeOrFl2(w.Text, sizeof w.Text, altitude);
    w.FlagE = 1;
    w.FlagP = 1;
    d->WindCount[kind] = CountWinds(table);
    ++d->WindRequest;
    return true;
}

bool CWindPage::DeleteWind(int kind, int key) {
    FmcSharedData* d = GetFmcData();
    if (!d || !IsClrEntry() || kind < 0 || kind > kDescent) return false;
    const int lastKey = kind == kCruise ? 4 : 5;
    if (key < 1 || key > lastKey) return false;
    // The remaining winds are gathered before ClearTable wipes the rows, then written back without
    // a gap. Key 2 on three winds leaves the first and third in rows 0 and 1, with a count of 2.
    // CLR on an empty row removes nothing but still counts as a change.
    WindEntry kept[kWinds];
    int n = 0;
    for (int i = 0; i < kWinds; ++i)
        if (d->Winds[kind][i].FlagE && i != key - 1) kept[n++] = d->Winds[kind][i];
    ClearTable(kind);
    for (int i = 0; i < n; ++i) d->Winds[kind][i] = kept[i];
    d->WindCount[kind] = n;
    ++d->WindRequest;
    return true;
}

// An empty scratch pad does nothing here. The cruise wind is carried down the plan only after an
// entry was stored, not after a CLR.
void CWindPage::WindKey(int kind, int key, int lastRow) {
    if (key < 1 || key > lastRow + 1 || IsScratchPadEmpty()) return;
    if (IsClrEntry()) DeleteWind(kind, key);
    else if (EnterWind(kind, key, GetScratchPadEntry().ScratchPad) && kind == kCruise && GetFmcData())
        ApplyCruiseWind(GetFmcData()->VerticalRevisionSlot);
}

void CWindPage::ApplyCruiseWind(int slot) {
    CRouteManager* route = Route();
    if (!route || !Performance()) return;
    const int tod = route->GetTodSlot();
    if (tod < 0 || slot < 0 || slot >= route->GetNumberOfWayPoints()) return;
    CWayPoint* at = route->GetWayPoint(slot);
    // The starting waypoint must itself be in the cruise phase; otherwise no waypoint is changed.
    if (!at || at->GetPhase() != kCruisePhase) return;
    // This call has to come before the wind is read back from the waypoint, because the values
    // read here are the ones copied to the rest of the cruise.
    Performance()->EnterWind(at);
    const double speed = at->GetWindSpeed(), direction = at->GetWindDirection();
    // The top of descent is included, and waypoints of other phases on the way are skipped,
    // keeping their wind.
    for (int i = slot; i <= tod && i < route->GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = route->GetWayPoint(i); w && w->GetPhase() == kCruisePhase) w->SetWind(speed, direction);
}
