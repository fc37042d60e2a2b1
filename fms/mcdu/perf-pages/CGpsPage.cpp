// The GPS MONITOR page.
#include "CGpsPage.h"

#include <cmath>

#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "PageTitle.h"

using namespace mcducolour;

namespace {
// Shows the GPS MONITOR page from the frame's FMS inputs, redrawn in full each cycle. Process()
// answers a key, then sends title and labels, and ShowData() runs ShowReceiver() once per
// receiver. Both receivers share position, track, time, speed and altitude; validity and figure of
// merit are their own.
const char kLines[12][25] = {"GPS1 POSITION           ", "", "TTRK       UTC        GS", "",
                             "MERIT  GPS ALT  MODE/SAT", "", "GPS2 POSITION           ", "",
                             "TTRK       UTC        GS", "", "MERIT  GPS ALT  MODE/SAT", ""};
}  // namespace

CGpsPage::CGpsPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 GpsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 GpsPage.h $Revision: 1.0 $ ") {}

void CGpsPage::SetUpKeys() {
    for (std::int32_t& t : entryTypes_) t = 19;
    isSetUp_ = 1;
}

int CGpsPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    if (!isSetUp_) SetUpKeys();
    // released_ lets a held key count once.
    if (released_ && key >= 1 && key <= 12 && ScratchEntryText(scratch)[0] == '\0') NotAllowed();
    ShowPageTitle(*this, "GPS MONITOR", kWhite);
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    SetScratchPad(scratch);
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CGpsPage::ShowData() {
    const FmsInputBlock& in = GetFmcData()->FmsInput;
    ShowReceiver(0, in.gps1Valid != 0);
    ShowReceiver(1, in.gps2Valid != 0);
}

void CGpsPage::ShowReceiver(int receiver, bool valid) {
    const FmcSharedData& d = *GetFmcData();
    const FmsInputBlock& in = d.FmsInput;
    // Each receiver takes three rows, 0 to 2 or 3 to 5.
    const int row = receiver == 0 ? 0 : 3;
    const bool position = valid && in.latitude < FmsInputBlock::kNoLatitude && in.navigationValid != 0;
    ShowLatitude(row, 0, kGreen, in.latitude, position);
    ShowLongitude(row, 15, kGreen, in.longitude, position);
    // Comes after the position calls, so an invalid receiver still passes them a false flag.
    if (!valid) return;
    char text[25];
    const double heading = in.irs[0].track;
    // NaN or infinity shows as 000, and -90 becomes 270.
    double track = std::isfinite(heading) ? std::fmod(heading, 360.0) : 0.0;
    if (track < 0.0) track += 360.0;
    // The modulo catches a tiny negative track that rounds to 360.0 when 360 is added.
    FormatText(text, sizeof text, "%03d", WholeInt(std::trunc(track)) % 360);
    Write(row + 1, 0, text, kGreen, false);
    // 90061 s leaves 3661 and prints 01:01:01.
    const long long day = static_cast<long long>(in.clockTime) % 86400;
    FormatText(text, 9, "%02d:%02d:%02d", static_cast<int>(day / 3600), static_cast<int>(day / 60 % 60),
               static_cast<int>(day % 60));
    Write(row + 1, 8, text, kGreen, false);
    // Fractions are cut, not rounded: 128.6 m/s is about 249.98 kt and shows 249.
    FormatText(text, 4, "%-3d", WholeInt(std::trunc(Limit(0.0, in.groundSpeed * kKnotsPerMetrePerSecond, 999.0))));
    Write(row + 1, 21, text, kGreen, false);
    const float merit = in.irs[receiver].figureOfMerit;
    FormatText(text, sizeof text, "%dM", WholeInt(std::trunc(Limit(0.0, merit, 99999.0))));
    Write(row + 2, 0, text, kGreen, false);
    // The limits hold the altitude to six characters, all that fit in the size of 7.
    FormatText(text, 7, "%6.0f", Limit(-99999.0, in.standardAltitude * kFeetPerMetre, 999999.0));
    Write(row + 2, 8, text, kGreen, false);
    Write(row + 2, 16, "NAV/7", kGreen, false);
}
