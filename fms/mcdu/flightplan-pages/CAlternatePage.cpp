// The ALTERNATE page: the INIT alternate measured from the destination and
// inserted as the alternate route.
#include "CAlternatePage.h"

#include <cmath>
#include <cstring>

#include "AirportManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Takes the alternate ident entered on INIT through lookup, measurement and insertion into the
// route. Process runs once per cycle and compares the INIT ident with the one last shown; a
// difference refreshes the destination and clears inserted_. On the next cycle with no key
// pressed, InsertNamedAlternate makes one attempt through EnterOtherAlternate and PerformInsert.
// The working data sits in the shared Alternate block, where record kOtherRecord holds the airport
// looked up and record 0 the one inserted.
constexpr double kDegreesPerRadian = 57.29577951308232;
}  // namespace

CAlternatePage::CAlternatePage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7038 AlternatePage $Revision: 1.4 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7036 AlternatePage.h $Revision: 1.1 $ ") {}

// Asks the route manager afresh instead of reusing destination_, so GetTrack and GetDistance
// measure from the destination the route has now. An empty ident counts as no destination even
// when the route manager reports success.
bool CAlternatePage::ReadDestination() {
    return Route() && Route()->GetDestinationWayPointInfo2(&destination_) && destination_.ident[0];
}

void CAlternatePage::ReInitialiset() {
    FmcSharedData* d = GetFmcData();
    if (!d) return;
    d->Alternate.PageState = 1;
    if (ReadDestination()) CopyText(d->Alternate.DestinationIdent, destination_.ident, 5);
    else LogText("CAlternatePage::ReInitialiset->No Destination available ");
}

void CAlternatePage::RefreshDestination() {
    AlternateData& a = GetFmcData()->Alternate;
    if (ReadDestination()) CopyText(a.DestinationIdent, destination_.ident, sizeof a.DestinationIdent);
    else a.DestinationIdent[0] = '\0';
    // This copy makes the comparison in Process come out equal on the next cycle. Without it the
    // refresh would repeat and clear inserted_ each time, and the insertion would run again and
    // again.
    CopyText(a.ShownIdent, GetFmcData()->Altn.Text, sizeof a.ShownIdent);
}

int CAlternatePage::Process(int key, const char* scratch, int pageId, int previousPageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    (void)scratch;
    // Only these four pages are remembered as the way back. Coming from another one, such as the
    // company route page 70, leaves returnPage_ as it was, so 6L still leads to where the visit
    // began.
    if (previousPageId == 2 || previousPageId == 36 || previousPageId == 76 || previousPageId == 96)
        returnPage_ = previousPageId;
    AlternateData& a = d->Alternate;
    if (!a.Initialised) {
        ReInitialiset();
        a.Initialised = 1;
    }
    char entered[sizeof a.ShownIdent];
    CopyText(entered, d->Altn.Text, sizeof entered);
    // Blanks are ignored, so a change in padding alone does not set off a new insertion.
    if (!EqualIgnoringBlanks(entered, a.ShownIdent)) {
        RefreshDestination();
        inserted_ = 0;
    }
    char title[25];
    FormatText(title, sizeof title, "%.4s/%.4s", a.DestinationIdent, entered);
    McduTextRecord t{};
    CopyText(t.Text, title, sizeof t.Text);
    t.Colour = kCyan;
    t.LargeFont = 1;
    SendTitle(t);
    static const char kBlank[12][25] = {};
    ShowPageLines(*this, kBlank, kWhite);
    if (key == 6) return returnPage_;
    if (key == 0) {
        Write(0, 0, "NONE", kGreen, true);
        ShowReturnPrompt();
        if (!inserted_) InsertNamedAlternate();
    }
    return pageId;
}

void CAlternatePage::InsertNamedAlternate() {
    AlternateData& a = GetFmcData()->Alternate;
    // Set before the lookup, so an ident that fails is tried once and its message is not sent
    // again every cycle. A changed INIT entry clears the flag.
    inserted_ = 1;
    // An ident the data base does not know leaves the route as it is.
    if (!EnterOtherAlternate(3, a.ShownIdent)) return;
    a.Selected = a.List[kOtherRecord];
    a.SelectedRecordIndex = kOtherRecord;
    PerformInsert();
}

bool CAlternatePage::ValidIndex(int index, const char* where) {
    if (index >= 0 && index < kRecords) return true;
    LogFormat("CAlternatePage::%s->BadIndex %d", where, index);
    return false;
}

bool CAlternatePage::EnterOtherAlternate(int key, const char* text) {
    AlternateData& a = GetFmcData()->Alternate;
    // Key 3 is the only one accepted, which is why InsertNamedAlternate passes 3 although no key
    // was pressed.
    if (key != 3 || !text || a.Count > 1) return false;
    // The count stops at 5, which is enough to tell a four-character ident from a longer one.
    const std::size_t length = strnlen(text, 5);
    if (length == 0) {
        // An empty entry looks nothing up. It makes the airport already in record 6 the temporary
        // selection, and the false result keeps InsertNamedAlternate from inserting.
        SetTmpSelected(kOtherRecord);
        return false;
    }
    if (length != 4 || !AirportDb()) return false;
    char ident[5];
    CopyText(ident, text, sizeof ident);
    const int index = AirportDb()->FindAirportIndex(ident);
    // Usable airport indexes start at 1. SetTmpSelected applies the same test to recognise a
    // record without an airport.
    if (index < 1) {
        char message[25];
        FormatText(message, sizeof message, "%s NOT IN DATA BASE", ident);
        ShowTypeIMessage(message);
        return false;
    }
    AirportRecord airport{};
    if (!AirportDb()->GetAirportRecord(index, &airport)) {
        ShowTypeIMessage("DATA BASE ERROR");
        return false;
    }
    AlternateAirport& r = a.List[kOtherRecord];
    r.Index = index;
    CopyText(r.Ident, airport.ident, sizeof r.Ident);
    r.Latitude = airport.latitude;
    r.Longitude = airport.longitude;
    r.Elevation = airport.elevation;
    r.Selection = 1;
    // The order matters: GetTrack and GetDistance read the airport back through the Index stored
    // above, and GetExtra multiplies the Distance that GetDistance has just stored.
    GetTrack(kOtherRecord);
    GetDistance(kOtherRecord);
    GetExtra(kOtherRecord);
    return true;
}

void CAlternatePage::SetTmpSelected(int index) {
    if (!ValidIndex(index, "SetTmpSelected")) return;
    AlternateData& a = GetFmcData()->Alternate;
    AlternateAirport& r = a.List[index];
    if (r.Index < 1) {
        LogFormat("CAlternatePage::SetTmpSelected->No Altnt Airport for this Index %d", index);
        return;
    }
    // The selection in force is saved before the lines below overwrite it.
    a.PreviousIndex = a.SelectedIndex;
    a.Backup = a.Selected;
    a.BackupIndex = a.SelectedRecordIndex;
    a.SelectedIndex = index;
    CopyText(a.ShownIdent, r.Ident, sizeof a.ShownIdent);
    // Cleared before the record is copied to Selected, so the list entry and the copy agree.
    r.Selection = 0;
    a.PageState = 3;
    a.Selected = r;
    a.SelectedRecordIndex = index;
}

void CAlternatePage::GetTrack(int index) {
    if (!ValidIndex(index, "GetTrack")) return;
    AlternateAirport& r = GetFmcData()->Alternate.List[index];
    AirportRecord airport{};
    if (!AirportDb() || !AirportDb()->GetAirportRecord(r.Index, &airport) || !ReadDestination()) {
        LogFormat("CAlternatePage::GetTrack->Cant Find Airport for index %d", r.Index);
        return;
    }
    // The course the alternate leg starts on, at the destination: the
    // reciprocal of the great circle from the alternate as it arrives there
    // (the course from the destination would be measured at the alternate).
    const LonLat destination{destination_.longitude, destination_.latitude};
    const LonLat alternate{airport.longitude, airport.latitude};
    // An arrival course of 250 degrees gives 430, which normalises to a track of 70. The limit and
    // the cast leave a whole number from 0 to 359.
    const double track = Normalise360(GetCourseRad(&alternate, &destination, 0) * kDegreesPerRadian + 180.0);
    r.Track = static_cast<std::int32_t>(Limit(0.0, track, 359.999));
}

void CAlternatePage::GetDistance(int index) {
    if (!ValidIndex(index, "GetTrack")) return;
    AlternateAirport& r = GetFmcData()->Alternate.List[index];
    AirportRecord airport{};
    if (!AirportDb() || !AirportDb()->GetAirportRecord(r.Index, &airport) || !ReadDestination()) {
        LogFormat("CAlternatePage::GetDistance->Cant Find Airport for index %d", r.Index);
        return;
    }
    const LonLat from{destination_.longitude, destination_.latitude};
    const LonLat to{airport.longitude, airport.latitude};
    // Held within 0 to 20000 NM before the cast drops the fraction, so 123.9 NM is stored as 123.
    r.Distance = static_cast<std::int32_t>(Limit(0.0, GetGreatCircleDistance(&to, &from) * kNmPerMetre, 20000.0));
}

void CAlternatePage::GetExtra(int index) {
    if (!ValidIndex(index, "GetExtra")) return;
    AlternateAirport& r = GetFmcData()->Alternate.List[index];
    // Works on the whole miles already stored: 120 NM gives 4200 kg.
    r.Extra = kExtraPerNm * r.Distance;
}

void CAlternatePage::PerformInsert() {
    static const char kLine[] = "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++";
    LogText(kLine);
    LogText("CAlternatePage::PerformInsert->Starting Addition of the Selected Alternate");
    LogText(kLine);
    CRouteManager& route = *Route();
    // The old alternate route goes before the new one is built: first its origin, then the
    // alternate's waypoint, whose slot AddAltnEndOf needs.
    route.DeleteAlternateRoute();
    route.InsertAlternateOrigin();
    const int slot = route.AddAlnernateWayPoint();
    route.AddAltnEndOf(slot);
    AlternateData& a = GetFmcData()->Alternate;
    a.Exists = 1;
    a.PageState = 2;
    a.SelectedIndex = 0;
    // Record 0 takes its ident from the shown text and its index and position from record 6.
    // Track, distance and extra are zeroed here; the measured values remain in record 6.
    AlternateAirport& first = a.List[0];
    CopyText(first.Ident, a.ShownIdent, sizeof first.Ident);
    first.Selection = 0;
    first.Track = 0;
    first.Extra = 0.0;
    first.Distance = 0;
    first.Index = a.List[kOtherRecord].Index;
    first.Latitude = a.List[kOtherRecord].Latitude;
    first.Longitude = a.List[kOtherRecord].Longitude;
    first.Elevation = a.List[kOtherRecord].Elevation;
}
