#pragma once
// The ROSE ILS page (mode 2): the full rose heading up with the localiser
// course pointer and deviation bar, the station block, the glide-slope
// scale at the right edge and the bearing pointers.
#include "RadioRosePage.h"

class DisplayIls : public RadioRosePage {
public:
    void Update(const NdDuRecord& record);

private:
    void DrawGlideSlope(double dots, bool valid);
};
