// The damage of a canvas: rectangles added are merged when they meet and
// always covered, however many come; a copy that changes nothing writes and
// reports nothing, and one that changes some rows reports those rows.
#include <gtest/gtest.h>

#include <vector>

#include "Canvas.h"
#include "DamageList.h"
#include "Picture.h"

using namespace draw;

namespace {

bool Covers(const DamageList& list, int x, int y) {
    for (int i = 0; i < list.Count(); ++i)
        if (x >= list[i].left && x < list[i].right && y >= list[i].top && y < list[i].bottom) return true;
    return false;
}

TEST(DamageList, MeetingRectanglesMergeAndEveryAddedPixelStaysCovered) {
    DamageList list;
    list.Add(Rect{10, 10, 20, 20});
    list.Add(Rect{20, 10, 30, 20});  // touching: one rectangle
    list.Add(Rect{5, 5, 5, 50});     // empty: ignored
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].left, 10);
    EXPECT_EQ(list[0].right, 30);
    list.Add(Rect{100, 100, 110, 110});
    EXPECT_EQ(list.Count(), 2);
    // A rectangle joining both merges all three.
    list.Add(Rect{25, 15, 105, 105});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Bounds().right, 110);

    // Far more apart rectangles than the list holds: all still covered.
    list.Clear();
    std::vector<Rect> added;
    for (int i = 0; i < 3 * DamageList::kCapacity; ++i) {
        const Rect r{(i * 37) % 1000, (i * 53) % 700, (i * 37) % 1000 + 3, (i * 53) % 700 + 2};
        added.push_back(r);
        list.Add(r);
        ASSERT_LE(list.Count(), DamageList::kCapacity);
    }
    for (const Rect& r : added) {
        EXPECT_TRUE(Covers(list, r.left, r.top)) << r.left << "," << r.top;
        EXPECT_TRUE(Covers(list, r.right - 1, r.bottom - 1)) << r.left << "," << r.top;
    }
}

TEST(CanvasDamage, CopyChangedWritesAndReportsOnlyTheRowsThatDiffer) {
    Picture target(50, 50), source(10, 10);
    source.Fill(Rgb(1, 2, 3));
    Canvas canvas(&target);
    Rect changed = canvas.CopyChanged(5, 5, 10, 10, source, 0, 0);
    EXPECT_EQ(changed.left, 5);
    EXPECT_EQ(changed.top, 5);
    EXPECT_EQ(changed.right, 15);
    EXPECT_EQ(changed.bottom, 15);
    EXPECT_EQ(target.GetPixel(14, 14), Rgb(1, 2, 3));
    EXPECT_TRUE(canvas.CopyChanged(5, 5, 10, 10, source, 0, 0).IsEmpty()) << "the picture already shows it";

    source.SetPixel(3, 6, Rgb(9, 9, 9));
    source.SetPixel(7, 2, Rgb(9, 9, 9));
    canvas.SetClipRect(Rect{0, 0, 50, 10});  // rows 5 to 9 of the picture only
    changed = canvas.CopyChanged(5, 5, 10, 10, source, 0, 0);
    EXPECT_EQ(changed.top, 7);
    EXPECT_EQ(changed.bottom, 8);
    EXPECT_EQ(target.GetPixel(12, 7), Rgb(9, 9, 9));
    EXPECT_EQ(target.GetPixel(8, 11), Rgb(1, 2, 3)) << "outside the clip nothing is written";

    // Damage is kept within the picture; a new picture starts with none.
    canvas.AddDamage(Rect{-10, 40, 5, 80});
    ASSERT_EQ(canvas.Damage().Count(), 1);
    EXPECT_EQ(canvas.Damage()[0].left, 0);
    EXPECT_EQ(canvas.Damage()[0].bottom, 50);
    Picture other(20, 20);
    canvas.SelectPicture(&other);
    EXPECT_TRUE(canvas.Damage().IsEmpty());
}

}  // namespace
