// The cockpit view: the paint copies the visible part of the cockpit picture
// into the window at the picture origin, the paint time is shown every eighth
// paint, and the arrow keys and the drag scroll the view within its limits.
#include <cairo.h>

#include <algorithm>
#include <cstddef>

#include "Canvas.h"
#include "CockpitCanvas.h"
#include "CvrEvacAreas.h"
#include "GpwsPanelInputs.h"
#include "Picture.h"
#include "ShellFixture.h"

namespace {
std::int64_t g_now = 0;
// Each reading of the clock is 2 ms after the one before, so every paint
// takes 2 ms between its start and end readings.
std::int64_t SteppingClock() { return g_now += 2000000; }

draw::Colour PatternAt(int x, int y) { return draw::Rgb(x % 251, y % 241, (x / 251 + 7 * (y / 241)) % 256); }

class CockpitViewTest : public ShellTest {
protected:
    void StartSample() {
        WriteInstallation();
        draw::Picture picture(kWidth, kHeight);
        picture.BeginAccess();
        for (int y = 0; y < kHeight; ++y) {
            std::uint32_t* row = picture.Row(y);
            for (int x = 0; x < kWidth; ++x) row[x] = draw::Picture::ToPixel(PatternAt(x, y));
        }
        picture.EndAccess(0, 0, kWidth, kHeight);
        ASSERT_TRUE(picture.SaveBmp(dir_.File("SmallMainPicture.bmp")));
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        ASSERT_EQ(dialog_->GetPictureWidth(), kWidth);
    }
    static constexpr int kWidth = 2400;
    static constexpr int kHeight = 1800;
};
}  // namespace

TEST_F(CockpitViewTest, PaintCopiesTheVisiblePartAtThePictureOrigin) {
    StartSample();
    dialog_->SetViewOrigin(300, 200);
    draw::Picture window(1167, 742);
    window.Fill(draw::Rgb(1, 2, 3));
    cairo_t* cr = cairo_create(window.Surface());
    dialog_->PaintCockpit(cr);
    cairo_destroy(cr);
    cairo_surface_flush(window.Surface());
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    // Points of the picture that no panel draws its controls over.
    const CockpitManager& cockpit = dialog_->GetCockpitManager();
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {100, 100}, {500, 300}, {1167 - ox - 1, 742 - oy - 1}}) {
        if (cockpit.GetPanel(cockpit.HitTest(300 + x, 200 + y))) continue;
        EXPECT_EQ(window.GetPixel(ox + x, oy + y), PatternAt(300 + x, 200 + y)) << x << "," << y;
    }
    // Left of and above the origin the window is untouched.
    EXPECT_EQ(window.GetPixel(ox - 1, oy + 10), draw::Rgb(1, 2, 3));
    EXPECT_EQ(window.GetPixel(ox + 10, oy - 1), draw::Rgb(1, 2, 3));
    ASSERT_TRUE(window.SavePng(testsupport::PictureDir() + "/CockpitViewPaint.png"));
}

TEST_F(CockpitViewTest, EveryEighthPaintShowsTheMeanPaintTime) {
    StartSample();
    dialog_->SetPaintClock(SteppingClock);
    draw::Picture window(200, 100);
    cairo_t* cr = cairo_create(window.Surface());
    for (int i = 1; i <= 16; ++i) {
        view_.texts.erase(CVeltraneDlg::kStaticGraphics);
        dialog_->PaintCockpit(cr);
        if (i % 8 != 0) {
            EXPECT_EQ(view_.texts.count(CVeltraneDlg::kStaticGraphics), 0u) << i;
        }
    }
    cairo_destroy(cr);
    EXPECT_EQ(view_.texts[CVeltraneDlg::kStaticGraphics], " 2.000");
    EXPECT_DOUBLE_EQ(dialog_->GetGraphicsTime(), 2.0);
    dialog_->SetPaintClock(nullptr);
}

TEST_F(CockpitViewTest, NothingIsPaintedAfterTheEnd) {
    StartSample();
    SetField<std::uint8_t>(dialog_->GetBlock(), GenericBlock::kSimulationEnded, 1);
    draw::Picture window(1167, 742);
    window.Fill(draw::Rgb(1, 2, 3));
    cairo_t* cr = cairo_create(window.Surface());
    dialog_->PaintCockpit(cr);
    cairo_destroy(cr);
    EXPECT_EQ(window.GetPixel(600, 300), draw::Rgb(1, 2, 3));
}

TEST_F(CockpitViewTest, ArrowScrollMovesByTwentyWithinTheLimits) {
    StartSample();
    // Limits: canvas - client (+ origin and two frame widths across).
    const int limitX = kWidth - 1167 + dialog_->GetPictureOriginX() + 2 * dialog_->GetFrameWidth();
    const int limitY = kHeight - 742;
    dialog_->SetViewOrigin(limitX - 150, 10);
    for (int i = 0; i < 10; ++i) dialog_->ScrollView(1);
    EXPECT_EQ(dialog_->GetViewX(), limitX);
    EXPECT_TRUE(dialog_->IsScrolling());
    dialog_->ScrollView(2);
    EXPECT_EQ(dialog_->GetViewY(), 0);
    dialog_->ScrollView(0);
    EXPECT_EQ(dialog_->GetViewX(), limitX - 20);
    dialog_->ScrollView(4);
    EXPECT_FALSE(dialog_->IsScrolling());
    EXPECT_EQ(CockpitCanvas::GetScrollX(), limitX - 20);

    dialog_->SetViewOrigin(500, 500);
    dialog_->ScrollViewBy(0, -530);
    EXPECT_EQ(dialog_->GetViewY(), 0);
    dialog_->ScrollViewBy(0, 5000);
    EXPECT_EQ(dialog_->GetViewY(), limitY);
    EXPECT_EQ(CockpitCanvas::GetScrollY(), limitY);
}

// The frozen cockpit after START, at 20 Hz: once the view has been repainted
// whole, a frame that changes nothing asks for no repaint at all; a pressed
// key asks for its own rectangle only, and only while it lies in the view; a
// moved view is repainted whole once.
TEST_F(CockpitViewTest, FramesRepaintOnlyWhatChanged) {
    StartSample();
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    auto frames = [&](int n) {
        view_.invalidated.clear();
        for (int i = 0; i < n; ++i) dialog_->IterateFrame();
        return view_.invalidated;
    };
    dialog_->SetViewOrigin(500, 700);  // the GPWS panel in view
    dialog_->ApplyScroll();
    const std::vector<draw::Rect> first = frames(30);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].left, ox);
    EXPECT_EQ(first[0].top, oy);
    EXPECT_EQ(first[0].right, 1167);
    EXPECT_EQ(first[0].bottom, 742);
    ASSERT_EQ(Field<std::int32_t>(dialog_->GetBlock(), GenericBlock::kSimStateWord), 2) << "frozen";
    // The air panel's MODE SEL FAULT light shows until the pressure
    // controllers read valid air data (a real change, repainted); from then
    // on the frozen cockpit is still, though its guards and plates are drawn
    // over their keys in every frame.
    auto* bytes = static_cast<unsigned char*>(dialog_->GetBlock());
    constexpr std::size_t kModeSelFault = 96252 + 2 * 12;
    for (int i = 0; i < 3000 && bytes[kModeSelFault]; ++i) dialog_->IterateFrame();
    ASSERT_EQ(bytes[kModeSelFault], 0);
    EXPECT_EQ(frames(600).size(), 0u);

    // The GPWS panel's keys show their lamps only (its computer has no power
    // while the start is frozen): its lamp test lights the four keys, which
    // ask for their own rectangles only.
    draw::Rect key, last;
    dialog_->GetCockpitManager().GetGpws().GetKey(0).GetRect(key);
    dialog_->GetCockpitManager().GetGpws().GetKey(3).GetRect(last);
    const draw::Rect shownKeys{std::min(key.left, last.left) - 500 + ox, std::min(key.top, last.top) - 700 + oy,
                               std::max(key.right, last.right) - 500 + ox, std::max(key.bottom, last.bottom) - 700 + oy};
    bytes[GpwsPanelInputs::kOffset + offsetof(GpwsPanelInputs, lampTest)] = 1;
    const std::vector<draw::Rect> pressed = frames(600);
    ASSERT_FALSE(pressed.empty());
    for (const draw::Rect& r : pressed) {
        EXPECT_GE(r.left, shownKeys.left);
        EXPECT_GE(r.top, shownKeys.top);
        EXPECT_LE(r.right, shownKeys.right);
        EXPECT_LE(r.bottom, shownKeys.bottom);
    }
    EXPECT_LE(pressed.size(), 4u);  // a rectangle a key, at most
    bytes[GpwsPanelInputs::kOffset + offsetof(GpwsPanelInputs, lampTest)] = 0;
    // The keys go dark at the panel's next turn among the panels in view.
    frames(60);
    EXPECT_EQ(frames(600).size(), 0u);

    // A moved view is repainted whole once.
    dialog_->SetViewOrigin(1500, 700);
    dialog_->ApplyScroll();
    const std::vector<draw::Rect> moved = frames(1);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].left, ox);
    EXPECT_EQ(moved[0].right, 1167);
    dialog_->SetViewOrigin(500, 700);
    dialog_->ApplyScroll();
    EXPECT_EQ(frames(1).size(), 1u);
    EXPECT_EQ(frames(600).size(), 0u);
    // Out of view the CVR panel's keys change the picture (its lamp test) but
    // ask for no repaint.
    bytes[CvrInputs::kOffset + offsetof(CvrInputs, lampTest)] = 1;
    EXPECT_EQ(frames(600).size(), 0u);
}
