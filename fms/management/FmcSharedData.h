#pragma once
// The flight-management data of one flight plan: the plain record through
// which the MCDU pages, the route manager and the performance manager of a
// plan exchange what the crew enters and what the flight management computes.
// No behaviour of its own; one side writes a field, the others read it, on
// the simulation thread. The flight-management object owns one for the
// active and one for the secondary plan, each followed by its RoutePerfData.
//
// This record holds the fields the flight-plan engine and the performance
// manager use so far, in the order of the full record; units are metres,
// metres per second and kilograms unless a field says otherwise.
#include <cstddef>
#include <cstdint>

#include "FmsInputBlock.h"
#include "NavGeogFcns.h"
#include "WayPointRecord.h"

// A crew entry: Valid and Changed are set together by the page that takes it.
struct TextEntry {
    std::uint8_t Valid;
    std::uint8_t Changed;
    char Text[25];
};

struct IntEntry {
    std::uint8_t Valid;
    std::uint8_t Changed;
    std::int32_t Value;
};

struct DoubleEntry {
    std::uint8_t Valid;
    std::uint8_t Changed;
    double Value;
};

struct FuelTimeEntry {
    double Fuel;  // kg
    std::uint8_t FuelEntered;
    std::int32_t Time;  // HHMM
    std::uint8_t TimeEntered;
};

// One Type I scratch-pad message of an MCDU side.
struct TypeOneMessageEntry {
    std::int32_t Colour;
    std::uint8_t Pending;
    char Text[27];
};

// One F-PLN slot record; the route manager empties it (-1) with the plan.
struct SlotTableEntry {
    std::int32_t Word;
    std::int32_t Spare[3];
};

struct ApproachTextEntry {
    std::uint8_t Set;
    char Text[15];
};

// A step line: the step altitude, its kind and the step waypoint's unique id.
struct StepEntry {
    double Altitude;
    double Distance;
    std::uint8_t Flags;  // 1 climb, 2 descent
    std::int32_t WaypointId;
};

// An equi-time-point reference (two per plan): the airport or waypoint of
// the ETP computation, with its place in the plan and what the ETP page shows.
struct EtpReference {
    std::uint8_t Set;
    char Ident[10];
    double Longitude;
    double Latitude;
    double Distance;  // m from the present position; -1.0 when not set
    double Bearing;   // degrees true from the present position; -1.0 when not set
    std::int32_t Eta;   // seconds since midnight, kept when the reference is passed
    std::int32_t Time;  // s from the present position
    std::int32_t Slot;
    std::int32_t WaypointId;
    std::uint8_t Passed;
    double DistanceFromEtp;  // m
    double BearingFromEtp;   // degrees true
    std::int32_t EtaViaEtp;  // seconds since midnight
};

struct EquiTimePointData {
    EtpReference Reference[2];
    std::uint8_t ReferenceIsAirport;
    std::uint8_t RemovedByEdit;  // the ETP waypoint was deleted by an edit
    std::uint8_t Exists;
    std::int32_t WaypointId;
    std::int32_t Time;  // seconds since midnight, halfway between the references
    LonLat Position;
    double Distance;  // m from the present position; 0 without an ETP
    double Bearing;   // degrees true from the present position; -1.0 without an ETP
    std::int32_t Eta;
    double EstimatedDistance;  // m
    double DistanceAfter;      // m from the ETP to the next waypoint
    char NextIdent[10];
    std::uint8_t Inhibit;        // set: no recomputation at the end of a leg-update pass
    std::uint8_t RecomputeWanted;  // clear: recomputed at every pass end
};

// Lateral offset, written by the lateral-revision page.
struct OffsetData {
    std::uint8_t Entered;
    char Text[4];
    char PreviousText[4];
    double Value;  // m, positive left of the route, negative right
};

// The FIX INFO searches of one MCDU page. States: 0 nothing asked, 1
// requested (written by the page), 2 searching, 3 found, 4 failed, 5 ended.
struct FixInfoRadial {
    std::int32_t State;
    double Value;  // degrees, the radial asked
    LonLat Position;
    double WalkedDistance;  // m, from the leg's start waypoint
    std::int32_t LegId;     // unique id of the leg's start waypoint
};

struct FixInfoRecord {
    double RefLatitude;
    double RefLongitude;
    std::int32_t AbeamState;
    LonLat AbeamPosition;
    double AbeamDistance;  // m, from the abeam point to the leg's start waypoint
    std::int32_t AbeamStartId;
    std::int32_t AbeamEndId;
    FixInfoRadial Radial[3];
};

// Slots of the plan's sections, written by the route manager every frame
// (72 bytes: each absent flag is followed by three bytes of the 0xFF fill).
#pragma pack(push, 1)
struct PlanSectionRange {
    std::uint8_t Absent;
    std::uint8_t Fill[3];
    std::int32_t First;
    std::int32_t Last;
};
struct PlanSummary {
    PlanSectionRange Sid;
    PlanSectionRange Star;
    PlanSectionRange Alternate;
    PlanSectionRange MissedApproach;
    PlanSectionRange EnRoute;
    PlanSectionRange Destination;
};
#pragma pack(pop)
static_assert(sizeof(PlanSummary) == 72);

// One entry of the wind table: D, S, F values, a text and two flags.
struct WindEntry {
    double D;
    double S;
    double F;
    char T[7];
    std::uint8_t E;
    std::uint8_t P;
};

// An ILS as the approach pages keep it.
struct IlsRecord {
    std::int32_t Index;
    std::int32_t LocIndex;
    std::int32_t MarkerIndex;
    std::int16_t Course;
    double Frequency;
    char Ident[6];
    std::uint8_t Set;
    std::uint8_t Manual;
};

// One procedure selection of the departure or arrival page.
struct ProcedureSelection {
    char Runway[10];
    char Sid[10];
    char Star[10];
    char Via[10];
    char Transition[10];
    std::uint8_t Exists;
};

// An alternate airport.
struct AlternateAirport {
    char Ident[10];
    std::int32_t Index;
    double Latitude;
    double Longitude;
    double Elevation;  // m
};

// The alternate data of the plan.
struct AlternateData {
    AlternateAirport Selected;
    AlternateAirport List[7];
    double FuelDisplay;          // tonnes
    std::int32_t TimeSeconds;
    std::uint8_t RouteFlags[2];  // both set: a route revision keeps the alternate route
    std::int32_t IndexA;
    std::int32_t IndexB;
    char NameA[5];
    char NameB[5];
    std::uint8_t Set;
    std::int32_t Kind;
    std::int32_t CounterA;
    std::int32_t CounterB;
    double Value;
};

// A new destination entered on the MCDU, pending until applied or cleared.
struct RouteRevision {
    char Ident[5];
    std::int32_t AirportIndex;
    std::int32_t Slot;
    std::int32_t SecondSlot;
    std::int32_t WaypointId;
    double Latitude;
    double Longitude;
    double Elevation;
    std::uint8_t Applied;
    std::uint8_t Pending;
};

// Speed limits of climb and descent (the performance manager's defaults:
// 250 kt below 10,000 ft).
struct SpeedLimitData {
    double ClimbSpeed;     // m/s
    double ClimbAltitude;  // m
    double DescentSpeed;
    double DescentAltitude;
};

// One record of the sequenced-waypoint log.
struct SequencedWayPointRecord {
    char Ident[10];
    char Time[7];
    double Cas;       // m/s
    double Altitude;  // m
    double PerformanceValue1;
    double AlongTrackWind;  // m/s
    double TrueAirspeed;    // m/s
    double Temperature;
    double Course;  // degrees
    double PerformanceValue2;
};

struct SequencedWayPointLog {
    SequencedWayPointRecord Records[250];
    std::int32_t Index;  // next record, 0..249; the last one is overwritten from 249 on
    std::int32_t Count;
    waypoint To;  // core block of the last sequenced waypoint
    char LastTime[7];
    double LastAltitude;
    double LastTemperature;
    double LastWindDirection;
    double LastWindSpeed;
    double LastValue1;
    double LastValue2;
};

// The request for new predictions after a sequencing.
struct SequencePerfRequest {
    std::uint8_t Active;
    std::int32_t Frames;
    std::uint8_t Request;
};

// The hold data: written by the flight-plan engine, read by the lateral
// steering, the displays and the MCDU. The first 96 bytes, down to the course
// target, are what GetHoldSteeringData copies.
struct HoldSteeringData {
    std::uint8_t InHold;
    std::uint8_t ExitRequested;
    std::uint8_t ExitNow;
    std::uint8_t Spare;
    std::uint8_t TurnLeft;
    std::int32_t Circuit;  // -1 at the start, +1 at each turn outbound over the fix
    std::int32_t Unused;
    double Fix[3];          // longitude, latitude, spare
    double OutboundEnd[3];  // R1: longitude, latitude, spare
    std::int32_t State;
    double InboundCourse;   // degrees
    double OutboundCourse;  // degrees
    double CourseTarget;    // degrees
    // Written by the route frame.
    double TrackReceived;
    double Track;    // 0..360
    double Heading;  // 0..360
};
static_assert(offsetof(HoldSteeringData, TrackReceived) == 96);

struct FmcSharedData {
    // INIT A entries.
    TextEntry FromTo;  // Valid: the destination is set
    TextEntry FlightNumber;
    IntEntry CostIndex;
    TextEntry CruiseFlightLevelText;
    double CruiseAltitude;  // m
    char Origin[5];
    char Destination[5];
    std::int32_t OriginIndex;
    std::int32_t DestinationIndex;
    double OriginElevation;
    double DestinationElevation;
    std::int32_t PlannedTakeOffTime;  // calendar seconds; 0 none
    std::int32_t RouteLogging;        // non-zero: the route managers write their route logs

    // Revision slots and the F-PLN slot records.
    std::int32_t RevisionSlot;
    SlotTableEntry SlotTable[250];

    // Procedures.
    ApproachTextEntry ApproachTexts[3];  // approach runway, via, STAR

    // Steps.
    StepEntry Steps[5];

    // Alternate, equi-time point, lateral offset.
    EquiTimePointData EquiTimePoint;
    std::uint8_t OffsetActive;
    OffsetData Offset;

    // Route summary written by the route manager.
    std::uint8_t DiscontinuityAfterTo;
    double TotalRouteDistance;
    PlanSummary Sections;
    std::int32_t ToUniqueId;  // TO waypoint at the last sequencing

    // Performance results.
    double FuelOnBoard;
    double LandingWeight;
    FuelTimeEntry AlternateFuel;
    FuelTimeEntry ExtraFuel;
    double BlockFuelValue;
    double HoldExitFuel;  // kg; -2.0 when there is no extra fuel
    std::int32_t HoldExitTime;
    double GreenDot[3];  // VTAS (m/s), Mach, VCAS (m/s)
    double DirectToFixCourse;  // degrees, the course the direct-to-fix turn starts on

    TypeOneMessageEntry TypeOneMessage[2];

    // FMS input copy.
    FmsInputBlock FmsInput;
    double PresentPositionCourse;  // degrees, course of the present-position record

    // Interface flags.
    std::uint8_t RouteDiscontinuity;  // a discontinuity lies in the plan
    HoldSteeringData Hold;
    char* StatusText;    // MCDU message buffer: 500 characters, then a pending byte; null when none

    FixInfoRecord FixInfo[2];

    std::int32_t SequenceCount;
    std::uint8_t FuelPlanningRunning;  // set by the performance manager while its fuel planning runs

    // Entries saved with the plan: INIT, weights and fuel, winds, approach
    // and take-off data, procedures.
    std::uint8_t OriginDestinationEntered;
    std::uint8_t CruiseAltitudeEntered;
    std::uint8_t DestinationEntered;
    DoubleEntry CentreOfGravity;
    DoubleEntry ZeroFuelWeight;
    DoubleEntry BlockFuel;
    double CentreOfGravityNow;
    double FuelNow;
    double GrossWeightNow;
    double TripFuel;
    double ReserveFuel;
    double TaxiFuel;
    double AlternateFuelValue;
    double FinalFuel;
    double FurtherFuel;
    double DestinationFuelOnBoard;  // predicted at the destination
    std::int32_t WindEntryValues[3];  // climb, cruise, descent
    WindEntry Winds[3][4];
    char QnhText[10];
    std::int32_t QnhValue;
    std::int32_t ApproachTemperature;
    double LandingWindDirection;
    double LandingWindSpeed;
    double MinimumDescentAltitude;
    double DecisionHeight;
    std::uint8_t Config3;
    std::uint8_t TemperatureSet;
    std::uint8_t MagneticWindSet;
    std::uint8_t QnhSet;
    double ApproachVls;
    double ApproachVapp;
    std::int32_t V1;
    std::int32_t V2;  // kt
    std::int32_t Vr;
    std::int32_t FlexTemperature;
    double EngineOutAccelerationAltitude;
    double ThrustReductionAltitude;
    double AccelerationAltitude;
    std::uint8_t V1Entered;
    std::uint8_t V2Entered;
    std::uint8_t VrEntered;
    std::uint8_t FlexEntered;
    std::uint8_t EngineOutAccelerationEntered;
    std::uint8_t ThrustReductionEntered;
    std::uint8_t AccelerationEntered;
    IlsRecord Ils;
    IlsRecord IlsSecond;
    std::int32_t ApproachTypeS;
    std::int32_t ApproachTypeU;
    double GoAroundValue;
    ProcedureSelection Departure;
    ProcedureSelection Arrival;
    std::uint8_t PlanRestored;
    double OriginTransitionAltitude;       // m
    double DestinationTransitionAltitude;  // m

    // Alternate, route revision, speed limits and approach.
    AlternateData Alternate;
    RouteRevision Revision;
    std::uint8_t RouteChanged;
    SpeedLimitData SpeedLimits;
    std::int32_t ApproachWord;  // 1 asks for the approach deceleration point

    // Sequencing.
    std::uint8_t Passage;      // the passage test of this frame sequenced
    std::uint8_t Approaching;  // within 5000 m of the sequencing distance
    std::uint8_t TodSequenced;
    std::uint8_t ApproachDecelSequenced;
    std::uint8_t ArrivalRunwaySequenced;
    std::uint8_t LocSequenced;
    std::uint8_t StepDeleted;
    double LastPassTotalDistance;  // m
    double TimeToTo;               // s
    double PerformanceValues[2];   // copied into the sequenced-waypoint log
    SequencePerfRequest SequencePerf;
    SequencedWayPointLog Log;
};

// The companion record of a plan between its route manager and its
// performance manager.
struct RoutePerfData {
    std::int32_t RecomputeRequest;  // negative: the leg update clears the waypoints' changed flags
    double V2Speed;                 // m/s
    double ZeroFuelWeightCache;
    double BlockFuelCache;
    double DestinationEfob;
    double ThrRedAltInUse;
    double AccAltInUse;
    double IlsValue;  // m/s, approach speed for the ILS intercept point
    std::uint8_t ThrRedReached;
    std::uint8_t AccReached;
    std::uint8_t RepositionFlag;
    std::uint8_t RouteUpdated;  // set at the end of a leg-update pass
};
