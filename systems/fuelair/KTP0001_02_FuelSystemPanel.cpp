// The fuel panel interface, after the plant step: the centre pump and centre
// mode push-buttons, the jettison arm and push-button, and the lights of the
// overhead fuel panel and of the jettison panel.
#include <cstring>

#include "KTP0001_02_FuelSystem.h"

using namespace fuelair_inputs;

namespace {
// The pump of each pump push-button of the panel, in button order (-1: not a pump button).
constexpr int kButtonPump[kFuelPanelButtons] = {
    KTP0001_02_FuelSystem::kLeftMain1,  KTP0001_02_FuelSystem::kLeftMain2,  KTP0001_02_FuelSystem::kLeftStandby,
    KTP0001_02_FuelSystem::kRightMain1, KTP0001_02_FuelSystem::kRightMain2, KTP0001_02_FuelSystem::kRightStandby,
    -1, -1, -1, KTP0001_02_FuelSystem::kLeftCentre, -1, KTP0001_02_FuelSystem::kRightCentre,
};
enum Button : int { kCrossfeedButton = 6, kTrimForwardButton = 7, kOuterButton = 8, kModeButton = 10 };
constexpr int kJettisonLightCount = 8;
constexpr double kOuterFlowLit = 0.1;  // kg/s
}  // namespace

void KTP0001_02_FuelSystem::UpdatePanel() {
    unsigned char* upper = Bytes() + kFuelPanelLights;  // button i: upper at 2 i, lower at 2 i + 1
    unsigned char* jettison = Bytes() + kJettisonLights;
    const bool power = in_.ac1 || in_.ac2 || in_.dc1 || in_.dc2 || in_.acEss;
    if (!power || in_.lampTest) {
        std::memset(upper, power ? 1 : 0, 2 * kFuelPanelButtons);
        std::memset(jettison, power ? 1 : 0, kJettisonLightCount);
        return;
    }
    const FuelPanelSwitches& pb = in_.panel;
    pumpCommand_[kLeftCentre] = pb.leftCentre != 0;
    pumpCommand_[kRightCentre] = pb.rightCentre != 0;
    fmu_.centreModeAuto = pb.centreMode != 0;
    const std::uint8_t* buttons = &pb.leftMain1;
    for (int i = 0; i < kFuelPanelButtons; ++i) {
        const int pump = kButtonPump[i];
        if (pump < 0) continue;
        upper[2 * i] = pumpFaultLight_[pump];
        upper[2 * i + 1] = buttons[i] == 0;
    }
    upper[2 * kCrossfeedButton] = valve_[kCrossfeed].IsOpen();
    upper[2 * kCrossfeedButton + 1] = valve_[kCrossfeed].GetState() == CFuelValve::kOpening;
    upper[2 * kTrimForwardButton] = fault_[1] || fault_[3];
    upper[2 * kTrimForwardButton + 1] = fmu_.manualForward;
    const bool outer = (fmu_.manualOuter && valveCommand_[kLeftOuterTransfer]) || flows_.outer[0] > kOuterFlowLit ||
                       flows_.outer[1] > kOuterFlowLit;
    upper[2 * kOuterButton + 1] = outer;
    upper[2 * kOuterButton] = outer && (tank_[kTankLeftOuter].IsEmpty() || tank_[kTankRightOuter].IsEmpty());
    upper[2 * kModeButton] = centreFaultLight_;
    upper[2 * kModeButton + 1] = centreManualLight_;
    std::memset(jettison, 0, kJettisonLightCount);
    jettison[5] = fmu_.jettisonArmed;     // key 2, lower lamp
    jettison[7] = fmu_.jettisonSelected;  // key 3, lower lamp
    jettison[6] = fmu_.jettisonFlowing;   // key 3, upper lamp
    fmu_.jettisonArmed = in_.jettisonArm;
    fmu_.jettisonSelected = in_.jettisonButton;
}
