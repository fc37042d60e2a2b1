#pragma once
// One communication channel (VHF 1, VHF 2, VHF 3, HF 1, HF 2 or AM): its
// tuned frequency, its supply and transmission flags and an integer tuning
// pair with a swap delay.
#include <cstdint>

class CommsChanel {
public:
    // The highest frequency a panel may tune, MHz.
    static constexpr double kMaxFrequency = 1000.0;

    // The limits of the integer pair; active at the low limit, standby 10 above.
    void SetRange(std::int32_t low, std::int32_t high, std::int32_t id);
    void SetFrequency(double megahertz) { frequency_ = megahertz; }
    double GetFrequency() const { return frequency_; }
    // The panel's single-precision value with a 100 Hz bias, so that the kHz
    // value comes out at the whole kHz shown. False, and nothing tuned, for a
    // value that is not a number or lies outside 0 to 1000 MHz.
    bool SetFrequencyFromPanel(float megahertz);
    std::int32_t GetFrequencyKHz() const;
    void SetPowered(bool powered) { powered_ = powered; }
    bool IsPowered() const { return powered_; }
    void SetSelected(bool selected) { selected_ = selected; }
    bool IsTransmitting() const { return selected_ && powered_; }
    std::int32_t GetId() const { return id_; }

    // One count less on the swap timer, down to -1.
    void CountDown();
    void StepStandby(bool up);
    void Swap();
    // Takes the value (limited) only once the swap delay has passed.
    void ApplyStandby(std::int32_t value);
    void PushActive(std::int32_t value);
    void SetActive(std::int32_t value) { active_ = value; }
    void SetStandby(std::int32_t value) { standby_ = value; }
    std::int32_t GetActive() const { return active_; }
    std::int32_t GetStandby() const { return standby_; }
    std::int32_t GetSwapTimer() const { return swapTimer_; }

private:
    std::int32_t Clamp(std::int32_t value) const;

    double frequency_ = 0.0;  // MHz
    bool powered_ = false;
    std::int32_t swapTimer_ = 0;
    bool selected_ = false;
    std::int32_t lowLimit_ = 0, highLimit_ = 0;
    std::int32_t active_ = 0, standby_ = 0;
    std::int32_t id_ = 0;  // 0 VHF 1, 1 VHF 2, 2 VHF 3, 3 HF 1, 4 HF 2, 7 AM
};
