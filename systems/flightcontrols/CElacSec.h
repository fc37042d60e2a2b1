#pragma once
// The control-law layer of a flight-control computer, between the computer
// base and the PRIM/SEC computer: the law objects, the weights between the
// pitch paths, the flight-phase word, the fault block, the alpha-speed block,
// the power/status sequence and the reset of it all. Written for a narrow-
// body computer; every object in this system is a PrimSec, which replaces
// the slots it runs (the system has no narrow-body bodies for those slots).
#include <cstdint>
#include <memory>

#include "BaseFcc.h"
#include "StabCLaw.h"
#include "Z15_AileronNormal.h"
#include "Z15_AileronNormalRev11.h"
#include "Z15_PitchAlternate.h"
#include "Z15_PitchDirect.h"
#include "Z15_PitchNormal.h"

class Z26_PerformanceTables;
struct ComputerRecord;

// Blending weights (and the displayed commands) of the four pitch paths.
struct PitchPathSet {
    double ground;
    double flare;
    double flight;
    double autopilot;
};

// Flags FLT MODE, GROUND MODE, UNDER CMD, OVER CMD, HARD OVER, latched; then
// the final pitch command, two monitor timers and the value shown as FADE.
struct FaultBlock {
    std::uint8_t flightMode;
    std::uint8_t groundMode;
    std::uint8_t underCommand;
    std::uint8_t overCommand;
    std::uint8_t hardOver;
    std::uint8_t latched;
    std::uint8_t spare[2];
    double finalCommand;
    double timers[2];
    double fade;
};
static_assert(sizeof(FaultBlock) == 40);

class CElacSec : public BaseFcc {
public:
    CElacSec();
    ~CElacSec() override;

    virtual void ResetFade() {}
    // The elevator command, sign inverted.
    virtual double PitchControl() { return 0.0; }
    // The roll command.
    virtual double RollControl() { return 0.0; }
    virtual void GetAlphaSpeeds(AlphaSpeedRecord& out) const { out = alphaSpeeds_; }
    virtual void ComputeAlphaSpeeds() {}
    virtual void GetRollLawData(RollDebugData& out) const { aileronLawRev11_.GetRollDebugData(out); }

    void SetStickDeadBands(double pitchDeadBand, double rollDeadBand);
    void SetPitchTrimGains(double a, double b, double c);
    bool IsOverspeedLimiting() const;
    // The protection speed while overspeed protection is available in normal
    // law, else -1.
    double GetOverspeedProtectionSpeed() const;
    int GetPhase() const { return phase_; }
    void GetFaultFlags(FaultBlock& out) const { out = faultBlock_; }
    void GetDisplayedWeights(PitchPathSet& out) const { out = displayedWeights_; }
    void GetDisplayedCommands(PitchPathSet& out) const { out = displayedCommands_; }
    double GetPhaseTimer(int i) const { return phaseTimers_[i]; }
    bool IsResetRequested() const { return resetRequest_ != 0; }

    void SetReset(bool reset);
    void ResetLaws();
    // The power and status sequence; true when OPERATIVE.
    bool UpdateStatus(ComputerRecord* record, double resetTime);

    Z15_PitchNormal& PitchNormalLaw() { return pitchNormal_; }
    Z15_PitchDirect& PitchDirectLaw() { return pitchDirect_; }
    Z15_PitchDirect& AutopilotPitchPath() { return autopilotPitch_; }
    Z15_AileronNormal& AileronLaw() { return aileronLaw_; }
    StabCLaw& TrimLaw() { return trimLaw_; }

protected:
    Z15_PitchNormal pitchNormal_;
    Z15_PitchAlternate pitchAlternate_;
    Z15_PitchDirect pitchDirect_;
    Z15_PitchNormal pitchNormal2_;
    Z15_PitchDirect autopilotPitch_;
    StabCLaw trimLaw_;
    Z15_AileronNormal aileronLaw_;
    Z15_AileronNormalRev11 aileronLawRev11_;
    int phase_ = 0;
    PitchPathSet displayedWeights_{};
    PitchPathSet displayedCommands_{};
    PitchPathSet normalWeights_{1.0, 0.0, 0.0, 0.0};
    PitchPathSet alternateWeights_{1.0, 0.0, 0.0, 0.0};
    PitchPathSet autopilotWeights_{1.0, 0.0, 0.0, 0.0};
    std::uint8_t faultSnapshots_[5][80] = {};
    int snapshotIndex_ = 0;
    std::uint8_t resetRequest_ = 0;
    double phaseTimers_[7] = {};
    FaultBlock faultBlock_{};
    std::uint8_t reconfigurationFlags_[5] = {};
    AlphaSpeedRecord alphaSpeeds_{};
    double alphaFactors_[5] = {1.1, 1.13, 1.23, 40.0, 100.0};
    std::unique_ptr<Z26_PerformanceTables> performanceTables_;
    double pitchTrimGains_[3] = {-1.0, -8.0, 0.5};
    double pitchTrimIntegrator_ = 0.0;
    // Members of PrimSec that the reset works on.
    double autopilotWeight_ = 0.0;
    double autopilotCommand_ = 0.0;
};
