/*
 * Makes a repeatable log of simulated aircraft flying back and forth along airway segments near
 * four airports. The airways are parsed into segments, each airport clips them to its surroundings
 * and draws up to 40 aircraft on them, and then 60 sets of positions are written while the
 * aircraft move on. Position is kept as a fraction of the segment, so one number gives both
 * latitude and longitude. All random choices come from one generator with a fixed seed, so adding,
 * removing or reordering draws changes the log.
 */
#include "TrafficLogMaker.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadius = 6371000.0;
constexpr double kRange = 100000.0;  // m from the airport
constexpr int kPerAirport = 40;
constexpr int kSets = 60;
constexpr int kSetSeconds = 10;
constexpr double kFeet = 0.3048;

struct Airport {
    const char* ident;
    double latitude, longitude;
};
constexpr Airport kAirports[] = {
    {"EGCC", 53.353744, -2.274950},
    {"EGLL", 51.477500, -0.461389},
    {"EHAM", 52.308613, 4.763889},
    {"LFPG", 49.009722, 2.547778},
};

struct Segment {
    double lat1, lon1, lat2, lon2;
    int base, top;  // hundreds of feet
};

struct Aircraft {
    std::string callSign;
    unsigned id;
    Segment segment;
    double t0, t1;  // the part of the segment within range
    double t, rate;  // position and its change per second (fractions of the segment)
    double altitude, speed;
};

// Flat-earth distance in metres: the longitude difference is shrunk by the cosine of the mean
// latitude, hence the division by 360 and not 180. One degree of latitude gives about 111195 m.
double Distance(double lat1, double lon1, double lat2, double lon2) {
    const double x = (lon2 - lon1) * kPi / 180.0 * std::cos((lat1 + lat2) * kPi / 360.0);
    const double y = (lat2 - lat1) * kPi / 180.0;
    return kEarthRadius * std::sqrt(x * x + y * y);
}

// The same traffic from the same airways, whatever was made before.
struct Random {
    std::uint32_t seed = 20131010u;
    double operator()() {
        // The multiplication wraps modulo 2^32 by design. The low 8 bits are dropped and the other
        // 24 divided by 2^24, so the result is at least 0 and below 1.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    }
};
}  // namespace

std::string MakeTrafficLog(std::istream& airways) {
    Random Random;
    std::vector<Segment> segments;
    std::string line;
    while (std::getline(airways, line)) {
        std::istringstream fields(line);
        std::string from, to, name;
        Segment s{};
        int type = 0;
        // Lines that do not parse, such as headers, are passed over. top > base and top > 30
        // together keep the highest altitude above the lowest one computed below.
        if (fields >> from >> s.lat1 >> s.lon1 >> to >> s.lat2 >> s.lon2 >> type >> s.base >> s.top >> name &&
            s.top > s.base && s.top > 30 && std::isfinite(s.lat1) && std::isfinite(s.lon1) && std::isfinite(s.lat2) &&
            std::isfinite(s.lon2))
            segments.push_back(s);
    }
    std::vector<Aircraft> aircraft;
    static const char* kOperators[] = {"BAW", "EZY", "KLM", "AFR", "RYR", "DLH", "SAS", "IBE"};
    for (const Airport& airport : kAirports) {
        // Segments with a part in range, each tried in turn from a shuffled start.
        std::vector<Aircraft> candidates;
        for (const Segment& s : segments) {
            // -1 means no sample in range yet. The segment is sampled at 201 points, and t0 and t1
            // end as the first and last within 97 km, which leaves 3 km of slack to kRange.
            double t0 = -1, t1 = -1;
            for (int i = 0; i <= 200; ++i) {
                const double t = i / 200.0;
                const double d = Distance(airport.latitude, airport.longitude, s.lat1 + t * (s.lat2 - s.lat1),
                                          s.lon1 + t * (s.lon2 - s.lon1));
                if (d <= kRange * 0.97) {
                    if (t0 < 0) t0 = t;
                    t1 = t;
                }
            }
            // Also drops a segment with a single sample in range, where t0 equals t1 and an
            // aircraft could not move.
            if (t0 < 0 || t1 - t0 < 0.02) continue;
            Aircraft a{};
            a.segment = s;
            a.t0 = t0, a.t1 = t1;
            candidates.push_back(a);
        }
        if (candidates.empty()) continue;
        for (int k = 0; k < kPerAirport; ++k) {
            // Drawn with replacement, so several aircraft may share a segment.
            Aircraft a = candidates[static_cast<std::size_t>(Random() * candidates.size()) % candidates.size()];
            const Segment& s = a.segment;
            const double length = Distance(s.lat1, s.lon1, s.lat2, s.lon2);
            // A quarter fly low, near the segment's lowest level; the rest anywhere in its levels.
            const double lowest = std::fmax(s.base, 30) * 100.0 * kFeet;
            const double highest = s.top * 100.0 * kFeet;
            a.altitude = k % 4 == 0 ? std::fmin(lowest + Random() * 600.0, highest)
                                    : lowest + Random() * (highest - lowest);
            // For example 1000 m is 32.8 steps of 30.48 m, rounded to 33, giving 1005.84 m or 3300
            // ft.
            a.altitude = std::round(a.altitude / 30.48) * 30.48;  // a whole hundred feet
            a.speed = 120.0 + a.altitude / 100.0 + Random() * 40.0;
            a.t = a.t0 + Random() * (a.t1 - a.t0);
            // Metres per second over metres gives fractions per second; the sign is the direction.
            // At 200 m/s on a 100 km segment the rate is 0.002, or 0.02 per set.
            a.rate = (Random() < 0.5 ? -1.0 : 1.0) * a.speed / length;
            char sign[16];
            // The index runs on across airports, so call signs and ids stay unique: the first is
            // BAW101, the ninth BAW109.
            std::snprintf(sign, sizeof sign, "%s%03d", kOperators[aircraft.size() % 8], static_cast<int>(aircraft.size()) + 101);
            a.callSign = sign;
            a.id = 0x400000u + static_cast<unsigned>(aircraft.size()) * 0x1111u;
            aircraft.push_back(a);
        }
    }
    std::ostringstream out;
    out << "Sample traffic from the sample airways (awy.dat, GPL 2 or later): " << aircraft.size()
        << " aircraft around EGCC EGLL EHAM LFPG, 60 sets 10 s apart\n";
    out << "####_BEGIN_####\n";
    char text[256];
    for (int set = 0; set < kSets; ++set) {
        out << "####_ENTRY_" << set << "_#\n";
        // By reference, because each aircraft's position and direction carry over to the next set.
        for (Aircraft& a : aircraft) {
            const Segment& s = a.segment;
            const double lat = s.lat1 + a.t * (s.lat2 - s.lat1);
            const double lon = s.lon1 + a.t * (s.lon2 - s.lon1);
            // Degrees clockwise from north, with the half turn added when flying from the second
            // end to the first. Adding 360 before fmod keeps the result from going negative: a
            // westward segment gives -90, so 270 forward and 90 backward.
            const double track = std::fmod(
                std::atan2((s.lon2 - s.lon1) * std::cos(lat * kPi / 180.0), s.lat2 - s.lat1) * 180.0 / kPi +
                    (a.rate < 0 ? 180.0 : 0.0) + 360.0,
                360.0);
            std::snprintf(text, sizeof text, "%s|\"%06X\"|%d|%.6f|%.6f|%.1f|%.1f|%.1f|%.1f|%.1f\n", a.callSign.c_str(),
                          a.id, set * kSetSeconds, lat, lon, a.altitude, a.altitude, track, a.speed, 0.0);
            out << text;
            // On along the segment, turning back at the edge of the range.
            a.t += a.rate * kSetSeconds;
            // The overshoot is cut off, not reflected. With t1 = 0.80 and a step of 0.02, an
            // aircraft at 0.79 is put at 0.80 and is at 0.78 one set later.
            if (a.t > a.t1) a.t = a.t1, a.rate = -a.rate;
            if (a.t < a.t0) a.t = a.t0, a.rate = -a.rate;
        }
        out << "####_ENTRY_END_####\n";
    }
    out << "####_END_####\n";
    return out.str();
}
