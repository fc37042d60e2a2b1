// The DMCs model's wiring step: the power of one DMC per step and a third of
// the switching inputs (DMC and source selection, PFD/ND transfers and the
// ND option, ECAM/ND transfer), by the aircraft wiring.
#include "BlockField.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "EcamPanelOutputs.h"
#include "EfisSwitchOutputs.h"
#include "Z26_DisplaySystem.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// The counter must exceed this, so 11 is the first value that counts as held.
constexpr std::uint16_t kLongHold = 10;
}

// n is both the DMC to power and the third of the inputs to read. It indexes data_.dmc unchecked,
// so it must be 0 to 2; three calls with 0, 1 and 2 refresh everything.
void Z26_DisplaySystem::WiringStep(int n) {
    PowerDmc(n);
    switch (n) {
        case 0:
            if (data_.wiring == dmc::kZ26Wiring) {
                SelectDmcsZ26();
                const auto* efis = GenericBlock::AreaAt<EfisSwitchOutputs>(block_);
                // The three selectors are consecutive 32-bit values in the order IR, ADR, EIS, at
                // 0, 4 and 8 bytes.
                SelectSources(GetField<std::int32_t>(efis, offsetof(EfisSwitchOutputs, selector)),
                              GetField<std::int32_t>(efis, offsetof(EfisSwitchOutputs, selector) + 4),
                              GetField<std::int32_t>(efis, offsetof(EfisSwitchOutputs, selector) + 8));
            } else if (data_.wiring == dmc::kZ15Wiring) {
                SelectDmcsZ15();
                SelectSources(Int(block_, kNarrowIrSelector), Int(block_, kNarrowAdrSelector),
                              Int(block_, kNarrowEisSelector));
            }
            // Must follow the DMC selection, because it overrides the choice just made for the
            // E/WD or the SD.
            if (data_.wiring == dmc::kZ26Wiring || data_.wiring == dmc::kZ15Wiring) ReconfigureEcam();
            break;
        case 1: ReadTransfers(); break;
        default: ReadEcamNdTransfer(); break;
    }
}

void Z26_DisplaySystem::PowerDmc(int index) {
    bool powered = false;
    switch (data_.wiring) {
        case dmc::kZ26Wiring:
            switch (index) {
                case 0: powered = Flag(block_, kAcStatInv); break;
                case 1: powered = Flag(block_, kAc2); break;
                default:
                    // The third DMC has two supplies: AC 1 alone, or DC ESS and the static
                    // inverter bus together.
                    powered = Flag(block_, kAc1) || (Flag(block_, kDcEss) && Flag(block_, kAcStatInv));
                    break;
            }
            break;
        case dmc::kZ15Wiring:
            switch (index) {
                case 0: powered = Flag(block_, kNarrowAcEss); break;
                case 1: powered = Flag(block_, kNarrowAc2); break;
                default:
                    // The second supply counts only while the EIS selector is at 7: with AC 1 off
                    // and AC ESS on, position 7 powers the DMC and position 0 does not.
                    powered = Flag(block_, kNarrowAc1) ||
                              (Int(block_, kNarrowEisSelector) == 7 && Flag(block_, kNarrowAcEss));
                    break;
            }
            break;
        default: break;  // Z28 and no wiring: no DMC is powered
    }
    data_.dmc[index].powered = powered ? 1 : 0;
}

// Each side's PFD and ND share one DMC. Position 0 is the side's own (0 left, 1 right), 1 the
// opposite one and 3 the third.
void Z26_DisplaySystem::SelectDmcsZ26() {
    switch (Byte(block_, kEfisDmcArea + kEfisDmcSelector)) {
        case 0: data_.duDmc[dmc::kPfdL] = data_.duDmc[dmc::kNdL] = 0; break;
        case 1: data_.duDmc[dmc::kPfdL] = data_.duDmc[dmc::kNdL] = 1; break;
        case 3: data_.duDmc[dmc::kPfdL] = data_.duDmc[dmc::kNdL] = 2; break;
        default: break;  // keeps the last choice
    }
    switch (Byte(block_, kEfisDmcArea + kEfisDmcAreaSize + kEfisDmcSelector)) {
        case 0: data_.duDmc[dmc::kPfdR] = data_.duDmc[dmc::kNdR] = 1; break;
        case 1: data_.duDmc[dmc::kPfdR] = data_.duDmc[dmc::kNdR] = 0; break;
        case 3: data_.duDmc[dmc::kPfdR] = data_.duDmc[dmc::kNdR] = 2; break;
        default: break;
    }
    // -1 stands for no choice, so an unlisted position leaves both ECAM units on their last DMC.
    int ecam = -1;
    switch (Byte(block_, kEcamDmcSelector)) {
        // The normal position prefers the third DMC and falls back to the first while the third is
        // not valid.
        case 0: ecam = data_.dmc[2].valid ? 2 : 0; break;
        case 1: ecam = 1; break;
        case 3: ecam = 2; break;
        case 7: ecam = 0; break;
        default: break;
    }
    if (ecam >= 0) data_.duDmc[dmc::kEwd] = data_.duDmc[dmc::kSd] = ecam;
}

// Unlike the Z26 selection, this writes all six units on every call, starting from the defaults,
// so an unlisted selector position returns to them instead of keeping an earlier choice.
void Z26_DisplaySystem::SelectDmcsZ15() {
    std::int32_t* du = data_.duDmc;
    du[dmc::kPfdL] = du[dmc::kNdL] = du[dmc::kEwd] = 0;
    du[dmc::kPfdR] = du[dmc::kNdR] = du[dmc::kSd] = 1;
    switch (Int(block_, kNarrowEisSelector)) {
        case 1: du[dmc::kPfdR] = du[dmc::kNdR] = du[dmc::kSd] = 2; break;
        case 7: du[dmc::kPfdL] = du[dmc::kNdL] = du[dmc::kEwd] = 2; break;
        default: break;
    }
    // Runs after the EIS selector because the SD takes over whatever DMC the ND has by then: with
    // both selectors at 7, ND L is on DMC 2 and so is the SD. The E/WD follows only if the ND's
    // format is the E/WD's.
    switch (Int(block_, kNarrowEcamNdTransfer)) {
        case 1:
            du[dmc::kSd] = du[dmc::kNdR];
            if (data_.dmc[1].format[dmc::kNdR] == dmc::kEwdFormat) du[dmc::kEwd] = du[dmc::kNdR];
            break;
        case 7:
            du[dmc::kSd] = du[dmc::kNdL];
            if (data_.dmc[0].format[dmc::kNdL] == dmc::kEwdFormat) du[dmc::kEwd] = du[dmc::kNdL];
            break;
        default: break;
    }
}

// Turns each selector into a pair of flags, index 0 for the captain and 1 for the first officer.
void Z26_DisplaySystem::SelectSources(std::int32_t ir, std::int32_t adr, std::int32_t eis) {
    // A selector has one position: 1 the first officer's unit on unit 3, 7
    // the captain's, 0 neither; any other value leaves the pair.
    auto take = [](std::int32_t selector, std::uint8_t (&on3)[2]) {
        switch (selector) {
            case 0: on3[0] = on3[1] = 0; break;
            case 1: on3[0] = 0, on3[1] = 1; break;
            case 7: on3[0] = 1, on3[1] = 0; break;
            default: break;
        }
    };
    take(ir, data_.irOn3);
    take(adr, data_.adrOn3);
    take(eis, data_.eisOn3);
    // Worked out from the stored pair, not the selector: EIS at 7 gives {1, 0} and 0 here, and a
    // later unlisted position keeps both.
    data_.eisNormal = !data_.eisOn3[0] && !data_.eisOn3[1] ? 1 : 0;
}

// Both wirings use the same panel layout, only at different offsets in the block.
bool Z26_DisplaySystem::PageKeyHeld() const {
    const std::size_t panel = data_.wiring == dmc::kZ15Wiring ? kNarrowEcamPanel : EcamPanelOutputs::kOffset;
    return GetField<std::uint16_t>(block_, panel + offsetof(EcamPanelOutputs, holdCounter)) > kLongHold;
}

// Moves an ECAM picture off a unit that is unpowered or switched off. The held key decides which
// one moves, so the two flags are never set together: with both units dark, a held key gives
// sdOnUpper and a released one ewdOnLower.
void Z26_DisplaySystem::ReconfigureEcam() {
    const bool held = PageKeyHeld();
    const DuInputs& sd = data_.du[dmc::kSd];
    const DuInputs& ewd = data_.du[dmc::kEwd];
    data_.sdOnUpper = !(sd.power && sd.switchedOn) && held ? 1 : 0;
    data_.ewdOnLower = !(ewd.power && ewd.switchedOn) && !held ? 1 : 0;
    // The moved picture takes the DMC of the unit that now shows it. This matters on Z15, where
    // the E/WD starts on DMC 0 and the SD on 1; Z26 selects one DMC for both.
    if (data_.sdOnUpper) data_.duDmc[dmc::kSd] = data_.duDmc[dmc::kEwd];
    if (data_.ewdOnLower) data_.duDmc[dmc::kEwd] = data_.duDmc[dmc::kSd];
}

void Z26_DisplaySystem::ReadTransfers() {
    switch (data_.wiring) {
        case dmc::kZ26Wiring:
            data_.pfdNdTransfer[0] = Byte(block_, kEfisDmcArea + kEfisDmcTransfer);
            data_.pfdNdTransfer[1] = Byte(block_, kEfisDmcArea + kEfisDmcAreaSize + kEfisDmcTransfer);
            data_.ndOption = Byte(block_, kNdOption);
            break;
        case dmc::kZ15Wiring:
            data_.pfdNdTransfer[0] = Byte(block_, kNarrowEfisDmcArea + kEfisDmcTransfer);
            data_.pfdNdTransfer[1] = Byte(block_, kNarrowEfisDmcArea + kEfisDmcAreaSize + kEfisDmcTransfer);
            data_.ndOption = Byte(block_, kNarrowNdOption);
            break;
        // Only the ND option is cleared here; the two transfers keep their last values.
        default: data_.ndOption = 0; break;
    }
}

// Position 7 sets the first flag and 1 the second; other positions, and other wirings through the
// initial 0, clear both.
void Z26_DisplaySystem::ReadEcamNdTransfer() {
    std::int32_t selector = 0;
    if (data_.wiring == dmc::kZ26Wiring)
        selector = Byte(block_, kEcamNdTransfer);
    else if (data_.wiring == dmc::kZ15Wiring)
        selector = Int(block_, kNarrowEcamNdTransfer);
    data_.ecamNdTransfer[0] = selector == 7 ? 1 : 0;
    data_.ecamNdTransfer[1] = selector == 1 ? 1 : 0;
}
