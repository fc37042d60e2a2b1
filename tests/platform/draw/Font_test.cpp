#include "Font.h"

#include <gtest/gtest.h>

using namespace draw;

namespace {

TEST(FontTest, PointSizesAndFacesAtTheFixedResolution) {
    EXPECT_EQ(PointSizeToPixels(90), 12);
    EXPECT_EQ(PointSizeToPixels(100), 13);
    EXPECT_EQ(PointSizeToPixels(120), 16);
    EXPECT_EQ(PointSizeToPixels(20), 3);
    EXPECT_EQ(PointSizeToPixels(0), 1);
    EXPECT_EQ(PointSizeToPixels(-90), 12);

    const Font mono(PointFontDesc(100, "Courier New"));
    ASSERT_TRUE(mono.IsValid());
    EXPECT_EQ(mono.CharHeight(), 13);
    EXPECT_EQ(mono.Advance('i'), mono.Advance('W'));
    const Font sans(PointFontDesc(100, "Arial"));
    EXPECT_LT(sans.Advance('i'), sans.Advance('W'));
    // Digits share one width, which the number layouts rely on.
    for (char d = '1'; d <= '9'; ++d) EXPECT_EQ(sans.Advance(static_cast<unsigned char>(d)), sans.Advance('0'));
    // A cell height gives a font of that cell.
    FontDesc byCell;
    byCell.height = sans.Height();
    EXPECT_EQ(Font(byCell).CharHeight(), 13);
}

}  // namespace
