// The gravity gear-extension switch and the lever over the generated
// pictures: the switch's states by the thirds of its picture and its
// twelve-update up pulse, the lever's positions by click and wheel, and the
// texts of missing pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "CockpitRig.h"
#include "GvtyExtSw.h"
#include "Lever.h"

namespace {
using cockpit_rig::MouseAt;
constexpr int kX = 200, kY = 100;  // the switch at the canvas point, 60 x 90

class GravitySwitchTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        CockpitTest::SetUp();
        GvtyExtSwDesc d;
        d.folder = Folder();
        d.originX = kX;
        d.originY = kY;
        ASSERT_TRUE(sw_.Initialise(d)) << sw_.GetErrorText();
    }
    // One update with the mouse at a point of the picture (local), then the button let go.
    void Click(int lx, int ly, int type) {
        sw_.Process(MouseAt(kX + lx, kY + ly, type));
        sw_.Process(MouseAt(kX + lx, kY + ly, 0));
    }
    GvtyExtSw sw_;
};

LeverDesc TestLever(const char* folder) {
    LeverDesc d;
    d.folder = folder;
    d.originX = 300;
    d.originY = 50;
    // The speed-brake pictures: six positions at 0-15, 20-33, 35-48, 50-63, 65-75, 76-100 percent.
    static constexpr const char* kNames[6] = {"SpdBrake\\Gnd.bmp", "SpdBrake\\Ret.bmp",  "SpdBrake\\Qtr.bmp",
                                              "SpdBrake\\Half.bmp", "SpdBrake\\Tqrt.bmp", "SpdBrake\\Full.bmp"};
    static constexpr double kTop[6] = {0, 20, 35, 50, 65, 76}, kBottom[6] = {15, 33, 48, 63, 75, 100};
    for (int i = 0; i < 6; ++i) d.positions[i] = {1, kNames[i], 0, 100, kTop[i], kBottom[i]};
    d.positions[6] = {1, "ab", 0, 100, 0, 100};  // a name too short: absent, its area the whole picture
    return d;
}
}  // namespace

TEST_F(GravitySwitchTest, ThirdsOfThePictureTurnTheSwitchThroughItsStates) {
    // W 60, H 90: thirds at x 20 and 40, y 30 and 60.
    struct Case {
        int lx, ly, type;
        GvtyExtSw::State expected;
        const char* what;
    } cases[] = {
        {30, 45, 1, GvtyExtSw::kClosed, "closed: a left click does nothing"},
        {30, 45, 2, GvtyExtSw::kOpen, "closed: a right click opens the guard"},
        {55, 45, 2, GvtyExtSw::kRight, "open: the right third turns it right"},
        {55, 45, 2, GvtyExtSw::kOpen, "right: the right third again turns it back"},
        {30, 45, 2, GvtyExtSw::kClosed, "open: the middle closes the guard"},
        {30, 45, 2, GvtyExtSw::kOpen, ""},
        {5, 45, 2, GvtyExtSw::kLeft, "open: the left third, also on the whole picture, ends left"},
        {55, 45, 2, GvtyExtSw::kArmed, "left: the right third arms it"},
        {30, 80, 1, GvtyExtSw::kDown, "armed: the bottom third, down"},
        {30, 45, 1, GvtyExtSw::kArmed, "down: the middle third, armed"},
        {30, 30, 1, GvtyExtSw::kArmed, "a click on the line between two thirds belongs to neither"},
        {0, 45, 2, GvtyExtSw::kArmed, "the picture's border belongs to no zone"},
        {30, 10, 1, GvtyExtSw::kUp, "armed: the top third, up"},
        {30, 80, 1, GvtyExtSw::kDown, "up: the bottom third, down at once"},
    };
    for (const Case& c : cases) {
        Click(c.lx, c.ly, c.type);
        EXPECT_EQ(sw_.GetState(), c.expected) << c.what;
        EXPECT_EQ(sw_.GetCurrentImage(), c.expected) << "the picture is the state's";
    }
    EXPECT_EQ(sw_.GetOutput(), GvtyExtSw::kOutputDown);
    // A right button held over the whole picture acts once.
    sw_.Reset();
    for (int i = 0; i < 5; ++i) sw_.Process(MouseAt(kX + 30, kY + 45, 2));
    EXPECT_EQ(sw_.GetState(), GvtyExtSw::kOpen);
}

TEST_F(GravitySwitchTest, UpGivesOutputTwoForExactlyTwelveUpdates) {
    Click(30, 45, 2);  // open
    Click(5, 45, 2);   // left
    Click(55, 45, 2);  // armed
    ASSERT_EQ(sw_.GetState(), GvtyExtSw::kArmed);
    sw_.Process(MouseAt(kX + 30, kY + 10, 1));  // the update that moves it up
    EXPECT_EQ(sw_.GetState(), GvtyExtSw::kUp);
    EXPECT_EQ(sw_.GetOutput(), GvtyExtSw::kNone);
    int twos = 0;
    for (int i = 0; i < 20; ++i) {
        sw_.Process(MouseAt(kX + 30, kY + 10, 0));
        if (sw_.GetOutput() == GvtyExtSw::kOutputUp) ++twos;
        else EXPECT_EQ(sw_.GetState(), GvtyExtSw::kArmed) << i;
    }
    EXPECT_EQ(twos, 12);
}

TEST_F(GravitySwitchTest, AMissingPictureNamesTheFirstFileMissing) {
    testsupport::TempDir dir;
    cockpit_rig::CopyArtwork(dir.File("art"));
    std::filesystem::remove(dir.File("art/GvtyExt/Right.bmp"));
    std::filesystem::remove(dir.File("art/GvtyExt/Up.bmp"));
    const std::string folder = dir.File("art");
    GvtyExtSw sw;
    GvtyExtSwDesc d;
    d.folder = folder.c_str();
    EXPECT_FALSE(sw.Initialise(d));
    const std::string text = sw.GetErrorText();
    EXPECT_NE(text.find("This image was not loaded"), std::string::npos) << text;
    EXPECT_NE(text.find("GvtyExt\\Right.bmp"), std::string::npos) << text;
    EXPECT_TRUE(sw.IsSlotLoaded(2));
    EXPECT_FALSE(sw.IsSlotLoaded(4)) << "the pictures after it are not loaded";
    sw.Process(MouseAt(10, 10, 2));
    sw.Draw(nullptr);
}

class LeverTest : public cockpit_rig::CockpitTest {};

TEST_F(LeverTest, ClicksSelectTheFirstPresentAreaAndTheWheelStopsAtTheEnds) {
    Lever lever;
    ASSERT_TRUE(lever.Initialise(TestLever(Folder()))) << lever.GetErrorText();
    EXPECT_FALSE(lever.IsPresent(6)) << "the name \"ab\" is absent";
    EXPECT_EQ(lever.GetBitmapHeight(), 280);
    // Canvas y of a percentage of the 280-pixel picture at y 50.
    auto at = [](double percent) { return 50 + static_cast<int>(percent * 2.8); };
    struct Case {
        int y, type, start, expected;
        const char* what;
    } cases[] = {
        {at(40), 1, 0, 2, "a click in the QTR area"},
        {at(17), 1, 3, 3, "between GND and RET: nothing (and not the absent position 6)"},
        {at(15), 1, 3, 3, "on the lower edge of GND's area"},
        {at(90), 1, 0, 5, "FULL"},
        {at(50) + 10, 3, 4, 5, "the wheel towards the user: the next present position"},
        {at(50), 3, 5, 5, "at 5 it stays (6 is absent)"},
        {at(50), 4, 1, 0, "the wheel away"},
        {at(50), 4, 0, 0, "at 0 it stays"},
        {at(50), 2, 4, 4, "a right click does nothing"},
    };
    for (const Case& c : cases) {
        lever.SetPosition(c.start);
        lever.Process(MouseAt(300 + 30, c.y, c.type));
        EXPECT_EQ(lever.GetPosition(), c.expected) << c.what;
    }
    // The wheel outside the lever's picture does nothing.
    lever.SetPosition(2);
    lever.Process(MouseAt(300 + 70, at(50), 3));
    EXPECT_EQ(lever.GetPosition(), 2);
    // Set positions 0 to 7 are taken, others not.
    lever.SetPosition(7);
    EXPECT_EQ(lever.GetPosition(), 7);
    lever.SetPosition(8);
    lever.SetPosition(-1);
    EXPECT_EQ(lever.GetPosition(), 7);
    EXPECT_FALSE(lever.IsInPositionArea(8, 330, at(50)));
}

TEST_F(LeverTest, SharedEdgesSelectNeitherOverlapsTheLowerAndAMissingPictureFails) {
    LeverDesc d = TestLever(Folder());
    d.positions[1].top = 15;  // RET from 15 %: its top edge is GND's bottom edge (y 92)
    d.positions[3].top = 30;  // 30-63 %: overlaps position 2 (35-48)
    Lever lever;
    ASSERT_TRUE(lever.Initialise(d));
    lever.SetPosition(4);
    lever.Process(MouseAt(330, 92, 1));
    EXPECT_EQ(lever.GetPosition(), 4);
    lever.Process(MouseAt(330, 93, 1));
    EXPECT_EQ(lever.GetPosition(), 1);
    lever.Process(MouseAt(330, 50 + static_cast<int>(40 * 2.8), 1));
    EXPECT_EQ(lever.GetPosition(), 2);

    testsupport::TempDir dir;
    cockpit_rig::CopyArtwork(dir.File("art"));
    std::filesystem::remove(dir.File("art/Levers/SpdBrake/Half.bmp"));
    const std::string folder = dir.File("art");
    Lever broken;
    EXPECT_FALSE(broken.Initialise(TestLever(folder.c_str())));
    EXPECT_NE(std::string(broken.GetErrorText()).find("SpdBrake\\Half.bmp"), std::string::npos)
        << broken.GetErrorText();
}
