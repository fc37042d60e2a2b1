#pragma once
// The wide-body performance tables. Holds the 1-g stall speed table; the
// climb, descent, fuel-flow and speed tables come with the performance model.
class Table;

class Z26_PerformanceTablesRev14 {
public:
    Z26_PerformanceTablesRev14();
    ~Z26_PerformanceTablesRev14();
    Z26_PerformanceTablesRev14(const Z26_PerformanceTablesRev14&) = delete;
    Z26_PerformanceTablesRev14& operator=(const Z26_PerformanceTablesRev14&) = delete;

    // The 1-g stall speed, m/s, for a flap angle (deg, held to 0..32) and a
    // weight (kg); held at the table ends.
    double GetVs1g(double flapAngle, double weight);

private:
    Table* stallTable_;
};
