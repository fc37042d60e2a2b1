// The banner's 50 ms step over a real generic block's start-up status area,
// written by the main program's own banner link: the bar and its offset,
// the status stream, the colours of the verdicts and when the banner closes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BannerLink.h"
#include "GenericSimBlockFixture.h"
#include "StartBannerStep.h"
#include "StartupStatusArea.h"

namespace {
// The steps of step_ add up over a whole test, since its offset and status stream carry over from
// one call to the next. Tests that go through cases build a StartBannerStep of their own for each,
// so that no case inherits the state of the one before.
class StartBannerStepTest : public testsupport::GenericSimBlockTest {
protected:
    StartBannerStepTest() : GenericSimBlockTest("bnr") {}
    void Steps(int n) {
        for (int i = 0; i < n; ++i) step_.Step(block_);
    }
    // Each call makes a new link over the same block, so what one call posts reaches the step
    // through the block and not through the link.
    BannerLink link() { return BannerLink(block_); }

    StartBannerStep step_;
};
}  // namespace

TEST_F(StartBannerStepTest, TheBarRisesAThirdOfAPercentEveryTenStepsUntilAFinding) {
    struct Case {
        int percent;
        int steps;
        int bar;
    };
    // 0.03 a step, counted in whole steps: 100 steps are 3.0 exactly.
    const Case cases[] = {{40, 100, 43}, {40, 33, 40}, {40, 34, 41}, {150, 100, 103}, {-20, 100, 3}, {0, 1000, 30}};
    for (const Case& c : cases) {
        StartBannerStep step;
        link().SetProgress(c.percent);
        for (int i = 0; i < c.steps; ++i) step.Step(block_);
        EXPECT_EQ(step.GetBarPosition(), c.bar) << c.percent << " " << c.steps;
        EXPECT_EQ(step.GetBarColour(), StartBannerStep::kLoadingColour);
    }
    // A caution freezes the offset for good.
    link().SetProgress(40);
    Steps(100);
    link().SetCaution();
    Steps(1);  // the step that sees it still grows
    Steps(200);
    // 101 counted steps make 3.03, hence 43. Had the 200 steps after the caution counted too, 301
    // steps would make 9.03 and the bar would stand at 49.
    EXPECT_EQ(step_.GetBarPosition(), 43);
    EXPECT_EQ(step_.GetBarColour(), StartBannerStep::kCautionColour);
}

TEST_F(StartBannerStepTest, StatusLinesAreAppendedUnlessOnlyTheirBlanksChange) {
    EXPECT_EQ(step_.GetProgramLine(), "Awaiting Program Name");
    Steps(1);
    EXPECT_EQ(step_.GetProgramLine(), "Loading --> ");
    link().SetProgramName("Veltrane");
    link().SetStatusText("Reading ini files");
    link().SetDetailText("Z26.ini");
    Steps(1);
    // The first name that arrives stays: the later "Other" does not change the program line. The
    // status text differs from the last one only in its blanks, so neither of the two steps
    // appends it.
    link().SetProgramName("Other");
    link().SetStatusText("Reading  ini files ");
    Steps(2);
    link().SetStatusText("Loading navigation data");
    Steps(1);
    EXPECT_EQ(step_.GetProgramLine(), "Loading --> Veltrane");
    EXPECT_EQ(step_.GetStatusArea(), "Reading ini files\nLoading navigation data\n");
    EXPECT_EQ(step_.GetDetailLine(), "Z26.ini\n");

    // A caution replaces the stream by the line that brought it.
    link().SetStatusText("There appears to be no joysticks attached");
    link().SetCaution();
    Steps(1);
    EXPECT_EQ(step_.GetStatusArea(), "There appears to be no joysticks attached\n");

    // Texts without their terminator are read within their fields.
    auto* area = GenericBlock::AreaAt<StartupStatusArea>(block_);
    // The fields are filled to their last byte, so a read that looked for a terminator would run
    // on into whatever follows. The line from the caution still stands above the new one, which is
    // why only the last 1025 characters, 1024 and the line break, are compared.
    std::memset(area->statusText, 'S', sizeof(area->statusText));
    std::memset(area->detailText, 'D', sizeof(area->detailText));
    Steps(1);
    EXPECT_EQ(step_.GetStatusArea().substr(step_.GetStatusArea().size() - 1025), std::string(1024, 'S') + "\n");
    EXPECT_EQ(step_.GetDetailLine(), std::string(1024, 'D') + "\n");
}

// Every status line of the stream stands on a line of its own, also the one
// after a finding has started the stream again.
TEST_F(StartBannerStepTest, EachStatusLineStartsALineOfItsOwn) {
    enum Finding { kNone, kCaution, kWarning };
    struct Post {
        const char* status;
        Finding finding;
    };
    // A first caution or a first warning drops the lines before it and keeps its own. A second
    // caution only appends its line, while a warning after a caution starts the stream again.
    struct Case {
        const char* name;
        std::vector<Post> posts;  // one banner step after each
        const char* area;
    };
    const char* kJoysticks = "There appears to be no joysticks attached";
    const char* kLog = "The log file Log\\Veltrane_LogFile.txt cannot be written (No space left on device)";
    const Case cases[] = {
        {"plain lines", {{"Reading ini files", kNone}, {"Loading navigation data", kNone}},
         "Reading ini files\nLoading navigation data\n"},
        {"a line after a caution", {{kJoysticks, kCaution}, {kLog, kNone}},
         "There appears to be no joysticks attached\nThe log file Log\\Veltrane_LogFile.txt cannot be written (No "
         "space left on device)\n"},
        {"a second caution", {{"Reading ini files", kNone}, {kJoysticks, kCaution}, {kLog, kCaution}},
         "There appears to be no joysticks attached\nThe log file Log\\Veltrane_LogFile.txt cannot be written (No "
         "space left on device)\n"},
        {"a line after a warning", {{"Unable to load main picture", kWarning}, {"Initialising", kNone}},
         "Unable to load main picture\nInitialising\n"},
        {"a warning after a caution", {{kJoysticks, kCaution}, {"Unable to load main picture", kWarning}, {"Initialising", kNone}},
         "Unable to load main picture\nInitialising\n"},
    };
    for (const Case& c : cases) {
        // The findings of the previous case are still in the block and would be seen by the new
        // step, so they are cleared first. The step before the first post then runs over an empty
        // area.
        link().ClearStatusArea();
        StartBannerStep step;
        step.Step(block_);
        for (const Post& p : c.posts) {
            // The text goes in before its finding, and one step sees both. That step restarts the
            // stream with the text that is current, so the line must already be there.
            link().SetStatusText(p.status);
            if (p.finding == kCaution) link().SetCaution();
            if (p.finding == kWarning) link().SetWarning();
            step.Step(block_);
        }
        EXPECT_EQ(step.GetStatusArea(), c.area) << c.name;
    }
}

// A caution posted before the OK and a warning posted after it both outrank it: the bar keeps the
// colour of the finding, and the long limit applies.
TEST_F(StartBannerStepTest, TheVerdictColoursTheBarAndSetsWhenTheBannerCloses) {
    struct Case {
        bool warningAfterOk;
        bool caution;
        std::uint32_t colour;
        int limit;
        const char* text;
    };
    const Case cases[] = {
        {false, false, StartBannerStep::kOkColour, 50, StartBannerStep::kOkText},
        {true, false, StartBannerStep::kWarningColour, 1000, StartBannerStep::kWarningText},
        {false, true, StartBannerStep::kCautionColour, 1000, StartBannerStep::kCautionText},
    };
    for (const Case& c : cases) {
        link().ClearStatusArea();
        StartBannerStep step;
        link().SetProgress(60);
        if (c.caution) link().SetCaution();
        step.Step(block_);
        link().SetOk();
        step.Step(block_);
        if (c.warningAfterOk) link().SetWarning();
        step.Step(block_);
        EXPECT_EQ(step.GetBarColour(), c.colour);
        // At 60 percent the verdict already colours the bar, but the closing line stays empty
        // until the progress reaches 100.
        EXPECT_EQ(step.GetFinalLine(), "");
        link().SetProgress(100);
        int steps = 0;
        // The cap of 2000 lies above the longest expected run of 1001 steps, so a banner that does
        // not finish fails the test instead of hanging it.
        while (!step.IsDone() && steps < 2000) {
            step.Step(block_);
            ++steps;
        }
        // The banner is done on the step that passes the limit: 51 steps for a limit of 50, which
        // is 2.55 s at 50 ms a step, and 1001 for 1000.
        EXPECT_EQ(steps, c.limit + 1);
        EXPECT_EQ(step.GetCloseLimit(), c.limit);
        EXPECT_EQ(step.GetFinalLine(), c.text);
        EXPECT_EQ(step.GetBarColour(), c.colour);
    }
}

TEST_F(StartBannerStepTest, TheMainProgramClearsTheAreaAndWithoutTheBlockTheBannerExplains) {
    link().SetProgramName("Veltrane");
    link().SetProgress(100);
    link().SetOk();
    link().SetCaution();
    link().SetWarning();
    link().ClearStatusArea();
    StartupStatusArea cleared{};
    // Clearing leaves the bytes of the whole area zero, with texts, progress and verdicts gone
    // alike.
    EXPECT_EQ(std::memcmp(GenericBlock::AreaAt<StartupStatusArea>(block_), &cleared, sizeof(cleared)), 0);

    StartBannerStep detached;
    detached.SetDetached("Shared Memory Version Mismatch\nPlease rebuild software");
    detached.Step(block_);
    EXPECT_EQ(detached.GetStatusArea(),
              "Shared Memory Version Mismatch\nPlease rebuild software\nUnable to communicate with simulation\n"
              "Please close\n--- Only effects this initialization viewer, the actual program will run as normal ---");
    // An attached step over an empty name would show "Loading --> ", so the unchanged first text
    // shows that a detached step leaves the block's name alone, even when it is handed a block.
    EXPECT_EQ(detached.GetProgramLine(), "Awaiting Program Name");
    EXPECT_FALSE(detached.IsDone());
}
