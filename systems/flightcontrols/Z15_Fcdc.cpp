/*
 * Implements the helpers shared by the concentrators: an overspeed value written to the block,
 * range scaling, and jack and surface indications.
 */
#include "Z15_Fcdc.h"

#include <cmath>

#include "BlockField.h"
#include "FcdcPageRecord.h"
#include "LimitFunctions.h"
#include "ServoJack.h"

Z15_Fcdc::Z15_Fcdc() = default;

Z15_Fcdc::~Z15_Fcdc() = default;

void Z15_Fcdc::SetOverspeedSpeed(double speed) {
    if (genericBlock_) SetField<double>(genericBlock_, fcdc_fields::kOverspeedSpeed, speed);
}

double Z15_Fcdc::NormaliseRange(double x, double low, double high) const {
    // For a range that spans zero this is its width and the result runs from -1 to 1: x = 0 in
    // -30..15 gives 60 / 45 - 1 = 0.33.
    const double span = std::fabs(low) + std::fabs(high);
    if (!(span > 0.0)) return 0.0;
    return 2.0 * (Limit(low, x, high) - low) / span - 1.0;
}

void Z15_Fcdc::SetJackFlags(SurfaceIndication& indication, const JackStatusRecord& jack1,
                            const JackStatusRecord& jack2) const {
    indication.jack1Active = !jack1.noCardEngaged;
    indication.jack2Active = !jack2.noCardEngaged;
}

void Z15_Fcdc::SetSurfaceStatus(SurfaceIndication& indication, bool available) const {
    indication.status = available ? 1 : 5;
}
