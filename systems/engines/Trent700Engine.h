/*
 * Fits a three-spool engine into BasicEngine by overriding its schedules, lookups and start
 * behaviour, and adds a step loop and predictions of its own. Initialise comes first, then Iterate
 * once per step; the private step methods each serve one engine state. State carried between steps
 * lives partly in the base class and partly in the blend weight, settle counter, start record and
 * EPR filter below.
 */
#pragma once
// The Rolls-Royce Trent 700 core, engine type 0: a three-spool turbofan (N1
// fan, N2 intermediate, N3 high-pressure spool) with a starter-driven start,
// its own stopping and running dynamics and a momentum thrust model.
#include <memory>
#include "BasicEngine.h"
#include "ThrustModel.h"

// The tables are held by unique_ptr, so an engine cannot be copied and its tables end with it.
class Trent700Engine : public BasicEngine {
public:
    Trent700Engine();
    ~Trent700Engine();

    bool Initialise(std::int32_t engineIndex, double healthFactor, void* block);
    void Iterate(double dt);
    double PredictN1(double lever, double density, double temperature);
    double PredictEpr(double lever, double density, double temperature);
    void GetThrustModelRecord(double record[ThrustModel::kRecordSize]) const { thrustModel_.GetRecord(record); }

    // Table thrust in newtons: the table's kilonewtons times the air density.
    double ComputeTableThrust(double n1, double airspeed, double density);
    double ScheduleFuelFlow(double lever, double density, double temperature);
    double GetBlendWeight() const { return blendWeight_; }
    std::int32_t GetSettleCounter() const { return settleCounter_; }
    static double GetRelightThreshold();

    // Overrides.
    void SetRunning() override;
    void InitialiseThrust() override;
    double GetSteadyStateEpr(double lever) override;
    void GetThrustParameterRange(ThrustParameterRecord& record) override;
    double GetFuelFlowCeiling() override;
    double GetN1StartCorrection(double n1, bool enable) override;
    double GetN2StartCorrection(double n2, bool enable) override;
    double GetN3StartCorrection(double n3, bool enable) override;
    void ScheduleStartFuel(bool fuelOn) override;
    void UpdateStartEgt(bool fuelOn, double starterTerm) override;
    void InitialiseN1Model() override;
    void InitialiseN2Model() override;
    void InitialiseFuelFlowModel() override;
    void InitialiseEgtModel() override;
    void InitialiseEprModel() override;
    void InitialiseN1Tables() override;
    void InitialiseN2Tables() override;
    void InitialiseN3Tables() override;
    void InitialiseFuelFlowTables() override;
    void InitialiseEgtTables() override;
    void InitialiseEprTables() override;
    // The record is not used in this class: the answer rests on the spool speeds, their idle
    // floors and a timer that each call advances, so it should be called once per step.
    bool IsStabilised(const StartDynamicsRecord& record) override;
    void SetDefaultParameters() override;
    void ResetDegradation() override;
    void UpdateWindmill(double airspeed, double altitude) override;
    // Fuel flow is per second here, while the schedules and ceilings work per hour; callers divide
    // by 3600.
    double LookupN1(double fuelFlowKgPerSecond, double density) override;
    double LookupN2(double x, double y) override;
    double LookupN3(double x, double y) override;
    double LookupFuelFlow(double lever, double temperature) override;
    double LookupFuelFlowFactor(double x) override;
    double LookupStartFuelFlow(double n3) override;
    double LookupEgt(double x, double y) override;
    double LookupEpr(double x, double temperature) override;
    double LookupEprFromN1(double n1) override;
    double ComputeFuelFlow(double lever) override;
    double GovernFuelFlowCeiling() override;
    double GetTypeFuelFlowCeiling() override;
    double UpdateEpr(double n1) override;
    void FilterEpr() override;

private:
    static void RegisterRevisions();
    void InitialiseN3Model();
    void InitialiseThrustTable();
    void InitialiseWindmillTable();
    bool StartStep(double dt);
    void RunningStep(double dt);
    void SpoolRun(double dt);
    void SpoolDown(double dt);
    void ClearStartState();
    // Not a pure function: each call also advances blendWeight_, so one more call in a step would
    // shorten the whole transition.
    double Blend(double from, double to);

    ThrustModel thrustModel_;
    // Set to 5 by SetRunning and counted down to -1, where it rests; the spool speeds are pinned
    // while it is above zero.
    std::int32_t settleCounter_ = 0;
    // Kept between steps because the fuel-on timer and supplyA are read before they are renewed.
    StartDynamicsRecord startRecord_{};
    double startDrag_[3] = {0.032, 0.021, 0.0125};  // N1, N2, N3
    // 0 gives the saved speeds and 1 the running targets.
    double blendWeight_ = 0.0;

    std::unique_ptr<Table> egtTable_;
    std::unique_ptr<Table> eprTable_;
    std::unique_ptr<Table> n1Table_;
    std::unique_ptr<Table> n2Table_;
    std::unique_ptr<Table> n3Table_;
    std::unique_ptr<Table> fuelFlowTable_;
    std::unique_ptr<Table> startFuelFlowTable_;
    std::unique_ptr<Table> n3StartTable_[2];
    std::unique_ptr<Table> n2StartTable_[2];
    std::unique_ptr<Table> n1StartTable_[2];
    std::unique_ptr<Table> windmillTable_;
    // Advanced by UpdateEpr while running and by FilterEpr while starting.
    TfModel trentEprModel_{};
    std::unique_ptr<Table> trentThrustTable_;
};
