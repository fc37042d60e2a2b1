// The start-up writers: model slots, the init-viewer messages, the banner
// link and the progress bar.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BannerLink.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "ProgressBarClass.h"
#include "StartupPause.h"
#include "TestSupport.h"
#include "ViewInitialise.h"

using namespace GenericBlock;

namespace {

// A zeroed buffer the size of the generic block, aligned for its doubles.
class TestBlock {
public:
    // The empty parentheses make new set the doubles to zero, which the zero checks below build
    // on. 275816 bytes are 34477 doubles.
    TestBlock() : words_(new double[kSize / 8]()) {}
    void* get() const { return words_.get(); }
    unsigned char* bytes() const { return reinterpret_cast<unsigned char*>(words_.get()); }
    std::string Text(std::size_t offset, std::size_t width) const {
        // The extra byte leaves room for a terminator when the text fills its whole field. The
        // returned string is a copy, so the buffer may go.
        std::vector<char> out(width + 1);
        return GetTextField(get(), offset, width, out.data());
    }
    // True when every byte outside [begin, end) is still zero.
    bool ZeroOutside(std::size_t begin, std::size_t end) const {
        for (std::size_t i = 0; i < kSize; ++i)
            if ((i < begin || i >= end) && bytes()[i] != 0) return false;
        return true;
    }
    // An empty range excludes no byte, so the whole buffer is checked.
    bool AllZero() const { return ZeroOutside(0, 0); }

private:
    // With a remainder, the division in the constructor would round down and the last bytes of the
    // block would lie outside the buffer.
    static_assert(kSize % 8 == 0);
    std::unique_ptr<double[]> words_;
};

// Pauses are noted here instead of being slept through. RecordPause is a plain function without an
// object to write to, hence the global, which SetUp empties for each test.
std::vector<int> g_pauses;
void RecordPause(int ms) { g_pauses.push_back(ms); }

class StartupMessages : public ::testing::Test {
protected:
    void SetUp() override {
        g_pauses.clear();
        SetStartupPause(RecordPause);
    }
    void TearDown() override {
        // The area is static and points into this fixture's block, which is destroyed right after
        // TearDown. Left set, it would dangle into the next test.
        ViewInitialise::SetArea(nullptr);
        SetStartupPause(nullptr);
    }
    void* Area() const { return block.bytes() + kInitViewerArea; }
    TestBlock block;
};

// ---- InitMessage ----------------------------------------------------------------

TEST_F(StartupMessages, SlotsOutsideOneToFortyNineWriteNothing) {
    // 0 and 50 are the direct neighbours of the valid range 1 to 49.
    for (int slot : {0, 50, -1, 1000}) {
        InitMessage message(block.get(), slot);
        EXPECT_FALSE(message.IsSlotValid()) << slot;
        message.SetModelInfo("Model", "1.0", "text");
        message.Post("title", "text");
        message.PostTyped("title", "text", 5);
    }
    EXPECT_TRUE(block.AllZero());

    InitMessage onNull(nullptr, 5);
    EXPECT_FALSE(onNull.IsSlotValid());
    onNull.Post("title", "text");  // no block, no crash
}

TEST_F(StartupMessages, ModelInfoIsCutToEachFieldAndStaysInsideTheSlot) {
    const std::string name40(40, 'N'), version30(30, 'V'), text30(30, 'T');
    InitMessage message(block.get(), 5);
    message.SetModelInfo(name40.c_str(), version30.c_str(), text30.c_str());

    const std::size_t slot = IdentSlotOffset(5);
    // A field gives up its last byte to the terminator: 27 of the 40 letters fit into 28 bytes,
    // and 23 of 30 into 24.
    EXPECT_EQ(block.Text(slot + kIdentModelName, 28), std::string(27, 'N'));
    EXPECT_EQ(block.Text(slot + kIdentVersion, 24), std::string(23, 'V'));
    EXPECT_EQ(block.Text(slot + kIdentMessage, 24), std::string(23, 'T'));
    // The last bytes of the three fields: 28 - 1 = 27, 28 + 24 - 1 = 51 and 28 + 24 + 24 - 1 = 75.
    // A missing terminator would let one text run on into the next.
    EXPECT_EQ(block.bytes()[slot + 27], 0);
    EXPECT_EQ(block.bytes()[slot + 51], 0);
    EXPECT_EQ(block.bytes()[slot + 75], 0);
    // Has to come before slots 1 and 49 are written, as those lie outside the range that is
    // checked here.
    EXPECT_TRUE(block.ZeroOutside(slot, slot + kIdentSlotSize));

    // The first and last valid slots land at their offsets.
    InitMessage(block.get(), 1).SetModelInfo("KTP0001_02_Engines", "$Revision: 1.7 $", "FADEC Reset");
    InitMessage(block.get(), 49).SetModelInfo("Last", "v", "t");
    EXPECT_EQ(block.Text(IdentSlotOffset(1), 28), "KTP0001_02_Engines");
    EXPECT_EQ(block.Text(IdentSlotOffset(1) + kIdentVersion, 24), "$Revision: 1.7 $");
    EXPECT_EQ(block.Text(IdentSlotOffset(49), 28), "Last");
}

TEST_F(StartupMessages, PostsCountAndKeepTheLastMessage) {
    InitMessage message(block.get(), 27);
    const std::size_t slot = MessageSlotOffset(27);
    message.Post("first title", "first text");
    message.Post("CAfcs::CAfcs", "Instansiated AFCS Model KT-P-0001-02-7500");
    // The slot holds one message: the second Post replaced the texts of the first and raised the
    // count to 2. A reader can thus notice messages whose text it missed.
    EXPECT_EQ(GetField<std::uint32_t>(block.get(), slot + kMessageCount), 2u);
    EXPECT_EQ(block.Text(slot + kMessageTitle, 100), "CAfcs::CAfcs");
    EXPECT_EQ(block.Text(slot + kMessageText, 512), "Instansiated AFCS Model KT-P-0001-02-7500");
    // Post takes no type and stores 1; PostTyped below stores the one it is given.
    EXPECT_EQ(GetField<std::int32_t>(block.get(), slot + kMessageType), 1);

    const std::string longTitle(300, 'a'), longText(2000, 'b');
    message.PostTyped(longTitle.c_str(), longText.c_str(), 7);
    EXPECT_EQ(GetField<std::uint32_t>(block.get(), slot + kMessageCount), 3u);
    EXPECT_EQ(block.Text(slot + kMessageTitle, 100), std::string(99, 'a'));
    EXPECT_EQ(block.Text(slot + kMessageText, 512), std::string(511, 'b'));
    EXPECT_EQ(GetField<std::int32_t>(block.get(), slot + kMessageType), 7);
    EXPECT_TRUE(block.ZeroOutside(slot, slot + kMessageSlotSize));
}

// ---- ViewInitialise -------------------------------------------------------------

TEST_F(StartupMessages, ViewerWritesNothingWithoutAnArea) {
    ViewInitialise view;  // sets nothing
    view.ShowMessage("t", "x");
    view.ShowText("x");
    view.ShowError("a", "b", "c");
    view.ShowLines("a", "b", "c");
    view.SetType(3);
    EXPECT_TRUE(block.AllZero());
    // Without an area there is no pause either, so start-up is not slowed by messages that go
    // nowhere.
    EXPECT_TRUE(g_pauses.empty());
}

TEST_F(StartupMessages, ViewerMessagesLandInTheirFieldsAndPauseEach) {
    // The constructor stores the area in the class, not in the object, which is why the static
    // GetArea gives it back.
    ViewInitialise view(Area());
    EXPECT_EQ(ViewInitialise::GetArea(), Area());

    view.ShowMessage("Fuel System", "Fuel System Model KT-P-0001-02-7014 :: $Revision: 1.1 $");
    EXPECT_EQ(GetField<std::uint32_t>(block.get(), kViewerMessageCounter), 1u);
    EXPECT_EQ(block.Text(kViewerTitle, 50), "Fuel System");
    EXPECT_EQ(block.Text(kViewerText, 512), "Fuel System Model KT-P-0001-02-7014 :: $Revision: 1.1 $");

    view.ShowText("Complete");
    EXPECT_EQ(GetField<std::uint32_t>(block.get(), kViewerMessageCounter), 2u);
    // ShowText has no title, and it empties the old one so that "Fuel System" does not stand above
    // an unrelated text.
    EXPECT_EQ(block.Text(kViewerTitle, 50), "");
    EXPECT_EQ(block.Text(kViewerText, 512), "Complete");

    view.ShowError("Fuel Tank Volume invalid", "Check Aircraft Definitions", "Unstable aircraft model");
    EXPECT_EQ(GetField<std::uint32_t>(block.get(), kViewerErrorCounter), 1u);
    EXPECT_EQ(block.Text(kViewerErrorText1, 512), "Fuel Tank Volume invalid");
    // The arguments are stored crosswise: the third goes to the second text field and the second
    // to the third. Callers and readers of the area depend on this order.
    EXPECT_EQ(block.Text(kViewerErrorText2, 512), "Unstable aircraft model");
    EXPECT_EQ(block.Text(kViewerErrorText3, 512), "Check Aircraft Definitions");
    EXPECT_EQ(GetField<std::int32_t>(block.get(), kViewerType), 2);

    view.ShowLines("a", "b", "c");
    EXPECT_EQ(block.Text(kViewerLine1, 512), "a");
    EXPECT_EQ(block.Text(kViewerLine2, 512), "c");
    EXPECT_EQ(block.Text(kViewerLine3, 512), "b");
    EXPECT_EQ(GetField<std::int32_t>(block.get(), kViewerType), 3);
    view.ShowLines("1", "2", "3", "4");
    EXPECT_EQ(block.Text(kViewerLine4, 512), "4");
    EXPECT_EQ(block.Text(kViewerLine2, 512), "3");
    // Lines leave the counters alone.
    EXPECT_EQ(GetField<std::uint32_t>(block.get(), kViewerMessageCounter), 2u);
    EXPECT_EQ(GetField<std::uint32_t>(block.get(), kViewerErrorCounter), 1u);

    view.SetType(9);
    EXPECT_EQ(GetField<std::int32_t>(block.get(), kViewerType), 9);
    ViewInitialise::SetArea(Area());
    // Five messages paused 100 ms each; SetType and SetArea did not.
    EXPECT_EQ(g_pauses, std::vector<int>(5, 100));
    EXPECT_TRUE(block.ZeroOutside(kInitViewerArea, kInitViewerAreaEnd));
}

TEST_F(StartupMessages, ViewerTextsAreCutToTheirFields) {
    ViewInitialise view(Area());
    const std::string longText(3000, 'x');
    view.ShowMessage(longText.c_str(), longText.c_str());
    view.ShowError(longText.c_str(), longText.c_str(), longText.c_str());
    EXPECT_EQ(block.Text(kViewerTitle, 50), std::string(49, 'x'));
    EXPECT_EQ(block.Text(kViewerText, 512), std::string(511, 'x'));
    EXPECT_EQ(block.Text(kViewerErrorText3, 512), std::string(511, 'x'));
    EXPECT_TRUE(block.ZeroOutside(kInitViewerArea, kInitViewerAreaEnd));

    // Clearing the static area also silences a viewer that was built with one. The field therefore
    // keeps its earlier 511 letters, and "after" is not written.
    ViewInitialise::SetArea(nullptr);
    view.ShowText("after");
    EXPECT_EQ(block.Text(kViewerText, 512), std::string(511, 'x'));
}

// ---- BannerLink -----------------------------------------------------------------

TEST_F(StartupMessages, BannerTextsAndMarksLandInTheStatusArea) {
    BannerLink banner(block.get());
    banner.SetProgramName("Z26-200 V3 PC");
    banner.SetStatusText("Initialising Window Dialog Buttons");
    banner.SetDetailText("Environment Model Init -> Time Model");
    banner.SetProgress(5);
    // Adds to the stored value, 5 + 10 = 15, where SetProgress replaces it.
    banner.AddProgress(10);
    EXPECT_EQ(block.Text(kBannerProgramName, 50), "Z26-200 V3 PC");
    EXPECT_EQ(block.Text(kBannerStatusText, 1024), "Initialising Window Dialog Buttons");
    EXPECT_EQ(block.Text(kBannerDetailText, 1024), "Environment Model Init -> Time Model");
    EXPECT_EQ(GetField<std::int32_t>(block.get(), kBannerProgress), 15);

    for (std::size_t mark : {kBannerOk, kBannerCaution, kBannerWarning}) EXPECT_EQ(block.bytes()[mark], 0);
    banner.SetCaution();
    EXPECT_EQ(block.bytes()[kBannerCaution], 1);
    banner.SetWarning();
    banner.SetOk();
    EXPECT_EQ(block.bytes()[kBannerOk], 1);
    // The marks are separate bytes: SetOk, called last, did not take the warning back.
    EXPECT_EQ(block.bytes()[kBannerWarning], 1);

    const std::string longText(5000, 'L');
    banner.SetProgramName(longText.c_str());
    banner.SetStatusText(longText.c_str());
    banner.SetDetailText(longText.c_str());
    EXPECT_EQ(block.Text(kBannerProgramName, 50), std::string(49, 'L'));
    EXPECT_EQ(block.Text(kBannerStatusText, 1024), std::string(1023, 'L'));
    EXPECT_EQ(block.Text(kBannerDetailText, 1024), std::string(1023, 'L'));
    // The range spans the whole status area, so an overlong text that ran past the area's end
    // would be caught here.
    EXPECT_TRUE(block.ZeroOutside(kStartupStatusArea, kStartupStatusAreaEnd));
}

TEST_F(StartupMessages, BannerOnANullBlockIgnoresEveryCall) {
    BannerLink banner(nullptr);
    banner.SetProgramName("x");
    banner.SetStatusText("x");
    banner.SetDetailText("x");
    banner.SetProgress(100);
    banner.AddProgress(5);
    banner.SetOk();
    banner.SetCaution();
    banner.SetWarning();
    // Nothing can be read back from a null block, so reaching this line without a crash is the
    // whole check.
    SUCCEED();
}

bool WaitForFile(const std::string& path) {
    // 500 rounds of 10 ms give the program about five seconds to show its marker. Polling is
    // needed because StartBanner may return before the program has done its work.
    for (int i = 0; i < 500; ++i) {
        struct stat st;
        if (stat(path.c_str(), &st) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(StartupMessages, BannerProgramStartsByItsPathInTheProgramFolder) {
    testsupport::TempDir programs, elsewhere;
    const std::string marker = programs.File("started");
    // The program records its arguments and working folder.
    testsupport::WriteFile(programs.File("Bannerly"),
                           "#!/bin/sh\necho \"$#:$PWD\" > \"" + marker + ".tmp\"\nmv \"" + marker + ".tmp\" \"" +
                               marker + "\"\n");
    ASSERT_EQ(chmod(programs.File("Bannerly").c_str(), 0755), 0);

    // Started from another current folder: found by its path, not in the current folder.
    char previous[4096];
    ASSERT_TRUE(getcwd(previous, sizeof(previous)));
    // The current folder belongs to the whole process. It is put back before the start result is
    // asserted, because a failed ASSERT leaves the test at once and later tests would run in the
    // wrong folder.
    ASSERT_EQ(chdir(elsewhere.Path().c_str()), 0);
    BannerLink banner(block.get());
    const bool started = banner.StartBanner(programs.Path().c_str());
    ASSERT_EQ(chdir(previous), 0);
    ASSERT_TRUE(started) << banner.GetErrorText();
    ASSERT_TRUE(WaitForFile(marker));
    std::string seen = testsupport::ReadFile(marker);
    // The part before the colon is the shell's argument count.
    EXPECT_EQ(seen.substr(0, 2), "0:") << "no arguments expected: " << seen;
}

TEST_F(StartupMessages, MissingOrUnrunnableBannerIsReported) {
    testsupport::TempDir programs;
    BannerLink banner(block.get());
    EXPECT_FALSE(banner.StartBanner(programs.Path().c_str()));
    std::string error = banner.GetErrorText();
    EXPECT_NE(error.find("BannerLink::StartBanner"), std::string::npos) << error;
    // The message has to name the full path that was tried, so that a user can see which folder
    // was searched.
    EXPECT_NE(error.find("Could not start the banner program >" + programs.File("Bannerly") + "<"),
              std::string::npos)
        << error;

    // A file that is not a program is not handed to the desktop either.
    testsupport::WriteFile(programs.File("Bannerly"), "not a program");
    EXPECT_FALSE(banner.StartBanner(programs.Path().c_str()));
    // Writing to the block still works afterwards.
    banner.SetStatusText("going on");
    EXPECT_EQ(block.Text(kBannerStatusText, 1024), "going on");
}

// ---- ProgressBarClass -----------------------------------------------------------

struct FakeControl : ProgressBarClass::Control {
    // Keeps the positions in call order, so a call that should do nothing shows as a missing
    // entry.
    std::vector<int> positions;
    void SetPosition(int percent) override { positions.push_back(percent); }
};
struct FakeDialog : ProgressBarClass::Owner {
    int refreshes = 0;
    void RefreshControls() override { ++refreshes; }
};

TEST(ProgressBar, PercentOfDoneOverTotalTruncated) {
    FakeControl control;
    FakeDialog dialog;
    ProgressBarClass bar(&dialog, &control);
    bar.SetProgress(0, 5);     // no total: nothing
    // The total comes first and the done part second: 2 of 3 is 66.67 percent, cut to 66.
    bar.SetProgress(3, 2);     // 66
    bar.SetProgress(3.0, 1.0); // 33
    bar.SetProgress(-4, 1);    // -25, toward zero
    bar.SetProgress(0.0, 1.0);
    // 1e10 / 1e-3 is 1e15 percent. Converting that to int directly would be undefined, so the
    // limit 2147483647 is expected. The quotient in the next call overflows to infinity and is
    // dropped.
    bar.SetProgress(1e-3, 1e10);    // far beyond an int: kept at its limit
    bar.SetProgress(1e-300, 1e300);  // not a finite number: nothing
    EXPECT_EQ(control.positions, (std::vector<int>{66, 33, -25, 2147483647}));
    // Of the seven calls four set a position, and each of those refreshed the dialog once.
    EXPECT_EQ(dialog.refreshes, 4);
}

TEST(ProgressBar, UnboundBarDoesNothingUntilAttached) {
    FakeControl control;
    FakeDialog dialog;
    ProgressBarClass bar;
    EXPECT_FALSE(bar.IsBound());
    bar.SetPercent(50);
    bar.Attach(&dialog, &control);
    bar.SetPercent(70);
    // The 50 set before Attach is lost, not kept and shown later.
    EXPECT_EQ(control.positions, std::vector<int>{70});
    EXPECT_EQ(dialog.refreshes, 1);
}

}  // namespace
