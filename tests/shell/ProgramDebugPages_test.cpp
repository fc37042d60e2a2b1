// The "PROGRAM DATA" engineering page written into the debug page area.
#include "ProgramDebugPages.h"

#include <gtest/gtest.h>

#include <string>

#include "../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "DebugPageArea.h"
#include "LoopStatistics.h"
#include "TerrainOut.h"

namespace {

// The fixture's block stands in for the shared one: the tests choose a page by writing the
// selection fields directly, call the writer, then read the text back from the same area.
class ProgramDebugPagesTest : public GenericBlockTest {
protected:
    DebugPageArea& Area() { return *GenericBlock::AreaAt<DebugPageArea>(block_); }
    std::string Line(int i) { return Area().lines[i]; }
    void Select(int page, int sub) {
        Area().selectedPage = static_cast<std::int16_t>(page);
        Area().selectedSubPage = static_cast<std::int16_t>(sub);
    }
};

TEST_F(ProgramDebugPagesTest, WritesNothingUnlessItsPageIsSelected) {
    ProgramDebugPages pages(block_);
    pages.SetUpDebugPages();
    LoopStatistics stats{};
    Select(12, 0);
    // Taken after the set-up and the selection, since both may write to the block; the comparison
    // then covers WriteDebugPages alone.
    const auto before = Snapshot();
    pages.WriteDebugPages(stats, 0.0, nullptr);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ProgramDebugPagesTest, SubPagesShowTheirValues) {
    ProgramDebugPages pages(block_);
    pages.SetUpDebugPages();
    LoopStatistics stats{};
    // Times go in as seconds and are shown in milliseconds: 0.004 becomes 4.000, and 1/60 becomes
    // 16.66667.
    stats.maxExecutionTime = 0.004;
    stats.executionOverruns = 3;
    stats.lastFrameInterval = 1.0 / 60.0;
    stats.subframeExecutionTimes[14] = 0.0025;
    Bytes()[GenericBlock::kTotalFreeze] = 1;
    SetField<double>(block_, terrain_out::kTerrainAltitude, 100.0);
    // Only right-hand inputs are set, so F on sub-page 5 and T on sub-page 6 show that the sides
    // are not mixed up.
    SetField<double>(block_, 88400 + 80 + 0, 0.5);       // right side pitch
    Bytes()[88592 + 40] = 1;                             // right thrust lever A/THR disconnect
    // Just an address to pass; the 13544 expected below is not the size of this int.
    const int visual = 0;

    struct Case {
        int sub, line;
        std::string text;
    } cases[] = {
        {0, 0, "PROGRAM DATA...0"},
        {0, 4, "SHARED MEMORY"},
        {0, 7, "Z26... 0x0000A548"},   // 42312: offsets in the block created here
        {0, 11, "MALFS... 0x000216E8"}, // 136936
        {0, 16, "VISUAL IF SIZE... 13544"},
        {1, 6, "TOTAL FRZ... T"},
        {1, 7, "FLT FRZ... F"},
        {2, 7, "TERRAIN ALT... 100.0000"},  // 23 characters of "%f"
        {2, 13, "TERRAIN ALT... 328.0839"},
        {3, 3, "MODEL WORST...  4.000"},
        {3, 11, "FRAME OVERUN... 3"},
        {3, 13, "GRAPHICS...  1.500"},
        {3, 15, "FRAME...  16.66667"},
        {4, 17, "FRAME 14...  2.500"},
        {5, 1, "SIDE STICK INPUTS LEFT"},
        {5, 7, "A/THR DISC...F"},
        {6, 1, "SIDE STICK INPUTS RIGHT"},
        {6, 3, "PITCH...  0.500"},
        {6, 7, "A/THR DISC...T"},
    };
    for (const Case& c : cases) {
        Select(ProgramDebugPages::kPageId, c.sub);
        pages.WriteDebugPages(stats, 1.5, &visual);
        EXPECT_EQ(Line(c.line), c.text) << "sub-page " << c.sub << " line " << c.line;
    }
    // Equals the highest sub-page index, as the cases run from 0 to 6.
    EXPECT_EQ(Area().subPageCount, 6);
}

}  // namespace
