/*
 * Each step copies cockpit, gear and supply bytes from the shared block into a 16-byte output
 * array, which GetOutputs hands on as a whole. Iterate settles the ignition bytes first, then the
 * bus and supply state, and last the relayed controls, which drop to zero without bus power. The
 * lamp request arrives separately through SetLampInputs and is combined with the supply bytes only
 * when IsFaultLampOn is asked.
 */
#include "Z26_Eiu.h"

#include <cstring>
#include <initializer_list>

#include "EnginePanelFields.h"
#include "EngineSupplyFields.h"
#include "JoystickLeverFields.h"
#include "LimitFunctions.h"
#include "ReverserHydraulicFields.h"

namespace {
namespace panel = engine_panel_fields;
namespace supply = engine_supply_fields;
// Checks the record layout at compile time: 60512 + 16 for the second engine + 12 for the byte
// gives 60540.
static_assert(Z26_Eiu::Field(1, Z26_Eiu::kFirePushButton) == 60540);
}  // namespace

Z26_Eiu::Z26_Eiu(int engine, void* block)
    : engine_(LimitInt(0, engine, 2)), block_(static_cast<unsigned char*>(block)) {}

bool Z26_Eiu::In(std::size_t offset) const { return block_[offset] != 0; }

void Z26_Eiu::Iterate(double) {
    if (!block_) return;
    const bool first = engine_ == 0;
    // Engine indexes 1 and 2 both select the second engine's fields.
    const int e = first ? 0 : 1;
    const bool firePushButton = In(panel::ForEngine(panel::kFirePushButton, e));

    // Ignition supplies, from the master output of the step before: the other
    // engine's EIU bus with this engine's fire push-button released cuts them.
    if (In(first ? supply::kEiu2Bus : supply::kEiu1Bus) && firePushButton && outputs_[kMaster]) {
        outputs_[kIgnitionA] = outputs_[kIgnitionB] = 0;
    } else {
        outputs_[kIgnitionA] = block_[supply::kIgnitionA];
        outputs_[kIgnitionB] = block_[first ? supply::kIgnitionB1 : supply::kIgnitionB2];
    }

    bus_ = block_[first ? supply::kEiu1Bus : supply::kEiu2Bus];
    selectedSupply_ = firePushButton ? bus_ : block_[supply::kEiuSelected];
    const bool supplied = selectedSupply_ && In(supply::kIgnitionA) &&
                          In(first ? supply::kEiuSupply2Engine1 : supply::kEiuSupply2Engine2);
    outputs_[kSupply1] = outputs_[kSupply2] = supplied ? 1 : 0;
    powered_ = bus_ ? 1 : 0;

    if (powered_) {
        outputs_[kPowered] = 1;
        // Must stay below the ignition block, which tests the old value.
        outputs_[kMaster] = block_[panel::ForEngine(panel::kMasterLever, e)];
        outputs_[kCrank] = block_[panel::kModeCrank];
        outputs_[kIgnStart] = block_[panel::kModeIgnStart];
        outputs_[kManStart] = block_[panel::ForEngine(panel::kManStart, e)];
        outputs_[kOnGround] = In(hydraulic_fields::kGearOutputsValid) ? block_[hydraulic_fields::kBothMainGearsOnGround] : 0;
        outputs_[kReverseSwitch] = block_[joystick_lever_fields::ReverseSwitch(e)];
        outputs_[kBleedPushButton] = block_[panel::ForEngine(panel::kBleedPushButton, e)];
        outputs_[kFirePushButton] = block_[panel::ForEngine(panel::kFirePushButton, e)];
    } else {
        // The fire push-button byte is not in this list, so it keeps its last powered value.
        for (int b : {kMaster, kCrank, kIgnStart, kManStart, kOnGround, kPowered, kReverseSwitch, kBleedPushButton})
            outputs_[b] = 0;
    }
}

void Z26_Eiu::GetOutputs(std::uint8_t out[kOutputBytes]) const { std::memcpy(out, outputs_, sizeof outputs_); }

void Z26_Eiu::SetLampInputs(std::uint8_t a, std::uint8_t b) {
    lampInputA_ = a;
    lampInputB_ = b;
}

// Before the first Iterate both supply bytes are zero, so the lamp is off.
bool Z26_Eiu::IsFaultLampOn() const { return lampInputB_ && (outputs_[kSupply1] || outputs_[kSupply2]); }
