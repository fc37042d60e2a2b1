/*
 * Turns text sources of airports, navaids, fixes and airways into the simulator's data tables,
 * with procedure files and company routes beside them. The readers fill one Sources record, the
 * choosers cut it down to the table limits, and the writers run in a set order because each
 * depends on earlier results: the navaid writer yields table indexes, the fix writer uses them to
 * give every airway point its index, and airways and routes print that index. All output goes to
 * staged folders that are committed at the end, and a failure on the way returns 1 before that.
 */
#include "NavDataConverter.h"

#include <algorithm>
#include <cstdarg>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "NavDataSources.h"
#include "SourceText.h"
#include "StagedFolder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kEarthRadius = 6378137.0;
constexpr double kFeetToMetres = 0.3048;
// Returned by VariationIndex::At when no VOR is near enough, and written to KPXAPT.dat as -999.9.
// It lies far outside the range of real variations.
constexpr double kNoVariation = -999.9;
constexpr double kVariationRadius = 150000.0;  // nearest VOR used for an airport's variation
constexpr size_t kMaxRunLength = 200;          // waypoints the airway reader keeps of a run
// WriteIntercepts lists at most this many common points for a pair of airways and drops the rest.
constexpr int kMaxIntercepts = 10;
// The tables' limits, as the database classes give them.
constexpr size_t kMaxAirports = NavDataLimits::kAirports;
constexpr size_t kMaxRunwayEnds = NavDataLimits::kRunwayEnds;
constexpr size_t kMaxNavaids = NavDataLimits::kNavaids;
constexpr size_t kMaxFixes = NavDataLimits::kFixes;
constexpr const char* kLeftOutFile = "AirportsLeftOut.txt";

// ---- Small helpers ---------------------------------------------------------

void Words(const std::string& line, std::vector<std::string>& w) {
    // Emptying the caller's vector keeps its capacity, so ReadDataFile can use one buffer for
    // every line of a large file.
    w.clear();
    size_t p = 0;
    for (;;) {
        p = line.find_first_not_of(" \t\r\n\v\f", p);
        if (p == std::string::npos) return;
        const size_t e = line.find_first_of(" \t\r\n\v\f", p);
        w.emplace_back(line, p, e == std::string::npos ? std::string::npos : e - p);
        if (e == std::string::npos) return;
        p = e;
    }
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    Words(line, w);
    return w;
}

// The text after the first n words of the line, leading blanks removed.
std::string Rest(const std::string& line, int n) {
    // Each round skips blanks and then one word, so "1 83 0 0 ABCD Some Name" with n = 5 leaves
    // "Some Name". A line with n words or fewer gives an empty string.
    size_t p = 0;
    for (int i = 0; i < n; ++i) {
        p = line.find_first_not_of(" \t", p);
        if (p == std::string::npos) return "";
        p = line.find_first_of(" \t", p);
        if (p == std::string::npos) return "";
    }
    p = line.find_first_not_of(" \t", p);
    if (p == std::string::npos) return "";
    std::string r = line.substr(p);
    while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.pop_back();
    return r;
}

// The whole string must be a number: "12.5x" fails because the parse stops before the end. A
// leading '+' is stepped over since from_chars does not accept one. On failure v may already hold
// the leading digits, so callers test the result before using it. from_chars ignores the locale,
// so the decimal sign is always a point.
bool ToDouble(const std::string& s, double& v) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    return r.ec == std::errc() && r.ptr == e;
}

// Whole numbers only: "118.1" is refused because the parse stops at the point, and "+5" because
// the sign is not stepped over here.
bool ToInt(const std::string& s, long& v) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, v);
    return r.ec == std::errc() && r.ptr == e;
}

// Latin-1 letters to plain ASCII; separators of the output formats and
// control characters become blanks.
std::string PlainText(const std::string& in) {
    static const char* const kHigh[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
        "D", "N", "O", "O", "O", "O", "O", "x", "O", "U", "U", "U", "U", "Y", "TH", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", "/", "o", "u", "u", "u", "u", "y", "th", "y"};
    // Bytes from 0xC0 up index the table, so 0xD6 takes entry 22, "O". One byte can become two
    // letters, as with "ss", so the text may grow. Bytes 0x80 to 0xBF are dropped.
    std::string out;
    for (unsigned char c : in) {
        if (c >= 0xC0)
            out += kHigh[c - 0xC0];
        else if (c >= 0x80)
            continue;
        else if (c < 0x20 || c == '|' || c == ';' || c == ',')
            out += ' ';
        else
            out += static_cast<char>(c);
    }
    // Replaced separators can leave several blanks side by side; this pass keeps one of each group
    // and none at either end, so " A , B " becomes "A B".
    std::string collapsed;
    for (char c : out)
        if (!(c == ' ' && (collapsed.empty() || collapsed.back() == ' '))) collapsed += c;
    while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
    return collapsed;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string Cut(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// The attribute lets GCC and Clang check the arguments of each call against its format string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Text beyond 1023 characters is cut, and the buffer is still terminated. Lines that can grow
    // longer, such as those of WriteIntercepts, are joined from several calls.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// Great-circle distance in metres by the haversine formula on a sphere; one degree of latitude
// comes to about 111319.5 m. The min keeps rounding from pushing the argument of asin above 1,
// which would give NaN for points on opposite sides of the globe.
double Distance(double lat1, double lon1, double lat2, double lon2) {
    const double p1 = lat1 * kDeg, p2 = lat2 * kDeg;
    const double dp = p2 - p1, dl = (lon2 - lon1) * kDeg;
    const double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2.0 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

// Initial true course from the first point to the second, 0..360.
double Course(double lat1, double lon1, double lat2, double lon2) {
    const double p1 = lat1 * kDeg, p2 = lat2 * kDeg, dl = (lon2 - lon1) * kDeg;
    const double y = std::sin(dl) * std::cos(p2);
    const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
    double c = std::atan2(y, x) / kDeg;
    // atan2 gives -180 to 180, so due west comes out as -90 and becomes 270.
    if (c < 0) c += 360.0;
    return c;
}

// A number as the database reader will see it from the text written.
double AsWritten(const char* format, double v) {
    // Sorting on this value instead of the full double makes latitudes that print alike compare
    // equal: 48.12345612 and 48.12345649 both read back as 48.123456. The indexes of WriteNavaids
    // and WriteFixes depend on that.
    double r = 0;
    ToDouble(Format(format, v), r);
    return r;
}

// Appends to lines without clearing them, and removes the '\r' of a DOS line end. Only a file that
// cannot be opened gives false; an empty one gives true and adds nothing.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

// Every line of a data file to take(line, words), the version line kept; false
// with the reason when the file cannot be read whole: missing, empty, no
// version line in its first lines, a corrupt or cut gzip stream, or no closing
// line "99" (a file cut short).
template <class Take>
bool ReadDataFile(const std::string& path, std::string& version, std::string& error, Take take) {
    SourceText in;
    if (!in.Open(path)) {
        error = in.Error();
        return false;
    }
    std::string line, last;
    std::vector<std::string> w;
    for (int n = 0; in.ReadLine(line); ++n) {
        // n counts blank lines too, so the version must stand in one of the first four lines. The
        // first match is kept.
        if (n < 4 && version.empty() && line.find("Version") != std::string::npos) version = line;
        Words(line, w);
        if (w.empty()) continue;
        last = w[0];
        // take also gets the head lines and the closing 99, so each reader must filter by the form
        // or first word of the line.
        take(line, w);
    }
    // A broken stream is reported first, because it would usually lack the closing line as well
    // and the message would then hide the real cause.
    if (in.Failed()) error = in.Error();
    else if (version.empty()) error = path + ": not a file of this format (no version line at its head)";
    else if (last != "99") error = path + ": is cut short (it does not end with the line 99)";
    // The result is read from the error text, so the caller must pass in an empty string.
    // ConvertNavData shares one among the readers and stops at the first that fails.
    return error.empty();
}

// ---- Source records --------------------------------------------------------

struct RunwayEnd {
    // Passed through TwoDigitDesignator by ReadAirports, so that it matches the runway keys made
    // by ReadNavaids.
    std::string designator;
    double latitude;
    double longitude;
};

struct Runway {
    RunwayEnd first;
    RunwayEnd second;
    bool hard;  // asphalt or concrete
};

struct Airport {
    std::string ident;
    std::string name;
    // Kept in feet for KPXAPT.dat; the runway table gets it in metres.
    long elevationFt;
    std::vector<Runway> runways;
};

struct Localiser {
    std::string ident;
    // 11030 stands for 110.30 MHz.
    long frequency;  // 10 kHz
};

struct Station {
    std::string ident;
    std::string name;
    double latitude;
    double longitude;
    long frequency;  // VOR 10 kHz, NDB kHz
    // East positive. Only VORs are asked for it; for an NDB it is just the field read from the
    // same column.
    double variation;
    int type;  // 3 VOR, 2 NDB
};

// A name and an exact position together are the identity of a point, and the key of the sets and
// maps below. Two sources that place one waypoint slightly apart give two different keys, which is
// why WriteFixes matches them with Nearby and a tolerance.
struct Point {
    std::string name;
    double latitude;
    double longitude;
    // Name first, so points of one name lie together in a map, then the coordinates. It agrees
    // with operator==, as ordered containers and the comparisons of ChainAirway both need.
    bool operator<(const Point& o) const {
        if (name != o.name) return name < o.name;
        if (latitude != o.latitude) return latitude < o.latitude;
        return longitude < o.longitude;
    }
    bool operator==(const Point& o) const {
        return name == o.name && latitude == o.latitude && longitude == o.longitude;
    }
};

// A stretch between two points without a direction of its own: ChainAirway may travel it from a to
// b or from b to a. The limits stay text, as they are copied to the output unchanged.
struct Segment {
    Point a;
    Point b;
    int level;  // 1 low, 2 high
    std::string base;
    std::string top;
};

// An airport of the source that is not written, and why.
struct LeftOut {
    std::string ident;
    std::string name;
    size_t runwayEnds;
    // Points at a string literal, so nothing has to own it.
    const char* reason;
    bool overLimits;  // it had its place but the tables were full
};

// The single working record of a conversion. The readers append to it, ChooseAirports and
// ChooseStations replace its lists with shorter ones, and the writers only read it.
struct Sources {
    std::vector<Airport> airports;                 // after the choice: those written, in file order
    // The key is built in the same way for runway, localiser and glide slope: airport ident, a
    // blank, then the two-digit designator, as in "ABCD 09L".
    std::map<std::string, Localiser> localisers;  // "AIRPORT RWY"
    std::map<std::string, double> glideSlopes;     // "AIRPORT RWY" -> degrees
    std::vector<Station> stations;                 // VOR and NDB in file order (after the choice: those written, VORs first)
    std::vector<Point> fixes;
    std::map<std::string, std::vector<Segment>> airways;
    std::string aptVersion, navVersion, fixVersion, awyVersion;
    int skipped = 0;
    // What the data is and its cycle, for the header lines and the notice.
    std::string origin, dataCycle, airac, licenceLine;
    std::vector<LeftOut> leftOut;
};

// "9L" becomes "09L" and "9" becomes "09", while "27R" and designators that start with a letter
// stay as they are.
std::string TwoDigitDesignator(const std::string& d) {
    if (!d.empty() && d[0] >= '0' && d[0] <= '9' && (d.size() == 1 || d[1] < '0' || d[1] > '9')) return "0" + d;
    return d;
}

// Row 1 opens a land airport, 16 a seaplane base, 17 a heliport; row 100 is a
// land runway of the airport open (water runways and helipads have rows of
// their own).
bool ReadAirports(const std::string& path, Sources& s, std::string& error) {
    // True while rows 100 belong to the airport pushed last. A seaplane base, a heliport or an
    // airport that was refused clears it, so that their runways are not added to the airport
    // before them.
    bool open = false;
    return ReadDataFile(path, s.aptVersion, error, [&](const std::string& line, const std::vector<std::string>& w) {
        if (w[0] == "1" || w[0] == "16" || w[0] == "17" || w[0] == "99") {
            open = false;
            if (w[0] != "1" || w.size() < 5) return;
            long elevation = 0;
            if (!ToInt(w[1], elevation)) {
                ++s.skipped;
                return;
            }
            // The fifth word is the ident, and everything after it is the name, blanks included.
            s.airports.push_back(Airport{w[4], PlainText(Rest(line, 5)), elevation, {}});
            open = true;
        } else if (w[0] == "100" && open && w.size() >= 20) {
            // Words 8 to 10 hold the designator, latitude and longitude of one end and words 17 to
            // 19 those of the other, hence the test for 20 words. Surface codes 1 and 2 count as
            // hard.
            Runway r{{TwoDigitDesignator(w[8]), 0, 0}, {TwoDigitDesignator(w[17]), 0, 0}, w[2] == "1" || w[2] == "2"};
            if (!ToDouble(w[9], r.first.latitude) || !ToDouble(w[10], r.first.longitude) ||
                !ToDouble(w[18], r.second.latitude) || !ToDouble(w[19], r.second.longitude)) {
                ++s.skipped;
                return;
            }
            // Reached only when all four coordinates parse, so one bad number drops the whole
            // runway and not just one end.
            s.airports.back().runways.push_back(r);
        }
    });
}

bool ReadNavaids(const std::string& path, Sources& s, std::string& error) {
    return ReadDataFile(path, s.navVersion, error, [&](const std::string& line, const std::vector<std::string>& w) {
        if (w.size() < 9) return;
        long type = 0;
        // Types 2 and 3 are stations, 4 and 5 localisers and 6 glide slopes. Head lines, the
        // closing 99 and other types leave here without being counted as skipped.
        if (!ToInt(w[0], type) || type < 2 || type > 6) return;
        double lat, lon, field7;
        long frequency;
        if (!ToDouble(w[1], lat) || !ToDouble(w[2], lon) || !ToInt(w[4], frequency) || !ToDouble(w[6], field7)) {
            ++s.skipped;
            return;
        }
        if (type == 2 || type == 3) {
            double variation = field7;
            // Brings a variation given as 0 to 360 into the signed form: 358 becomes -2.
            if (variation > 180.0) variation -= 360.0;
            s.stations.push_back(Station{w[7], PlainText(Rest(line, 8)), lat, lon, frequency, variation,
                                         static_cast<int>(type)});
        } else if ((type == 4 || type == 5) && w.size() >= 10) {
            // emplace keeps the first localiser of a runway and ignores later ones with the same
            // key.
            s.localisers.emplace(w[8] + " " + TwoDigitDesignator(w[9]), Localiser{w[7], frequency});
        } else if (type == 6 && w.size() >= 10) {
            // The field packs two values: the angle in hundredths of a degree as thousands, and a
            // bearing below that. 300089.6 / 1000 has the floor 300, which gives 3.00 degrees; the
            // bearing is dropped.
            s.glideSlopes.emplace(w[8] + " " + TwoDigitDesignator(w[9]), std::floor(field7 / 1000.0) / 100.0);
        }
    });
}

bool ReadFixes(const std::string& path, Sources& s, std::string& error) {
    return ReadDataFile(path, s.fixVersion, error, [&](const std::string&, const std::vector<std::string>& w) {
        // Fix lines have exactly three words: latitude, longitude and name. Anything else, such as
        // head lines and the closing 99, passes without being counted.
        if (w.size() != 3) return;
        Point p{w[2], 0, 0};
        if (!ToDouble(w[0], p.latitude) || !ToDouble(w[1], p.longitude)) return;
        s.fixes.push_back(p);
    });
}

bool ReadAirways(const std::string& path, Sources& s, std::string& error) {
    return ReadDataFile(path, s.awyVersion, error, [&](const std::string&, const std::vector<std::string>& w) {
        // Ten words: name and position of both ends, the level, base and top, and the airway
        // names.
        if (w.size() != 10) return;
        Segment g{{w[0], 0, 0}, {w[3], 0, 0}, 0, w[7], w[8]};
        long level = 0;
        if (!ToDouble(w[1], g.a.latitude) || !ToDouble(w[2], g.a.longitude) || !ToDouble(w[4], g.b.latitude) ||
            !ToDouble(w[5], g.b.longitude) || !ToInt(w[6], level)) {
            ++s.skipped;
            return;
        }
        g.level = static_cast<int>(level);
        const std::string& names = w[9];
        size_t start = 0;
        // One segment can serve several airways, their names joined by dashes: "A1-B2" files the
        // segment under A1 and again under B2. Empty names between dashes are ignored.
        while (start <= names.size()) {
            const size_t dash = names.find('-', start);
            const std::string name = names.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
            if (!name.empty()) s.airways[name].push_back(g);
            if (dash == std::string::npos) break;
            start = dash + 1;
        }
    });
}

// The data cycle of a version line ("... data cycle 2013.10, ...") and its
// AIRAC form ("1310"); "unknown" and "0000" when the line gives none.
void TakeDataCycle(Sources& s) {
    // The defaults stay in place on every early return; they are replaced only after a full cycle
    // has been read.
    s.dataCycle = "unknown";
    s.airac = "0000";
    const size_t at = s.aptVersion.find("data cycle ");
    if (at == std::string::npos) return;
    // 11 is the length of "data cycle ", so the first word is the cycle with whatever punctuation
    // follows it.
    const std::vector<std::string> w = Words(s.aptVersion.substr(at + 11));
    if (w.empty()) return;
    const std::string& cycle = w.front();
    std::string digits;
    for (char c : cycle)
        if (c >= '0' && c <= '9') digits += c;
        else if (c != '.') break;
    // A cycle must give four digits of year and two of number. "2013.10," yields 201310, its first
    // seven characters give "2013.10", and dropping two digits gives "1310".
    if (digits.size() != 6) return;
    s.dataCycle = cycle.substr(0, 7);
    s.airac = digits.substr(2);
}

// ---- What fits the tables --------------------------------------------------
//
// Every table has a limit (NavDataLimits). Airports are taken in the keep
// order below, each with all of its runway ends while both tables can hold
// them, so that no airport lacks its runways and no runway end its airport;
// what is taken is written in file order. Stations: VORs before NDBs, each in
// file order. Fixes: those the airways need before the others, in file order.

struct AirportRank {
    // The ranks are sorted in place of the airports, which stay in file order for the second pass
    // of ChooseAirports.
    size_t index;
    bool ils;            // a runway end with a localiser
    double longestHard;  // metres; 0 without an asphalt or concrete runway
    double longest;      // metres, any surface
};

double RunwayLength(const Runway& r) {
    return Distance(r.first.latitude, r.first.longitude, r.second.latitude, r.second.longitude);
}

// Keeps the airports that an airliner can use first: an ILS, then the longest
// hard runway, then the longest runway of any surface; equal ones in file order.
void ChooseAirports(Sources& s) {
    std::vector<AirportRank> ranks;
    std::vector<bool> keep(s.airports.size(), false);
    for (size_t i = 0; i < s.airports.size(); ++i) {
        const Airport& a = s.airports[i];
        // An airport without a land runway, or whose ident is not four characters long, gets no
        // rank and so cannot be kept, however much room there is.
        if (a.runways.empty() || a.ident.size() != 4) continue;
        AirportRank r{i, false, 0.0, 0.0};
        for (const Runway& w : a.runways) {
            const double length = RunwayLength(w);
            r.longest = std::max(r.longest, length);
            if (w.hard) r.longestHard = std::max(r.longestHard, length);
            for (const RunwayEnd* e : {&w.first, &w.second})
                r.ils = r.ils || s.localisers.count(a.ident + " " + e->designator) > 0;
        }
        ranks.push_back(r);
    }
    // The sort must be stable for equal airports to stay in file order. An ILS outweighs any
    // length: an airport with one and 1500 m of runway ranks before an airport without one and
    // 4000 m.
    std::stable_sort(ranks.begin(), ranks.end(), [](const AirportRank& x, const AirportRank& y) {
        if (x.ils != y.ils) return x.ils;
        if (x.longestHard != y.longestHard) return x.longestHard > y.longestHard;
        return x.longest > y.longest;
    });
    size_t airports = 0, ends = 0;
    for (const AirportRank& r : ranks) {
        const size_t n = 2 * s.airports[r.index].runways.size();
        // Skips instead of stopping, so a smaller airport further down can still use the room.
        // With three runway ends left, an airport with two runways (four ends) is passed over and
        // a later one with a single runway (two ends) is taken.
        if (airports + 1 > kMaxAirports || ends + n > kMaxRunwayEnds) continue;
        keep[r.index] = true;
        ++airports;
        ends += n;
    }
    std::vector<Airport> kept;
    kept.reserve(airports);
    for (size_t i = 0; i < s.airports.size(); ++i) {
        // The second pass goes by file order, not rank. Kept airports are moved out; the others
        // are still intact when their ident and name are copied to leftOut.
        Airport& a = s.airports[i];
        if (keep[i]) {
            kept.push_back(std::move(a));
            continue;
        }
        // The same test as in the ranking, so an airport that passes it and was not kept can only
        // have met a table limit.
        const bool usable = !a.runways.empty() && a.ident.size() == 4;
        const char* reason = usable                ? "beyond the limits of the tables"
                             : a.runways.empty()   ? "no land runway"
                                                   : "ident not of 4 characters";
        s.leftOut.push_back(LeftOut{a.ident, a.name, 2 * a.runways.size(), reason, usable});
    }
    s.airports.swap(kept);
}

// The stations with an ident, VORs first, up to the navaid table's limit; how
// many were left out.
size_t ChooseStations(Sources& s) {
    std::vector<Station> kept;
    size_t leftOut = 0;
    // Type 3 goes first, so when the table fills up it is the NDBs that lose their places before
    // any VOR does. Stations without an ident are dropped and not counted.
    for (int type : {3, 2})
        for (Station& st : s.stations) {
            if (st.type != type || st.ident.empty()) continue;
            if (kept.size() < kMaxNavaids) kept.push_back(st);
            else ++leftOut;
        }
    // Each file is written in file order of its own type: the order of types
    // in the list does not show.
    s.stations.swap(kept);
    return leftOut;
}

// ---- Output ----------------------------------------------------------------

class Output {
public:
    Output(const std::string& folder, const std::string& name) : path_(folder + "/" + name), out_(path_, std::ios::binary) {}
    bool Ok() const { return static_cast<bool>(out_); }
    // A failed write leaves the stream in a failed state, so there is no check here; Close reports
    // it.
    void Line(const std::string& text) { out_ << text << "\n"; }
    // Closing flushes what is still buffered, so errors such as a full disk may first show here. A
    // writer must therefore return this result and not assume success after its last line.
    bool Close() {
        out_.close();
        if (!out_) std::fprintf(stderr, "navdata_convert: cannot write %s\n", path_.c_str());
        return static_cast<bool>(out_);
    }

private:
    // Must stay declared before out_: members are initialised in the order of declaration, and
    // out_ opens this path.
    std::string path_;
    std::ofstream out_;
};

// The writers add to these as they print, and ConvertNavData shows them in its report.
struct Counts {
    int airports = 0, runwayEnds = 0, ilsEnds = 0, vors = 0, ndbs = 0, fixes = 0, addedFixes = 0;
    int airwayLines = 0, airwayRuns = 0, airways = 0, interceptLines = 0;
    size_t leftOutStations = 0, leftOutFixes = 0, leftOutAirways = 0;
};

// The VORs of the source by latitude, for the variation of an airport: that of
// the nearest VOR within kVariationRadius (of equal distances the first in the
// file). Only the VORs within that distance in latitude are measured.
class VariationIndex {
public:
    // Copies the VORs, so the index stays valid when ChooseStations later swaps out the station
    // list. vors_ keeps file order, while byLatitude_ holds positions in it sorted by latitude for
    // the binary search in At.
    explicit VariationIndex(const std::vector<Station>& stations) {
        for (const Station& st : stations)
            if (st.type == 3) vors_.push_back(st);
        byLatitude_.resize(vors_.size());
        for (size_t i = 0; i < vors_.size(); ++i) byLatitude_[i] = i;
        std::stable_sort(byLatitude_.begin(), byLatitude_.end(),
                         [this](size_t a, size_t b) { return vors_[a].latitude < vors_[b].latitude; });
    }
    double At(double lat, double lon) const {
        // A great circle is at least as long as its change of latitude.
        const double band = kVariationRadius / kEarthRadius / kDeg * 1.001;
        auto lower = std::lower_bound(byLatitude_.begin(), byLatitude_.end(), lat - band,
                                      [this](size_t i, double v) { return vors_[i].latitude < v; });
        std::vector<size_t> near;
        for (auto it = lower; it != byLatitude_.end() && vors_[*it].latitude <= lat + band; ++it) near.push_back(*it);
        // Back to file order: together with the strict comparison below, the first VOR in the file
        // wins when two are equally far away.
        std::sort(near.begin(), near.end());
        // Starting from the radius makes the limit and the search one test. A VOR at exactly 150
        // km is not taken.
        double best = kVariationRadius;
        double variation = kNoVariation;
        for (size_t i : near) {
            const double d = Distance(lat, lon, vors_[i].latitude, vors_[i].longitude);
            if (d < best) {
                best = d;
                variation = vors_[i].variation;
            }
        }
        return variation;
    }

private:
    std::vector<Station> vors_;
    std::vector<size_t> byLatitude_;
};

bool WriteAirportsAndRunways(const Sources& s, const VariationIndex& variations, const std::string& folder,
                             Counts& c) {
    Output apt(folder, "KPXAPT.dat");
    Output rwy(folder, "KtRnwy.Dat");
    if (!apt.Ok() || !rwy.Ok()) return false;
    apt.Line("KPXAPT.dat airports (navdata_convert)");
    apt.Line(";$Version$ = 1");
    apt.Line(";" + s.licenceLine);
    apt.Line(";IDENT|LATITUDE|LONGITUDE|ELEVATION FT|MAGNETIC VARIATION|NAME");
    rwy.Line("KtRnwy.Dat runway ends (navdata_convert)");
    rwy.Line(";" + s.licenceLine);
    rwy.Line(";AIRPORT,RUNWAY,ILS,LENGTH M,ILS MHZ,HEADING T,THRESHOLD LATITUDE,THRESHOLD LONGITUDE,ELEVATION M,GLIDE SLOPE");

    // Every airport left has runways and a 4-character ident, as runway keys need.
    for (const Airport& a : s.airports) {
        double lat = 0, lon = 0;
        // The position of an airport is the mean of all its runway ends. ChooseAirports keeps only
        // airports with runways, so the divisor is at least 2. AirportPosition computes the same
        // mean and must be changed along with this.
        for (const auto& r : a.runways) {
            lat += r.first.latitude + r.second.latitude;
            lon += r.first.longitude + r.second.longitude;
        }
        lat /= 2.0 * static_cast<double>(a.runways.size());
        lon /= 2.0 * static_cast<double>(a.runways.size());
        const double variation = variations.At(lat, lon);
        std::string name = Cut(a.name, 49);
        if (name.empty()) name = a.ident;
        apt.Line(Format("%s|%.6f|%.6f|%ld|%.1f|%s", a.ident.c_str(), lat, lon, a.elevationFt, variation, name.c_str()));
        ++c.airports;

        // The source has one elevation for each airport, so all its runway ends get the same one:
        // 1000 ft is written as 304.8 m.
        const double elevation = static_cast<double>(a.elevationFt) * kFeetToMetres;
        for (const auto& r : a.runways) {
            const RunwayEnd* ends[2] = {&r.first, &r.second};
            // Each runway gives two lines, one for each direction, with the heading taken from its
            // own threshold to the other one.
            for (int e = 0; e < 2; ++e) {
                const RunwayEnd& from = *ends[e];
                const RunwayEnd& to = *ends[1 - e];
                const double length = Distance(from.latitude, from.longitude, to.latitude, to.longitude);
                const double heading = Course(from.latitude, from.longitude, to.latitude, to.longitude);
                // Looked up with the full designator; the cut to three characters applies only to
                // the text written.
                const std::string key = a.ident + " " + from.designator;
                std::string ident = " ";  // a blank: the reader removes it and keeps an empty ident
                double frequency = 0.0, glideSlope = 0.0;
                if (auto l = s.localisers.find(key); l != s.localisers.end()) {
                    ident = l->second.ident;
                    frequency = static_cast<double>(l->second.frequency) / 100.0;
                    // A glide slope is looked up only once a localiser has been found, so a runway
                    // with a glide slope alone is written without ILS data.
                    if (auto g = s.glideSlopes.find(key); g != s.glideSlopes.end()) glideSlope = g->second;
                    ++c.ilsEnds;
                }
                rwy.Line(Format("%s,%s,%s,%.1f,%.2f,%.2f,%.8f,%.8f,%.1f,%.2f", a.ident.c_str(),
                                Cut(from.designator, 3).c_str(), ident.c_str(), length, frequency, heading,
                                from.latitude, from.longitude, elevation, glideSlope));
                ++c.runwayEnds;
            }
        }
    }
    return apt.Close() && rwy.Close();
}

// Writes the two navaid files and gives each station's index in the navaid
// table the simulator builds from them: descending latitude as read back,
// equal latitudes in load order (VOR file first), slot 0 reserved.
bool WriteNavaids(const Sources& s, const std::string& folder, Counts& c, std::map<Point, int>& tableIndex) {
    Output vor(folder, "Kpxvor.dat");
    Output ndb(folder, "Kpxndb.dat");
    if (!vor.Ok() || !ndb.Ok()) return false;
    const std::string airac =
        Format(";AIRAC cycle: %s (data cycle %s, navdata_convert)", s.airac.c_str(), s.dataCycle.c_str());
    vor.Line("Kpxvor.dat VOR stations (navdata_convert)");
    vor.Line(airac);
    vor.Line(";" + s.licenceLine);
    vor.Line(";IDENT LATITUDE LONGITUDE FREQUENCY MHZ ;NAME");
    ndb.Line("Kpxndb.dat NDB stations (navdata_convert)");
    ndb.Line(airac);
    ndb.Line(";" + s.licenceLine);
    ndb.Line(";IDENT LATITUDE LONGITUDE FREQUENCY KHZ ;NAME");

    // The exact point is the key that later lookups use, while the latitude is the rounded one
    // that decides the order.
    struct Loaded {
        Point point;
        double latitude;
    };
    std::vector<Loaded> order;
    // VORs before NDBs is the load order, which the stable sort below keeps among equal latitudes.
    // Swapping the passes would shift the indexes.
    for (int pass = 0; pass < 2; ++pass) {
        const int type = pass == 0 ? 3 : 2;
        for (const Station& st : s.stations) {
            if (st.type != type || st.ident.empty()) continue;
            const std::string name = Cut(st.name, 25);
            if (type == 3) {
                // The source counts VOR frequencies in 10 kHz, so 11390 is written as 113.90 MHz;
                // NDB frequencies are in kHz already.
                vor.Line(Format("%s %.6f %.6f %.2f ;%s", st.ident.c_str(), st.latitude, st.longitude,
                                static_cast<double>(st.frequency) / 100.0, name.c_str()));
                ++c.vors;
            } else {
                ndb.Line(Format("%s %.6f %.6f %.1f ;%s", st.ident.c_str(), st.latitude, st.longitude,
                                static_cast<double>(st.frequency), name.c_str()));
                ++c.ndbs;
            }
            order.push_back(Loaded{Point{st.ident, st.latitude, st.longitude}, AsWritten("%.6f", st.latitude)});
        }
    }
    std::vector<size_t> idx(order.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return order[a].latitude > order[b].latitude; });
    // Position k gets index k + 1 because slot 0 is reserved: latitudes 50, 60 and 40 in load
    // order get 2, 1 and 3. For two stations with the same ident and position emplace keeps the
    // lower index.
    for (size_t k = 0; k < idx.size(); ++k) tableIndex.emplace(order[idx[k]].point, static_cast<int>(k + 1));
    return vor.Close() && ndb.Close();
}

// ---- Airways ---------------------------------------------------------------

struct Run {
    // Points, levels, base and top are parallel lists of equal length; whatever cuts or extends
    // one must do the same to the others.
    std::string airway;
    std::vector<Point> points;
    std::vector<int> levels;  // level of the segment that reaches each point
    std::vector<std::string> base, top;
};

// Chains an airway's segments into runs: each run follows connected segments
// from an end (a point where an odd number of segments meet) as far as it
// goes, keeping straight on at junctions.
std::vector<Run> ChainAirway(const std::string& name, const std::vector<Segment>& segments) {
    std::vector<Segment> unique;
    std::set<std::pair<Point, Point>> seen;
    for (const Segment& g : segments) {
        // A segment that ends where it starts would add two to the degree of its point and lead
        // nowhere.
        if (g.a == g.b) continue;
        // Putting the smaller point first gives A-B and B-A the same key. The first segment of a
        // pair keeps its level and limits, and repeats are dropped.
        const auto key = g.a < g.b ? std::make_pair(g.a, g.b) : std::make_pair(g.b, g.a);
        if (seen.insert(key).second) unique.push_back(g);
    }
    std::map<Point, std::vector<size_t>> at;
    for (size_t i = 0; i < unique.size(); ++i) {
        at[unique[i].a].push_back(i);
        at[unique[i].b].push_back(i);
    }
    std::vector<bool> used(unique.size(), false);
    // Counts the segments at a point that no run has taken yet. As runs use up segments, a
    // junction can become an end for a later run.
    auto unusedDegree = [&](const Point& p) {
        int n = 0;
        for (size_t i : at[p]) n += used[i] ? 0 : 1;
        return n;
    };
    std::vector<Run> runs;
    for (;;) {
        // An odd point is where a line must begin or end: in A-B-C these are A and C, so the run
        // starts at A, the first in the order of Point. If only closed loops are left there is
        // none, and the second search takes any point with an unused segment. The outer loop ends
        // when no segment is left.
        const Point* start = nullptr;
        for (auto& [p, list] : at)
            if (unusedDegree(p) % 2 == 1) {
                start = &p;
                break;
            }
        if (!start)
            for (auto& [p, list] : at)
                if (unusedDegree(p) > 0) {
                    start = &p;
                    break;
                }
        if (!start) break;
        Run run;
        run.airway = name;
        Point here = *start;
        run.points.push_back(here);
        run.levels.push_back(0);
        run.base.push_back("");
        run.top.push_back("");
        // Negative means that no segment has been travelled yet. All turns then count as 0, and
        // the first unused segment is taken.
        double inbound = -1.0;
        for (;;) {
            size_t pick = unique.size();
            double bestTurn = 1e9;
            for (size_t i : at[here]) {
                if (used[i]) continue;
                const Point& next = unique[i].a == here ? unique[i].b : unique[i].a;
                double turn = 0.0;
                if (inbound >= 0.0) {
                    turn = std::fabs(Course(here.latitude, here.longitude, next.latitude, next.longitude) - inbound);
                    // The turn is measured the short way round: inbound 350 and onward 10 differ
                    // by 340, which is a turn of 20.
                    if (turn > 180.0) turn = 360.0 - turn;
                }
                if (turn < bestTurn) {
                    bestTurn = turn;
                    pick = i;
                }
            }
            // The size serves as "none found": no unused segment leaves this point, so the run is
            // complete.
            if (pick == unique.size()) break;
            used[pick] = true;
            const Segment& g = unique[pick];
            const Point next = g.a == here ? g.b : g.a;
            inbound = Course(here.latitude, here.longitude, next.latitude, next.longitude);
            run.points.push_back(next);
            run.levels.push_back(g.level);
            run.base.push_back(g.base);
            run.top.push_back(g.top);
            // No segment reaches the first point, so it takes over the values of the first one.
            // With the level 0 it was given at the start, WriteAirways would print it as low.
            if (run.levels.size() == 2) {
                run.levels[0] = g.level;
                run.base[0] = g.base;
                run.top[0] = g.top;
            }
            here = next;
        }
        // The reader keeps 200 waypoints of a run: longer runs are split into
        // runs that share their joining point.
        while (run.points.size() > kMaxRunLength) {
            Run head;
            head.airway = name;
            head.points.assign(run.points.begin(), run.points.begin() + kMaxRunLength);
            head.levels.assign(run.levels.begin(), run.levels.begin() + kMaxRunLength);
            head.base.assign(run.base.begin(), run.base.begin() + kMaxRunLength);
            head.top.assign(run.top.begin(), run.top.begin() + kMaxRunLength);
            runs.push_back(head);
            // Erasing one point fewer than was copied leaves the last point of the head as the
            // first of the rest. 450 points become runs of 200, 200 and 52, with two points
            // written twice.
            const size_t keep = kMaxRunLength - 1;
            run.points.erase(run.points.begin(), run.points.begin() + keep);
            run.levels.erase(run.levels.begin(), run.levels.begin() + keep);
            run.base.erase(run.base.begin(), run.base.begin() + keep);
            run.top.erase(run.top.begin(), run.top.begin() + keep);
        }
        if (run.points.size() >= 2) runs.push_back(run);
    }
    return runs;
}

// Orders the runs so that two runs of one airway never follow each other:
// the reader would take them for one run.
// Each time the airway with the most runs left (of equal ones the first by
// name) that is not the one just taken.
std::vector<Run> SpreadRuns(std::map<std::string, std::vector<Run>> byAirway) {
    // byAirway is a copy that is emptied by the moves below; the caller's runs stay whole for
    // WriteIntercepts and WriteRoutes.
    std::vector<Run> out;
    // The largest number of runs left sorts first, then the name. The entries point at the keys of
    // byAirway, which stay put because no airway is added or removed here.
    std::set<std::pair<size_t, const std::string*>, bool (*)(const std::pair<size_t, const std::string*>&,
                                                             const std::pair<size_t, const std::string*>&)>
        queue([](const std::pair<size_t, const std::string*>& a, const std::pair<size_t, const std::string*>& b) {
            if (a.first != b.first) return a.first > b.first;
            return *a.second < *b.second;
        });
    std::map<const std::string*, size_t> next;
    for (auto& [name, runs] : byAirway) {
        queue.emplace(runs.size(), &name);
        next[&name] = 0;
    }
    const std::string* previous = nullptr;
    while (!queue.empty()) {
        auto pick = queue.begin();
        // Only the previous airway is left: it cannot be kept apart.
        if (pick->second == previous && queue.size() > 1) ++pick;
        // Copied out before the erase, which would leave a reference into the set dangling.
        const auto [left, name] = *pick;
        queue.erase(pick);
        // next counts the runs already handed out for each airway, so they leave in the order
        // ChainAirway made them.
        out.push_back(std::move(byAirway[*name][next[name]++]));
        if (left > 1) queue.emplace(left - 1, name);
        previous = name;
    }
    return out;
}

// ---- Fixes and the index of an airway point --------------------------------

struct FixTable {
    std::vector<Point> fixes;  // in the order written: descending latitude
    std::map<std::string, std::vector<size_t>> byName;
};

// The closest listed point whose latitude and longitude each differ by no more than the tolerance
// in degrees, or null. The larger of the two differences is the measure, with no allowance for
// meridians converging. The pointer leads into the caller's data.
const Point* Nearby(const std::vector<const Point*>& list, const Point& p, double tolerance) {
    const Point* best = nullptr;
    double bestD = tolerance;
    for (const Point* q : list) {
        const double d = std::max(std::fabs(q->latitude - p.latitude), std::fabs(q->longitude - p.longitude));
        if (d <= bestD) {
            best = q;
            bestD = d;
        }
    }
    return best;
}

// The fix table: the source's fixes and the airway points that are neither a
// fix nor a navaid of the tables. When more than the table holds, the fixes
// the airways need come first; an airway whose points would not fit is left
// out whole (it cannot be written without them).
bool WriteFixes(const Sources& s, std::map<std::string, std::vector<Run>>& runs,
                const std::map<Point, int>& navaidIndex, const std::string& folder, Counts& c,
                std::map<Point, int>& pointIndex, std::vector<Point>& written) {
    constexpr double kSamePoint = 0.01;  // degrees
    // Repeated fixes, equal in name and exact position, go in once. have mirrors the content of
    // this list, so that airway points are not added twice either.
    std::vector<Point> fixes;
    std::set<Point> have;
    for (const Point& f : s.fixes)
        if (!f.name.empty() && have.insert(f).second) fixes.push_back(f);
    const size_t original = fixes.size();

    // The lists point into s.fixes and at the keys of navaidIndex, both left unchanged here;
    // pointers into fixes would break as it grows.
    std::map<std::string, std::vector<const Point*>> fixNames, navaidNames;
    for (const Point& f : s.fixes) fixNames[f.name].push_back(&f);
    for (const auto& [p, i] : navaidIndex) navaidNames[p.name].push_back(&p);

    // Airway points: a fix of that name at that place, else a navaid, else a
    // new fix.
    std::map<Point, Point> asFix;       // airway point -> fix it stands for
    std::map<Point, int> asNavaid;      // airway point -> navaid table index
    std::set<Point> needed;             // fixes the airways use
    for (auto airway = runs.begin(); airway != runs.end();) {
        // The results for one airway are gathered apart and merged only when it is known to fit,
        // so an airway left out adds nothing to the shared tables.
        std::map<Point, Point> fixOf;
        std::map<Point, int> navaidOf;
        std::set<Point> more;
        std::vector<Point> added;
        for (const Run& r : airway->second)
            for (const Point& p : r.points) {
                // A point settled by an earlier airway, or earlier in this one, keeps its match.
                if (asFix.count(p) || asNavaid.count(p) || fixOf.count(p) || navaidOf.count(p)) continue;
                if (const Point* f = Nearby(fixNames[p.name], p, kSamePoint)) {
                    fixOf.emplace(p, *f);
                } else if (const Point* n = Nearby(navaidNames[p.name], p, kSamePoint)) {
                    navaidOf.emplace(p, navaidIndex.at(*n));
                    continue;
                } else {
                    // No fix or navaid of that name is near, so the point stands for itself and
                    // becomes a new fix.
                    fixOf.emplace(p, p);
                    if (!have.count(p)) added.push_back(p);
                }
                if (!needed.count(fixOf.at(p))) more.insert(fixOf.at(p));
            }
        // Only fixes not already needed count as more. With room for ten, an airway that brings
        // twelve is erased from the caller's map, so later writers do not meet it, and a following
        // one that brings eight can still get in.
        if (needed.size() + more.size() > kMaxFixes) {
            ++c.leftOutAirways;
            // erase returns the next airway, hence the continue that avoids a second step.
            airway = runs.erase(airway);
            continue;
        }
        asFix.insert(fixOf.begin(), fixOf.end());
        asNavaid.insert(navaidOf.begin(), navaidOf.end());
        needed.insert(more.begin(), more.end());
        for (const Point& p : added)
            if (have.insert(p).second) fixes.push_back(p);
        ++airway;
    }
    c.addedFixes = static_cast<int>(fixes.size() - original);
    if (fixes.size() > kMaxFixes) {
        std::vector<Point> kept;
        kept.reserve(kMaxFixes);
        // Cannot go below zero: the check above keeps needed within the limit. The room left goes
        // to the other fixes in file order, and needed ones are kept wherever they stand in the
        // list.
        size_t room = kMaxFixes - needed.size();
        for (Point& f : fixes) {
            if (needed.count(f)) kept.push_back(std::move(f));
            else if (room > 0) {
                kept.push_back(std::move(f));
                --room;
            }
        }
        c.leftOutFixes = fixes.size() - kept.size();
        fixes.swap(kept);
    }

    std::vector<size_t> order(fixes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<double> writtenLatitude(fixes.size());
    // The order is taken from the latitudes as printed, so the file is in descending order for a
    // reader of the text, and ties keep the order of the list.
    for (size_t i = 0; i < fixes.size(); ++i) writtenLatitude[i] = AsWritten("%.6f", fixes[i].latitude);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return writtenLatitude[a] > writtenLatitude[b]; });

    Output out(folder, "FixesList.dat");
    if (!out.Ok()) return false;
    out.Line("FixesList.dat fixes in descending latitude: NAME|LATITUDE|LONGITUDE. " + s.licenceLine);
    std::map<Point, int> fixIndex;
    for (size_t k = 0; k < order.size(); ++k) {
        const Point& f = fixes[order[k]];
        out.Line(Format("%s|%.6f|%.6f", Cut(f.name, 9).c_str(), f.latitude, f.longitude));
        // Keyed by the full point, with k counting from 0, while the line written carries the
        // rounded position and a name of at most nine characters.
        fixIndex.emplace(f, static_cast<int>(k));
        // The names are stored as cut, so FindWaypoint compares against what the table holds.
        written.push_back(Point{Cut(f.name, 9), f.latitude, f.longitude});
    }
    c.fixes = static_cast<int>(fixes.size());
    // Fix positions are offset by 20000 to keep them apart from navaid indexes: the fix on the
    // first line is 20000, the sixth 20005. asFix covers only airways that were kept, and their
    // fixes are all in the table, so at() finds each one.
    for (const auto& [p, f] : asFix) pointIndex[p] = 20000 + fixIndex.at(f);
    for (const auto& [p, n] : asNavaid) pointIndex[p] = n;
    return out.Close();
}

bool WriteAirways(const std::vector<Run>& runs, const std::map<Point, int>& pointIndex, const std::string& folder,
                  const std::string& licence, Counts& c) {
    Output out(folder, "Kpxawy.dat");
    if (!out.Ok()) return false;
    out.Line("Kpxawy.dat airways (navdata_convert) " + licence);
    for (const Run& r : runs) {
        for (size_t i = 0; i < r.points.size(); ++i) {
            const Point& p = r.points[i];
            const std::string base = r.base[i].empty() ? "0" : r.base[i];
            const std::string top = r.top[i].empty() ? "0" : r.top[i];
            // Every point of a run needs its entry in pointIndex, so WriteFixes must have run on
            // the same airways before. The sequence number starts again at 1 with each run, and
            // any level other than 2 is written as low.
            out.Line(Format("EUR,%s,%d,%s,%.6f,%.6f,%zu,%s,%s,%s", r.airway.c_str(), pointIndex.at(p),
                            Cut(p.name, 9).c_str(), p.latitude, p.longitude, i + 1, base.c_str(), top.c_str(),
                            r.levels[i] == 2 ? "high" : "low"));
            ++c.airwayLines;
        }
        ++c.airwayRuns;
    }
    return out.Close();
}

// For every two airways with waypoints in common, both ways round: the
// common points as candidates (format 2).
bool WriteIntercepts(const std::map<std::string, std::vector<Run>>& runs, const std::string& folder,
                     const std::string& licence, Counts& c) {
    std::map<std::string, std::vector<Point>> pointsOf;
    std::map<Point, std::set<std::string>> airwaysAt;
    for (const auto& [name, list] : runs)
        for (const Run& r : list)
            for (const Point& p : r.points) {
                std::vector<Point>& v = pointsOf[name];
                // A point can recur where runs meet or a long run was split. It is listed once, in
                // the order of first appearance.
                if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
                airwaysAt[p].insert(name);
            }
    Output out(folder, "awyintercept.dat");
    if (!out.Ok()) return false;
    out.Line("Version=2");
    out.Line(";" + licence);
    out.Line(";AIRWAY|REGION|POINTS|AIRWAY|REGION|NAME|LATITUDE|LONGITUDE[|NAME|LATITUDE|LONGITUDE ...]");
    // Each pair comes up twice, once from either airway, with the common points in the order of
    // the airway named first. If A has X, Y, Z and B has Z, X, the line of A lists X, Z and that
    // of B lists Z, X.
    for (const auto& [first, points] : pointsOf) {
        std::map<std::string, std::vector<Point>> common;
        for (const Point& p : points)
            for (const std::string& other : airwaysAt[p])
                if (other != first) common[other].push_back(p);
        for (const auto& [second, list] : common) {
            // The count printed is the one after the cut, so it matches the number of points that
            // follow on the line.
            const size_t n = std::min(list.size(), static_cast<size_t>(kMaxIntercepts));
            std::string line = Format("%s|EUR|%zu|%s|EUR", first.c_str(), n, second.c_str());
            for (size_t i = 0; i < n; ++i)
                line += Format("|%s|%.6f|%.6f", Cut(list[i].name, 9).c_str(), list[i].latitude, list[i].longitude);
            out.Line(line);
            ++c.interceptLines;
        }
    }
    return out.Close();
}

bool WriteLicence(const Sources& s, const NavDataSources& files, const std::string& folder) {
    Output out(folder, "NavDataLicence.txt");
    if (!out.Ok()) return false;
    out.Line("Navigation database converted by navdata_convert from " + s.origin);
    out.Line("");
    out.Line("The files KPXAPT.dat, KtRnwy.Dat, Kpxvor.dat, Kpxndb.dat, FixesList.dat, Kpxawy.dat and");
    out.Line("awyintercept.dat of this folder are converted (tools/navdata) from the real-world data of");
    out.Line(s.origin + ", data cycle " + s.dataCycle + " (" + FileName(files.airports) + ", " + FileName(files.navaids) +
             ", " + FileName(files.fixes) + " and " + FileName(files.airways) + ").");
    out.Line("AirportsLeftOut.txt lists the airports of that data that are not in the tables, and why.");
    // The text about procedures follows what WriteProcedures will do: without any of the three
    // sources those files hold a title line alone.
    if (!files.departures.empty() || !files.arrivals.empty() || !files.missedApproaches.empty()) {
        out.Line("KPXSID.DAT, KPXSTAR.DAT, Mapp.dat and the company routes are hand-written samples (not for");
        out.Line("real-world use) with positions and indexes taken from those files.");
    } else {
        out.Line("KPXSID.DAT, KPXSTAR.DAT and Mapp.dat hold no procedures.");
    }
    out.Line("");
    out.Line("That data is free software under the GNU General Public License, version 2 or later");
    out.Line("(GPL-2.0-or-later); these files, derived from it, are under the same licence. This notice");
    out.Line("must stay with them. The source files' own notices follow.");
    out.Line("");
    std::vector<std::string> notice;
    // The notice is optional: without a path, or when it cannot be read, its section is left out
    // and the rest is written.
    if (!files.notice.empty() && ReadLines(files.notice, notice)) {
        out.Line("---- " + s.origin + ": " + FileName(files.notice) + " ----");
        for (const std::string& l : notice) out.Line(l);
        out.Line("");
    }
    for (const std::string* v : {&s.aptVersion, &s.navVersion, &s.fixVersion, &s.awyVersion})
        if (!v->empty()) out.Line(PlainText(*v));
    return out.Close();
}

// The airports of the source that are not written, with the reason.
bool WriteLeftOut(const Sources& s, const std::string& folder) {
    // Depends on ChooseAirports having filled s.leftOut. Ident and name are cut so that each line
    // fits the buffer of Format.
    Output out(folder, kLeftOutFile);
    if (!out.Ok()) return false;
    out.Line(std::string(kLeftOutFile) + " airports of the source not in KPXAPT.dat (navdata_convert)");
    out.Line(";" + s.licenceLine);
    out.Line(";IDENT|RUNWAY ENDS|REASON|NAME");
    for (const LeftOut& l : s.leftOut)
        out.Line(Format("%s|%zu|%s|%s", Cut(l.ident, 40).c_str(), l.runwayEnds, l.reason, Cut(l.name, 60).c_str()));
    return out.Close();
}

// ---- Procedures and company routes -------------------------------------------
//
// The hand-written procedure sources have the layout of the procedure files,
// 20 comma-separated fields a leg, except that a latitude and longitude of "*"
// take the position of the leg's waypoint (field 4) from the tables written
// above (the fix, VOR or NDB of that name nearest the airport) and "-" leaves
// the leg without a position. '#' lines are comments. A waypoint the tables do
// not hold is an error: the build stops.

constexpr double kMaxFixDistance = 400000.0;  // from the airport of the procedure
constexpr int kLegFields = 20;

// The places a waypoint name is looked up in. Both pointers are borrowed, so the fix table and the
// sources must outlive it.
struct Named {
    const std::vector<Point>* fixes;
    const Sources* sources;
};

// Empty fields are kept, so "a,,b" gives three and an empty line gives one. WriteProcedures needs
// that to check the number of fields and to find empty ones.
std::vector<std::string> SplitComma(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    for (char ch : line) {
        if (ch == ',') {
            out.push_back(field);
            field.clear();
        } else {
            field += ch;
        }
    }
    out.push_back(field);
    return out;
}

// Searches the airports after the choice, so one that was left out of the tables counts as
// unknown. When it returns false, lat and lon are unchanged.
bool AirportPosition(const Sources& s, const std::string& ident, double& lat, double& lon) {
    for (const Airport& a : s.airports) {
        if (a.ident != ident || a.runways.empty()) continue;
        lat = lon = 0.0;
        for (const auto& r : a.runways) {
            lat += r.first.latitude + r.second.latitude;
            lon += r.first.longitude + r.second.longitude;
        }
        lat /= 2.0 * static_cast<double>(a.runways.size());
        lon /= 2.0 * static_cast<double>(a.runways.size());
        return true;
    }
    return false;
}

// The waypoint of that name nearest the place: fixes first, then navaids.
bool FindWaypoint(const Named& n, const std::string& name, double lat, double lon, Point& out) {
    double best = kMaxFixDistance;
    bool found = false;
    auto consider = [&](const std::string& candidate, double plat, double plon) {
        if (candidate != name) return;
        const double d = Distance(lat, lon, plat, plon);
        // The strict comparison gives a fix precedence over a navaid of the same name at the same
        // distance, as fixes are looked at first. Starting from kMaxFixDistance excludes namesakes
        // in other parts of the world.
        if (d < best) {
            best = d;
            out = Point{candidate, plat, plon};
            found = true;
        }
    };
    for (const Point& f : *n.fixes) consider(f.name, f.latitude, f.longitude);
    for (const Station& st : n.sources->stations) consider(st.ident, st.latitude, st.longitude);
    return found;
}

bool WriteProcedures(const Named& n, const std::string& sourcePath, const std::string& folder, const char* file,
                     const char* firstLine, int& legs) {
    // Without a source the file holds its title line alone: no procedures.
    std::vector<std::string> lines;
    if (!sourcePath.empty() && !ReadLines(sourcePath, lines)) {
        std::fprintf(stderr, "navdata_convert: %s: cannot be read\n", sourcePath.c_str());
        return false;
    }
    Output out(folder, file);
    if (!out.Ok()) return false;
    out.Line(firstLine);
    std::string airport;
    double lat = 0.0, lon = 0.0;
    int lineNumber = 0;
    for (const std::string& line : lines) {
        // Counted before comments are skipped, so the numbers in the messages match the lines of
        // the source.
        ++lineNumber;
        if (!line.empty() && line[0] == '#') continue;
        // A header such as "[ABCD/...]" sets the airport for the legs after it. Its position is
        // the centre from which FindWaypoint measures, until the next header.
        if (line.find('[') != std::string::npos && line.find(']') != std::string::npos) {
            const size_t open = line.find('[');
            const size_t slash = line.find('/', open);
            airport = line.substr(open + 1, slash == std::string::npos ? std::string::npos : slash - open - 1);
            if (!AirportPosition(*n.sources, airport, lat, lon)) {
                std::fprintf(stderr, "navdata_convert: %s:%d: unknown airport %s\n", sourcePath.c_str(), lineNumber,
                             airport.c_str());
                return false;
            }
            out.Line(line);
            continue;
        }
        if (Words(line).empty()) {
            out.Line("");
            continue;
        }
        std::vector<std::string> f = SplitComma(line);
        bool empty = false;
        for (const std::string& field : f) empty = empty || Words(field).empty();
        // An empty airport here means that a leg came before any header, so there would be no
        // place to search from.
        if (f.size() != kLegFields || empty || airport.empty()) {
            std::fprintf(stderr, "navdata_convert: %s:%d: a leg has %d fields, none empty, after a header\n",
                         sourcePath.c_str(), lineNumber, kLegFields);
            return false;
        }
        // One "*" is enough: latitude and longitude are then both replaced, so they come from the
        // same waypoint.
        if (f[4] == "*" || f[5] == "*") {
            Point p;
            if (!FindWaypoint(n, f[3], lat, lon, p)) {
                std::fprintf(stderr, "navdata_convert: %s:%d: unknown waypoint %s near %s\n", sourcePath.c_str(),
                             lineNumber, f[3].c_str(), airport.c_str());
                return false;
            }
            f[4] = Format("%.6f", p.latitude);
            f[5] = Format("%.6f", p.longitude);
        } else if (f[4] == "-" && f[5] == "-") {
            // Values outside the range of real coordinates mark a leg without a position. Any
            // other text in the two fields is copied as it is.
            f[4] = "99.000000";
            f[5] = "999.000000";
        }
        std::string joined;
        for (size_t i = 0; i < f.size(); ++i) joined += (i ? "," : "") + f[i];
        out.Line(joined);
        // The caller passes the same counter for all three files, so it holds their total.
        ++legs;
    }
    return out.Close();
}

// A company route: "ORIGIN DESTINATION NAME LEVEL WAYPOINT [AIRWAY WAYPOINT]..."
// (LEVEL FLnnn, or "-" for the default FL290 of a version-1 file), expanded
// along the airways into every waypoint with its index in the tables.
bool ExpandRoute(const std::vector<std::string>& w, const std::map<std::string, std::vector<Run>>& runs,
                 const std::map<Point, int>& pointIndex, std::vector<std::pair<Point, int>>& out, std::string& error) {
    // Null until the first leg is resolved. Until then the start is found by name alone;
    // afterwards it must be the exact point where the last leg ended, so a namesake elsewhere
    // cannot break the route. It points into runs, which do not change here.
    const Point* current = nullptr;
    std::string currentName = w[4];
    for (size_t k = 5; k + 1 < w.size(); k += 2) {
        const std::string& airway = w[k];
        const std::string& target = w[k + 1];
        auto it = runs.find(airway);
        bool done = false;
        // Tries the runs of the airway in turn until one holds both points. An unknown airway
        // leaves done false, and the route fails.
        for (size_t r = 0; it != runs.end() && r < it->second.size() && !done; ++r) {
            const std::vector<Point>& pts = it->second[r].points;
            size_t from = pts.size(), to = pts.size();
            for (size_t i = 0; i < pts.size(); ++i) {
                if (from == pts.size() && (current ? pts[i] == *current : pts[i].name == currentName)) from = i;
                if (pts[i].name == target) to = i;
            }
            if (from == pts.size() || to == pts.size() || from == to) continue;
            // The start is written for the first leg only; later legs begin at a point already in
            // the list.
            if (!current) out.emplace_back(pts[from], pointIndex.at(pts[from]));
            // An airway can be flown against its stored order: in A, B, C, D a leg from D to B
            // steps by -1 and adds C, then B. Adding -1 to the unsigned index wraps round to one
            // less, and the loop stops at the target before it can pass 0.
            const int step = to > from ? 1 : -1;
            for (size_t i = from + step;; i += step) {
                out.emplace_back(pts[i], pointIndex.at(pts[i]));
                if (i == to) break;
            }
            current = &pts[to];
            currentName = target;
            done = true;
        }
        if (!done) {
            error = currentName + " " + airway + " " + target;
            return false;
        }
    }
    return !out.empty();
}

bool WriteRoutes(const std::string& sourcePath, const std::string& folder,
                 const std::map<std::string, std::vector<Run>>& runs, const std::map<Point, int>& pointIndex,
                 int& written) {
    std::vector<std::string> lines;
    if (!ReadLines(sourcePath, lines)) {
        std::fprintf(stderr, "navdata_convert: %s: cannot be read\n", sourcePath.c_str());
        return false;
    }
    int lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        std::vector<std::pair<Point, int>> points;
        std::string error;
        // Four leading words, a first waypoint and then pairs make an odd number, seven at the
        // least. A line of the wrong size is refused before ExpandRoute runs, so its message has
        // nothing between the brackets.
        if (w.size() < 7 || w.size() % 2 == 0 || !ExpandRoute(w, runs, pointIndex, points, error)) {
            std::fprintf(stderr, "navdata_convert: %s:%d: cannot follow the route (%s)\n", sourcePath.c_str(),
                         lineNumber, error.c_str());
            return false;
        }
        const std::string title = w[0] + "_" + w[1] + "_" + w[2];
        Output out(folder, title + ".Flp");
        if (!out.Ok()) return false;
        // Each waypoint and airway of the route its own field, as the route
        // pages show them: four to a line, six characters each.
        std::string summary;
        for (size_t i = 4; i < w.size(); ++i) summary += (i > 4 ? "|" : "") + w[i];
        out.Line("<Start Of Flight Plan> " + title + " (navdata_convert)");
        // "-" as the level selects the version-1 form, which has no summary, cruise altitude,
        // flight number or cost index.
        const bool level = w[3] != "-";
        out.Line(level ? "Version=2" : "Version=1");
        if (level) out.Line("Summary=" + w[0] + "|" + summary + "|" + w[1] + "|" + w[3]);
        out.Line("Origin=" + w[0]);
        out.Line("Destination=" + w[1]);
        if (level) {
            out.Line("CrzAlt=" + w[3]);
            out.Line("FltNumber=KTP1");
            out.Line("CostIndex=30");
        }
        // Each entry carries its position too, for the route viewer's page.
        for (const auto& [p, index] : points)
            out.Line(Format("Name=%s|Index=%d|Lat=%.6f|Long=%.6f", Cut(p.name, 9).c_str(), index, p.latitude, p.longitude));
        out.Line("<End Of Flight Plan>");
        if (!out.Close()) return false;
        ++written;
    }
    return true;
}

}  // namespace

// Returns 0 on success and 1 on failure. report governs the summary and the messages of fail; the
// writers print their own errors to stderr either way.
int ConvertNavData(const NavDataSources& files, const std::string& folder, const std::string& routesFolder,
                   bool report) {
    auto fail = [report](const std::string& why) {
        if (report) std::fprintf(stderr, "navdata_convert: %s\n", why.c_str());
        return 1;
    };
    std::string error;
    if (!files.Complete(error)) return fail(error);
    if (!routesFolder.empty() && files.routes.empty()) return fail("no routes.txt among the sources for the company routes");

    Sources s;
    const struct {
        const std::string* file;
        bool (*read)(const std::string&, Sources&, std::string&);
    } inputs[] = {{&files.airports, ReadAirports}, {&files.navaids, ReadNavaids}, {&files.fixes, ReadFixes},
                  {&files.airways, ReadAirways}};
    // The first source that cannot be read whole ends the conversion, before any staged folder is
    // opened.
    for (const auto& in : inputs)
        if (!in.read(*in.file, s, error)) return fail(error);
    // Needs the version line of the airport file, and the licence line below needs its result.
    TakeDataCycle(s);
    s.origin = files.origin;
    if (s.origin.empty()) {
        // Falls back to the folder of the airport file: "data/apt.dat" gives "data", and a bare
        // file name gives ".".
        const size_t slash = files.airports.rfind('/');
        s.origin = slash == std::string::npos ? "." : files.airports.substr(0, slash);
    }
    s.licenceLine = "Derived from the navigation data of " + s.origin + " (data cycle " + s.dataCycle +
                    "), free software under the GNU General Public License version 2 or later; see NavDataLicence.txt";

    // Nothing is written into the folders until every file is written whole.
    StagedFolder tables(folder), routeFiles(routesFolder);
    if (!tables.Begin(error) || (!routesFolder.empty() && !routeFiles.Begin(error))) return fail(error);
    const std::string& out = tables.Path();

    // Built before ChooseStations, so that a VOR which finds no place in the navaid table still
    // gives its variation to the airports around it.
    const VariationIndex variations(s.stations);
    ChooseAirports(s);
    Counts c;
    c.leftOutStations = ChooseStations(s);
    std::map<Point, int> navaidIndex;
    if (!WriteAirportsAndRunways(s, variations, out, c) || !WriteNavaids(s, out, c, navaidIndex) ||
        !WriteLeftOut(s, out))
        return 1;

    std::map<std::string, std::vector<Run>> runs;
    for (const auto& [name, segments] : s.airways) {
        std::vector<Run> r = ChainAirway(name, segments);
        // An airway whose segments all have no length yields no runs and is not entered.
        if (!r.empty()) runs.emplace(name, std::move(r));
    }
    s.airways.clear();
    std::map<Point, int> pointIndex;
    std::vector<Point> fixTable;
    // Removes airways that do not fit from runs, so the count of airways is taken after it and the
    // writers below see the reduced map.
    if (!WriteFixes(s, runs, navaidIndex, out, c, pointIndex, fixTable)) return 1;
    c.airways = static_cast<int>(runs.size());
    if (!WriteAirways(SpreadRuns(runs), pointIndex, out, s.licenceLine, c) ||
        !WriteIntercepts(runs, out, s.licenceLine, c) || !WriteLicence(s, files, out))
        return 1;

    const Named named{&fixTable, &s};
    int procedureLegs = 0, routes = 0;
    const std::string licence = " " + s.licenceLine;
    // The temporary strings behind c_str() live until the whole condition has been evaluated, so
    // the pointers stay valid during the calls.
    if (!WriteProcedures(named, files.departures, out, "KPXSID.DAT", ("KPXSID.DAT departures" + licence).c_str(),
                         procedureLegs) ||
        !WriteProcedures(named, files.arrivals, out, "KPXSTAR.DAT", ("KPXSTAR.DAT arrivals" + licence).c_str(),
                         procedureLegs) ||
        !WriteProcedures(named, files.missedApproaches, out, "Mapp.dat",
                         ("Mapp.dat missed approaches" + licence).c_str(), procedureLegs))
        return 1;
    if (!routesFolder.empty() && !WriteRoutes(files.routes, routeFiles.Path(), runs, pointIndex, routes)) return 1;
    // Reached only when every writer has succeeded. The tables are committed before the routes,
    // whose indexes refer to them.
    if (!tables.Commit(error) || (!routesFolder.empty() && !routeFiles.Commit(error))) return fail(error);

    if (report) {
        size_t overLimits = 0, leftOutEnds = 0;
        for (const LeftOut& l : s.leftOut) {
            // The airports that are not over the limits lack a land runway or a four-character
            // ident; the report gets their number by subtraction.
            overLimits += l.overLimits ? 1 : 0;
            leftOutEnds += l.runwayEnds;
        }
        std::printf(
            "navdata_convert: %d airports (%zu left out), %d runway ends (%d with ILS), %d VOR, %d NDB, %d fixes (%d from "
            "airways), %d airways in %d runs (%d lines), %d intercept lines, %d procedure legs, %d company routes; %d "
            "source lines skipped\n",
            c.airports, s.leftOut.size(), c.runwayEnds, c.ilsEnds, c.vors, c.ndbs, c.fixes, c.addedFixes, c.airways,
            c.airwayRuns, c.airwayLines, c.interceptLines, procedureLegs, routes, s.skipped);
        std::printf("navdata_convert: KPXAPT.dat: %d airports written (limit %zu), %zu left out: %zu beyond the limits, "
                    "%zu without a land runway or a 4-character ident; listed in %s\n",
                    c.airports, kMaxAirports, s.leftOut.size(), overLimits, s.leftOut.size() - overLimits,
                    kLeftOutFile);
        std::printf("navdata_convert: KtRnwy.Dat: %d runway ends written (limit %zu), %zu left out with their airports\n",
                    c.runwayEnds, kMaxRunwayEnds, leftOutEnds);
        std::printf("navdata_convert: Kpxvor.dat, Kpxndb.dat: %d navaids written (limit %zu), %zu left out\n",
                    c.vors + c.ndbs, kMaxNavaids, c.leftOutStations);
        std::printf("navdata_convert: FixesList.dat: %d fixes written (limit %zu), %zu left out; Kpxawy.dat: %zu airways "
                    "left out\n",
                    c.fixes, kMaxFixes, c.leftOutFixes, c.leftOutAirways);
    }
    return 0;
}

// Takes a single source path, which also becomes the origin named in the header lines and the
// licence file. The result has the same meaning as that of the other overload, which does the
// conversion.
int ConvertNavData(const std::string& source, const std::string& folder, const std::string& routesFolder, bool report) {
    NavDataSources files;
    files.origin = source;
    std::string error;
    if (!files.Add(source, error)) {
        if (report) std::fprintf(stderr, "navdata_convert: %s\n", error.c_str());
        return 1;
    }
    return ConvertNavData(files, folder, routesFolder, report);
}
