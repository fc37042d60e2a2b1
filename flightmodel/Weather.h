#pragma once
// The weather: sea-level pressure and temperature from a small climatological
// model (latitude, longitude, local hour, month), an upper wind growing with
// altitude and the instructor's surface wind, blended by the height above the
// terrain. Published in the weather outputs of the generic block.
//
// Wind directions are in degrees and give where the wind blows FROM, as the
// displays show them; inside, angles go through radians. The published
// components are the velocity of the air: north = -cos(from) x speed,
// east = -sin(from) x speed, down = 0 (a wind from 270 blows towards east).
#include <memory>
#include <cstdint>
#include <ctime>

class EngineeringFilter;
class Table;

// The record of the weather queries (40 bytes).
struct WeatherRecord {
    double seaLevelPressure;     // Pa
    double seaLevelTemperature;  // K
    double unused;               // not written
    double windSpeed;            // m/s, times the wind factor
    double windDirection;        // deg, from
};
static_assert(sizeof(WeatherRecord) == 40);

class Weather {
public:
    explicit Weather(void* block);
    ~Weather();
    Weather(const Weather&) = delete;
    Weather& operator=(const Weather&) = delete;

    // The per-cycle update; the environment model runs it on four steps of 16.
    void Iterate();

    // The blended wind (first) or the upper wind (second) and the sea-level
    // conditions of the model at a point; advance the filters as a step does.
    void GetWeatherAt(double latitude, double longitude, double altitude, WeatherRecord* out);
    void GetWeatherAt2(double latitude, double longitude, double altitude, WeatherRecord* out);
    // The model's sea-level values at a point, before filtering.
    double GetPressureAt(double latitude, double longitude);
    double GetTemperatureAt(double latitude, double longitude);

    void SetStandardAtmosphere() { standardDay_ = 1; }
    void ClearStandardAtmosphere() { standardDay_ = 0; }
    void SetWindFactor(double factor);
    void SetFixedWindDirection(double direction, bool on);
    bool IsFixedWindDirection() const { return fixedDirectionFlag_ != 0; }
    void SetSurfaceWind(double direction, double speed);
    void GetSurfaceWind(double& direction, double& speed) const;
    void SetSeaLevelPressure(double pressure);
    void SetSeaLevelTemperature(double temperature);
    void SetUpperWind(double direction, double speed);

    static void RegisterRevisions();

    // Takes the clock values from the given universal time (seconds since
    // 1970) instead of the wall clock; the first sea-level computation takes
    // them from the wall clock when nobody did before.
    void TakeClockValues(std::time_t utc);

    // State, for the instructor pages and the tests.
    double GetWindSpeed() const { return windSpeed_; }
    double GetWindDirection() const { return windDirection_; }
    double GetBlend() const { return blend_; }
    double GetUpperWindSpeed() const { return upperWindSpeed_; }
    double GetUpperWindDirection() const { return upperWindDirection_; }
    double GetStrengthRamp() const { return strengthRamp_; }
    double GetFilterTimeStep() const { return filterTimeStep_; }
    double GetModelTemperature() const { return seaLevelTemperature_; }
    double GetModelPressure() const { return seaLevelPressure_; }
    double GetFilteredTemperature() const { return filteredTemperature_; }
    double GetFilteredPressure() const { return filteredPressure_; }
    double GetFixedWindDirection() const { return fixedDirection_; }
    double GetClockHour() const { return clockHour_; }
    double GetClockMinute() const { return clockMinute_; }
    double GetClockDay() const { return clockDay_; }
    double GetClockSecond() const { return clockSecond_; }

private:
    void SeaLevel(double latitude, double longitude);
    void PublishSeaLevel();
    void ComputeWind(double latitude, double longitude, double altitude);
    void PublishWind();
    double WindFactor() const;

    double windSpeed_ = 0.0;
    double windDirection_ = 0.0;
    double surfaceSpeedCopy_ = 0.0;
    double surfaceDirectionCopy_ = 0.0;
    double blend_ = 0.0;
    double fixedDirection_ = 0.0;
    double strengthRamp_ = 0.0;
    double upperWindSpeed_ = 0.0;
    double upperWindDirection_ = 0.0;
    double filterTimeStep_ = 0.01;
    std::uint8_t standardDay_ = 0;
    double seaLevelTemperature_ = 288.15;
    double seaLevelPressure_ = 101325.0;
    double filteredTemperature_ = 288.15;
    double filteredPressure_ = 101325.0;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    double altitude_ = 0.0;
    double setSurfaceSpeed_ = 0.0;
    double setSurfaceDirection_ = 0.0;
    double scaledSurfaceSpeed_ = 0.0;
    double surfaceDirectionInUse_ = 0.0;
    double surfaceSpeedInUse_ = 0.0;
    void* block_;
    double clockHour_ = 0.0;
    double clockMinute_ = 0.0;
    double clockDay_ = 0.0;
    double clockSecond_ = 0.0;
    std::uint8_t timeTaken_ = 0;
    std::unique_ptr<EngineeringFilter> temperatureFilter_;
    std::unique_ptr<EngineeringFilter> pressureFilter_;
    std::unique_ptr<EngineeringFilter> directionFilter_;
    std::unique_ptr<EngineeringFilter> heightFilter_;
    std::uint8_t fixedDirectionFlag_ = 0;
    std::unique_ptr<Table> latLonTable_;
    std::unique_ptr<Table> toTable_;
    std::unique_ptr<Table> lonVarTable_;
    std::unique_ptr<Table> windVarTable_;
};
