// Written by the equations of motion (KTP0001_02_Eqm, QuatEqm) and the pilot model.
#pragma once
// The motion of the aircraft as the equations of motion publish it in the
// generic block: the 400-byte flight-model record at 42608, the quaternion-
// model area 43008..43431 and the geographic position 43432..43535; the load
// factor lies apart at 98496 (FlightModelOutputArea::kLoadFactor).
//
// Angles in radians unless degrees are named; body axes x forward, y right,
// z down; earth axes north, east, down.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "GeogPosOutput.h"

// The 400-byte record. The free body keeps a private one of the same layout,
// which also fills the fields marked "free body".
struct FlightModelRecord {
    double altitude;           // 0, m
    double trueAirspeed;       // 8, m/s
    double flightPath;         // 16, gamma
    double pitch;              // 24, theta
    double roll;               // 32, phi
    double heading;            // 40, psi
    double headingDeg;         // 48
    double pitchDeg;           // 56
    double rollDeg;            // 64
    double alpha;              // 72
    double beta;               // 80
    double velocityNorth;      // 88, m/s
    double velocityEast;       // 96
    double velocityDown;       // 104, positive descending
    double accelerationDown;   // 112, m/s2
    double sensedNz;           // 120, g (free body: aerodynamic z force / weight)
    std::uint8_t flag128;      // 128, 0
    std::uint8_t flag129;      // 129, 0
    std::uint8_t reserved130[6];
    double stabiliserTrimDemand;  // 136
    double throttleTrimValue;     // 144
    double u, v, w;               // 152, m/s
    double uDot, vDot, wDot;      // 176, m/s2
    double ax, ay, az;            // 200, (forces + weight) / mass
    double p, q, r;               // 224, rad/s
    double pDot, qDot, rDot;      // 248, rad/s2
    double zero272[4];            // 272, 0 (free body: total forces x, y, z)
    double reserved304[6];        // 304 (free body: u, v, w dots and p, q, r dots again)
    double trueAirspeedKnots;     // 352
    double totalMass;             // 360, kg
    double weight;                // 368, N
    std::int32_t stateWord;       // 376
    std::uint8_t reserved380[4];
    double zero384;               // 384 (free body: heading in degrees)
    double groundSpeed;           // 392, m/s
};
static_assert(sizeof(FlightModelRecord) == 400);

struct FlightModelOutputArea {
    static constexpr std::size_t kOffset = GenericBlock::kFlightModelOutputArea;
    // The load factor, lift / weight (double), written apart from the area.
    static constexpr std::size_t kLoadFactor = 98496;

    FlightModelRecord record;      // 42608
    double rollRate;               // 43008, Euler-angle rates
    double headingRate;            // 43016
    double pitchRate;              // 43024
    double roll;                   // 43032
    double heading;                // 43040, 0..2 pi
    double pitch;                  // 43048
    double cosPitch, cosRoll, cosHeading;  // 43056
    double sinPitch, sinRoll, sinHeading;  // 43080
    double pitchDeg, rollDeg, headingDeg;  // 43104
    double pitchRateDeg, rollRateDeg, headingRateDeg;  // 43128
    double pDot, qDot, rDot;       // 43152
    double p, q, r;                // 43176
    double u, v, w;                // 43200, over the ground
    double uDot, vDot, wDot;       // 43224
    double velocityNorth, velocityEast, velocityDown;  // 43248
    double accelNorth, accelEast, accelDown;           // 43272
    double ax, ay, az;             // 43296
    std::uint8_t trimming;         // 43320
    std::uint8_t reserved43321[7];
    double stabiliserTrimDemand;   // 43328
    std::uint8_t throttleTrim;     // 43336, read by the engines and the throttle box
    std::uint8_t reserved43337[7];
    double throttleTrimValue;      // 43344
    double groundSpeed;            // 43352
    double northVelocity;          // 43360
    double eastVelocity;           // 43368
    double trueAirspeed;           // 43376, 0..1000
    double alpha;                  // 43384, -1..1
    double alphaDot;               // 43392
    double beta;                   // 43400
    double betaDot;                // 43408
    double flightPath;             // 43416
    double altitude;               // 43424, -2000..30000
    GeogPosOutput position;        // 43432
};

// The fields that readers outside the flight model take most (doubles): the
// record's true airspeed, heading, velocities and mass, and the quaternion
// area's attitude, true airspeed, altitude and position.
namespace flight_model_out {
inline constexpr std::size_t kPubTrueAirspeed = 42616;  // m/s
inline constexpr std::size_t kPubHeading = 42656;       // degrees
inline constexpr std::size_t kVelocityNorth = 42696;    // m/s
inline constexpr std::size_t kVelocityEast = 42704;     // m/s
inline constexpr std::size_t kTotalMass = 42968;        // kg
inline constexpr std::size_t kSinPitch = 43080;
inline constexpr std::size_t kPitchDeg = 43104;
inline constexpr std::size_t kRollDeg = 43112;
inline constexpr std::size_t kHeadingDeg = 43120;
inline constexpr std::size_t kTrueAirspeed = 43376;     // m/s
inline constexpr std::size_t kAltitude = 43424;         // m
inline constexpr std::size_t kLongitude = 43472;        // degrees east
inline constexpr std::size_t kLatitude = 43520;         // degrees north
// The zero-fuel mass a request (initial-condition record 14) is held to, kg:
// the base mass the equations of motion take.
inline constexpr double kLowestBaseMass = 30000.0;
inline constexpr double kHighestBaseMass = 200000.0;
// The highest latitude, north or south, at which the position model moves the
// aircraft, degrees: at a pole it leaves the published position as it was.
inline constexpr double kHighestLatitude = 89.999;
// An altitude (kAltitude) that moves farther than this in one step is a
// placing of the aircraft (a reset, a reposition, a start position), not a
// flight, m: its readers take the new place as given.
inline constexpr double kPlacingStep = 30.0;
}  // namespace flight_model_out

// Values of the state word (record.stateWord, 42984).
enum EqmStateWord : std::int32_t {
    kEqmStarting = 0,
    kEqmRunning = 1,
    kEqmTrimLift = 2,
    kEqmTrimCm = 3,
    kEqmTrimThrust = 4,
    kEqmTrimComplete = 5,
    kEqmResetToGround = 6,
};

namespace flight_model_layout {
using namespace GenericBlock;
using namespace flight_model_out;
using A = FlightModelOutputArea;
constexpr std::size_t At(std::size_t member) { return kFlightModelOutputArea + member; }
constexpr std::size_t Rec(std::size_t member) { return kFlightModelOutputArea + member; }
static_assert(sizeof(A) == kFlightModelOutputAreaEnd - kFlightModelOutputArea);
static_assert(Rec(offsetof(FlightModelRecord, trueAirspeed)) == kPubTrueAirspeed);
static_assert(Rec(offsetof(FlightModelRecord, headingDeg)) == kPubHeading);
static_assert(Rec(offsetof(FlightModelRecord, velocityNorth)) == kVelocityNorth);
static_assert(Rec(offsetof(FlightModelRecord, velocityEast)) == kVelocityEast);
static_assert(Rec(offsetof(FlightModelRecord, velocityDown)) == 42712);
static_assert(Rec(offsetof(FlightModelRecord, sensedNz)) == 42728);
static_assert(Rec(offsetof(FlightModelRecord, flag128)) == 42736);
static_assert(Rec(offsetof(FlightModelRecord, stabiliserTrimDemand)) == 42744);
static_assert(Rec(offsetof(FlightModelRecord, u)) == 42760);
static_assert(Rec(offsetof(FlightModelRecord, uDot)) == 42784);
static_assert(Rec(offsetof(FlightModelRecord, ax)) == 42808);
static_assert(Rec(offsetof(FlightModelRecord, p)) == 42832);
static_assert(Rec(offsetof(FlightModelRecord, pDot)) == 42856);
static_assert(Rec(offsetof(FlightModelRecord, zero272)) == 42880);
static_assert(Rec(offsetof(FlightModelRecord, reserved304)) == 42912);
static_assert(Rec(offsetof(FlightModelRecord, trueAirspeedKnots)) == 42960);
static_assert(Rec(offsetof(FlightModelRecord, totalMass)) == kTotalMass);
static_assert(Rec(offsetof(FlightModelRecord, weight)) == 42976);
static_assert(Rec(offsetof(FlightModelRecord, stateWord)) == 42984);
static_assert(Rec(offsetof(FlightModelRecord, zero384)) == 42992);
static_assert(Rec(offsetof(FlightModelRecord, groundSpeed)) == 43000);
static_assert(At(offsetof(A, rollRate)) == 43008 && At(sizeof(FlightModelRecord)) == 43008);
static_assert(At(offsetof(A, pitch)) == 43048);
static_assert(At(offsetof(A, cosPitch)) == 43056);
static_assert(At(offsetof(A, sinPitch)) == 43080 && At(offsetof(A, sinPitch)) == kSinPitch);
static_assert(At(offsetof(A, pitchDeg)) == kPitchDeg && At(offsetof(A, rollDeg)) == kRollDeg);
static_assert(At(offsetof(A, headingDeg)) == kHeadingDeg);
static_assert(At(offsetof(A, pitchRateDeg)) == 43128);
static_assert(At(offsetof(A, pDot)) == 43152 && At(offsetof(A, p)) == 43176);
static_assert(At(offsetof(A, u)) == 43200 && At(offsetof(A, uDot)) == 43224);
static_assert(At(offsetof(A, velocityNorth)) == 43248 && At(offsetof(A, accelNorth)) == 43272);
static_assert(At(offsetof(A, ax)) == 43296);
static_assert(At(offsetof(A, trimming)) == 43320);
static_assert(At(offsetof(A, stabiliserTrimDemand)) == 43328);
static_assert(At(offsetof(A, throttleTrim)) == 43336);
static_assert(At(offsetof(A, throttleTrimValue)) == 43344);
static_assert(At(offsetof(A, groundSpeed)) == 43352);
static_assert(At(offsetof(A, northVelocity)) == 43360 && At(offsetof(A, eastVelocity)) == 43368);
static_assert(At(offsetof(A, trueAirspeed)) == kTrueAirspeed);
static_assert(At(offsetof(A, alpha)) == 43384 && At(offsetof(A, betaDot)) == 43408);
static_assert(At(offsetof(A, flightPath)) == 43416);
static_assert(At(offsetof(A, altitude)) == kAltitude);
static_assert(At(offsetof(A, position)) == 43432 && sizeof(GeogPosOutput) == 104 &&
              At(offsetof(A, position)) + sizeof(GeogPosOutput) == kFlightModelOutputAreaEnd);
static_assert(At(offsetof(A, position) + offsetof(GeogPosOutput, longitude)) == kLongitude);
static_assert(At(offsetof(A, position) + offsetof(GeogPosOutput, latitude)) == kLatitude);
static_assert(At(offsetof(A, position) + offsetof(GeogPosOutput, altitude)) == 43528);
}  // namespace flight_model_layout
