#pragma once
// A simple robot pilot: on request it flies an automatic take-off (waits for
// the simulation to run, spools the engines up, sets take-off thrust, holds
// the runway, rotates at VR and follows the flight-director commands through
// the climb-out) and hands over as soon as an autopilot engages: a pushed AP
// push-button makes it let go of the stick before the push reaches the
// autopilot, which does not engage with the stick out of neutral. It also
// carries the keyboard's thrust-lever presets and reverse stepping, and every
// update copies the stick and rudder demands to the control inputs that the
// flight controls read. It works only through the generic block.
#include <cstdint>

class PilotModel {
public:
    enum State : std::int32_t {
        kIdle = 0,
        kStart = 2,
        kWaitForRun = 3,
        kSpoolUp = 4,
        kTakeoffRoll = 5,
        kRotation = 6,
        kClimbOut = 7,
    };

    PilotModel();
    ~PilotModel() = default;
    PilotModel(const PilotModel&) = delete;
    PilotModel& operator=(const PilotModel&) = delete;

    void SetDefaults();
    void Iterate(void* block, double dt);
    // Called before each model step, after the cockpit panels have written
    // their buttons: in the air, while an AP push-button is held, the stick
    // and pedals are let go (demands and control inputs neutral) for the step,
    // so that the flight controls see the stick in neutral before the
    // autopilot acts on the push. An autopilot that then engages takes over
    // at the end of the step; one that does not leaves the stick to Iterate.
    void ReleaseForAutopilotPush(void* block);

    std::int32_t GetState() const { return state_; }
    // 2 starts an automatic take-off; 0 resets: a take-off under way lets go
    // of the stick and pedals (demands and control inputs neutral).
    void SetState(std::int32_t state);
    // Seconds spent waiting for the simulation to run.
    double GetElapsedTime() const { return waitTime_; }
    void SetTakeoffData(const double data[5]);
    const double* GetTakeoffData() const { return takeoffData_; }
    // Arms the retard: idle, with an autopilot engaged, the levers go to idle
    // within 10 m of the terrain while the simulation runs.
    void SetHoldControls() { retardArmed_ = 1; }
    bool IsRetardArmed() const { return retardArmed_ != 0; }
    // Both thrust-lever demands 0, idle (letting go of the controls as
    // SetState(0) does), the retard disarmed.
    void Stop();

    void SetBothThrust(double value);
    void SyncThrustLevers(double value);
    void SetThrustLever(int engine, double value);
    void SetThrustIdle() { SetBothThrust(0.0); }
    void SetThrustClimb() { SetBothThrust(59.9); }
    void SetThrustFlex() { SetBothThrust(79.9); }
    void SetTogaThrust() { SetBothThrust(100.0); }
    void StepReverseThrust(int engine, bool toggle);
    void IdleThrustOnGround();

    double GetPitchDemand() const { return pitchDemand_; }
    double GetRollDemand() const { return rollDemand_; }
    double GetTakeoffThrust() const { return takeoffThrust_; }
    double GetSpoolUpTime() const { return spoolUpTime_; }

private:
    void StepIdle();
    void StepWaitForRun();
    void StepSpoolUp();
    void StepTakeoffRoll();
    void StepRotation();
    void StepClimbOut();
    void PitchLaw(double target);
    void RollLaw(double target);
    void RudderLaw(bool steering);
    void ZeroDemands();
    void LetGoOfTheControls();
    double D(std::size_t offset) const;
    // The captain's flight-director pitch bar, or kNoPitchCommand while not shown.
    double PitchBar() const;
    double TakeoffSpeed(std::size_t entered) const;
    void Write(std::size_t offset, double value);

    void* block_ = nullptr;
    std::int32_t state_ = kIdle;
    double waitTime_ = 0.0;
    double pitchDemand_ = 0.0;
    double rollDemand_ = 0.0;
    double rudderDemands_[2] = {};
    std::uint8_t retardArmed_ = 0;
    double takeoffData_[5] = {};
    double takeoffThrust_ = 0.0;
    std::uint8_t autopilotEngaged_ = 0;
    double lastSyncThrust_ = 0.0;
    double pitchGain_ = 0.08;
    double rollStep_ = 0.15;
    double rudderGains_[2] = {-0.2, -0.2};
    double rollDeadBand_ = 1.0;
    double climbPitch_ = 15.0;
    double rotationPitch_ = 12.0;
    double rotationHeight_ = 5.0;
    double spoolUpTime_ = 0.0;
    double dt_ = 0.0;
    std::uint8_t reverseDirection_[2] = {};
};
