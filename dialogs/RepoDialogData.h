#pragma once
// The reposition dialog's record: what the main dialog hands it (zeroed,
// then filled) and the result the dialog writes back.
#include <cstdint>
#include <functional>

class AircraftModel;
class CDualFmc;
class SimManager;

struct RepoResult {
    double Altitude = 0.0;  // feet for the air resets, metres for the T/C and the T/D
    double Speed = 0.0;     // knots
    double Heading = 0.0;   // degrees
    double EntryLatitude = 0.0;
    double EntryLongitude = 0.0;
    std::uint8_t PositionEntered = 0;
    std::uint8_t TodRequested = 0;
    std::uint8_t TocRequested = 0;
    std::uint8_t GroundRequested = 0;
    std::uint8_t ApproachRequested = 0;  // the approach reset: the approach phase is entered
    std::uint8_t SpeedSelected = 0;      // the reset's own speed, not the plan's: the FCU speed is selected
    char WaypointIdent[10] = {};  // the cruise waypoint of a T/C reposition
};

struct RepoDialogData {
    AircraftModel* Models = nullptr;
    SimManager* Sim = nullptr;
    void* Block = nullptr;
    std::uint8_t TakeOffAvailable = 0;
    std::uint8_t TocAvailable = 0;
    std::uint8_t TodAvailable = 0;
    double Longitude = 0.0;
    double Latitude = 0.0;
    double Altitude = 0.0;  // m
    double Heading = 0.0;
    double GroundAltitude = 0.0;  // terrain + 4 m
    double Mass = 0.0;            // kg
    double Speed = 0.0;           // m/s
    std::int32_t FmgsPhase = 0;
    std::int32_t EcamPhase = 0;
    std::int32_t GeneralPhase = 0;
    RepoResult Result;
    CDualFmc* Fmc = nullptr;
    int WaypointCount = 0;
    // Run when a choice is confirmed, before the reposition is handed to the
    // simulator manager: the opener's recovery from a crash, which neither
    // the opening nor a Cancel may make.
    std::function<void()> Confirmed;
};
