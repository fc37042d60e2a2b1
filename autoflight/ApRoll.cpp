/*
 * Sends the bank command to the flight controls, zero once settled on the ground, and drives the
 * roll bar from the remaining bank error.
 */
#include "ApRoll.h"

#include "AfcsFields.h"
#include "LimitFunctions.h"

ApRoll::ApRoll()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7519 ApRoll.cpp $Revision: 1.3 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7519 ApRoll.h $Revision: 1.1 $ ") {}

void ApRoll::SetAircraftFit() { WriteGain(afcs_fields::kRollGain, data_ && data_->narrowBody ? 0.75 : 1.0); }

void ApRoll::Iterate(double command, double dt) {
    ApChannelData& d = *data_;
    const bool outOfView = d.lateralMode == lateral_mode::kNone || d.lateralMode == lateral_mode::kRunway || d.bankOver45;
    d.rollCommand = d.onGroundSettled ? 0.0 : command;
    // Commanded 25 with 10 flown gives 15; the bar centres at the commanded bank.
    const double bar = lag_.Filter(Limit(-30.0, command - d.roll, 30.0), dt);
    d.fdRoll = outOfView ? 90.0 : bar;
}
