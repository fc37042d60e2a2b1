#pragma once
// The engine control of one Z26 engine (engine index 0 left, 1 right): it
// powers up from its EIU, keeps the operating mode (EPR or N1), runs the
// start and ignition logic, computes the thrust limits, turns the lever angle
// into a lever-equivalent position through a servo on a reference core of
// the engine type, controls reverse, and publishes the engine parameters on
// bus 3 with its output area and warning discretes.
//
// The container calls, per engines step: UpdateInputs, StepHook,
// UpdateThrustCommand, (Trent 700: UpdateIdleSetting, UpdateStart),
// GetThrustLeverCommand and IsN1Mode, then after the core step Process and
// WriteStartOutputs.
#include <cstdint>
#include <memory>

#include "EngineRecords.h"
#include "FadecGeneral.h"
#include "KTP0001_02_ArincBus.h"

class Cf6Engine;
class Pw4000Engine;
class Table;
class Trent700Engine;

// The thrust limits of one engine type, EPR and N1 of each.
struct ThrustLimitRecord {
    double togaN1, togaEpr;
    double mctN1, mctEpr;
    double flexN1, flexEpr;
    double climbN1, climbEpr;
    double currentN1, currentEpr;
    double derate1N1, derate1Epr;  // CL D1
    double derate2N1, derate2Epr;  // CL D2
    double correctedTogaN1, correctedTogaEpr;  // after the bleed correction
    double flexTemperature, togaN1Hold, togaEprHold;  // the holds serve above 8000 ft
    char name[8];
    std::uint8_t bleedOn, engineAntiIce, wingAntiIce;
};

// The start state, as the debug page shows it.
struct FadecStartState {
    double stallWatchN1, nStart;
    double onTimer, offTimer, startTimer, retryTimer, stallTimer;
    double tooFastThreshold, lightUpThreshold, n1LowTimer;
    std::int32_t retryCount;
    std::uint8_t abort, retry, previousRetry, retryEdge, starting, previousStarting, ignitorAlternation;
    std::uint8_t manual, groundContinuous, continuousIgnition, startIgnition, fuelOn, stall, timeOut, n1Low;
    std::uint8_t tooFast, armed, fireLatch, egtCoolingCrank, lightUp, neitherSelected;
};

class Z26_Fadec : public FadecGeneral {
public:
    enum OperatingMode : std::int32_t { kEpr = 0, kN1Rated = 1, kN1Degraded = 2, kN1 = 3 };
    enum LimitIndex : std::int32_t { kToga = 0, kClimb = 1, kMct = 2, kFlex = 3, kDerate1 = 4, kDerate2 = 5 };
    static constexpr int kBusNumber = 3;
    static constexpr int kLri0 = 54;  // engine 0; engine 1 is 55
    static constexpr double kLowStartPressure = 103419.77748387723;  // Pa: 15 psi
    static constexpr double kLowOilPressure = 1.7236629580646206;    // bar: 25 psi

    Z26_Fadec(int engine, void* block);
    ~Z26_Fadec() override;

    // ---- Virtual operations --------------------------------------------------
    bool IsPowered() override;
    void Reset() override;
    double GetReverseCommand() override;

    // ---- One engines step ----------------------------------------------------
    // The N1 and EPR of this engine's core in the step before, and dt.
    void UpdateInputs(double n1, double epr, double dt);
    void UpdateThrustCommand();
    // Trent 700: idle N1, N2, N3 and the idle-mode word for the core.
    void UpdateIdleSetting(double& idleN1, double& idleN2, double& idleN3, std::int32_t& idleMode);
    void UpdateStart(double dt, StartValveRecord& record);
    double GetThrustLeverCommand(bool autothrustEngaged);
    bool IsN1Mode() const { return operatingMode_ != kEpr; }
    void Process(double dt, const EngineOutputRecord& output);
    void WriteStartOutputs(const StartAirArea& record);
    void SetFlameOutFactor(double factor) { flameOutFactor_ = factor; }
    void WriteReverserOutputs(int engine, const ReverserRecord& record) override;

    // ---- Accessors -------------------------------------------------------------
    std::int32_t GetOperatingMode() const { return operatingMode_; }
    double GetThrustCommandLever() const { return thrustCommandLever_; }
    double GetLeverEquivalent() const { return leverEquivalent_; }
    double GetEprCommand() const { return eprCommand_; }
    double GetN1Command() const { return n1Command_; }
    double GetDisplayCommand() const { return displayCommand_; }
    double GetPredictedFuelFlow() const { return predictedFuelFlow_; }
    double GetPredictedN1() const { return predictedN1_; }
    double GetPredictedEpr() const { return predictedEpr_; }
    double GetAthrTla() const { return athrTla_; }
    std::int32_t GetIdleMode() const { return idleMode_; }
    void GetLimitRecord(ThrustLimitRecord& out) const { out = current_; }
    const ThrustLimitRecord& GetLimitRecord() const { return current_; }
    std::int32_t GetLimitIndex() const { return limitIndex_; }
    void GetStartRecord(FadecStartState& out) const { out = start_; }
    const char* GetReversePermissionText() const { return permissionText_; }
    double GetReverseCommandValue() const { return reverseCommand_; }
    void GetFwcDiscretes(std::uint8_t& startFault, std::uint8_t& startFaultArmed) const;
    std::uint8_t GetChannelA() const { return channel_.supplyA; }
    std::uint8_t GetChannelB() const { return channel_.supplyB; }
    bool IsReversePermitted();
    std::int32_t GetEgtState() const { return egtState_; }
    // The TOGA N1 at the pressure altitude and ambient temperature: the N1
    // limit of a PW4000 rated on N1.
    double GetTogaN1Limit();

private:
    struct ChannelRecord {
        std::uint8_t supplyA, supplyB, master, startSelected, crankSelected, selfPoweredCopy, selfPowered;
    };
    struct Selection {
        std::uint8_t startSelected, crankSelected, runningStartSelected, masterCopy, manStart, directCockpit;
        std::uint8_t masterLever, fireReleased;
    };
    struct OverLimitRecord {
        std::uint8_t confirmed;
        double timer, delay, setAbove, resetBelow, value;
    };
    struct NoiseChannel {
        double offset, gate, slope, spare;
    };

    int Type() const;
    double CoreSpeed() const;  // N3 (Trent 700) or N2 of the block; 0 for other types
    bool AnyChannel() const { return channel_.supplyA || channel_.supplyB; }

    // Operating mode, power, discretes.
    void UpdateOperatingMode();
    void UpdateFwcDiscretes();
    void ReadStartSelection();
    void ReadMasterLever();
    void ResetConfirmation();

    // Thrust limits.
    void UpdateFlexArming();
    void UpdateThrustLimits();
    void ComputeTypeLimits(ThrustLimitRecord& r, double feet, double t1, double t2, bool mctAtSecondTemperature);
    void WriteLimitDisplayRecord();
    void WriteLimitBlockValues();

    // Thrust and autothrust commands.
    void ComputeCommand(double leverAngle);
    void ServoLever(bool n1Form);
    void UpdateReverseCommand();
    void UpdateAutothrustCommand();

    // Start and ignition.
    void UpdateStartTimers(double dt);
    void RunStartSequence(double dt);
    void ClearStartSequence();
    void UpdateStartCommands(StartValveRecord& record);
    void ContinuousIgnition(StartValveRecord& record);
    bool IsContinuousIgnitionRequired();
    void StartIgnition(StartValveRecord& record);
    void UpdateStartValve(StartValveRecord& record);
    void WriteFailedStartBytes();

    // Bus outputs.
    void WriteBusOutputs();
    void WritePredictions();
    void UpdateEgtMonitor();
    double Noise(int channel, double limit, double step);
    double UpdateNoiseSlope(int channel);
    void ConfirmOverLimit(double value, OverLimitRecord& record);
    void Publish(int signal, double value, double validAfter, std::uint8_t ssm);
    void Publish(int signal, double value, bool valid);

    // Reference cores for steady-state predictions.
    std::unique_ptr<Trent700Engine> trent_;
    std::unique_ptr<Cf6Engine> cf6_;
    std::unique_ptr<Pw4000Engine> pw4000_;

    // Power and mode.
    ChannelRecord channel_{};
    std::uint8_t fire_ = 0;
    std::int32_t operatingMode_ = kN1Rated;
    std::uint8_t n1Mode_ = 1;
    std::uint8_t n1Rated_ = 0;
    std::uint8_t adiruTransmitting_ = 0;
    std::uint8_t anyEngineAbove50_ = 0;
    std::uint8_t bothN1ModeButtons_ = 0;
    EngineOutputRecord output_{};
    double dt_ = 0.0;
    std::uint8_t running_ = 0;
    double runningTime_ = 0.0;
    double poweredTime_ = 0.0;
    std::int32_t outputCountdown_ = 20;
    double lastN1_ = 0.0, n1Rate_ = 0.0;
    double lastEpr_ = 0.0, eprRate_ = 0.0;

    // Start.
    Selection selection_{};
    FadecStartState start_{};
    KT_Remember masterRemembered_;
    KT_Remember manStartRemembered_;

    // Thrust limits: one record per engine type and the current one.
    ThrustLimitRecord limits_[3] = {};
    ThrustLimitRecord current_{};
    std::int32_t limitIndex_ = kClimb;
    std::int32_t athrLimitDetent_ = 0;
    double n1BleedDelta_ = 0.0;
    double eprBleedDelta_ = 0.0;
    double flexTemperature_ = 0.0;
    std::uint8_t flexArmedOnGround_ = 0;
    std::uint8_t flexArmed_ = 0;
    std::unique_ptr<Table> togaEprTable_, togaN1Table_, mctEprTable_, mctN1Table_, climbEprTable_, climbN1Table_;

    // Thrust and autothrust commands.
    double eprCommand_ = 0.0;
    double n1Command_ = 0.0;
    double leverEquivalent_ = 0.0;
    double thrustCommandLever_ = 0.0;
    double displayCommand_ = 0.0;
    double predictedFuelFlow_ = 0.0;
    double predictedN1_ = 0.0;
    double predictedEpr_ = 0.0;
    double corePredictedN1_ = 0.0;
    double rawInputs_[2] = {};
    double leverRate_ = 0.0;
    std::uint8_t fullThrust_ = 0;
    double athrTla_ = 0.0;
    std::int32_t athrLeverMode_ = 3;
    std::int32_t idleMode_ = 0;

    // Reverser.
    char permissionText_[20] = {};
    double reverseCommand_ = 0.0;
    double reverseRampTimer_ = 0.0;
    double reverserPosition_ = 1.0;  // of the last record WriteReverserOutputs received

    // Bus outputs and discretes.
    KTP0001_02_ArincBus bus_;
    int lri_;
    NoiseChannel noise_[10] = {};
    std::int32_t noiseCounter_ = 0;
    OverLimitRecord n1Confirm_{}, n2Confirm_{}, n3Confirm_{};
    std::uint8_t egtOverLimit_ = 0;
    std::int32_t egtState_ = 1;
    double amberTimer_ = 0.0;
    std::uint8_t egtAboveAmber_ = 0;
    std::uint8_t oilPressureLow_ = 0;
    std::uint8_t* fwc_;
    std::int32_t rememberedType_ = 2;
    std::int32_t typeChangeCountdown_ = 0;
    double idleTimer_ = 0.0;
    std::uint8_t startFaultArmed_ = 0;
    std::uint8_t startFault_ = 0;
    double flameOutFactor_ = 1.0;
};
