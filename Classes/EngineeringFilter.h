#pragma once
// Discrete first- and second-order filters stepped by explicit (forward) Euler
// integration: the object form `EngineeringFilter`, and free functions on
// records that the caller owns.
#include <cstddef>
#include <cstdint>

// Settings of a filter object: type, time constants and the stored step.
// Further members of an owner's prototype record are not read.
struct FilterDefinition {
    std::int32_t type;  // 0 lag, 1 lead-lag, 2 washout
    double T1;
    double T2;
    double dt;
};

// Record of the free filter functions. The unnamed slots are not used by the
// filters; they keep T1, T2 and dt at the fifth, sixth and eighth doubles.
struct FilterRecord {
    double y;  // output
    double s;  // internal lag state
    double spare0;
    double spare1;
    double T1;
    double T2;
    double spare2;
    double dt;
};

static_assert(sizeof(FilterRecord) == 8 * sizeof(double));
static_assert(offsetof(FilterRecord, T1) == 32 && offsetof(FilterRecord, T2) == 40 && offsetof(FilterRecord, dt) == 56);

// N(s)/D(s) = (a2 s^2 + a1 s + a0) / (b2 s^2 + b1 s + b0) with its two states.
struct TransferFunctionRecord {
    double a2, a1, a0;
    double b2, b1, b0;
    double x1, x2;
    double dt;
};

// y := y + (x - y) dt / T1. A time constant of 0 or less makes y follow x.
double FirstOrderLag(double x, FilterRecord& record);
// s := s + (x - s) dt / T2; returns (x - s) T1 / T2 + s.
double LeadLag(double x, FilterRecord& record);
// s := s + (x - s) dt / T2; returns (x - s) T1 / T2.
double Washout(double x, FilterRecord& record);
// Critically damped second-order element with gain T1 / T2 and time
// constant T2; returns its rate state y (s carries the lagged value).
double SecondOrderLag(double x, FilterRecord& record);
// One step of N(s)/D(s); y is the caller's previous output, the result its next.
double TransferFunction(double x, double y, TransferFunctionRecord& record);

class EngineeringFilter {
public:
    enum Type : std::int32_t { kLag = 0, kLeadLag = 1, kWashout = 2 };

    // A first-order lag of time constant tau.
    explicit EngineeringFilter(double tau);
    // Type 0 is taken as a washout here.
    EngineeringFilter(std::int32_t type, double T1, double T2);
    // Type taken as it is (0 stays a lag), with the definition's step.
    explicit EngineeringFilter(const FilterDefinition& definition);

    double Filter(double x, double dt);
    double Iterate(double x, double dt) { return Filter(x, dt); }
    double FilterInput(double x);
    double Compute(double x) { return FilterInput(x); }
    void SetTimeStep(double dt) { dt_ = dt; }
    void SetTimeConstant(double tau);
    double SetOutput(double value);

    double LagRecord(double x, FilterRecord& record) { return FirstOrderLag(x, record); }
    double LeadLagRecord(double x, FilterRecord& record) { return LeadLag(x, record); }
    double WashoutRecord(double x, FilterRecord& record) { return Washout(x, record); }

    std::int32_t GetType() const { return type_; }
    double GetState() const { return state_; }
    double GetTimeStep() const { return dt_; }
    double GetT1() const { return T1_; }
    double GetT2() const { return T2_; }

private:
    static void RegisterRevisions();

    double state_ = 0.0;
    double dt_ = 1.0;
    double T1_ = 0.0;
    double T2_ = 0.0;
    std::int32_t type_ = kLag;
};
