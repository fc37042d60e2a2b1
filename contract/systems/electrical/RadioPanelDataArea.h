// Written by CComms.
#pragma once
// The radio data that the communications model publishes every fourth step
// (52488..52672): six 8-byte channel entries (frequency in kHz, transmitting
// byte) for VHF 1, VHF 2, VHF 3, HF 1, HF 2 and AM, then one 14-byte record per
// audio control panel (selected transmission key, key-held and status bytes),
// the back-up navigation records and NAV keys of RMP 1 and RMP 2 (which the
// navigation radios read through RadioManagementPanelArea, from the fifth
// byte of each record), the VHF 3 voice byte and the two audio channels.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "GenericBlockMap.h"
#include "RadioManagementPanelArea.h"

struct RadioPanelDataArea {
    static constexpr std::size_t kOffset = 52488;
    static constexpr int kChannelCount = 6;
    static constexpr int kPanelCount = 3;
    static constexpr std::size_t kPanelRecordSize = 14;
    static constexpr std::size_t kNavBackUpSize = 44;

    // Channel ids of the selection word: 0 to 4 the first five entries, 7 the AM entry.
    enum Channel : int { kVhf1 = 0, kVhf2, kVhf3, kHf1, kHf2, kAm };

    struct ChannelEntry {
        std::uint32_t frequency;  // kHz
        std::uint8_t transmitting;
        std::uint8_t spare[3];
    };

    ChannelEntry channel[kChannelCount];                    // 52488
    std::uint8_t panel[kPanelCount][kPanelRecordSize];      // 52536, 52550, 52564
    std::uint8_t spare52578[2];
    std::uint8_t navBackUp[2][kNavBackUpSize];              // 52580, 52624: RMP panel bytes 20 to 63
    std::uint8_t navKey[2];                                 // 52668: back-up navigation selected
    std::uint8_t vhf3Voice;                                 // 52670: VHF 3 above 30.001 MHz
    std::uint8_t audioAvailable[2];                         // 52671: captain, first officer
    std::uint8_t spare52673[3];

    // The unsigned 16-bit selection word of a panel record (records are 14 bytes
    // apart, so the word is read bytewise).
    std::uint16_t Selection(int side) const {
        std::uint16_t w;
        std::memcpy(&w, panel[side], sizeof(w));
        return w;
    }
    void SetSelection(int side, std::uint16_t w) { std::memcpy(panel[side], &w, sizeof(w)); }
};

static_assert(sizeof(RadioPanelDataArea::ChannelEntry) == 8);
static_assert(RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, panel) == 52536);
static_assert(RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, channel) + 3 * 8 == 52512);
static_assert(RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, panel) + sizeof(RadioPanelDataArea::panel) == 52578);
static_assert(RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navBackUp) == 52580);
static_assert(RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navBackUp) + 4 == RadioManagementPanelArea::kOffset);
static_assert(RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navKey) == 52668);
// The navigation radios read the NAV keys as the tail of the second panel record.
static_assert(RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navKey) ==
              RadioManagementPanelArea::kOffset + sizeof(RadioManagementPanelRecord) +
                  offsetof(RadioManagementPanelRecord, tail));
static_assert(RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, audioAvailable) == 52671);
static_assert(RadioPanelDataArea::kOffset + sizeof(RadioPanelDataArea) == 52676);  // the GPWS sound word follows
static_assert(RadioPanelDataArea::kOffset >= GenericBlock::kAircraftArea &&
              RadioPanelDataArea::kOffset + sizeof(RadioPanelDataArea) <= GenericBlock::kAircraftAreaEnd);
