/*
 * Checks an index that stays within the slots of its array. The size is held between 1 and
 * kMaxSize, single steps stop at both ends, and a setting, addition or subtraction that would
 * leave the range is ignored as a whole instead of being cut to the limit. Shrinking the size is
 * the case where the index is moved to fit.
 */
#include "ArrayIndex.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ArrayIndexTest, SizeIsLimited) {
    EXPECT_EQ(ArrayIndex().GetSize(), 1);
    EXPECT_EQ(ArrayIndex(0).GetSize(), 1);
    EXPECT_EQ(ArrayIndex(-5).GetSize(), 1);
    EXPECT_EQ(ArrayIndex(std::numeric_limits<int>::max()).GetSize(), ArrayIndex::kMaxSize);
}

TEST(ArrayIndexTest, StepsStopAtTheEnds) {
    ArrayIndex i(68);
    i.Previous();
    EXPECT_EQ(i.Get(), 0);
    // A hundred steps over 68 slots end at 67: the index neither wraps nor runs on.
    for (int n = 0; n < 100; ++n) i.Next();
    EXPECT_EQ(i.Get(), 67);
    i.Reset();
    EXPECT_EQ(i.Get(), 0);
}

TEST(ArrayIndexTest, OutOfRangeSettingsAreIgnored) {
    ArrayIndex i(68);
    i.SetIndex(67);
    EXPECT_EQ(i.Get(), 67);
    i.SetIndex(68);
    EXPECT_EQ(i.Get(), 67);
    i = -1;
    EXPECT_EQ(i.Get(), 67);
    i = 3;
    EXPECT_EQ(i.Get(), 3);
}

TEST(ArrayIndexTest, AddReachesTheLastSlotButNotBeyond) {
    ArrayIndex i(68);
    i.SetIndex(61);
    i.Add(5);
    EXPECT_EQ(i.Get(), 66);
    i.SetIndex(62);
    i.Add(5);
    // 62 + 5 = 67 is the last slot and still accepted; the next step of 1 is refused.
    EXPECT_EQ(i.Get(), 67);
    i.Add(1);
    EXPECT_EQ(i.Get(), 67);
    i.Add(-70);  // would go below 0
    EXPECT_EQ(i.Get(), 67);
}

TEST(ArrayIndexTest, SubtractStaysAboveZero) {
    ArrayIndex i(10);
    i.SetIndex(4);
    i.Subtract(5);
    EXPECT_EQ(i.Get(), 4);
    i.Subtract(4);
    EXPECT_EQ(i.Get(), 0);
    i.Subtract(-20);  // would pass the last slot
    EXPECT_EQ(i.Get(), 0);
    // From 0 the largest int is still a valid sum, but it lies beyond slot 9 and is refused.
    i.Add(std::numeric_limits<int>::max());
    EXPECT_EQ(i.Get(), 0);
}

TEST(ArrayIndexTest, ShrinkingKeepsTheIndexInside) {
    ArrayIndex i(10);
    i.SetIndex(9);
    i.SetSize(5);
    // Index 9 does not exist among five slots, so it becomes 4. Growing the array again does not
    // bring the 9 back.
    EXPECT_EQ(i.Get(), 4);
    i.SetSize(20);
    EXPECT_EQ(i.Get(), 4);
}

}  // namespace
