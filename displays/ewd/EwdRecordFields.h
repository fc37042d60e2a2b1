#pragma once
// Fields of the E/WD display-unit record by their byte offsets. The record
// is block data written by the display-management computers; every field is
// copied out of it, never read in place, and an offset that would reach past
// the record is refused when the reader is compiled.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DuRecord.h"

namespace ewdfield {

template <class T, std::size_t Offset>
T At(const EwdDuRecord& record) {
    static_assert(Offset + sizeof(T) <= sizeof(EwdDuRecord), "field outside the E/WD record");
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + Offset, sizeof(T));
    return value;
}

// The same with an engine stride: engine 0 or 1, any other engine as 1.
template <class T, std::size_t Offset, std::size_t Stride>
T Engine(const EwdDuRecord& record, int engine) {
    static_assert(Offset + Stride + sizeof(T) <= sizeof(EwdDuRecord), "field outside the E/WD record");
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + Offset + (engine == 0 ? 0 : Stride),
                sizeof(T));
    return value;
}

// A shown value and its display status; a value that is not a number is
// shown as missing data (status 0).
struct Shown {
    float value;
    std::int32_t status;
};

template <std::size_t Offset>
Shown Value(const EwdDuRecord& record, int engine) {
    Shown s{Engine<float, Offset, 8>(record, engine), Engine<std::int32_t, Offset + 4, 8>(record, engine)};
    if (!std::isfinite(s.value)) {
        s.value = 0.0f;
        s.status = 0;
    }
    return s;
}

}  // namespace ewdfield
