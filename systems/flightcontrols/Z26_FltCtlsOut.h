#pragma once
// The flight-control data record: the one record through which the
// flight-control model, its computers, concentrators, surfaces, jacks and the
// THS actuator exchange their data, with the enumerations they share. The
// model holds it zero-filled and hands every part a pointer to it; nothing in
// it is saved with a situation. It lives inside the program only, so its
// layout is ours.
#include <cstdint>

#include "ServoCard.h"
#include "ServoJack.h"
#include "ControlLawRecords.h"

// Identifier of a computer; the wide body uses SEC 1, SEC 2, PRIM 1 to 3 and
// the BCM. Texts: Z26_FltCtls::ComputerIdText.
enum ComputerId : std::int32_t {
    kIdNone = 0,
    kIdElac1 = 1,
    kIdElac2 = 2,
    kIdSec1 = 3,
    kIdSec2 = 4,
    kIdSec3 = 5,
    kIdPrim1 = 6,
    kIdPrim2 = 7,
    kIdPrim3 = 8,
    kIdBcm = 9,
};

enum ComputerStatus : std::int32_t {
    kStatusNotPowered = 1,
    kStatusFailed = 2,
    kStatusReseting = 3,
    kStatusOperative = 4,
    kStatusSwitchedOff = 5,
};

// Phase of the pitch-law blending.
enum FlightPhase : std::int32_t {
    kPhaseGround = 0,
    kPhaseGroundToFlight = 1,
    kPhaseFlight = 2,
    kPhaseFlightToFlare = 3,
    kPhaseFlare = 4,
    kPhaseFlareToGround = 5,
    kPhaseAutopilot = 6,
};

// Law of one axis.
enum ControlLaw : std::int32_t {
    kLawDirect = 0,
    kLawAlternate = 1,
    kLawNormal = 2,
    kLawUnpowered = 3,
    kLawInvalid = 4,
    kLawOff = 5,
};

enum SystemMode : std::int32_t {
    kSystemDirect = 0,
    kSystemNormal = 2,
    kSystemAlt1 = 6,
    kSystemAlt2 = 7,
};

// Any other value sums both side sticks, as kPriorityBoth does.
enum SidestickPriority : std::int32_t {
    kPriorityLeft = 0,
    kPriorityRight = 1,
    kPriorityBoth = 3,
};

// Hydraulic letters; a computer keeps the lower-case letter while that system
// is not pressurised.
enum HydraulicSystem : char {
    kHydraulicGreen = 'G',
    kHydraulicBlue = 'B',
    kHydraulicYellow = 'Y',
};

// Flight-envelope protections available, in the order of the record.
enum ProtectionFlag : int {
    kProtectLoadFactor = 0,
    kProtectPitchAttitude,
    kProtectAoa,
    kProtectOverspeed,
    kProtectRollAttitude,
    kProtectLowSpeed,
    kProtectionCount,
};

// Reasons for a law reconfiguration, in the order of the record.
enum ReconfigurationFlag : int {
    kReconfigThsJam = 0,
    kReconfigThsPos,
    kReconfigOneElev,
    kReconfigSlatPos,
    kReconfigFlapPos,
    kReconfigAoaSingle,
    kReconfigBothEngines,
    kReconfigDualIr,
    kReconfigTwoAdr,
    kReconfigAdrDisagree,
    kReconfigLossOfSpoilers,
    kReconfigLossOfInnerAileron,
    kReconfigPedalPos,
    kReconfigTripleIr,
    kReconfigAllPrim,
    kReconfigDualElev,
    kReconfigurationCount,
};

// Index of a computer's record: PRIM 1 to 3, then SEC 1 and 2.
enum ComputerRecordIndex : int {
    kRecordPrim1 = 0,
    kRecordPrim2 = 1,
    kRecordPrim3 = 2,
    kRecordSec1 = 3,
    kRecordSec2 = 4,
    kComputerCount = 5,
};

// The twenty-seven jacks, in the order of the model's jack list and of the
// jack status records.
enum JackIndex : int {
    kJackElevL1 = 0, kJackElevL2, kJackElevR1, kJackElevR2,
    kJackAilLI1, kJackAilLI2, kJackAilLO1, kJackAilLO2,
    kJackAilRI1, kJackAilRI2, kJackAilRO1, kJackAilRO2,
    kJackRdr1B, kJackRdr2G, kJackRdr3Y,
    kJackSplrL1,  // then L2 to L6, R1 to R6
    kJackSplrR1 = kJackSplrL1 + 6,
};

// The nineteen surfaces, in the order of the model's surface list.
enum SurfaceIndex : int {
    kSurfaceElevatorLeft = 0, kSurfaceElevatorRight,
    kSurfaceAileronLeftInner, kSurfaceAileronLeftOuter, kSurfaceAileronRightInner, kSurfaceAileronRightOuter,
    kSurfaceRudder,
    kSurfaceSpoilerL1,  // then L2 to L6, R1 to R6
    kSurfaceSpoilerR1 = kSurfaceSpoilerL1 + 6,
    kSurfaceCount = kSurfaceSpoilerR1 + 6,
};

inline constexpr int kPrimCount = 3;
inline constexpr int kSecCount = 2;
inline constexpr int kJackCount = 27;
inline constexpr int kSpoilerCount = 12;  // left 1 to 6, then right 1 to 6
inline constexpr int kCharacteristicSpeedCount = 6;

// Surface positions (degrees) and availability, written by the surface movement.
struct SurfaceState {
    double rudder;
    double spoilers[kSpoilerCount];
    double elevators[2];  // left, right
    double ailerons[4];   // left inner, left outer, right inner, right outer
    std::uint8_t elevatorAvailable[2];
    std::uint8_t aileronAvailable[4];
    std::uint8_t spoilerAvailable[kSpoilerCount];
};

struct DeflectionLimit {
    double upper;
    double lower;
};

// Written once at build (Z26_FltCtls::SetDeflectionLimits), degrees.
struct DeflectionLimits {
    DeflectionLimit elevator;
    DeflectionLimit aileron;
    DeflectionLimit spoiler1;
    DeflectionLimit spoilers2To6[5];
    DeflectionLimit rollSpoiler;  // the upper value scales the computers' roll spoilers
    DeflectionLimit ths;
    DeflectionLimit rudder;
    DeflectionLimit rudderTrim;
    DeflectionLimit pitchStick;
    DeflectionLimit rollStick;
    DeflectionLimit pedal;
};

// Filled in PRIM 1's record from the cockpit and autopilot and copied whole
// into the other four every step.
struct CommonInputs {
    double autopilotPitch;
    double autopilotRoll;
    double autopilotYaw;
    double autopilotPitchUpper;
    double autopilotPitchLower;
    double pitchDeadBand;  // degrees of stick
    double rollDeadBand;
    double thirdAxis;
    std::uint8_t autopilotEngaged;
    std::uint8_t flapsUp;
};

// Gyro source B (pitch, roll, heading) and source A, each with its valid byte.
struct GyroInputs {
    double sourceB[3];
    std::uint8_t sourceBValid;
    double sourceA[3];
    std::uint8_t sourceAValid;
};

// One per PRIM and SEC.
struct ComputerRecord {
    // Wiring, power and status bytes.
    std::uint8_t panelSwitch0;        // guarded F/CTL panel switch; PRIMs only
    std::uint8_t failureMalfunction;
    std::uint8_t anyHydraulics;       // or the computer's on-ground discrete
    std::uint8_t pushButtonOn;
    std::uint8_t powered;
    std::uint8_t poweredAndOn;        // PRIMs only
    std::uint8_t onBattery;
    std::uint8_t gyroBEnable;
    std::uint8_t gyroAEnable;
    std::uint8_t fault;
    std::uint8_t hydraulicsTimer;     // a system pressurised within 30 s
    std::uint8_t rudderServoEngaged;
    std::uint8_t master;
    std::uint8_t groundTrimDone;      // PRIMs: THS at its ground position
    std::uint8_t travelLimitValid[2];
    double resetTimer;                // s
    double aileronDroop;              // degrees, negative down
    double rudderTravelLimit;         // degrees
    std::int32_t status;              // ComputerStatus
    CommonInputs common;
    // Inputs the computer copies each step.
    double pitchStick;                // degrees
    double rollStick;
    double pedal;
    double cockpitValue1;             // block 88560
    double cockpitValue2;             // block 88600
    double wheelSpeed;                // m/s
    std::uint8_t greenPressurised;
    std::uint8_t bluePressurised;
    std::uint8_t yellowPressurised;
    std::uint8_t anyPressurised;
    double greenPressure;
    double bluePressure;
    double yellowPressure;
    std::uint8_t engine1NotRunning;
    std::uint8_t engine2NotRunning;
    std::uint8_t ratDiscrete;         // block 59274
    std::uint8_t outboardAileronDiscrete;
    std::uint8_t takeOverPressed;
    std::uint8_t autopilotEngaged;
    std::uint32_t speedBrakeLever;
    std::uint8_t onGround;
    std::uint8_t gearDiscrete1;
    std::uint8_t gearDiscrete2;
    std::uint8_t noGearData;
    GyroInputs gyro;
    // Published at the end of an operative step.
    std::uint8_t masterCopy;
    std::uint8_t onGroundCopy;
    std::uint8_t alphaFloor;
    std::uint8_t aboveMaxSpeed;
    std::uint8_t autopilotEngagedCopy;
    std::uint8_t betaTargetOk;
    std::uint8_t betaTargetEngineOut;
    double betaTargetValue;           // degrees
    double pitchCommand;
    double rollCommand;
    double yawCommand;
    double overspeedProtectionSpeed;  // m/s, -1 when not protecting
    double characteristicValue;       // the characteristic-speed object's extra value
    double stallSpeed;                // m/s
    std::int32_t pitchLaw;            // ControlLaw
    std::int32_t rollLaw;
    std::int32_t yawLaw;
    // Manoeuvre load alleviation.
    std::uint8_t mlaArmed;
    std::uint8_t mlaActive;
    double mlaSpoiler;                // degrees
    double mlaAileron;
    double mlaElevator;
};

// THS channel of a PRIM, at the start of its servo area.
struct ThsBlock {
    std::uint8_t operative;
    std::uint8_t bothInhibit;
    std::uint8_t positiveInhibit;
    std::uint8_t negativeInhibit;
    double rate;  // degrees per second, positive moves the THS down
};

// Servo records of one PRIM, in the order of its cards, and the six
// characteristic speeds it publishes.
struct PrimServoArea {
    enum Record : int {
        kElevator1 = 0,
        kElevator2,
        kAileron1,
        kAileron2,
        kSpoiler1,
        kSpoiler2,
        kSpoiler3,
        kSpoiler4,
        kRudder,
        kRecordCount,
    };
    ThsBlock ths;
    ServoRecord records[kRecordCount];
    double speeds[kCharacteristicSpeedCount];  // m/s
};

// Servo records of one SEC and its rudder-trim output.
struct SecServoArea {
    enum Record : int {
        kElevator1 = 0,
        kElevator2,
        kAileron1,
        kAileron2,
        kAileron3,
        kSpoiler1,
        kSpoiler2,
        kRudder,
        kRecordCount,
    };
    ServoRecord records[kRecordCount];
    std::uint8_t rudderTrimValid;
    double rudderTrimRate;  // degrees per second
};

// Written by the active concentrator.
struct FcdcArea {
    std::uint8_t active;
    std::uint8_t captainGreenLight;
    std::uint8_t firstOfficerGreenLight;
    std::uint8_t captainRedLight;
    std::uint8_t firstOfficerRedLight;
    std::uint8_t leftSpoilersLost;
    std::uint8_t rightSpoilersLost;
    std::uint8_t allSpoilersLost;
    std::int32_t sidestickPriority;  // SidestickPriority
    std::uint8_t travelLimitValid[2];                // the master computer's
    std::uint8_t computerOperative[kComputerCount];  // PRIM 1 to 3, SEC 1, SEC 2
    std::uint8_t onGround;                           // 0 without its LGCIU
    std::uint8_t spare;
    std::uint8_t engineAvailable[2];                 // airborne, or the engine running
};

// The rudder trim unit's state.
struct PftuState {
    double rateInUse;        // degrees per second
    std::int32_t motorInUse;  // 0 motor 1, 1 motor 2, -1 none
    std::uint8_t motor1Available;
    std::uint8_t motor2Available;
};

// The backup control module's two servo records and its state.
struct BcmArea {
    ServoRecord servos[2];  // blue, yellow
    std::uint8_t blueAvailable;
    std::uint8_t yellowAvailable;
    std::uint8_t computersInControl;  // PRIM 1 or SEC 1 holds the rudder
    std::uint8_t heldByOther;         // PRIM 2 or 3 holds it
    std::uint8_t blueInUse;
    std::uint8_t yellowInUse;
    double yawDamper;  // degrees
    double pedalTerm;
    double command;
};

// Cockpit controls after gain and clamp, degrees.
struct CockpitControlState {
    double pitchStick;
    double rollStick;
    double pedal;           // with the rudder trim
    double rudderTrim;      // written by the rudder trim unit
    std::uint8_t manualPitchTrim;
    double thsAngle;        // written by the THS actuator
};

// The THS actuator's view of the three PRIM channels and what it applied.
struct ThsActuatorState {
    std::int32_t controllingComputer;  // ComputerId, -1 none
    std::uint8_t controlled;
    std::uint8_t powered;
    std::uint8_t available[kPrimCount];
    std::uint8_t bothInhibit[kPrimCount];
    std::uint8_t upTrimLocked;          // PRIM 1's positive inhibit
    std::uint8_t downTrimLocked;        // PRIM 1's negative inhibit
    double rate[kPrimCount];
    double bluePressure;
    double yellowPressure;
    double appliedRate;
    double manualTrimInput;
    StabTrimDebugData trimLaw;          // PRIM 1's auto-trim law
};

struct Z26_FltCtlsOut {
    SurfaceState surfaces;
    std::uint8_t anyHydraulics;  // from the concentrator
    DeflectionLimits limits;
    // Master copies: the master's id and the master PRIM's commands.
    std::int32_t masterId;
    double masterPitchCommand;
    double masterYawCommand;
    double masterLeftAileronCommand;
    double masterRightAileronCommand;
    std::int32_t reportedMaster;  // ComputerId, -1 none
    std::uint8_t greenPressurised;
    std::uint8_t bluePressurised;
    std::uint8_t yellowPressurised;
    ComputerRecord computers[kComputerCount];
    FcdcArea fcdc;
    PrimServoArea primServos[kPrimCount];
    SecServoArea secServos[kSecCount];
    JackStatusRecord jacks[kJackCount];
    CockpitControlState cockpit;
    std::int32_t pitchLaw;  // ControlLaw
    std::int32_t rollLaw;
    std::int32_t yawLaw;
    std::int32_t systemMode;  // SystemMode
    std::uint8_t reconfiguration[kReconfigurationCount];
    std::uint8_t anyReconfiguration;
    std::uint8_t protections[kProtectionCount];
    double elevatorFade;  // 0..1
    ThsActuatorState ths;
    PftuState pftu;
    BcmArea bcm;
};
