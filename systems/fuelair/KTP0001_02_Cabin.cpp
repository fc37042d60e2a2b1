/*
 * Steps the cabin air through a pressure vessel and reads altitude and vertical speed from the
 * lagged vessel pressure. Iterate takes the differential and the leak from the previous step's
 * pressure, then updates the vessel, the lag, the altitude and the rate in that order. Reset and
 * Equalise set vessel, lag and previous altitude together, so the next step shows no false jump.
 */
#include "KTP0001_02_Cabin.h"

#include <cmath>

#include "CAtmosphere.h"
#include "FuelAirInputs.h"
#include "LimitFunctions.h"

namespace {
constexpr double kMaxResetAltitude = 2438.4;  // m, 8,000 ft
constexpr double kDifferentialLimit = 1.0e6;  // Pa
constexpr int kDoorWithoutLeak = 7;
}  // namespace

KTP0001_02_Cabin::KTP0001_02_Cabin() : atmosphere_(std::make_unique<CAtmosphere>(0)), pressureLag_(1.0) {
    Reset(0.0);
}

KTP0001_02_Cabin::~KTP0001_02_Cabin() = default;

void KTP0001_02_Cabin::Reset(double altitude, double cabinTemperature) {
    // 8000 m gives a cabin at 2000 m; 12000 m would give 3000 and is held at 2438.4.
    const double h = Limit(0.0, altitude / 4.0, kMaxResetAltitude);
    const double p = atmosphere_->GetPressure(h);
    const double t = std::isfinite(cabinTemperature) ? 273.15 + cabinTemperature : atmosphere_->GetTemperature(h);
    const double density = atmosphere_->Density(t, p);
    vessel_.Initialise(kVolume, kVolume * density, t, p);
    pressureLag_.SetOutput(p);
    pressure_ = p;
    temperature_ = t;
    altitude_ = h;
    previousAltitude_ = h;
    verticalSpeed_ = 0.0;
}

double KTP0001_02_Cabin::LeakFlow(double dp) {
    if (!block_) return 0.0;
    // At 30000 Pa the steady leak is 0.5; an open door adds 30, limited to 6, which makes 6.5.
    double leak = Limit(-2.0, dp / 60000.0, 2.0);
    const auto* doors = static_cast<const unsigned char*>(block_) + fuelair_inputs::kDoorOpen;
    bool open = false;
    // The door flags lie two bytes apart. Several open doors leak no more than one.
    for (int i = 0; i < fuelair_inputs::kDoorCount; ++i)
        if (i != kDoorWithoutLeak && doors[2 * i]) open = true;
    if (open) leak += Limit(-6.0, 0.001 * dp, 6.0);
    return leak;
}

void KTP0001_02_Cabin::ApplyRateDeadBand() {
    if (verticalSpeed_ > -1.0 && verticalSpeed_ < 1.0) verticalSpeed_ = 0.0;
}

void KTP0001_02_Cabin::Iterate(const CabinInput& input, CabinOutput& output) {
    // The negated test also turns away a NaN step and keeps the division by dt below sound; the
    // output stays as it was.
    if (!(input.dt >= 0.000001)) return;
    const double dp = Limit(-kDifferentialLimit, pressure_ - input.ambientPressure, kDifferentialLimit);
    const double relief = Limit(-100.0, 20.0 * dp, 0.0);
    // Set once the cabin is more than 0.0005 Pa below the outside, as 20 x -0.0005 = -0.01.
    negativeRelief_ = relief < -0.01;
    leak_ = LeakFlow(dp);
    vessel_.Update(input.inflow, input.outflow, leak_, input.dt, input.cabinTemperature);
    temperature_ = vessel_.GetTemperature();
    pressure_ = pressureLag_.Filter(vessel_.GetPressure(), input.dt);
    altitude_ = atmosphere_->GetPressureAltitude(pressure_);
    verticalSpeed_ = (altitude_ - previousAltitude_) / input.dt;
    previousAltitude_ = altitude_;
    // Only the rate is zeroed, so the altitude can creep while the rate reads 0.
    ApplyRateDeadBand();
    output = {pressure_, temperature_, altitude_, verticalSpeed_, spare_, dp, negativeRelief_};
}

void KTP0001_02_Cabin::SetPressure(double pressure) {
    if (!std::isfinite(pressure)) return;
    pressure_ = pressure;
    pressureLag_.SetOutput(pressure);
}

void KTP0001_02_Cabin::Equalise(double ambientPressure, double cabinTemperature, CabinOutput& output) {
    if (!std::isfinite(ambientPressure) || !(ambientPressure > 0.0)) return;
    const double t = std::isfinite(cabinTemperature) ? 273.15 + cabinTemperature : temperature_;
    vessel_.Initialise(kVolume, kVolume * atmosphere_->Density(t, ambientPressure), t, ambientPressure);
    pressureLag_.SetOutput(ambientPressure);
    pressure_ = ambientPressure;
    temperature_ = t;
    altitude_ = atmosphere_->GetPressureAltitude(pressure_);
    previousAltitude_ = altitude_;
    verticalSpeed_ = 0.0;
    negativeRelief_ = false;
    leak_ = 0.0;
    output = {pressure_, temperature_, altitude_, verticalSpeed_, spare_, 0.0, negativeRelief_};
}
