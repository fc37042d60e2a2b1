// Written by the radio management panels (keys and tuning) and CComms (what they show).
#pragma once
// The areas of a radio management panel as the panel sees them: what it
// writes (ON, the keys, back-up navigation tuning, the transfer request and
// the new active frequency) and what the communications model writes (the
// active frequencies, the navigation receivers' frequencies, the lamps).
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct RmpOutputs {
    static constexpr std::size_t kOffsets[3] = {97828, 97908, 97372};
    static constexpr std::size_t kNarrowBodyOffsets[3] = {170084, 170164, 169656};
    static constexpr int kKeyCount = 14;
    std::uint8_t external;             // +0
    std::uint8_t spare1[2];
    std::uint8_t on;                   // +3
    std::uint8_t spare4;
    std::uint8_t key[kKeyCount];       // +5 + i (the NAV key's byte +12 unused)
    std::uint8_t spare19;
    std::uint8_t backUpNavigation;     // +20
    std::uint8_t spare21[3];
    std::int32_t vorFrequency;         // +24: MHz x 100, -1 not tuned from here
    std::int32_t vorCourse;            // +28
    std::int32_t adfFrequency;         // +32: kHz x 10, -1
    std::int32_t ilsFrequency;         // +36: MHz x 100, -1
    std::int32_t ilsCourse;            // +40
    std::uint8_t spare44[8];
    std::int32_t navigationMode;       // +52
    std::uint8_t spare56[4];
    std::int32_t courseCountdown;      // +60
    std::uint8_t transferRequest;      // +64
    std::uint8_t spare65[3];
    std::int32_t communicationMode;    // +68
    float newActiveFrequency;          // +72, MHz
    std::int32_t spare76;              // +76, 0
};

struct RmpInputs {
    static constexpr std::size_t kOffsets[3] = {96596, 96660, 96444};
    static constexpr std::size_t kNarrowBodyOffsets[3] = {168888, 168952, 168760};
    float active[6];           // +0: VHF 1, 2, 3, HF 1, 2, AM, MHz
    float vor[2];              // +24: VOR 1, 2, MHz
    float adf[2];              // +32: ADF 1, 2, kHz
    float ils;                 // +40, MHz
    std::uint8_t spare44[12];
    std::uint8_t selLamp;      // +56
    std::uint8_t powered;      // +57
    std::uint8_t transferDone; // +58
    std::uint8_t test;         // +59
};
#pragma pack(pop)

static_assert(sizeof(RmpOutputs) == 80 && offsetof(RmpOutputs, transferRequest) == 64 &&
              offsetof(RmpOutputs, newActiveFrequency) == 72 && offsetof(RmpOutputs, navigationMode) == 52);
static_assert(sizeof(RmpInputs) == 60 && offsetof(RmpInputs, ils) == 40 && offsetof(RmpInputs, selLamp) == 56);
static_assert(InCockpitArea<RmpOutputs>(97828) && InCockpitArea<RmpOutputs>(97908) &&
              InCockpitArea<RmpOutputs>(97372) && InCockpitArea<RmpInputs>(96596) &&
              InCockpitArea<RmpInputs>(96660) && InCockpitArea<RmpInputs>(96444));
static_assert(InNarrowBodyArea<RmpOutputs>(170084) && InNarrowBodyArea<RmpOutputs>(170164) &&
              InNarrowBodyArea<RmpOutputs>(169656) && InNarrowBodyArea<RmpInputs>(168888) &&
              InNarrowBodyArea<RmpInputs>(168952) && InNarrowBodyArea<RmpInputs>(168760));
