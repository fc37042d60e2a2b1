#pragma once
// The radio data that the communications model publishes every fourth step:
// six 8-byte channel entries (frequency in kHz, transmitting byte) for VHF 1,
// VHF 2, VHF 3, HF 1, HF 2 and AM, then one 14-byte record per audio control
// panel (selected transmission key, key-held and status bytes).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "GenericBlockMap.h"

struct RadioPanelDataArea {
    static constexpr std::size_t kOffset = 52488;
    static constexpr int kChannelCount = 6;
    static constexpr int kPanelCount = 3;
    static constexpr std::size_t kPanelRecordSize = 14;

    // Channel ids of the selection word: 0 to 4 the first five entries, 7 the AM entry.
    enum Channel : int { kVhf1 = 0, kVhf2, kVhf3, kHf1, kHf2, kAm };

    struct ChannelEntry {
        std::uint32_t frequency;  // kHz
        std::uint8_t transmitting;
        std::uint8_t spare[3];
    };

    ChannelEntry channel[kChannelCount];                    // 52488
    std::uint8_t panel[kPanelCount][kPanelRecordSize];      // 52536, 52550, 52564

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
static_assert(RadioPanelDataArea::kOffset >= GenericBlock::kAircraftArea &&
              RadioPanelDataArea::kOffset + sizeof(RadioPanelDataArea) <= GenericBlock::kAircraftAreaEnd);
