#pragma once
// Base of every control law of the flight-control computers: the aircraft
// state each compute copies from its input record, the filter records, the
// gains, the pitch-attitude and load-factor limits, the overspeed protection
// and the high-angle-of-attack protection, the speed gain schedules, the bank
// hold members of the aileron laws and the two debug records.
//
// A compute operation returns the surface command with its sign inverted.
// Angles degrees, rates degrees per second, speeds m/s, time s.
#include <memory>

#include "ControlLawRecords.h"
#include "EngineeringFilter.h"

class BaseClaw {
public:
    BaseClaw();
    virtual ~BaseClaw();
    BaseClaw(const BaseClaw&) = delete;
    BaseClaw& operator=(const BaseClaw&) = delete;

    // Each law sets its own gains; the computer calls this once.
    virtual void InitialiseGains() {}
    virtual double AdditionalPitchCommand() { return 0.0; }
    // Limit(0.1, 1 - 0.005 V, 1).
    virtual double SpeedGain() const;
    virtual bool AlphaProtectionExit(double command, double protectionCommand) const {
        return command < protectionCommand;
    }
    virtual bool IsOverspeedLimiting() const { return overspeedActive_; }

    void SetPitchAttitudeLimits(double min, double max);
    void SetLoadFactorLimits(double min, double max);
    void SetSpeedTrend(double trend);
    // Stores the gains and disarms the select of AlphaProtectionSelect.
    void SetAlphaProtectionGains(double speedGain, double trendGain, double spare);
    void SetOverspeedGains(double speedGain, double trendGain, double commandLimit);
    void ResetPitchReference(double attitude);
    void SetPitchRateLimit(double limit) { pitchRateLimit_ = limit; }
    void SetIntegratorGain(double gain, double limit);
    void SetStickDeadBands(double pitch, double roll);
    // Bank references to the bank, the integrator cleared, the roll-rate
    // filter preset to 0; an aileron law takes over without a jump.
    void SyncBankReference(double bank);

    bool IsAlphaProtectionActive() const { return alphaProtectionActive_; }
    void GetDebugData(ClawDebugData& out) const { out = debug_; }
    void GetRollDebugData(RollDebugData& out) const { out = rollDebug_; }
    double GetLoadFactorGain() const { return loadFactorGain_; }
    double GetPitchAttitudeMin() const { return pitchAttitudeMin_; }
    double GetPitchAttitudeMax() const { return pitchAttitudeMax_; }
    double GetBankReference() const { return bankReference_; }
    double GetBankIntegrator() const { return bankIntegrator_; }

    // 0 when -band < x < band, otherwise x moved towards 0 by the band.
    static double DeadBand(double x, double band);
    static double DirectSpeedGain(double v);       // Limit(0.1, 1.1 - 0.003 V, 1)
    static double RollSpeedGain(double v);         // Limit(0.5, 1 - 0.0107 (V - 120), 1)
    double DirectStickSpeedGain() const;           // 3 at low speed down to 0.5 above 300 kt

protected:
    static constexpr double kKnot = 0.5144456333854638;  // m/s

    // The class gains of a pitch law; the filters at their 0.1-s steps.
    void SetPitchLawGains(double commandGain, double stickGain);
    // The roll-rate washout of the aileron laws, preset to 0.
    void CreateRollRateFilter();
    // The state snapshot of a compute.
    void CopyState(double cas, double pitch, double pitchRate, double bank, double yawRate);

    double WashedPitchRate(double rate, double limit);
    // Overspeed protection.
    void DetectOverspeed(const PitchLawInputs& in);
    double OverspeedCommand(double vmo) const;
    // High-angle-of-attack protection.
    void DetectAlphaProtectionNormal(const PitchLawInputs& in);
    void DetectAlphaProtectionAlternate(const PitchLawInputs& in);
    double AlphaFade(double dt, double speedTerm, double trendTerm);
    double AlphaProtectionCommandFromSpeeds(double command, double dt, const AlphaSpeedRecord* speeds);
    double AlphaProtectionCommand(double command, const PitchLawInputs& in);
    double AlphaProtectionCommandAlternate(const PitchLawInputs& in);
    double AlphaProtectionSelect(double command, double protectionCommand);
    // Bank hold of the aileron laws.
    double RollAttitudeFade(double command);
    double BankIntegrator(double dt);
    double BankHoldTerm() const;

    RollDebugData rollDebug_{};
    // State snapshot.
    double pitchRate_ = 0.0, yawRate_ = 0.0, rollRate_ = 0.0;
    double calibratedAirspeed_ = 0.0;
    double pitchAttitude_ = 0.0, bankAngle_ = 0.0;
    // Filters: the pitch-rate washout and the bank-authority fade lag.
    FilterRecord rateWashout_{};
    FilterRecord fadeLag_{};
    // Pitch limits.
    double pitchAttitudeMax_ = 30.0;
    double pitchAttitudeMin_ = -15.0;
    double loadFactorMax_ = 100.0;
    double loadFactorMin_ = -100.0;
    bool alphaProtectionActive_ = false;
    // Pitch reference, stored only.
    double pitchReference_ = 0.0, pitchReferenceDisplay_ = 0.0;
    double pitchIntegrator_ = 0.0;
    double integratorGain_ = 1.0, integratorLimit_ = 4.0;
    // Gains.
    double commandGain_ = 2.0;
    double dampingGain_ = 0.4;
    double attitudeGain_ = 4.0;
    double loadFactorLeadGain_ = 1.0;
    double stickGain_ = 0.2;
    double pitchRateLimit_ = 12.0;
    double alphaFade_ = 0.0;
    bool overspeedActive_ = false;
    double pitchDeadBand_ = 0.001, rollDeadBand_ = 0.001;
    // Roll members of the aileron laws.
    std::unique_ptr<EngineeringFilter> rollRateFilter_;
    double bankMax_ = 33.0, bankMin_ = -33.0;
    double spareGain0_ = 0.0, spareGain1_ = 5.0;
    double commandGainR11_ = 0.0;
    double damperGainR11_ = 0.4;
    double rateGainR11_ = 2.0;
    double rateFeedbackGain_ = 0.0;
    double outputGainR11_ = 1.25;
    double commandAfterFade_ = 0.0;
    double filteredRollRate_ = 0.0;
    double bankReference_ = 0.0;
    double bankIntegrator_ = 0.0;
    double integralGainInUse_ = 0.0;
    double bankGainInUse_ = 0.0;
    double bankReferenceDisplay_ = 0.0;
    double integratorR11_ = 0.0;
    double integralGainR11_ = 0.002;
    // Alpha protection.
    AlphaSpeedRecord alphaSpeeds_;
    double speedTrend_ = 0.0;
    double alphaSpeedGain_ = -1.0;
    double alphaTrendGain_ = -8.0;
    bool alphaProtectionEnabled_ = false;
    double lastProtectionCommand_ = 0.0;
    ClawDebugData debug_{};
    double derivativeMemory_ = 0.0;
    double loadFactorGain_ = 1.0;
    double overspeedSpeedGain_ = 0.0;
    double overspeedTrendGain_ = 0.0;
    double overspeedCommandLimit_ = 0.0;
};
