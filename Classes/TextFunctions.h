#pragma once
// Free functions on zero-terminated 8-bit texts: bounded copies and prints,
// editing in place, field splitting, the program folder and the display
// formats of positions and times.
//
// Buffer sizes (n) count the whole buffer, terminator included. Every function
// that writes into a buffer stays inside the size it is given and leaves a
// terminated text. Functions that take no size have an array form that takes
// the size from the array, and a form with the size after the destination.
// Numbers are always formatted in the "C" locale.
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#if defined(__GNUC__)
#define KT_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define KT_PRINTF_FORMAT(f, a)
#endif

// ---- Bounded copy and print -------------------------------------------------

// Copies at most n-1 characters, fills the rest of the n places with zeros and
// terminates at n-1. Null destination or source, or n < 1: writes nothing,
// gives null. Otherwise gives the destination.
char* CopyText(char* destination, const char* source, int n);

// Clears the n places and prints into them. Result: the formatted length r
// when r < n; n when the text had exactly n characters; -1 when it had more
// (the text is cut to n-1 characters in both cases). Null destination or
// n < 1: 0, nothing written.
int FormatText(char* destination, int n, const char* format, ...) KT_PRINTF_FORMAT(3, 4);
int FormatTextV(char* destination, int n, const char* format, va_list args);

// As FormatText without clearing the places behind the text.
int FormatTextNoClear(char* destination, int n, const char* format, ...) KT_PRINTF_FORMAT(3, 4);

// Copies exactly n places: the source's characters, zero-filled when it is
// shorter; a source of n or more characters is cut to n-1 and terminated at
// n-1. Null arguments or n < 1: null.
char* CopyChars(char* destination, const char* source, int n);

// "% 10.<d>f" of the value with 0..4 decimals (5 for any other count) in one
// buffer of 256 characters that every caller shares; the next call overwrites it.
char* FormatFixed(double value, int decimals);

// ---- Editing in place (each gives its text; null for a null text) -----------

char* CutAtNewLine(char* text);
char* CutAtChar(char* text, char ch);
char* CutTrailingTab(char* text);
char* SkipLeadingBlanks(char* text);
const char* SkipLeadingBlanks(const char* text);
char* TrimTrailingBlanks(char* text);
char* RemoveBlanks(char* text);
char* RemoveChar(char* text, char ch);
char* TabsToBlanks(char* text);
char* ReplaceChar(char* text, char from, char to);
char* ReplaceWithUnderscore(char* text, char ch);
char* CollapseRepeatedChar(char* text, char ch);
char* CollapseTabs(char* text);

// The source up to a trailing newline (which is dropped), with a blank
// inserted before every ch, into the n places of the destination (at most
// 4,999 characters, and at most n-1). Null source or destination: null.
char* InsertBlankBefore(char* destination, int n, const char* source, char ch);
template <size_t N>
inline char* InsertBlankBefore(char (&destination)[N], const char* source, char ch) {
    return InsertBlankBefore(destination, static_cast<int>(N), source, ch);
}

// The source without the first occurrence of find (the whole source when find
// does not occur), into the n places of the destination. The source is not
// changed and may be the destination. Null arguments: nothing done, null.
char* RemoveTextOnce(const char* source, char* destination, int n, const char* find);
template <size_t N>
inline char* RemoveTextOnce(const char* source, char (&destination)[N], const char* find) {
    return RemoveTextOnce(source, destination, static_cast<int>(N), find);
}

// The source with every occurrence of find replaced by replace, into the n
// places of the destination (at most 4,999 characters). The source is not
// changed and may be the destination. Null arguments or an empty find:
// nothing done, null.
char* ReplaceAll(const char* source, char* destination, int n, const char* find, const char* replace);
template <size_t N>
inline char* ReplaceAll(const char* source, char (&destination)[N], const char* find, const char* replace) {
    return ReplaceAll(source, destination, static_cast<int>(N), find, replace);
}

// ---- Tests and conversions --------------------------------------------------

bool IsEmptyText(const char* text);       // false for null
bool TextLengthIsZero(const char* text);  // false for null
// Removes all blanks in place; true when nothing remains, otherwise cuts the
// text at its first newline and gives false. False for null or empty.
bool IsBlankLine(char* text);
// Equal after all blanks are removed (at most 999 characters of each); case matters.
bool EqualIgnoringBlanks(const char* a, const char* b);
bool ContainsAnyOf(const char* text, const char* set);
int DigitValue(char ch);                       // 0..9, else -1
int64_t HexTextToNumber(const char* text);     // 0 for null, -1 beyond 18 characters
int32_t TextToCode(const char* text);          // "EGLL" -> 1162300492; -1 for null
bool IsUpperLetter(char ch);
bool IsLowerLetter(char ch);
char ToLowerLetter(char ch);
char ToUpperLetter(char ch);
char SwapLetterCase(char ch);
char BoolLetter(bool b);  // 'T' or 'F'
int MaxTextLength();      // 1024

// ---- Field splitting --------------------------------------------------------
// The splitters cut the text in place and store pointers into it. fieldCount
// is the number of entries of the caller's array; no entry beyond it is ever
// written. The array forms take the count from the array.

// Tokens separated by runs of delimiter characters (no empty tokens); the
// entry after the last token is null. Result: the number of tokens (0, with a
// null entry 0, for a null text or one without tokens). With more tokens than
// fieldCount-1, acts as SplitFields with max fieldCount-1.
int SplitTokens(char* text, const char* delimiters, char** fields, int fieldCount);
template <size_t N>
inline int SplitTokens(char* text, const char* delimiters, char* (&fields)[N]) {
    return SplitTokens(text, delimiters, fields, static_cast<int>(N));
}

// As SplitTokens, taking at most max tokens (max is further limited to
// fieldCount-1). Entry max then holds the next token, or null when there is
// none; the text behind it is not split further.
int SplitFields(char* text, const char* delimiters, char** fields, int max, int fieldCount);
template <size_t N>
inline int SplitFields(char* text, const char* delimiters, char* (&fields)[N], int max) {
    return SplitFields(text, delimiters, fields, max, static_cast<int>(N));
}

// Splits at the first character of the separator text, keeping empty fields;
// entry 0 is the text. At most max separators are used (max is further
// limited to fieldCount-1); the rest stays in the last field. Result: the
// number of fields. A null text or separator gives 0.
int SplitAtChar(char* text, const char* separator, char** fields, int max, int fieldCount);
template <size_t N>
inline int SplitAtChar(char* text, const char* separator, char* (&fields)[N], int max) {
    return SplitAtChar(text, separator, fields, max, static_cast<int>(N));
}

// SplitAtChar with as many separators as the array allows.
int SplitAtCharAll(char* text, const char* separator, char** fields, int fieldCount);
template <size_t N>
inline int SplitAtCharAll(char* text, const char* separator, char* (&fields)[N]) {
    return SplitAtCharAll(text, separator, fields, static_cast<int>(N));
}

// ---- Files and the program folder -------------------------------------------

// Ends the path behind its last '\\' or '/', which leaves the folder with its
// separator; a path without either is unchanged.
char* CutFileName(char* path);

// The folder of the running program, with a trailing '/', into n places.
// Null when the destination is null or the program's file name is unknown
// (the destination then holds an empty text).
char* GetProgramFolder(char* destination, int n);

// ---- Display formats --------------------------------------------------------
// axis: 0 latitude (N/S), 1 longitude (E/W). Each gives the destination.

// "N051:30:00": degrees, minutes and seconds, the seconds rounded (carried
// into the minutes and degrees). Any axis but 0 or 1 gives the letter '?'.
char* FormatLatLonDms(char* destination, int n, double degrees, int axis);
char* FormatLatLonDmsRad(char* destination, int n, double radians, int axis);
char* FormatDmsArcSeconds(char* destination, int n, double arcSeconds, bool isLatitude);

// "5130.0N" / "00015.0W", written over 10 places (or n when smaller),
// zero-filled behind the text. Values outside -360..360 or not a number give
// an empty text.
char* FormatLatLonDdmm(char* destination, int n, double degrees, int axis);
// "51^30.0N" ('^' is the degree sign of the MCDU font).
char* FormatLatLonDegSymbol(char* destination, int n, double degrees, int axis);
// "51N" / "000W", 10 places.
char* FormatLatLonWholeDegrees(char* destination, int n, double degrees, int axis);
// "N5130.0" / "W00015.0", 10 places.
char* FormatLatLonHemisphereFirst(char* destination, int n, double degrees, bool isLatitude);

// "+001:30:00" from seconds, all parts truncated.
char* FormatSignedTime(char* destination, int n, double seconds);
// "01:30" from minutes.
char* FormatHoursMinutes(char* destination, int n, double minutes);
// "    1: 30: 0.00000" from seconds.
char* FormatHms(char* destination, int n, double seconds);
// " +51:30.000" from seconds of arc.
char* FormatDegreesMinutes(char* destination, int n, double arcSeconds);
// "hh:mm" of a calendar time (seconds since 1970) in UTC; "xx:xx" when it
// cannot be converted. Needs 6 places.
char* FormatUtcTime(char* destination, int n, long long time);

template <size_t N>
inline char* FormatLatLonDms(char (&destination)[N], double degrees, int axis) {
    return FormatLatLonDms(destination, static_cast<int>(N), degrees, axis);
}
template <size_t N>
inline char* FormatLatLonDmsRad(char (&destination)[N], double radians, int axis) {
    return FormatLatLonDmsRad(destination, static_cast<int>(N), radians, axis);
}
template <size_t N>
inline char* FormatDmsArcSeconds(char (&destination)[N], double arcSeconds, bool isLatitude) {
    return FormatDmsArcSeconds(destination, static_cast<int>(N), arcSeconds, isLatitude);
}
template <size_t N>
inline char* FormatLatLonDdmm(char (&destination)[N], double degrees, int axis) {
    return FormatLatLonDdmm(destination, static_cast<int>(N), degrees, axis);
}
template <size_t N>
inline char* FormatLatLonWholeDegrees(char (&destination)[N], double degrees, int axis) {
    return FormatLatLonWholeDegrees(destination, static_cast<int>(N), degrees, axis);
}
template <size_t N>
inline char* FormatLatLonHemisphereFirst(char (&destination)[N], double degrees, bool isLatitude) {
    return FormatLatLonHemisphereFirst(destination, static_cast<int>(N), degrees, isLatitude);
}
template <size_t N>
inline char* FormatSignedTime(char (&destination)[N], double seconds) {
    return FormatSignedTime(destination, static_cast<int>(N), seconds);
}
template <size_t N>
inline char* FormatHms(char (&destination)[N], double seconds) {
    return FormatHms(destination, static_cast<int>(N), seconds);
}
template <size_t N>
inline char* FormatDegreesMinutes(char (&destination)[N], double arcSeconds) {
    return FormatDegreesMinutes(destination, static_cast<int>(N), arcSeconds);
}
template <size_t N>
inline char* FormatUtcTime(char (&destination)[N], long long time) {
    return FormatUtcTime(destination, static_cast<int>(N), time);
}

// ---- Configuration control --------------------------------------------------

// Registers the module's source idents under "Text Functions ".
void RegisterTextFunctions();
