// The IRS INIT page: status lines, reference and GPS positions, the
// alignment on the reference.
#include "CIrsInitPage.h"

#include <cmath>
#include <cstdio>

#include "BlockField.h"
#include "FmcSharedData.h"
#include "GpsArea.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
constexpr double kUnknown = 99.0;  // latitudes from 99 on are no position
// Lies beyond the 90 degrees a latitude can reach, so it marks an alignment position not yet
// given. It is still below kUnknown, so Known would accept it.
constexpr double kResetLatitude = 91.0;

// The finite test is needed beside the comparison, because minus infinity is also below 99.
bool Known(double latitude) { return std::isfinite(latitude) && latitude < kUnknown; }
}  // namespace

CIrsInitPage::CIrsInitPage()
    : CInitPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsInitPage $Revision: 1.0 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsInitPage.h $Revision: 1.0 $ ") {}

// Goes straight to the base page and not through CInitPage::ResetPage, so resetting this page
// leaves the tropopause, the cruise temperature and IrsAlignSent of the INIT page alone.
// Afterwards the alignment is armed with no confirmation pending.
void CIrsInitPage::ResetPage() {
    CMcduBasePage::ResetPage();
    referenceFound_ = 0;
    alignPrompt_ = 0;
    if (FmcSharedData* d = GetFmcData()) {
        d->AlignIrsRequest = 0;
        d->IrsAlignOnRef = 0;
        d->IrsInitState1[0] = d->IrsInitState1[1] = 0;  // confirm pending, reference adjusted
        d->IrsInitState0 = 1;                            // align armed
        d->IrsAlignLatitude = kResetLatitude;
        d->IrsAlignLongitude = 0.0;
    }
}

// The number is the one shown, counted from 1. Codes 1, 2 and 5 share one text, and a code outside
// 0 to 7 gives an empty line.
void CIrsInitPage::StatusText(char* out, int size, int number, int code) {
    const char* format;
    switch (code) {
        case 0: format = "IRS %d OFF"; break;
        case 1:
        case 2:
        case 5: format = "IRS %d ALIGNING ON ---"; break;
        case 3: format = "IRS %d ALIGNING ON REF"; break;
        case 4: format = "IRS %d ALIGNING ON GPS"; break;
        case 6: format = "IRS %d ALIGNED ON GPS"; break;
        case 7: format = "IRS %d ALIGNED ON REF"; break;
        default: format = nullptr; break;
    }
    if (format) std::snprintf(out, static_cast<std::size_t>(size), format, number);
    else CopyText(out, "", size);
}

// The outputs are written only on success, so a caller can preset them with an unknown position.
bool CIrsInitPage::GpsPosition(double* latitude, double* longitude) const {
    if (!Block()) return false;
    // GPS 1, else GPS 2: the first two receiver records.
    for (int i = 0; i < 2; ++i) {
        const std::size_t at = GpsArea::kOffset + offsetof(GpsArea, records) + sizeof(GpsRecord) * static_cast<std::size_t>(i);
        // A record that is not flagged valid, or whose position is unusable, passes the turn to
        // the second receiver.
        if (!GetField<std::uint8_t>(Block(), at + offsetof(GpsRecord, valid))) continue;
        const double lat = GetField<double>(Block(), at + offsetof(GpsRecord, latitude));
        const double lon = GetField<double>(Block(), at + offsetof(GpsRecord, longitude));
        if (!Known(lat) || !std::isfinite(lon)) continue;
        *latitude = lat;
        *longitude = lon;
        return true;
    }
    return false;
}

void CIrsInitPage::ShowIrsLines() {
    const FmcSharedData& d = *GetFmcData();
    for (int i = 0; i < 3; ++i) {
        const FmsIrsRecord& irs = d.FmsInput.irs[i];
        char text[32];
        StatusText(text, sizeof text, i + 1, static_cast<int>(irs.adirsWord));
        Write(2 + i, 2, text, kWhite, false, true);
        // Both coordinates must be usable for either to count, so the two halves of the line and
        // the slash between them change together.
        const bool known = Known(irs.latitude) && std::isfinite(irs.longitude);
        ShowLatitude(2 + i, 3, kGreen, irs.latitude, known);
        Write(2 + i, 11, "/", known ? kGreen : kWhite, true);
        ShowLongitude(2 + i, 12, kGreen, irs.longitude, known);
    }
}

// Draws the status of the three IRS, then, unless all of them are valid, the reference, the GPS
// position and the alignment on the reference. That alignment takes two separate presses of key
// 12. Like the INIT page it runs once per frame and returns the next page id.
int CIrsInitPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    const bool edge = previousNoKey_ && key != 0;
    const bool empty = ScratchEntryText(scratch)[0] == '\0';
    // Taken before Refresh, which can withdraw the pair when an airport is unknown; the drawing
    // below reads the flag again for that reason.
    const bool cityPair = d->FromTo.Valid != 0;
    // LSK 1L to 5R take nothing; 1L and 1R select the coordinate to adjust.
    if (edge && empty && key >= 1 && key <= 11 && key != 6 && !(cityPair && (key == 1 || key == 7))) NotAllowed();
    McduTextRecord t{};
    CopyText(t.Text, "IRS INIT", sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    static const char* const kLines[12] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, "<RETURN"};
    ShowPaddedLines(kLines, kWhite);
    Refresh();
    ShowIrsLines();
    SetScratchPad(scratch);
    int next = pageId;
    bool allNav = true;
    // One IRS that is not valid is enough to keep the reference and alignment part on the page.
    // With all three valid only the status lines and the return key remain.
    for (const FmsIrsRecord& irs : d->FmsInput.irs) allNav = allNav && irs.irsValid;
    if (!allNav) {
        const bool valid = d->FromTo.Valid != 0;
        const bool adjusted = d->IrsInitState1[1] != 0;
        Write(0, 7, "REFERENCE", kWhite, false, true);
        Write(0, 0, "LAT", kWhite, false, true);
        Write(0, 20, "LONG", kWhite, false, true);
        // After a fine adjustment the reference is no longer the position of the origin, so dashes
        // replace its name.
        if (adjusted || !valid) Write(0, 10, "----", kWhite, true);
        else Write(0, 10, d->Origin, kGreen, true);
        const bool reference = valid && Known(d->RefLatitude.Value);
        ShowLatitude(0, 0, kCyan, d->RefLatitude.Value, reference);
        ShowLongitude(0, 15, kCyan, d->RefLongitude.Value, reference);
        Write(1, 6, "GPS POSITION", kWhite, false, true);
        Write(1, 0, "LAT", kWhite, false, true);
        Write(1, 20, "LONG", kWhite, false, true);
        double gpsLatitude = kUnknown, gpsLongitude = 0.0;
        const bool gps = GpsPosition(&gpsLatitude, &gpsLongitude);
        ShowLatitude(1, 0, kGreen, gpsLatitude, gps);
        ShowLongitude(1, 15, kGreen, gpsLongitude, gps);
        if (valid) {
            alignPrompt_ = 1;
            // The key test is needed because FineAdjust also returns true when key 1 or 7 merely
            // selects a coordinate. A real move arms the alignment again, even after one was
            // already sent.
            if (FineAdjust(edge ? key : 0, 0, 1, 7, &d->RefLatitude.Value, &d->RefLongitude.Value) &&
                (key == 13 || key == 14)) {
                d->IrsInitState0 = 1;
                d->IrsInitState1[1] = 1;
            }
            if (d->IrsInitState0) {
                if (d->IrsInitState1[0]) Write(5, 10, "CONFIRM ALIGN*", kAmber, true);
                else Write(5, 11, "ALIGN ON REF>", kCyan, true);
            }
        } else {
            alignPrompt_ = 0;
            // Without a city pair the reference follows the first IRS with a usable position,
            // renewed every frame. If IRS 1 has none and IRS 2 has one, IRS 2 supplies it. The
            // adjusted mark and a pending confirmation are dropped, since they belonged to another
            // reference.
            for (const FmsIrsRecord& irs : d->FmsInput.irs) {
                if (!Known(irs.latitude) || !std::isfinite(irs.longitude)) continue;
                d->RefLatitude.Value = irs.latitude;
                d->RefLongitude.Value = irs.longitude;
                d->RefLatitude.Valid = d->RefLongitude.Valid = 1;
                d->IrsInitState0 = 1;
                d->IrsInitState1[0] = d->IrsInitState1[1] = 0;
                referenceFound_ = 1;
                break;
            }
        }
        // The first press only asks for confirmation; the second hands the reference over and
        // disarms the alignment, which also hides the prompt. Because a press counts only on its
        // edge, holding the key cannot confirm by itself.
        if (edge && key == 12 && d->IrsInitState0 && valid) {
            if (!d->IrsInitState1[0]) {
                d->IrsInitState1[0] = 1;
            } else {
                d->IrsAlignOnRef = 1;
                // The position is copied at the moment of confirmation, so later adjustments of
                // the reference do not alter the alignment already requested.
                d->IrsAlignLatitude = d->RefLatitude.Value;
                d->IrsAlignLongitude = d->RefLongitude.Value;
                d->IrsInitState0 = 0;
                d->IrsInitState1[0] = 0;
            }
        }
    }
    // Stands outside the block above, so the return key works whatever the state of the IRS.
    if (edge && key == 6) next = kReturnPage;
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}
