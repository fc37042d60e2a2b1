#pragma once
// The data packages of the LAN library's network mode: fixed areas of the
// generic block that one computer sends to another, one table of 31 per
// aircraft type (Z26 and Z28 alike, Z15 with its overhead, front and
// pedestal areas elsewhere). Direct mode builds no table.
#include <cstddef>
#include <cstdint>

// Where the packages lie in the generic block. Each area starts with the
// package number word and its counter word (Main->Front keeps its two words
// apart, at kMainToFrontWords); the LAN library writes the number words. The
// areas are the network mode's own, laid over fields of the models that fill
// them; one area serves Main->Front and Front->Main, and one the pedestal,
// aural queue and visual packages.
namespace rtlan_areas {
enum : std::size_t {
    kAircraft = 85440,
    kMainToDu = 85496,
    kEwd = 85524,
    kPfdLeft = 85876,
    kPfdRight = 86148,
    kNdLeft = 86424,
    kNdRight = 86856,
    kSystemDisplay = 87568,
    kEcamLeft = 88064,
    kEcamRight = 88332,
    kFmaLeft = 88600,
    kFmaRight = 88944,
    kMainToMcduLeft = 89976,
    kMainToMcduRight = 90676,
    kFmcIn = 91376,
    kFmcSteer = 91728,
    kFlightPlan = 92032,
    kMainToOverhead = 92624,
    kMainToPedestal = 93020,
    kMainToFrontWords = 93224,
    kOverheadToMain = 93528,
    kFront = 93932,
    kPedestal = 94160,
    // The Z15's overhead, front and pedestal packages.
    kZ15MainToOverhead = 155080,
    kZ15MainToPedestal = 155488,
    kZ15MainToFront = 155688,
    kZ15OverheadToMain = 155984,
    kZ15FrontToMain = 156372,
    kZ15PedestalToMain = 156600,
};
}  // namespace rtlan_areas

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
    static constexpr std::size_t kMinimumBlock = rtlan_areas::kZ15PedestalToMain + 520;
};
