/*
 * Models sea-level temperature and pressure and a wind that blends from a set surface wind into a
 * computed upper wind. Each Iterate reads the aircraft position, runs SeaLevel and ComputeWind,
 * publishes after each, and only then applies a loaded situation. Tables give the values by
 * latitude and longitude, clock parts taken once vary them, and lag filters smooth them. The
 * queries for other places run the same two calculations, so they overwrite the current values and
 * advance the shared filters.
 */
#include "Weather.h"

#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "EngineeringFilter.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "Table.h"
#include "TerrainOut.h"
#include "WeatherOutputArea.h"
#include "FiniteField.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kStandardTemperature = 288.15;
constexpr double kStandardPressure = 101325.0;

// Latitude, 0 to 90 degrees.
constexpr double kLatitudeAxis[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
// Sea-level temperature, deg C, by absolute latitude.
constexpr double kToValues[] = {38, 35, 32, 28, 26, 15, 5, -2, -5, -10};
// Sea-level pressure ratio by signed latitude (southern latitudes take the first).
constexpr double kLatLonValues[] = {1.0028, 0.9965, 0.9955, 0.9925, 0.9885, 0.9857, 0.9757, 0.98573, 1.0056, 1.006};
// Longitude, -180 to 180 degrees in steps of 45.
constexpr double kLongitudeAxis[] = {-180, -135, -90, -45, 0, 45, 90, 135, 180};
// Temperature factor by longitude.
constexpr double kLonVarValues[] = {1.0004, 1.0002, 1.0001, 1.0, 1.0001, 1.0003, 1.101, 1.0, 1.0003};
// Upper wind direction (from), deg, by longitude.
constexpr double kWindVarValues[] = {100, 30, 45, 90, 120, 70, 90, 140, 100};

// Passes on a pointer and the length; the axis and value arrays have static storage, so the
// pointer stays valid.
template <std::size_t N>
TableArray Array(const double (&values)[N]) {
    return TableArray{values, static_cast<std::int32_t>(N)};
}

const FilterDefinition kFilterPrototype{EngineeringFilter::kLag, 10.0, 0.0, 0.1333};

std::unique_ptr<EngineeringFilter> MakeFilter(double preset) {
    auto f = std::make_unique<EngineeringFilter>(kFilterPrototype);
    // Without the preset the output would have to climb from the filter's own start state to a
    // plausible value.
    f->SetOutput(preset);
    return f;
}

// Brought once into 0..360.
double WrapOnce(double direction) {
    if (direction > 360.0) return direction - 360.0;
    if (direction < 0.0) return direction + 360.0;
    return direction;
}

// The shortest turn from a to b, -180..180 degrees.
double Turn(double from, double to) {
    // From 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it is 340, which
    // becomes -20.
    double d = std::fmod(to - from, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// The tests depend on their order, since each one relies on the hours already returned above it:
// hour 20 passes the first two and gives -7, hour 17 gives -5.
double HourTerm(int hour) {
    if (hour <= 2 || hour >= 22) return -9.0;
    if (hour <= 5) return -10.0;
    if (hour <= 8 || hour >= 18) return -7.0;
    if (hour <= 11 || hour >= 16) return -5.0;
    return 0.0;  // 12 to 15 h
}

// month 0 is January.
double MonthTerm(int month, double absLatitude) {
    const bool low = absLatitude <= 48.0;
    switch (month) {
        case 11: case 0: case 1: case 2: return low ? -1.0 : -8.0;
        case 3: case 4: return low ? -0.8 : -6.0;
        case 5: case 9: case 10: return low ? -0.5 : -5.0;
        default: return 2.0;  // July to September
    }
}

}  // namespace

void Weather::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Weather",
                        {"%Z% KT-P-0001-03 KT-P-0001-03-8003 Waether $Revision: 1.4 $ ",
                         "%Z% KT-P-0001-03 KT-P-0001-03-8003 Weather $Revision: 1.2 $ ",
                         "%Z% KT-P-0001-03 KT-P-0001-03-8003 LatLon $Revision: 1.2 $ ",
                         "%Z% KT-P-0001-03 KT-P-0001-03-8003 To $Revision: 1.1 $ "});
}

Weather::Weather(void* block) : block_(block) {
    timeTaken_ = 0;
    lonVarTable_.reset(new Table(Array(kLongitudeAxis), Array(kLonVarValues)));
    latLonTable_.reset(new Table(Array(kLatitudeAxis), Array(kLatLonValues)));
    toTable_.reset(new Table(Array(kLatitudeAxis), Array(kToValues)));
    windVarTable_.reset(new Table(Array(kLongitudeAxis), Array(kWindVarValues)));
    temperatureFilter_ = MakeFilter(kStandardTemperature);
    pressureFilter_ = MakeFilter(kStandardPressure);
    directionFilter_ = MakeFilter(0.0);
    heightFilter_ = MakeFilter(0.0);
    filterTimeStep_ = 0.01;
    standardDay_ = 0;
    fixedDirectionFlag_ = 0;
    fixedDirection_ = 0.0;
    setSurfaceSpeed_ = 0.0;
    setSurfaceDirection_ = 0.0;
}

Weather::~Weather() = default;

// Stores the parts of the time as numbers that SeaLevel and ComputeWind mix into their results.
// They stay fixed until the next call, so the weather does not drift with the clock.
void Weather::TakeClockValues(std::time_t utc) {
    std::tm t{};
    if (gmtime_r(&utc, &t)) {
        clockHour_ = t.tm_hour;
        clockMinute_ = t.tm_min;
        clockDay_ = t.tm_mday;
        clockSecond_ = t.tm_sec;
    } else {
        // Fixed stand-by numbers keep the formulas working if the time cannot be broken down.
        clockHour_ = 10.3542345;
        clockMinute_ = 15.4525345;
        clockDay_ = 23.3425466;
        clockSecond_ = 7.3425466;
    }
    // Also resets the wind factor in the block, so a factor set before the first SeaLevel call is
    // replaced by 0.5.
    if (block_) SetField<double>(block_, weather_out::kEnvSFactor, 0.5);
    timeTaken_ = 1;
}

// Without a block the factor is 0, and ComputeWind then gives no upper wind.
double Weather::WindFactor() const {
    // A factor that a situation file or another program left out of range
    // (or not a number) is taken within 0..1.
    return block_ ? Limit(0.0, GetField<double>(block_, weather_out::kEnvSFactor), 1.0) : 0.0;
}

void Weather::SeaLevel(double latitude, double longitude) {
    if (!timeTaken_) TakeClockValues(std::time(nullptr));
    latitude = Limit(-90.0, FiniteOr(latitude, 0.0), 90.0);
    longitude = FiniteOr(longitude, 0.0);
    const double absLatitude = std::fabs(latitude);
    const double t = toTable_->Lookup(absLatitude);
    const double k = lonVarTable_->Lookup(longitude);
    const double r = latLonTable_->Lookup(latitude);

    // Noon and July serve when there is no simulator time; they give an hour term of 0 and a month
    // term of 2.
    int hour = 12;
    int month = 6;
    if (block_) {
        const std::time_t local = GetField<std::int32_t>(block_, GenericBlock::kSimLocalTime);
        std::tm tm{};
        // gmtime_r applies no time zone, so the hour and month come out just as the stored count
        // holds them.
        if (gmtime_r(&local, &tm)) {
            hour = tm.tm_hour;
            month = tm.tm_mon;
        }
    }
    if (standardDay_) {
        seaLevelTemperature_ = kStandardTemperature;
        seaLevelPressure_ = kStandardPressure;
    } else {
        // At latitude 40 and longitude -45, hour 13 in July, with clock day 18 and minute 30: 26 *
        // 1.0 - 2 + 0 + 2 + 273.15 gives 299.15 K.
        seaLevelTemperature_ =
            t * k + (clockDay_ - clockMinute_) / 6.0 + HourTerm(hour) + MonthTerm(month, absLatitude) + 273.15;
        // With clock parts 10, 30, 18 and 2 the offset is 600 Pa; at latitude 40 the ratio 0.9885
        // adds 100159.8 Pa, which makes 100759.8 Pa.
        seaLevelPressure_ = 10.0 * (clockHour_ + clockMinute_ + clockDay_ + clockSecond_) + r * kStandardPressure;
    }
    filteredTemperature_ = temperatureFilter_->Filter(seaLevelTemperature_, filterTimeStep_);
    filteredPressure_ = pressureFilter_->Filter(seaLevelPressure_, filterTimeStep_);
}

void Weather::PublishSeaLevel() {
    if (!block_) return;
    WeatherOutputArea* out = GenericBlock::AreaAt<WeatherOutputArea>(block_);
    out->seaLevelTemperature = filteredTemperature_;
    // Only the published pressure is limited; the filter and the raw value may lie outside this
    // range.
    out->seaLevelPressure = Limit(97000.0, filteredPressure_, 103000.0);
}

void Weather::ComputeWind(double latitude, double longitude, double altitude) {
    latitude = Limit(-90.0, FiniteOr(latitude, 0.0), 90.0);
    longitude = FiniteOr(longitude, 0.0);
    altitude = FiniteOr(altitude, 0.0);

    double groundSpeed = 0.0;
    // Without a block the height falls back to the filter's own state, so the filter has nothing
    // new to follow.
    double height = heightFilter_->GetState();
    if (block_) {
        groundSpeed = GenericBlock::AreaAt<FlightModelOutputArea>(block_)->record.groundSpeed;
        height = FiniteOr(GenericBlock::AreaAt<TerrainOutputArea>(block_)->heightAboveTerrain, height);
    }
    // Equals the ground speed divided by 20, limited to 0..1: at 5 a quarter of the set surface
    // wind acts, and at standstill none.
    const double scale = Limit(0.0, 1.0 - (20.0 - groundSpeed) / 20.0, 1.0);
    scaledSurfaceSpeed_ = scale * setSurfaceSpeed_;
    surfaceDirectionInUse_ = setSurfaceDirection_;
    surfaceSpeedInUse_ = setSurfaceSpeed_;

    const double filteredHeight = heightFilter_->Filter(height, filterTimeStep_);
    // The surface wind counts fully up to a height of 500 and not at all from 1500 up; a height of
    // 900 gives 0.6.
    blend_ = Limit(0.0, (1500.0 - filteredHeight) / 1000.0, 1.0);

    const double v = (90.0 - std::fabs(latitude)) / 10.0;
    // At latitude 40, v is 5; with altitude 5500, clock day 15 and factor 0.5 the speed is 0.5 *
    // 40 * 0.5 = 10. The absolute value keeps it from turning negative at altitudes below zero.
    upperWindSpeed_ = std::fabs(altitude / 11000.0 * (20.0 + clockDay_ + v)) * WindFactor();
    windSpeed_ = (1.0 - blend_) * upperWindSpeed_ + blend_ * scaledSurfaceSpeed_;

    double target;
    if (fixedDirectionFlag_) {
        target = fixedDirection_;
        // Puts the filter step back to its full value, so a fixed direction is followed quickly
        // even while a loaded situation has slowed the filters.
        filterTimeStep_ = 0.01;
    } else {
        // At longitude -45 with v 5, clock second 30 and day 15 the target is 90 + 5 + 30 - 15 =
        // 110.
        target = Limit(0.0, windVarTable_->Lookup(longitude) + v + clockSecond_ - clockDay_, 360.0);
    }
    upperWindDirection_ = directionFilter_->Filter(target, filterTimeStep_);

    // Blended the short way round, so that 350 and 10 meet at 0, not at 180.
    windDirection_ = WrapOnce(upperWindDirection_ + blend_ * Turn(upperWindDirection_, surfaceDirectionInUse_));

    surfaceSpeedCopy_ = surfaceSpeedInUse_;
    surfaceDirectionCopy_ = surfaceDirectionInUse_;
}

void Weather::PublishWind() {
    if (!block_) return;
    const double speed = windSpeed_ * strengthRamp_;
    const double direction = windDirection_ * kRadiansPerDegree;
    WeatherOutputArea* out = GenericBlock::AreaAt<WeatherOutputArea>(block_);
    // Publishes the surface wind as it was set, not the part scaled by ground speed; the ramp
    // applies to it as well.
    out->surfaceWindSpeed = surfaceSpeedCopy_ * strengthRamp_;
    out->surfaceWindDirection = surfaceDirectionCopy_;
    // The air moves away from the direction it comes from.
    out->windNorth = -std::cos(direction) * speed;
    // A wind of 10 from 270 degrees gives 0 north and +10 east.
    out->windEast = -std::sin(direction) * speed;
    out->windDown = 0.0;
    out->windDirection = windDirection_;
    out->windSpeed = speed;
}

void Weather::Iterate() {
    if (block_) {
        const FlightModelOutputArea* fm = GenericBlock::AreaAt<FlightModelOutputArea>(block_);
        // A coordinate or altitude that is not a number leaves the last usable one in place.
        latitude_ = Limit(-90.0, FiniteOr(fm->position.latitude, latitude_), 90.0);
        longitude_ = FiniteOr(fm->position.longitude, longitude_);
        altitude_ = FiniteOr(fm->altitude, altitude_);
    }
    SeaLevel(latitude_, longitude_);
    PublishSeaLevel();
    ComputeWind(latitude_, longitude_, altitude_);
    PublishWind();
    // After a loaded situation the step grows back from 5e-6 to 0.01 in about 100000 calls, so the
    // model takes over from the imposed values very slowly.
    filterTimeStep_ = Limit(5e-6, filterTimeStep_ + 1e-7, 0.01);
    if (block_ && GetField<std::uint8_t>(block_, GenericBlock::kSituationLoaded)) {
        // A loaded situation imposes its values, held by almost stopped
        // filters, and its winds fade in again through the ramp.
        filterTimeStep_ = 5e-6;
        SetSeaLevelPressure(GetField<double>(block_, GenericBlock::kRequestedPO));
        SetSeaLevelTemperature(GetField<double>(block_, GenericBlock::kRequestedTO));
        SetUpperWind(GetField<double>(block_, GenericBlock::kRequestedWDir),
                     GetField<double>(block_, GenericBlock::kRequestedWSpd));
        SetSurfaceWind(GetField<double>(block_, GenericBlock::kRequestedSDir),
                       GetField<double>(block_, GenericBlock::kRequestedSSpd));
        strengthRamp_ = 0.0;
    }
    // Reaches full strength 1000 steps after a situation was loaded.
    strengthRamp_ = Limit(0.0, strengthRamp_ + 0.001, 1.0);
}

// Returns the unfiltered sea-level values of the place asked for. The blend still uses the height
// above terrain in the block, which belongs to the aircraft. A null out still runs ComputeWind and
// changes the wind state.
void Weather::GetWeatherAt(double latitude, double longitude, double altitude, WeatherRecord* out) {
    ComputeWind(latitude, longitude, altitude);
    if (!out) return;
    out->windSpeed = windSpeed_ * WindFactor();
    out->windDirection = windDirection_;
    SeaLevel(latitude, longitude);
    out->seaLevelPressure = seaLevelPressure_;
    SeaLevel(latitude, longitude);
    out->seaLevelTemperature = seaLevelTemperature_;
}

// Differs from GetWeatherAt in returning the upper wind alone, without the surface blend.
void Weather::GetWeatherAt2(double latitude, double longitude, double altitude, WeatherRecord* out) {
    ComputeWind(latitude, longitude, altitude);
    if (!out) return;
    out->windSpeed = upperWindSpeed_ * WindFactor();
    out->windDirection = upperWindDirection_;
    SeaLevel(latitude, longitude);
    out->seaLevelPressure = seaLevelPressure_;
    SeaLevel(latitude, longitude);
    out->seaLevelTemperature = seaLevelTemperature_;
}

double Weather::GetPressureAt(double latitude, double longitude) {
    SeaLevel(latitude, longitude);
    return seaLevelPressure_;
}

double Weather::GetTemperatureAt(double latitude, double longitude) {
    SeaLevel(latitude, longitude);
    return seaLevelTemperature_;
}

void Weather::SetWindFactor(double factor) {
    if (!block_) return;
    SetField<double>(block_, weather_out::kEnvSFactor, factor);
    if (factor > 1.0) SetField<double>(block_, weather_out::kEnvSFactor, 1.0);
    // Written as a negated comparison so that a factor that is not a number also ends up as 0.
    if (!(factor >= 0.0)) SetField<double>(block_, weather_out::kEnvSFactor, 0.0);
}

void Weather::SetFixedWindDirection(double direction, bool on) {
    if (on) {
        fixedDirection_ = Limit(0.0, direction, 360.0);
        fixedDirectionFlag_ = 1;
    } else {
        fixedDirection_ = 0.0;
        fixedDirectionFlag_ = 0;
    }
}

// Only stores the limited values; ComputeWind scales and blends them on its next call.
void Weather::SetSurfaceWind(double direction, double speed) {
    setSurfaceSpeed_ = Limit(0.0, speed, 50.0);
    setSurfaceDirection_ = Limit(0.0, direction, 360.0);
}

void Weather::GetSurfaceWind(double& direction, double& speed) const {
    direction = setSurfaceDirection_;
    speed = setSurfaceSpeed_;
}

void Weather::SetSeaLevelPressure(double pressure) {
    // Raw value, filtered value and filter state are set together; otherwise the next SeaLevel
    // would continue from the old filter state and undo the setting.
    seaLevelPressure_ = filteredPressure_ = Limit(97000.0, pressure, 103000.0);
    pressureFilter_->SetOutput(filteredPressure_);
    if (block_) SetField<double>(block_, weather_out::kEnvPO, filteredPressure_);
}

void Weather::SetSeaLevelTemperature(double temperature) {
    seaLevelTemperature_ = filteredTemperature_ = Limit(0.0, temperature, 330.0);
    temperatureFilter_->SetOutput(filteredTemperature_);
    if (block_) SetField<double>(block_, weather_out::kEnvTO, filteredTemperature_);
}

void Weather::SetUpperWind(double direction, double speed) {
    // The speeds last only until the next ComputeWind calculates them again, while the direction
    // carries on through the preset filter.
    upperWindSpeed_ = windSpeed_ = Limit(0.0, speed, 200.0);
    upperWindDirection_ = windDirection_ = Limit(0.0, direction, 359.0);
    directionFilter_->SetOutput(upperWindDirection_);
}
