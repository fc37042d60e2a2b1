#pragma once
// The argument of the climb- and descent-rate look-ups of both performance
// table sets.
struct PerformanceQuery {
    double altitude;  // m
    double speed;     // m/s
    double weight;    // kg
    double scale;     // multiplies the table value (1.0 as a rule)
};
