// Written by the joystick file reader (CJoystickManager) and Joymux.
#pragma once
// The joystick configuration image in the generic block (+170496, 4352
// bytes): which device, axis and button drives each control, the slot names
// of the file, the thrust-lever maps and the panel add-on. The joystick file
// fills it, Joymux edits it and every library instance reads it on each
// processing, so both programs work from one configuration. The other
// program may write anything here: readers check every value they use.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// One axis control (64 bytes).
struct AxisAssignment {
    char text[50];           // the file's device key value
    std::uint8_t unused50[2];
    std::uint32_t deviceId;  // +52
    std::int32_t slot;       // +56: -1 when no device matched
    std::int32_t axis;       // +60: 0..23, -1 none; the eye-point POV holds its hat number 1..4
};

// One button control (68 bytes).
struct ButtonAssignment {
    char text[50];
    std::uint8_t unused50[2];
    std::uint32_t deviceId;  // +52
    std::int32_t slot;       // +56
    std::int32_t button;     // +60: 1-based; 0 none, -1 not assigned
    std::uint8_t unused64[4];
};

// A device slot as the file names it (104 bytes).
struct SlotRecord {
    char name[50];
    char idText[50];
    std::int32_t id;  // +100
};

// The piecewise-linear map of one thrust lever (160 bytes). Detents are lever
// values in percent, rising: full reverse < reverse idle < idle < climb < MCT.
struct LeverMapRecord {
    std::uint8_t use;            // +0: 1 when a map was read or computed
    std::uint8_t use2;           // +1: set together with use
    std::uint8_t unused2[6];
    double reverseOffset;        // +8
    double reverseSlope;         // +16
    double unused24;
    double idleClimbOffset;      // +32
    double idleClimbSlope;       // +40
    double unused48;
    double climbMctOffset;       // +56
    double climbMctSlope;        // +64
    double unused72;
    double mctTogaOffset;        // +80
    double mctTogaSlope;         // +88
    double unused96;
    double reverseIdleDetent;    // +104
    double fullReverseDetent;    // +112
    double idleDetent;           // +120
    double climbDetent;          // +128
    double mctDetent;            // +136
    double togaDetent;           // +144: kept and written back; the map does not use it
    std::uint8_t editor[8];      // +152: the editing program's own bytes (Joymux's capture flags)
};

// One panel add-on button: its index on the panel device and its state.
struct PanelButton {
    std::uint8_t index;
    std::uint8_t state;
};

struct JoystickConfigRecord {
    static constexpr std::size_t kOffset = GenericBlock::kJoystickConfigArea;
    static constexpr int kSlots = 4;
    static constexpr int kAxisAssignments = 10;
    static constexpr int kLeverMaps = 4;
    static constexpr int kPanelButtons = 14;
    static constexpr int kButtonIds = 26;

    // Indexes of `axes`.
    enum AxisIndex : int {
        kPitch1 = 0, kRoll1, kPedal1, kTiller1, kPitch2, kRoll2, kPedal2, kTiller2, kLever1, kLever2,
    };
    // Indexes of `panelButtons`.
    enum PanelIndex : int {
        kPanelGear = 0, kPanelParkBrake, kPanelSpoilerRetract, kPanelSpoilerQuarter, kPanelSpoilerHalf,
        kPanelSpoilerThreeQuarter, kPanelSpoilerFull, kPanelRudderTrimMinus, kPanelRudderTrimPlus,
        kPanelAutobrake2, kPanelAutobrake3, kPanelAutobrakeLow, kPanelAutobrakeHigh, kPanelBrakeToVacate,
    };

    std::uint8_t unused0[4];
    std::int32_t joyId;                        // +4  JOY_ID
    char name[60];                             // +8  NAME
    std::uint8_t panelOn;                      // +68 THRUST_MASTER_PANEL
    std::uint8_t unused69[3];
    std::int32_t panelDeviceId;                // +72 THRMSTR_PANEL_JOY, -1 when not given
    std::int32_t panelSlot;                    // +76 found at run time
    PanelButton panelButtons[kPanelButtons];   // +80
    char flapAxis;                             // +108 'X','Y','Z','a' Rx,'b' Ry,'c' Rz,'?' none
    std::uint8_t unused109[3];
    std::int32_t flapValue;                    // +112
    SlotRecord slots[kSlots];                  // +116
    AxisAssignment axes[kAxisAssignments];     // +532
    std::uint8_t unused1172[4];
    LeverMapRecord leverMaps[kLeverMaps];      // +1176: 0 left, 1 right, 2 and 3 reserved
    AxisAssignment eyePov;                     // +1816
    std::uint8_t unused1880[256];
    AxisAssignment leverFilters;               // +2136 THRUST_LVR (only its device id is used)
    std::uint8_t unused2200[384];
    ButtonAssignment buttons[kButtonIds];      // +2584
};

namespace joystick_config_layout {
static_assert(sizeof(AxisAssignment) == 64);
static_assert(offsetof(AxisAssignment, deviceId) == 52 && offsetof(AxisAssignment, axis) == 60);
static_assert(sizeof(ButtonAssignment) == 68);
static_assert(offsetof(ButtonAssignment, slot) == 56 && offsetof(ButtonAssignment, button) == 60);
static_assert(sizeof(SlotRecord) == 104 && offsetof(SlotRecord, id) == 100);
static_assert(sizeof(LeverMapRecord) == 160);
static_assert(offsetof(LeverMapRecord, reverseOffset) == 8 && offsetof(LeverMapRecord, idleClimbOffset) == 32);
static_assert(offsetof(LeverMapRecord, climbMctSlope) == 64 && offsetof(LeverMapRecord, mctTogaSlope) == 88);
static_assert(offsetof(LeverMapRecord, reverseIdleDetent) == 104 && offsetof(LeverMapRecord, togaDetent) == 144);
static_assert(offsetof(LeverMapRecord, editor) == 152);
static_assert(offsetof(JoystickConfigRecord, joyId) == 4 && offsetof(JoystickConfigRecord, name) == 8);
static_assert(offsetof(JoystickConfigRecord, panelOn) == 68 && offsetof(JoystickConfigRecord, panelDeviceId) == 72);
static_assert(offsetof(JoystickConfigRecord, panelSlot) == 76 && offsetof(JoystickConfigRecord, panelButtons) == 80);
static_assert(offsetof(JoystickConfigRecord, flapAxis) == 108 && offsetof(JoystickConfigRecord, flapValue) == 112);
static_assert(offsetof(JoystickConfigRecord, slots) == 116 && offsetof(JoystickConfigRecord, axes) == 532);
static_assert(offsetof(JoystickConfigRecord, leverMaps) == 1176 && offsetof(JoystickConfigRecord, eyePov) == 1816);
static_assert(offsetof(JoystickConfigRecord, leverFilters) == 2136);
static_assert(offsetof(JoystickConfigRecord, buttons) == 2584);
static_assert(sizeof(JoystickConfigRecord) == 4352);
static_assert(JoystickConfigRecord::kOffset == GenericBlock::kJoystickConfigArea);
static_assert(JoystickConfigRecord::kOffset + sizeof(JoystickConfigRecord) == GenericBlock::kJoystickConfigAreaEnd);
static_assert(JoystickConfigRecord::kOffset % alignof(JoystickConfigRecord) == 0);
}  // namespace joystick_config_layout
