// The seven-segment readouts: cells redraw only when their character
// changes, characters without a glyph show the blank one, and the readout's
// errors for bad cells, sizes and glyph files.
#include <gtest/gtest.h>

#include "CPanelDisplay.h"
#include "CockpitRig.h"

namespace {
// Painted under the readout before a call, so a pixel that still has this colour was not drawn on.
constexpr draw::Colour kPaper = draw::Rgb(200, 0, 200);
constexpr int kW = 13;

class PanelDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The glyph set is shared by all segments and outlives a readout. Without the release here
        // and in TearDown, a set loaded by one test would serve the next, and the missing file
        // would go unnoticed.
        CDisplaySegment::ReleaseGlyphSet();
        target_.Fill(kPaper);
    }
    void TearDown() override { CDisplaySegment::ReleaseGlyphSet(); }
    // Returns the result of Initialise, so a test can also expect a failure. The corner at 10, 5
    // must agree with the offsets in CellShows and CellUntouched.
    bool Make(CPanelDisplay& readout, int count, const char* folder = nullptr) {
        PanelDisplayDesc d;
        d.count = count;
        d.folder = folder ? folder : cockpit_rig::ArtworkFolder().c_str();
        d.x = 10;
        d.y = 5;
        return readout.Initialise(d);
    }
    // The glyph picture a cell shows, compared with a cell drawn alone.
    bool CellShows(int cell, char ch) {
        // Draws the character with a separate segment at 0, 0 and compares all 13 by 22 pixels
        // with the cell in the target. Cell 2, for example, starts at x 10 + 13 * 2 = 36.
        draw::Picture alone(kW, 22);
        draw::Canvas dc(&alone);
        CDisplaySegment segment;
        segment.Initialise({0, cockpit_rig::ArtworkFolder().c_str(), 0, 0});
        segment.SetChar(ch, &dc);
        return cockpit_rig::DifferingPixels(target_, 10 + kW * cell, 5, alone, 0, 0, kW, 22) == 0;
    }
    // Samples one pixel near the middle of the cell: for cell 1 that is 29, 16.
    bool CellUntouched(int cell) { return target_.GetPixel(10 + kW * cell + 6, 5 + 11) == kPaper; }
    void Paper() { target_.Fill(kPaper); }

    // Declared before dc_, which is constructed with its address.
    draw::Picture target_{200, 40};
    draw::Canvas dc_{&target_};
};
}  // namespace

TEST_F(PanelDisplayTest, OnlyCellsWhoseCharacterChangesAreRedrawn) {
    CPanelDisplay readout;
    ASSERT_TRUE(Make(readout, 3)) << readout.GetErrorText();
    ASSERT_TRUE(readout.SetDisplay("999", &dc_));
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(CellShows(c, '9'));
    // The readout remembers characters, not pixels, so it does not notice the paper being painted
    // over it.
    Paper();
    ASSERT_TRUE(readout.SetDisplay("999", &dc_));
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(CellUntouched(c)) << "unchanged text draws nothing";
    // Text shorter than the readout leaves the remaining cells as they were; it does not blank
    // them.
    ASSERT_TRUE(readout.SetDisplay("12", &dc_));
    EXPECT_TRUE(CellShows(0, '1'));
    EXPECT_TRUE(CellShows(1, '2'));
    EXPECT_TRUE(CellUntouched(2)) << "cell 2 keeps its 9";
    Paper();
    // Cells 0 and 1 already hold 1 and 2, so only cell 2 changes, from 9 to 3. The 4 and the 5 are
    // dropped.
    ASSERT_TRUE(readout.SetDisplay("12345", &dc_));
    EXPECT_TRUE(CellShows(2, '3'));
    EXPECT_TRUE(target_.GetPixel(10 + kW * 3 + 6, 16) == kPaper) << "no cell past the count";
    // After the reset each cell counts as holding '@', so any other character is a change and gets
    // drawn.
    readout.ResetCells();
    Paper();
    ASSERT_TRUE(readout.SetDisplay("@", &dc_));
    EXPECT_TRUE(CellUntouched(0)) << "the reset marker itself does not draw";
    // Unlike SetDisplay, the padded form fills the cells after the text with blanks.
    ASSERT_TRUE(readout.SetDisplayPadded("7", &dc_));
    EXPECT_TRUE(CellShows(0, '7'));
    EXPECT_TRUE(CellShows(1, ' '));
}

TEST_F(PanelDisplayTest, CharactersWithoutAGlyphShowTheBlankOne) {
    // Slot 14 is the blank that a space uses. Characters above 0x7f are negative where char is
    // signed, so they must be caught before they serve as an index.
    struct Case {
        char ch;
        int slot;
    } cases[] = {{'s', 14}, {'u', 14}, {'S', 10}, {'U', 22}, {'O', 0}, {'B', 8}, {'@', 38},
                 {' ', 14}, {'\x80', 14}, {'\xff', 14}, {'\0', 14}, {'z', 14}};
    for (const Case& c : cases) EXPECT_EQ(CDisplaySegment::GlyphSlotOf(c.ch), c.slot) << int(c.ch);
    CPanelDisplay readout;
    ASSERT_TRUE(Make(readout, 2));
    // The hex escape ends before the s, which is no hex digit, so this is two characters.
    ASSERT_TRUE(readout.SetDisplay("\x80s", &dc_));
    EXPECT_TRUE(CellShows(0, ' '));
    EXPECT_TRUE(CellShows(1, ' '));
}

TEST_F(PanelDisplayTest, BadCountsCellsAndUseBeforeInitialiseAreRefused) {
    CPanelDisplay unused;
    EXPECT_FALSE(unused.SetDisplay("1", &dc_));
    EXPECT_STREQ(unused.GetErrorText(), "CPanelDisplay::SetDisplay\nObject Not Initialise");
    EXPECT_FALSE(unused.SetDisplayNumber("1", &dc_, 0));
    EXPECT_STREQ(unused.GetErrorText(), "CPanelDisplay::SetDisplayNumber\nObject Not Initialise");

    // A count of 0 is refused, but one that is too large is cut down: 60 becomes 49.
    CPanelDisplay none;
    EXPECT_FALSE(Make(none, 0));
    CPanelDisplay many;
    EXPECT_TRUE(Make(many, 60));
    EXPECT_EQ(many.GetCount(), 49);

    CPanelDisplay three;
    ASSERT_TRUE(Make(three, 3));
    // Three cells are numbered 0 to 2, so 3 is the first one past the end.
    for (int cell : {3, -1, 1000}) {
        EXPECT_FALSE(three.SetDisplayNumber("5", &dc_, cell)) << cell;
        EXPECT_STREQ(three.GetErrorText(), "CPanelDisplay::SetDisplayNumber\nWrong Segment");
    }
    EXPECT_TRUE(three.SetDisplayNumber("5", &dc_, 2));
    EXPECT_NE(target_.GetPixel(10 + kW * 2 + 7, 5 + 14), kPaper) << "the digit as amber text";
}

TEST_F(PanelDisplayTest, AMissingGlyphFileFailsTheFirstReadoutNamingIt) {
    // Works on a copy, so removing a file does not touch the artwork the other tests use.
    testsupport::TempDir dir;
    cockpit_rig::CopyArtwork(dir.File("art"));
    std::filesystem::remove(dir.File("art/DigitalDisplay/seven.bmp"));
    const std::string folder = dir.File("art");
    CPanelDisplay readout;
    EXPECT_FALSE(Make(readout, 3, folder.c_str()));
    const std::string text = readout.GetErrorText();
    // With a start position of 0, rfind can match only at the beginning, so this checks the
    // prefix.
    EXPECT_EQ(text.rfind("CDisplaySegment::LoadBitMap\n", 0), 0u) << text;
    EXPECT_NE(text.find("DigitalDisplay\\seven.bmp"), std::string::npos) << text;
    // The set loaded all the others; the readout shows them.
    CPanelDisplay next;
    // The set is not released in between, so the second readout uses what the first one loaded and
    // does not report the missing file again.
    ASSERT_TRUE(Make(next, 2, folder.c_str()));
    ASSERT_TRUE(next.SetDisplay("8", &dc_));
    EXPECT_TRUE(CellShows(0, '8'));
}
