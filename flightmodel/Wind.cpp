/*
 * Keeps one earth-axis wind vector and returns it as stored or multiplied by the matrix, which is
 * read through its pointer at each call, not copied.
 */
#include "Wind.h"

void Wind::SetWind(double north, double east, double down) {
    north_ = north;
    east_ = east;
    down_ = down;
}

void Wind::GetWind(double out[3]) const {
    out[0] = north_;
    out[1] = east_;
    out[2] = down_;
}

void Wind::ToBodyAxes(double out[3]) const {
    if (!matrix_) {
        GetWind(out);
        return;
    }
    const double* c = matrix_;
    out[0] = c[0] * north_ + c[1] * east_ + c[2] * down_;
    out[1] = c[3] * north_ + c[4] * east_ + c[5] * down_;
    out[2] = c[6] * north_ + c[7] * east_ + c[8] * down_;
}
