#pragma once
// What the weather dialog does, without its window: the read-outs by control
// id at the aircraft and at the destination, the wind factor slider, the wind
// vector and surface wind spins, the "Wind Model" and "Standard Day" boxes.
// Only the standard day acts on the weather model at once; the rest is marked
// in the record for the opener to apply after Ok.
//
// The weather model and the block give where the wind blows from; the wind
// vector is where it blows to (the map's arrow), the reciprocal.
#include <string>

#include "WeatherDialogData.h"

class Weather;

// The active plan's destination, read by the opener; Known false without one.
struct WeatherDestination {
    bool Known = false;
    double Latitude = 0.0;
    double Longitude = 0.0;
    double Altitude = 0.0;  // m, where its weather is asked for
    char Ident[5] = {};
};

class WeatherEditor {
public:
    enum Control : int {
        kWindFactor = 1020, kStandardDay = 1014, kWindModel = 1015, kSpeed = 1047, kDirection = 1048,
        kPressureHpa = 1050, kFromDirection = 1051, kDestinationSpeed = 1052, kDestinationDirection = 1053,
        kDestinationHpa = 1054, kDestinationIdent = 1055, kDestinationInHg = 1056, kSurfaceDirection = 1057,
        kSurfaceSpeed = 1058, kTemperature = 1063, kDestinationTemperature = 1064, kPressureInHg = 1065,
        kVector = 1078, kVectorFrom = 1079, kVectorSpin = 1080, kSurfaceDirectionSpin = 1082,
        kSurfaceSpeedSpin = 1083, kOk = 1023,
    };
    static constexpr double kKnotsPerMetrePerSecond = 1.94384;
    static constexpr double kInHgPerPascal = 0.000295287;
    static constexpr int kMaxSurfaceSpeed = 50;
    static constexpr double kStandardPressure = 101325.0;     // Pa
    static constexpr double kStandardTemperature = 288.15;    // K

    WeatherEditor(WeatherDialogData& record, Weather* weather) : record_(record), weather_(weather) {}

    // Fills every read-out; the destination's weather is asked of the model.
    void Open(const WeatherDestination& destination);

    const std::string& Text(int id) const;
    int SliderPosition() const { return sliderPosition_; }
    bool StandardDay() const { return standardDay_; }
    bool WindModelChecked() const { return windModelChecked_; }

    void WindFactorReleased(int position);
    // Spin steps: +1 for each step of the up arrow, -1 for the down arrow.
    void StepVector(int up);
    void StepSurfaceDirection(int up);
    void StepSurfaceSpeed(int up);
    // "Standard Day" clicked: on or off in the weather model at once.
    void ToggleStandardDay();
    // "Wind Model" clicked; `checked` the box's own mark after the click.
    void ClickWindModel(bool checked);

private:
    static constexpr int kFirstId = 1014;
    static constexpr int kIdCount = 70;
    std::string& Slot(int id);
    void ShowVector();
    void ShowSurface();

    WeatherDialogData& record_;
    Weather* weather_;
    double speedAtOpeningKnots_ = 0.0;
    int sliderPosition_ = 0;
    bool standardDay_ = false;
    bool windModelChecked_ = false;
    std::string texts_[kIdCount];
};
