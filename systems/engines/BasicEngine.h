#pragma once
// The engine core: one turbofan of up to three spools with fuel flow, EGT,
// EPR, net thrust, vibration, an oil system and its engine-state and start
// models. A toolbox rather than a finished engine: the engine types supply the
// tables and their own step, which calls these operations in their own order.
#include <memory>
#include <cstddef>
#include <cstdint>

#include "EngineRecords.h"
#include "EngineeringFilter.h"
#include "KTRandom.h"

class Table;

class BasicEngine {
public:
    BasicEngine();
    virtual ~BasicEngine();
    BasicEngine(const BasicEngine&) = delete;
    BasicEngine& operator=(const BasicEngine&) = delete;

    // False for a null block (nothing stored) or a negative index (block stored).
    bool Initialise(std::int32_t engineIndex, double healthFactor, void* block);

    // Copies the record in; air data that is not a number or out of its
    // physical range is replaced (see the source).
    void SetInputs(const EngineInputRecord& record);
    void GetOutputs(EngineOutputRecord& record) const { record = out_; }
    const EngineInputRecord& GetInputs() const { return in_; }

    std::int32_t GetEngineState() const { return engineState_; }
    std::int32_t GetStartState() const { return startState_; }
    const char* GetEngineStateText();
    const char* GetStartStateText();
    // Into the 20-character state-text field of the owner's status record.
    void CopyEngineStateText(char* stateText) const;
    void GetStatus(EngineStatusRecord& record) const;
    void GetDegradationFactors(double out[8]) const;
    void GetPredictionRecord(EnginePredictionRecord& out) const { out = prediction_; }
    double GetPredictedN1() const { return prediction_.n1; }
    double GetPredictedFuelFlow() const { return prediction_.fuelFlow; }
    void SetName(const char* text);
    const char* GetName() const { return name_; }
    void SetIdleFuelParameters(const double values[6]);
    double GetHealthFactor() const { return healthFactor_; }
    double GetEprRate() const { return eprRate_; }
    double GetN1Rate() const { return n1Rate_; }

    // Per-step operations.
    void UpdateRates(double n1, double epr, double dt);
    void UpdateVibration();
    void UpdateFlags();
    void AddOutputNoise(double scale);
    double NoiseValue(int k, int t);

    // Engine state and start operations.
    void UpdateEngineState();
    double TrimN1Start(double target, double threshold, double passValue, bool enable);
    double TrimN2Start(double target, double threshold, double passValue, bool enable);
    double TrimN3Start(double target, double threshold, double passValue, bool enable);
    double AccelerateN2OnStarter(double factor, double n2, double dt) const;
    double AccelerateN1OnStarter(double factor, double n1, double dt) const;
    void DecayEgtRise(double floor);

    // Spool operations.
    bool IsInWindmillRelightEnvelope(double airspeed, double altitude);
    void GetWindmillRecord(WindmillRecord& out) const { out = windmill_; }
    // {rate (negative), target, state}: rises at once, falls at most rate x dt.
    struct FallRateRecord {
        double rate;
        double target;
        double state;
    };
    double LimitFallRate(FallRateRecord& record) const;
    double GetN1AccelerationRate(double n1);
    double GetN2AccelerationRate(double n2);

    // Fuel and thrust operations.
    double ComputeTableThrust(double n1, double speed, double factor);
    double GetFuelFlowDegradation() const { return fuelFlowDegradation_; }
    double GetFuelFlowKgPerSecond() const { return fuelFlowKgPerSecond_; }
    double GetTableFuelFlow() const { return tableFuelFlow_; }
    double GetComputedFuelFlow() const { return computedFuelFlow_; }

    // Oil system.
    void InitialiseGearbox();
    void ResetOilState(double quantity);
    void SetOilRunning();  // the oil of a core that has run a while (a quick start)
    void SetOilParameters(const double values[14]);
    void UpdateGearbox();
    void UpdateOilTemperatureOverride(double target);

    // ---- Virtual operations, in slot order ------------------------------------
    virtual void SetRunning();
    virtual double ComputeThrust(double spoolSpeed, double fuelFlow);
    virtual void InitialiseThrust();
    virtual double GetFuelFlowRatio();
    virtual double GetSteadyStateEpr(double leverDemand);
    virtual void GetThrustParameterRange(ThrustParameterRecord& record);
    virtual double LimitFuelFlow(double command);
    virtual double GetFuelFlowCeiling();
    virtual std::uint8_t RunStartSequence();
    virtual double GetN1StartCorrection(double n1, bool enable);
    virtual double GetN2StartCorrection(double n2, bool enable);
    virtual double GetN3StartCorrection(double n3, bool enable);
    virtual void ScheduleStartFuel(bool fuelOn);
    virtual void UpdateStartEgt(bool fuelOn, double starterTerm);
    virtual std::uint8_t ResetStart();
    virtual std::uint8_t SynchroniseStates();
    virtual void InitialiseN1Model();
    virtual void SetN2TransferFunction(const double values[9]);
    virtual void InitialiseN2Model();
    virtual void InitialiseFuelFlowModel();
    virtual void InitialiseEgtModel();
    virtual void InitialiseEprModel();
    virtual void InitialiseN1Tables();
    virtual void InitialiseN2Tables();
    virtual void InitialiseN3Tables();
    virtual void InitialiseFuelFlowTables();
    virtual void InitialiseEgtTables();
    virtual void InitialiseEprTables();
    virtual double LookupFuelFlowForCommand(double leverDemand);
    virtual double GetLightUpEgtStep();
    virtual double GetStartEgtCeiling();
    virtual void ResetMonitoring();
    virtual std::uint8_t UpdateStartAssist(StartDynamicsRecord& record);
    virtual bool IsStartAirSufficient(const StartDynamicsRecord& record);
    virtual bool IsStabilised(const StartDynamicsRecord& record);
    virtual bool IsStartSelected();
    virtual void UpdateOilPressureBase();
    virtual void SetDefaultParameters();
    virtual void ResetDegradation();
    virtual bool IsEngineMalfunctionActive(std::int32_t engineIndex);
    virtual void UpdateWindmill(double airspeed, double altitude);
    virtual void ClearOutputArea();
    virtual void SetEngineSelector(std::int32_t mode);
    virtual double LookupN1(double fuelFlowKgPerSecond, double y);
    virtual double UpdateN1Single(double fuelFlowKgPerSecond);
    virtual double UpdateN1(double fuelFlowKgPerSecond, double y);
    virtual void SetN1(double n1);
    virtual double LookupN1ForFuelFlow(double fuelFlowKgPerSecond);
    virtual double GovernIdleFuelFlow(double n1Target);
    virtual double GovernIdleFuelFlowAt(double n1Target, double y);
    virtual double UpdateN2Filtered(double fuelFlow);
    virtual double LookupN2(double x, double y);
    virtual double UpdateN2(double fuelFlow);
    virtual double UpdateN2RateLimited(double fuelFlow);
    virtual double LookupN2ForFuelFlow(double x);
    virtual void SetN2(double n2);
    virtual void PresetN2Filter(double n2);
    virtual double LookupN3(double x, double y);
    virtual double UpdateN3(double fuelFlow);
    virtual double GetSteadyStateN3(double fuelFlow);
    virtual void SetN3(double n3);
    virtual void UpdateFuelFlowFilter();
    virtual double LookupFuelFlow(double leverDemand, double temperature);
    virtual double ComputeFuelFlow(double leverDemand);
    virtual double GovernFuelFlowCeiling();
    virtual double LookupFuelFlowFactor(double x);
    virtual double LookupStartFuelFlow(double spoolSpeed);
    virtual double GetTypeFuelFlowCeiling();
    virtual double LookupEgt(double x, double y);
    virtual double UpdateEgt(double fuelFlow);
    virtual void PresetEgt();
    virtual double FilterEgt(double value);
    virtual double LookupEpr(double x, double y);
    virtual double UpdateEpr(double x);
    virtual void FilterEpr();
    virtual double LookupEprFromN1(double n1);
    virtual void SetTestOverride(std::uint8_t value, bool enable);

protected:
    // A transfer-function record and its output.
    struct TfModel {
        TransferFunctionRecord tf;
        double output;
    };
    struct NoiseGenerator {
        double value;
        double sign;
        double amplitude;
        std::int32_t period;
    };

    static void SetModel(TfModel& model, double a2, double a1, double a0, double b2, double b1, double b0);
    // Tables of the types: a table not built reads 0.
    static void DeleteTable(std::unique_ptr<Table>& table);
    static double Lookup(const std::unique_ptr<Table>& table, double x);
    static double Lookup2D(const std::unique_ptr<Table>& table, double x, double y);

    // The frame of a type's Initialise and step. InitialiseOnce is false when
    // the core is initialised already or the base refuses, and clears the
    // outputs otherwise. BeginStep is false for a step of no time or of no
    // number (nothing changes); it names the core on the first step, counts
    // the step and, on a change of engine state, sets the spool models to the
    // present speeds. EndStep keeps the state and updates vibration, oil,
    // rates and flags.
    bool InitialiseOnce(std::int32_t engineIndex, double healthFactor, void* block);
    bool BeginStep(double dt, const char* name);
    void EndStep(double dt);
    // Spool-down with the fuel off: the spools, EGT and (withEpr) EPR run down
    // to the floors that the airflow holds them at.
    void RunDown(double dt, double n3Floor, double n2Floor, double n1Floor, bool withEpr, double eprFloor);
    // The stable phase of a start: N1 and N2 settle through the start filters
    // on the idle minimums (fuel on) or the settle targets.
    void SettleStartSpools(bool fuel, double dt);
    // A prediction of a spool speed or EPR, N2 and N3 not predicted.
    void StorePrediction(double fuelFlow, double n1, double epr, double lever);
    // The base body of LookupN1: the single-spool N1 update with the second variable.
    double UpdateN1SingleAt(double fuelFlowKgPerSecond, double y);
    double Dt() const { return dt_; }
    bool ReadBlockByte(std::size_t offset) const;
    double ReadBlockDouble(std::size_t offset) const;
    // Air data and lever values as the core takes them: a value that is not a
    // number, or outside what the air can be, becomes the nearest sound value.
    static double SafeDensity(double density);
    static double SafeTemperature(double temperature);
    static double SafeLever(double lever);

    // Owner links and step.
    unsigned char* block_ = nullptr;
    std::int32_t engineIndex_ = 0;
    double healthFactor_ = 0.8;
    double vibrationFactor_ = 0.004;
    unsigned char* outputArea_ = nullptr;
    std::size_t outputAreaSize_ = 0;
    double dt_ = 0.1;
    std::int32_t stepCounter_ = 0;
    std::uint8_t initialised_ = 0;
    char name_[20] = {};
    char engineStateText_[10] = {};
    char startStateText_[10] = {};

    EngineInputRecord in_{};
    EngineOutputRecord out_{};
    // EPR, N1, N2, N3, fuel flow, EGT before the output noise.
    double noiseFree_[6] = {};

    // Engine state and start.
    std::int32_t engineState_ = kStopping;
    std::int32_t previousEngineState_ = kStopping;
    std::int32_t startMode_ = 0;
    std::int32_t startState_ = kStartIdle;
    std::uint8_t startSelected_ = 0;
    std::uint8_t lit_ = 0;
    std::uint8_t fuelOn_ = 0;
    std::uint8_t startFuel_ = 0;
    std::uint8_t startComplete_ = 0;
    std::uint8_t assisted_ = 0;
    std::uint8_t abortLatch_ = 0;
    std::uint8_t startAirOk_ = 0;
    std::uint8_t lightUpRegion_ = 0;
    // N2 thresholds of the base start sequence: stabilised, light-up,
    // light-off, restart, abort reset.
    double stabilisedThreshold_ = 50.0;
    double lightUpThreshold_ = 20.0;
    double lightOffThreshold_ = 25.0;
    double restartThreshold_ = 5.0;
    double abortResetThreshold_ = 1.0;
    double n2SettleTarget_ = 53.5;
    double n1SettleTarget_ = 59.1;
    double egtRise_ = 15.0;
    double startAssistFraction_ = 0.0;
    double startEgtGain_ = 0.0;
    double trimIntegrator_[3] = {};  // N1, N2, N3
    std::unique_ptr<EngineeringFilter> startFilter_[3];  // N1, N2, N3
    double startTimer_ = 0.0;
    std::int32_t retryCounter_ = 0;
    double stabilisationTimer_ = 0.0;
    double egtTarget_ = 0.0;
    double startFuelFlow_ = 0.0;
    // Spool speeds and EGT kept at the end of each start step.
    double savedN1_ = 0.0;
    double savedN2_ = 0.0;
    double savedN3_ = 0.0;
    double savedEgt_ = 0.0;

    // Rates.
    double eprRate_ = 0.0;
    double n1Rate_ = 0.0;
    double previousEpr_ = 0.0;
    double previousN1_ = 0.0;

    // Spools.
    TfModel n1Model_{};
    double n1State_ = 0.0;
    double n1AccelerationRate_ = 0.0;
    double n1Target_ = 0.0;
    double n1Minimum_ = 0.0;
    TfModel n2Model_{};
    double n2State_ = 0.0;
    double n2AccelerationRate_ = 0.0;
    double n2Minimum_ = 0.0;
    TfModel n3Model_{};
    double n3Minimum_ = 0.0;
    WindmillRecord windmill_{};

    // Fuel flow.
    TfModel fuelFlowModel_{};
    double tableFuelFlow_ = 0.0;
    double computedFuelFlow_ = 0.0;
    double fuelFlowKgPerSecond_ = 0.0;
    double fuelFlowCeiling_ = 500.0;
    double governedIdleFuelFlow_ = 0.0;
    double fuelFlowFactor_ = 1.0;
    double maximumFuelFlow_ = 0.0;
    double fuelFlowDegradation_ = 1.0;
    double fuelFlowRatio_ = 0.0;

    // EGT and EPR.
    TfModel egtModel_{};
    double tableEgt_ = 0.0;
    double fireTerm_ = 0.0;
    double hotStartTerm_ = 0.0;
    std::unique_ptr<EngineeringFilter> egtFilter_;
    TransferFunctionRecord eprModel_{};
    // Output of the EPR transfer function, kept apart from the previous EPR of
    // the rates so that neither disturbs the other.
    double eprModelOutput_ = 0.0;
    double filteredEpr_ = 0.0;

    // Momentum thrust: mass-flow factor, core share, fan share, fan jet
    // velocity factor, core jet velocity factor, spool factor, altitude factor.
    double thrustConstants_[7] = {};
    double coreGross_ = 0.0;
    double coreNet_ = 0.0;
    double fanGross_ = 0.0;
    double fanNet_ = 0.0;
    double totalGross_ = 0.0;
    double totalNet_ = 0.0;

    double parameters_[14] = {};
    double degradation_[8] = {};

    std::int32_t engineSelector_ = 0;
    std::uint8_t testOverride_ = 0;

    EnginePredictionRecord prediction_{};

    // Oil system.
    double oilPressure_ = 0.0;
    double oilTemperature_ = 0.0;
    double oilQuantity_ = 0.0;
    double oilQuantityBase_ = 0.0;
    double overrideOilTemperature_ = 0.0;
    double runningTime_ = 0.0;
    double stoppedTime_ = 0.0;
    double oilTemperatureTarget_ = 0.0;
    double spoolQuantityDrop_ = 0.0;
    double oilConsumption_ = 0.0;
    double fullOilQuantity_ = 0.0;
    double oilPressureBase_ = 0.0;
    double oilPressureGain_ = 0.0;
    std::unique_ptr<EngineeringFilter> oilTemperatureFilter_;
    std::unique_ptr<EngineeringFilter> oilPressureFilter_;

    FilterDefinition filterPrototype_{};
    KTRandom noise_[3];
    NoiseGenerator generators_[10] = {};
    std::int32_t noiseCounter_ = 0;

    std::unique_ptr<Table> accelerationTableA_;
    std::unique_ptr<Table> accelerationTableB_;
    std::unique_ptr<Table> thrustTable_;

private:
    static void RegisterRevisions();
    void BuildBasicTables();
    double UpdateN2Towards(double target, double ceiling);
    double UpdateFireTerm();
    double UpdateHotStartTerm();
    double TrimStart(int spool, double speed, double k, double target, double threshold, double passValue,
                     bool enable);
    void DeleteFilters();
};
