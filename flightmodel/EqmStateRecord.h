#pragma once
// The state record of the quaternion equations of motion, shared by the
// parts of the integrator (each keeps a pointer to it). SI units, radians;
// body axes x forward, y right, z down; earth axes north, east, down.
struct EqmStateRecord {
    double pDot, qDot, rDot;  // body angular accelerations
    double p, q, r;           // body rates
    double rollRate, headingRate, pitchRate;  // Euler-angle rates
    double roll, heading, pitch;
    double cosPitch, cosRoll, cosHeading, sinPitch, sinRoll, sinHeading;
    double windNorth, windEast, windDown;
    double u, v, w;           // body velocities over the ground
    double uDot, vDot, wDot;
    double velocityNorth, velocityEast, velocityDown;
    double ax, ay, az;        // (forces + weight) / mass
    double c[9];              // direction cosines c11 .. c33, earth to body, row by row
    double e0, e3, e2, e1;    // normalised quaternion
    double dt;
    double trueAirspeed;
    double altitude;
    double downVelocity;
    double groundSpeed;
    double loadFactor;
    double alpha, alphaDot, beta, betaDot, gamma;
};
