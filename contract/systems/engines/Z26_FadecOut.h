// Written by the FADECs (FadecGeneral, Z26_Fadec).
#pragma once
// What the FADECs publish in the generic block besides bus 3: the FADEC
// output area of each engine (176 bytes at +60544 + 176 x engine, with the
// limit display record and the FWC discrete record inside it), the EGT
// monitor words, the autothrust command values, the lever-equivalent
// positions and the limit block values.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// The thrust-limit record that the displays read, 40 bytes at +80 of the area.
struct LimitDisplayRecord {
    double limitValue;   // EPR, or N1 in N1 mode
    double togaValue;
    char name[10];       // "TOGA", "CLB", "MCT", "FLX", "DCLB1", "DCLB2"
    std::uint8_t powered;
    std::uint8_t copy1;  // copies of the flight management's bytes +95411, +95412
    std::uint8_t copy2;
    std::uint8_t flex;   // the limit is FLX
    std::uint8_t unused[2];
    double flexTemperature;
};

struct FadecOutputArea {
    static constexpr std::size_t kOffset = 60544;
    static constexpr std::size_t kStride = 176;
    static constexpr int kFwcBytes = 29;

    std::uint8_t unused0[7];
    std::uint8_t ignitorAAvailable;  // +7
    std::uint8_t ignitorBAvailable;  // +8
    std::uint8_t powered;            // +9
    std::uint8_t notBothRunning;     // +10
    std::uint8_t startValveOpen;     // +11: valve position above 0.3
    std::uint8_t unused12[4];
    double nacelleTemperature;       // +16
    std::int32_t operatingMode;      // +24: 0 EPR, 1 N1 rated, 2 N1 degraded, 3 N1
    std::int32_t afterStartState;    // +28
    std::int32_t reverserState;      // +32
    std::int32_t displayState;       // +36
    float startPressure;             // +40, Pa after the start valve
    char startAirSource;             // +44: 'A' APU bleed, 'G' ground air, 'B' unpowered
    std::uint8_t unused45[2];
    std::uint8_t startOutputsValid;  // +47
    std::uint8_t unused48;
    std::uint8_t startAbort;         // +49
    std::uint8_t unused50;
    std::uint8_t startTimeOut;       // +51
    std::uint8_t unused52[2];
    std::uint8_t masterLever;        // +54
    std::uint8_t unused55;
    std::uint8_t egtAboveAmber;      // +56
    std::uint8_t startStall2;        // +57
    std::uint8_t startStall1;        // +58
    std::uint8_t n1Low;              // +59
    std::uint8_t startRetry;         // +60
    std::uint8_t manualStart;        // +61
    std::uint8_t lowStartPressure;   // +62: starting on low duct pressure
    std::uint8_t unused63[17];
    LimitDisplayRecord limit;        // +80
    std::uint8_t adiru1Transmitting;  // +120
    std::uint8_t adiru2Transmitting;  // +121
    std::uint8_t failedStart0;        // +122
    std::uint8_t faultLamp;           // +123: failed start, the EIU relays it
    std::uint8_t failedStart2;        // +124
    std::uint8_t failedStart3;        // +125
    std::uint8_t fwc[kFwcBytes];      // +126: discrete record of the flight-warning computer
    std::uint8_t unused155[21];
};

// Byte numbers of the FWC discrete record.
namespace fwc_discrete {
inline constexpr int kEgtOverLimit = 0;
inline constexpr int kIdleOverLimit = 1;
inline constexpr int kN1ModeSelected = 2;
inline constexpr int kN1Rated = 3;
inline constexpr int kChannelAFault = 4;
inline constexpr int kTypeChanged = 6;
inline constexpr int kStartFault = 9;
inline constexpr int kFlameOut = 10;
inline constexpr int kN1Confirmed = 14;
inline constexpr int kN2Confirmed = 15;
inline constexpr int kN3Confirmed = 16;
inline constexpr int kOilCold = 20;
inline constexpr int kOilPressureLow = 21;
inline constexpr int kRunning = 22;
inline constexpr int kFailedInFlight = 23;
inline constexpr int kN1ModeNotRated = 24;
}  // namespace fwc_discrete

// The limit values for the displays, 32 bytes at +98708 + 32 x engine.
struct LimitBlockValues {
    std::uint8_t valid;      // +0, always 1
    std::uint8_t n1Shown;    // +1: lever in full reverse, or N1 mode
    std::uint8_t unused2[2];
    float n1Output;          // +4: the confirmed N1 over-limit value
    float n1Maximum;         // +8: 99.0
    float n1Limit;           // +12: 85.0 in full reverse, else TOGA N1
    std::uint8_t zero;       // +16
    std::uint8_t reverserInactive;  // +17
    std::uint8_t unused18[6];
    float togaEpr;           // +24
    float togaEpr2;          // +28
};

// The autothrust command values of one engine, 12 bytes at +98684 + 12 x engine.
struct AutothrustCommandRecord {
    std::uint8_t eprMode;
    std::uint8_t unused[3];
    float command;
    float trend;
};

namespace fadec_fields {
inline constexpr std::size_t kEgtValue = 60236;      // float, engine e at + 8 e
inline constexpr std::size_t kEgtState = 60240;      // int32, engine e at + 8 e
inline constexpr std::size_t kEgtAmberLimit = 60432;  // float, engine e at + 4 e
inline constexpr std::size_t kEgtRedLimit = 60440;    // float, engine e at + 4 e
inline constexpr std::size_t kN1Delta = 98352;        // double, engine e at + 8 e: N1-mode display value
inline constexpr std::size_t kEprDelta = 98368;       // double, engine e at + 8 e: EPR-mode display value
inline constexpr std::size_t kLeverEquivalent = 98464;  // double, engine e at + 8 e
inline constexpr std::size_t kIgnitorAvailable = 98540;  // byte, engine e at + e
inline constexpr std::size_t kAutothrustCommands = 98684;  // AutothrustCommandRecord, engine e at + 12 e
inline constexpr std::size_t kLimitBlockValues = 98708;    // LimitBlockValues, engine e at + 32 e

constexpr std::size_t Index(int engine) { return engine == 0 ? 0u : 1u; }
constexpr std::size_t Area(int engine) { return FadecOutputArea::kOffset + FadecOutputArea::kStride * Index(engine); }
constexpr std::size_t Field(int engine, std::size_t member) { return Area(engine) + member; }
inline FadecOutputArea* OutputArea(void* block, int engine) {
    return reinterpret_cast<FadecOutputArea*>(static_cast<unsigned char*>(block) + Area(engine));
}
constexpr std::size_t PerEngine(std::size_t first, std::size_t stride, int engine) { return first + stride * Index(engine); }
}  // namespace fadec_fields

namespace fadec_layout {
using fadec_fields::Field;
using A = FadecOutputArea;
static_assert(sizeof(LimitDisplayRecord) == 40 && sizeof(A) == 176);
static_assert(sizeof(LimitBlockValues) == 32 && sizeof(AutothrustCommandRecord) == 12);
static_assert(Field(0, offsetof(A, ignitorAAvailable)) == 60551 && Field(0, offsetof(A, powered)) == 60553);
static_assert(Field(0, offsetof(A, startValveOpen)) == 60555 && Field(0, offsetof(A, nacelleTemperature)) == 60560);
static_assert(Field(0, offsetof(A, operatingMode)) == 60568 && Field(1, offsetof(A, operatingMode)) == 60744);
static_assert(Field(0, offsetof(A, displayState)) == 60580 && Field(0, offsetof(A, startPressure)) == 60584);
static_assert(Field(0, offsetof(A, startAirSource)) == 60588 && Field(0, offsetof(A, startOutputsValid)) == 60591);
static_assert(Field(0, offsetof(A, startAbort)) == 60593 && Field(0, offsetof(A, startTimeOut)) == 60595);
static_assert(Field(0, offsetof(A, masterLever)) == 60598 && Field(0, offsetof(A, lowStartPressure)) == 60606);
static_assert(Field(0, offsetof(A, limit)) == 60624 && Field(0, offsetof(A, limit) + offsetof(LimitDisplayRecord, powered)) == 60650);
static_assert(Field(0, offsetof(A, limit) + offsetof(LimitDisplayRecord, flexTemperature)) == 60656);
static_assert(Field(0, offsetof(A, adiru1Transmitting)) == 60664 && Field(0, offsetof(A, faultLamp)) == 60667);
static_assert(Field(1, offsetof(A, faultLamp)) == 60843 && Field(0, offsetof(A, fwc)) == 60670);
static_assert(Field(0, offsetof(A, fwc) + fwc_discrete::kFailedInFlight) == 60693);
static_assert(Field(1, offsetof(A, fwc) + fwc_discrete::kFailedInFlight) == 60869);
static_assert(FadecOutputArea::kOffset % alignof(A) == 0 && Field(1, sizeof(A)) <= GenericBlock::kAircraftAreaEnd);
static_assert(fadec_fields::kLimitBlockValues + offsetof(LimitBlockValues, n1Output) == 98712);
static_assert(fadec_fields::kLimitBlockValues + offsetof(LimitBlockValues, reverserInactive) == 98725);
static_assert(fadec_fields::kLimitBlockValues + offsetof(LimitBlockValues, togaEpr2) == 98736);
static_assert(fadec_fields::kAutothrustCommands + offsetof(AutothrustCommandRecord, trend) == 98692);
static_assert(fadec_fields::kLimitBlockValues % alignof(LimitBlockValues) == 0);
static_assert(fadec_fields::kAutothrustCommands % alignof(AutothrustCommandRecord) == 0);
}  // namespace fadec_layout
