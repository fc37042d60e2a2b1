#pragma once
// Holder of the generic-block pointer through which the equations of motion
// end a reposition.
class SimStateLink {
public:
    SimStateLink() = default;
    explicit SimStateLink(void* block) : block_(block) {}

    void Bind(void* block) { block_ = block; }
    bool IsBound() const { return block_ != nullptr; }
    // Clears the reposition-in-progress (2089) and trim-requested (2475) bytes.
    void ClearResetFlags();

private:
    void* block_ = nullptr;
};
