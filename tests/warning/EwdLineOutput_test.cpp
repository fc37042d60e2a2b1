// The writer of the E/WD line areas on a real generic block.
#include <gtest/gtest.h>

#include <cstring>

#include "../Classes/GenericBlockFixture.h"
#include "EwdLineArea.h"
#include "EwdLineOutput.h"

namespace {

// Both areas are viewed in place inside the fixture's block, so whatever the output object writes
// shows up at once through Left() and Right(), and stale bytes can be planted there first.
class EwdLineOutputTest : public GenericBlockTest {
protected:
    EwdLineArea* Left() { return reinterpret_cast<EwdLineArea*>(Bytes() + EwdLineArea::kWarningOffset); }
    EwdLineArea* Right() { return reinterpret_cast<EwdLineArea*>(Bytes() + EwdLineArea::kMemoOffset); }
    // A buffer of eight numbered lines.
    static EwdLineArea Buffer() {
        EwdLineArea buffer{};
        for (int i = 0; i < EwdLineArea::kLines; ++i) {
            // snprintf writes no further than the terminator; the rest of the text stays zero
            // because the buffer is value-initialised above.
            std::snprintf(buffer.lines[i].text, sizeof buffer.lines[i].text, "LINE %d", i);
            buffer.lines[i].flags = EcamLineRecord::kIndent;
            buffer.lines[i].colour = EcamLineRecord::kCyan;
        }
        return buffer;
    }
    int FilledLines(const EwdLineArea* area) {
        int n = 0;
        // A line counts as filled when its first character is not zero, so a leftover 0x5A byte
        // would be counted as well.
        for (const EcamLineRecord& l : area->lines) n += l.text[0] != '\0' ? 1 : 0;
        return n;
    }
};

TEST_F(EwdLineOutputTest, AWriteClearsTheAreaKeepsItsHeadWordsAndCopiesAtMostEightLines) {
    struct Case {
        int count;
        int lines;
    };
    EwdLineOutput output;
    output.Initialise(block_, 7);  // any side above 1 is the right side
    EXPECT_EQ(output.GetSide(), EwdLineOutput::kRight);
    const EwdLineArea buffer = Buffer();
    // One output object serves all five counts. A negative count acts like 0, and 9 is held to the
    // 8 lines of an area.
    for (const Case c : {Case{3, 3}, Case{0, 0}, Case{-4, 0}, Case{9, 8}, Case{8, 8}}) {
        Left()->reserved0 = 0x11223344;
        Left()->reserved4 = 0x55667788;
        Left()->overflow = 1;
        std::memset(Left()->lines, 0x5A, sizeof Left()->lines);  // stale lines
        // A ninth 32-byte line would start at 91540 + 256 = 91796 and run past 91808, where the
        // memo lines begin.
        Right()->reserved0 = 0xCAFEF00D;                       // the next area's head
        output.WriteLeft(&buffer, c.count);
        EXPECT_EQ(FilledLines(Left()), c.lines) << c.count;
        EXPECT_EQ(Left()->reserved0, 0x11223344u) << c.count;
        EXPECT_EQ(Left()->reserved4, 0x55667788u) << c.count;
        EXPECT_EQ(Left()->overflow, 0) << c.count;
        EXPECT_EQ(Right()->reserved0, 0xCAFEF00Du) << c.count;
        for (int i = c.lines; i < EwdLineArea::kLines; ++i) {
            // Comparing raw bytes also catches stale flags and colour, which the text alone would
            // not show.
            const unsigned char* raw = reinterpret_cast<const unsigned char*>(&Left()->lines[i]);
            for (std::size_t b = 0; b < sizeof(EcamLineRecord); ++b) ASSERT_EQ(raw[b], 0) << c.count << " line " << i;
        }
    }
    // The lines land at 91540 + 32 i, the memo lines at 91808 + 32 i.
    output.WriteLeft(&buffer, 2);
    output.WriteRight(&buffer, 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(Bytes() + 91540 + 32), "LINE 1");
    // Within a line the flags sit at byte 24 and the colour word at byte 28, which leaves 23
    // characters and a terminator for the text.
    EXPECT_EQ(Byte(91540 + 32 + 24), EcamLineRecord::kIndent);
    EXPECT_EQ(GetField<std::int32_t>(block_, 91540 + 32 + 28), EcamLineRecord::kCyan);
    EXPECT_STREQ(reinterpret_cast<const char*>(Bytes() + 91808), "LINE 0");
    EXPECT_EQ(FilledLines(Right()), 1);
}

TEST_F(EwdLineOutputTest, InitialisingClearsBothAreasAndANullBufferWritesNoLines) {
    // The fill runs through the second area's head too, so reserved4 gets its value afterwards.
    std::memset(Bytes() + EwdLineArea::kWarningOffset + 8, 0x33, 2 * sizeof(EwdLineArea) - 8);
    Right()->reserved4 = 42;
    EwdLineOutput output;
    output.Initialise(block_, EwdLineOutput::kLeft);
    EXPECT_EQ(FilledLines(Left()), 0);
    EXPECT_EQ(FilledLines(Right()), 0);
    EXPECT_EQ(Right()->reserved4, 42u);
    EXPECT_EQ(Left()->advisory, 0);
    output.WriteLeft(nullptr, 5);
    EXPECT_EQ(FilledLines(Left()), 0);
    EwdLineOutput unbound;  // no block: nothing to write, nothing written
    unbound.WriteLeft(nullptr, 3);
    unbound.ClearRight();
}

}  // namespace
