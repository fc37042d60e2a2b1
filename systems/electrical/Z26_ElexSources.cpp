// The AC sources: generator set-up, their step and availability, and the two
// integrated drive generators that couple the engine generators to the engines.
#include "LimitFunctions.h"
#include "Z26_Elex.h"

namespace {
constexpr double kVolts = 115.0;
constexpr double kRunningN1 = 20.0;   // %: the engine drives its generator above it
constexpr double kIdleN2 = 45.0;      // %: below it an IDG cannot be disconnected
constexpr double kApuGenReadyN = 90.0;  // %
constexpr double kIdgMaxTemperature = 550.0;
constexpr double kIdgOverTemperature = 185.0;

struct GeneratorSetting {
    double ratedPower;  // VA
    // The index is handed to the generator as it stands and does not follow the table order: the
    // last two entries carry 7 and 6.
    std::int32_t limitIndex;
};
// In the order of Z26_Elex::Generator.
constexpr GeneratorSetting kGeneratorSettings[Z26_Elex::kGeneratorCount] = {
    {115000.0, 1}, {115000.0, 2}, {115000.0, 3}, {90000.0, 4}, {90000.0, 5}, {2500.0, 7}, {3500.0, 6},
};
}  // namespace

void Z26_Elex::SetUpGenerators() {
    for (int u = 0; u < kGeneratorCount; ++u) {
        ElectricalGenerator::Descriptor d;
        // Rated current from power and voltage: 115000 VA / 115 V gives 1000 A, and 90000 VA gives
        // about 783 A.
        d.ratedCurrent = kGeneratorSettings[u].ratedPower / kVolts;
        d.speedThreshold = 100.0;
        d.nominalFrequency = 400.0;
        d.temperatureLimitIndex = kGeneratorSettings[u].limitIndex;
        generator_[u].Configure(d);
    }
    idg_[0] = idg_[1] = Idg{};
    ConnectIdgs();
}

// The one way back for a disconnected IDG, since UpdateIdg only ever clears the connected flag.
void Z26_Elex::ConnectIdgs() {
    for (Idg& idg : idg_) {
        idg.connected = true;
        idg.temperature = 15.0;
    }
}

// The engine flags come first because availability and the IDGs use them. The IDGs come last, so a
// disconnection made in this update cuts its generator off in the next one.
void Z26_Elex::UpdateSources() {
    eng1Running_ = in_.n1[0] > kRunningN1;
    eng1BelowIdle_ = in_.n2[0] < kIdleN2;
    eng2Running_ = in_.n1[1] > kRunningN1;
    eng2BelowIdle_ = in_.n2[1] < kIdleN2;
    IterateGenerators();
    UpdateSourceAvailability();
    UpdateIdg(0);
    UpdateIdg(1);
}

void Z26_Elex::IterateGenerators() {
    // The step runs before the contactor and enable states are handed over, so it works with those
    // of the previous update.
    for (ElectricalGenerator& g : generator_) g.Iterate(dt_, outsideAirTemp_);
    generator_[kGen1Unit].UpdateOverheat(failure_[kIdg1Overheat]);
    generator_[kGen2Unit].UpdateOverheat(failure_[kIdg2Overheat]);
    generator_[kGen1Unit].SetEnabled(idg_[0].connected);
    generator_[kGen2Unit].SetEnabled(idg_[1].connected);
    generator_[kGen1Unit].SetLineContactor(Closed(kGlc1));
    generator_[kGen2Unit].SetLineContactor(Closed(kGlc2));
    generator_[kApuGenUnit].SetLineContactor(Closed(kApuGlc));
    generator_[kExtAUnit].SetLineContactor(Closed(kExtAContactor));
    generator_[kExtBUnit].SetLineContactor(Closed(kExtBContactor));
}

void Z26_Elex::UpdateSourceAvailability() {
    // SetAvailable stands on the left of the && on purpose: it must be called at every update, and
    // the other way round a disconnected IDG would skip it.
    sourceAvailable_[kGen1Unit] = generator_[kGen1Unit].SetAvailable(eng1Running_) && idg_[0].connected;
    sourceAvailable_[kGen2Unit] = generator_[kGen2Unit].SetAvailable(eng2Running_) && idg_[1].connected;
    apuGenReady_ = in_.apuSpeed > kApuGenReadyN;
    sourceAvailable_[kApuGenUnit] = generator_[kApuGenUnit].SetAvailable(apuGenReady_);
    sourceAvailable_[kExtAUnit] = generator_[kExtAUnit].SetAvailable(in_.groundPower && extPowerAConnected_);
    sourceAvailable_[kExtBUnit] = generator_[kExtBUnit].SetAvailable(in_.groundPower && extPowerBConnected_);
    sourceAvailable_[kEmerGenUnit] = generator_[kEmerGenUnit].SetAvailable(emerGenOnLine_);
    sourceAvailable_[kStaticInvUnit] = generator_[kStaticInvUnit].SetAvailable(staticInverterOn_);
}

void Z26_Elex::UpdateIdg(int side) {
    Idg& idg = idg_[side];
    // Below 45 % N2 the request is ignored, not dropped: if the push-button still asks when the
    // engine reaches that speed, the IDG disconnects then.
    const bool belowIdle = side == 0 ? eng1BelowIdle_ : eng2BelowIdle_;
    // Once disconnected an IDG stays so until a reset.
    if (!belowIdle && idgDisconnectRequest_[side]) idg.connected = false;
    // A disconnected IDG cools at a steady rate, from 100 to 95 over a time of 10, whatever its
    // generator does.
    if (!idg.connected)
        idg.temperature -= 0.5 * dt_;
    else
        idg.temperature = generator_[side == 0 ? kGen1Unit : kGen2Unit].GetTemperature() + halfOutsideAirTemp_;
    // The outside air temperature is the floor, which ends the cooling. The clamp goes before the
    // comparison below, and that flag is not latched: it drops again at 185 or less.
    idg.temperature = Limit(outsideAirTemp_, idg.temperature, kIdgMaxTemperature);
    idg.overTemperature = idg.temperature > kIdgOverTemperature;
    idg.lowOilPressure = failure_[side == 0 ? kIdg1LowPressure : kIdg2LowPressure];
}
