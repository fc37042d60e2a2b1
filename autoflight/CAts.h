#pragma once
// The autothrust, as far as the flight model needs it yet: it never engages
// and leaves the thrust levers to the crew.
class CAts {
public:
    explicit CAts(void* block) : block_(block) {}

    void SetAircraftFit(int fit) { fit_ = fit; }
    // Even steps with 2 x dt.
    void Iterate(double dt) { dt_ = dt; }
    void Reset() {}

    int GetAircraftFit() const { return fit_; }
    void* GetBlock() const { return block_; }

private:
    void* block_;
    int fit_ = 0;
    double dt_ = 0.0;
};
