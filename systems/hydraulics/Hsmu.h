#pragma once
// The hydraulic system monitoring unit: reads the three reservoirs into the
// system states and decides their low-level and overheat flags, engages and
// commands the three electric pumps (the ON push-buttons, yellow's automatic
// operation for the cargo door and in flight), latches their faults and
// decides the RAT's automatic deployment. It works while DC 1 or DC 2 is
// powered and its failure malfunction is clear.
#include <cstdint>

class HydCirciut;
struct HydSysOut;

class Hsmu {
public:
    static constexpr double kOverheatOn = 95.0;   // degrees C
    static constexpr double kOverheatOff = 90.0;
    static constexpr double kAirborneTime = 20.0;  // s
    static constexpr double kRatDelay = 5.0;       // s

    Hsmu(void* block, HydSysOut* out);

    // green, yellow, blue
    void SetCircuits(HydCirciut* green, HydCirciut* yellow, HydCirciut* blue);
    void Iterate(double dt);
    void Reset();

    bool IsWorking() const { return working_; }
    double GetRatTimer() const { return ratTimer_; }
    double GetAirborneTimer() const { return airborneTimer_; }
    bool GetYellowFlightLatch() const { return yellowFlightLatch_; }
    bool GetYellowGroundCommand() const { return yellowGroundCommand_; }

private:
    enum Power : int { kDc1 = 0, kDc1OrDc2, kDc2, kDcEss, kDcService, kDcServiceAgain, kDc2Again, kPowered, kPowerCount };

    void ReadInputs();
    void ReadPower();
    void Monitor(int system);
    void BeginPumpControl(int system);
    void EndPumpControl(int system, bool relayCommand);
    void ControlBluePump();
    void ControlGreenPump();
    void ControlYellowPump();
    void UpdateRatLogic();
    void Publish();

    void* block_;
    int phase_ = 0;
    std::uint8_t power_[kPowerCount] = {};
    double dt_ = 0.0;
    double dt3_ = 0.0;
    HydSysOut* out_;
    // Per system (green, blue, yellow): latched fault, pump command, fault indication, engagement, relay command.
    std::uint8_t bytes_[3][5] = {};
    std::uint8_t gearLeverMemory_ = 1;
    double greenAutoTimer_ = 0.0;
    bool oneEngineRunning_ = false;
    bool noEngineRunning_ = false;
    bool yellowGroundCommand_ = false;
    bool yellowFlightLatch_ = false;
    bool airborne_ = false;
    double airborneTimer_ = 0.0;
    bool airborne20_ = false;
    double ratTimer_ = 0.0;
    bool working_ = false;
    HydCirciut* circuit_[3] = {};  // by system index
};
