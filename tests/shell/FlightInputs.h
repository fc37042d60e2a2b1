#pragma once
// What a pilot's hands reach, and nothing more: the only writer of the
// generic block and of the external cockpit link that a headless flight has.
// It takes the cockpit panels' input areas (their switch, push-button, lever
// and selector bytes), the MCDU key records among them, and the panel records
// of the link's request areas; any other place is refused, with a test
// failure, and nothing is written.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CockpitFieldCopy.h"
#include "GenericBlockMap.h"
#include "McduKeyRecord.h"
#include "OverheadSwitchAreas.h"

class FlightInputs {
public:
    // The panels' input areas: from the overhead ELEC switches, the first
    // of them, to the end of the cockpit area.
    static constexpr std::size_t kPanelInputs = ElecPanelSwitches::kOffset;
    static constexpr std::size_t kPanelInputsEnd = GenericBlock::kCockpitAreaEnd;

    void Attach(void* block, unsigned char* link) {
        block_ = static_cast<unsigned char*>(block);
        link_ = link;
    }

    static bool IsMcduKeyRecord(std::size_t offset, std::size_t bytes) {
        return Within(offset, bytes, McduKeyRecord::kWideBodyOffset,
                      McduKeyRecord::kWideBodyOffset + 2 * sizeof(McduKeyRecord));
    }
    static bool IsCockpitInput(std::size_t offset, std::size_t bytes) {
        return Within(offset, bytes, kPanelInputs, kPanelInputsEnd) || IsMcduKeyRecord(offset, bytes);
    }
    // A panel group's record in one of the link's request areas.
    static bool IsLinkRecord(std::size_t offset, std::size_t bytes) {
        for (const CockpitFieldCopy::AreaPair& area : CockpitFieldCopy::kAreas)
            for (int g = 0; g < area.count; ++g) {
                const std::size_t from = area.request + area.groups[g].request;
                if (Within(offset, bytes, from, from + area.groups[g].bytes)) return true;
            }
        return false;
    }

    // Bytes into the generic block; false when the place is refused.
    bool Put(std::size_t offset, const void* bytes, std::size_t count) {
        if (!block_ || !IsCockpitInput(offset, count)) {
            ADD_FAILURE() << "refused: " << count << " bytes at " << offset << " of the generic block are no cockpit input";
            return false;
        }
        std::memcpy(block_ + offset, bytes, count);
        return true;
    }
    template <class T>
    bool Set(std::size_t offset, T value) {
        return Put(offset, &value, sizeof value);
    }
    // Bytes into the cockpit link; false when the place is refused.
    bool PutLink(std::size_t offset, const void* bytes, std::size_t count) {
        if (!link_ || !IsLinkRecord(offset, count)) {
            ADD_FAILURE() << "refused: " << count << " bytes at " << offset << " of the cockpit link are no panel record";
            return false;
        }
        std::memcpy(link_ + offset, bytes, count);
        return true;
    }

    // The record of the panel whose output area is Panel::kOffset in the
    // link, as an outside cockpit interface works it: taken from the panel's
    // bytes and flagged the first time. Null (and a failure) for a panel the
    // link has no group for.
    template <class Panel>
    Panel* LinkPanel() {
        for (const CockpitFieldCopy::AreaPair& area : CockpitFieldCopy::kAreas)
            for (int g = 0; g < area.count; ++g) {
                const CockpitFieldCopy::Group& group = area.groups[g];
                if (area.outputs + group.output != Panel::kOffset) continue;
                const std::size_t record = area.request + group.request;
                if (!link_ || !IsLinkRecord(record, group.bytes)) break;
                if (!link_[record]) {
                    std::memcpy(link_ + record, block_ + Panel::kOffset, group.bytes);
                    link_[record] = 1;
                }
                return reinterpret_cast<Panel*>(link_ + record);
            }
        ADD_FAILURE() << "no link record for the panel at " << Panel::kOffset;
        return nullptr;
    }

    // A field of a side's MCDU key record.
    template <class T>
    bool SetMcduKey(int side, std::size_t field, T value) {
        return Set(McduKeyRecord::kWideBodyOffset + (side ? sizeof(McduKeyRecord) : 0) + field, value);
    }
    // The scratch-pad text of a side's key record, the rest of it zeroed.
    bool SetScratchPad(int side, const char* text) {
        char pad[sizeof McduKeyRecord::scratchPadText] = {};
        std::strncpy(pad, text, sizeof pad - 1);
        return Put(McduKeyRecord::kWideBodyOffset + (side ? sizeof(McduKeyRecord) : 0) +
                       offsetof(McduKeyRecord, scratchPadText),
                   pad, sizeof pad);
    }

private:
    static bool Within(std::size_t offset, std::size_t bytes, std::size_t from, std::size_t to) {
        return bytes > 0 && offset >= from && offset < to && bytes <= to - offset;
    }

    unsigned char* block_ = nullptr;
    unsigned char* link_ = nullptr;
};
