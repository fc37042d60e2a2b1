#pragma once
// The ground power control unit: it knows the block and the time step; the
// external power logic itself lives in the contactor management units.
class Z26_Gpcu {
public:
    void SetBlock(void* block) { block_ = block; }
    void Iterate(double dt) { dt_ = dt; }
    void* GetBlock() const { return block_; }
    double GetTimeStep() const { return dt_; }

private:
    void* block_ = nullptr;
    double dt_ = 0.0;
};
