/*
 * Collects the spans a coming drawing covers, in one unbroken block of rows that grows up or down
 * as spans arrive. Each row stays sorted and free of touching spans, which the header's walk over
 * the gaps relies on.
 */
#include "RowCover.h"

#include <algorithm>

namespace draw {

void RowCover::Clear() {
    rows_.clear();
    top_ = 0;
}

void RowCover::Extend(int top, int bottom) {
    if (rows_.empty()) {
        top_ = top;
        rows_.resize(static_cast<std::size_t>(bottom - top));
        return;
    }
    // Rows are indexed from top_, so it must move together with the rows inserted in front.
    if (top < top_) {
        rows_.insert(rows_.begin(), static_cast<std::size_t>(top_ - top), Row{});
        top_ = top;
    }
    const int end = top_ + static_cast<int>(rows_.size());
    if (bottom > end) rows_.resize(rows_.size() + static_cast<std::size_t>(bottom - end));
}

void RowCover::AddSpan(int y, int left, int right) {
    if (right <= left) return;
    Extend(y, y + 1);
    Row& row = rows_[static_cast<std::size_t>(y - top_)];
    // Merge with every span it overlaps or touches, then insert in order.
    int i = 0;
    while (i < row.count && row.spans[i].right < left) ++i;
    int j = i;
    while (j < row.count && row.spans[j].left <= right) {
        left = std::min(left, row.spans[j].left);
        right = std::max(right, row.spans[j].right);
        ++j;
    }
    // Adding [4, 6) to [0, 4) and [6, 9) merges both into [0, 9), and the count drops from 2 to 1.
    const int merged = j - i;
    // Forgetting a span only makes a clear do more work; a full row can still merge.
    if (merged == 0 && row.count == kSpansPerRow) return;
    if (merged == 0) {
        std::copy_backward(row.spans + i, row.spans + row.count, row.spans + row.count + 1);
        ++row.count;
    } else if (merged > 1) {
        std::copy(row.spans + j, row.spans + row.count, row.spans + i + 1);
        row.count -= merged - 1;
    }
    row.spans[i] = Span{left, right};
}

void RowCover::AddRect(const Rect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    for (int y = rect.top; y < rect.bottom; ++y) AddSpan(y, rect.left, rect.right);
}

}  // namespace draw
