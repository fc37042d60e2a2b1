#pragma once
// The data packages of the LAN library's network mode: fixed areas of the
// generic block that one computer sends to another, one table of 31 per
// aircraft type (Z26 and Z28 alike, Z15 with its overhead, front and
// pedestal areas elsewhere). Direct mode builds no table.
#include <cstddef>
#include <cstdint>

struct RtLanPackage {
    char name[52];
    std::int32_t size;         // bytes of the area
    unsigned char* area;       // in the generic block; null for an empty record
    std::int32_t rate;         // Hz, 1..60
    std::int32_t source;       // device index
    std::int32_t destination;  // device index
    std::int32_t sent;
    std::int32_t nextFrame;
    std::int32_t interval;     // frames between sends
    unsigned char* counter;    // the package counter word (number word + 4)
    unsigned char* numberWord; // the package number word
    std::int32_t number;
};

class RtLanPackageTable {
public:
    static constexpr int kPackages = 31;
    enum class Type { kZ26, kZ15, kZ28 };

    // The type an AIRCRAFT setting names (blanks ignored); anything else is a Z26.
    static Type TypeFromText(const char* text);
    // The table of the type over a generic block of kMinimumBlock bytes or more;
    // each rate limited to 1..60 from rates (31 values, null: all 0).
    static void Build(Type type, unsigned char* generic, const std::int32_t* rates, RtLanPackage (&table)[kPackages]);
    // Each package's number into the first word of its area, whatever the type.
    static void WritePackageIds(unsigned char* generic);

    // The end of the furthest area of any table.
    static constexpr std::size_t kMinimumBlock = 156600 + 520;
};
