#pragma once
// The two GPS receivers of the Z26: each valid a fixed time after it is
// powered (5 s and 7 s), published in the generic block in the arrangement
// the inertial references read, and reported through the fault reporter
// while not ready.
#include "BaseModel.h"
#include "Gps.h"

class Z26_Gps : public BaseModel {
public:
    static constexpr double kDelay[2] = {5.0, 7.0};
    static constexpr std::int32_t kFaultBase = 0x0F111200;

    explicit Z26_Gps(void* block);
    ~Z26_Gps() override = default;

    void Initialise();
    void Iterate(double dt);
    void UpdateInops() override;

    bool IsReady(int receiver) const { return ready_[receiver == 0 ? 0 : 1]; }
    const GpsRecord& GetRecord(int receiver) const { return records_[receiver == 0 ? 0 : 1]; }

private:
    void WriteOutputs();

    Gps receivers_[2];
    bool ready_[2] = {false, false};
    double poweredTime_[2] = {0.0, 0.0};
    GpsRecord records_[2] = {};
    double dt_ = 0.0;
};
