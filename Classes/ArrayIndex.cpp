/*
 * Moves a slot index within 0 to size - 1. SetIndex, Next, Previous, Add and Subtract ignore a
 * move that would leave that range, while SetSize pulls an index that no longer fits back to the
 * last slot.
 */
#include "ArrayIndex.h"

#include <cstdint>

#include "ConfigControl.h"
#include "LimitFunctions.h"

void ArrayIndex::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "ArrayIndex Class ",
                        {"%Z% ArrayIndex KT21XX ArrayIndex $Revision: 1.1 $ ",
                         "%Z% ArrayIndex KT21XX ArrayIndex $Revision: 1.0 $ "});
}

ArrayIndex::ArrayIndex(std::int32_t size) : size_(LimitInt(1, size, kMaxSize)) {}

void ArrayIndex::SetSize(std::int32_t size) {
    size_ = LimitInt(1, size, kMaxSize);
    if (index_ > size_ - 1) index_ = size_ - 1;
}

void ArrayIndex::SetIndex(std::int32_t index) {
    if (index >= 0 && index <= size_ - 1) index_ = index;
}

void ArrayIndex::Next() {
    if (index_ < size_ - 1) ++index_;
}

void ArrayIndex::Previous() {
    if (index_ > 0) --index_;
}

void ArrayIndex::Add(std::int32_t n) {
    // The sum is formed in 64 bits so that it cannot overflow. With size 10 and index 8, Add(5)
    // gives 13 and the index stays 8.
    const std::int64_t next = static_cast<std::int64_t>(index_) + n;
    if (next >= 0 && next <= size_ - 1) index_ = static_cast<std::int32_t>(next);
}

void ArrayIndex::Subtract(std::int32_t n) {
    const std::int64_t next = static_cast<std::int64_t>(index_) - n;
    if (next >= 0 && next <= size_ - 1) index_ = static_cast<std::int32_t>(next);
}
