/*
 * Turns static and total pressure and total temperature into altitude, airspeed, Mach and vertical
 * speed. Update runs the atmosphere model, passes airspeed and altitude through filters that keep
 * state between calls, and publishes. SetDirect takes ready values instead, bypassing model and
 * filters. Both end in WriteOutputs, which copies the whole set.
 */
#include "ADC.h"

#include <cmath>

#include "CAtmosphere.h"
#include "ConfigControl.h"
#include "EngineeringFilter.h"

namespace {
constexpr double kGammaR = 401.87;
constexpr double kKelvinToCelsius = 273.15;

void RegisterAdcRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "ADC Class ",
                        {"%Z% ADC KT2064 ADC $Revision: 1.4 $ ", "%Z% ADC KT2064 ADC_Out $Revision: 1.3 $ ",
                         "%Z% ADC KT2064 ADC $Revision: 1.6 $ "});
}
}  // namespace

ADC::ADC() {
    RegisterAdcRevisions();
    // Both filters start from zero output and a zero time step; Update supplies the real step with
    // each call.
    verticalSpeedFilter_.reset(new EngineeringFilter(EngineeringFilter::kWashout, 1.0, 1.0));
    verticalSpeedFilter_->SetTimeStep(0.0);
    atmosphere_.reset(new CAtmosphere(0));
    airspeedFilter_.reset(new EngineeringFilter(0.3));
    airspeedFilter_->SetTimeStep(0.0);
    verticalSpeedFilter_->SetOutput(0.0);
    airspeedFilter_->SetOutput(0.0);
    outputs_ = ADC_Out{};
}

ADC::~ADC() = default;

void ADC::Update(const ADC_In& in) {
    atmosphere_->ComputeAirDataFromPressures(in.staticPressure, in.totalPressure, in.totalTemperature);
    PressureAirDataRecord record;
    atmosphere_->GetAirDataRecord(record);
    for (int i = 0; i < 10; ++i) pressureAirData_[i] = record.value[i];

    pressureAltitude_ = pressureAirData_[PressureAirDataRecord::kPressureAltitude];
    // Subtracting the altitude that the reference pressure stands for shifts the zero: pressure
    // altitude 1500 with a reference worth 100 gives 1400.
    baroAltitude_ = pressureAltitude_ - atmosphere_->GetPressureAltitude(in.baroReference);
    // An invalid airspeed (-1.0) is not passed into the lag, which would then
    // publish a negative CAS for a while; it reads as no airspeed.
    double cas = pressureAirData_[PressureAirDataRecord::kCalibratedAirspeed];
    if (cas < 0.0) cas = 0.0;
    calibratedAirspeed_ = airspeedFilter_->Filter(cas, in.dt);
    mach_ = pressureAirData_[PressureAirDataRecord::kMach];
    const double sat = pressureAirData_[PressureAirDataRecord::kStaticTemperature];
    staticTemperature_ = sat - kKelvinToCelsius;
    totalTemperature_ = in.totalTemperature;
    // A washout responds to change and dies away at constant altitude, so its output serves as the
    // vertical speed.
    verticalSpeed_ = verticalSpeedFilter_->Filter(pressureAltitude_, in.dt);
    // No speed of sound without a static temperature.
    trueAirspeed_ = sat > 0.0 ? std::sqrt(kGammaR * sat) * mach_ : 0.0;
    WriteOutputs();
}

void ADC::SetDirect() {
    pressureAltitude_ = direct_.altitude;
    baroAltitude_ = direct_.altitude;
    calibratedAirspeed_ = direct_.calibratedAirspeed;
    totalTemperature_ = direct_.totalTemperature;
    staticTemperature_ = direct_.staticTemperature;
    mach_ = direct_.mach;
    verticalSpeed_ = direct_.verticalSpeed;
    WriteOutputs();
}

int ADC::Reset() {
    verticalSpeedFilter_->SetOutput(0.0);
    return 0;
}

void ADC::WriteOutputs() {
    outputs_.pressureAltitude = pressureAltitude_;
    outputs_.baroAltitude = baroAltitude_;
    outputs_.verticalSpeed = verticalSpeed_;
    outputs_.calibratedAirspeed = calibratedAirspeed_;
    outputs_.trueAirspeed = trueAirspeed_;
    outputs_.mach = mach_;
    outputs_.totalTemperature = totalTemperature_;
    outputs_.staticTemperature = staticTemperature_;
    // Carries the same value as verticalSpeed, under a second name.
    outputs_.altitudeRate = verticalSpeed_;
}
