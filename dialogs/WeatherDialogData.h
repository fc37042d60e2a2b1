#pragma once
// The weather dialog's record: the weather when it opened and the changes it
// marks, which its opener applies after OK.
#include <cstdint>

class EnvironmentModel;
class AircraftModel;

struct WeatherDialogData {
    EnvironmentModel* environment = nullptr;
    AircraftModel* aircraftModel = nullptr;
    void* block = nullptr;
    void* fmc = nullptr;  // may be null
    bool factorChanged = false;
    double windFactor = 0.0;  // block +98288 at opening
    double newWindFactor = 0.0;
    bool fixedDirectionRequested = false;
    double vectorDirection = 0.0;  // degrees, where the wind blows to (the map's arrow)
    bool surfaceWindChanged = false;
    std::int32_t surfaceSpeed = 0;          // knots, 0 to 50
    std::int32_t surfaceFromDirection = 0;  // degrees, where the wind blows from, 0 to 360
    double windSpeed = 0.0;      // block +98272, m/s
    double windDirection = 0.0;  // block +98280, degrees, where the wind blows from
    bool windModelRequested = false;
    bool fixedAtOpening = false;
};
