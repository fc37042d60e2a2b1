/*
 * Walks a slot number round a table in two modes, filling and wrapped, that differ in their
 * bookkeeping.
 */
#include "RingIndex.h"

// The size is kept.
void RingIndex::Reset() {
    current_ = 0;
    last_ = 0;
    wraps_ = 0;
    count_ = 0;
    first_ = true;
    mode_ = 0;
}

int RingIndex::Next() {
    if (first_) {
        first_ = false;
        return current_;
    }
    if (mode_ == 0) {
        if (current_ < size_ - 1) {
            ++current_;
            ++count_;
            last_ = current_;
            wraps_ = 0;
        } else {
            current_ = 0;
            last_ = size_ - 1;
            // With size 3 the fourth call lands here: slot 0, last 2, count 2.
            mode_ = 1;
            wraps_ = 0;
            count_ = size_ - 1;
        }
    } else {
        if (current_ < size_ - 1) {
            ++current_;
            ++wraps_;
            last_ = current_ - 1;
        } else {
            current_ = 0;
            // With size 3 the seventh call takes wraps from 2 back to 1.
            wraps_ = 1;
            last_ = size_ - 1;
        }
        count_ = size_ - 1;
    }
    return current_;
}
