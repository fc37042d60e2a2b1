/*
 * Searches a comma-separated airway file, one waypoint to a line, and keeps the airway it finds in
 * a single block. A search opens the file through Start, which drops the previous result and the
 * title line, then reads line by line and gathers matching waypoints in file order. Two of the
 * searches also record where the entry and the exit stand in the block, and GetAirwaySegment walks
 * between those marks, so it belongs after a successful search. ListAirwayRegions fills a separate
 * list with one block per region and leaves the current airway alone. Blanks in names do not count
 * in the comparisons.
 */
#include "TextAirwaysManager.h"

#include <cstring>
#include <vector>

#include "NavDataFile.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = 1023;
constexpr int kFields = 10;
constexpr int kNameLimit = 9;
// Queries are cut to this length after their blanks are removed, so they may be longer than the
// nine characters a stored name keeps.
constexpr int kQueryLimit = 14;

// Marks each slot as unused by an index of -1. Names, positions and lastIndex keep their old
// values, so readers of a block must go by the index or by a count.
void ClearBlock(AirwayBlock& b) {
    for (AirwayWaypoint& w : b.waypoints) w.databaseIndex = -1;
}

// The text with every blank removed, cut to size - 1 characters.
void BlankFree(char* out, int size, const char* text) {
    // The blanks go in a work copy before the cut, so they use up none of the room in the result,
    // and the caller's text stays as it is. A null text counts as empty.
    char work[1024];
    CopyText(work, text ? text : "", sizeof(work));
    RemoveBlanks(work);
    CopyText(out, work, size);
}

// Whether an airway name field, blanks removed, is the query.
bool IsAirway(const char* field, const char* query) {
    // Holds one character more than a query can have. A field of 15 characters therefore stays
    // longer than a query cut to 14 and does not match it by its beginning.
    char name[kQueryLimit + 2];
    BlankFree(name, sizeof(name), field);
    return std::strcmp(name, query) == 0;
}

// The block's name and region, from the first line of the airway.
void NameBlock(AirwayBlock& b, const char* name, int32_t region) {
    std::memset(b.name, 0, sizeof(b.name));
    CopyText(b.name, name, kNameLimit + 1);
    b.region = region;
}

// A waypoint from the fields of a line (index, name, high level) and its position.
void SetWaypoint(AirwayWaypoint& w, char* const* f, double latitude, double longitude) {
    // Needs a line with all ten fields, because the level is read from the last one. Only a small
    // h there marks a high-level waypoint.
    w.databaseIndex = NavDataFile::Integer(f[2]);
    std::memset(w.name, 0, sizeof(w.name));
    CopyText(w.name, f[3], kNameLimit + 1);
    w.latitude = latitude;
    w.longitude = longitude;
    w.highLevel = f[9][0] == 'h' ? 1 : 0;
}
}  // namespace

// One line of the file: region, airway, index, waypoint name, latitude and longitude come first,
// and the level is the tenth field. The field pointers belong to the text of this line, so they
// hold only until the next one is read into it. The coordinates count only when full is set.
struct TextAirwaysManager::Line {
    char text[kLineLimit + 1];
    char* f[kFields + 1];
    bool full;  // ten fields and a usable position
    double latitude;
    double longitude;
};

// Entry k of codes, names and blocks describes the same region. The list is created by the first
// call of ListAirwayRegions, reused by later ones and freed by the destructor.
struct TextAirwaysManager::RegionList {
    int count = 0;
    int32_t codes[kMaxRegions] = {};
    char names[kMaxRegions][16] = {};
    AirwayBlock blocks[kMaxRegions];
};

TextAirwaysManager::TextAirwaysManager()
    : stored_(0), entry_(0), exit_(0), entryFound_(false), exitFound_(false), found_(false), regions_(nullptr) {
    std::memset(&block_, 0, sizeof(block_));
    // Has to follow the memset, which would turn the -1 marks into index 0.
    ClearBlock(block_);
    block_.region = kRegionNone;
    regionFilter_[0] = path_[0] = nameText_[0] = regionText_[0] = '\0';
}

TextAirwaysManager::~TextAirwaysManager() { delete regions_; }

// Empties the waypoints but not the block's name and region, which stay until NameBlock sets them
// again. It also wipes the region filter, so a filter must be set after this call.
void TextAirwaysManager::ClearAirway() {
    ClearBlock(block_);
    stored_ = 0;
    block_.lastIndex = 0;
    regionFilter_[0] = '\0';
}

// Common beginning of the searches. Once the path is accepted the old airway is dropped, even if
// the file then fails to open. The last step reads the title line away, so the next read gives the
// first waypoint.
bool TextAirwaysManager::Start(const char* path, NavDataFile& file) {
    found_ = false;
    if (!CheckFilePath(path)) return false;
    CopyText(path_, path, sizeof(path_));
    ClearAirway();
    entryFound_ = exitFound_ = false;
    entry_ = exit_ = 0;
    if (!file.Open(path)) {
        SetErrorText(file.GetErrorText());
        return false;
    }
    char first[kLineLimit + 1];
    return file.ReadLine(first, sizeof(first), kLineLimit);
}

// False means that there are no more lines. A line with too few fields or a bad coordinate still
// returns true, with full unset, and the callers pass over it. The field count is tested first, so
// the coordinates are read only from fields that exist.
bool TextAirwaysManager::ReadLine(NavDataFile& file, Line& line) {
    if (!file.ReadLine(line.text, sizeof(line.text), kLineLimit)) return false;
    const int n = SplitFields(line.text, ",", line.f, kFields);
    line.full = n >= kFields && NavDataFile::Coordinate(line.f[4], 90.0, &line.latitude) &&
                NavDataFile::Coordinate(line.f[5], 180.0, &line.longitude);
    return true;
}

// Waypoints beyond the capacity are dropped without a message. After each one stored, lastIndex is
// stored_ - 1.
void TextAirwaysManager::Append(const Line& line) {
    if (stored_ >= AirwayBlock::kMaxWaypoints) return;
    SetWaypoint(block_.waypoints[stored_], line.f, line.latitude, line.longitude);
    block_.lastIndex = stored_;
    ++stored_;
}

bool TextAirwaysManager::FindInRegion(const char* path, char* airway, int32_t region, const char* filter, bool byRegion) {
    NavDataFile file;
    if (!Start(path, file)) return false;
    // Comes after Start, which clears the filter.
    CopyText(regionFilter_, filter, sizeof(regionFilter_));
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), airway);
    Line line;
    bool first = true;
    while (ReadLine(file, line)) {
        // The filter may stand anywhere in the region field. A line that does not match is skipped
        // rather than ending the search, so waypoints from separate places in the file join one
        // block.
        if (!line.full || !std::strstr(line.f[0], regionFilter_) || !IsAirway(line.f[1], query)) continue;
        if (first) {
            NameBlock(block_, line.f[1], region);
            first = false;
        }
        Append(line);
    }
    found_ = !first;
    if (!found_) {
        char text[256];
        if (byRegion)
            FormatText(text, sizeof(text), "Airways %s in %s was not found in data file", query, RegionName(region));
        else
            FormatText(text, sizeof(text), "Airways %s was not found in data file", query);
        SetErrorText(text);
    }
    return found_;
}

bool TextAirwaysManager::FindAirwayInRegion(AirwayRequest* request) {
    if (!request) return false;
    if (!CheckFilePath(request->path)) return false;
    char query[kQueryLimit + 1];
    // The name goes through a second buffer because source and target are the same field. The
    // caller gets its request back with the blanks removed.
    BlankFree(query, sizeof(query), request->airway);
    CopyText(request->airway, query, sizeof(request->airway));
    return FindInRegion(request->path, request->airway, request->region, "", true);
}

bool TextAirwaysManager::FindAirwayWithRegionFilter(const char* path, const char* airway, int32_t region) {
    if (!CheckFilePath(path)) return false;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), airway);
    // The region's name serves as the filter, so only lines whose region field contains it are
    // taken.
    return FindInRegion(path, query, region, RegionName(region), false);
}

// Works run by run, a run being the consecutive lines of the airway; unusable lines inside it
// neither end it nor count. If the runs are A B and, after another airway, C D, a search for D
// drops the first run and returns the second with entry_ at 1.
bool TextAirwaysManager::FindAirwayWith(AirwayRequest* request) {
    if (!request) return false;
    NavDataFile file;
    if (!Start(request->path, file)) return false;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), request->airway);
    // Compares with the copy in query, because request->airway is overwritten once the entry is
    // found.
    auto sameAirway = [&query](const Line& l) { return IsAirway(l.f[1], query); };
    Line line;
    bool have = ReadLine(file, line);
    while (have) {
        if (!line.full || !sameAirway(line)) {
            have = ReadLine(file, line);
            continue;
        }
        entryFound_ = exitFound_ = false;
        for (;;) {
            if (line.full) {
                // Only a waypoint that finds a place in the block can be the entry.
                if (stored_ < AirwayBlock::kMaxWaypoints && EqualIgnoringBlanks(line.f[3], request->waypoint)) {
                    CopyText(request->airway, line.f[1], kNameLimit + 1);
                    NameBlock(block_, line.f[1], RegionCode(line.f[0]));
                    entryFound_ = true;
                    // The search goes on to the end of the run, so the block holds the whole run,
                    // and if the waypoint occurs twice the later place is kept.
                    entry_ = stored_;
                }
                Append(line);
            }
            have = ReadLine(file, line);
            // The line that ends a run is already read, and the outer loop examines it without
            // reading again; otherwise the first line of the next airway would be lost.
            if (!have || (line.full && !sameAirway(line))) break;
        }
        if (entryFound_) {
            found_ = true;
            return true;
        }
        // Empties the block so that the next run starts at slot 0 and its positions fit entry_.
        ClearAirway();
    }
    char text[256];
    FormatText(text, sizeof(text), "Airways %s with %s was not found in data file", query, request->waypoint);
    SetErrorText(text);
    return false;
}

bool TextAirwaysManager::FindAirwayBetween(AirwayRequest* request) {
    if (!request) return false;
    NavDataFile file;
    if (!Start(request->path, file)) return false;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), request->airway);
    auto sameAirway = [&query](const Line& l) {
        char cut[kNameLimit + 1];
        // The field is cut to nine characters before its blanks go, so here only the beginning of
        // a longer name is compared.
        CopyText(cut, l.f[1], sizeof(cut));
        return IsAirway(cut, query);
    };
    Line line;
    bool have = ReadLine(file, line);
    while (have && !found_) {
        if (!line.full || !sameAirway(line)) {
            have = ReadLine(file, line);
            continue;
        }
        entryFound_ = exitFound_ = false;
        for (;;) {
            if (line.full) {
                const bool fits = stored_ < AirwayBlock::kMaxWaypoints;
                if (fits && EqualIgnoringBlanks(line.f[3], request->waypoint)) {
                    NameBlock(block_, line.f[1], RegionCode(line.f[0]));
                    entryFound_ = true;
                    entry_ = stored_;
                }
                // Tested apart from the entry, so one waypoint can be both; entry_ and exit_ are
                // then equal.
                if (fits && EqualIgnoringBlanks(line.f[3], request->waypoint2)) {
                    exitFound_ = true;
                    exit_ = stored_;
                }
                Append(line);
            }
            have = ReadLine(file, line);
            if (!have) break;
            // Stops at the next usable line once both ends are known, in whichever order they
            // came. With A B C D E, entry D and exit B, the block ends at D, with entry_ 3 and
            // exit_ 1.
            if (line.full && (entryFound_ && exitFound_)) break;
            if (line.full && !sameAirway(line)) break;
        }
        if (entryFound_ && exitFound_)
            found_ = true;
        else if (!entryFound_ && !exitFound_)
            ClearAirway();
    }
    if (!found_) {
        char text[256];
        FormatText(text, sizeof(text), "Airways %s with %s and %s was not found in data file", query,
                   request->waypoint, request->waypoint2);
        SetErrorText(text);
    }
    return found_;
}

void TextAirwaysManager::GetAirwayData(AirwayBlock* out) const {
    if (out) *out = block_;
}

const char* TextAirwaysManager::GetAirwayName() {
    // The pointer returned refers to a member buffer that the next call fills again; copy the text
    // to keep it.
    CopyText(nameText_, block_.name, sizeof(nameText_));
    return nameText_;
}

// Copies the waypoints from entry to exit in flying order, backwards when the entry comes later in
// the file: entry 3 and exit 1 give 3, 2, 1, or 2, 1 without the entry. Only the waypoints of out
// are written, and the result is their number. After FindAirwayWith the exit is still 0, so the
// walk leads back to the first waypoint.
int TextAirwaysManager::GetAirwaySegment(AirwayBlock* out, bool includeEntry) const {
    if (!out || stored_ <= 0) return 0;
    // Entry and exit always lie among the stored waypoints.
    const int last = (stored_ < AirwayBlock::kMaxWaypoints ? stored_ : AirwayBlock::kMaxWaypoints) - 1;
    const int e = entry_ < 0 ? 0 : (entry_ > last ? last : entry_);
    const int x = exit_ < 0 ? 0 : (exit_ > last ? last : exit_);
    int n = 0;
    if (e >= x) {
        for (int p = includeEntry ? e : e - 1; p >= x; --p) out->waypoints[n++] = block_.waypoints[p];
    } else {
        for (int p = includeEntry ? e : e + 1; p <= x; ++p) out->waypoints[n++] = block_.waypoints[p];
    }
    return n;
}

bool TextAirwaysManager::ContainsWayPoint(const char* name) const {
    const int last = block_.lastIndex < AirwayBlock::kMaxWaypoints ? block_.lastIndex : AirwayBlock::kMaxWaypoints - 1;
    // The test against stored_ matters for an empty block: lastIndex is 0 there too, and slot 0
    // may still carry an old name.
    for (int p = 0; p <= last && p < stored_; ++p)
        if (EqualIgnoringBlanks(block_.waypoints[p].name, name)) return true;
    return false;
}

int TextAirwaysManager::ListAirwayRegions(const char* path, const char* airway) {
    if (!CheckFilePath(path)) return 0;
    if (!regions_) regions_ = new RegionList;
    RegionList& list = *regions_;
    // Emptied before the file is opened, so a failed call leaves no regions from an earlier one.
    list.count = 0;
    for (AirwayBlock& b : list.blocks) {
        std::memset(&b, 0, sizeof(b));
        ClearBlock(b);
    }
    NavDataFile file;
    if (!file.Open(path)) {
        SetErrorText(file.GetErrorText());
        return 0;
    }
    char first[kLineLimit + 1];
    if (!file.ReadLine(first, sizeof(first), kLineLimit)) return 0;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), airway);

    Line line;
    bool inRun = false;
    int position = 0;
    int32_t previousCode = -1;
    int current = -1;
    while (ReadLine(file, line)) {
        if (!line.full) continue;
        if (!IsAirway(line.f[1], query)) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            inRun = true;
            position = 0;
            const int32_t code = RegionCode(line.f[0]);
            // A new entry begins when the region differs from that of the run before, not from all
            // earlier ones: runs in regions X, Y and X give three entries.
            if (code != previousCode && list.count < kMaxRegions) {
                current = list.count++;
                list.codes[current] = code;
                CopyText(list.names[current], line.f[1], kNameLimit + 1);
            } else if (code != previousCode) {
                current = -1;  // no room for another region
            }
            // Set even when there was no room, so a following run of the same region stays left
            // out as well.
            previousCode = code;
        }
        // Position counts on past the capacity, but nothing more is stored.
        if (current >= 0 && position < AirwayBlock::kMaxWaypoints) {
            AirwayBlock& b = list.blocks[current];
            SetWaypoint(b.waypoints[position], line.f, line.latitude, line.longitude);
            b.region = list.codes[current];
            CopyText(b.name, list.names[current], sizeof(b.name));
            if (position > b.lastIndex) b.lastIndex = position;
        }
        ++position;
    }
    return list.count;
}

const char* TextAirwaysManager::GetRegionOfList(int k) {
    // An index outside the list gives the text for code 0.
    if (!regions_ || k < 0 || k >= regions_->count) return GetRegionText(0);
    return GetRegionText(regions_->codes[k]);
}

bool TextAirwaysManager::ListContainsWayPoint(int k, const char* name) const {
    if (!regions_ || k < 0 || k >= regions_->count) return false;
    // Goes through all slots and tells the used ones by their index, which is why the blocks are
    // marked with -1 before they are filled.
    for (const AirwayWaypoint& w : regions_->blocks[k].waypoints)
        if (w.databaseIndex != -1 && EqualIgnoringBlanks(w.name, name)) return true;
    return false;
}
