/*
 * Settles where the aircraft starts: on the runway named in an ini file, or at a built-in default
 * position when that runway cannot be used. Find reads the airport and runway names, looks them up
 * through the runway manager and copies the record's position, heading and elevation. Its failure
 * branches go through UseDefault, which sets the same fields and adds a message giving the reason.
 * Describe then words the result according to the on-runway flag.
 */
#include "StartPosition.h"

#include <cmath>
#include <cstring>

#include "AirportManager.h"
#include "Ini_File_Reader.h"
#include "RunwayManager.h"
#include "TextFunctions.h"

namespace {
constexpr double kMetresPerFoot = 0.3048;

// The value of a key, blanks trimmed and in capitals; empty when missing.
std::string Ident(Ini_File_Reader& reader, const char* key) {
    char value[64] = {};
    if (!reader.LookForValue(StartPosition::kSection, key, value, sizeof(value))) return {};
    std::string text;
    // Blanks inside the value go too, so "18 l" becomes "18L".
    for (const char* c = value; *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') text += ToUpperLetter(*c);
    return text;
}

std::string PositionText(double latitude, double longitude) {
    char text[64];
    // The sign becomes a letter: -0.5 latitude reads "0.500 S", and zero counts as N or E.
    FormatText(text, sizeof(text), "%.3f %c %.3f %c", std::fabs(latitude), latitude < 0.0 ? 'S' : 'N',
               std::fabs(longitude), longitude < 0.0 ? 'W' : 'E');
    return text;
}
}  // namespace

StartPosition::StartPosition()
    : latitude_(kDefaultLatitude),
      longitude_(kDefaultLongitude),
      heading_(kDefaultHeading),
      elevation_(kDefaultElevation) {}

std::string StartPosition::Describe() const {
    // The names can still be set after a fallback, so the flag decides, not whether they are
    // empty.
    if (onRunway_) return airport_ + " " + runway_;
    return PositionText(latitude_, longitude_);
}

void StartPosition::UseDefault(AirportManager& airports, const std::string& why) {
    onRunway_ = false;
    latitude_ = kDefaultLatitude;
    longitude_ = kDefaultLongitude;
    heading_ = kDefaultHeading;
    elevation_ = kDefaultElevation;
    NearestAirport nearest{};
    // The nearest airport's elevation is turned from feet to metres, 100 becoming 30.48; if none
    // is found the default elevation stays.
    if (airports.GetNearestAirports(latitude_, longitude_, &nearest, 1) == 1)
        elevation_ = airports.GetAirportElevation(nearest.index) * kMetresPerFoot;
    char heading[16];
    FormatText(heading, sizeof(heading), "%.0f", heading_);
    messages_.push_back(why + ": the aircraft starts at " + PositionText(latitude_, longitude_) + ", heading " +
                        heading + ", on the ground");
}

void StartPosition::Find(const char* iniFile, RunwayManager& runways, AirportManager& airports) {
    // A repeated call reports only its own messages.
    messages_.clear();
    const std::string file = iniFile ? iniFile : "";
    const std::string place = file + " [" + kSection + "] ";
    Ini_File_Reader reader;
    if (!reader.OpenFile(file)) {
        UseDefault(airports, "No start runway (" + file + " cannot be read)");
        return;
    }
    airport_ = Ident(reader, "Airport");
    runway_ = Ident(reader, "Runway");
    if (airport_.empty()) {
        UseDefault(airports, place + "names no Airport and Runway");
        return;
    }

    RunwayRecord record{};
    int index = 0;
    if (runway_.empty()) {
        index = runways.FindFirstRunwayOfAirport(airport_.c_str());
        // The record's airport must equal the one asked for; otherwise the index is zeroed and the
        // default is taken below.
        if (index > 0 && runways.GetRunwayRecord(index, &record) && airport_ == record.airport) {
            messages_.push_back(place + "names no Runway of " + airport_ + ": runway " + record.runway + " is used");
            runway_ = record.runway;
        } else {
            index = 0;
        }
    } else {
        // The lookup key is both names joined, such as "ABCD" and "18L" giving "ABCD18L".
        index = runways.FindRunway((airport_ + runway_).c_str());
        if (index > 0 && !(runways.GetRunwayRecord(index, &record) && airport_ == record.airport)) index = 0;
    }
    if (index <= 0 || !runways.IsValidRunway(index)) {
        // Looked up again only to word the message: unknown airport, or known airport without that
        // runway.
        const bool knownAirport = runways.FindFirstRunwayOfAirport(airport_.c_str()) > 0;
        if (!knownAirport)
            UseDefault(airports, place + "Airport = " + airport_ + " has no runway in the navigation database");
        else
            UseDefault(airports, place + "Runway = " + runway_ + " of " + airport_ +
                                     " is not in the navigation database");
        return;
    }
    // Reached only with a record filled by one of the branches above.
    onRunway_ = true;
    runway_ = record.runway;
    latitude_ = record.latitude;
    longitude_ = record.longitude;
    heading_ = record.heading;
    elevation_ = record.elevation;
}
