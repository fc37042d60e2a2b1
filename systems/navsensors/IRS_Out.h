#pragma once
// The outputs of the inertial reference model, valid while it is aligned and
// in NAV; otherwise they keep their last values.
struct IrsOutputs {
    double longAccel;    // at the unit, g
    double latAccel;     // g
    double vertAccelCg;  // from the CG vertical acceleration, g
    double vertAccel;    // from the vertical-acceleration input, g (on the bus)
    double pitchRate;    // degrees per second
    double rollRate;
    double yawRate;
    double pitch;        // degrees, -180..180
    double roll;
    double heading;
    double verticalSpeed;  // m/s up
    double longitude;      // plus drift, degrees
    double latitude;       // minus drift
    double track;          // degrees, -180..180, filtered
};

// The aircraft state the IR part hands the model each step.
struct IrsInputs {
    double p, q, r;           // body rates, rad/s
    double pDot, qDot, rDot;  // angular accelerations, rad/s2
    double ax, ay, az;        // accelerations at the CG, m/s2
    double u, v, w;           // body velocities, m/s (kept, not used)
    double rollRate, pitchRate, yawRate;  // rad/s
    double eqm1, eqm2;        // two further flight-model angles (kept, not used)
    double vertAccel;         // vertical-acceleration input, m/s2
    double pitch, roll, heading;  // degrees
    double downVelocity;      // m/s, down positive
    unsigned char onGround;
};
