/*
 * Copies the flight model's position into the receiver's record when ready and a block exists, and
 * otherwise marks the record as failed.
 */
#include "Gps.h"

#include <cmath>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"

// A latitude of 20 gives 110, limited to 100; -50 gives 80.
double Gps::Quality(double latitude) { return Limit(0.0, 130.0 - std::fabs(latitude), 100.0); }

void Gps::Update(bool ready, double) {
    if (!ready || !block_) {
        record_.quality = 0.0;
        record_.valid = 0;
        record_.fail = 1;
        return;
    }
    record_.latitude = GetFiniteField<double>(block_, flight_model_out::kLatitude);
    record_.longitude = GetFiniteField<double>(block_, flight_model_out::kLongitude);
    record_.altitude = GetFiniteField<double>(block_, flight_model_out::kAltitude);
    record_.quality = Quality(record_.latitude);
    record_.valid = 1;
    record_.fail = 0;
}
