#pragma once
// The real engines and thrust levers for the flight rig, with the fields of
// the systems they need that a test does not run written before each engines
// step: the engine supplies, the gear's outputs, both ADIRUs transmitting,
// the start selector at IGN/START, and, unless the test runs the autothrust,
// the disengaged autothrust passing the lever detents on as its limit
// detents. A test adds its own inputs in ExtraInputs.
#include "AdiruOutputFields.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "EnginePanelFields.h"
#include "EngineFeedFields.h"
#include "EngineSupplyFields.h"
#include "FlightRig.h"
#include "KTP0001_02_Engines.h"
#include "ReverserHydraulicFields.h"
#include "ThrottleBox.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "Z26_Engines.h"
#include "Z26_EnginesOut.h"

class RealEngines : public FlightRig::EngineModels {
public:
    explicit RealEngines(void* block) : block_(static_cast<unsigned char*>(block)), engines_(block), levers_(block) {
        engines_.Initialise();
        levers_.Initialise();
    }
    void Engines(double dt) override {
        using namespace engine_supply_fields;
        for (std::size_t b : {kReverserSupply2, kEiu2Bus, kEiu1Bus, kEiuSelected, kIgnitionB1, kIgnitionA, kIgnitionB2,
                              kEiuSupply2Engine2, kEiuSupply2Engine1})
            block_[b] = 1;
        block_[hydraulic_fields::kGearOutputsValid] = 1;
        block_[hydraulic_fields::kBothMainGearsOnGround] = onGround;
        block_[hydraulic_fields::kNotBothMainGearsOnGround] = !onGround;
        block_[adiru_output_fields::Transmitting(0)] = block_[adiru_output_fields::Transmitting(1)] = 1;
        block_[engine_panel_fields::kModeIgnStart] = 1;
        for (int e = 0; e < 2 && !autothrustRuns; ++e)
            SetField<std::int32_t>(block_, autothrust_fields::LimitDetent(e),
                                   GetField<std::int32_t>(block_, lever_fields::Detent(e)));
        ExtraInputs();
        engines_.Iterate(dt);
    }
    void Levers(double dt) override { levers_.Iterate(dt); }
    void Masters(bool on) {
        block_[engine_panel_fields::kMasterLever] = block_[engine_panel_fields::kMasterLever + 1] = on;
    }
    double Epr(int e) const {
        EngineOutputRecord out{};
        engines_.GetContainer().GetCoreOutputs(e, out);
        return out.epr;
    }
    bool BothRunning() const {
        return engines_out::StatusArea(block_, 0)->engineState == kRunning &&
               engines_out::StatusArea(block_, 1)->engineState == kRunning;
    }

    bool onGround = true;
    bool autothrustRuns = false;  // the autothrust model writes its own limit detents

protected:
    virtual void ExtraInputs() {}
    unsigned char* block_;

private:
    Z26_Engines engines_;
    ThrottleBox levers_;
};

// The real engines with the fuel and bleed air of the systems not run in the
// test (the APU's bleed until it is switched off, the engines' own after) and
// the gear's byte the engines read.
class FedRealEngines : public RealEngines {
public:
    using RealEngines::RealEngines;
    bool apuBleed = true;

protected:
    void ExtraInputs() override {
        block_[engine_feed_fields::kFuelAvailable] = block_[engine_feed_fields::kFuelAvailable + 1] = 1;
        SetField<double>(block_, engine_feed_fields::kDuctPressure1, apuBleed ? 300000.0 : 0.0);
        SetField<double>(block_, engine_feed_fields::kDuctPressure2, apuBleed ? 300000.0 : 0.0);
        block_[engine_panel_fields::kBleed1] = block_[engine_panel_fields::kBleed2] = !apuBleed;
        block_[undercarriage_fields::kOnGroundSaved] = onGround;
    }
};
