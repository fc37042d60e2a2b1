// One test in its own program: the rotated font sets belong to the process.
#include <gtest/gtest.h>

#include <memory>

#include "DisplayFixture.h"

using namespace DisplayColour;

TEST(BaseDisplayRotatedFonts, MadeOnceByTheFirstInstanceAndOutliveEveryInstance) {
    // The sets live for the process: only its first run finds none.
    static int runs = 0;
    if (runs++ == 0) {
        EXPECT_EQ(BaseDisplay::GetRotatedSetPointSize(0), 0);
    }
    auto shared = std::make_unique<BaseDisplay>();
    shared->CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    EXPECT_EQ(BaseDisplay::GetRotatedSetPointSize(0), 120);
    EXPECT_EQ(BaseDisplay::GetRotatedSetPointSize(1), 70);
    EXPECT_EQ(BaseDisplay::GetRotatedSetPointSize(2), 100);

    // A second instance (the navigation display's) uses the same sets.
    auto own = std::make_unique<BaseDisplay>();
    own->SetScale(1.0);
    EXPECT_EQ(BaseDisplay::GetRotatedSetPointSize(2), 100);

    // Destroying one instance leaves the sets to the other.
    own.reset();
    draw::Picture picture(200, 200);
    draw::Canvas canvas(&picture);
    shared->SetDC(&canvas);
    shared->DrawRotatedText(100, 100, "N30", 213, White, 90.0);
    const probe::Box ink = probe::Of(picture, White);
    EXPECT_GT(ink.count, 20);
    // Turned clockwise by 90 degrees: the text runs down, its cell left of x.
    EXPECT_LE(ink.right, 100);
    EXPECT_GE(ink.top, 100);
}
