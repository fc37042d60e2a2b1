// The DC side: the transformer-rectifiers and their load demands, the DC
// buses, and the three batteries with their contactors and charge logic.
#include "Z26_Elex.h"

namespace {
constexpr double kHotBusVoltage = 22.0;      // V: the hot buses stay on down to it
constexpr double kLowChargeCurrent = 4.0;    // A
constexpr double kChargeTimeInFlight = 900.0;  // s under 4 A before the battery disconnects
constexpr double kChargeTimeOnGround = 10.0;
constexpr double kPushButtonWindow = 3.0;    // s of charge after the push-button goes on
constexpr double kEmergencyConnectTime = 7.0;  // s of the shared timer
constexpr double kApuBatteryUsable = 19.0;   // V
constexpr double kDemandFactor = 1.5;        // TR demand per unit of bus load
// Heat factors of battery 1, battery 2 and the APU battery, limited to 1.0..1.03.
constexpr double kHeatFactors[Z26_Elex::kBatteryCount] = {0.9783, 0.9911, 1.081};
// In the order battery 1, battery 2, APU battery. All three lie above the 22 V hot bus limit and
// the 19 V APU battery limit, so those checks pass on the reset values.
constexpr double kResetVoltages[Z26_Elex::kBatteryCount] = {28.1, 28.3, 27.8};

// The source of a bus behind the contactors of the two main batteries.
std::int32_t BatterySource(bool battery1, bool battery2) {
    // Two closed contactors give a combined id of their own, so the pair must be tested before the
    // single batteries. With none closed the result is -1, no source.
    if (battery1 && battery2) return kSourceBat12;
    if (battery1) return kSourceBat1;
    if (battery2) return kSourceBat2;
    return -1;
}
}  // namespace

void Z26_Elex::SetUpBatteries() {
    // The three batteries share one configuration and differ only in heat factor. It is kept as a
    // member because the charge logic reads lowVoltage from it later.
    batteryConfig_ = {26.5, 27.5, 28.0, 40.0, 38.8, -7.9, 1.0 / 450.0};
    for (int u = 0; u < kBatteryCount; ++u) {
        battery_[u].Configure(batteryConfig_);
        battery_[u].SetHeatFactor(kHeatFactors[u]);
    }
}

void Z26_Elex::ResetBatteries() {
    for (int u = 0; u < kBatteryCount; ++u) {
        battery_[u].SetVoltage(kResetVoltages[u]);
        batteryRecord_[u].pushButtonTimer = 0.0;
        batteryRecord_[u].lowCurrentTime = 0.0;
    }
}

void Z26_Elex::UpdateTrs() {
    // On batteries the ESS TR gets no input even if the static inverter powers AC ESS. Otherwise
    // the inverter, which runs from DC ESS, would feed DC ESS back through this TR.
    trEssInputVoltage_ = emergencyOnBatteries_ ? 0.0 : bus_[kBusAcEss].GetVoltage();
    // The DC bus failures also fail the TR that feeds the bus.
    tr_[kTr1].SetFailed(failure_[kDcBus1Fail]);
    tr_[kTr2].SetFailed(failure_[kDcBus2Fail]);
    tr_[kTrApu].SetFailed(false);
    tr_[kTrEss].SetFailed(failure_[kTruEssFail]);
    tr_[kTr1].Iterate(bus_[kBusAc1].GetVoltage(), dt_);
    tr_[kTr2].Iterate(bus_[kBusAc2].GetVoltage(), dt_);
    tr_[kTrApu].Iterate(bus_[kBusAc2].GetVoltage(), dt_);
    tr_[kTrEss].Iterate(trEssInputVoltage_, dt_);
    // Comes after the Iterate calls, so the demands worked out here are in place for the next
    // ones.
    UpdateTrLoads();
}

void Z26_Elex::UpdateTrLoads() {
    // The factor applies to bus loads only; battery charge currents are added as they are.
    // Example: DC 1 load 40, BAT BUS load 10 and charge current 5 give TR 1 a normal demand of 60
    // + 15 + 5 = 80.
    auto L = [this](int bus) { return kDemandFactor * bus_[bus].GetLoad(); };
    const double c1 = battery_[kBattery1].GetChargeCurrent();
    const double c2 = battery_[kBattery2].GetChargeCurrent();
    const double all = L(kBusDc2) + L(kBusDc1) + L(kBusBatBus) + c2 + c1;
    double tr1 = 0.0, tr2 = 0.0, trEss = 0.0;
    // The first contactor unit's DC configuration decides which TR carries which buses.
    switch (ecmu_[0].GetDcConfig()) {
        case Z26_Ecmu::kDcNormal:
            tr1 = L(kBusDc1) + L(kBusBatBus) + c1;
            tr2 = L(kBusDc2) + c2;
            trEss = L(kBusDcEss);
            break;
        case Z26_Ecmu::kTr1Fail:
            // The surviving main TR takes both DC buses, BAT BUS and both charge currents, while
            // DC ESS stays with its own TR.
            tr2 = all;
            trEss = L(kBusDcEss);
            break;
        case Z26_Ecmu::kTr2Fail:
            tr1 = all;
            trEss = L(kBusDcEss);
            break;
        case Z26_Ecmu::kTrEssFail:
            // Without the ESS TR, the DC ESS load moves to TR 1.
            tr1 = L(kBusDc1) + L(kBusBatBus) + L(kBusDcEss) + c1;
            tr2 = L(kBusDc2) + c2;
            break;
        case Z26_Ecmu::kTr12Fail: trEss = L(kBusDcEss); break;
        case Z26_Ecmu::kTr1EssFail: tr2 = all; break;
        case Z26_Ecmu::kTr2EssFail: tr1 = all; break;
        default: break;
    }
    // A TR that got no share above is set to zero demand, which also covers configurations without
    // a case.
    tr_[kTr1].SetLoad(tr1);
    tr_[kTr2].SetLoad(tr2);
    tr_[kTrEss].SetLoad(trEss);
    if (Powered(kBusAc2) && Closed(kTrApuContactor))
        tr_[kTrApu].SetLoad(ApuStartCurrent() + battery_[kApuBattery].GetChargeCurrent());
}

void Z26_Elex::UpdateDcBuses() {
    // DC 1 and DC 2 from their TRs, else over their ties from BAT BUS (as it
    // was in the previous update).
    const std::int32_t batBusBefore = Source(kBusBatBus);
    // BAT BUS is worked out further down from these two buses, which is why the ties must use its
    // earlier source.
    const struct {
        int bus, failure, trContactor, acBus, tie;
    } sides[2] = {{kBusDc1, kDcBus1Fail, kTr1Contactor, kBusAc1, kDcTie1},
                  {kBusDc2, kDcBus2Fail, kTr2Contactor, kBusAc2, kDcTie2}};
    for (const auto& s : sides) {
        ElectricalBus& dc = bus_[s.bus];
        dc.SetSource(-1);
        if (failure_[s.failure]) continue;
        // The TR path wins over the tie. A DC bus takes on the source id of the AC bus behind its
        // TR, so with GEN 1 on AC 1, DC 1 also reports GEN 1. UpdateBatteries relies on this to
        // tell a battery-fed BAT BUS from one fed by a generator.
        if (Closed(s.trContactor))
            dc.SetSource(Source(s.acBus));
        else if (Closed(s.tie))
            dc.SetSource(batBusBefore);
    }

    ElectricalBus& batBus = bus_[kBusBatBus];
    batBus.SetSource(-1);
    // The tie alone is not enough: the DC bus must also be fed by its own TR. Otherwise BAT BUS
    // could take its source from a bus that it feeds itself over the same tie, and the two would
    // keep each other alive.
    if (Closed(kDcTie1) && Closed(kTr1Contactor))
        batBus.SetSource(Source(kBusDc1));
    else if (Closed(kDcTie2) && Closed(kTr2Contactor))
        batBus.SetSource(Source(kBusDc2));
    else if (Closed(kBat1BatBus) || Closed(kBat2BatBus))
        batBus.SetSource(BatterySource(Closed(kBat1BatBus), Closed(kBat2BatBus)));

    ElectricalBus& dcEss = bus_[kBusDcEss];
    dcEss.SetSource(-1);
    // The ESS TR comes first, then BAT BUS as just updated, and the batteries directly only when
    // emergencyOnBatteries_ is set.
    if (Closed(kTrEssContactor)) {
        dcEss.SetSource(Source(kBusAcEss));
    } else if (Closed(kDcEssTie)) {
        dcEss.SetSource(Source(kBusBatBus));
    } else if (emergencyOnBatteries_ && (Closed(kBat1DcEss) || Closed(kBat2DcEss))) {
        dcEss.SetSource(BatterySource(Closed(kBat1DcEss), Closed(kBat2DcEss)));
    }

    dcEssShedShed_ = true;
    bus_[kBusDcEssShed].SetSource(-1);
    // Same condition as for AC ESS SHED, so both shed buses drop together.
    if (!emergencyOnBatteries_ && !emerGenShedCopy_) {
        bus_[kBusDcEssShed].SetSource(Source(kBusDcEss));
        dcEssShedShed_ = false;
    }
    bus_[kBusDcLndRcvy].SetSource(-1);
    if (!emerGenOnLineCopy_ || landRecovery_) bus_[kBusDcLndRcvy].SetSource(Source(kBusDcEss));
    dcLndRcvyShedShed_ = true;
    bus_[kBusDcLndRcvyShed].SetSource(-1);
    // Stricter than DC LND RCVY above: this bus is also dropped on batteries alone, unless
    // landRecovery_ is set.
    if (!emergencyConfig_ || landRecovery_) {
        bus_[kBusDcLndRcvyShed].SetSource(Source(kBusDcEss));
        dcLndRcvyShedShed_ = false;
    }
    bus_[kBusDcService].SetSource(Source(kBusDc2));
}

void Z26_Elex::UpdateBatteries() {
    // Batteries charge from any BAT BUS source but themselves.
    const std::int32_t batBusSource = Source(kBusBatBus);
    const bool chargeSource = batBusSource != -1 && batBusSource != kSourceBat1 && batBusSource != kSourceBat2 &&
                              batBusSource != kSourceBat12;
    for (int u = 0; u < kBatteryCount; ++u) {
        batteryButton_[u].SetBool(batteryPushButton_[u]);
        // Only the off-to-on edge starts the window; holding the button on does not extend it.
        if (batteryButton_[u].Rising()) batteryRecord_[u].pushButtonTimer = kPushButtonWindow;
    }
    // The timers run on below zero without a floor, so they may only be tested for being above
    // zero.
    for (BatteryContactorRecord& r : batteryRecord_) r.pushButtonTimer -= dt_;

    // The main batteries need a charging source on BAT BUS; the APU battery needs its TR contactor
    // closed instead.
    UpdateBatteryChargeLatch(kBattery1, batteryPushButton_[kBattery1] && chargeSource);
    UpdateBatteryChargeLatch(kBattery2, batteryPushButton_[kBattery2] && chargeSource);
    UpdateBatteryChargeLatch(kApuBattery, batteryPushButton_[kApuBattery] && Closed(kTrApuContactor));
    for (int u = 0; u < kBatteryCount; ++u) batteryCharging_[u] = battery_[u].IsCharging();

    // The hot buses depend on battery voltage alone, not on push-buttons or contactors. Exactly
    // 22.0 V still counts as powered.
    bus_[kBusHotBat1].SetSource(-1);
    if (battery_[kBattery1].GetVoltage() >= kHotBusVoltage) bus_[kBusHotBat1].SetSource(kSourceBat1);
    bus_[kBusHotBat2].SetSource(-1);
    if (battery_[kBattery2].GetVoltage() >= kHotBusVoltage) bus_[kBusHotBat2].SetSource(kSourceBat2);
}

void Z26_Elex::UpdateBatteryChargeLatch(int unit, bool allow) {
    BatteryContactorRecord& r = batteryRecord_[unit];
    BatteryModel& battery = battery_[unit];
    // The limit is chosen anew at each update. With 300 s collected in flight, the ground limit of
    // 10 s is already exceeded at touchdown, so the latch opens at the next low-current update.
    const double limit = inAir_ ? kChargeTimeInFlight : kChargeTimeOnGround;
    // A current of 4 A or more pauses the count but does not clear it.
    if (battery.GetChargeCurrent() < kLowChargeCurrent) {
        r.lowCurrentTime += dt_;
        if (r.lowCurrentTime > limit) r.chargeLatch = 0;
    }
    // Tested after the time limit so that it has the last word: a low battery or a fresh
    // push-button restarts the count and closes the latch again if charging is allowed.
    if (battery.GetVoltage() < batteryConfig_.lowVoltage || r.pushButtonTimer > 0.0) {
        r.lowCurrentTime = 0.0;
        r.chargeLatch = allow;
    }
    // The record is shared by all three batteries, so it is cleared each time; the method called
    // below must set the mode before it iterates the battery.
    batteryUpdate_ = {};
    batteryUpdate_.ambientTemperature = outsideAirTemp_;
    batteryUpdate_.dt = dt_;
    batteryUpdate_.forceCharge = 1;
    if (unit == kApuBattery)
        UpdateApuBattery();
    else
        UpdateMainBattery(unit);
}

void Z26_Elex::UpdateMainBattery(int unit) {
    BatteryContactorRecord& r = batteryRecord_[unit];
    // One timer for both batteries, so it falls twice per update.
    if (emergencyOnBatteriesInFlight_)
        emergencyConnectTimer_ -= dt_;
    else
        emergencyConnectTimer_ = kEmergencyConnectTime;
    // Charging is ruled out on batteries alone, even with the latch still closed.
    const bool charge = !emergencyOnBatteries_ && r.chargeLatch;
    const bool bothPushButtons = batteryPushButton_[kBattery1] && batteryPushButton_[kBattery2];
    // Three separate reasons close this contactor: the first moments on batteries in flight,
    // batteries on the ground with both push-buttons on, and charging. Because the timer falls
    // twice per update, its 7 s last about 3.5 s: with dt 0.1 it loses 0.2 per update and runs out
    // after some 35 updates.
    r.batBusContactor = (emergencyOnBatteriesInFlight_ && emergencyConnectTimer_ > 0.0) ||
                        (emergencyOnBatteries_ && bothPushButtons && !inAir_) || charge;
    // In the air the push-buttons do not matter; on the ground both must be on.
    r.dcEssContactor = emergencyOnBatteries_ && (bothPushButtons || inAir_);
    if (r.dcEssContactor)
        batteryUpdate_.mode = BatteryModel::kDischarging;
    else if (r.batBusContactor)
        batteryUpdate_.mode = charge ? BatteryModel::kCharging : BatteryModel::kDischarging;
    else
        batteryUpdate_.mode = BatteryModel::kDisconnected;
    battery_[unit].Iterate(batteryUpdate_);
}

void Z26_Elex::UpdateApuBattery() {
    BatteryContactorRecord& r = batteryRecord_[kApuBattery];
    BatteryModel& battery = battery_[kApuBattery];
    apuBatteryOk_ = battery.GetVoltage() > kApuBatteryUsable;
    // With the APU TR contactor open, the battery connects without the charge latch, but it still
    // needs more than 19 V and its push-button on.
    r.apuBatteryContactor =
        (r.chargeLatch || !Closed(kTrApuContactor)) && apuBatteryOk_ && batteryPushButton_[kApuBattery];
    apuMasterSwitch_ = in_.apuMaster;
    apuStarting_ = in_.apuStarting;
    if (apuStarting_ && r.apuBatteryContactor) {
        batteryUpdate_.mode = BatteryModel::kDischarging;
        // The battery carries the start current only when the APU TR cannot. The condition is the
        // exact opposite of the one in UpdateTrLoads, so the start current is never charged to
        // both.
        battery.SetCurrent(!Powered(kBusAc2) || !Closed(kTrApuContactor) ? ApuStartCurrent() : 0.0);
    } else if (r.chargeLatch) {
        batteryUpdate_.mode = BatteryModel::kCharging;
    } else {
        // Clears the start current, which would otherwise stay set after the start ends.
        battery.SetCurrent(0.0);
        batteryUpdate_.mode = BatteryModel::kDisconnected;
    }
    battery.Iterate(batteryUpdate_);
}
