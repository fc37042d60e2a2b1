#pragma once
// A slat/flap control computer (computer 1 index 0, computer 2 index 1): it
// reads the flap lever, the airspeed and the angle of attack, selects the
// configuration with automatic 1+F at low speed, flap load relief at high
// speed and the slat alpha/speed lock, computes the VFE and that of the next
// configuration, commands the drives through move flags, watches the
// movement time and publishes on bus 3 and in its output record.
#include <cstdint>
#include <memory>

#include "BaseModel.h"

class KTP0001_02_ArincBus;
struct SfccData;
struct SlatFlapData;

class Z26_Sfcc : public BaseModel {
public:
    static constexpr double kMonitorTime = 30.0;  // s of movement before a fault

    Z26_Sfcc(int index, void* block, SlatFlapData* data);
    ~Z26_Sfcc() override;

    void Iterate(double dt);
    // VFE of a configuration code, m/s.
    double GetVfe(std::int32_t config) const;
    void ClearMonitors();
    bool IsPowered() const { return powered_; }
    int GetIndex() const { return index_; }
    // Set while a situation loaded in the air is trimmed.
    void SetTrimmingLoadedInTheAir(bool trimming) { trimmingLoaded_ = trimming; }

private:
    void ReadInputs();
    void ReadHandle();
    double ReadAirData(int signal, double stored, bool& valid);
    void UpdateSpeedFlags();
    void SelectConfiguration();
    void UpdateAlphaLock();
    void WriteOutputs(bool powered);
    void WriteBus(bool powered);
    void UpdateVfe();
    void MonitorMovement();
    void ResetUnpowered();
    SfccData& Data() const;

    int index_;
    SlatFlapData* data_;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    int lri_ = 34;
    int slot_ = 0;
    double dt_ = 0.0;
    bool powered_ = false;
    bool flapChannelFailed_ = false;
    bool loadRelief_[3] = {};
    bool lowSpeed_ = false;
    bool trimmingLoaded_ = false;
    bool extending_ = false;
    bool retracting_ = false;
    bool handleChanged_ = false;
    std::int32_t handle_ = -1;
    std::int32_t lastHandle_ = -1;
    double calibratedAirspeed_ = 0.0;  // m/s
    double angleOfAttack_ = 0.0;       // degrees
    std::int32_t commanded_ = 1;
    std::int32_t requested_ = 1;
    std::int32_t next_ = 1;
    std::int32_t previousCommanded_ = 1;
    bool alphaArmed_ = false, alphaOn_ = false, alphaActive_ = false;
    double vfe_ = 0.0, vfeNext_ = 0.0;
    double fraction_ = 0.0;
    double flapTimer_ = 0.0, slatTimer_ = 0.0;
    bool flapFault_ = false, slatFault_ = false;
};
