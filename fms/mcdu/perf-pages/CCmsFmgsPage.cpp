// ROUTE INFO: slot, ident and type of the plan's waypoints.
#include "CCmsFmgsPage.h"

#include "CRouteManager.h"
#include "CWayPoint.h"
#include "DataPageText.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"

using namespace mcducolour;

namespace {
// Lists five plan slots at a time with number, ident and type, each coloured by the plan section
// that holds it. Process reads the slot count, settles the scroll position in top_, then fetches
// each waypoint from the route manager and asks SlotColour for its colour. Section bounds are
// inclusive at both ends, and an absent section holds no slot.
bool Inside(const PlanSectionRange& r, int slot) { return !r.Absent && slot >= r.First && slot <= r.Last; }
}  // namespace

CCmsFmgsPage::CCmsFmgsPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsFmgsPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsFmgsPage.h $Revision: 1.1 $ ") {}

// The first matching section wins, so the order of the tests decides the colour where ranges
// overlap. Red marks a slot that lies in none of the sections. GetFmcData must be bound, which
// Process checks first.
int CCmsFmgsPage::SlotColour(int slot) const {
    const PlanSummary& s = GetFmcData()->Sections;
    if (Inside(s.Sid, slot)) return kWhite;
    if (Inside(s.EnRoute, slot)) return kGreen;
    if (Inside(s.Star, slot)) return kMagenta;
    if (Inside(s.Destination, slot)) return kAmber;
    if (Inside(s.MissedApproach, slot)) return kCyan;
    if (Inside(s.Alternate, slot)) return kYellow;
    return kRed;
}

int CCmsFmgsPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    datapages::ShowTitle(*this, "ROUTE INFO", kWhite);
    static const char kLines[12][25] = {"", "", "", "", "", "", "", "", "", "", "", "<RETURN"};
    ShowPageLines(*this, kLines, kWhite);
    const int n = Route()->GetNumberOfWayPoints();
    // Entering from another page starts the list at slot 0 again, before the arrow keys are
    // applied.
    if (GetLastPageId() != pageId) top_ = 0;
    // With n at 10 the scroll stops at 6, so the five rows reach from slot 6 to slot 10. With n at
    // 4 or less it does not move down at all.
    if (released_ && key == 14 && top_ < n - 4) ++top_;
    if (released_ && key == 13 && top_ > 0) --top_;
    for (int row = 0; row < 5; ++row) {
        const int slot = LimitInt(0, top_ + row, n);
        waypoint w{};
        // A slot whose data or waypoint object cannot be had leaves its row empty, and the loop
        // goes on with the next row.
        if (!Route()->GetWayPointInfo(slot, &w) || !Route()->AcquireWayPoint(w.uniqueId)) continue;
        const int colour = SlotColour(slot);
        char text[25];
        FormatText(text, sizeof text, "%02d", slot);
        Write(row, 0, text, colour, true);
        FormatText(text, sizeof text, "%.7s", w.ident);
        Write(row, 3, text, colour, true);
        const char* type = CWayPoint::TypeShortText(w.type);
        // A type without a short text gives an empty field, since a null pointer must not reach
        // the %s format.
        FormatText(text, sizeof text, "%.12s", type ? type : "");
        Write(row, 11, text, colour, true);
    }
    return datapages::EndCmsCycle(*this, key, scratch, pageId, released_);
}
