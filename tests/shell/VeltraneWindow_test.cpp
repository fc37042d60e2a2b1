// The main window itself, in this process, on an X display of its own (so
// no other window covers it): the controls of the dialog template at their
// places, a screenshot for a person to look at, a real mouse click on the
// cockpit reaching the cockpit manager, and START and the stop.
#include <cairo.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/display.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "CStopSimDlg.h"
#include "AfcsFields.h"
#include "GenericBlockMap.h"
#include "GpwsPanelInputs.h"
#include "KeyboardState.h"
#include "Launcher.h"
#include "OwnXServer.h"
#include "ShortCutKeys.h"
#include "ScenarioFile.h"
#include "ShellFixture.h"
#include "TestSupport.h"
#include "StatusText.h"
#include "VeltraneWindow.h"
#include "WxFileChooser.h"

// Last: the X11 headers define macros such as None and Status.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#ifdef HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif
#include "CloseBox.h"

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
    testsupport::Deadline end(limit);
    while (!end.Passed()) {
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
    Pump(200ms);
    const draw::Picture before = Screenshot(*window_);
    auto changed = [&](const draw::Picture& shot) {
        for (int y = place.y; y < place.y + place.height; ++y)
            for (int x = place.x; x < place.x + place.width; ++x)
                if (shot.GetPixel(x, y) != before.GetPixel(x, y)) return true;
        return false;
    };
    for (int i = 0; i < 100; ++i) window_->SetControlText(CVeltraneDlg::kStaticStep, "20346");
    EXPECT_EQ(step->GetChangeCount(), changes + 1);
    EXPECT_EQ(step->GetLabel().ToStdString(), "20346");
    EXPECT_EQ(step->GetRect(), place);
    // A text of ASCII only is kept as it comes, any other through the
    // toolkit's string: a change between the two is a change, the same text
    // by either way is not.
    struct Change {
        const char* text;
        bool changes;
        const char* label;  // UTF-8
    };
    const Change kChanges[] = {
        {"12.5", true, "12.5"},         {"\xC3\xA9t\xC3\xA9", true, "\xC3\xA9t\xC3\xA9"},
        {"?t?", true, "?t?"},           {"?t?", false, "?t?"},
        {"\xC3\xA9", true, "\xC3\xA9"}, {"\xC3\xA9", false, "\xC3\xA9"},
        {"", true, ""},
    };
    for (const Change& c : kChanges) {
        const int before = step->GetChangeCount();
        EXPECT_EQ(step->ChangeText(c.text), c.changes) << c.text;
        EXPECT_EQ(step->GetChangeCount(), before + (c.changes ? 1 : 0)) << c.text;
        EXPECT_EQ(step->GetLabel().ToStdString(wxConvUTF8), c.label) << c.text;
    }
    EXPECT_TRUE(step->ChangeText(wxString::FromUTF8("20346")));
    // Every such text, new, is painted straight onto the window, as the
    // toolkit paints it when it draws the whole window again (the shadows of
    // the controls beside them kept).
    std::vector<wxRect> texts;
    for (wxWindow* child : window_->GetChildren())
        if (dynamic_cast<StatusText*>(child)) {
            if (child != step) window_->SetControlText(child->GetId(), "88.8888");
            texts.push_back(child->GetRect());
        }
    draw::Picture direct;
    ASSERT_TRUE(PumpUntil([&] { return changed(direct = Screenshot(*window_)); }, 10s));
    Pump(200ms);
    direct = Screenshot(*window_);
    window_->Refresh();
    window_->Update();
    Pump(200ms);
    const draw::Picture shot = Screenshot(*window_);
    for (const wxRect& r : texts) {
        int differ = 0;
        for (int y = r.y; y < r.GetBottom() + 1; ++y)
            for (int x = r.x; x < r.GetRight() + 1; ++x) differ += shot.GetPixel(x, y) != direct.GetPixel(x, y);
        EXPECT_EQ(differ, 0) << r.x << "," << r.y;
    }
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

// The toolkit's new layouts of the main window, counted by its check-resize
// signal (each relayout of the dialog and all its controls is one). The
// toolkit's libraries are those the window runs on: their functions are
// looked up there.
class LayoutCounter {
public:
    explicit LayoutCounter(wxWindow& window) : widget_(window.GetHandle()) {
        connect_ = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
        disconnect_ = reinterpret_cast<Disconnect>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"));
        if (connect_ && disconnect_ && widget_)
            handler_ = connect_(widget_, "check-resize", reinterpret_cast<void (*)()>(&LayoutCounter::Count), this,
                                nullptr, 0);
    }
    ~LayoutCounter() {
        if (handler_) disconnect_(widget_, handler_);
    }
    bool Connected() const { return handler_ != 0; }
    int Layouts() const { return layouts_; }

private:
    using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    using Disconnect = void (*)(void*, unsigned long);
    static void Count(void*, void* self) { ++static_cast<LayoutCounter*>(self)->layouts_; }
    void* widget_ = nullptr;
    Connect connect_ = nullptr;
    Disconnect disconnect_ = nullptr;
    unsigned long handler_ = 0;
    int layouts_ = 0;
};

// The overrun gauge, set at every late frame, moves in its own place: no new
// layout of the window follows its changes, and it shows them (the bar grows
// from its left end as the count of late frames does, and is empty at 0).
TEST_F(VeltraneWindowTest, TheOverrunGaugeMovesWithoutANewLayoutOfTheWindow) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    wxWindow* gauge = Control(CVeltraneDlg::kOverrunBar);
    ASSERT_NE(gauge, nullptr);
    const wxRect place = gauge->GetRect();
    LayoutCounter counter(*window_);
    ASSERT_TRUE(counter.Connected()) << "the toolkit's signal functions";
    // The counter sees a relayout the window is asked for.
    window_->Layout();
    window_->SetSize(window_->GetSize() + wxSize(1, 0));
    ASSERT_TRUE(PumpUntil([&] { return counter.Layouts() > 0; }, 10s)) << "no relayout counted";
    window_->SetSize(window_->GetSize() - wxSize(1, 0));
    Pump(300ms);
    auto filled = [&](const draw::Picture& shot) {
        // Columns of the bar's middle row that differ from its empty look.
        int n = 0;
        const draw::Colour trough = shot.GetPixel(place.GetRight() - 2, place.y + place.height / 2);
        for (int x = place.x + 2; x < place.GetRight() - 1; ++x)
            n += shot.GetPixel(x, place.y + place.height / 2) != trough;
        return n;
    };
    window_->SetProgressPosition(0);
    Pump(200ms);
    const int before = counter.Layouts();
    int shown = 0;
    for (int count = 1; count <= 60; ++count) {
        window_->SetProgressPosition(count);
        Pump(20ms);
        if (count == 60) {
            Pump(200ms);
            const draw::Picture shot = Screenshot(*window_);
            shown = filled(shot);
            EXPECT_TRUE(shot.SavePng(testsupport::PictureDir() + "/VeltraneWindow-overrun.png"));
        }
    }
    window_->SetProgressPosition(0);
    Pump(200ms);
    const int empty = filled(Screenshot(*window_));
    std::printf("overrun gauge: %d relayouts over 61 changes; at 60 %d of %d columns filled, at 0 %d\n",
                counter.Layouts() - before, shown, place.width - 3, empty);
    EXPECT_EQ(counter.Layouts(), before) << "relayouts of the window";
    EXPECT_EQ(gauge->GetRect(), place);
    EXPECT_NEAR(shown, 0.6 * (place.width - 3), 0.15 * place.width) << "60 of 100";
    EXPECT_LT(empty, 2);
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

// What is painted of the cockpit view while frames run: the
// rectangles the cockpit changed and nothing else (the button column's texts
// show the timings and are left out). A marker rectangle invalidated in the
// button column after the frames closes each look: once its paint has come,
// the toolkit has painted all it had pending.
TEST_F(VeltraneWindowTest, FramesPaintOnlyTheRectanglesTheCockpitChanged) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    struct PaintLog {
        void OnPaint(wxPaintEvent& event) {
            auto* window = static_cast<wxWindow*>(event.GetEventObject());
            event.Skip();
#ifdef __WXGTK3__
            // The region itself: the toolkit's update region is only its bounding box.
            if (cairo_t* cr = window->GTKPaintContext()) {
                cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
                if (list->status == CAIRO_STATUS_SUCCESS)
                    for (int i = 0; i < list->num_rectangles; ++i) {
                        const cairo_rectangle_t& r = list->rectangles[i];
                        parts.emplace_back(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                           static_cast<int>(r.height));
                    }
                cairo_rectangle_list_destroy(list);
                if (!parts.empty()) return;
            }
#endif
            for (wxRegionIterator part(window->GetUpdateRegion()); part; ++part) parts.push_back(part.GetRect());
        }
        std::vector<wxRect> parts;
    } log;
    window_->Bind(wxEVT_PAINT, &PaintLog::OnPaint, &log);
    // The cockpit's rectangles are mostly painted straight onto the window.
    window_->SetDirectPaintHook([&log](const wxRect& r) { log.parts.push_back(r); });
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    int width = 0, height = 0;
    window_->GetClientSize(width, height);
    const wxRect view(ox, oy, width - ox, height - oy);
    const int viewX = 400, viewY = 500;  // the GPWS panel in view
    dialog_->SetViewOrigin(viewX, viewY);
    dialog_->ApplyScroll();
    Pump(100ms);
    // n frames, each drawn once it has returned, then the part of the view painted.
    const wxRect marker(ox - 3, 1, 1, 1);
    auto frames = [&](int n) {
        log.parts.clear();
        for (int i = 0; i < n; ++i) {
            dialog_->IterateFrame();
            wxTheApp->Yield(true);
        }
        window_->InvalidateRect(marker.x, marker.y, marker.GetRight() + 1, marker.GetBottom() + 1);
        EXPECT_TRUE(PumpUntil(
            [&] { return std::any_of(log.parts.begin(), log.parts.end(), [&](const wxRect& r) { return r.Contains(marker); }); },
            10s));
        wxRect painted;
        for (const wxRect& part : log.parts) {
            const wxRect r = part.Intersect(view);
            if (!r.IsEmpty()) painted = painted.IsEmpty() ? r : painted.Union(r);
        }
        return painted;
    };
    EXPECT_EQ(frames(1), view) << "the first frame paints the whole view";
    // The air panel's lights settle once the pressure controllers read valid
    // air data; from then on the frozen cockpit is still.
    auto* bytes = static_cast<unsigned char*>(dialog_->GetBlock());
    ASSERT_EQ(Field<std::int32_t>(bytes, GenericBlock::kSimStateWord), 2) << "frozen";
    int settle = 0;
    while (!frames(600).IsEmpty() && ++settle < 10) {
    }
    ASSERT_LT(settle, 10) << "the frozen cockpit settles";
    EXPECT_TRUE(frames(600).IsEmpty()) << "a still cockpit paints nothing";

    // The GPWS lamp test lights its four keys: their rectangles are painted, no more.
    draw::Rect first, last;
    dialog_->GetCockpitManager().GetGpws().GetKey(0).GetRect(first);
    dialog_->GetCockpitManager().GetGpws().GetKey(3).GetRect(last);
    const wxRect keys(wxPoint(std::min(first.left, last.left) - viewX + ox, std::min(first.top, last.top) - viewY + oy),
                      wxPoint(std::max(first.right, last.right) - viewX + ox - 1,
                              std::max(first.bottom, last.bottom) - viewY + oy - 1));
    ASSERT_TRUE(view.Contains(keys));
    bytes[GpwsPanelInputs::kOffset + offsetof(GpwsPanelInputs, lampTest)] = 1;
    const wxRect lit = frames(600);
    EXPECT_TRUE(keys.Contains(lit)) << lit.x << "," << lit.y << " " << lit.width << "x" << lit.height;
    EXPECT_GT(lit.width * lit.height, keys.width * keys.height / 2) << "the keys themselves";
    // Painted as the toolkit paints the whole window again.
    const draw::Picture direct = Screenshot(*window_);
    window_->Refresh();
    window_->Update();
    Pump(200ms);
    const draw::Picture shot = Screenshot(*window_);
    int differ = 0;
    for (int y = view.y; y < view.GetBottom() + 1; ++y)
        for (int x = view.x; x < view.GetRight() + 1; ++x) differ += shot.GetPixel(x, y) != direct.GetPixel(x, y);
    EXPECT_EQ(differ, 0);
    bytes[GpwsPanelInputs::kOffset + offsetof(GpwsPanelInputs, lampTest)] = 0;
    frames(60);
    EXPECT_TRUE(frames(600).IsEmpty());
    window_->Unbind(wxEVT_PAINT, &PaintLog::OnPaint, &log);
    window_->SetDirectPaintHook(nullptr);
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
    EXPECT_TRUE(stepsUntil([&] { return block[afcs_fields::kAutopilot1Engaged] == 1; }, 3)) << "engaged";
    EXPECT_EQ(cell(0), "AP 1");
    EXPECT_EQ(cell(1), "AP 1");
    window_->Refresh();
    window_->Update();
    Pump(200ms);
    ASSERT_TRUE(Screenshot(*window_).SavePng(testsupport::PictureDir() + "/VeltraneWindow-fcu-ap1.png"));
    mouse.MouseUp();
    Pump(50ms);
    steps(3);
    EXPECT_EQ(block[afcs_fields::kAutopilot1Engaged], 0);
    EXPECT_EQ(Field<std::int32_t>(block, 50532), 2);
    EXPECT_EQ(block[159818], 1) << "the flight controls' autopilot inhibit";
}

#ifdef HAVE_XTEST
namespace {
// What the process writes to its standard error while the object lives (the
// toolkit's warnings go there), kept in a file.
class ErrorOutput {
public:
    explicit ErrorOutput(const std::string& path) : path_(path) {
        std::fflush(stderr);
        saved_ = dup(2);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file >= 0) {
            dup2(file, 2);
            close(file);
        }
    }
    ~ErrorOutput() { Restore(); }
    std::string Restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
        return testsupport::ReadFile(path_);
    }

private:
    std::string path_;
    int saved_ = -1;
};

// Real input on the test's display through the X test extension, sent
// without waiting, so that the loop of whatever dialog is open runs on.
class FakeInput {
public:
    FakeInput() : display_(XOpenDisplay(nullptr)) {}
    ~FakeInput() {
        if (display_) XCloseDisplay(display_);
    }
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    void MoveOver(const wxWindow& window) {
        const wxRect r = window.GetScreenRect();
        XTestFakeMotionEvent(display_, -1, r.x + r.width / 2, r.y + r.height / 2, 0);
        XFlush(display_);
    }
    void Click(const wxWindow& window) {
        MoveOver(window);
        XTestFakeButtonEvent(display_, 1, True, 0);
        XTestFakeButtonEvent(display_, 1, False, 0);
        XFlush(display_);
    }
    void Key(KeySym symbol) {
        const KeyCode code = XKeysymToKeycode(display_, symbol);
        XTestFakeKeyEvent(display_, code, True, 0);
        XTestFakeKeyEvent(display_, code, False, 0);
        XFlush(display_);
    }
    bool Viewable(const wxString& title) { return Find(DefaultRootWindow(display_), title.ToStdString()) != 0; }
    // What a window manager sends for the close box of the shown window with the title.
    bool CloseBox(const wxString& title) {
        const Window window = Find(DefaultRootWindow(display_), title.ToStdString());
        if (!window) return false;
        PressCloseBox(display_, window);
        return true;
    }

private:
    Window Find(Window window, const std::string& title) {
        char* name = nullptr;
        if (XFetchName(display_, window, &name) && name) {
            const bool same = title == name;
            XFree(name);
            XWindowAttributes attributes;
            if (same && XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable)
                return window;
        }
        Window root, parent, found = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(display_, window, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n && !found; ++i) found = Find(children[i], title);
            if (children) XFree(children);
        }
        return found;
    }

    Display* display_;
};

// Steps run one after the other from a timer: each is called until it gives
// true (an action gives true at once); one that waits too long ends the script.
class Script {
public:
    void Add(std::string what, std::function<bool()> step) { steps_.push_back({std::move(what), std::move(step)}); }
    // False once the script has ended, finished or failed.
    bool Tick() {
        if (steps_.empty() || !failure_.empty()) return false;
        if (!deadline_) deadline_.emplace(20s);  // stretched on a busy machine
        if (steps_.front().step()) {
            steps_.pop_front();
            deadline_.reset();
            ++done_;
        } else if (deadline_->Passed()) {
            failure_ = "step " + std::to_string(done_) + ": " + steps_.front().what;
        }
        return true;
    }
    const std::string& Failure() const { return failure_; }
    std::size_t Remaining() const { return steps_.size(); }

private:
    struct Entry {
        std::string what;
        std::function<bool()> step;
    };
    std::deque<Entry> steps_;
    std::string failure_;
    std::optional<testsupport::Deadline> deadline_;
    std::size_t done_ = 0;
};

// The innermost modal dialog open over the main window, null when there is none.
wxDialog* OpenDialog(const wxWindow* main) {
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (auto* dialog = dynamic_cast<wxDialog*>(*it); dialog && dialog != main && dialog->IsModal() &&
                                                         dialog->IsShownOnScreen())
            return dialog;
    return nullptr;
}
}  // namespace

// The 200 rounds of the dialog test, dealt to four programs that run side by
// side, each with a seed of its own: one program for them all was the
// longest test of the suite.
struct DialogRounds {
    int rounds;
    unsigned seed;
};
// The name ctest gives each share: "50RoundsSeed20261228".
void PrintTo(const DialogRounds& r, std::ostream* os) { *os << r.rounds << "RoundsSeed" << r.seed; }
class VeltraneWindowDialogTest : public VeltraneWindowTest, public ::testing::WithParamInterface<DialogRounds> {};
INSTANTIATE_TEST_SUITE_P(Shares, VeltraneWindowDialogTest,
                         ::testing::Values(DialogRounds{50, 20261228}, DialogRounds{50, 20261229},
                                           DialogRounds{50, 20261230}, DialogRounds{50, 20261231}));

// Every instructor dialog of the main window opened and closed in every way
// it closes (its own closing buttons, Escape, the window manager's close box)
// in a seeded random order, the simulation running; after each close every
// dialog button opens its dialog again, and the toolkit warns of nothing.
TEST_P(VeltraneWindowDialogTest, EveryDialogOpensAgainAfterAnyOfThemIsClosedInAnyWay) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    struct Entry {
        int button;
        const char* caption;
        std::vector<int> closers;  // buttons of the dialog that close it
    };
    const std::vector<Entry> dialogs = {
        {CVeltraneDlg::kOptionsButton, "Program Options", {wxID_OK, wxID_CANCEL}},
        {CVeltraneDlg::kWeightsButton, "Initial Weights", {1023}},
        {CVeltraneDlg::kMapButton, "Dialog", {wxID_CANCEL, 1031, 1032}},
        {CVeltraneDlg::kAirportButton, "Initialise Origin Airport", {}},
        {CVeltraneDlg::kGroundButton, "Ground Services", {wxID_OK, wxID_CANCEL}},
        {CVeltraneDlg::kQuickStartButton, "Quick Start", {wxID_CANCEL}},
        {CVeltraneDlg::kWeatherButton, "Weather", {1023}},
        {CVeltraneDlg::kRepositionsButton, "Repositions", {wxID_CANCEL}},
        {CVeltraneDlg::kProfileButton, "View Vertical Profile", {}},
    };
    const int rounds = GetParam().rounds;
    std::mt19937 random(GetParam().seed);
    ErrorOutput errors(dir_.File("errors.txt"));
    // The map pages are handed to a document opener that takes them.
    platform::SetDocumentOpener("true");
    FakeInput input;
    Script script;
    const auto* block = static_cast<const unsigned char*>(dialog_->GetBlock());
    const auto state = [block] { return Field<std::int32_t>(block, GenericBlock::kSimStateWord); };
    const auto press = [&](int id) {
        return [&, id] {
            input.Click(*Control(id));
            return true;
        };
    };
    // Open; settled: once the X server has shown it a little while at its
    // place, the pointer over it (keys go to the window under the pointer).
    const auto opened = [&](const char* caption, bool settled) {
        return [&, caption, settled, since = std::chrono::steady_clock::time_point()]() mutable {
            wxDialog* open = OpenDialog(window_);
            if (open && open->GetTitle() == caption && !settled) return true;
            if (!open || open->GetTitle() != caption || !input.Viewable(caption)) {
                since = {};
                return false;
            }
            const auto now = std::chrono::steady_clock::now();
            if (since == std::chrono::steady_clock::time_point()) {
                since = now;
                input.MoveOver(*open);
            }
            return now - since > 100ms;
        };
    };
    const auto closed = [&] { return [&] { return OpenDialog(window_) == nullptr; }; };
    // START has set the simulation up: RUN.
    script.Add("paused after START", [&] { return state() == 2; });
    script.Add("RUN", press(CVeltraneDlg::kStateButton));
    // A RUN click that found the program still paused 5 s later is given
    // again (said on the output): the rounds are about the dialogs.
    script.Add("running", [&, since = std::chrono::steady_clock::time_point()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (since == std::chrono::steady_clock::time_point()) since = now;
        if (state() == 2 && now - since > 5s) {
            std::printf("RUN clicked again\n");
            input.Click(*Control(CVeltraneDlg::kStateButton));
            since = now;
        }
        return state() == 3;
    });
    std::vector<int> ways(4);
    for (int round = 0; round < rounds; ++round) {
        const Entry& d = dialogs[random() % dialogs.size()];
        const std::string name = std::string("round ") + std::to_string(round) + " " + d.caption;
        script.Add(name + ": button", press(d.button));
        script.Add(name + ": opens", opened(d.caption, true));
        // 0: Escape, 1: the close box, 2 on: its closing buttons.
        const int way = static_cast<int>(random() % (2 + d.closers.size()));
        const bool pageButton = way >= 2 && (d.closers[way - 2] == 1031 || d.closers[way - 2] == 1032);
        ++ways[way < 2 ? way : (pageButton ? 3 : 2)];
        const char* wayName = way == 0 ? "Escape" : (way == 1 ? "close box" : "button");
        // Whether the closing button has seen the press: on a loaded machine
        // a click sent as the dialog comes up can miss it; it is given again
        // only when the button never saw it, so a late one cannot fall
        // through to the main window behind.
        auto pressed = std::make_shared<bool>(false);
        script.Add(name + ": closed by " + wayName, [&, way, pressed, caption = d.caption, closers = d.closers] {
            wxDialog* open = OpenDialog(window_);
            if (!open) return false;
            if (way == 0) {
                input.MoveOver(*open);
                input.Key(XK_Escape);
            } else if (way == 1) {
                if (!input.CloseBox(caption)) return false;
            } else if (wxWindow* button = open->FindWindow(closers[way - 2])) {
                button->Bind(wxEVT_LEFT_DOWN, [pressed](wxMouseEvent& event) {
                    *pressed = true;
                    event.Skip();
                });
                input.Click(*button);
            }
            return true;
        });
        if (way < 2) {
            script.Add(name + ": gone after " + wayName, closed());
        } else {
            script.Add(name + ": gone after " + wayName,
                       [&, name, pressed, id = d.closers[way - 2], since = std::chrono::steady_clock::time_point()]() mutable {
                           wxDialog* open = OpenDialog(window_);
                           if (!open) return true;
                           const auto now = std::chrono::steady_clock::now();
                           if (since == std::chrono::steady_clock::time_point()) since = now;
                           if (!*pressed && now - since > 5s) {
                               if (wxWindow* button = open->FindWindow(id)) {
                                   std::printf("%s: the button saw no press in 5 s, clicked again\n",
                                               name.c_str());
                                   input.Click(*button);
                               }
                               since = now;
                           }
                           return false;
                       });
        }
        for (const Entry& e : dialogs) {
            const std::string check = name + ", then " + e.caption;
            script.Add(check + ": button", press(e.button));
            script.Add(check + ": opens", opened(e.caption, false));
            script.Add(check + ": ended", [&] {
                if (wxDialog* open = OpenDialog(window_)) open->EndModal(wxID_CANCEL);
                return true;
            });
            script.Add(check + ": closed", closed());
        }
    }
    bool stopAsked = false;
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* confirm = dynamic_cast<CStopSimDlg*>(top); confirm && confirm->IsModal()) {
                confirm->EndModal(wxID_OK);
                return;
            }
        if (!dialog_->IsLoopRunning() || script.Tick() || stopAsked) return;
        stopAsked = true;
        if (!script.Failure().empty()) {
            // What the screen showed when the step gave up, for a person to look at.
            Screenshot(*window_).SavePng(testsupport::PictureDir() + "/VeltraneWindow-dialog-failure.png");
            if (wxDialog* open = OpenDialog(window_)) {
                std::printf("open: %s active %d shown %d at %d,%d %dx%d\n", open->GetTitle().ToStdString().c_str(),
                            open->IsActive(), open->IsShownOnScreen(), open->GetScreenRect().x, open->GetScreenRect().y,
                            open->GetScreenRect().width, open->GetScreenRect().height);
            }
        }
        if (wxDialog* open = OpenDialog(window_)) open->EndModal(wxID_CANCEL);
        wxCommandEvent stop(wxEVT_BUTTON, CVeltraneDlg::kHiddenStart);
        stop.SetEventObject(Control(CVeltraneDlg::kHiddenStart));
        window_->GetEventHandler()->AddPendingEvent(stop);
    });
    driver.Start(5);
    input.Click(*Control(CVeltraneDlg::kStateButton));  // START
    EXPECT_TRUE(PumpUntil([&] { return dialog_->IsEnded(); }, 30min));
    driver.Stop();
    platform::SetDocumentOpener("");
    const std::string written = errors.Restore();
    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(script.Remaining(), 0u);
    std::printf("closed by Escape %d, close box %d, closing buttons %d, map page buttons %d\n", ways[0], ways[1],
                ways[2], ways[3]);
    for (const char* warning : {"-WARNING", "-CRITICAL"}) EXPECT_EQ(written.find(warning), std::string::npos) << written;
}

// Help and the map pages handed to a desktop opener that finds no
// application for them, or whose browser ends with an error: a message box
// says so with the file's name and its path; the map page has been written
// all the same.
TEST_F(VeltraneWindowTest, HelpAndMapPagesThatCannotBeShownAreReportedInAMessageBox) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    struct Case {
        const char* opener;   // what it says and its exit
        const char* message;  // the failure the box gives
        const char* reason;   // the opener's own words the box ends with
    };
    const Case openers[] = {
        {"echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3",
         "No application is associated with the specified file for this operation.",
         "xdg-open: no method available for opening '/"},
        {"echo 'browser: cannot open display' >&2; exit 4",
         "The application associated with the file could not open it.", "browser: cannot open display"},
    };
    struct Page {
        int button;       // of the main window
        int mapButton;    // of the map dialog, 0 for none
        const char* file;  // what the message names
        const char* path;  // the path the message gives, within the installation
    };
    const Page pages[] = {
        {CVeltraneDlg::kHelpButton, 0, "Veltrane_Help.html", "Help/Veltrane_Help.html"},
        {CVeltraneDlg::kMapButton, 1031, "Z26_Flight.html", "Log/Z26_Flight.html"},
        {CVeltraneDlg::kMapButton, 1032, "Z26_Route.html", "Log/Z26_Route.html"},
    };
    FakeInput input;
    Script script;
    std::vector<std::string> texts;
    for (const Case& c : openers)
        for (const Page& page : pages) {
            const std::string name = std::string(c.opener) + " " + page.file;
            const std::string opener = dir_.File("opener");
            const std::string written = dir_.File(std::string("Log/") + page.file);
            script.Add(name + ": button", [&, c, page, opener, written] {
                testsupport::WriteFile(opener, std::string("#!/bin/sh\n") + c.opener + "\n");
                chmod(opener.c_str(), 0755);
                platform::SetDocumentOpener(opener);
                fs::remove(written);
                input.Click(*Control(page.button));
                return true;
            });
            if (page.mapButton) {
                script.Add(name + ": map dialog", [&, page, since = std::chrono::steady_clock::time_point()]() mutable {
                    wxDialog* maps = OpenDialog(window_);
                    if (!maps || maps->GetTitle() != "Dialog" || !input.Viewable("Dialog")) return false;
                    const auto now = std::chrono::steady_clock::now();
                    if (since == std::chrono::steady_clock::time_point()) since = now;
                    if (now - since < 100ms) return false;
                    input.Click(*maps->FindWindow(page.mapButton));
                    return true;
                });
            }
            script.Add(name + ": message", [&, name] {
                auto* box = dynamic_cast<wxGenericMessageDialog*>(OpenDialog(window_));
                if (!box) return false;
                texts.push_back(name + ": " + box->GetMessage().ToStdString());
                box->EndModal(wxID_OK);
                return true;
            });
            script.Add(name + ": closed", [&] { return OpenDialog(window_) == nullptr; });
            script.Add(name + ": page", [written, map = page.mapButton != 0] { return !map || fs::exists(written); });
        }
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { script.Tick(); });
    driver.Start(5);
    EXPECT_TRUE(PumpUntil([&] { return script.Remaining() == 0 || !script.Failure().empty(); }, 3min));
    driver.Stop();
    platform::SetDocumentOpener("");
    EXPECT_EQ(script.Failure(), "");
    ASSERT_EQ(texts.size(), std::size(openers) * std::size(pages));
    std::size_t i = 0;
    for (const Case& c : openers)
        for (const Page& page : pages) {
            EXPECT_NE(texts[i].find(c.message), std::string::npos) << texts[i];
            EXPECT_NE(texts[i].find(c.reason), std::string::npos) << texts[i];
            EXPECT_NE(texts[i].find(page.file), std::string::npos) << texts[i];
            EXPECT_NE(texts[i].find("/" + std::string(page.path) + "\n"), std::string::npos)
                << "the path as this system writes it: " << texts[i];
            ++i;
        }
}

// Help handed to an opener that ends with an error at once: the box that
// says so carries the program's name as its title, and one real click on its
// OK closes it; the window then takes the next click (Help again, a second box).
TEST_F(VeltraneWindowTest, APageNotShownIsReportedInATitledBoxThatOneClickOnOkCloses) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    const std::string opener = dir_.File("opener");
    testsupport::WriteFile(opener, "#!/bin/sh\necho 'browser: cannot open display' >&2\nexit 4\n");
    chmod(opener.c_str(), 0755);
    platform::SetDocumentOpener(opener);
    FakeInput input;
    Script script;
    std::vector<std::string> titles;
    for (int press = 0; press < 2; ++press) {
        const std::string name = "press " + std::to_string(press + 1);
        script.Add(name + ": Help", [&] {
            input.Click(*Control(CVeltraneDlg::kHelpButton));
            return true;
        });
        // Shown a little while at its place, the pointer over it.
        script.Add(name + ": the box", [&, since = std::chrono::steady_clock::time_point()]() mutable {
            auto* box = dynamic_cast<wxMessageDialogBase*>(OpenDialog(window_));
            if (!box || !input.Viewable(box->GetTitle())) return false;
            const auto now = std::chrono::steady_clock::now();
            if (since == std::chrono::steady_clock::time_point()) since = now;
            return now - since > 200ms;
        });
        script.Add(name + ": one click on OK", [&] {
            wxDialog* box = OpenDialog(window_);
            if (!box) return false;
            titles.push_back(box->GetTitle().ToStdString());
            wxWindow* ok = box->FindWindow(wxID_OK);
            if (!ok) return false;
            input.Click(*ok);
            return true;
        });
        script.Add(name + ": closed", [&] { return OpenDialog(window_) == nullptr; });
    }
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { script.Tick(); });
    driver.Start(5);
    EXPECT_TRUE(PumpUntil([&] { return script.Remaining() == 0 || !script.Failure().empty(); }, 2min));
    driver.Stop();
    if (wxDialog* open = OpenDialog(window_)) open->EndModal(wxID_OK);
    platform::SetDocumentOpener("");
    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(titles, (std::vector<std::string>{"Veltrane", "Veltrane"}));
}

// A Load that names more problems than the display has room for: the box
// stands within the display's work area, and its text, every problem to the
// last, is in a control that scrolls.
TEST_F(VeltraneWindowTest, ALoadOfManyProblemsShowsThemInABoxThatFitsTheDisplay) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    std::string sample;
    for (const auto& e : fs::directory_iterator(dir_.File("Log")))
        if (e.path().extension() == ".ktf") sample = testsupport::ReadFile(e.path().string());
    ASSERT_FALSE(sample.empty());
    constexpr int kProblems = 150;
    for (int i = 1; i <= kProblems; ++i) sample += "\n[NOT_A_SECTION_" + std::to_string(i) + "]\nA = 1\n";
    const std::string path = dir_.File("Log/ManyProblems.ktf");
    testsupport::WriteFile(path, sample);
    const std::string last = "[NOT_A_SECTION_" + std::to_string(kProblems) + "]";
    wxRect shown, area;
    std::string text;
    bool scrolls = false;
    bool loaded = false;
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* box = OpenDialog(window_);
        if (!box || !box->IsShownOnScreen() || !text.empty()) return;
        shown = box->GetScreenRect();
        area = wxDisplay(0u).GetClientArea();
        for (wxWindow* child : box->GetChildren())
            if (auto* control = dynamic_cast<wxTextCtrl*>(child)) {
                text = control->GetValue().ToStdString();
                // More lines than the control shows.
                scrolls = control->GetNumberOfLines() * control->GetCharHeight() > control->GetClientSize().GetHeight();
            }
        if (text.empty()) {
            if (auto* message = dynamic_cast<wxMessageDialogBase*>(box)) text = message->GetMessage().ToStdString();
        }
        Screenshot(*box).SavePng(testsupport::PictureDir() + "/VeltraneWindow-load-many-problems.png");
        box->EndModal(wxID_OK);
    });
    driver.Start(50);
    window_->CallAfter([&] {
        loaded = dialog_->GetScenarioFile()->LoadScenario(path.c_str(), *dialog_);
    });
    EXPECT_TRUE(PumpUntil([&] { return loaded && OpenDialog(window_) == nullptr; }, 60s));
    driver.Stop();
    ASSERT_FALSE(text.empty()) << "no box";
    EXPECT_NE(text.find(last), std::string::npos) << text;
    EXPECT_TRUE(area.Contains(shown)) << "box " << shown.x << "," << shown.y << " " << shown.width << "x"
                                      << shown.height << " on " << area.width << "x" << area.height;
    EXPECT_TRUE(scrolls);
}

// A message box that an instructor dialog shows (the map page cannot be
// written: a folder stands in its place) is a modal box of the toolkit's own
// loop: told to end, the program answers it, then the dialog, and closes.
TEST_F(VeltraneWindowTest, AMessageBoxOverADialogIsAnsweredWhenTheProgramIsToldToEnd) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    fs::create_directories(dir_.File("Log/Z26_Flight.html"));
    FakeInput input;
    Script script;
    script.Add("Map", [&] {
        input.Click(*Control(CVeltraneDlg::kMapButton));
        return true;
    });
    script.Add("Current Position", [&, since = std::chrono::steady_clock::time_point()]() mutable {
        wxDialog* maps = OpenDialog(window_);
        if (!maps || maps->GetTitle() != "Dialog" || !input.Viewable("Dialog")) return false;
        const auto now = std::chrono::steady_clock::now();
        if (since == std::chrono::steady_clock::time_point()) since = now;
        if (now - since < 100ms) return false;
        input.Click(*maps->FindWindow(1031));
        return true;
    });
    script.Add("the box, then the end", [&] {
        wxDialog* box = OpenDialog(window_);
        if (!dynamic_cast<wxMessageDialogBase*>(box)) return false;
        VeltraneWindow::RequestClose();
        return true;
    });
    wxTimer driver;
    // The window runs modally, as in the program, and its close ends it; a
    // script that gives up asks for the close itself.
    const auto start = std::chrono::steady_clock::now();
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!script.Tick() && !script.Failure().empty()) VeltraneWindow::RequestClose();
        if (std::chrono::steady_clock::now() - start > 60s) VeltraneWindow::RequestClose();
    });
    driver.Start(5);
    window_->ShowModal();
    driver.Stop();
    EXPECT_TRUE(dialog_->IsEnded());
    EXPECT_EQ(OpenDialog(window_), nullptr);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(script.Remaining(), 0u);
}

// Map, as in the program: the window runs modally, START and RUN pressed,
// the simulation running. Each way Map can end (its page buttons with a
// document opener that takes the page and with one that ends with an error,
// whose message box is answered, its Cancel button, Escape) leaves every
// dialog button of the window opening its dialog, Load's file dialog among
// them, and the toolkit warns of nothing.
TEST_F(VeltraneWindowTest, EveryDialogOpensAfterMapHowEverItsPageWasShown) {
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    struct Entry {
        int button;
        const char* caption;
    };
    const Entry dialogs[] = {
        {CVeltraneDlg::kOptionsButton, "Program Options"},
        {CVeltraneDlg::kWeightsButton, "Initial Weights"},
        {CVeltraneDlg::kRepositionsButton, "Repositions"},
        {CVeltraneDlg::kLoadButton, nullptr},  // the file dialog
        {CVeltraneDlg::kAirportButton, "Initialise Origin Airport"},
        {CVeltraneDlg::kGroundButton, "Ground Services"},
        {CVeltraneDlg::kQuickStartButton, "Quick Start"},
        {CVeltraneDlg::kWeatherButton, "Weather"},
        {CVeltraneDlg::kProfileButton, "View Vertical Profile"},
        {CVeltraneDlg::kMapButton, "Dialog"},
    };
    struct Way {
        const char* name;
        const char* opener;  // the document opener's script; null: the page is not asked for
        int mapButton;       // 0: Escape
        bool reported;       // a message box says the page could not be shown
    };
    const Way ways[] = {
        {"Current Position, opened", "exit 0", 1031, false}, {"Flight Plan, opened", "exit 0", 1032, false},
        {"Current Position, failed", "exit 4", 1031, true},  {"Flight Plan, failed", "exit 4", 1032, true},
        {"Cancel", nullptr, wxID_CANCEL, false},              {"Escape", nullptr, 0, false},
    };
    // The file dialog keeps its settings in memory, as in the program's runs.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    ErrorOutput errors(dir_.File("errors.txt"));
    const std::string opener = dir_.File("opener");
    FakeInput input;
    Script script;
    const auto* block = static_cast<const unsigned char*>(dialog_->GetBlock());
    const auto state = [block] { return Field<std::int32_t>(block, GenericBlock::kSimStateWord); };
    // Shown at its place a little while, the pointer over it.
    const auto settled = [&](const char* caption) {
        return [&, caption, since = std::chrono::steady_clock::time_point()]() mutable {
            wxDialog* open = OpenDialog(window_);
            if (!open || open->GetTitle() != caption || !input.Viewable(caption)) return false;
            const auto now = std::chrono::steady_clock::now();
            if (since == std::chrono::steady_clock::time_point()) {
                since = now;
                input.MoveOver(*open);
            }
            return now - since > 100ms;
        };
    };
    // Load's file dialog is the toolkit's own and not among its windows.
    const auto shown = [&]() -> wxDialog* {
        if (wxDialog* open = OpenDialog(window_)) return open;
        wxDialog* chooser = platform::WxFileChooser::ShownDialog();
        return chooser && chooser->IsModal() ? chooser : nullptr;
    };
    const auto closed = [&] { return shown() == nullptr; };
    script.Add("START", [&] {
        input.Click(*Control(CVeltraneDlg::kStateButton));
        return true;
    });
    script.Add("paused after START", [&] { return state() == 2; });
    script.Add("RUN", [&] {
        input.Click(*Control(CVeltraneDlg::kStateButton));
        return true;
    });
    script.Add("running", [&, since = std::chrono::steady_clock::time_point()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (since == std::chrono::steady_clock::time_point()) since = now;
        if (state() == 2 && now - since > 5s) {
            input.Click(*Control(CVeltraneDlg::kStateButton));
            since = now;
        }
        return state() == 3;
    });
    int reports = 0;
    for (const Way& way : ways) {
        const std::string name = std::string("Map, ") + way.name;
        script.Add(name + ": button", [&, way, opener] {
            if (way.opener) {
                testsupport::WriteFile(opener, std::string("#!/bin/sh\n") + way.opener + "\n");
                chmod(opener.c_str(), 0755);
                platform::SetDocumentOpener(opener);
            }
            input.Click(*Control(CVeltraneDlg::kMapButton));
            return true;
        });
        script.Add(name + ": opens", settled("Dialog"));
        script.Add(name + ": closed by its way", [&, way] {
            wxDialog* maps = OpenDialog(window_);
            if (!maps) return false;
            if (way.mapButton) input.Click(*maps->FindWindow(way.mapButton));
            else input.Key(XK_Escape);
            return true;
        });
        script.Add(name + ": gone", closed);
        if (way.reported) {
            // Answered by its own button, as a user does.
            script.Add(name + ": the report", [&, since = std::chrono::steady_clock::time_point()]() mutable {
                auto* box = dynamic_cast<wxGenericMessageDialog*>(OpenDialog(window_));
                if (!box || !box->IsShownOnScreen()) return false;
                const auto now = std::chrono::steady_clock::now();
                if (since == std::chrono::steady_clock::time_point()) since = now;
                if (now - since < 100ms) return false;
                wxWindow* ok = box->FindWindow(wxID_OK);
                if (!ok) return false;
                ++reports;
                input.Click(*ok);
                return true;
            });
            script.Add(name + ": report gone", closed);
        }
        for (const Entry& e : dialogs) {
            const std::string check = name + ", then " + (e.caption ? e.caption : "Load");
            script.Add(check + ": button", [&, e] {
                input.Click(*Control(e.button));
                return true;
            });
            script.Add(check + ": opens", [&, caption = e.caption] {
                wxDialog* open = shown();
                if (!caption) return open && open == platform::WxFileChooser::ShownDialog();
                return open && open->GetTitle() == caption;
            });
            script.Add(check + ": ended", [&] {
                if (wxDialog* open = shown()) open->EndModal(wxID_CANCEL);
                return true;
            });
            script.Add(check + ": closed", closed);
        }
    }
    wxTimer driver;
    // The window runs modally, as in the program, and its close ends it (a
    // box still open is answered first); a script that gives up asks for the
    // close itself.
    const auto start = std::chrono::steady_clock::now();
    bool closeAsked = false;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (script.Tick() || closeAsked) {
            if (!closeAsked && std::chrono::steady_clock::now() - start > 5min) {
                closeAsked = true;
                VeltraneWindow::RequestClose();
            }
            return;
        }
        closeAsked = true;
        if (!script.Failure().empty())
            Screenshot(*window_).SavePng(testsupport::PictureDir() + "/VeltraneWindow-map-failure.png");
        VeltraneWindow::RequestClose();
    });
    driver.Start(5);
    window_->ShowModal();
    driver.Stop();
    platform::SetDocumentOpener("");
    const std::string written = errors.Restore();
    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(dialog_->IsEnded());
    for (const char* warning : {"-WARNING", "-CRITICAL"}) EXPECT_EQ(written.find(warning), std::string::npos) << written;
}
namespace {
// Told to end, the program answers what is open over its window before it
// closes, also the boxes that are not among the toolkit's windows or not
// opened from a click: Load's file dialog, and the late report of a page the
// desktop's opener could not show, which the window's own timer shows.
class EndWhileOpenTest : public VeltraneWindowTest {
protected:
    void EndWith(int button, const std::function<wxDialog*()>& shown) {
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        setenv("GSETTINGS_BACKEND", "memory", 1);
        window_->EnableControl(button, true);
        FakeInput input;
        bool clicked = false;
        bool asked = false;
        bool forced = false;
        const auto start = std::chrono::steady_clock::now();
        wxTimer driver;
        driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const auto now = std::chrono::steady_clock::now();
            if (!clicked && now - start > 100ms) {
                clicked = true;
                input.Click(*Control(button));
            }
            if (clicked && !asked && shown()) {
                asked = true;
                VeltraneWindow::RequestClose();
            }
            // A close that does not come: the box is ended here, and the test fails.
            if (!forced && now - start > 30s) {
                forced = true;
                if (wxDialog* box = shown()) box->EndModal(wxID_CANCEL);
                VeltraneWindow::RequestClose();
            }
        });
        driver.Start(5);
        window_->ShowModal();
        driver.Stop();
        EXPECT_TRUE(asked);
        EXPECT_FALSE(forced);
        EXPECT_TRUE(dialog_->IsEnded());
        EXPECT_EQ(shown(), nullptr);
    }
};
}  // namespace

TEST_F(EndWhileOpenTest, LoadsFileDialogIsCancelledWhenTheProgramIsToldToEnd) {
    EndWith(CVeltraneDlg::kLoadButton, [] {
        wxDialog* chooser = platform::WxFileChooser::ShownDialog();
        return chooser && chooser->IsModal() && chooser->IsShownOnScreen() ? chooser : nullptr;
    });
}

TEST_F(EndWhileOpenTest, ALateReportOfAPageNotShownIsAnsweredWhenTheProgramIsToldToEnd) {
    // Help handed to an opener that ends with an error.
    const std::string opener = dir_.File("opener");
    testsupport::WriteFile(opener, "#!/bin/sh\nexit 4\n");
    chmod(opener.c_str(), 0755);
    platform::SetDocumentOpener(opener);
    EndWith(CVeltraneDlg::kHelpButton,
            [this]() -> wxDialog* { return dynamic_cast<wxGenericMessageDialog*>(OpenDialog(window_)); });
    platform::SetDocumentOpener("");
}
#endif

// The help page says what the program does today: every button and check
// box of the window is named in it, and no sentence says a part that the
// program has is missing.
TEST_F(VeltraneWindowTest, TheHelpPageNamesEveryButtonOfTheWindowAndNoBuiltPartAsMissing) {
    const std::string page = testsupport::ReadFile(dir_.File("Help/Veltrane_Help.html"));
    ASSERT_FALSE(page.empty());
    int named = 0;
    for (wxWindow* child : window_->GetChildren()) {
        if (!dynamic_cast<wxButton*>(child) && !dynamic_cast<wxCheckBox*>(child)) continue;
        const std::string label = child->GetLabel().ToStdString();
        if (label.empty()) continue;
        ++named;
        EXPECT_NE(page.find(label), std::string::npos) << label;
    }
    EXPECT_GE(named, 20);
    std::string lower = page;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* claim : {"not built", "not yet", "does not do yet", "not available yet", "is missing",
                              "are missing", "simple spring"})
        EXPECT_EQ(lower.find(claim), std::string::npos) << claim;
}

