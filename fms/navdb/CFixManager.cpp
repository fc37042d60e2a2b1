/*
 * Loads fixes into one static table shared by all managers and answers name, area and index
 * queries from it. Reading stores each accepted line through TakeFix and Store, then Finish
 * derives the latitude bands, the sorted name keys and the trigram lists, all of which refer to
 * fixes by table position. The slots must therefore not change after Finish without rebuilding
 * them. Once a table is loaded, further reads return at once, whatever their path, until
 * ClearDataBase empties it for everyone. Match results and line counts belong to the single
 * manager.
 */
#include "CFixManager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NavDataFile.h"
#include "NavTableLoad.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = navtable::kLineLimit;
constexpr int kNameLimit = 9;
constexpr int kLongestName = 10;
constexpr int kBandCount = 7;
constexpr double kBandEdges[kBandCount] = {50.0, 30.0, 10.0, 0.0, -10.0, -30.0, -50.0};

// Three-character substrings of the names, over an alphabet of 37 symbols
// (letters, digits, anything else).
constexpr int kSymbols = 37;
constexpr int kTrigrams = kSymbols * kSymbols * kSymbols;

// Letters give 1 to 26, digits 27 to 36 and everything else, lower case included, 0. Different
// characters can thus share a code, which is why FindFix confirms each candidate with strstr.
int Symbol(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= '0' && c <= '9') return c - '0' + 27;
    return 0;
}

// Reads the code as a base-37 number: "ABC" is (1 * 37 + 2) * 37 + 3 = 1446. The caller must
// supply three characters.
int Trigram(const char* s) { return (Symbol(s[0]) * kSymbols + Symbol(s[1])) * kSymbols + Symbol(s[2]); }

// The 16 name bytes as two integers, so that equality takes two comparisons. The order of a and b
// depends on the machine's byte order and is not alphabetical; it serves only to bring equal names
// together. The index as last criterion keeps those in table order.
struct NameKey {
    uint64_t a;
    uint64_t b;
    int32_t index;
    bool operator<(const NameKey& o) const {
        if (a != o.a) return a < o.a;
        if (b != o.b) return b < o.b;
        return index < o.index;
    }
};

// All 16 bytes enter the key, so the bytes behind the terminator must be zero or equal names would
// get different keys. Store and FindFixesByName clear their buffers for this reason.
NameKey MakeKey(const char (&name)[16], int32_t index) {
    NameKey k;
    std::memcpy(&k.a, name, 8);
    std::memcpy(&k.b, name + 8, 8);
    k.index = index;
    return k;
}

struct FixTable {
    FixRecord slots[CFixManager::kCapacity];
    int count = 0;
    bool loaded = false;
    bool sorted = true;
    // Exclusive band ends: one past the last fix above each edge (0 when none).
    int bandEnd[kBandCount] = {};
    std::vector<NameKey> byName;
    // For each trigram the fixes whose name contains it, in table order.
    std::vector<uint32_t> trigramStart;
    std::vector<int32_t> trigramFixes;
    // The file read and what its reading refused and dropped, for every
    // manager that finds the table loaded.
    std::string path;
    RefusedLines refused;
    int dropped = 0;
};

FixTable& Table() {
    static FixTable table;
    return table;
}

void BuildIndexes(FixTable& t) {
    t.byName.clear();
    t.byName.reserve(static_cast<size_t>(t.count));
    for (int i = 0; i < t.count; ++i) t.byName.push_back(MakeKey(t.slots[i].name, i));
    std::sort(t.byName.begin(), t.byName.end());

    // trigramStart[c] to trigramStart[c + 1] delimits the fixes of trigram c within trigramFixes.
    // The extra element gives the last trigram an end as well.
    t.trigramStart.assign(kTrigrams + 1, 0);
    int codes[kLongestName];
    // Collects each distinct trigram of a name once, so "AAAA" yields AAA a single time and
    // FindFix cannot report a fix twice. A stored name has at most nine characters and so seven
    // trigrams, which fit in codes.
    auto nameCodes = [&](const char* name) {
        int n = 0;
        const size_t len = std::strlen(name);
        for (size_t s = 0; s + 3 <= len && n < kLongestName; ++s) {
            const int c = Trigram(name + s);
            bool seen = false;
            for (int j = 0; j < n; ++j) seen = seen || codes[j] == c;
            if (!seen) codes[n++] = c;
        }
        return n;
    };
    // Counts go one place higher than their trigram, so that the running sum below turns them into
    // start positions: counts 2, 0, 3 become starts 0, 2, 2 and the end 5.
    for (int i = 0; i < t.count; ++i) {
        const int n = nameCodes(t.slots[i].name);
        for (int j = 0; j < n; ++j) ++t.trigramStart[static_cast<size_t>(codes[j]) + 1];
    }
    for (int c = 0; c < kTrigrams; ++c) t.trigramStart[c + 1] += t.trigramStart[c];
    t.trigramFixes.assign(t.trigramStart[kTrigrams], 0);
    std::vector<uint32_t> fill(t.trigramStart.begin(), t.trigramStart.end() - 1);
    // The second pass must see the same names as the first, since each list has exactly the room
    // counted there. Ascending i leaves every list in table order.
    for (int i = 0; i < t.count; ++i) {
        const int n = nameCodes(t.slots[i].name);
        for (int j = 0; j < n; ++j) t.trigramFixes[fill[static_cast<size_t>(codes[j])]++] = i;
    }
}

// An old-form line with a blank before its first '-' (so that "52.1-1.5"
// gives two numbers) and runs of blanks as one.
void OldFormatFields(const char* line, char (&work)[kLineLimit + 2]) {
    // Only the first '-' gets a blank, which is the one character that work needs beyond the
    // length of the line.
    const char* minus = std::strchr(line, '-');
    if (minus) {
        const size_t at = static_cast<size_t>(minus - line);
        std::memcpy(work, line, at);
        work[at] = ' ';
        CopyText(work + at + 1, minus, static_cast<int>(sizeof(work) - at - 1));
    } else {
        CopyText(work, line, sizeof(work));
    }
    CollapseRepeatedChar(work, ' ');
}

// With latitudes 60, 40, 20, 5 and -20 the ends are 1, 2, 3, 4, 4, 5, 5. A band without fixes ends
// where the one before it ends. One fix further north than its predecessor makes the table
// unsorted; equal latitudes do not.
void ComputeBands(FixTable& t) {
    t.sorted = true;
    for (int i = 1; i < t.count; ++i)
        if (t.slots[i].latitude > t.slots[i - 1].latitude) {
            t.sorted = false;
            break;
        }
    std::fill(std::begin(t.bandEnd), std::end(t.bandEnd), 0);
    for (int i = 0; i < t.count; ++i)
        for (int b = 0; b < kBandCount; ++b)
            if (t.slots[i].latitude > kBandEdges[b]) t.bandEnd[b] = i + 1;
}
}  // namespace

CFixManager::CFixManager() : droppedLines_(0), lastMatch_(0), matchCount_(0) {
    std::fill(std::begin(matches_), std::end(matches_), -1);
}

CFixManager::~CFixManager() = default;

// Fixes beyond the capacity are counted and not stored. Blanks are removed before the name is cut
// to nine characters, so they use up none of them.
void CFixManager::Store(const char* name, double latitude, double longitude) {
    FixTable& t = Table();
    if (t.count >= kCapacity) {
        ++droppedLines_;
        return;
    }
    FixRecord& r = t.slots[t.count++];
    char text[kLineLimit + 1];
    CopyText(text, name, sizeof(text));
    RemoveBlanks(text);
    std::memset(r.name, 0, sizeof(r.name));
    CopyText(r.name, text, kNameLimit + 1);
    r.latitude = latitude;
    r.longitude = longitude;
}

void CFixManager::Finish(bool report) {
    FixTable& t = Table();
    // A file that yields no fix leaves the table unloaded, and the next read opens a file again.
    t.loaded = t.count > 0;
    ComputeBands(t);
    BuildIndexes(t);
    if (!report) return;
    // A full table is reported in preference to a wrong order; both share one error text.
    if (droppedLines_ > 0) {
        navtable::ReportDroppedLines(*this, "CFixManager::ReadFixDataBase", "Fix", droppedLines_);
    } else if (!t.sorted) {
        SetError("CFixManager::ReadFixDataBase",
                 "Fix file is not in descending latitude: latitude bands cover the whole table");
    }
}

bool CFixManager::ReadFixDataBase(const char* path) { return ReadFixFile(path, false); }

bool CFixManager::ReadFixFileOldFormat(const char* path) { return ReadFixFile(path, true); }

// Two digits, a hemisphere letter and two digits, as in 51N20. Text after the fifth character is
// not looked at.
bool CFixManager::IsCoordinateName(const char* name) {
    if (!name || std::strlen(name) < 5) return false;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char h = name[2];
    return digit(name[0]) && digit(name[1]) && (h == 'N' || h == 'S' || h == 'E' || h == 'W') && digit(name[3]) &&
           digit(name[4]);
}

bool CFixManager::ReadFixFile(const char* path, bool oldFormat) {
    FixTable& t = Table();
    // The path is not compared with the loaded one. The counts are copied over so that this
    // manager reports the same refused and dropped lines as the one that did the reading.
    if (t.loaded) {
        refused_ = t.refused;
        droppedLines_ = t.dropped;
        return true;
    }
    NavDataFile file;
    if (!file.Open(path)) {
        SetErrorText(file.GetErrorText());
        return false;
    }
    t.count = 0;
    refused_.Clear();
    droppedLines_ = 0;
    navtable::ForEachDataLine(file, [&](char* line, int number) {
        if (!oldFormat) {
            TakeFix(line, "|", false, number);
        } else if (line[0] != ';') {
            char work[kLineLimit + 2];
            OldFormatFields(line, work);
            TakeFix(work, " ", true, number);
        }
    });
    Finish(true);
    t.path = path ? path : "";
    t.refused = refused_;
    t.dropped = droppedLines_;
    return true;
}

const char* CFixManager::LoadedPath() {
    const FixTable& t = Table();
    return t.loaded ? t.path.c_str() : nullptr;
}

void CFixManager::TakeFix(char* text, const char* separator, bool skipCoordinateNames, int number) {
    char* f[4];
    double latitude, longitude;
    if (SplitFields(text, separator, f, 3) < 3) {
        refused_.Refuse(number, "fewer than three fields (name, latitude, longitude)");
        return;
    }
    if (!NavDataFile::Coordinate(f[1], 90.0, &latitude) || !NavDataFile::Coordinate(f[2], 180.0, &longitude)) {
        refused_.Refuse(number, RefusedLines::kNoPosition);
        return;
    }
    // Tested after the position, so a coordinate name with bad coordinates counts as refused,
    // while one with good coordinates is left out silently.
    if (skipCoordinateNames && IsCoordinateName(f[0])) return;
    Store(f[0], latitude, longitude);
}

int CFixManager::ReadHeaderComments(const char* path, char* buffer, int maxLines, int width) {
    return navtable::ReadHeaderComments(*this, Table().loaded, path, buffer, maxLines, width);
}

int CFixManager::GetNumberOfFixes() { return Table().count; }

bool CFixManager::IsSorted() { return Table().sorted; }

// Affects every manager, but the line counts and matches already held by them stay as they are.
void CFixManager::ClearDataBase() {
    FixTable& t = Table();
    std::memset(t.slots, 0, sizeof(t.slots));
    t.count = 0;
    t.loaded = false;
    t.sorted = true;
    std::fill(std::begin(t.bandEnd), std::end(t.bandEnd), 0);
    t.byName.clear();
    t.trigramStart.clear();
    t.trigramFixes.clear();
    t.path.clear();
    t.refused.Clear();
    t.dropped = 0;
}

// n counts bytes, not fixes, and is capped at the size of the whole table.
void CFixManager::CopyFixTable(void* destination, int n) {
    if (!destination || n <= 0) return;
    std::memcpy(destination, Table().slots, std::min(static_cast<size_t>(n), sizeof(Table().slots)));
}

bool CFixManager::GetFix(int k, FixRecord* out) {
    const FixTable& t = Table();
    if (!t.loaded || !out || k < 0 || k >= t.count) return false;
    *out = t.slots[k];
    return true;
}

// Without a loaded table or a text the former matches stay; otherwise they are reset first. Both
// search ways run in table order, so lastMatch_ ends on the highest matching index, even beyond
// the ten kept.
bool CFixManager::FindFix(const char* text) {
    const FixTable& t = Table();
    if (!t.loaded || !text) return false;
    matchCount_ = 0;
    std::fill(std::begin(matches_), std::end(matches_), -1);
    bool found = false;
    auto take = [&](int k) {
        found = true;
        lastMatch_ = k;
        if (matchCount_ < kMaxMatches) matches_[matchCount_++] = k;
    };
    const size_t n = std::strlen(text);
    // Texts under three characters have no trigram and need the full scan. An empty text is
    // contained in every name and matches all fixes.
    if (n < 3 || n > sizeof(FixRecord::name) - 1 || t.trigramStart.empty()) {
        if (n > sizeof(FixRecord::name) - 1) return false;  // longer than any name
        for (int k = 0; k < t.count; ++k)
            if (std::strstr(t.slots[k].name, text)) take(k);
        return found;
    }
    // Scan the shortest list among the text's trigrams.
    uint32_t from = 0, to = 0;
    // A name containing the text contains all its trigrams, so any one list holds every match and
    // the shortest costs least. If a trigram occurs in no name, its list is empty and the search
    // ends without a comparison.
    for (size_t s = 0; s + 3 <= n; ++s) {
        const int c = Trigram(text + s);
        const uint32_t a = t.trigramStart[static_cast<size_t>(c)], b = t.trigramStart[static_cast<size_t>(c) + 1];
        if (s == 0 || b - a < to - from) {
            from = a;
            to = b;
        }
    }
    for (uint32_t p = from; p < to; ++p) {
        const int k = t.trigramFixes[p];
        if (std::strstr(t.slots[k].name, text)) take(k);
    }
    return found;
}

int CFixManager::FindFixIndex(const char* text) { return FindFix(text) ? lastMatch_ : -1; }

// A partial text is enough, and the last matching fix in table order is returned. FindFixesByName
// is the exact lookup.
bool CFixManager::GetFixByName(const char* text, FixRecord* out) { return FindFix(text) && GetFix(lastMatch_, out); }

bool CFixManager::FindFixesByName(const char* text, int* indices, int max) {
    if (!indices) return false;
    for (int i = 0; i < max; ++i) indices[i] = -1;
    const FixTable& t = Table();
    if (!t.loaded || !text || std::strlen(text) > kLongestName) return false;
    char name[16] = {};
    CopyText(name, text, sizeof(name));
    // INT32_MIN sorts before every real index, so lower_bound lands on the first fix of that name.
    const NameKey key = MakeKey(name, INT32_MIN);
    auto it = std::lower_bound(t.byName.begin(), t.byName.end(), key);
    bool found = false;
    for (int w = 0; it != t.byName.end() && it->a == key.a && it->b == key.b; ++it) {
        found = true;
        if (w < max) indices[w++] = it->index;
    }
    return found;
}

// For latitude 20 the first edge below it is 10, so the scan starts at the end of the 30 band and
// GetBandEnd gives the end of the 10 band. A latitude equal to an edge belongs to the band south
// of it. An unsorted table gives 0 here and the full count there.
int CFixManager::GetBandStart(double latitude) {
    const FixTable& t = Table();
    if (!t.loaded || !t.sorted) return 0;
    for (int b = 0; b < kBandCount; ++b)
        if (latitude > kBandEdges[b]) return b == 0 ? 0 : t.bandEnd[b - 1];
    return t.bandEnd[kBandCount - 1];
}

int CFixManager::GetBandEnd(double latitude) {
    const FixTable& t = Table();
    if (!t.loaded) return 0;
    if (!t.sorted) return t.count;
    for (int b = 0; b < kBandCount; ++b)
        if (latitude > kBandEdges[b]) return t.bandEnd[b];
    return t.count;
}

bool CFixManager::GetFixInBox(const SearchBox& box, int k, FixRecord* out) {
    const FixTable& t = Table();
    if (!t.loaded || !out || k < 0 || k >= t.count) return false;
    const FixRecord& r = t.slots[k];
    if (!box.Contains(r.latitude, r.longitude)) return false;
    *out = r;
    return true;
}
