// The DUPLICATE NAMES page: the candidate list sorted by distance and the choice.
#include "CChooseNavAidPage.h"

#include <cmath>
#include <cstdio>

#include "FiniteField.h"
#include "FmcSharedData.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

using namespace mcducolour;

namespace {
// Lies below -90, so an unused entry fails the latitude test made before a row is drawn.
constexpr double kEmptyLatitude = -99.0;
// In metres, and well beyond half the Earth's circumference (about 2.0e7), so an entry with no
// usable distance sorts behind the real ones.
constexpr double kFarAway = 1.0e8;
#define BLANK24 "                        "
const char kBlankLines[12][25] = {BLANK24, BLANK24, BLANK24, BLANK24, BLANK24, BLANK24,
                                  BLANK24, BLANK24, BLANK24, BLANK24, BLANK24, BLANK24};
#undef BLANK24
}  // namespace

CChooseNavAidPage::CChooseNavAidPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ChooseNavAidPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 ChooseNavAidPage.h $Revision: 1.0 $ ") {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = 21;
    entryTypes_[5] = 8;
}

// A latitude of -90 or below marks the reference as absent, as does a non-finite coordinate.
// Clearing listBuilt_ makes the next Process read and sort the candidates again.
void CChooseNavAidPage::SetReference(double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) {
        referenceValid_ = 0;
    } else {
        referenceLatitude_ = latitude;
        referenceLongitude_ = longitude;
        referenceValid_ = latitude > -90.0 ? 1 : 0;
    }
    listBuilt_ = 0;
}

// Gathers the readable candidates into work_, then copies them by rising distance into sorted_.
// The array passed in must hold kCandidates entries: negative ones are skipped rather than ending
// the list, so gaps are allowed.
void CChooseNavAidPage::BuildList(WayPointManager* navAids, const std::int32_t* candidates) {
    int count = 0;
    const LonLat reference{referenceLongitude_, referenceLatitude_};
    for (int i = 0; i < kCandidates; ++i) {
        work_[i] = Entry{};
        work_[i].index = -1;
        work_[i].order = -1;
        work_[i].record.latitude = kEmptyLatitude;
        sorted_[i] = work_[i];
    }
    for (int i = 0; i < kCandidates && candidates && navAids; ++i) {
        const int index = candidates[i];
        if (index < 0) continue;
        NavAid record{};
        // A record that cannot be read is dropped without advancing count, which keeps work_
        // packed from the front.
        if (!navAids->GetWayPointInfo(index, &record)) continue;
        Entry& e = work_[count];
        e.index = index;
        e.order = -1;
        e.record = record;
        const LonLat p{record.longitude, record.latitude};
        const double d = GetGreatCircleDistance(&reference, &p);
        // A NaN would make every comparison in the sort false, so it is replaced by a large finite
        // distance.
        e.distance = FiniteOr(d, kFarAway);
        ++count;
    }
    count = count < 0 ? 0 : (count > kCandidates ? kCandidates : count);
    // Selection sort in which a negative order marks an entry not yet placed. Equal distances keep
    // their incoming order: 300, 100, 100 get the orders 2, 0, 1. The best < 0 test accepts a
    // first entry even at kFarAway.
    for (int position = 0; position < count; ++position) {
        int best = -1;
        double smallest = kFarAway;
        for (int i = 0; i < count; ++i)
            if (work_[i].order < 0 && (best < 0 || work_[i].distance < smallest)) {
                best = i;
                smallest = work_[i].distance;
            }
        if (best < 0) break;
        work_[best].order = position;
        sorted_[position] = work_[best];
    }
    foundCount_ = count;
    // Later calls reuse the sorted list without reading the database, so a changed candidate array
    // is noticed only after SetReference.
    listBuilt_ = 1;
}

void CChooseNavAidPage::ShowRow(int row, const Entry& e) {
    char text[25];
    const bool fix = e.record.type == NavAid::kFix;
    CopyText(text, fix ? e.record.name : e.record.ident, 8);
    Write(row, 0, text, kCyan, true);
    const double lat = e.record.latitude, lon = e.record.longitude;
    // Degrees are truncated, not rounded, and the sign becomes the letter: -33.9 gives "33S/". A
    // NaN fails the comparison and takes the limit, so the cast to int stays defined.
    const int latDeg = static_cast<int>(std::fabs(lat) < 90.0 ? std::fabs(lat) : 90.0);
    const int lonDeg = static_cast<int>(std::fabs(lon) < 180.0 ? std::fabs(lon) : 180.0);
    std::snprintf(text, sizeof text, "%02d%c/", latDeg, lat < 0.0 ? 'S' : 'N');
    Write(row, 8, text, kGreen, true);
    std::snprintf(text, sizeof text, "%03d%c", lonDeg, lon < 0.0 ? 'W' : 'E');
    Write(row, 12, text, kGreen, true);
    // The frequency is held in hundredths: 11390 is shown as 113.90. Zero or an out-of-range
    // number leaves the column blank.
    if (e.record.frequency > 0 && e.record.frequency < 10000000) {
        std::snprintf(text, sizeof text, "%5.2f", e.record.frequency / 100.0);
        Write(row, 18, text, kGreen, true);
    }
    if (referenceValid_) {
        // The cap keeps the figure within the five columns before the "NM" heading. It goes on the
        // label line above the candidate's own row.
        const double nm = e.distance * kNmPerMetre;
        std::snprintf(text, sizeof text, "%5.0f", nm < 99999.0 ? nm : 99999.0);
        Write(row, 0, text, kGreen, false, true);
    }
}

// Returns a database index once a row is chosen. Those indexes are never negative, because
// BuildList drops such candidates, so they cannot be confused with kNone or kCancelled.
int CChooseNavAidPage::Process(int key, WayPointManager* navAids, const std::int32_t* candidates) {
    if (!listBuilt_) BuildList(navAids, candidates);
    // The list scrolls until its last candidate is on the fifth row; a list
    // of five or fewer does not scroll.
    const int lastFirst = foundCount_ > kRows ? foundCount_ - kRows : 0;
    // The step is taken first and limited afterwards. With 12 candidates lastFirst is 7, so the
    // last screen shows entries 7 to 11.
    if (key == 14) ++firstShown_;
    if (key == 13) --firstShown_;
    if (firstShown_ > lastFirst) firstShown_ = lastFirst;
    if (firstShown_ < 0) firstShown_ = 0;
    if (foundCount_ > kRows && GetFmcData()) GetFmcData()->ListScroll[GetSide() == 1 ? 1 : 0] = 1;
    // The map is set after scrolling and before drawing, so a line key picks the entry drawn on
    // that row in this same call.
    for (int r = 0; r < 5; ++r) rowMap_[r] = firstShown_ + r;

    McduTextRecord title{};
    CopyText(title.Text, "DUPLICATE NAMES", sizeof title.Text);
    title.Colour = kWhite;
    SendTitle(title);
    ShowLines(kBlankLines, kWhite);
    Write(0, 0, referenceValid_ ? "     NM  LAT/LONG  FREQ" : "         LAT/LONG  FREQ", kWhite, false, true);
    for (int r = 0; r < 5; ++r) {
        const int k = rowMap_[r];
        if (k >= 0 && k < kCandidates && sorted_[k].index >= 0 && sorted_[k].record.latitude >= -90.0)
            ShowRow(r, sorted_[k]);
    }
    Write(5, 0, "<RETURN               ", kWhite, true);
    // Holds the outcome of this call alone: 0 to 4 for the chosen row, 5 for RETURN, -1 otherwise.
    lastAction_ = -1;
    if (key >= 1 && key <= 5) {
        const int k = rowMap_[key - 1];
        if (k >= 0 && k < kCandidates && sorted_[k].index >= 0) {
            lastAction_ = key - 1;
            return sorted_[k].index;
        }
        // A key beside an empty row leaves the choice open.
        return kNone;
    }
    if (key == 6) {
        lastAction_ = 5;
        LogText("CChooseNavAidPage::Update->Selection Canceled");
        return kCancelled;
    }
    return kNone;
}
