#pragma once
// The rudder-command terms of the wide-body computers: the yaw-rate damping
// ("YAW DMPING"), a term on two washout filters ("TURN COORD"), the autopilot
// rudder pass-through ("A/P CMD") and the integrating engine-out assist
// ("EO ASSIST"), which the computer enables when it detects an engine out.
#include <memory>

#include "BaseClaw.h"
#include "EngineeringFilter.h"
#include "FccInputRecord.h"

struct TurnCoordinationInputs {
    double height;      // m above the terrain
    double sideGain;    // -0.01
    double washedGain;  // 1.2
    double authority;   // 29 degrees
    double dt;
    bool inhibit;       // on ground
    bool enable;        // engine out
};

class YawControl : public BaseClaw {
public:
    YawControl();
    ~YawControl() override;

    void InitialiseGains() override;
    void FilterYawSignal(double signal, double dt);
    double YawRateDampingTerm(double limit, const FccInputRecord& in) const;
    double YawDamperTerm(double dt, double limit, const FccInputRecord& in);
    double AutopilotRudderTerm(const AutopilotInputs& autopilot) const;
    double TurnCoordinationTerm(const TurnCoordinationInputs& record, const FccInputRecord& in);

    double GetWashedYawSignal() const { return washedYawSignal_; }
    double GetTurnIntegral() const { return turnIntegral_; }
    double GetTurnProportional() const { return turnProportional_; }

private:
    double washedYawSignal_ = 0.0;
    std::unique_ptr<EngineeringFilter> yawSignalWashout_;
    std::unique_ptr<EngineeringFilter> lateralWashout_;
    double turnIntegral_ = 0.0;
    double turnProportional_ = 0.0;
};
