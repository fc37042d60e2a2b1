#pragma once
// The shared generic block fixture, with the air data of a steady flight
// condition written into it.
#include <cstring>

#include "AeroInputFields.h"
#include "AirDataArea.h"
#include "CAtmosphere.h"
#include "GenericSimBlockFixture.h"

class AeroBlockTest : public testsupport::GenericSimBlockTest {
protected:
    AeroBlockTest() : GenericSimBlockTest("aero") {}

    void SetD(std::size_t offset, double value) { SetField<double>(block_, offset, value); }

    // The standard-atmosphere air data at altitude h and true airspeed v, as
    // the real-time atmosphere publishes them.
    void SetAirData(double h, double v) {
        CAtmosphere atmosphere(0);
        AirDataRecord record;
        atmosphere.GetAirData(h, v, record);
        std::memcpy(Bytes() + AirDataArea::kOffset, &record, sizeof record);
    }
};
