/*
 * Loads the VOR and NDB files into one table shared by all manager objects and answers lookups by
 * index, ident and search box. Parsed lines first collect in the object's own load list;
 * BuildTable then sorts them by descending latitude into the shared table and empties the list.
 * The latitude bands and the ident list are derived from the finished table, so they hold only as
 * long as its records keep their slots. Once a table is built, ReadDataBase returns at once until
 * ClearDataBase has run.
 */
#include "CNavAidManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "NavDataFile.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = 255;
constexpr int kNameLimit = 25;
constexpr int kAiracLimit = 49;
constexpr int kBandCount = 7;
// The edges must descend, because the band lookups take the first edge that a latitude exceeds.
constexpr double kBandEdges[kBandCount] = {50.0, 30.0, 10.0, 0.0, -10.0, -30.0, -50.0};
constexpr int32_t kRanges[] = {100, 98, 97, 87, 120, 135, 134, 110, 94, 105, 115, 93};
constexpr int kRangeCount = sizeof(kRanges) / sizeof(kRanges[0]);

struct LoadRecord {
    char ident[5];
    char name[kNameLimit + 1];
    int32_t type;
    double latitude;
    double longitude;
    double frequency;
    bool placed;
};

struct NavTable {
    NavAid records[CNavAidManager::kTableSlots];
    // One past the last used slot, or 0 when empty. Slot 0 is never filled, so three navaids give
    // a count of 4.
    int count = 0;
    // Exclusive band ends: bandEnd[b] is one past the last record whose
    // latitude is above kBandEdges[b] (0 when none is).
    int bandEnd[kBandCount] = {};
    bool built = false;
    char airac[kAiracLimit + 1] = {};
    bool airacFound = false;
    // (ident key, index), sorted: the records of one ident in table order.
    std::vector<std::pair<uint32_t, int32_t>> byIdent;
};

// The table is created on the first call and lives until the program ends, so an object that
// loaded nothing itself can still look up navaids.
NavTable& Table() {
    static NavTable table;
    return table;
}

// The first four characters of an ident, NUL-padded, as one number.
uint32_t IdentKey(const char* ident) {
    uint32_t key = 0;
    // "AB" gives 0x4241. The cast to unsigned char keeps a character above 127 from spreading its
    // sign over the other bytes. The first character is the lowest byte, so keys group equal
    // idents but do not sort alphabetically.
    for (int i = 0; i < 4 && ident[i]; ++i) key |= static_cast<uint32_t>(static_cast<unsigned char>(ident[i])) << (8 * i);
    return key;
}

// Frequency x 100 as a whole number; the small allowance keeps 113.60 from
// becoming 11359 through binary rounding.
int32_t FrequencyTimes100(double f) {
    const double v = f * 100.0;
    // Written as a negated comparison so that a value that is not a number also gives 0; the limit
    // keeps the cast within int32_t.
    if (!(std::fabs(v) < 2.0e9)) return 0;
    return static_cast<int32_t>(v >= 0.0 ? v + 1e-6 : v - 1e-6);
}
}  // namespace

struct CNavAidManager::LoadList {
    std::vector<LoadRecord> records;
};

CNavAidManager::CNavAidManager() : loadList_(new LoadList), droppedLines_(0) {}

CNavAidManager::~CNavAidManager() = default;

void CNavAidManager::ClearDataBase() {
    NavTable& t = Table();
    std::memset(t.records, 0, sizeof(t.records));
    t.count = 0;
    std::fill(std::begin(t.bandEnd), std::end(t.bandEnd), 0);
    t.built = false;
    t.airac[0] = '\0';
    t.airacFound = false;
    t.byIdent.clear();
}

bool CNavAidManager::ReadDataBase(const char* folder) {
    if (Table().built) return true;
    // Emptying the list first keeps a repeated call from storing the VORs twice after the NDB file
    // could not be read.
    loadList_->records.clear();
    refused_.Clear();
    droppedLines_ = 0;
    const std::string base = folder ? folder : "";
    const std::string vor = base + "\\" + kVorFile;
    if (!ReadNavAidFile(vor.c_str(), NavAid::kVor)) {
        SetErrorDetail("CNavAidManager::ReadDataBase", "Unable to read VOR file", vor.c_str());
        return false;
    }
    const std::string ndb = base + "\\" + kNdbFile;
    if (!ReadNavAidFile(ndb.c_str(), NavAid::kNdb)) {
        SetErrorDetail("CNavAidManager::ReadDataBase", "Unable to read NDB file", ndb.c_str());
        return false;
    }
    BuildTable();
    // A full table is reported but is not a failure: the navaids that fitted are usable and the
    // result stays true.
    if (droppedLines_ > 0) {
        char text[128];
        FormatText(text, sizeof(text), "Navaid table full: %d data lines not stored", droppedLines_);
        SetError("CNavAidManager::ReadDataBase", text);
    }
    return true;
}

// Only a file that does not open gives false. A bad line is noted in refused_ with its number and
// reading goes on.
bool CNavAidManager::ReadNavAidFile(const char* path, int32_t type) {
    // Into this object's load list only: a table built already stays as it is.
    const bool built = Table().built;
    NavDataFile file;
    if (!file.Open(path)) {
        SetErrorText(file.GetErrorText());
        return false;
    }
    char line[kLineLimit + 1];
    if (!file.ReadLine(line, sizeof(line), kLineLimit)) return true;  // the first line is not read
    // The skipped first line counts as 1, so the first line read in the loop is number 2.
    int number = 1;
    while (file.ReadLine(line, sizeof(line), kLineLimit)) {
        ++number;
        if (line[0] == ';') {
            // The AIRAC text goes straight into the shared table, not the load list, hence the
            // check for a table already built.
            if (!built) TakeAiracLine(line);
            continue;
        }
        const char* reason = "";
        if (!ParseDataLine(line, type, &reason)) refused_.Refuse(number, reason);
    }
    return true;
}

// Counts the load list, not the table, so it is back at 0 once this object's BuildTable has run.
int CNavAidManager::GetNumberOfReadNavAids() const { return static_cast<int>(loadList_->records.size()); }

void CNavAidManager::TakeAiracLine(const char* line) {
    NavTable& t = Table();
    if (t.airacFound || !std::strstr(line, ";AIRAC")) return;
    const char* colon = std::strchr(line, ':');
    const char* paren = std::strchr(line, '(');
    if (!colon || !paren || paren < colon) return;
    // From behind the colon up to, not including, the character before '('.
    const char* from = colon + 1;
    const char* to = paren - 1;
    // ";AIRAC:1234 (x" gives "1234", without the blank. A '(' directly behind the colon would make
    // the length negative, so it becomes 0.
    int n = to > from ? static_cast<int>(to - from) : 0;
    if (n > kAiracLimit) n = kAiracLimit;
    std::memcpy(t.airac, from, static_cast<size_t>(n));
    t.airac[n] = '\0';
    t.airacFound = true;
}

// False means a refused line, with its reason set. A good line that finds the list full is counted
// in droppedLines_ and still returns true.
bool CNavAidManager::ParseDataLine(char* line, int32_t type, const char** reason) {
    LoadRecord r{};
    if (const char* semi = std::strchr(line, ';')) CopyText(r.name, semi + 1, kNameLimit + 1);

    // A blank before every '-' glued to the text before it, so that a
    // latitude written against a negative longitude gives two fields.
    char work[2 * kLineLimit + 2];
    int w = 0;
    for (int i = 0; line[i] && w < kLineLimit; ++i) {
        // "50.1-3.2" becomes "50.1 -3.2". Writing stops at kLineLimit characters, so added blanks
        // can push the end of a very long line out.
        if (i > 0 && line[i] == '-' && line[i - 1] != ' ') {
            work[w++] = ' ';
            if (w >= kLineLimit) break;
        }
        work[w++] = line[i];
    }
    work[w] = '\0';
    ReplaceChar(work, ' ', '|');

    char* fields[5];
    const int n = SplitFields(work, "|", fields, 4);
    if (n < 4) {
        *reason = "fewer than four fields (ident, latitude, longitude, frequency)";
        return false;
    }
    char ident[kLineLimit + 1];
    CopyText(ident, fields[0], sizeof(ident));
    RemoveBlanks(ident);
    CopyText(r.ident, ident, sizeof(r.ident));
    if (!NavDataFile::Coordinate(fields[1], 90.0, &r.latitude) ||
        !NavDataFile::Coordinate(fields[2], 180.0, &r.longitude)) {
        *reason = RefusedLines::kNoPosition;
        return false;
    }
    r.frequency = NavDataFile::Number(fields[3]);
    r.type = type;
    // Checked after the fields, so that droppedLines_ counts only lines that would have been
    // stored.
    if (static_cast<int>(loadList_->records.size()) >= kMaxNavAids) {
        ++droppedLines_;
        return true;
    }
    loadList_->records.push_back(r);
    return true;
}

void CNavAidManager::BuildTable() {
    NavTable& t = Table();
    std::vector<LoadRecord>& list = loadList_->records;
    // Indices are sorted instead of the records, which stay where they are in the load list.
    std::vector<int> order(list.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Descending latitude; equal latitudes in load order.
    std::stable_sort(order.begin(), order.end(),
                     [&list](int a, int b) { return list[a].latitude > list[b].latitude; });

    std::memset(t.records, 0, sizeof(t.records));
    int slot = 1;
    for (int k : order) {
        // With the northernmost first, a lack of slots would leave out the southernmost navaids.
        if (slot >= kTableSlots) break;
        LoadRecord& l = list[k];
        NavAid& r = t.records[slot];
        CopyText(r.name, l.name, sizeof(r.name));
        CopyText(r.ident, l.ident, sizeof(r.ident));
        r.type = l.type;
        r.latitude = l.latitude;
        r.longitude = l.longitude;
        r.frequency = FrequencyTimes100(l.frequency);
        // The ranges repeat by slot: slot 1 gets 100, slot 12 gets 93 and slot 13 gets 100 again.
        r.range = kRanges[(slot - 1) % kRangeCount];
        r.index = slot;
        l.placed = true;
        ++slot;
    }
    t.count = slot > 1 ? slot : 0;

    std::fill(std::begin(t.bandEnd), std::end(t.bandEnd), 0);
    // Latitudes descend, so the last write for an edge is its end. Latitudes 60, 40 and 20 in
    // slots 1 to 3 give ends 2 and 3 for the edges 50 and 30, and 4 for the rest.
    for (int i = 1; i < t.count; ++i)
        for (int b = 0; b < kBandCount; ++b)
            if (t.records[i].latitude > kBandEdges[b]) t.bandEnd[b] = i + 1;

    t.byIdent.clear();
    t.byIdent.reserve(static_cast<size_t>(t.count));
    for (int i = 1; i < t.count; ++i) t.byIdent.emplace_back(IdentKey(t.records[i].ident), i);
    std::sort(t.byIdent.begin(), t.byIdent.end());

    t.built = true;
    list.clear();
    list.shrink_to_fit();
}

// The pointer leads into the shared table when a cycle was found, so ClearDataBase changes the
// text behind it.
const char* CNavAidManager::GetAiracCycle() {
    const NavTable& t = Table();
    return t.airacFound ? t.airac : "0010";
}

// This is the exclusive upper limit for an index, not the number of navaids; loops run from 1 to
// below it.
int CNavAidManager::GetNumberOfNavAids() { return Table().count; }

// On false, out is left untouched.
bool CNavAidManager::GetNavAid(int index, NavAid* out) {
    const NavTable& t = Table();
    if (!out || index < 1 || index >= t.count) return false;
    const NavAid& r = t.records[index];
    std::memset(out, 0, sizeof(*out));
    CopyText(out->name, r.name, sizeof(out->name));
    CopyText(out->ident, r.ident, sizeof(out->ident));
    out->type = r.type;
    out->latitude = r.latitude;
    out->longitude = r.longitude;
    out->elevation = r.elevation;
    out->frequency = r.frequency;
    out->course = r.course;
    out->range = r.range < 60 ? 60 : (r.range > 500 ? 500 : r.range);
    out->reserved = r.reserved;
    out->index = index;
    return true;
}

bool CNavAidManager::CountIdent(const char* ident) {
    if (!ident || std::strlen(ident) > 5) return false;
    const NavTable& t = Table();
    const uint32_t key = IdentKey(ident);
    // Table indices start at 1, so a search for index 0 lands before the first record of the
    // ident.
    auto it = std::lower_bound(t.byIdent.begin(), t.byIdent.end(), std::make_pair(key, int32_t{0}));
    return it != t.byIdent.end() && it->first == key;
}

// Matches come northernmost first and unused entries stay -1. The result is true even when there
// are more matches than n.
bool CNavAidManager::FindAllByIdent(const char* ident, int* indices, int n) {
    if (!indices) return false;
    for (int i = 0; i < n; ++i) indices[i] = -1;
    if (!ident || std::strlen(ident) > 5) return false;
    const NavTable& t = Table();
    const uint32_t key = IdentKey(ident);
    auto it = std::lower_bound(t.byIdent.begin(), t.byIdent.end(), std::make_pair(key, int32_t{0}));
    bool found = false;
    for (int k = 0; it != t.byIdent.end() && it->first == key; ++it, ++k) {
        found = true;
        if (k < n) indices[k] = it->second;
    }
    return found;
}

// With the edges' strict comparison a latitude of exactly 50 falls into the second band, as a
// record at 50 does. For latitude 40 the range runs from bandEnd[0] to below bandEnd[1]. The first
// band starts at slot 0, which InBox refuses.
int CNavAidManager::GetBandStart(double latitude) {
    const NavTable& t = Table();
    for (int b = 0; b < kBandCount; ++b)
        if (latitude > kBandEdges[b]) return b == 0 ? 0 : t.bandEnd[b - 1];
    return t.bandEnd[kBandCount - 1];
}

int CNavAidManager::GetBandEnd(double latitude) {
    const NavTable& t = Table();
    for (int b = 0; b < kBandCount; ++b)
        if (latitude > kBandEdges[b]) return t.bandEnd[b];
    // At -50 and below, the band runs to the end of the table.
    return t.count;
}

// Type and position are tested on the table's own record, so only a match is copied to out.
bool CNavAidManager::InBox(const SearchBox& box, int index, int32_t type, NavAid* out) {
    const NavTable& t = Table();
    if (index < 1 || index >= t.count) return false;
    const NavAid& r = t.records[index];
    if (r.type != type || !box.Contains(r.latitude, r.longitude)) return false;
    return GetNavAid(index, out);
}

bool CNavAidManager::GetVorInBox(const SearchBox& box, int index, NavAid* out) {
    return InBox(box, index, NavAid::kVor, out);
}

bool CNavAidManager::GetNdbInBox(const SearchBox& box, int index, NavAid* out) {
    return InBox(box, index, NavAid::kNdb, out);
}
