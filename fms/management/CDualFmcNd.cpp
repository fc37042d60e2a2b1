// CDualFmc: the navigation-display area. Every powered run sends the TO
// waypoint summary; one waypoint record of the active or the secondary plan
// goes out per two runs, and the rest by rotation slot: the lateral offset,
// the FROM/TO ids, the direct-to flag, the hold, the level-off marker, the
// PROG/FIX INFO records and the predicted and intercept points.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CDualFmc.h"
#include "CPhaseOfFlight.h"
#include "FiniteField.h"
#include "FmsNdBlock.h"
#include "FmsTargetBlock.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kKnotsPerMs = 1.94384;
constexpr double kNmPerMetre = 0.0005400722438832728;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kOffsetRange = 350000.0;      // m: beyond, the lateral offset keeps its value
constexpr double kPredictedPointHeight = 750.0;  // m above the destination
constexpr double kPredictedPointMinimum = 1000.0;  // m ahead
constexpr std::uint32_t kDirToHold = 50;  // frames the direct-to update flag is held
constexpr int kDisplayRecordCycle = 24;
constexpr int kSecondaryFlightPlanPage = 78;
// No valid position reaches 91 degrees of latitude or 181 of longitude, so this pair can stand for
// "no point" in the block without a separate flag.
constexpr float kNoLatitude = 91.0f;
constexpr float kNoLongitude = 181.0f;

// The values are compared directly with the type stored in a waypoint, so they must keep matching
// the route's numbering; renumbering one here would send a waypoint down the wrong branch of
// SendWaypointRecord.
enum WaypointType : int {
    kSid = 0, kHold = 1, kStar = 2, kDisc = 4, kRunway = 8, kRunwayEnd = 10, kTod = 13, kToc = 14, kStepUp = 16,
    kStepDown = 17, kTempHold = 18, kDbHold = 19, kTempDecel = 20, kHoldFix = 22, kDesDecel = 24, kClbAccel = 25,
    kEtp = 29, kLim = 31, kMissedApproachHold = 43,
};

// The clamp comes before the cast because converting an out-of-range double to an integer is
// undefined in C++. The fraction is dropped, not rounded: 359.9 becomes 359, and a negative value
// becomes 0.
std::uint16_t Truncated16(double v) { return static_cast<std::uint16_t>(Limit(0.0, FiniteOr(v, 0.0), 65535.0)); }

// The display records the PROG and FIX INFO pages keep for the display.
bool IsSentDisplayRecord(int n) { return n == 1 || n == 2 || n == 5 || n == 6 || n == 7 || n == 9 || n == 10 || n == 11; }

// Picks one of three marks by the remembered constraint kind. The grouping is the one
// SendWaypointRecord uses for its signs: 2, 8 and 13 are the '+' kinds, 4, 10 and 15 the '-'
// kinds, and 3, 9 and 14 the plain ones. A null character tells the caller to leave the text as it
// is.
char UnableMarker(int remembered, const char marks[3]) {
    switch (remembered) {
        case 2: case 8: case 13: return marks[0];
        case 3: case 9: case 14: return marks[1];
        case 4: case 10: case 15: return marks[2];
        default: return '\0';
    }
}
}  // namespace

// Writes an altitude given in metres as feet up to the transition altitude and as a flight level
// above it. With a transition altitude of 5000 ft, 1000 m gives 3281 in a six-wide field, while
// 3048 m gives 10000 ft and so FL100. The first character is always the marker, which
// SendWaypointRecord may overwrite afterwards.
void CDualFmc::FormatNdAltitude(char* out, int size, char sign, double altitude) const {
    if (!out || size <= 0) return;
    const FmsInputBlock& in = active_->data.FmsInput;
    char marker = sign;
    // The caller's sign survives only with VNAV engaged and afcsStatus1 zero. Otherwise '+', '-'
    // and anything else turn into '^', '&' and '!', so the first character carries both the
    // constraint sense and the guidance state.
    if (!(in.vnavEngaged && !in.afcsStatus1)) marker = sign == '+' ? '^' : sign == '-' ? '&' : '!';
    // The half foot makes the later integer cast round positive values to the nearest foot, and
    // the limits keep that cast within the range of an int.
    const double feet = Limit(-1.0e7, FiniteOr(altitude, 0.0) * kFeetPerMetre + 0.5, 1.0e7);
    const double transition = FiniteOr(active_->data.TransitionAltitude, 0.0) * kFeetPerMetre;
    char text[32];
    if (feet <= transition) std::snprintf(text, sizeof text, "%c% 6d", marker, static_cast<int>(feet));
    else std::snprintf(text, sizeof text, "%cFL%03d", marker, static_cast<int>(feet) / 100);
    CopyText(out, text, size);
}

// One argument carries either a Mach number or a speed in m/s: values up to 1.0 are taken as Mach.
// So 0.78 is shown as .78, and 128.6 m/s becomes 250 knots. Zero means no speed and gives dashes
// without a marker; negative input is clamped to zero and ends the same way.
void CDualFmc::FormatNdSpeed(char* out, int size, double speed) const {
    if (!out || size <= 0) return;
    const char marker = active_->data.FmsInput.fcuSpeedManaged ? ' ' : '!';
    const double v = Limit(0.0, FiniteOr(speed, 0.0), 1.0e5);
    char text[32];
    if (v == 0.0) std::snprintf(text, sizeof text, "---");
    else if (v <= 1.0) std::snprintf(text, sizeof text, "%c.%2d", marker, static_cast<int>(v * 100.0));
    else std::snprintf(text, sizeof text, "%c%03d", marker, static_cast<int>(v * kKnotsPerMs + 0.5));
    CopyText(out, text, size);
}

// The null test on the block here also covers the Send methods called below, which use NdBlock()
// without testing it, so they should be reached only through this method.
void CDualFmc::FmsToHsi(int slot) {
    FmsNdBlock* nd = NdBlock();
    if (!nd) return;
    SendToSummary();
    const int nA = active_->route.GetNumberOfWayPoints();
    const int n = nA + secondary_->route.GetNumberOfWayPoints();
    // The index moves on every second run and takes the values 0 to n inclusive. With three active
    // and two secondary waypoints n is 5, so a full sweep has six positions and lasts twelve runs.
    // Position n lies one past the last secondary waypoint.
    if (++ndHalf_ >= 2) {
        ndHalf_ = 0;
        if (++ndIndex_ > n) ndIndex_ = 0;
    }
    // Catches a plan that got shorter on a run where the index did not advance. If n drops from 5
    // to 2 while the index is 4, the sweep restarts at 0 instead of asking for a waypoint that is
    // gone.
    if (ndIndex_ > n) ndIndex_ = 0;
    // A change of the active route is announced only when the sweep is at its first record. A
    // change in mid-sweep waits for the restart, so the later records of a sweep do not switch
    // counter halfway through. Edits of the secondary plan alone do not raise the counter.
    if (ndIndex_ == 0 && active_->route.GetRouteUpdateCount() != ndRouteUpdateCount_) {
        ndRouteUpdateCount_ = active_->route.GetRouteUpdateCount();
        ++nd->routeChangeCounter;
    }
    nd->waypointCount = static_cast<std::uint16_t>(n);
    SendWaypointRecord(ndIndex_, nA);
    nd->firstPair[0] = BlockFloat(active_->performance.GetPointLatitude(0));
    nd->firstPair[1] = BlockFloat(active_->performance.GetPointLongitude(0));
    nd->secondPair[0] = BlockFloat(active_->performance.GetPointLatitude(1));
    nd->secondPair[1] = BlockFloat(active_->performance.GetPointLongitude(1));
    nd->firstPairValid = nd->secondPairValid = 0;
    // The slot decides how often a group is refreshed. The direct-to hold and the display record
    // counter advance only when their slot runs, so moving a call to another slot also changes its
    // timing.
    switch (slot) {
        case 0:
        case 1:
            SendLateralOffset();
            SendFromToIds();
            SendDirToUpdate();
            SendHoldState();
            SendLevelOffMarker();
            SendPageFlag(0);
            break;
        case 2: SendDisplayRecord(); break;
        case 3:
        case 4:
            SendPredictedPoint();
            SendDescentIntercept();
            SendPageFlag(1);
            SendFigureOfMerit();
            break;
        default:
            SendLateralOffset();
            SendFromToIds();
            SendDirToUpdate();
            SendPredictedPoint();
            break;
    }
}

void CDualFmc::SendToSummary() {
    FmsNdBlock* nd = NdBlock();
    CRouteManager& route = active_->route;
    waypoint to{}, from{};
    // Without both a TO and a FROM waypoint the block keeps the summary of the previous run.
    if (!route.GetToWayPointInfo(&to) || !route.GetFromWayPointInfo(&from)) return;
    const FmsInputBlock& in = active_->data.FmsInput;
    nd->trueNorth = in.trueNorthSelected;
    nd->toUniqueId = to.uniqueId;
    // A discontinuity has no position to fly to, so the present-position label, dashes and zeros
    // replace the TO data. The formatters are still called, which keeps the altitude marker
    // current and turns the zero speed into dashes.
    if (to.type == kDisc) {
        CopyText(nd->toIdent, "PPOS", sizeof nd->toIdent);
        CopyText(nd->toEta, "----", sizeof nd->toEta);
        nd->toCourse = 0;
        nd->toDistance = 0;
        FormatNdAltitude(nd->toAltitude, sizeof nd->toAltitude, ' ', 0.0);
        FormatNdSpeed(nd->toSpeed, sizeof nd->toSpeed, 0.0);
        return;
    }
    CopyText(nd->toIdent, to.ident, sizeof nd->toIdent);
    // One character longer than the source field, leaving room for a terminator when the text
    // fills it.
    char eta[sizeof to.etaText + 1];
    CopyText(eta, to.etaText, sizeof eta);
    CopyText(nd->toEta, eta, sizeof nd->toEta);
    // The course of the leg towards TO is stored with the waypoint the leg starts from, hence FROM
    // and not TO.
    double course = FiniteOr(from.course, 0.0);
    if (!in.trueNorthSelected) {
        // Magnetic variation is subtracted from the true course. A course of 5 with a variation of
        // 10 gives -5, which has to be normalised to 355 first, because Truncated16 would clamp
        // the negative value to 0.
        const CWayPoint* w = route.AcquireWayPoint(from.uniqueId);
        course -= w ? FiniteOr(w->GetMagneticVariation(), 0.0) : 0.0;
    }
    nd->toCourse = Truncated16(Normalise360(course));
    // Sent in tenths of a nautical mile: 18520 m gives 100, which stands for 10.0 NM.
    nd->toDistance = Truncated16(route.GetDistanceToToWayPoint() * 10.0 * kNmPerMetre);
    FormatNdAltitude(nd->toAltitude, sizeof nd->toAltitude, ' ', to.tgtAlt);
    FormatNdSpeed(nd->toSpeed, sizeof nd->toSpeed, to.tgtSpeed);
}

// Indices below activeCount address the active plan and the rest the secondary one: with
// activeCount 3, index 4 is waypoint 1 of the secondary plan. If the route has no such waypoint,
// the previous record stays in the block.
void CDualFmc::SendWaypointRecord(int index, int activeCount) {
    FmsNdBlock* nd = NdBlock();
    const bool secondary = index >= activeCount;
    CRouteManager& route = secondary ? secondary_->route : active_->route;
    waypoint w{};
    if (!route.GetWayPointInfo(secondary ? index - activeCount : index, &w)) return;
    FmsNdWaypointRecord& r = nd->waypoint;
    // Clearing first matters because the code below fills special, altitude and speed only for
    // some types and constraint kinds; otherwise they would keep values of the waypoint sent
    // before.
    std::memset(&r, 0, sizeof r);
    // Stamps the record with the route change count, so a reader can tell which sweep of the plan
    // it belongs to.
    nd->recordChangeCounter = nd->routeChangeCounter;
    r.uniqueId = w.uniqueId;
    r.index = static_cast<std::uint16_t>(index);
    CopyText(r.ident, w.ident, sizeof r.ident);
    r.latitude = BlockFloat(w.latitude);
    r.longitude = BlockFloat(w.longitude);
    r.savedLatitude = BlockFloat(w.baseLatitude);
    r.savedLongitude = BlockFloat(w.baseLongitude);
    r.offsetApplied = secondary ? 0 : w.offsetApplied;
    r.course = Truncated16(w.course);
    r.distance = Truncated16(w.distanceFromStart);
    r.auxValue = BlockFloat(w.aux4);
    const LonLat aux[3] = {w.aux1, w.aux2, w.aux3};
    for (int i = 0; i < 3; ++i) {
        // Longitude first, as the ND reads its turn points.
        r.auxPosition[2 * i] = BlockFloat(aux[i].longitude);
        r.auxPosition[2 * i + 1] = BlockFloat(aux[i].latitude);
    }
    r.auxFlag = w.aux4Flag;

    const FmsInputBlock& in = active_->data.FmsInput;
    const CWayPoint* object = route.AcquireWayPoint(w.uniqueId);
    if (!secondary) {
        // Active waypoints go out with their numeric type. The special area depends on it: a
        // direct-to-fix flag for SID and STAR points, the full geometry for holds, and its first
        // 32 bytes for runways.
        r.type = static_cast<std::uint32_t>(w.type);
        switch (w.type) {
            case kSid:
            case kStar: r.special[0] = object && object->IsDirectToFixLeg() ? 1 : 0; break;
            case kHold:
            case kTempHold:
            case kDbHold:
            // The length is that of the destination, so a waypoint's geometry must be at least as
            // large as the special area.
            case kMissedApproachHold: std::memcpy(r.special, w.geometry, sizeof r.special); break;
            case kRunway:
            case kRunwayEnd: std::memcpy(r.special, w.geometry, 32); break;
            // For step climbs and step descents the flag copied from the waypoint is replaced, so
            // it is set only while the matching vertical mode is active.
            case kStepUp: r.auxFlag = in.climbMode ? 1 : 0; break;
            case kStepDown: r.auxFlag = in.descentMode ? 1 : 0; break;
            default: break;
        }
    } else {
        // Secondary waypoints use the same type field for a character code instead of a number;
        // the plain '$' goes out as 36. A reader therefore has to know which plan a record belongs
        // to before reading its type.
        char symbol = '$';
        switch (w.type) {
            case kHold:
            case kTempHold:
            case kDbHold: symbol = '&'; std::memcpy(r.special, w.geometry, sizeof r.special); break;
            case kRunwayEnd: symbol = '('; std::memcpy(r.special, w.geometry, 32); break;
            case kTod: case kToc: case kStepUp: case kStepDown: case kTempDecel: case kHoldFix: case kDesDecel:
            case kClbAccel: case kEtp: case kLim: symbol = '\''; break;
            default: break;
        }
        // The first secondary waypoint gets its own symbol whatever its type, but geometry already
        // copied for a hold or runway end stays in the record.
        if (index == activeCount) symbol = '#';
        r.type = static_cast<std::uint32_t>(static_cast<unsigned char>(symbol));
    }

    char eta[sizeof w.etaText + 1];
    CopyText(eta, w.etaText, sizeof eta);
    char marked[sizeof r.eta + 1];
    // The leading '#' marks an estimate. Constraint kinds 12 to 15 below write the time again
    // without it, so these two steps must stay in this order.
    std::snprintf(marked, sizeof marked, "#%s", eta);
    CopyText(r.eta, marked, sizeof r.eta);

    // The constraint texts come from the active plan's object of that id.
    const CWayPoint* constrained = active_->route.AcquireWayPoint(w.uniqueId);
    // A secondary waypoint that is absent from the active plan goes out without altitude or speed
    // text, with only its marked time.
    if (!constrained) return;
    const int kind = constrained->GetAltConstraintKind();
    // The kinds run in triples of '+', plain and '-': 2 to 4 are altitude alone, 8 to 10 altitude
    // with speed, and 13 to 15 altitude with time. Kind 11 is speed alone and 12 time alone.
    const char sign = kind == 2 || kind == 8 || kind == 13 ? '+' : kind == 4 || kind == 10 || kind == 15 ? '-' : ' ';
    const double altitude = constrained->GetConstraintAlt();
    switch (kind) {
        case 2:
        case 3:
        case 4: FormatNdAltitude(r.altitude, sizeof r.altitude, sign, altitude); break;
        // Kinds 6 and 7 no longer say which sense the constraint had, so the sign is blank and the
        // mark is found from the remembered kind. It replaces the first character written by
        // FormatNdAltitude: kind 6 with remembered kind 2 gives ':', and kind 7 with remembered
        // kind 4 gives '&'.
        case 6:
        case 7: {
            FormatNdAltitude(r.altitude, sizeof r.altitude, sign, altitude);
            const char unable[3] = {':', ';', '~'};
            const char ignore[3] = {'^', '!', '&'};
            const char c = UnableMarker(constrained->GetRememberedConstraintKind(), kind == 6 ? unable : ignore);
            if (c) r.altitude[0] = c;
            break;
        }
        case 8:
        case 9:
        case 10:
            FormatNdAltitude(r.altitude, sizeof r.altitude, sign, altitude);
            FormatNdSpeed(r.speed, sizeof r.speed, w.tgtSpeed);
            break;
        case 11: FormatNdSpeed(r.speed, sizeof r.speed, w.tgtSpeed); break;
        case 12: CopyText(r.eta, eta, sizeof r.eta); break;
        case 13:
        case 14:
        case 15:
            FormatNdAltitude(r.altitude, sizeof r.altitude, sign, altitude);
            CopyText(r.eta, eta, sizeof r.eta);
            break;
        default: break;
    }
}

void CDualFmc::SendLateralOffset() {
    FmsNdBlock* nd = NdBlock();
    const double d = active_->route.GetDistanceToToWayPoint();
    // Written as a negated comparison so that a distance that is not a number also leaves the last
    // offset standing.
    if (!(d <= kOffsetRange)) return;
    if (active_->route.IsInHold()) {
        nd->lateralOffset = 0.0f;
        return;
    }
    // The offset is the side opposite the steering deviation at the distance to TO: 2 degrees at
    // 10000 m give about 349 m.
    nd->lateralOffset = BlockFloat(std::tan(steeringDeviation_ * kDegToRad) * d);
}

// Each id follows what its own MCDU shows. The first unit supplies fromId and the second toId,
// each from the secondary plan while that unit is on the secondary flight plan page, so the two
// ids can come from different plans.
void CDualFmc::SendFromToIds() {
    FmsNdBlock* nd = NdBlock();
    CRouteManager& first = mcdu_[0].GetPageId() == kSecondaryFlightPlanPage ? secondary_->route : active_->route;
    CRouteManager& second = mcdu_[1].GetPageId() == kSecondaryFlightPlanPage ? secondary_->route : active_->route;
    nd->fromId = static_cast<std::uint16_t>(first.GetToFromUniqueId(0));
    nd->toId = static_cast<std::uint16_t>(second.GetToFromUniqueId(1));
}

void CDualFmc::SendDirToUpdate() {
    FmsNdBlock* nd = NdBlock();
    // While the flag is clear the deadline is pushed ahead on each call; once the flag is set the
    // deadline stands still and the countdown runs. If the last clear call was at frame 100, the
    // flag drops on the first call after frame 150.
    if (!nd->directToUpdate) {
        dirToDeadline_ = frameCounter_ + kDirToHold;
    } else {
        log_.Log("CDualFmc::SendDirToUpdate->Sending Direct To Update Flag");
        if (frameCounter_ > dirToDeadline_) {
            active_->data.DirToActive = 0;
            nd->directToUpdate = 0;
        }
    }
    // Copied last, so the target block sees the flag drop in the same call as the display block.
    Target()->directToUpdate = nd->directToUpdate;
}

// State 8 means no hold is being flown. The entry path is fetched only in states 6 and 7; in the
// others holdGeometry keeps its old contents, so it has to be read together with the state.
void CDualFmc::SendHoldState() {
    FmsNdBlock* nd = NdBlock();
    if (!active_->route.IsInHold()) {
        nd->holdState = 8;
        return;
    }
    const int state = active_->route.GetHoldState();
    nd->holdState = static_cast<std::uint32_t>(state);
    if (state == 6 || state == 7) active_->route.GetHoldEntryPath(nd->holdGeometry);
}

void CDualFmc::SendLevelOffMarker() {
    FmsNdBlock* nd = NdBlock();
    // The "none" values are written first, so that a phase other than climb or descent, or a
    // failed lookup, removes an earlier marker from the display.
    nd->levelOffLatitude = kNoLatitude;
    nd->levelOffLongitude = kNoLongitude;
    nd->levelOffKind = 2;
    CPerformanceManager::MarkerRecord marker{kNoLatitude, kNoLongitude, 2};
    bool found = false;
    const std::uint32_t phase = FmgsPhase();
    if (phase == CPhaseOfFlight::FMS_POF_DESCENT) found = active_->performance.GetDescentLevelOffMarker(&marker);
    else if (phase == CPhaseOfFlight::FMS_POF_CLIMB) found = active_->performance.GetClimbLevelOffMarker(&marker);
    if (!found) return;
    nd->levelOffLatitude = marker.latitude;
    nd->levelOffLongitude = marker.longitude;
    nd->levelOffKind = marker.kind;
}

// The counter runs through 25 values, 0 to 24, of which eight send a record. After record 11 the
// next fourteen calls send nothing and that record stays in the block.
void CDualFmc::SendDisplayRecord() {
    FmsNdBlock* nd = NdBlock();
    if (++displayRecordCounter_ > kDisplayRecordCycle) displayRecordCounter_ = 0;
    const int n = displayRecordCounter_;
    if (!IsSentDisplayRecord(n)) return;
    std::memcpy(nd->displayRecord, &active_->data.DisplayRecords[n], sizeof nd->displayRecord);
    // The first byte of the copy is replaced by the record number, which is how a reader knows
    // which record it is looking at.
    nd->displayRecord[0] = static_cast<std::uint8_t>(n);
}

void CDualFmc::SendPredictedPoint() {
    FmsNdBlock* nd = NdBlock();
    nd->predictedLatitude = kNoLatitude;
    nd->predictedLongitude = kNoLongitude;
    if (FmgsPhase() != CPhaseOfFlight::FMS_POF_DESCENT) return;
    const FmcSharedData& d = active_->data;
    const FmsInputBlock& in = d.FmsInput;
    const double dh = FiniteOr(in.standardAltitude, 0.0) - FiniteOr(d.DestinationElevation, 0.0);
    const double rate = FiniteOr(in.altitudeRate, 0.0);
    // A sink rate of at least 1 m/s also keeps the division below away from zero.
    if (!(dh >= kPredictedPointHeight) || !(rate <= -1.0)) return;
    const double s = FiniteOr(in.groundSpeed, 0.0) * dh / std::fabs(rate);
    if (!(s >= kPredictedPointMinimum)) return;
    const LonLat here{in.longitude, in.latitude};
    LonLat point{};
    if (!ComputeDestination(&here, Convert180To360(FiniteOr(in.heading, 0.0)), s, &point)) return;
    if (!std::isfinite(point.latitude) || !std::isfinite(point.longitude)) return;
    nd->predictedLongitude = static_cast<float>(point.longitude);
    nd->predictedLatitude = static_cast<float>(point.latitude);
}

void CDualFmc::SendDescentIntercept() {
    FmsNdBlock* nd = NdBlock();
    nd->interceptLatitude = kNoLatitude;
    nd->interceptLongitude = kNoLongitude;
    // Depends on the validity flag that OutputDescentMonitor publishes in the target block;
    // without a valid vertical deviation no intercept is shown.
    if (FmgsPhase() != CPhaseOfFlight::FMS_POF_DESCENT || !Target()->verticalDeviationValid) return;
    const float* p = active_->data.DescentIntercept;
    // The performance manager's none (-181, -91) goes out as the block's none.
    if (!(std::fabs(p[0]) <= 180.0f) || !(std::fabs(p[1]) <= 90.0f)) return;
    nd->interceptLongitude = p[0];
    nd->interceptLatitude = p[1];
}

void CDualFmc::SendPageFlag(int side) {
    const int page = active_->data.LastPageId[side];
    // The range includes both ends, and the secondary flight plan page, 78, falls inside it.
    NdBlock()->pageFlag[side] = page >= 76 && page <= 103 ? 1 : 0;
}

void CDualFmc::SendFigureOfMerit() {
    const FmsInputBlock& in = active_->data.FmsInput;
    std::uint8_t flag = 0;
    // The IRS figures count only while at least one GPS is valid; with neither, the flag is 0
    // whatever they are. One IRS above 50 is enough to set it.
    if (in.gps1Valid || in.gps2Valid)
        for (const FmsIrsRecord& irs : in.irs)
            if (irs.figureOfMerit > 50.0f) flag = 1;
    Target()->figureOfMerit = flag;
}
