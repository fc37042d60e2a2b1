/*
 * Latches the deployment from two solenoids, then scales the table speed and pressure by a
 * fraction that grows with time. Deployment is updated before output, so the fraction starts
 * growing in the pass that fires a solenoid. Only Reset stows the turbine again.
 */
#include "RAT.h"

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "HydSysOut.h"
#include "LimitFunctions.h"
#include "RatLfi.h"

namespace {
// consumer byte 19
constexpr std::size_t kHotBattery1Supply = ElecConsumerPower::At(ElecConsumerPower::kHotBat1Supply);
constexpr std::size_t kDcEssSupply = ElecConsumerPower::At(ElecConsumerPower::kDcEssFireTest);  // consumer byte 9
constexpr double kPressureOk = 100.0;              // bar
}  // namespace

RAT::RAT()
    : speedTable_(std::make_unique<Table>(rat_lfi::kAirspeedAxis, rat_lfi::kSpeed)),
      pressureTable_(std::make_unique<Table>(rat_lfi::kAirspeedAxis, rat_lfi::kPressure)) {}

RAT::~RAT() = default;

void RAT::SetPointers(void* block, HydSysOut* out) {
    block_ = block;
    out_ = out;
    Reset();
}

// fraction_ is left alone here; the next UpdateOutput zeroes it because the turbine is no longer
// deployed. A deploy command still standing fires solenoid 2 again.
void RAT::Reset() {
    if (!out_) return;
    out_->ratSolenoid1 = 0;
    out_->ratSolenoid2 = 0;
    out_->ratDeployed = 0;
    out_->ratStowed = 1;
}

void RAT::Iterate(double dt, double cas) {
    if (!out_ || !block_) return;
    dt_ = dt;
    UpdateDeployment();
    UpdateOutput(cas);
}

void RAT::UpdateDeployment() {
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    // A MAN ON press is consumed whether or not the hot battery bus can fire solenoid 1.
    if (out_->ratManOnEvent) {
        out_->ratManOnEvent = 0;
        if (bytes[kHotBattery1Supply]) out_->ratSolenoid1 = 1;
    }
    // Solenoid 2 follows a level, not an event: a command raised without DC ESS supply still fires
    // it when supply returns, if it is still set.
    if (bytes[kDcEssSupply] && out_->ratDeployCommand) out_->ratSolenoid2 = 1;
    if (out_->ratSolenoid1 || out_->ratSolenoid2) {
        out_->ratDeployed = 1;
        out_->ratStowed = 0;
    }
}

void RAT::UpdateOutput(double cas) {
    tableSpeed_ = speedTable_->Lookup(cas);
    tablePressure_ = pressureTable_->Lookup(cas);
    if (out_->ratDeployed) {
        // Rises by one per second, so steps of 0.1 s need ten passes.
        fraction_ = Limit(0.0, fraction_ + dt_, 1.0);
        out_->ratPressure = tablePressure_ * fraction_;
        // Tested on the scaled pressure: at 70 m/s the table gives 170 bar, so half deployment
        // yields 85 bar and is not yet enough.
        out_->ratPressureOk = out_->ratPressure >= kPressureOk;
        out_->ratSpeed = tableSpeed_ * fraction_;
        // An emptying green reservoir (under one litre) starves the circuit, not the gauge.
        out_->ratPressureToGreen = out_->ratPressure * Limit(0.0, out_->system[kHydGreen].quantityLitres, 1.0);
    } else {
        fraction_ = 0.0;
        out_->ratSpeed = 0.0;
        out_->ratPressure = 0.0;
        out_->ratPressureToGreen = 0.0;
        out_->ratPressureOk = 0;
    }
}
