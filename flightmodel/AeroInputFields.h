#pragma once
// Generic-block fields that the aerodynamic model and its stall model read
// (doubles unless said), and the aerodynamic fields outside the output area.
#include <cstddef>

#include "AirDataArea.h"
#include "AtmosphereStructures.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "UndercarriageOut.h"

namespace aero_fields {
using namespace GenericBlock;
using namespace flight_control_surfaces;

constexpr std::size_t AirData(std::size_t member) { return AirDataArea::kOffset + member; }
constexpr std::size_t Record(std::size_t member) { return kFlightModelOutputArea + member; }

// Air data of the real-time atmosphere.
inline constexpr std::size_t kAirDataTrueAirspeed = AirData(offsetof(AirDataRecord, trueAirspeed));
inline constexpr std::size_t kAirDataCalibratedAirspeed = AirData(offsetof(AirDataRecord, calibratedAirspeed));
inline constexpr std::size_t kAirDataDensity = AirData(offsetof(AirDataRecord, density));
inline constexpr std::size_t kAirDataMach = AirData(offsetof(AirDataRecord, mach));
inline constexpr std::size_t kAirDataDynamicPressure = AirData(offsetof(AirDataRecord, dynamicPressure));

// Motion published by the equations of motion (radians).
inline constexpr std::size_t kRoll = Record(offsetof(FlightModelRecord, roll));
inline constexpr std::size_t kRecordAlpha = Record(offsetof(FlightModelRecord, alpha));
inline constexpr std::size_t kRecordBeta = Record(offsetof(FlightModelRecord, beta));
inline constexpr std::size_t kSensedNz = Record(offsetof(FlightModelRecord, sensedNz));
inline constexpr std::size_t kRollRate = Record(offsetof(FlightModelRecord, p));
inline constexpr std::size_t kPitchRate = Record(offsetof(FlightModelRecord, q));
inline constexpr std::size_t kYawRate = Record(offsetof(FlightModelRecord, r));
inline constexpr std::size_t kAlpha = kFlightModelOutputArea + offsetof(FlightModelOutputArea, alpha);
inline constexpr std::size_t kAlphaRate = kFlightModelOutputArea + offsetof(FlightModelOutputArea, alphaDot);

// Landing-gear leg positions (0 up, 1 down): the first two of three.
inline constexpr std::size_t kGearLeg1 = GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg);
inline constexpr std::size_t kGearLeg2 = 48816;

// Breakdown of lift and pitching moment for the engineering displays.
inline constexpr std::size_t kCmTotal = 99696;
inline constexpr std::size_t kCmWing = 99704;
inline constexpr std::size_t kCmZero = 99712;
inline constexpr std::size_t kCmTail = 99720;
inline constexpr std::size_t kBreakdownCL = 99728;
inline constexpr std::size_t kBreakdownClw = 99736;
inline constexpr std::size_t kBreakdownCLDE = 99744;
inline constexpr std::size_t kBreakdownClTail = 99752;
// Multiplies the drag coefficient; 1.0 from construction.
inline constexpr std::size_t kDragGain = 132192;

static_assert(kAirDataTrueAirspeed == 42344 && kAirDataCalibratedAirspeed == 42352 && kAirDataDensity == AirDataArea::kDensity);
static_assert(kAirDataMach == 42400 && kAirDataDynamicPressure == 42416);
static_assert(kRoll == 42640 && kRecordAlpha == 42680 && kRecordBeta == 42688 && kSensedNz == 42728);
static_assert(kRollRate == 42832 && kPitchRate == 42840 && kYawRate == 42848);
static_assert(kAlpha == 43384 && kAlphaRate == 43392);
static_assert(kCmTotal >= kOptionsArea && kBreakdownClTail + 8 <= kOptionsAreaEnd);
static_assert(kDragGain >= kDebugPageAreaEnd && kDragGain + 8 <= kInitViewerArea);
}  // namespace aero_fields
