// Written by Z26_LndGear (CUnderCarriage, Z26_Bscu).
#pragma once
// Output areas of the undercarriage model in the generic block.
#include <cstddef>
#include <cstdint>

#include "AirDataArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LandingGearPanelArea.h"
#include "PedestalPanelAreas.h"
#include "TerrainOut.h"

// Total landing-gear force along the body axes and gear moments, for the
// flight model (48752..48799).
struct GearForcesArea {
    static constexpr std::size_t kOffset = GenericBlock::kGearForcesArea;

    double forceX;          // 48752, N
    double forceY;          // 48760
    double forceZ;          // 48768, negative when the gear holds the aircraft up
    double rollingMoment;   // 48776, N m
    double pitchingMoment;  // 48784
    double yawingMoment;    // 48792
};

// Extension of the three gear legs, nose, left main, right main (48800..48847).
struct GearExtensionArea {
    static constexpr std::size_t kOffset = GenericBlock::kGearForcesAreaEnd;
    enum PositionCode : std::int32_t { kDown = 0, kUp = 1, kMoving = 2 };
    enum Leg : int { kNose = 0, kLeftMain = 1, kRightMain = 2, kLegCount = 3 };

    struct LegRecord {
        double extension;          // 0 up and locked .. 1 down and locked
        std::int32_t positionCode; // PositionCode
        std::uint8_t reserved[4];
    };
    LegRecord leg[kLegCount];
};
// The position code of a leg (int32, PositionCode).
constexpr std::size_t GearPositionCodeAt(std::size_t leg) {
    return GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg) + sizeof(GearExtensionArea::LegRecord) * leg +
           offsetof(GearExtensionArea::LegRecord, positionCode);
}

// Gears on the ground, nose, left main, right main (49108..49110, bytes).
struct GearOnGroundArea {
    static constexpr std::size_t kOffset = 49108;

    std::uint8_t nose;
    std::uint8_t leftMain;
    std::uint8_t rightMain;
};


// The wheels' tyre pressures, brake temperatures and brake-in-use bytes, by
// wheel number: 0..7 the main wheels 1..8, 8 and 9 the nose wheels (48848..49087).
struct WheelBlockRecord {
    double tyrePressure;      // Pa
    double brakeTemperature;  // degrees C
    std::uint8_t braking;
    std::uint8_t reserved[7];
};
struct WheelBlockArea {
    static constexpr std::size_t kOffset = 48848;
    static constexpr int kWheelCount = 10;
    WheelBlockRecord wheel[kWheelCount];
};

// The discretes of each LGCIU, LandingGearOutputArea::discretes[unit][k]: the
// gears on the ground, both mains on the ground (and not), all gears down and
// locked, and the second pair of the mains' ground discretes.
namespace lgciu_discrete {
enum Discrete : std::size_t {
    kLeftMainOnGround, kRightMainOnGround, kNoseOnGround, kBothMainsOnGround, kNotBothMainsOnGround, kAllGearsDown,
    kBothMainsOnGround2, kNotBothMainsOnGround2, kCount
};
}  // namespace lgciu_discrete

// The landing-gear output area (59552..60039): LGCIU validity, the main gears'
// ground bytes, the WHEEL page data, the LGCIU discretes and the brake
// control's bytes.
struct LandingGearOutputArea {
    static constexpr std::size_t kOffset = 59552;

    std::uint8_t lgciuPowered[2];        // 59552
    std::uint8_t reserved59554[13];
    std::uint8_t nwsFault;               // 59567
    std::uint8_t bothMainsOnGround;      // 59568
    std::uint8_t notBothMainsOnGround;   // 59569
    std::uint8_t reserved59570[202];
    std::int32_t doorIndication[3];      // 59772: 2 closed, 3 moving, 0 open
    std::uint8_t reserved59784[12];
    std::int32_t gearIndication[3][2];   // 59796 + 8 i: from LGCIU 1, LGCIU 2
    std::uint8_t upLock[3];              // 59820
    std::uint8_t reserved59823[41];
    std::uint8_t zero59864;              // 59864
    std::uint8_t gearDisagree;           // 59865, "L/G CTL"
    std::uint8_t lgciuPoweredAny;        // 59866
    std::uint8_t reserved59867;
    std::uint8_t discretes[2][8];        // 59868, 59876
    std::uint8_t tyreLow;                // 59884
    std::uint8_t tpicActive;             // 59885
    std::uint8_t reserved59886[2];
    struct WheelRecord {
        std::uint8_t stateCode;
        std::uint8_t low;
        std::uint8_t reserved[2];
        float pressure;  // Pa
        std::int32_t pressureCode;  // 1 normal, 5 low, 6 computer not active
    };
    WheelRecord wheel[10];               // 59888 + 12 w
    std::uint8_t altnAccuLow;            // 60008
    std::uint8_t autoBrakeArmNotOk;      // 60009
    std::uint8_t bscuChannelLost;        // 60010
    std::uint8_t reserved60011[9];
    std::uint8_t autoBrakeSelected;      // 60020
    std::uint8_t reserved60021;
    std::uint8_t nwsFaultPage;           // 60022
    std::uint8_t antiSkidFault;          // 60023
    std::uint8_t normalBrakesFault;      // 60024
    std::uint8_t channelAvailable;       // 60025
    std::uint8_t reserved60026[2];
    std::int32_t autoBrakePageMode;      // 60028: 0 LO, 1 MED, 2 MAX, 4 none
    std::uint8_t wheelStateCode[4];      // 60032
    std::uint8_t above70kt[2];           // 60036: channel 2, channel 1 powered
    std::uint8_t channelOk[2];           // 60038
};

// The gear and brake panel's indicator values and lamps (96760..96806).
struct GearPanelLampArea {
    static constexpr std::size_t kOffset = LndGearInputs::kOffset;

    double accumulatorPressure;     // 96760
    double brakePressure[2];        // 96768, left and right
    std::uint8_t reserved96784[2];
    std::uint8_t lamp96786;         // 96786
    std::uint8_t groundDiscrete;    // 96787, by the undercarriage
    std::uint8_t gear[3][2];        // 96788: nose, left, right: UNLK, down
    std::uint8_t autoBrake[3][2];   // 96794: LO, MED, MAX: decel, on
    std::uint8_t reserved96800[2];
    std::uint8_t brakesHot;         // 96802
    std::uint8_t brakeFan;          // 96803
    std::uint8_t reserved96804;
    std::uint8_t gearDownIc;        // 96805
    std::uint8_t gearUpIc;          // 96806
};

// Nose-wheel steering bytes (98680, 98681). While the push-back runs the
// ground power cannot be connected.
struct SteeringStatusArea {
    static constexpr std::size_t kOffset = 98680;
    std::uint8_t nwsNotActive;
    std::uint8_t pushBackActive;
};

// Fields that the undercarriage and the landing-gear model read or write
// besides their areas.
namespace undercarriage_fields {
inline constexpr std::size_t kHeightAboveTerrainField = terrain_out::kHeightAboveTerrain;
inline constexpr std::size_t kPitch = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.pitch);
inline constexpr std::size_t kRoll = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.roll);
inline constexpr std::size_t kHeadingDeg =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.headingDeg);
inline constexpr std::size_t kRollDeg =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.rollDeg);
inline constexpr std::size_t kSinkRate =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.velocityDown);
inline constexpr std::size_t kForwardSpeed = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.u);
inline constexpr std::size_t kLateralSpeed = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.v);
inline constexpr std::size_t kForwardAcceleration =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.uDot);
inline constexpr std::size_t kYawRate = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.r);
inline constexpr std::size_t kMass = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.totalMass);
inline constexpr std::size_t kBodyYawRate = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, r);
inline constexpr std::size_t kGroundSpeed =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, groundSpeed);
inline constexpr std::size_t kRecordGroundSpeed =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.groundSpeed);
inline constexpr std::size_t kOutsideAirTemperature = AirDataArea::kStaticTemperatureC;
inline constexpr std::size_t kOnGroundBytes[3] = {GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, nose),
                                                  GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain),
                                                  GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain)};
inline constexpr std::size_t kGenericLeverDown = 49129, kGenericLeverUp = 49130;
inline constexpr std::size_t kNoseWheelAngle = 49136;  // double, degrees
inline constexpr std::size_t kGearDownIc = 96805, kGearUpIc = 96806;
inline constexpr std::size_t kNarrowGearDownIc = 169093, kNarrowGearUpIc = 169094;
inline constexpr std::size_t kKeyboardFlag = GenericBlock::kKeyFlag1;  // byte: tiller from the keyboard
inline constexpr std::size_t kParkBrakeLever = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);
inline constexpr std::size_t kAntiSkidSwitch = LndGearOutputs::kOffset + offsetof(LndGearOutputs, secondSwitch[0]);
inline constexpr std::size_t kBrakeFanSwitch = LndGearOutputs::kOffset + offsetof(LndGearOutputs, keys[7]);
inline constexpr std::size_t kTugAttached = 99456;  // byte: the push-back tug attached
// Initial condition "1.0 on a ground reposition": the gear down (value above
// 0) or up; its valid byte is cleared once no reposition is in progress.
inline constexpr std::size_t kGearIcValid =
    GenericBlock::InitialConditionValidOffset( GenericBlock::InitialConditionRecord(GenericBlock::kIcGroundReposition));
inline constexpr std::size_t kGearIcValue =
    GenericBlock::InitialConditionValueOffset( GenericBlock::InitialConditionRecord(GenericBlock::kIcGroundReposition));
static_assert(kGearIcValid == 2441 && kGearIcValue == 2448);
// Wheel numbers of the struts' slots: nose 8, 9; left 0, 1, 4, 5; right 2, 3, 6, 7.
inline constexpr int kWheelNumbers[3][4] = {{8, 9, 8, 9}, {0, 1, 4, 5}, {2, 3, 6, 7}};
// The brake and steering control unit's outputs (bytes).
inline constexpr std::size_t kBscuParkBrake = 49177;
inline constexpr std::size_t kBscuAntiSkidFault = 49178;
inline constexpr std::size_t kBscuAutoBrakeMode = 49180;
// Set only by the autobrake reset: 0, 1 and 4 (OFF).
inline constexpr std::size_t kBscuAutoBrakeCommand = 49176;  // byte
inline constexpr std::size_t kBscuAutoBrakeFlag = 49179;     // byte
inline constexpr std::size_t kBscuAutoBrakeState = 49184;    // int32
// Landing-gear interface unit 1 healthy (byte), as the GPWS reads it with its
// other inputs. The landing gear does not write it: its reader sees the zero
// of a normal start.
inline constexpr std::size_t kLgciu1HealthyInput = 49147;
// byte: the landing-gear doors not closed. The warning computer and the WHEEL
// page read it; nothing writes it.
inline constexpr std::size_t kGearDoorsNotClosed = 98552;
// The on-ground bytes by the names of their other readers: the nose gear's
// (the engines, the doors, the situation files) and the left main gear's
// (the ground-power logic, the autoflight, the APU, the doors).
inline constexpr std::size_t kOnGroundSaved = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, nose);
inline constexpr std::size_t kOnGround = 49109;
// The push-back active byte, which keeps the ground power off (byte).
inline constexpr std::size_t kGroundPowerBlocked = 98681;
}  // namespace undercarriage_fields

namespace gear_forces_layout {
static_assert(sizeof(WheelBlockRecord) == 24 && sizeof(WheelBlockArea) == 240);
static_assert(sizeof(LandingGearOutputArea::discretes[0]) == lgciu_discrete::kCount);
static_assert(WheelBlockArea::kOffset + sizeof(WheelBlockArea) <= 49108);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, nwsFault) == 59567);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, bothMainsOnGround) == 59568);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, doorIndication) == 59772);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, gearIndication) == 59796);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, upLock) == 59820);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, zero59864) == 59864);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes) == 59868);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, tyreLow) == 59884);
static_assert(sizeof(LandingGearOutputArea::WheelRecord) == 12);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, wheel) == 59888);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, altnAccuLow) == 60008);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, autoBrakeSelected) == 60020);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, autoBrakePageMode) == 60028);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, wheelStateCode) == 60032);
static_assert(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, channelOk) == 60038);
static_assert(LandingGearOutputArea::kOffset + sizeof(LandingGearOutputArea) == 60040);
static_assert(GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, lamp96786) == 96786);
static_assert(GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, autoBrake) == 96794);
static_assert(GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, brakesHot) == 96802);
static_assert(GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, gearUpIc) == 96806);
static_assert(SteeringStatusArea::kOffset + sizeof(SteeringStatusArea) == 98682);

using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kGearForcesArea + member; }
static_assert(sizeof(GearForcesArea) == kGearForcesAreaEnd - kGearForcesArea);
static_assert(At(offsetof(GearForcesArea, forceZ)) == 48768);
static_assert(At(offsetof(GearForcesArea, rollingMoment)) == 48776);
static_assert(At(offsetof(GearForcesArea, yawingMoment)) == 48792);
static_assert(sizeof(GearExtensionArea) == 48);
static_assert(GearExtensionArea::kOffset == 48800);
static_assert(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg[1]) == 48816);
static_assert(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg[2].positionCode) == 48840);
static_assert(GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain) == undercarriage_fields::kOnGround);
static_assert(undercarriage_fields::kOnGroundSaved == 49108 &&
              undercarriage_fields::kGroundPowerBlocked ==
                  SteeringStatusArea::kOffset + offsetof(SteeringStatusArea, pushBackActive));
static_assert(GearOnGroundArea::kOffset + sizeof(GearOnGroundArea) <= kPneumaticArea);
static_assert(GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain) == 49110);
}  // namespace gear_forces_layout
