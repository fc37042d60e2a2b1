// The panel base, the canvas geometry and the decoding of the keyboard and
// joystick requests.
#include <gtest/gtest.h>

#include "BasePanel.h"
#include "Canvas.h"
#include "CockpitCanvas.h"
#include "CockpitManager.h"
#include "Picture.h"

namespace {
// Gives the tests a panel built through the two-name constructor. That matters because BasePanel's
// default constructor has a side effect on the class-wide pointer, which the first test checks.
class Plain : public BasePanel {
public:
    Plain() : BasePanel("one", "two") {}
};
}  // namespace

TEST(PanelBase, ScaleExternalFlagsFitsAndTheClassWideBlock) {
    Plain panel;
    // The scale is held between 0.1 and 5.0: 0.05 comes back as 0.1 and 7.0 as 5.0.
    panel.SetScale(0.05);
    EXPECT_EQ(panel.GetScale(), 0.1);
    panel.SetScale(7.0);
    EXPECT_EQ(panel.GetScale(), 5.0);
    EXPECT_FALSE(panel.UpdateExternal(0));
    EXPECT_TRUE(panel.UpdateExternal(3));
    panel.SetRemote(true);
    EXPECT_TRUE(panel.UpdateExternal(0)) << "a remote panel is external whatever its byte";
    for (int fit : {5, 7, 9, 13, 99}) {
        panel.SetAircraftFit(fit);
        EXPECT_FALSE(panel.IsFitValid()) << fit;
    }
    int block = 0;
    BasePanel::SetSharedMemory(&block);
    // Building another named panel after the pointer is set must leave it alone.
    Plain later;
    EXPECT_EQ(BasePanel::GetSharedMemory(), &block);
    // This also keeps the class from holding the address of the local block once the test returns.
    BasePanel unnamed;
    EXPECT_EQ(BasePanel::GetSharedMemory(), nullptr) << "the default constructor clears the pointer";
    EXPECT_STREQ(unnamed.GetIdent1(), "Not Set Up");
}

TEST(PanelBase, LinesAreWhiteOnlyForExactWhiteAndTextIsTransparent) {
    Plain panel;
    draw::Picture picture(60, 40);
    picture.Fill(draw::Rgb(10, 20, 30));
    draw::Canvas dc(&picture);
    panel.DrawLine(&dc, 5, 10, 50, 10, 0x00FFFFFF);
    // One step short of white in a single channel. The two lines are 20 rows apart, so neither
    // pen's width reaches the other's samples.
    panel.DrawLine(&dc, 5, 30, 50, 30, 0x00FEFFFF);
    EXPECT_EQ(picture.GetPixel(20, 10), 0x00FFFFFFu);
    // Three wide about row 10 covers rows 9 to 11, so row 12 keeps the background. Five wide about
    // row 30 covers 28 to 32, so row 32 is black.
    EXPECT_EQ(picture.GetPixel(20, 12), draw::Rgb(10, 20, 30)) << "the white pen is 3 wide";
    EXPECT_EQ(picture.GetPixel(20, 30), 0u) << "any other colour draws with the black pen";
    EXPECT_EQ(picture.GetPixel(20, 32), 0u) << "which is 5 wide";
    panel.DrawText(&dc, 2, 14, "ABC", 3, 0x0000FF00);
    EXPECT_EQ(dc.GetBackgroundMode(), draw::BackgroundMode::Opaque);
    EXPECT_EQ(picture.GetPixel(1, 14), draw::Rgb(10, 20, 30)) << "no cell filled behind the text";
}

// What the panel helpers draw they mark as damage, so the window repaints it.
TEST(PanelBase, TheDrawingHelpersMarkWhatTheyDraw) {
    Plain panel;
    draw::Picture picture(80, 60);
    draw::Canvas dc(&picture);
    // Fails on the first non-black pixel outside the damage bounds, whose right and bottom edges
    // are exclusive. Empty damage fails too, so a helper that draws and marks nothing cannot pass.
    auto inkInsideDamage = [&] {
        const draw::Rect b = dc.Damage().Bounds();
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.GetPixel(x, y) != 0 && (x < b.left || x >= b.right || y < b.top || y >= b.bottom))
                    return false;
        return !dc.Damage().IsEmpty();
    };
    panel.FillRect(&dc, draw::Rect{4, 4, 9, 12}, 0x0000FF00);
    EXPECT_TRUE(inkInsideDamage());
    // Both the picture and the damage start afresh. Old ink would lie outside the new bounds, and
    // old damage could hide a helper that marks too little.
    picture.Fill(0);
    dc.Damage().Clear();
    // The line runs upwards, from y 50 to y 20, so the bounds must not depend on the end points
    // being in order.
    panel.DrawLine(&dc, 10, 50, 70, 20, 0x00FFFFFF);
    EXPECT_TRUE(inkInsideDamage());
    picture.Fill(0);
    dc.Damage().Clear();
    panel.DrawText(&dc, 30, 5, "W88", 3, 0x0000FFFF);
    EXPECT_TRUE(inkInsideDamage());
}

TEST(CockpitCanvasGeometry, MousePointIsScrollPlusPictureAndLocalToEachObject) {
    // Scroll and mouse are class-wide: 300 + 10 gives x 310 and 1200 + 20 gives y 1220. An object
    // at 300, 1200 takes its own position off again and sees 10, 20.
    CockpitCanvas::SetScrollAndMouse(300, 1200, 10, 20);
    int x = 0, y = 0;
    CockpitCanvas::GetMousePoint(x, y);
    EXPECT_EQ(x, 310);
    EXPECT_EQ(y, 1220);
    CockpitCanvas object;
    object.SetPosition(300, 1200);
    object.GetMouseLocalPoint(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    object.SetViewRect(1, 2, 3, 4);
    CockpitCanvas::ViewRect view;
    object.GetViewRect(view);
    EXPECT_EQ(view.bottom, 4);
}

TEST(ControlInputs, TheFirstSetByteOfEachLeverWins) {
    struct Case {
        // The indexes of the bytes set to 1. In the expected values -1 means no request for that
        // lever.
        std::vector<int> set;
        int flap, gear, speedBrake, parkBrake;
    } cases[] = {
        {{}, -1, -1, -1, -1},
        {{0, 3}, 3, -1, -1, -1},      // flap 3 before UP
        {{4, 1}, 1, -1, -1, -1},      // 1 before FULL
        {{13, 14}, -1, 1, -1, -1},    // gear up first
        {{14}, -1, 0, -1, -1},
        {{9, 6}, -1, -1, 1, -1},      // the first of 5 to 9 in order
        {{9}, -1, -1, 5, -1},
        {{5, 9}, -1, -1, 0, -1},
        {{15, 16}, -1, -1, -1, 0},    // released before set
        {{15}, -1, -1, -1, 1},
    };
    for (const Case& c : cases) {
        // Zeroed for each case, so no request carries over from the one before.
        std::uint8_t bytes[22] = {};
        for (int b : c.set) bytes[b] = 1;
        const CockpitManager::ControlRequests r = CockpitManager::DecodeControlInputs(bytes);
        EXPECT_EQ(r.flapDetent, c.flap);
        EXPECT_EQ(r.gearLever, c.gear);
        // The value is not simply the index less 5: byte 5 gives 0 and byte 6 gives 1, but byte 9
        // gives 5.
        EXPECT_EQ(r.speedBrake, c.speedBrake);
        EXPECT_EQ(r.parkBrake, c.parkBrake);
    }
    // A null block is accepted and decodes as no request.
    const CockpitManager::ControlRequests none = CockpitManager::DecodeControlInputs(nullptr);
    EXPECT_EQ(none.flapDetent, -1);
}
