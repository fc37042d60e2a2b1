// The waypoint inspector: the fields of one plan slot.
#include "CCmsWaypointPage.h"

#include "CRouteManager.h"
#include "CWayPoint.h"
#include "DataPageText.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"

using namespace mcducolour;

namespace {
// Shows the details of one waypoint of the plan, chosen by slot_ and scrolled by top_. Process
// applies the arrow keys, limits the slot to the current plan, fetches the waypoint record and its
// object, and calls ShowField for each field that falls on one of the five rows. Target altitude,
// constraint and geometry come from the record, while the predicted altitude and fuel come from
// the object. Without both, the page shows its frame but no fields.
const char* ConstraintKindText(int kind) {
    static const char* const kTexts[] = {"ABOVE ALT",   "AT ALT",    "BELOW ALT",  "NO CSTR",   "CSTR UNABLE",
                                         "CSTR IGNORE", "SPD + ALT", "SPD AT ALT", "SPD - ALT"};
    // The table begins at kind 2, so kind 5 reads entry 3, "NO CSTR". Kinds outside 2 to 10 are
    // caught before the table is indexed.
    return kind >= 2 && kind <= 10 ? kTexts[kind - 2] : "CSTR UNKNOWN";
}

// Phases 0 to 5 index the table directly; 6 has no text of its own and gives "UNKNOWN", as does a
// number above 8 or below 0.
const char* PhaseText(int phase) {
    static const char* const kTexts[] = {"T/O", "RNWY", "CLIMB", "CRZ", "DESCENT", "APPRCH"};
    if (phase >= 0 && phase <= 5) return kTexts[phase];
    if (phase == 7) return "C LEVEL";
    if (phase == 8) return "D LEVEL";
    return "UNKNOWN";
}
}  // namespace

CCmsWaypointPage::CCmsWaypointPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsWaypointPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsWaypointPage.h $Revision: 1.1 $ ") {}

int CCmsWaypointPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    const int n = Route()->GetNumberOfWayPoints();
    // Coming from another page selects slot 0 again, while the field scroll in top_ is kept.
    if (GetLastPageId() != pageId) slot_ = 0;
    if (released_) {
        if (key == 13 || key == 14) top_ = LimitInt(0, top_ + (key == 13 ? -1 : 1), kMaxTop);
        if (key == 15 || key == 16) slot_ = LimitInt(0, slot_ + (key == 15 ? -1 : 1), n);
    }
    // The slot is limited again even without a key press, because the plan may have become shorter
    // since the last frame.
    slot_ = LimitInt(0, slot_, n);
    datapages::ShowTitle(*this, "WYPT :: ", kWhite);
    SendScrollArrow(1, kWhite);
    static const char kLines[12][25] = {"", "", "", "", "", "", "", "", "", "", "", "<RETURN"};
    ShowPageLines(*this, kLines, kWhite);
    waypoint w{};
    // A failed lookup skips the acquire call and gives null, so the block below runs only when
    // both w and the object are valid.
    CWayPoint* object = Route()->GetWayPointInfo(slot_, &w) ? Route()->AcquireWayPoint(w.uniqueId) : nullptr;
    if (object) {
        char ident[10];
        FormatText(ident, sizeof ident, "%.9s", w.ident);
        datapages::ShowTitlePart(*this, 14, ident, kGreen, true);
        for (int field = 0; field < kFields; ++field) {
            const int row = field - top_;
            if (row >= 0 && row <= 4) ShowField(field, row, w, object->GetPredictedAlt(), object->GetFuelOnBoard());
        }
    }
    return datapages::EndCmsCycle(*this, key, scratch, pageId, released_);
}

// Formats one field by number and writes its label and value. The numeric limits match the format
// widths, so an extreme value cannot spill over: -99999 and 999999 both fit the seven places of
// the altitudes. Altitudes are converted from metres to feet, so 3048 m reads 10000.
void CCmsWaypointPage::ShowField(int field, int row, const waypoint& w, double predicted, double fob) {
    static const char* const kLabels[kFields] = {"TGT ALT:", "EST ALT:", "CSTR :", "PHASE :", "FOB :",
                                                 "ST:",      "CTR:",     "NXT:",   "RAD:",    "CRS:"};
    char text[25] = {};
    const LonLat* const positions[3] = {&w.aux1, &w.aux2, &w.aux3};
    switch (field) {
        case 0: FormatText(text, sizeof text, "%7.0f", Limit(-99999.0, w.tgtAlt * kFeetPerMetre, 999999.0)); break;
        case 1: FormatText(text, sizeof text, "%7.0f", Limit(-99999.0, predicted * kFeetPerMetre, 999999.0)); break;
        case 2: FormatText(text, sizeof text, "%s", ConstraintKindText(w.constraintKind)); break;
        case 3: FormatText(text, sizeof text, "%s", PhaseText(w.phase)); break;
        // Fuel is shown in thousands: 12000 reads 12.
        case 4: FormatText(text, sizeof text, "%5.0f", Limit(-9999.0, fob / 1000.0, 99999.0)); break;
        case 5:
        case 6:
        case 7: {
            // Fields 5, 6 and 7 map to the three auxiliary positions 0, 1 and 2, so the case
            // labels and the array order must stay in step.
            const LonLat& p = *positions[field - 5];
            datapages::PositionText(text, sizeof text, p.latitude, p.longitude);
            break;
        }
        case 8: FormatText(text, sizeof text, "%8.0f", Limit(-9999999.0, w.turnDistance, 99999999.0)); break;
        case 9: FormatText(text, sizeof text, "%8.2f", Limit(-9999.0, w.course, 99999.0)); break;
        default: return;
    }
    // The first five labels are up to eight characters long and need the value at column 10; the
    // later ones have at most four and leave room from column 5.
    const int column = field <= 4 ? 10 : 5;
    Write(row, 0, kLabels[field], kCyan, false);
    Write(row, column, text, kGreen, true);
}
