/*
 * Derives a true airspeed from weight and air density, holds it between a floor and a ceiling,
 * then converts it to CAS and Mach. Calculate stores its stages in members. The getters therefore
 * give zero until it has run.
 */
#include "PerfSpeedCalc.h"

#include <cmath>

#include "FiniteField.h"
#include "LimitFunctions.h"

namespace {
constexpr double kCelsiusToKelvin = 273.15;
constexpr double kIncrementBase = 6500.0;   // m
constexpr double kIncrementSpan = 8000.0;   // m
constexpr double kIncrementRate = 0.45 / 330.0;
constexpr double kMinimumMargin = 2.0;      // m/s
}  // namespace

double PerfSpeedCalc::Coefficient(int type) {
    switch (type) {
        case 6: return 0.0;
        case 9: return 0.2763;
        default: return 0.4714;  // 11 to 14, and any type not known
    }
}

double PerfSpeedCalc::Calculate(const Inputs& in) {
    inputs_ = in;
    const double k = Coefficient(in.type);
    const double altitude = FiniteOr(in.altitude);
    const double temperature = FiniteOr(in.temperature, atmosphere_.GetTemperature(altitude) - kCelsiusToKelvin);
    const double density = atmosphere_.Density(temperature + kCelsiusToKelvin, atmosphere_.GetPressure(altitude));
    // A weight that is not finite and positive becomes 0, keeping the square root defined.
    const double weight = std::isfinite(in.weight) && in.weight > 0.0 ? in.weight : 0.0;
    baseSpeed_ = density > 0.0 ? std::sqrt(weight / density) * k : 0.0;
    // Zero up to 6500 m; at 10500 m, 4000 * 0.45 / 330 gives 5.45 m/s, and from 14500 m it stays
    // at 10.9.
    altitudeIncrement_ = kIncrementRate * Limit(0.0, altitude - kIncrementBase, kIncrementSpan);
    const double candidate = baseSpeed_ + altitudeIncrement_;
    const double minimum = FiniteOr(in.minimumSpeed);
    // The margin is added in CAS, before the conversion to TAS.
    const double lowest = atmosphere_.CasToTas(Limit(0.0, minimum + kMinimumMargin, kMaxTas), altitude);
    tas_ = Limit(lowest, candidate, kMaxTas);
    cas_ = atmosphere_.TasToCas(tas_, altitude);
    mach_ = atmosphere_.TasToMach(tas_, altitude);
    resultCas_ = cas_;
    return resultCas_;
}
