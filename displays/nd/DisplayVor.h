#pragma once
// The ROSE VOR page (mode 1): the full rose heading up with the VOR course
// pointer and deviation bar, the station block and the bearing pointers.
#include "RadioRosePage.h"

class DisplayVor : public RadioRosePage {
public:
    void Update(const NdDuRecord& record);
};
