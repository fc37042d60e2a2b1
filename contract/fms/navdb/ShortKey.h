#pragma once
// Keys of the sorted ident indexes: up to four characters as one number,
// the first character in the low byte.
#include <cstddef>
#include <cstdint>
#include <cstring>

// False for a text longer than four characters.
inline bool ShortKey(const char* text, std::size_t length, std::uint32_t* key) {
    if (length > 4) return false;
    std::uint32_t k = 0;
    for (std::size_t i = 0; i < length; ++i)
        k |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    *key = k;
    return true;
}

// The key of a whole text.
inline bool ShortKey(const char* text, std::uint32_t* key) { return ShortKey(text, std::strlen(text), key); }
