// The SD page title: texts of fewer than two characters draw nothing, the
// title font's letter height places the second line, both underlined in
// the title colour.
#include "../system/DisplayFixture.h"
#include "SdTitle.h"

using namespace DisplayColour;

namespace {
struct SdTitleTest : DisplayFixture {
    SdTitle title;
    void Place() {
        DisplayItemPlacement p;
        p.x = 10.0;
        p.y = 5.0;
        p.width = 50.0;
        p.height = 10.0;
        p.scale = 0.4625;
        p.display = &display;
        title.Initialise(p);
    }
};
}  // namespace

TEST_F(SdTitleTest, ShortTextsDrawNothingAndTheTitleIsUnderlinedInItsColour) {
    Place();
    for (const char* text : {"", "X", static_cast<const char*>(nullptr)}) {
        Clear();
        title.DrawTitle(text, true);
        title.DrawTwoTitles(text, text);
        EXPECT_TRUE(Ink().Empty()) << (text ? text : "null");
    }
    Clear();
    title.DrawTitle("CB", false);
    const probe::Box plain = Of(White);
    EXPECT_GT(plain.count, 10);
    EXPECT_NEAR(plain.left, title.GetFirstLinePoint().x, 2);
    Clear();
    title.DrawTitle("CB", true);
    EXPECT_GT(Of(White).bottom, plain.bottom) << "the underline";
    title.SetColour(Green);
    title.SetSecondColour(Amber);
    Clear();
    title.DrawTwoTitles("ELEC", "AC");
    const probe::Box both = Of(Green);
    EXPECT_EQ(Of(Amber).count, 0) << "the second colour draws nothing";
    EXPECT_GE(both.bottom, title.GetSecondLinePoint().y + title.GetLetterHeight() / 2);
}

TEST_F(SdTitleTest, TheSecondLineLiesALetterAndTenEleventhsOfOneLower) {
    // Every title font size: the letter height h of "X" and h + 10 h / 11
    // (integer division: 23 pixels give 43, not 44; 22 would give 42).
    bool saw23 = false;
    for (int size = 20; size <= 400; size += 5) {
        display.CreateFonts(90, 70, 100, 90, size, 80, 60, 0);
        Place();
        const int h = title.GetLetterHeight();
        ASSERT_EQ(h, display.GetFontHeight(266)) << size;
        const int offset = title.GetSecondLinePoint().y - title.GetFirstLinePoint().y;
        EXPECT_EQ(offset, h + 10 * h / 11) << size;
        if (h == 23) {
            saw23 = true;
            EXPECT_EQ(offset, 43);
        }
        EXPECT_EQ(title.GetSecondLinePoint().x, title.GetFirstLinePoint().x);
    }
    EXPECT_TRUE(saw23);
}
