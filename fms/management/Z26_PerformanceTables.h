#pragma once
// The narrow-body performance tables. Holds the stall table and its
// altitude increment and the F and S speed tables by weight; the climb,
// descent and fuel-flow tables come with the performance model.
class Table;

class Z26_PerformanceTables {
public:
    Z26_PerformanceTables();
    ~Z26_PerformanceTables();
    Z26_PerformanceTables(const Z26_PerformanceTables&) = delete;
    Z26_PerformanceTables& operator=(const Z26_PerformanceTables&) = delete;

    // The stall speed, m/s, for a flap angle (deg), a weight (kg) and an
    // altitude (m); held at the table ends. Without an altitude: 0 m.
    double GetStallSpeed(double flapAngle, double weight, double altitude);
    double GetStallSpeed(double flapAngle, double weight) { return GetStallSpeed(flapAngle, weight, 0.0); }
    // The F speed (the low-speed table) at the weight (kg), plus 15 when the
    // flag is set; knots, held at the table ends.
    double GetSpeedPlus15(bool flag, double weight);
    // The S speed at the weight (kg), knots.
    double GetSSpeed(double weight);

private:
    Table* stallTable_;
    Table* stallIncrement_;
    Table* lowSpeed_;
    Table* sSpeed_;
};
