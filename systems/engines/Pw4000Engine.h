#pragma once
// The Pratt & Whitney PW4000 core, engine type 2: a two-spool engine rated on
// EPR, with an EPR table and EPR dynamics.
#include "TwoSpoolEngine.h"

class Pw4000Engine : public TwoSpoolEngine {
public:
    Pw4000Engine();
    ~Pw4000Engine() = default;

    double PredictFuelFlow(double lever, double density, double temperature);
    // The steady EPR of a lever position; changes no input of the core.
    double PredictEpr(double lever, double density, double temperature);

    void InitialiseThrust() override;
    void GetThrustParameterRange(ThrustParameterRecord& record) override;
    void InitialiseEprModel() override;
    void InitialiseEprTables() override;
    double ComputeFuelFlow(double lever) override;
    double GetTypeFuelFlowCeiling() override;
    double LookupEpr(double n1, double y) override;
    double LookupEprFromN1(double n1) override;

protected:
    void UpdateRunning() override;

private:
    static void RegisterRevisions();
};
