// The reverser system of the engine container: the PRIM unlock of each
// engine, the FADEC lock, the hydraulic pressure, the movement and the thrust
// vector, handed to the FADEC every step.
#include "EngineBlock.h"
#include "EngineSupplyFields.h"
#include "FlightControlFields.h"
#include "KTP0001_02_Engines.h"
#include "LimitFunctions.h"
#include "ReverserHydraulicFields.h"
#include "Z26_Eiu.h"
#include "Z26_Fadec.h"

namespace {
using namespace engine_block;
constexpr double kMaximumAngle = 75.0;
constexpr double kConfirmedPosition = -0.7;
// The door can move to -1, but the vector stops at this value, so the thrust does not grow further
// over the last part of the travel.
constexpr double kLargestReverseVector = -0.4;
}  // namespace

void KTP0001_02_Engines::IterateReversers() {
    UpdateReverserInputs();
    IterateReverser(0);
    IterateReverser(1);
}

void KTP0001_02_Engines::UpdateReverserInputs() {
    using namespace flight_control_fields;
    using namespace engine_supply_fields;
    // Either the PRIM or the SEC byte is enough, but the second condition must hold as well.
    const bool unlock1 = (Byte(block_, kPrimReverser1) || Byte(block_, kSecReverser1)) && Byte(block_, kPrimReverserArm);
    const bool unlock2 = (Byte(block_, kPrimReverser2) || Byte(block_, kSecReverser2)) && Byte(block_, kReverserSupply2);
    // The flag takes the value of another block byte, so it stays zero while that byte is zero,
    // even if the unlock conditions are met.
    reversers_[0].primUnlock = unlock1 ? block_[kIgnitionB1] : 0;
    reversers_[1].primUnlock = unlock2 ? block_[kEiuSupply2Engine1] : 0;
}

void KTP0001_02_Engines::IterateReverser(int e) {
    ReverserRecord& r = reversers_[e];
    Z26_Fadec& fadec = *fadec_[e];
    // Asked of the FADEC first, because the usable pressure and the deploy confirmation below both
    // depend on it.
    r.lockRequest = !fadec.IsReversePermitted();
    UpdateReverser(e, Byte(block_, Z26_Eiu::Field(e, Z26_Eiu::kReverseSwitch)));
    r.pressure = block_[hydraulic_fields::ReverserPressure(e)];
    r.pressureUsable = r.pressure && !r.lockRequest;
    UpdateFadecLock(e);
    UpdateReverserDoor(e);
    // Angle and position are limited before they are used. A position of -0.8 can then confirm the
    // deployment, being below -0.7, and gives a vector of -0.4.
    r.angle = Limit(0.0, r.angle, kMaximumAngle);
    r.position = Limit(-1.0, r.position, 1.0);
    r.deployConfirmed = !r.lockRequest && r.primUnlock && !r.effectiveLock && r.position < kConfirmedPosition;
    r.thrustVector = Limit(kLargestReverseVector, r.position, 1.0);
    fadec.WriteReverserOutputs(e, r);
    reversers_[0].reverseCommand = fadec_[0]->GetReverseCommandValue();
    reversers_[1].reverseCommand = fadec_[1]->GetReverseCommandValue();
}
