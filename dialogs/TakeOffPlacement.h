#pragma once
// Where a take-off starts, as Take Off Position and Auto T/O put the aircraft
// there: on the threshold of the plan's departure runway, on the runway's
// heading and at its elevation from the runway table, with the terrain under
// it taken at once; a position without an elevation (NaN) is taken on the
// ground where the aircraft stands.
#include <cmath>

#include "SimManager.h"

class TakeOffPlacement {
public:
    // The aircraft's gear stands this far above its terrain (m).
    static constexpr double kGroundClearance = 4.0;

    TakeOffPlacement() = default;
    // runway: latitude, longitude, heading and elevation (m; NaN when the
    // runway table does not give it), as AircraftModel::GetTakeOffPosition
    // gives them. publishedAltitude and groundAltitude (the terrain altitude
    // + kGroundClearance) are the aircraft's where it stands: a position
    // without an elevation is taken at the published altitude within 10 m of
    // the ground, else at the ground altitude. stabiliserTrim as the ground
    // reposition record's (applied only above -20.0).
    TakeOffPlacement(const double runway[4], double publishedAltitude, double groundAltitude, double fuel,
                     double stabiliserTrim);

    const SimManager::GroundRepositionRecord& Record() const { return record_; }
    // The runway's elevation (m), NaN when the runway table does not give it.
    double Elevation() const { return elevation_; }
    // The reposition onto the runway: the runway's elevation as the ground
    // initial condition first, so that the terrain model takes the ground of
    // the runway at once and not the one left behind.
    void Apply(SimManager& sim) const;

private:
    SimManager::GroundRepositionRecord record_{};
    double elevation_ = std::nan("");
};
