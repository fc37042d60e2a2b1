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
#include <cstdint>

#include "FmsInputBlock.h"
#include "NavGeogFcns.h"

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
// the ETP computation, with its place in the plan.
struct EtpReference {
    std::uint8_t Set;
    char Ident[10];
    double Longitude;
    double Latitude;
    std::int32_t Slot;
    std::int32_t WaypointId;
    std::uint8_t Passed;
};

struct EquiTimePointData {
    EtpReference Reference[2];
    std::uint8_t ReferenceIsAirport;
    std::uint8_t RemovedByEdit;  // the ETP waypoint was deleted by an edit
    std::uint8_t Exists;
    std::int32_t WaypointId;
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

// The sequenced-waypoint bookkeeping of the route manager.
struct SequencingRecord {
    std::int32_t LogIndex;  // next record of the sequenced-waypoint log, 0..249
    std::int32_t SequencedCount;
};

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
    SequencingRecord SequencingWork;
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
    std::uint8_t HoldFlags[3];        // in hold, exit requested, exit now
    double IrsTrack;
    double Track;        // 0..360
    double TrackSecond;  // 0..360
    char* StatusText;    // MCDU message buffer: 500 characters, then a pending byte; null when none

    FixInfoRecord FixInfo[2];

    std::int32_t SequenceCount;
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
