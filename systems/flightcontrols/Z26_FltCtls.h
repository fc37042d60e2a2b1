#pragma once
// The flight-control system model, as far as the flight model needs it: both
// side sticks and pedals through a direct law to the elevators, ailerons and
// rudder, the trimmable horizontal stabiliser with the simulator's set and
// hold requests, the elevator fade-in after a reset, and the published surface
// positions and stick flags. The computers, their laws and the servo
// arbitration are not modelled here.
#include <cstdint>

#include "BaseModel.h"

struct DeflectionLimits;

class Z26_FltCtls : public BaseModel {
public:
    // Deflection limits, degrees.
    static constexpr double kElevatorUp = 30.0, kElevatorDown = -15.0;
    static constexpr double kAileronLimit = 25.0;
    static constexpr double kRudderLimit = 30.0;
    static constexpr double kThsUpper = 2.0, kThsLower = -14.0;
    static constexpr double kPitchStickLimit = 16.0, kRollStickLimit = 20.0, kPedalLimit = 30.0;

    explicit Z26_FltCtls(void* block);
    ~Z26_FltCtls() override;

    bool Initialise();
    // True while the equations of motion reset or trim; set every step.
    void SetReset(bool reset);
    void Iterate(double dt);
    void Reset() override;

    std::uint32_t GetStepCounter() const { return stepCounter_; }
    double GetResetFadeTime() const { return resetFadeTime_; }
    double GetElevatorFade() const { return elevatorFade_; }
    double GetPitchStickCommand() const { return pitchStickCommand_; }  // degrees
    double GetRollStickCommand() const { return rollStickCommand_; }
    double GetPedalCommand() const { return pedalCommand_; }
    double GetMeanElevator() const { return meanElevator_; }  // degrees, trailing edge up
    double GetThsAngle() const { return thsAngle_; }

    // Direct-law gain by calibrated airspeed (m/s): 1 at low speed, 0.1 at high.
    static double DirectSpeedGain(double cas);

    // Display texts of the flight-control enumerations, copied into the
    // model's name buffer (at most 20 characters), which the next call
    // overwrites.
    const char* ServoModeText(int mode);
    const char* ComputerIdText(int id);
    const char* HydraulicText(char system);
    const char* ComputerStatusText(int status);
    const char* PhaseText(int phase);
    const char* LawText(int law);
    // The deflection limits of the flight-control data record.
    static void SetDeflectionLimits(DeflectionLimits& limits);

private:
    void ReadCockpitControls();
    void DirectLaws();
    void IterateThsActuator();
    void WriteSurfaceData();
    void WriteDeadBandFlags();

    std::uint32_t stepCounter_ = 0;
    double resetFadeTime_ = 0.0;
    double elevatorFade_ = 0.0;
    double dt_ = 0.0;
    double pitchStickGain_ = 0.16;  // degrees per percent
    double rollStickGain_ = 0.2;
    double pitchStickCommand_ = 0.0, rollStickCommand_ = 0.0, pedalCommand_ = 0.0;
    double meanElevator_ = 0.0;
    double aileronLeft_ = 0.0, aileronRight_ = 0.0;  // degrees, trailing edge up
    double rudder_ = 0.0;
    double thsAngle_ = 0.0;
    double rudderTrim_ = 0.0;
    char nameText_[20] = {};
};
