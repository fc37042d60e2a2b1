/*
 * Copies, prints, edits and tests zero-terminated texts, mostly in buffers whose size the caller
 * states. CopyText bounds and terminates the result of the functions that first build their text
 * in a work buffer. FormatTextV clears the destination, tries two shortcuts and falls back to
 * vsnprintf when neither applies. The in-place editors only shorten a text or exchange characters,
 * so they need no size. The one buffer kept between calls is the one inside FormatFixed.
 */
#include "TextFunctions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "CLocale.h"

namespace {

constexpr int kMaxTextLength = 1024;
constexpr int kLongWorkSize = 5000;
constexpr int kCompareLength = 999;

// Appends to a bounded buffer; what does not fit is dropped, the text stays terminated.
class BoundedText {
public:
    // The terminator is written at once, so size must be at least 1.
    BoundedText(char* buffer, int size) : buffer_(buffer), size_(size), length_(0) { buffer_[0] = '\0'; }
    void Append(const char* text, size_t count) {
        // length_ never passes size_ - 1, so the room cannot go negative; one place stays kept for
        // the terminator.
        size_t room = static_cast<size_t>(size_ - 1 - length_);
        if (count > room) count = room;
        std::memcpy(buffer_ + length_, text, count);
        length_ += static_cast<int>(count);
        buffer_[length_] = '\0';
    }
    void Append(char ch) { Append(&ch, 1); }

private:
    char* buffer_;
    int size_;
    int length_;
};

// r is the length before any cut. With n = 8, r = 7 gives 7, r = 8 gives 8 and r = 9 gives -1.
int FormatResult(int r, int n) {
    if (r < 0) return -1;
    if (r < n) return r;
    return r == n ? n : -1;
}

// A text around one fixed-point conversion of a double ("% 6.3f",
// "FRAME... % 8.5f"), as the timings and many figures of the model are written
// at every step: the printer's conversion, with its change of locale, costs
// several times the rest. The digits are the printer's own: both round the
// exact binary value to the precision. Other flags than a blank, a plus or a
// zero fill, a width or precision given as an argument, any other conversion
// and a value that is not finite are left to the printer (false).
bool FormatFixedPoint(char* destination, int n, const char* format, va_list args, int& result) {
    // Only the first percent sign is looked at; "%%" fails at the test for 'f' below and goes to
    // the printer.
    const char* percent = std::strchr(format, '%');
    if (!percent) return false;
    const char* c = percent + 1;
    bool space = false, plus = false, zero = false;
    for (;; ++c) {
        if (*c == ' ')
            space = true;
        else if (*c == '+')
            plus = true;
        else if (*c == '0')
            zero = true;
        else
            break;
    }
    // Two digits at most: a longer width or precision is the printer's.
    auto number = [&c](int& value) {
        // Starting from 0 makes "%.f" mean no decimals, as the printer takes it; without a point
        // the precision keeps its 6.
        value = 0;
        for (int digits = 0; *c >= '0' && *c <= '9'; ++c) {
            if (++digits > 2) return false;
            value = value * 10 + (*c - '0');
        }
        return true;
    };
    int width = 0, precision = 6;
    if (!number(width)) return false;
    if (*c == '.') {
        ++c;
        if (!number(precision)) return false;
    }
    // An 'l' before 'f' changes nothing for the printer either: the argument is a double.
    if (*c == 'l') ++c;
    if (*c != 'f') return false;
    const char* suffix = c + 1;
    if (std::strchr(suffix, '%')) return false;

    // Reads from a copy, because after a false result the caller hands args to vsnprintf, which
    // must still find the first argument.
    va_list copy;
    va_copy(copy, args);
    const double value = va_arg(copy, double);
    va_end(copy);
    if (!std::isfinite(value)) return false;
    char digits[400];
    // One place stays free in front for a sign, since to_chars writes a minus but never a plus or
    // a blank.
    char* body = digits + 1;
    const std::to_chars_result r = std::to_chars(body, digits + sizeof digits, value, std::chars_format::fixed, precision);
    // The largest doubles have 309 digits before the point; with a high precision they outgrow the
    // buffer and the printer takes over.
    if (r.ec != std::errc()) return false;
    // A plus wins over a blank, as in the printer. Testing the sign bit instead of value < 0 keeps
    // a second sign away from "-0.000".
    if (!std::signbit(value) && (plus || space)) *--body = plus ? '+' : ' ';
    const std::size_t bodyLength = static_cast<std::size_t>(r.ptr - body);
    // "% 10.2f" of 3.14159 has the body " 3.14" of 5 characters, so 5 fill characters go before
    // it.
    const std::size_t pad = static_cast<std::size_t>(width) > bodyLength ? static_cast<std::size_t>(width) - bodyLength : 0;
    const std::size_t prefixLength = static_cast<std::size_t>(percent - format);
    const std::size_t suffixLength = std::strlen(suffix);
    const std::size_t total = prefixLength + pad + bodyLength + suffixLength;
    if (total > static_cast<std::size_t>(INT_MAX)) return false;
    // A zero fill goes between the sign and the digits, blanks before both.
    const std::size_t signLength = zero && (*body == '-' || *body == '+' || *body == ' ') ? 1 : 0;
    // The destination is first touched here, so every false return above leaves it as the caller
    // prepared it.
    BoundedText text(destination, n);
    text.Append(format, prefixLength);
    // "%+07.2f" of 3.5 has the body "+3.50" and a pad of 2: sign, two zeros, then the rest give
    // "+003.50". Without zero fill signLength is 0 and the whole body follows the blanks.
    text.Append(body, signLength);
    for (std::size_t i = 0; i < pad; ++i) text.Append(zero ? '0' : ' ');
    text.Append(body + signLength, bodyLength - signLength);
    text.Append(suffix, suffixLength);
    // total counts the uncut text, so the result tells the caller about characters that
    // BoundedText dropped.
    result = FormatResult(static_cast<int>(total), n);
    return true;
}

}  // namespace

// ---- Bounded copy and print -------------------------------------------------

char* CopyText(char* destination, const char* source, int n) {
    if (!destination || !source || n < 1) return nullptr;
    size_t size = static_cast<size_t>(n);
    // Reads at most n characters, so a source without a terminator within them is not read
    // further.
    size_t length = strnlen(source, size);
    std::memmove(destination, source, length);  // source and destination may overlap
    // Must follow the move: when the texts overlap, the fill may cover characters of the source.
    if (length < size) std::memset(destination + length, 0, size - length);
    // Matters when the source has n or more characters: "ABCDE" with n = 4 becomes "ABC".
    destination[size - 1] = '\0';
    return destination;
}

int FormatTextV(char* destination, int n, const char* format, va_list args) {
    if (!destination || n < 1) return 0;
    // No argument may point into the destination, because it is already cleared when the arguments
    // are read. The shortcut for "%s" also takes its terminator from this clearing.
    std::memset(destination, 0, static_cast<size_t>(n));
    if (!format) return 0;
    // A text alone (many cells of the block are filled so at every step):
    // copied as the printer would, without it and its change of locale.
    if (format[0] == '%' && format[1] == 's' && format[2] == '\0') {
        va_list copy;
        va_copy(copy, args);
        const char* text = va_arg(copy, const char*);
        va_end(copy);
        // A null text is left to vsnprintf, as is one whose length does not fit an int.
        if (text) {
            const std::size_t length = std::strlen(text);
            if (length <= static_cast<std::size_t>(INT_MAX)) {
                std::memcpy(destination, text, std::min(length, static_cast<std::size_t>(n) - 1));
                return FormatResult(static_cast<int>(length), n);
            }
        }
    }
    if (int result = 0; FormatFixedPoint(destination, n, format, args, result)) return result;
    platform::ScopedCLocale cLocale;
    int r = std::vsnprintf(destination, static_cast<size_t>(n), format, args);
    // After a failed print the content is not defined, so it is replaced by an empty text; the
    // result is then -1.
    if (r < 0) destination[0] = '\0';
    return FormatResult(r, n);
}

int FormatText(char* destination, int n, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = FormatTextV(destination, n, format, args);
    va_end(args);
    return result;
}

// Calls vsnprintf itself instead of FormatTextV, which would clear all n places first. The
// shortcuts are not used here, so each call takes the full print.
int FormatTextNoClear(char* destination, int n, const char* format, ...) {
    if (!destination || n < 1) return 0;
    if (!format) {
        destination[0] = '\0';
        return 0;
    }
    va_list args;
    va_start(args, format);
    int r;
    {
        platform::ScopedCLocale cLocale;
        r = std::vsnprintf(destination, static_cast<size_t>(n), format, args);
    }
    va_end(args);
    if (r < 0) destination[0] = '\0';
    return FormatResult(r, n);
}

char* CopyChars(char* destination, const char* source, int n) { return CopyText(destination, source, n); }

char* FormatFixed(double value, int decimals) {
    static char buffer[256];
    static const char* const kFormats[] = {"% 10.0f", "% 10.1f", "% 10.2f", "% 10.3f", "% 10.4f"};
    const char* format = (decimals >= 0 && decimals <= 4) ? kFormats[decimals] : "% 10.5f";
    // 3.14159 with 2 decimals gives "3.14" behind six blanks. A longer number widens the text
    // beyond 10 characters.
    FormatText(buffer, static_cast<int>(sizeof(buffer)), format, value);
    return buffer;
}

// ---- Editing in place -------------------------------------------------------

char* CutAtNewLine(char* text) { return CutAtChar(text, '\n'); }

// A ch of '\0' finds the terminator itself and leaves the text as it was.
char* CutAtChar(char* text, char ch) {
    if (!text) return nullptr;
    if (char* p = std::strchr(text, ch)) *p = '\0';
    return text;
}

// Takes off one tab only: "A\t\t" becomes "A\t".
char* CutTrailingTab(char* text) {
    if (!text) return nullptr;
    size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\t') text[length - 1] = '\0';
    return text;
}

// Moves the pointer, not the characters. The result points into the text, so a caller that must
// release the buffer has to keep the original pointer.
char* SkipLeadingBlanks(char* text) {
    if (!text) return nullptr;
    while (*text == ' ') ++text;
    return text;
}

const char* SkipLeadingBlanks(const char* text) {
    if (!text) return nullptr;
    while (*text == ' ') ++text;
    return text;
}

char* TrimTrailingBlanks(char* text) {
    if (!text) return nullptr;
    // The test of length in the loop below stops a text of blanks alone at its start; it ends up
    // empty.
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
    return text;
}

char* RemoveChar(char* text, char ch) {
    if (!text) return nullptr;
    if (ch == '\0') return text;
    // out never runs ahead of in, so each character is read before its place is overwritten.
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (*in != ch) *out++ = *in;
    *out = '\0';
    return text;
}

char* RemoveBlanks(char* text) { return RemoveChar(text, ' '); }

char* ReplaceChar(char* text, char from, char to) {
    if (!text) return nullptr;
    if (from == '\0') return text;
    // The end is fixed beforehand, so a to of '\0' still replaces every match and not just the
    // first.
    char* end = text + std::strlen(text);
    for (char* p = text; p < end; ++p)
        if (*p == from) *p = to;
    return text;
}

char* TabsToBlanks(char* text) { return ReplaceChar(text, '\t', ' '); }

char* ReplaceWithUnderscore(char* text, char ch) { return ReplaceChar(text, ch, '_'); }

char* CollapseRepeatedChar(char* text, char ch) {
    if (!text) return nullptr;
    if (ch == '\0') return text;
    char* out = text;
    for (const char* in = text; *in; ++in) {
        // Compares with the last character written, not the last one read: "A\t\t\tB" becomes
        // "A\tB". The test out > text keeps out[-1] inside the buffer.
        if (*in == ch && out > text && out[-1] == ch) continue;
        *out++ = *in;
    }
    *out = '\0';
    return text;
}

char* CollapseTabs(char* text) { return CollapseRepeatedChar(text, '\t'); }

char* InsertBlankBefore(char* destination, int n, const char* source, char ch) {
    if (!destination || !source || n < 1) return nullptr;
    size_t length = std::strlen(source);
    // A line read from a file ends with "\n" (or "\r\n" when it came from Windows).
    if (length > 0 && source[length - 1] == '\n') {
        --length;
        if (length > 0 && source[length - 1] == '\r') --length;
    }
    // The text grows, so it is built aside; written directly, a destination that is also the
    // source would lose characters not yet read. "A/B\r\n" with '/' gives "A /B".
    char work[kLongWorkSize];
    BoundedText out(work, kLongWorkSize);
    for (size_t i = 0; i < length; ++i) {
        if (source[i] == ch) out.Append(' ');
        out.Append(source[i]);
    }
    return CopyText(destination, work, n);
}

char* RemoveTextOnce(const char* source, char* destination, int n, const char* find) {
    if (!source || !destination || !find || n < 1) return nullptr;
    size_t findLength = std::strlen(find);
    // strstr would find an empty text at the very start, so an empty find counts as not found.
    const char* hit = findLength > 0 ? std::strstr(source, find) : nullptr;
    if (!hit) {
        if (source != destination) CopyText(destination, source, n);
        else destination[n - 1] = '\0';
        return destination;
    }
    size_t head = static_cast<size_t>(hit - source);
    const char* tail = hit + findLength;
    size_t tailLength = std::strlen(tail);
    size_t size = static_cast<size_t>(n);
    // Head first, then the tail moved behind it (memmove: source may be the destination).
    size_t headCopy = head < size - 1 ? head : size - 1;
    // In place, the head already stands where it belongs.
    if (source != destination) std::memmove(destination, source, headCopy);
    // Removing "CD" from "ABCDEF" with n = 4 keeps a head of 2 and has room for 1 character of the
    // tail: "ABE".
    size_t tailCopy = tailLength < size - 1 - headCopy ? tailLength : size - 1 - headCopy;
    std::memmove(destination + headCopy, tail, tailCopy);
    // Places behind the terminator keep their old content, whereas CopyText above fills them with
    // zeros.
    destination[headCopy + tailCopy] = '\0';
    return destination;
}

char* ReplaceAll(const char* source, char* destination, int n, const char* find, const char* replace) {
    // An empty find would match at p again and again without moving on, so it is refused.
    if (!source || !destination || !find || !replace || n < 1 || *find == '\0') return nullptr;
    size_t findLength = std::strlen(find);
    size_t replaceLength = std::strlen(replace);
    char work[kLongWorkSize];
    BoundedText out(work, kLongWorkSize);
    const char* p = source;
    while (const char* hit = std::strstr(p, find)) {
        out.Append(p, static_cast<size_t>(hit - p));
        out.Append(replace, replaceLength);
        // The search goes on in the source behind the hit, so inserted text is not searched: "-"
        // replaced by "--" turns "A-B" into "A--B" and ends.
        p = hit + findLength;
    }
    out.Append(p, std::strlen(p));
    return CopyText(destination, work, n);
}

// ---- Tests and conversions --------------------------------------------------

bool IsEmptyText(const char* text) { return text && *text == '\0'; }

bool TextLengthIsZero(const char* text) { return text && *text == '\0'; }

bool IsBlankLine(char* text) {
    if (!text || *text == '\0') return false;
    RemoveBlanks(text);
    if (*text == '\0') return true;
    // Comes after the test, so "  \n" gives false and leaves an empty text.
    CutAtNewLine(text);
    return false;
}

bool EqualIgnoringBlanks(const char* a, const char* b) {
    if (!a || !b) return false;
    // Works on copies because RemoveBlanks edits in place. The limit applies before blanks are
    // removed, so they count towards it.
    char left[kCompareLength + 1];
    char right[kCompareLength + 1];
    CopyText(left, a, kCompareLength + 1);
    CopyText(right, b, kCompareLength + 1);
    RemoveBlanks(left);
    RemoveBlanks(right);
    return std::strcmp(left, right) == 0;
}

bool ContainsAnyOf(const char* text, const char* set) {
    if (!text || !set) return false;
    // The length leaves out the terminator, and characters of the set beyond the first 1023 are
    // not looked for.
    size_t setLength = strnlen(set, kMaxTextLength - 1);
    for (const char* p = text; *p; ++p)
        if (std::memchr(set, *p, setLength)) return true;
    return false;
}

int DigitValue(char ch) { return (ch >= '0' && ch <= '9') ? ch - '0' : -1; }

int64_t HexTextToNumber(const char* text) {
    if (!text) return 0;
    // Looking at 19 characters is enough to tell a text that is too long; 18 hold "0x" and 16
    // digits, which fill 64 bits.
    size_t length = strnlen(text, 19);
    if (length > 18) return -1;
    const char* start = text;
    if (const char* prefix = std::strstr(text, "0x")) start = prefix + 2;
    uint64_t result = 0;
    uint64_t weight = 1;  // 16^k, exact while it fits (18 characters at most)
    // Runs from the last digit to the first: "0x1F" gives 15 * 1 + 1 * 16 = 31. Other characters
    // are skipped without raising the weight, so "1 F" is 31 too.
    for (const char* p = text + length; p > start;) {
        char ch = *--p;
        int digit;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        else if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        else continue;
        result += static_cast<uint64_t>(digit) * weight;
        // After 16 digits the weight wraps to 0, so further leading digits add nothing.
        weight *= 16;
    }
    return static_cast<int64_t>(result);
}

int32_t TextToCode(const char* text) {
    if (!text) return -1;
    static const uint32_t kWeights[] = {16777216u, 65536u, 256u, 1u};
    uint32_t code = 0;
    for (int i = 0; text[i]; ++i) {
        // Bytes from 128 up count as negative whether or not plain char is signed; the sum is
        // unsigned, so its wrap is well defined.
        int32_t ch = static_cast<signed char>(text[i]);
        // The first character fills the highest byte, so "A" alone gives 65 * 16777216. From the
        // fifth on, characters are added with weight 1.
        code += static_cast<uint32_t>(ch) * (i < 4 ? kWeights[i] : 1u);
    }
    return static_cast<int32_t>(code);
}

// The letter tests and case changes know only A to Z and a to z, whatever the locale; other
// characters pass unchanged.
bool IsUpperLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

bool IsLowerLetter(char ch) { return ch >= 'a' && ch <= 'z'; }

char ToLowerLetter(char ch) { return IsUpperLetter(ch) ? static_cast<char>(ch - 'A' + 'a') : ch; }

char ToUpperLetter(char ch) { return IsLowerLetter(ch) ? static_cast<char>(ch - 'a' + 'A') : ch; }

char SwapLetterCase(char ch) {
    if (IsLowerLetter(ch)) return ToUpperLetter(ch);
    if (IsUpperLetter(ch)) return ToLowerLetter(ch);
    return ch;
}

char BoolLetter(bool b) { return b ? 'T' : 'F'; }

int MaxTextLength() { return kMaxTextLength; }
