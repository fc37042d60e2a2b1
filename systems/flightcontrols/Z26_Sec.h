#pragma once
// A secondary flight-control computer of the wide body (SEC 1 and 2): its
// servo cards bound to its servo area, its operative and idle steps, its
// fault flag and the rudder trim rate.
#include "PrimSec.h"

class Z26_Sec : public PrimSec {
public:
    static constexpr double kResetTime = 3.0;  // s RESETING after power returns

    // Index 0..1.
    Z26_Sec(int index, void* block, Z26_FltCtlsOut* record);
    ~Z26_Sec() override;

    void Iterate(double dt);
    // The rudder trim rate into the servo area; run from the yaw damping.
    void UpdateTrim() override;

    // Aileron and spoiler cards for the model's jack wiring; each returns the card's record.
    ServoRecord* ConfigureAileronServo(char hydraulic, int i);   // i 0..2
    ServoRecord* ConfigureSpoilerServo(char hydraulic, int i);   // i 0..1

    double GetRudderTrimRate() const;
    bool IsRudderTrimValid() const;

private:
    void BindServoCards(int index);
    void OperativeStep();
    void IdleStep();

    ServoRecord* servoRecords_[SecServoArea::kRecordCount] = {};
    double switchTimer_ = 0.0;
};
