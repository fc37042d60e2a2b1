#include "RowCover.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Spans = std::vector<std::pair<int, int>>;

Spans Uncovered(const draw::RowCover& cover, int y, int left, int right) {
    Spans parts;
    cover.ForEachUncovered(y, left, right, [&parts](int from, int to) { parts.emplace_back(from, to); });
    return parts;
}

// Spans given in any order merge where they overlap or touch; the uncovered
// parts of a row come out from left to right.
TEST(RowCover, LeavesTheRowsPartsNoSpanCovers) {
    struct Case {
        std::vector<std::pair<int, int>> spans;
        Spans uncovered;  // of [0, 100) on the row
    };
    const Case cases[] = {
        {{}, {{0, 100}}},
        {{{10, 20}}, {{0, 10}, {20, 100}}},
        {{{50, 60}, {10, 20}}, {{0, 10}, {20, 50}, {60, 100}}},
        {{{10, 20}, {20, 30}}, {{0, 10}, {30, 100}}},           // touching
        {{{10, 20}, {40, 50}, {15, 45}}, {{0, 10}, {50, 100}}},  // one bridging two
        {{{-5, 5}, {95, 120}}, {{5, 95}}},
        {{{0, 100}}, {}},
        {{{30, 30}}, {{0, 100}}},  // empty
        // A full row keeps its four spans; a fifth apart from them is not covered.
        {{{0, 5}, {10, 15}, {20, 25}, {30, 35}, {40, 45}}, {{5, 10}, {15, 20}, {25, 30}, {35, 100}}},
    };
    for (const Case& c : cases) {
        draw::RowCover cover;
        for (const auto& [l, r] : c.spans) cover.AddSpan(7, l, r);
        EXPECT_EQ(Uncovered(cover, 7, 0, 100), c.uncovered) << c.spans.size() << " spans";
        EXPECT_EQ(Uncovered(cover, 6, 0, 100), (Spans{{0, 100}}));  // other rows are untouched
    }
}

TEST(RowCover, RectanglesCoverTheirRowsAboveAndBelowEarlierOnes) {
    draw::RowCover cover;
    cover.AddRect(draw::Rect{10, 20, 30, 22});
    cover.AddRect(draw::Rect{40, 5, 50, 25});  // grows the rows upwards and downwards
    EXPECT_EQ(Uncovered(cover, 21, 0, 60), (Spans{{0, 10}, {30, 40}, {50, 60}}));
    EXPECT_EQ(Uncovered(cover, 5, 0, 60), (Spans{{0, 40}, {50, 60}}));
    EXPECT_EQ(Uncovered(cover, 24, 35, 45), (Spans{{35, 40}}));
    EXPECT_EQ(Uncovered(cover, 25, 0, 60), (Spans{{0, 60}}));
    cover.Clear();
    EXPECT_TRUE(cover.IsEmpty());
    EXPECT_EQ(Uncovered(cover, 21, 0, 60), (Spans{{0, 60}}));
}

}  // namespace
