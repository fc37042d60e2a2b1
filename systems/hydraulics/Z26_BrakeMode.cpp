/*
 * Computes one side's brake pressure as a fraction of full, from a normal path fed by green and an
 * alternate path fed by an accumulator that blue refills. Valve positions are read first, then the
 * normal path, then the alternate one, and the sum is published as brake force. Some decisions use
 * pressures kept from the pass before, so the order of the steps matters.
 */
#include "Z26_BrakeMode.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "HydDistributionRecord.h"
#include "LimitFunctions.h"
#include "LndGearData.h"
#include "UndercarriageOut.h"

namespace {
using undercarriage_fields::kParkBrakeLever;
constexpr std::size_t kGreenPressurised = hyd_fields::kGreenPressurised;
constexpr std::size_t kBluePressurised = hyd_fields::kBluePressurised;
double Fraction(double x) { return Limit(0.0, x, 1.0e3); }  // NaN to 0; not otherwise limited
}  // namespace

Z26_BrakeMode::Z26_BrakeMode(int side, void* block, LndGearData* data)
    : data_(data), block_(block), side_(side < 0 ? 0 : (side > 1 ? 1 : side)) {
    InitialiseCircuit();
}

void Z26_BrakeMode::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_BrakeMode",
                        {"%Z% KT-P-0032-LNDGEAR Z26_BrakeMode $Revision: 1.1 $ ",
                         "%Z% KT-P-0032-LNDGEAR Z26_BrakeMode.h $Revision: 1.1 $ "});
}

void Z26_BrakeMode::InitialiseCircuit() {
    // Full toe braking drains a full accumulator in 30 s, the parking brake in 45000 s, or 12.5
    // hours.
    dualRate_ = 1.0 / 30.0;
    parkRate_ = 1.0 / 45000.0;
    accumulator_ = 1.0;
    accuPressure_ = 1.0;
}

void Z26_BrakeMode::Iterate(double dt) {
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    LndGearData& d = *data_;
    valves_.normSel = d.normSelValveCmd != 0.0 ? 1.0 : 0.0;
    if (d.normalBrakeFail) valves_.normSel = 0.0;
    d.normalBrakesLost = d.normalBrakeFail ? 1 : 0;
    valves_.normServo = Fraction(d.normServoValve[side_]);
    valves_.dual = Limit(0.0, side_ == 0 ? d.toeBrakeLeft : d.toeBrakeRight, 1.0);
    valves_.park = GetField<std::uint8_t>(block_, kParkBrakeLever) ? 1.0 : 0.0;
    valves_.altnServo = Fraction(d.altnServoValve[side_]);
    // Uses the green pressure of the previous pass: when green is lost, normal pressure falls at
    // once but the toe pedals get the accumulator one pass later.
    normPathOpen_ = normal_.greenAtSelector * valves_.normSel > 0.9;
    parkBranchLow_ = altn_.parkBranch < 0.01;

    normal_.greenAtSelector = GetField<std::uint8_t>(block_, kGreenPressurised) ? 1.0 : 0.0;
    normal_.greenAfterSelector = normPathOpen_ ? normal_.greenAtSelector : 0.0;
    normal_.greenAtServo = normal_.greenAfterSelector * valves_.normSel;
    normal_.normBrakePressure = normal_.greenAtServo * valves_.normServo;

    const bool blue = GetField<std::uint8_t>(block_, kBluePressurised) != 0;
    altn_.blueAtAccumulator = blue ? 1.0 : 0.0;
    // The drain is the flow of the previous pass. Refilling comes after it, so available blue
    // pressure always leaves the accumulator full.
    accumulator_ -= altn_.dualBranchOut * dualRate_ * dt_;
    accumulator_ -= altn_.parkBranch * parkRate_ * dt_;
    if (blue) accumulator_ = 1.0;
    accumulator_ = Limit(0.0, accumulator_, 1.0);
    // Pressure holds until a fifth of the charge is left, then falls in proportion: a charge of
    // 0.1 gives 0.5.
    accuPressure_ = Limit(0.0, accumulator_ > 0.2 ? 1.0 : 5.0 * accumulator_, 1.0);
    altn_.accuToPark = altn_.accuToDual = accuPressure_;
    altn_.dualBranch = normPathOpen_ ? 0.0 : altn_.accuToDual;
    altn_.parkBranch = valves_.park != 0.0 ? accuPressure_ : 0.0;
    // Parking pressure from the previous pass shuts out the toe pedals, so the two branches
    // normally do not add up.
    altn_.dualBranchOut = parkBranchLow_ ? altn_.dualBranch * valves_.dual : 0.0;
    altn_.altnPressure = Limit(0.0, altn_.parkBranch + altn_.dualBranchOut, 1.0);
    altn_.altnBrakePressure = altn_.altnPressure * valves_.altnServo;

    d.brakeForce[side_] = Limit(0.0, altn_.altnBrakePressure + normal_.normBrakePressure, 1.0);
    d.altnAccuPressure[side_] = accuPressure_;
    d.normBrakePressure[side_] = normal_.normBrakePressure;
    // Published ahead of the alternate servo valve, while brakeForce uses the pressure behind it.
    d.altnBrakePressure[side_] = altn_.altnPressure;
}
