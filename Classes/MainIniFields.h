#pragma once
// Generic-block fields filled from the main ini file "Z26.ini": the font
// sizes, the path and file-name slots, the main simulator address and the
// keyboard short-cut codes. The iteration rate word is GenericBlock::kIterationRate.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// Eight font sizes in tenths of a point (3792 to 3823).
struct FontSizeArea {
    static constexpr std::size_t kOffset = GenericBlock::kFontSizesArea;

    std::int32_t largeFont;     // LargeFont
    std::int32_t smallFont;     // SmallFont
    std::int32_t rotatedFont;   // no key
    std::int32_t ecamFont;      // EcamFont
    std::int32_t titleFont;     // TitleFont
    std::int32_t fmcLargeFont;  // FmcLargeFont
    std::int32_t fmcSmallFont;  // FmcSmallFont
    std::int32_t tapeFont;      // TapeFont
};

// Path and file-name slots of 1000 characters (6000 to 35049).
struct PathSlotArea {
    static constexpr std::size_t kOffset = GenericBlock::kPathSlotsArea;
    static constexpr std::size_t kSlot = GenericBlock::kPathSlotSize;

    char cockpitBitmaps[kSlot];    //  6000 CockpitPanelBitMaps
    char defaultAirports[kSlot];   //  7000 written only with the defaults
    std::uint8_t unused8000[50];
    char programPath[kSlot];       //  8050 ProgramPath
    char companyRoutes[kSlot];     //  9050 CompanyRoutes
    char sidData[kSlot];           // 10050 SID
    char starData[kSlot];          // 11050 STAR
    char airways[kSlot];           // 12050 Airways
    char fixData[kSlot];           // 13050 FixData
    char waypointData[kSlot];      // 14050 FixData
    char helpFile[kSlot];          // 15050 HelpFile
    char airwaysIntercept[kSlot];  // 16050 AirwaysIntercept
    char logFilePath[kSlot];       // 17050 LogFilePath
    char soundFiles[kSlot];        // 18050 SoundFiles
    char runways[kSlot];           // 19050 Runways
    char vorData[kSlot];           // 20050 VorData
    char ndbData[kSlot];           // 21050 NdbData
    char navData[kSlot];           // 22050 NavData
    char airports[kSlot];          // 23050 Airports
    char unused24050[kSlot];
    char mapp[kSlot];              // 25050 MAPP
    char malfunctions[kSlot];      // 26050 Malfunctions
    char joyStick[kSlot];          // 27050 JoyStick
    char terrasyn[kSlot];          // 28050 Terrasyn
    char tcasProg[kSlot];          // 29050 TcasProg
    char coRoutes[kSlot];          // 30050 CoRoutes
    char joyDir[kSlot];            // 31050 JoyDir
    char trafficFile[kSlot];       // 32050 TrafficFile
    char terrainProg[kSlot];       // 33050 TerrainProg
    char joyStickIni[kSlot];       // 34050 JoyStickIni
};

// [IP_ADDRESS] MAIN_SIM: a text of 18 characters behind the state words.
namespace MainIniField {
inline constexpr std::size_t kMainSimAddress = GenericBlock::kMainSimAddressArea;
inline constexpr std::size_t kMainSimAddressSize =
    GenericBlock::kMainSimAddressAreaEnd - GenericBlock::kMainSimAddressArea;
}  // namespace MainIniField

// Keyboard short-cut codes, one Windows virtual-key code (or 0) per byte
// (38480 to 38501).
struct ShortCutCodeArea {
    static constexpr std::size_t kOffset = GenericBlock::kShortCutCodesArea;

    enum Lever : int { kReverse = 0, kIdle, kClimb, kMct, kToga, kLeverCount };

    std::uint8_t gearLvr;          // GearLvr
    std::uint8_t toeBrake;         // ToeBrake
    std::uint8_t flapLvr[5];       // FlapLvrUp, FlapLvr1 .. FlapLvr4
    std::uint8_t spdBrk[5];        // SpdBrkArm, SpdBrkIn, SpdBrkQtr, SpdBrkHalf, SpdBrkFull
    std::uint8_t thrust[2][kLeverCount];  // side L then R: Reverse, Idle, CL, MCT, TOGA
};

namespace main_ini_layout {
using namespace GenericBlock;
static_assert(sizeof(FontSizeArea) == kFontSizesAreaEnd - kFontSizesArea);
static_assert(kFontSizesArea + offsetof(FontSizeArea, largeFont) == 3792);
static_assert(kFontSizesArea + offsetof(FontSizeArea, rotatedFont) == 3800);
static_assert(kFontSizesArea + offsetof(FontSizeArea, fmcSmallFont) == 3816);
static_assert(kFontSizesArea + offsetof(FontSizeArea, tapeFont) == 3820);

constexpr std::size_t Slot(std::size_t member) { return kPathSlotsArea + member; }
static_assert(sizeof(PathSlotArea) == kPathSlotsAreaEnd - kPathSlotsArea);
static_assert(Slot(offsetof(PathSlotArea, cockpitBitmaps)) == 6000);
static_assert(Slot(offsetof(PathSlotArea, defaultAirports)) == 7000);
static_assert(Slot(offsetof(PathSlotArea, programPath)) == 8050);
static_assert(Slot(offsetof(PathSlotArea, companyRoutes)) == 9050);
static_assert(Slot(offsetof(PathSlotArea, sidData)) == 10050);
static_assert(Slot(offsetof(PathSlotArea, starData)) == 11050);
static_assert(Slot(offsetof(PathSlotArea, airways)) == 12050);
static_assert(Slot(offsetof(PathSlotArea, fixData)) == 13050);
static_assert(Slot(offsetof(PathSlotArea, waypointData)) == 14050);
static_assert(Slot(offsetof(PathSlotArea, helpFile)) == 15050);
static_assert(Slot(offsetof(PathSlotArea, airwaysIntercept)) == 16050);
static_assert(Slot(offsetof(PathSlotArea, logFilePath)) == 17050);
static_assert(Slot(offsetof(PathSlotArea, soundFiles)) == 18050);
static_assert(Slot(offsetof(PathSlotArea, runways)) == 19050);
static_assert(Slot(offsetof(PathSlotArea, vorData)) == 20050);
static_assert(Slot(offsetof(PathSlotArea, ndbData)) == 21050);
static_assert(Slot(offsetof(PathSlotArea, navData)) == 22050);
static_assert(Slot(offsetof(PathSlotArea, airports)) == 23050);
static_assert(Slot(offsetof(PathSlotArea, mapp)) == 25050);
static_assert(Slot(offsetof(PathSlotArea, malfunctions)) == 26050);
static_assert(Slot(offsetof(PathSlotArea, joyStick)) == 27050);
static_assert(Slot(offsetof(PathSlotArea, terrasyn)) == 28050);
static_assert(Slot(offsetof(PathSlotArea, tcasProg)) == 29050);
static_assert(Slot(offsetof(PathSlotArea, coRoutes)) == 30050);
static_assert(Slot(offsetof(PathSlotArea, joyDir)) == 31050);
static_assert(Slot(offsetof(PathSlotArea, trafficFile)) == 32050);
static_assert(Slot(offsetof(PathSlotArea, terrainProg)) == 33050);
static_assert(Slot(offsetof(PathSlotArea, joyStickIni)) == 34050);

// MAIN_SIM and the short cuts lie between the state words and the ident slots.
static_assert(MainIniField::kMainSimAddress >= kStateWordsAreaEnd);
static_assert(MainIniField::kMainSimAddress + MainIniField::kMainSimAddressSize <= ShortCutCodeArea::kOffset);
static_assert(sizeof(ShortCutCodeArea) == 22);
static_assert(ShortCutCodeArea::kOffset + offsetof(ShortCutCodeArea, flapLvr) == 38482);
static_assert(ShortCutCodeArea::kOffset + offsetof(ShortCutCodeArea, spdBrk) + 4 == 38491);
static_assert(ShortCutCodeArea::kOffset + offsetof(ShortCutCodeArea, thrust) == 38492);
static_assert(ShortCutCodeArea::kOffset + offsetof(ShortCutCodeArea, thrust) + 5 == 38497);
static_assert(ShortCutCodeArea::kOffset + sizeof(ShortCutCodeArea) == 38502);
static_assert(ShortCutCodeArea::kOffset + sizeof(ShortCutCodeArea) <= kIdentSlotsArea);
}  // namespace main_ini_layout
