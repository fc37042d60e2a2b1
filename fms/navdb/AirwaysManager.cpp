/*
 * Searches the shared airway index by name and copies the matching legs into one airway block
 * owned by the manager. Each search goes through Start, which clears the former result, then
 * appends legs while noting the places of the entry and exit fixes; the getters and
 * GetAirwaySegment read that state afterwards. ListAirwayRegions works apart from it, filling a
 * separate list with one block per region entry, so the loaded airway survives. Returned texts
 * live in the manager's own buffers.
 */
#include "AirwaysManager.h"

#include <cstring>
#include <string>
#include <vector>

#include "TextFunctions.h"

namespace {
constexpr int kNameLimit = 9;
constexpr int kQueryLimit = 14;

// The place in this table plus one is the region code, and bit code - 1 of a leg's regionNames
// stands for the same name, so the order must not change.
const char* const kRegionNames[] = {"USA", "EUR", "SPA", "AFR", "CAN", "PAC", "EEU", "MES", "LAM", "SAM"};

// Marks the places as unfilled by database index only; names, positions and lastIndex keep their
// old values.
void ClearBlock(AirwayBlock& b) {
    for (AirwayWaypoint& w : b.waypoints) w.databaseIndex = -1;
}

// The text with every blank removed, cut to size - 1 characters.
void BlankFree(char* out, int size, const char* text) {
    // Blanks go before the final cut, so they do not use up the characters allowed.
    char work[1024];
    CopyText(work, text ? text : "", sizeof(work));
    RemoveBlanks(work);
    CopyText(out, work, size);
}

// The block's name and region, from the first leg of the airway.
void NameBlock(AirwayBlock& b, const char* name, int32_t region) {
    std::memset(b.name, 0, sizeof(b.name));
    CopyText(b.name, name, kNameLimit + 1);
    b.region = region;
}

// The runs of an airway: legs that follow one another in the file. Visit
// gives false to stop.
template <class Visit>
void ForEachRun(const std::vector<int>& legs, Visit visit) {
    // Legs 4, 5, 6, 9, 10 give two runs, 4 to 6 and 9 to 10. The numbers are those of the index,
    // not of file lines, so a line the index left out does not break a run.
    for (std::size_t begin = 0; begin < legs.size();) {
        std::size_t end = begin + 1;
        while (end < legs.size() && legs[end] == legs[end - 1] + 1) ++end;
        if (!visit(legs.data() + begin, legs.data() + end)) return;
        begin = end;
    }
}
}  // namespace

// Ten whole blocks, so it is allocated only at the first ListAirwayRegions and reused from then
// on.
struct AirwaysManager::RegionList {
    int count = 0;
    int32_t codes[kMaxRegions] = {};
    char names[kMaxRegions][16] = {};
    AirwayBlock blocks[kMaxRegions];
};

AirwaysManager::AirwaysManager()
    : stored_(0), entry_(0), exit_(0), entryFound_(false), exitFound_(false), found_(false) {
    std::memset(&block_, 0, sizeof(block_));
    ClearBlock(block_);
    block_.region = kRegionNone;
    regionFilter_[0] = path_[0] = nameText_[0] = regionText_[0] = '\0';
}

AirwaysManager::~AirwaysManager() = default;

// The loop goes on after a match so that the last name wins: a text holding both EUR (2) and AFR
// (4) gives 4.
int32_t AirwaysManager::RegionCode(const char* text) {
    int32_t code = kRegionNone;
    if (!text) return code;
    for (int i = 0; i < 10; ++i)
        if (std::strstr(text, kRegionNames[i])) code = i + 1;
    return code;
}

const char* AirwaysManager::RegionName(int32_t code) { return code >= 1 && code <= 10 ? kRegionNames[code - 1] : ""; }

// The pointer leads to a buffer that the next call, also one through GetRegionOfList, overwrites.
const char* AirwaysManager::GetRegionText(int32_t code) {
    CopyText(regionText_, RegionName(code), sizeof(regionText_));
    return regionText_;
}

bool AirwaysManager::CheckFilePath(const char* path) {
    // The count stops at 1025, enough to tell that a path is too long without reading further. A
    // null path counts as empty.
    const size_t n = path ? strnlen(path, kMaxPathLength + 1) : 0;
    if (n < 1) {
        SetErrorText("File Path seems too small");
        return false;
    }
    if (n > static_cast<size_t>(kMaxPathLength)) {
        SetErrorText("File Path seems too big");
        return false;
    }
    return true;
}

// Name, region and the entry and exit marks stay. An empty block has lastIndex 0, the same as a
// block of one waypoint, so only stored_ tells the two apart.
void AirwaysManager::ClearAirway() {
    ClearBlock(block_);
    stored_ = 0;
    block_.lastIndex = 0;
    regionFilter_[0] = '\0';
}

// Null covers two cases: an unreadable file, which sets the error text, and an empty one, which
// sets none.
std::shared_ptr<const AirwayIndex> AirwaysManager::Open(const char* path) {
    std::string error;
    std::shared_ptr<const AirwayIndex> index = AirwayIndex::Shared(path, &error);
    if (!index) {
        SetErrorString(error);
        return nullptr;
    }
    return index->HasHeader() ? index : nullptr;
}

std::shared_ptr<const AirwayIndex> AirwaysManager::Start(const char* path) {
    found_ = false;
    // A refused path returns before anything is cleared, so the previous airway stays in the block
    // although found_ is already false.
    if (!CheckFilePath(path)) return nullptr;
    CopyText(path_, path, sizeof(path_));
    ClearAirway();
    entryFound_ = exitFound_ = false;
    entry_ = exit_ = 0;
    return Open(path);
}

void AirwaysManager::Append(const AirwayIndex::Leg& leg) {
    // Legs beyond the block's capacity are dropped silently; otherwise lastIndex is stored_ - 1
    // after each append.
    if (stored_ >= AirwayBlock::kMaxWaypoints) return;
    block_.waypoints[stored_] = leg.waypoint;
    block_.lastIndex = stored_;
    ++stored_;
}

// Takes the legs of the name from the whole file, not just one run, up to the block's capacity.
// The region passed in labels the block and the message; only the filter selects legs.
bool AirwaysManager::FindInRegion(const char* path, char* airway, int32_t region, const char* filter, bool byRegion) {
    const std::shared_ptr<const AirwayIndex> index = Start(path);
    if (!index) return false;
    // Must follow Start, which empties the filter through ClearAirway.
    CopyText(regionFilter_, filter, sizeof(regionFilter_));
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), airway);
    // The filter is empty or one region's name.
    uint16_t names = 0;
    // For AFR, code 4, the mask is 1 << 3 = 8. A leg whose field names several regions passes the
    // filter of each of them, unlike RegionCode, which settles on one.
    for (int32_t code = 1; code <= 10; ++code)
        if (regionFilter_[0] && std::strcmp(regionFilter_, kRegionNames[code - 1]) == 0) names = 1u << (code - 1);
    bool first = true;
    for (int k : index->Named(query)) {
        if (stored_ >= AirwayBlock::kMaxWaypoints) break;
        const AirwayIndex::Leg& leg = index->At(k);
        if (regionFilter_[0] && !(leg.regionNames & names)) continue;
        if (first) {
            NameBlock(block_, leg.airway, region);
            first = false;
        }
        Append(leg);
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

bool AirwaysManager::FindAirwayInRegion(AirwayRequest* request) {
    if (!request) return false;
    if (!CheckFilePath(request->path)) return false;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), request->airway);
    // The caller's request gets the name back without blanks and cut to 14 characters.
    CopyText(request->airway, query, sizeof(request->airway));
    return FindInRegion(request->path, request->airway, request->region, "", true);
}

bool AirwaysManager::FindAirwayWithRegionFilter(const char* path, const char* airway, int32_t region) {
    if (!CheckFilePath(path)) return false;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), airway);
    // A code outside 1..10 has an empty name and therefore filters nothing.
    return FindInRegion(path, query, region, RegionName(region), false);
}

// Loads the whole run, including the legs before the fix, and marks the fix as entry. exit_ stays
// 0 from Start, so a segment taken afterwards leads from the fix back to the start of the run.
bool AirwaysManager::FindAirwayWith(AirwayRequest* request) {
    if (!request) return false;
    const std::shared_ptr<const AirwayIndex> index = Start(request->path);
    if (!index) return false;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), request->airway);
    const std::string fix = AirwayIndex::CompareForm(request->waypoint);
    // The first run of the airway through the fix; in it, the last place of
    // the fix that finds room in the block is the entry.
    ForEachRun(index->Named(query), [&](const int* begin, const int* end) {
        entryFound_ = exitFound_ = false;
        for (const int* k = begin; k != end; ++k) {
            const AirwayIndex::Leg& leg = index->At(*k);
            if (stored_ < AirwayBlock::kMaxWaypoints && leg.fix == fix) {
                CopyText(request->airway, leg.airway, kNameLimit + 1);
                NameBlock(block_, leg.airway, leg.regionCode);
                entryFound_ = true;
                // The place this leg is about to take, so it must be noted before Append raises
                // stored_.
                entry_ = stored_;
            }
            Append(leg);
        }
        if (entryFound_) return false;
        // Empties the block so that the next run starts at place 0 again.
        ClearAirway();
        return true;
    });
    if (entryFound_) {
        found_ = true;
        return true;
    }
    char text[256];
    FormatText(text, sizeof(text), "Airways %s with %s was not found in data file", query, request->waypoint);
    SetErrorText(text);
    return false;
}

// The order of the fixes along the airway does not matter here: entry_ may lie after exit_, and
// GetAirwaySegment then walks backwards. If both fixes are the same, one leg serves as entry and
// exit.
bool AirwaysManager::FindAirwayBetween(AirwayRequest* request) {
    if (!request) return false;
    const std::shared_ptr<const AirwayIndex> index = Start(request->path);
    if (!index) return false;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), request->airway);
    const std::string from = AirwayIndex::CompareForm(request->waypoint);
    const std::string to = AirwayIndex::CompareForm(request->waypoint2);
    // Runs of the airway (by the first 9 characters of its name) until one
    // holds both fixes; a run with only one of them keeps its waypoints in
    // the block for the next.
    ForEachRun(index->NamedByFirstNine(query), [&](const int* begin, const int* end) {
        // The marks belong to one run, even when waypoints are carried over: if a run of three
        // legs held only one fix, the next run's first leg takes place 3 and its marks count from
        // there.
        entryFound_ = exitFound_ = false;
        for (const int* k = begin; k != end && !(entryFound_ && exitFound_); ++k) {
            const AirwayIndex::Leg& leg = index->At(*k);
            const bool fits = stored_ < AirwayBlock::kMaxWaypoints;
            if (fits && leg.fix == from) {
                NameBlock(block_, leg.airway, leg.regionCode);
                entryFound_ = true;
                entry_ = stored_;
            }
            if (fits && leg.fix == to) {
                exitFound_ = true;
                exit_ = stored_;
            }
            // Still runs for the leg that completes the pair, so the block ends with the second
            // fix found.
            Append(leg);
        }
        if (entryFound_ && exitFound_)
            found_ = true;
        else if (!entryFound_ && !exitFound_)
            ClearAirway();
        return !found_;
    });
    if (!found_) {
        char text[256];
        FormatText(text, sizeof(text), "Airways %s with %s and %s was not found in data file", query,
                   request->waypoint, request->waypoint2);
        SetErrorText(text);
    }
    return found_;
}

void AirwaysManager::GetAirwayData(AirwayBlock* out) const {
    if (out) *out = block_;
}

const char* AirwaysManager::GetAirwayName() {
    CopyText(nameText_, block_.name, sizeof(nameText_));
    return nameText_;
}

// Returns the number of waypoints written; nothing else in the out block is set. Entry 5 and exit
// 2 without the entry give places 4, 3, 2, so 3; entry 2 and exit 5 with it give 2 to 5, so 4.
// Equal places without the entry give 0.
int AirwaysManager::GetAirwaySegment(AirwayBlock* out, bool includeEntry) const {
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

bool AirwaysManager::ContainsWayPoint(const char* name) const {
    const int last = block_.lastIndex < AirwayBlock::kMaxWaypoints ? block_.lastIndex : AirwayBlock::kMaxWaypoints - 1;
    // The test against stored_ is needed because a cleared block has lastIndex 0 and may still
    // hold an old name at place 0.
    for (int p = 0; p <= last && p < stored_; ++p)
        if (EqualIgnoringBlanks(block_.waypoints[p].name, name)) return true;
    return false;
}

// Returns the number of entries listed. A refused path leaves the former list untouched, while a
// file that cannot be opened leaves it empty.
int AirwaysManager::ListAirwayRegions(const char* path, const char* airway) {
    if (!CheckFilePath(path)) return 0;
    if (!regions_) regions_ = std::make_unique<RegionList>();
    RegionList& list = *regions_;
    list.count = 0;
    for (AirwayBlock& b : list.blocks) {
        std::memset(&b, 0, sizeof(b));
        // Zeroed bytes alone would make every place look filled, as only -1 marks an empty one.
        ClearBlock(b);
    }
    const std::shared_ptr<const AirwayIndex> index = Open(path);
    if (!index) return 0;
    char query[kQueryLimit + 1];
    BlankFree(query, sizeof(query), airway);

    // Each run of the airway starts at position 0 in the block of its region;
    // a run in the region of the run before it writes over that block.
    int32_t previousCode = -1;
    int current = -1;
    ForEachRun(index->Named(query), [&](const int* begin, const int* end) {
        const int32_t code = index->At(*begin).regionCode;
        // The region is compared with the previous run's only, so runs in regions 2, 4, 2 make
        // three entries, not two.
        if (code != previousCode && list.count < kMaxRegions) {
            current = list.count++;
            list.codes[current] = code;
            CopyText(list.names[current], index->At(*begin).airway, kNameLimit + 1);
        } else if (code != previousCode) {
            current = -1;  // no room for another region
        }
        previousCode = code;
        // Runs without room are passed over, but the visit goes on.
        if (current < 0) return true;
        AirwayBlock& b = list.blocks[current];
        for (int position = 0; position < end - begin && position < AirwayBlock::kMaxWaypoints; ++position) {
            b.waypoints[position] = index->At(begin[position]).waypoint;
            b.region = list.codes[current];
            CopyText(b.name, list.names[current], sizeof(b.name));
            if (position > b.lastIndex) b.lastIndex = position;
        }
        return true;
    });
    return list.count;
}

// A number outside the list gives an empty text rather than null.
const char* AirwaysManager::GetRegionOfList(int k) {
    if (!regions_ || k < 0 || k >= regions_->count) return GetRegionText(0);
    return GetRegionText(regions_->codes[k]);
}

bool AirwaysManager::ListContainsWayPoint(int k, const char* name) const {
    if (!regions_ || k < 0 || k >= regions_->count) return false;
    // Walks the full array instead of stopping at lastIndex, relying on the -1 set by
    // ListAirwayRegions to skip unfilled places.
    for (const AirwayWaypoint& w : regions_->blocks[k].waypoints)
        if (w.databaseIndex != -1 && EqualIgnoringBlanks(w.name, name)) return true;
    return false;
}
