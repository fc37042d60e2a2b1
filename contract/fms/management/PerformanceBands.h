#pragma once
// The speed- and weight-banded look-ups that both performance table sets
// share: a family of tables, one per band value, of which the two around the
// input are looked up and blended linearly; below the first band the first
// table alone, at or above the last the last alone.
#include <memory>

#include "PerformanceQuery.h"
#include "Table.h"

namespace performance_bands {

// The blend of the tables around v: tables[i] belongs to bands[i]; n >= 1.
// A v that is no number takes the first table.
// The caller's Lookup2D arguments are x and y of every table.
inline double Blend(const std::unique_ptr<Table>* tables, const double* bands, int n, double v, double x, double y) {
    if (!(v > bands[0])) return tables[0]->Lookup2D(x, y);
    if (v >= bands[n - 1]) return tables[n - 1]->Lookup2D(x, y);
    int i = 1;
    while (i < n - 1 && !(v < bands[i])) ++i;
    const double lower = tables[i - 1]->Lookup2D(x, y);
    const double upper = tables[i]->Lookup2D(x, y);
    double f = (v - bands[i - 1]) / (bands[i] - bands[i - 1]);
    f = f < 0.0 ? 0.0 : (f > 1.0 ? 1.0 : f);
    return lower + (upper - lower) * f;
}

// A rate of a speed-banded family of tables by weight (kg) and altitude (ft),
// m/s: the table value (ft/min) x the query's scale.
inline double Rate(const std::unique_ptr<Table>* tables, const double* bandKnots, int n, const PerformanceQuery& q) {
    constexpr double kKnotsPerMetrePerSecond = 1.94384;
    constexpr double kFeetPerMetre = 3.280839895;
    constexpr double kFeetPerMinuteToMetresPerSecond = 0.00508;
    return Blend(tables, bandKnots, n, q.speed * kKnotsPerMetrePerSecond, q.weight, q.altitude * kFeetPerMetre) *
           q.scale * kFeetPerMinuteToMetresPerSecond;
}

}  // namespace performance_bands
