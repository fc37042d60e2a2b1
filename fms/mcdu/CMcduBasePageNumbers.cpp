// Scratch-pad parsers of the base page: text helpers, integers and decimals,
// altitudes and flight levels, speeds and constraints. A parser writes its
// output only when it accepts the entry; a refusal writes the help text, a
// log line, a white Type I message and, where the entry stays, state 1.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CMcduBasePage.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

namespace {
// An entry passes through a character-set test, a conversion to a number and a range check before
// its value reaches the caller. The small helpers below do the first two stages, and splitting
// works on bounded local copies, so the caller's text is not changed. Altitudes leave in metres,
// and GetSpeedOrMach turns knots into metres per second, so consumers must expect those units.
// EnterSpeedAltConstraint ties the chain together: it picks a parser from the position of the
// slash and hands the results to the route manager. Null arguments return false without a message.
constexpr const char* kIntegerHelp = "Expected an Integer Entry eg 123 or 5 or 2323";
constexpr int kFieldsMax = 8;

// Empty text passes, because the loop finds nothing to reject. A caller that needs at least one
// character has to test for it separately, as IsDecimalText does.
bool OnlyOf(const char* text, const char* set) {
    for (const char* c = text; *c; ++c)
        if (!std::strchr(set, *c)) return false;
    return true;
}

// A bounded copy of an entry text (at most n characters).
struct Text {
    char s[64];
    // Null becomes empty text, so users of the copy need no further test. The size handed on is n
    // plus one for the terminator, capped at the buffer: n = 24 gives 25, n = 63 gives 64.
    Text(const char* text, int n = 63) { CopyText(s, text ? text : "", n + 1 < 64 ? n + 1 : 64); }
    int Length() const { return static_cast<int>(std::strlen(s)); }
};

// Fields separated by "/" with empty fields skipped, of a bounded copy.
int SlashFields(char* copy, char** fields, int max) {
    // The split happens in place: the slash after a field becomes its terminator, and the stored
    // pointers point into copy, so they are valid only while that buffer lives. "/250//FL100"
    // gives "250" and "FL100" and returns 2.
    int n = 0;
    char* p = copy;
    while (*p && n < max) {
        while (*p == '/') ++p;
        // Trailing slashes end here, so "250/" counts as one field and no empty field is stored.
        if (!*p) break;
        fields[n++] = p;
        while (*p && *p != '/') ++p;
        if (*p) *p++ = '\0';
    }
    return n;
}

// A decimal number of digits and at most... points: strtod over the whole text.
bool ReadNumber(const char* text, double* value) {
    if (!text || !*text) return false;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // Leftover characters refuse the entry: "1.2.3" stops at the second point, and "." converts
    // nothing at all. strtod would also take signs and exponents, which is why the parsers here
    // run IsDecimalText first.
    if (end == text || *end != '\0' || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

// Digits only into an int, refusing values beyond nine digits.
bool ReadDigits(const char* text, int* value) {
    const std::size_t n = std::strlen(text);
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. Leading zeros count towards the nine.
    if (n > 9) return false;
    int v = 0;
    // Characters are not tested here, so IsDigits must have passed before. "042" runs through 0, 4
    // and 42; empty text leaves 0.
    for (std::size_t i = 0; i < n; ++i) v = v * 10 + (text[i] - '0');
    *value = v;
    return true;
}
}  // namespace

// ---- Text helpers -----------------------------------------------------------------------------------

bool CMcduBasePage::GetIntegerPart(const char* text, int* value, int n) {
    Text t(text);
    char* fields[kFieldsMax];
    const int count = SlashFields(t.s, fields, kFieldsMax);
    // Fields are counted from zero and empty ones do not count, so field 0 of "/250" is 250. A
    // field that starts with no number still returns true, with 0, because atoi reports no error.
    if (n < 0 || n >= count || !value) return false;
    *value = std::atoi(fields[n]);
    return true;
}

bool CMcduBasePage::GetDecimalPart(const char* text, double* value, int n) {
    if (!text || !*text || !value) return false;
    Text t(text);
    char* fields[kFieldsMax];
    const int count = SlashFields(t.s, fields, kFieldsMax);
    if (n < 0 || n >= count) return false;
    const double v = std::atof(fields[n]);
    // atof also understands words such as "INF" and "NAN", and this test keeps them from reaching
    // the caller.
    if (!std::isfinite(v)) return false;
    *value = v;
    return true;
}

// Uses the same field numbering as GetIntegerPart. When field n does not exist, out keeps its old
// content, so the result must be checked before out is read.
bool CMcduBasePage::GetTextPart(const char* text, char* out, int size, int n) {
    if (!text || !*text || !out || size < 1) return false;
    Text t(text);
    char* fields[kFieldsMax];
    const int count = SlashFields(t.s, fields, kFieldsMax);
    if (n < 0 || n >= count) return false;
    CopyText(out, fields[n], size);
    return true;
}

// Returns how many sides of the slash hold text, not whether anything was found: "250/FL100" gives
// 2, "/FL100" gives 1 with first empty, and "250" gives 0 although first is filled. Both outputs
// are cleared at the start, so no text from an earlier call remains.
int CMcduBasePage::SplitSlashEntry(const char* text, char* first, int size1, char* second, int size2) {
    if (first && size1 > 0) first[0] = '\0';
    if (second && size2 > 0) second[0] = '\0';
    if (!text || !*text) return 0;
    Text t(text, 24);
    char* slash = std::strchr(t.s, '/');
    if (!slash) {
        CopyText(first, t.s, size1);
        return 0;
    }
    *slash = '\0';
    int parts = 0;
    if (t.s[0]) {
        CopyText(first, t.s, size1);
        ++parts;
    }
    // Only the first slash splits the entry, so "A/B/C" leaves "B/C" in second.
    if (slash[1]) {
        CopyText(second, slash + 1, size2);
        ++parts;
    }
    return parts;
}

// Without a slash it returns false and leaves out alone. With one it returns true even if the
// chosen side is empty, as for the part before the slash in "/FL100".
bool CMcduBasePage::GetSlashPart(char* out, int size, const char* text, bool before) {
    if (!text || !out || size < 1) return false;
    Text t(text, 24);
    char* slash = std::strchr(t.s, '/');
    if (!slash) return false;
    *slash = '\0';
    CopyText(out, before ? t.s : slash + 1, size);
    return true;
}

// The number of points is not checked here; "1.2.3" passes and is stopped later by ReadNumber.
// Empty text fails, unlike in IsDigits.
bool CMcduBasePage::IsDecimalText(const char* text) { return text && *text && OnlyOf(text, "0123456789."); }
bool CMcduBasePage::StartsWithSlash(const char* text) { return text && text[0] == '/'; }
bool CMcduBasePage::HasSlash(const char* text) { return text && std::strchr(text, '/'); }
bool CMcduBasePage::HasDash(const char* text) { return text && std::strchr(text, '-'); }
// Empty text counts as digits, so parsers that must refuse an empty entry test for it separately.
bool CMcduBasePage::IsDigits(const char* text) { return text && OnlyOf(text, "0123456789"); }
// This is a character test only: a dash is accepted at any position, so "1-2" passes too.
bool CMcduBasePage::IsSignedDigits(const char* text) { return text && OnlyOf(text, "0123456789-"); }

bool CMcduBasePage::IsAlphaPair(const char* text) {
    return text && OnlyOf(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ/") && HasOneSlash(text);
}

// Exactly one slash is required: "AB" fails with a count of 0 and "A/B/C" with 2.
bool CMcduBasePage::HasOneSlash(const char* text) {
    if (!text) return false;
    int n = 0;
    for (const char* c = text; *c; ++c) n += *c == '/';
    return n == 1;
}

// ---- Integers and decimals ----------------------------------------------------------------------------

bool CMcduBasePage::CheckRange(double min, double value, double max) {
    char help[128];
    // The negated comparison also refuses a NaN, for which a plain value > max would be false.
    // Both limits themselves are accepted.
    if (!(value <= max)) {
        FormatText(help, sizeof help, "Beyond Max value of %f", max);
        Refuse(help, nullptr, "OUT OF RANGE", true);
        return false;
    }
    if (value < min) {
        FormatText(help, sizeof help, "below Min value of %f", min);
        Refuse(help, nullptr, "OUT OF RANGE", true);
        return false;
    }
    return true;
}

// Empty text is accepted here and yields 0, whereas GetInteger returns false for it.
bool CMcduBasePage::GetUnsignedInteger(const char* text, int* value) {
    if (!text || !value) return false;
    int v = 0;
    if (!IsDigits(text) || !ReadDigits(text, &v)) {
        Refuse(kIntegerHelp, nullptr, nullptr, true);
        return false;
    }
    *value = v;
    return true;
}

// Null or empty text returns false without any message, so a caller that wants one for an empty
// entry must show it, as GetRadialOut does with FormatError.
bool CMcduBasePage::GetInteger(const char* text, int* value) {
    if (!text || !*text || !value) return false;
    int v = 0;
    if (!IsDigits(text) || !ReadDigits(text, &v)) {
        Refuse(kIntegerHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    *value = v;
    return true;
}

bool CMcduBasePage::GetIntegerEntry(ScratchPadEntry& e) { return GetInteger(e.ScratchPad, &e.ParsedInteger); }

bool CMcduBasePage::GetIntegerInRange(ScratchPadEntry& e) {
    // In this phase the entry is turned down before its text is looked at, with no message and
    // ParsedInteger unchanged.
    if (fmcData_ && fmcData_->FmsInput.fmgsPhase == 2) return false;
    int v = 0;
    if (!e.ScratchPad[0] || !IsDigits(e.ScratchPad) || !ReadDigits(e.ScratchPad, &v)) {
        Refuse("Expected an Integer Entry NNN eg 123 or 156", nullptr, "FORMAT ERROR", true);
        return false;
    }
    char help[64];
    if (v < kLowestTakeOffSpeed || v > kHighestTakeOffSpeed) {
        // Both variants must keep exactly one %d, since they share the single argument v.
        FormatText(help, sizeof help, v < kLowestTakeOffSpeed ? "Value of %d too low" : "Value of %d too high", v);
        Refuse(help, nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    e.ParsedInteger = v;
    return true;
}

// The output is set to 0 before the text is examined, so a refusal leaves 0 and not the caller's
// earlier value.
bool CMcduBasePage::GetSignedInteger(const char* text, int* value) {
    if (!text || !value) return false;
    *value = 0;
    Text t(text, 12);
    const char* digits = t.s;
    int sign = 1;
    // Reads the sign and steps over it in one go: "-45" gives sign -1 and digits "45", "+7" gives
    // 1 and "7". A sign with nothing behind it is caught below by the test for empty digits.
    if (*digits == '-' || *digits == '+') sign = *digits++ == '-' ? -1 : 1;
    int v = 0;
    if (!*digits || !IsDigits(digits) || !ReadDigits(digits, &v)) {
        Refuse("Expected an Integer Entry between 0 and 999", nullptr, "FORMAT ERROR", true);
        return false;
    }
    *value = sign * v;
    return true;
}

bool CMcduBasePage::GetCostIndex(const char* text, int* value) {
    if (!text || !value) return false;
    int v = 0;
    if (!IsDigits(text) || !ReadDigits(text, &v)) {
        Refuse(kIntegerHelp, nullptr, "FORMAT ERROR", true);
        return false;
    }
    // The limits are exclusive: a value equal to CostIndexMin or CostIndexMax is refused, so
    // limits_ has to hold the numbers just outside the accepted range.
    if (v <= limits_.CostIndexMin || v >= limits_.CostIndexMax) {
        Refuse("Cost Index Entered out of range (0->999)", nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    *value = v;
    return true;
}

bool CMcduBasePage::GetCostIndexEntry(ScratchPadEntry& e) { return GetCostIndex(e.ScratchPad, &e.ParsedInteger); }

// A refusal sets the help text only. Callers that also want a message on the display add their own
// Refuse, as GetSpeedOrMachInteger does.
bool CMcduBasePage::GetDecimal(const char* text, double* value) {
    double v = 0.0;
    if (!text || !value || !IsDecimalText(text) || !ReadNumber(text, &v)) {
        SetHelpText("Expected an decimal Entry, eg 123.4 or 1.23 or 5.0 or 2.323");
        return false;
    }
    *value = v;
    return true;
}

bool CMcduBasePage::GetDecimalEntry(ScratchPadEntry& e) { return GetDecimal(e.ScratchPad, &e.ParsedDecimal); }

bool CMcduBasePage::GetSlashNumber(const char* text, int* value, int limit) {
    if (!text || !*text || !value) return false;
    Text t(text, 12);
    // The first character is skipped without being looked at, so the caller must already know that
    // it is the slash. "/45" with a limit of 90 gives 45.
    const int v = std::atoi(t.s + 1);
    if (v < 0) {
        Refuse("Expected /1 to /90 as entry", nullptr, "FORMAT ERROR", true);
        return false;
    }
    if (v > limit) {
        char help[64];
        FormatText(help, sizeof help, "Expected /1 to /%d as entry", limit);
        Refuse(help, nullptr, "OUT OF RANGE", true);
        return false;
    }
    *value = v;
    return true;
}

bool CMcduBasePage::GetVapp(const char* text, int* value) {
    // Text that IsClr recognises returns false without a message, so it is not reported as a
    // malformed integer.
    if (!text || !value || IsClr(text)) return false;
    int v = 0;
    if (!*text || !IsDigits(text) || !ReadDigits(text, &v)) {
        Refuse(kIntegerHelp, nullptr, nullptr, true);
        return false;
    }
    // The help text shows the entry as typed, with leading zeros, and the cut to 24 characters
    // keeps it within the help buffer.
    Text t(text, 24);
    char help[80];
    if (v < kLowestApproachSpeed || v > kHighestApproachSpeed) {
        FormatText(help, sizeof help,
                   v < kLowestApproachSpeed ? "VAPP entry too low at %s knots" : "VAPP entry too high at %s knots",
                   t.s);
        Refuse(help, nullptr, "OUT OF RANGE", true);
        return false;
    }
    *value = v;
    return true;
}

// Failure is reported as -1 because 0 is a valid course.
int CMcduBasePage::GetRadialOut() {
    if (!GetIntegerEntry(entry_)) {
        FormatError();
        return -1;
    }
    int v = entry_.ParsedInteger;
    // North has two spellings; folding 360 into 0 keeps the result within 0 to 359. GetRadial does
    // not do this and can hand back 360.
    if (v == 360) v = 0;
    if (v < 0 || v > 359) {
        Refuse("Radial Out course setting should be 0 to 360 degrees", nullptr, "ENTRY OUT OF RANGE", true);
        return -1;
    }
    return v;
}

bool CMcduBasePage::GetRadial(const char* text, int* value) {
    if (!text || !value) return false;
    int v = 0;
    if (!IsDigits(text) || !ReadDigits(text, &v)) {
        Text t(text, 24);
        char log[96];
        FormatText(log, sizeof log, "CMcduBasePage::GetRadial->Format Error >%s<", t.s);
        Refuse("Radial entry expected to be 000 - 360, eg 230, 012, 359 ", log, "FORMAT ERROR", false);
        return false;
    }
    if (!CheckRange(0.0, v, 360.0)) return false;
    *value = v;
    return true;
}

// Both ends, 100 and 999, are accepted and decimals are kept, so 450.5 stays 450.5. A minus sign
// already fails the character test.
bool CMcduBasePage::GetCabinRate(const char* text, double* value) {
    if (!text || !*text || !value) return false;
    Text t(text, 24);
    double v = 0.0;
    if (!IsDecimalText(text) || !ReadNumber(t.s, &v)) {
        RefuseWithEntry(t.s, "Cabin Rate expected to be 100 to 999", "FORMAT ERROR", true);
        return false;
    }
    char log[96];
    if (v < 100.0) {
        FormatText(log, sizeof log, "CMcduBasePage::GetCabinRate->Below min %s", t.s);
        Refuse("Cabin Rate entry Min is 100 ft/min", log, "OUT OF RANGE", true);
        return false;
    }
    if (v > 999.0) {
        FormatText(log, sizeof log, "CMcduBasePage::GetCabinRate->Above max %s", t.s);
        Refuse("Cabin Rate entry Max is 999 ft/min", log, "OUT OF RANGE", true);
        return false;
    }
    *value = v;
    return true;
}

// ---- Altitudes and flight levels ------------------------------------------------------------------------

bool CMcduBasePage::GetAltitude(const char* text, double* metres, bool high) {
    if (!text || !metres) return false;
    static constexpr const char* kHelp = "Altitude entry expected to be NNNN, or NNNNN,  eg 1000 or 13000";
    Text t(text, 24);
    char log[96];
    if (!IsDigits(t.s)) {
        FormatText(log, sizeof log, "CMcduBasePage::GetAltitude->Format Error %s", t.s);
        Refuse(kHelp, log, "FORMAT ERROR", true);
        return false;
    }
    const int length = t.Length();
    if (length < 1 || length > 5) {
        FormatText(log, sizeof log, "CMcduBasePage::GetAltitude->Format Error >%s<", t.s);
        Refuse(kHelp, log, "FORMAT ERROR", true);
        return false;
    }
    int feet = 0;
    // The result can be ignored: at this point the text holds one to five digits, which ReadDigits
    // does not refuse.
    ReadDigits(t.s, &feet);
    // The limit applies to the feet as typed, before rounding.
    if (!CheckRange(0.0, feet, high ? 60000.0 : 41001.0)) return false;
    // Rounds to the nearest ten feet with halves going up: 1234 gives 123.9, cut to 123, so 1230;
    // 1235 gives 124.0, so 1240.
    const int rounded = static_cast<int>(feet / 10.0 + 0.5) * 10;
    *metres = rounded * kMetresPerFoot;
    return true;
}

bool CMcduBasePage::GetAltitudeOrNo(const char* text, double* metres) {
    if (!text || !metres) return false;
    // Only the first two characters are compared, so "NONE" also means no altitude and yields 0
    // metres.
    if (std::strncmp(text, "NO", 2) == 0) {
        *metres = 0.0;
        return true;
    }
    double m = 0.0;
    // The altitude goes into a local first, so the caller's value stays unchanged if the 700 ft
    // check below refuses it.
    if (!GetAltitude(text, &m, false)) return false;
    // The feet as typed: the rounding to tens would let 701 pass.
    if (!CheckRange(0.0, std::atof(text), 700.0)) return false;
    *metres = m;
    return true;
}

bool CMcduBasePage::GetFlightLevel(const char* text, double* metres) {
    if (!text || !*text || !metres) return false;
    static constexpr const char* kHelp = "Flight Level entry expected to be FLNNN, or NNN,  eg FL240, 240 or FL320";
    Text t(text, 24);
    char log[96];
    // This checks characters, not their order. "F240" gets past it but is refused below, because
    // without the full prefix its F is left among the digits.
    if (!OnlyOf(t.s, "FL0123456789")) {
        FormatText(log, sizeof log, "CMcduBasePage::GetFlightLevel->Format Error %s", t.s);
        Refuse(kHelp, log, "FORMAT ERROR", false);
        return false;
    }
    const bool prefixed = std::strncmp(t.s, "FL", 2) == 0;
    const char* digits = prefixed ? t.s + 2 : t.s;
    const int length = static_cast<int>(std::strlen(digits));
    if (length < 1 || length > 5 || !IsDigits(digits)) {
        FormatText(log, sizeof log, "CMcduBasePage::GetFlightLevel->Format Error %s", t.s);
        Refuse(kHelp, log, "FORMAT ERROR", true);
        return false;
    }
    int number = 0;
    ReadDigits(digits, &number);
    // Four or five digits without a prefix are feet, and everything else is hundreds of feet:
    // "240" and "FL240" give 24000, and so does "24000". "FL24000" becomes 2400000 and fails the
    // maximum.
    const int feet = !prefixed && length >= 4 ? number : number * 100;
    if (feet > kHighestFlightLevelFeet) {
        FormatText(log, sizeof log, "CMcduBasePage::GetFlightLevel->Above Max FL %s", t.s);
        Refuse("Flight Level entry Max is FL410", log, "OUT OF RANGE", true);
        return false;
    }
    // FL040 as the refusal says (not 4999 ft).
    if (feet < kLowestFlightLevelFeet) {
        FormatText(log, sizeof log, "CMcduBasePage::GetFlightLevel->below Min FL %s", t.s);
        Refuse("Flight Level entry Min is FL040", log, "OUT OF RANGE", true);
        return false;
    }
    *metres = feet * kMetresPerFoot;
    return true;
}

bool CMcduBasePage::GetFlightLevelEntry(ScratchPadEntry& e) { return GetFlightLevel(e.ScratchPad, &e.ParsedDecimal); }

// Reads "/" with an optional + or - and then a level or feet, for example "/+FL100" for at or
// above 10000 ft. The two flags are written before the number is checked, so they mean something
// only when the result is true; Altitude is written last.
bool CMcduBasePage::GetConstraintAltitude(AltitudeConstraint& c) {
    if (!c.Entry) return false;
    Text t(c.Entry->ScratchPad, 9);
    if (t.s[0] != '/') return false;
    const char* p = t.s + 1;
    c.AtOrAbove = c.AtOrBelow = 0;
    if (*p == '+') {
        c.AtOrAbove = 1;
        ++p;
    } else if (*p == '-') {
        c.AtOrBelow = 1;
        ++p;
    }
    double metres = 0.0;
    if (const char* f = std::strchr(p, 'F')) {
        if (!GetFlightLevel(f, &metres)) return false;
    } else {
        const int length = static_cast<int>(std::strlen(p));
        if (length < 3) return false;
        int value = 0;
        if (!GetInteger(p, &value)) return false;
        // Three digits are a flight level, so "/240" gives 24000 ft. Longer numbers are feet cut
        // down to tens, not rounded as in GetAltitude: 12345 gives 12340.
        const int feet = length == 3 ? value * 100 : value / 10 * 10;
        metres = feet * kMetresPerFoot;
    }
    if (metres > kHighestAltitudeEntry) {
        Refuse("Altitude entry above max alt (40000.0)", nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    c.Altitude = metres;
    return true;
}

// ---- Speeds ------------------------------------------------------------------------------------------------

bool CMcduBasePage::GetSpeedOrMach(const char* text, double* value) {
    if (!text || !value) return false;
    // The length is taken from the full text because the copy below keeps only three characters.
    // Without it "2500" would be read as 250 knots.
    const int fullLength = static_cast<int>(strnlen(text, 26));
    Text t(text, 3);
    if (t.s[0] == '.') {
        double mach = 0.0;
        if (!IsDecimalText(t.s) || !ReadNumber(t.s, &mach)) {
            char help[96];
            FormatText(help, sizeof help, "Unable to decipher %s as a speed or Mach", t.s);
            Refuse(help, nullptr, "FORMAT ERROR", true);
            return false;
        }
        // The bounds lie slightly outside 0.15 and 0.82 so that these two entries pass in spite of
        // binary rounding.
        if (fullLength < 2 || fullLength > 4 || !(mach > 0.14999 && mach < 0.820001)) {
            Refuse("Mach entry invalid, expect .N or .NN between 0.15 and 0.82", nullptr, "ENTRY OUT OF RANGE", true);
            return false;
        }
        *value = mach;
        return true;
    }
    if (!IsDigits(t.s)) {
        char help[96];
        FormatText(help, sizeof help, "Unable to decipher %s as a speed or Mach", t.s);
        Refuse(help, nullptr, "FORMAT ERROR", true);
        return false;
    }
    int knots = 0;
    // The length test comes first, so GetInteger runs only for three characters. Accepted speeds
    // are 101 to 349 knots, and the caller receives them in metres per second, while a Mach number
    // is handed over as it is.
    if (fullLength != 3 || !GetInteger(t.s, &knots) || knots < 101 || knots > 349) {
        Refuse("Speed entry invalid, expect NNN between 100 and 350", nullptr, "ENTRY OUT OF RANGE", true);
        return false;
    }
    *value = knots * kMetresPerSecondPerKnot;
    return true;
}

// Splits "250/FL100" at the slash and lets the two single parsers judge the halves. speed is
// written only after both have accepted, and a refusal of either also calls
// SetScratchPadStateClear.
bool CMcduBasePage::GetSpeedAltitude(const char* text, double* speed, AltitudeConstraint& c) {
    if (!text || !speed) return false;
    Text t(text, 24);
    char* slash = std::strchr(t.s, '/');
    if (!slash) return false;
    char speedText[4];
    CopyText(speedText, t.s, static_cast<int>(slash - t.s) + 1 < 4 ? static_cast<int>(slash - t.s) + 1 : 4);
    double s = 0.0;
    if (!GetSpeedOrMach(speedText, &s)) {
        SetScratchPadStateClear();
        return false;
    }
    ScratchPadEntry altitude{};
    CopyText(altitude.ScratchPad, slash, 7);
    altitude.HasScratchEntry = 1;
    // GetConstraintAltitude reads its text through c.Entry, so the local entry is lent to it for
    // one call. The old pointer must be restored before any return, or c would keep the address of
    // a dead local.
    ScratchPadEntry* kept = c.Entry;
    c.Entry = &altitude;
    const bool ok = GetConstraintAltitude(c);
    c.Entry = kept;
    if (!ok) {
        SetScratchPadStateClear();
        return false;
    }
    *speed = s;
    return true;
}

// One integer carries both kinds: knots as they are, 100 to 350, and Mach in thousandths, 400 to
// 861. The ranges do not overlap, so the value itself tells them apart; ".5" gives 500.
bool CMcduBasePage::GetSpeedOrMachInteger(const char* text, int* value) {
    if (!text || !*text || !value) return false;
    if (std::strchr(text, '.')) {
        double mach = 0.0;
        static constexpr const char* kHelp = "Speed entry invalid, expect .NN between 0.4 and 0.82";
        if (!GetDecimal(text, &mach)) {
            Refuse(kHelp, nullptr, "FORMAT ERROR", true);
            return false;
        }
        if (mach < 0.4 || mach > 0.861) {
            Refuse(kHelp, nullptr, "ENTRY OUT OF RANGE", true);
            return false;
        }
        *value = static_cast<int>(mach * 1000.0);
        return true;
    }
    static constexpr const char* kHelp = "Speed entry invalid, expect NNN between 100 and 350";
    int knots = 0;
    if (!GetInteger(text, &knots)) {
        Refuse(kHelp, nullptr, "FORMAT ERROR", false);
        return false;
    }
    if (knots < 100 || knots > 350) {
        Refuse(kHelp, nullptr, "ENTRY OUT OF RANGE", false);
        return false;
    }
    *value = knots;
    return true;
}

bool CMcduBasePage::EnterSpeedAltConstraint(int slot) {
    if (!route_ || !entry_.HasScratchEntry) return false;
    AltitudeConstraint c{&entry_, 0.0, 0, 0};
    // This must come before the HasSlash test, since "/FL100" contains a slash too but has no
    // speed part.
    if (StartsWithSlash(entry_.ScratchPad)) {
        if (!GetConstraintAltitude(c)) return false;
        route_->SetTgtAltConstraint(slot, c.Altitude, c.AtOrAbove != 0, c.AtOrBelow != 0);
        return true;
    }
    double speed = 0.0;
    if (!HasSlash(entry_.ScratchPad)) {
        if (!GetSpeedOrMach(entry_.ScratchPad, &speed)) return false;
        route_->UpdateTgtSpd(slot, speed);
        return true;
    }
    // Both halves are parsed before the route is touched, so "250/" changes neither speed nor
    // altitude.
    if (!GetSpeedAltitude(entry_.ScratchPad, &speed, c)) return false;
    route_->SetTgtAltConstraint(slot, c.Altitude, c.AtOrAbove != 0, c.AtOrBelow != 0);
    route_->UpdateTgtSpd(slot, speed);
    return true;
}
