#pragma once
// One servo-valve channel of a flight-control computer, commanding a servo
// jack through a servo record that its owner holds.
#include <cstdint>

class ServoJack;

// Card modes.
enum ServoMode : std::int32_t {
    kServoActive = 5,
    kServoDamping = 6,
    kServoCenter = 7,
    kServoFailed = 8,
    kServoSync = 9,
    kServoNotConnected = 10,
    kServoOff = 11,
};

// "ACTIVE", "DAMPING", "CENTER", "FAILED", "SYNC", "N/C", "OFF", else "INVALID".
const char* ServoModeText(std::int32_t mode);

// One per card; the card and its jack both point to it.
struct ServoRecord {
    double servoCommand;          // the card's output command
    double rate;                  // 30.0 after configuration
    std::int32_t mode;            // 10 after configuration
    std::uint8_t sideFlag;        // chooses the command Drive uses
    std::uint8_t spareFlag;
    std::int32_t id;
    std::uint8_t option;
    std::uint8_t trackingMismatch;  // set by the jack's tracking monitor
    std::uint8_t cardActive;        // written by the jack
    std::uint8_t powered;           // written by the jack: pressure ratio above 0.99
    double inputCommand;            // written by the jack: its present input
    ServoJack* jack;
};

class ServoCard {
public:
    ServoCard() = default;
    ~ServoCard() = default;

    void AttachServo(ServoRecord* record);
    // Resets the record: command 0, rate 30.0, mode 10, the flags and id given.
    void ConfigureServo(std::int32_t id, std::uint8_t sideFlag, std::uint8_t option, std::uint8_t spareFlag);
    ServoRecord* GetServoRecord() const { return record_; }
    std::int32_t GetMode() const;  // 10 when not attached
    void SetMode(std::int32_t mode);

    // -1 when not attached or without a jack; else the jack's type word.
    std::int32_t GetJackType() const;
    std::int32_t GetJackMode() const { return GetJackType(); }
    bool IsJackTypeOne() const;

    bool IsEngaged() const;
    bool IsEngagedAndReady() const;
    // Off on false; SYNC on a rising request.
    void SetEngageRequest(bool request);
    // CENTER when unpowered, else ACTIVE or OFF.
    void SetActive(bool on);
    // CENTER when unpowered, else ACTIVE or DAMPING.
    void SelectMode(double dt, bool on);
    // Blend of command A when the side flag is set, else B.
    void Drive(double dt, double commandA, double commandB);
    // In ACTIVE fades from the jack's input to the command over one second.
    void Blend(double dt, double command);
    // A test command swept between the limits at the rate.
    void Sweep(double upper, double lower, double dt, double rate);

    double GetTestValue() const { return testValue_; }
    double GetSweepDirection() const { return sweepDirection_; }
    double GetFade() const { return fade_; }

    static void RegisterRevisions();

private:
    ServoRecord* record_ = nullptr;
    double testValue_ = 0.0;
    double sweepDirection_ = 1.0;
    bool engageRequest_ = false;
    std::int32_t rememberedMode_ = kServoNotConnected;
    double fade_ = 0.0;
    double lastCommand_ = 0.0;
    bool attached_ = false;
};
