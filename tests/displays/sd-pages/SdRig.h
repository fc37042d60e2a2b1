#pragma once
// The DMCs model on a real block with every display unit and DMC powered, as
// the SD formatters see it: the ECAM flight phase, the panel key, the
// warning logic's call-up words and the fault reporter's lists written as
// their owners would, and the SD record read back from the block.
#include <string>

#include "../dmc/DmcRig.h"
#include "CSystemFaultReporter.h"
#include "Dmc.h"
#include "DmcSd.h"
#include "EcamPanelInputs.h"
#include "EcamPanelOutputs.h"
#include "SdInputs.h"
#include "SdPageData.h"

class SdRig : public DmcRig {
public:
    static constexpr int kStepsPerSecond = 60;

    void SetUp() override {
        DmcRig::SetUp();
        PowerAll(true);
        SwitchUnitsOn(true);
        faults_ = std::make_unique<CSystemFaultReporter>(block_);
        Bytes()[sdinputs::kBattery1] = Bytes()[sdinputs::kBattery2] = 1;
        Bytes()[sdinputs::kGearLever] = 1;  // up: no gear call in phase 6
        Key(-1);  // the panel's request area as the panel leaves it
        Step(3);  // each DMC takes its power in its own step
    }
    void TearDown() override {
        faults_.reset();
        DmcRig::TearDown();
    }

    void Phase(std::int32_t phase) { Set<std::int32_t>(sdinputs::kEcamPhase, phase); }
    void Seconds(double s) { Step(static_cast<int>(s * kStepsPerSecond)); }
    // The panel's page request for one step, then none.
    void Key(std::int32_t key) { Set<std::int32_t>(EcamPanelOutputs::kOffset + 4, key); }
    void Press(std::int32_t key) {
        Key(key);
        Step();
        Key(-1);
        Step();
    }
    void CallUp(std::int32_t word) {
        Set<std::int32_t>(sdinputs::kCallUpPage, word);
        Bytes()[sdinputs::kCallUpFlag] = 1;
    }
    void EndCallUp() { Bytes()[sdinputs::kCallUpFlag] = 0; }
    // The narrow-body fit powered in phase 1, its panel's key pressed for a step.
    void NarrowPage(std::int32_t key) {
        model_->SetAircraftFit(13);
        for (std::size_t bus : {dmcinputs::kNarrowAc1, dmcinputs::kNarrowAc2, dmcinputs::kNarrowAcEss,
                                dmcinputs::kNarrowDcEss})
            Bytes()[bus] = 1;
        Phase(1);
        Step(3);
        Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, key);
        Step();
        Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, -1);
        Step();
    }
    void PostFaults(int n) {
        for (int i = 0; i < n; ++i) faults_->PostFault(("SYS " + std::to_string(i)).c_str(), 1000 + i, 1);
    }

    // The SD record of the block, and the page code it shows.
    SdPageData Sd() { return DuRecord::ReadRecord<SdPageData>(block_, DuRecord::kSd); }
    std::int32_t Code() { return Sd().header.page; }
    DmcSd& Formatter(int dmc = 0) { return model_->GetDmc(dmc).GetSd(); }
    EcamPanelInputs PanelLights() { return GetField<EcamPanelInputs>(block_, EcamPanelInputs::kOffset); }

    std::unique_ptr<CSystemFaultReporter> faults_;
};
