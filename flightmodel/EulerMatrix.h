#pragma once
// The direction-cosine matrix (earth to body axes, row by row) of the Euler
// angles, from their cosines and sines: pitch theta, roll phi, heading psi.
inline void EulerMatrix(double ct, double st, double cf, double sf, double cp, double sp, double c[9]) {
    c[0] = ct * cp;
    c[1] = ct * sp;
    c[2] = -st;
    c[3] = sf * st * cp - cf * sp;
    c[4] = sf * st * sp + cf * cp;
    c[5] = sf * ct;
    c[6] = cf * st * cp + sf * sp;
    c[7] = cf * st * sp - sf * cp;
    c[8] = cf * ct;
}
