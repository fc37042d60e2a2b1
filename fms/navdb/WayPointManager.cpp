/*
 * Joins the navaid table and the fix table into one index space, so callers hold a single int per
 * waypoint. Name lookups go through Search, which picks the table by name length and moves fix
 * hits up by kFixBase; index lookups undo that shift. Both tables have to be read before lookups
 * can find entries, and a failed read hands on the table's own error text.
 */
#include "WayPointManager.h"

#include <cstring>

#include "ConfigControl.h"
#include "TextFunctions.h"

namespace {
bool registered = false;
}

WayPointManager::WayPointManager() {
    RegisterClassIdents(registered, "WayPointManager",
                        {"%Z% NavDataBase KT3111:04 WayPointManager $Revision: 1.7 $",
                         "%Z% NavDataBase KT3111:05 CFixManager $Revision: 1.6 $",
                         "%Z% NavDataBase KT3111:07 CNavAidManager $Revision: 1.8 $"});
}

WayPointManager::~WayPointManager() = default;

bool WayPointManager::ReadFixDataBase(const char* path) {
    if (fixes_.ReadFixDataBase(path)) return true;
    SetErrorText(fixes_.GetErrorText());
    return false;
}

bool WayPointManager::ReadNavDataBase(const char* folder) {
    if (navAids_.ReadDataBase(folder)) return true;
    SetErrorText(navAids_.GetErrorText());
    return false;
}

const char* WayPointManager::GetAiracCycle() { return navAids_.GetAiracCycle(); }

// A fix is rewritten as a NavAid: index 20005 reads fix 5, and out->index stays 20005 so the
// caller can pass it back in.
bool WayPointManager::GetWayPointInfo(int index, NavAid* out) {
    if (index < 0 || !out) return false;
    if (index < kFixBase) return navAids_.GetNavAid(index, out);
    FixRecord fix;
    if (!fixes_.GetFix(index - kFixBase, &fix)) return false;
    // Clears the fields a fix has no value for, which would otherwise keep the caller's old
    // contents.
    std::memset(out, 0, sizeof(*out));
    CopyText(out->name, fix.name, sizeof(out->name));
    CopyText(out->ident, fix.name, sizeof(out->ident));
    out->type = NavAid::kFix;
    out->latitude = fix.latitude;
    out->longitude = fix.longitude;
    out->index = index;
    return true;
}

int WayPointManager::GetWayPointType(int index) {
    if (index < 0) return -1;
    if (index >= kFixBase) {
        FixRecord fix;
        return fixes_.GetFix(index - kFixBase, &fix) ? NavAid::kFix : -1;
    }
    NavAid navaid;
    return navAids_.GetNavAid(index, &navaid) ? navaid.type : -1;
}

// Names of four or more characters are looked up only among the fixes, shorter ones only among the
// navaids. Unused slots hold -1.
int WayPointManager::Search(const char* name, int* indices, int max) {
    if (!indices || max <= 0) return 0;
    for (int i = 0; i < max; ++i) indices[i] = -1;
    if (!name) return 0;
    if (std::strlen(name) >= 4) {
        // Only filled slots are shifted; adding kFixBase to a -1 would turn it into a plausible
        // index, 19999.
        if (fixes_.FindFixesByName(name, indices, max))
            for (int i = 0; i < max; ++i)
                if (indices[i] != -1) indices[i] += kFixBase;
    } else {
        navAids_.FindAllByIdent(name, indices, max);
    }
    int n = 0;
    for (int i = 0; i < max; ++i)
        if (indices[i] != -1) ++n;
    return n;
}

int WayPointManager::CountWayPoints(const char* name, int* indices, int max) { return Search(name, indices, max); }

bool WayPointManager::FindWayPoints(const char* name, int* indices, int max) {
    return Search(name, indices, max) > 0;
}

int WayPointManager::FindWayPoint(const char* name) {
    int indices[4];
    return Search(name, indices, 4) > 0 ? indices[0] : -1;
}

bool WayPointManager::IsWayPointInDataBase(const char* name) {
    if (!name) return false;
    // Uses the same length split as Search, so both agree on which table owns a name.
    if (std::strlen(name) < 4) return navAids_.CountIdent(name);
    return fixes_.FindFix(name);
}
