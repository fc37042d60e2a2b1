#pragma once
// The atmosphere of the flying aircraft: sea-level pressure and temperature
// follow the instructor's settings through 5-s lags, and every call publishes
// the air data at the aircraft's altitude and true airspeed into the generic
// block. Runs regardless of the total freeze.
#include <memory>
#include <cstdint>

#include "CAtmosphere.h"

class EngineeringFilter;
class InitMessage;

class RealTimeAtmosphere : public CAtmosphere {
public:
    explicit RealTimeAtmosphere(void* block);
    ~RealTimeAtmosphere();
    RealTimeAtmosphere(const RealTimeAtmosphere&) = delete;
    RealTimeAtmosphere& operator=(const RealTimeAtmosphere&) = delete;

    bool Initialise();
    void Iterate();

    std::int32_t GetCallCounter() const { return callCounter_; }

private:
    void Publish(double altitude, double tas);

    void* block_;
    std::int32_t callCounter_ = 0;
    std::unique_ptr<EngineeringFilter> pressureLag_;
    std::unique_ptr<EngineeringFilter> temperatureLag_;
    std::unique_ptr<InitMessage> message_;
};
