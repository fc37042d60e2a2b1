/*
 * Compares the texts that the position, time and number formatters write with the exact strings
 * expected. Most cases sit in tables that one loop runs through, and buffers filled with '#' show
 * how far a formatter writes. The position forms take their hemisphere letter from the sign and an
 * axis number, 0 for north and south, 1 for east and west. Rounding differs between the forms:
 * some carry rounded seconds or minutes upwards, others cut them off. The last test repeats
 * several formatters under a locale with a decimal comma.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "CommaLocale.h"
#include "TestSupport.h"
#include "TextFunctions.h"


namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- Positions --------------------------------------------------------------

TEST(Formats, LatLonDms) {
    // The letter must come from the sign of the value and not of the whole degrees: -0.25 has 0
    // whole degrees and is still W, while -0.0 counts as N. An axis other than 0 or 1 gives '?'.
    // For 179.999 the rest is 59.94 minutes, then 56.4 seconds, shown as 59:56.
    struct Case {
        double degrees;
        int axis;
        const char* text;
    } cases[] = {
        {51.5, 0, "N051:30:00"},
        {-0.0, 0, "N000:00:00"},
        {-33.25, 0, "S033:15:00"},
        {-0.25, 1, "W000:15:00"},
        {179.999, 1, "E179:59:56"},
        {51.5, 2, "?051:30:00"},
        {10.0 + 29.5 / 3600.0, 0, "N010:00:30"},  // seconds rounded
        // Rounded seconds of 59.5 or more carry into the minutes and degrees.
        {10.0 + 59.6 / 3600.0, 0, "N010:01:00"},
        {51.99999, 0, "N052:00:00"},
    };
    for (const Case& c : cases) {
        char text[16];
        EXPECT_EQ(FormatLatLonDms(text, c.degrees, c.axis), text);
        EXPECT_STREQ(text, c.text) << c.degrees;
    }
}

TEST(Formats, LatLonDmsFromRadiansAndArcSeconds) {
    char text[16];
    // 57.29577951308232 is the number of degrees in a radian, so the argument is 51.5 degrees in
    // radians.
    EXPECT_STREQ(FormatLatLonDmsRad(text, 51.5 / 57.29577951308232, 0), "N051:30:00");
    EXPECT_STREQ(FormatLatLonDmsRad(text, -0.5 / 57.29577951308232, 1), "W000:30:00");
    // 185400 / 3600 = 51.5 degrees. The flag chooses N and S when true, E and W when false.
    EXPECT_STREQ(FormatDmsArcSeconds(text, 185400.0, true), "N051:30:00");
    EXPECT_STREQ(FormatDmsArcSeconds(text, -185400.0, false), "W051:30:00");
    EXPECT_STREQ(FormatDmsArcSeconds(text, 185400.0, false), "E051:30:00");
}

TEST(Formats, LatLonDmsStaysInSmallBuffers) {
    char bytes[12];
    std::memset(bytes, '#', sizeof(bytes));
    // A size of 6 leaves room for five characters and the terminator, so the byte at index 6 must
    // stay untouched.
    FormatLatLonDms(bytes, 6, 51.5, 0);
    EXPECT_STREQ(bytes, "N051:");
    EXPECT_EQ(bytes[6], '#');
    char text[16];
    // NaN and 1e300 have no whole number of degrees that fits an integer, and converting them
    // would be undefined, so the text stays empty.
    EXPECT_STREQ(FormatLatLonDms(text, kNaN, 0), "");
    EXPECT_STREQ(FormatLatLonDms(text, 1e300, 0), "");
}

using PositionFormat = char* (*)(char*, int, double, int);
// Turns the axis number into the flag FormatLatLonHemisphereFirst takes, so that it fits the same
// function pointer as the other forms.
char* HemisphereFirstByAxis(char* d, int n, double v, int axis) { return FormatLatLonHemisphereFirst(d, n, v, axis == 0); }

TEST(Formats, DegreesAndMinutesForms) {
    // Latitudes have two places for the degrees and longitudes three, so -0.25 on axis 1 gives 000
    // and 15.0. A magnitude of 360 is still accepted; 361, -360.5 and NaN give an empty text.
    struct Case {
        const char* name;
        PositionFormat format;
        double degrees;
        int axis;
        const char* text;
    } cases[] = {
        {"Ddmm", FormatLatLonDdmm, 51.5, 0, "5130.0N"},
        {"Ddmm", FormatLatLonDdmm, -0.25, 1, "00015.0W"},
        {"Ddmm", FormatLatLonDdmm, 360.0, 1, "36000.0E"},
        {"Ddmm", FormatLatLonDdmm, -12.345, 0, "1220.7S"},
        {"Ddmm", FormatLatLonDdmm, 51.51, 0, "5130.6N"},  // 30.6 minutes, not 30.5
        {"Ddmm", FormatLatLonDdmm, 361.0, 1, ""},
        {"Ddmm", FormatLatLonDdmm, -360.5, 1, ""},
        {"Ddmm", FormatLatLonDdmm, kNaN, 0, ""},
        {"DegSymbol", FormatLatLonDegSymbol, 51.5, 0, "51^30.0N"},
        {"DegSymbol", FormatLatLonDegSymbol, -0.25, 1, "000^15.0W"},
        {"DegSymbol", FormatLatLonDegSymbol, kNaN, 1, ""},
        {"WholeDegrees", FormatLatLonWholeDegrees, 51.5, 0, "51N"},
        {"WholeDegrees", FormatLatLonWholeDegrees, -0.25, 1, "000W"},
        {"WholeDegrees", FormatLatLonWholeDegrees, 400.0, 1, ""},
        {"HemisphereFirst", HemisphereFirstByAxis, 51.5, 0, "N5130.0"},
        {"HemisphereFirst", HemisphereFirstByAxis, -0.25, 1, "W00015.0"},
        {"HemisphereFirst", HemisphereFirstByAxis, 1e9, 1, ""},
    };
    for (const Case& c : cases) {
        char bytes[16];
        std::memset(bytes, '#', sizeof(bytes));
        EXPECT_EQ(c.format(bytes, 10, c.degrees, c.axis), bytes);
        EXPECT_STREQ(bytes, c.text) << c.name << " " << c.degrees;
        // These forms fill all ten places: after the seven characters of "5130.0N", places 7 to 9
        // must hold zeros, not just the first of them.
        for (size_t i = std::strlen(c.text); i < 10; ++i) EXPECT_EQ(bytes[i], '\0') << c.name << " place " << i;
        EXPECT_EQ(bytes[10], '#') << c.name;
    }
}

TEST(Formats, TenPlaceFormsWriteTenPlacesIntoLargerBuffers) {
    char bytes[20];
    std::memset(bytes, '#', sizeof(bytes));
    // The array has 20 bytes, but the form without a size still stops after ten.
    FormatLatLonDdmm(bytes, 51.5, 0);
    EXPECT_STREQ(bytes, "5130.0N");
    EXPECT_EQ(bytes[9], '\0');
    EXPECT_EQ(bytes[10], '#');
}

// ---- Times ------------------------------------------------------------------

TEST(Formats, SignedTime) {
    // Fractions of a second are cut off here and not rounded: 59.9 shows as 59, and 86399.99 does
    // not reach 24 hours. Zero takes the plus sign.
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{5400, "+001:30:00"}, {-5400, "-001:30:00"}, {0, "+000:00:00"}, {59.9, "+000:00:59"},
                 {3661, "+001:01:01"}, {86399.99, "+023:59:59"}, {360000, "+100:00:00"}};
    for (const Case& c : cases) {
        char text[16];
        EXPECT_STREQ(FormatSignedTime(text, c.seconds), c.text) << c.seconds;
    }
}

TEST(Formats, HoursMinutesAndHms) {
    char text[32];
    EXPECT_STREQ(FormatHoursMinutes(text, sizeof(text), 90), "01:30");
    EXPECT_STREQ(FormatHoursMinutes(text, sizeof(text), 61), "01:01");
    // Hours and minutes each carry the sign of a negative input.
    EXPECT_STREQ(FormatHoursMinutes(text, sizeof(text), -90), "-1:-30");
    // Three bytes hold two characters and the terminator.
    EXPECT_STREQ(FormatHoursMinutes(text, 3, 90), "01");

    EXPECT_STREQ(FormatHms(text, 5400), "    1: 30: 0.00000");
    EXPECT_STREQ(FormatHms(text, 3723.25), "    1: 2: 3.25000");
    // The remainder of a negative time is a negative zero, which prints with its sign.
    EXPECT_STREQ(FormatHms(text, -5400), "   -1:-30:-0.00000");
    // Seconds that would show as 60.00000 carry into the minutes.
    EXPECT_STREQ(FormatHms(text, 59.999999), "    0: 1: 0.00000");
}

TEST(Formats, DegreesMinutes) {
    char text[32];
    EXPECT_STREQ(FormatDegreesMinutes(text, 185400.0), " +51:30.000");
    EXPECT_STREQ(FormatDegreesMinutes(text, -185400.0), " -51:30.000");
    EXPECT_STREQ(FormatDegreesMinutes(text, -1800.0), "  -0:30.000");  // south of the equator keeps its sign
    // 59.99999 minutes would print as 60.000, so the carry to 11 degrees has to come before
    // printing.
    EXPECT_STREQ(FormatDegreesMinutes(text, 3600.0 * 10 + 60.0 * 59.99999), " +11:0.000");
}

TEST(Formats, UtcTime) {
    // Whole days drop out: 90061 = 86400 + 3661, which is 01:01. The last time lies in a year too
    // large for an int, so no calendar time exists and the x text appears.
    struct Case {
        long long time;
        const char* text;
    } cases[] = {{0, "00:00"}, {90061, "01:01"}, {1700000000, "22:13"}, {1000000000000000000LL, "xx:xx"}};
    for (const Case& c : cases) {
        char bytes[12];
        std::memset(bytes, '#', sizeof(bytes));
        EXPECT_STREQ(FormatUtcTime(bytes, c.time), c.text) << c.time;
        EXPECT_EQ(bytes[6], '#');  // six places
    }
    char small[4];
    EXPECT_STREQ(FormatUtcTime(small, 90061), "01:");
}

// ---- Locale -----------------------------------------------------------------

TEST(Formats, NumbersUseThePointWhateverTheLocale) {
    char check[16];
    // Results are copied into strings here and compared only after the comma locale has gone out
    // of scope.
    std::string formatted, fixed, hms, dm, noClear;
    {
        CommaLocale comma;
        if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma";
        // Plain snprintf follows the locale. Its "1,5" proves that the comma was in force, without
        // which the other comparisons would show nothing.
        std::snprintf(check, sizeof(check), "%.1f", 1.5);
        char text[32];
        FormatText(text, sizeof(text), "%.2f", 2.25);
        formatted = text;
        fixed = FormatFixed(1.5, 1);
        FormatHms(text, 3723.25);
        hms = text;
        FormatDegreesMinutes(text, 185400.0);
        dm = text;
        FormatTextNoClear(text, sizeof(text), "%.1f", 0.5);
        noClear = text;
    }

    ASSERT_STREQ(check, "1,5");  // the locale is really in force
    EXPECT_EQ(formatted, "2.25");
    // FormatFixed pads on the left to ten places.
    EXPECT_EQ(fixed, "       1.5");
    EXPECT_EQ(hms, "    1: 2: 3.25000");
    EXPECT_EQ(dm, " +51:30.000");
    EXPECT_EQ(noClear, "0.5");
}

}  // namespace
