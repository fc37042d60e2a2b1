#pragma once
// One fuel pump: commanded on or off, running with or without fuel at its
// inlet, the pressure it establishes, the flow it delivers, its dry-running
// time and limit, its failure and its fault latch.
#include <cstdint>

class CFuelPump {
public:
    enum State : std::int32_t { kOff = 1, kDry = 2, kRunning = 3, kStandby = 7 };

    struct Config {
        double deliveryFlow;   // kg/s
        double outputValue;
        double dryRunLimit;    // s
        bool dryRunExceeded;
        std::int32_t state;
    };

    void Configure(const Config& config);
    // On with fuel at its inlet runs, on without fuel runs dry, off stops.
    void SetCommand(bool on, bool suction);
    void SetOff() { state_ = kOff; }
    void SetStandby() { state_ = kStandby; }
    void SetState(std::int32_t state) { state_ = state; }
    void Update(double dt);

    // A failed pump still runs and feeds; only the low-pressure, fault and
    // delivering rules see the failure.
    void Fail() { failed_ = true; }
    void Restore() { failed_ = false; faultLatched_ = false; }
    void ClearFault() { faultLatched_ = false; }
    // Latches the fault and returns the latch.
    bool CheckFault();
    bool IsLowPressure() const;
    bool HasPressure() const { return pressureEstablished_; }
    bool IsDryRunLimitExceeded() const { return dryRunExceeded_; }
    bool IsFailed() const { return failed_; }
    bool IsFaultLatched() const { return faultLatched_; }
    bool IsCommanded() const { return lastCommand_; }
    double GetDeliveryFlow() const { return deliveryFlow_; }
    double GetDeliveredFlow() const { return deliveredFlow_; }
    double GetOutputValue() const { return outputValue_; }
    void SetDeliveryFlow(double flow) { deliveryFlow_ = deliveredFlow_ = flow; }
    double GetDryRunTime() const { return dryRunTime_; }
    double GetRunningTime() const { return runningTime_; }
    std::int32_t GetState() const { return state_; }
    // 1 off, else 4 dry-run limit exceeded, else 6 failed, else 5 fault latched, else the state.
    std::int32_t GetStatus() const;

private:
    double deliveryFlow_ = 0.0;
    double outputValue_ = 0.0;
    double dryRunLimit_ = 0.0;
    bool dryRunExceeded_ = false;
    std::int32_t state_ = kOff;
    double dryRunTime_ = 0.0;
    double output_ = 0.0;
    double deliveredFlow_ = 0.0;
    bool pressureEstablished_ = false;
    bool failed_ = false;
    bool faultLatched_ = false;
    bool lastCommand_ = false;
    double runningTime_ = 0.0;
};
