#pragma once
// The APU's electronic control box: from the MASTER SW and START push-buttons,
// its supplies and the APU's speed and EGT it engages the starter, stops the
// APU (after a cool-down when its bleed was used), opens and closes the air
// intake flap, trips its protections, drives the four APU panel lamps and
// publishes the SD APU page. The APU model exchanges records with it once per
// APU step, then steps it; every output it hands over is one step old.
#include <cstdint>

#include "KT_Remember.h"

struct ApuEcbInputs {
    std::uint8_t ecbFailure;   // "APU ECB FAIL" active
    std::uint8_t bleedUsed;    // the bleed-used latch of the APU model
    std::uint8_t fuelReady;
    std::uint8_t flapMoving;
    std::uint8_t flapFullyOpen;
    std::uint8_t flapFullyClosed;
    double n;         // %
    double egt;       // degrees C above ambient
    double altitude;  // m, pressure altitude
};

struct ApuEcbOutputs {
    std::uint8_t lamp[4];  // MASTER SW FAULT, MASTER SW ON, START AVAIL, START ON
    std::uint8_t masterSwitch;
    std::uint8_t powered;
    std::uint8_t shutdownLatch;
    std::uint8_t faultLatch;
    std::uint8_t bleedPermission;
    std::uint8_t starterContactor;
    double egtLimit;        // degrees C
    double speedReference;  // %
    std::uint8_t flapOpenCommand;
    std::uint8_t flapCloseCommand;
    std::uint8_t starterEngaged;
    std::uint8_t stopCommand;
};

class ApuEcb {
public:
    enum Lamp : int { kMasterFaultLamp = 0, kMasterOnLamp, kStartAvailLamp, kStartOnLamp };
    // Fault codes, in the order of the latched list.
    enum Fault : int {
        kOverSpeed = 0,
        kEcbFault,
        kUnderSpeed,
        kStartAbort,
        kLowOil,
        kHiOilTemp,
        kOverTempComp,
        kOverTempGen,
        kBatteryFault,
        kEgtLimit,
        kEcbInternal,
        kOverTempApu,
        kFaultCount,
    };

    explicit ApuEcb(void* block);

    // Hands over the outputs of the previous step, then takes the inputs.
    void Exchange(const ApuEcbInputs& in, ApuEcbOutputs& out);
    void Iterate(double dt);
    // Sequencing, lamps, latches and commands cleared; the SD APU page invalid.
    void Reset();
    // The FAULT lamp latch, the shutdown and fault latches and the latched codes.
    void ClearFaults();

    bool IsPowered() const { return powered_; }
    bool IsHealthy() const { return powered_ && !ecbFailure_; }
    double GetCoolDownTime() const { return coolDownTimer_; }
    double GetStartTime() const { return startTimer_; }
    bool GetMainPower() const { return mainPower_; }
    bool GetHoldUpPower() const { return holdUpPower_; }
    // The 12 latched codes.
    void GetLatchedFaultCodes(std::uint8_t out[kFaultCount]) const;
    // START ON lamp state, main power, hold-up source.
    void GetPowerPins(std::uint8_t out[3]) const;

private:
    void UpdatePower();
    void UpdateProtections();
    void UpdateSequencing();
    void UpdateLamps();
    void UpdateFlapCommands();
    void UpdateBleedPermission();
    void PublishOutputs(bool published);
    bool Bus(std::int32_t id) const;

    const std::uint8_t* panel_ = nullptr;
    double dt_ = 0.0;
    void* block_ = nullptr;
    // 10 while the hold-up source is present, then one less per step down to 0.
    std::int32_t holdUpCounter_ = 0;
    bool startLatch_ = false;
    double egtLimit_ = 1250.0;
    bool startPushButton_ = false;
    double coolDownTimer_ = 0.0;
    double stopDelayTimer_ = 0.0;
    bool protectiveShutdownCopy_ = false;
    double inFlightFaultTimer_ = 0.0;
    bool mainPower_ = false, holdUpSource_ = false, holdUpPower_ = false;

    // Inputs of the last exchange.
    bool bleedUsed_ = false;
    // Set while the box is powered: the altitude and phase rules then decide
    // the bleed permission.
    bool bleedLogicEnable_ = false;
    bool fuelReady_ = false, onGround_ = false;
    bool flapMoving_ = false, flapFullyOpen_ = false, flapFullyClosed_ = false;
    double n_ = 0.0, egt_ = 0.0, altitude_ = 0.0;

    std::uint8_t lamp_[4] = {};
    bool shutdownLatch_ = false, faultLatch_ = false, bleedPermission_ = false, starterContactor_ = false;
    double egtLimitOutput_ = 1250.0;
    double speedReference_ = 0.0;
    std::uint8_t faultCode_[kFaultCount] = {};
    std::uint8_t latchedFaultCode_[kFaultCount] = {};
    bool flapOpenCommand_ = false, flapCloseCommand_ = false, starterEngaged_ = false, stopCommand_ = false;
    bool faultLampLatch_ = false, powered_ = false;
    double flapOpenTimer_ = 0.0, flapCloseTimer_ = 0.0;
    bool ecbFailure_ = false;
    double powerOnTime_ = 0.0;
    bool protectiveShutdown_ = false, anyFault_ = false;
    KT_Remember masterEdge_;
    bool masterSwitchRising_ = false, masterSwitch_ = false;
    double startTimer_ = 0.0;
};
