#pragma once
// The winds aloft at one point of the weather map, as the "Regional Weather"
// dialog lists them: for FL050 to FL400 the direction the wind blows from and
// its speed in knots, then the surface wind, sea-level pressure and
// temperature at the point. It only reads the weather model.
#include <string>

class Weather;
class Terrain;

// What the map hands the dialog for a double-clicked cell.
struct RegionalWeatherData {
    char Title[50] = {};
    class EnvironmentModel* Environment = nullptr;
    double Latitude = 0.0;
    double Longitude = 0.0;
};

struct WindsAloftLevel {
    double Altitude = 0.0;  // m
    char Name[10] = {};
    char Direction[5] = {};
    char Speed[5] = {};
};

class RegionalWeather {
public:
    static constexpr int kLevels = 8;
    enum Control : int {
        kTitle = 1054, kList = 1055, kPosition = 1056, kPressure = 1062, kTemperature = 1063,
        kSurfaceDirection = 1064, kSurfaceSpeed = 1065, kPicture = 1061,
    };

    RegionalWeather();

    // Fills the list and the texts for the point; false, with the rows and
    // texts empty, without a weather model.
    bool Fill(const RegionalWeatherData& record, Weather* weather, Terrain* terrain);

    const WindsAloftLevel& Level(int row) const { return levels_[row < 0 ? 0 : row >= kLevels ? kLevels - 1 : row]; }
    int RowCount() const { return rows_; }
    const std::string& Text(int id) const;

private:
    WindsAloftLevel levels_[kLevels];
    int rows_ = 0;
    std::string title_, position_, pressure_, temperature_, surfaceDirection_, surfaceSpeed_;
};
