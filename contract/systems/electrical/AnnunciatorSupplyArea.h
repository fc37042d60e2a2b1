// Written by Z26_Lights.
#pragma once
// The annunciator supplies that the lights model publishes (57528..57558):
// the four 5 V AC lighting-transformer banks and the supplies of the
// annunciator control units, through which every model's lamp check
// (BaseModel::CheckMalfunction) decides whether a lamp can light.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// The banks (bytes 0 to 3: banks 0, 1, 2 and 4 of the lamp check, non-zero
// supplied) and the 27 annunciator units, as the core runtime reads them.
namespace annunciator_supply {
inline constexpr std::size_t kLightTransformerBanks = 57528;
inline constexpr std::size_t kAnnunciatorUnits = 57532;  // bytes: unit 0 to 26
inline constexpr int kAnnunciatorUnitCount = 27;
}  // namespace annunciator_supply

struct AnnunciatorSupplyArea {
    static constexpr std::size_t kOffset = annunciator_supply::kLightTransformerBanks;

    // Brightness codes of a supplied bank (0 when unsupplied).
    static constexpr std::uint8_t kBright = 1;  // annunciator-light switch at TEST
    static constexpr std::uint8_t kDim = 2;     // its other two positions

    // Units by index of the lamp check: three per control unit (A2, B2, C2).
    enum Unit : int {
        kUnit1Lp1A2 = 0,
        kUnit1Lp2A2 = 3,
        kUnit1Lp3A2 = 6,
        kUnit1Lp5A2 = 12,
        kUnit1Lp7A2 = 18,
        kUnit1Lp9A2 = 24,
    };

    std::uint8_t bankSys1;   // 57528 "2LP1 XFMR SYS 1", from AC 1 (bank 0)
    std::uint8_t bankSys2;   // 57529 "2LP2 XFMR SYS 2", from AC 2 (bank 1)
    std::uint8_t bankStInv;  // 57530 "2LP3 XFMR STINV", from AC STAT INV (bank 2)
    std::uint8_t bankEss;    // 57531 "2LP5 XFMR ESS", from AC ESS (bank 4)
    std::uint8_t unit[annunciator_supply::kAnnunciatorUnitCount];  // 57532..57558
};

static_assert(sizeof(AnnunciatorSupplyArea) == 31);
static_assert(annunciator_supply::kAnnunciatorUnits == AnnunciatorSupplyArea::kOffset + offsetof(AnnunciatorSupplyArea, unit));
static_assert(AnnunciatorSupplyArea::kOffset + offsetof(AnnunciatorSupplyArea, unit) +
                  AnnunciatorSupplyArea::kUnit1Lp9A2 == 57556);
static_assert(AnnunciatorSupplyArea::kOffset + sizeof(AnnunciatorSupplyArea) == 57559);
