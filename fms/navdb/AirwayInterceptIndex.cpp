/*
 * Reads the intercept file into memory and answers which of its lines join a given pair of
 * airways. ReadLines does all the reading: it takes the format from the first line, drops comments
 * and unusable lines, and hands the rest to a callback. Build's callback keeps the lines and lists
 * them by pair, Count's only counts them, so both agree on what is usable.
 */
#include "AirwayInterceptIndex.h"

#include <cstring>

#include "AirwayIndex.h"
#include "GatedWorker.h"
#include "NavDataFile.h"
#include "SharedFileIndex.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = 1023;
constexpr int kMaxFields = 35;
constexpr int kFewestFields = 7;
}  // namespace

// The pair is ordered: a line is found only when its airways are asked for in the order the file
// gives them.
std::string AirwayInterceptIndex::Key(const char* airway, const char* airway2) {
    // No field holds the separator '|', so no two pairs share a key.
    return AirwayIndex::CompareForm(airway) + '|' + AirwayIndex::CompareForm(airway2);
}

// Checks the fields FindIntercept will read as numbers. In format 2 with 11 fields, (11 - 5) % 3
// is 0, so the pairs at 6 and 9 are checked; a line of seven fields has no position and passes.
bool AirwayInterceptIndex::PositionsUsable(char* const* f, int n, int format) {
    double value = 0.0;
    auto usable = [&](int at) {
        return NavDataFile::Coordinate(f[at], 90.0, &value) && NavDataFile::Coordinate(f[at + 1], 180.0, &value);
    };
    if (n >= 8 && !usable(6)) return false;
    if (format == 2 && n >= 8 && (n - 5) % 3 == 0)
        for (int at = 6; at + 1 < n; at += 3)
            if (!usable(at)) return false;
    return true;
}

namespace {
// The file's lines after the format line, comments passed over, those a
// search can use handed to take (fields, their number, the line as read),
// the others refused; false, with the reason in error, when the file cannot
// be opened.
template <class Take>
bool ReadLines(const char* path, std::string* error, bool& header, int& format, RefusedLines& refused, Take take) {
    NavDataFile file;
    if (!path || !file.Open(path)) {
        if (error) *error = path ? file.GetErrorText() : "";
        return false;
    }
    char line[kLineLimit + 1];
    header = file.ReadLine(line, sizeof(line), kLineLimit);
    if (!header) return true;
    RemoveBlanks(line);
    const char* eq = std::strchr(line, '=');
    // Without a digit after '=' the caller's initial format, 0, stays.
    if (eq && eq[1] >= '0' && eq[1] <= '9') format = eq[1] - '0';
    for (int number = 2; file.ReadLine(line, sizeof(line), kLineLimit); ++number) {
        platform::GatedWorker::Checkpoint();  // a worker's reading waits here while the main thread runs
        // A comment is not counted as refused, yet number still advances, so it remains the line's
        // place in the file.
        if (line[0] == ';') continue;
        char work[kLineLimit + 1];
        std::memcpy(work, line, sizeof(work));
        char* f[kMaxFields + 1];
        const int n = SplitFields(work, "|", f, kMaxFields);
        if (n < kFewestFields) {
            refused.Refuse(number, "fewer than seven fields (airway, region, points, airway, region, name, latitude, ...)");
            continue;
        }
        if (!AirwayInterceptIndex::PositionsUsable(f, n, format)) {
            refused.Refuse(number, "a latitude or a longitude is not a number of degrees within its limits");
            continue;
        }
        take(f, line);
    }
    return true;
}
}  // namespace

std::shared_ptr<const AirwayInterceptIndex> AirwayInterceptIndex::Build(const char* path, std::string* error) {
    auto index = std::make_shared<AirwayInterceptIndex>();
    AirwayInterceptIndex& i = *index;
    const bool read = ReadLines(path, error, i.header_, i.format_, i.refused_, [&i](char* const* f, const char* line) {
        // The size before the append is the number the new line is about to get, so this must come
        // before emplace_back.
        i.byAirways_[Key(f[0], f[3])].push_back(static_cast<int>(i.lines_.size()));
        i.lines_.emplace_back(line);
    });
    return read ? index : nullptr;
}

bool AirwayInterceptIndex::Count(const char* path, TableCount& count, std::string* error) {
    count = TableCount();
    bool header = false;
    int format = 0;
    return ReadLines(path, error, header, format, count.refused,
                     [&count](char* const*, const char*) { ++count.entries; });
}

std::shared_ptr<const AirwayInterceptIndex> AirwayInterceptIndex::Shared(const char* path, std::string* error) {
    return SharedFileIndex<AirwayInterceptIndex>::Get(path, error);
}

// The pointers lead into this index, so the caller must hold it while using them. An unknown pair
// gives an empty list.
std::vector<const std::string*> AirwayInterceptIndex::Lines(const char* airway, const char* airway2) const {
    std::vector<const std::string*> out;
    const auto it = byAirways_.find(Key(airway, airway2));
    if (it == byAirways_.end()) return out;
    for (int k : it->second) out.push_back(&lines_[static_cast<std::size_t>(k)]);
    return out;
}
