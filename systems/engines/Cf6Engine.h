#pragma once
// The GE CF6 core, engine type 1: a two-spool engine rated on N1.
#include "TwoSpoolEngine.h"

class Cf6Engine : public TwoSpoolEngine {
public:
    Cf6Engine();
    ~Cf6Engine() = default;

    // The steady N1 of a lever position; keeps the density and temperature as
    // the core's inputs.
    double PredictN1(double lever, double density, double temperature);

    void GetThrustParameterRange(ThrustParameterRecord& record) override;
    double ComputeFuelFlow(double lever) override;

protected:
    void UpdateRunning() override;

private:
    static void RegisterRevisions();
};
