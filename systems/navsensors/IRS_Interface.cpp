// The inputs of the inertial reference model.
#include "IRS.h"

#include "NavGeogFcns.h"

void IRS::SetInputs(const IrsInputs& inputs) {
    in_ = inputs;
    if (!headingSeen_) {
        unwrappedHeading_ = inputs.heading;
        headingWashout_.SetOutput(inputs.heading);
        headingSeen_ = true;
    } else {
        // Adds the shortest turn, so a heading going from 359 to 1 counts as +2 and the washout
        // sees no jump of 358.
        unwrappedHeading_ += Normalise180(inputs.heading - lastHeading_);
    }
    lastHeading_ = inputs.heading;
    washedHeading_ = headingWashout_.Compute(unwrappedHeading_);
}
