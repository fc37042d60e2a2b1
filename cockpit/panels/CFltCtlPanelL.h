#pragma once
// The left overhead F/CTL panel (layout id 17): PRIM 1, SEC 1 and FCDC 1
// style computer keys, the second and third under guards.
#include "CFltCtlPanel.h"

class CFltCtlPanelL : public CFltCtlPanel {
public:
    CFltCtlPanelL()
        : CFltCtlPanel("%Z% HydPanelPanel KT-P-0001-03-2023 Z26_FltCtl.cpp $Revision: 1.3 $ ",
                       "%Z% HydPanelPanel KT-P-0001-03-2023  Z26_FltCtl $Revision: 1.1 $ ", kLayout) {}

private:
    static constexpr Layout kLayout = {"Initialising Flt Ctl panel items",
                                       FltCtlPanelOutputs::kLeftOffset,
                                       FltCtlPanelInputs::kLeftOffset,
                                       {{"Buttons\\DotsOff", 40, 37, false},
                                        {"Buttons\\FaultOff_R", 125, 37, true},
                                        {"Buttons\\FaultOff_R", 190, 37, true}},
                                       true};
};
