// A drawing kept as runs of pixels gives the same pixels as drawing it again,
// black included, and stays within the target's clip rectangle.
#include "../system/DisplayFixture.h"
#include "Sprite.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

struct Sprites : DisplayFixture {
    void Scene(int dx, int dy) {
        display.DrawLine(20 + dx, 30 + dy, 120 + dx, 70 + dy, 3, White);
        display.DrawEllipse(Rect{40 + dx, 40 + dy, 60 + dx, 60 + dy}, 1, Green);  // filled with the black brush
        display.FillRect(Rect{100 + dx, 20 + dy, 110 + dx, 25 + dy}, Amber);
    }
};

TEST_F(Sprites, SameAsDrawingDirectly) {
    picture.Fill(Grey);
    display.SelectBrush(Black);  // as a frame leaves it, and as a recording starts
    Scene(0, 0);
    draw::Picture direct(370, 370);
    draw::Canvas copy(&direct);
    copy.BitBlt(0, 0, 370, 370, picture, 0, 0);

    Sprite sprite;
    sprite.Record(display, Rect{10, 10, 130, 80}, [this](int dx, int dy) { Scene(dx, dy); });
    EXPECT_GT(sprite.GetRunCount(), 20u);
    EXPECT_EQ(display.GetDC(), &canvas);
    picture.Fill(Grey);
    sprite.Draw(&canvas);
    int differ = 0;
    for (int y = 0; y < 370; ++y)
        for (int x = 0; x < 370; ++x) differ += picture.GetPixel(x, y) != direct.GetPixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(picture.GetPixel(50, 50), Black);  // the ellipse's inside

    picture.Fill(Grey);
    canvas.SetClipRect(Rect{0, 0, 60, 370});
    sprite.Draw(&canvas);
    canvas.ResetClip();
    EXPECT_EQ(probe::NotOf(picture, Grey, Rect{60, 0, 370, 370}).count, 0);
    EXPECT_GT(probe::NotOf(picture, Grey, Rect{0, 0, 60, 370}).count, 50);
}

}  // namespace
