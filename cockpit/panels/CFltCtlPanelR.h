/*
 * Supplies the identification strings and the layout table for the right panel; CFltCtlPanel does
 * all the work with them.
 */
#pragma once
// The right overhead F/CTL panel (layout id 33): three computer keys, each
// under its guard.
#include "CFltCtlPanel.h"

class CFltCtlPanelR : public CFltCtlPanel {
public:
    CFltCtlPanelR()
        : CFltCtlPanel("%Z% FltCtlsPanel KT-P-0001-03-2038 Z26_FltCtl.cpp $Revision: 1.2 $ ",
                       "%Z% HydPanelPanel KT-P-0001-03-2038  Z26_FltCtl $Revision: 1.1 $ ", kLayout) {}

private:
    // It is static because the base class keeps a reference to it. The final false makes each key
    // and its guard be processed and drawn in turn, instead of all guards after all keys.
    static constexpr Layout kLayout = {"Initialising Flt Ctl 2 panel items",
                                       FltCtlPanelOutputs::kRightOffset,
                                       FltCtlPanelInputs::kRightOffset,
                                       {{"Buttons\\FaultOff_R", 30, 40, true},
                                        {"Buttons\\FaultOff_R", 110, 40, true},
                                        {"Buttons\\FaultOff_R", 200, 40, true}},
                                       false};
};
