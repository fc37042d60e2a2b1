// The IRS page: the selected IRS's copy, live or frozen.
#include "CIrsPage.h"

#include "BlockField.h"
#include "DataPageText.h"
#include "FmcSharedData.h"
#include "IrsMonitor.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "TerrainOut.h"

using namespace mcducolour;

namespace {
// Shows one IRS out of a private copy of the three records, the FMS position and the clock. While
// the page is live, Process refreshes the copy before ShowValues draws it; key 6 sets frozen_,
// after which the copy and its time stand still while the selection can still move. The selection
// is kept in the shared data, so the choice made on CIrsMonPage and the steps made here are one
// and the same.
constexpr std::int32_t kTypes[12] = {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 20, 20};
constexpr std::size_t kMagneticVariation =
    TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation);
}  // namespace

CIrsPage::CIrsPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsPage.h $Revision: 1.1 $ ") {}

void CIrsPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = kTypes[i];
    isSetUp_ = 1;
}

void CIrsPage::ResetPage() {
    CMcduBasePage::ResetPage();
    frozen_ = 0;
}

int CIrsPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    if (!isSetUp_) SetUpKeys();
    // Arriving from another page drops the freeze, so the first frame copies live data.
    if (GetLastPageId() != pageId) frozen_ = 0;
    CheckEmptyLskPress(scratch, key, entryTypes_);
    // The index is shared and is used on kNames and irs_ below, so a value outside 0..2 falls back
    // to 0.
    if (d->SelectedIrs < 0 || d->SelectedIrs > 2) d->SelectedIrs = 0;
    const int irs = d->SelectedIrs;
    static const char* const kNames[3] = {"IRS L", "IRS R", "IRS C"};
    if (frozen_) {
        datapages::ShowTitle(*this, kNames[irs], kWhite, 6);
        datapages::ShowTitlePart(*this, 13, "AT", kWhite, false);
        char t[8];
        // utc_ is in seconds of the day: 45296 / 3600 is 12 and 45296 / 60 % 60 is 34, shown as
        // 1234.
        FormatText(t, sizeof t, "%02u%02u", utc_ / 3600u, utc_ / 60u % 60u);
        datapages::ShowTitlePart(*this, 16, t, kGreen, true);
    } else {
        datapages::ShowTitle(*this, kNames[irs], kWhite);
    }
    static const char kLines[12][25] = {"POSITION", "", "TTRK                  GS", "", "THDG                MHDG",
                                        "", "WIND         GPIRS ACCUR", "", "GPIRS POSITION", "",
                                        "               NEXT IRS>", ""};
    ShowPageLines(*this, kLines, kWhite);
    if (!frozen_) {
        // All three records are copied, not just the one shown, so stepping with key 12 on a
        // frozen page shows the others at the same moment.
        for (int i = 0; i < 3; ++i) irs_[i] = d->FmsInput.irs[i];
        latitude_ = d->FmsInput.latitude;
        longitude_ = d->FmsInput.longitude;
        utc_ = d->FmsInput.clockTime % 86400u;
        Write(5, 0, "{FREEZE", kWhite, true);
    }
    ShowValues(irs);
    SetScratchPad(scratch);
    if (released_ && key == 12) {
        // Steps 0, 1, 2 and back to 0; this frame is already drawn, so the new IRS appears on the
        // next one.
        d->SelectedIrs = (irs + 1) % 3;
        if (!IsScratchPadEmpty()) SetScratchPadStateKeep();
    } else if (released_ && key == 6) {
        if (IsScratchPadEmpty()) frozen_ = 1;
        else NotAllowed();
    }
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CIrsPage::ShowValues(int irs) {
    const FmsIrsRecord& r = irs_[irs];
    const bool valid = irsmonitor::DataValid(r);
    const bool position = valid && irsmonitor::PositionValid(r);
    char text[25];
    datapages::PositionText(text, sizeof text, r.latitude, r.longitude);
    if (position) Write(0, 0, text, kGreen, true);
    else Write(0, 0, "------", kWhite, true);
    const int track = valid && r.trackValid ? irsmonitor::WholeDegrees360(r.track) : -1;
    if (track >= 0) {
        FormatText(text, sizeof text, "%03d", track);
        Write(1, 0, text, kGreen, true);
    } else {
        Write(1, 0, "---", kWhite, true);
    }
    // Tested in metres per second, before the conversion to knots. A NaN fails both comparisons,
    // so the cast to int gets a bounded value.
    if (valid && r.groundSpeed >= 0.0f && r.groundSpeed < 1000.0f) {
        FormatText(text, sizeof text, "%-3d", static_cast<int>(r.groundSpeed * kKnotsPerMetrePerSecond));
        Write(1, 21, text, kGreen, true);
    } else {
        Write(1, 21, "---", kWhite, true);
    }
    const int magnetic = valid ? irsmonitor::WholeDegrees360(r.heading) : -1;
    const double variation = GetFiniteField<double>(Block(), kMagneticVariation);
    if (magnetic >= 0) {
        // A variation outside -180..180 counts as 0. Magnetic 350 with variation 15 sums to 365,
        // that is 5 degrees true.
        const int trueHeading = irsmonitor::WholeDegrees360(
            Normalise180(static_cast<double>(magnetic) + (variation >= -180.0 && variation <= 180.0 ? variation : 0.0)));
        FormatText(text, sizeof text, "%03d", trueHeading < 0 ? 0 : trueHeading);
        Write(2, 0, text, kGreen, true);
        FormatText(text, sizeof text, "%03d", magnetic);
        Write(2, 21, text, kGreen, true);
    } else {
        Write(2, 0, "---", kWhite, true);
        Write(2, 21, "---", kWhite, true);
    }
    const float accuracy = r.figureOfMerit;
    // A NaN, a negative value or one of 99 and above shows as 99.99.
    FormatText(text, sizeof text, "%5.2f", accuracy >= 0.0f && accuracy < 99.0f ? accuracy : 99.99);
    Write(3, 15, text, kGreen, true);
    datapages::PositionText(text, sizeof text, latitude_, longitude_);
    // Dashed as well when the IRS has no valid position of its own, although the text comes from
    // the FMS position.
    if (position && text[0]) Write(4, 0, text, kGreen, true);
    else Write(4, 0, "------", kWhite, true);
}
