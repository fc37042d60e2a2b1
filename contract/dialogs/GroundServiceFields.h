// Written by the ground-services dialog (CGroundServicesDlg).
#pragma once
// Generic-block bytes that the ground-services dialog writes.
#include <cstddef>

#include "AirDataArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "PedestalPanelAreas.h"
#include "PushBackArea.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"

// The fields the Ground Services dialog shows and acts on.
namespace ground_service_fields {
inline constexpr std::size_t kGroundPowerConnected = GenericBlock::kGroundPowerConnected;  // byte, written by SimManager
inline constexpr std::size_t kOutsideAirTemperature = AirDataArea::kStaticTemperatureC;  // double, degrees C
// double, degrees
inline constexpr std::size_t kHeading =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.headingDeg);
// double, m
inline constexpr std::size_t kAltitude = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, altitude);
// double, degrees
inline constexpr std::size_t kMagneticVariation =
    TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation);
inline constexpr std::size_t kOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, nose);  // byte
// byte, set when the brake is on
inline constexpr std::size_t kParkBrakeLever = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);
// double, Pa
inline constexpr std::size_t kSeaLevelPressure =
    WeatherOutputArea::kOffset + offsetof(WeatherOutputArea, seaLevelPressure);
// double, knots
inline constexpr std::size_t kWindSpeed = WeatherOutputArea::kOffset + offsetof(WeatherOutputArea, surfaceWindSpeed);
// double, degrees from
inline constexpr std::size_t kWindDirection =
    WeatherOutputArea::kOffset + offsetof(WeatherOutputArea, surfaceWindDirection);
inline constexpr std::size_t kGroundAir = 98488;            // double: 0 or kGroundAirAttached
// byte, one-shot: the undercarriage clears it once it has handed the record to the push-back
inline constexpr std::size_t kPushBackRequest = PushBackArea::kOffset + offsetof(PushBackArea, request);
// byte, kept by the undercarriage
inline constexpr std::size_t kParkBrakeCopy = PushBackArea::kOffset + offsetof(PushBackArea, parkBrake);
// byte, kept by the undercarriage
inline constexpr std::size_t kSteeringCopy = PushBackArea::kOffset + offsetof(PushBackArea, antiSkidSwitch);
inline constexpr std::size_t kPushBackNoseRight = PushBackArea::kOffset + offsetof(PushBackArea, noseRight);  // byte
// double, m, negative
inline constexpr std::size_t kPushBackDistance = PushBackArea::kOffset + offsetof(PushBackArea, pushDistance);
inline constexpr std::size_t kPushBackInProgress = undercarriage_fields::kTugAttached;  // byte
inline constexpr double kGroundAirAttached = 241312.81412904686;
}  // namespace ground_service_fields
