#pragma once
// A small cyclic index over a table of a given size: Next hands out the
// slots 0, 1, ..., size - 1, 0, 1, ... and keeps how many slots hold data.
class RingIndex {
public:
    RingIndex() = default;

    void SetSize(int n) { size_ = n; }
    // Back to the start: the next call of Next returns slot 0.
    void Reset();
    // The slot to fill next.
    int Next();

    int GetCurrent() const { return current_; }
    // The current slot while filling, the slot before the current one once wrapped.
    int GetLast() const { return last_; }
    // 0 until and at the first wrap; afterwards 1 at each wrap and one more per call.
    int GetWraps() const { return wraps_; }
    // Slots filled before the current one: size - 1 once the ring has wrapped.
    int GetCount() const { return count_; }
    int GetSize() const { return size_; }

private:
    int size_ = 0;
    int current_ = 0;
    int last_ = 0;
    int wraps_ = 0;
    bool first_ = true;
    int count_ = 0;
    int mode_ = 0;  // 0 filling, 1 wrapped
};
