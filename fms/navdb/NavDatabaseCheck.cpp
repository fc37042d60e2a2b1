#include "NavDatabaseCheck.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>
#include <memory>

#include "AirportManager.h"
#include "AirwayIndex.h"
#include "AirwayInterceptIndex.h"
#include "CFixManager.h"
#include "CNavAidManager.h"
#include "GatedWorker.h"
#include "MainIniFields.h"
#include "PathResolver.h"
#include "RegularFile.h"
#include "RunwayManager.h"
#include "SidStarReader.h"

namespace {

enum class Reader { kAirports, kRunways, kFixes, kVors, kNdbs, kAirways, kIntercepts, kSids, kStars, kMapp };

struct Slot {
    const char* name;
    std::size_t member;
    Reader reader;
};

constexpr Slot kSlots[] = {
    {"Airports", offsetof(PathSlotArea, airports), Reader::kAirports},
    {"Runways", offsetof(PathSlotArea, runways), Reader::kRunways},
    {"FixData", offsetof(PathSlotArea, fixData), Reader::kFixes},
    {"VorData", offsetof(PathSlotArea, vorData), Reader::kVors},
    {"NdbData", offsetof(PathSlotArea, ndbData), Reader::kNdbs},
    {"Airways", offsetof(PathSlotArea, airways), Reader::kAirways},
    {"AirwaysIntercept", offsetof(PathSlotArea, airwaysIntercept), Reader::kIntercepts},
    {"SID", offsetof(PathSlotArea, sidData), Reader::kSids},
    {"STAR", offsetof(PathSlotArea, starData), Reader::kStars},
    {"MAPP", offsetof(PathSlotArea, mapp), Reader::kMapp},
};

// The file's data lines (after the title line, not comments, not blank) and
// whether its last line is whole; false with the reason when it cannot be read.
bool ScanFile(const std::string& path, int& dataLines, bool& wholeLastLine, std::string& problem) {
    std::string text;
    if (!platform::ReadRegularFile(path, NavDatabaseCheck::kReadLimit, text, problem)) return false;
    dataLines = 0;
    wholeLastLine = text.empty() || text.back() == '\n';
    std::size_t start = text.find('\n');  // after the title line
    while (start != std::string::npos && start + 1 < text.size()) {
        const std::size_t first = text.find_first_not_of(" \t\r", start + 1);
        if (first == std::string::npos) break;
        if (text[first] != '\n' && text[first] != ';') ++dataLines;
        start = text.find('\n', first);
    }
    return true;
}

// The fix table is read once for the process: the start-up's check reads it
// into the table the flight plans then share, rather than counting its lines
// apart. False when it cannot (another file is loaded, or none could be).
bool ReadSharedFixes(const std::string& path, const std::string& file, bool& wholeLastLine) {
    const char* loaded = CFixManager::LoadedPath();
    if (loaded && path != loaded) return false;
    CFixManager fixes;
    if (!fixes.ReadFixDataBase(path.c_str()) || !CFixManager::LoadedPath()) return false;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    char last = '\n';
    if (size > 0 && !(in.seekg(-1, std::ios::end) && in.get(last))) return false;
    wholeLastLine = last == '\n';
    return true;
}

// The counts of the airway and intercept tables that the start-up's worker
// made, by table and path, until its check takes them.
struct StartupCounts {
    std::mutex mutex;
    std::map<std::string, std::pair<bool, TableCount>> byTable;  // read, count
    std::uint64_t last = 0;  // the worker's number of the last counting posted
};
StartupCounts& Counts() {
    static StartupCounts* counts = new StartupCounts();  // outlives a worker still at work at the end
    return *counts;
}
std::string CountKey(const char* name, const std::string& path) { return std::string(name) + '\n' + path; }

// The start-up's count of the table, once its worker has made it (the
// start-up's thread waits for it); false when there is none.
bool TakeStartupCount(const char* name, const std::string& path, bool& read, TableCount& count) {
    StartupCounts& counts = Counts();
    std::uint64_t last = 0;
    {
        std::lock_guard<std::mutex> lock(counts.mutex);
        last = counts.last;
    }
    if (last > 0) platform::GatedWorker::Shared().Finish(last);
    std::lock_guard<std::mutex> lock(counts.mutex);
    const auto it = counts.byTable.find(CountKey(name, path));
    if (it == counts.byTable.end()) return false;
    read = it->second.first;
    count = it->second.second;
    counts.byTable.erase(it);
    return true;
}

std::string FileName(const std::string& path) {
    const std::size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? path : path.substr(at + 1);
}

// The navaid table loads the VOR file, then the NDB file, until it is full.
void CountNavaidsLeftOut(std::vector<NavDatabaseCheck::Table>& tables) {
    int room = CNavAidManager::kMaxNavAids;
    for (NavDatabaseCheck::Table& t : tables) {
        if (t.name != "VorData" && t.name != "NdbData") continue;
        const int taken = std::min(room, t.records);
        t.leftOut = t.records - taken;
        room -= taken;
    }
}

}  // namespace

std::string NavDatabaseCheck::Table::Describe() const {
    std::string line = name + " (" + (path.empty() ? std::string("not named") : path) + "): ";
    line += std::to_string(records) + (counted ? " records" : " data lines");
    if (badLines > 0) line += ", " + std::to_string(badLines) + " lines not read";
    if (this->line > 0) line += ", the first at line " + std::to_string(this->line);
    if (leftOut > 0) line += ", " + std::to_string(leftOut) + " lines left out";
    if (damagedLines > 0)
        line += ", " + std::to_string(damagedLines) + " lines that look damaged, the first at line " +
                std::to_string(damagedLine);
    if (!problem.empty()) line += "; " + problem;
    return line;
}

bool NavDatabaseCheck::HasProblems(const std::vector<Table>& tables) {
    for (const Table& t : tables)
        if (!t.problem.empty()) return true;
    return false;
}

std::string NavDatabaseCheck::NavAidFolderProblem(const void* block) {
    if (!block) return {};
    const char* slot = static_cast<const char*>(block) + PathSlotArea::kOffset + offsetof(PathSlotArea, navData);
    const std::string folder(slot, strnlen(slot, PathSlotArea::kSlot));
    constexpr const char* kEffect = ": the flight management finds no VOR or NDB";
    if (folder.empty()) return std::string("Z26.ini names no NavData folder") + kEffect;
    std::string missing;
    for (const char* name : {CNavAidManager::kVorFile, CNavAidManager::kNdbFile}) {
        std::string text, problem;
        const std::string path = platform::ResolvePath(folder + "\\" + name);
        if (!platform::ReadRegularFile(path, kReadLimit, text, problem))
            missing += (missing.empty() ? "" : ", ") + std::string(name) + " (" + problem + ")";
    }
    if (missing.empty()) return {};
    const std::string shown = folder.size() > 60 ? folder.substr(0, 60) + "... (" + std::to_string(folder.size()) +
                                                       " characters)"
                                                 : folder;
    return "the NavData folder " + shown + " cannot give " + missing + kEffect;
}

void NavDatabaseCheck::StartIndexes(const void* block) {
    if (!block) return;
    const char* slots = static_cast<const char*>(block) + PathSlotArea::kOffset;
    auto slot = [slots](std::size_t member) {
        return std::string(slots + member, strnlen(slots + member, PathSlotArea::kSlot));
    };
    const std::string airways = slot(offsetof(PathSlotArea, airways));
    const std::string intercepts = slot(offsetof(PathSlotArea, airwaysIntercept));
    // Counted first (for the start-up's check), then built, on the process's
    // gated worker while the start-up holds its gate open (code that makes no
    // toolkit call); the first reader on the start-up's thread (its check, a
    // search) waits for them, readers elsewhere read the files themselves.
    platform::GatedWorker& worker = platform::GatedWorker::Shared();
    StartupCounts& counts = Counts();
    auto postCount = [&worker, &counts](const char* name, const std::string& path, auto countFile) {
        const std::uint64_t number = worker.Post([name, path, countFile, &counts] {
            TableCount count;
            std::string error;
            const bool read = countFile(path.c_str(), count, &error);
            std::lock_guard<std::mutex> lock(counts.mutex);
            counts.byTable[CountKey(name, path)] = {read, count};
        });
        std::lock_guard<std::mutex> lock(counts.mutex);
        counts.byTable.erase(CountKey(name, path));
        counts.last = number;
    };
    if (!airways.empty()) postCount("Airways", airways, &AirwayIndex::Count);
    if (!intercepts.empty()) postCount("AirwaysIntercept", intercepts, &AirwayInterceptIndex::Count);
    if (!airways.empty())
        worker.Post([airways] {
            std::string error;
            AirwayIndex::Shared(airways.c_str(), &error);
        });
    if (!intercepts.empty())
        worker.Post([intercepts] {
            std::string error;
            AirwayInterceptIndex::Shared(intercepts.c_str(), &error);
        });
}

std::vector<NavDatabaseCheck::Table> NavDatabaseCheck::Check(const void* block, bool readAll, Tables which) {
    std::vector<Table> tables;
    if (!block) return tables;
    const char* slots = static_cast<const char*>(block) + PathSlotArea::kOffset;
    for (const Slot& slot : kSlots) {
        const bool indexed = slot.reader == Reader::kAirways || slot.reader == Reader::kIntercepts;
        if ((which == Tables::kIndexed && !indexed) || (which == Tables::kNotIndexed && indexed)) continue;
        Table t;
        t.name = slot.name;
        t.path = std::string(slots + slot.member, strnlen(slots + slot.member, PathSlotArea::kSlot));
        if (t.path.empty()) {
            t.problem = "Z26.ini names no file";
            tables.push_back(t);
            continue;
        }
        const std::string file = platform::ResolvePath(t.path);
        int lines = 0;
        bool whole = true;
        std::string problem;
        const bool sharedFixes = slot.reader == Reader::kFixes && !readAll && ReadSharedFixes(t.path, file, whole);
        if (!sharedFixes && !ScanFile(file, lines, whole, problem)) {
            t.problem = "cannot be read: " + problem;
            tables.push_back(t);
            continue;
        }
        t.records = lines;
        // What the table's own reader counts: records (without the empty slot
        // 0 of the airport and runway tables), the lines it could not read
        // with the first one's number and reason, and the lines left out.
        auto take = [&t](bool read, int records, const RefusedLines& refused, int leftOut) {
            if (!read) return;
            t.records = records;
            t.badLines = refused.Count();
            t.line = refused.First();
            t.reason = refused.Reason();
            t.leftOut = leftOut;
            t.counted = true;
        };
        // What the index the searches share takes of the file and leaves
        // out, counted without building it (the start-up's worker counted
        // it already, or it is counted here).
        auto takeCount = [&take, &t](const char* name, auto countFile) {
            bool read = false;
            TableCount count;
            std::string error;
            if (!TakeStartupCount(name, t.path, read, count)) read = countFile(t.path.c_str(), count, &error);
            take(read, count.entries, count.refused, 0);
        };
        auto withoutSlotZero = [](int count) { return count > 0 ? count - 1 : 0; };
        switch (slot.reader) {
            case Reader::kAirports: {
                AirportManager airports;
                const bool read = airports.ReadDataBase(t.path.c_str());
                take(read, withoutSlotZero(airports.GetNumberOfAirports()), airports.GetRefusedLines(),
                     airports.GetNumberOfDroppedLines());
                break;
            }
            case Reader::kRunways: {
                RunwayManager runways;
                const bool read = runways.ReadDataBase(t.path.c_str());
                take(read, withoutSlotZero(runways.GetNumberOfRunways()), runways.GetRefusedLines(),
                     runways.GetNumberOfDroppedLines());
                break;
            }
            case Reader::kFixes:
                if (readAll || sharedFixes) {
                    CFixManager fixes;
                    const bool read = fixes.ReadFixDataBase(t.path.c_str());
                    take(read, fixes.GetNumberOfFixes(), fixes.GetRefusedLines(), fixes.GetNumberOfDroppedLines());
                } else {
                    t.leftOut = std::max(0, lines - CFixManager::kCapacity);
                }
                break;
            case Reader::kVors:
            case Reader::kNdbs: {
                CNavAidManager navaids;
                const bool read = navaids.ReadNavAidFile(t.path.c_str(), slot.reader == Reader::kVors ? NavAid::kVor
                                                                                                  : NavAid::kNdb);
                take(read, navaids.GetNumberOfReadNavAids(), navaids.GetRefusedLines(),
                     navaids.GetNumberOfDroppedLines());
                break;
            }
            case Reader::kAirways: takeCount(slot.name, &AirwayIndex::Count); break;
            case Reader::kIntercepts: takeCount(slot.name, &AirwayInterceptIndex::Count); break;
            case Reader::kSids:
            case Reader::kStars:
            case Reader::kMapp: {
                // Every procedure of the file, as the departure and arrival pages read them.
                if (!readAll) break;
                const int kind = slot.reader == Reader::kSids    ? SidStarReader::kSid
                                 : slot.reader == Reader::kStars ? SidStarReader::kStar
                                                                 : SidStarReader::kMissedApproach;
                auto procedures = std::make_unique<SidStarReader>();
                const bool read = procedures->CheckFile(t.path.c_str(), kind);
                take(read, procedures->GetCheckedProcedures(), procedures->GetRefusedLines(), 0);
                if (read) {
                    t.damagedLines = procedures->GetDamagedLines().Count();
                    t.damagedLine = procedures->GetDamagedLines().First();
                    t.damage = procedures->GetDamagedLines().Reason();
                }
                break;
            }
        }
        if (t.records == 0) t.problem = "holds no data";
        else if (!whole) t.problem = "is cut short: its last line has no line end";
        tables.push_back(t);
    }
    CountNavaidsLeftOut(tables);
    for (Table& t : tables) {
        if (!t.problem.empty()) continue;
        if (t.leftOut > 0)
            t.problem = "the table is full: " + std::to_string(t.leftOut) + " lines of " + FileName(t.path) +
                        " are left out, the others are used; convert the data with navdata_convert, which keeps "
                        "every table within its limit";
        else if (t.badLines > 0) t.problem = "has lines that cannot be read" + (t.reason.empty() ? "" : ": " + t.reason);
        else if (t.damagedLines > 0)
            t.problem = "has lines that look damaged (" + t.damage +
                        "): the departure and arrival pages take them as they read";
    }
    return tables;
}
