/*
 * Models the PW4000 on top of the two-spool engine, with fuel flow as the quantity that drives the
 * rest. The lever, air density and temperature give a fuel flow from tables, which is kept between
 * the idle and maximum flows; the spool speeds follow from it, and the EPR is looked up from N1
 * and ambient temperature. The same lookups serve the prediction and a fuel ceiling that is
 * steered until the EPR meets its limit. The EPR tables have to be initialised before a lookup.
 */
#include "Table.h"
#include "Pw4000Engine.h"

#include "ConfigControl.h"
#include "LimitFunctions.h"

void Pw4000Engine::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Pw4000Engine",
                        {"%Z% Pw4000Engine KT-P-0021-01 Pw4000Engine.cpp $Revision: 1.3 $ ",
                         "%Z% Pw4000Engine KT-P-0021-01 Pw4000Tables.cpp $Revision: 1.1 $ ",
                         "%Z% Pw4000Engine KT-P-0021-01 Pw4000Start.cpp $Revision: 1.2 $ "});
}

Pw4000Engine::Pw4000Engine() : TwoSpoolEngine({Cf6Pw4000Tables::kPw4000, "PW4000", 12787.0, 12787.0, 62.0}) {
    RegisterRevisions();
}

void Pw4000Engine::InitialiseThrust() {
    constexpr double kConstants[7] = {4.5, 0.1, 0.9, 1.0, 3.0, 2.4, 1.0};
    for (int i = 0; i < 7; ++i) thrustConstants_[i] = kConstants[i];
}

void Pw4000Engine::GetThrustParameterRange(ThrustParameterRecord& r) {
    r.lowerTemperatureValue = 1.69;
    r.upperTemperatureValue = 1.545;
    r.upperTemperature = 70.0;
    r.lowerTemperature = 0.0;
}

// The null test makes a repeated initialisation keep the existing table instead of creating
// another.
void Pw4000Engine::InitialiseEprTables() {
    if (eprTable_ == nullptr) eprTable_ = Cf6Pw4000Tables::NewEprTable();
}

void Pw4000Engine::InitialiseEprModel() {
    InitialiseEprTables();
    eprModel_ = {1.0, 1.0, 1.0, 0.1, 1.0, 1.0, 0.0, 0.0, 0.1};
    eprModelOutput_ = 0.0;
    filteredEpr_ = 0.0;
    TransferFunction(0.0, 0.0, eprModel_);
}

double Pw4000Engine::LookupEpr(double n1, double y) { return Lookup2D(eprTable_, n1, y); }

double Pw4000Engine::LookupEprFromN1(double n1) { return LookupEpr(n1, in_.ambientTemperature); }

double Pw4000Engine::PredictFuelFlow(double lever, double density, double temperature) {
    return LookupFuelFlow(SafeLever(lever), SafeTemperature(temperature)) * LookupFuelFlowFactor(SafeDensity(density));
}

double Pw4000Engine::ComputeFuelFlow(double lever) {
    // The idle governor takes its target from a different parameter below a true airspeed of 30
    // than at or above it.
    const double minimum = GovernIdleFuelFlow(in_.trueAirspeed < 30.0 ? parameters_[0] : parameters_[1]);
    fuelFlowModel_.tf.dt = dt_;
    const double demand = PredictFuelFlow(lever, in_.airDensity, in_.ambientTemperature) * fuelFlowFactor_;
    tableFuelFlow_ = demand;
    const double filtered = TransferFunction(demand, fuelFlowModel_.output, fuelFlowModel_.tf);
    // One percent of the filtered demand is added to the demand: 5000 with a filtered 4000 gives
    // 5040. The idle flow is the floor, so a low lever cannot take the fuel below it.
    computedFuelFlow_ = LimitFuelFlow(Limit(minimum, demand + 0.01 * filtered, maximumFuelFlow_));
    fuelFlowKgPerSecond_ = computedFuelFlow_ / 3600.0;
    // Stored for the next step, since the filter needs its own last output; dt_ must be set before
    // it runs.
    fuelFlowModel_.output = filtered;
    return computedFuelFlow_;
}

double Pw4000Engine::GetTypeFuelFlowCeiling() {
    const double epr = LookupEprFromN1(LookupN1ForFuelFlow(fuelFlowCeiling_ / 3600.0));
    // Integrates the EPR error into the ceiling: 0.01 below the limit raises it by 1000 per
    // second, or 50 in a step of 0.05 s. The bounds below keep it from running away while the
    // error persists.
    fuelFlowCeiling_ += (in_.eprLimit - epr) * 100000.0 * dt_;
    fuelFlowCeiling_ = Limit(3000.0, fuelFlowCeiling_, maximumFuelFlow_);
    return fuelFlowCeiling_;
}

void Pw4000Engine::UpdateRunning() {
    out_.leverDemand = in_.leverDemand;
    // Must come first: ComputeFuelFlow also sets the flow per second that the N1 update reads, and
    // the EPR then needs the new N1.
    out_.fuelFlow = ComputeFuelFlow(in_.leverDemand);
    out_.n3 = 0.0;
    out_.n2 = UpdateN2(out_.fuelFlow);
    out_.n1 = UpdateN1Single(fuelFlowKgPerSecond_);
    out_.epr = UpdateEpr(out_.n1);
    FinishRunning(false);
}

// Follows the same chain from lever to EPR as the running engine, but through table lookups alone,
// so a prediction does not advance the fuel-flow filter or the running outputs.
double Pw4000Engine::PredictEpr(double lever, double density, double temperature) {
    const double fuelFlow = PredictFuelFlow(lever, density, temperature);
    const double n1 = LookupN1ForFuelFlow(fuelFlow / 3600.0);
    const double epr = LookupEprFromN1(n1);
    StorePrediction(fuelFlow, n1, epr, SafeLever(lever));
    return epr;
}
