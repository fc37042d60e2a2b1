// POSITION MONITOR: the frozen or live copy of the positions.
#include "CPositionMonPage.h"

#include "DataPageText.h"
#include "FmcSharedData.h"
#include "IrsMonitor.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"

using namespace mcducolour;

namespace {
// Shows the FMS position, the mixed IRS position and the distance of each IRS from the FMS
// position, all from one private copy. Process refreshes the copy while the page is live and draws
// it through ShowPositions. Key 6 toggles frozen_ after the drawing, so the title and the prompt
// change on the next frame.
constexpr std::int32_t kTypes[12] = {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 20, 19};
}  // namespace

CPositionMonPage::CPositionMonPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 PositionMonPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 PositionMonPage.h $Revision: 1.1 $ ") {}

void CPositionMonPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = kTypes[i];
    isSetUp_ = 1;
}

void CPositionMonPage::ResetPage() {
    CMcduBasePage::ResetPage();
    frozen_ = 0;
}

int CPositionMonPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    if (!isSetUp_) SetUpKeys();
    if (GetLastPageId() != pageId) frozen_ = 0;
    CheckEmptyLskPress(scratch, key, entryTypes_);
    // Records, position and time are taken together, so the distances compare values of the same
    // frame, frozen or not.
    if (!frozen_) {
        for (int i = 0; i < 3; ++i) irs_[i] = d->FmsInput.irs[i];
        latitude_ = d->FmsInput.latitude;
        longitude_ = d->FmsInput.longitude;
        utc_ = d->FmsInput.clockTime % 86400u;
    }
    if (frozen_) {
        datapages::ShowTitle(*this, "POSITION FROZEN", kWhite, 0);
        datapages::ShowTitlePart(*this, 16, "AT", kWhite, false);
        char t[8];
        FormatText(t, sizeof t, "%02u%02u", utc_ / 3600u, utc_ / 60u % 60u);
        datapages::ShowTitlePart(*this, 19, t, kGreen, true);
    } else {
        datapages::ShowTitle(*this, "POSITION MONITOR", kWhite);
    }
    static const char kLines[12][25] = {"FMGEC1", "", "FMGEC2", "", "GPIRS", "", "MIX IRS", "",
                                        " IRS1    IRS2    IRS3   ", "", "", ""};
    ShowPageLines(*this, kLines, kWhite);
    Write(5, 0, frozen_ ? "{UNFREEZE" : "{FREEZE", kWhite, true);
    ShowPositions();
    SetScratchPad(scratch);
    if (released_ && key == 6) {
        // A filled scratch pad refuses the key and leaves the freeze as it was.
        if (IsScratchPadEmpty()) frozen_ = frozen_ ? 0 : 1;
        else NotAllowed();
    }
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CPositionMonPage::ShowPositions() {
    char text[25];
    datapages::PositionText(text, sizeof text, latitude_, longitude_);
    // The FMGEC1, FMGEC2 and GPIRS rows share one text, made from the single FMS position.
    for (int r = 0; r < 3; ++r) Write(r, 0, text, kGreen, true);
    double lat = 0.0, lon = 0.0;
    if (irsmonitor::MixPosition(irs_, &lat, &lon)) {
        datapages::PositionText(text, sizeof text, lat, lon);
        Write(3, 0, text, kGreen, true);
    } else {
        Write(3, 0, "---- -----", kCyan, true);
    }
    // LonLat takes the longitude first, the reverse of the order PositionText is given.
    const LonLat fms{longitude_, latitude_};
    for (int i = 0; i < 3; ++i) {
        const int column = 8 * i;
        const FmsIrsRecord& r = irs_[i];
        // A NaN fails these tests too, so an unusable FMS position dashes all three distances
        // instead of reaching the great-circle call.
        const bool fmsOnEarth = latitude_ >= -90.0 && latitude_ <= 90.0 && longitude_ >= -180.0 && longitude_ <= 180.0;
        if (!irsmonitor::Counts(r) || !fmsOnEarth) {
            Write(4, column, "NAV", kGreen, true);
            Write(4, column + 4, "----", kCyan, true);
            continue;
        }
        const LonLat p{r.longitude, r.latitude};
        // Held to what fits the eight columns of an IRS.
        const double nm = Limit(0.0, GetGreatCircleDistance(&fms, &p) * kNmPerMetre, 99.9);
        // 185200 m is 100 nm and is held to 99.9; NAV 99.9 is then exactly eight characters, and
        // the next IRS starts right behind it.
        FormatText(text, sizeof text, "NAV %3.1f", nm);
        Write(4, column, text, kGreen, true);
    }
}
