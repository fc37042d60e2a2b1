/*
 * Runs the CF6 core from lever to fuel flow to spool speeds, on the two-spool base class and its
 * tables. Each running step computes a lagged and limited fuel flow first, then takes N2 and N1
 * from it. The prediction follows a shorter path, without lag or limits, to a steady N1.
 */
#include "Cf6Engine.h"

#include "ConfigControl.h"
#include "LimitFunctions.h"

void Cf6Engine::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Cf6Engine",
                        {"%Z% Cf6Engine KT-P-0021-01 Cf6Engine.cpp $Revision: 1.3 $ ",
                         "%Z% Cf6Engine KT-P-0021-01 Cf6Tables.cpp $Revision: 1.1 $ ",
                         "%Z% Cf6Engine KT-P-0021-01 Cf6Start.cpp $Revision: 1.2 $ "});
}

Cf6Engine::Cf6Engine() : TwoSpoolEngine({Cf6Pw4000Tables::kCf6, "CFM 6", 13787.0, 13787.0, 56.0}) {
    RegisterRevisions();
}

// The value falls from 101 at 0 degrees to 85 at 70, so interpolation at 35 degrees gives 93. The
// slope is not written.
void Cf6Engine::GetThrustParameterRange(ThrustParameterRecord& r) {
    r.lowerTemperatureValue = 101.0;
    r.upperTemperatureValue = 85.0;
    r.upperTemperature = 70.0;
    r.lowerTemperature = 0.0;
}

double Cf6Engine::ComputeFuelFlow(double lever) {
    // The idle floor is governed to 20 below 30 m/s true airspeed and to 23 from there up.
    const double minimum = GovernIdleFuelFlow(in_.trueAirspeed < 30.0 ? 20.0 : 23.0);
    fuelFlowModel_.tf.dt = dt_;
    tableFuelFlow_ = LookupFuelFlow(lever, in_.ambientTemperature);
    const double demand = tableFuelFlow_ * fuelFlowFactor_;
    const double filtered = TransferFunction(demand, fuelFlowModel_.output, fuelFlowModel_.tf);
    computedFuelFlow_ = LimitFuelFlow(Limit(minimum, filtered, maximumFuelFlow_));
    fuelFlowKgPerSecond_ = computedFuelFlow_ / 3600.0;
    // The lag continues from the unlimited value, so the idle floor and the maximum do not feed
    // back into it.
    fuelFlowModel_.output = filtered;
    return computedFuelFlow_;
}

void Cf6Engine::UpdateRunning() {
    const double k = LookupFuelFlowFactor(in_.airDensity);
    out_.leverDemand = in_.leverDemand;
    out_.fuelFlow = ComputeFuelFlow(in_.leverDemand) * k;
    out_.n2 = UpdateN2(out_.fuelFlow);
    // Needs ComputeFuelFlow to have run in this step, since that sets the flow in kg/s; the
    // density factor is applied again here because the stored flow is without it.
    out_.n1 = UpdateN1Single(k * fuelFlowKgPerSecond_);
    FinishRunning(true);
}

double Cf6Engine::PredictN1(double lever, double density, double temperature) {
    lever = SafeLever(lever);
    in_.ambientTemperature = SafeTemperature(temperature);
    in_.airDensity = SafeDensity(density);
    const double k = LookupFuelFlowFactor(in_.airDensity);
    const double fuelFlow = LookupFuelFlowForCommand(lever) * k;
    // The table takes kg/s: 7200 kg/h is looked up as 2.0.
    const double n1 = LookupN1(fuelFlow / 3600.0, 0.0);
    StorePrediction(fuelFlow, n1, 0.0, lever);
    return n1;
}
