/*
 * Models a battery's voltage, currents and temperature one time step at a time. Iterate takes the
 * mode chosen by the owner: charging raises the voltage through Charge, while discharging and
 * disconnection lower it through DischargeRate, using the demand current set beforehand. Filters
 * carry state between steps, and the mode branches preset them so that a later mode starts from a
 * chosen current. Configure replaces the limits and puts the voltage back to full.
 */
#include "BatteryModel.h"

#include "ConfigControl.h"
#include "LimitFunctions.h"

namespace {
void RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Battery Model Class ",
                        {"%Z% KT_ELEC KT2085 BatteryModel $Revision: 1.3 $ ",
                         "%Z% KT_ELEC KT2085 BatteryModel $Revision: 1.3 $ "});
}

constexpr BatteryModel::Configuration kDefaults = {23.0, 25.0, 25.6, 13.0, 35.0, -5.0, 1.0 / 300.0};
// Charge filter presets: the first charging step after a disconnection
// starts from 110 A, after a discharge from 45 A times the heat factor.
constexpr double kChargeAfterDisconnection = 110.0;
constexpr double kChargeAfterDischarge = 45.0;
}  // namespace

BatteryModel::BatteryModel()
    : config_(kDefaults), temperatureFilter_(1000.0), currentFilter_(2.0), chargeFilter_(1.0) {
    RegisterRevisions();
    Reset();
    // Reset leaves the filters alone, so their starting outputs are set here; 15.0 matches the
    // initial temperature_.
    temperatureFilter_.SetOutput(15.0);
    currentFilter_.SetOutput(1.0);
    chargeFilter_.SetOutput(0.0);
}

void BatteryModel::Configure(const Configuration& configuration) {
    config_ = configuration;
    Reset();
    previousMode_ = kDisconnected;
}

void BatteryModel::Reset() {
    voltage_ = config_.fullVoltage;
    dischargeRate_ = 0.0;
    efficiency_ = 0.9;
    dischargeCoefficient_ = 1.0 / 14400.0;
    chargeDemand_ = 0.0;
    heatFactor_ = 1.0;
    dischargeOffset_ = 1.0 / 180000.0;
    needsCharge_ = false;
}

void BatteryModel::SetHeatFactor(double factor) {
    heatFactor_ = Limit(1.0, factor, 1.03);
    // The voltage already held is scaled, so calls compound: at 1.03, 25.6 V becomes 26.37 V and a
    // second call makes it 27.16 V.
    voltage_ *= heatFactor_;
}

double BatteryModel::GetChargeRateLimit(double x) {
    const double fifth = config_.maxChargeStep / 5.0;
    if (x > 15.0)
        chargeRateLimit_ = voltage_ < 15.0 ? fifth : config_.maxChargeStep;
    else
        chargeRateLimit_ = x * fifth;
    return chargeRateLimit_;
}

double BatteryModel::DischargeRate(double current) {
    // The offset drains the battery even at zero current, by 0.02 V an hour; a draw of 10 A adds
    // 2.25 V an hour.
    dischargeRate_ = current * dischargeCoefficient_ * efficiency_ + dischargeOffset_;
    return dischargeRate_;
}

double BatteryModel::Charge(double dt, bool force) {
    // Between the two limits the request keeps its last state: with the defaults it starts below
    // 23 V and lasts until the voltage passes 25.6 V. The 3.0 term keeps the demand above zero at
    // full voltage, so charging can pass that limit and end.
    if (voltage_ < config_.lowVoltage) needsCharge_ = true;
    if (voltage_ > config_.fullVoltage) needsCharge_ = false;
    chargeDemand_ = needsCharge_ || force
                        ? Limit(0.3, (config_.fullVoltage - voltage_) * 10.0 + 3.0 * heatFactor_, 1000000.0)
                        : 0.0;
    const double gap = Limit(0.0, config_.fullVoltage - voltage_, config_.maxChargeStep);
    chargeCurrent_ = chargeFilter_.Filter(gap < chargeDemand_ ? chargeDemand_ : gap, dt);
    return 0.001 * chargeCurrent_ * dt * heatFactor_;
}

void BatteryModel::Iterate(const Update& u) {
    mode_ = u.mode;
    double heating = 0.0;
    switch (mode_) {
        case kCharging:
            voltage_ += Charge(u.dt, u.forceCharge != 0);
            // Charge has already run, so this preset is the filter's starting point for the next
            // charging step.
            if (previousMode_ == kDisconnected) chargeFilter_.SetOutput(kChargeAfterDisconnection);
            charging_ = chargeCurrent_ > 0.1;
            heating = chargeCurrent_;
            current_ = 0.0;
            currentFilter_.SetOutput(2.0);
            break;
        case kDischarging:
            voltage_ -= DischargeRate(demandCurrent_) * u.dt;
            charging_ = false;
            chargeCurrent_ = 0.0;
            heating = demandCurrent_;
            current_ = currentFilter_.Filter(demandCurrent_, u.dt);
            chargeFilter_.SetOutput(kChargeAfterDischarge * heatFactor_);
            break;
        default:
            // A hot bus still draws on a disconnected battery.
            charging_ = false;
            chargeCurrent_ = 0.0;
            current_ = currentFilter_.Filter(demandCurrent_, u.dt);
            voltage_ -= DischargeRate(demandCurrent_) * u.dt;
            break;
    }
    // A flat battery stays flat: its voltage does not go below 0.
    if (voltage_ < 0.0) voltage_ = 0.0;
    // Only the shown current is limited; the voltage above has already fallen by the whole demand
    // current.
    current_ = Limit(-config_.currentLimit, current_, config_.currentLimit);
    const double input = noise_.Noise(720, 2.0) + Limit(config_.temperatureLow, heating, config_.temperatureHigh) +
                         Limit(config_.temperatureLow, u.ambientTemperature, config_.temperatureHigh);
    temperature_ = temperatureFilter_.Filter(input, u.dt) * heatFactor_;
    previousMode_ = mode_;
}
