#pragma once
// The generic engine control unit: what this aircraft uses of it is the two
// channel-status bytes, the power-hold timer, the fuel-used accumulator and
// the ident registration. The engine's own control law derives from it.
#include <cstdint>

#include "KT_Remember.h"

class FADEC {
public:
    FADEC();
    virtual ~FADEC() = default;
    FADEC(const FADEC&) = delete;
    FADEC& operator=(const FADEC&) = delete;

    // Computes the channel power; true while the unit is powered.
    virtual bool IsPowered() { return false; }
    // Clears the power-hold timer.
    virtual void Reset() { powerHoldTimer_ = 0.0; }
    virtual void StepHook() {}

    std::uint8_t GetChannelStatus1() const { return channelStatus1_; }
    std::uint8_t GetChannelStatus2() const { return channelStatus2_; }
    double GetFuelUsed() const { return fuelUsed_; }
    void SetFuelUsed(double kilograms) { fuelUsed_ = kilograms; }
    void ClearFuelUsed() { fuelUsed_ = 0.0; }

protected:
    std::uint8_t channelStatus1_ = 0;  // set by nothing in this aircraft
    std::uint8_t channelStatus2_ = 0;
    double powerHoldTimer_ = 0.0;  // s
    KT_Remember remembered_[3];
    double fuelUsed_ = 0.0;  // kg

private:
    static void RegisterRevisions();
};
