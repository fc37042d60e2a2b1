#pragma once
// The wind vector of the equations of motion: the earth-axis wind (north,
// east, down, m/s) that the equations of motion set and read back, and its
// transformation into body axes through their direction-cosine matrix.
class Wind {
public:
    Wind() = default;

    // The nine values c11, c12, c13, c21, ..., c33 (earth to body, row order).
    void SetMatrixSource(const double* matrix) { matrix_ = matrix; }
    void SetWind(double north, double east, double down);
    void GetWind(double out[3]) const;
    // out = C (north, east, down); the earth-axis wind when no matrix is set.
    void ToBodyAxes(double out[3]) const;

private:
    const double* matrix_ = nullptr;
    double north_ = 0.0;
    double east_ = 0.0;
    double down_ = 0.0;
};
