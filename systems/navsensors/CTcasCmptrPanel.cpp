// The ATC/TCAS panel as the TCAS computer reads it, and the panel's lights.
#include "BlockField.h"
#include "CTcasCmptr.h"
#include "GenericBlockMap.h"
#include "GpwsArea.h"
#include "PhaseOfFlightOut.h"
#include "SurveillanceInputs.h"
#include "TcasPanelArea.h"

namespace {
enum Knob { kTransponder, kSide, kAltitudeBand, kModeSelector };
constexpr std::int32_t kSelected = 7;
constexpr double k7000Feet = 2133.6;  // m
constexpr double k2700Feet = 822.96;
}  // namespace

// Without panel words the knobs read 0, which selects mode 2, side 2 and the NORM limits before
// the override at the end.
void CTcasCmptr::ReadPanel() {
    std::int32_t word[4] = {0, 0, 0, 0};
    if (panelWords_)
        for (int k = 0; k < 4; ++k) word[k] = panelWords_->knob[k];
    switch (word[kModeSelector]) {
        case 1: mode_ = 4; break;
        case 2: mode_ = 3; break;
        case 3: mode_ = 1; break;  // TA only
        case 4: mode_ = 0; break;  // TA/RA
        default: mode_ = 2; break;
    }
    transponderSelector_ = word[kTransponder] == kSelected;
    transponderSide_ = word[kSide] == kSelected ? 1 : 2;
    switch (word[kAltitudeBand]) {
        case 1:  // ABOVE
            upperLimit_ = k7000Feet;
            lowerLimit_ = k2700Feet;
            break;
        case 3:  // BELOW
            upperLimit_ = k2700Feet;
            lowerLimit_ = k7000Feet;
            break;
        default:  // NORM
            upperLimit_ = lowerLimit_ = k2700Feet;
            break;
    }
    const std::int32_t phase = GetField<std::int32_t>(block_, phase_of_flight::kEcamPhase);
    const GpwsArea* gpws = GenericBlock::AreaAt<GpwsArea>(block_);
    // Stands after the selector so that it wins: with 4 selected (mode 0) a terrain warning gives
    // mode 1, and ResolutionAdvisory then gives no advisory.
    if (phase == 7 || phase == 8 || gpws->terrainWarning || gpws->terrainCaution ||
        GetField<std::uint8_t>(block_, survinputs::kTcasTaOnlyRequest))
        mode_ = 1;
}

void CTcasCmptr::PanelLights(bool powered) {
    if (!panelLights_) return;
    const bool side1 = transponderSide_ == 1;
    // Wider than the computer's own supply: either of the other two buses is enough for the lamp
    // test.
    const bool poweredLight = powered || ac2_ || acEss_;
    // In a powered step WriteOutputs runs after this method, so the value read is the previous
    // step's.
    const bool faultShown = GenericBlock::AreaAt<TcasArea>(block_)->faultShown != 0;
    panelLights_->systemLight = side1;
    panelLights_->powered = poweredLight;
    panelLights_->lampTest = GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag) && poweredLight;
    // Needs the computer powered, and watches only the supply of the selected side: busRecord3_
    // for side 1, ac2_ for side 2.
    panelLights_->light = powered && (faultShown || (side1 && !busRecord3_) || (!side1 && !ac2_));
}
