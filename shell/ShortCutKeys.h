#pragma once
// The keyboard short cuts and joystick buttons of the main dialog: once per
// full model step the keyboard and the joystick buttons are turned into one
// control record for the cockpit manager (flap, speed-brake and gear levers,
// park brake), thrust-lever presets for the pilot model, the toe-brake ramp,
// the arrow-key scroll and the page keys. Also the joystick lamp and the two
// joystick slot check boxes.
#include <cstdint>

#include "JoystickCockpitFlags.h"
#include "KT_Remember.h"
#include "KeyboardState.h"
#include "ShortCutTargets.h"

class CJoystickManager;

class ShortCutKeys {
public:
    // Joystick output area: bytes filled by the joystick manager each poll.
    enum JoystickByte : int {
        kJoyFlapUp = 0,
        kJoyFlapDown = 1,
        kJoySpeedBrakeRetract = 2,
        kJoySpeedBrakeExtend = 3,
        kJoyTrimDown = 8,   // pitch-trim wheel at -0.3
        kJoyTrimUp = 9,     // at +0.3
        kJoyNavButton1 = 10,
        kJoyNavButton2 = 11,
        kJoyHatAngle = 12,  // int32, degrees
        kJoyGear = 43,
        kJoyParkBrake = 47,
        kJoystickAreaSize = 64,
    };
    // Main-dialog controls and lamp pictures.
    static constexpr int kJoystickLamp = 1039;
    static constexpr int kJoystickSlot1 = 1120;
    static constexpr int kJoystickSlot2 = 1121;
    enum LampPicture : int { kLampRed = 160, kLampGreen = 161, kLampGrey = 170, kLampBlue = 179 };

    static constexpr int kGearKeyHoldOff = 20;       // steps
    static constexpr int kDialogKeyHoldOff = 100;    // steps after a dialog
    static constexpr double kToeBrakeRamp = 0.2;     // per step

    ShortCutKeys(void* block, ShortCutTargets& targets);

    // The keyboard the window feeds.
    KeyboardState& GetKeyboard() { return keyboard_; }

    // Once per full model step. `keyboardAvailable`: the main window is shown,
    // not minimised, and this program has the keyboard. `keyboardHoldOff`:
    // the dialog's hold-off counter (a dialog has just closed while above 0).
    // `noJoystick`: no joystick has been set up.
    void ReadKeyboard(bool keyboardAvailable, int keyboardHoldOff, bool noJoystick);
    // Once per press of the key; false while the key-repeat hold-off runs.
    bool IsShortCutPressed(std::uint8_t code);
    // While the key is held; false while the key-repeat hold-off runs.
    bool IsShortCutHeld(std::uint8_t code) const;

    // False when there is no joystick manager (the step then polls the
    // single-device input).
    bool ReadJoysticks(CJoystickManager* manager, double dt, int step);
    void ApplyJoystickButtons();
    static bool JoystickHasMessages(const CJoystickManager* manager);
    // Once per full step while a joystick has been set up. `caution`: the
    // start-up could not read a joystick data file or find the devices.
    void UpdateJoystickLamp(const CJoystickManager* manager, bool caution);
    void EnableJoystickSlots(CJoystickManager* manager);
    void OnJoystickSlot1(CJoystickManager* manager);
    void OnJoystickSlot2(CJoystickManager* manager);

    std::uint8_t* GetJoystickArea() { return joystickArea_; }
    // The same bytes as the joystick library's cockpit flags area.
    JoystickCockpitFlags* GetCockpitFlags() { return reinterpret_cast<JoystickCockpitFlags*>(joystickArea_); }
    std::int32_t GetHatAngle() const { return hatAngle_; }
    const std::uint8_t* GetControlRecord() const { return record_; }
    double GetToeBrake() const { return toeBrake_; }
    int GetKeyRepeatHoldOff() const { return keyRepeatHoldOff_; }
    void SetKeyRepeatHoldOff(int steps) { keyRepeatHoldOff_ = steps; }
    bool GetSlotFlag(int slot) const { return slot >= 0 && slot < 2 && slotFlags_[slot]; }

    // Lever positions as the cockpit publishes them.
    int FlapLeverPosition() const;   // 0 UP to 4 FULL
    int SpeedBrakePosition() const;  // 0 to 5

private:
    void ClearRecord();
    void ReadToeBrake();
    void OnJoystickSlot(CJoystickManager* manager, int slot, int control);

    void* block_;
    ShortCutTargets& targets_;
    KeyboardState keyboard_;
    std::uint8_t record_[ShortCutTargets::kRecordSize] = {};
    alignas(JoystickCockpitFlags) std::uint8_t joystickArea_[kJoystickAreaSize] = {};
    int keyRepeatHoldOff_ = 0;
    double toeBrake_ = 0.0;
    std::int32_t hatAngle_ = 0;
    KT_Remember flapUp_, flapDown_, speedBrakeRetract_, speedBrakeExtend_, gear_, parkBrake_, navButton1_,
        navButton2_;
    bool trimMoving_ = false;
    bool lampBlink_ = false;
    bool lampActive_ = false;
    bool slotFlags_[2] = {};
};
