#pragma once
// The engines as the throttle box moves them for the autothrust, standing in
// until the engine models run in the flight rig: while the autothrust is
// engaged each lever angle moves at the commanded rate between idle and CL
// (TOGA while a full-thrust request is set), otherwise it follows the pilot's
// lever; the thrust follows the angle and the N1 goes on bus 3.
#include <algorithm>
#include <cstdint>

#include "BlockField.h"
#include "FlightRig.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"

namespace fctest {
// Thrust per engine at a lever angle of 100 (N); the N1 of an angle.
constexpr double kMaxThrust = 300000.0;
constexpr double kClimbAngle = 60.0, kTogaAngle = 100.0;
inline double N1Of(double angle) { return 30.0 + 0.7 * angle; }

class LeverStandIn : public FlightRig::EngineModels {
public:
    explicit LeverStandIn(void* block)
        : block_(static_cast<unsigned char*>(block)), bus3_(3, block_ + 75944) {
        for (int e = 0; e < 2; ++e) {
            bus3_.SetSource(60, e, 54 + e);
            bus3_.SetLriPowered(true, 54 + e);
        }
    }
    void Levers(double dt) override {
        const bool engaged = block_[50233];
        const bool full = block_[50248] || block_[50249];
        for (int e = 0; e < 2; ++e) {
            if (engaged) angle[e] = std::clamp(angle[e] + GetField<double>(block_, 50216 + 8 * e) * dt, 0.0,
                                               full ? kTogaAngle : kClimbAngle);
            else angle[e] = lever;
            SetField<double>(block_, 47840 + 48 * e, lever);
            SetField<double>(block_, 47848 + 48 * e, angle[e]);
            SetField<std::int32_t>(block_, 47936 + 4 * e, FlightRig::Detent(lever));
        }
    }
    void Engines(double) override {
        EngineForcesArea& f = *GenericBlock::AreaAt<EngineForcesArea>(block_);
        f.forceX = (angle[0] + angle[1]) / 100.0 * kMaxThrust;
        f.forceY = f.forceZ = f.rollingMoment = f.pitchingMoment = f.yawingMoment = 0.0;
        for (int e = 0; e < 2; ++e) {
            const std::size_t k = static_cast<std::size_t>(e);
            SetField<double>(block_, GenericBlock::kEngine1N1 + GenericBlock::kEngineOutputStride * k, N1Of(angle[e]));
            bus3_.WriteSignal(60, N1Of(angle[e]), 1, 54 + e, e, true);
            block_[47418 + 224 * k] = block_[47423 + 224 * k] = 1;
        }
    }
    double lever = 0.0;      // the pilot's levers, degrees
    double angle[2] = {};    // the angles the engines follow

private:
    unsigned char* block_;
    KTP0001_02_ArincBus bus3_;
};

}  // namespace fctest
