// Written by CDualFmc, CPerformanceManager and the MCDU pages (one flight plan's record, in-process only).
#pragma once
// The flight-management data of one flight plan: the plain record through
// which the MCDU pages, the route manager, the performance manager, the
// scratch-pad messages and the flight-management object exchange what the
// crew enters and what the flight management computes. No behaviour of its
// own; one side writes a field, the others read it, on the simulation thread.
// The flight-management object owns one for the active and one for the
// secondary plan, each followed by its RoutePerfData.
//
// Units are metres, metres per second and kilograms unless a field says
// otherwise. The fields follow in a fixed order, group by group; the inner
// layout of the work records that only one page or one route-manager function
// reads and writes belongs to that owner.
#include <cstddef>
#include <cstdint>

#include "FmsInputBlock.h"
#include "NavGeogFcns.h"
#include "WayPointRecord.h"

class LogFileClass;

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
    std::int32_t PlaceId;  // the waypoint the step is placed from
    // What the STEP ALTS page shows of the line.
    char Place[10];     // the place waypoint's ident, or "PD<n>" with a distance
    char LevelText[6];  // "FL%03d"
    std::uint8_t HasPlace;
    std::uint8_t HasLevel;
    std::uint8_t HasOffset;
    std::uint8_t ShowTime;
    std::uint8_t Valid;
    std::uint8_t StepDown;  // the level is below the one before
};

// The STEP ALTS page's state beside its lines: the rows that show entry
// boxes, the maximum step level (ft) and the optimum step.
struct StepAltsState {
    std::uint8_t Boxes[4];
    double MaxStepLevel;
    double FinalStepAltitude;  // m
    std::uint8_t OptimumPending;
    std::uint8_t OptimumAvailable;
    double OptimumFuel;  // t
    std::int32_t OptimumTime;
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

// The required time of arrival of the RTA page: one waypoint of the plan
// (by unique id), the time (calendar seconds, UTC) with its kind and the
// estimated take-off time of the preflight.
struct RtaData {
    std::uint8_t RtaSet;      // a waypoint is chosen
    std::uint8_t RtaTimeSet;  // a time is entered
    std::uint8_t EttSet;
    std::int32_t RtaTime;
    std::int32_t EttTime;
    std::int32_t WaypointEta;  // refreshed while the page is shown
    std::int32_t WaypointId;   // -1 none
    char RtaText[10];          // "%c%02d:%02d:%02d"
    char EttText[10];
    char WaypointIdent[10];
    std::int32_t Kind;  // 2 at, 3 at or before, 4 at or after
};

// The LRU test that a CFDS system page files for the DEBUG page.
struct CfdsTestRequest {
    char SystemName[19];
    std::int32_t SystemCode;
    std::int32_t RequestWord;  // 1, 3 or 4 by page
};

// One data-base match of the WAYPOINT and NAVAID look-up pages.
struct DataBaseMatch {
    char Ident[25];
    char Class[4];
    double Frequency;  // MHz or kHz
    std::int32_t Elevation;
    std::int32_t FigureOfMerit;
    double Latitude;
    double Longitude;
};

// The entries and results of the data-base look-up pages.
struct DataBasePageData {
    TextEntry RouteCoRte;
    TextEntry RouteFromTo;
    TextEntry RunwayIdent;
    double RunwayLatitude, RunwayLongitude;
    double RunwayHeading;  // degrees
    double RunwayLength;   // ft
    char RunwayIls[5];
    TextEntry WaypointIdent;
    std::int32_t WaypointCount;
    DataBaseMatch Waypoints[4];
    TextEntry NavaidIdent;
    std::int32_t NavaidCount;
    std::int32_t NavaidShown;
    DataBaseMatch Navaids[4];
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

// An alternate airport.
struct AlternateAirport {
    char Ident[10];
    std::int32_t Index;
    double Latitude;
    double Longitude;
    double Elevation;  // m
    // What the ALTERNATE page works out from the destination.
    std::uint8_t Selection;  // 0 for the chosen record
    std::int32_t Track;      // degrees true at the destination
    std::int32_t Distance;   // NM
    double Extra;            // kg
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
    std::uint8_t Exists;   // an alternate is entered
    std::uint8_t Enabled;  // the alternate was made the destination
    std::uint8_t Cleared;  // set when the alternate is cleared
    char SecondText[5];
    // The ALTERNATE page's state: the destination and alternate it works
    // with, the chosen record and the one before, the page state (1 no
    // alternate, 2 inserted, 3 chosen, not inserted) and the listed count.
    char DestinationIdent[5];
    char ShownIdent[5];
    std::int32_t PreviousIndex;
    std::int32_t SelectedIndex;
    std::int32_t SelectedRecordIndex;
    AlternateAirport Backup;
    std::int32_t BackupIndex;
    std::int32_t PageState;
    std::int32_t Count;
    std::uint8_t Initialised;
};

// A new destination entered on the MCDU, pending until applied or cleared.
struct RouteRevision {
    char Ident[5];
    std::int32_t AirportIndex;
    std::int32_t Slot;
    std::int32_t SecondSlot;
    std::int32_t WaypointId;  // the route manager's answer to the discontinuity inserted before it
    std::int32_t DistanceNm;  // whole NM from the present position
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
    double LastFuelOnBoard;  // kg, at the last sequencing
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


// One wind entry of the CLB, CRZ or DES wind table.
struct WindEntry {
    double Direction;  // degrees
    double Speed;
    double Level;
    char Text[7];
    std::uint8_t FlagE;  // the entry is in use
    std::uint8_t FlagP;
};

// An ILS set: the active one and the pending one have this layout.
struct IlsTuning {
    std::int32_t IlsMInd;  // data-base index word
    std::uint8_t IlsSet;
    std::uint8_t IlsManual;
    char IlsIdent[10];
    std::int32_t IlsPageWord;  // written by the departure page
    double IlsFrequency;       // MHz
    std::int32_t IlsTInd;
    std::int32_t IlsLInd;
    std::uint16_t IlsCourse;  // degrees
};

// A RAD NAV receiver entry: VOR 1, VOR 2, ADF 1, ADF 2.
struct NavaidEntry {
    std::uint8_t Set;
    std::uint8_t Manual;
    char Ident[10];
    std::int32_t DataBaseIndex;
    double Frequency;  // MHz or kHz as the receiver
    std::uint16_t Course;  // degrees
};

// Entries of a performance page (doubles with set flags), laid out by that page.
struct PageEntryRecord {
    double Value[8];
    std::uint8_t Set[8];
};

// A climb prediction of the CLB page: the speed it was made for, the
// distance to the PRED TO level and the time over it; 0, 0 for none.
struct ClimbPrediction {
    double Speed;     // m/s
    double Distance;  // m
    std::int32_t Time;  // UTC s
};

// Work fields of a page or of a route-manager function, laid out by its owner.
struct PageWorkRecord {
    std::int32_t Word[8];
    char Text[4][25];
    std::uint8_t Flag[8];
};

// The constant-Mach cruise segment of the vertical revision page: its Mach
// number, start and end waypoints, each with its set flag.
struct ConstantMachSegment {
    double Mach;
    std::uint8_t MachSet;
    char StartName[10];
    std::uint8_t StartSet;
    char EndName[10];
    std::uint8_t EndSet;
    std::uint8_t Applied;  // the segment has been laid on the plan's waypoints
};

// A speed-limit entry of the vertical revision page.
struct SpeedLimitEntry {
    std::uint8_t Set;
    double Speed;     // m/s
    double Altitude;  // m
};

// A route-manager status record of the CFDS FMGS page.
struct RouteStatusRecord {
    std::uint8_t Flag;
    std::int32_t First;
    std::int32_t Second;
};

// The top-of-climb prediction values of the performance manager.
struct TopOfClimbRecord {
    double Values[6];
};

// The descent monitor of the performance manager.
struct DescentMonitorRecord {
    double Rate;       // m/s, filtered vertical-deviation rate
    double Deviation;  // m, filtered vertical deviation from the descent profile, positive above
    std::uint8_t Valid;
};

// A navigation-display record of the PROG and FIX INFO pages (48 bytes).
struct DisplayRecord {
    std::uint8_t Number;
    std::uint8_t Valid;
    std::uint8_t Data[46];
};
static_assert(sizeof(DisplayRecord) == 48);

// The procedure selections of the arrival (kind 0) and departure (kind 1)
// pages, and the names the plan holds for each inserted procedure; kind 2 is
// defined but unused. Entries in the order runway, via, procedure,
// transition (kind codes 0, 3, 1, 4).
struct ProcedureSelectionEntry {
    std::int32_t KindCode;
    std::uint8_t Temporary;  // chosen on the page, not yet inserted
    std::uint8_t Selected;   // inserted into the flight plan
    char Name[8];
};
struct ProcedureSelectionRecord {
    ProcedureSelectionEntry Entries[4];
};
struct ProcedureListRecord {
    char Names[4][27];  // runway, via, procedure, transition
};
struct ProcedureSelectionArea {
    ProcedureSelectionRecord Selection[3];
    ProcedureListRecord Lists[3];
};

// The last lat/long crossing entry: its first field, the step in degrees
// and the count of the last successful creation.
struct CrossingWaypointEntry {
    char Text[5];
    std::int32_t Step;
    std::int32_t Count;
};

// What the COST INDEX field holds (a company route's may reach it; the MCDU's
// entry takes 1 to 899).
inline constexpr std::int32_t kMaxCostIndex = 999;

struct FmcSharedData {
    // ---- Page state and go-around altitudes ---------------------------------------------
    std::int32_t LastPageId[2];  // page last shown on each side
    double GaThrRedAlt;          // m; reset value kDefaultAltitude
    double GaAccAlt;
    double GaEoAccAlt;
    std::uint8_t GaThrRedAltSet;  // entered by the crew (shown large)
    std::uint8_t GaAccAltSet;
    std::uint8_t GaEoAccAltSet;

    // ---- Approach entries (APPR page) -----------------------------------------------------
    std::uint8_t Config3;
    char QnhText[7];
    std::uint8_t QnhSet;
    std::int32_t QnhValue;
    std::uint8_t ApproachTempSet;
    std::int32_t ApproachTemp;  // degrees C
    std::uint8_t MagWindSet;
    double LandingWindDirection;  // degrees
    double LandingWindSpeed;
    double Mda;
    double Dh;

    // ---- Climb, cruise and descent page entries ---------------------------------------------
    PageEntryRecord DesPageEntries;
    std::int32_t CrzPageSpeed;
    std::uint8_t CrzSelectedSpeedSet;
    std::int32_t CrzSelectedSpeed;  // kt
    std::uint8_t ClbDerateSet;
    std::uint8_t ClbDerate;
    std::uint8_t ClbSelectedSpeedSet;
    std::int32_t ClbSelectedSpeed;  // kt
    PageEntryRecord ClbPageEntries;
    // The climb predictions to the PRED TO level: MANAGED, SELECTED, EXPEDITE.
    ClimbPrediction ClimbPredictions[3];
    double ClimbPredToAltitude;    // m
    double DescentPredToAltitude;  // m
    double SelectedDescentSpeed;   // m/s, for the FMS; 0 when none
    std::uint8_t DescentPreselectionSet;
    double DescentPreselection;  // m/s

    // ---- Take-off entries (TO page) -----------------------------------------------------------
    std::uint8_t V1Set;
    std::int32_t V1;  // kt
    std::uint8_t VrSet;
    std::int32_t Vr;
    std::uint8_t V2Set;
    std::int32_t V2;
    std::uint8_t FlexTempSet;
    std::int32_t FlexTemp;  // degrees C
    std::uint8_t EoAccAltSet;
    std::uint8_t ThrRedAltSet;
    std::uint8_t AccAltSet;
    double ThrRedAlt;  // m; reset value kDefaultAltitude
    double AccAlt;
    double EoAccAlt;
    std::uint8_t AccAltReached;  // cruise-level mark of the performance manager
    std::int32_t TakeOffFlaps;
    char TakeOffFlapsText[2][10];
    std::uint8_t TakeOffFlapsSet;  // clear: the FMS announces configuration 1
    std::uint8_t TakeOffThsSet;

    // ---- Type I scratch-pad messages, one per side --------------------------------------------
    TypeOneMessageEntry TypeOneMessage[2];

    // ---- INIT A entries -----------------------------------------------------------------------
    TextEntry CoRoute;
    TextEntry FromTo;  // Valid: the destination is set
    TextEntry AltnCoRoute;
    TextEntry Altn;
    TextEntry FlightNumber;
    IntEntry CostIndex;  // 0 to kMaxCostIndex
    DoubleEntry RefLatitude;  // degrees
    DoubleEntry RefLongitude;
    IntEntry Tropo;  // ft
    TextEntry CruiseFlightLevelText;
    IntEntry CruiseTemp;  // degrees C
    std::uint8_t IrsInitState0;
    std::uint8_t IrsAlignOnRef;
    std::uint8_t IrsInitState1[2];
    double IrsAlignLatitude;  // degrees
    double IrsAlignLongitude;
    std::uint8_t AlignIrsRequest;
    std::uint8_t IrsAlignSent;
    double CruiseAltitude;  // m
    double CruiseTempValue;
    std::uint8_t OriginDestinationValid;
    char Origin[5];
    char Destination[5];
    std::int32_t OriginIndex;
    std::int32_t DestinationIndex;
    double OriginDestinationDistance;
    std::int32_t RouteOctant;
    double OriginElevation;
    double DestinationElevation;
    char CheckedDestination[5];
    char CheckedOrigin[5];
    PageWorkRecord CompanyRouteWork;
    std::int32_t PlannedTakeOffTime;  // calendar seconds; 0 none
    std::int32_t RouteLogging;        // non-zero: the route managers write their route logs

    // ---- INIT B entries (values in tonnes, as the pages parse them) ----------------------------
    PageWorkRecord Init2Work;
    DoubleEntry Zfw;    // t
    DoubleEntry ZfwCg;  // % MAC
    DoubleEntry BlockFuel;  // t
    PageWorkRecord Init2Work2;

    // ---- Direct-to, lists and revision slots ------------------------------------------------------
    std::int32_t DirToWork[2];
    std::uint8_t DirToActive;
    std::uint8_t DirToState;
    char DirToText[25];
    PageWorkRecord PageLists;
    FixInfoRecord FixInfo[2];  // the FIX INFO searches of each side
    std::int32_t ListSelection;
    std::int32_t RevisionSlot;
    std::int32_t VerticalRevisionSlot;
    SlotTableEntry SlotTable[250];

    // ---- Procedures, arrival and winds -------------------------------------------------------------
    ProcedureSelectionArea ProcedureSelection;
    std::uint8_t DepartureExist;
    char DepartureTexts[4][7];  // runway, second text, third text, transition
    ApproachTextEntry ApproachTexts[3];  // approach runway, via, STAR
    std::int32_t ApproachWord;  // 1 asks for the approach deceleration point
    std::int32_t ArrivalTemporaryState;
    std::int32_t ApproachTypeU;
    std::int32_t ApproachTypeS;
    std::uint8_t ArrivalExist;
    char ArrivalTexts[5][7];  // runway, STAR, SID, transition, via
    WindEntry Winds[4][5];    // CLB, CRZ, DES, HISTORY
    std::int32_t WindCount[4];
    std::int32_t WindHistoryState;
    std::int32_t WindRequest;
    std::uint8_t AirwaysPending;

    // ---- Radio navigation ------------------------------------------------------------------------------
    std::int32_t RadNavSelected[2];
    NavaidEntry RadNav[4];  // VOR 1, VOR 2, ADF 1, ADF 2
    IlsTuning Ils;
    IlsTuning PendingIls;
    PageWorkRecord AirwaysEntries;

    // ---- Vertical revision, speed limits and steps -----------------------------------------------------
    ConstantMachSegment ConstantMach;
    SpeedLimitEntry SpeedLimitEntries[2];  // climb, descent
    StepAltsState StepAlts;
    StepEntry Steps[5];

    // ---- Crossing, revision, new destination, alternate -------------------------------------------------
    CrossingWaypointEntry CrossingWaypoints;
    RouteRevision Revision;  // the pending route revision and new destination
    std::uint8_t NewDestinationInserted;
    std::uint8_t RouteChanged;
    AlternateData Alternate;
    EquiTimePointData EquiTimePoint;
    RtaData Rta;
    std::uint8_t OffsetActive;
    OffsetData Offset;
    // The lateral-revision pages' own state: a temporary plan is shown, the
    // pending offset replaced an active one (its text in Offset.PreviousText),
    // and the AIRWAYS rows (VIA, TO).
    std::uint8_t TemporaryPlan;
    std::uint8_t OffsetSaved;
    TextEntry AirwayRows[5][2];
    std::uint8_t ArrivalResetFlag[2];  // per side: a new destination was inserted

    // ---- Navigation accuracy (PROG page) ---------------------------------------------------------------
    std::int32_t AccuracyWord;
    double Rnp;  // NM
    double Epe;  // NM
    std::uint8_t RnpEntered;
    char AccuracyText[5];  // "HIGH" or "LOW"
    RouteStatusRecord RouteStatusRecords[6];
    std::uint8_t TypeTwoRequest[2][2];  // per side: TIME TO EXIT, TOO STEEP PATH

    // ---- Route summary (written by the route manager on each pass) --------------------------------------
    std::uint8_t DiscontinuityAfterTo;
    std::uint8_t StepSequenced;
    std::uint8_t TransAltEntered;
    std::uint8_t TransLevelEntered;
    double TimeToWaypoint;      // s
    double TransitionAltitude;  // m, departure
    double TransitionLevel;     // m, arrival
    double RouteCycleValue;
    double TotalRouteDistance;  // m
    std::int32_t ToWaypointIndex;
    // Sequencing work of the route manager.
    PlanSummary Sections;
    std::int32_t ToUniqueId;       // TO waypoint at the last sequencing
    double LastPassTotalDistance;  // m
    double PerformanceValues[2];   // copied into the sequenced-waypoint log
    SequencedWayPointLog Log;
    std::int32_t SequencedIds[2];

    // ---- Performance results (written by the performance manager) ----------------------------------------
    SequencePerfRequest PerfUpdateWatch;
    std::uint8_t PredictionsInvalid;
    std::int32_t PerfPhaseWords[2];
    double DestinationEfob;  // kg
    double CharacteristicSpeeds[3][3];
    double WeightSpeeds[3];
    double ThrRedAccAltInUse[2];
    double Vapp;    // -1.0 without a landing weight
    double VlsApp;  // -1.0 without a landing weight
    double ApproachSpeeds[2];
    std::uint8_t VappEntered;
    SpeedLimitData SpeedLimits;
    double FuelOnBoard;  // kg
    double FuelOnBoardAtStart;
    double TaxiFuel;
    double TripFuel;
    double TripTime;
    double RouteReserve;
    double RouteReservePercent;
    double Efob;
    double EfobWork;
    double RequiredEfob;
    FuelTimeEntry AlternateFuel;
    FuelTimeEntry ExtraFuel;
    double BlockFuelValue;  // kg, as entered
    FuelTimeEntry FinalFuel;
    double BlockFuelComputed;
    double HoldExitFuel;  // kg; -2.0 when there is no extra fuel
    std::int32_t HoldExitTime;
    // The fuel planning's words: the predicted flight time (HHMM, from the
    // first waypoint's time to the destination's ETA), the planning state,
    // then its index, count, failures and passes.
    static constexpr int kPlanningTripTime = 0;
    static constexpr int kPlanningState = 1;
    std::int32_t FuelPlanningWords[6];
    // The trip time of the planning words as the pages show it (HHMM): 0 for
    // a word that is no such time.
    int PlanningTripTime() const {
        const std::int32_t word = FuelPlanningWords[kPlanningTripTime];
        return word >= 0 && word <= 9999 ? static_cast<int>(word) : 0;
    }
    std::uint8_t PerfLockout;  // fuel planning in progress: the route manager does no pass
    std::uint8_t RouteReserveEntered;
    double ZeroFuelWeight;    // kg, in use
    double ZeroFuelWeightCg;  // % MAC
    double TakeOffWeight;
    double LandingWeight;
    double GrossWeight;
    std::uint8_t GrossWeightValid;
    double GrossWeightCg;  // % MAC
    std::uint8_t GrossWeightCgValid;
    DescentMonitorRecord DescentMonitor;
    double ClimbSpeedTargets[3];  // TAS, Mach, CAS
    double CruiseSpeedTargets[3];
    double DescentSpeedTargets[3];
    TopOfClimbRecord TopOfClimb;
    double DescentPredictionWork[2];
    float DescentIntercept[2];  // longitude, latitude; -181.0, -91.0 when none
    double GreenDot[3];         // VTAS (m/s), Mach, VCAS (m/s)

    // ---- FMS input copy ------------------------------------------------------------------------------------
    FmsInputBlock FmsInput;
    double PresentPositionCourse;  // degrees, course of the present-position record

    // ---- Interface flags -------------------------------------------------------------------------------------
    std::uint8_t AtNextWaypoint;  // the passage test of this frame sequenced
    std::uint8_t ClearSet[2];
    std::uint8_t PageResult[2];
    std::uint8_t TodSequenced;
    std::uint8_t DecelSequenced;
    std::uint8_t ListScroll[2];
    LogFileClass* LogFile;
    char* HelpText;
    std::uint8_t EndRunwaySequenced;
    std::uint8_t IlsInterceptSequenced;
    void* Owner;
    std::uint8_t NearToWaypoint;  // within 5000 m of the TO waypoint
    std::uint8_t PredictionRequest;
    std::uint8_t RouteDiscontinuity;
    char ScratchPadCopy[25];
    PageWorkRecord PreFlightWork;
    double SteeringCourse;     // degrees
    double SteeringDeviation;  // degrees
    // The hold flags, state, circuits and pattern of the route manager, with
    // the IRS track it takes.
    HoldSteeringData Hold;
    double DirectToFixCourse;  // degrees, the course the direct-to-fix turn starts on
    char* StatusText;  // MCDU message buffer: 500 characters, then a pending byte; null when none
    double PoweredTime;  // s of powered FMC steps
    char TakeOffDataText[16];
    double TakeOffDataValue;
    std::uint8_t TakeOffDataValid;
    std::uint8_t SubsystemFlags[2];
    std::uint8_t SecondaryCopyValid;
    std::uint8_t DestinationUpdated;  // a new destination was applied: recompute the fuel predictions
    std::uint8_t PlanRestored;
    std::int32_t CrzFlEntryState;
    DisplayRecord DisplayRecords[24];

    // ---- MCDU side state -------------------------------------------------------------------------------------
    std::int32_t SequenceCount;
    std::uint8_t McduPowered[2];  // supplied for more than 0.5 s
    std::uint8_t NarrowBodyFit;
    std::uint8_t WideBodyFit;
    std::uint8_t OtherFit;
    std::int32_t McduSubsystem[3];
    std::int32_t CfdsWords[2];
    std::int32_t ScratchPadState[2];
    std::uint8_t ClrEntry[2];
    std::uint8_t PageResetRequest[2][4];  // per side: byte 0 asks the manager to reset its pages

    // ---- Data, monitor, report and maintenance pages -----------------------------------------------
    std::int32_t SelectedIrs;  // IRS page: 0 L, 1 R, 2 C
    CfdsTestRequest TestRequest;
    DataBasePageData DataBasePages;

    // 1500 ft (at 0.3048000000012192 m to the foot): the reset value of the
    // six take-off and go-around altitudes.
    static constexpr double kDefaultAltitude = 457.2000000018288;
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
