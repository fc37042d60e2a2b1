// The autopilot's engineering pages, trace values and plot area, written by
// channel 1 inside the AFCS step on a real generic block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AfcsFixture.h"

namespace aftest {
namespace {
using GenericBlock::kDebugSelectedPage;
using GenericBlock::kDebugSelectedSubPage;
using GenericBlock::kDebugSubPageCount;

// Adds page selection to the AFCS fixture. A test writes the request into the block, steps, then
// reads back what that step wrote.
class ApDebugTest : public AfcsTest {
protected:
    // Only stores the request; nothing is drawn until the next Step().
    void Select(std::int16_t page, std::int16_t sub) {
        Set<std::int16_t>(kDebugSelectedPage, page);
        Set<std::int16_t>(kDebugSelectedSubPage, sub);
    }
};

TEST_F(ApDebugTest, PageOfChannelOneWithItsSubPagesWrapped) {
    // Sub-page 14 is expected to read "A/P...ENGAGED", so the autopilot has to be on before the
    // pages are read.
    EngageInFlight();
    struct Case {
        std::int16_t requested, shown;
        int line;
        const char* text;
    };
    // A number outside 0 to 15 falls back to sub-page 0 rather than wrapping by remainder: 20
    // shows 0, not 4, and -1 shows 0, not 15.
    const Case cases[] = {{20, 0, 1, "VERTICAL SPD"}, {-1, 0, 1, "VERTICAL SPD"}, {7, 7, 1, "YAW"},
                          {14, 14, 4, "A/P...ENGAGED"}, {15, 15, 1, "   G/A Mode Logic..."}, {1, 1, 1, "LOC C LAW:"},
                          {13, 13, 1, "VERTICAL SPD"}};
    for (const Case& c : cases) {
        Select(42, c.requested);
        Step();
        EXPECT_EQ(Line(0), "   AUTO  PILOT 1");
        // The step writes the corrected number back over the request.
        EXPECT_EQ(GetField<std::int16_t>(block_, kDebugSelectedSubPage), c.shown) << c.requested;
        EXPECT_EQ(GetField<std::int16_t>(block_, kDebugSubPageCount), 16);
        EXPECT_EQ(Line(c.line), c.text) << c.requested;
    }
}

TEST_F(ApDebugTest, EverySubPageKeepsItsLinesWithinTheirWidth) {
    EngageInFlight();
    for (std::int16_t sub = 0; sub < 16; ++sub) {
        // Refilled for each sub-page, so a zero at byte 23 must come from this step and not from
        // an earlier page.
        std::memset(Bytes() + GenericBlock::kDebugLines, 'x', GenericBlock::kDebugLineSize * 20);
        Select(42, sub);
        Step();
        for (int n = 0; n < 20; ++n) EXPECT_EQ(Byte(GenericBlock::DebugLineOffset(n) + 23), 0) << sub << " " << n;
    }
}

TEST_F(ApDebugTest, PageOfChannelTwoIsNotWritten) {
    // The fill makes any write visible; the first byte of the area and byte 23 of the last line
    // stand for the whole.
    std::memset(Bytes() + GenericBlock::kDebugLines, 'x', GenericBlock::kDebugLineSize * 20);
    Select(43, 3);
    Step(3);
    EXPECT_EQ(Byte(GenericBlock::kDebugLines), 'x');
    EXPECT_EQ(Byte(GenericBlock::DebugLineOffset(19) + 23), 'x');
    EXPECT_EQ(GetField<std::int16_t>(block_, kDebugSubPageCount), 0);
}

TEST_F(ApDebugTest, TraceValuesFollowThePitchLawEveryStep) {
    EngageInFlight();
    for (int i = 0; i < 5; ++i) {
        // A new input each step keeps the pitch law moving, so a trace left from the step before
        // would not match.
        state_.verticalSpeed += 0.5;
        Step();
        const ApChannelData& d = Channel(0).Record();
        const double expected[6] = {d.pitchInnerDebug[2], d.pitchInnerDebug[3], d.pitchChannelDebug[1],
                                    d.pitchInnerDebug[0], d.pitchInnerDebug[1], d.pitchChannelDebug[3]};
        // Compared exactly, without tolerance: the trace holds the record's own values of the same
        // step.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(D(131552 + 8 * k), expected[k]) << k;
    }
    // This is k = 4 (131552 + 32). Without it the loop would also pass with zeros on both sides.
    EXPECT_NE(D(131584), 0.0) << "the measured value of the pitch law";
}

TEST_F(ApDebugTest, DisconnectAndLeverTexts) {
    struct Case {
        int reason;
        const char* text;
    };
    // Codes without a text of their own, here 3, 15 and the negative -2, give the general "LAST
    // A/P DISC".
    const Case cases[] = {{0, "A/P DISC...STICK"}, {3, "LAST A/P DISC"}, {8, "A/P DISC...FCU"},
                          {14, "A/P DISC...NORMAL"}, {15, "LAST A/P DISC"}, {-2, "LAST A/P DISC"}};
    for (const Case& c : cases) EXPECT_STREQ(ApMain::GetDisconnectText(c.reason), c.text);
    Set<std::int32_t>(50240, 5);
    Set<std::int32_t>(50244, 42);  // no text
    Select(42, 15);
    Step();
    EXPECT_EQ(Line(7), "TLA L...TOGA");
    EXPECT_EQ(Line(8), "");
}

TEST_F(ApDebugTest, PlotAreaForTheSelection) {
    Set<std::int32_t>(275540, 2);
    Step();
    char title[130];
    EXPECT_EQ(GetField<std::int32_t>(block_, 275408), 2);
    EXPECT_STREQ(GetTextField(block_, 275412, 128, title), "ROLL OUT PLOT");
    Set<std::int32_t>(275540, 6);
    Step();
    // Only the start of the title is checked.
    EXPECT_EQ(std::string(GetTextField(block_, 275412, 128, title)).rfind("CTRACK -> ", 0), 0u);
    Set<std::int32_t>(275540, 3);
    // Cleared by hand because the earlier selections left a plot number here; a zero after the
    // step then shows that selection 3 wrote none.
    Set<std::int32_t>(275408, 0);
    Step();
    EXPECT_EQ(GetField<std::int32_t>(block_, 275408), 0) << "no plot for other selections";
}
}  // namespace
}  // namespace aftest
