/*
 * Turns a runway threshold into one ground reposition record at construction, which Apply can then
 * hand to the simulator manager.
 */
#include "TakeOffPlacement.h"

#include "GenericBlockMap.h"
#include "LimitFunctions.h"

TakeOffPlacement::TakeOffPlacement(const double runway[4], double publishedAltitude, double groundAltitude,
                                   double fuel, double stabiliserTrim)
    : elevation_(runway[3]) {
    double altitude = elevation_ + kGroundClearance;
    // With the ground at 105 m, a published 120 m is 15 m off and gives 105, while 112 m stays
    // 112.
    if (!std::isfinite(elevation_))
        altitude = AbsValue(publishedAltitude - groundAltitude) > 10.0 ? groundAltitude : publishedAltitude;
    record_ = SimManager::GroundRepositionRecord{runway[0], runway[1], runway[2], altitude, fuel, stabiliserTrim};
}

void TakeOffPlacement::Apply(SimManager& sim) const {
    if (std::isfinite(elevation_)) sim.SetInitialCondition(GenericBlock::kIcGroundElevation, elevation_);
    sim.RepositionOnGround(record_);
}
