// The main dialog's window behaviour without the toolkit: the mouse on the
// cockpit picture, the mouse-mode and state pictures, the About texts, the
// bitmaps of the window and the keys fed to the short cuts.
#include "CockpitCanvas.h"
#include "MainIniFields.h"
#include "Picture.h"
#include "ShellFields.h"
#include "ShellFixture.h"
#include "StateBitmaps.h"

namespace {
class MainDialogWindowTest : public ShellTest {
protected:
    void StartSample() {
        WriteInstallation();
        // A picture larger than the window, so the view can scroll.
        draw::Picture picture(2400, 1800);
        picture.Fill(draw::Rgb(40, 50, 60));
        ASSERT_TRUE(picture.SaveBmp(dir_.File("SmallMainPicture.bmp")));
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        block_ = dialog_->GetBlock();
    }
    CockpitManager& Cockpit() { return dialog_->GetCockpitManager(); }
    void* block_ = nullptr;
};
}  // namespace

TEST_F(MainDialogWindowTest, PressesReachTheCockpitManagerOnceAtTheirCanvasPoint) {
    StartSample();
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    ASSERT_EQ(ox, 69);
    ASSERT_EQ(dialog_->GetViewX(), 800);
    ASSERT_EQ(dialog_->GetViewY(), 1000);
    struct Case {
        void (CVeltraneDlg::*handler)(int, int);
        int mode;
    } cases[] = {{&CVeltraneDlg::OnLButtonDown, 1},
                 {&CVeltraneDlg::OnLButtonUp, 0},
                 {&CVeltraneDlg::OnRButtonDown, 2},
                 {&CVeltraneDlg::OnRButtonUp, 0}};
    int x = ox + 120;
    for (const Case& c : cases) {
        const int before = Cockpit().GetMouseCount();
        (dialog_.get()->*c.handler)(x, oy + 40);
        EXPECT_EQ(Cockpit().GetMouseCount(), before + 1);
        EXPECT_EQ(Cockpit().GetLastMouseX(), 800 + (x - ox));
        EXPECT_EQ(Cockpit().GetLastMouseY(), 1000 + 40);
        EXPECT_EQ(dialog_->GetMouseMode(), c.mode);
        // A release where its press was (a left release elsewhere ends a drag step).
        if (c.mode == 0) x += 7;
    }
    // A double click reaches nothing.
    const int before = Cockpit().GetMouseCount();
    dialog_->OnLButtonDblClk(ox + 5, oy + 5);
    EXPECT_EQ(dialog_->GetMouseMode(), 5);
    EXPECT_EQ(Cockpit().GetMouseCount(), before);
}

TEST_F(MainDialogWindowTest, DraggingMovesTheViewWithTheHandAndEndsOutsideItsBox) {
    StartSample();
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    dialog_->OnMouseMove(ox + 500, oy + 300);  // previous position
    dialog_->OnLButtonDown(ox + 500, oy + 300);
    dialog_->OnMouseMove(ox + 470, oy + 320);
    EXPECT_EQ(dialog_->GetMouseMode(), 1);
    EXPECT_EQ(dialog_->GetViewX(), 800 + 30);
    EXPECT_EQ(dialog_->GetViewY(), 1000 - 20);
    EXPECT_EQ(CockpitCanvas::GetScrollX(), 830);
    // Past a relative x of 1100 the drag ends after one more scroll step.
    dialog_->OnMouseMove(ox + 1101, oy + 320);
    EXPECT_EQ(dialog_->GetMouseMode(), 0);
    EXPECT_EQ(dialog_->GetViewX(), 830 - 631);
    dialog_->OnMouseMove(ox + 900, oy + 320);
    EXPECT_EQ(dialog_->GetViewX(), 830 - 631);
}

// The toolkit may give the last step of a drag with the release only: the
// release point moves the view as a move to it would, once.
TEST_F(MainDialogWindowTest, TheReleasePointEndsTheDragStep) {
    StartSample();
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    dialog_->OnMouseMove(ox + 500, oy + 300);
    dialog_->OnLButtonDown(ox + 500, oy + 300);
    dialog_->OnMouseMove(ox + 500, oy + 350);
    dialog_->OnLButtonUp(ox + 500, oy + 360);
    EXPECT_EQ(dialog_->GetViewY(), 1000 - 60);
    EXPECT_EQ(dialog_->GetMouseMode(), 0);
    dialog_->OnMouseMove(ox + 500, oy + 400);
    dialog_->OnLButtonUp(ox + 500, oy + 500);
    EXPECT_EQ(dialog_->GetViewY(), 1000 - 60) << "no drag, no scroll";
    // A press and a release with no move between: no step.
    dialog_->OnLButtonDown(ox + 200, oy + 200);
    dialog_->OnLButtonUp(ox + 200, oy + 200);
    EXPECT_EQ(dialog_->GetViewY(), 1000 - 60);
}

TEST_F(MainDialogWindowTest, WheelModeHoldsUntilTheStepConsumesIt) {
    StartSample();
    const int ox = dialog_->GetPictureOriginX();
    EXPECT_TRUE(dialog_->OnMouseWheel(-120));
    EXPECT_EQ(dialog_->GetMouseMode(), 3);
    const int before = Cockpit().GetMouseCount();
    dialog_->OnMouseMove(ox + 200, 200);
    EXPECT_EQ(dialog_->GetMouseMode(), 3);
    EXPECT_EQ(Cockpit().GetMouseCount(), before);
    EXPECT_TRUE(dialog_->OnMouseWheel(0));
    EXPECT_EQ(dialog_->GetMouseMode(), 4);
    dialog_->ClearPageKeyEvent();
    EXPECT_EQ(dialog_->GetMouseMode(), 0);
    dialog_->OnMouseMove(ox + 200, 200);
    EXPECT_EQ(Cockpit().GetMouseCount(), before + 1);

    // Once a step has seen the notch, a move takes the mouse on at once (on a
    // slow machine the page-key clear may be seconds away): the next notch on
    // another knob reaches that knob, not the one under the first.
    for (int i = 0; i < 25; ++i) dialog_->IterateStep(dialog_->GetStepTime());  // past the start-up steps
    const int moves = Cockpit().GetMouseCount();
    EXPECT_TRUE(dialog_->OnMouseWheel(-120));
    dialog_->IterateStep(dialog_->GetStepTime());
    if (dialog_->GetMouseMode() == 0) {  // that step was the page-key clear's
        EXPECT_TRUE(dialog_->OnMouseWheel(-120));
        dialog_->IterateStep(dialog_->GetStepTime());
    }
    ASSERT_EQ(dialog_->GetMouseMode(), 3) << "seen by a step and still held";
    dialog_->OnMouseMove(ox + 300, 250);
    EXPECT_EQ(dialog_->GetMouseMode(), 0);
    EXPECT_EQ(Cockpit().GetMouseCount(), moves + 1);
}

TEST_F(MainDialogWindowTest, MouseModePictureFollowsTheModeAndGivesTheStateBack) {
    StartSample();
    struct Case {
        int mode;
        int picture;
    } cases[] = {{1, 189}, {2, 190}, {3, 193}, {4, 194}, {5, 191}, {0, 144}};
    for (const Case& c : cases) {
        dialog_->SetMouseMode(c.mode);
        dialog_->UpdateMouseModePicture();
        EXPECT_EQ(view_.pictures[CVeltraneDlg::kStatePicture], c.picture) << c.mode;
    }
    // Unchanged mode: no new picture.
    view_.pictures[CVeltraneDlg::kStatePicture] = -1;
    dialog_->UpdateMouseModePicture();
    EXPECT_EQ(view_.pictures[CVeltraneDlg::kStatePicture], -1);
}

TEST_F(MainDialogWindowTest, StateWordSetsPictureAndCaption) {
    StartSample();
    struct Case {
        int state;
        int picture;
        const char* caption;
    } cases[] = {{0, 174, "STOP"}, {1, 174, "RESET"},   {2, 146, "RUN"},   {3, 171, "PAUSE"}, {4, 173, " --- "},
                 {5, 144, "START"}, {6, 147, "SORRY"}, {7, 147, "SORRY"}, {9, 172, "RUN"},  {8, 172, "RUN"},
                 {12, 172, "RUN"}};
    for (const Case& c : cases) {
        SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, c.state);
        dialog_->UpdateStateDisplay();
        EXPECT_EQ(view_.pictures[CVeltraneDlg::kStatePicture], c.picture) << c.state;
        EXPECT_EQ(view_.texts[CVeltraneDlg::kStateButton], c.caption) << c.state;
    }
}

TEST_F(MainDialogWindowTest, AboutBoxShowsTheVersionTexts) {
    struct AboutView : RecordingView {
        void ShowAbout(const char* a, const char* b) override {
            first = a;
            second = b;
        }
        std::string first, second;
    } about;
    CVeltraneDlg dialog;
    dialog.SetView(&about);
    dialog.OnSysCommand(CVeltraneDlg::kAboutCommand);
    EXPECT_EQ(about.first.rfind("Z26 v3.0K\n", 0), 0u);
    EXPECT_EQ(about.second, "Your Current Version is\nZ26 v3.0K");
    dialog.SetView(nullptr);
}

TEST(StateBitmapsTest, PicturesHaveTheirSizesFieldsAndWords) {
    StateBitmaps bitmaps;
    bitmaps.Load();
    for (int resource : StateBitmaps::kResources) {
        const StateBitmaps::Description* d = StateBitmaps::Describe(resource);
        const draw::Picture* p = bitmaps.Get(resource);
        ASSERT_TRUE(d && p && p->IsValid()) << resource;
        EXPECT_EQ(p->Width(), d->width) << resource;
        EXPECT_EQ(p->Height(), d->height) << resource;
        const draw::Colour field = draw::Rgb(d->field[0], d->field[1], d->field[2]);
        const draw::Colour text = draw::Rgb(d->text[0], d->text[1], d->text[2]);
        EXPECT_EQ(p->GetPixel(0, 0), field) << resource;
        int textPixels = 0;
        for (int y = 0; y < p->Height(); ++y)
            for (int x = 0; x < p->Width(); ++x) textPixels += p->GetPixel(x, y) == text;
        if (d->word[0]) EXPECT_GT(textPixels, 20) << resource;
        else EXPECT_EQ(textPixels, 0) << resource;
    }
    EXPECT_EQ(bitmaps.Get(999), nullptr);
    const draw::Picture* stall = bitmaps.Get(195);
    ASSERT_TRUE(stall->SavePng(testsupport::PictureDir() + "/StatePictureStall.png"));
    bitmaps.Delete();
    EXPECT_EQ(bitmaps.Get(144), nullptr);
}

TEST_F(MainDialogWindowTest, KeysOfTheWindowReachTheShortCuts) {
    WriteInstallation();
    Start();
    ASSERT_FALSE(dialog_->StartupFailed());
    block_ = dialog_->GetBlock();
    // TOGA of engine 1 on "K", a key the sample gives nothing else.
    auto* codes = static_cast<std::uint8_t*>(block_) + ShortCutCodeArea::kOffset;
    codes[offsetof(ShortCutCodeArea, thrust) + ShortCutCodeArea::kToga] = 'K';
    for (int i = 0; i < 25; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    dialog_->OnKeyDown('K');
    dialog_->IterateStep(dialog_->GetStepTime());
    EXPECT_DOUBLE_EQ(Field<double>(block_, ShellField::kThrustLeverDemand1), 100.0);
    EXPECT_DOUBLE_EQ(Field<double>(block_, ShellField::kThrustLeverDemand2), 0.0);
    // The right arrow scrolls while held; released with the keyboard, it stops.
    dialog_->OnKeyDown(0x27);
    dialog_->IterateStep(dialog_->GetStepTime());
    EXPECT_TRUE(dialog_->IsScrolling());
    dialog_->OnKeysReleased();
    dialog_->IterateStep(dialog_->GetStepTime());
    EXPECT_FALSE(dialog_->IsScrolling());
}
