#pragma once
// The ground-speed, true-airspeed and wind block with the wind arrow at the
// top left of every ND page.
#include <cmath>
#include <cstdint>

#include "BaseDisplayItem.h"
#include "DisplayMath.h"

// Speeds in m/s, angles in degrees; a status of 1 is valid, the true
// airspeed's 4 valid below 100 kt, 2 not valid.
struct WindInputs {
    float groundSpeed = 0.0f;
    std::int32_t groundSpeedStatus = 2;
    float trueAirspeed = 0.0f;
    std::int32_t trueAirspeedStatus = 2;
    float heading = 0.0f;
    std::int32_t headingStatus = 2;
    float track = 0.0f;
    std::int32_t trackStatus = 2;
    std::int32_t windSpeed = 0;      // kt
    std::int32_t windDirection = 0;  // degrees, the direction the wind blows towards
};

class DisplayWind : public BaseDisplayItem {
public:
    DisplayWind();

    // A wind speed or direction of the ND record as the ND shows it: to the
    // nearest knot or degree (a filtered 19.998 kt is a 20-kt wind).
    static std::int32_t Whole(float value) { return displaymath::Trunc(std::floor(value + 0.5)); }

    void Layout() override;
    void Update(const WindInputs& inputs);

    // -1 while the wind is not shown.
    int GetWindSpeed() const { return windSpeed_; }
    // The arrow's angle of the last update, degrees clockwise from up.
    double GetArrowAngle() const { return arrowAngle_; }
    const draw::Point& GetArrowBase() const { return arrowBase_; }
    const draw::Point& GetWindTextPoint() const { return windText_; }
    const draw::Point& GetTasPoint() const { return tasValue_; }
    int GetArrowLength() const { return arrowLength_; }

private:
    void Speed(const draw::Point& label, const char* text, const draw::Point& at, float knots, bool valid);

    float trueAirspeed_ = 0.0f, groundSpeed_ = 0.0f;
    std::int32_t tasStatus_ = 2, gsStatus_ = 2;
    double heading_ = 0.0, track_ = 0.0;
    std::int32_t windSpeed_ = -1, windDirection_ = 0;
    double arrowAngle_ = 0.0;
    draw::Point gsLabel_, gsValue_, tasLabel_, tasValue_, windText_, slash_, arrowBase_;
    std::int32_t arrowLength_ = 0, lineWidth_ = 1;
};
