/*
 * Sets the localiser law up with fixed roll-out gains and limits its result to a yaw demand. The
 * engage step still runs LocLaw, so that the law sees the engagement, but returns zero and leaves
 * the debug record as it was.
 */
#include "RollOut.h"

#include "LimitFunctions.h"

RollOut::RollOut()
    : Loc("%Z% KTP0001_02 KT-P-0001-02-7537 RollOut.cpp $Revision: 1.4 $ ",
          "%Z% KTP0001_02 KT-P-0001-02-7537 RollOut.h $Revision: 1.1 $ ") {
    SetDefaults();
}

void RollOut::SetUp() {
    SetUpFilters();
    distanceFactor_ = 5e-6;
    distanceLag_.SetOutput(0.0);
    SetDefaults();
    SetName("ROLL OUT");
}

void RollOut::SetDefaults() {
    // Loc's base and working gains and the Kd and Ka given to SetGains hold the same pair, so a
    // change has to reach all three places.
    baseDeviationGain_ = deviationGain_ = 20.0;
    baseCourseGain_ = courseGain_ = 1.3;
    rateGain_ = 10.0;
    SetGains(6.0, 20.0, 1.3, 1.0, 30.0);
    SetConfig({1, 0, 1, 0, {}});
}

double RollOut::Compute(bool engage, double currentTrack) {
    if (engage) {
        LocLaw(true, currentTrack);
        return 0.0;
    }
    const double r = LocLaw(false, currentTrack);
    const double limited = Limit(-30.0, r, 30.0);
    const double command = 1.0 * limited;
    debug_.lawOutput = r;
    debug_.limited = limited;
    debug_.command = command;
    return command;
}
