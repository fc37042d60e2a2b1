#pragma once
// Typed access to fields of a shared block by byte offset. Fields of the
// blocks are not always naturally aligned, so every access goes through
// memcpy; the compiler turns it into a plain load or store.
#include <cstddef>
#include <cstring>
#include <type_traits>

template <class T>
inline T GetField(const void* block, std::size_t offset) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(block) + offset, sizeof(T));
    return value;
}

template <class T>
inline void SetField(void* block, std::size_t offset, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(static_cast<unsigned char*>(block) + offset, &value, sizeof(T));
}

// Text field of `width` bytes: at most width - 1 characters are stored, the
// rest of the field up to and including the terminator is cleared.
inline void SetTextField(void* block, std::size_t offset, std::size_t width, const char* text) {
    if (width == 0) return;
    char* field = static_cast<char*>(block) + offset;
    std::size_t n = text ? strnlen(text, width - 1) : 0;
    std::memcpy(field, text ? text : "", n);
    std::memset(field + n, 0, width - n);
}

// The text of a field of `width` bytes, whether or not it is terminated
// within the field; `out` must hold width + 1 characters.
inline const char* GetTextField(const void* block, std::size_t offset, std::size_t width, char* out) {
    const char* field = static_cast<const char*>(block) + offset;
    std::size_t n = strnlen(field, width);
    std::memcpy(out, field, n);
    out[n] = '\0';
    return out;
}

// A floating-point field that holds a number: the fallback for NaN or an
// infinity, so that values written by other programs are safe to compute with.
// A double unless the caller names the type.
template <class T = double>
inline T GetFiniteField(const void* block, std::size_t offset, T fallback = T(0)) {
    static_assert(std::is_floating_point_v<T>);
    const T value = GetField<T>(block, offset);
    return value - value == T(0) ? value : fallback;
}
