// Route and airport services of the base page: the INIT FROM/TO check, a new
// destination, the alternate, the pilot-waypoint counters, true-to-magnetic
// conversion, the pending ILS set, the family test and the file-page flag.
#include <cmath>
#include <cstring>

#include "AirportManager.h"
#include "BlockField.h"
#include "CMcduBasePage.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "McduScreenBlock.h"
#include "NavGeogFcns.h"
#include "OptionFields.h"
#include "TextFunctions.h"

// Connects the page to the airport data base, the route manager and the shared FMC data. Entries
// are looked up first, and the results are stored in the shared data or passed on to the route.
// The waypoint counters are static, so all page objects draw from one number series. Missing data,
// route or screen block makes the methods return early or skip that part of the work.
WaypointCounters CMcduBasePage::counters_ = {0, 0, 0, 0, 0};

namespace {
// The counter of a kind; null for kind 2 and unknown kinds.
std::int32_t* Counter(WaypointCounters& c, int kind) {
    // The pointer leads into the caller's struct, so NextWaypointNumber can count up through it.
    switch (kind) {
        case 0: return &c.LatLong;
        case 1: return &c.PlaceBearingDistance;
        case 3: return &c.PlaceDistanceCrossing;
        case 4: return &c.PlaceDistance;
        case 5: return &c.Fifth;
        default: return nullptr;
    }
}

int Octant(double refLatitude, double refLongitude, double latitude, double longitude) {
    const bool north = latitude >= refLatitude;
    const bool east = longitude >= refLongitude;
    // Octants run clockwise from north at 0, with the diagonals odd: 1 north-east, 3 south-east, 5
    // south-west, 7 north-west.
    int octant = north ? (east ? 1 : 7) : (east ? 3 : 5);
    if (std::fabs(latitude - refLatitude) < 2.0) octant = east ? 2 : 6;
    // Runs last and so wins when both differences are under 2 degrees, giving 0 or 4. From 48 N 2
    // E, a destination at 49 N 10 E differs by 1 degree in latitude and 8 in longitude, so it
    // stays at 2, east.
    if (std::fabs(longitude - refLongitude) < 2.0) octant = north ? 0 : 4;
    return octant;
}
}  // namespace

void CMcduBasePage::CheckFromTo() {
    if (!fmcData_) return;
    FmcSharedData& d = *fmcData_;
    // Both comparisons must come before the copies below, which overwrite the remembered pair. An
    // unchanged pair then returns early, so lookups and messages are not repeated on each call.
    const bool sameOrigin = EqualIgnoringBlanks(d.Origin, d.CheckedOrigin);
    const bool sameDestination = EqualIgnoringBlanks(d.Destination, d.CheckedDestination);
    CopyText(d.CheckedOrigin, d.Origin, sizeof d.CheckedOrigin);
    CopyText(d.CheckedDestination, d.Destination, sizeof d.CheckedDestination);
    if (sameOrigin && sameDestination) return;
    if (!d.FromTo.Valid) {
        d.OriginDestinationValid = 0;
        return;
    }
    AirportRecord origin{}, destination{};
    const bool haveOrigin = airportDb_ && airportDb_->GetAirportInfo(d.Origin, &origin);
    const bool haveDestination = airportDb_ && airportDb_->GetAirportInfo(d.Destination, &destination);
    char text[40];
    if (haveOrigin) {
        d.RefLatitude.Value = origin.latitude;
        d.RefLongitude.Value = origin.longitude;
        d.RefLatitude.Valid = d.RefLongitude.Valid = 1;
        d.OriginElevation = origin.elevation;
    } else {
        FormatText(text, sizeof text, "%s NOT IN DATA BASE", d.Origin);
        ShowTypeIMessage(text);
        d.AlignIrsRequest = 0;
        SetAnnunciator(1, 1);
        d.CoRoute.Valid = 0;
        SetHelpText("Airport is not in the data base of this version of the Ventaro Navelle");
    }
    if (!haveDestination) {
        FormatText(text, sizeof text, "%s NOT IN DATA BASE", d.Destination);
        ShowTypeIMessage(text);
        d.AlignIrsRequest = 0;
        SetAnnunciator(1, 1);
        d.CoRoute.Valid = 0;
    }
    d.OriginDestinationValid = 1;
    d.OriginIndex = airportDb_ ? airportDb_->FindAirportIndex(d.Origin) : 0;
    d.DestinationIndex = airportDb_ ? airportDb_->FindAirportIndex(d.Destination) : 0;
    if (haveDestination) {
        // LonLat takes longitude first, while Octant below takes latitude first; swapping them
        // would compile without complaint.
        const LonLat reference{d.RefLongitude.Value, d.RefLatitude.Value};
        const LonLat to{destination.longitude, destination.latitude};
        d.OriginDestinationDistance = GetGreatCircleDistance2(&reference, &to);
        d.DestinationElevation = destination.elevation;
        d.RouteOctant = Octant(d.RefLatitude.Value, d.RefLongitude.Value, destination.latitude, destination.longitude);
    }
}

// Both lookups come before the route is changed, so an unknown airport leaves the route and the
// revision as they were. Indices start at 1, and anything lower means not found.
bool CMcduBasePage::NewDestinationEntry(const char* ident) {
    if (!ident || !*ident || !fmcData_ || !route_) return false;
    const int index = GetAirport(ident);
    if (index < 1) {
        ShowTypeIMessage("NOT IN DATA BASE");
        return false;
    }
    AirportRecord airport{};
    if (!airportDb_ || !airportDb_->GetAirportRecord(index, &airport)) {
        LogFormat("CMcduBasePage::NewDestinationEntry->Could acquire Airport dat for %d", index);
        return false;
    }
    const double distance = GetDistanceFromPresentPosition(airport.latitude, airport.longitude);
    FmcSharedData& d = *fmcData_;
    d.Revision.WaypointId = route_->InsertDiscontinuityAt(d.RevisionSlot + 1, false);
    CopyText(d.Revision.Ident, ident, sizeof d.Revision.Ident);
    d.Revision.AirportIndex = index;
    d.Revision.Pending = 1;
    // The discontinuity goes in one slot after RevisionSlot and the new destination one after
    // that: with RevisionSlot 4 they are 5 and 6.
    d.Revision.Slot = d.RevisionSlot + 2;
    // The limits keep the value inside the 32-bit range before the cast, which drops the fraction:
    // 123.9 becomes 123.
    d.Revision.DistanceNm = static_cast<std::int32_t>(Limit(-1e9, distance * kNmPerMetre, 1e9));
    d.Revision.Latitude = airport.latitude;
    d.Revision.Longitude = airport.longitude;
    d.Revision.Elevation = airport.elevation;
    return true;
}

// Does nothing unless an alternate exists. Enabled is set after the route has been given its new
// destination.
bool CMcduBasePage::EnableAlternate(int slot) {
    if (!fmcData_ || !fmcData_->Alternate.Exists || !route_) return false;
    route_->SetNewDestination(slot);
    fmcData_->Alternate.Enabled = 1;
    return true;
}

void CMcduBasePage::ClearAlternate() {
    if (!fmcData_) return;
    AlternateData& a = fmcData_->Alternate;
    // Resets every field first, so the texts and the Cleared mark must be set after it. The data
    // is cleared even when there is no route to update.
    a = AlternateData{};
    CopyText(a.Selected.Ident, "NONE", sizeof a.Selected.Ident);
    CopyText(a.SecondText, " ", sizeof a.SecondText);
    a.Cleared = 1;
    if (!route_) return;
    // The old destination leaves before the new one goes in, and the legs are updated last so that
    // they reflect both changes.
    route_->RemoveOldDestination();
    route_->InsertNewDestination();
    route_->UpdateAllLegs();
}

// ---- Pilot-defined waypoint counters -----------------------------------------------------------------

void CMcduBasePage::ResetWaypointCounters() { counters_ = WaypointCounters{0, 0, 0, 0, 0}; }

// Each counter is limited to 0 to kMaxCounter on its own, so one bad value does not spoil the
// others.
void CMcduBasePage::SetWaypointCounters(const WaypointCounters& c) {
    counters_.LatLong = LimitInt(0, c.LatLong, kMaxCounter);
    counters_.PlaceBearingDistance = LimitInt(0, c.PlaceBearingDistance, kMaxCounter);
    counters_.PlaceDistanceCrossing = LimitInt(0, c.PlaceDistanceCrossing, kMaxCounter);
    counters_.PlaceDistance = LimitInt(0, c.PlaceDistance, kMaxCounter);
    counters_.Fifth = LimitInt(0, c.Fifth, kMaxCounter);
}

// Counts up before returning, so the first number after a reset is 1. A result of 0 means no
// number: the kind has no counter, or its counter has reached kMaxNumber and stays there.
int CMcduBasePage::NextWaypointNumber(int kind) {
    std::int32_t* counter = Counter(counters_, kind);
    if (!counter || *counter >= kMaxNumber) return 0;
    return ++*counter;
}

// ---- Magnetic bearings, ILS, fit, file page ---------------------------------------------------------------

double CMcduBasePage::ToMagneticBearing(const char* ident, double trueBearing, double latitude, double longitude) {
    lastVariation_ = 0.0;
    // The start value lies outside the range accepted below, so a missing ident, data base or
    // airport falls through to the magnetic model.
    double variation = -999.9;
    if (ident && airportDb_) {
        const int index = airportDb_->FindAirportIndex(ident);
        if (index > 0) variation = airportDb_->GetMagneticVariation(index);
    }
    if (!(variation >= -99.0 && variation < 99.0)) {
        variation = magneticModel_.GetMagVar(latitude, longitude);
        // Only a variation from the model is remembered; when the airport supplied it,
        // lastVariation_ stays 0.
        lastVariation_ = variation;
    }
    // East variation is positive and is subtracted: 90 true with 10 gives 80. A bearing of 5 with
    // 10 gives -5, hence the normalising.
    return Normalise360(trueBearing - variation);
}

void CMcduBasePage::SetPendingIls(const IlsTuning& ils) {
    if (fmcData_) fmcData_->PendingIls = ils;
}

void CMcduBasePage::ClearPendingIls() {
    if (fmcData_) fmcData_->PendingIls = IlsTuning{};
}

bool CMcduBasePage::IsZ15FamilyFit() const {
    if (!block_) return false;
    // The field is read from the raw block by offset, so the offset of the area and that of the
    // member must be added.
    const std::int32_t fit = GetField<std::int32_t>(block_, OptionFieldArea::kOffset + offsetof(OptionFieldArea, aircraft));
    return fit == 10 || fit == 11 || fit == 13;
}

void CMcduBasePage::SetFilePageFlag(int side, int value) {
    // side indexes a two-element array, so anything but 0 and 1 is ignored. The value is stored in
    // one byte, so 256 would become 0.
    if (!block_ || side < 0 || side > 1) return;
    GenericBlock::AreaAt<McduScreenArea>(block_)->side[side].filePageFlag = static_cast<std::uint8_t>(value);
}
