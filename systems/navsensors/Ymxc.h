#pragma once
// A straight line y = m x + c through two points, its output held between
// two limits: the envelopes of the GPWS alert modes.
#include <cstdint>

// The first six fields of a line, as the envelope tables give them.
struct YmxcRecord {
    double x1, y1, x2, y2;
    double upper;
    double lower;
};

class Ymxc {
public:
    // Without limits (+1e8 and -1e8).
    Ymxc(double x1, double y1, double x2, double y2);
    Ymxc(double x1, double y1, double x2, double y2, double lower, double upper);
    explicit Ymxc(const YmxcRecord& record);

    // m x + c held to lower..upper; the upper limit is tested first.
    double GetY(double x) const;
    double GetSlope() const { return m_; }
    double GetIntercept() const { return c_; }

private:
    void Fit();

    double x1_, y1_, x2_, y2_;
    double upper_;
    double lower_;
    double m_ = 0.0;
    double c_ = 0.0;
};
