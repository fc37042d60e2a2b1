#pragma once
// What each coefficient-table source shares: creating its table over its
// constant arrays, the lookup and the ident registration.
#include <cmath>
#include <cstddef>
#include <memory>

#include "ConfigControl.h"
#include "Table.h"

namespace z26aero {

template <std::size_t NX>
inline void CreateTable(std::unique_ptr<Table>& table, const double (&x)[NX], const double (&values)[NX]) {
    if (!table)
        table = std::make_unique<Table>(TableArray{x, static_cast<std::int32_t>(NX)},
                                        TableArray{values, static_cast<std::int32_t>(NX)});
}

template <std::size_t NX, std::size_t NY, std::size_t NV>
inline void CreateTable(std::unique_ptr<Table>& table, const double (&x)[NX], const double (&y)[NY],
                        const double (&values)[NV]) {
    static_assert(NV == NX * NY, "one value per pair of breakpoints");
    if (!table)
        table = std::make_unique<Table>(TableArray{x, static_cast<std::int32_t>(NX)},
                                        TableArray{y, static_cast<std::int32_t>(NY)},
                                        TableArray{values, static_cast<std::int32_t>(NV)});
}

inline void DeleteTable(std::unique_ptr<Table>& table) { table.reset(); }

// Before the tables are created every lookup gives 0.
inline double Lookup(const std::unique_ptr<Table>& table, double x) { return table ? table->Lookup(x) : 0.0; }
inline double Lookup(const std::unique_ptr<Table>& table, double x, double y) {
    return table ? table->Lookup2D(x, y) : 0.0;
}

inline void RegisterTableIdent(const char* ident) { RegisterRevision(ident); }

// The flaps 0, 15 and 40 sets of a wing family, blended by flap angle; a
// negative angle extrapolates below the flaps-0 set. An angle that is not a
// finite number counts as 0.
inline double FlapBlend(double t0, double t15, double t40, double flap) {
    if (!std::isfinite(flap)) flap = 0.0;
    if (flap < 15.0) return t0 + (t15 - t0) * flap / 15.0;
    if (flap < 40.0) return t15 + (t40 - t15) * (flap - 15.0) / 25.0;
    return t40;
}

}  // namespace z26aero
