#pragma once
// The ARC page (mode 3): the map ahead of the aircraft under the compass
// arc, the aircraft symbol low on the screen.
#include "MapPage.h"

class DisplayArch : public MapPage {
public:
    void Initialise(const DisplayHeadPlacement& placement);
    void Update(const NdDuRecord& record);
};
