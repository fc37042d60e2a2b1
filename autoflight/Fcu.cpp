/*
 * Drives both EFIS panels and the FCU logic from the confirmed supplies. In each step the supplies
 * are confirmed first, the two panels run on them, and the base class then runs or is reset before
 * its record is published. A total freeze skips all of this and leaves the published record as it
 * was.
 */
#include "Fcu.h"

#include <cstring>

#include "AfcsFields.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "NarrowBusTable.h"

namespace {
// Supplies: FCU sides (the AFCS power flags), the third supply and the lamp supply.
constexpr std::size_t kSide1Supply = afcs_fields::kFcuPowered1, kSide2Supply = afcs_fields::kFcuPowered1 + 1;
// Index 0 serves the wide-body fits and index 1 the narrow-body fits, from fit 10 up.
constexpr std::size_t kThirdSupply[2] = {ElexBusPowered(kBusAc1), NarrowBusPowered(kNarrowBusAc1)};
constexpr std::size_t kLampSupply[2] = {ElexBusPowered(kBusAcEss), NarrowBusPowered(kNarrowBusAcEss)};
// Continuous supply before a side counts as powered, s.
constexpr double kSide1Confirm = 6.0, kSide2Confirm = 7.0, kThirdConfirm = 8.0;
}  // namespace

Fcu::Fcu(void* block) : KTP0001_02_AfcsFgpInterface(block), block_(block) {}

void Fcu::Initialise() {
    RegisterRevisions();
    static bool registered = false;
    RegisterClassIdents(registered, "Fcu", {"%Z% KTP0001_02 KT-P-0001-02-7511 Fcu.cpp $Revision: 1.2 $ ",
                                            "%Z% KTP0001_02 KT-P-0001-02-7512 Ecp.cpp $Revision: 1.1 $ "});
}

void Fcu::UpdatePower(double dt) {
    const int narrow = GetAircraftFit() >= 10 ? 1 : 0;
    auto byte = [this](std::size_t offset) { return GetField<std::uint8_t>(block_, offset) != 0; };
    power_[0] = ConfirmTimer(byte(kSide1Supply), kSide1Confirm, side1Timer_, dt);
    power_[1] = ConfirmTimer(byte(kSide2Supply), kSide2Confirm, side2Timer_, dt);
    power_[2] = ConfirmTimer(byte(kThirdSupply[narrow]), kThirdConfirm, thirdTimer_, dt);
    power_[3] = byte(kLampSupply[narrow]);
    power_[4] = byte(kThirdSupply[narrow]);
}

void Fcu::Iterate(double dt) {
    if (!block_) return;
    // The base class counts its timers down with dt_, so it is set before the logic runs.
    dt_ = dt;
    if (!bound_) {
        // The record offsets are handed over once, at the first step with a block, so the aircraft
        // fit must be set by then.
        for (int s = 0; s < 2; ++s) ecp_[s].Bind(block_, s, EfisLampRecord(s), EfisInputRecord(s));
        bound_ = 1;
    }
    if (GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    UpdatePower(dt);
    // The panels run before the FCU logic because its engagement pulse reads their FD lamps.
    ecp_[0].Iterate(power_);
    ecp_[1].Iterate(power_);
    // One powered side is enough to keep the logic running.
    if (!power_[0] && !power_[1]) PowerOff();
    else KTP0001_02_AfcsFgpInterface::Iterate();
    unsigned char* area = static_cast<unsigned char*>(block_) + FcuRecordArea();
    PublishRecord(area);
    // Must follow PublishRecord, which copies the whole record and would overwrite these first
    // five bytes.
    std::memcpy(area, power_, sizeof power_);
}
