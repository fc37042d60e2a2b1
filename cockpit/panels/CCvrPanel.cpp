/*
 * Reads two momentary keys with the mouse and reports in the shared block whether each is held.
 * Initialise has to succeed first, as it binds the block areas that Process uses.
 */
#include "CCvrPanel.h"

#include "PanelControls.h"

CCvrPanel::CCvrPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2051 Z26_Cvr $Revision: 1.1 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2051 Z26_Cvr.h $Revision: 1.1 $ ") {}

bool CCvrPanel::Initialise(const char* folder, int y, int x) {
    SetErrorText("Initialising CVR panel items");
    SetOrigin(x, y);
    if (!Block()) {
        SetErrorText("CCvrPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    out_ = PanelAreaAt<CvrOutputs>(Block(), CvrOutputs::kOffset);
    in_ = PanelAreaAt<CvrInputs>(Block(), CvrInputs::kOffset);
    // The keys share x 35 and stand one above the other, at y 27 and 55.
    for (int i = 0; i < 2; ++i)
        if (!InitialiseControl(*this, keys_[i],
                               ButtonAt(folder, "Buttons\\CallBtn", i, originX_, originY_, 35, i ? 55 : 27, true, true,
                                        scale_)))
            return false;
    initialised_ = true;
    return true;
}

void CCvrPanel::Process(const CockpitMouseEvent& event) {
    // Under external control the method ends before the keys are handled or the held bytes
    // written.
    if (!initialised_ || UpdateExternal(out_->external)) return;
    for (CButtonClass& key : keys_) key.ProcessOnOff(&event, false, in_->lampTest != 0);
    out_->key0Held = keys_[0].IsPressed() ? 1 : 0;
    out_->key1Held = keys_[1].IsPressed() ? 1 : 0;
}

void CCvrPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (CButtonClass& key : keys_) key.Draw(dc);
}
