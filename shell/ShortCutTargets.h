#pragma once
// What the keyboard short cuts and the joystick buttons act on. The main
// dialog passes these on to the cockpit manager, the pilot model and its own
// view and cockpit scroll; each operation does nothing unless overridden.
#include <cstdint>

class ShortCutTargets {
public:
    // Control record handed to the cockpit manager (22 bytes).
    enum RecordByte : int {
        kFlapUp = 0,        // 0 to 4: flap lever to UP, 1, 2, 3, FULL
        kSpeedBrakeArm = 5,  // 5 to 9: ARM, retracted, 1/4, 1/2, full
        kSpeedBrakeIn = 6,
        kSpeedBrakeQuarter = 7,
        kSpeedBrakeHalf = 8,
        kSpeedBrakeFull = 9,
        kToeBrakeKey = 10,
        kIdleKey = 12,
        kGearDown = 13,
        kGearUp = 14,
        kParkBrakeOn = 15,
        kParkBrakeOff = 16,
        kThrustKeys = 17,    // 17 to 21: reverse, idle, CL, MCT, TOGA of the engine read last
        kRecordSize = 22,
    };

    virtual ~ShortCutTargets() = default;

    // Cockpit manager.
    virtual void ApplyControlInputs(const std::uint8_t* /*record*/) {}
    virtual void MoveStabWheel(double /*rate*/) {}
    virtual void StopStabWheel() {}
    virtual void ToggleNavPanelButton(int /*side*/) {}

    // Pilot model: thrust-lever presets and reverse thrust of engine 0 or 1.
    virtual void SetThrustIdle(int /*engine*/) {}
    virtual void SetThrustClimb(int /*engine*/) {}
    virtual void SetThrustFlex(int /*engine*/) {}
    virtual void SetTogaThrust(int /*engine*/) {}
    virtual void StepReverseThrust(int /*engine*/, bool /*toggle*/) {}
    virtual void IdleThrustOnGround() {}

    // Main dialog: arrow-key scroll (0 left, 1 right, 2 up, 3 down, 4 none),
    // mouse mode of the page keys, pictures, check boxes and the control refresh.
    virtual void ScrollView(int /*direction*/) {}
    virtual void SetMouseMode(int /*mode*/) {}
    virtual void SetPicture(int /*control*/, int /*bitmap*/) {}
    virtual void SetCheck(int /*control*/, bool /*on*/) {}
    virtual void RefreshControls() {}
};
