#pragma once
// A flight-control data concentrator of the wide body (FCDC 1 side 0, FCDC 2
// side 1). The computing one gathers the surfaces, jacks, hydraulic systems
// and computers from the flight-control data record and publishes the
// flight-control page record, the PFD speeds of the PRIMs and the
// overspeed speed in the block, and the side-stick priority, the priority
// lights, the spoiler-loss flags and other discretes in the record.
#include "BaseModel.h"
#include "Z15_Fcdc.h"

class PrimSec;
struct Z26_FltCtlsOut;

class Z26_Fcdc : public BaseModel, public Z15_Fcdc {
public:
    static constexpr double kLatchTime = 37.0;     // s of take-over that latch the priority
    static constexpr double kTakeOverTime = 0.5;   // s
    static constexpr double kStickDeflected = 2.0;  // percent

    Z26_Fcdc(int side, void* block, Z26_FltCtlsOut* record);
    ~Z26_Fcdc() override;

    void SetPrimInput(int index, PrimSec* prim);
    void SetSecInput(int index, PrimSec* sec);

    bool UpdatePower() override;
    void Reset() override;
    void Iterate(double dt);

    void UpdateHydraulicLetters() override;
    void UpdateSpeeds() override;
    void UpdateComputerStatus() override;
    void UpdateSpoilers() override;
    void UpdateOverspeedSpeed() override;
    void UpdateElevators() override;
    void UpdateAilerons() override;

    bool IsOperative() const { return operative_ != 0; }
    int GetPriority() const { return priority_; }

private:
    void UpdateRudder();
    void UpdateThs();
    void UpdatePriority();
    void UpdateGroundAndEngines();
    void Indicate(int indication, double position, double low, double high, const char letters[2], int jack1,
                  int jack2, bool available);
    char Letter(char system) const;

    PrimSec* prims_[3] = {};
    PrimSec* secs_[2] = {};
    std::uint8_t operative_ = 0;
    int priority_ = 3;
    double captainTimer_ = 0.0;
    std::uint8_t captainLatch_ = 0;
    double firstOfficerTimer_ = 0.0;
    std::uint8_t firstOfficerLatch_ = 0;
};
