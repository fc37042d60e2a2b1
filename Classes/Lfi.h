#pragma once
// Linear function interpolation on ascending breakpoint axes, in one and two
// dimensions, with the end values held outside the axes.
#include <cstdint>

// A constant array and its count; axes are strictly ascending.
struct TableArray {
    const double* values;
    std::int32_t count;
};

// A lookup position found earlier: fractions and upper indices on each axis.
struct LfiPosition {
    double xFraction;
    double yFraction;
    std::int32_t xIndex;
    std::int32_t yIndex;
};

class Lfi {
public:
    enum SearchPosition : std::int32_t { kBelow = 0, kBeyond = 1, kInside = 2 };

    Lfi();

    double Interpolate(const TableArray& xAxis, const TableArray& data, double x);
    // Data hold nx * ny values, x running fastest: (xi, yj) at data[i + nx * j].
    double Interpolate2D(const TableArray& xAxis, const TableArray& data, const TableArray& yAxis, double x,
                         double y);
    double InterpolateAt(const TableArray& data, const LfiPosition& position);
    double Interpolate2DAt(const TableArray& xAxis, const TableArray& data, const LfiPosition& position);

    // 0: the last x fraction, 2: the last y fraction, anything else 1.0.
    double GetFraction(int which) const;
    std::int32_t GetSearchPosition() const { return position_; }
    std::int32_t GetXIndex() const { return xIndex_; }
    std::int32_t GetYIndex() const { return yIndex_; }

    static void RegisterRevisions();

private:
    // Index and fraction of x on an axis; the axis count is at least 1.
    std::int32_t Search(const TableArray& axis, double x, std::int32_t& index, double& fraction);
    double Value1D(const TableArray& data, std::int32_t i, double f);
    double Value2D(const TableArray& data, std::int32_t nx, std::int32_t i, std::int32_t j, double fx, double fy);

    std::int32_t position_ = kBelow;
    std::int32_t xIndex_ = 0;
    std::int32_t yIndex_ = 0;
    double xFraction_ = 0.0;
    double yFraction_ = 0.0;
    double corner_[4] = {};  // c00, c10, c01, c11; a 1-D lookup keeps lo, hi in the first two
    double row_[2] = {};
};
