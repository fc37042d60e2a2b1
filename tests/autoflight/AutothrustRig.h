// The flight rig of the autothrust tests, with the real engines and throttle
// box. The fixture runs the FCU logic, the rig (AFCS and real flight
// controls, the engines and levers at their rates) and the autothrust in the
// scheduler's order: FCU, AFCS, flight controls every step; the autothrust on
// even steps with 2 dt.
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
#include "PilotModelFields.h"
#include "RealEngines.h"

namespace fctest {
constexpr double kClimbAngle = 60.0;  // the thrust levers' CL detent

// Both thrust levers where the crew puts them.
inline void CockpitLevers(void* block, double angle) {
    SetField<double>(block, pilot_fields::kThrustLeverDemand, angle);
    SetField<double>(block, pilot_fields::kThrustLeverDemand + 8, angle);
}

// The real engines of a test that runs the autothrust (which writes the limit
// detents): fuel and the engines' own bleed air, the masters on, both started
// by the quick start and run past its 20-s hold of the cores, the rig flying
// on them.
inline std::unique_ptr<FedRealEngines> StartRealEngines(FlightRig& rig, void* block) {
    auto engines = std::make_unique<FedRealEngines>(block);
    engines->autothrustRuns = true;
    engines->apuBleed = false;
    engines->Masters(true);
    rig.ThrustFromModels(engines.get());
    SetField<std::uint8_t>(block, GenericBlock::kQuickEngineStart, 1);
    for (int i = 0; i < 60 * 21; ++i) {
        if (i == 4) SetField<std::uint8_t>(block, GenericBlock::kQuickEngineStart, 0);
        engines->onGround = rig.OnGround();
        rig.Step();
    }
    return engines;
}

// The crew sets a thrust by hand over the given steps: both levers move with
// the thrust error (from 20 degrees, at most 50). step() runs one step.
template <class StepFn>
void SetThrustByHand(void* block, double thrust, int steps, StepFn step) {
    double lever = 20.0;
    for (int i = 0; i < steps; ++i) {
        const double error = thrust - GenericBlock::AreaAt<EngineForcesArea>(block)->forceX;
        lever = std::clamp(lever + 5e-5 * error * FlightRig::kDt, 0.0, 50.0);
        CockpitLevers(block, lever);
        step();
    }
}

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
    }
    void TearDown() override {
        ats_.reset();
        fcu_.reset();
        FlightControlsTest::TearDown();
        engines_.reset();
    }
    void FlyRealEngines() { engines_ = StartRealEngines(Rig(), block_); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (engines_) engines_->onGround = Rig().OnGround();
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
    std::unique_ptr<FedRealEngines> engines_;

private:
    double fuel_;
    int cycle_ = 0;
};
}  // namespace fctest
