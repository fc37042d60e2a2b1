// The window's copy of the cockpit view: damage whose pixels end as they
// were shown asks for no repaint, a changed pixel for its own part only,
// and damage beyond the kept view counts as changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "Canvas.h"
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

namespace {
bool SameRect(const draw::Rect& a, const draw::Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
}  // namespace

// Frame after frame: a pass compares only what was written since the pass
// before, and a change written where no damage of its pass reached is shown
// once damage covers it, however many passes later.
TEST(ShownView, APassComparesWhatWasWrittenAndKeepsChangesNoDamageReachedForLater) {
    const draw::Colour grey = draw::Rgb(40, 44, 50), red = draw::Rgb(255, 0, 0), green = draw::Rgb(0, 255, 0);
    draw::Picture picture(200, 120);
    picture.Fill(grey);
    ShownView shown;
    shown.Take(picture, {0, 0, 200, 120});

    // A change inside the damage: its own pixel.
    picture.SetPixel(30, 40, red);
    EXPECT_TRUE(SameRect(shown.Update(picture, {20, 20, 60, 60}), {30, 40, 31, 41}));
    shown.EndPass(picture);

    // Two changes, one outside the pass's damage, and one written back as it was.
    picture.SetPixel(31, 41, red);
    picture.SetPixel(150, 90, green);
    picture.SetPixel(100, 10, green);
    picture.SetPixel(100, 10, grey);
    EXPECT_TRUE(SameRect(shown.Update(picture, {20, 20, 60, 60}), {31, 41, 32, 42}));
    shown.EndPass(picture);

    // Passes that write elsewhere leave it waiting.
    for (int i = 0; i < 3; ++i) {
        picture.SetPixel(5 + i, 5, red);
        EXPECT_TRUE(SameRect(shown.Update(picture, {0, 0, 20, 20}), {5 + i, 5, 6 + i, 6}));
        shown.EndPass(picture);
    }
    // Damage over the waiting change shows it, and only it: the pixel written
    // back as it was is no change.
    EXPECT_TRUE(SameRect(shown.Update(picture, {90, 0, 200, 120}), {150, 90, 151, 91}));
    shown.EndPass(picture);
    EXPECT_TRUE(shown.Update(picture, {90, 0, 200, 120}).IsEmpty());
    shown.EndPass(picture);

    // Nothing written: damage anywhere is shown already.
    EXPECT_TRUE(shown.Update(picture, {0, 0, 200, 120}).IsEmpty());
    shown.EndPass(picture);

    // Another picture of the same size at another address is compared whole.
    draw::Picture other(200, 120);
    other.Fill(grey);
    other.SetPixel(150, 90, green);
    other.SetPixel(31, 41, red);
    other.SetPixel(30, 40, red);
    for (int i = 0; i < 3; ++i) other.SetPixel(5 + i, 5, red);
    other.SetPixel(199, 119, green);
    EXPECT_TRUE(SameRect(shown.Update(other, {0, 0, 200, 120}), {199, 119, 200, 120}));
}

// A change beside the damage within the write tiles it lies in is not shown
// by it, nor lost: it waits for damage over it, as one farther away does.
TEST(ShownView, AChangeBesideTheDamageInItsTilesWaitsForDamageOverIt) {
    const draw::Colour grey = draw::Rgb(40, 44, 50), red = draw::Rgb(255, 0, 0);
    draw::Picture picture(64, 48);
    picture.Fill(grey);
    ShownView shown;
    shown.Take(picture, {0, 0, 64, 48});
    // Damage {10, 10, 21, 21}: its tiles reach x 24 and y 24.
    const struct {
        int x, y;
    } beside[] = {{22, 15}, {15, 23}, {9, 9}, {8, 20}};
    for (const auto& b : beside) picture.SetPixel(b.x, b.y, red);
    picture.SetPixel(14, 14, red);
    EXPECT_TRUE(SameRect(shown.Update(picture, {10, 10, 21, 21}), {14, 14, 15, 15}));
    shown.EndPass(picture);
    EXPECT_TRUE(shown.Update(picture, {10, 10, 21, 21}).IsEmpty());
    shown.EndPass(picture);
    for (const auto& b : beside) {
        EXPECT_TRUE(SameRect(shown.Update(picture, {b.x, b.y, b.x + 1, b.y + 1}), {b.x, b.y, b.x + 1, b.y + 1}))
            << b.x << "," << b.y;
        shown.EndPass(picture);
    }
}

// Many passes of random writes (often of the colour already there) and random
// damage, some of it overlapping: every rectangle asked for is the bounds of
// the pixels that differ from a copy compared whole at every update.
TEST(ShownView, RandomPassesAskForWhatAWholeComparisonFinds) {
    constexpr int kWidth = 160, kHeight = 100;
    const draw::Rect view{8, 4, 150, 96};
    const draw::Colour colours[] = {draw::Rgb(0, 0, 0), draw::Rgb(0, 255, 0), draw::Rgb(255, 0, 0)};
    draw::Picture picture(kWidth, kHeight);
    draw::Canvas canvas(&picture);
    ShownView shown;
    shown.Take(picture, view);
    std::vector<std::uint32_t> whole(static_cast<std::size_t>(kWidth) * kHeight, 0);
    std::mt19937 random(2024);
    auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    auto rect = [&](int maxSide) {
        const int l = pick(kWidth), t = pick(kHeight);
        return draw::Rect{l, t, std::min(kWidth, l + 1 + pick(maxSide)), std::min(kHeight, t + 1 + pick(maxSide))};
    };
    for (int pass = 0; pass < 400; ++pass) {
        for (int w = pick(6); w > 0; --w) canvas.FillSolidRect(rect(pick(3) == 0 ? 60 : 6), colours[pick(3)]);
        for (int d = pick(8); d > 0; --d) {
            const draw::Rect damage = rect(pick(2) == 0 ? 90 : 20).Clipped(view);
            if (damage.IsEmpty()) continue;
            // The whole comparison: the bounds of what differs, then kept.
            draw::Rect expected;
            for (int y = damage.top; y < damage.bottom; ++y)
                for (int x = damage.left; x < damage.right; ++x) {
                    std::uint32_t& kept = whole[static_cast<std::size_t>(y) * kWidth + x];
                    if (kept == picture.Row(y)[x]) continue;
                    kept = picture.Row(y)[x];
                    expected = expected.Joined(draw::Rect{x, y, x + 1, y + 1});
                }
            ASSERT_TRUE(SameRect(shown.Update(picture, damage), expected)) << "pass " << pass;
        }
        shown.EndPass(picture);
    }
}
