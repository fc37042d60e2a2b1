// The world relief reader (netCDF classic) on any bytes: a grid it accepts
// holds every value its rows and columns promise.
#include <cstdlib>
#include <string>

#include "ReliefGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReliefGrid grid;
    std::string error;
    if (!grid.LoadBytes(data, size, "ROSE", error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (grid.Rows() == 0 || grid.Columns() == 0) std::abort();
    volatile float sum = grid.At(0, 0) + grid.At(grid.Rows() - 1, grid.Columns() - 1);
    (void)sum;
    return 0;
}
