// The AIRPORTS page: one data-base query a frame, only the airports it gives.
#include "CNearestAirportPage.h"

#include "DataPageText.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"

using namespace mcducolour;

namespace {
// Asks the airport data base for up to four airports around the FMS position and draws one row for
// each. Process runs the query and lays out the page; ShowAirport turns the index, course and
// distance of one result into text. No result is kept between frames, so the list follows the
// aircraft. Without a data base the count is 0, and the headings and the return prompt still
// stand.
constexpr std::int32_t kTypes[12] = {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 8};
constexpr double kDegreesPerRadian = 57.29577951308232;
}  // namespace

CNearestAirportPage::CNearestAirportPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 NearestAirportPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 NearestAirportPage.h $Revision: 1.1 $ ") {}

void CNearestAirportPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = kTypes[i];
    for (int k = 0; k < kKeys; ++k) nextPages_[k] = k == 12 ? kReturnPage : 0;
    isSetUp_ = 1;
}

int CNearestAirportPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    if (!isSetUp_) SetUpKeys();
    CheckEmptyLskPress(scratch, key, entryTypes_);
    datapages::ShowTitle(*this, "AIRPORTS", kWhite);
    static const char kLines[12][25] = {"        BRG   DIST  UTC ", "", "", "", "", "", "", "", "", "", "",
                                        "                 RETURN>"};
    ShowPageLines(*this, kLines, kWhite);
    NearestAirport list[kShown] = {};
    const int count = AirportDb() ? AirportDb()->GetNearestAirports(d->FmsInput.latitude, d->FmsInput.longitude,
                                                                    list, kShown)
                                  : 0;
    // The second test keeps a larger count from running past the array. A negative index is passed
    // over and its row stays empty.
    for (int i = 0; i < count && i < kShown; ++i)
        if (list[i].index >= 0) ShowAirport(i, list[i]);
    Write(4, 0, "[", kCyan, true);
    Write(4, 5, "]", kCyan, true);
    SetScratchPad(scratch);
    int next = pageId;
    if (released_) next = DispatchKey(key, entryRecords_, nextPages_, pageId);
    released_ = key == 0 ? 1 : 0;
    return next;
}

void CNearestAirportPage::ShowAirport(int row, const NearestAirport& airport) {
    const char* ident = AirportDb()->GetAirportIdent(airport.index);
    if (!ident) return;
    char text[25];
    FormatText(text, sizeof text, "%.5s", ident);
    Write(row, 0, text, kGreen, true);
    // The course is in radians and may be negative: -0.5 is -28.6 degrees, becomes 331.4 and shows
    // as 331T. The modulo below folds 360 to 0.
    double bearing = Limit(-720.0, airport.course * kDegreesPerRadian, 720.0);
    if (bearing < 0.0) bearing += 360.0;
    FormatText(text, sizeof text, "%3dT", static_cast<int>(bearing) % 360);
    Write(row, 6, text, kGreen, true);
    FormatText(text, sizeof text, "%4d", static_cast<int>(Limit(0.0, airport.distance * kNmPerMetre, 9999.0)));
    Write(row, 14, text, kGreen, true);
    char eta[8] = "---";
    const double speed = GetFmcData()->FmsInput.groundSpeed;
    // Below 5 knots the dashes stay, which also keeps a zero speed out of FormatEta.
    if (speed * kKnotsPerMetrePerSecond >= 5.0) FormatEta(eta, airport.distance, speed);
    // Cut to five characters, which fill columns 19 to 23 of the 24-column line.
    eta[5] = '\0';
    Write(row, 19, eta, kGreen, true);
}
