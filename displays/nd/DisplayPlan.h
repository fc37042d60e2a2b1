#pragma once
// The PLAN page (mode 5): the map north up around a flight-plan point (or
// the aircraft), a white circle with its cardinal marks and the aircraft
// symbol where the aircraft is.
#include "AcSymbol.h"
#include "MapPage.h"
#include "SystemTriangle.h"

class DisplayPlan : public MapPage {
public:
    void Initialise(const DisplayHeadPlacement& placement);
    void Update(const NdDuRecord& record, int centreId);
    // The position the map is centred on this frame.
    double GetCentreLatitude() const { return centreLat_; }
    double GetCentreLongitude() const { return centreLon_; }

private:
    void DrawCompass();

    SystemTriangle marks_[4];
    AcSymbol aircraft_;
    double centreLat_ = 0.0, centreLon_ = 0.0;
};
