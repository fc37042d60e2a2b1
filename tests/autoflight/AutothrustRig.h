#pragma once
// The flight rig of the autothrust tests. The engines are the real engines
// and throttle box (FlyRealEngines) or a stand-in for what the throttle box
// does for the autothrust: while the autothrust is engaged each lever angle
// moves at the commanded rate between idle and CL (TOGA while a full-thrust
// request is set), otherwise it follows the pilot's lever; the thrust follows
// the angle (without lapse with speed) and the N1 goes on bus 3. The fixture runs the FCU logic, the rig (AFCS and
// real flight controls) and the autothrust in the scheduler's order: FCU,
// AFCS, flight controls every step; the autothrust on even steps with 2 dt.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "AfcsFields.h"
#include "BlockField.h"
#include "CAts.h"
#include "Fcu.h"
#include "FlightControlsFixture.h"
#include "FlightRig.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "PilotModelFields.h"
#include "RealEngines.h"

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


class AutothrustRigTest : public FlightControlsTest {
protected:
    // fuel: kg on the 122.7 t base.
    explicit AutothrustRigTest(double fuel = kMidFuel) : fuel_(fuel) {}
    void SetUp() override {
        FlightControlsTest::SetUp();
        if (fuel_ != kMidFuel) {
            rig_.reset();
            rig_ = std::make_unique<FlightRig>(block_, fuel_);
        }
        fcu_ = std::make_unique<Fcu>(block_);
        fcu_->SetAircraftFit(8);
        fcu_->Initialise();
        ats_ = std::make_unique<CAts>(block_);
        ats_->SetAircraftFit(8);
        engines_ = std::make_unique<LeverStandIn>(block_);
    }
    void TearDown() override {
        ats_.reset();
        fcu_.reset();
        FlightControlsTest::TearDown();
        engines_.reset();
        realEngines_.reset();
    }
    // The real engines and thrust levers fly in place of the stand-in: both
    // engines started by the quick start, the levers where the pilot's are.
    void FlyRealEngines() {
        realEngines_ = std::make_unique<FedRealEngines>(block_);
        realEngines_->autothrustRuns = true;
        realEngines_->apuBleed = false;
        realEngines_->Masters(true);
        Rig().ThrustFromModels(realEngines_.get());
        Set<std::uint8_t>(kQuickEngineStart, 1);
        Step(4);
        Set<std::uint8_t>(kQuickEngineStart, 0);
    }
    // With followPilot_ the stand-in's levers are where the pilot put them.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (followPilot_) engines_->lever = D(pilot_fields::kThrustLeverDemand);
            if (realEngines_) realEngines_->onGround = Rig().OnGround();
            fcu_->Iterate(kDt);
            Rig().Step();
            if (++cycle_ % 2 == 0) ats_->Iterate(2.0 * kDt);
            else ats_->SampleButtons();
        }
    }
    void Run(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
    double CasKt() const { return D(42352) / kKnot; }
    std::int32_t PitchMode() const { return GetField<std::int32_t>(block_, afcs_fields::kPitchModeWord); }
    std::string FmaText(std::size_t offset) const {
        char text[16];
        return GetTextField(block_, afcs_fields::kFmaArea + offset, 14, text);
    }

    std::unique_ptr<Fcu> fcu_;
    std::unique_ptr<CAts> ats_;
    std::unique_ptr<LeverStandIn> engines_;
    std::unique_ptr<FedRealEngines> realEngines_;
    bool followPilot_ = false;

private:
    double fuel_;
    int cycle_ = 0;
};
}  // namespace fctest
