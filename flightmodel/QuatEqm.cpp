// The quaternion step of the equations-of-motion model, the publication of
// its outputs, the trim and reposition machine and the debug pages.
#include <cmath>

#include "AeroOutputArea.h"
#include "BlockField.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Eqm.h"
#include "LimitFunctions.h"
#include "SimControlArea.h"
#include "SimStateLink.h"
#include "ThrottleBoxOut.h"
#include "WeatherOutputArea.h"

using namespace GenericBlock;
using namespace flight_control_surfaces;

namespace {
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kGroundSpeedRequest = 0.1;  // m/s: a slower requested speed puts the aircraft on the ground
// The stabiliser trim demand's search range, degrees: down to the THS
// actuator's own nose-up stop, which a slow, heavy aircraft with its flaps out
// needs (from -8 it left such a trim on its iteration limits, unbalanced).
constexpr double kLowestTrimDemand = -14.0, kHighestTrimDemand = 5.0;
constexpr std::uint32_t kIdWindNotFinite = 2;

// Step sizes and tolerances of one trim pass. The pitch step and lift tolerance serve the kLift
// search, the stabiliser step and Cm tolerance the kCm search.
struct TrimSteps {
    double pitchStep;       // degrees
    double liftTolerance;   // m/s
    double stabiliserStep;
    double cmTolerance;
};
// One row per pass, coarse to fine, so that early passes cover distance and later ones settle. The
// lift tolerance of the last row also decides in kComplete whether the result is good enough.
constexpr TrimSteps kTrimSteps[6] = {
    {0.05, 0.1, 0.02, 2.0},      {0.02, 0.05, 0.02, 0.5},    {0.01, 0.01, 0.015, 0.08},
    {0.001, 0.005, 0.01, 0.01},  {0.001, 0.001, 0.005, 0.005}, {0.00001, 0.001, 0.001, 0.001},
};

const char* TrimStageName(std::int32_t stage) {
    switch (stage) {
        case KTP0001_02_Eqm::kInit: return "TRIM::INIT";
        case KTP0001_02_Eqm::kLift: return "TRIM::LIFT";
        case KTP0001_02_Eqm::kCm: return "TRIM::CM";
        case KTP0001_02_Eqm::kThrust: return "TRIM::THRUST";
        case KTP0001_02_Eqm::kAll: return "TRIM::ALL";
        case KTP0001_02_Eqm::kComplete: return "TRIM::COMPLETE";
        default: return "TRIM::UNKNOWN";
    }
}
}  // namespace

// Publish does not write this word, so it keeps its value until the next stage or reset sets
// another.
void KTP0001_02_Eqm::SetStateWord(std::int32_t word) { out_->record.stateWord = word; }

// A ground reset writes 1 here because it is finished within its call; a trim in the air writes 0
// when it starts.
void KTP0001_02_Eqm::SetResetAcknowledge(std::uint16_t value) { SetField<std::uint16_t>(block_, ResetAckWord(4), value); }

// Advances the equations of motion by dt with the current forces and moments, publishes the result
// and then stores the wind. The fuel mass has to be set first, because the total mass handed over
// with the forces is read after it.
void KTP0001_02_Eqm::QuaternionStep(double dt) {
    const double fuel = FuelMass();
    eom_.SetFuelMass(fuel);

    const FreeBodyInputs& in = Inputs();
    EqmInputs e{};
    e.lift = in.lift;
    e.drag = in.drag;
    e.sideForce = in.sideForce;
    e.engineForceX = in.engineForceX;
    e.engineForceY = in.engineForceY;
    e.engineForceZ = in.engineForceZ;
    e.gearForceX = in.gearForceX;
    e.gearForceY = in.gearForceY;
    e.gearForceZ = in.gearForceZ;
    e.aeroRolling = in.aeroRolling;
    e.aeroPitching = in.aeroPitching;
    e.aeroYawing = in.aeroYawing;
    e.gearRolling = in.gearRolling;
    e.gearPitching = in.gearPitching;
    e.gearYawing = in.gearYawing;
    e.engineRolling = in.engineRolling;
    e.enginePitching = in.enginePitching;
    e.engineYawing = in.engineYawing;
    e.totalMass = eom_.GetTotalMass();
    // The angle of attack is the one last published, so the forces are resolved with the attitude
    // to the air from before this step.
    e.cosAlpha = std::cos(out_->alpha);
    e.sinAlpha = std::sin(out_->alpha);
    eom_.SetInputs(e);
    eom_.Iterate(dt);
    Publish();

    // The wind is handed over after the iteration, so a new value acts from the next step on. Each
    // component is checked by itself: a north wind that is not finite becomes 0 while east and
    // down keep their values.
    double wind[3] = {GetField<double>(block_, WeatherOutputArea::kWindNorth),
                      GetField<double>(block_, WeatherOutputArea::kWindEast),
                      GetField<double>(block_, WeatherOutputArea::kWindDown)};
    for (double& w : wind) {
        if (!std::isfinite(w)) {
            w = 0.0;
            errors_.SetErrorOnce("KTP0001_02_Eqm::QuaternionStep", "wind not finite: taken as 0", kIdWindNotFinite);
        }
    }
    eom_.GetWindHolder().SetWind(wind[0], wind[1], wind[2]);
}

// Copies the state of the equations of motion to the output area, then fills the record from the
// area. That order matters: a record field taken from the area before the area is written would
// lag by one step.
void KTP0001_02_Eqm::Publish() {
    const EqmStateRecord& s = eom_.GetState();
    FlightModelOutputArea& a = *out_;
    a.rollRate = s.rollRate;
    a.headingRate = s.headingRate;
    a.pitchRate = s.pitchRate;
    a.roll = s.roll;
    a.heading = s.heading;
    a.pitch = s.pitch;
    a.cosPitch = s.cosPitch;
    a.cosRoll = s.cosRoll;
    a.cosHeading = s.cosHeading;
    a.sinPitch = s.sinPitch;
    a.sinRoll = s.sinRoll;
    a.sinHeading = s.sinHeading;
    a.pitchDeg = s.pitch * kRadToDeg;
    a.rollDeg = s.roll * kRadToDeg;
    a.headingDeg = s.heading * kRadToDeg;
    a.pitchRateDeg = s.pitchRate * kRadToDeg;
    a.rollRateDeg = s.rollRate * kRadToDeg;
    a.headingRateDeg = s.headingRate * kRadToDeg;
    a.pDot = s.pDot;
    a.qDot = s.qDot;
    a.rDot = s.rDot;
    a.p = s.p;
    a.q = s.q;
    a.r = s.r;
    a.u = s.u;
    a.v = s.v;
    a.w = s.w;
    a.uDot = s.uDot;
    a.vDot = s.vDot;
    a.wDot = s.wDot;
    double velocity[3], acceleration[3];
    eom_.GetEarthVelocities(velocity);
    eom_.GetEarthAccelerations(acceleration);
    a.velocityNorth = velocity[0];
    a.velocityEast = velocity[1];
    a.velocityDown = velocity[2];
    a.accelNorth = acceleration[0];
    a.accelEast = acceleration[1];
    a.accelDown = acceleration[2];
    a.ax = s.ax;
    a.ay = s.ay;
    a.az = s.az;
    a.groundSpeed = eom_.GetGroundSpeed();
    a.northVelocity = velocity[0];
    a.eastVelocity = velocity[1];
    a.trueAirspeed = s.trueAirspeed;
    a.alpha = s.alpha;
    a.alphaDot = s.alphaDot;
    a.beta = s.beta;
    a.betaDot = s.betaDot;
    a.flightPath = s.gamma;
    a.altitude = s.altitude;

    FlightModelRecord& r = a.record;
    r.altitude = a.altitude;
    r.trueAirspeed = a.trueAirspeed;
    r.flightPath = a.flightPath;
    r.pitch = a.pitch;
    r.roll = a.roll;
    r.heading = a.heading;
    r.headingDeg = a.headingDeg;
    r.pitchDeg = a.pitchDeg;
    r.rollDeg = a.rollDeg;
    r.alpha = a.alpha;
    r.beta = a.beta;
    r.velocityNorth = a.northVelocity;
    r.velocityEast = a.eastVelocity;
    // Unlike the north and east components, this one comes straight from the state and not from
    // the earth velocities fetched above.
    r.velocityDown = s.downVelocity;
    r.accelerationDown = a.accelDown;
    r.sensedNz = eom_.GetSensedNormalLoadFactor();
    r.flag128 = 0;
    r.flag129 = 0;
    // The trim demand and the throttle value do not come from the equations of motion. They pass
    // from the area to the record, so a demand stepped by the trim shows in the record at the next
    // Publish.
    r.stabiliserTrimDemand = a.stabiliserTrimDemand;
    r.throttleTrimValue = a.throttleTrimValue;
    r.u = a.u;
    r.v = a.v;
    r.w = a.w;
    r.uDot = a.uDot;
    r.vDot = a.vDot;
    r.wDot = a.wDot;
    r.ax = a.ax;
    r.ay = a.ay;
    r.az = a.az;
    r.p = a.p;
    r.q = a.q;
    r.r = a.r;
    r.pDot = a.pDot;
    r.qDot = a.qDot;
    r.rDot = a.rDot;
    for (double& z : r.zero272) z = 0.0;
    r.trueAirspeedKnots = a.trueAirspeed * kKnotsPerMetrePerSecond;
    r.totalMass = eom_.GetTotalMass();
    r.weight = eom_.GetWeight();
    r.zero384 = 0.0;
    r.groundSpeed = std::sqrt(r.velocityNorth * r.velocityNorth + r.velocityEast * r.velocityEast);

    SetField<double>(block_, FlightModelOutputArea::kLoadFactor, eom_.GetLoadFactor());
}

// Angles are in radians and the speed in m/s; callers that hold degrees convert before the call.
void KTP0001_02_Eqm::SetEomState(double pitch, double roll, double heading, double speed, double altitude) {
    eom_.SetState({pitch, roll, heading, speed, altitude});
}

void KTP0001_02_Eqm::RepositionDispatch(double dt) {
    // The comparison is strict: a request of 0.05 m/s resets to the ground, one of exactly 0.1 m/s
    // is trimmed in the air.
    if (control_->InitialCondition(kIcSpeed)->value < kGroundSpeedRequest)
        GroundReset();
    else
        TrimInAir(dt);
}

void KTP0001_02_Eqm::GroundReset() {
    // Wings level, zero pitch and no speed: only the heading and the altitude of the request are
    // used. Iterating with dt 0 lets no time pass between setting the state and publishing it.
    SetEomState(0.0, 0.0, control_->InitialCondition(kIcHeading)->value * kDegToRad, 0.0,
                control_->InitialCondition(kIcAltitude)->value);
    eom_.Iterate(0.0);
    Publish();
    SetStateWord(kEqmResetToGround);
    SetResetAcknowledge(1);
}

// The altitude is that of the equations of motion, which an altitude request
// of the same call has already set.
void KTP0001_02_Eqm::HeadingReset(double headingDeg) {
    const FlightModelRecord& r = out_->record;
    // Pitch and roll come from the last published record, already in radians; only the new heading
    // needs converting.
    SetEomState(r.pitch, r.roll, headingDeg * kDegToRad, r.trueAirspeed, eom_.GetAltitude());
    eom_.Iterate(0.0);
    Publish();
}

void KTP0001_02_Eqm::SpeedReset(double speed, bool withPath, double pathDeg) {
    const FlightModelRecord& r = out_->record;
    SetEomState(r.pitch, r.roll, r.heading, speed, eom_.GetAltitude());
    // A requested path replaces the velocities after the state is set. Down is positive, hence the
    // minus sign: 100 m/s on a path of -3 degrees gives about 99.9 m/s level and 5.2 m/s down. If
    // either value is not finite, the speed is set without a path. The heading is still the
    // published one, since Publish runs later.
    if (withPath && std::isfinite(speed) && std::isfinite(pathDeg)) {
        const double gamma = pathDeg * kDegToRad;
        const double level = speed * std::cos(gamma);
        eom_.SetVelocities(level * std::cos(r.heading), level * std::sin(r.heading), -speed * std::sin(gamma));
    }
    eom_.Iterate(0.0);
    Publish();
}

// Runs one iteration of the in-air trim per call and has to be called repeatedly until the stage
// machine reaches kAll. Pitch and stabiliser are searched, while roll, heading, speed and altitude
// are put back to the request every time, so the aircraft stays at its requested point.
void KTP0001_02_Eqm::TrimInAir(double dt) {
    WriteTrimPage();
    const double pitch = control_->InitialCondition(kIcPitch)->value;
    const double roll = control_->InitialCondition(kIcRoll)->value;
    const double heading = control_->InitialCondition(kIcHeading)->value;
    const double speed = control_->InitialCondition(kIcSpeed)->value;
    const double altitude = control_->InitialCondition(kIcAltitude)->value;

    // kInit also serves as the resting stage, so this block runs once at the start of each trim.
    // The requested pitch is only the starting value of the search; a later change to it has no
    // effect until the next start.
    if (trimStage_ == kInit) {
        pitchDemand_ = pitch;
        SetEomState(pitch * kDegToRad, roll * kDegToRad, heading * kDegToRad, speed, altitude);
        eom_.Iterate(0.0);
        Publish();
        out_->trimming = 1;
        out_->stabiliserTrimDemand = control_->InitialCondition(kIcStabiliserTrim)->value;
        trimStage_ = kCm;
        trimCounter_ = 0;
        trimPass_ = 0;
        trimRounds_ = 0;
        SetResetAcknowledge(0);
    }
    // Dropping back to kInit abandons the search, and the next call begins again from the
    // requested pitch with pass and counters at zero.
    if (speed < kGroundSpeedRequest || !control_->repositionMarker) {
        trimStage_ = kInit;
        return;
    }

    // The first step yields the vertical speed and state that the stage step judges. The state is
    // then set back with the corrected pitch, the inputs are read again for it, and the second
    // step publishes the outcome; SetEomState alone publishes nothing.
    QuaternionStep(dt);
    TrimStageStep();
    trimSpeed_ = speed;
    SetEomState(pitchDemand_ * kDegToRad, roll * kDegToRad, heading * kDegToRad, trimSpeed_, altitude);
    ReadInputs();
    QuaternionStep(dt);

    // Tested in the same call that reaches kAll. The stage must return to kInit: left at kAll, the
    // next trim would report completion on its first call without searching.
    if (trimStage_ == kAll) {
        SetStateWord(kEqmTrimComplete);
        out_->trimming = 0;
        out_->throttleTrim = 0;
        trimStage_ = kInit;
        stateLink_->ClearResetFlags();
    }
}

// Does one step of one stage per call. Passes 0 to 4 run kCm, kLift, kThrust and kComplete; pass 5
// goes from kCm directly to kComplete. A search that reaches the iteration limit moves on with the
// demand it has, so a trim that cannot balance still ends.
void KTP0001_02_Eqm::TrimStageStep() {
    const TrimSteps& steps = kTrimSteps[trimPass_ < 0 || trimPass_ > 5 ? 0 : trimPass_];
    switch (trimStage_) {
        case kLift: {
            pitchStep_ = steps.pitchStep;
            liftTolerance_ = steps.liftTolerance;
            if (trimCounter_ < kTrimIterationLimit) {
                ++trimCounter_;
                const double down = eom_.GetDownwardVelocity();
                // Sinking raises the pitch, climbing lowers it, by a fixed step. In pass 0,
                // sinking at 0.3 m/s takes 5.00 degrees to 5.05 and stays in this stage, as 0.3 is
                // outside the tolerance of 0.1. The step is also applied on the call that meets
                // the tolerance.
                pitchDemand_ += down > 0.0 ? pitchStep_ : -pitchStep_;
                pitchDemand_ = Limit(-5.0, pitchDemand_, 15.0);
                if (down > -liftTolerance_ && down < liftTolerance_) {
                    trimStage_ = kThrust;
                    trimCounter_ = 0;
                }
                SetStateWord(kEqmTrimLift);
            } else {
                trimStage_ = kThrust;
                trimCounter_ = 0;
            }
            break;
        }
        case kCm: {
            stabiliserStep_ = steps.stabiliserStep;
            cmTolerance_ = steps.cmTolerance;
            // The last pass skips the lift search; kComplete checks the vertical speed instead.
            const std::int32_t next = trimPass_ < 5 ? kLift : kComplete;
            if (trimCounter_ < kTrimIterationLimit) {
                ++trimCounter_;
                const double cm = AreaAt<AeroOutputArea>(block_)->Cm;
                double demand = out_->stabiliserTrimDemand;
                // A positive moment moves the demand up, away from the nose-up stop. In pass 0, a
                // Cm of 3.0 takes -2.00 degrees to -1.98 and the search goes on, as the tolerance
                // is 2.0.
                demand += cm > 0.0 ? stabiliserStep_ : -stabiliserStep_;
                out_->stabiliserTrimDemand = Limit(kLowestTrimDemand, demand, kHighestTrimDemand);
                if (cm > -cmTolerance_ && cm < cmTolerance_) {
                    trimStage_ = next;
                    trimCounter_ = 0;
                }
                SetStateWord(kEqmTrimCm);
            } else {
                trimStage_ = next;
                trimCounter_ = 0;
            }
            break;
        }
        case kThrust:
            trimStage_ = kComplete;
            break;
        case kComplete:
            if (trimPass_ < 5) {
                ++trimPass_;
                trimStage_ = kCm;
            } else if (std::fabs(eom_.GetDownwardVelocity()) >= steps.liftTolerance &&
                       trimRounds_ < kTrimFinalRounds) {
                // The last stabiliser search moved the tail lift: search the
                // pitch again with the finest lift steps, then the stabiliser.
                ++trimRounds_;
                // Pass 4 gives the lift search its row, and the next kComplete then raises the
                // pass to 5 for the closing stabiliser search. The round count bounds this loop.
                trimPass_ = 4;
                trimStage_ = kLift;
            } else {
                trimStage_ = kAll;
            }
            break;
        default:
            break;
    }
}

void KTP0001_02_Eqm::WriteDebugPages() {
    if (GetField<std::int16_t>(block_, kDebugSelectedPage) != kDebugPageId) return;
    std::int16_t page = GetField<std::int16_t>(block_, kDebugSelectedSubPage);
    // An unknown sub-page falls back to 0 and is written back, so that the selection agrees with
    // the page shown: 2 becomes 0. The range must match the count of 2 written below.
    if (page < 0 || page > 1) {
        page = 0;
        SetField<std::int16_t>(block_, kDebugSelectedSubPage, page);
    }
    SetField<std::int16_t>(block_, kDebugSubPageCount, 2);
    if (page == 0)
        WriteTrimPage();
    else
        WriteLoadFactorPage();
}

// TrimInAir calls this directly on every iteration, without the page selection test that
// WriteDebugPages makes.
void KTP0001_02_Eqm::WriteTrimPage() {
    const EqmStateRecord& s = eom_.GetState();
    DebugPage& d = debugPage_;
    d.WriteText(0, "EQM : Triming");
    d.WriteInt(1, "Stage :...%d", trimPass_);
    d.WriteText(2, TrimStageName(trimStage_));
    d.WriteInt(3, "Cntr :...%d", trimCounter_);
    d.WriteDouble(5, "Lift Bal...%5.2f", s.wDot);
    d.WriteDouble(6, "Cm...%5.4f", AreaAt<AeroOutputArea>(block_)->Cm);
    d.WriteDouble(7, "Accel X...%5.2f", s.ax);
    d.WriteDouble(9, "PITCH...%5.2f", out_->record.pitchDeg);
    // This is the value in the control surface area, not the demand the search steps, so the two
    // can differ while the trim runs.
    d.WriteDouble(10, "STAB...%5.3f", GetField<double>(block_, flight_control_surfaces::kStabiliserTrim));
    d.WriteDouble(11, "TLA...%5.0f", GetField<double>(block_, lever_fields::Field(0, offsetof(LeverArea, angle))));
    d.WriteDouble(13, "ELEV...%5.3f", GetField<double>(block_, kElevatorPosition));
    d.WriteDouble(14, "AIL...%5.3f", GetField<double>(block_, kAileronPosition));
    d.WriteDouble(15, "SPL L...%5.3f", GetField<double>(block_, kSpoilerLeftPosition));
    d.WriteDouble(16, "SPL R...%5.3f", GetField<double>(block_, kSpoilerRightPosition));
    d.WriteDouble(17, "RUDDER...%5.3f", GetField<double>(block_, kRudderPosition));
}

void KTP0001_02_Eqm::WriteLoadFactorPage() {
    const EqmStateRecord& s = eom_.GetState();
    DebugPage& d = debugPage_;
    d.WriteText(0, "EQM : Nz");
    d.WriteDouble(2, "PITCH...%8.4f", out_->record.pitchDeg);
    d.WriteDouble(3, "ROLL...%8.4f", out_->record.rollDeg);
    // This is the copy left by the last Publish, while the next line asks the equations of motion
    // directly.
    d.WriteDouble(5, "Nz PURE...%8.4f", out_->record.sensedNz);
    d.WriteDouble(6, "Nz SENSED...%8.4f", eom_.GetSensedNormalLoadFactor());
    d.WriteDouble(7, "LOAD FACTOR...%8.4f", eom_.GetLoadFactor());
    d.WriteDouble(10, "z dot dot...%8.4f", out_->record.az);
    // Both lines show the bare cosine, 1.0000 at zero angle.
    d.WriteDouble(11, "g cos theta...%8.4f", s.cosPitch);
    d.WriteDouble(12, "g cos phi...%8.4f", s.cosRoll);
}
