/*
 * Keeps a zero-fuel weight, a gross weight and a centre of gravity, and writes the last two to the
 * bus. On the ground the zero-fuel weight is derived from the gross mass less the fuel; in flight
 * it is held and the gross weight follows the fuel alone. Iterate picks the ground or flight
 * method by family and gear state, and then calls Output. The Z28 family computes and publishes
 * nothing in that switch, so the bus keeps its earlier values.
 */
#include "KTP0001_02_Wbc.h"

#include <cmath>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "FiniteField.h"
#include "FuelAirInputs.h"
#include "FuelQuantityBusLabels.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"

using namespace fuelair_inputs;

namespace {
// Counts calls of Iterate that are not frozen, not seconds.
constexpr int kFirstGroundCalls = 50;
constexpr int kFuelSignal = fuel_quantity_bus::kTotalQuantity;
constexpr double kG = 9.8065;
// Fixed weights and arms of the formula: 16000 kg and 18000 kg times g.
constexpr double kBasicWeight = 156904.0;
constexpr double kTailArmWeight = 176517.0;
constexpr double kOuterArm = 2.0;
constexpr double kTailArm = 18.0;
constexpr double kMac = 75.0;
constexpr double kLeadingEdge = 23.0;  // percent MAC
// The centre of gravity of the narrow-body and Z28 families, percent MAC.
constexpr double kFixedCg = 35.0;
}  // namespace

KTP0001_02_Wbc::KTP0001_02_Wbc(void* block) : block_(block) {
    initMessage_ = std::make_unique<InitMessage>(block, kStartupSlot);
    initMessage_->SetModelInfo("KTP0001_02_Wbc", "1.1", "Initial Version");
    bus_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3));
    for (int signal : {kWeightSignal, kCgSignal})
        if (!bus_->SetSource(signal, 0, kLri)) initMessage_->Post("KTP0001_02_Wbc::SetUpArincBus", bus_->GetErrorText());
    // Publishes the initial members, gross weight 1 and centre of gravity 20, before the first
    // step. This is the only call that reports a failed bus write; the calls from Iterate stay
    // silent.
    Output(true, true);
    SetAircraftFit(9);
}

KTP0001_02_Wbc::~KTP0001_02_Wbc() = default;

void KTP0001_02_Wbc::SetAircraftFit(int fit) {
    if (fit == 5 || fit == 6) {
        family_ = Family::kZ28;
        zfwMin_ = 30000.0;
        zfwMax_ = 110000.0;
    } else if (fit >= 7 && fit <= 9) {
        family_ = Family::kZ26;
        zfwMin_ = 112000.0;
        zfwMax_ = 210000.0;
    } else if (fit >= 10 && fit <= 13) {
        family_ = Family::kNarrowBody;
        zfwMin_ = 39500.0;
        zfwMax_ = 73800.0;
    }
}

// The limits belong to the family last set by SetAircraftFit, so a weight stored earlier is not
// limited again until it is next derived.
double KTP0001_02_Wbc::Limited(double zfw) const { return Limit(zfwMin_, zfw, zfwMax_); }

void KTP0001_02_Wbc::Iterate(double dt) {
    if (!block_) return;
    const auto* b = static_cast<const unsigned char*>(block_);
    // A freeze returns before the call counter, so frozen steps do not use up the first ground
    // calls.
    if (b[kTotalFreeze]) return;
    if (calls_ < kFirstGroundCalls) {
        // A start in flight still takes the zero-fuel weight of these first calls.
        GroundZ26();
        ++calls_;
    }
    dt_ = dt;
    weightValid_ = cgValid_ = true;
    // Both gear flags must be set; with one wheel set down the flight branch still runs and the
    // zero-fuel weight stays held.
    const bool onGround = b[kGearOnGround1] && b[kGearOnGround2];
    switch (family_) {
        case Family::kZ26:
            if (onGround) GroundZ26();
            else FlightZ26();
            Output(true, false);
            break;
        case Family::kNarrowBody:
            if (onGround) GroundNarrow();
            else FlightNarrow();
            Output(NarrowPowered(), false);
            break;
        case Family::kZ28:
            break;
    }
    // A reposition can change the mass in flight, where the zero-fuel weight is otherwise held.
    // This runs after Output, so the new weight reaches the published gross weight at the next
    // step.
    if (b[kRepositionInProgress])
        zeroFuelWeight_ = Limited(GetFiniteField(block_, kGrossMass) - GetFiniteField(block_, fuel_system_out::kFuelQuantity));
}

void KTP0001_02_Wbc::GroundZ26() {
    double value = 0.0;
    // A failed read or a value that is not finite leaves the last fuel figure in use.
    if (bus_->ReadSignal(kFuelSignal, value, 1)) fuel_ = FiniteOr(value, fuel_);
    zeroFuelWeight_ = Limited(GetFiniteField(block_, kGrossMass) - fuel_);
    CentreOfGravity();
    fuelCopy_ = fuel_;
    // Summed from the limited weight, so it can differ from the gross mass in the block. With
    // 230,000 kg gross and 10,000 kg fuel, the Z26 limit cuts 220,000 to 210,000 and the result is
    // 220,000 kg.
    grossWeight_ = zeroFuelWeight_ + fuel_;
}

void KTP0001_02_Wbc::FlightZ26() {
    double value = 0.0;
    // Only the copy follows the fuel in flight; fuel_ keeps the last figure taken on the ground.
    if (bus_->ReadSignal(kFuelSignal, value, 1)) fuelCopy_ = FiniteOr(value, fuelCopy_);
    grossWeight_ = zeroFuelWeight_ + fuelCopy_;
    CentreOfGravity();
}

bool KTP0001_02_Wbc::NarrowRecordValid() const {
    const auto* b = static_cast<const unsigned char*>(block_);
    return b[kNarrowFuelValid] && GetField<std::int32_t>(block_, kNarrowFuelState) == 1;
}

bool KTP0001_02_Wbc::NarrowPowered() const {
    const auto* b = static_cast<const unsigned char*>(block_);
    return b[kEngineRunning] || b[kEngineStarting] || b[ForEngine(kEngineRunning, 1)] ||
           b[ForEngine(kEngineStarting, 1)];
}

double KTP0001_02_Wbc::NarrowFuel() const {
    // An invalid record counts as no fuel. On the ground the whole gross mass then goes into the
    // zero-fuel weight, up to its limit, and in flight the gross weight falls to the zero-fuel
    // weight.
    return NarrowRecordValid() ? FiniteOr(GetField<float>(block_, kNarrowFuelMass), 0.0) : 0.0;
}

void KTP0001_02_Wbc::GroundNarrow() {
    fuel_ = NarrowFuel();
    zeroFuelWeight_ = Limited(GetFiniteField(block_, kGrossMass) - fuel_);
    CentreOfGravity();
    fuelCopy_ = fuel_;
    grossWeight_ = zeroFuelWeight_ + fuel_;
}

void KTP0001_02_Wbc::FlightNarrow() {
    fuelCopy_ = NarrowFuel();
    grossWeight_ = zeroFuelWeight_ + fuelCopy_;
    CentreOfGravity();
}

double KTP0001_02_Wbc::Z26CentreOfGravity(const double m[8]) {
    const double inner = m[kTankLeftInner] + m[kTankRightInner];
    const double outer = m[kTankLeftOuter] + m[kTankRightOuter];
    const double tail = m[kTankTail];
    // The fixed weights keep the divisor above zero with empty tanks: the arm is then 18 * 176517
    // / 333421 = 9.53, which gives 12.7 + 23 = 35.7 percent. Inner fuel adds weight but no moment,
    // so 34,000 kg of it halves the arm and gives about 29.4 percent.
    const double w = inner * kG + kBasicWeight + outer * kG + (tail * kG + kTailArmWeight);
    const double moment = kOuterArm * outer * kG + kTailArm * (tail * kG + kTailArmWeight);
    return (moment / w) / kMac * 100.0 + kLeadingEdge;
}

double KTP0001_02_Wbc::Z26CentreOfGravityInBlock(const void* block) {
    double m[8];
    const FuelQuantityArea& fuel = *GenericBlock::AreaAt<FuelQuantityArea>(block);
    for (int t = 0; t < 8; ++t) m[t] = FiniteOr(fuel.tankMass[t], 0.0);
    return FiniteOr(Z26CentreOfGravity(m), 30.0);
}

void KTP0001_02_Wbc::CentreOfGravity() {
    switch (family_) {
        case Family::kZ26: cg_ = Z26CentreOfGravityInBlock(block_); break;
        case Family::kNarrowBody:
        case Family::kZ28: cg_ = kFixedCg; break;
    }
}

double KTP0001_02_Wbc::GetPublishedCg() const {
    if (!block_) return 0.0;
    switch (family_) {
        // Worked out afresh from the tanks in the block, so it can be ahead of cg_, which dates
        // from the last computation.
        case Family::kZ26: return Z26CentreOfGravityInBlock(block_);
        case Family::kNarrowBody: return NarrowPowered() ? kFixedCg : 0.0;
        case Family::kZ28: break;
    }
    // As the flight management reads it: 0 while the bus carries none.
    double value = 0.0;
    return bus_->ReadSignal(kCgSignal, value, 1) && std::isfinite(value) ? value : 0.0;
}

double KTP0001_02_Wbc::GetPoweredCg() const {
    if (block_ && family_ == Family::kNarrowBody) return kFixedCg;
    return GetPublishedCg();
}

void KTP0001_02_Wbc::Output(bool power, bool report) {
    const bool weight = bus_->WriteValue(kWeightSignal, grossWeight_, 1, kLri, 0);
    const bool cg = bus_->WriteValue(kCgSignal, cg_, 1, kLri, 0);
    if ((!weight || !cg) && report) initMessage_->Post("KTP0001_02_Wbc::OutputOnBus", bus_->GetErrorText());
    // For the narrow-body family, power acts only through SetLriPowered and validity has its own
    // flags. For the Z26 family, power also sets the validity, and for the Z28 family the validity
    // is left alone.
    if (family_ == Family::kNarrowBody) {
        bus_->SetValid(kCgSignal, 0, kLri, cgValid_);
        bus_->SetValid(kWeightSignal, 0, kLri, weightValid_);
    } else if (family_ == Family::kZ26) {
        bus_->SetValid(kCgSignal, 0, kLri, power);
        bus_->SetValid(kWeightSignal, 0, kLri, power);
    }
    bus_->SetLriPowered(power, kLri);
}
