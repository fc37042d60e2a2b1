/*
 * Looks up values in one- and two-dimensional tables by linear interpolation. Search turns an
 * input into an upper index and a fraction, and Value1D or Value2D blends the neighbouring table
 * values with them. The "At" forms skip the search and use a position supplied by the caller.
 * Index and fraction of the last accepted lookup stay in the object for the getters, while a
 * refused lookup returns 0.0 and leaves them unchanged.
 */
#include "Lfi.h"

#include "ConfigControl.h"

namespace {
bool Usable(const TableArray& a) { return a.values != nullptr && a.count > 0; }
}  // namespace

void Lfi::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Lfi Class ",
                        {"%Z% lfi KT2015:002 lfi $Revision: 1.1 $ ", "%Z% lfi KT2015:003 lfi $Revision: 1.1 $ ",
                         "%Z% lfi KT2015:004 lfi_types $Revision: 1.1 $ ",
                         "%Z% Lfi KT2015:005 lfi_fcns $Revision: 1.3 $"});
}

Lfi::Lfi() { RegisterRevisions(); }

std::int32_t Lfi::Search(const TableArray& axis, double x, std::int32_t& index, double& fraction) {
    const std::int32_t n = axis.count;
    // Finds the first breakpoint that is not below x. The negated comparison lets a NaN run to the
    // end of the axis. On the axis 0, 10, 20 an x of 15 gives index 2 and fraction 0.5, and an x
    // of 10 gives index 1 and fraction 1.
    std::int32_t i = 0;
    while (i < n && !(axis.values[i] >= x)) ++i;
    if (i == 0) {
        index = 0;
        fraction = 0.0;
        return kBelow;
    }
    if (i == n) {  // beyond the last breakpoint, or not a number
        // The last index with fraction 1 makes the blend yield the last table value.
        index = n - 1;
        fraction = 1.0;
        return kBeyond;
    }
    index = i;
    fraction = (x - axis.values[i - 1]) / (axis.values[i] - axis.values[i - 1]);
    return kInside;
}

double Lfi::Value1D(const TableArray& data, std::int32_t i, double f) {
    // Index 0 serves as its own lower neighbour, which avoids reading before the array and makes
    // the fraction irrelevant there.
    const std::int32_t i0 = i > 0 ? i - 1 : 0;
    corner_[0] = data.values[i0];
    corner_[1] = data.values[i];
    return (corner_[1] - corner_[0]) * f + corner_[0];
}

double Lfi::Value2D(const TableArray& data, std::int32_t nx, std::int32_t i, std::int32_t j, double fx,
                    double fy) {
    const std::int32_t i0 = i > 0 ? i - 1 : 0;
    const std::int32_t j0 = j > 0 ? j - 1 : 0;
    corner_[0] = data.values[i0 + nx * j0];
    corner_[1] = data.values[i + nx * j0];
    corner_[2] = data.values[i0 + nx * j];
    corner_[3] = data.values[i + nx * j];
    // Blends along x in both rows, then between the rows along y. Corners 0, 10, 20, 30 with both
    // fractions 0.5 give rows 5 and 25 and the result 15.
    row_[0] = (corner_[1] - corner_[0]) * fx + corner_[0];
    row_[1] = (corner_[3] - corner_[2]) * fx + corner_[2];
    return (row_[1] - row_[0]) * fy + row_[0];
}

double Lfi::Interpolate(const TableArray& xAxis, const TableArray& data, double x) {
    // An empty axis, or data too short for the axis, is refused.
    if (!Usable(xAxis) || !Usable(data) || data.count < xAxis.count) return 0.0;
    position_ = Search(xAxis, x, xIndex_, xFraction_);
    return Value1D(data, xIndex_, xFraction_);
}

double Lfi::Interpolate2D(const TableArray& xAxis, const TableArray& data, const TableArray& yAxis, double x,
                          double y) {
    if (!Usable(xAxis) || !Usable(yAxis) || !Usable(data)) return 0.0;
    if (static_cast<std::int64_t>(data.count) < static_cast<std::int64_t>(xAxis.count) * yAxis.count) return 0.0;
    // Only the x search sets position_; the outcome of the y search shows just in its index and
    // fraction.
    position_ = Search(xAxis, x, xIndex_, xFraction_);
    Search(yAxis, y, yIndex_, yFraction_);
    return Value2D(data, xAxis.count, xIndex_, yIndex_, xFraction_, yFraction_);
}

double Lfi::InterpolateAt(const TableArray& data, const LfiPosition& p) {
    if (!Usable(data)) return 0.0;
    std::int32_t i = p.xIndex;
    // The index is held inside the data, but the fraction is used as given, so one outside 0 to 1
    // extrapolates.
    if (i < 0) i = 0;
    if (i > data.count - 1) i = data.count - 1;
    xIndex_ = i;
    xFraction_ = p.xFraction;
    return Value1D(data, i, p.xFraction);
}

double Lfi::Interpolate2DAt(const TableArray& xAxis, const TableArray& data, const LfiPosition& p) {
    if (!Usable(xAxis) || !Usable(data) || data.count < xAxis.count) return 0.0;
    const std::int32_t nx = xAxis.count;
    // Whole rows only: 14 values on a 4-point x axis give 3 rows, and the last two values are not
    // used.
    const std::int32_t ny = data.count / nx;
    std::int32_t i = p.xIndex, j = p.yIndex;
    if (i < 0) i = 0;
    if (i > nx - 1) i = nx - 1;
    if (j < 0) j = 0;
    if (j > ny - 1) j = ny - 1;
    xIndex_ = i;
    yIndex_ = j;
    xFraction_ = p.xFraction;
    yFraction_ = p.yFraction;
    return Value2D(data, nx, i, j, p.xFraction, p.yFraction);
}

double Lfi::GetFraction(int which) const {
    if (which == 0) return xFraction_;
    if (which == 2) return yFraction_;
    return 1.0;
}
