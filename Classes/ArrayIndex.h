#pragma once
// An index that stays inside a fixed number of slots (1 to 1000000000).
#include <cstdint>

class ArrayIndex {
public:
    static constexpr std::int32_t kMaxSize = 1000000000;

    ArrayIndex() = default;
    explicit ArrayIndex(std::int32_t size);

    // The index is brought back into the new size when it no longer fits.
    void SetSize(std::int32_t size);
    std::int32_t GetSize() const { return size_; }
    std::int32_t Get() const { return index_; }
    // Taken only within 0..size - 1.
    void SetIndex(std::int32_t index);
    ArrayIndex& operator=(std::int32_t index) {
        SetIndex(index);
        return *this;
    }
    void Reset() { index_ = 0; }
    void Next();
    void Previous();
    // Taken only when the result stays within 0..size - 1.
    void Add(std::int32_t n);
    void Subtract(std::int32_t n);

    static void RegisterRevisions();

private:
    std::int32_t size_ = 1;
    std::int32_t index_ = 0;
};
