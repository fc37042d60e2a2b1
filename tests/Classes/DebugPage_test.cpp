// Debug pages and the watch area on a real generic block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BlockField.h"
#include "DebugPage.h"
#include "DebugPageArea.h"
#include "DebugWatchArea.h"
#include "GenericBlockFixture.h"

namespace {

class DebugPageTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        area_ = GenericBlock::AreaAt<DebugPageArea>(block_);
        page_.SetDescriptor(12, 2, "Z26 ENGINES", block_);
    }
    std::string Line(int n) { return std::string(area_->lines[n], strnlen(area_->lines[n], 24)); }
    void Select(int page, int sub) {
        area_->selectedPage = static_cast<std::int16_t>(page);
        area_->selectedSubPage = static_cast<std::int16_t>(sub);
    }
    DebugPageArea* area_ = nullptr;
    DebugPage page_;
};

TEST_F(DebugPageTest, UnselectedPageWritesNothing) {
    Select(13, 0);
    area_->subPageCount = 7;
    const std::vector<unsigned char> before = Snapshot();
    EXPECT_EQ(page_.BeginPage(), -1);
    EXPECT_TRUE(Snapshot() == before);

    DebugPage noPage;
    noPage.SetDescriptor(0, 3, "NONE", block_);
    Select(0, 0);
    EXPECT_EQ(noPage.BeginPage(), -1);
    EXPECT_EQ(area_->subPageCount, 7);
}

TEST_F(DebugPageTest, SelectedPageWrapsSubPagesAndWritesTheTitle) {
    struct Case {
        int selected, expected;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 2}};
    for (const Case& c : cases) {
        Select(12, c.selected);
        EXPECT_EQ(page_.BeginPage(), c.expected) << c.selected;
        EXPECT_EQ(area_->selectedSubPage, c.expected) << c.selected;
        EXPECT_EQ(area_->subPageCount, 2);
        EXPECT_EQ(Line(0), "Z26 ENGINES..." + std::to_string(c.expected));
    }
    page_.SetDescriptor(12, 2, "A TITLE OF THIRTY CHARACTERS..", block_);
    Select(12, 1);
    page_.BeginPage();
    EXPECT_EQ(Line(0), "A TITLE OF THIRTY CHARA");
}

TEST_F(DebugPageTest, LinesAreLimitedCutAndTerminated) {
    page_.WriteText(25, "LAST");
    EXPECT_EQ(Line(19), "LAST");
    page_.WriteText(-3, "FIRST");
    EXPECT_EQ(Line(0), "FIRST");
    page_.WriteText(4, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_EQ(Line(4), "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(area_->lines[4][23], '\0');
    EXPECT_EQ(area_->lines[5][0], '\0');  // the next line untouched

    page_.WriteDouble(1, "ALT UNCORR...%7.2f", 1234.5);
    EXPECT_EQ(Line(1), "ALT UNCORR...1234.50");
    page_.WriteHex(2, "START... 0x%08X", 0xBEEFu);
    EXPECT_EQ(Line(2), "START... 0x0000BEEF");
    page_.WriteChar(3, "L PWR...%c", DebugPage::BoolChar(true));
    EXPECT_EQ(Line(3), "L PWR...T");
    page_.WriteString(6, "PITCH MODE...%s", "VERTICAL SPEED");
    EXPECT_EQ(Line(6), "PITCH MODE...VERTICAL S");
    page_.WriteInt(7, "COUNT...%d", -42);
    EXPECT_EQ(Line(7), "COUNT...-42");
    page_.WriteLastLine("MESSAGE LINE OF MORE THAN 23");
    EXPECT_EQ(Line(19), "MESSAGE LINE OF MORE TH");
    page_.ClearLine(30);
    EXPECT_EQ(Line(19), std::string(23, ' '));
}

TEST_F(DebugPageTest, TextHelpers) {
    EXPECT_STREQ(page_.TwoBoolText(true, false), "TF");
    EXPECT_STREQ(page_.TwoBoolText(false, false), "FF");
    const char* expected[] = {"XMTD", "VALID", "NCD", "WARN", "BLANK", "CAUT", "NCD", "BLINK", "PULSE"};
    for (int code = 0; code < 9; ++code) EXPECT_STREQ(page_.StatusText(code), expected[code]);
    EXPECT_STREQ(page_.StatusText(9), "XXXX");
    EXPECT_STREQ(page_.StatusText(-1), "XXXX");
    EXPECT_STREQ(page_.NumberText(2), "THREE");
    EXPECT_STREQ(page_.NumberText(4), "XXXX");
}

TEST_F(DebugPageTest, WatchArea) {
    DebugWatchArea* watch = GenericBlock::AreaAt<DebugWatchArea>(block_);
    page_.SetWatchPair(19, 1, 2);
    page_.SetWatchInt(3, 77);
    page_.SetWatchByte(0, 5);
    EXPECT_EQ(watch->pairs[19][0], 1u);
    EXPECT_EQ(watch->pairs[19][1], 2u);
    EXPECT_EQ(watch->words[3], 77u);
    EXPECT_EQ(watch->bytes[0], 5);
    const std::vector<unsigned char> before = Snapshot();
    page_.SetWatchPair(20, 1, 2);
    page_.SetWatchInt(-1, 1);
    page_.SetWatchByte(20, 1);
    EXPECT_TRUE(Snapshot() == before);

    page_.SetWatchText(7, "FIRST");
    EXPECT_EQ(watch->watchId, 7u);
    EXPECT_STREQ(watch->watchText, "FIRST");
    page_.SetWatchText(7, "SECOND");
    EXPECT_STREQ(watch->watchText, "FIRST");
    page_.SetWatchText(8, std::string(200, 'x').c_str());
    EXPECT_EQ(watch->watchId, 8u);
    EXPECT_EQ(strnlen(watch->watchText, 128), 127u);
}

}  // namespace
