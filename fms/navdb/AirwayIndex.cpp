/*
 * Reads the airway file into a list of legs in file order, with two maps from an airway name to
 * positions in that list. ReadLegs makes the single pass over the lines and hands the accepted
 * ones to a callable, so Build, which stores legs, and Count, which only tallies them, accept and
 * refuse the same lines. The map keys have their blanks removed, and Find does not do this to the
 * name it is given. Shared obtains the index through SharedFileIndex.
 */
#include "AirwayIndex.h"

#include <cstring>

#include "AirwaysManager.h"
#include "GatedWorker.h"
#include "NavDataFile.h"
#include "SharedFileIndex.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = 1023;
constexpr int kFields = 10;
constexpr int kNameLimit = 9;
constexpr int kCompareLength = 999;  // as EqualIgnoringBlanks compares
constexpr int kAirwayKeyLength = 15;  // the searches compare at most 14 characters with it

// The airway name as the searches compare it: blanks removed, cut to 15.
std::string AirwayKey(const char* text) {
    char work[kLineLimit + 1];
    CopyText(work, text, sizeof(work));
    RemoveBlanks(work);
    // The cut comes after the blanks are gone, so the fifteen characters kept are all significant.
    // On a shorter name the write lands beyond its end and changes nothing.
    work[kAirwayKeyLength] = '\0';
    return work;
}
}  // namespace

std::string AirwayIndex::CompareForm(const char* text) {
    char work[kCompareLength + 1];
    CopyText(work, text ? text : "", sizeof(work));
    RemoveBlanks(work);
    return work;
}

const std::vector<int>& AirwayIndex::Find(const NameMap& map, const char* name) {
    // One lasting empty list lets a miss return a valid reference. A hit refers into the map
    // itself, so it must not outlive the index.
    static const std::vector<int> kNone;
    const auto it = map.find(name ? name : "");
    return it == map.end() ? kNone : it->second;
}

void AirwayIndex::Add(char* const* f, double latitude, double longitude) {
    Leg leg{};
    AirwayWaypoint& w = leg.waypoint;
    w.databaseIndex = NavDataFile::Integer(f[2]);
    CopyText(w.name, f[3], kNameLimit + 1);
    w.latitude = latitude;
    w.longitude = longitude;
    w.highLevel = f[9][0] == 'h' ? 1 : 0;
    leg.regionCode = AirwaysManager::RegionCode(f[0]);
    // One bit for each region name found in the field, code 1 in bit 0. A field holding the names
    // of codes 2 and 7 gives 0x42.
    for (int32_t code = 1; code <= 10; ++code)
        if (std::strstr(f[0], AirwaysManager::RegionName(code))) leg.regionNames |= static_cast<uint16_t>(1u << (code - 1));
    CopyText(leg.airway, f[1], kNameLimit + 1);
    leg.fix = CompareForm(f[3]);

    // Taken before the leg is appended, so it is the position the leg will have.
    const int k = static_cast<int>(legs_.size());
    named_[AirwayKey(f[1])].push_back(k);
    // A twelve-letter name is filed whole in named_ and under its first nine letters here.
    namedByFirstNine_[AirwayKey(leg.airway)].push_back(k);
    legs_.push_back(std::move(leg));
}

namespace {
// The file's lines after the header, those with ten fields and a position
// handed to take (fields, latitude, longitude), the others refused; false,
// with the reason in error, when the file cannot be opened.
template <class Take>
bool ReadLegs(const char* path, std::string* error, bool& header, RefusedLines& refused, Take take) {
    NavDataFile file;
    if (!path || !file.Open(path)) {
        if (error) *error = path ? file.GetErrorText() : "";
        return false;
    }
    char line[kLineLimit + 1];
    header = file.ReadLine(line, sizeof(line), kLineLimit);
    // An empty file is not a failure: Build then returns an index without legs, not null.
    if (!header) return true;
    for (int number = 2; file.ReadLine(line, sizeof(line), kLineLimit); ++number) {
        platform::GatedWorker::Checkpoint();  // a worker's reading waits here while the main thread runs
        char* f[kFields + 1];
        double latitude = 0.0, longitude = 0.0;
        if (SplitFields(line, ",", f, kFields) < kFields) {
            refused.Refuse(number, "fewer than ten fields (region, airway, index, waypoint, latitude, longitude, ..., level)");
            continue;
        }
        if (!NavDataFile::Coordinate(f[4], 90.0, &latitude) || !NavDataFile::Coordinate(f[5], 180.0, &longitude)) {
            refused.Refuse(number, RefusedLines::kNoPosition);
            continue;
        }
        take(f, latitude, longitude);
    }
    return true;
}
}  // namespace

std::shared_ptr<const AirwayIndex> AirwayIndex::Build(const char* path, std::string* error) {
    auto index = std::make_shared<AirwayIndex>();
    const bool read = ReadLegs(path, error, index->header_, index->refused_,
                               [&index](char* const* f, double latitude, double longitude) { index->Add(f, latitude, longitude); });
    return read ? index : nullptr;
}

bool AirwayIndex::Count(const char* path, TableCount& count, std::string* error) {
    // Cleared first, so a file that cannot be opened leaves no earlier figures behind.
    count = TableCount();
    bool header = false;
    return ReadLegs(path, error, header, count.refused, [&count](char* const*, double, double) { ++count.entries; });
}

std::shared_ptr<const AirwayIndex> AirwayIndex::Shared(const char* path, std::string* error) {
    return SharedFileIndex<AirwayIndex>::Get(path, error);
}
