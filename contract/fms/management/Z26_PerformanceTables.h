#pragma once
// The narrow-body performance tables: the F and S speeds by weight, the
// descent Mach, the climb rates in three speed bands (250, 350, 450 kt), the
// descent rates in four (200, 250, 350, 450 kt), the cruise fuel flow, the
// stall speeds with their altitude increment. Built once, read-only; every
// input is held at the ends of its axis.
#include <memory>
#include "PerformanceQuery.h"

class Table;

class Z26_PerformanceTables {
public:
    static constexpr int kClimbBands = 3;
    static constexpr int kDescentBands = 4;

    Z26_PerformanceTables();
    ~Z26_PerformanceTables();
    Z26_PerformanceTables(const Z26_PerformanceTables&) = delete;
    Z26_PerformanceTables& operator=(const Z26_PerformanceTables&) = delete;

    // The stall speed, m/s, for a flap angle (deg), a weight (kg) and an
    // altitude (m). Without an altitude: 0 m.
    double GetStallSpeed(double flapAngle, double weight, double altitude);
    double GetStallSpeed(double flapAngle, double weight) { return GetStallSpeed(flapAngle, weight, 0.0); }
    // The F speed (the low-speed table) at the weight (kg), plus 15 when the
    // flag is set; knots.
    double GetSpeedPlus15(bool flag, double weight);
    // The S speed at the weight (kg), knots.
    double GetSSpeed(double weight);
    // The descent Mach by weight (kg) and altitude (ft).
    double GetDescentMach(double weight, double altitudeFt);
    // Rates, m/s: the table value (ft/min) x the query's scale; climb rates
    // also x 0.8.
    double GetClimbRate(const PerformanceQuery& query);
    double GetDescentRate(const PerformanceQuery& query);
    // Both engines, kg/s, for a weight (kg), an altitude (m) and a Mach number.
    double GetFuelFlow(double weight, double altitude, double mach);

private:
    std::unique_ptr<Table> stallTable_;
    std::unique_ptr<Table> stallIncrement_;
    std::unique_ptr<Table> lowSpeed_;
    std::unique_ptr<Table> sSpeed_;
    std::unique_ptr<Table> descentMach_;
    std::unique_ptr<Table> climbRates_[kClimbBands];
    std::unique_ptr<Table> descentRates_[kDescentBands];
    std::unique_ptr<Table> fuelFlow_;
};
