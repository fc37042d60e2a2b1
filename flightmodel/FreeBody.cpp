/*
 * Advances a rigid body in explicit time steps: the forces and moments in in_ give body-axis
 * accelerations, these give velocities and rates, and the rates turn the Euler angles. Step does
 * this from the state the previous step left, so the inputs must be filled before it runs. AirData
 * derives airspeed, alpha and beta from u_, v_ and w_, both inside Step and after a speed setter.
 * The matrix c_ is rebuilt after the angles change. Step and the setters leave output_ alone, so
 * readers of the record see new values only after RefreshOutput.
 */
#include "FreeBody.h"

#include <cmath>

#include "ConfigControl.h"
#include "EulerMatrix.h"
#include "LimitFunctions.h"

namespace {
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kKnotsPerMetrePerSecond = 1.94384;

// Degrees taken back from the cosine with the sign of the sine (-180..180).
double SignedDegrees(const Angle& a) {
    // acos gives only 0 to 180, so the sine picks the side: cosine 0 with sine -1 becomes -90. The
    // clamp keeps a cosine rounded just past 1 from yielding NaN.
    const double deg = std::acos(Limit(-1.0, a.GetCos(), 1.0)) * kRadToDeg;
    return a.GetSin() < 0.0 ? -deg : deg;
}

double HeadingDegrees(double radians) {
    // fmod keeps the sign of its argument, hence the added turn: -90 degrees becomes 270.
    double deg = std::fmod(radians * kRadToDeg, 360.0);
    if (deg < 0.0) deg += 360.0;
    return deg;
}

double Small(double x) { return x > -0.01 && x < 0.01 ? 0.0 : x; }
}  // namespace

FreeBody::FreeBody() {
    SetLimits();
    SetInitialState();
}

FreeBody::FreeBody(int typeIndex) {
    // Has to come before ComputeInertiaTerms, which reads the inertias of the chosen type.
    SetAircraft(typeIndex, 0);
    SetLimits();
    SetInitialState();
    ComputeInertiaTerms();
    RegisterRevisions();
}

void FreeBody::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Free Body Class ",
                        {"%Z% FreeBody KT2012  FreeBody $Revision: 1.10 $",
                         "%Z% FreeBody KT2012:01 FreeBody $Revision: 1.6 $",
                         "%Z% FreeBody KT2012 FreeBodyDefinitions $Revision: 1.5 $",
                         "%Z% FreeBody KT2012:09 FreeBodyDefinitions $Revision: 1.4 $",
                         "%Z% FreBody KT2012:011 DirectionCosines $Revision: 1.3 $ ",
                         "%Z% FreeBody KT2012:011 EarthAxis $Revision: 1.4 $ ",
                         "%Z% FreeBody KT2012:06 Linear $Revision: 1.7 $ ",
                         "%Z% FreeBody KT2012:07 ReactionsSummation $Revision: 1.3 $ ",
                         "%Z% FreeBody KT2012:08 Rotational $Revision: 1.5 $ ",
                         "%Z% FreeBody KT2012:09 Trim $Revision: 1.5 $ "});
}

void FreeBody::SetLimits() {
    altitudeMax_ = 20000.0;
    altitudeMin_ = -1000.0;
    speedMax_ = 1000.0;
    speedMin_ = -1000.0;
    rateMax_ = 20.0;
    rateMin_ = -20.0;
    angularAccelerationMax_ = 4.0;
    angularAccelerationMin_ = -4.0;
}

void FreeBody::SetInitialState() {
    dt_ = 0.01;
    alpha_.Set(0.0);
    beta_.Set(0.0);
    gamma_.Set(0.0);
    theta_.Set(0.0);
    phi_.Set(0.0);
    psi_.Set(0.0);
    alphaDot_ = betaDot_ = thetaDot_ = phiDot_ = psiDot_ = 0.0;
    u_ = v_ = w_ = 0.0;
    uDot_ = vDot_ = wDot_ = 0.0;
    p_ = q_ = r_ = 0.0;
    pDot_ = qDot_ = rDot_ = 0.0;
    altitude_ = 1000.0;
    // Still 0 at construction, as trueAirspeed_ is; AirData later replaces it using the density
    // input.
    dynamicPressure_ = 0.6125 * trueAirspeed_ * trueAirspeed_;
    velocityNorth_ = velocityEast_ = velocityDown_ = 0.0;
    motionState_ = 4;
    freezeAltitude_ = freezeSpeed_ = freezePitch_ = freezeRoll_ = freezeHeading_ = false;
    MatrixFromEuler();
    RefreshOutput();
}

// Roll and yaw are coupled through Ixz_, so Step solves their two equations together with these
// constants. They depend on the inertias alone and go stale if those change without a new call.
// The 1.0 added to Gamma_ keeps the divisor at 1 when all inertias are zero.
void FreeBody::ComputeInertiaTerms() {
    T1_ = (Izz_ - Iyy_) * Izz_ + Ixz_ * Ixz_ + 1.0;
    T2_ = (Ixx_ - Iyy_) * Ixx_ + Ixz_ * Ixz_ + 1.0;
    Gamma_ = Ixx_ * Izz_ - Ixz_ * Ixz_ + 1.0;
    T4_ = (Izz_ - Iyy_ + Ixx_) * Ixz_ + 1.0;
}

void FreeBody::InitialiseTrim(double speed, double trimValue) {
    ax_ = ay_ = az_ = 0.0;
    p_ = q_ = r_ = 0.0;
    trimSpeed_ = speed;
    motionState_ = 1;
    SetAttitude(0.0, 0.0, 0.0);
    alpha_.Set(0.0);
    SetSpeedAndPath(trimSpeed_, 0.0);
    // One step with the current inputs moves alpha away from zero; the record value below is the
    // trim value less that alpha, so 2.0 with an alpha of 0.5 degrees gives 1.5.
    Step();
    trimValue_ = trimValue;
    trimRecordValue_ = trimValue_ - alpha_.GetDegrees();
    RefreshOutput();
}

void FreeBody::MatrixFromEuler() {
    EulerMatrix(theta_.GetCos(), theta_.GetSin(), phi_.GetCos(), phi_.GetSin(), psi_.GetCos(), psi_.GetSin(), c_);
}

void FreeBody::SetAttitude(double pitch, double roll, double heading) {
    theta_.Set(pitch * kDegToRad);
    phi_.Set(roll * kDegToRad);
    psi_.Set(heading * kDegToRad);
    MatrixFromEuler();
}

void FreeBody::SetAltitudeLimited(double h) { altitude_ = Limit(-1000.0, h, 20000.0); }

void FreeBody::SetSpeedAndPath(double speed, double path) {
    const double t = std::tan(path * kDegToRad);
    // Splits the speed between u_ and w_ so that w_/u_ is the tangent of the angle: 100 m/s at 45
    // degrees gives 70.7 for both. The root makes u_ non-negative even for a negative speed.
    u_ = std::sqrt(speed * speed / (t * t + 1.0));
    v_ = 0.0;
    w_ = u_ * t;
    // Set here as well because AirData leaves the airspeed alone during a freeze; without this
    // line a new speed would not show until the freeze ended.
    trueAirspeed_ = Limit(speedMin_, std::sqrt(u_ * u_ + v_ * v_ + w_ * w_), speedMax_);
    AirData();
}

void FreeBody::SetSpeed(double speed) { SetSpeedAndPath(speed, alpha_.GetDegrees()); }

void FreeBody::SetFreeze(bool altitude, bool speed, bool pitch, bool roll, bool heading) {
    freezeAltitude_ = altitude;
    freezeSpeed_ = speed;
    freezePitch_ = pitch;
    freezeRoll_ = roll;
    freezeHeading_ = heading;
}

void FreeBody::AirData() {
    if (!in_.flightFreeze && !freezeSpeed_)
        trueAirspeed_ = Limit(speedMin_, std::sqrt(u_ * u_ + v_ * v_ + w_ * w_), speedMax_);
    const double V = trueAirspeed_;
    dynamicPressure_ = 0.5 * in_.density * V * V;
    mach_ = V / (in_.speedOfSound + 1e-10);
    // Rises from 0 at rest to 1 at 5 m/s, so the flow angles, meaningless without airspeed, fade
    // in: at 2 m/s an alpha of 10 degrees is stored as 4.
    speedFade_ = Limit(0.0, V, 5.0) / 5.0;
    double alpha = u_ == 0.0 ? std::atan(1e12) : std::atan(w_ / u_);
    // With the airspeed frozen, v_ can grow beyond V; the clamp keeps asin within its domain.
    double beta = V == 0.0 ? 0.0 : std::asin(Limit(-1.0, v_ / V, 1.0));
    double alphaDot = (u_ * wDot_ - w_ * uDot_) / (u_ * u_ + w_ * w_ + 1e-10);
    double betaDot = v_ / (V + 1e-10);
    alpha_.Set(alpha * speedFade_);
    beta_.Set(beta * speedFade_);
    alphaDot_ = alphaDot * speedFade_;
    betaDot_ = betaDot * speedFade_;
    // Within Step, theta_ is still the pitch from before this step's rotation.
    gamma_.Set((theta_.GetRadians() - alpha_.GetRadians()) * speedFade_);
}

void FreeBody::Step() {
    const double dt = dt_;
    // 1. Engine and gear forces.
    engineForce_[0] = in_.engineForceX;
    engineForce_[1] = in_.engineForceY;
    engineForce_[2] = in_.engineForceZ;
    gearForce_[0] = in_.gearForceX;
    gearForce_[1] = in_.gearForceY;
    gearForce_[2] = in_.gearForceZ;

    // 2. Gravity and the aerodynamic forces in body axes.
    const double W = weight_;
    gravity_[0] = -W * theta_.GetSin();
    gravity_[1] = W * theta_.GetCos() * phi_.GetSin();
    gravity_[2] = W * theta_.GetCos() * phi_.GetCos();
    // The arctangent of w_/u_ cannot tell backward from forward motion, so drag takes its
    // direction from the sign of u_: moving backward at zero alpha it pushes forward.
    const double s = u_ >= 0.0 ? 1.0 : -1.0;
    // Taken before AirData updates alpha_ and used again for the moments, so forces and moments
    // share one angle.
    const double ca = alpha_.GetCos(), sa = alpha_.GetSin();
    aeroForce_[0] = in_.lift * sa - s * in_.drag * ca;
    aeroForce_[1] = in_.sideForce;
    aeroForce_[2] = -in_.lift * ca - s * in_.drag * sa;
    aeroXOverWeight_ = W > 0.0 ? -aeroForce_[0] / W : 0.0;
    aeroZOverWeight_ = W > 0.0 ? aeroForce_[2] / W : 0.0;

    // 3. Total force.
    for (int i = 0; i < 3; ++i) totalForce_[i] = aeroForce_[i] + gearForce_[i] + engineForce_[i];

    // 4. Linear motion in body axes.
    const double m = totalMass_;
    if (m > 0.0) {
        ax_ = (gravity_[0] + totalForce_[0]) / m;
        ay_ = (gravity_[1] + totalForce_[1]) / m;
        az_ = (gravity_[2] + totalForce_[2]) / m;
    } else {
        ax_ = ay_ = az_ = 0.0;
    }
    // The products with the body rates arise because the axes turn: a pitch rate of 0.1 rad/s at u
    // 100 m/s adds 10 m/s2 to wDot_. All three derivatives are formed before any velocity changes.
    uDot_ = ax_ - q_ * w_ + r_ * v_;
    vDot_ = ay_ - r_ * u_ + p_ * w_;
    wDot_ = az_ - p_ * v_ + q_ * u_;
    u_ = Limit(speedMin_, u_ + uDot_ * dt, speedMax_);
    v_ = Limit(speedMin_, v_ + vDot_ * dt, speedMax_);
    w_ = Limit(speedMin_, w_ + wDot_ * dt, speedMax_);

    // 5. Air data.
    AirData();

    // 6. Moments.
    engineMoment_[0] = in_.engineRolling;
    engineMoment_[1] = in_.enginePitching;
    engineMoment_[2] = in_.engineYawing;
    gearMoment_[0] = in_.gearRolling;
    gearMoment_[1] = in_.gearPitching;
    gearMoment_[2] = in_.gearYawing;
    const double Ls = in_.aeroRolling, Ns = in_.aeroYawing;
    aeroMoment_[0] = Ls * ca - Ns * sa;
    aeroMoment_[1] = in_.aeroPitching;
    aeroMoment_[2] = Ls * sa + Ns * ca;
    for (int i = 0; i < 3; ++i) totalMoment_[i] = aeroMoment_[i] + gearMoment_[i] + engineMoment_[i];

    // 7. Rotation.
    const double L = totalMoment_[0], M = totalMoment_[1], N = totalMoment_[2];
    const double p = p_, q = q_, r = r_;
    pDot_ = (L * Izz_ + N * Ixz_ - q * r * T1_ + p * q * T4_) / Gamma_;
    qDot_ = Iyy_ > 0.0 ? (M - r * p * (Ixx_ - Izz_) + (r * r - p * p) * Ixz_) / Iyy_ : 0.0;
    rDot_ = (L * Ixz_ + N * Ixx_ + p * q * T2_ - q * r * T4_) / Gamma_;
    pDot_ = Limit(angularAccelerationMin_, pDot_, angularAccelerationMax_);
    qDot_ = Limit(angularAccelerationMin_, qDot_, angularAccelerationMax_);
    rDot_ = Limit(angularAccelerationMin_, rDot_, angularAccelerationMax_);
    p_ = Limit(rateMin_, p_ + pDot_ * dt, rateMax_);
    q_ = Limit(rateMin_, q_ + qDot_ * dt, rateMax_);
    r_ = Limit(rateMin_, r_ + rDot_ * dt, rateMax_);

    // 8. Euler angles.
    const double cf = phi_.GetCos(), sf = phi_.GetSin();
    // The small addend avoids a division by zero at a cosine of exactly 0; close to vertical the
    // roll and heading rates still become very large.
    const double cosTheta = theta_.GetCos() + 1e-10;
    thetaDot_ = q_ * cf - r_ * sf;
    phiDot_ = p_ + (q_ * sf + r_ * cf) * theta_.GetSin() / cosTheta;
    psiDot_ = (q_ * sf + r_ * cf) / cosTheta;
    // A freeze holds the angle only; its rate is still computed, and the body rates keep
    // integrating.
    if (!freezePitch_) theta_.Add(thetaDot_ * dt);
    if (!freezeRoll_) phi_.Add(phiDot_ * dt);
    if (!freezeHeading_) psi_.Add(psiDot_ * dt);

    // 9, 10. Matrix and earth velocities.
    MatrixFromEuler();
    // Reading c_ by columns applies its transpose, which turns body axes into earth axes: level at
    // heading 90 degrees, u_ of 100 gives 100 east and 0 north.
    velocityNorth_ = c_[0] * u_ + c_[3] * v_ + c_[6] * w_;
    velocityEast_ = c_[1] * u_ + c_[4] * v_ + c_[7] * w_;
    velocityDown_ = c_[2] * u_ + c_[5] * v_ + c_[8] * w_;
    accelerationDown_ = c_[2] * uDot_ + c_[5] * vDot_ + c_[8] * wDot_;

    // 11. Altitude.
    if (!in_.flightFreeze && !freezeAltitude_) altitude_ -= velocityDown_ * dt;
    // Applies during a freeze too, so 25000 given to SetAltitude becomes 20000 at the next step.
    altitude_ = Limit(altitudeMin_, altitude_, altitudeMax_);
}

void FreeBody::StepAndOutput() {
    Step();
    RefreshOutput();
}

void FreeBody::RefreshOutput() {
    FlightModelRecord& o = output_;
    o.altitude = altitude_;
    o.trueAirspeed = trueAirspeed_;
    o.flightPath = gamma_.GetRadians();
    o.pitch = theta_.GetRadians();
    o.roll = phi_.GetRadians();
    o.heading = psi_.GetRadians();
    o.headingDeg = HeadingDegrees(psi_.GetRadians());
    o.pitchDeg = SignedDegrees(theta_);
    o.rollDeg = SignedDegrees(phi_);
    o.alpha = alpha_.GetRadians();
    o.beta = beta_.GetRadians();
    o.velocityNorth = velocityNorth_;
    o.velocityEast = velocityEast_;
    o.velocityDown = velocityDown_;
    o.accelerationDown = accelerationDown_;
    o.sensedNz = aeroZOverWeight_;
    o.flag128 = 0;
    o.flag129 = 0;
    o.stabiliserTrimDemand = trimRecordValue_;
    o.throttleTrimValue = 0.0;
    o.u = Small(u_);
    o.v = Small(v_);
    o.w = Small(w_);
    o.uDot = uDot_;
    o.vDot = vDot_;
    o.wDot = wDot_;
    o.ax = ax_;
    o.ay = ay_;
    o.az = az_;
    o.p = p_;
    o.q = q_;
    o.r = r_;
    o.pDot = pDot_;
    o.qDot = qDot_;
    o.rDot = rDot_;
    // Despite their names, zero272 carries the total force without gravity, and reserved304
    // repeats the linear and angular accelerations.
    for (int i = 0; i < 3; ++i) o.zero272[i] = totalForce_[i];
    o.reserved304[0] = uDot_;
    o.reserved304[1] = vDot_;
    o.reserved304[2] = wDot_;
    o.reserved304[3] = pDot_;
    o.reserved304[4] = qDot_;
    o.reserved304[5] = rDot_;
    o.trueAirspeedKnots = trueAirspeed_ * kKnotsPerMetrePerSecond;
    o.totalMass = totalMass_;
    o.weight = weight_;
    o.stateWord = motionState_;
    // Needs headingDeg already filled above, since it copies the 0 to 360 degree heading from the
    // record.
    o.zero384 = o.headingDeg;
}
