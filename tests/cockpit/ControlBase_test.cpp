// The control base and the push buttons: which image sets a control takes,
// what it draws, its point helpers, the bitmap files it refuses, the press
// state machine of latching and momentary buttons, and the guard over a key.
#include <gtest/gtest.h>

#include <fstream>

#include "BitmapFile.h"
#include "CBaseCockpitControl.h"
#include "CButtonClass.h"
#include "CockpitRig.h"
#include "GuardedButton.h"
#include "LogFileClass.h"
#include "TextFunctions.h"

namespace {
using cockpit_rig::ArtworkFolder;
using cockpit_rig::MouseAt;

// Tests single controls directly, without the cockpit manager. A description is built from the
// shared artwork, by Desc for the control base and by Key for buttons and guards; the control is
// initialised with it, given mouse events, and then checked by its state, its error text or the
// pixels it drew. The mouse point belongs to the whole process and not to the event alone: MouseAt
// sets it and returns the matching event, so an event has to be made just before the pass that
// uses it. Tests that need a picture missing work on a copy of the artwork folder, as the original
// is shared by the whole program.
class TestControl : public CBaseCockpitControl {
public:
    TestControl() : CBaseCockpitControl("one", "two") {}
};

// Paths are joined with a backslash, the Windows form; the bitmap loader test below shows that it
// is accepted in any case of letters.
std::string Art(const std::string& file) { return ArtworkFolder() + "\\" + file; }

CockpitControlDesc Desc(int type, int kind, std::initializer_list<std::string> files, int x = 0, int y = 0) {
    CockpitControlDesc d;
    d.type = type;
    d.switchKind = kind;
    int i = 0;
    // The files fill the image slots in list order from slot 0, each copy bounded by the size of
    // the path field. Slots beyond the list keep what the description starts with.
    for (const std::string& f : files) CopyText(d.imageFiles[i++], f.c_str(), CockpitControlDesc::kPathSize);
    d.x = x;
    d.y = y;
    return d;
}

const std::string kUp = "Switches\\EvacSwUp.bmp";
const std::string kDown = "Switches\\EvacSwDn.bmp";

PanelButtonDesc Key(const char* name, bool momentary, bool single, int x = 100, int y = 50) {
    PanelButtonDesc d;
    // The description gets a bare pointer, so the string behind it has to live until Initialise
    // has used it; the artwork folder lasts for the whole program.
    d.folder = ArtworkFolder().c_str();
    d.name = name;
    d.x = x;
    d.y = y;
    d.momentary = momentary;
    d.singleLamp = single;
    return d;
}
}  // namespace

TEST(ControlBase, InitialiseTakesTheImageSetsOfEachType) {
    const std::string missing = ArtworkFolder() + "\\Switches\\NoSuch.bmp";
    // The type is checked after failures too. With no paths at all the control reports 6 and not
    // the 1 asked for, while the other refused descriptions leave the type they named. The same
    // two images are enough for a switch of kind 2 but not for one of kind 3.
    struct Case {
        const char* what;
        CockpitControlDesc desc;
        bool ok;
        int type;         // afterwards
        const char* text; // part of the error text
    } cases[] = {
        {"no paths", Desc(1, 0, {}), false, 6, ""},
        {"kind-2 switch, two images", Desc(0, 2, {Art(kUp), Art(kDown)}), true, 0, ""},
        {"kind-3 switch, two images", Desc(0, 3, {Art(kUp), Art(kDown)}), false, 0, "Invalid switch"},
        {"kind-1 switch, one missing", Desc(0, 1, {Art(kUp), missing, Art(kDown)}), false, 0, "NoSuch.bmp"},
        {"knob with a missing file", Desc(2, 0, {Art(kUp), missing}), false, 2, "NoSuch.bmp"},
        {"lever of five positions", Desc(5, 0, {Art(kUp), Art(kUp), Art(kDown), Art(kDown), Art(kUp)}), true, 5, ""},
        {"rotary knob, one picture", Desc(3, 0, {Art(kUp)}), true, 3, ""},
        {"cover without its second picture", Desc(8, 0, {Art(kUp)}), false, 8, "IsCoverValid"},
        {"guard type", Desc(7, 0, {Art(kUp)}), false, 7, ""},
    };
    for (const Case& c : cases) {
        TestControl control;
        EXPECT_EQ(control.Initialise(c.desc), c.ok) << c.what;
        EXPECT_EQ(control.GetType(), c.type) << c.what;
        // An empty text is found in any string, so the cases with "" make no demand on the error
        // text.
        EXPECT_NE(std::string(control.GetErrorText()).find(c.text), std::string::npos)
            << c.what << ": " << control.GetErrorText();
    }
}

TEST(ControlBase, ButtonWithoutOneReleasedImageNamesTheMissingFile) {
    testsupport::TempDir dir;
    cockpit_rig::CopyArtwork(dir.File("art"));
    // The picture is removed from the private copy; taking it from the shared folder would break
    // the other tests that load this button.
    std::filesystem::remove(dir.File("art/Buttons/FaultOff/BotOut.bmp"));
    CButtonClass key;
    PanelButtonDesc d = Key("Buttons\\FaultOff", false, false);
    // The path is kept in a named string because the description only points to it; a temporary
    // would be gone before Initialise runs.
    const std::string folder = dir.File("art");
    d.folder = folder.c_str();
    EXPECT_FALSE(key.Initialise(d));
    const std::string text = key.GetErrorText();
    // A reverse search from position 0 can match only at the very start, so this checks that the
    // text begins with the message.
    EXPECT_EQ(text.rfind("CBaseCockpitControl::Initialise ... No image was loaded from file :\n", 0), 0u) << text;
    EXPECT_NE(text.find("Buttons\\FaultOff\\BotOut.bmp"), std::string::npos) << text;
}

TEST(ControlBase, LightsAndCoversDrawTheirTwoPicturesWhateverTheImageNumber) {
    // A light shows its second picture for image 5 as well, so the number need not be 1. A cover
    // shows it for 1, while 2 gives the first picture again.
    struct Case {
        int type;
        int image;
        int slotDrawn;
    } cases[] = {{4, 0, 0}, {4, 5, 1}, {8, 1, 1}, {8, 2, 0}, {8, 0, 0}};
    for (const Case& c : cases) {
        TestControl control;
        ASSERT_TRUE(control.Initialise(Desc(c.type, 0, {Art(kUp), Art(kDown)}, 3, 4)));
        control.SetCurrentImage(c.image);
        // The target holds the 30 by 60 picture at (3, 4) with room to spare: it ends at column 33
        // of 40 and row 64 of 70.
        draw::Picture target(40, 70);
        draw::Canvas dc(&target);
        control.Draw(&dc);
        const draw::Picture* expected = control.GetSlotPicture(c.slotDrawn);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(cockpit_rig::DifferingPixels(target, 3, 4, *expected, 0, 0, 30, 60), 0)
            << "type " << c.type << " image " << c.image;
    }
}

// The cockpit picture persists: a control drawn again in the same state
// writes and marks nothing; in another state it marks the rows its image
// changes, within its rectangle.
TEST(ControlBase, DrawingAgainMarksOnlyTheRowsThatChanged) {
    TestControl control;
    ASSERT_TRUE(control.Initialise(Desc(0, 2, {Art(kUp), Art(kDown)}, 3, 4)));
    const draw::Picture& up = *control.GetSlotPicture(0);
    const draw::Picture& down = *control.GetSlotPicture(1);
    // The extra ten pixels each way leave a border around the control, so damage marked beyond its
    // rectangle would show and not be cut off at the canvas edge.
    draw::Picture target(up.Width() + 10, up.Height() + 10);
    target.Fill(draw::Rgb(1, 1, 1));
    draw::Canvas dc(&target);
    control.Draw(&dc);
    ASSERT_EQ(dc.Damage().Count(), 1);
    EXPECT_EQ(dc.Damage()[0].left, 3);
    EXPECT_EQ(dc.Damage()[0].top, 4);
    EXPECT_EQ(dc.Damage()[0].right, 3 + up.Width());
    EXPECT_EQ(dc.Damage()[0].bottom, 4 + up.Height());
    // Damage adds up until it is cleared, so each stage clears or has just found it empty before
    // the next draw is measured.
    dc.Damage().Clear();
    for (int i = 0; i < 3; ++i) control.Draw(&dc);
    EXPECT_TRUE(dc.Damage().IsEmpty());

    int first = -1, last = -1;
    for (int y = 0; y < up.Height(); ++y)
        for (int x = 0; x < up.Width(); ++x)
            if (up.GetPixel(x, y) != down.GetPixel(x, y)) {
                // The first differing row is kept once and the last is overwritten each time,
                // which gives the band of rows where the two images differ.
                if (first < 0) first = y;
                last = y;
            }
    ASSERT_GE(first, 0) << "the two images differ";
    control.SetCurrentImage(1);
    control.Draw(&dc);
    ASSERT_EQ(dc.Damage().Count(), 1);
    EXPECT_EQ(dc.Damage()[0].top, 4 + first);
    // The bottom of a damage rectangle is exclusive, hence the 1. If the images differed in rows
    // 10 to 20, the band would run from 14 to 25 on the canvas.
    EXPECT_EQ(dc.Damage()[0].bottom, 4 + last + 1);
    EXPECT_EQ(cockpit_rig::DifferingPixels(target, 3, 4, down, 0, 0, down.Width(), down.Height()), 0);
}

TEST(ControlBase, PointHelpersUseTheCanvasMouseAndExclusiveEdges) {
    TestControl control;
    ASSERT_TRUE(control.Initialise(Desc(4, 0, {Art(kUp)}, 200, 300)));
    // The canvas point is scroll plus mouse: 150 + 50 = 200 and 250 + 50 = 300, exactly the
    // control's corner, so the local point is (0, 0). The event's own far-off coordinates must not
    // count.
    CockpitCanvas::SetScrollAndMouse(150, 250, 50, 50);
    draw::Point p;
    const CockpitMouseEvent far{1, 9999, -9999};
    control.ToLocalPoint(p, &far);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    // The left edge itself is outside, so x = 200 fails though y is well within; one pixel further
    // in on both axes is inside.
    EXPECT_FALSE(control.IsPointInRect(200, 310));
    EXPECT_TRUE(control.IsPointInRect(201, 301));
    EXPECT_FALSE(control.IsPointInRect(230, 301));  // the 30-pixel picture's right edge
    EXPECT_FALSE(control.IsLocalPointInside(0, 0, 1));
    // The last pixel of the 30 by 60 picture is (29, 59) and still counts, while the corner (0, 0)
    // does not.
    EXPECT_TRUE(control.IsLocalPointInside(29, 59, 1));
    control.SetScale(10.0);
    // The scale is held between 0.1 and 5.0: 10.0 becomes 5.0, and 0.0 below becomes 0.1, so it
    // never reaches zero.
    EXPECT_EQ(control.GetScale(), 5.0);
    control.SetScale(1.5);
    // 7 times 1.5 is 10.5, and the result is the whole number 10, not 11.
    EXPECT_EQ(control.ScaleValue(7), 10);
    control.SetScale(0.0);
    EXPECT_EQ(control.GetScale(), 0.1);
}

TEST(ControlBase, OnlyCompleteBitmapsLoadWhateverTheCaseOfTheirName) {
    testsupport::TempDir dir;
    const std::string good = ArtworkFolder() + "/Switches/EvacSwUp.bmp";
    const std::string bytes = testsupport::ReadFile(good);
    testsupport::WriteFile(dir.File("empty.bmp"), "");
    // Half the file keeps its headers intact but ends before all the pixels the header promises.
    testsupport::WriteFile(dir.File("short.bmp"), bytes.substr(0, bytes.size() / 2));
    // Twenty bytes end inside the second bitmap header, after only the lower half of the width
    // field.
    testsupport::WriteFile(dir.File("header.bmp"), bytes.substr(0, 20));
    draw::Picture png(8, 8);
    // The name ends in .bmp but the content is PNG, so the loader has to judge by the bytes and
    // not by the extension.
    ASSERT_TRUE(png.SavePng(dir.File("png.bmp")));
    std::string huge = bytes;
    // The width is stored low byte first from offset 18, so these four bytes read as 2147483647,
    // the largest 32-bit signed value. A size calculation has to refuse it and not overflow.
    huge[18] = '\xff';  // width far beyond any picture
    huge[19] = '\xff';
    huge[20] = '\xff';
    huge[21] = '\x7f';
    testsupport::WriteFile(dir.File("huge.bmp"), huge);
    struct Case {
        std::string path;
        bool ok;
    } cases[] = {
        {good, true},
        {ArtworkFolder() + "\\SWITCHES\\evacswup.BMP", true},  // Windows form, another case
        {dir.File("missing.bmp"), false},
        {dir.File("empty.bmp"), false},
        {dir.File("short.bmp"), false},
        {dir.File("header.bmp"), false},
        {dir.File("png.bmp"), false},
        {dir.File("huge.bmp"), false},
    };
    for (const Case& c : cases) {
        draw::Picture p;
        EXPECT_EQ(LoadBitmapFile(c.path.c_str(), p), c.ok) << c.path;
        EXPECT_EQ(p.IsValid(), c.ok) << c.path;
        // The same path goes through the control as well, which has to agree with the plain loader
        // and name the file it refused.
        TestControl control;
        EXPECT_EQ(control.LoadBitmap(0, c.path.c_str()), c.ok) << c.path;
        if (!c.ok) {
            EXPECT_NE(std::string(control.GetErrorText()).find(c.path), std::string::npos) << c.path;
        }
    }
}

TEST(PushButton, PressStateMachineOfLatchingAndMomentaryButtons) {
    // Each step: the event type and whether the mouse is over the key, then the
    // press state afterwards (0 out, 1 held, 2 latched).
    struct Step {
        int type;
        bool inside;
        int state;
    };
    // A latching key that is in comes out on the second press and not on its release. A momentary
    // key drops out when the mouse leaves and needs a new press, but a button already held when it
    // first reaches the key does press it.
    struct Case {
        const char* what;
        bool momentary;
        std::vector<Step> steps;
    } cases[] = {
        {"latching: press, release, press, release", false, {{1, true, 1}, {0, true, 2}, {1, true, 0}, {0, true, 0}}},
        {"momentary: press, release", true, {{1, true, 1}, {1, true, 1}, {0, true, 0}}},
        {"momentary dragged out and back does not press again", true, {{1, true, 1}, {1, false, 0}, {1, true, 0}}},
        {"pressed outside, dragged inside presses", true, {{1, false, 0}, {1, true, 1}}},
        {"a right click does not press", false, {{2, true, 0}, {0, true, 0}}},
    };
    for (const Case& c : cases) {
        CButtonClass key;
        ASSERT_TRUE(key.Initialise(Key("Buttons\\AutoP1", c.momentary, true))) << key.GetErrorText();
        int i = 0;
        for (const Step& s : c.steps) {
            // The key's corner is at (100, 50), so (110, 60) is over it and (10, 60) is well to
            // its left.
            const CockpitMouseEvent e = MouseAt(s.inside ? 110 : 10, 60, s.type);
            key.ProcessOnOff(&e, false, false);
            EXPECT_EQ(key.GetPressState(), s.state) << c.what << ", step " << i++;
        }
    }
    // Set in by a panel, a latching key comes out at the next press; a momentary one once the mouse is elsewhere.
    for (bool momentary : {false, true}) {
        CButtonClass key;
        ASSERT_TRUE(key.Initialise(Key("Buttons\\AutoP1", momentary, true)));
        // SetPressed puts the key in without any mouse event, so the pass below starts from a key
        // that no click has brought there.
        key.SetPressed(true);
        const CockpitMouseEvent press = MouseAt(momentary ? 10 : 110, 60, 1);
        key.ProcessOnOff(&press, false, false);
        EXPECT_FALSE(key.IsPressed()) << momentary;
    }
}

TEST(PushButton, LampsAndImagesFollowTheLampInputsAndThePressState) {
    CButtonClass two;
    ASSERT_TRUE(two.Initialise(Key("Buttons\\FaultOff", false, false)));
    // The lamp code is 0 for the top lamp alone, 1 for the bottom, 2 for both or a lamp test, and
    // 3 for neither. Released images start at 4, so the bottom lamp alone shows image 5.
    struct Case {
        bool top, bottom, test;
        int code;
    } cases[] = {{false, false, true, 2}, {true, true, false, 2}, {true, false, false, 0},
                 {false, true, false, 1}, {false, false, false, 3}};
    const CockpitMouseEvent idle = MouseAt(0, 0, 0);
    for (const Case& c : cases) {
        two.Process(&idle, c.top, c.bottom, c.test);
        EXPECT_EQ(two.GetLampCode(), c.code);
        EXPECT_EQ(two.GetCurrentImage(), 4 + c.code);  // released
    }
    // A null event changes the lamp code only.
    two.Process(nullptr, true, false, false);
    EXPECT_EQ(two.GetLampCode(), 0);
    // The image is still the 7 of the last pass with an event, although the code has already gone
    // to 0.
    EXPECT_EQ(two.GetCurrentImage(), 4 + 3);
    two.SetPressed(true);
    // Setting the key in works the image out again: pressed images start at 0, and with code 0
    // that is image 0.
    EXPECT_EQ(two.GetCurrentImage(), 0);

    CButtonClass one;
    ASSERT_TRUE(one.Initialise(Key("Buttons\\AutoP1", false, true)));
    one.Process(&idle, false, true, false);  // the lower input of a single-lamp key is not its lamp
    // A released single-lamp key uses image 3 when dark and 2 when lit, so the lower input leaves
    // it at 3.
    EXPECT_EQ(one.GetCurrentImage(), 3);
    one.SetLamps(false, true);
    // SetLamps changes the image at once, with no event needed.
    EXPECT_EQ(one.GetCurrentImage(), 2);
    // A disabled latched key stays latched.
    ASSERT_EQ(one.GetPressState(), 0);
    cockpit_rig::ClickWith([&](const CockpitMouseEvent& e) { one.ProcessOnOff(&e, false, false); }, 110, 60);
    ASSERT_EQ(one.GetPressState(), 2);
    one.SetDisabled(true);
    // On an enabled key this second click would unlatch it at the press; disabled, it stays at 2.
    cockpit_rig::ClickWith([&](const CockpitMouseEvent& e) { one.ProcessOnOff(&e, false, false); }, 110, 60);
    EXPECT_EQ(one.GetPressState(), 2);
}

TEST(GuardedPushButton, OneRightClickOpensTheArmedGuardOverItsKey) {
    GuardedButton guard;
    PanelButtonDesc g = Key("Guards\\StandardBlack", false, false, 100, 50);
    PanelButtonDesc b = Key("Buttons\\EvacOn", false, false, 100, 50);
    guard.SetPressed(true);  // before Initialise: nothing
    EXPECT_EQ(guard.GetButton().GetPressState(), 0);
    ASSERT_TRUE(guard.Initialise(g, b)) << guard.GetErrorText();
    EXPECT_EQ(guard.GetHitRect().Width(), 32);
    EXPECT_EQ(guard.GetHitRect().Height(), 35);
    // Local (0, 0) is the guard's left and top image corner: (100, 48).
    auto pass = [&](int lx, int ly, int type) {
        const CockpitMouseEvent e = MouseAt(100 + lx, 48 + ly, type);
        guard.Process(&e, false, false, false);
    };
    pass(10, 10, 2);
    EXPECT_TRUE(guard.IsClosed()) << "not armed before an event without a button";
    pass(10, 10, 1);
    EXPECT_TRUE(guard.IsClosed());
    EXPECT_EQ(guard.GetButton().GetPressState(), 0) << "the closed guard keeps the key";
    // An event without a button arms the guard, so the next right click can open it.
    pass(10, 10, 0);
    for (int i = 0; i < 5; ++i) pass(32, 10, 2);
    EXPECT_FALSE(guard.IsClosed()) << "the right edge is inside, and a held button toggles once";
    // The guard has to be armed again here. Without this pass it would stay open merely for being
    // unarmed, and the click at 33 would prove nothing about the edge.
    pass(10, 10, 0);
    pass(33, 10, 2);
    EXPECT_FALSE(guard.IsClosed()) << "one pixel further is outside";
    // With the guard open, the left click reaches the key below, which latches as an unguarded one
    // does.
    cockpit_rig::ClickWith([&](const CockpitMouseEvent& e) { guard.Process(&e, false, false, false); }, 110, 60);
    EXPECT_EQ(guard.GetButton().GetPressState(), 2);
}

TEST(GuardedPushButton, AMissingGuardPictureIsLoggedAndTheGuardStillWorks) {
    testsupport::TempDir dir;
    cockpit_rig::CopyArtwork(dir.File("art"));
    std::filesystem::remove(dir.File("art/Guards/StandardBlack/vertical.bmp"));
    const std::string folder = dir.File("art");
    LogFileClass log(dir.File("log.txt"));
    // Logging is a switch for the whole program, so it is turned off again below before other
    // tests run.
    LogFileClass::Enable(true);
    GuardedButton guard;
    PanelButtonDesc g = Key("Guards\\StandardBlack", false, false);
    g.folder = folder.c_str();
    // A missing guard picture does not fail the call, unlike a missing image of a plain button; it
    // only goes to the log.
    EXPECT_TRUE(guard.InitialiseGuard(g));
    // The log is closed before it is read, so that the text is complete in the file.
    log.CloseLogFile();
    LogFileClass::Enable(false);
    const std::string text = testsupport::ReadFile(dir.File("log.txt"));
    EXPECT_NE(text.find("GuardedButton::InitialiseGuard --> "), std::string::npos) << text;
    EXPECT_NE(text.find("StandardBlack\\vertical.bmp not loaded"), std::string::npos) << text;
    EXPECT_NE(guard.GetSlotPicture(2), nullptr) << "the other pictures are there";
    // Slot 4 is the one the removed picture would have filled, and it stays empty, so code that
    // draws the guard has to expect a null picture.
    EXPECT_EQ(guard.GetSlotPicture(4), nullptr);
}
