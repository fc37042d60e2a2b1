/*
 * Turns the joystick panel's engine switch bytes into action bits and carries those bits to the
 * engine start panel. The previous levels live in the edge detectors, so mapping the same block
 * again yields no new actions. Its bits must therefore be used in the pass that fetched them.
 */
#include "CommonCockpit.h"

#include "ConfigControl.h"

void CommonCockpit::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "CommonCockpit",
                        {"%Z% KT-P-0001-02 KT-P-0001-03-2003 CommonCockpit $Revision: 1.2 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-03-2003 ComonCockpit.h $Revision: 1.1 $ "});
}

std::uint32_t CommonCockpit::MapJoystickEngineSwitches(const std::uint8_t* block) {
    // While the panel is disabled the detectors are not fed and keep their old levels, so a switch
    // moved meanwhile shows as an edge on the first enabled call.
    if (!block || !block[kJoystickPanelEnabled]) return 0;
    std::uint32_t actions = 0;
    masterEdges_[0].SetBool(block[kJoystickMaster1] != 0);
    masterEdges_[1].SetBool(block[kJoystickMaster2] != 0);
    crankEdge_.SetBool(block[kJoystickCrank] != 0);
    ignitionEdge_.SetBool(block[kJoystickIgnition] != 0);
    neitherEdge_.SetBool(block[kJoystickNeither] != 0);
    if (masterEdges_[0].Rose()) actions |= kMaster1On;
    if (masterEdges_[0].Fell()) actions |= kMaster1Off;
    if (masterEdges_[1].Rose()) actions |= kMaster2On;
    if (masterEdges_[1].Fell()) actions |= kMaster2Off;
    if (crankEdge_.Rose()) actions |= kModeCrank;
    if (ignitionEdge_.Rose()) actions |= kModeIgnition;
    // Releasing crank or ignition centres the selector too, without waiting for the neither byte
    // to rise.
    if (crankEdge_.Fell() || neitherEdge_.Rose() || ignitionEdge_.Fell()) actions |= kModeNormal;
    return actions;
}

void CommonCockpit::ApplyJoystickEngineSwitches(const std::uint8_t* block) {
    const std::uint32_t actions = MapJoystickEngineSwitches(block);
    if (actions & kMaster1On) engineStart_.SetMasterLever(0, true);
    if (actions & kMaster1Off) engineStart_.SetMasterLever(0, false);
    if (actions & kMaster2On) engineStart_.SetMasterLever(1, true);
    if (actions & kMaster2Off) engineStart_.SetMasterLever(1, false);
    if (actions & kModeCrank) engineStart_.SetModeCrank(true);
    if (actions & kModeIgnition) engineStart_.SetModeIgnStart(true);
    if (actions & kModeNormal) engineStart_.SetModeNorm(true);
}
