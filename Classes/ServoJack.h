#pragma once
// One hydraulic servo jack of a flight-control surface, driven by up to two
// servo cards: weighs the driving card's command against its own input by the
// available pressure, optionally rate limits it, watches the tracking between
// command and output and reports its state.
#include <cstddef>
#include <cstdint>

#include "LimitFunctions.h"
#include "ServoCard.h"

// Owner-provided status record of a jack. The owner sets `name`; the jack
// fills the rest.
struct JackStatusRecord {
    const char* name;
    char nameText[10];            // the name, cut to fit and terminated
    std::int8_t id;
    std::uint8_t card0Active;
    std::uint8_t card1Active;
    std::uint8_t cardWorking;     // a present card not failed
    std::uint8_t noCardEngaged;
    std::uint8_t trackingMismatch;
    double position;              // output position
};

// The jack's own 24-byte status block, copied out by GetStatus.
struct JackStatusBlock {
    std::uint8_t id;
    std::uint8_t powered;         // pressure ratio above 0.99
    std::uint8_t unused[2];
    std::int32_t mode0;
    std::int32_t mode1;
    std::uint8_t present0;
    std::uint8_t present1;
    std::uint8_t drove0;
    std::uint8_t drove1;
    double pressure;
};
static_assert(sizeof(JackStatusBlock) == 24);
static_assert(offsetof(JackStatusBlock, mode0) == 4 && offsetof(JackStatusBlock, mode1) == 8);
static_assert(offsetof(JackStatusBlock, present0) == 12 && offsetof(JackStatusBlock, drove1) == 15);
static_assert(offsetof(JackStatusBlock, pressure) == 16);

// Wiring of a jack, handed to Initialise.
struct JackDescriptor {
    std::int32_t card0;          // identifier of the first channel's computer
    std::int32_t card1;          // of the second; 0 when none
    ServoRecord* servo0;         // null when the channel is absent
    ServoRecord* servo1;
    const double* pressure;      // hydraulic pressure source
    std::int8_t id;              // hydraulic letter
    JackStatusRecord* status;    // may be null
    std::int32_t type;           // position index
};

class ServoJack {
public:
    ServoJack();
    ~ServoJack() = default;
    ServoJack(const ServoJack&) = delete;
    ServoJack& operator=(const ServoJack&) = delete;

    void Initialise(const JackDescriptor& description);
    // The output position for the command handed in.
    double Update(double command) { return UpdateJack(command); }

    double GetPosition() const { return position_; }
    void GetStatus(JackStatusBlock& out) const { out = status_; }
    std::int8_t GetId() const { return id_; }
    std::int32_t GetCard(int i) const;      // -1 outside 0..1
    std::int32_t GetCardMode(int i) const;  // 10 outside 0..1
    std::int32_t GetType() const { return type_; }
    bool IsTypeOne() const { return type_ == 1; }

    void SetFailed() { failed_ = true; }
    bool IsFailed() const { return failed_; }
    double GetPressure() const;

    bool IsCardEngaged(int i) const;
    bool IsCardActive(int i) const;
    bool CanDrive() const;
    bool IsActiveWithPressure() const;
    bool HasFullPressure() const;
    bool HasWorkingCard() const;
    bool AllCardsFailed() const;

    void SetRateLimit(const RateRecord& record);
    double ApplyRateLimit(double x);
    void SetReversed() { reversed_ = true; }
    bool WasUsedUninitialised() const { return usedUninitialised_; }
    double GetPressureRatio() const { return ratio_; }
    bool IsTrackingMismatch() const { return trackingTimer_ > kTrackingLimit; }

    static void RegisterRevisions();

private:
    static constexpr double kTrackingLimit = 3.0;

    double UpdateJack(double command);
    void MonitorTracking(double a, double b);
    std::int32_t ModeOf(int i) const { return servo_[i]->mode; }

    std::int32_t card_[2] = {-1, -1};
    ServoRecord* servo_[2];
    const double* pressureSource_ = nullptr;
    std::int8_t id_ = -1;
    JackStatusRecord* statusRecord_ = nullptr;
    double position_ = 0.0;
    double ratio_ = 0.0;
    double servoCommand_ = 0.0;
    double input_ = 0.0;
    bool present_[2] = {false, false};
    std::int32_t modes_[2] = {0, 0};
    bool reversed_ = false;
    bool configured_ = false;
    std::int32_t type_ = 0;
    JackStatusBlock status_{};
    bool failed_ = false;
    bool usedUninitialised_ = false;
    bool rateLimited_ = false;
    double rateState_ = 0.0;
    RateRecord rate_{50.0, -50.0, 0.0};
    double trackingTimer_ = 0.0;
    ServoRecord dummy_{};  // stands in for an absent card: mode 0
};
