/*
 * Copies a probe's supply and heat flags, and the angle of attack that
 * Adiru::TakeFlightModelAngles stores, into the ADIRS output record; a null record pointer makes
 * the step do nothing.
 */
#include "Aoa.h"

#include "AdirsOut.h"
#include "ConfigControl.h"
#include "LimitFunctions.h"

Aoa::Aoa(int index, void*, AdirsOut* out) : index_(LimitInt(0, index, 2)), out_(out) {}

void Aoa::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Aoa", {"%Z% KT-P-0032 KT-P-0032 Aoa $Revision: 1.2 $ "});
}

void Aoa::Iterate(std::uint8_t powered, std::uint8_t heated, double) {
    if (!out_) return;
    AoaRecord& r = out_->aoa[index_];
    r.powered = powered;
    if (!powered) return;
    r.heated = heated;
    r.vaneAngle = out_->angleOfAttack;
}
