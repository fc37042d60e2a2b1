#pragma once
// The ROSE NAV page (mode 4): the map all around the aircraft inside the
// full compass rose, the aircraft symbol at the centre.
#include "MapPage.h"

class DisplayNav : public MapPage {
public:
    void Initialise(const DisplayHeadPlacement& placement);
    void Update(const NdDuRecord& record);
    // Every paint, whatever the mode: the aircraft position for the first leg.
    void UpdateData(const NdDuRecord& record);
};
