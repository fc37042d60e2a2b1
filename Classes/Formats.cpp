/*
 * Turns angles and times into fixed-layout text in a buffer the caller supplies. The formatters
 * for sexagesimal values check the buffer and the range, split the magnitude into whole units and
 * sixtieths, and put the sign or hemisphere letter back from the original value. They return null
 * for a missing buffer or a size below 1, and zeroed text for a value out of range. FormatUtcTime
 * instead takes its parts from the system calendar and shows a placeholder when that fails.
 */
#include <cmath>
#include <cstring>
#include <ctime>

#include "TextFunctions.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr char kDegreeSign = '^';  // the degree sign of the MCDU font
constexpr int kPositionPlaces = 10;
constexpr int kUtcPlaces = 6;
// Larger magnitudes would not fit the integer parts.
constexpr double kMaxMagnitude = 1e12;
// Forgives the binary representation error of a part that is a whole number
// (3661 s is 1:01:01, not 1:01:00).
constexpr double kWholeTolerance = 1e-9;

long long WholePart(double x) { return static_cast<long long>(x + kWholeTolerance); }

// Whole units, whole sixtieths and whole (or rounded) 3600ths of a magnitude,
// a rounded part carried upward.
struct SexagesimalParts {
    long long whole;
    int minutes;
    int seconds;
    // Tenths of a minute, not of a second: the same rest that seconds expresses, so 30 seconds
    // read as 5.
    int tenths;
};

// The whole units of a magnitude, and its rest in sixtieths (never negative).
long long WholeAndSixtieths(double a, double& sixtieths) {
    const long long whole = WholePart(a);
    sixtieths = (a - static_cast<double>(whole)) * 60.0;
    // The tolerance can lift the whole part above the value: 1.9999999999 gives 2 and a rest just
    // below 0.
    if (sixtieths < 0.0) sixtieths = 0.0;
    return whole;
}

// Sixtieths rounded to 1/scale; a value that would show as 60 is carried
// into the whole units.
void RoundAndCarry(double& sixtieths, double scale, long long& whole) {
    // Rounding comes before the test because 59.9996 at scale 1000 is still below 60 but would
    // show as 60.000.
    sixtieths = std::round(sixtieths * scale) / scale;
    if (sixtieths >= 60.0) {
        sixtieths -= 60.0;
        ++whole;
    }
}

// Expects a finite, non-negative value; callers check the range and pass the absolute value.
// 12.99999 gives 59.9994 minutes and 59.964 seconds: rounded it becomes 13:00:00, truncated
// 12:59:59.
SexagesimalParts SplitMagnitude(double a, bool roundSeconds) {
    SexagesimalParts parts{};
    double m;
    parts.whole = WholeAndSixtieths(a, m);
    long long minutes = WholePart(m);
    double rest = m - static_cast<double>(minutes);
    if (rest < 0.0) rest = 0.0;
    long long tenths = WholePart(rest * 10.0);
    double s = rest * 60.0;
    long long seconds = roundSeconds ? static_cast<long long>(s + 0.5) : WholePart(s);
    if (tenths >= 10) tenths = 9;
    // Seconds carry before minutes, since the first carry can bring the minutes to 60.
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++parts.whole;
        tenths = 0;
    }
    parts.minutes = static_cast<int>(minutes);
    parts.seconds = static_cast<int>(seconds);
    parts.tenths = static_cast<int>(tenths);
    return parts;
}

bool Usable(double value) { return std::isfinite(value) && std::fabs(value) < kMaxMagnitude; }

bool InPositionRange(double degrees) { return std::isfinite(degrees) && degrees >= -360.0 && degrees <= 360.0; }

// Zero counts as north, and negative zero does too.
char LatitudeLetter(double value) { return value >= 0.0 ? 'N' : 'S'; }
char LongitudeLetter(double value) { return value >= 0.0 ? 'E' : 'W'; }

char HemisphereLetter(double value, int axis) {
    if (axis == 0) return LatitudeLetter(value);
    if (axis == 1) return LongitudeLetter(value);
    return '?';
}

// Clears just the n bytes it is given; callers that limit the size to kPositionPlaces leave the
// rest of a larger buffer untouched.
char* EmptyText(char* destination, int n) {
    if (!destination || n < 1) return nullptr;
    std::memset(destination, 0, static_cast<size_t>(n));
    return destination;
}

// The letter comes in separately because the magnitude has lost its sign. Degrees take three
// digits for latitudes too: 12.5 north gives "N012:30:00".
char* Dms(char* destination, int n, double degrees, char letter) {
    if (!destination || n < 1) return nullptr;
    if (!Usable(degrees)) return EmptyText(destination, n);
    SexagesimalParts p = SplitMagnitude(std::fabs(degrees), true);
    FormatText(destination, n, "%c%03lld:%02d:%02d", letter, p.whole, p.minutes, p.seconds);
    return destination;
}

int PositionPlaces(int n) { return n < kPositionPlaces ? n : kPositionPlaces; }

}  // namespace

char* FormatLatLonDms(char* destination, int n, double degrees, int axis) {
    return Dms(destination, n, degrees, HemisphereLetter(degrees, axis));
}

char* FormatLatLonDmsRad(char* destination, int n, double radians, int axis) {
    double degrees = radians * kDegreesPerRadian;
    return Dms(destination, n, degrees, HemisphereLetter(degrees, axis));
}

char* FormatDmsArcSeconds(char* destination, int n, double arcSeconds, bool isLatitude) {
    // 45000 arc seconds become 12.5 degrees.
    double degrees = arcSeconds / 3600.0;
    return Dms(destination, n, degrees, isLatitude ? LatitudeLetter(degrees) : LongitudeLetter(degrees));
}

char* FormatLatLonDdmm(char* destination, int n, double degrees, int axis) {
    if (!destination || n < 1) return nullptr;
    int places = PositionPlaces(n);
    if (!InPositionRange(degrees)) return EmptyText(destination, places);
    // Tenths are cut, not rounded: -73.7781 on axis 1 has 46.686 minutes and gives "07346.6W". An
    // axis other than 0 gets three degree digits.
    SexagesimalParts p = SplitMagnitude(std::fabs(degrees), false);
    FormatText(destination, places, axis == 0 ? "%02lld%02d.%1d%c" : "%03lld%02d.%1d%c", p.whole, p.minutes,
               p.tenths, HemisphereLetter(degrees, axis));
    return destination;
}

char* FormatLatLonDegSymbol(char* destination, int n, double degrees, int axis) {
    if (!destination || n < 1) return nullptr;
    if (!InPositionRange(degrees)) return EmptyText(destination, n);
    SexagesimalParts p = SplitMagnitude(std::fabs(degrees), false);
    // The size is the caller's full n here, not the limited one; -73.7781 on axis 1 gives
    // "073^46.6W".
    FormatText(destination, n, axis == 0 ? "%02lld%c%02d.%1d%c" : "%03lld%c%02d.%1d%c", p.whole, kDegreeSign,
               p.minutes, p.tenths, HemisphereLetter(degrees, axis));
    return destination;
}

char* FormatLatLonWholeDegrees(char* destination, int n, double degrees, int axis) {
    if (!destination || n < 1) return nullptr;
    int places = PositionPlaces(n);
    if (!InPositionRange(degrees)) return EmptyText(destination, places);
    // The fraction of a degree is dropped, so 73.78 east shows as "073E".
    SexagesimalParts p = SplitMagnitude(std::fabs(degrees), false);
    FormatText(destination, places, axis == 0 ? "%02lld%c" : "%03lld%c", p.whole, HemisphereLetter(degrees, axis));
    return destination;
}

char* FormatLatLonHemisphereFirst(char* destination, int n, double degrees, bool isLatitude) {
    if (!destination || n < 1) return nullptr;
    int places = PositionPlaces(n);
    if (!InPositionRange(degrees)) return EmptyText(destination, places);
    SexagesimalParts p = SplitMagnitude(std::fabs(degrees), false);
    if (isLatitude)
        FormatText(destination, places, "%c%02lld%02d.%1d", LatitudeLetter(degrees), p.whole, p.minutes, p.tenths);
    else
        FormatText(destination, places, "%c%03lld%02d.%1d", LongitudeLetter(degrees), p.whole, p.minutes, p.tenths);
    return destination;
}

char* FormatSignedTime(char* destination, int n, double seconds) {
    if (!destination || n < 1) return nullptr;
    if (!Usable(seconds)) return EmptyText(destination, n);
    SexagesimalParts p = SplitMagnitude(std::fabs(seconds) / 3600.0, false);
    // The sign is taken from the input, so it survives zero hours: -3661 gives "-001:01:01" and -5
    // gives "-000:00:05".
    FormatText(destination, n, "%c%03lld:%02d:%02d", seconds >= 0.0 ? '+' : '-', p.whole, p.minutes, p.seconds);
    return destination;
}

char* FormatHoursMinutes(char* destination, int n, double minutes) {
    if (!destination || n < 1) return nullptr;
    if (!Usable(minutes)) return EmptyText(destination, n);
    // Each truncated part keeps the sign of a negative value.
    SexagesimalParts p = SplitMagnitude(std::fabs(minutes) / 60.0, false);
    long long sign = minutes < 0.0 ? -1 : 1;
    // -90 gives "-1:-30", and -30 gives "00:-30" because a zero part has no sign to keep.
    FormatText(destination, n, "%02lld:%02lld", sign * p.whole, sign * p.minutes);
    return destination;
}

char* FormatHms(char* destination, int n, double seconds) {
    if (!destination || n < 1) return nullptr;
    if (!Usable(seconds)) return EmptyText(destination, n);
    double m, s;
    long long hours = WholeAndSixtieths(std::fabs(seconds) / 3600.0, m);
    long long minutes = WholeAndSixtieths(m, s);
    // Seconds shown with five decimals.
    RoundAndCarry(s, 1e5, minutes);
    // The seconds' carry can fill the hour: 3599.999996 s splits into 0, 59 and 59.999996, which
    // rounds to 60 and ends as 1, 0 and 0.
    if (minutes >= 60) {
        minutes -= 60;
        ++hours;
    }
    // Each part keeps the sign of a negative value.
    double sign = seconds < 0.0 ? -1.0 : 1.0;
    long long isign = seconds < 0.0 ? -1 : 1;
    // The space flag holds a blank where a minus would stand, so 3661.5 gives "    1: 1: 1.50000"
    // and -3661.5 gives "   -1:-1:-1.50000".
    FormatText(destination, n, "% 5lld:% 2lld:% 2.5f", isign * hours, isign * minutes, sign * s);
    return destination;
}

char* FormatDegreesMinutes(char* destination, int n, double arcSeconds) {
    if (!destination || n < 1) return nullptr;
    if (!Usable(arcSeconds)) return EmptyText(destination, n);
    double minutes;
    long long degrees = WholeAndSixtieths(std::fabs(arcSeconds) / 3600.0, minutes);
    // Minutes shown with three decimals.
    RoundAndCarry(minutes, 1e3, degrees);
    // The sign is written apart so that values between -1 and 0 degrees keep it.
    char signedDegrees[32];
    FormatText(signedDegrees, static_cast<int>(sizeof(signedDegrees)), "%c%lld", arcSeconds < 0.0 ? '-' : '+',
               degrees);
    // -1800 arc seconds have 0 whole degrees and 30 minutes and give "  -0:30.000"; as a number
    // the zero would lose its minus.
    FormatText(destination, n, "%4s:%05.3f", signedDegrees, minutes);
    return destination;
}

char* FormatUtcTime(char* destination, int n, long long time) {
    if (!destination || n < 1) return nullptr;
    int places = n < kUtcPlaces ? n : kUtcPlaces;
    std::tm calendar{};
    std::time_t t = static_cast<std::time_t>(time);
    // The first test catches a time that does not fit time_t, the second one whose calendar date
    // can't be represented. Otherwise seconds are dropped: 3660 gives "01:01".
    if (static_cast<long long>(t) != time || !gmtime_r(&t, &calendar))
        CopyText(destination, "xx:xx", places);
    else
        FormatText(destination, places, "%02d:%02d", calendar.tm_hour, calendar.tm_min);
    return destination;
}
