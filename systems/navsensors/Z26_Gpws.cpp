/*
 * Gives the base computer what depends on this aircraft: the panel areas, the validity of each
 * mode, the gear state and the landing flap state. The constructor binds the two panel areas,
 * which ReadPanel and WriteOutputs use. SetModeValidity turns the health flags left by UpdateFault
 * into one validity per mode, and the lamps and the debug pages read that result.
 */
#include "Z26_Gpws.h"

#include "BlockField.h"
#include "ConfigControl.h"
#include "GpwsPanelInputs.h"
#include "GpwsPanelOutputs.h"
#include "PanelArea.h"
#include "SurveillanceInputs.h"

Z26_Gpws::Z26_Gpws(void* block) : CGpwc(block), BaseModel(block) {
    // Without a block both panel pointers stay null; ReadPanel and WriteOutputs test block_ before
    // they use them.
    if (block) {
        lamps_ = PanelAreaAt<GpwsPanelInputs>(block, GpwsPanelInputs::kOffset);
        buttons_ = PanelAreaAt<GpwsPanelOutputs>(block, GpwsPanelOutputs::kOffset);
    }
    terrainStandby_ = false;
    debug_.SetDescriptor(kDebugPageId, 5, "  Z26 GPWS ", block);
}

Z26_Gpws::~Z26_Gpws() = default;

void Z26_Gpws::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Gpws",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7049 Z26_Gpws $Revision: 1.4 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7049 Z26_Gpws.h $Revision: 1.2 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7049 CGpwc $Revision: 2.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7049 CGpwc.h $Revision: 1.6 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7049 Ymxc $Revision: 1.1 $ "});
}

// Mode validity from the health that the fault monitor left in the previous step.
void Z26_Gpws::SetModeValidity() {
    // Cautions and warnings are cleared together with the validities, so a mode has to raise its
    // own again after this call to light a lamp.
    for (int m = 0; m < kModeCount; ++m) modeValid_[m] = modeCaution_[m] = modeWarning_[m] = false;
    modeValid_[kMode1] = modeValid_[kMode2] = modeValid_[kMode3] = radioHeightHealthy_;
    // Mode 4 needs two more sources than modes 1 to 3: with a healthy radio height but
    // lgciuHealthy_ false, those three stay valid and mode 4 does not.
    modeValid_[kMode4] = radioHeightHealthy_ && adr1Healthy_ && lgciuHealthy_;
    modeValid_[kMode5] = mode5Enable_;
    terrainAwarenessValid_ = !terrainStandby_;
}

bool Z26_Gpws::IsGearNotDown() {
    // A missing block or a gear unit that is not valid counts as gear not down, the same answer as
    // a lever that is up.
    if (!block_) return true;
    if (!GetField<std::uint8_t>(block_, survinputs::kLgciu1Valid)) return true;
    return GetField<std::uint8_t>(block_, survinputs::kGearLeverUp) != 0;
}

// Landing flaps from the flap configuration while a flap computer reports and FMGC 1 is healthy.
void Z26_Gpws::UpdateLandingFlaps() {
    // One of the two flags is enough to go on. With both zero the state is cleared and
    // flapModeOffCopy_ keeps its last value.
    if (!GetField<std::uint8_t>(block_, survinputs::kFlapComputer1Flag) &&
        !GetField<std::uint8_t>(block_, survinputs::kFlapComputer2Flag)) {
        landingFlaps_ = false;
        return;
    }
    if (GetField<std::uint8_t>(block_, survinputs::kFmgc1Healthy)) {
        const std::int32_t configuration = GetField<std::int32_t>(block_, survinputs::kFlapConfiguration);
        // Configuration 2 gives false, 3 and 4 give true.
        landingFlaps_ = configuration == 3 || configuration == 4;
        flapModeOffCopy_ = panel_.flapModeOff;
    } else {
        landingFlaps_ = false;
    }
}
