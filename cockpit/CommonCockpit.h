#pragma once
// The part of the cockpit that every cockpit type shares: the flap, gear,
// speed-brake, parking-brake and engine start panels, the edge detectors of
// the joystick panel's engine switches and the generic block pointer of the
// MCDU displays, the light-switch and the two EFIS control panels. The two
// MCDUs join it when they are built.
#include <cstdint>

#include "CEngStartPanel.h"
#include "CFlapPanelPanel.h"
#include "CLndGearPanel.h"
#include "CLtSwPanel.h"
#include "CNavPanel.h"
#include "CParkBrakePanel.h"
#include "CSpdBrkPanelPanel.h"
#include "JoystickFields.h"
#include "KT_ErrorReport.h"
#include "KT_Remember.h"

class CommonCockpit : public KT_ErrorReport {
public:
    // What the joystick panel's engine switches ask of the engine start panel
    // in one pass, as bits.
    enum EngineSwitchAction : std::uint32_t {
        kMaster1On = 1u << 0,
        kMaster1Off = 1u << 1,
        kMaster2On = 1u << 2,
        kMaster2Off = 1u << 3,
        kModeCrank = 1u << 4,     // the selector to its left position
        kModeIgnition = 1u << 5,  // to its right position
        kModeNormal = 1u << 6,    // to its centre
    };
    // The joystick input's bytes.
    static constexpr std::size_t kJoystickPanelEnabled = joystick_fields::kLeverMapInUse;
    static constexpr std::size_t kJoystickMaster1 = joystick_fields::kMasterSwitch1;
    static constexpr std::size_t kJoystickMaster2 = joystick_fields::kMasterSwitch2;
    static constexpr std::size_t kJoystickCrank = joystick_fields::kEngineCrank;
    static constexpr std::size_t kJoystickIgnition = joystick_fields::kEngineIgnition;
    static constexpr std::size_t kJoystickNeither = joystick_fields::kEngineModeNorm;

    static void ReportVersion();
    // The edges of the five joystick bytes since the last call, while the
    // joystick panel is enabled; 0 otherwise.
    std::uint32_t MapJoystickEngineSwitches(const std::uint8_t* block);
    // The edges of the joystick engine switches taken to the engine start panel.
    void ApplyJoystickEngineSwitches(const std::uint8_t* block);
    void* GetCommonBlock() const { return commonBlock_; }

    CFlapPanelPanel& GetFlaps() { return flaps_; }
    CLndGearPanel& GetGear() { return gear_; }
    CSpdBrkPanelPanel& GetSpeedBrake() { return speedBrake_; }
    CParkBrakePanel& GetParkBrake() { return parkBrake_; }
    CEngStartPanel& GetEngineStart() { return engineStart_; }
    CLtSwPanel& GetLightSwitches() { return lights_; }
    CNavPanel& GetNavPanel(int side) { return navPanels_[side == 1 ? 1 : 0]; }

protected:
    CNavPanel navPanels_[2];
    CFlapPanelPanel flaps_;
    CLndGearPanel gear_;
    CSpdBrkPanelPanel speedBrake_;
    CParkBrakePanel parkBrake_;
    CLtSwPanel lights_;
    CEngStartPanel engineStart_;
    KT_Remember masterEdges_[4];
    KT_Remember crankEdge_;
    KT_Remember ignitionEdge_;
    KT_Remember neitherEdge_;
    void* commonBlock_ = nullptr;
};
