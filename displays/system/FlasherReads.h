#pragma once
// Which of the two flashers of the generic block the display drawing has read
// since it was last asked. Every reader of a flasher byte in the drawing of a
// display unit reads it through here (or through the drawing base's and the
// items' flasher accessors, which do), so a head's picture depends on a
// flasher only where its drawing read it: a frame that read neither draws the
// same whatever they show, and the display manager compares a head's inputs
// with the flashers its last frame read, not with both.
#include <cstdint>

#include "BlockField.h"
#include "GenericBlockMap.h"

class FlasherReads {
public:
    static constexpr std::uint8_t kHalfSecond = 1;
    static constexpr std::uint8_t kOneSecond = 2;

    // The half-second or the one-second flasher byte of the block, noted as read.
    static std::uint8_t HalfSecond(const void* block) {
        read_ |= kHalfSecond;
        return block ? GetField<std::uint8_t>(block, GenericBlock::kHalfSecondFlasher) : 0;
    }
    static std::uint8_t OneSecond(const void* block) {
        read_ |= kOneSecond;
        return block ? GetField<std::uint8_t>(block, GenericBlock::kOneSecondFlasher) : 0;
    }
    // A flasher handed on in a record is noted where it shows, not where it
    // is put into the record: Phase takes it unnoted, Note notes its use.
    static std::uint8_t Phase(const void* block, std::uint8_t which) {
        if (!block) return 0;
        return GetField<std::uint8_t>(block, which == kOneSecond ? GenericBlock::kOneSecondFlasher
                                                                 : GenericBlock::kHalfSecondFlasher);
    }
    static void Note(std::uint8_t which) { read_ |= which; }
    // The flashers read since the last call (kHalfSecond, kOneSecond), and a new start.
    static std::uint8_t Take() {
        const std::uint8_t read = read_;
        read_ = 0;
        return read;
    }

private:
    static inline std::uint8_t read_ = 0;
};
