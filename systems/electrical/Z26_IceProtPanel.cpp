// The PROBE/WINDOW HEAT lamps of the anti-ice panel (the WING and ENG lamps
// are written with their valves).
#include "BlockField.h"
#include "OverheadPanelAreas.h"
#include "Z26_IceProt.h"
#include "Z26_IceProtOut.h"

namespace {
constexpr std::size_t kProbeWindowPushButton = AirPanelOutputs::kOffset + 14;
}  // namespace

void Z26_IceProt::UpdateProbeWindowLamp() {
    AntiIceLampArea& lamps = *GenericBlock::AreaAt<AntiIceLampArea>(block_);
    lamps.probeWindowDark = 0;
    lamps.probeWindowOn = CheckMalfunction(GetField<std::uint8_t>(block_, kProbeWindowPushButton) != 0, 1, 5);
}
