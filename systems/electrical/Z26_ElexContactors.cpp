// The contactor management units and the 25 contactors.
#include "Z26_Elex.h"

void Z26_Elex::UpdateEcmus() {
    // Set before the inputs are built, because onGround is derived from it.
    inAir_ = !in_.gearOnGround;
    // The record is built once, so both units decide from the same snapshot of contactors and
    // sources.
    BuildEcmuInputs();
    for (Z26_Ecmu& unit : ecmu_) {
        unit.SetInputs(ecmuIn_);
        unit.Iterate(dt_);
    }
    // Both units write into one shared record, from which UpdateContactors then takes the tie, GLC
    // and APU contactor states.
    ecmu_[0].WriteOutputs(ecmuOut_);
    ecmu_[1].WriteOutputs(ecmuOut_);
}

void Z26_Elex::BuildEcmuInputs() {
    EcmuInputRecord& r = ecmuIn_;
    // On line means available and connected: a generator that is available behind an open GLC does
    // not count.
    r.gen1OnLine = generator_[kGen1Unit].IsAvailable() && Closed(kGlc1);
    r.gen2OnLine = generator_[kGen2Unit].IsAvailable() && Closed(kGlc2);
    r.apuGenOnLine = generator_[kApuGenUnit].IsAvailable() && Closed(kApuGlc);
    r.extAOnLine = generator_[kExtAUnit].IsAvailable() && Closed(kExtAContactor);
    r.extBOnLine = generator_[kExtBUnit].IsAvailable() && Closed(kExtBContactor);
    r.emerGenOnLine = emerGenOnLine_;
    r.staticInverterAvailable = generator_[kStaticInvUnit].IsAvailable();
    r.extAContactor = Closed(kExtAContactor);
    r.extBContactor = Closed(kExtBContactor);
    r.apuGlcContactor = Closed(kApuGlc);
    r.busTieContactor = Closed(kBusTieContactor);
    r.ac1TieContactor = Closed(kAc1TieContactor);
    r.ac2TieContactor = Closed(kAc2TieContactor);
    r.gen1Switch = in_.gen[0];
    r.gen2Switch = in_.gen[1];
    r.tr1Contactor = Closed(kTr1Contactor);
    r.tr2Contactor = Closed(kTr2Contactor);
    r.trEssContactor = Closed(kTrEssContactor);
    r.busTieSwitch = in_.busTie;
    r.galleySwitch = in_.galley;
    r.commercialSwitch = in_.commercial;
    r.onGround = !inAir_;
    // Ready leaves the GLC out and asks for a connected IDG instead, so it can be true while
    // gen1OnLine is still false.
    r.gen1Ready = generator_[kGen1Unit].IsAvailable() && idg_[0].connected;
    r.gen2Ready = generator_[kGen2Unit].IsAvailable() && idg_[1].connected;
    r.apuGenSwitch = in_.apuGen;
    r.apuGenAvailable = generator_[kApuGenUnit].IsAvailable();
    r.ac1Source = Source(kBusAc1);
    r.ac2Source = Source(kBusAc2);
    // External availability comes from sourceAvailable_, independent of whether the contactor is
    // closed.
    r.extAAvailable = sourceAvailable_[kExtAUnit];
    r.extBAvailable = sourceAvailable_[kExtBUnit];
    r.apuMasterSwitch = in_.apuMaster;
}

void Z26_Elex::UpdateContactors() {
    // The pairing is crossed: the second unit selects EXT A and the first selects EXT B.
    contactor_[kExtAContactor] = ecmu_[1].IsExtSelected();
    contactor_[kExtBContactor] = ecmu_[0].IsExtSelected();
    contactor_[kBusTieContactor] = ecmuOut_.busTie;
    contactor_[kAc1TieContactor] = ecmuOut_.ac1Tie;
    contactor_[kAc2TieContactor] = ecmuOut_.ac2Tie;
    contactor_[kGlc1] = ecmuOut_.glc1;
    contactor_[kGlc2] = ecmuOut_.glc2;
    contactor_[kApuGlc] = ecmuOut_.apuGlc;
    contactor_[kDcTie1] = ecmuOut_.dcTie1;
    contactor_[kDcTie2] = ecmuOut_.dcTie2;
    contactor_[kDcEssTie] = ecmuOut_.dcEssTie;
    // The TR contactors have no command of their own; they follow the on state of each TR.
    contactor_[kTr1Contactor] = tr_[kTr1].IsOn();
    contactor_[kTr2Contactor] = tr_[kTr2].IsOn();
    contactor_[kTrApuContactor] = tr_[kTrApu].IsOn();
    contactor_[kTrEssContactor] = tr_[kTrEss].IsOn();
    // The battery contactors are copies of what the battery update decided in its records.
    contactor_[kBat1BatBus] = batteryRecord_[kBattery1].batBusContactor;
    contactor_[kBat2BatBus] = batteryRecord_[kBattery2].batBusContactor;
    contactor_[kApuBatLine] = batteryRecord_[kApuBattery].apuBatteryContactor;
    contactor_[kBat1DcEss] = batteryRecord_[kBattery1].dcEssContactor;
    contactor_[kBat2DcEss] = batteryRecord_[kBattery2].dcEssContactor;

    // AC ESS from AC 1 normally, from AC 2 at ALTN or without AC 1; from
    // neither without both, or while the emergency generator is on line.
    const bool alternate = !in_.acEssFeed || !Powered(kBusAc1);
    // The two are always opposite here, and the next step can only open them, so they are never
    // left closed together. Example: feed switch normal, AC 1 dead and AC 2 live closes the AC 2
    // side.
    contactor_[kAcEssFromAc1] = !alternate;
    contactor_[kAcEssFromAc2] = alternate;
    if ((!Powered(kBusAc1) && !Powered(kBusAc2)) || emerGenOnLine_)
        contactor_[kAcEssFromAc1] = contactor_[kAcEssFromAc2] = 0;
    // UpdateEmergencyGenerator reads this back to decide whether the generator is on line.
    contactor_[kEmerGenContactor] = emerGenActivate_;
}
