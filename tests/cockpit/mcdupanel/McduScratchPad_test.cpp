// The scratch pad of a panel on its own: typing, CLR pressed and held, the
// message against the entry, the page's verdict after a line-select key, and
// the text it publishes in the key record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "McduKeyRecord.h"
#include "McduScratchPad.h"
#include "McduScreenBlock.h"

namespace {
// A screen block and the key record of one side, and the pad fed as the panel feeds it.
struct PadRig {
    PadRig() {
        pad.SetKeyRecord(&keys);
        pad.SetHoldDownSteps(30);
    }
    // One frame: the screen read, the CLR scan and the draw.
    void Frame(bool clr = false) {
        pad.ReadScreen(reinterpret_cast<const std::uint8_t*>(&screen) + 368);
        pad.ProcessClr(clr, step++);
        pad.Compose();
    }
    void Type(const char* text) {
        for (const char* c = text; *c; ++c) {
            pad.AddCharacter(*c, true);
            Frame();
        }
    }
    void Press() {
        Frame(true);
        Frame(false);
    }
    void Message(const char* text, std::uint32_t stamp) {
        std::memset(screen.messageText, 0, sizeof screen.messageText);
        std::strncpy(screen.messageText, text, sizeof screen.messageText);
        screen.messageStamp = stamp;
    }
    std::string Shown() const {
        char text[32];
        pad.GetText(24, text);
        return text;
    }

    McduScreenBlock screen{};
    McduKeyRecord keys{};
    McduScratchPad pad;
    std::int32_t step = 100;
};

class ScratchPadTest : public ::testing::Test, public PadRig {};

TEST_F(ScratchPadTest, ClrDeletesOneCharacterAndHeldEmptiesTheLineOnce) {
    Type("ABC");
    Press();
    EXPECT_EQ(Shown(), "AB");
    EXPECT_STREQ(keys.scratchPadText, "AB");
    Type("CD");
    // Held: the last character at the press, the whole line once 30 steps have passed.
    for (int i = 0; i < 30; ++i) Frame(true);
    EXPECT_EQ(Shown(), "ABC");
    Frame(true);
    Frame(true);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(pad.UsedPress());
    for (int i = 0; i < 40; ++i) Frame(true);
    EXPECT_EQ(Shown(), "");
    Frame(false);
    Type("YZ");
    Press();
    EXPECT_EQ(Shown(), "Y");
}

TEST_F(ScratchPadTest, ANewMessageCoversTheEntryWhichComesBackWhenItGoes) {
    Type("250");
    Message("NOT ALLOWED", 7);
    screen.messageColour = 1;
    Frame();
    Frame();  // the line shows the switch at the next draw
    EXPECT_EQ(Shown(), "NOT ALLOWED");
    EXPECT_EQ(pad.GetColour(), draw::Rgb(251, 141, 45));
    EXPECT_STREQ(keys.scratchPadText, "NOT ALLOWED");
    Message("", 7);
    Frame();
    Frame();
    EXPECT_EQ(Shown(), "250");
    // The clear marker is no message either.
    Message("@", 8);
    Frame();
    EXPECT_EQ(Shown(), "250");
    // Stamp 0 is never new: the entry stays.
    Message("CHECK", 0);
    Frame();
    EXPECT_EQ(Shown(), "250");
}

TEST_F(ScratchPadTest, ClrOnAnEmptyLineWritesClrOnlyWhereThePageAllowsIt) {
    Press();
    EXPECT_EQ(Shown(), "");
    screen.clrAllowed = 1;
    Press();
    EXPECT_EQ(Shown(), "CLR");
    Type("A");
    EXPECT_EQ(Shown(), "CLR") << "typing while CLR is shown does nothing";
    Press();
    EXPECT_EQ(Shown(), "");
}

TEST(ScratchPad, TheVerdictTenUpdatesAfterALineKeyEmptiesOrKeepsTheEntry) {
    struct Case {
        std::int32_t verdict;
        const char* after;
    } cases[] = {{0, ""}, {1, "250"}, {2, "250"}, {7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        PadRig rig;
        rig.Type("250");
        rig.screen.fmcUpdateCount = 1000;
        rig.screen.scratchPadState = c.verdict;
        rig.Frame();
        rig.pad.LineKeyPressed();
        rig.screen.fmcUpdateCount = 1009;
        rig.Frame();
        EXPECT_EQ(rig.Shown(), "250") << "nine updates: still waiting";
        rig.screen.fmcUpdateCount = 1010;
        rig.Frame();
        rig.Frame();
        EXPECT_EQ(rig.Shown(), c.after);
        EXPECT_EQ(rig.pad.IsLinePending(), c.verdict == 7);
    }
    // An entry kept while a message is up comes back when it goes.
    PadRig rig;
    rig.Type("250");
    rig.screen.scratchPadState = 1;
    rig.pad.LineKeyPressed();
    rig.Message("ENTRY OUT OF RANGE", 4);
    rig.screen.fmcUpdateCount = 10;
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.Shown(), "ENTRY OUT OF RANGE");
    rig.Message("", 4);
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.Shown(), "250");
}

TEST_F(ScratchPadTest, TheEntryHoldsTwentyFourCharactersOfWhichTheScreenShowsTwentyThree) {
    Type("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_STREQ(pad.GetEntry(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_STREQ(keys.scratchPadText, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(keys.scratchPadText[24], '\0');
    EXPECT_EQ(Shown(), "ABCDEFGHIJKLMNOPQRSTUVW");
    // A message without a terminator: 23 characters at most.
    std::memset(screen.messageText, 'M', sizeof screen.messageText);
    screen.messageStamp = 3;
    Frame();
    EXPECT_EQ(std::string(pad.GetMessageLine()), std::string(23, 'M'));
}
}  // namespace
