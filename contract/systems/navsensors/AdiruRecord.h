// Written by Z26_Adirs (Adiru, IrPart, AdiruBaro).
#pragma once
// The record of one air data and inertial reference unit (192 bytes), kept
// in the ADIRS output record and published whole in the generic block.
#include <cstddef>
#include <cstdint>

struct AdiruRecord {
    // Selected modes and IRS modes.
    enum SelectedMode : std::int32_t { kSelectedOff = 0, kSelectedNav = 1, kSelectedAtt = 2 };
    enum IrsMode : std::int32_t { kOff = 0, kNav = 1, kAlign = 2, kTest = 3 };
    // Alignment fault codes and align states.
    enum AlignFault : std::uint8_t { kNoFault = 0, kExcessMotion = 2, kPositionRefused = 16 };
    enum AlignStatus : std::int32_t {
        kAligning = 1, kEntryRefused = 2, kEntryAccepted = 3, kAligningPast12s = 4,
    };
    static constexpr double kNoLatitude = 99.0;

    std::uint8_t selectorOff;      // 0
    std::uint8_t gpsAided;         // 1: GPS-aided position in use
    std::uint8_t spare2[6];
    double baroSetting;            // 8: as read from the cockpit; 0 without AC supply
    std::uint8_t attitudeValid;    // 16
    std::uint8_t headingValid;     // 17
    std::uint8_t positionValid;    // 18
    std::uint8_t spare19;
    std::int32_t selectedMode;     // 20
    std::uint8_t alignFault;       // 24
    std::uint8_t gpsReceived;      // 25
    std::uint8_t spare26[2];
    std::int32_t irsMode;          // 28
    std::int32_t statusCode;       // 32
    std::uint8_t spare36[4];
    double remainingAlignTime;     // 40, s
    double elapsedAlignTime;       // 48, s (1000 in NAV)
    std::uint8_t irPushButton;     // 56
    std::uint8_t adrPushButton;    // 57
    std::uint8_t acSupply;         // 58
    std::uint8_t dcSupply;         // 59
    std::uint8_t thirdSupply;      // 60
    std::uint8_t spare61[3];
    double gpsQuality;             // 64: figure of merit of the GPS in use
    std::uint8_t adr72;            // 72: 0
    std::uint8_t adrOffLight;      // 73
    std::uint8_t adrFaultLight;    // 74
    std::uint8_t adr75;            // 75: 0
    std::uint8_t casBelow260;      // 76
    std::uint8_t casBelow280;      // 77
    std::uint8_t casBelow100;      // 78
    std::uint8_t casBelow50;       // 79
    std::uint8_t onBat;            // 80
    std::uint8_t irFaultLight;     // 81
    std::uint8_t irOff;            // 82
    std::uint8_t irTest;           // 83
    std::uint8_t aligning;         // 84
    std::uint8_t navMode;          // 85
    std::uint8_t alignFaultCopy;   // 86
    std::uint8_t spare87;
    double longitude;              // 88: ADIRU position, degrees
    double latitude;               // 96: 99.0 when invalid
    double errorLongitude;         // 104: entered minus true
    double errorLatitude;          // 112
    double inertialLongitude;      // 120: true plus drift
    double inertialLatitude;       // 128
    double enteredLongitude;       // 136
    double enteredLatitude;        // 144
    double gpsLongitude;           // 152: as received, 0 when invalid
    double gpsLatitude;            // 160: 99.0 when invalid
    double drift;                  // 168, degrees
    std::uint8_t spare176[8];
    std::uint8_t crewEntry;        // 184: a crew position entry is present
    std::uint8_t spare185[3];
    std::int32_t alignStatus;      // 188
};

namespace adiru_record_layout {
static_assert(sizeof(AdiruRecord) == 192);
static_assert(offsetof(AdiruRecord, baroSetting) == 8 && offsetof(AdiruRecord, attitudeValid) == 16);
static_assert(offsetof(AdiruRecord, selectedMode) == 20 && offsetof(AdiruRecord, alignFault) == 24);
static_assert(offsetof(AdiruRecord, irsMode) == 28 && offsetof(AdiruRecord, statusCode) == 32);
static_assert(offsetof(AdiruRecord, remainingAlignTime) == 40 && offsetof(AdiruRecord, elapsedAlignTime) == 48);
static_assert(offsetof(AdiruRecord, irPushButton) == 56 && offsetof(AdiruRecord, thirdSupply) == 60);
static_assert(offsetof(AdiruRecord, gpsQuality) == 64 && offsetof(AdiruRecord, casBelow260) == 76);
static_assert(offsetof(AdiruRecord, onBat) == 80 && offsetof(AdiruRecord, alignFaultCopy) == 86);
static_assert(offsetof(AdiruRecord, longitude) == 88 && offsetof(AdiruRecord, drift) == 168);
static_assert(offsetof(AdiruRecord, crewEntry) == 184 && offsetof(AdiruRecord, alignStatus) == 188);
}  // namespace adiru_record_layout
