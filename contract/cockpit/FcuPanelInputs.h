// Written by the FCU logic (KTP0001_02_AfcsFgpInterface) for the FCU panel.
#pragma once
// The FCU panel's input area, written every step by the FCU logic: power,
// requests to set a window, lamps, managed-mode flags, targets and the V/S
// synchronisation. Request values below 1.0 in the speed field are Mach.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct FcuPanelInputs {
    static constexpr std::size_t kOffset = 96940;
    static constexpr std::size_t kNarrowBodyOffset = 169228;

    struct Request {
        std::uint8_t set;
        std::uint8_t spare[3];
        float value;
    };

    std::uint8_t power1;               // +0
    std::uint8_t power2;               // +1
    std::uint8_t spare2[6];
    Request speed;                     // +8, knots or a Mach number below 1.0
    Request heading;                   // +16
    Request altitude;                  // +24, hundreds of feet
    Request flightPathAngle;           // +32, tenths of a degree
    Request verticalSpeed;             // +40, ft/min
    std::uint8_t spare48[3];
    std::uint8_t locLamp;              // +51
    std::uint8_t apprLamp;             // +52
    std::uint8_t altLamp;              // +53, EXPED on the narrow body
    std::uint8_t spare54;
    std::uint8_t speedManaged;         // +55
    std::uint8_t lateralManaged;       // +56
    std::uint8_t verticalManaged;      // +57
    std::uint8_t vsDashed;             // +58
    std::uint8_t spare59[5];
    std::uint32_t managedSpeedTarget;  // +64
    std::uint32_t pullSpeed;           // +68
    std::uint32_t speedPreset;         // +72, 0 none
    std::uint8_t lampTest;             // +76
    std::uint8_t fcuBlank;             // +77
    std::uint8_t spare78[6];
    std::uint8_t ap1Lamp;              // +84
    std::uint8_t ap2Lamp;              // +85
    std::uint8_t athrLamp;             // +86
    std::uint8_t leaveMach;            // +87
    std::uint8_t enterMach;            // +88
    std::uint8_t spare89[11];
    std::uint8_t vsSyncValid;          // +100
    std::uint8_t spare101[3];
    std::int32_t vsSync;               // +104
    std::int32_t fpaSync;              // +108
    std::uint8_t spare112[16];
};
#pragma pack(pop)

static_assert(sizeof(FcuPanelInputs) == 128);
static_assert(offsetof(FcuPanelInputs, speed) == 8 && offsetof(FcuPanelInputs, verticalSpeed) == 40);
static_assert(offsetof(FcuPanelInputs, locLamp) == 51 && offsetof(FcuPanelInputs, vsDashed) == 58);
static_assert(offsetof(FcuPanelInputs, managedSpeedTarget) == 64 && offsetof(FcuPanelInputs, lampTest) == 76);
static_assert(offsetof(FcuPanelInputs, ap1Lamp) == 84 && offsetof(FcuPanelInputs, enterMach) == 88);
static_assert(offsetof(FcuPanelInputs, vsSyncValid) == 100 && offsetof(FcuPanelInputs, fpaSync) == 108);
static_assert(InCockpitArea<FcuPanelInputs>(FcuPanelInputs::kOffset) &&
              InNarrowBodyArea<FcuPanelInputs>(FcuPanelInputs::kNarrowBodyOffset));
