// CFltPlanAccess: company-route files.
#include "CFltPlanAccess.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "CLocale.h"
#include "CRouteManager.h"
#include "ConfigControl.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavDataFile.h"
#include "PathResolver.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"

namespace {
bool registered = false;
constexpr int kLineSize = 1024;
constexpr int kEntryLineLimit = 256;
constexpr int kLatLongIndex = 130000;
constexpr double kFeetToMetres = 0.3048000000012192;
constexpr int kMaxCandidates = 10;

// Both line end characters are cut, so that the comparison with the end line also holds for files
// with "\r\n".
bool ReadLine(SettingsFileClass& file, char* line) {
    if (!file.ReadFromSettingsFile(line, kLineSize, SettingsFileClass::kLongLine)) return false;
    CutAtNewLine(line);
    CutAtChar(line, '\r');
    return true;
}

// The value of a header line: the rest of the line after its first "=".
bool HeaderValue(const char* line, char* out, int n) {
    const char* equals = std::strchr(line, '=');
    if (!equals) return false;
    CopyText(out, equals + 1, n);
    return true;
}

// The value of an entry field: after its first "=", up to a further "=".
bool FieldValue(const char* field, char* out, int n) {
    const char* equals = field ? std::strchr(field, '=') : nullptr;
    if (!equals) return false;
    CopyText(out, equals + 1, n);
    CutAtChar(out, '=');
    return true;
}

// A column group of a fixed-column position: its leading number, 0 when empty.
double Column(const char* value, int from, int to) {
    char group[24] = {};
    const int length = static_cast<int>(std::strlen(value));
    int k = 0;
    for (int i = from; i <= to && i <= length && k < 23; ++i) group[k++] = value[i - 1];
    char* end = nullptr;
    const double v = platform::StrToDouble(group, &end);
    return end == group ? 0.0 : v;
}

bool ParseCoordinate(const char* value, bool latitude, double* out) {
    // The shortest text accepted has five characters. SaveFlightPlan's "%f" writes at least eight,
    // as in 0.000000, so its positions pass.
    if (!value || std::strlen(value) < 5) return false;
    const char first = value[0];
    const char plus = latitude ? 'N' : 'E';
    const char minus = latitude ? 'S' : 'W';
    double v;
    // Adding 32 gives the lower-case letter in ASCII. The hemisphere letter alone decides the
    // sign, as a '-' behind it is refused.
    if (first == plus || first == plus + 32 || first == minus || first == minus + 32) {
        // Behind the letter only the digit groups: "north" is no latitude.
        bool digit = false;
        for (const char* c = value + 1; *c; ++c) {
            if (*c >= '0' && *c <= '9') digit = true;
            else if (*c != ' ' && *c != '.' && *c != '\t') return false;
        }
        if (!digit) return false;
        // Nineteen characters are kept, matching the last column read below. "N51 28 00" gives 51
        // + 28 / 60 = 51.4667 and "W000 27 30" gives -(27 / 60 + 30 / 3600) = -0.4583. The
        // separators are skipped by position, so "N51.28" also means 51 degrees 28 minutes, not a
        // decimal fraction.
        char cut[20];
        CopyText(cut, value, sizeof(cut));
        const double sign = (first == plus || first == plus + 32) ? 1.0 : -1.0;
        if (latitude)
            v = sign * (Column(cut, 2, 3) + Column(cut, 5, 6) / 60.0 + Column(cut, 8, 19) / 3600.0);
        else
            v = sign * (Column(cut, 2, 4) + Column(cut, 6, 7) / 60.0 + Column(cut, 9, 19) / 3600.0);
    } else {
        // Without a letter the text must be one decimal number, with only blanks or tabs allowed
        // behind it.
        char* end = nullptr;
        v = platform::StrToDouble(value, &end);
        if (end == value) return false;
        while (*end == ' ' || *end == '\t') ++end;
        if (*end) return false;
    }
    const double limit = latitude ? 90.0 : 180.0;
    // The limits themselves are excluded: 90 and 180 are refused. Written as a negation, the test
    // also refuses a NaN, for which both comparisons are false.
    if (!(v > -limit && v < limit)) return false;
    *out = v;
    return true;
}
}  // namespace

CFltPlanAccess::CFltPlanAccess()
    : costIndex_(0), entryCount_(0), planCount_(0), entry_{}, rejectedLines_(0), skippedEntries_(0) {
    RegisterClassIdents(registered, "CFltPlanAccess", {"%Z% NavDataBase KT3111:11 FltPlanAccess $Revision: 1.8 $"});
    std::memset(files_, 0, sizeof(files_));
    std::memset(origin_, 0, sizeof(origin_));
    std::memset(destination_, 0, sizeof(destination_));
    std::memset(cruiseLevel_, 0, sizeof(cruiseLevel_));
    std::memset(flightNumber_, 0, sizeof(flightNumber_));
    std::memset(routeTitle_, 0, sizeof(routeTitle_));
    std::memset(entries_, 0, sizeof(entries_));
}

CFltPlanAccess::~CFltPlanAccess() = default;

// ---- Reading ------------------------------------------------------------------------------------

bool CFltPlanAccess::ReadCompanyRoute(const char* path, CRouteManager* route) {
    SettingsFileClass file(path ? path : "", SettingsFileClass::kRead);
    if (!file.IsOpen() || !route) {
        SetError("CFltPlanAccess::ReadCompanyRoute", file.GetErrorText());
        return false;
    }
    // Cleared only once the file is open, so a wrong path leaves the plan intact. The entries are
    // merely held in this object until LoadRouteIntoFlightPlan inserts them.
    route->ClearFlightPlan();
    ReadRouteFile(file);
    return true;
}

// Fills the same entries as ReadCompanyRoute, so each read has to be followed by its own load
// before the next one. The plan itself is not touched here.
bool CFltPlanAccess::ReadAlternateRoute(const char* path, CRouteManager*, int) {
    SettingsFileClass file(path ? path : "", SettingsFileClass::kRead);
    if (!file.IsOpen()) {
        SetError("CFltPlanAccess::ReadAlternateRoute", file.GetErrorText());
        return false;
    }
    ReadRouteFile(file);
    return true;
}

// Counts only lines really read, which makes linesRead_ the 1-based number of the current line for
// NoteProblem.
bool CFltPlanAccess::NextLine(SettingsFileClass& file, char* line) {
    if (!ReadLine(file, line)) return false;
    ++linesRead_;
    return true;
}

void CFltPlanAccess::NoteProblem(const char* problem) {
    if (problemLine_ != 0) return;
    problemLine_ = linesRead_;
    problem_ = problem;
}

bool CFltPlanAccess::ReadHeader(SettingsFileClass& file, int* version) {
    char line[kLineSize];
    if (!NextLine(file, line) || !NextLine(file, line)) {
        ++linesRead_;  // the line that is not there
        NoteProblem("the file ends before its version line \"Version=1\" or \"Version=2\"");
        return false;
    }
    // Exactly one "=" is required, and the text before it is not checked.
    const char* equals = std::strchr(line, '=');
    if (equals && !std::strchr(equals + 1, '=')) {
        *version = NavDataFile::Integer(equals + 1);
        if (*version == 1 || *version == 2) return true;
    }
    NoteProblem("the second line is not the version line \"Version=1\" or \"Version=2\"");
    return false;
}

void CFltPlanAccess::ReadRouteFile(SettingsFileClass& file) { ReadRouteFileForViewer(file); }

// Returns the number of entries held, or -1 when the version line is missing or wrong. Problems
// further down do not stop the reading; they are noted and counted.
int CFltPlanAccess::ReadRouteFileForViewer(SettingsFileClass& file) {
    int version = 0;
    linesRead_ = 0;
    problemLine_ = 0;
    problem_ = "";
    endLine_ = false;
    if (!ReadHeader(file, &version)) return -1;
    char line[kLineSize];
    char value[kLineSize];
    // A version 1 file carries only origin and destination, so the cruise level, flight number and
    // cost index get fixed values.
    if (version == 1) {
        CopyText(cruiseLevel_, "FL290", sizeof(cruiseLevel_));
        CopyText(flightNumber_, "KTP1", sizeof(flightNumber_));
        costIndex_ = 30;
        if (NextLine(file, line) && HeaderValue(line, value, sizeof(value))) CopyText(origin_, value, sizeof(origin_));
        if (NextLine(file, line) && HeaderValue(line, value, sizeof(value)))
            CopyText(destination_, value, sizeof(destination_));
    } else {
        // The header of version 2 is read by position, with one line skipped first. NextLine comes
        // first in each condition, so a line with an unexpected key is used up and the following
        // ones keep their places.
        NextLine(file, line);
        if (NextLine(file, line) && std::strstr(line, "Origin") && HeaderValue(line, value, sizeof(value)))
            CopyText(origin_, value, sizeof(origin_));
        if (NextLine(file, line) && std::strstr(line, "Destination") && HeaderValue(line, value, sizeof(value)))
            CopyText(destination_, value, sizeof(destination_));
        // The text is taken from "FL" on, because LoadRouteIntoFlightPlan expects the digits from
        // the third character: "CrzAlt=FL350" gives FL350.
        if (NextLine(file, line) && std::strstr(line, "CrzAlt"))
            if (const char* fl = std::strstr(line, "FL")) CopyText(cruiseLevel_, fl, sizeof(cruiseLevel_));
        if (NextLine(file, line) && std::strstr(line, "FltNumber") && HeaderValue(line, value, sizeof(value)))
            CopyText(flightNumber_, value, sizeof(flightNumber_));
        if (NextLine(file, line) && std::strstr(line, "CostIndex") && HeaderValue(line, value, sizeof(value)))
            costIndex_ = NavDataFile::Integer(value);
    }
    entryCount_ = 0;
    rejectedLines_ = 0;
    entriesLeftOut_ = 0;
    // The end line is only remembered and does not end the loop. It is no entry, so
    // ParseRouteEntry refuses it and it enters rejectedLines_, but it is not noted as a problem.
    // Empty lines are passed over without any count.
    while (NextLine(file, line)) {
        const bool endLine = std::strcmp(line, kEndLine) == 0;
        endLine_ = endLine_ || endLine;
        if (!ParseRouteEntry(line)) {
            if (line[0]) ++rejectedLines_;
            if (line[0] && !endLine) NoteProblem(entryProblem_);
            continue;
        }
        // An entry can be accepted and still have a fault worth noting, such as an unreadable
        // position beside a usable index.
        if (entryProblem_[0]) NoteProblem(entryProblem_);
        // Entries beyond the capacity are still parsed, so their problems are noted although they
        // are not kept.
        if (entryCount_ < kMaxEntries) entries_[entryCount_++] = entry_;
        else ++entriesLeftOut_;
    }
    // Puts the problem one line past the last one read, where the end line was expected.
    if (!endLine_) {
        ++linesRead_;
        NoteProblem("the file ends without its end line \"<End Of Flight Plan>\"");
    }
    return entryCount_;
}

bool CFltPlanAccess::GetRouteEntry(int i, CompanyRouteRecord* out) const {
    if (i < 0 || i >= entryCount_ || !out) return false;
    *out = entries_[i];
    return true;
}

bool CFltPlanAccess::ParseLatitude(const char* value, double* out) { return out && ParseCoordinate(value, true, out); }

bool CFltPlanAccess::ParseLongitude(const char* value, double* out) { return out && ParseCoordinate(value, false, out); }

// Takes the fields by position and does not check the key before each "=". The result in entry_ is
// meaningful only when true is returned, since a refusal can leave it partly filled. True with a
// text in entryProblem_ marks an entry that is usable but faulty.
bool CFltPlanAccess::ParseRouteEntry(const char* text) {
    // Each line stands alone: nothing is carried over from the line before.
    std::memset(&entry_, 0, sizeof(entry_));
    entryProblem_ = "";
    char line[kEntryLineLimit];
    CopyText(line, text ? text : "", sizeof(line));
    CutAtNewLine(line);
    CutAtChar(line, '\r');
    char* f[6] = {};
    const int n = SplitAtChar(line, "|", f, 5);
    char value[kEntryLineLimit];
    bool latitudeOk = false, longitudeOk = false;
    // Only the outcome is kept here; whether a bad position matters depends on the index, which is
    // read further down.
    if (n >= 4) {
        latitudeOk = FieldValue(f[2], value, sizeof(value)) && ParseLatitude(value, &entry_.latitude);
        longitudeOk = FieldValue(f[3], value, sizeof(value)) && ParseLongitude(value, &entry_.longitude);
    }
    auto refuse = [this](const char* why) {
        entryProblem_ = why;
        return false;
    };
    if (n < 2 || !FieldValue(f[1], value, sizeof(value)))
        return refuse("not an entry \"Name=<ident>|Index=<index>[|Lat=<lat>|Long=<lon>[|Airway=<text>]]\"");
    const int index = NavDataFile::Integer(value);
    if (index < 0 || index > kLatLongIndex) return refuse("the Index is not a waypoint index (0 to 130000)");
    entry_.index = index;
    // This one index stands for a point that no table holds, so its position has to come from the
    // line.
    entry_.latLong = index == kLatLongIndex;
    if (!FieldValue(f[0], value, sizeof(value))) return refuse("the Name field has no \"=\"");
    // Cuts the name to nine characters, the length that CFixManager keeps, so that a longer one
    // can still be compared with it.
    value[9] = '\0';
    if (std::strlen(value) < 3) return refuse("the Name is shorter than three characters");
    CopyText(entry_.name, value, sizeof(entry_.name));
    if (n >= 5) {
        if (!FieldValue(f[4], value, sizeof(value))) return refuse("the Airway field has no \"=\"");
        // A lone blank passes because SaveFlightPlan writes it for a point without an airway. An
        // empty text is refused.
        if (std::strlen(value) < 2 && value[0] != ' ') return refuse("the Airway is shorter than two characters");
        CopyText(entry_.airway, value, sizeof(entry_.airway));
    }
    // A latitude/longitude point whose position does not parse has none; a
    // waypoint of the database takes its own, but its line is wrong all the same.
    const char* noPosition = "the Lat or the Long is not a position (degrees within 90 and 180, or N51 28 00)";
    // This also refuses such a point when the line has no Lat and Long fields at all, as both
    // flags are then still false.
    if (entry_.latLong && !(latitudeOk && longitudeOk)) return refuse(noPosition);
    if (n >= 4 && !(latitudeOk && longitudeOk)) entryProblem_ = noPosition;
    return true;
}

// ---- Loading into a plan -----------------------------------------------------------------------------

int CFltPlanAccess::ResolveEntryIndex(const CompanyRouteRecord& entry, CRouteManager* route, const LonLat& near) {
    NavAid record;
    if (route->GetDataBaseWayPointInfo(entry.index, &record) &&
        EqualIgnoringBlanks(entry.index < WayPointManager::kFixBase ? record.ident : record.name, entry.name))
        return entry.index;
    // The index does not name this waypoint: the waypoint of that name nearest
    // the route so far stands in.
    int candidates[kMaxCandidates];
    const int n = route->GetWayPointManager().CountWayPoints(entry.name, candidates, kMaxCandidates);
    int best = -1;
    double bestDistance = 0.0;
    // Negative candidates and those without a record are passed over. With distances of 5000, 120
    // and 800 the second is taken; at equal distances the earlier candidate stays.
    for (int i = 0; i < kMaxCandidates && n > 0; ++i) {
        if (candidates[i] < 0 || !route->GetDataBaseWayPointInfo(candidates[i], &record)) continue;
        const LonLat p{record.longitude, record.latitude};
        const double d = GetGreatCircleDistance(&near, &p);
        if (best < 0 || d < bestDistance) {
            best = candidates[i];
            bestDistance = d;
        }
    }
    if (best >= 0)
        log_.Log("CFltPlanAccess::LoadRouteIntoFlightPlan->Index %d is not %s, taking %d", entry.index, entry.name, best);
    else
        log_.Log("CFltPlanAccess::LoadRouteIntoFlightPlan->No waypoint %s (index %d), entry skipped", entry.name,
                 entry.index);
    return best;
}

// Inserts the entries one after another from slot on, keeping their order in the file. The
// alternate flag selects the insert calls of the alternate route; points with their own position
// and database waypoints go through different calls in both cases.
void CFltPlanAccess::InsertEntries(CRouteManager* route, int slot, bool alternate) {
    skippedEntries_ = 0;
    // The search for the nearest namesake starts from the waypoint before the slot, or from 0/0 if
    // there is none.
    LonLat near{0.0, 0.0};
    if (const CWayPoint* before = route->GetWayPoint(slot > 0 ? slot - 1 : 0)) near = before->GetPosition();
    for (int i = 0; i < entryCount_; ++i) {
        const CompanyRouteRecord& e = entries_[i];
        int result;
        if (e.latLong && alternate) {
            CRouteManager::AltRouteUserPoint user{};
            CopyText(user.airway, e.airway, sizeof(user.airway));
            CopyText(user.name, e.name, sizeof(user.name));
            user.latitude = e.latitude;
            user.longitude = e.longitude;
            result = route->InsertAltRouteWayPoint(slot, &user);
        } else if (e.latLong) {
            UserWayPointEntry user{};
            CopyText(user.airway, e.airway, sizeof(user.airway));
            CopyText(user.ident, e.name, sizeof(user.ident));
            user.latitude = e.latitude;
            user.longitude = e.longitude;
            result = route->InsertLatLongWayPoint(slot, user);
        } else {
            const int index = ResolveEntryIndex(e, route, near);
            result = index < 0                ? -1
                     : alternate ? route->InsertAltRouteWayPointByIndex(slot, index)
                                 : route->InsertWayPoint(slot, index);
        }
        // A skipped entry leaves the slot to the next one.
        if (result < 0) {
            ++skippedEntries_;
            continue;
        }
        // The next ambiguous name is judged from the point just inserted, so the choice follows
        // the route along.
        if (const CWayPoint* w = route->GetWayPoint(slot)) near = w->GetPosition();
        ++slot;
    }
}

// Expects a route read beforehand. The entries go in at the destination's place; origin_ and
// destination_ are not passed to the plan here. Without fmc only the waypoints are loaded, and the
// cruise altitude of the route is not set either.
void CFltPlanAccess::LoadRouteIntoFlightPlan(CRouteManager* route, FmcSharedData* fmc) {
    if (!route) return;
    InsertEntries(route, route->GetDestinationWaypointPlace(), false);
    // Called once after all inserts, so the whole route becomes permanent in one step.
    route->MakeTemporaryPermanent();
    if (!fmc) return;
    // Six bytes hold a level such as FL290 with its terminator.
    CopyText(fmc->CruiseFlightLevelText.Text, cruiseLevel_, 6);
    fmc->CruiseFlightLevelText.Valid = fmc->CruiseFlightLevelText.Changed = 1;
    CopyText(fmc->FlightNumber.Text, flightNumber_, 8);
    fmc->FlightNumber.Valid = fmc->FlightNumber.Changed = 1;
    fmc->CostIndex.Value = LimitInt(0, costIndex_, kMaxCostIndex);
    fmc->CostIndex.Valid = fmc->CostIndex.Changed = 1;
    // Skips the two letters "FL" and turns hundreds of feet into metres: FL290 is 290 * 100 *
    // 0.3048, about 8839.2 m. A text of two characters or fewer gives 0.
    const double metres = (std::strlen(cruiseLevel_) > 2 ? NavDataFile::Integer(cruiseLevel_ + 2) : 0) * 100.0 * kFeetToMetres;
    route->SetCruiseAltitude(metres);
    // A level of 0 is passed to the route but does not replace the altitude in the shared data.
    if (metres > 0.0) fmc->CruiseAltitude = metres;
}

// Loads waypoints only: cruise level, flight number and cost index are left alone. Without an
// alternate slot nothing is inserted.
void CFltPlanAccess::LoadRouteIntoAlternate(CRouteManager* route, int) {
    if (!route) return;
    const int slot = route->GetAlternateSlot();
    if (slot >= 0) InsertEntries(route, slot, true);
}

// ---- Writing ------------------------------------------------------------------------------------

bool CFltPlanAccess::SaveFlightPlan(const char* path, CRouteManager* route) {
    // Checked before the file is opened for writing, so an empty plan leaves an existing file as
    // it was.
    planCount_ = route ? route->GetWayPointCount() : 0;
    if (planCount_ < 1) {
        SetError("CFltPlanAccess::SaveFlightPlan", "Nothing To save");
        return false;
    }
    SettingsFileClass file(path ? path : "", SettingsFileClass::kWrite);
    if (!file.IsOpen()) {
        SetError("CFltPlanAccess::SaveFlightPlan", file.GetErrorText());
        return false;
    }
    char line[kLineSize];
    // In the lines that follow the write stands before "&& ok", so each one is attempted even
    // after a failure, and a single failure still makes the result false.
    bool ok = file.WriteToSettingsFile("<Start Of Flight Plan>\n");
    // The version line: the reader takes line 2 as "key=version".
    ok = file.WriteToSettingsFile("Version=1\n") && ok;
    FormatText(line, sizeof(line), "Origin=%s\n", route->GetOriginName());
    ok = file.WriteToSettingsFile(line) && ok;
    FormatText(line, sizeof(line), "Destination=%s\n", route->GetDestinationName());
    ok = file.WriteToSettingsFile(line) && ok;
    waypoint w;
    for (int slot = 0; slot < planCount_; ++slot) {
        // Waypoints of other types, and slots without information, are left out of the file.
        if (!route->GetWayPointInfo(slot, &w) || w.type != STANDARD_WAYPOINT) continue;
        // A point without a table entry needs its position in the line, as ParseRouteEntry refuses
        // it otherwise. For the rest, name and index are enough for ResolveEntryIndex.
        if (w.dataBaseIndex == kLatLongIndex) {
            // An airway text the reader would refuse is written as a blank.
            const char* airway = std::strlen(w.airway) >= 2 || w.airway[0] == ' ' ? w.airway : " ";
            FormatText(line, sizeof(line), "Name=%s|Index=%d|Lat=%f|Long=%f|Airway=%s\n", w.ident, w.dataBaseIndex,
                       w.latitude, w.longitude, airway);
        } else {
            FormatText(line, sizeof(line), "Name=%s|Index=%d\n", w.ident, w.dataBaseIndex);
        }
        ok = file.WriteToSettingsFile(line) && ok;
    }
    ok = file.WriteToSettingsFile("<End Of Flight Plan>\n") && ok;
    // The file is closed first even if a write failed, and a failure in closing counts as a failed
    // save too.
    if (!file.CloseFile() || !ok) {
        SetError("CFltPlanAccess::SaveFlightPlan", file.GetErrorText());
        return false;
    }
    return true;
}

// ---- Route file names ---------------------------------------------------------------------------

int CFltPlanAccess::SearchRouteFiles(const char* folder, const char* text) {
    std::error_code ec;
    std::filesystem::directory_iterator it(platform::ResolvePath(folder && folder[0] ? folder : "."), ec);
    if (ec) return 0;
    int index = 0;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        // The lower bound keeps the position passed to substr from going below zero.
        if (name.size() < 4 || name.size() > 900) continue;
        std::string extension = name.substr(name.size() - 4);
        for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (extension != ".flp" || (text && !std::strstr(name.c_str(), text))) continue;
        CopyText(files_[index].title, GetRouteTitle(name.c_str()), sizeof(files_[index].title));
        FormatText(files_[index].path, sizeof(files_[index].path), "%s/%s", folder && folder[0] ? folder : ".",
                   name.c_str());
        // The index stops at the last element, so further files overwrite that one and stay out of
        // the count, which is at most kMaxFiles - 1.
        if (index < kMaxFiles - 1) ++index;
    }
    return index;
}

// EGLL_LFPG_ABC1.flp gives ABC1, cut to ten characters. This is what CCompanyRoute calls the route
// name; its title is the file name without the extension. The result sits in routeTitle_ until the
// next call, so SearchRouteFiles copies it at once.
const char* CFltPlanAccess::GetRouteTitle(const char* fileName) {
    char copy[256];
    CopyText(copy, fileName ? fileName : "", sizeof(copy));
    char* f[6] = {};
    if (SplitAtChar(copy, "_", f, 5) < 3) return routeTitle_;
    CutAtChar(f[2], '.');
    CopyText(routeTitle_, f[2], 11);
    return routeTitle_;
}
