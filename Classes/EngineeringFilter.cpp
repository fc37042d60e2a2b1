/*
 * Advances filters by one time step per call. The free functions keep their state in a record that
 * must persist between calls and serve a single signal, while EngineeringFilter holds state, step
 * and constants itself and picks the formula by type. Filter stores its step before calling
 * FilterInput, so a later FilterInput reuses that step.
 */
#include "EngineeringFilter.h"

#include "ConfigControl.h"

namespace {
constexpr double kTiny = 1e-10;
}

double FirstOrderLag(double x, FilterRecord& r) {
    if (r.T1 <= 0.0)
        r.y = x;
    else
        r.y += (x - r.y) * r.dt / r.T1;
    return r.y;
}

double LeadLag(double x, FilterRecord& r) {
    if (r.T2 <= 0.0) {
        // Tracking the input here lets a T2 that later turns positive start without a jump.
        r.s = x;
        return x;
    }
    r.s += (x - r.s) * r.dt / r.T2;
    return (x - r.s) * r.T1 / r.T2 + r.s;
}

double Washout(double x, FilterRecord& r) {
    if (r.T2 <= 0.0) {
        r.s = x;
        return 0.0;
    }
    r.s += (x - r.s) * r.dt / r.T2;
    return (x - r.s) * r.T1 / r.T2;
}

double SecondOrderLag(double x, FilterRecord& r) {
    if (r.T2 <= 0.0) return r.y;
    const double k = r.T1 / r.T2;
    const double h = r.dt / r.T2;
    // The rate y uses the s just updated, so the order matters; for a constant input s settles at
    // k * x and y returns to 0.
    r.s += h * r.y;
    r.y += h * (k * x - 2.0 * r.y - r.s);
    return r.y;
}

double TransferFunction(double x, double y, TransferFunctionRecord& c) {
    // One bit per nonzero coefficient: a1 and a0 alone give 3. A numerator of higher degree has
    // the larger number, and then the previous output is held.
    const int numerator = (c.a2 != 0.0 ? 4 : 0) + (c.a1 != 0.0 ? 2 : 0) + (c.a0 != 0.0 ? 1 : 0);
    const int denominator = (c.b2 != 0.0 ? 4 : 0) + (c.b1 != 0.0 ? 2 : 0) + (c.b0 != 0.0 ? 1 : 0);
    if (c.a2 == c.b2 && c.a1 == c.b1 && c.a0 == c.b0) return x;
    if (numerator > denominator) return y;
    if (c.b2 != 0.0) {
        const double e0 = x * c.a0 - y * c.b0;
        const double e1 = x * c.a1 - y * c.b1;
        // x1 is updated before x2 takes it in. The errors use the previous output y, so the new
        // output need not be solved for.
        c.x1 += e0 * c.dt;
        c.x2 += (e1 + c.x1) * c.dt;
        return (x * c.a2 + c.x2) / (c.b2 + kTiny);
    }
    if (c.b1 != 0.0) {
        const double e0 = x * c.a0 - y * c.b0;
        c.x1 += e0 * c.dt;
        return (x * c.a1 + c.x1) / (c.b1 + kTiny);
    }
    if (c.b0 != 0.0) return x * c.a0 / c.b0;
    return 0.0;
}

void EngineeringFilter::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "EngineeringFilter Class ",
                        {"%Z% EngineeringFilter KT2031:01 EngineeringFilter $Revision: 1.3 $ ",
                         "%Z% EngineeringFilter KT2031:02 EngineeringFilter $Revision: 1.2 $"});
}

// The step stays 1.0 until SetTimeStep or Filter sets it.
EngineeringFilter::EngineeringFilter(double tau) : T1_(tau), type_(kLag) { RegisterRevisions(); }

EngineeringFilter::EngineeringFilter(std::int32_t type, double T1, double T2)
    : T1_(T1), T2_(T2), type_(type == kLag ? kWashout : type) {
    RegisterRevisions();
}

EngineeringFilter::EngineeringFilter(const FilterDefinition& d)
    : dt_(d.dt), T1_(d.T1), T2_(d.T2), type_(d.type) {
    RegisterRevisions();
}

double EngineeringFilter::Filter(double x, double dt) {
    dt_ = dt;
    return FilterInput(x);
}

double EngineeringFilter::FilterInput(double x) {
    switch (type_) {
        case kLag:
            // A time constant shorter than the step (or none) follows the input.
            if (dt_ <= T1_ && T1_ > 0.0)
                state_ += (x - state_) * dt_ / T1_;
            else
                state_ = x;
            return state_;
        case kLeadLag: {
            const double t2 = T2_ + kTiny;
            state_ += (x - state_) * dt_ / t2;
            return (x - state_) * T1_ / t2 + state_;
        }
        case kWashout: {
            const double t2 = T2_ + kTiny;
            state_ += (x - state_) * dt_ / t2;
            return (x - state_) * T1_ / t2;
        }
        default:
            return 0.0;
    }
}

void EngineeringFilter::SetTimeConstant(double tau) {
    // A negative or NaN value leaves the old constant in place.
    if (tau >= 0.0) T1_ = tau;
}

double EngineeringFilter::SetOutput(double value) {
    // For a lag this is the output itself; for the other types it is the inner lag state.
    state_ = value;
    return value;
}
