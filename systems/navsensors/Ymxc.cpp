#include "Ymxc.h"

#include "LimitFunctions.h"

Ymxc::Ymxc(double x1, double y1, double x2, double y2) : Ymxc(x1, y1, x2, y2, -1e8, 1e8) {}

Ymxc::Ymxc(double x1, double y1, double x2, double y2, double lower, double upper)
    : x1_(x1), y1_(y1), x2_(x2), y2_(y2), upper_(upper), lower_(lower) {
    Fit();
}

Ymxc::Ymxc(const YmxcRecord& r) : Ymxc(r.x1, r.y1, r.x2, r.y2, r.lower, r.upper) {}

void Ymxc::Fit() {
    // The small term keeps two points of one x from dividing by zero.
    m_ = (y2_ - y1_) / (x2_ - x1_ + 1e-10);
    c_ = y1_ - x1_ * m_;
}

double Ymxc::GetY(double x) const { return Limit(lower_, m_ * x + c_, upper_); }
