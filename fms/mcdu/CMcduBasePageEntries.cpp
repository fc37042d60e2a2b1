// Scratch-pad parsers of the base page: weather and approach data, fuel
// entries, navigation entries and times.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AirportManager.h"
#include "CMcduBasePage.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

namespace {
constexpr double kPascalsPerInch = 3386.535810922933;

// An empty text passes, because there is no character to object to; callers must test for
// emptiness themselves.
bool OnlyOf(const char* text, const char* set) {
    for (const char* c = text; *c; ++c)
        if (!std::strchr(set, *c)) return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A bounded copy of an entry text.
struct Text {
    char s[32];
    // n is the number of characters kept, capped at 31 by the buffer, and null becomes an empty
    // text. Longer input is cut rather than refused, so parsers that care about the typed length
    // measure the original text with strnlen.
    explicit Text(const char* text, int n = 24) { CopyText(s, text ? text : "", n + 1 < 32 ? n + 1 : 32); }
    int Length() const { return static_cast<int>(std::strlen(s)); }
};

// Digits of at most nine characters, else false.
bool ReadDigits(const char* text, int* value) {
    // Nine digits reach 999,999,999 at most, which fits a 32-bit int, so the sum below can't
    // overflow. Signs and blanks are refused, which is why callers strip a sign first. On failure
    // the target keeps its old value.
    const std::size_t n = std::strlen(text);
    if (n == 0 || n > 9) return false;
    int v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsDigit(text[i])) return false;
        v = v * 10 + (text[i] - '0');
    }
    *value = v;
    return true;
}

// A finite decimal over the whole text, 0 when it is no number.
double ReadDecimalOrZero(const char* text) {
    // strtod stops at the first character it can't use, so the number counts only if the end
    // pointer reached the terminator. It would also take forms such as "inf" or hexadecimal, and a
    // 0 result looks the same as a typed 0. Callers therefore check the characters before they
    // come here.
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    return end != text && *end == '\0' ? FiniteOr(v) : 0.0;
}

// Fields between "/", empty fields skipped, at most max.
int SkipEmptyFields(char* copy, char** fields, int max) {
    // The copy is cut in place and the fields point into it, so it must outlive them. "ABC//25"
    // gives two fields, "ABC" and "25". The count stops at max, so callers pass a max above the
    // number they accept; otherwise a surplus field would go unnoticed.
    int n = 0;
    for (char* p = copy; *p && n < max;) {
        while (*p == '/') ++p;
        // Trailing slashes end here and add no field.
        if (!*p) break;
        fields[n++] = p;
        while (*p && *p != '/') ++p;
        // The slash becomes the terminator of the field just found. At the end of the text the
        // pointer stays put, so the loop condition sees the terminator instead of reading past it.
        if (*p) *p++ = '\0';
    }
    return n;
}
}  // namespace

// ---- Weather and approach ------------------------------------------------------------------------

bool CMcduBasePage::GetQnh(const char* text, int* value) {
    if (!text || !value) return false;
    Text t(text);
    const int length = t.Length();
    // Five characters are accepted only with the dot in third place: "29.92" passes, "10133" does
    // not.
    const bool inches = length == 5 && t.s[2] == '.';
    if (!(length == 3 || length == 4 || inches)) {
        char log[96];
        FormatText(log, sizeof log, "CMcduBasePage::GetQnh->Format Error >%s<", t.s);
        Refuse("QNH entry expected to be NNNN, NNN,  or NN.NN,  eg 1013, 980, 29.72", log, "FORMAT ERROR", true);
        return false;
    }
    int hpa = 0;
    if (std::strchr(t.s, '.')) {
        const double v = IsDecimalText(t.s) ? ReadDecimalOrZero(t.s) : 0.0;
        // The cast drops the fraction before the limits are tested. 28.06 gives 950.26 and passes
        // as 950, while 28.05 gives 949.92, becomes 949 and is refused.
        hpa = static_cast<int>(v * kPascalsPerInch / 100.0);
    } else if (!ReadDigits(t.s, &hpa)) {
        // Unreadable text becomes 0 and is then caught by the lower limit, so "ABCD" is answered
        // with the out of range message, not the format one.
        hpa = 0;
    }
    if (hpa > 1050) {
        Refuse("Beyond Max QNH of 1050, 31.01", nullptr, "OUT OF RANGE", true);
        return false;
    }
    if (hpa < 950) {
        Refuse("Below Min QNH of 950, 28.06", nullptr, "OUT OF RANGE", true);
        return false;
    }
    *value = hpa;
    return true;
}

bool CMcduBasePage::GetTemp(const char* text, int* value) {
    if (!text || !value) return false;
    Text t(text);
    const int length = t.Length();
    const char* digits = t.s;
    int sign = 1;
    // ReadDigits takes no sign, so it is removed here and applied after the conversion.
    if (*digits == '-') {
        sign = -1;
        ++digits;
    } else if (*digits == '+') {
        ++digits;
    }
    int v = 0;
    // The length includes the sign, so "-023" is accepted as -23. A sign alone has length 1 but
    // leaves no digits, and ReadDigits refuses it.
    if (length < 1 || length > 4 || !ReadDigits(digits, &v)) {
        char log[96];
        FormatText(log, sizeof log, "CMcduBasePage::GetTemp->Input  Error >%s<", t.s);
        Refuse("Temperature entry expected to be +NN, -NN or NN, eg -23 or 15", log, "FORMAT ERROR", true);
        return false;
    }
    v *= sign;
    // Three digits without a sign, such as "100", get through the format test and are stopped
    // here.
    if (!CheckRange(-99.0, v, 99.0)) return false;
    *value = v;
    return true;
}

// Direction is returned in degrees as typed, with 0 and 360 both accepted and kept distinct. Speed
// is typed in knots and returned in metres per second. Neither output changes when the entry is
// refused.
bool CMcduBasePage::GetWind(const char* text, double* direction, double* speed) {
    if (!text || !*text || !direction || !speed) return false;
    if (IsClr(text)) {
        *direction = *speed = 0.0;
        return true;
    }
    static constexpr const char* kHelp = "Wind Entry expected to be NNN/NNN that is DIR/SPD, EG 24/7 or 012/14";
    Text t(text);
    char copy[32];
    CopyText(copy, t.s, sizeof copy);
    char* fields[4];
    // A foreign character sets the count to 0, so bad characters and a wrong number of fields
    // share one refusal. Signs and dots are outside the set.
    const int n = OnlyOf(t.s, "/FL0123456789") ? SkipEmptyFields(copy, fields, 4) : 0;
    if (n != 2) {
        Refuse(kHelp, nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    const double d = ReadDecimalOrZero(fields[0]);
    const double s = ReadDecimalOrZero(fields[1]);
    if (d < 0.0 || d > 360.0) {
        RefuseWithEntry(t.s, kHelp, "ENTRY OUT OF RANGE", true);
        return false;
    }
    // The comparison comes before the conversion, so kHighestWindSpeed is a limit in knots.
    if (s < 0.0 || s > kHighestWindSpeed) {
        RefuseWithEntry(t.s, "Wind Entry expected to be NNN/NNN that is DIR/SPD, Spd < 200 knts ", "ENTRY OUT OF RANGE",
                        true);
        return false;
    }
    *direction = d;
    *speed = s * kMetresPerSecondPerKnot;
    return true;
}

bool CMcduBasePage::GetWindComponent(const char* text, double* value) {
    if (!text || !*text || !value) return false;
    static constexpr const char* kHelp = "Wind Entry expected to be -XXX, HXXX, HDXXX, +XXX, TXXX or TLXXX";
    // The length has to come from the original text, since t holds no more than five characters
    // and would hide a longer entry.
    const int length = static_cast<int>(strnlen(text, 26));
    Text t(text, 5);
    const char first = t.s[0];
    // Tail wind is returned as positive and head wind as negative, in metres per second: "T020"
    // gives plus 20 knots converted, "HD020" minus 20 knots converted.
    const bool tail = first == '+' || first == 'T';
    const bool head = first == '-' || first == 'H';
    const char* digits = t.s + 1;
    if (*digits == 'D' || *digits == 'L') ++digits;
    int v = 0;
    if (length > 5 || !(tail || head) || !ReadDigits(digits, &v)) {
        RefuseWithEntry(t.s, kHelp, "FORMAT ERROR", true);
        return false;
    }
    if (v > 200) {
        RefuseWithEntry(t.s, "Wind Entry expected to be between 1 and 200 knts", "ENTRY OUT OF RANGE", true);
        return false;
    }
    *value = (tail ? 1.0 : -1.0) * v * kMetresPerSecondPerKnot;
    return true;
}

// Both flags are written together, so no accepted entry leaves the two set at once. A refused
// entry leaves them as they were.
bool CMcduBasePage::GetDerate(const char* text, int* d1, int* d2) {
    if (!text || !*text || !d1 || !d2) return false;
    if (IsClr(text)) {
        *d1 = *d2 = 0;
    } else if (EqualIgnoringBlanks(text, "D1")) {
        *d1 = 1;
        *d2 = 0;
    } else if (EqualIgnoringBlanks(text, "D2")) {
        *d1 = 0;
        *d2 = 1;
    } else {
        Text t(text);
        char log[96];
        FormatText(log, sizeof log, "CMcduBasePage::GetDerate  Error >%s< not understood", t.s);
        Refuse("Expected D1 or D2 or CLR", log, "FORMAT ERROR", true);
        return false;
    }
    return true;
}

// ---- Fuel --------------------------------------------------------------------------------------------

bool CMcduBasePage::GetFuelOrTime(const char* text, double* value) {
    if (!text || !*text || !value) return false;
    double v = 0.0;
    if (!GetDecimal(text, &v)) {
        FormatError();
        return false;
    }
    // The limits apply to the converted value, but the number handed back is the one typed, still
    // in display units. GetFuelPercent differs here and returns the converted value.
    if (!CheckRange(limits_.FuelOrTimeMin, FromDisplayUnits(v), limits_.FuelOrTimeMax)) {
        EntryOutOfRange();
        return false;
    }
    *value = v;
    return true;
}

// The result is either a fuel figure in display units or a time in hours, and the value alone
// doesn't tell which. A caller that needs to know must look for the leading slash in the text.
bool CMcduBasePage::GetFuelSlashTime(const char* text, double* value) {
    if (!text || !*text || !value) return false;
    if (text[0] == '/') {
        int minutes = 0;
        // Minutes become hours through a floating division, so "/45" gives 0.75; an integer
        // division would lose the fraction.
        if (!GetSlashNumber(text, &minutes, 90)) return false;
        *value = minutes / 60.0;
        return true;
    }
    // A leading slash has been dealt with above, so a slash found here follows something else, as
    // in "5.0/45".
    if (HasOneSlash(text)) {
        Refuse("Only a Fuel Load OR time can be entered not both", nullptr, "FORMAT ERROR", true);
        return false;
    }
    double v = 0.0;
    if (!GetDecimal(text, &v)) {
        FormatError();
        return false;
    }
    if (!CheckRange(limits_.FinalFuelMin, FromDisplayUnits(v), limits_.FinalFuelMax)) return false;
    *value = v;
    return true;
}

// One entry sets either the mode or the fuel value. True is returned only when a number was stored
// in value.
bool CMcduBasePage::GetFuelPercent(const char* text, int* mode, double* value) {
    if (!text || !*text || !mode || !value) return false;
    if (text[0] == '/') {
        if (std::strcmp(text, "/FF+FQ") == 0 || std::strcmp(text, "/FQ+FF") == 0) *mode = 0;
        else if (std::strcmp(text, "/FF") == 0) *mode = 1;
        else if (std::strcmp(text, "/FQ") == 0) *mode = 2;
        else Refuse("Expected /FQ or /FF or /FF+FQ or /FQ+FF as entry", nullptr, "FORMAT ERROR", true);
        // False is returned after an accepted mode as well as after a refusal, because value was
        // not written in either case.
        return false;
    }
    double v = 0.0;
    if (!GetDecimal(text, &v)) {
        Refuse("Expected NN.N as entry", nullptr, "FORMAT ERROR", true);
        return false;
    }
    const double tonnes = FromDisplayUnits(v);
    if (!CheckRange(limits_.FuelLoadMin, tonnes, limits_.FuelLoadMax)) return false;
    *value = tonnes;
    return true;
}

// ---- Navigation ---------------------------------------------------------------------------------------

int CMcduBasePage::GetEntryType(const char* text) {
    // The codes are 0 for latitude/longitude, 1 for place/bearing/distance, 2 for a plain name, 3
    // for two place-bearings, 4 for place/distance and 6 for empty or refused text. This only
    // sorts entries by shape; numbers and ranges are left to the parsers.
    if (!text || !*text) return 6;
    if (!std::strchr(text, '/')) return 2;
    Text t(text);
    char* fields[5];
    const int n = SkipEmptyFields(t.s, fields, 5);
    // With two fields the second decides: "N4730.5/E00830.5" contains an E and gives 0, "ABC/25"
    // gives 4.
    if (n == 2) return std::strpbrk(fields[1], "NSEW") ? 0 : 4;
    // "ABC/090-DEF/180" splits into "ABC", "090-DEF" and "180", so the dash in the middle field
    // marks the pair of place-bearings. "ABC/090/25" has none and gives 1.
    if (n == 3) return std::strchr(fields[1], '-') ? 3 : 1;
    // Splitting has put terminators into t, so the log needs a fresh copy to show the whole entry.
    Text e(text);
    char log[96];
    FormatText(log, sizeof log, "CMcduBasePage::GetEntryType  Error >%s<", e.s);
    Refuse("Expected P/D/B or P/D or L/L or P/B-P/B or Name", log, "FORMAT ERROR", true);
    return 6;
}

bool CMcduBasePage::GetLatLong(double* latitude, double* longitude, const char* text) {
    if (!text || !latitude || !longitude) return false;
    Text t(text);
    char* fields[3];
    // A wrong field count fails without a message here, whereas a bad latitude or longitude is
    // reported by ParseLatLong.
    if (SkipEmptyFields(t.s, fields, 3) != 2) return false;
    // Both parts are parsed into locals first, so a valid latitude with a bad longitude leaves the
    // caller's position untouched.
    double lat = 0.0, lon = 0.0;
    if (!GetLatitude(&lat, fields[0]) || !GetLongitude(&lon, fields[1])) return false;
    *latitude = lat;
    *longitude = lon;
    return true;
}

// Shared by GetLatitude and GetLongitude. The result is in signed degrees, north and east
// positive: "N4730.5" is 47 + 30.5 / 60 = 47.5083. The hemisphere letter may stand at either end
// but must be there.
int CMcduBasePage::ParseLatLong(double* value, const char* text, bool longitude) {
    const char* help = longitude ? "Expected BDDDMM.M or DDDMM.MB" : "Expected BDDMM.M or DDMM.MB";
    const char positive = longitude ? 'E' : 'N';
    const char negative = longitude ? 'W' : 'S';
    Text t(text, 9);
    char log[96];
    // The log text is built now because the parsing below cuts t in place.
    FormatText(log, sizeof log, "CMcduBasePage::GetLatLong  Error >%s<", t.s);
    int length = t.Length();
    char* body = t.s;
    int sign = 0;
    if (length > 0 && (body[0] == positive || body[0] == negative)) {
        sign = body[0] == positive ? 1 : -1;
        ++body;
        --length;
    } else if (length > 0 && (body[length - 1] == positive || body[length - 1] == negative)) {
        sign = body[length - 1] == positive ? 1 : -1;
        body[--length] = '\0';
    } else {
        Refuse(help, log, "FORMAT ERROR", true);
        return false;
    }
    if (length < 4) {
        Refuse(help, log, "FORMAT ERROR", false);
        return false;
    }
    // The last four characters are taken as the minutes, MM.M, and whatever precedes them as
    // degrees. "N30.5" thus means 0 degrees 30.5 minutes. "N4730" leaves no degrees and 4730
    // minutes, which the limit below refuses.
    const int degreeDigits = length - 4;
    if (degreeDigits > (longitude ? 3 : 2) || !IsDecimalText(body)) {
        Refuse(help, log, "FORMAT ERROR", true);
        return false;
    }
    // Minutes must be read before the next line, which overwrites their first character with the
    // terminator for the degrees.
    const double minutes = ReadDecimalOrZero(body + degreeDigits);
    body[degreeDigits] = '\0';
    const double degrees = degreeDigits > 0 ? ReadDecimalOrZero(body) : 0.0;
    // Longitudes end at 179.999 degrees, not 189.999.
    if (minutes > 59.999 || degrees > (longitude ? 179.999 : 89.999)) {
        Refuse(help, log, "FORMAT ERROR", true);
        return false;
    }
    *value = sign * (degrees + minutes / 60.0);
    return true;
}

bool CMcduBasePage::GetLatitude(double* value, const char* text) {
    return value && text && ParseLatLong(value, text, false);
}

bool CMcduBasePage::GetLongitude(double* value, const char* text) {
    return value && text && ParseLatLong(value, text, true);
}

// Keeping empty fields preserves position: in "ABC//25" the bearing is empty and is refused later,
// where SkipEmptyFields would move 25 into its place. Each target field holds 24 characters and a
// terminator.
bool CMcduBasePage::ParsePlaceFields(const char* text, char (*fields)[25], int* count) {
    // Every "/" splits, empty fields included; at most three fields.
    Text t(text);
    int n = 0;
    const char* p = t.s;
    while (true) {
        const char* slash = std::strchr(p, '/');
        // Tested before storing, so a third slash ends the parse instead of writing a fourth field
        // past the array.
        if (n == 3) return false;
        const int length = slash ? static_cast<int>(slash - p) : static_cast<int>(std::strlen(p));
        CopyText(fields[n], p, length + 1 < 25 ? length + 1 : 25);
        ++n;
        if (!slash) break;
        p = slash + 1;
    }
    *count = n;
    return true;
}

bool CMcduBasePage::GetPbd(PlaceBearingDistance* record, const char* text) {
    if (!record || !text) return false;
    Text t(text);
    char log[96];
    FormatText(log, sizeof log, "CMcduBasePage::GetPbd  Error >%s<", t.s);
    char fields[3][25];
    int n = 0;
    if (!ParsePlaceFields(t.s, fields, &n) || n < 3) {
        Refuse("Expected Place / Bearing / Distance", log, "FORMAT ERROR", true);
        return false;
    }
    int bearing = 0, distance = 0;
    // An empty bearing fails in ReadDigits, and 360 is refused: north has to be entered as 0.
    if (!ReadDigits(fields[1], &bearing) || bearing > 359) {
        Refuse("Expected Place / Bearing / Distance, where Bearing is 0 to 359", log, "FORMAT ERROR", true);
        return false;
    }
    if (!ReadDigits(fields[2], &distance) || distance > 999) {
        Refuse("Expected Place / Bearing / Distance, where Distance is 0 to 999", log, "FORMAT ERROR", true);
        return false;
    }
    // The record is filled only after both numbers have passed. The place is copied as typed and
    // not looked up here; distance is converted from nautical miles to metres, bearing stays in
    // degrees.
    CopyText(record->Place, fields[0], sizeof record->Place);
    record->Bearing = bearing;
    record->Distance = distance * kMetresPerNm;
    return true;
}

bool CMcduBasePage::GetPd(PlaceBearingDistance* record, const char* text) {
    if (!record || !text) return false;
    Text t(text);
    char log[96];
    FormatText(log, sizeof log, "CMcduBasePage::GetPd  Error >%s<", t.s);
    char fields[3][25];
    int n = 0;
    if (!ParsePlaceFields(t.s, fields, &n) || n < 2) {
        Refuse("Expected Place  / Distance", log, "FORMAT ERROR", true);
        return false;
    }
    const char* digits = fields[1];
    // The distance may be negative, so the sign is taken off for ReadDigits and put back on the
    // result: "ABC/-10" stores minus 10 nautical miles in metres.
    const int sign = *digits == '-' ? -1 : 1;
    if (*digits == '-' || *digits == '+') ++digits;
    int distance = 0;
    if (!ReadDigits(digits, &distance) || distance > 999) {
        Refuse("Expected Place /  Distance, where Distance is -999 to 999", log, "FORMAT ERROR", true);
        return false;
    }
    CopyText(record->Place, fields[0], sizeof record->Place);
    record->Bearing = 0.0;
    record->Distance = sign * distance * kMetresPerNm;
    return true;
}

bool CMcduBasePage::GetOffset(const char* text, double* value) {
    if (!text || !*text || !value) return false;
    static constexpr const char* kHelp = "Expected LNN, or NNL, or RNN, or NNR";
    const int length = static_cast<int>(strnlen(text, 26));
    Text t(text);
    char log[96];
    // This limit also protects the digits buffer below, which has room for three characters and a
    // terminator. Raise one and the other must grow with it.
    if (length >= 4) {
        FormatText(log, sizeof log, "CMcduBasePage::GetOffset  Error >%s< too long text", t.s);
        Refuse(kHelp, log, "FORMAT ERROR", true);
        return false;
    }
    // The side letter is looked for anywhere, so "L10" and "10L" mean the same. Left is returned
    // as positive and right as negative, in metres.
    const bool left = std::strchr(t.s, 'L') != nullptr;
    const bool right = std::strchr(t.s, 'R') != nullptr;
    if (!left && !right) {
        FormatText(log, sizeof log, "CMcduBasePage::GetOffset  Error >%s< not accepted", t.s);
        Refuse(kHelp, log, "FORMAT ERROR", true);
        return false;
    }
    char digits[4];
    int n = 0;
    for (const char* c = t.s; *c; ++c)
        if (*c != 'L' && *c != 'R') digits[n++] = *c;
    digits[n] = '\0';
    // Text that is no number becomes 0 and falls under the lower limit of 1, so it gets the range
    // message.
    const double nm = IsDecimalText(digits) ? ReadDecimalOrZero(digits) : 0.0;
    if (nm < 1.0 || nm > 50.0) {
        FormatText(log, sizeof log, "CMcduBasePage::GetOffset  Error >%s< out of range", t.s);
        Refuse("Expected LNN, or NNL, or RNN, or NNR range 1-50", log, "OUT OF RANGE", true);
        return false;
    }
    *value = (left ? 1.0 : -1.0) * nm * kMetresPerNm;
    return true;
}

// No database, an empty scratch pad and an unknown ident all end in the same message.
bool CMcduBasePage::CheckNavaidEntry(const ScratchPadEntry& e) {
    if (navAids_ && e.ScratchPad[0] && navAids_->IsWayPointInDataBase(e.ScratchPad)) return true;
    NotInDataBase(e.ScratchPad);
    return false;
}

int CMcduBasePage::GetAirport(const char* ident) {
    if (!ident || !airportDb_) return 0;
    const int index = airportDb_->FindAirportIndex(ident);
    // Valid indexes start at 1. The index is returned even when the airport was not found, so
    // callers must test for less than 1 before using it.
    if (index < 1) {
        Text t(ident);
        SetHelpTextF("CMcduBasePage::GetAirport->Airport %s is not on the database", t.s);
    }
    return index;
}

bool CMcduBasePage::CheckAirport(const char* ident) {
    if (!ident || !*ident) return false;
    if (airportDb_ && airportDb_->FindAirport(ident)) return true;
    Text t(ident);
    char text[64];
    FormatText(text, sizeof text, "%s NOT IN DATA BASE", t.s);
    // The message is cut to 24 characters. The fixed part takes 17, so an ident of up to seven
    // characters is shown in full.
    text[24] = '\0';
    ShowTypeIMessage(text);
    SetAnnunciator(1, 1);
    SetHelpText("Airport is not in our Airport Data Base");
    return false;
}

bool CMcduBasePage::CheckAirportPair(const char* a, const char* b) {
    const bool first = CheckAirport(a);
    // The second airport is checked only when the first was found, so a pair never raises two
    // messages.
    const bool second = first && CheckAirport(b);
    if (!second) SetScratchPadStateClear();
    return second;
}

// index picks the first (0) or second (1) ident of the pair. out must have room for five
// characters: four letters and the terminator.
bool CMcduBasePage::GetCityPairPart(const char* text, char* out, int index) {
    if (!text || !*text) {
        SetScratchPadStateKeep();
        return false;
    }
    char part[10];
    // Nine characters are two four-letter idents and one separator, which is also the most that
    // part can hold.
    if (strnlen(text, 26) > 9 || (index != 0 && index != 1) || !GetTextPart(text, part, sizeof part, index) ||
        std::strlen(part) != 4 || !out) {
        FormatError();
        return false;
    }
    CopyText(out, part, 5);
    return true;
}

// ---- Times --------------------------------------------------------------------------------------------

bool CMcduBasePage::GetSignedTime(const char* text, SignedTime* record) {
    if (!text || !*text || !record) return false;
    Text t(text, 7);
    char log[96];
    // The minimum of five includes a sign, so "+1234" is accepted as 12:34:00.
    if (strnlen(text, 26) < 5) {
        FormatText(log, sizeof log, "CMcduBasePage::GetTime  Error >%s< too short text", t.s);
        Refuse("Expected HHMMSS, or +HHMMSS or -HHMMSS", log, "FORMAT ERROR", true);
        return false;
    }
    const char* p = t.s;
    // Sign stays 0 when none was typed, so users of the record can tell "no sign" from an explicit
    // plus.
    int sign = 0;
    if (*p == '-' || *p == '+') sign = *p++ == '-' ? -1 : 1;
    int parts[3] = {0, 0, 0};
    bool digits = true;
    for (int i = 0; i < 3 && *p; ++i) {
        // Digits are taken in pairs from the left and missing parts stay 0. A single last digit
        // counts as it stands: "12345" is 12 hours, 34 minutes, 5 seconds.
        char pair[3] = {p[0], p[1], '\0'};
        if (!p[1]) pair[1] = '\0';
        digits = digits && ReadDigits(pair, &parts[i]);
        // After a single digit the step is 1, which lands on the terminator; a step of 2 would
        // jump over it.
        p += pair[1] ? 2 : 1;
    }
    if (!digits || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) {
        FormatText(log, sizeof log, "CMcduBasePage::GetTime   Error >%s< out of range", t.s);
        Refuse("Expected +/- HHMMS  range 0-235959", log, "OUT OF RANGE", true);
        return false;
    }
    record->Sign = sign;
    record->Hours = parts[0];
    record->Minutes = parts[1];
    record->Seconds = parts[2];
    // The total is a magnitude without sign, at most 86399 after the checks above.
    record->TotalSeconds = static_cast<std::uint32_t>(parts[0] * 3600 + parts[1] * 60 + parts[2]);
    return true;
}

// An unsigned entry counts as positive here. "-013000" gives -(1 * 3600 + 30 * 60) = -5400
// seconds.
bool CMcduBasePage::GetTime(const char* text, int* value) {
    SignedTime t{};
    if (!value || !GetSignedTime(text, &t)) return false;
    *value = (t.Sign < 0 ? -1 : 1) * static_cast<int>(t.TotalSeconds);
    return true;
}
