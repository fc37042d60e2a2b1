#pragma once
// A position pick-off unit of the slats (index 0) or the flaps (index 1): the
// drive position as per-panel positions while the unit has power.
struct SlatFlapData;

class Ippu {
public:
    Ippu(int index, void* block, SlatFlapData* data);
    void Iterate(double dt);

private:
    int index_;
    int kind_;
    void* block_;
    SlatFlapData* data_;
    double dt_ = 0.0;
};
