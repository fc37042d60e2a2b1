/*
 * Loads the airport text file into one table shared by the whole process, then answers lookups by
 * ident, name or index and searches for the airports nearest a position. ReadDataBase picks a
 * parser by the file's version, stores the accepted lines and builds two sorted indexes over them;
 * the ident searches depend on those indexes. The table is common to all managers, while the
 * current index, the refused lines, the text buffer and the progress of a scan belong to one
 * object. ClearDataBase must come before a loaded table can be read again.
 */
#include "AirportManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ConfigControl.h"
#include "NavDataFile.h"
#include "NavGeogFcns.h"
#include "NavTableLoad.h"
#include "ShortKey.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = navtable::kLineLimit;
constexpr double kNoVariation = -999.9;
constexpr double kFeetPerMetre = 3.28083989501;
constexpr double kDefaultTransition = 1219.2;  // 4,000 ft
// Metres, like the distances it is compared with; it also serves as the mark for an entry already
// taken.
constexpr double kFarAway = 10000000.0;
constexpr double kScanRadius = 250000.0;
// ScanNearestAirports advances 50 slots a call. The last block starts at 19950, below kScanEnd,
// and ends at slot 19999; the cursor then stands at 20000 and the scan is over.
constexpr int kScanStep = 50;
constexpr int kScanEnd = 19952;

using KeyIndex = std::pair<uint32_t, int32_t>;

struct AirportTable {
    AirportRecord slots[AirportManager::kTableSlots];
    int count = 0;
    bool loaded = false;
    // Blank-free ident -> the last slot holding it.
    std::vector<KeyIndex> byIdent;
    // Every substring of every ident -> the last slot whose ident contains it.
    std::vector<KeyIndex> byIdentPart;
};

// Built at first use and kept until the process ends, so a change through one manager is seen by
// the others.
AirportTable& Table() {
    static AirportTable table;
    return table;
}

bool registered = false;

// Keeps, for each key, only the highest index.
void KeepLast(std::vector<KeyIndex>& v) {
    // Pairs sort by key and then by index, so the last pair of a run of equal keys has the highest
    // index: (K,3), (K,9), (L,4) becomes (K,9), (L,4).
    std::sort(v.begin(), v.end());
    std::vector<KeyIndex> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        if (i + 1 == v.size() || v[i + 1].first != v[i].first) out.push_back(v[i]);
    v.swap(out);
}

// Needs a list sorted by key. INT32_MIN lies below any stored index, so the search lands on the
// key's own entry and not past it; -1 means the key is absent.
int Lookup(const std::vector<KeyIndex>& v, uint32_t key) {
    auto it = std::lower_bound(v.begin(), v.end(), KeyIndex{key, INT32_MIN});
    return it != v.end() && it->first == key ? it->second : -1;
}

// Must run again whenever slots are added, or the ident searches miss the new records. Four
// characters have 4 + 3 + 2 + 1 = 10 substrings, hence the reserve of ten per slot. Slot 0 is
// skipped, as it stands for "not found".
void BuildIndexes(AirportTable& t) {
    t.byIdent.clear();
    t.byIdentPart.clear();
    t.byIdent.reserve(static_cast<size_t>(t.count));
    t.byIdentPart.reserve(static_cast<size_t>(t.count) * 10);
    for (int i = 1; i < t.count; ++i) {
        char ident[sizeof(t.slots[i].ident)];
        CopyText(ident, t.slots[i].ident, sizeof(ident));
        const size_t n = std::strlen(ident);
        uint32_t key;
        for (size_t s = 0; s < n; ++s)
            for (size_t l = 1; s + l <= n; ++l)
                if (ShortKey(ident + s, l, &key)) t.byIdentPart.emplace_back(key, i);
        // Done after the substrings are taken: byIdentPart holds parts of the ident as stored,
        // byIdent the ident without blanks.
        RemoveBlanks(ident);
        if (ShortKey(ident, &key)) t.byIdent.emplace_back(key, i);
    }
    KeepLast(t.byIdent);
    KeepLast(t.byIdentPart);
}

// Holds an index within the table: -5 becomes 0 and 20000 becomes 19999.
int LimitIndex(int i) { return i < 0 ? 0 : (i > AirportManager::kTableSlots - 1 ? AirportManager::kTableSlots - 1 : i); }

// Two degrees each way, in the order SearchBox is filled: upper and lower latitude, then lower and
// upper longitude. Two degrees of latitude are about 222 km.
SearchBox BoxAround(double latitude, double longitude) {
    return SearchBox{latitude + 2.0, latitude - 2.0, longitude - 2.0, longitude + 2.0};
}

// Keeps the two-degree box clear of the poles and of the 180 degree meridian: at the limits it
// reaches 86 and 176 degrees. A position that is not a number fails the comparisons and is outside
// too.
bool InScanArea(double latitude, double longitude) {
    return latitude >= -84.0 && latitude <= 84.0 && longitude >= -174.0 && longitude <= 174.0;
}

// Ident, latitude, longitude and elevation from the first four fields; false
// when a coordinate is not a number within its range.
bool TakeIdentAndPosition(char* const* fields, AirportRecord& r) {
    CopyText(r.ident, fields[0], sizeof(r.ident));
    if (!NavDataFile::Coordinate(fields[1], 90.0, &r.latitude) ||
        !NavDataFile::Coordinate(fields[2], 180.0, &r.longitude))
        return false;
    r.elevation = NavDataFile::Number(fields[3]);
    return true;
}

// The n entries nearest first into out (at most max of them), each taken entry
// marked far away; how many were written. Entries at kFarAway or farther (or
// without a distance) are not taken; of equal distances the earlier entry
// comes first.
int TakeNearestFirst(NearestAirport* entries, int n, NearestAirport* out, int max) {
    // Indexes are sorted and not the entries, which stay in place to be marked. The test below
    // also leaves out a distance that is not a number, which would break the ordering the sort
    // relies on. Distances 300, 100, 100 give the order 1, 2, 0.
    std::vector<int> order;
    order.reserve(n > 0 ? static_cast<std::size_t>(n) : 0u);
    for (int j = 0; j < n; ++j)
        if (entries[j].distance < kFarAway) order.push_back(j);
    std::stable_sort(order.begin(), order.end(),
                     [entries](int a, int b) { return entries[a].distance < entries[b].distance; });
    int written = 0;
    for (int j : order) {
        if (written < max) out[written++] = entries[j];
        // Marked even when out is already full, so a second call over the same entries takes none
        // of them.
        entries[j].distance = kFarAway;
    }
    return written;
}
}  // namespace

struct AirportManager::BadLines {
    std::vector<std::string> texts;
};

AirportManager::AirportManager()
    : currentIndex_(0),
      version_(0),
      versionSeen_(false),
      overflow_(false),
      droppedLines_(0),
      badLineCount_(0),
      badLines_(std::make_unique<BadLines>()),
      candidateCount_(0),
      cursor_(0) {
    RegisterClassIdents(registered, "AirportManager",
                        {"%Z% NavDataBase KT3111:02 AirportManager $Revision: 1.12 $"});
    text_[0] = '\0';
    std::memset(candidates_, 0, sizeof(candidates_));
    // Until a first scan completes, the nearest index therefore reads 0, "not found", and the
    // distances 0.0.
    std::memset(sorted_, 0, sizeof(sorted_));
}

// Defined here, where BadLines is a complete type, because the unique_ptr must be able to delete
// it.
AirportManager::~AirportManager() = default;

// Chooses by the first letter, and for E, T, U and V by the second as well. "EGLL" gives 1828.8 m
// (6,000 ft), "KJFK" 5486.4 m (18,000 ft) and "VVTS" 3048 m (10,000 ft). A null or empty ident
// gives the default, 914.4 m (3,000 ft), and its second character is not read.
double AirportManager::TransitionAltitudeFor(const char* ident) {
    const char a = ident ? ident[0] : '\0';
    const char b = a ? ident[1] : '\0';
    switch (a) {
        case 'C': case 'K': case 'N': case 'P': case 'Q': return 5486.4;
        case 'D': return 1828.8;
        case 'E':
            switch (b) {
                case 'A': case 'B': case 'C': case 'E': case 'F': return 1371.6;
                case 'D': return 1524.0;
                case 'G': return 1828.8;
                case 'H': return 609.6;
                default: return 1371.2;
            }
        case 'F': case 'G': case 'H': case 'Y': return 1219.2;
        case 'L': return 1371.6;
        case 'M': case 'S': return 3657.6;
        case 'O': case 'R': return 2133.6;
        case 'T': case 'U': case 'V': return b == 'V' ? 3048.0 : 3657.6;
        default: return 914.4;
    }
}

// A loaded table returns true at once, whatever the path, and leaves this object's counters as
// they were. True means the file was opened and read, not that its lines were all accepted; the
// counters tell that.
bool AirportManager::ReadDataBase(const char* path) {
    AirportTable& t = Table();
    if (t.loaded) return true;
    overflow_ = false;
    droppedLines_ = 0;
    versionSeen_ = false;
    version_ = 0;
    badLineCount_ = 0;
    badLines_->texts.clear();
    refused_.Clear();

    NavDataFile file;
    if (!file.Open(path)) {
        SetErrorDetail("AirportManager::ReadDataBase", "Unable to read Airport file", path ? path : "");
        return false;
    }
    // Cleared only once the file is open, so a failed open leaves the table's contents in place.
    // Records added earlier by ReadElevationFile go here.
    std::memset(t.slots, 0, sizeof(t.slots));
    t.count = 0;
    navtable::ForEachDataLine(file, [this](const char* line, int number) {
        // The version applies to the data lines after its comment; those before it are read as
        // version 0. The first version comment counts and later ones are ignored.
        if (line[0] == ';') {
            if (!versionSeen_) TakeVersionComment(line);
        } else if (version_ == 0) {
            ParseVersion0(line, number);
        } else if (version_ == 1) {
            ParseVersion1(line, number);
        }
    });
    BuildIndexes(t);
    t.loaded = true;
    navtable::ReportDroppedLines(*this, "AirportManager::ReadDataBase", "Airport", droppedLines_);
    return true;
}

void AirportManager::TakeVersionComment(const char* line) {
    if (!std::strstr(line, "$Version$")) return;
    const char* eq = std::strchr(line, '=');
    // Without '=' versionSeen_ stays false, so a later comment may still give the version.
    if (!eq) return;
    version_ = NavDataFile::Integer(eq + 1);
    versionSeen_ = true;
}

void AirportManager::ParseVersion0(const char* line, int number) {
    AirportRecord r;
    // The zeros matter: a line without ';' keeps an empty name, and a transition altitude of 0
    // tells Store to derive one.
    std::memset(&r, 0, sizeof(r));
    // The name is taken from the line as it stands.
    if (const char* semi = std::strchr(line, ';')) CopyText(r.name, semi + 1, kNameLimit + 1);

    // A blank before every '-' (51.47-0.45 gives two numbers), runs of blanks as one.
    char work[2 * kLineLimit + 2];
    // A line has at most 255 characters and each may become two, 510 in all, which fits work with
    // its end. Without the added blank, 51.47-0.45 would count as one field and the line could
    // fall short of five.
    int w = 0;
    for (int i = 0; line[i]; ++i) {
        if (line[i] == '-') work[w++] = ' ';
        work[w++] = line[i];
    }
    work[w] = '\0';
    CollapseRepeatedChar(work, ' ');

    char* fields[6];
    if (SplitFields(work, " ", fields, 5) < 5) {
        Refuse(line, number, "fewer than five fields (ident, latitude, longitude, elevation, variation)");
        return;
    }
    if (!TakeIdentAndPosition(fields, r)) {
        Refuse(line, number, RefusedLines::kNoPosition);
        return;
    }
    r.magneticVariation = kNoVariation;
    Store(r);
}

void AirportManager::ParseVersion1(const char* line, int number) {
    char work[kLineLimit + 1];
    // The split works on a copy, so that Refuse still gets the line as it was read.
    CopyText(work, line, sizeof(work));
    char* fields[7];
    const int n = SplitFields(work, "|", fields, 6);
    AirportRecord r;
    std::memset(&r, 0, sizeof(r));
    // fields[6] lies past the six fields asked for and must be null as well.
    if (n != 6 || fields[6] != nullptr) {
        Refuse(line, number, "not the six fields ident|latitude|longitude|elevation|variation|name");
        return;
    }
    if (!TakeIdentAndPosition(fields, r)) {
        Refuse(line, number, RefusedLines::kNoPosition);
        return;
    }
    r.magneticVariation = NavDataFile::Number(fields[4]);
    CopyText(r.name, fields[5], kNameLimit + 1);
    Store(r);
}

// A full table gives false and counts the line as dropped, not as bad.
bool AirportManager::Store(const AirportRecord& record) {
    AirportTable& t = Table();
    AirportRecord* slot = navtable::NextSlot(t.slots, t.count, overflow_, droppedLines_);
    if (!slot) return false;
    *slot = record;
    // Both parsers leave the altitude at 0, so it comes from the ident's letters.
    if (slot->transitionAltitude == 0.0) slot->transitionAltitude = TransitionAltitudeFor(slot->ident);
    return true;
}

void AirportManager::Reject(const char* line) {
    ++badLineCount_;
    // The count goes on after the texts stop: 150 bad lines give a count of 150 and 100 texts, and
    // GetBadLine(120) is then null.
    if (static_cast<int>(badLines_->texts.size()) < kMaxBadLines) badLines_->texts.emplace_back(line, 0, kLineLimit);
}

void AirportManager::Refuse(const char* line, int number, const char* reason) {
    Reject(line);
    refused_.Refuse(number, reason);
}

int AirportManager::GetNumberOfAirports() { return Table().count; }

const char* AirportManager::GetBadLine(int i) {
    if (i < 0 || i >= badLineCount_ || i >= static_cast<int>(badLines_->texts.size())) return nullptr;
    // The pointer is into the stored text and holds until the next read clears the list.
    return badLines_->texts[static_cast<size_t>(i)].c_str();
}

// Empties the table for all managers. This object's current index and bad lines stay, but the
// index is no longer valid because count is 0.
void AirportManager::ClearDataBase() {
    AirportTable& t = Table();
    std::memset(t.slots, 0, sizeof(t.slots));
    t.count = 0;
    t.loaded = false;
    t.byIdent.clear();
    t.byIdentPart.clear();
}

// n counts bytes, not records. The copy starts at slot 0 and stops at the table's size, so
// destination needs room for the smaller of the two.
void AirportManager::CopyAirportTable(void* destination, int n) {
    if (!destination || n <= 0) return;
    const size_t size = std::min(static_cast<size_t>(n), sizeof(Table().slots));
    std::memcpy(destination, Table().slots, size);
}

// Adds records after those already in the table, with the offset in feet as their elevation. The
// indexes keep the last slot of an ident, so one that was there before is now found at its new
// slot. The loaded flag is neither tested nor set.
bool AirportManager::ReadElevationFile(const char* path) {
    AirportTable& t = Table();
    badLineCount_ = 0;
    badLines_->texts.clear();
    overflow_ = false;
    droppedLines_ = 0;
    NavDataFile file;
    if (!file.Open(path)) {
        SetErrorText(file.GetErrorText());
        return false;
    }
    refused_.Clear();
    navtable::ForEachDataLine(file, [&](const char* line, int number) {
        if (line[0] == ';') return;
        // An empty line (the one after the header among them) is rejected,
        // but names nothing wrong with the file.
        auto refuse = [&](const char* reason) {
            // Skips leading blanks and tabs; a line of two blanks ends there and is only rejected.
            if (line[std::strspn(line, " \t")]) Refuse(line, number, reason);
            else Reject(line);
        };
        char work[kLineLimit + 1];
        CopyText(work, line, sizeof(work));
        // Empty fields count: a line with no ident is refused, never read
        // with its offset taken for the ident.
        char* fields[3];
        double elevation = 0.0;
        if (SplitAtChar(work, "|", fields, 2, 3) < 3 || !fields[0][0] || !fields[2][0]) {
            refuse("not the three fields ident|offset|name");
            return;
        }
        // Coordinate serves here as a number reader with a range check, the limit being 100,000
        // ft.
        if (!NavDataFile::Coordinate(fields[1], kOffsetLimit, &elevation)) {
            refuse("the offset is not a number within its limits");
            return;
        }
        AirportRecord r;
        std::memset(&r, 0, sizeof(r));
        CopyText(r.ident, fields[0], sizeof(r.ident));
        r.elevation = elevation;
        CopyText(r.name, fields[2], kNameLimit + 1);
        // Carriage returns that the cut leaves at the name's end go too: at
        // the end of a line they are its line end, so a name written back
        // with them would read back without them.
        for (std::size_t n = std::strlen(r.name); n > 0 && r.name[n - 1] == '\r';) r.name[--n] = '\0';
        // These records do not pass through Store, so their transition altitude stays 0 and
        // GetAirportRecordFt puts 1219.2 m in its copies.
        r.magneticVariation = kNoVariation;
        if (AirportRecord* slot = navtable::NextSlot(t.slots, t.count, overflow_, droppedLines_)) *slot = r;
    });
    BuildIndexes(t);
    return true;
}

int AirportManager::ReadHeaderComments(const char* path, char* buffer, int maxLines, int width) {
    return navtable::ReadHeaderComments(*this, Table().loaded, path, buffer, maxLines, width);
}

// Wants the whole ident, blanks aside: "EG LL" finds EGLL. A miss leaves the current index
// unchanged.
bool AirportManager::FindAirport(const char* ident) {
    if (!ident) return false;
    char text[1000];
    CopyText(text, ident, sizeof(text));
    RemoveBlanks(text);
    uint32_t key;
    if (!ShortKey(text, &key)) return false;
    const int i = Lookup(Table().byIdent, key);
    if (i < 1) return false;
    currentIndex_ = i;
    return IsValidAirport(i);
}

// Matches any part of an ident and gives the highest slot. With EGLL in slot 5 and EGLC in slot 9,
// "EGL" gives 9 and "LL" gives 5. A hit also moves the current index.
int AirportManager::FindAirportIndex(const char* text) {
    if (!text) return 0;
    const AirportTable& t = Table();
    int i = -1;
    const size_t n = std::strlen(text);
    uint32_t key;
    if (n == 0)
        i = t.count > 1 ? t.count - 1 : -1;  // an empty text occurs in every ident
    else if (ShortKey(text, n, &key))
        i = Lookup(t.byIdentPart, key);
    if (i < 1) return 0;
    currentIndex_ = i;
    return IsValidAirport(i) ? i : 0;
}

int AirportManager::FindAirportByName(const char* text) {
    if (!text) return 0;
    const AirportTable& t = Table();
    int found = -1;
    // Runs to the end without stopping at a match, because the last one wins. Case counts, and an
    // empty text matches the last airport.
    for (int i = 1; i < t.count; ++i)
        if (std::strstr(t.slots[i].name, text)) found = i;
    if (found < 1) return 0;
    currentIndex_ = found;
    return IsValidAirport(found) ? found : 0;
}

bool AirportManager::IsValidAirport(int i) {
    i = LimitIndex(i);
    const AirportTable& t = Table();
    return i >= 1 && i < t.count && t.slots[i].latitude >= -90.0;
}

// Checks the index range only: an empty slot gives a zero record whose transition altitude is
// 1219.2 m. The default goes into the copy, so GetTransitionAltitude still gives the stored value.
bool AirportManager::GetAirportRecordFt(int i, AirportRecord* out) {
    if (!out || i < 0 || i >= kTableSlots) return false;
    *out = Table().slots[i];
    if (out->transitionAltitude <= 1.0) out->transitionAltitude = kDefaultTransition;
    return true;
}

bool AirportManager::GetAirportRecord(int i, AirportRecord* out) {
    if (!GetAirportRecordFt(i, out)) return false;
    // Changes the copy alone, the table staying in feet: 83 ft becomes about 25.3 m.
    out->elevation /= kFeetPerMetre;
    return true;
}

bool AirportManager::GetAirportInfo(const char* ident, AirportRecord* out) {
    // The search must come first, as it sets currentIndex_; when it fails, out is not touched.
    return FindAirport(ident) && GetAirportRecord(currentIndex_, out);
}

bool AirportManager::GetAirportInfoFt(const char* ident, AirportRecord* out) {
    return FindAirport(ident) && GetAirportRecordFt(currentIndex_, out);
}

const char* AirportManager::GetAirportIdent(int i) {
    // GetAirportIdent and GetAirportName share text_, so the next call of either on this object
    // overwrites the result.
    CopyText(text_, Table().slots[LimitIndex(i)].ident, sizeof(text_));
    return text_;
}

const char* AirportManager::GetAirportName(int i) {
    CopyText(text_, Table().slots[LimitIndex(i)].name, sizeof(text_));
    return text_;
}

double AirportManager::GetAirportElevation(int i) {
    if (i < 0 || i >= kTableSlots) return 0.0;
    return Table().slots[i].elevation;
}

double AirportManager::GetAirportElevationByIdent(const char* text) {
    const int i = FindAirportIndex(text);
    // 0.0 stands for "not found" as well as for an airport at sea level.
    return i == 0 ? 0.0 : Table().slots[i].elevation;
}

void AirportManager::SetAirportElevation(int i, double feet) {
    // Slot 0 is kept from change so that it stays the empty record.
    if (i >= 1 && i < kTableSlots) Table().slots[i].elevation = feet;
}

double AirportManager::GetTransitionAltitude(int i) {
    if (i < 0 || i >= kTableSlots) return 0.0;
    return Table().slots[i].transitionAltitude;
}

double AirportManager::GetMagneticVariation(int i) {
    if (i < 0 || i >= kTableSlots) return 0.0;
    // An airport without a variation gives -999.9, which callers must test before using it as an
    // angle.
    return Table().slots[i].magneticVariation;
}

bool AirportManager::IsAirportInBox(const SearchBox& box, int i, AirportRecord* out) {
    i = LimitIndex(i);
    const AirportRecord& r = Table().slots[i];
    // Unused slots hold position 0, 0 and could fall in a box near it; the validity test drops
    // them.
    if (!box.Contains(r.latitude, r.longitude) || !IsValidAirport(i)) return false;
    return GetAirportRecord(i, out);
}

int AirportManager::GetNearestAirports(double latitude, double longitude, NearestAirport* list, int max) {
    if (!list || max <= 0 || !InScanArea(latitude, longitude)) return 0;
    const AirportTable& t = Table();
    const SearchBox box = BoxAround(latitude, longitude);
    const LonLat position{longitude, latitude};
    // Every airport of the box is weighed, however many it holds, by the
    // haversine term (which orders as the distance does); the nearest max are
    // kept and only they get the distance and course.
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    const double cosLatitude = std::cos(latitude * kRadiansPerDegree);
    const int keep = std::min(max, static_cast<int>(kMaxImmediate));
    NearestAirport found[kMaxImmediate];
    double order[kMaxImmediate];
    int n = 0;
    int farthest = 0;  // of the kept ones, once as many as wanted are kept
    for (int i = 1; i < t.count; ++i) {
        const AirportRecord& r = t.slots[i];
        if (!box.Contains(r.latitude, r.longitude) || !(r.latitude >= -90.0)) continue;
        const double sinLat = std::sin((r.latitude - latitude) * kRadiansPerDegree / 2.0);
        const double sinLon = std::sin((r.longitude - longitude) * kRadiansPerDegree / 2.0);
        // Grows with distance, so it can stand in for it: one degree due north gives about
        // 0.000076, two degrees about 0.000305.
        const double h = sinLat * sinLat + cosLatitude * std::cos(r.latitude * kRadiansPerDegree) * sinLon * sinLon;
        if (n < keep) {
            found[n] = NearestAirport{i, 0.0, 0.0};
            order[n++] = h;
        } else if (h < order[farthest]) {
            found[farthest] = NearestAirport{i, 0.0, 0.0};
            order[farthest] = h;
        } else {
            continue;
        }
        // Once the list is full, the farthest kept entry is sought again after each replacement.
        // With three kept at 0.1, 0.3, 0.2, a new 0.15 replaces the 0.3 and the 0.2 becomes the
        // one to beat.
        if (n < keep) continue;
        farthest = 0;
        for (int k = 1; k < n; ++k)
            if (order[k] > order[farthest]) farthest = k;
    }
    for (int k = 0; k < n; ++k) {
        const AirportRecord& r = t.slots[found[k].index];
        const LonLat airport{r.longitude, r.latitude};
        found[k].distance = GetGreatCircleDistance(&position, &airport);
        found[k].course = GetCourse(&position, &airport);
    }
    return TakeNearestFirst(found, n, list, max);
}

void AirportManager::SortCandidates() { TakeNearestFirst(candidates_, candidateCount_, sorted_, kMaxCandidates); }

// Spreads the search over many calls: false while it goes on, true when the sorted list is ready.
// A scan that does not fill up takes 400 calls for the slots and one more to sort. Until then the
// getters show the last finished scan. Each distance is from the position passed on the call that
// measured it.
bool AirportManager::ScanNearestAirports(double latitude, double longitude) {
    if (cursor_ < 0) cursor_ = 0;
    if (cursor_ >= kScanEnd || candidateCount_ >= kMaxCandidates) {
        SortCandidates();
        candidateCount_ = 0;
        cursor_ = 0;
        return true;
    }
    // The cursor does not move here, so the scan resumes where it stood once the position is back
    // inside the area.
    if (!InScanArea(latitude, longitude)) return false;
    const SearchBox box = BoxAround(latitude, longitude);
    const LonLat position{longitude, latitude};
    AirportRecord r;
    for (int i = cursor_; i < cursor_ + kScanStep; ++i) {
        if (!IsAirportInBox(box, i, &r)) continue;
        const LonLat airport{r.longitude, r.latitude};
        const double d = GetGreatCircleDistance(&position, &airport);
        if (d < kScanRadius && candidateCount_ < kMaxCandidates)
            candidates_[candidateCount_++] = NearestAirport{i, d, GetCourse(&position, &airport)};
    }
    cursor_ += kScanStep;
    return false;
}

double AirportManager::GetNearestAirportDistance(int i) const {
    return i >= 0 && i < kMaxCandidates ? sorted_[i].distance : 0.0;
}

void AirportManager::GetNearestAirportList(NearestAirport* list, int n) const {
    if (!list || n <= 0) return;
    // At most 150 entries are written, whatever n is.
    if (n > kMaxCandidates) n = kMaxCandidates;
    for (int i = 0; i < n; ++i) list[i] = sorted_[i];
}
