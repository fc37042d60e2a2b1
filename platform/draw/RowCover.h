#pragma once
// What a drawing about to be made is known to write over in full with solid
// fills: per row of the picture, a few spans [left, right). A clear made just
// before that drawing may leave these pixels as they are, since nothing of
// what it would put there survives the drawing.
#include <cstdint>
#include <vector>

#include "DrawTypes.h"

namespace draw {

class RowCover {
public:
    static constexpr int kSpansPerRow = 4;

    void Clear();
    bool IsEmpty() const { return rows_.empty(); }
    // Empty spans are ignored; a row that has all its spans keeps them, and
    // what it is given beyond counts as not covered.
    void AddSpan(int y, int left, int right);
    void AddRect(const Rect& rect);
    // Calls fill(left, right) for each part of [left, right) on row y that no
    // span covers, from left to right.
    template <class Fill>
    void ForEachUncovered(int y, int left, int right, Fill&& fill) const {
        if (y < top_ || y >= top_ + static_cast<int>(rows_.size())) {
            if (right > left) fill(left, right);
            return;
        }
        const Row& row = rows_[static_cast<std::size_t>(y - top_)];
        int from = left;
        for (int i = 0; i < row.count && from < right; ++i) {
            const Span& s = row.spans[i];
            if (s.right <= from) continue;
            if (s.left >= right) break;
            if (s.left > from) fill(from, s.left);
            from = s.right;
        }
        if (from < right) fill(from, right);
    }

private:
    struct Span {
        int left = 0;
        int right = 0;
    };
    // Sorted by left edge, none overlapping or touching.
    struct Row {
        int count = 0;
        Span spans[kSpansPerRow];
    };
    void Extend(int top, int bottom);

    int top_ = 0;
    std::vector<Row> rows_;
};

}  // namespace draw
