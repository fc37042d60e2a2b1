#pragma once
// What the two-spool cores (CF6 and PW4000) share: their engine-state steps,
// spool-down, tables and the start schedule with its time-out, retry and abort.
// The types supply the running update, the fuel-flow form and predictions.
#include <memory>
#include "BasicEngine.h"
#include "Cf6Pw4000Tables.h"

class TwoSpoolEngine : public BasicEngine {
public:
    ~TwoSpoolEngine();

    bool Initialise(std::int32_t engineIndex, double healthFactor, void* block);
    void Iterate(double dt);

    // Start modes and the start schedule.
    std::uint8_t StartManual();
    std::uint8_t StartAutomatic();
    void ClearStartSequence();
    double GetStartTimer() const { return startTimer_; }
    std::int32_t GetRetryCounter() const { return retryCounter_; }
    bool IsAbortLatched() const { return abortLatch_ != 0; }

    // Overrides.
    std::uint8_t SynchroniseStates() override;
    void ScheduleStartFuel(bool fuelOn) override;
    bool IsStartSelected() override;
    void InitialiseN1Model() override;
    void InitialiseN2Model() override;
    void InitialiseFuelFlowModel() override;
    void InitialiseEgtModel() override;
    void InitialiseN1Tables() override;
    void InitialiseN2Tables() override;
    void InitialiseFuelFlowTables() override;
    void InitialiseEgtTables() override;
    double LookupN1(double fuelFlowKgPerSecond, double y) override;
    double LookupN2(double x, double y) override;
    double UpdateN2(double fuelFlow) override;
    double LookupFuelFlow(double lever, double temperature) override;
    double LookupFuelFlowFactor(double density) override;
    double LookupStartFuelFlow(double n2) override;
    double LookupEgt(double x, double y) override;

protected:
    struct TypeSettings {
        Cf6Pw4000Tables::Type tables;
        const char* name;
        double maximumFuelFlowBase;  // kg/h above the ambient temperature
        double n2Normaliser;         // kg/h
        double reentryN2;            // N2 above which a turning engine re-enters STABLE
    };
    explicit TwoSpoolEngine(const TypeSettings& settings);

    void StepStopping(double dt);
    void SpoolDown(double dt);
    void StepStarting(double dt);
    void StepRunning(double dt);
    virtual void UpdateRunning() = 0;
    // The end of the running update, once fuel flow, N2 and N1 are computed
    // (holdEpr: the EPR noise of the step replaces last step's).
    void FinishRunning(bool holdEpr);
    // An engine whose failure malfunction is active neither lights nor runs.
    bool IsFailed();
    bool IsPw4000() const { return settings_.tables == Cf6Pw4000Tables::kPw4000; }
    // The output noise on outputs that the step does not compute afresh (N3,
    // and the EPR of the CF6 while running) replaces last step's noise
    // instead of adding to it.
    void AddOutputNoiseHeld(double scale, bool holdEpr);

    TypeSettings settings_;
    bool noiseLastStep_ = false;
    bool noiseThisStep_ = false;
    std::unique_ptr<Table> egtTable_;
    std::unique_ptr<Table> eprTable_;
    std::unique_ptr<Table> n1Table_;
    std::unique_ptr<Table> n2Table_;
    std::unique_ptr<Table> fuelFlowTable_;
    std::unique_ptr<Table> startFuelFlowTable_;
    std::unique_ptr<Table> fuelFlowFactorTable_;
};
