// CRouteManager: the route frame. One leg update per frame, the distance to
// the TO waypoint, the passage test and the sequencing of the TO waypoint,
// the sequenced-waypoint log, the request for new predictions, the missed
// approach and the stored approach.
#include <cmath>
#include <cstring>

#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// Stands in for the distance when there is no TO. It lies above kPerfRequestDistance, so
// CheckSequencePerfUpdate gets past its distance test and reaches the branch that finds no TO and
// withdraws the request.
constexpr double kNoToDistance = 100000.0;
constexpr double kKnotsToMs = 0.5144456333854638;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kMinGroundSpeed = 5.144456333854638;  // 10 kt
constexpr double kHoldLikeDistance = 2000.0;
constexpr double kExitingHoldDistance = 2200.0;
constexpr double kMinSequencingDistance = 1100.0;
// Half-width of the band around the sequencing distance in which the aircraft counts as near. With
// a sequencing distance of 1100 that means closer than 6100. Only inside this band can flying away
// from TO sequence it.
constexpr double kApproachBand = 5000.0;
constexpr double kWrongWayPreset = 3.0;
constexpr double kFrameTime = 0.1;
// Counted in Update frames: at kFrameTime, 200 frames are 20 seconds. The count must exceed this
// value, so a request can first appear on the 201st frame.
constexpr int kPerfRequestFrames = 200;
constexpr double kPerfRequestDistance = 10000.0;
constexpr int kLastLogRecord = 249;

// Selects the fixed passage distance and the wrong-way log text. It does not decide whether a hold
// is entered: AtNextWaypoint tests HOLD_WAYPOINT and DATABASE_HOLD_WYPT for that.
bool IsHoldLike(int type) { return type == DECCEL_WAYPOINT || type == HOLD_WAYPOINT || type == HOLD_FIX_WAYPOINT; }

bool IsAlternateLegType(int type) {
    return type == ALTERNATE_WAYPOINT || type == ALTN_ORIGIN_WAYPOINT || type == ALTN_ROUTE_WAYPOINT ||
           type == END_OF_ALTN_RTE_WPT;
}

constexpr double kDiscLatitude = 88.0;
const char* const kLongEqualsLine =
    "================================================================================================";
const char* const kPlusLine = "++++++++++++++++++++++++++++++++++++++++++++++++++++";
const char* const kEqualsLine = "===========================================================";
}  // namespace

// Copies the present position into work_. A course that is not finite becomes 0, while a bad
// latitude or longitude leaves the last good pair in place. The distance is the one from the
// previous frame, because Update measures the new one only later.
void CRouteManager::UpdateWorkWayPoint() {
    if (!fmc_) return;
    const double course = fmc_->PresentPositionCourse;
    work_.SetCourseRad(std::isfinite(course) ? course * navgeog::kDegToRad : 0.0);
    const double latitude = fmc_->FmsInput.latitude;
    const double longitude = fmc_->FmsInput.longitude;
    if (std::isfinite(latitude) && std::isfinite(longitude)) {
        work_.SetLatitude(latitude);
        work_.SetLongitude(longitude);
    }
    work_.SetDistanceToNext(distanceToTo_);
}

// Puts the airport into the plan only when its index has changed; index 0 or an index without a
// record leaves the plan alone. Both ends read the record's transitionAltitude: the origin fills
// TransitionAltitude, the destination TransitionLevel.
void CRouteManager::WatchAirport(KT_Remember& watch, int index, int which) {
    watch.SetInt(index);
    AirportRecord airport;
    if (!watch.Changed() || index == 0 || !airports_.GetAirportRecord(index, &airport)) return;
    waypoint block;
    ClearBlock(&block);
    CopyText(block.ident, airport.ident, sizeof(block.ident));
    block.latitude = airport.latitude;
    block.longitude = airport.longitude;
    block.dataBaseIndex = index;
    if (which == 0) {
        block.type = FIRST_WAYPOINT;
        SetStartWayPoint(&block);
        fmc_->TransitionAltitude = airport.transitionAltitude;
    } else {
        block.type = END_WAYPOINT;
        block.tgtAlt = FiniteOr(fmc_->DestinationElevation);
        SetEndWayPoint(&block);
        fmc_->TransitionLevel = airport.transitionAltitude;
    }
    SetReferenceWaypoint(airport.ident, which);
}

// One leg is worked per call, so a pass over n waypoints takes n leg frames, one closing frame and
// seven idle ones: 18 calls for 10 waypoints. The return value is true on the idle frames and
// under PerfLockout, false on leg frames and on the closing frame.
bool CRouteManager::Update() {
    if (!fmc_) return false;
    if (sequencingPause_ > 0) --sequencingPause_;
    UpdateWorkWayPoint();
    SelectInputSource();
    updateDone_ = 0;

    WatchAirport(originWatch_, fmc_->OriginIndex, 0);
    WatchAirport(destinationWatch_, fmc_->DestinationIndex, 1);

    // Under the lockout the airport watches and the sequencing pause still run, but the cursor,
    // the distance to TO and the passage test stand still.
    if (fmc_->PerfLockout) return true;

    ++cursor_;
    if (cursor_ < 0) {
        // Until a first waypoint has been logged, the log's last altitude follows the cruise
        // altitude; after that ConsumeWaypoint sets it.
        if (fmc_->Log.Index < 1) fmc_->Log.LastAltitude = fmc_->CruiseAltitude;
        updateDone_ = 1;
    } else if (cursor_ >= GetNumberOfWayPoints()) {
        // Taken over only once the cursor has gone past the last leg, so LastPassTotalDistance
        // holds one value throughout a pass.
        keptTotal_ = runningDistance_;
        if (routePerf_ && fmc_->V2Set) routePerf_->V2Speed = fmc_->V2 * kKnotsToMs;
        // The increment at the start of the next call makes this -7, which gives the seven idle
        // frames -7 to -1 before leg 0 is worked again.
        cursor_ = -8;
        ++passCount_;
        if (const CWayPoint* last = GetNumberOfWayPoints() > 0 ? slots_[GetNumberOfWayPoints() - 1] : nullptr)
            SetDestinationEta(last->GetEta());
        if (!fmc_->EquiTimePoint.Inhibit && (routeChange_ || !fmc_->EquiTimePoint.RecomputeWanted)) UpdateEtp();
        // RouteUpdated stays set through the idle frames, since that branch does not touch it; the
        // first leg frame of the next pass clears it.
        SetRouteUpdated();
    } else {
        ClearRouteUpdated();
        const CWayPoint* w = slots_[cursor_];
        if (w && IsAlternateLegType(w->GetType()))
            UpdateAlternateLeg(cursor_);
        else
            UpdateLeg(cursor_);
    }

    // Measured before the passage test, which must judge this frame's position.
    distanceToTo_ = to_ ? DistanceFromPresentPosition(to_->GetPosition()) : kNoToDistance;
    fmc_->AtNextWaypoint = 0;
    // A discontinuity as TO is never sequenced by passage: the test is not even called, so its
    // counters and timers rest too.
    if (to_ && !to_->IsDiscontinuity()) fmc_->AtNextWaypoint = AtNextWaypoint() ? 1 : 0;
    // Slot 0 is FROM and slot 1 is TO, so slot 2 is the point after TO. This comes after the
    // passage test and therefore sees the slots as already shifted.
    fmc_->DiscontinuityAfterTo =
        GetNumberOfWayPoints() > 2 && slots_[2] && slots_[2]->IsDiscontinuity() ? 1 : 0;

    fmc_->LastPassTotalDistance = keptTotal_;
    fmc_->TotalRouteDistance = GetTotalDistance();
    const double groundSpeed = fmc_->FmsInput.groundSpeed;
    // At 1 m/s or less the last computed time stays, which also avoids a division by zero.
    if (groundSpeed > 1.0) fmc_->TimeToWaypoint = distanceToTo_ / groundSpeed;

    CheckSequencePerfUpdate(distanceToTo_);
    RunBackgroundTasks();
    CountDownRouteChange();
    UpdatePlanIndexes();
    UpdateStoredApproach();
    return updateDone_ != 0;
}

// Positive while closing in, negative while moving away: from 5000 to 4990 in 0.1 s gives 100.
// Each valid call moves the reference, so the rate covers just the time since the previous call. A
// reset makes the result 0.
double CRouteManager::GetClosureRate(bool reset, double distance, double dt) {
    if (reset) closureReference_ = distance;
    if (!(dt > 0.0) || !std::isfinite(distance)) return 0.0;
    const double rate = (closureReference_ - distance) / dt;
    closureReference_ = distance;
    return rate;
}

// Returns true on the frame in which TO is passed, which Update publishes as AtNextWaypoint.
// Entering a hold returns false, since the hold stays active instead of being sequenced.
bool CRouteManager::AtNextWaypoint() {
    if (!fmc_) return false;
    // An inhibit of 3 gives false, false and then true on the third call, without consuming a
    // waypoint. From the fourth call on the value is held at -1 and the normal test runs.
    --sequenceInhibit_;
    if (sequenceInhibit_ > 0) return false;
    if (sequenceInhibit_ == 0) return true;
    sequenceInhibit_ = -1;  // stays below 0 until the next inhibit

    const FmsInputBlock& in = fmc_->FmsInput;
    // A phase word outside UNDETERMINED..DONE is no flight phase.
    const std::uint32_t phase = in.fmgsPhase;
    const bool flying = phase >= CPhaseOfFlight::FMS_POF_TAKEOFF && phase <= CPhaseOfFlight::FMS_POF_DONE;
    // The negated comparison also rejects a ground speed that is not a number. The closure
    // reference keeps following the distance, so the first frame after the gate opens does not see
    // a false jump in closure rate.
    if (in.airGround || !(in.groundSpeed >= kMinGroundSpeed) || !flying ||
        sequencingPause_ > 0 || !std::isfinite(distanceToTo_)) {
        fmc_->NearToWaypoint = 0;
        closureReference_ = distanceToTo_;
        return false;
    }
    if (GetNumberOfWayPoints() == 0) return false;

    HoldSteeringData& hold = fmc_->Hold;
    // While in the hold nothing is sequenced until ExitNow is set. Then the hold is consumed at
    // once, whatever the distance, and exitingHold_ stays set so that the following waypoint is
    // judged with kExitingHoldDistance.
    if (hold.InHold) {
        if (!hold.ExitNow) {
            fmc_->NearToWaypoint = 0;
            return false;
        }
        exitingHold_ = 1;
        hold.InHold = hold.ExitRequested = 0;
        LogText(kPlusLine);
        LogText("++++++++   Exit Hold at next crossing     ++++++++++");
        LogText(kPlusLine);
        LogText("CRouteManager::AtNextWaypoint->Cosumming Hold ");
        ConsumeWaypoint();
        return true;
    }
    if (!from_ || !to_) return false;

    const int toType = to_->GetType();
    // Normally TO is sequenced at the turn distance held by FROM. A hold-like TO takes 2000 even
    // when leaving a hold, otherwise a hold exit takes 2200. The floor comes last: 800 becomes
    // 1100, 3000 stays, and a value that is not a number also becomes 1100.
    double d = from_->GetTurnDistance();
    if (IsHoldLike(toType))
        d = kHoldLikeDistance;
    else if (exitingHold_)
        d = kExitingHoldDistance;
    if (!(d >= kMinSequencingDistance)) d = kMinSequencingDistance;

    const bool approaching = std::fabs(distanceToTo_ - d) < kApproachBand;
    fmc_->NearToWaypoint = approaching ? 1 : 0;
    const double closure = GetClosureRate(false, distanceToTo_, kFrameTime);
    bool wrongWay = false;
    if (approaching) {
        // Only a confirmed increase in distance counts as the wrong way, so one noisy frame does
        // not sequence TO. Leaving the band clears the timer.
        wrongWay = ConfirmTimer(closure < 0.0, kWrongWayPreset, wrongWayTimer_, kFrameTime);
    } else {
        closureReference_ = distanceToTo_;
        wrongWayTimer_ = 0.0;
    }
    const bool holdLike = IsHoldLike(toType);
    // TO is passed either by coming within d or by flying past it. With d at 1100, an aircraft
    // that gets no closer than 3000 and then moves away still sequences TO once the timer confirms
    // it.
    bool fire = distanceToTo_ < d || (wrongWay && holdLike) || (wrongWay && approaching);
    // These two legs do not end at a place. DeleteTurnCtlWaypoint and DeleteAltCtlWaypoint consume
    // them instead.
    if (to_->IsDirectToFixLeg() || to_->IsClimbToAltitudeLeg()) fire = false;
    if (!fire) return false;

    bool sequenced = false;
    if (wrongWay && holdLike) {
        LogText(kEqualsLine);
        LogText("== Waypoint sequenced with Going the Wrong Way flag set ===");
        LogText(kEqualsLine);
    }
    // The hold remains TO while it is flown. If StartHold fails, ExitNow makes the next frame take
    // the exit branch above and consume it.
    if ((toType == HOLD_WAYPOINT || toType == DATABASE_HOLD_WYPT) && !hold.ExitNow) {
        hold.InHold = 1;
        LogText(kPlusLine);
        LogText("++++++++      Entering a Holding Patern   ++++++++++");
        LogText(kPlusLine);
        CWayPoint* holdWayPoint = to_;
        if (!StartHold(holdWayPoint)) hold.ExitNow = 1;
        holdWayPoint->ArmHoldExit();
    } else {
        char text[96];
        FormatText(text, sizeof(text), "CRouteManager::AtNextWaypoint->We are now at NextWaypoint %s", to_->GetIdent());
        LogText(text);
        ConsumeWaypoint();
        if (exitingHold_) LogText("CRouteManager::AtNextWaypoint-> IsExitingHold is True");
        exitingHold_ = 0;
        sequenced = true;
    }
    // After a sequencing to_ is already the new TO, so the missed approach becomes active when its
    // first point is next.
    if (to_ && to_->GetType() >= MAPP_WAYPOINT && to_->GetType() <= MAPP_FIX_WAYPOINT) ActivateMissedApproach();
    return sequenced;
}

// Moves the plan on by one: from A, B, C with TO at B, slot 0 is freed and B becomes FROM, C
// becomes TO. The log is filled first, while t is still TO.
void CRouteManager::ConsumeWaypoint() {
    if (!to_ || !fmc_) return;
    CWayPoint* t = to_;
    const FmsInputBlock& in = fmc_->FmsInput;
    char text[160];
    LogText(kLongEqualsLine);
    const char* typeText = CWayPoint::TypeText(t->GetType());
    FormatText(text, sizeof(text), "CRouteManager::ConsumeWaypoint->Sequencing %s, ID=%d of type %s", t->GetIdent(),
               t->GetUniqueId(), typeText ? typeText : "");
    LogText(text);
    FormatText(text, sizeof(text), "Estimated Alt % 8.1f Actual Alt % 8.1f", t->GetPredictedAlt() * kFeetPerMetre,
               in.standardAltitude * kFeetPerMetre);
    LogText(text);
    LogText(kLongEqualsLine);

    // The sequenced-waypoint log.
    SequencedWayPointLog& log = fmc_->Log;
    if (t->GetWayPointInfo(&log.To)) ++log.Count;
    log.LastTemperature = in.outsideAirTemperature;
    log.LastWindDirection = in.windDirection;
    log.LastWindSpeed = in.windSpeed;
    log.LastValue1 = fmc_->PerformanceValues[0];
    log.LastValue2 = fmc_->PerformanceValues[1];
    log.LastFuelOnBoard = FiniteOr(in.totalFuelQuantity);
    FormatUtcTime(log.LastTime, static_cast<long long>(in.clockTime));
    log.LastAltitude = t->GetPhase() == POF_CRUISE ? t->GetTgtAlt() : fmc_->CruiseAltitude;
    // The index stops at 249, so once the log is full each further waypoint overwrites the last
    // record and the earlier ones stay.
    const int index = LimitInt(0, log.Index, kLastLogRecord);
    SequencedWayPointRecord& r = log.Records[index];
    CopyText(r.Ident, t->GetIdent(), sizeof(r.Ident));
    CopyText(r.Time, log.LastTime, sizeof(r.Time));
    const double tas = FiniteOr(in.trueAirspeed);
    const double altitude = FiniteOr(in.standardAltitude);
    r.Cas = atmosphere_.TasToCas(tas, altitude);
    r.Altitude = altitude;
    r.PerformanceValue1 = fmc_->PerformanceValues[0];
    r.AlongTrackWind = t->GetAlongTrackWind();
    r.TrueAirspeed = tas;
    r.Temperature = in.outsideAirTemperature;
    r.Course = t->GetCourse();
    r.PerformanceValue2 = fmc_->PerformanceValues[1];
    log.Index = index < kLastLogRecord ? index + 1 : kLastLogRecord;

    // T becomes FROM, the next waypoint TO.
    if (GetNumberOfWayPoints() > 0) {
        FreeSlot(0);
        CloseSlotGap(1, 1);
        from_ = GetNumberOfWayPoints() > 0 ? slots_[0] : nullptr;
        to_ = GetNumberOfWayPoints() > 1 ? slots_[1] : nullptr;
    }
    if (std::strstr(t->GetIdent(), "(LOC)")) {
        fmc_->IlsInterceptSequenced = 1;
        LogText("CRouteManager::ConsumeWaypoint->Sequencing LOC waypoint");
    }
    // Without a new TO there is nothing to aim at or predict, so the type handling and the request
    // for predictions are skipped.
    if (!to_) return;
    if (to_->IsHoldType()) {
        LogText("CRouteManager::ConsumeWaypoint->Next Waypoint is a Hold");
        to_->SetHoldEntryKind(1);
    }
    fmc_->ToUniqueId = to_->GetUniqueId();
    // The type is that of the waypoint just passed, now FROM, not of the new TO.
    switch (t->GetType()) {
        case HOLD_WAYPOINT:
        case DATABASE_HOLD_WYPT:
            LogText("CRouteManager::ConsumeWaypoint->Sequencing HOLD WAYPOINT");
            SetHoldExit(false);
            break;
        case TEMPORAY_WAYPOINT:
        case TEMP_SID_WAYPOINT:
        case TEMP_STAR_WAYPOINT:
        case TEMP_HOLD_WAYPOINT:
        case TEMP_DECCEL_WAYPOINT:
            LogText("CRouteManager::ConsumeWaypoint->Sequencing  A temporary Waypoint");
            t->SetType(STANDARD_WAYPOINT);
            break;
        case END_RWY_WAYPOINT:
            LogText("CRouteManager::ConsumeWaypoint->Sequencing END_RWY_WAYPOINT");
            fmc_->EndRunwaySequenced = 1;
            break;
        case TOD_WAYPOINT:
            LogText("CRouteManager::ConsumeWaypoint->Sequencing TOD WAYPOINT");
            fmc_->TodSequenced = 1;
            break;
        case ILS_INCPT_WAYPOINT:
            LogText("CRouteManager::ConsumeWaypoint->Sequencing ILS_INCPT_WAYPOINT");
            fmc_->IlsInterceptSequenced = 1;
            break;
        case STEP_CLIMB_WAYPOINT:
        case STEP_DESCENT_WAYPOINT:
            LogText("CRouteManager::ConsumeWaypoint->Sequencing a STEP ALT");
            CheckSequencedStep(t);
            break;
        case ETP_WAYPOINT:
            LogText("CRouteManager::ConsumeWaypoint->Sequencing ETP WAYPOINT");
            ClearEtpReferences();
            break;
        case ILS_DECEL_WAYPOINT:
            LogText("CRouteManager::ConsumeWaypoint->Sequencing  ILS DECEL WAYPOINT");
            fmc_->DecelSequenced = 1;
            break;
        default: break;
    }
    // T may have been freed by a step removal.
    if (from_ == t) {
        t->ResetTimeConstraintFlag();
        MarkReferencePassed(t->GetUniqueId());
    }
    StartSequencePerfUpdate();
}

// Ends a climb-to-altitude leg once the aircraft is above its altitude; being exactly at it is not
// enough.
void CRouteManager::DeleteAltCtlWaypoint() {
    if (!to_ || !to_->IsClimbToAltitudeLeg() || !fmc_) return;
    if (fmc_->FmsInput.standardAltitude > to_->GetClimbToAltitude()) ConsumeWaypoint();
    SetRouteChange("DeleteAltCtlWaypoint", false);
    LogWayPointCount();
}

// Checks only the leg type. Whether the turn is complete is for the caller to decide.
void CRouteManager::DeleteTurnCtlWaypoint() {
    if (!to_ || !to_->IsDirectToFixLeg()) return;
    ConsumeWaypoint();
    SetRouteChange("DeleteTurnCtlWaypoint", false);
    LogWayPointCount();
}

void CRouteManager::StartSequencePerfUpdate() {
    if (!fmc_) return;
    fmc_->PerfUpdateWatch.Active = 1;
    fmc_->PerfUpdateWatch.Frames = 0;
    fmc_->PerfUpdateWatch.Request = 0;
}

void CRouteManager::ClearSequencePerfUpdate() {
    if (!fmc_) return;
    fmc_->PerfUpdateWatch.Active = 0;
    fmc_->PerfUpdateWatch.Frames = 0;
    fmc_->PerfUpdateWatch.Request = 0;
}

bool CRouteManager::IsSequencePerfUpdateRequested() const { return fmc_ && fmc_->PerfUpdateWatch.Request != 0; }

// Active stays set, so the request is worked out anew on each qualifying frame until
// ClearSequencePerfUpdate. The early return leaves an earlier Request as it was. On the frame of a
// sequencing the distance still belongs to the old TO, which is why AtNextWaypoint blocks it.
void CRouteManager::CheckSequencePerfUpdate(double distance) {
    if (!fmc_) return;
    SequencePerfRequest& r = fmc_->PerfUpdateWatch;
    if (!r.Active) return;
    if (r.Frames < kPerfRequestFrames + 1) ++r.Frames;
    if (r.Frames <= kPerfRequestFrames || !(distance > kPerfRequestDistance) || fmc_->AtNextWaypoint) return;
    if (!to_) {
        LogText("CRouteManager::CheckSequencePerfUpdate->Null To waypoint Pointer");
        r.Request = 0;
    } else if (!from_) {
        LogText("CRouteManager::CheckSequencePerfUpdate->Null From waypoint Pointer");
        r.Request = 0;
    } else {
        // No request is made while either end of the leg is a pseudo waypoint.
        r.Request = to_->IsPseudoType() || from_->IsPseudoType() ? 0 : 1;
    }
}

void CRouteManager::SetRouteUpdated() {
    if (routePerf_) routePerf_->RouteUpdated = 1;
}

void CRouteManager::ClearRouteUpdated() {
    if (routePerf_) routePerf_->RouteUpdated = 0;
}

void CRouteManager::UpdateAirportWatch() {
    if (!fmc_) return;
    originWatch_.SetInt(fmc_->OriginIndex).Acknowledge();
    destinationWatch_.SetInt(fmc_->DestinationIndex).Acknowledge();
}

bool CRouteManager::IsEndRunwaySequenced() const { return fmc_ && fmc_->EndRunwaySequenced != 0; }

// Set both by an ILS_INCPT_WAYPOINT and by an ident that contains "(LOC)".
bool CRouteManager::IsLocSequenced() const { return fmc_ && fmc_->IlsInterceptSequenced != 0; }

// Retypes the missed approach points as ordinary arrival points and holds, then recomputes the
// legs because their types have changed.
void CRouteManager::ActivateMissedApproach() {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        CWayPoint* w = slots_[i];
        if (!w) continue;
        if (w->GetType() == MAPP_WAYPOINT || w->GetType() == MAPP_FIX_WAYPOINT) w->SetType(STAR_WAYPOINT);
        else if (w->GetType() == MAPP_HOLD_WAYPOINT) w->SetType(DATABASE_HOLD_WYPT);
    }
    UpdateAllLegs();
}

// Follows the flight phase: stored once in the approach, put back once in a go-around, and cleared
// before and after the flight. The secondary plan takes no part.
void CRouteManager::UpdateStoredApproach() {
    if (!fmc_ || secondary_) return;
    switch (FmgsPhase()) {
        case CPhaseOfFlight::FMS_POF_UNDETERMINED:
        case CPhaseOfFlight::FMS_POF_PREFLIGHT:
        case CPhaseOfFlight::FMS_POF_DONE: storedApp_.Clear(); break;
        case CPhaseOfFlight::FMS_POF_APPROACH:
            if (!storedApp_.IsStored()) {
                storedApp_.Store(GetIlsInterceptWayPoint(), ILS_INCPT_WAYPOINT);
                storedApp_.Store(GetDestinationWayPoint(), END_RWY_WAYPOINT);
            }
            break;
        case CPhaseOfFlight::FMS_POF_GO_AROUND: {
            if (storedApp_.IsRestored() || !storedApp_.IsStored()) break;
            const int p = GetRouteEndSlot();
            // Three slots are needed: with p at 5 the discontinuity goes to 5, the intercept to 6
            // and the runway to 7. Stopping here leaves the store untouched, so the next frame
            // tries again.
            if (p < 0 || GetNumberOfWayPoints() + 3 > kMaxWayPoints) break;
            const int disc = InsertDiscontinuityAt(p, true);
            int ids[2] = {-1, -1};
            const int types[2] = {ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT};
            for (int k = 0; k < 2; ++k) {
                waypoint block;
                // The block is a placeholder that gives Restore a waypoint to fill.
                MarkerBlock(&block, DISC_WAYPOINT, p + 1 + k, kDiscLatitude, 0.0);
                if (InsertWayPointInfo(&block, p + 1 + k) < 0) continue;
                CWayPoint* w = slots_[p + 1 + k];
                storedApp_.Restore(w, types[k]);
                ids[k] = w ? w->GetUniqueId() : -1;
            }
            storedApp_.SetIds(disc, ids[0], ids[1]);
            SetToFromWayPoints();
            break;
        }
        default: break;
    }
}
