#pragma once
// The wide-body performance tables: speeds and levels by weight, the cruise
// and descent Mach numbers, the climb and descent rates in six speed bands
// (200 to 450 kt), the 1-g stall speed and the cruise fuel flow in four
// weight bands (140, 160, 200, 240 t). Built once, read-only; every input is
// held at the ends of its axis.
#include <memory>
#include "PerformanceQuery.h"

class Table;

class Z26_PerformanceTablesRev14 {
public:
    static constexpr int kRateBands = 6;
    static constexpr int kFuelBands = 4;

    Z26_PerformanceTablesRev14();
    ~Z26_PerformanceTablesRev14();
    Z26_PerformanceTablesRev14(const Z26_PerformanceTablesRev14&) = delete;
    Z26_PerformanceTablesRev14& operator=(const Z26_PerformanceTablesRev14&) = delete;

    // The 1-g stall speed, m/s, for a flap angle (deg, held to 0..32) and a
    // weight (kg).
    double GetVs1g(double flapAngle, double weight);
    // The holding speed: the speed table at the weight (kg) plus 10 kt, m/s.
    double GetSpeedPlus10(double weight);
    // The climb speed (kt) at the weight (kg).
    double GetClimbSpeed(double weight);
    // The optimum flight level (hundreds of feet) by weight (kg) and cost index / 10.
    double GetOptimumLevel(double weight, double costIndexTenths);
    // Cruise and descent Mach by weight (kg) and altitude (ft).
    double GetCruiseMach(double weight, double altitudeFt);
    double GetDescentMach(double weight, double altitudeFt);
    // Rates, m/s: the table value (ft/min) x the query's scale.
    double GetClimbRate(const PerformanceQuery& query);
    double GetDescentRate(const PerformanceQuery& query);
    // Both engines, kg/s, for a weight (kg), an altitude (m) and a Mach number.
    double GetFuelFlow(double weight, double altitude, double mach);

private:
    std::unique_ptr<Table> stallTable_;
    std::unique_ptr<Table> climbSpeed_;
    std::unique_ptr<Table> holdSpeed_;
    std::unique_ptr<Table> optimumLevel_;
    std::unique_ptr<Table> cruiseMach_;
    std::unique_ptr<Table> descentMach_;
    std::unique_ptr<Table> climbRates_[kRateBands];
    std::unique_ptr<Table> descentRates_[kRateBands];
    std::unique_ptr<Table> fuelFlow_[kFuelBands];
};
