#pragma once
// The SD page data that the display computer leaves for the page in view
// (block +91080, 448 bytes), copied out of the block once per paint so that
// a page reads its fields by offset from the copy: any width, any alignment,
// and an offset past the area reads as zero.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DuRecord.h"

class Z15PageData {
public:
    static constexpr std::size_t kOffset = DuRecord::kSd + SdDuRecord::kPageArea;
    static constexpr std::size_t kSize = SdDuRecord::kPageAreaSize;

    Z15PageData() = default;
    // The area of the block; nothing (all zero) without a block.
    explicit Z15PageData(const void* block) { Read(block); }
    void Read(const void* block) {
        if (block)
            std::memcpy(bytes_, static_cast<const unsigned char*>(block) + kOffset, kSize);
        else
            std::memset(bytes_, 0, kSize);
    }
    template <class T>
    T At(std::size_t offset) const {
        T value{};
        if (offset <= kSize && sizeof(T) <= kSize - offset) std::memcpy(&value, bytes_ + offset, sizeof(T));
        return value;
    }
    float Float(std::size_t offset) const { return At<float>(offset); }
    std::int32_t Word(std::size_t offset) const { return At<std::int32_t>(offset); }
    std::uint8_t Byte(std::size_t offset) const { return At<std::uint8_t>(offset); }
    const unsigned char* Bytes() const { return bytes_; }

private:
    unsigned char bytes_[kSize] = {};
};
