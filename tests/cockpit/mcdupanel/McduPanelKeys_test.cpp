// The keys and lights of an MCDU panel: mouse events through the real
// buttons on the generated pictures into the key record, the scratch pad,
// the four lamps and the screen switch area; the binding by side and fit.
#include <gtest/gtest.h>

#include <string>

#include <filesystem>

#include "InitViewerArea.h"
#include "LogFileClass.h"
#include "McduPanelRig.h"

namespace {
using mcdu_rig::McduPanelTest;

// Gives an empty string while no log is open, so a search in it fails as a plain expectation
// instead of trying to read a file that is not there.
std::string LogText() {
    return LogFileClass::IsLogOpen() ? testsupport::ReadFile(LogFileClass::GetLogFileName()) : std::string();
}

// Adds a log and a built side 0 panel to the rig. Tests that must see Initialise fail, or choose
// the fit and side themselves, use McduPanelTest directly.
class McduKeysTest : public McduPanelTest {
protected:
    void SetUp() override {
        McduPanelTest::SetUp();
        // Both statics are made at the first SetUp and kept for the rest of the run. The folder is
        // declared before the log because statics are destroyed in reverse order: the log goes
        // first, while its folder still exists.
        static testsupport::TempDir logFolder;
        static LogFileClass log(logFolder.File("mcdu.log").c_str());
        LogFileClass::Enable(true);
        ASSERT_TRUE(Build());
        // The lamps stay dark while this is 0, whatever their codes, so the lamp test depends on
        // it.
        Screen().mcduActive = 1;
    }
};

TEST_F(McduKeysTest, ALineKeyHeldWritesItsCodeOnceAndZeroOnRelease) {
    Press(14, 112);  // LSK 3L
    EXPECT_EQ(Keys().keyCode, 3);
    At(14 + 4, 112 + 4, 1);  // still held
    EXPECT_EQ(Keys().keyCode, 3);
    Release(14, 112);
    // A further scan at a point over no key. The zero is expected only after this scan, not
    // straight after the release.
    At(200, 480, 0);
    EXPECT_EQ(Keys().keyCode, 0);
    // Every line key and arrow by its place; the up-arrow picture sends 14, the down one 13.
    struct Case {
        // The corners of the two columns: the left one counts 1 to 6 downwards and the right one 7
        // to 12, which puts 3L, two rows below the first, at 3.
        int x, y, code;
    } cases[] = {{14, 68, 1}, {14, 179, 6}, {278, 70, 7}, {278, 179, 12},
                 {47, 307, 15}, {87, 307, 14}, {47, 335, 16}, {87, 335, 13}};
    for (const Case& c : cases) {
        Press(c.x, c.y);
        EXPECT_EQ(Keys().keyCode, c.code) << c.x << "," << c.y;
        Release(c.x, c.y);
        At(200, 480, 0);
        EXPECT_EQ(Keys().keyCode, 0);
    }
    EXPECT_NE(LogText().find("ARROW_DN pressed"), std::string::npos);
    EXPECT_NE(LogText().find("LSK_R06 pressed"), std::string::npos);
}

TEST_F(McduKeysTest, FunctionKeysWriteTheirCodesAndTheBlankOnesZero) {
    struct Case {
        int x, y, code;
    } cases[] = {{47, 223, 1}, {87, 223, 2}, {130, 223, 3}, {170, 223, 4}, {210, 223, 11}, {47, 251, 5},
                 {87, 251, 7}, {130, 251, 8}, {170, 251, 6}, {250, 251, 9}, {47, 279, 10}, {210, 251, 0},
                 {87, 279, 0}};
    for (const Case& c : cases) {
        // A value no key sends. Without it the blank keys, whose code is 0, would pass even if
        // their press wrote nothing.
        Keys().functionKey = 99;
        Press(c.x, c.y);
        EXPECT_EQ(Keys().functionKey, c.code) << c.x << "," << c.y;
        Release(c.x, c.y);
    }
}

TEST_F(McduKeysTest, AHeldCharacterTypesOnceAndClrDeletes) {
    At(200, 480, 0);  // a scan with nothing pressed arms typing
    Press(130, 305);  // A
    // Five more scans with the button down must add no second A; the text expected below starts
    // with a single one.
    for (int i = 0; i < 5; ++i) At(130 + 4, 305 + 4, 1);
    Release(130, 305);
    At(200, 480, 0);
    Click(161, 305);  // B
    Click(192, 305);  // C
    At(200, 480, 0);
    Click(223, 450);  // OVFY
    Click(67, 460);   // 0
    draw::Picture picture(2000, 3200);
    draw::Canvas dc(&picture);
    // The text is compared only after a draw, which reads the screen block first and then brings
    // the record's scratch pad text up to date. The same goes for the check after CLR.
    Draw(dc);
    EXPECT_STREQ(Keys().scratchPadText, "ABC;0");
    Click(254, 450);  // CLR
    At(200, 480, 0);
    Draw(dc);
    EXPECT_STREQ(Keys().scratchPadText, "ABC;");
    // CLR never tells the flight management of a press that deleted a character.
    EXPECT_EQ(Keys().clrOnMessage, 0);
}

TEST_F(McduKeysTest, ClrHeldOnAMessageTellsTheFlightManagement) {
    std::strcpy(Screen().messageText, "NOT ALLOWED");
    // The stamp must not be 0, since the pad never takes a message with stamp 0 as new and CLR
    // would then act on the entry.
    Screen().messageStamp = 5;
    draw::Picture picture(2000, 3200);
    draw::Canvas dc(&picture);
    // Two draws, because the pad's line shows a switch from entry to message one draw after the
    // message is read. Only then does the press below find a message on the line.
    Draw(dc);
    Draw(dc);
    Press(254, 450);
    At(254 + 4, 450 + 4, 1);
    EXPECT_EQ(Keys().clrOnMessage, 1);
    EXPECT_EQ(Keys().clrHeld, 1);
    Release(254, 450);
    At(200, 480, 0);
    EXPECT_EQ(Keys().clrOnMessage, 0);
}

TEST_F(McduKeysTest, LampsFollowTheirCodesUntilClrPutsThemOut) {
    // One digit per lamp in index order, so a single comparison checks all four and a failure
    // shows which one is wrong.
    auto lit = [&] {
        std::string s;
        for (int i = 0; i < 4; ++i) s += panel.IsLightLit(i) ? '1' : '0';
        return s;
    };
    // Code 1 lights the top lamp of its side, 2 the bottom one and 3 both. Left 3 with right 1
    // therefore gives 11 and 10.
    Screen().leftLampCode = 3;
    Screen().rightLampCode = 1;
    At(200, 480, 0);
    EXPECT_EQ(lit(), "1110");  // top left, bottom left, top right, bottom right
    EXPECT_TRUE(panel.GetLight(CMcduPanel::kBottomLeft).IsLit());
    // Going inactive only hides the lamps: with the codes untouched they return once the panel is
    // active again, unlike after CLR.
    Screen().mcduActive = 0;
    At(200, 480, 0);
    EXPECT_EQ(lit(), "0000");
    Screen().mcduActive = 1;
    At(200, 480, 0);
    EXPECT_EQ(lit(), "1110");
    Click(254, 450);
    At(200, 480, 0);
    EXPECT_EQ(lit(), "0000") << "a CLR press darkens them while their codes stay";
    // The code has to be seen at 0 in one scan before 2 counts as a new edge, hence a scan after
    // each change.
    Screen().leftLampCode = 0;
    At(200, 480, 0);
    Screen().leftLampCode = 2;
    At(200, 480, 0);
    EXPECT_EQ(lit(), "0100") << "back at the next off-to-on edge";
}

TEST_F(McduKeysTest, APressInTheSwitchAreaTurnsTheScreenOffAndTheNextOn) {
    const draw::Rect screen = panel.GetScreenRect();
    auto at = [&](int type) {
        // Offsets from the screen's top left corner. The screen is 170 high, so 190 down lies
        // below it.
        panel.OnMouse(cockpit_rig::MouseAt(screen.left + 215, screen.top + 190, type));
    };
    at(1);
    EXPECT_FALSE(panel.IsScreenOn());
    // An odd number of scans on purpose: if each one switched, five would turn the screen from off
    // to on and the check would fail.
    for (int i = 0; i < 5; ++i) at(1);
    EXPECT_FALSE(panel.IsScreenOn()) << "holding does not switch it back";
    at(0);
    at(1);
    EXPECT_TRUE(panel.IsScreenOn());
    // Just outside the area.
    at(0);
    // The same height as before but 16 further right; a press counted here would turn the screen
    // off.
    panel.OnMouse(cockpit_rig::MouseAt(screen.left + 231, screen.top + 190, 1));
    EXPECT_TRUE(panel.IsScreenOn());
}

TEST_F(McduPanelTest, OnlySidesZeroAndOneAndTheFitsSevenToThirteenBind) {
    panel.SetAircraftFit(9);
    EXPECT_FALSE(panel.Initialise(Folder(), 2584, 765, 2));
    EXPECT_EQ(panel.GetKeyRecord(), nullptr);
    EXPECT_NE(std::string(panel.GetErrorText()).find("CMcduPanel::Initialise --> Side 2"), std::string::npos);
    EXPECT_FALSE(panel.Initialise(Folder(), 2584, 765, -1));
    // Fits 7 and 9 share one pair of base offsets, fits 10, 11 and 13 another. Side 1 adds 88 to
    // the key record and 720 to the screen block: 98016 + 88 = 98104 and 93440 + 720 = 94160.
    struct Case {
        int fit, side;
        std::size_t keys, screen;
    } cases[] = {{7, 0, 98016, 93440}, {9, 1, 98104, 94160}, {10, 0, 170272, 165896}, {11, 1, 170360, 166616},
                 {13, 0, 170272, 165896}};
    for (const Case& c : cases) {
        CMcduPanel p;
        p.SetAircraftFit(c.fit);
        ASSERT_TRUE(p.Initialise(Folder(), 2584, 765, c.side)) << c.fit << " " << p.GetErrorText();
        EXPECT_EQ(reinterpret_cast<unsigned char*>(p.GetKeyRecord()) - Bytes(), static_cast<long>(c.keys));
        EXPECT_EQ(p.GetScreenBlock() - Bytes(), static_cast<long>(c.screen));
    }
    // 6 and 14 are the nearest fits outside the accepted range.
    for (int fit : {5, 6, 14, -1}) {
        CMcduPanel p;
        p.SetAircraftFit(fit);
        EXPECT_FALSE(p.Initialise(Folder(), 2584, 765, 0));
        EXPECT_STREQ(p.GetErrorText(), "CMcduPanel::Initialise --> Incorrect aircraft fit");
        // An unbound panel takes mouse events and draws without touching the block.
        p.OnMouse(cockpit_rig::MouseAt(800, 2700, 1));
    }
    // Comes last because the pointer is set on the class, not on one panel: a panel initialised
    // after this finds no block.
    BasePanel::SetSharedMemory(nullptr);
    CMcduPanel p;
    EXPECT_FALSE(p.Initialise(Folder(), 2584, 765, 0));
    EXPECT_STREQ(p.GetErrorText(), "CMcduPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(McduPanelTest, AMissingKeyPictureFailsTheStartNamingItsFile) {
    testsupport::TempDir folder;
    // Works on a copy, so removing a picture leaves the artwork of the other tests whole.
    cockpit_rig::CopyArtwork(folder.Path() + "/art");
    std::filesystem::remove(folder.Path() + "/art/Buttons/McduOvfy/OffOut.bmp");
    panel.SetAircraftFit(9);
    EXPECT_FALSE(panel.Initialise((folder.Path() + "/art").c_str(), 2584, 765, 0));
    EXPECT_NE(std::string(panel.GetErrorText()).find("McduOvfy"), std::string::npos) << panel.GetErrorText();
}

TEST_F(McduPanelTest, TheScreenGeometryFollowsTheRectangleAndTheDefaultLayout) {
    ASSERT_TRUE(Build());
    EXPECT_EQ(panel.GetScreenWidth(), 213);
    EXPECT_EQ(panel.GetScreenHeight(), 170);
    EXPECT_EQ(panel.GetTitleBand(), 31);
    EXPECT_EQ(panel.GetRowPitch(), 21);
    EXPECT_EQ(panel.GetColumnWidth(), 9);
    // Row centres below the panel's top at 2584. A cell's y is its top edge, so half the large
    // glyph height is added. The steps are 21 or 22, not the even pitch used without the default
    // layout.
    const int rows[6] = {76, 97, 119, 141, 163, 185};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(panel.GetCell(r, 0).y + panel.GetLargeHeight() / 2, 2584 + rows[r]) << r;
        EXPECT_EQ(panel.GetCell(r, 3).x, 820 + 27);
    }
    const auto* viewer = reinterpret_cast<const InitViewerArea*>(Bytes() + InitViewerArea::kOffset);
    EXPECT_STREQ(viewer->text, "MCDU Display intialised to 100% scale");
    EXPECT_EQ(panel.GetScratchRowY(), 2630 + 31 + 6 * 21);
    // Without the default layout the rows are a pitch apart from half a pitch below the title band.
    CMcduPanel plain;
    plain.SetAircraftFit(9);
    ASSERT_TRUE(plain.Initialise(Folder(), 2584, 765, 0));
    plain.SetDisplayScale(Parameters(0, 0.5));
    EXPECT_STREQ(viewer->text, "MCDU Display intialised to 50% scale");
    // Row 0 is centred at 2630 + 31 + 10 = 2671, the half pitch of 21 rounded down, and row 5 at
    // 2776. The pitch stays 21 although the scale is 0.5.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(plain.GetCell(r, 0).y + plain.GetLargeHeight() / 2, 2630 + 31 + r * 21 + 10) << r;
    EXPECT_EQ(display.GetArrowDrop(), 6) << "the small glyph sizes whatever the scale";
    EXPECT_EQ(panel.GetScratchPad().GetHoldDownSteps(), 30);
}
}  // namespace
