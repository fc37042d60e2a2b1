#include "AirwayInterceptIndex.h"

#include <cstring>

#include "AirwayIndex.h"
#include "NavDataFile.h"
#include "SharedFileIndex.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = 1023;
constexpr int kMaxFields = 35;
constexpr int kFewestFields = 7;
}  // namespace

std::string AirwayInterceptIndex::Key(const char* airway, const char* airway2) {
    // No field holds the separator '|', so no two pairs share a key.
    return AirwayIndex::CompareForm(airway) + '|' + AirwayIndex::CompareForm(airway2);
}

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

std::shared_ptr<const AirwayInterceptIndex> AirwayInterceptIndex::Build(const char* path, std::string* error) {
    NavDataFile file;
    if (!path || !file.Open(path)) {
        if (error) *error = path ? file.GetErrorText() : "";
        return nullptr;
    }
    auto index = std::make_shared<AirwayInterceptIndex>();
    char line[kLineLimit + 1];
    index->header_ = file.ReadLine(line, sizeof(line), kLineLimit);
    if (!index->header_) return index;
    RemoveBlanks(line);
    const char* eq = std::strchr(line, '=');
    if (eq && eq[1] >= '0' && eq[1] <= '9') index->format_ = eq[1] - '0';
    for (int number = 2; file.ReadLine(line, sizeof(line), kLineLimit); ++number) {
        if (line[0] == ';') continue;
        char work[kLineLimit + 1];
        std::memcpy(work, line, sizeof(work));
        char* f[kMaxFields + 1];
        const int n = SplitFields(work, "|", f, kMaxFields);
        if (n < kFewestFields) {
            index->refused_.Refuse(number, "fewer than seven fields (airway, region, points, airway, region, name, latitude, ...)");
            continue;
        }
        if (!PositionsUsable(f, n, index->format_)) {
            index->refused_.Refuse(number, "a latitude or a longitude is not a number of degrees within its limits");
            continue;
        }
        index->byAirways_[Key(f[0], f[3])].push_back(static_cast<int>(index->lines_.size()));
        index->lines_.emplace_back(line);
    }
    return index;
}

std::shared_ptr<const AirwayInterceptIndex> AirwayInterceptIndex::Shared(const char* path, std::string* error) {
    return SharedFileIndex<AirwayInterceptIndex>::Get(path, error);
}

std::vector<const std::string*> AirwayInterceptIndex::Lines(const char* airway, const char* airway2) const {
    std::vector<const std::string*> out;
    const auto it = byAirways_.find(Key(airway, airway2));
    if (it == byAirways_.end()) return out;
    for (int k : it->second) out.push_back(&lines_[static_cast<std::size_t>(k)]);
    return out;
}
