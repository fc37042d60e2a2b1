// CFltPlanAccess: the SID, STAR and missed-approach operations of the MCDU pages.
#include "CFltPlanAccess.h"
#include "CRouteManager.h"

// A failed read copies the reader's error text into this object, so the caller finds the reason
// here without asking sidStar_.
bool CFltPlanAccess::GetSidList(ProcedureRequest* request) {
    if (!request) return false;
    // The precision caps the logged path: of 1000 characters the log line gets the first 990,
    // while the reader still receives the request whole.
    log_.Log("CFltPlanAccess::GetSidList --> Reading SID file :%.990s", request->path);
    if (sidStar_.ReadSids(request)) return true;
    SetErrorText(sidStar_.GetErrorText());
    return false;
}

bool CFltPlanAccess::GetStarList(ProcedureRequest* request) {
    if (!request) return false;
    log_.Log("CFltPlanAccess::GetStarList --> Reading STAR file :%.990s", request->path);
    const bool ok = sidStar_.ReadStars(request);
    if (!ok) log_.WriteLine(sidStar_.GetErrorText());
    return ok;
}

// Reads through mapp_, not sidStar_, so a missed-approach search leaves the SID/STAR reader alone.
// A result of zero or below counts as not found.
bool CFltPlanAccess::FindMapp(ProcedureRequest* request) {
    if (!request) return false;
    log_.Log("CFltPlanAccess::FindMapp --> Reading Mapp file : for %s %s", request->airport ? request->airport : "",
             request->runway ? request->runway : "");
    return mapp_.ReadMapp(request) > 0;
}

bool CFltPlanAccess::InsertSid(int index, CRouteManager* route) {
    if (sidStar_.InsertProcedure(SidStarReader::kSid, 1, index, route)) return true;
    SetErrorText(sidStar_.GetErrorText());
    return false;
}

bool CFltPlanAccess::InsertStar(int index, CRouteManager* route) {
    // Tested here because the destination's place is taken from the route before the reader is
    // called.
    if (!route) return false;
    return sidStar_.InsertProcedure(SidStarReader::kStar, route->GetDestinationWaypointPlace(), index, route);
}

bool CFltPlanAccess::InsertMapp(int slot, CRouteManager* route) {
    // The caller chooses the slot; the procedure index is fixed at 0.
    if (mapp_.InsertProcedure(SidStarReader::kMissedApproach, slot, 0, route)) return true;
    SetErrorText(mapp_.GetErrorText());
    return false;
}

int CFltPlanAccess::GetSidStarList(ProcedureName* out, int n) const { return sidStar_.GetProcedureList(out, n); }
