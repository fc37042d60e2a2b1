#pragma once
// The look-up of the WAYPOINT and NAVAID pages: every navaid and fix of an
// ident, at most four, as the pages keep them.
#include "DataPageText.h"
#include "FmcSharedData.h"
#include "NavAid.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

namespace datapages {

// The matches found (0 when the ident is not in the data base).
inline int LookUpIdent(WayPointManager* navAids, const char* ident, DataBaseMatch (&out)[4]) {
    if (!navAids || !ident || !ident[0]) return 0;
    int indices[4] = {-1, -1, -1, -1};
    const int found = navAids->CountWayPoints(ident, indices, 4);
    int n = 0;
    for (int i = 0; i < found && i < 4; ++i) {
        NavAid a{};
        if (!navAids->GetWayPointInfo(indices[i], &a)) continue;
        DataBaseMatch& m = out[n++];
        m = DataBaseMatch{};
        CopyText(m.Ident, a.ident, sizeof m.Ident);
        CopyText(m.Class, ClassText(a.type), sizeof m.Class);
        m.Frequency = a.frequency / 100.0;
        m.Elevation = a.elevation;
        m.FigureOfMerit = a.range;
        m.Latitude = a.latitude;
        m.Longitude = a.longitude;
    }
    return n;
}

}  // namespace datapages
