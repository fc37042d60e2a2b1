// The GPWS panel and the glareshield push buttons as the Z26 computer reads them.
#include "BlockField.h"
#include "GpwsPanelOutputs.h"
#include "NavSensorInputs.h"
#include "SurveillanceInputs.h"
#include "Z26_Gpws.h"

namespace {
// The values are indexes into buttons_->latched, so the order of the names must follow the order
// of the keys in that area.
enum Key { kTerr, kSys, kGlideSlopeMode, kFlapMode };  // keys of the GPWS panel; 1 = normal position
}

// Without a block panel_ keeps its last values. The comparisons differ because sysOn is an on flag
// and the others are off flags: with 1 in all four keys, sysOn is true and the three off flags are
// false.
void Z26_Gpws::ReadPanel() {
    if (!block_) return;
    panel_.terrOnNd[0] = GetField<std::uint8_t>(block_, survinputs::kTerrOnNdCaptain) != 0;
    panel_.terrOnNd[1] = GetField<std::uint8_t>(block_, survinputs::kTerrOnNdFirstOfficer) != 0;
    panel_.sysOn = buttons_->latched[kSys] != 0;
    panel_.glideSlopeModeOff = buttons_->latched[kGlideSlopeMode] == 0;
    panel_.flapModeOff = buttons_->latched[kFlapMode] == 0;
    panel_.terrOff = buttons_->latched[kTerr] == 0;
    panel_.landingConfig3 = GetField<std::uint8_t>(block_, survinputs::kLandingConfig3) != 0;
    panel_.powered = GetField<std::uint8_t>(block_, navinputs::kAc1Bus) != 0;
}

// Either pilot's button is enough, and without a block neither counts as pressed.
bool Z26_Gpws::IsGpwsButtonPressed() {
    return block_ && (GetField<std::uint8_t>(block_, survinputs::kGpwsButtonCaptain) != 0 ||
                      GetField<std::uint8_t>(block_, survinputs::kGpwsButtonFirstOfficer) != 0);
}
