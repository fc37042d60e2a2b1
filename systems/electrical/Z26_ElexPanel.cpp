// The ELEC and EMER ELEC overhead panels: the push-button copies the network
// logic takes, and the legends and battery voltages written back. The
// legends show the network of the previous update.
#include "Z26_Elex.h"

namespace {
// The annunciator bank and unit of the battery FAULT legends (AC STAT INV
// bank, a unit supplied from DC ESS).
constexpr int kBatteryFaultBank = 2;
constexpr int kBatteryFaultUnit = 6;
}  // namespace

void Z26_Elex::UpdatePanel() {
    lampTest_ = in_.lampTest;
    const bool L = lampTest_;
    const bool sys2 = in_.bankSys2, statInv = in_.bankStatInv, ess = in_.bankEss;
    ElecPanelLights& lights = *elecLights_;

    if (L) {
        lights.extAAvail = sourceAvailable_[kExtAUnit];
        lights.extBAvail = sourceAvailable_[kExtBUnit];
        lights.extAOn = lights.extBOn = sys2;
    } else {
        lights.extAAvail = !inAir_ && generator_[kExtAUnit].IsAvailable() && !Closed(kExtAContactor);
        lights.extBAvail = !inAir_ && generator_[kExtBUnit].IsAvailable() && !Closed(kExtBContactor);
        lights.extAOn = Closed(kExtAContactor) && sys2;
        lights.extBOn = Closed(kExtBContactor) && sys2;
    }

    for (int u = 0; u < kBatteryCount; ++u) {
        lights.batteryVoltage[u] = static_cast<float>(battery_[u].GetVoltage());
        batteryPushButton_[u] = in_.batterySwitch[u];
    }
    // The battery fault condition never holds: the FAULT legends light only
    // under the lamp test, through the annunciator check.
    std::uint8_t* batteryFault[kBatteryCount] = {&lights.bat1Fault, &lights.bat2Fault, &lights.apuBatFault};
    std::uint8_t* batteryOff[kBatteryCount] = {&lights.bat1Off, &lights.bat2Off, &lights.apuBatOff};
    for (int u = 0; u < kBatteryCount; ++u) {
        *batteryFault[u] = CheckMalfunction(false, kBatteryFaultBank, kBatteryFaultUnit);
        *batteryOff[u] = (!batteryPushButton_[u] || L) && Powered(kBusDcEss);
    }

    lights.acEssFeedFault = (!Powered(kBusAcEss) || L) && sys2;
    lights.acEssFeedAltn = (acEssFromAc2_ || L) && sys2;

    lights.galleyFault = L && ess;
    lights.galleyOff = (!in_.galley || L) && ess;
    mainGalleyShed_ = emerGenShed_ || emergencyOnBatteriesInFlight_ || !in_.galley;
    partGalleyShed_ = !Powered(kBusAc1) || !Powered(kBusAc2);
    lights.commercialOff = (!in_.commercial || L) && ess;
    commercialOff_ = !in_.commercial;

    // Each IDG push-button asks for its own IDG's disconnection.
    idgDisconnectRequest_[0] = !in_.idg[0];
    idgDisconnectRequest_[1] = !in_.idg[1];
    lights.idg1Fault = (((idg_[0].lowOilPressure || idg_[0].overTemperature) && idg_[0].connected) || L) && ess;
    lights.idg2Fault = (((idg_[1].lowOilPressure || idg_[1].overTemperature) && idg_[1].connected) || L) && ess;
    lights.idg1Disconnected = (!idg_[0].connected || L) && ess;
    lights.idg2Disconnected = (!idg_[1].connected || L) && ess;

    lights.gen1Fault = ((!sourceAvailable_[kGen1Unit] && in_.gen[0]) || L) && ess;
    lights.gen2Fault = ((!sourceAvailable_[kGen2Unit] && in_.gen[1]) || L) && ess;
    lights.apuGenFault = ((!generator_[kApuGenUnit].IsAvailable() && in_.apuGen && in_.apuAvailable) || L) && statInv;
    lights.gen1Off = (!in_.gen[0] || L) && ess;
    lights.gen2Off = (!in_.gen[1] || L) && ess;
    lights.apuGenOff = ((!in_.apuGen && in_.apuAvailable) || L) && statInv;
    lights.busTieOff = (!in_.busTie || L) && statInv;

    emerLights_->manOnFault = (emergencyOnBatteriesInFlight_ || L) && statInv;
    emerLights_->landRecoveryOn = (landRecovery_ || L) && statInv;
    landRecovery_ = in_.landRecovery;
}
