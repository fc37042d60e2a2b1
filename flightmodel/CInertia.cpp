/*
 * Fills a mass and inertia record from constant tables and derives total mass and weight from base
 * mass plus fuel. SetAircraft resets the total to the base mass, so SetFuelMass must follow it for
 * fuel to count. The inertias come from the row alone and do not change with fuel.
 */
#include "CInertia.h"

#include <cstring>

namespace {

// The initialisers below are positional, so the field order here must match them.
struct InertiaRow {
    const char* name;
    double baseMass, Ixx, Iyy, Izz, Ixz;
};

// Each value indexes a table row directly, so the order must match all three tables. A row left
// out would be zero-filled at the end, giving strncpy a null name.
enum Row { kZ39, kZ33, kZ28, kZ26, kZ15, kZ17, kZ13, kZ11, kZ44, kRowCount };

// InertiaTables: one table per variant, one row per type.
constexpr InertiaRow kInertiaTables[3][kRowCount] = {
    {
        {"Z39-400 ", 765432.0, 7654321.0, 35654321.0, 55654321.0, 1765432.0},
        {"Z33-700 ", 35277.7, 3224893.2, 12246081.4, 13317118.6, 580055.0},
        {"Z28-200", 1000.0, 10000.0, 10000.0, 10000.0, 10000.0},
        {"Z26-200", 122727.0, 11500562.0, 40936378.0, 48174065.0, 2723844.0},
        {"Z15-200", 52600.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z17-200", 62800.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z13-100", 58500.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z11-100", 54500.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z44-100", 13200.0, 273917.0, 1006489.0, 1193421.0, 70053.0},
    },
    {
        {"Z39-400 ", 600000.0, 7654321.0, 35654321.0, 55654321.0, 1765432.0},
        {"Z33-700 ", 37277.7, 3224893.2, 12246081.4, 13317118.6, 580055.0},
        {"Z28-200", 1000.0, 10000.0, 10000.0, 10000.0, 10000.0},
        {"Z26-200", 156950.0, 11500562.0, 40936378.0, 48174065.0, 2723844.0},
        {"Z15-200", 52600.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z17-200", 60000.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z13-100", 56000.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z11-100", 54000.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z44-100", 10740.0, 10000.0, 10000.0, 10000.0, 10000.0},
    },
    {
        {"Z39-400 ", 500000.0, 9000000.0, 35654321.0, 55654321.0, 1765432.0},
        {"Z33-700 ", 33277.7, 3224893.2, 12246081.4, 13317118.6, 580055.0},
        {"Z28-200", 1000.0, 10000.0, 10000.0, 10000.0, 10000.0},
        {"Z26-200", 156950.0, 11500562.0, 40936378.0, 48174065.0, 2723844.0},
        {"Z15-200", 52600.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z17-200", 50000.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z13-100", 50000.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z11-100", 50000.0, 1693312.0, 2442460.0, 3924823.0, 1355.0},
        {"Z44-100", 10500.0, 229002.0, 983254.0, 1130245.0, 66743.0},
    },
};

// Several indices share a row, and the default also takes negative values, so the result is always
// a valid row. Index 8 with variant 1 gives kZ26 and a base mass of 156950 kg.
Row RowOfIndex(std::int32_t index) {
    switch (index) {
        case 4: return kZ33;
        case 5: return kZ28;
        case 7:
        case 8:
        case 9: return kZ26;
        case 10:
        case 13: return kZ15;
        case 11: return kZ17;
        case 12: return kZ13;
        case 14: return kZ11;
        case 15: return kZ44;
        default: return kZ39;  // 0 to 3, 6, 16 and above
    }
}

}  // namespace

void CInertia::SetAircraft(std::int32_t index, std::int32_t variant) {
    // Any other variant falls back to 0, which keeps the table index in range.
    const int v = (variant == 1 || variant == 2) ? variant : 0;
    const InertiaRow& row = kInertiaTables[v][RowOfIndex(index)];
    baseMass_ = row.baseMass;
    Ixx_ = row.Ixx;
    Iyy_ = row.Iyy;
    Izz_ = row.Izz;
    Ixz_ = row.Ixz;
    // Clearing first and copying at most 12 characters keeps the name terminated.
    std::memset(typeName_, 0, sizeof(typeName_));
    std::strncpy(typeName_, row.name, sizeof(typeName_) - 1);
    weight_ = baseMass_ * kGravity;
    totalMass_ = baseMass_;
}

void CInertia::SetFuelMass(double fuel) {
    // Starts from the base mass, not the previous total, so repeated calls replace the fuel
    // instead of adding it up.
    totalMass_ = baseMass_ + fuel;
    weight_ = totalMass_ * kGravity;
}

void CInertia::SetBaseMass(double mass) {
    // A smaller mass or NaN is dropped without notice and the old base stays.
    if (mass >= 1.0) baseMass_ = mass;
}
