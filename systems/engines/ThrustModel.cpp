/*
 * Works out net thrust in one flat array that holds the parameters, the inputs and the
 * intermediate results. Initialise must come before Compute, which divides by values derived
 * there; GetRecord then copies out a selection of the slots.
 */
#include "ThrustModel.h"

#include <cmath>
#include <cstring>

#include "ConfigControl.h"
#include "LimitFunctions.h"

void ThrustModel::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "ThrustModel",
                        {"%Z% ThrustModel KT-P-0021-01 ThrustModel.cpp $Revision: 1.1 $ ",
                         "%Z% ThrustModel KT-P-0021-01 ThrustModel.h $Revision: 1.1 $ "});
}

ThrustModel::ThrustModel() { RegisterRevisions(); }

void ThrustModel::Initialise(const double p[kParameterCount]) {
    for (int i = 0; i < kParameterCount; ++i) d_[i] = p[i];
    d_[29] = d_[2] - d_[3];
    d_[32] = d_[8] - d_[9];
    d_[31] = d_[6] - d_[7];
    // A first parameter of 5 sends one fifth of the flow to the core and four fifths to the fan;
    // it must not be zero.
    d_[25] = 1.0 / d_[0];
    d_[19] = 1.0 - d_[25];
    d_[36] = 0.1;
    d_[38] = 480.0;
}

double ThrustModel::Compute(const double in[4]) {
    double* d = d_;
    for (int i = 0; i < 4; ++i) d[11 + i] = in[i];
    d[37] = Limit(0.0, d[12] / d[38], 1.0);
    const double n1 = d[13];
    // Ramps from 0 to 1 between the two N1 limits: with 24 and 100, an N1 of 62 gives 38 / 76 =
    // 0.5.
    if (n1 < d[9])
        d[27] = 0.0;
    else if (n1 >= d[8])
        d[27] = 1.0;
    else
        d[27] = (n1 - d[9]) / d[32];
    d[28] = d[11] / 1.225;
    d[33] = (d[27] * d[29] + d[3]) * d[28];
    d[17] = d[33] * d[19];
    d[23] = d[33] * d[25];
    d[39] = (1.0 - d[37]) * d[31] + d[7];
    d[16] = d[12] * d[5];
    d[15] = d[16] * d[39] + d[4];
    d[30] = d[15] - d[16];
    d[18] = d[27] * d[30] + d[16] + d[36];
    // An exhaust below absolute zero has no speed of sound.
    d[35] = std::sqrt(std::fmax(0.0, (273.15 + d[14]) * 287.0 * 1.4));
    d[24] = d[10] * d[35];
    d[20] = (d[18] - d[12]) * d[17];
    d[26] = (d[24] - d[12]) * d[23];
    d[34] = d[20] + d[26];
    return d[34];
}

// Slots 0 to 30 keep their index; the later ones are packed, so net thrust, slot 34, lands in
// r[33].
void ThrustModel::GetRecord(double r[kRecordSize]) const {
    std::memcpy(r, d_, 31 * sizeof(double));
    r[32] = d_[33];
    r[33] = d_[34];
    r[34] = d_[35];
    r[35] = d_[39];
}
