/*
 * Moves the sea-level conditions gradually towards the settings in the generic block and writes
 * the resulting air data back to it. Iterate reads the settings, steps the two lags on some calls
 * only, and ends each call with Publish, which evaluates the inherited atmosphere. The lags hold
 * the state between calls, and a reposition sets them directly to the settings.
 */
#include "RealTimeAtmosphere.h"

#include <cstring>

#include "AirDataArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "EngineeringFilter.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "WeatherOutputArea.h"

namespace {
// Altitude of the equations-of-motion output record (m); its true airspeed
// follows at kPubTrueAirspeed.
constexpr std::size_t kEqmAltitude = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.altitude);
constexpr double kLagTimeConstant = 5.0;
constexpr double kLagStep = 0.05;
constexpr std::int32_t kCallsPerLagStep = 10;
}  // namespace

// The lags start at 101325 Pa and 288.15 K, so the first steps move away from a standard day and
// not from zero.
RealTimeAtmosphere::RealTimeAtmosphere(void* block) : CAtmosphere(0), block_(block) {
    pressureLag_.reset(new EngineeringFilter(kLagTimeConstant));
    temperatureLag_.reset(new EngineeringFilter(kLagTimeConstant));
    pressureLag_->SetOutput(101325.0);
    temperatureLag_->SetOutput(288.15);
    static bool registered = false;
    RegisterClassIdents(registered, "Real Time Atmosphere_Class ",
                        {"%Z% RealTimeAtmosphere KT-P-0001-02-7015 RealTimeAtmosphere $Revision: 1.0 $ ",
                         "%Z% RealTimeAtmosphere KT-P-0001-02-7015 RealTimeAtmosphere $Revision: 1.0 $ "});
    Initialise();
}

// Defined here because the header only forward-declares the filter and message classes, and
// unique_ptr needs the complete types to delete them.
RealTimeAtmosphere::~RealTimeAtmosphere() = default;

bool RealTimeAtmosphere::Initialise() {
    Publish(0.0, 0.0);
    callCounter_ = 0;
    // Created once and kept when Initialise is called again.
    if (!message_) message_.reset(new InitMessage(block_, 1));
    message_->SetModelInfo("RealTimeAtmosphere", "Version 1.0", "For KT-P-0001-03");
    return true;
}

void RealTimeAtmosphere::Publish(double altitude, double tas) {
    AirDataRecord record;
    GetAirData(altitude, tas, record);
    // Without a block the record is computed and dropped, which lets the constructor run with a
    // null pointer.
    if (block_) std::memcpy(static_cast<unsigned char*>(block_) + AirDataArea::kOffset, &record, sizeof(record));
}

void RealTimeAtmosphere::Iterate() {
    if (!block_) return;
    // A setting that is not a number holds the conditions as they are; it
    // must not stay in the lags.
    const double seaLevelPressure = GetFiniteField<double>(block_, weather_out::kEnvPO, pressureLag_->GetState());
    const double seaLevelTemperature =
        GetFiniteField<double>(block_, weather_out::kEnvTO, temperatureLag_->GetState());
    // The filter states are moved along with the conditions; otherwise the next lag step would
    // pull the atmosphere back towards the old values.
    if (GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress)) {
        pressureLag_->SetOutput(seaLevelPressure);
        temperatureLag_->SetOutput(seaLevelTemperature);
        SetSeaLevelConditions(seaLevelPressure, seaLevelTemperature);
    }
    // The counter passes 10 on the eleventh call, which makes one lag step and starts again from
    // 0.
    if (++callCounter_ > kCallsPerLagStep) {
        const double p = pressureLag_->Filter(seaLevelPressure, kLagStep);
        const double T = temperatureLag_->Filter(seaLevelTemperature, kLagStep);
        SetSeaLevelConditions(p, T);
        callCounter_ = 0;
    }
    // Comes last, so that the air data already reflect conditions changed in this call.
    Publish(GetFiniteField<double>(block_, kEqmAltitude), GetFiniteField<double>(block_, flight_model_out::kPubTrueAirspeed));
}
