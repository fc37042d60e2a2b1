/*
 * Turns a folder of route files into display rows or into lists of distinct codes. ListAll and
 * ListFiltered both go through List, which scans the folder, has MakeRow split names and look up
 * airports, and keeps the rows its predicate accepts; CollectCodes uses the same scan but needs no
 * airports. Both paths set scannedFolder_, from which RouteFilePath builds its result, so rows
 * must be listed again after codes are collected from a different folder. The error text has
 * meaning after a call that returned false.
 */
#include "RouteList.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "AirportManager.h"

namespace {
// Strips spaces but not tabs; text made up of spaces becomes empty.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

// "EHAM_EGLL_KL1.v2.Flp" gives EHAM, EGLL and KL1. "EHAM_EGLL_A_B.Flp" fails, because its third
// field is "A" and has no dot. The output is written after the last check, so a failure leaves it
// untouched.
bool RouteList::SplitName(const char* fileName, NameFields* out) {
    if (!fileName || !out) return false;
    const std::string name = fileName;
    // At most four fields: the third ends at the next "_" or the end.
    const auto first = name.find('_');
    if (first == std::string::npos) return false;
    const auto second = name.find('_', first + 1);
    if (second == std::string::npos) return false;
    const auto third = name.find('_', second + 1);
    const std::string field3 = name.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
    const auto dot = field3.find('.');
    if (dot == std::string::npos) return false;
    out->origin = name.substr(0, first);
    out->destination = name.substr(first + 1, second - first - 1);
    out->route = field3.substr(0, dot);
    return true;
}

// Separators are refused because the name is later appended to the folder path. A bare ".flp"
// passes here and is dropped by SplitName for want of "_".
bool RouteList::IsRouteFileName(const char* fileName) {
    if (!fileName || std::strchr(fileName, '/') || std::strchr(fileName, '\\')) return false;
    const std::size_t n = std::strlen(fileName);
    if (n < 4) return false;
    const char* ext = fileName + n - 4;
    // Setting bit 0x20 turns an ASCII capital into its small letter, so both cases match without
    // depending on the locale.
    return ext[0] == '.' && (ext[1] | 0x20) == 'f' && (ext[2] | 0x20) == 'l' && (ext[3] | 0x20) == 'p';
}

bool RouteList::EqualIgnoringBlanks(const std::string& a, const std::string& b) { return Trimmed(a) == Trimmed(b); }

bool RouteList::ScanFolder(const std::string& folder, std::vector<std::string>* names) {
    names->clear();
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        error_ = std::strerror(errno);
        return false;
    }
    while (const dirent* entry = readdir(dir)) {
        if (!IsRouteFileName(entry->d_name)) continue;
        struct stat info;
        const std::string path = folder + "/" + entry->d_name;
        // stat follows symbolic links, so a link to a regular file is accepted, while a folder
        // named like a route is skipped.
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names->push_back(entry->d_name);
    }
    closedir(dir);
    // readdir promises no order. Sorting by byte value makes the listing repeatable and settles
    // which files come first when the row limit cuts in.
    std::sort(names->begin(), names->end());
    if (names->empty()) {
        // A readable folder without route files is also a failure and reports the system's "no
        // such file" text.
        error_ = std::strerror(ENOENT);
        return false;
    }
    return true;
}

// Both results are reset first because List reuses one Row; otherwise an unknown code would show
// the previous file's airport. Index 0 stands for unknown, which is why MakeRow tests for at least
// 1.
void RouteList::LookUp(const std::string& code, int* index, std::string* name) {
    *index = 0;
    name->clear();
    AirportRecord record;
    const std::string ident = Trimmed(code);
    // Only an exact ident counts: the index search also matches parts of
    // names, which would show some other airport.
    if (ident.empty() || !airports_->GetAirportInfo(ident.c_str(), &record)) return;
    *index = airports_->FindAirportIndex(ident.c_str());
    *name = record.name;
}

// An empty airport table rejects the file even when needAirports is false. A false return can
// leave the row partly filled, so its contents must not be used then.
bool RouteList::MakeRow(const std::string& file, bool needAirports, Row* row) {
    if (!airports_ || airports_->GetNumberOfAirports() < 1) return false;
    if (!SplitName(file.c_str(), &row->fields)) return false;
    row->file = file;
    LookUp(row->fields.origin, &row->originIndex, &row->originName);
    if (needAirports && row->originIndex < 1) return false;
    LookUp(row->fields.destination, &row->destinationIndex, &row->destinationName);
    return !needAirports || row->destinationIndex >= 1;
}

// Old rows go before the scan, so a failed scan leaves an empty list. True means the folder held
// route files, not that a row was kept.
bool RouteList::List(const std::string& folder, bool needAirports, const std::function<bool(const Row&)>& keep) {
    rows_.clear();
    scannedFolder_ = folder;
    std::vector<std::string> names;
    if (!ScanFolder(folder, &names)) return false;
    Row row;
    for (const std::string& name : names) {
        // The limit counts kept rows, so rejected files do not use it up.
        if (GetRouteCount() >= kMaxRows) break;
        if (MakeRow(name, needAirports, &row) && keep(row)) rows_.push_back(row);
    }
    return true;
}

bool RouteList::ListAll(const std::string& folder) {
    return List(folder, true, [](const Row&) { return true; });
}

// The comparison respects case: "eham" does not find EHAM.
bool RouteList::ListFiltered(const std::string& folder, bool byOrigin, const std::string& code) {
    return List(folder, false, [&](const Row& row) {
        return EqualIgnoringBlanks(byOrigin ? row.fields.origin : row.fields.destination, code);
    });
}

void RouteList::AddCode(std::vector<std::string>& table, const std::string& code) {
    // Cut before comparing, so "EHAMX" and "EHAM" share one entry.
    const std::string stored = code.substr(0, kCodeWidth);
    if (static_cast<int>(table.size()) >= kMaxCodes) return;
    for (const std::string& known : table)
        if (EqualIgnoringBlanks(known, stored)) return;
    table.push_back(stored);
}

bool RouteList::CollectCodes(const std::string& folder) {
    origins_.clear();
    destinations_.clear();
    scannedFolder_ = folder;
    std::vector<std::string> names;
    if (!ScanFolder(folder, &names)) return false;
    NameFields fields;
    for (const std::string& name : names) {
        if (!SplitName(name.c_str(), &fields)) continue;
        AddCode(origins_, fields.origin);
        AddCode(destinations_, fields.destination);
    }
    return true;
}

// Counts from 0. The pointer leads into rows_ and is valid until the next listing or Clear.
const RouteList::Row* RouteList::GetRow(int i) const {
    return i >= 0 && i < GetRouteCount() ? &rows_[static_cast<std::size_t>(i)] : nullptr;
}

std::string RouteList::RouteFilePath(int row) const {
    const Row* r = GetRow(row);
    if (!r) return std::string();
    return scannedFolder_ + "/" + r->file;
}

std::string RouteList::CountLine(int count) {
    char text[96];
    std::snprintf(text, sizeof(text), "There are %d Company Routes avaialble ", count);
    return text;
}

std::string RouteList::CountLineFrom(int count, const std::string& code) {
    return CountLine(count) + " from " + code;
}

// Relies on the blank that ends CountLine's text to keep "to" apart from the word before it.
std::string RouteList::CountLineTo(int count, const std::string& code) { return CountLine(count) + "to " + code; }
