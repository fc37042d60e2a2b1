#pragma once
// A primary flight-control computer of the wide body (PRIM 1 to 3): its servo
// cards bound to its servo area, its operative and idle steps, its fault
// flag, and the THS trim rate with the ground trim, the inhibits and the
// low-energy condition.
#include "PrimSec.h"

class Z26_Prim : public PrimSec {
public:
    static constexpr double kResetTime = 5.6;  // s RESETING after power returns

    // Index 0..2.
    Z26_Prim(int index, void* block, Z26_FltCtlsOut* record);
    ~Z26_Prim() override;

    void Iterate(double dt);
    bool IsLowEnergy() const;

    // Aileron and spoiler cards for the model's jack wiring; each returns the card's record.
    ServoRecord* ConfigureAileronServo(char hydraulic, int i);   // i 0..1
    ServoRecord* ConfigureSpoilerServo(char hydraulic, int i);   // i 0..3

    const ThsBlock& GetThsBlock() const { return *ths_; }
    double GetThsRate() const { return thsRate_; }
    bool IsGroundTrimming() const { return groundTrim_ != 0; }

private:
    void BindServoCards(int index);
    void OperativeStep();
    void IdleStep();
    void UpdateGroundTrim();
    void UpdateThs(bool operative);

    ServoRecord* servoRecords_[PrimServoArea::kRecordCount] = {};
    ThsBlock* ths_ = nullptr;
    double thsRate_ = 0.0;
    double groundTrimRate_ = 0.0;
    std::uint8_t groundTrim_ = 0;
};
