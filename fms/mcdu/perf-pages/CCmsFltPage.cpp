// CMS FLIGHT DATA: the true airspeed and altitude of the aircraft.
#include "CCmsFltPage.h"

#include "BlockField.h"
#include "DataPageText.h"
#include "FlightModelOutputArea.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "PageKeys.h"

using namespace mcducolour;

// Shows the true airspeed in knots and the altitude in feet from the generic block, redrawn in
// each frame. Process applies the scroll keys before drawing, so a scroll is visible in the same
// frame, and ends with EndCmsCycle, which gives the next page id.
CCmsFltPage::CCmsFltPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsFltPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsFltPage.h $Revision: 1.1 $ ") {}

int CCmsFltPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Block()) return pageId;
    if (released_ && (key == 13 || key == 14)) top_ = LimitInt(0, top_ + (key == 13 ? -1 : 1), kMaxTop);
    datapages::ShowTitle(*this, "CMS FLIGHT DATA", kWhite);
    static const char kLines[12][25] = {"", "", "", "", "", "", "", "", "", "", "", "<RETURN"};
    ShowPageLines(*this, kLines, kWhite);
    // The values are converted from m/s and metres, then limited so that the text stays at 10
    // characters or fewer: -99999 prints as "-99999.000".
    const double values[2] = {
        Limit(-99999.0, GetFiniteField<double>(Block(), flight_model_out::kTrueAirspeed) * kKnotsPerMetrePerSecond, 99999.0),
        Limit(-99999.0, GetFiniteField<double>(Block(), flight_model_out::kAltitude) * kFeetPerMetre, 99999.0)};
    static const char* const kLabels[2] = {"VTAS", "ALT"};
    for (int field = 0; field < 2; ++field) {
        // The scroll offset moves the fields up: with top_ at 1, ALT has row 0 and VTAS gets -1
        // and is skipped.
        const int row = field - top_;
        if (row < 0 || row > 4) continue;
        char text[25];
        FormatText(text, sizeof text, "%6.3f", values[field]);
        Write(row, 0, kLabels[field], kCyan, false);
        Write(row, 10, text, kGreen, true);
    }
    return datapages::EndCmsCycle(*this, key, scratch, pageId, released_);
}
