#pragma once
// The cockpit clock: the UTC or date window, the chronometer and the elapsed
// time, and the UTC source on avionics bus 3 (signal 118 of LRI 60). DC ESS
// drives the windows, the bus output and the warm-up; with HOT BAT 1 alone
// the counted times survive unseen. It runs every fourth step.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "ClockBusLabels.h"
#include "ClockTimer.h"
#include "KTP0001_02_ArincBus.h"
#include "KT_Remember.h"

struct ClockPanelArea;
struct ClockTextArea;

class Z26_Clock : public BaseModel {
public:
    static constexpr int kLri = 60;
    static constexpr int kUtcSignal = clock_bus::kUtc;
    static constexpr std::int32_t kWarmUpIterations = 100;
    enum ChronoState : std::int32_t { kRunning = 0, kStopped = 1, kResetting = 2, kAtRest = 3 };

    // Binds the wide-body panel and text areas.
    explicit Z26_Clock(void* block);
    ~Z26_Clock() override;

    // Fit 8 binds the wide-body areas, fits 10, 12, 13 and 14 the narrow-body
    // ones; any other fit leaves them as they are.
    void SetAircraftFit(int fit) override;
    // Registers the source idents; false without a block.
    bool Initialise();
    void Iterate(double dt);

    const ClockTimer& GetChronometer() const { return chrono_; }
    const ClockTimer& GetElapsed() const { return elapsed_; }
    std::int32_t GetChronoState() const { return chronoState_; }
    bool IsNarrowBody() const { return narrowBody_; }

private:
    void PoweredUpdate();
    void UnpoweredUpdate();
    void ReadTimeOfDay();
    void UpdateChronometer(double counted);
    void UpdateElapsed(double counted);
    void WriteTexts();
    void WriteOutputs(bool valid);
    void ResetElapsed();

    std::int32_t warmUpCount_ = 0;  // held at 100
    bool warmingUp_ = true;
    std::int32_t lri_ = kLri;
    bool narrowBody_ = false;
    double dt_ = 0.0;
    const ClockPanelArea* panel_ = nullptr;
    ClockTextArea* text_ = nullptr;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    KT_Remember startStopButton_, resetButton_, dateButton_;
    ClockTimer chrono_ = {};
    std::int32_t chronoState_ = kAtRest;
    ClockTimer elapsed_ = {};
    bool essPowered_ = false, hotBatPowered_ = false;
    // Hour, minute, second, day, month 1..12, year - 2000. The held time lags
    // the current one by one step.
    std::int32_t heldTime_[6] = {};
    std::int32_t currentTime_[6] = {};
    bool internalSelected_ = false, showDate_ = false;
};
