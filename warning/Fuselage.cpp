// Door checks.
#include "CEcamWarningEngine.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamLineRecord.h"

namespace in = ecam_inputs;

namespace {
// The order has to follow the door flags at kDoorOpen, since one index picks both. Fewer titles
// than kDoorCount would leave null pointers at the end.
constexpr const char* kDoorTitles[in::kDoorCount] = {
    "DOOR L FRONT", "DOOR L WING",    "DOOR L REAR",    "DOOR R FRONT", "DOOR R WING", "DOOR R REAR",
    "DOOR FWD CARGO", "DOOR AFT CARGO", "DOOR L FWD", "DOOR R FWD",   "DOOR BULK",   "DOOR AVIONICS"};
}  // namespace

// Any open door; the open door of the highest index names the warning.
void CEcamWarningEngine::CheckDoorLFront() {
    static constexpr CheckSpec kDoor = {"DOOR XXX", EcamLineRecord::kUnderline, EcamLineRecord::kAmber, ecam::kAmber,
                                        ecam::kPageDoor,
                                        {{"IF ABN CAB V/S", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
                                         {"MAX FL ... 100/MEA", EcamLineRecord::kIndent, EcamLineRecord::kCyan}}};
    BeginCheck(doorRecord_, kDoor);
    input_.Active = false;
    // The flags lie two bytes apart. There is no break, so each open door overwrites the title of
    // the one before: with doors 2 and 6 open it ends as DOOR FWD CARGO. One record serves all the
    // doors, so a single title is shown however many are open.
    for (int i = 0; i < in::kDoorCount; ++i) {
        if (!Flag(in::kDoorOpen + 2 * static_cast<std::size_t>(i))) continue;
        doorRecord_.SetTitle(kDoorTitles[i]);
        input_.Active = true;
    }
    input_.LineVisible[0] = true;
    input_.LineVisible[1] = true;
    EndCheck(doorRecord_);
}

// The narrow-body cargo smoke checks: this fit never selects them.
void CEcamWarningEngine::CheckFwdCargoSmoke() {}
void CEcamWarningEngine::CheckAftCargoSmoke() {}
