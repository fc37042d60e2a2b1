// The main window itself, in this process, on an X display of its own (so
// no other window covers it): the controls of the dialog template at their
// places, a screenshot for a person to look at, a real mouse click on the
// cockpit reaching the cockpit manager, and START and the stop.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <thread>

#include "CStopSimDlg.h"
#include "GenericBlockMap.h"
#include "KeyboardState.h"
#include "OwnXServer.h"
#include "ShortCutKeys.h"
#include "ShellFixture.h"
#include "StatusText.h"
#include "VeltraneWindow.h"

// Last: the X11 headers define macros such as None and Status.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// An Xvfb server for this process, and the toolkit started on it.
class OwnDisplay {
public:
    static bool Start() {
        static bool started = StartOnce();
        return started;
    }

private:
    static bool StartOnce() {
        // Ended when the program ends.
        static testsupport::OwnXServer server("1400x900x24");
        if (server.Name().empty()) return false;
        setenv("DISPLAY", server.Name().c_str(), 1);
        wxApp::SetInstance(new wxApp);
        static int argc = 1;
        static char name[] = "VeltraneWindow_test";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv)) return false;
        wxTheApp->CallOnInit();
        return true;
    }
};

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

void Pump(std::chrono::milliseconds time) {
    PumpUntil([] { return false; }, time);
}

// The window's client area as the X server shows it.
draw::Picture Screenshot(wxWindow& window) {
    int width = 0;
    int height = 0;
    window.GetClientSize(&width, &height);
    const wxPoint at = window.ClientToScreen(wxPoint(0, 0));
    draw::Picture picture(width, height);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return picture;
    XImage* image = XGetImage(display, DefaultRootWindow(display), at.x, at.y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                picture.SetPixel(x, y, draw::Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}

class VeltraneWindowTest : public ShellTest {
protected:
    void SetUp() override {
        if (!OwnDisplay::Start()) GTEST_SKIP() << "no X server for the window";
        ShellTest::SetUp();
        fs::copy(VELTRANE_SAMPLE, dir_.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        UseSampleNavData(dir_.Path());
        dialog_ = std::make_unique<CVeltraneDlg>();
        dialog_->SetProgramFolder(dir_.Path());
        window_ = new VeltraneWindow(*dialog_);
        window_->Initialise();
        window_->Show();
        ASSERT_TRUE(PumpUntil([this] { return window_->IsShownOnScreen(); }, 5s));
        window_->Refresh();
        window_->Update();
        Pump(300ms);
    }
    void TearDown() override {
        delete window_;
        window_ = nullptr;
        ShellTest::TearDown();
    }
    wxWindow* Control(int id) { return window_->FindWindow(id); }

    VeltraneWindow* window_ = nullptr;
};
}  // namespace

TEST_F(VeltraneWindowTest, ShowsTheTemplateControlsAtTheirPlacesWithTheirCaptions) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    int width = 0;
    int height = 0;
    window_->GetClientSize(width, height);
    EXPECT_EQ(width, 778 * 6 / 4);
    EXPECT_EQ(height, 457 * 13 / 8);
    EXPECT_EQ(window_->GetTitle().ToStdString(), dialog_->GetTitle());

    struct Row {
        int id;
        const char* caption;
        int x, y, w, h;
        bool enabled;
    } rows[] = {
        {1014, "START", 2, 26, 42, 14, true},        {1024, "Sys Reset", 2, 42, 42, 12, true},
        {1025, "Malfs", 2, 56, 42, 12, true},        {1015, "JOY STICK", 2, 100, 42, 12, true},
        {1011, "Airport IP", 1, 195, 42, 12, false}, {1012, "Quick Start", 1, 264, 42, 12, false},
        {1017, "Weather", 1, 303, 42, 12, false},    {1027, "Load", 1, 355, 42, 12, false},
        {1028, "Save", 1, 368, 42, 12, true},        {1082, "IOS", 0, 16, 45, 74, true},
        {1021, "Auto T/O", 0, 162, 42, 12, true},    {1102, "", 2, 116, 40, 8, true},  // a bound text
    };
    for (const Row& r : rows) {
        wxWindow* control = Control(r.id);
        ASSERT_NE(control, nullptr) << r.id;
        EXPECT_EQ(control->GetLabel().ToStdString(), r.caption) << r.id;
        EXPECT_EQ(control->GetPosition(), window_->Dlu(r.x, r.y)) << r.id;
        EXPECT_EQ(control->GetSize(), window_->DluSize(r.w, r.h)) << r.id;
        EXPECT_EQ(control->IsEnabled(), r.enabled) << r.id;
    }
    wxWindow* speedUp = Control(CVeltraneDlg::kSpeedUpCheck);
    ASSERT_NE(speedUp, nullptr);
    EXPECT_EQ(speedUp->GetLabel().ToStdString(), "Spd Up");
    EXPECT_EQ(speedUp->GetPosition(), window_->Dlu(0, 384));
    ASSERT_NE(Control(1009), nullptr);
    EXPECT_FALSE(Control(1009)->IsShown());  // the hidden START
    EXPECT_EQ(window_->GetShownPicture(CVeltraneDlg::kStatePicture), CVeltraneDlg::kBitmapInitialise);

    const draw::Picture shot = Screenshot(*window_);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/VeltraneWindow.png"));
    // The state picture: INITIALISE on yellow at the top left.
    const wxPoint state = Control(CVeltraneDlg::kStatePicture)->GetPosition();
    const wxSize box = Control(CVeltraneDlg::kStatePicture)->GetSize();
    const int left = state.x + (box.x - 63) / 2;
    const int top = state.y + (box.y - 17) / 2;
    EXPECT_EQ(shot.GetPixel(left + 1, top + 1), draw::Rgb(255, 255, 0));
    // The cockpit area shows the main picture from the view origin.
    draw::Picture main;
    ASSERT_TRUE(main.Load(dir_.File("SmallMainPicture.bmp")));
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    EXPECT_EQ(ox, window_->Dlu(45, 0).x + 2);
    // Points outside the panels that draw their controls over it.
    const CockpitManager& cockpit = dialog_->GetCockpitManager();
    int same = 0, points = 0;
    for (int y = 0; y < 400; y += 50)
        for (int x = 0; x < 800; x += 50) {
            if (cockpit.GetPanel(cockpit.HitTest(800 + x, 1000 + y))) continue;
            ++points;
            same += shot.GetPixel(ox + x, oy + y) == main.GetPixel(800 + x, 1000 + y);
        }
    EXPECT_GT(points, 8 * 16 / 4);
    EXPECT_EQ(same, points);
}

// The texts the frame sets every frame: the same text again changes nothing;
// a new one is shown, in the template's place and size (no new layout).
TEST_F(VeltraneWindowTest, BoundTextsChangeOnlyWhenTheirTextDoes) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    auto* step = dynamic_cast<StatusText*>(Control(CVeltraneDlg::kStaticStep));
    ASSERT_NE(step, nullptr);
    const wxRect place = step->GetRect();
    dialog_->UpdateControls();
    const int changes = step->GetChangeCount();
    for (int i = 0; i < 100; ++i) dialog_->UpdateControls();  // the dialog's texts, all unchanged
    EXPECT_EQ(step->GetChangeCount(), changes);
    for (int i = 0; i < 100; ++i) window_->SetControlText(CVeltraneDlg::kStaticStep, "20346");
    EXPECT_EQ(step->GetChangeCount(), changes + 1);
    EXPECT_EQ(step->GetLabel().ToStdString(), "20346");
    EXPECT_EQ(step->GetRect(), place);
    window_->Refresh();
    window_->Update();
    Pump(200ms);
    const draw::Picture shot = Screenshot(*window_);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/VeltraneWindow-texts.png"));
    // The digits stand in the text's rectangle, dark on the dialog's colour.
    const draw::Colour face = shot.GetPixel(place.x + place.width - 1, place.y);
    int ink = 0;
    for (int y = place.y; y < place.y + place.height; ++y)
        for (int x = place.x; x < place.x + place.width; ++x) {
            const draw::Colour c = shot.GetPixel(x, y);
            ink += c != face && draw::RedOf(c) < 100;
        }
    EXPECT_GT(ink, 20);
}

TEST_F(VeltraneWindowTest, ClickOnTheCockpitReachesTheCockpitManagerAtItsCanvasPoint) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    dialog_->SetViewOrigin(900, 1100);
    dialog_->ApplyScroll();
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    wxUIActionSimulator mouse;
    mouse.MouseMove(window_->ClientToScreen(wxPoint(ox + 300, oy + 200)));
    Pump(100ms);
    const int before = dialog_->GetCockpitManager().GetMouseCount();
    mouse.MouseDown();
    ASSERT_TRUE(PumpUntil([&] { return dialog_->GetCockpitManager().GetMouseCount() > before; }, 3s));
    EXPECT_EQ(dialog_->GetMouseMode(), 1);
    EXPECT_EQ(dialog_->GetCockpitManager().GetLastMouseX(), 900 + 300);
    EXPECT_EQ(dialog_->GetCockpitManager().GetLastMouseY(), 1100 + 200);
    EXPECT_EQ(dialog_->GetMouseX(), 300);
    EXPECT_EQ(dialog_->GetMouseY(), 200);
    mouse.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return dialog_->GetMouseMode() == 0; }, 3s));
}

TEST_F(VeltraneWindowTest, KeysReachTheShortCutsWhicheverControlHasTheFocus) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    KeyboardState& keys = dialog_->GetShortCuts()->GetKeyboard();
    Control(CVeltraneDlg::kSaveButton)->SetFocus();
    Pump(50ms);
    wxUIActionSimulator keyboard;
    keyboard.KeyDown(WXK_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return keys.IsDown(0x27); }, 3s));
    keyboard.KeyUp(WXK_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return !keys.IsDown(0x27); }, 3s));
    keyboard.KeyDown('G');
    EXPECT_TRUE(PumpUntil([&] { return keys.IsDown('G'); }, 3s));
    keyboard.KeyUp('G');
    EXPECT_TRUE(PumpUntil([&] { return !keys.IsDown('G'); }, 3s));
}

TEST_F(VeltraneWindowTest, StartRunsTheSimulationAndTheStopEndsIt) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    std::uint32_t stepsSeen = 0;
    std::string stopCaption;
    int confirmations = 0;
    // Runs inside the real-time loop's message dispatch once START is pressed:
    // STOP (the hidden START) asks for confirmation, which is answered Yes.
    wxTimer watcher;
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* confirm = dynamic_cast<CStopSimDlg*>(top); confirm && confirm->IsModal()) {
                ++confirmations;
                confirm->EndModal(wxID_OK);
                return;
            }
        if (dialog_->GetStepCounter() > 30 && stepsSeen == 0) {
            stepsSeen = dialog_->GetStepCounter();
            stopCaption = Control(CVeltraneDlg::kHiddenStart)->GetLabel().ToStdString();
            wxCommandEvent stop(wxEVT_BUTTON, CVeltraneDlg::kHiddenStart);
            stop.SetEventObject(Control(CVeltraneDlg::kHiddenStart));
            window_->GetEventHandler()->AddPendingEvent(stop);
        }
    });
    watcher.Start(20);

    wxUIActionSimulator mouse;
    wxWindow* start = Control(CVeltraneDlg::kStateButton);
    mouse.MouseMove(start->ClientToScreen(wxPoint(start->GetSize().x / 2, start->GetSize().y / 2)));
    Pump(50ms);
    mouse.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return dialog_->IsEnded(); }, 20s));
    watcher.Stop();
    EXPECT_GT(stepsSeen, 30u);
    EXPECT_EQ(stopCaption, "STOP");
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(dialog_->IsStopped());
    EXPECT_EQ(dialog_->GetRealTimeLoop(), nullptr);
    EXPECT_TRUE(fs::exists(dir_.File("Log/LastFlight.ktf")));
}

TEST_F(VeltraneWindowTest, ScrolledPanelsTakeRealClicksOnTheirKeysAndKnobs) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    // The cockpit takes the mouse once the model steps have begun.
    for (int i = 0; i < 21; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    const auto* block = static_cast<const unsigned char*>(dialog_->GetBlock());
    ASSERT_EQ(block[97795], 1) << "the E/WD is on";
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    wxUIActionSimulator mouse;
    auto click = [&](int viewX, int viewY, int canvasX, int canvasY) {
        dialog_->SetViewOrigin(viewX, viewY);
        dialog_->ApplyScroll();
        window_->Refresh();
        window_->Update();
        Pump(100ms);
        mouse.MouseMove(window_->ClientToScreen(wxPoint(ox + canvasX - viewX, oy + canvasY - viewY)));
        Pump(100ms);
        mouse.MouseClick();
        Pump(100ms);
    };
    click(400, 500, 633 + 5, 780 + 5);  // GPWS key 0
    EXPECT_TRUE(PumpUntil([&] { return block[97469] == 1; }, 3s)) << "the key latches";
    window_->Refresh();
    window_->Update();
    Pump(200ms);
    ASSERT_TRUE(Screenshot(*window_).SavePng(testsupport::PictureDir() + "/VeltraneWindow-overhead.png"));
    click(900, 2500, 1109 + 10, 2741 + 10);  // the E/WD knob of the ECAM control panel
    EXPECT_TRUE(PumpUntil([&] { return block[97795] == 0; }, 3s)) << "the knob latches: the E/WD off";
    window_->Refresh();
    window_->Update();
    Pump(200ms);
    ASSERT_TRUE(Screenshot(*window_).SavePng(testsupport::PictureDir() + "/VeltraneWindow-pedestal.png"));
}

// AP 1 of the FCU clicked with the mouse, on the ground with the engines
// stopped and the ADIRUs quickly aligned: autopilot 1 engages and both FMAs
// read "AP 1". With both engines stopped the flight controls are in a
// degraded law and latch their autopilot inhibit as soon as an autopilot is
// engaged, so the autopilot drops the next step for lost engage conditions.
TEST_F(VeltraneWindowTest, ApOneOfTheFcuClickedEngagesTheAutopilot) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    auto* block = static_cast<unsigned char*>(dialog_->GetBlock());
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    };
    auto stepsUntil = [&](const std::function<bool()>& condition, int n) {
        for (int i = 0; i < n && !condition(); ++i) steps(1);
        return condition();
    };
    block[GenericBlock::kTotalFreeze] = 0;
    ASSERT_TRUE(stepsUntil([&] { return block[50563] == 1; }, 60 * 30)) << "the channel's supply";
    // The green and blue ELEC pumps on (momentary ON push buttons): pressure
    // for the flight controls with the engines stopped.
    for (std::size_t on : {97175, 97177}) block[on] = 1;
    steps(20);
    for (std::size_t on : {97175, 97177}) block[on] = 0;
    block[GenericBlock::kQuickAdiruAlign] = 1;
    steps(20);
    block[GenericBlock::kQuickAdiruAlign] = 0;
    ASSERT_TRUE(stepsUntil([&] { return block[50551] == 1 && block[44450] == 1; }, 60 * 60))
        << "autopilot 1 available, a PRIM master";
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    wxUIActionSimulator mouse;
    // The AP 1 push-button of the FCU panel (canvas 976, 1595) at +240, +110.
    const int viewX = 800, viewY = 1400, canvasX = 976 + 240 + 12, canvasY = 1595 + 110 + 12;
    dialog_->SetViewOrigin(viewX, viewY);
    dialog_->ApplyScroll();
    window_->Refresh();
    window_->Update();
    Pump(100ms);
    auto cell = [&](int side) {
        const char* text = reinterpret_cast<const char*>(block) + 92064 + 344 * side + 202;
        return std::string(text, strnlen(text, 14));
    };
    mouse.MouseMove(window_->ClientToScreen(wxPoint(ox + canvasX - viewX, oy + canvasY - viewY)));
    Pump(100ms);
    mouse.MouseDown();
    Pump(50ms);
    EXPECT_TRUE(stepsUntil([&] { return block[GenericBlock::kAutopilot1Engaged] == 1; }, 3)) << "engaged";
    EXPECT_EQ(cell(0), "AP 1");
    EXPECT_EQ(cell(1), "AP 1");
    window_->Refresh();
    window_->Update();
    Pump(200ms);
    ASSERT_TRUE(Screenshot(*window_).SavePng(testsupport::PictureDir() + "/VeltraneWindow-fcu-ap1.png"));
    mouse.MouseUp();
    Pump(50ms);
    steps(3);
    EXPECT_EQ(block[GenericBlock::kAutopilot1Engaged], 0);
    EXPECT_EQ(Field<std::int32_t>(block, 50532), 2);
    EXPECT_EQ(block[159818], 1) << "the flight controls' autopilot inhibit";
}
