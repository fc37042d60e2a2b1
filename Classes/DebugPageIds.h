#pragma once
// The ids of the models' engineering pages in the debug page area, one row
// each. A viewer outside the system selects a page by its id (the area's
// selectedPage), so a new page takes its id from this list and no two pages
// may share one: the compiler checks it.
#include <cstdint>
#include <limits>

#define DEBUG_PAGE_IDS(X)      \
    X(kFlightControls, 2)      \
    X(kEquationsOfMotion, 4)   \
    X(kApu, 5)                 \
    X(kAdirs, 6)               \
    X(kFlaps, 8)               \
    X(kFuel, 10)               \
    X(kProgram, 11)            \
    X(kEngines, 12)            \
    X(kElectrical, 13)         \
    X(kHydraulics, 14)         \
    X(kLandingGear, 17)        \
    X(kDisplaySystem, 20)      \
    X(kEcam, 22)               \
    X(kNavRadio, 30)           \
    X(kPhaseOfFlight, 31)      \
    X(kOxygen, 34)             \
    X(kGpws, 35)               \
    X(kTcas, 39)               \
    X(kComms, 40)              \
    X(kLights, 41)

namespace debug_page_ids {

#define DEBUG_PAGE_ID_CONSTANT(name, id) inline constexpr int name = id;
DEBUG_PAGE_IDS(DEBUG_PAGE_ID_CONSTANT)
#undef DEBUG_PAGE_ID_CONSTANT

inline constexpr int kAll[] = {
#define DEBUG_PAGE_ID_VALUE(name, id) id,
    DEBUG_PAGE_IDS(DEBUG_PAGE_ID_VALUE)
#undef DEBUG_PAGE_ID_VALUE
};

// Every id selectable (nonzero, within the 16-bit selection word) and used once.
constexpr bool AllSelectableAndDistinct() {
    constexpr int count = sizeof kAll / sizeof kAll[0];
    for (int i = 0; i < count; ++i) {
        if (kAll[i] <= 0 || kAll[i] > std::numeric_limits<std::int16_t>::max()) return false;
        for (int j = i + 1; j < count; ++j)
            if (kAll[i] == kAll[j]) return false;
    }
    return true;
}
static_assert(AllSelectableAndDistinct(), "a debug page id is zero, too large or taken twice");

}  // namespace debug_page_ids
