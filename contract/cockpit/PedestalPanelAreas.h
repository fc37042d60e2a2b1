// Written by the pedestal levers and switches (and ThrottleBox for the thrust-lever inputs).
#pragma once
// The output areas of the pedestal levers and switches: the parking brake,
// the flap lever, the engine start panel (with its input area), the speed
// brake and the detent words of the thrust levers; and the thrust-lever
// fields of the generic block that the throttle box and the joystick share
// with the thrust lever panel.
#include <cstddef>
#include <cstdint>

#include "EnginePanelFields.h"
#include "PanelArea.h"
#include "ThrottleBoxOut.h"

#pragma pack(push, 1)
struct ParkBrakeOutputs {
    static constexpr std::size_t kOffset = 97741;
    static constexpr std::size_t kNarrowBodyOffset = 169996;
    std::uint8_t external;      // +0
    std::uint8_t spare1[2];
    std::uint8_t parkBrakeOn;   // +3
    std::uint8_t gearExtensionDown;  // +4, narrow body
};

struct FlapPanelArea {
    static constexpr std::size_t kOffset = 97746;
    static constexpr std::size_t kNarrowBodyOffset = 170001;
    static constexpr int kDetentCount = 5;
    std::uint8_t external;      // +0
    std::uint8_t spare1[2];
    std::uint8_t detent[kDetentCount];  // +3 UP, +4 1, +5 2, +6 3, +7 FULL: one of them 1
};

struct EngineStartOutputs {
    static constexpr std::size_t kOffset = engine_panel_fields::kEngineStartOutput;
    static constexpr std::size_t kNarrowBodyOffset = 170009;
    std::uint8_t external;      // +0
    std::uint8_t spare1[2];
    std::uint8_t master[2];     // +3, +4: master lever ON
    std::uint8_t crank;         // +5
    std::uint8_t norm;          // +6
    std::uint8_t ignStart;      // +7
};

struct EngineStartInputs {
    static constexpr std::size_t kOffset = engine_panel_fields::kEngineStartInput;
    static constexpr std::size_t kNarrowBodyOffset = 168848;
    std::uint8_t fireLamp[2];   // +0, +1
    std::uint8_t faultLamp[2];  // +2, +3
    std::uint8_t lampTest;      // +4
    std::uint8_t mastersOnPulse;    // +5, the engines' own
    std::uint8_t mastersOnRequest;  // +6: both masters ON at every pass
};

struct SpeedBrakeOutputs {
    static constexpr std::size_t kOffset = 97800;
    static constexpr std::size_t kNarrowBodyOffset = 170056;
    std::uint8_t external;      // +0
    std::uint8_t spare1[3];
    std::int32_t position;      // +4: 0 GND .. 5 FULL
};

struct ThrustLeverWords {
    static constexpr std::size_t kOffset = 98192;
    static constexpr std::size_t kNarrowBodyOffset = 170448;
    std::int32_t detent[2];     // the detent state of each lever
};
#pragma pack(pop)

namespace thrust_lever_fields {
inline constexpr std::size_t kLeverValue = 88328;      // double, lever l at + 8 l (levers 2 and 3 follow)
inline constexpr std::size_t kLeverCopy = 88560;       // double, lever l at + 40 l
inline constexpr std::size_t kJoystickLever = 88720;   // double, lever l at + 40 l
// int32, lever l at + 4 l, written by the throttle box
inline constexpr std::size_t kThrottleDetent = lever_fields::kDetent;
inline constexpr std::size_t kExternalMode = 88391;    // byte: external levers keep their own values
constexpr std::size_t LeverValue(int lever) { return kLeverValue + 8u * static_cast<std::size_t>(lever); }
constexpr std::size_t LeverCopy(int lever) { return kLeverCopy + 40u * static_cast<std::size_t>(lever); }
constexpr std::size_t JoystickCopy(int lever) { return kJoystickLever + 40u * static_cast<std::size_t>(lever); }
constexpr std::size_t ThrottleDetent(int lever) { return kThrottleDetent + 4u * static_cast<std::size_t>(lever); }
static_assert(LeverValue(3) == 88352 && LeverCopy(1) == 88600 && JoystickCopy(1) == 88760);
}  // namespace thrust_lever_fields

static_assert(sizeof(ParkBrakeOutputs) == 5 && ParkBrakeOutputs::kOffset + 3 == 97744);
static_assert(ParkBrakeOutputs::kOffset + sizeof(ParkBrakeOutputs) == FlapPanelArea::kOffset);
static_assert(sizeof(FlapPanelArea) == 8 && FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent) == 97749);
static_assert(FlapPanelArea::kOffset + sizeof(FlapPanelArea) == EngineStartOutputs::kOffset);
static_assert(sizeof(EngineStartOutputs) == 8 &&
              EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master) == engine_panel_fields::kMasterLever &&
              EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, ignStart) == engine_panel_fields::kModeIgnStart);
static_assert(sizeof(EngineStartInputs) == 7 &&
              EngineStartInputs::kOffset + offsetof(EngineStartInputs, mastersOnRequest) ==
                  engine_panel_fields::kMastersOnRequest &&
              EngineStartInputs::kOffset + offsetof(EngineStartInputs, faultLamp) == engine_panel_fields::kFaultLamp);
static_assert(sizeof(SpeedBrakeOutputs) == 8 && SpeedBrakeOutputs::kOffset + 4 == 97804);
static_assert(sizeof(ThrustLeverWords) == 8);
static_assert(InCockpitArea<ParkBrakeOutputs>(ParkBrakeOutputs::kOffset) &&
              InCockpitArea<SpeedBrakeOutputs>(SpeedBrakeOutputs::kOffset) &&
              InCockpitArea<ThrustLeverWords>(ThrustLeverWords::kOffset) &&
              InCockpitArea<EngineStartInputs>(EngineStartInputs::kOffset));
static_assert(InNarrowBodyArea<ParkBrakeOutputs>(ParkBrakeOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<FlapPanelArea>(FlapPanelArea::kNarrowBodyOffset) &&
              InNarrowBodyArea<EngineStartOutputs>(EngineStartOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<EngineStartInputs>(EngineStartInputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<SpeedBrakeOutputs>(SpeedBrakeOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<ThrustLeverWords>(ThrustLeverWords::kNarrowBodyOffset));

// The rudder trim panel: the trim switch's three bytes and RESET; the
// trim text (six bytes, not always terminated) and the test byte the flight
// controls write.
#pragma pack(push, 1)
struct RudderTrimOutputs {
    static constexpr std::size_t kOffset = 97820;
    static constexpr std::size_t kNarrowBodyOffset = 170076;
    std::uint8_t external;  // +0
    std::uint8_t spare1[2];
    std::uint8_t left;      // +3
    std::uint8_t right;     // +4
    std::uint8_t upright;   // +5
    std::uint8_t reset;     // +6
};

struct RudderTrimInputs {
    static constexpr std::size_t kOffset = 96584;
    static constexpr std::size_t kNarrowBodyOffset = 168876;
    static constexpr int kTextSize = 6;
    char text[kTextSize];   // +0
    std::uint8_t test;      // +6
};
#pragma pack(pop)

static_assert(sizeof(RudderTrimOutputs) == 7 && sizeof(RudderTrimInputs) == 7);
static_assert(InCockpitArea<RudderTrimOutputs>(RudderTrimOutputs::kOffset) &&
              InCockpitArea<RudderTrimInputs>(RudderTrimInputs::kOffset) &&
              InNarrowBodyArea<RudderTrimOutputs>(RudderTrimOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<RudderTrimInputs>(RudderTrimInputs::kNarrowBodyOffset));
