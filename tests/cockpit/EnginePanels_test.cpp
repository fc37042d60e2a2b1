// The engine panels on a real generic block over the generated pictures: the
// engine start panel's masters, selector, lamps and requests, the guarded
// MAN START and N1 MODE keys, and the engine and APU fire panels with their
// guards and TEST keys; then the panel pattern over all the panels of this
// set: the texts of a missing block and of fits without a layout, and
// external mode.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "CApuFirePanel.h"
#include "CEngFirePanel.h"
#include "CEngStartPanel.h"
#include "CFlapPanelPanel.h"
#include "CLndGearPanel.h"
#include "CManEngPanel.h"
#include "CParkBrakePanel.h"
#include "CSpdBrkPanelPanel.h"
#include "CThrustLever.h"
#include "CockpitRig.h"

namespace {
using cockpit_rig::MouseAt;

class EnginePanelsTest : public cockpit_rig::CockpitTest {
protected:
    template <class Panel>
    void Start(Panel& panel, int x, int y) {
        // The fit has to be set before Initialise, which refuses a fit without a layout. All the
        // panels of this set accept 9.
        panel.SetAircraftFit(9);
        ASSERT_TRUE(panel.Initialise(Folder(), y, x)) << panel.GetErrorText();
        // This pass lets the panel write its start-up bytes and gives the guards the buttonless
        // event they need before a first right click.
        panel.Process(MouseAt(0, 0, 0));
    }
    template <class Panel>
    void Click(Panel& panel, int x, int y, int type = 1) {
        // Type 1 works keys and switches, type 2 the guards. The release matters as much as the
        // press: it ends a hold and readies a guard for its next right click.
        panel.Process(MouseAt(x, y, type));
        panel.Process(MouseAt(x, y, 0));
    }
};

constexpr int kStartX = 1079, kStartY = 3377;
constexpr int kManX = 1567, kManY = 950;
constexpr int kFireX = 898, kFireY = 0;
constexpr int kApuX = 613, kApuY = 220;
}  // namespace

TEST_F(EnginePanelsTest, MastersAndTheSelectorWriteTheirBytesAndFollowTheRequests) {
    CEngStartPanel panel;
    Start(panel, kStartX, kStartY);
    auto* in = PanelAreaAt<EngineStartInputs>(block_, EngineStartInputs::kOffset);
    // Switch e starts at x 130 + 120 e, so master 2 (e = 1) is at x 250. 20 pixels down is its
    // upper half, ON, and 70 its lower half, OFF.
    auto master = [&](int e, bool upper) { Click(panel, kStartX + 130 + 120 * e + 25, kStartY + 40 + (upper ? 20 : 70)); };
    auto bytes = [&] {
        std::vector<int> v;
        // The five bytes are, in order, master 1, master 2, CRANK, NORM and IGN START.
        for (std::size_t o = 97757; o <= 97761; ++o) v.push_back(Byte(o));
        return v;
    };
    EXPECT_EQ(bytes(), (std::vector<int>{0, 0, 0, 1, 0})) << "both OFF and NORM after start-up";
    panel.Process(MouseAt(kStartX + 250 + 25, kStartY + 40 + 20, 1));
    EXPECT_EQ(Byte(97758), 1) << "master 2's upper half: ON at once";
    master(1, false);
    EXPECT_EQ(Byte(97758), 0);
    // CRANK (the selector's upper left cell), then IGN START (upper right).
    Click(panel, kStartX + 150 + 10, kStartY + 243 + 10);
    EXPECT_EQ(bytes(), (std::vector<int>{0, 0, 1, 0, 0}));
    // A reset without cold and dark: masters ON, NORM written, but the selector stays at CRANK.
    panel.SetDefaultState();
    EXPECT_EQ(bytes(), (std::vector<int>{1, 1, 0, 1, 0}));
    // A pass writes the selector's own position again. It still stands at CRANK, so the NORM
    // written by the reset lasts only until here.
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(bytes(), (std::vector<int>{1, 1, 1, 0, 0}));
    // While the masters-on request is set an OFF click is undone at the next pass.
    in->mastersOnRequest = 1;
    panel.Process(MouseAt(kStartX + 130 + 25, kStartY + 40 + 70, 1));
    EXPECT_EQ(Byte(97757), 0);
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(Byte(97757), 1);
    // The request is taken back before the cold state, because any later pass would otherwise
    // switch the masters ON again.
    in->mastersOnRequest = 0;
    panel.SetColdState();
    EXPECT_EQ(bytes(), (std::vector<int>{0, 0, 0, 1, 0}));
    // The operations of the joystick's switches.
    for (int e : {2, -1}) panel.SetMasterLever(e, true);
    EXPECT_EQ(bytes(), (std::vector<int>{0, 0, 0, 1, 0})) << "engines 2 and -1 do nothing";
    // Engines count from 0, so 1 is master 2. This call and the mode calls write their bytes at
    // once, with no pass before the check.
    panel.SetMasterLever(1, true);
    panel.SetModeIgnStart(true);
    EXPECT_EQ(bytes(), (std::vector<int>{0, 1, 0, 0, 1}));
    panel.SetModeCrank(false);
    EXPECT_EQ(Byte(97759), 0) << "a clear flag does nothing";
    panel.SetModeCrank(true);
    EXPECT_EQ(panel.GetSelector().GetPosition(), CEngStartPanel::kCrank);
    // Lamps and lamp test.
    in->fireLamp[0] = 1;
    in->faultLamp[1] = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetIndicator(0).GetLampCode(), CButtonClass::kUpperLit);
    EXPECT_EQ(panel.GetIndicator(1).GetLampCode(), CButtonClass::kLowerLit);
    EXPECT_LT(panel.GetIndicator(0).GetCurrentImage(), 4) << "the indicators always show pushed in";
    in->lampTest = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetIndicator(1).GetLampCode(), CButtonClass::kBothLit);
}

TEST_F(EnginePanelsTest, ExternalStartPanelTakesItsBytes) {
    CEngStartPanel panel;
    Start(panel, kStartX, kStartY);
    auto* out = PanelAreaAt<EngineStartOutputs>(block_, EngineStartOutputs::kOffset);
    out->external = 1;
    struct Case {
        // In the third case neither crank nor norm is set, and that alone means IGN START. The
        // second case is the one that shows the click refused: in the upper half of master 1 it
        // would otherwise turn the 0 into a 1.
        std::uint8_t master1, crank, norm;
        int position;
    } cases[] = {{1, 1, 0, CEngStartPanel::kCrank}, {0, 0, 1, CEngStartPanel::kNorm}, {1, 0, 0, CEngStartPanel::kIgnStart}};
    for (const Case& c : cases) {
        out->master[0] = c.master1;
        out->crank = c.crank;
        out->norm = c.norm;
        // The press and the release are also the passes in which the panel moves its switches and
        // selector to the bytes.
        Click(panel, kStartX + 130 + 25, kStartY + 40 + 20);
        EXPECT_EQ(panel.GetMaster(0).GetRawPosition(), c.master1 ? SwitchClass::kUp : SwitchClass::kDown);
        EXPECT_EQ(panel.GetSelector().GetPosition(), c.position);
        EXPECT_EQ(out->master[0], c.master1) << "nothing written";
    }
}

TEST_F(EnginePanelsTest, ManStartOnlyBehindAnOpenedGuardAndN1ModeOnlyForEprEngines) {
    CManEngPanel panel;
    Start(panel, kManX, kManY);
    auto* in = PanelAreaAt<ManEngInputs>(block_, ManEngInputs::kOffset);
    // The array holds the left edges of the four keys, and + 16 goes inside. Key 0 is a MAN START
    // key and key 2 an N1 MODE key.
    auto key = [&](int i) { Click(panel, kManX + std::array{35, 90, 155, 210}[i] + 16, kManY + 67 + 16); };
    auto guard = [&](int i) {
        // The guard gets a buttonless event and then a right click. It toggles, so calling this on
        // an open guard closes it.
        panel.Process(MouseAt(kManX + std::array{35, 90, 155, 210}[i] + 16, kManY + 67 + 16, 0));
        Click(panel, kManX + std::array{35, 90, 155, 210}[i] + 16, kManY + 67 + 16, 2);
    };
    key(0);
    EXPECT_EQ(Byte(97337), 0) << "the closed guard";
    guard(0);
    EXPECT_FALSE(panel.GetGuard(0).IsClosed());
    key(0);
    EXPECT_EQ(Byte(97337), 1) << "latched";
    EXPECT_EQ(Byte(97338), 0);
    // N1 MODE: nothing while the engines are not rated in EPR.
    guard(2);
    key(2);
    EXPECT_EQ(Byte(97339), 0);
    EXPECT_TRUE(panel.GetGuard(2).IsClosed()) << "its guard got no event";
    in->eprRated = 1;
    // This opens the guard only because the earlier guard(2) had no effect. Had that click been
    // taken, this one would close the guard again and key(2) would not get through.
    guard(2);
    key(2);
    EXPECT_EQ(Byte(97339), 1);
    in->eprRated = 0;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(Byte(97339), 0) << "the output drops with the engine type";
    EXPECT_TRUE(panel.GetKey(2).IsPressed()) << "the key keeps its state";
    // A reset request releases MAN START only.
    in->eprRated = 1;
    in->resetRequest = 1;
    panel.Process(MouseAt(0, 0, 0));
    in->resetRequest = 0;
    EXPECT_EQ(Byte(97337), 0);
    // Key 2 was still in, so its output came back with the EPR rating, and the reset left it
    // alone.
    EXPECT_EQ(Byte(97339), 1);
    // Lamps of key i at 2i + 1 and 2i + 2.
    in->lamps[1][1] = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetKey(1).GetLampCode(), CButtonClass::kLowerLit);
}

TEST_F(EnginePanelsTest, FireKeysOpenTheirGuardLatchAndCannotBeClosedWhileIn) {
    CEngFirePanel panel;
    Start(panel, kFireX, kFireY);
    const int fx = kFireX + 80 + 50, fy = kFireY + 67 + 20;  // on ENG 1 FIRE, under its guard
    Click(panel, fx, fy);
    EXPECT_EQ(Byte(97303), 0) << "under the closed guard";
    Click(panel, fx, fy, 2);
    ASSERT_FALSE(panel.GetGuard(0).IsClosed());
    Click(panel, fx, fy);
    EXPECT_EQ(Byte(97303), 1);
    // The order for closing is fixed: the key has to come out first, by the left click that
    // follows, and only then does a right click shut the guard.
    Click(panel, fx, fy, 2);
    EXPECT_FALSE(panel.GetGuard(0).IsClosed()) << "the guard of a key that is in cannot close";
    Click(panel, fx, fy);
    EXPECT_EQ(Byte(97303), 0);
    Click(panel, fx, fy, 2);
    EXPECT_TRUE(panel.GetGuard(0).IsClosed());
    // TEST while held, the agents latch without guards.
    const int tx = kFireX + 305 + 25, ty = kFireY + 90 + 16;
    // Two passes with the button down both read 1, so TEST follows the button and does not toggle
    // on each pass.
    panel.Process(MouseAt(tx, ty, 1));
    EXPECT_EQ(Byte(97305), 1);
    panel.Process(MouseAt(tx, ty, 1));
    EXPECT_EQ(Byte(97305), 1);
    panel.Process(MouseAt(tx, ty, 0));
    EXPECT_EQ(Byte(97305), 0);
    Click(panel, kFireX + 69 + 20, kFireY + 156 + 16);
    EXPECT_EQ(Byte(97299), 1);
    // Lamps, and a reset request that changes nothing.
    auto* in = PanelAreaAt<EngFireInputs>(block_, EngFireInputs::kOffset);
    // Lamps and key bytes share the key index. The key bytes start at 97299, so ENG 1 FIRE, key 4,
    // is at 97303 and TEST, key 6, at 97305.
    in->lamps[4][0] = 1;
    in->resetRequest = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetKey(CEngFirePanel::kFire1).GetLampCode(), CButtonClass::kUpperLit);
    EXPECT_EQ(Byte(97299), 1);
}

TEST_F(EnginePanelsTest, AFireKeyLoadedInUnderAClosedGuardCanStillComeOut) {
    for (bool apu : {false, true}) {
        CEngFirePanel engine;
        CApuFirePanel apuPanel;
        // The cast gives both arms of the conditional the common base type. The two panel classes
        // are unrelated to each other, so without it the expression would not compile.
        CFirePanel& panel = apu ? static_cast<CFirePanel&>(apuPanel) : engine;
        const int x = apu ? kApuX : kFireX, y = apu ? kApuY : kFireY;
        ASSERT_TRUE(panel.Initialise(Folder(), y, x)) << panel.GetErrorText();
        const int key = apu ? CApuFirePanel::kFire : CEngFirePanel::kFire1;
        // These are the starts of the two output areas; the key bytes begin 3 further on.
        const std::size_t out = apu ? 97284 : 97296;
        const int kx = x + (apu ? 85 : 80) + 50, ky = y + (apu ? 45 : 67) + 20;
        panel.Process(MouseAt(0, 0, 0));
        ASSERT_TRUE(panel.GetGuard(0).IsClosed());
        // A situation (or the hardware) puts the key in behind the closed guard.
        Bytes()[out + 3 + key] = 1;
        // The byte was set without a click, so the key has to take its state from the block. The
        // pass after it must keep the key in.
        panel.RefreshFromBlock();
        panel.Process(MouseAt(0, 0, 0));
        EXPECT_EQ(Byte(out + 3 + key), 1);
        // The key may need one click or two. The loop stops as soon as the byte is 0, because a
        // further click could latch the key in again.
        for (int i = 0; i < 2 && Byte(out + 3 + key); ++i) Click(panel, kx, ky);
        EXPECT_EQ(Byte(out + 3 + key), 0) << (apu ? "APU" : "engine") << ": the key comes out";
        Bytes()[out + 3 + key] = 0;
    }
}

TEST_F(EnginePanelsTest, ApuFirePanelKeysAndTest) {
    CApuFirePanel panel;
    Start(panel, kApuX, kApuY);
    panel.Process(MouseAt(kApuX + 23 + 25, kApuY + 75 + 16, 1));
    EXPECT_EQ(Byte(97287), 1) << "TEST held";
    panel.Process(MouseAt(kApuX + 23 + 25, kApuY + 75 + 16, 0));
    EXPECT_EQ(Byte(97287), 0);
    auto* in = PanelAreaAt<ApuFireInputs>(block_, ApuFireInputs::kOffset);
    in->lampTest = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetKey(CApuFirePanel::kTest).GetLampCode(), CButtonClass::kUpperLit) << "TEST lights only with the test";
    EXPECT_EQ(panel.GetKey(CApuFirePanel::kAgent).GetLampCode(), CButtonClass::kBothLit);
}

// ---- The panel pattern over this set ----

namespace {
// One entry describes one panel, so the loops below can treat all of them alike. Each type is
// initialised through its own class, which a BasePanel reference reaches only by a cast, hence the
// stored init. With byFit set, Initialise accepts only fits that have a layout.
struct PanelCase {
    const char* name;
    std::function<std::unique_ptr<BasePanel>()> make;
    std::function<bool(BasePanel&, const char*, int, int)> init;  // folder, y, x
    bool byFit;
};
template <class P>
PanelCase Case(const char* name, bool byFit) {
    // The cast inside init is unchecked: it may only be given a panel made by the make of the same
    // case.
    return {name, [] { return std::make_unique<P>(); },
            [](BasePanel& p, const char* folder, int y, int x) { return static_cast<P&>(p).Initialise(folder, y, x); },
            byFit};
}
// The names are those the panels put in front of their error texts, not always the class: both
// fire panels report as CHydPanelPanel.
std::vector<PanelCase> AllPanels() {
    return {Case<CLndGearPanel>("CLndGearPanel", true),     Case<CParkBrakePanel>("CParkBrakePanel", true),
            Case<CEngStartPanel>("CEngStartPanel", true),   Case<CFlapPanelPanel>("CFlapPanelPanel", true),
            Case<CSpdBrkPanelPanel>("CSpdBrkPanelPanel", true), Case<CThrustLever>("CThrustLever", true),
            Case<CManEngPanel>("CManEngPanel", true),       Case<CEngFirePanel>("CHydPanelPanel", false),
            Case<CApuFirePanel>("CHydPanelPanel", false)};
}
}  // namespace

TEST_F(EnginePanelsTest, FitsWithoutALayoutAreRefusedAndTheFirePanelsServeEveryFit) {
    for (const PanelCase& c : AllPanels())
        for (int fit : {5, 6, 9, 12, 14}) {
            auto panel = c.make();
            panel->SetAircraftFit(fit);
            const bool ok = c.init(*panel, Folder(), 100, 100);
            // Fits 7 to 13 have layouts. Of those tried, 9 and 12 are served and 5, 6 and 14
            // refused, while the fire panels take all five.
            const bool served = !c.byFit || (fit >= 7 && fit <= 13);
            EXPECT_EQ(ok, served) << c.name << " fit " << fit << ": " << panel->GetErrorText();
            if (!served) {
                EXPECT_EQ(std::string(panel->GetErrorText()), std::string(c.name) + "::Initialise --> Incorrect aircraft fit");
            }
        }
    // The block pointer is shared by all panels, so none made after this line can be initialised.
    // The loop over the fits has to come first.
    BasePanel::SetSharedMemory(nullptr);
    for (const PanelCase& c : AllPanels()) {
        auto panel = c.make();
        EXPECT_FALSE(c.init(*panel, Folder(), 100, 100));
        EXPECT_EQ(std::string(panel->GetErrorText()), std::string(c.name) + "::Initialise --> SharedMemory ptr not set");
        panel->Process(MouseAt(0, 0, 1));  // never bound: a pass does nothing
        // A panel whose Initialise failed must still stand a pass and a draw, here even with a
        // null canvas.
        panel->Draw(nullptr);
    }
}

TEST_F(EnginePanelsTest, ThrustLeverPicturesMissingGiveTheirOwnText) {
    testsupport::TempDir dir;
    // The pictures are deleted from a copy, so the artwork the other tests load stays whole.
    cockpit_rig::CopyArtwork(dir.File("art"));
    std::filesystem::remove(dir.File("art/Z15ThrR/Mct/Off.bmp"));
    const std::string folder = dir.File("art");
    CThrustLever levers;
    EXPECT_FALSE(levers.Initialise(folder.c_str(), 2920, 1200));
    EXPECT_STREQ(levers.GetErrorText(), "CThrustLever::Initialise --> Could not set up thrust lever pictures");
    CLndGearPanel gear;
    std::filesystem::remove(dir.File("art/GvtyExt/Armed.bmp"));
    EXPECT_FALSE(gear.Initialise(folder.c_str(), 1889, 1484));
    // The gear panel names the picture it could not load, written with a backslash even though the
    // test removed the file by a path with slashes.
    EXPECT_NE(std::string(gear.GetErrorText()).find("GvtyExt\\Armed.bmp"), std::string::npos) << gear.GetErrorText();
}

TEST_F(EnginePanelsTest, WithTheExternalByteSetClicksChangeNothing) {
    // Each panel with a click that would change a byte, and the byte.
    struct Click {
        // The click is given in cockpit coordinates, with the panel's origin already added, so it
        // goes to MouseAt unchanged.
        int x, y;
        std::size_t byte;
    };
    struct Set {
        PanelCase panel;
        int px, py;
        Click click;
        std::size_t external;
    } sets[] = {
        {Case<CParkBrakePanel>("park", true), 1133, 3694, {1133 + 35 + 30, 3694 + 10 + 20, 97744}, 97741},
        {Case<CFlapPanelPanel>("flap", true), 1449, 3581, {1449 + 70 + 40, 3581 + 30 + 250, 97753}, 97746},
        {Case<CLndGearPanel>("gear", true), 1484, 1889, {1484 + 60 + 30, 1889 + 230 + 40, 97495}, 97492},
        {Case<CEngStartPanel>("start", true), 1079, 3377, {1079 + 130 + 25, 3377 + 40 + 20, 97757}, 97754},
        {Case<CEngFirePanel>("fire", false), 898, 0, {898 + 69 + 20, 156 + 16, 97299}, 97296},
    };
    for (const Set& s : sets) {
        auto panel = s.panel.make();
        panel->SetAircraftFit(9);
        ASSERT_TRUE(s.panel.init(*panel, Folder(), s.py, s.px)) << s.panel.name << panel->GetErrorText();
        panel->Process(MouseAt(0, 0, 0));
        // Read after the first pass, which may write the byte itself. A later difference can then
        // be put down to the click.
        const std::uint8_t before = Byte(s.click.byte);
        Bytes()[s.external] = 1;
        for (int type : {1, 0}) panel->Process(MouseAt(s.click.x, s.click.y, type));
        EXPECT_EQ(Byte(s.click.byte), before) << s.panel.name;
        // The same click must now change the byte. That proves it hits a control, so the unchanged
        // byte above came from external mode and not from a miss.
        Bytes()[s.external] = 0;
        for (int type : {1, 0}) panel->Process(MouseAt(s.click.x, s.click.y, type));
        EXPECT_NE(Byte(s.click.byte), before) << s.panel.name << ": the click works again";
    }
}
