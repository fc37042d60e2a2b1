#pragma once
// A control surface of the wide body: each step its jacks move it in turn;
// when none of them can hold it, the surface droops by the pressure left and
// the air load.
#include "ControlSurface.h"

class FltCtlSurface : public ControlSurface {
public:
    FltCtlSurface();
    ~FltCtlSurface() override;

    // Droop towards -90 (stopped at the lower limit).
    double FloatPosition(double pressure, double load) override;
    // (1 - pressure/100) x droop, faded out with the load (true airspeed, m/s) up to 15.
    static double DroopPosition(double droop, double pressure, double load);

    // Each returns the new position (0 while not configured); dt is not used.
    double UpdateOneJack(double dt, double position, double load);
    double UpdateTwoJacks(double dt, double position, double load);
    double UpdateThreeJacks(double droop, double dt, double position, double load);

private:
    struct JackState {
        bool canDrive;
        double pressure;
        bool notFailed;
    };
    // Refreshes the record; true when the jack holds the surface.
    static bool JackStatus(JackState& record, const ServoJack& jack);
    double MaxJackPressure() const;
    double Update(int jacks, double droop, double position, double load);

    JackState jackStates_[kMaxJacks] = {};
    double floatPosition_ = 0.0;
    double droopValue_ = 0.0;
};
