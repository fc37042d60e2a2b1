#pragma once
// A general rigid body: six degrees of freedom over a flat earth with Euler
// angles for the attitude, inputs of aerodynamic, engine and landing-gear
// forces and moments, an output record in the layout of the flight-model
// record, freeze switches and a few instructor setters.
#include <cstdint>

#include "Angle.h"
#include "CInertia.h"
#include "FlightModelOutputArea.h"

// Inputs of the free body, copied by its owner every call.
struct FreeBodyInputs {
    double engineRolling, enginePitching, engineYawing;  // N m
    double engineForceX, engineForceY, engineForceZ;     // N
    double gearRolling, gearPitching, gearYawing;
    double gearForceX, gearForceY, gearForceZ;
    double lift, sideForce, drag;                        // faded by airspeed
    double aeroRolling, aeroYawing, aeroPitching;        // rolling and yawing about the stability axes
    double density;                                      // kg/m3
    double speedOfSound;                                 // m/s
    std::uint8_t flightFreeze;
};

class FreeBody : public CInertia {
public:
    // Limits and the initial state only: no type, no inertia terms, no registration.
    FreeBody();
    // The inertia row of the aircraft-type index, the limits, the initial
    // state and the inertia terms; registers the class once per run.
    explicit FreeBody(int typeIndex);

    void InitialiseTrim(double speed, double trimValue);
    void Step();
    void StepAndOutput();
    void RefreshOutput();

    // Degrees.
    void SetAttitude(double pitch, double roll, double heading);
    void SetAltitude(double h) { altitude_ = h; }
    void SetAltitudeLimited(double h);
    // Path angle in degrees.
    void SetSpeedAndPath(double speed, double path);
    void SetSpeed(double speed);
    void SetFreeze(bool altitude, bool speed, bool pitch, bool roll, bool heading);

    void SetTimeStep(double dt) { dt_ = dt; }
    double GetTimeStep() const { return dt_; }
    FreeBodyInputs& Inputs() { return in_; }
    const FlightModelRecord& GetOutputRecord() const { return output_; }
    double GetTrueAirspeed() const { return trueAirspeed_; }
    double GetAltitude() const { return altitude_; }
    std::int32_t GetMotionState() const { return motionState_; }

protected:
    static void RegisterRevisions();

private:
    void SetLimits();
    void SetInitialState();
    void ComputeInertiaTerms();
    void AirData();
    void MatrixFromEuler();

    FlightModelRecord output_{};
    double dt_ = 0.01;
    FreeBodyInputs in_{};

    double speedFade_ = 0.0;
    double u_ = 0.0, v_ = 0.0, w_ = 0.0;
    double uDot_ = 0.0, vDot_ = 0.0, wDot_ = 0.0;
    double p_ = 0.0, q_ = 0.0, r_ = 0.0;
    double pDot_ = 0.0, qDot_ = 0.0, rDot_ = 0.0;
    double ax_ = 0.0, ay_ = 0.0, az_ = 0.0;
    double aeroXOverWeight_ = 0.0, aeroZOverWeight_ = 0.0;
    double totalForce_[3] = {};
    double totalMoment_[3] = {};  // L, M, N
    double gravity_[3] = {};

    Angle alpha_;
    double alphaDot_ = 0.0;
    Angle beta_;
    double betaDot_ = 0.0;
    Angle gamma_;
    Angle theta_;
    double thetaDot_ = 0.0;
    Angle phi_;
    double phiDot_ = 0.0;
    Angle psi_;
    double psiDot_ = 0.0;

    double mach_ = 0.0;
    double trueAirspeed_ = 0.0;
    double dynamicPressure_ = 0.0;
    double altitude_ = 1000.0;

    double aeroForce_[3] = {};
    double aeroMoment_[3] = {};
    double engineForce_[3] = {}, engineMoment_[3] = {};
    double gearForce_[3] = {}, gearMoment_[3] = {};

    double c_[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    double velocityNorth_ = 0.0, velocityEast_ = 0.0, velocityDown_ = 0.0;
    double accelerationDown_ = 0.0;

    double altitudeMax_ = 20000.0, altitudeMin_ = -1000.0;
    double speedMax_ = 1000.0, speedMin_ = -1000.0;
    double rateMax_ = 20.0, rateMin_ = -20.0;
    double angularAccelerationMax_ = 4.0, angularAccelerationMin_ = -4.0;

    double T1_ = 0.0, T2_ = 0.0, Gamma_ = 1.0, T4_ = 0.0;

    bool freezeAltitude_ = false, freezeSpeed_ = false, freezePitch_ = false, freezeRoll_ = false,
         freezeHeading_ = false;

    double trimValue_ = 0.0;
    double trimRecordValue_ = 0.0;  // trim value - alpha in degrees at InitialiseTrim
    double trimSpeed_ = 0.0;
    std::int32_t motionState_ = 4;
};
