#pragma once
// The copy groups of the external cockpit link: every model step, each panel
// group whose flag byte the external interface set in the block has its
// requests copied into the panel's output area of the generic block (the flag
// becoming the panel's external flag) and the panel's lamps copied back.
#include <cstddef>
#include <cstdint>

#include "CockpitShmLink.h"

class CockpitFieldCopy : public CockpitShmLink {
public:
    // One panel group: its place and size on both sides of an area pair.
    struct Group {
        std::uint16_t request;    // from the request area of the block
        std::uint16_t bytes;
        std::uint16_t output;     // from the panel outputs of the generic block
        std::uint16_t lamp;       // from both lamp areas
        std::uint16_t lampBytes;  // 0: no lamps
    };
    struct AreaPair {
        std::size_t request;      // block
        std::size_t outputs;      // generic block
        std::size_t blockLamps;   // block
        std::size_t lamps;        // generic block
        const Group* groups;
        int count;
    };
    static const AreaPair kAreas[3];

    void Update() override;
    void Bind() override;

private:
    std::uint8_t* requests_[3] = {};
    std::uint8_t* outputs_[3] = {};
    std::uint8_t* blockLamps_[3] = {};
    std::uint8_t* lamps_[3] = {};
};
