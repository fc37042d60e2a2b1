#pragma once
// The pitch normal-law class. Its elevator law is the wide-body
// pitch-attitude-command law: the stick commands a rate of the attitude
// target, the elevator follows the attitude error less the washed-out pitch
// rate, scaled by the load-factor protection gain. The overspeed and alpha
// protections add their demands to the target rate; in normal law a nose-up
// stick is cut while the alpha protection is engaged and a nose-down stick
// while the overspeed protection is.
#include "BaseClaw.h"

class Z15_PitchNormal : public BaseClaw {
public:
    // Wide-body law constants.
    static constexpr double kStickRateGain = 0.6;  // target deg/s per degree of stick
    static constexpr double kTargetIntegrationGain = 1.0;
    static constexpr double kAttitudeErrorGain = 3.0;
    static constexpr double kDampingGain = 1.0;   // not the member SetPitchGains sets
    static constexpr double kDampingLimit = 0.25;  // bound of the washed-out pitch rate
    static constexpr double kBankCompensationGain = 0.05;  // attitude per degree of bank

    Z15_PitchNormal() = default;

    void InitialiseGains() override;
    void SetPitchGains(double commandGain, double dampingGain, double attitudeGain, double loadFactorLeadGain);

    // The wide-body elevator law; returns -command.
    double ComputeWideBody(const PitchLawInputs& in);
    void SetAttitudeTarget(double attitude) { attitudeTarget_ = attitude; }
    void SelectWideBodyExit() { narrowBodyExit_ = false; }

    double GetAttitudeTarget() const { return attitudeTarget_; }
    double GetCommand() const { return command_; }
    double GetAlphaCommand() const { return alphaCommand_; }
    double GetOverspeedCommand() const { return overspeedCommand_; }

protected:
    void InitialiseWideBody();

private:
    void IntegrateAttitudeTarget();
    double LoadFactorProtection(double stick, const PitchLawInputs& in);
    double Derivative(double x, double dt);

    double command_ = 0.0;
    double dt_ = 0.0;
    double loadFactorGainOut_ = 1.0;
    double gainedStick_ = 0.0;
    double bankCompensation_ = 0.0;
    double stickAfterDeadBand_ = 0.0;
    double attitudeTarget_ = 0.0;  // "PITCH REF"
    double overspeedCommand_ = 0.0;
    double alphaCommand_ = 0.0;
    double rememberedStick_ = 0.0, rememberedAlpha_ = 0.0, rememberedOverspeed_ = 0.0;
    bool normalLaw_ = false;
    bool narrowBodyExit_ = true;
};
