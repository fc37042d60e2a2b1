#pragma once
// Option fields of the generic block (98808 to 99263, inside the options and
// environment area) filled from the option file "Options.ini". Bytes that
// belong to other writers are kept as unused here; they are reached by offset.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct OptionFieldArea {
    static constexpr std::size_t kOffset = 98808;

    // Aircraft codes (AIRCRAFT) and engine types (ENGINE).
    enum Aircraft : std::int32_t {
        kZ28_200 = 5, kZ28 = 6, kZ26_100 = 8, kZ26 = 9, kNoAircraft = 10,
        kZ17 = 11, kZ13 = 12, kZ15 = 13, kZ11 = 14,
    };
    enum Engine : std::int32_t {
        kRrTrent700 = 0, kGeCf6 = 1, kPw4000 = 2, kGeneric = 3, kIaeV2500 = 4, kGeCfm56 = 5, kPw6000 = 6,
    };
    // The eleven radio-altitude call-outs, 99056 (1000 ft) to 99066 (10 ft).
    enum CallOut : int {
        k1000 = 0, k500, k400, k300, k200, k100, k50, k40, k30, k20, k10, kCallOutCount,
    };

    // The gains and dead bands of one kind of joystick axis: the first station's
    // (also the option file's) and the second station's.
    struct Axis {
        double sensitivity;
        double deadBand;
        double sensitivity2;
        double deadBand2;
    };

    std::int32_t aircraft;        // 98808
    std::int32_t pilotInCommand;  // 98812: 0 captain, 1 first officer
    std::int32_t engine;          // 98816
    std::int32_t optionRate;      // 98820: the option file's own iteration rate
    Axis pitch;                   // 98824 PITCH_SENS, 98832 PITCH_DB (98840, 98848 the second station's)
    Axis roll;                    // 98856, 98864 (98872, 98880)
    Axis yaw;                     // 98888, 98896: the rudder pedals (98904, 98912)
    Axis tiller;                  // 98920 TLR_SENS, 98928 TLR_DB (98936, 98944)
    // Thrust-lever lag time constants: THRUST_SENS and THRUST_DB of the option
    // file, TLA_1_TC and TLA_2_TC of the joystick file. Lever 1 is filtered
    // with the second, lever 2 with the first.
    double leverTimeConstant1;    // 98952
    double leverTimeConstant2;    // 98960
    double lever1Gain;            // 98968 TLA_L_SENS
    double lever1Offset;          // 98976 TLA_L_OFFSET
    double lever2Gain;            // 98984 TLA_R_SENS
    double lever2Offset;          // 98992 TLA_R_OFFSET
    std::uint8_t apButton1;       // 99000
    std::uint8_t apButton2;       // 99001
    std::uint8_t atButton;        // 99002
    std::uint8_t button99003;     // 99003, set to 2 with the button defaults
    std::uint8_t pttButton;       // 99004
    std::uint8_t button99005;     // 99005, set to 0 with the button defaults
    std::uint8_t brakeButton;     // 99006
    std::uint8_t unused99007[2];  // joystick axis pairs, written by the main dialog
    std::uint8_t thrustRevButton; // 99009
    std::uint8_t unused99010[4];
    std::uint8_t thrustLeverL[3]; // 99014 Z_AXIS, 99015 SLDR_1, 99016 SLDR_2
    std::uint8_t unused99017[5];
    std::uint8_t thrustLeverR[3]; // 99022 .. 99024
    std::uint8_t unused99025[23];
    std::uint8_t fullUpdate;      // 99048
    std::uint8_t stndbySmooth;    // 99049
    std::uint8_t initEng;         // 99050
    std::uint8_t mousePicture;    // 99051: the mouse-mode picture (options dialog)
    std::uint8_t debugLogging;    // 99052 (options dialog)
    std::uint8_t unitsKg;         // 99053: 1 kilograms, 0 pounds
    std::uint8_t unused99054;
    std::uint8_t autoRudder;      // 99055
    std::uint8_t callOut[kCallOutCount];  // 99056 .. 99066
    std::uint8_t unused99067[5];
    double gpwsSinkRate;          // 99072 ft/min
    double gpwsPullUp;            // 99080 ft/min
    double gpwsTerrain;           // 99088 ft/min
    double gpwsDontSink;          // 99096 ft/min
    double gpwsTooLowGear;        // 99104 ft
    double gpwsTooLowFlaps;       // 99112 ft
    double gpwsGlideSlope;        // 99120 percent
    std::uint8_t ewdZ26;          // 99128
    std::uint8_t sdZ26Fuel;       // 99129
    std::uint8_t initPage3;       // 99130
    std::uint8_t cargoHeatFwd;    // 99131
    std::uint8_t cargoHeatAft;    // 99132
    std::uint8_t z15FuelSd2;      // 99133
    std::uint8_t unused99134[10];
    std::uint8_t egpwsFitted;     // 99144
    std::uint8_t unused99145[3];
    std::int32_t egpwsRate;       // 99148
    std::uint8_t tcasFitted;      // 99152
    std::uint8_t tcasCallsign;    // 99153
    std::uint8_t unused99154[106];
    std::uint8_t autoSave;        // 99260
    std::uint8_t unused99261[3];
};

// Bytes among the unused ones above that the displays read; the option file
// sets none of them, so they stay 0: the ND's two option bytes and the
// narrow-body ELEC page's layout byte (2 the second layout).
namespace option_fields {
inline constexpr std::size_t kNdOption1 = OptionFieldArea::kOffset + offsetof(OptionFieldArea, unused99145);
inline constexpr std::size_t kNdOption2 = kNdOption1 + 1;
inline constexpr std::size_t kNarrowElecLayout = OptionFieldArea::kOffset + offsetof(OptionFieldArea, unused99261);
}  // namespace option_fields

namespace option_fields_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return OptionFieldArea::kOffset + member; }
static_assert(OptionFieldArea::kOffset >= kOptionsArea);
static_assert(OptionFieldArea::kOffset + sizeof(OptionFieldArea) <= kOptionsAreaEnd);
static_assert(sizeof(OptionFieldArea) == 99264 - 98808);
static_assert(At(offsetof(OptionFieldArea, aircraft)) == 98808);
static_assert(At(offsetof(OptionFieldArea, pilotInCommand)) == 98812);
static_assert(At(offsetof(OptionFieldArea, engine)) == 98816);
static_assert(At(offsetof(OptionFieldArea, optionRate)) == 98820);
static_assert(At(offsetof(OptionFieldArea, pitch)) == 98824);
static_assert(At(offsetof(OptionFieldArea, pitch) + offsetof(OptionFieldArea::Axis, deadBand)) == 98832);
static_assert(At(offsetof(OptionFieldArea, roll)) == 98856);
static_assert(At(offsetof(OptionFieldArea, roll) + 8) == 98864);
static_assert(At(offsetof(OptionFieldArea, yaw)) == 98888);
static_assert(At(offsetof(OptionFieldArea, yaw) + 8) == 98896);
static_assert(At(offsetof(OptionFieldArea, tiller)) == 98920);
static_assert(At(offsetof(OptionFieldArea, tiller) + 8) == 98928);
static_assert(At(offsetof(OptionFieldArea, pitch) + offsetof(OptionFieldArea::Axis, sensitivity2)) == 98840);
static_assert(At(offsetof(OptionFieldArea, roll) + offsetof(OptionFieldArea::Axis, deadBand2)) == 98880);
static_assert(At(offsetof(OptionFieldArea, yaw) + offsetof(OptionFieldArea::Axis, sensitivity2)) == 98904);
static_assert(At(offsetof(OptionFieldArea, tiller) + offsetof(OptionFieldArea::Axis, deadBand2)) == 98944);
static_assert(At(offsetof(OptionFieldArea, leverTimeConstant1)) == 98952);
static_assert(At(offsetof(OptionFieldArea, leverTimeConstant2)) == 98960);
static_assert(At(offsetof(OptionFieldArea, lever1Gain)) == 98968);
static_assert(At(offsetof(OptionFieldArea, lever1Offset)) == 98976);
static_assert(At(offsetof(OptionFieldArea, lever2Gain)) == 98984);
static_assert(At(offsetof(OptionFieldArea, lever2Offset)) == 98992);
static_assert(At(offsetof(OptionFieldArea, apButton1)) == 99000);
static_assert(At(offsetof(OptionFieldArea, atButton)) == 99002);
static_assert(At(offsetof(OptionFieldArea, pttButton)) == 99004);
static_assert(At(offsetof(OptionFieldArea, brakeButton)) == 99006);
static_assert(At(offsetof(OptionFieldArea, thrustRevButton)) == 99009);
static_assert(At(offsetof(OptionFieldArea, thrustLeverL)) == 99014);
static_assert(At(offsetof(OptionFieldArea, thrustLeverR)) == 99022);
static_assert(At(offsetof(OptionFieldArea, fullUpdate)) == 99048);
static_assert(At(offsetof(OptionFieldArea, initEng)) == 99050);
static_assert(At(offsetof(OptionFieldArea, unitsKg)) == 99053);
static_assert(At(offsetof(OptionFieldArea, autoRudder)) == 99055);
static_assert(At(offsetof(OptionFieldArea, callOut)) == 99056);
static_assert(At(offsetof(OptionFieldArea, callOut) + OptionFieldArea::k10) == 99066);
static_assert(At(offsetof(OptionFieldArea, gpwsSinkRate)) == 99072);
static_assert(At(offsetof(OptionFieldArea, gpwsTerrain)) == 99088);
static_assert(At(offsetof(OptionFieldArea, gpwsDontSink)) == 99096);
static_assert(At(offsetof(OptionFieldArea, gpwsTooLowGear)) == 99104);
static_assert(At(offsetof(OptionFieldArea, gpwsTooLowFlaps)) == 99112);
static_assert(At(offsetof(OptionFieldArea, gpwsGlideSlope)) == 99120);
static_assert(At(offsetof(OptionFieldArea, ewdZ26)) == 99128);
static_assert(At(offsetof(OptionFieldArea, z15FuelSd2)) == 99133);
static_assert(At(offsetof(OptionFieldArea, egpwsFitted)) == 99144);
static_assert(At(offsetof(OptionFieldArea, egpwsRate)) == 99148);
static_assert(At(offsetof(OptionFieldArea, tcasFitted)) == 99152);
static_assert(At(offsetof(OptionFieldArea, tcasCallsign)) == 99153);
static_assert(At(offsetof(OptionFieldArea, autoSave)) == 99260);
}  // namespace option_fields_layout
