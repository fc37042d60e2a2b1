#pragma once
// The autothrust: one record (AtsData) and its five parts: the interface
// (inputs and outputs), the engagement state machine, the mode, the speed
// law and the fixed thrust commands. Computes one thrust command for both
// engines, the A/THR lamps, the A/THR column of the FMAs and the flags the
// engines, the warnings and the AFCS read. Stepped on even scheduler steps
// with twice the base step.
#include <memory>
#include <cstdint>

#include "AtEngagement.h"
#include "AtInterface.h"
#include "AtMode.h"
#include "AtN1.h"
#include "AtSpd.h"
#include "AtsData.h"
#include "KT_Remember.h"

class CSystemFaultReporter;
class InitMessage;

class CAts {
public:
    explicit CAts(void* block);
    ~CAts();
    CAts(const CAts&) = delete;
    CAts& operator=(const CAts&) = delete;

    void SetAircraftFit(int fit);
    void Iterate(double dt);
    // Clears the 15-second disconnect latch and the push-button timer.
    void Reset();
    // The aircraft put onto the ground by the instructor: the A/THR off, as
    // the idle levers of the placing end it, its engagement and FMA column
    // published at once (the step that would publish them may come after the
    // reset's only one), so that the lever model takes the levers back.
    void PutOnGround();
    void SetMessageSink(ApMessageSink* sink);
    // Called on the steps between two autothrust steps: keeps a press of the
    // FCU A/THR push-button for the next step.
    void SampleButtons() { interface_.LatchPushButton(); }

    int GetAircraftFit() const { return fit_; }
    void* GetBlock() const { return block_; }
    const AtsData& Data() const { return data_; }
    int GetState() const { return data_.state; }
    int GetMode() const { return data_.mode; }

private:
    void ApplyGainSet();
    void UnpoweredReset();
    void RunMode();
    void PostDetent();
    // Debug page 28 (CAtsDebug.cpp).
    void UpdateDebugPage();
    void WriteSpeedLawPage(char* line0);
    void WriteLogicPage();
    void WriteLeverPage();

    void* block_;
    AtsData data_{};
    std::uint8_t constructing_ = 0;
    AtInterface interface_;
    AtEngagement engagement_;
    AtMode modeLogic_;
    AtSpd speedLaw_;
    AtN1 thrust_;
    AtBase spare_;
    double cycleTimer_ = 0.0;
    KT_Remember detent_;
    KT_Remember mode_;
    ApMessageSink* sink_ = nullptr;
    std::unique_ptr<CSystemFaultReporter> faultReporter_;
    std::int32_t lastEngineType_ = -1;
    std::unique_ptr<InitMessage> initMessage_;
    int unpoweredCount_ = 0;
    int fit_ = 0;
};
