#pragma once
// The radio management and audio control panels in the generic block: what
// each RMP panel writes (ON/OFF, the back-up navigation block, the transfer
// key, the selected radio and the standby frequency) and what it draws (the
// active frequencies, the back-up navigation data and its lamps); the record
// of each ACP panel and the two ACP lamps.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "GenericBlockMap.h"

struct RmpPanelInput {
    std::uint8_t spare0[3];
    std::uint8_t onSwitch;           // +3
    std::uint8_t spare4[16];
    std::uint8_t navBackUp[44];      // +20: its first byte the NAV key
    std::uint8_t transferKey;        // +64
    std::uint8_t spare65[3];
    std::int32_t selectedRadio;      // +68: 0 VHF 1, 1 VHF 2, 2 VHF 3, 3 HF 1, 4 HF 2, 5 AM
    float standbyFrequency;          // +72, MHz
};

struct RmpPanelOutput {
    float activeFrequency[6];        // +0, MHz: VHF 1, VHF 2, VHF 3, HF 1, HF 2, AM
    std::uint8_t navData[32];        // +24: the navigation receivers' tuned data (RMP 1 and 2)
    std::uint8_t selLamp;            // +56
    std::uint8_t on;                 // +57
    std::uint8_t transferDone;       // +58
    std::uint8_t lampTest;           // +59
};

struct AcpPanelRecord {
    std::uint8_t spare0[4];
    std::uint8_t selectedKey[2];     // +4, u16: 0 VHF 1, 1 VHF 2, 2 VHF 3, others further keys
    std::uint8_t keyHeld;            // +6

    std::uint16_t Key() const {
        std::uint16_t k;
        std::memcpy(&k, selectedKey, sizeof k);
        return k;
    }
};

struct AcpLampArea {
    std::uint8_t powered;            // +0
    std::uint8_t spare1[3];
    std::uint8_t lampTest;           // +4
};

namespace rmp_panel_layout {
static_assert(offsetof(RmpPanelInput, navBackUp) == 20 && offsetof(RmpPanelInput, transferKey) == 64);
static_assert(offsetof(RmpPanelInput, selectedRadio) == 68 && offsetof(RmpPanelInput, standbyFrequency) == 72);
static_assert(offsetof(RmpPanelOutput, navData) == 24 && offsetof(RmpPanelOutput, selLamp) == 56 &&
              sizeof(RmpPanelOutput) == 60);
static_assert(offsetof(AcpPanelRecord, keyHeld) == 6 && offsetof(AcpLampArea, lampTest) == 4);
// Every panel area the models bind lies on a 4-byte boundary.
static_assert(97828 % 4 == 0 && 97908 % 4 == 0 && 97372 % 4 == 0 && 170084 % 4 == 0 && 170164 % 4 == 0 &&
              169656 % 4 == 0);
static_assert(96596 % 4 == 0 && 96660 % 4 == 0 && 96444 % 4 == 0 && 168888 % 4 == 0 && 168952 % 4 == 0 &&
              168760 % 4 == 0);
}  // namespace rmp_panel_layout
