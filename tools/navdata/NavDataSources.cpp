/*
 * Sorts the converter's arguments into the slots of NavDataSources by file name, with one table of
 * known names behind every method. Add asks stat what a path is, then matches a single file's base
 * name against the table or looks in a folder for the table's names. An empty slot means "not
 * given yet", so repeated Add calls build up one set of sources and a second file for a filled
 * slot is refused. Complete and Files read the slots afterwards; no file is opened here.
 */
#include "NavDataSources.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

struct Role {
    const char* name;
    bool gzipped;  // may be NAME.gz
    std::string NavDataSources::*file;
};

// Row order is the order in which Files() returns paths and Complete() lists missing names. The
// gzipped flag also marks the required files, since Complete() skips rows without it: setting it
// on a row makes that file mandatory as well.
const Role kRoles[] = {
    {"apt.dat", true, &NavDataSources::airports},      {"nav.dat", true, &NavDataSources::navaids},
    {"fix.dat", true, &NavDataSources::fixes},         {"awy.dat", true, &NavDataSources::airways},
    {"sids.txt", false, &NavDataSources::departures},  {"stars.txt", false, &NavDataSources::arrivals},
    {"missed.txt", false, &NavDataSources::missedApproaches}, {"routes.txt", false, &NavDataSources::routes},
    {"README.md", false, &NavDataSources::notice},
};

// 0 missing, 1 a regular file, 2 a folder, 3 anything else.
int Kind(const std::string& path, int& error) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as a file. The caller's
    // error is set only when 0 is returned.
    if (stat(path.c_str(), &st) != 0) {
        error = errno;
        return 0;
    }
    if (S_ISREG(st.st_mode)) return 1;
    if (S_ISDIR(st.st_mode)) return 2;
    return 3;
}

std::string BaseName(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    const std::size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

const Role* RoleOf(const std::string& name) {
    for (const Role& r : kRoles)
        if (name == r.name || (r.gzipped && name == std::string(r.name) + ".gz")) return &r;
    return nullptr;
}

}  // namespace

bool NavDataSources::Add(const std::string& path, std::string& error) {
    int code = 0;
    const int kind = Kind(path, code);
    if (kind == 0) {
        error = path + ": " + std::strerror(code);
        return false;
    }
    if (kind == 1) {
        const Role* role = RoleOf(BaseName(path));
        if (!role) {
            error = path + ": not a source file of a known name (apt.dat, nav.dat, fix.dat, awy.dat, each "
                           "plain or .gz; sids.txt, stars.txt, missed.txt, routes.txt, README.md)";
            return false;
        }
        // The member pointer of the row selects the field, and the reference makes the assignment
        // below store into this object.
        std::string& slot = this->*role->file;
        if (!slot.empty()) {
            error = path + ": a second " + role->name + " (the first is " + slot + ")";
            return false;
        }
        slot = path;
        return true;
    }
    if (kind == 3) {
        error = path + ": neither a file nor a folder";
        return false;
    }
    // A folder: each name once, the plain file before the gzipped one, the
    // folder itself before its Airports/ and Navaids/ subfolders.
    bool any = false;
    const std::string base = path.back() == '/' ? path : path + "/";
    for (const Role& r : kRoles) {
        for (const char* sub : {"", "Airports/", "Navaids/"}) {
            std::string found;
            for (const std::string& name : {std::string(r.name), std::string(r.name) + ".gz"}) {
                // The longer of the two names is the ".gz" one, so this skips it for plain-only
                // rows: "sids.txt.gz" has 11 characters against 8 in "sids.txt".
                if (!r.gzipped && name.size() > std::strlen(r.name)) continue;
                int ignored = 0;
                if (Kind(base + sub + name, ignored) == 1) {
                    found = base + sub + name;
                    break;
                }
            }
            if (found.empty()) continue;
            std::string& slot = this->*r.file;
            if (!slot.empty()) {
                error = found + ": a second " + r.name + " (the first is " + slot + ")";
                return false;
            }
            slot = found;
            any = true;
            // The first place that holds the name wins; a further copy in a later subfolder is not
            // looked for and raises no "second" error.
            break;
        }
    }
    if (!any) {
        error = path + ": holds none of the source files (apt.dat, nav.dat, fix.dat, awy.dat, ...)";
        return false;
    }
    return true;
}

bool NavDataSources::Complete(std::string& error) const {
    std::string missing;
    for (const Role& r : kRoles) {
        if (!r.gzipped || !(this->*r.file).empty()) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(r.name);
    }
    if (missing.empty()) return true;
    error = "no " + missing + " among the sources";
    return false;
}

std::vector<std::string> NavDataSources::Files() const {
    std::vector<std::string> files;
    for (const Role& r : kRoles)
        if (!(this->*r.file).empty()) files.push_back(this->*r.file);
    return files;
}
