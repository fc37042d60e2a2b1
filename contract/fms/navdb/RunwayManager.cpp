/*
 * Turns the comma-separated lines of a runway file into records in one static table and answers
 * every lookup from it. ReadDataBase fills the slots through ParseLine, then sorts three indexes
 * of slot numbers by airport, ILS ident and frequency. The searches go through those indexes where
 * the key allows it and otherwise scan the slots. The two functions for the other end of a runway
 * build a new key and send it back through FindRunway. Before a load and after ClearDataBase the
 * count is 0, so the lookups find nothing. Clearing through one manager empties the table for all
 * of them.
 */
#include "RunwayManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "NavDataFile.h"
#include "NavTableLoad.h"
#include "ShortKey.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = navtable::kLineLimit;
// In MHz like the file's ILS field, and exclusive: a difference must be smaller than this to
// match.
constexpr double kFrequencyTolerance = 0.01;

using KeyIndex = std::pair<uint32_t, int32_t>;

// The indexes hold slot numbers, not records, so they are good only for the slots they were built
// from. Whatever changes the slots or the count must rebuild or clear them.
struct RunwayTable {
    RunwayRecord slots[RunwayManager::kTableSlots];
    int count = 0;
    bool loaded = false;
    std::vector<KeyIndex> byAirport;   // airport ident -> ends in table order
    std::vector<KeyIndex> byIlsIdent;  // blank-free ILS ident -> ends in table order
    std::vector<std::pair<double, int32_t>> byFrequency;
};

RunwayTable& Table() {
    static RunwayTable table;
    return table;
}

// The comparison looks at the key alone, so the 0 beside it plays no part and all entries of an
// ident come back as one run.
std::pair<std::vector<KeyIndex>::const_iterator, std::vector<KeyIndex>::const_iterator> Range(
    const std::vector<KeyIndex>& v, uint32_t key) {
    return std::equal_range(v.begin(), v.end(), KeyIndex{key, 0},
                            [](const KeyIndex& a, const KeyIndex& b) { return a.first < b.first; });
}

// Starts at 1 to leave out the reserved slot. Idents longer than four characters get no key and
// are missing from their index, but every end enters the frequency index.
void BuildIndexes(RunwayTable& t) {
    t.byAirport.clear();
    t.byIlsIdent.clear();
    t.byFrequency.clear();
    t.byAirport.reserve(static_cast<size_t>(t.count));
    t.byIlsIdent.reserve(static_cast<size_t>(t.count));
    t.byFrequency.reserve(static_cast<size_t>(t.count));
    for (int i = 1; i < t.count; ++i) {
        const RunwayRecord& r = t.slots[i];
        uint32_t key;
        if (ShortKey(r.airport, &key)) t.byAirport.emplace_back(key, i);
        char ident[sizeof(r.ilsIdent)];
        CopyText(ident, r.ilsIdent, sizeof(ident));
        RemoveBlanks(ident);
        if (ShortKey(ident, &key)) t.byIlsIdent.emplace_back(key, i);
        t.byFrequency.emplace_back(r.ilsFrequency, i);
    }
    // Pairs sort by key and then by slot number, which keeps equal idents in table order. The
    // "first runway" results depend on this.
    std::sort(t.byAirport.begin(), t.byAirport.end());
    std::sort(t.byIlsIdent.begin(), t.byIlsIdent.end());
    std::sort(t.byFrequency.begin(), t.byFrequency.end());
}

// Written so that a NaN heading fails too. Loading does not apply this test; the list searches do,
// so a stored end can be readable by index yet absent from their results.
bool Valid(const RunwayRecord& r) { return r.heading >= 0.0 && r.heading <= 360.0; }

// Designator as number and letter: "09L" -> 9, 'L'; "27" -> 27, 0. False
// when it does not begin with a digit.
bool SplitDesignator(const char* d, int* number, char* letter) {
    while (*d == ' ') ++d;
    if (*d < '0' || *d > '9') return false;
    int n = 0, digits = 0;
    // Stops after two digits, so a third one would be taken as the letter. At the end of the text
    // the letter becomes 0, which callers read as "no letter".
    while (*d >= '0' && *d <= '9' && digits < 2) {
        n = n * 10 + (*d - '0');
        ++d;
        ++digits;
    }
    *number = n;
    *letter = *d;
    return true;
}

// Copies the airport ident (first 4 characters) and the designator
// (characters 5 to 7) of a runway key.
void SplitKey(const char* key, char* airport, char* designator) {
    CopyText(airport, key, 5);
    const size_t n = std::strlen(key);
    // The length test keeps the pointer from passing the end of a key shorter than four
    // characters; such a key has an empty designator.
    CopyText(designator, n > 4 ? key + 4 : "", 4);
}

// Keeps the list rising and, once it is full, keeps the smallest indices. With max 3 and 4, 9, 12
// in the list, adding 7 shifts 9 over 12 and gives 4, 7, 9; adding 15 changes nothing.
void AddInOrder(int index, int* indices, int max, int& written) {
    if (written < max) {
        int j = written++;
        while (j > 0 && indices[j - 1] > index) {
            indices[j] = indices[j - 1];
            --j;
        }
        indices[j] = index;
    } else if (max > 0 && index < indices[max - 1]) {
        int j = max - 1;
        while (j > 0 && indices[j - 1] > index) {
            indices[j] = indices[j - 1];
            --j;
        }
        indices[j] = index;
    }
}

const char kReciprocal[37][3] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12",
                                 "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
                                 "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36"};
}  // namespace

RunwayManager::RunwayManager() : overflow_(false), droppedLines_(0) { lastBadLine_[0] = '\0'; }

RunwayManager::~RunwayManager() = default;

bool RunwayManager::ReadDataBase(const char* path) {
    lastBadLine_[0] = '\0';
    RunwayTable& t = Table();
    // A manager that finds the table already loaded returns here with its own refused and dropped
    // counts untouched; they describe only a read that it made itself.
    if (t.loaded) return true;
    overflow_ = false;
    droppedLines_ = 0;
    refused_.Clear();
    NavDataFile file;
    if (!file.Open(path)) {
        SetError("RunwayManager::ReadDataBase", file.GetErrorText());
        return false;
    }
    // Done only after the file has opened. Zeroing all slots also makes slot 0 the empty record.
    // When opening fails, loaded stays false and a later call tries again.
    std::memset(t.slots, 0, sizeof(t.slots));
    t.count = 0;
    // Lines that start with a semicolon are skipped without counting as refused.
    navtable::ForEachDataLine(file, [this](const char* line, int number) {
        if (line[0] != ';') ParseLine(line, number);
    });
    file.Close();
    // Must come after the last line is stored and before loaded is set, because later calls return
    // early and would never build the indexes.
    BuildIndexes(t);
    t.loaded = true;
    navtable::ReportDroppedLines(*this, "RunwayManager::ReadDataBase", "Runway", droppedLines_);
    return true;
}

void RunwayManager::Reject(const char* line, int number, const char* reason) {
    refused_.Refuse(number, reason);
    // Each refusal overwrites the text, so the last refused line remains, cut to the buffer.
    CopyText(lastBadLine_, line, sizeof(lastBadLine_));
}

void RunwayManager::ParseLine(const char* line, int number) {
    // The fields are split in a copy, so that Reject can still keep the line as it was read.
    char work[kLineLimit + 1];
    CopyText(work, line, sizeof(work));
    char* f[11];
    if (SplitFields(work, ",", f, 10) < 10) {
        Reject(line, number,
               "fewer than ten fields (airport, runway, ILS, length, ILS MHz, heading, latitude, longitude, elevation, "
               "glide slope)");
        return;
    }
    RunwayRecord r;
    std::memset(&r, 0, sizeof(r));
    char text[kLineLimit + 1];
    // Blanks are removed in a full-size scratch buffer before the text is cut to the record's
    // field; otherwise leading blanks would use up its few characters.
    CopyText(text, f[0], sizeof(text));
    CopyText(r.airport, RemoveBlanks(text), sizeof(r.airport));
    CopyText(text, f[1], sizeof(text));
    CopyText(r.runway, RemoveBlanks(text), sizeof(r.runway));
    CopyText(text, f[2], sizeof(text));
    CopyText(r.ilsIdent, RemoveBlanks(text), sizeof(r.ilsIdent));
    r.length = NavDataFile::Number(f[3]);
    r.ilsFrequency = NavDataFile::Number(f[4]);
    r.heading = NavDataFile::Number(f[5]);
    if (!NavDataFile::Coordinate(f[6], 90.0, &r.latitude) || !NavDataFile::Coordinate(f[7], 180.0, &r.longitude)) {
        Reject(line, number, RefusedLines::kNoPosition);
        return;
    }
    r.elevation = NavDataFile::Number(f[8]);
    r.glideSlope = NavDataFile::Number(f[9]);

    RunwayTable& t = Table();
    // A slot is asked for only when the line has passed every check, so refused lines use none.
    // Without a slot the record is left out.
    if (RunwayRecord* slot = navtable::NextSlot(t.slots, t.count, overflow_, droppedLines_)) *slot = r;
}

int RunwayManager::GetNumberOfRunways() { return Table().count; }

void RunwayManager::ClearDataBase() {
    RunwayTable& t = Table();
    // The old records stay in memory, but a count of 0 puts them out of reach until the next read
    // zeroes them.
    t.count = 0;
    t.loaded = false;
    t.byAirport.clear();
    t.byIlsIdent.clear();
    t.byFrequency.clear();
}

bool RunwayManager::GetRunwayRecord(int i, RunwayRecord* out) {
    if (!out || i < 1 || i >= Table().count) return false;
    *out = Table().slots[i];
    return true;
}

bool RunwayManager::IsValidRunway(int i) { return i >= 1 && i < Table().count && Valid(Table().slots[i]); }

double RunwayManager::GetIlsFrequency(int i) {
    return i >= 1 && i < Table().count ? Table().slots[i].ilsFrequency : 0.0;
}

double RunwayManager::GetRunwayElevation(int i) {
    return i >= 1 && i < Table().count ? Table().slots[i].elevation : 0.0;
}

// A text of exactly four characters is looked up as a whole ident. Any other length is searched as
// a part of the ident, so "EG" finds the ends of EGLL. Both ways give rising indices and stop at
// max.
int RunwayManager::FindRunways(const char* text, int* indices, int max) {
    if (!text || !indices || max <= 0) return 0;
    const RunwayTable& t = Table();
    int written = 0;
    uint32_t key;
    if (std::strlen(text) == 4 && ShortKey(text, &key)) {
        // A 4-character text occurs in an ident of at most 4 only as the whole.
        auto [from, to] = Range(t.byAirport, key);
        for (auto it = from; it != to && written < max; ++it)
            if (Valid(t.slots[it->second])) indices[written++] = it->second;
        return written;
    }
    for (int i = 1; i < t.count && written < max; ++i)
        if (Valid(t.slots[i]) && std::strstr(t.slots[i].airport, text)) indices[written++] = i;
    return written;
}

int RunwayManager::FindRunwaysByIlsIdent(const char* text, int* indices, int max) {
    if (!text || !indices || max <= 0) return 0;
    const RunwayTable& t = Table();
    char ident[1000];
    CopyText(ident, text, sizeof(ident));
    RemoveBlanks(ident);
    uint32_t key;
    // A text still longer than four characters without its blanks can match nothing, as such
    // idents were not indexed either.
    if (!ShortKey(ident, &key)) return 0;
    int written = 0;
    auto [from, to] = Range(t.byIlsIdent, key);
    for (auto it = from; it != to && written < max; ++it)
        if (Valid(t.slots[it->second])) indices[written++] = it->second;
    return written;
}

int RunwayManager::FrequencySearch(double frequency, int* indices, int max, const LonLat* near) {
    // The negated comparison also turns away NaN and infinity, which would make the search window
    // meaningless.
    if (!indices || max <= 0 || !(std::fabs(frequency) < 1e9)) return 0;
    const RunwayTable& t = Table();
    // The smallest possible index in the search pair puts the start at the first entry of the
    // lowest frequency, whatever its slot number.
    auto from = std::lower_bound(t.byFrequency.begin(), t.byFrequency.end(),
                                 std::make_pair(frequency - kFrequencyTolerance, INT32_MIN));
    int written = 0;
    for (auto it = from; it != t.byFrequency.end() && it->first <= frequency + kFrequencyTolerance; ++it) {
        const RunwayRecord& r = t.slots[it->second];
        // The window includes its borders, while this test excludes them: for 110.30 an end at
        // 110.305 matches and one at 110.32 does not.
        if (!(std::fabs(r.ilsFrequency - frequency) < kFrequencyTolerance) || !Valid(r)) continue;
        // The position limits the search to a box of 2 degrees each way, not to a distance.
        if (near && (std::fabs(r.latitude - near->latitude) > 2.0 || std::fabs(r.longitude - near->longitude) > 2.0))
            continue;
        // Entries arrive by frequency, not by slot, so the loop cannot stop at max: a lower index
        // may still follow.
        AddInOrder(it->second, indices, max, written);
    }
    return written;
}

int RunwayManager::FindRunwaysByFrequency(double frequency, int* indices, int max) {
    return FrequencySearch(frequency, indices, max, nullptr);
}

int RunwayManager::FindRunwaysByFrequencyNear(double frequency, int* indices, int max, const LonLat& position) {
    return FrequencySearch(frequency, indices, max, &position);
}

// Gives -1 when nothing is loaded and 0 when nothing matches, so callers must test for at least 1.
// Unlike FindRunways it does not look at the heading.
int RunwayManager::FindFirstRunwayOfAirport(const char* text) {
    const RunwayTable& t = Table();
    if (t.count == 0) return -1;
    if (!text) return 0;
    uint32_t key;
    if (std::strlen(text) == 4 && ShortKey(text, &key)) {
        auto [from, to] = Range(t.byAirport, key);
        return from != to ? from->second : 0;
    }
    for (int i = 1; i < t.count; ++i)
        if (std::strstr(t.slots[i].airport, text)) return i;
    return 0;
}

// Returns -99 when no end is found, a value outside the range of latitudes.
double RunwayManager::GetRunwayLatitudeByAirport(const char* text) {
    const int i = FindFirstRunwayOfAirport(text);
    return i >= 1 && i < Table().count ? Table().slots[i].latitude : -99.0;
}

double RunwayManager::GetRunwayLongitudeByAirport(const char* text) {
    const int i = FindFirstRunwayOfAirport(text);
    return i >= 1 && i < Table().count ? Table().slots[i].longitude : -99.0;
}

double RunwayManager::GetRunwayElevationByAirport(const char* text) {
    const int i = FindFirstRunwayOfAirport(text);
    return i >= 1 && i < Table().count ? Table().slots[i].elevation : 0.0;
}

int RunwayManager::FindRunway(const char* key) {
    const RunwayTable& t = Table();
    if (!key || t.count == 0) return -1;
    char airport[5], designator[4];
    SplitKey(key, airport, designator);
    uint32_t k;
    if (!ShortKey(airport, &k)) return -1;
    auto [from, to] = Range(t.byAirport, k);
    // A key with the airport alone takes its first end in the table.
    if (designator[0] == '\0') return from != to ? from->second : -1;

    int number = 0;
    char letter = 0;
    // Designators that do not begin with a digit are compared as exact text.
    if (!SplitDesignator(designator, &number, &letter)) {
        for (auto it = from; it != to; ++it)
            if (std::strcmp(t.slots[it->second].runway, designator) == 0) return it->second;
        return -1;
    }
    int sameNumber = -1;
    for (auto it = from; it != to; ++it) {
        int n = 0;
        char l = 0;
        if (!SplitDesignator(t.slots[it->second].runway, &n, &l) || n != number) continue;
        if (l == letter) return it->second;
        // Only remembered, because an exact match may still follow. "EGLL27" takes 27 if it exists
        // and else, say, 27L; "EGLL27L" never falls back to 27R, since its letter must match.
        if (sameNumber < 0) sameNumber = it->second;
    }
    return letter == '\0' ? sameNumber : -1;
}

const char* RunwayManager::GetReciprocalRunwayNumber(int n) {
    if (n < 0 || n > 36) return nullptr;
    // The text has two digits: 9 gives "27", 27 gives "09", 18 gives "36" and 36 gives "18".
    return kReciprocal[n <= 18 ? n + 18 : n - 18];
}

bool RunwayManager::FindOppositeRunwayEnd(const RunwayRecord& record, RunwayRecord* out) {
    int n = 0;
    char letter = 0;
    // The limit of 36 must be checked before the copy below, as the reciprocal of a larger number
    // is null.
    if (!SplitDesignator(record.runway, &n, &letter) || n > 36) return false;
    char designator[8];
    CopyText(designator, GetReciprocalRunwayNumber(n), sizeof(designator));
    // Left and right change places when seen from the other end, so 09L leads to 27R; a centre
    // runway stays C.
    if (std::strchr(record.runway, 'L'))
        std::strcat(designator, "R");
    else if (std::strchr(record.runway, 'R'))
        std::strcat(designator, "L");
    else if (std::strchr(record.runway, 'C'))
        std::strcat(designator, "C");
    char key[16];
    FormatText(key, sizeof(key), "%.4s%s", record.airport, designator);
    const int i = FindRunway(key);
    if (i < 1) return false;
    return GetRunwayRecord(i, out);
}

bool RunwayManager::GetRunwayEnds(const char* key, RunwayEnds* out) {
    if (!key || !out) return false;
    const int first = FindRunway(key);
    if (first < 1) return false;
    char airport[5], designator[4];
    SplitKey(key, airport, designator);
    int n = 0;
    char letter = 0;
    // A key without a runway number fails here, although FindRunway accepts it.
    if (!SplitDesignator(designator, &n, &letter)) return false;
    char opposite = 0;
    // The side comes from the key, not from the record found. Other letters leave it 0, and the
    // second key is then built without one.
    switch (letter) {
        case 'B': opposite = 'B'; break;
        case 'L': opposite = 'R'; break;
        case 'R': opposite = 'L'; break;
        case 'C': opposite = 'C'; break;
        default: break;
    }
    const int m = n <= 18 ? n + 18 : n - 18;
    char secondKey[16];
    if (opposite)
        FormatText(secondKey, sizeof(secondKey), "%.4s%02d%c", airport, m, opposite);
    else
        FormatText(secondKey, sizeof(secondKey), "%.4s%02d", airport, m);
    const int second = FindRunway(secondKey);
    if (second < 1) return false;
    const RunwayRecord& a = Table().slots[first];
    const RunwayRecord& b = Table().slots[second];
    // LonLat takes the longitude first. The output is written only once both ends are found, so a
    // false return leaves it unchanged.
    out->first = LonLat{a.longitude, a.latitude};
    out->firstElevation = a.elevation;
    out->second = LonLat{b.longitude, b.latitude};
    out->secondElevation = b.elevation;
    out->firstIndex = first;
    out->secondIndex = second;
    out->bearing = GetCourse(&out->first, &out->second) * navgeog::kRadToDeg;
    return true;
}

bool RunwayManager::IsRunwayWithin70km(const RunwayRecord& record, const LonLat& position) {
    const LonLat threshold{record.longitude, record.latitude};
    // The distance is compared in metres, and exactly 70 km counts as outside.
    return GetGreatCircleDistance(&threshold, &position) < 70000.0;
}
