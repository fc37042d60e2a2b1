/*
 * Exercises the text helpers on small stack buffers: bounded copies and prints, edits in place,
 * checks and conversions, field splitting, program paths and the configuration report. The bounded
 * functions mostly work on a Guarded buffer, after which a test looks at the text and at the guard
 * characters behind the allowed places. The two tests against the printer compare whole buffers,
 * so zero fill and guards count as much as the text. The tests depend on no order among
 * themselves, but FormatFixed hands out one shared buffer, and the report must be opened, filled
 * and closed in that order before it is read.
 */
#include "TextFunctions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ConfigControl.h"
#include "TestSupport.h"

namespace {

// The texts under test do not contain this character, so a letter or a terminator written too far
// always changes a guard.
constexpr char kGuard = '#';

// A buffer with guard characters behind the n places under test.
struct Guarded {
    // All 64 places get the guard, the first n included, so a refused call can be seen by the
    // first place still holding it. The number of places must lie between 0 and 64.
    explicit Guarded(int places) : n(places) { std::memset(bytes, kGuard, sizeof(bytes)); }
    // Looks from place n to the end of the array. With n = 64 no guard is left and the answer is
    // true without a comparison. Writes in front of the array are not seen.
    bool GuardsIntact() const {
        for (size_t i = static_cast<size_t>(n); i < sizeof(bytes); ++i)
            if (bytes[i] != kGuard) return false;
        return true;
    }
    int n;
    char bytes[64];
};

// ---- Bounded copy and print -------------------------------------------------

TEST(CopyText, CutsZeroFillsAndStaysInside) {
    // The count includes the terminator: 4 places hold "abc" and the zero.
    Guarded g(4);
    EXPECT_EQ(CopyText(g.bytes, "abcdef", 4), g.bytes);
    EXPECT_STREQ(g.bytes, "abc");
    EXPECT_TRUE(g.GuardsIntact());

    Guarded s(4);
    CopyText(s.bytes, "ab", 4);
    // The string is built with an explicit length of 4 so that the zeros behind "ab" are compared
    // too; EXPECT_STREQ would stop at the first one.
    EXPECT_EQ(std::string(s.bytes, 4), std::string("ab\0\0", 4));
    EXPECT_TRUE(s.GuardsIntact());
}

// A refusal has to come before the first write: after the counts of -1 and 0 and the null source,
// place 0 still holds the guard.
TEST(CopyText, RefusesNullAndNonPositiveCounts) {
    Guarded g(4);
    EXPECT_EQ(CopyText(g.bytes, "abc", -1), nullptr);
    EXPECT_EQ(CopyText(g.bytes, "abc", 0), nullptr);
    EXPECT_EQ(CopyText(g.bytes, nullptr, 4), nullptr);
    EXPECT_EQ(CopyText(nullptr, "abc", 4), nullptr);
    EXPECT_EQ(g.bytes[0], kGuard);
}

TEST(CopyText, OverlappingShiftLeft) {
    char text[16] = "..abcdef";
    // Source and destination are the same array two places apart, so a letter must be read before
    // it is overwritten. The count is the room at text; from text + 2 only 14 places remain, which
    // is why reading has to end at the terminator.
    CopyText(text, text + 2, 16);
    EXPECT_STREQ(text, "abcdef");
}

// The result tells three outcomes apart for 4 places: 3 characters fit and give 3, exactly 4 are
// cut to "abc" but still give 4, and more than 4 give -1. A result equal to the count therefore
// already means a cut text.
TEST(FormatText, ResultAndCutForEachLength) {
    struct Case {
        const char* argument;
        const char* text;
        int result;
    } cases[] = {{"ab", "ab", 2}, {"abc", "abc", 3}, {"abcd", "abc", 4}, {"abcdef", "abc", -1}};
    for (const Case& c : cases) {
        Guarded g(4);
        EXPECT_EQ(FormatText(g.bytes, 4, "%s", c.argument), c.result) << c.argument;
        EXPECT_STREQ(g.bytes, c.text);
        EXPECT_TRUE(g.GuardsIntact()) << c.argument;
    }
}

// A text alone is copied without the printer: every place, the result and
// the guards as the printer leaves them (a second, empty text sends the same
// text through it), for every count from 1, a null text included.
TEST(FormatText, ATextAloneComesOutAsThePrinterGivesIt) {
    // The cast gives the null the type of the other entries; a bare nullptr would leave the loop
    // variable's type undeducible.
    for (const char* text : {"", "a", "abc", "abcd", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", static_cast<const char*>(nullptr)})
        for (int n = 1; n <= 30; ++n) {
            Guarded alone(n), printed(n);
            // The places start as 'x', neither zero nor guard, so a place that only one of the two
            // ways clears shows up as a difference.
            std::memset(alone.bytes, 'x', static_cast<size_t>(n));
            std::memset(printed.bytes, 'x', static_cast<size_t>(n));
            const int result = FormatText(alone.bytes, n, "%s", text);
            EXPECT_EQ(result, FormatText(printed.bytes, n, "%s%s", text, "")) << (text ? text : "null") << " " << n;
            // Compares all 64 bytes, so zero fill and guards are part of the comparison and need
            // no check of their own.
            EXPECT_EQ(std::string(alone.bytes, sizeof alone.bytes), std::string(printed.bytes, sizeof printed.bytes))
                << (text ? text : "null") << " " << n;
        }
}

// A text around one fixed-point conversion is written without the printer:
// the same places, digits (ties, the last digit's carry, negative zero) and
// result as the printer's, for every count; other formats still go to it.
TEST(FormatText, AFixedPointFigureComesOutAsThePrinterGivesIt) {
    // The list mixes flags, widths, precisions, the default precision and text on either side.
    // "%123.2f" is wider than the largest count of 64, so it is cut every time and must give -1.
    const char* const kFormats[] = {"% 6.3f", "%8.5f", "%+.1f", "%f", "%.0f", "FRAME 1... % 6.3f", "%lf mm",
                                    "% +9.2f x", "%.12f", "%2.f", "%-6.2f", "%06.2f", "%6.3f%%", "%123.2f",
                                    "%04.1f", "%+08.3f", "% 07.1f", "%0+8.2f V", "%00.f"};
    // 0.5, 1.5 and 2.5 are exact ties for "%.0f", and 0.125 is one for two decimals. 999.9996 with
    // three decimals becomes 1000.000, a carry through every digit that adds a place. 2.675 is
    // stored slightly below the tie, so two decimals give 2.67.
    std::vector<double> values = {0.0,     -0.0,  0.5,     1.5,   2.5,        -2.5,    0.125, 0.0005, 0.00049999,
                                  9.9995,  -9.9995, 999.9996, 1e-7, 123456789.125, -1e15, 1e300, 0.1,   2.675};
    // And a spread over the magnitudes, the same at every run.
    std::uint64_t seed = 12345;
    for (int i = 0; i < 300; ++i) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper 53 bits divided by 2 to the power 53 give a value from 0 up to but not
        // including 1, without rounding.
        const double mantissa = static_cast<double>(seed >> 11) / 9007199254740992.0;
        // The exponent runs from -9 to 9 and the sign alternates. As 19 is odd, each exponent
        // meets both signs: i = 0 gives a positive and i = 19 a negative figure, both scaled by
        // 1e-9.
        values.push_back((i % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, static_cast<double>(i % 19) - 9.0));
    }
    for (const char* format : kFormats)
        for (double value : values)
            for (int n : {1, 2, 5, 9, 10, 11, 40, 64}) {
                Guarded fast(n), printed(n);
                // snprintf writes only the text and its terminator, while FormatText clears all
                // its places; without this the bytes behind the text would differ.
                std::memset(printed.bytes, 0, static_cast<size_t>(n));
                const int r = std::snprintf(printed.bytes, static_cast<size_t>(n), format, value);
                // Turns the full length that snprintf reports into FormatText's result. "% +9.2f
                // x" with 0.5 has 11 characters: n = 40 gives 11 and the whole text, n = 11 gives
                // 11 and a cut text, n = 10 gives -1.
                const int expected = r < n ? r : (r == n ? n : -1);
                EXPECT_EQ(FormatText(fast.bytes, n, format, value), expected) << format << " " << value << " " << n;
                EXPECT_EQ(std::string(fast.bytes, sizeof fast.bytes), std::string(printed.bytes, sizeof printed.bytes))
                    << format << " " << value << " " << n;
            }
    char text[32];
    // These values have no digits to write out, so the result must match the printer's words and
    // padding.
    for (double odd : {std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        FormatText(text, sizeof text, "% 8.2f", odd);
        char printed[32];
        std::snprintf(printed, sizeof printed, "% 8.2f", odd);
        EXPECT_STREQ(text, printed);
    }
}

TEST(FormatText, ClearsAllPlacesAndIgnoresNull) {
    Guarded g(8);
    std::memset(g.bytes, 'x', 8);
    FormatText(g.bytes, 8, "%d", 7);
    EXPECT_EQ(std::string(g.bytes, 8), std::string("7\0\0\0\0\0\0\0", 8));
    // A null destination is answered with 0, not with the -1 of a text that was cut.
    EXPECT_EQ(FormatText(nullptr, 8, "%d", 7), 0);
}

TEST(FormatTextNoClear, StaysWithinTheGivenPlaces) {
    // Formatting with exactly n or more characters must not touch place n.
    for (const char* argument : {"abcd", "abcdefgh"}) {
        Guarded g(4);
        // The results follow the same rule as FormatText's: 4 characters in 4 places give 4, and 8
        // give -1. The last place goes to the terminator both times.
        int r = FormatTextNoClear(g.bytes, 4, "%s", argument);
        EXPECT_EQ(r, std::strlen(argument) == 4 ? 4 : -1);
        EXPECT_STREQ(g.bytes, "abc");
        EXPECT_TRUE(g.GuardsIntact()) << argument;
    }
    Guarded s(8);
    std::memset(s.bytes, 'x', 8);
    EXPECT_EQ(FormatTextNoClear(s.bytes, 8, "%d", 42), 2);
    EXPECT_EQ(std::string(s.bytes, 4), std::string("42\0x", 4));  // not cleared behind the text
    EXPECT_EQ(FormatTextNoClear(nullptr, 8, "x"), 0);
}

TEST(CopyChars, StaysWithinTheGivenPlaces) {
    Guarded g(4);
    EXPECT_EQ(CopyChars(g.bytes, "abcdef", 4), g.bytes);
    EXPECT_STREQ(g.bytes, "abc");
    EXPECT_TRUE(g.GuardsIntact());
    Guarded s(4);
    CopyChars(s.bytes, "a", 4);
    // The places behind a short text are zeroed here, as CopyText does and FormatTextNoClear does
    // not.
    EXPECT_EQ(std::string(s.bytes, 4), std::string("a\0\0\0", 4));
    EXPECT_EQ(CopyChars(nullptr, "a", 4), nullptr);
    EXPECT_EQ(CopyChars(s.bytes, nullptr, 4), nullptr);
}

// Every text comes out ten characters wide. Counts of 9 and -1 fall back to five decimals instead
// of being refused.
TEST(FormatFixed, DecimalsChooseTheFormatAndBufferIsShared) {
    struct Case {
        int decimals;
        const char* text;
    } cases[] = {{0, "         2"}, {2, "      1.50"}, {4, "    1.5000"}, {5, "   1.50000"}, {9, "   1.50000"},
                 {-1, "   1.50000"}};
    for (const Case& c : cases) {
        // 2.0 keeps the case without decimals away from the rounding tie that 1.5 would be.
        double value = c.decimals == 0 ? 2.0 : 1.5;
        EXPECT_STREQ(FormatFixed(value, c.decimals), c.text) << c.decimals;
    }
    char* first = FormatFixed(1.0, 1);
    char* second = FormatFixed(-3.0, 1);
    // Both calls return the same buffer, so the first pointer now shows the second figure. A
    // caller that needs two figures must copy the first before asking for the next.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "      -3.0");
}

// ---- Editing in place -------------------------------------------------------

using EditFunction = char* (*)(char*);

// The table covers the ends of the text as well as its middle: the empty text has no last
// character for CutTrailingTab to look at, and CollapseTabs keeps one tab of a run even at the
// end.
TEST(TextEditing, SingleTextFunctions) {
    struct Case {
        const char* name;
        EditFunction edit;
        const char* input;
        const char* output;
    } cases[] = {
        {"CutAtNewLine", CutAtNewLine, "ab\ncd\n", "ab"},
        {"CutAtNewLine", CutAtNewLine, "abc", "abc"},
        {"CutTrailingTab", CutTrailingTab, "ab\t", "ab"},
        {"CutTrailingTab", CutTrailingTab, "a\tb", "a\tb"},
        {"CutTrailingTab", CutTrailingTab, "", ""},
        {"TrimTrailingBlanks", TrimTrailingBlanks, "ab  ", "ab"},
        {"TrimTrailingBlanks", TrimTrailingBlanks, " a b ", " a b"},
        {"RemoveBlanks", RemoveBlanks, " a b  c ", "abc"},
        {"TabsToBlanks", TabsToBlanks, "a\tb\t", "a b "},
        {"CollapseTabs", CollapseTabs, "a\t\t\tb\tc\t\t", "a\tb\tc\t"},
    };
    for (const Case& c : cases) {
        char text[32];
        // The functions edit in place, so each literal is first copied into a writable array.
        CopyText(text, c.input, sizeof(text));
        // Each function returns its own argument, which lets calls be nested; a null argument
        // comes back as null.
        EXPECT_EQ(c.edit(text), text) << c.name;
        EXPECT_STREQ(text, c.output) << c.name << " of \"" << c.input << "\"";
        EXPECT_EQ(c.edit(nullptr), nullptr) << c.name;
    }
}

// A text of blanks only makes the backward search reach its first character. The 'x' just in front
// would be changed by a search that went one place further.
TEST(TextEditing, TrimTrailingBlanksNeverWritesBeforeTheText) {
    char bytes[5] = {'x', ' ', ' ', ' ', '\0'};
    TrimTrailingBlanks(bytes + 1);
    EXPECT_EQ(bytes[0], 'x');
    EXPECT_STREQ(bytes + 1, "");
}

// The steps share one array and each works on the result of the one before, so their order
// matters. "a-b--c---d" becomes "a-b-c-d" and then "abcd"; the text is then set anew because no
// separators are left.
TEST(TextEditing, CharacterFunctions) {
    char text[32] = "a-b--c---d";
    CollapseRepeatedChar(text, '-');
    EXPECT_STREQ(text, "a-b-c-d");
    RemoveChar(text, '-');
    EXPECT_STREQ(text, "abcd");
    CopyText(text, "a.b.c", sizeof(text));
    ReplaceWithUnderscore(text, '.');
    EXPECT_STREQ(text, "a_b_c");
    ReplaceChar(text, '_', '+');
    EXPECT_STREQ(text, "a+b+c");
    CutAtChar(text, '+');
    EXPECT_STREQ(text, "a");
    EXPECT_STREQ(SkipLeadingBlanks("  x y"), "x y");
    EXPECT_EQ(RemoveChar(nullptr, 'a'), nullptr);
    EXPECT_EQ(SkipLeadingBlanks(static_cast<const char*>(nullptr)), nullptr);
}

TEST(TextEditing, LongTextsAreEditedWhole) {
    std::string text;
    // Makes 3000 characters, more than the 1024 that MaxTextLength returns, so an edit limited to
    // that length would leave blanks behind.
    for (int i = 0; i < 1500; ++i) text += "a ";
    std::string copy = text;
    RemoveBlanks(copy.data());
    // The edit goes through data(), so the string's own size stays 3000; only strlen sees the
    // shortened text.
    EXPECT_EQ(std::strlen(copy.c_str()), 1500u);
}

TEST(InsertBlankBefore, BlankBeforeEachCharacterNewlineDropped) {
    struct Case {
        const char* source;
        const char* result;
    } cases[] = {
        {"1-2\n", "1 -2"},
        {"1-2", "1 -2"},  // no newline: nothing is dropped
        {"51.47-0.45\r\n", "51.47 -0.45"},
        {"-a-", " -a -"},
        {"", ""},
        {"\n", ""},
    };
    for (const Case& c : cases) {
        char out[32];
        EXPECT_EQ(InsertBlankBefore(out, c.source, '-'), out);
        EXPECT_STREQ(out, c.result) << c.source;
    }
    char out[8];
    EXPECT_EQ(InsertBlankBefore(out, nullptr, '-'), nullptr);
}

TEST(InsertBlankBefore, BoundedByTheDestination) {
    Guarded g(6);
    // Five characters fit beside the terminator: 'a', blank, '-', 'b', blank. The cut may thus
    // part an inserted blank from the character it was meant for.
    InsertBlankBefore(g.bytes, 6, "a-b-c-d-e", '-');
    EXPECT_STREQ(g.bytes, "a -b ");
    EXPECT_TRUE(g.GuardsIntact());
}

TEST(RemoveTextOnce, RemovesFirstOccurrenceOnly) {
    char out[32];
    RemoveTextOnce("abXYcdXY", out, "XY");
    EXPECT_STREQ(out, "abcdXY");
    RemoveTextOnce("abc", out, "zz");
    EXPECT_STREQ(out, "abc");
    char same[32] = "one two three";
    // Source and destination may be the same array.
    RemoveTextOnce(same, same, "two ");
    EXPECT_STREQ(same, "one three");
    Guarded g(5);
    // The limit applies to the result, not to the source: "XY" goes first and "abcdefgh" is then
    // cut to "abcd". Cutting the source to four characters first would leave only "ab".
    RemoveTextOnce("abXYcdefgh", g.bytes, 5, "XY");
    EXPECT_STREQ(g.bytes, "abcd");
    EXPECT_TRUE(g.GuardsIntact());
    EXPECT_EQ(RemoveTextOnce(nullptr, out, "a"), nullptr);
}

TEST(ReplaceAll, ReplacesEveryOccurrence) {
    char out[32];
    // The replacement contains the searched comma, so text already put in must not be searched
    // again.
    ReplaceAll("a,b,,c", out, ",", ", ");
    EXPECT_STREQ(out, "a, b, , c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third stays.
    ReplaceAll("aaa", out, "aa", "b");
    EXPECT_STREQ(out, "ba");
    char same[32] = "x-y-z";
    // The text grows from 5 to 7 characters in its own array, so the unread rest must not be
    // overwritten by the longer replacements.
    ReplaceAll(same, same, "-", "--");
    EXPECT_STREQ(same, "x--y--z");
    Guarded g(6);
    // The full result would be "a==b==c==d"; five characters fit, and the cut may fall inside a
    // replacement.
    ReplaceAll("a-b-c-d", g.bytes, 6, "-", "==");
    EXPECT_STREQ(g.bytes, "a==b=");
    EXPECT_TRUE(g.GuardsIntact());
    // An empty search text would match everywhere, so it is refused with null.
    EXPECT_EQ(ReplaceAll("abc", out, "", "x"), nullptr);
}

// ---- Tests and conversions --------------------------------------------------

TEST(TextChecks, EmptyBlankAndEqual) {
    EXPECT_TRUE(IsEmptyText(""));
    EXPECT_FALSE(IsEmptyText(" "));
    // A null text does not count as empty, so a false answer does not prove that there is text to
    // read.
    EXPECT_FALSE(IsEmptyText(nullptr));
    EXPECT_TRUE(TextLengthIsZero(""));
    EXPECT_FALSE(TextLengthIsZero("a"));

    char blanks[] = "   ";
    EXPECT_TRUE(IsBlankLine(blanks));
    // IsBlankLine changes its argument: it cuts at the newline and removes the blanks, leaving
    // "ab". It needs a writable array, and a caller that still wants the line must keep a copy.
    char line[] = " a b\nrest";
    EXPECT_FALSE(IsBlankLine(line));
    EXPECT_STREQ(line, "ab");
    char empty[] = "";
    // A line without any character is not a blank one; at least one blank is needed.
    EXPECT_FALSE(IsBlankLine(empty));

    EXPECT_TRUE(EqualIgnoringBlanks("A B", "AB"));
    EXPECT_TRUE(EqualIgnoringBlanks(" C L R ", "CLR"));
    EXPECT_FALSE(EqualIgnoringBlanks("ab", "AB"));
    EXPECT_FALSE(EqualIgnoringBlanks("ab", "abc"));
    EXPECT_FALSE(EqualIgnoringBlanks(nullptr, "a"));

    EXPECT_TRUE(ContainsAnyOf("51N", "NSEW"));
    EXPECT_FALSE(ContainsAnyOf("123", "NSEW"));
    EXPECT_FALSE(ContainsAnyOf("abc", ""));
    EXPECT_FALSE(ContainsAnyOf(nullptr, "a"));
}

TEST(TextChecks, EqualIgnoringBlanksComparesFirst999Characters) {
    std::string a(1200, 'x');
    // The texts differ from the 1000th character on and also in length, yet they count as equal. A
    // true answer says nothing about what lies beyond that point.
    std::string b = std::string(999, 'x') + "different";
    EXPECT_TRUE(EqualIgnoringBlanks(a.c_str(), b.c_str()));
}

// Digits in front of "0x" are dropped, so "a0x10" gives 16, while a blank or a letter such as 'G'
// adds nothing: "1 2" gives 0x12. The 19 characters of the last case are one too many and give -1;
// 18 are enough for "0x" and the 16 digits of a 64-bit number.
TEST(TextConversions, HexTextToNumber) {
    struct Case {
        const char* text;
        int64_t value;
    } cases[] = {{"0x1F", 31}, {"1f", 31}, {"G1", 1}, {"0x", 0}, {"", 0}, {"a0x10", 16},
                 {"1 2", 0x12}, {"0x7FFFFFFF", 0x7FFFFFFF}, {"1234567890123456789", -1}};
    for (const Case& c : cases) EXPECT_EQ(HexTextToNumber(c.text), c.value) << c.text;
    EXPECT_EQ(HexTextToNumber(nullptr), 0);
    EXPECT_EQ(HexTextToNumber("0x1234567890ABCDEF"), 0x1234567890ABCDEFLL);  // 18 characters
}

TEST(TextConversions, CodesLettersAndDigits) {
    // Four letters fill the bytes from the highest down, 0x45474C4C for "EGLL". A fifth starts
    // again at the lowest byte and is added, so longer texts do not get codes of their own.
    EXPECT_EQ(TextToCode("EGLL"), 1162300492);
    EXPECT_EQ(TextToCode("EGLLA"), 1162300492 + 'A');
    EXPECT_EQ(TextToCode(""), 0);
    EXPECT_EQ(TextToCode(nullptr), -1);
    EXPECT_EQ(DigitValue('0'), 0);
    EXPECT_EQ(DigitValue('9'), 9);
    EXPECT_EQ(DigitValue('a'), -1);
    EXPECT_EQ(ToUpperLetter('a'), 'A');
    EXPECT_EQ(ToUpperLetter('1'), '1');
    EXPECT_EQ(ToLowerLetter('Z'), 'z');
    EXPECT_EQ(SwapLetterCase('q'), 'Q');
    EXPECT_EQ(SwapLetterCase('Q'), 'q');
    EXPECT_EQ(SwapLetterCase('-'), '-');
    EXPECT_TRUE(IsUpperLetter('A'));
    EXPECT_FALSE(IsUpperLetter('a'));
    EXPECT_TRUE(IsLowerLetter('z'));
    EXPECT_EQ(BoolLetter(true), 'T');
    EXPECT_EQ(BoolLetter(false), 'F');
    EXPECT_EQ(MaxTextLength(), 1024);
}

// ---- Field splitting --------------------------------------------------------

TEST(SplitTokens, RunsOfDelimitersMakeNoEmptyTokens) {
    // The text is cut up in place and the entries point into it, so it must be writable and
    // outlive them.
    char text[] = "a,,b";
    char* fields[4];
    ASSERT_EQ(SplitTokens(text, ",", fields), 2);
    EXPECT_STREQ(fields[0], "a");
    EXPECT_STREQ(fields[1], "b");
    EXPECT_EQ(fields[2], nullptr);
}

TEST(SplitTokens, NoTokensGivesZeroAndNullEntry) {
    for (const char* input : {",,,", ""}) {
        char text[8];
        CopyText(text, input, sizeof(text));
        // The entries start out non-null, so a null afterwards proves that the call wrote it.
        char* fields[2] = {text, text};
        EXPECT_EQ(SplitTokens(text, ",", fields), 0) << input;
        EXPECT_EQ(fields[0], nullptr);
    }
    char* fields[2] = {};
    EXPECT_EQ(SplitTokens(nullptr, ",", fields), 0);
}

TEST(SplitTokens, NeverWritesBeyondTheArray) {
    char text[] = "a b c d e f";
    char sentinel[] = "sentinel";
    char* fields[4] = {nullptr, nullptr, nullptr, sentinel};
    // One of the three entries is kept for what follows the last counted token, so only two are
    // counted. Here that entry holds "c"; it is null only when no token is left.
    ASSERT_EQ(SplitTokens(text, " ", fields, 3), 2);  // the first three entries only
    EXPECT_STREQ(fields[0], "a");
    EXPECT_STREQ(fields[1], "b");
    EXPECT_STREQ(fields[2], "c");  // the next token
    EXPECT_EQ(fields[3], sentinel);
}

TEST(SplitFields, StopsAfterMaxAndKeepsNextToken) {
    char text[] = "one two three four five six seven eight";
    char* fields[10];
    // Makes an entry that the call leaves alone recognisable.
    for (char*& f : fields) f = nullptr;
    ASSERT_EQ(SplitFields(text, " ", fields, 6), 6);
    EXPECT_STREQ(fields[5], "six");
    EXPECT_STREQ(fields[6], "seven");
    EXPECT_EQ(fields[7], nullptr);  // not written

    char few[] = "|a||b|";
    // Entry 2 still pointed to "three" from the call before, so the null shows that the end is
    // marked anew.
    ASSERT_EQ(SplitFields(few, "|", fields, 6), 2);
    EXPECT_EQ(fields[2], nullptr);

    char more[] = "a b c d";
    char* small[3];
    // The array has three entries, so the allowed 10 tokens shrink to 2 plus the one that follows.
    EXPECT_EQ(SplitFields(more, " ", small, 10), 2);  // max limited by the array
    EXPECT_STREQ(small[2], "c");
}

TEST(SplitAtChar, KeepsEmptyFieldsAndLimitsSeparators) {
    char text[] = "a,,b";
    char* fields[6];
    // Unlike SplitTokens, two separators in a row give an empty field between them.
    ASSERT_EQ(SplitAtChar(text, ",", fields, 5), 3);
    EXPECT_STREQ(fields[0], "a");
    EXPECT_STREQ(fields[1], "");
    EXPECT_STREQ(fields[2], "b");

    char limited[] = "1|2|3|4";
    // The maximum counts separators, not fields: two cuts make three fields, and the last keeps
    // the uncut rest.
    ASSERT_EQ(SplitAtChar(limited, "|", fields, 2), 3);
    EXPECT_STREQ(fields[2], "3|4");

    char bounded[] = "1|2|3|4|5";
    char* three[3];
    ASSERT_EQ(SplitAtChar(bounded, "|x", three, 15), 3);
    EXPECT_STREQ(three[2], "3|4|5");

    char all[] = ",x,";
    // Separators at the very start and end give empty fields too, so two of them make three
    // fields.
    ASSERT_EQ(SplitAtCharAll(all, ",", fields), 3);
    EXPECT_STREQ(fields[1], "x");
    EXPECT_STREQ(fields[2], "");

    char none[] = "abc";
    ASSERT_EQ(SplitAtChar(none, ",", fields, 5), 1);
    EXPECT_EQ(fields[0], none);
}

// ---- Files and configuration ------------------------------------------------

TEST(TextFiles, CutFileNameKeepsTheFolder) {
    struct Case {
        const char* path;
        const char* folder;
    } cases[] = {{"..\\Data\\Z26.ini", "..\\Data\\"},
                 {"/opt/veltrane/Veltrane", "/opt/veltrane/"},
                 {"C:\\Sim/mixed\\file.txt", "C:\\Sim/mixed\\"},
                 {"file.txt", "file.txt"}};
    for (const Case& c : cases) {
        char path[64];
        CopyText(path, c.path, sizeof(path));
        EXPECT_STREQ(CutFileName(path), c.folder);
    }
    EXPECT_EQ(CutFileName(nullptr), nullptr);
}

TEST(TextFiles, GetProgramFolderIsTheTestProgramsFolder) {
    char folder[1024];
    ASSERT_EQ(GetProgramFolder(folder, sizeof(folder)), folder);
    char self[1024] = {};
    // readlink adds no terminator; the zeroed array and the place held back supply it.
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    std::string expected(self);
    expected = expected.substr(0, expected.rfind('/') + 1);
    EXPECT_EQ(std::string(folder), expected);

    Guarded g(4);
    GetProgramFolder(g.bytes, 4);
    EXPECT_EQ(std::strlen(g.bytes), 3u);
    EXPECT_TRUE(g.GuardsIntact());
}

TEST(TextFiles, RegisterTextFunctionsWritesItsRows) {
    testsupport::TempDir dir;
    std::string path = dir.File("KT-P-0001-03.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    RegisterTextFunctions();
    // The report is closed before it is read so that all rows have reached the file.
    CloseConfigReport();
    std::string report = testsupport::ReadFile(path);
    for (const char* row : {"KT3102:01 |                 TextFunctions |       1.14 |",
                            "KT3102:02 |                      tokenise |        1.3 |",
                            "KT3102:03 |                         Files |        1.2 |",
                            "KT3102 |                       Formats |       1.10 |",
                            "KT3102:05 |                TextFcnsConfig |        1.1 |"})
        EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
    // find returns its largest value for a missing text, so this comparison means something only
    // together with the loop above, which proves that both rows exist.
    EXPECT_LT(report.find("TextFunctions |"), report.find("TextFcnsConfig |"));
}

}  // namespace
