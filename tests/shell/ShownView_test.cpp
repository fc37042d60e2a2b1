// The window's copy of the cockpit view: damage whose pixels end as they
// were shown asks for no repaint, a changed pixel for its own part only,
// and damage beyond the kept view counts as changed.
#include <gtest/gtest.h>

#include "Picture.h"
#include "ShownView.h"

namespace {
struct Case {
    const char* what;
    draw::Rect damage;
    int changedX, changedY;  // -1: no pixel changed
    draw::Rect repaint;
};
}  // namespace

TEST(ShownView, OnlyPixelsThatDifferFromTheShownViewAskForARepaint) {
    const Case cases[] = {
        {"rewritten as it was", {20, 20, 40, 40}, -1, -1, {}},
        {"one pixel changed", {20, 20, 40, 40}, 25, 31, {25, 31, 26, 32}},
        {"beyond the kept view", {5, 20, 40, 40}, -1, -1, {5, 20, 40, 40}},
        {"empty", {30, 30, 30, 40}, -1, -1, {}},
    };
    for (const Case& c : cases) {
        draw::Picture picture(100, 80);
        picture.Fill(draw::Rgb(40, 44, 50));
        ShownView shown;
        shown.Take(picture, {10, 10, 90, 70});
        if (c.changedX >= 0) picture.SetPixel(c.changedX, c.changedY, draw::Rgb(255, 0, 0));
        const draw::Rect r = shown.Update(picture, c.damage);
        EXPECT_EQ(r.left, c.repaint.left) << c.what;
        EXPECT_EQ(r.top, c.repaint.top) << c.what;
        EXPECT_EQ(r.right, c.repaint.right) << c.what;
        EXPECT_EQ(r.bottom, c.repaint.bottom) << c.what;
        // What was asked for is now shown: the same damage again asks for nothing inside the view.
        if (c.changedX >= 0) {
            EXPECT_TRUE(shown.Update(picture, c.damage).IsEmpty()) << c.what;
        }
    }
}
