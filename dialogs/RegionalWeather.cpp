/*
 * Samples the weather model at one point and keeps the results as ready-made text. The constructor
 * fixes the altitude and name of each level once; Fill then writes the winds into those levels and
 * builds the surface texts, which Text hands out by control id. Fill needs a weather model:
 * without one it returns false and leaves no rows, while missing terrain is tolerated.
 */
#include "RegionalWeather.h"

#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "Terrain.h"
#include "TextFunctions.h"
#include "Weather.h"

namespace {
constexpr double kKnotsPerMetrePerSecond = 1.94384;
}

RegionalWeather::RegionalWeather() {
    for (int i = 0; i < kLevels; ++i) {
        // The first level is 50, giving FL050 and 5000 ft or 1524 m; the last is 400.
        const int level = 50 * (i + 1);
        levels_[i].Altitude = level * 100.0 * 0.3048;
        FormatText(levels_[i].Name, sizeof levels_[i].Name, "FL%03d", level);
    }
}

const std::string& RegionalWeather::Text(int id) const {
    // Static, because the function returns a reference that must outlive the call for an unknown
    // id.
    static const std::string none;
    switch (id) {
        case kTitle: return title_;
        case kPosition: return position_;
        case kPressure: return pressure_;
        case kTemperature: return temperature_;
        case kSurfaceDirection: return surfaceDirection_;
        case kSurfaceSpeed: return surfaceSpeed_;
        default: return none;
    }
}

bool RegionalWeather::Fill(const RegionalWeatherData& record, Weather* weather, Terrain* terrain) {
    rows_ = 0;
    if (!weather) return false;
    char text[80];
    char title[sizeof record.Title];
    CopyText(title, record.Title, sizeof title);
    title_ = title;
    const double latitude = record.Latitude;
    const double longitude = record.Longitude;
    for (WindsAloftLevel& level : levels_) {
        WeatherRecord at{};
        weather->GetWeatherAt2(latitude, longitude, level.Altitude, &at);
        // The model gives where the wind blows from, as the list shows it.
        FormatText(level.Direction, sizeof level.Direction, "%03d", WholeInt(Normalise360(at.windDirection)));
        // The model's speed is in metres per second: 10 becomes 19.4 knots and shows as 19.
        FormatText(level.Speed, sizeof level.Speed, "%3.0f", at.windSpeed * kKnotsPerMetrePerSecond);
        ++rows_;
    }
    char lat[16], lon[16];
    FormatLatLonWholeDegrees(lat, sizeof lat, latitude, 0);
    FormatLatLonWholeDegrees(lon, sizeof lon, longitude, 1);
    FormatText(text, sizeof text, "Actual Winds for %s %s", lat, lon);
    position_ = text;

    const double pressure = weather->GetPressureAt(latitude, longitude);
    const double temperature = weather->GetTemperatureAt(latitude, longitude);
    // Without terrain the surface wind is read at elevation zero.
    const double elevation = terrain ? terrain->GetAirportElevation(latitude, longitude) : 0.0;
    WeatherRecord surface{};
    weather->GetWeatherAt(latitude, longitude, elevation, &surface);
    FormatText(text, sizeof text, "Surface Wind Dir %+03d (From)", WholeInt(Normalise360(surface.windDirection)));
    surfaceDirection_ = text;
    FormatText(text, sizeof text, "Surface Wind Spd %3d", WholeInt(surface.windSpeed));
    surfaceSpeed_ = text;
    FormatText(text, sizeof text, "To = %+02d C", WholeInt(temperature - 273.15));
    temperature_ = text;
    // Pascals to millibars: 101325 shows as 1013.
    FormatText(text, sizeof text, "Po = %04d mBar", WholeInt(pressure / 100.0));
    pressure_ = text;
    return true;
}
