// The cockpit manager over real panels and a real generic block: the layout
// and its hit test, the start-up with its progress lines and its stop at a
// failing panel, the rotation over the panels in view, clicks taken at once
// or at the next step, wheel notches, resets with the lamp test and the FCU
// preset, the remote groups, a picture of the cockpit's panels, and the
// paints of a persistent picture that copy only images not still shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "AdirsPanelArea.h"
#include "BannerLink.h"
#include "BlockField.h"
#include "CBaseCockpitControl.h"
#include "CMcduPanel.h"
#include "CNavPanel.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "CockpitManager.h"
#include "CockpitRig.h"
#include "ElecPanelArea.h"
#include "FcuPanelOutputs.h"
#include "StartupPause.h"

namespace {
std::vector<int>& Pauses() {
    static std::vector<int> pauses;
    return pauses;
}

class ManagerTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        CockpitTest::SetUp();
        Pauses().clear();
        SetStartupPause([](int ms) { Pauses().push_back(ms); });
    }
    void TearDown() override {
        manager_.reset();
        SetStartupPause(nullptr);
        CockpitTest::TearDown();
    }
    void Start(const char* folder = nullptr) {
        manager_ = std::make_unique<CockpitManager>();
        banner_ = std::make_unique<BannerLink>(block_);
        ASSERT_TRUE(manager_->Initialise(folder ? folder : Folder(), banner_.get())) << manager_->GetErrorText();
        manager_->SetUpMcduDisplays(block_, nullptr);
    }
    // The main window's record and the process-wide mouse point, with the view scrolled.
    void MouseTo(int canvasX, int canvasY, int type) {
        event_ = {type, canvasX - scrollX_, canvasY - scrollY_};
        CockpitCanvas::SetScrollAndMouse(scrollX_, scrollY_, event_.x, event_.y);
    }
    void Mouse(int canvasX, int canvasY, int type) {
        MouseTo(canvasX, canvasY, type);
        manager_->OnMouse({type, canvasX, canvasY}, nullptr);
    }
    void Step(CockpitManager::ViewRect view = {0, 0, 1098, 740}) { manager_->Update(view, &event_); }
    std::uint16_t Word(std::size_t offset) { return GetField<std::uint16_t>(block_, offset); }

    std::unique_ptr<CockpitManager> manager_;
    std::unique_ptr<BannerLink> banner_;
    CockpitMouseEvent event_{};
    int scrollX_ = 0;
    int scrollY_ = 0;
};
}  // namespace

TEST_F(ManagerTest, HitTestGivesTheFirstSlotHoldingThePoint) {
    CockpitManager manager;
    struct Case {
        int x, y, id;
    } cases[] = {
        {700, 350, 16},    // in APU fire (y 220..376) and flight controls L (345..440): the lower id
        {898, 100, 7},     // on the edge shared by the ADIRU (613..898) and engine fire (898..) slots
        {1567, 706, 0},    // an edge of the electrical panel and of the cargo smoke slot
        {1568, 706, 30},
        {1031, 1695, 20},  // the FCU
        {100, 100, -1},    // slot 1 holds no panel and is never hit
        {5000, 5000, -1},
        {-3, -3, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(manager.HitTest(c.x, c.y), c.id) << c.x << "," << c.y;
    int x = 1, y = 1;
    for (int id : {50, -1}) {
        manager.GetPanelPosition(id, x, y);
        EXPECT_EQ(x, 0) << id;
        EXPECT_EQ(y, 0) << id;
    }
    manager.GetPanelPosition(20, x, y);
    EXPECT_EQ(x, 976);
    EXPECT_EQ(y, 1595);
}

TEST_F(ManagerTest, StartUpPostsALinePerPanelAndStopsAtAFailingOne) {
    Start();
    int built = 0;
    for (int id = 0; id < CockpitManager::kPanelCount; ++id)
        if (BasePanel* panel = manager_->GetPanel(id)) {
            ++built;
            EXPECT_TRUE(panel->IsInitialised()) << id;
        }
    EXPECT_GE(built, 23);
    std::vector<int> expected(built, 250);  // one pause of 250 ms for each panel built
    expected.insert(expected.end(), {100, 100});  // the two MCDU screens' start-up messages
    EXPECT_EQ(Pauses(), expected);
    EXPECT_STREQ(static_cast<const char*>(block_) + GenericBlock::kBannerDetailText, "Cockpit Panel Init -> EVAC Panel");

    testsupport::TempDir dir;
    cockpit_rig::CopyArtwork(dir.File("art"));
    std::filesystem::remove(dir.File("art/Buttons/EcamTo/OnIn.bmp"));
    const std::string folder = dir.File("art");
    CockpitManager failing;
    BannerLink banner(block_);
    EXPECT_FALSE(failing.Initialise(folder.c_str(), &banner));
    EXPECT_STREQ(static_cast<const char*>(block_) + GenericBlock::kBannerDetailText,
                 "Cockpit Panel Init -> ECAM Cntl Panel");
    const std::string text = failing.GetErrorText();
    EXPECT_NE(text.find("Buttons\\EcamTo\\OnIn.bmp"), std::string::npos) << text;
    EXPECT_FALSE(failing.GetPanel(18)->IsInitialised()) << "the panels after it stay as they were";
    EXPECT_FALSE(failing.GetPanel(20)->IsInitialised());
}

TEST_F(ManagerTest, TheRotationVisitsThePanelsInViewThenRebuildsTheList) {
    Start();
    Step();
    ASSERT_EQ(manager_->GetVisibleCount(), 12);
    const std::vector<int> expected = {0, 1, 7, 12, 14, 15, 16, 17, 26, 28, 45, 49};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(manager_->GetVisible(i), expected[i]);
    // The view moves; the list follows only once the rotation is through.
    const CockpitManager::ViewRect pedestal{700, 3300, 1798, 4040};
    for (int step = 2; step <= 12; ++step) {
        Step(pedestal);
        EXPECT_EQ(manager_->GetVisibleCount(), 12) << step;
        EXPECT_EQ(manager_->GetRotationIndex(), step % 12) << step;
    }
    Step(pedestal);
    EXPECT_EQ(manager_->GetVisibleCount(), 10);
    EXPECT_EQ(manager_->GetVisible(0), 10);
}

TEST_F(ManagerTest, ClicksReachMostPanelsAtOnceAndTheFcuAtTheNextSteps) {
    Start();
    auto* fcu = PanelAreaAt<FcuPanelOutputs>(block_, FcuPanelOutputs::kOffset);
    Mouse(633, 780, 1);
    EXPECT_EQ(Byte(97469), 0) << "before the first step no panel takes an event";
    Mouse(633, 780, 0);
    Step();
    ASSERT_EQ(fcu->selectedSpeed, 100);
    // GPWS key 0, at once.
    scrollX_ = 500;
    scrollY_ = 300;
    Mouse(633, 780, 1);
    Mouse(633, 780, 0);
    EXPECT_EQ(Byte(97469), 1);
    EXPECT_EQ(manager_->GetLastClicked(), 45);
    // The SPD knob's right half: the press and the release wait for the steps.
    const int spdX = 1031 + 33, spdY = 1695 + 22;
    Mouse(spdX, spdY, 1);
    Mouse(spdX, spdY, 1);  // a drag or a second message of the same press
    Mouse(spdX, spdY, 0);
    EXPECT_EQ(manager_->GetLastClicked(), 45) << "the FCU is not the last clicked panel";
    EXPECT_EQ(manager_->GetPendingCount(), 2);
    EXPECT_EQ(fcu->selectedSpeed, 100);
    MouseTo(10, 10, 0);  // the mouse has moved on: the press still lands where it was made
    Step();
    EXPECT_EQ(fcu->selectedSpeed, 101);
    Step();
    EXPECT_EQ(manager_->GetPendingCount(), 0);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(fcu->selectedSpeed, 101) << "exactly one step for one click";
    // AP1 held: 1 until its release reaches the FCU.
    Mouse(976 + 240 + 10, 1595 + 110 + 10, 1);
    Step();
    EXPECT_EQ(Byte(97517), 1);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Byte(97517), 1);
    Mouse(976 + 240 + 10, 1595 + 110 + 10, 0);
    Step();
    EXPECT_EQ(Byte(97517), 0);
    // A click beside every panel.
    Mouse(100, 100, 1);
    EXPECT_EQ(manager_->GetLastClicked(), -1);
    manager_->DisableMouse();
    Mouse(633, 780, 1);
    Mouse(633, 780, 0);
    EXPECT_EQ(Byte(97469), 1) << "a disabled mouse reaches nothing";
}

// A click on an MCDU key, however short, reaches its key record in a step of
// its own, the release in the next; the toolkit's double click on a letter is
// its second press.
TEST_F(ManagerTest, EveryPressAndReleaseOnAnMcduKeyReachesItsRecordOnce) {
    Start();
    scrollX_ = 700;
    scrollY_ = 2500;
    const CockpitManager::ViewRect view{700, 2500, 1798, 3240};
    Step(view);
    CMcduPanel& mcdu = manager_->GetMcdu(0);
    const McduKeyRecord& keys = *mcdu.GetKeyRecord();
    // The MCDU live, as its FMS marks it in the screen block.
    static_cast<std::uint8_t*>(block_)[McduScreenBlock::kOffset + 378] = 1;
    auto entry = [&] { return std::string(mcdu.GetScratchPad().GetEntry()); };
    // INIT (function key 6 at 170, 223 of the panel at 765, 2584): pressed and
    // released before the step; the record holds it for two steps, as the
    // flight management reads the records every second step.
    Mouse(765 + 176, 2584 + 229, 1);
    Mouse(765 + 176, 2584 + 229, 0);
    MouseTo(10, 10, 0);
    EXPECT_EQ(keys.functionKey, 0) << "not before the step";
    Step(view);
    EXPECT_NE(keys.functionKey, 0);
    Step(view);
    EXPECT_NE(keys.functionKey, 0) << "the second step";
    Step(view);
    EXPECT_EQ(keys.functionKey, 0);
    // The same at every place of the rotation over the panels in view: the
    // panel's turn with the mouse, which has been let go, in the step after
    // the press does not take the key off its record before the second step.
    const int inView = manager_->GetVisibleCount();
    ASSERT_GT(inView, 1);
    for (int place = 0; place < inView; ++place) {
        for (int i = 0; i < 3 * inView && manager_->GetRotationIndex() != place; ++i) Step(view);
        ASSERT_EQ(manager_->GetRotationIndex(), place);
        Mouse(765 + 176, 2584 + 229, 1);
        Mouse(765 + 176, 2584 + 229, 0);
        MouseTo(10, 10, 0);
        Step(view);
        EXPECT_NE(keys.functionKey, 0) << "rotation at " << place;
        Step(view);
        EXPECT_NE(keys.functionKey, 0) << "the second step, rotation at " << place;
        for (int i = 0; i < 3; ++i) Step(view);
        EXPECT_EQ(keys.functionKey, 0) << "rotation at " << place;
    }
    // L clicked, then clicked again as the toolkit gives a quick second press.
    const int lx = 765 + 161 + 6, ly = 2584 + 363 + 6;
    Mouse(lx, ly, 1);
    Mouse(lx, ly, 0);
    MouseTo(lx, ly, 5);
    manager_->OnDoubleClick({5, lx, ly});
    MouseTo(lx, ly, 0);
    manager_->OnMouse({0, lx, ly}, nullptr);
    for (int i = 0; i < 8; ++i) Step(view);
    EXPECT_EQ(entry(), "LL");
    // A key held for a long while is one letter.
    Mouse(lx, ly, 1);
    for (int i = 0; i < 200; ++i) Step(view);
    Mouse(lx, ly, 0);
    for (int i = 0; i < 4; ++i) Step(view);
    EXPECT_EQ(entry(), "LLL");
    // A double click beside the MCDUs reaches nothing.
    manager_->OnDoubleClick({5, 100, 100});
    EXPECT_EQ(manager_->GetPendingCount(), 0);
}

TEST_F(ManagerTest, EachWheelNotchReachesThePanelUnderTheMouse) {
    Start();
    Step();  // the view holds no FCU: only the notches reach it
    auto* fcu = PanelAreaAt<FcuPanelOutputs>(block_, FcuPanelOutputs::kOffset);
    MouseTo(1031 + 10, 1695 + 22, 4);  // over the SPD knob, pushed away
    Step();
    EXPECT_EQ(fcu->spdKnobAction, FcuPanelOutputs::kPushed);
    EXPECT_EQ(manager_->GetPendingCount(), 0);
    for (int i = 0; i < 12; ++i) Step();  // the window keeps the wheel mode for a while
    EXPECT_EQ(manager_->GetPendingCount(), 0) << "one notch is handed over once";
    MouseTo(1031 + 10, 1695 + 22, 0);
    Step();
    MouseTo(976 + 145 + 10, 1695 + 22, 3);  // the next notch, towards the user, over the HDG knob
    Step();
    EXPECT_EQ(fcu->hdgKnobAction, FcuPanelOutputs::kPulled);
}

TEST_F(ManagerTest, AResetRunsTheLampTestAndPresetsTheFcu) {
    Start();
    Step();
    manager_->ResetPanels();
    for (std::size_t offset : CockpitManager::kLampTestBytes) EXPECT_EQ(Byte(offset), 1) << offset;
    EXPECT_EQ(Byte(CockpitManager::kMastersOnRequest), 1);
    EXPECT_EQ(Word(97530), 155);
    EXPECT_EQ(Word(97532), 137);
    EXPECT_EQ(Word(97534), 30);
    EXPECT_EQ(Byte(97469), 1) << "the lamp test presses the GPWS keys";
    for (int i = 0; i < 60; ++i) Step();
    manager_->ResetPanels();  // a second reset within the lamp test keeps it on
    for (int i = 0; i < 99; ++i) Step();
    EXPECT_EQ(Byte(96202), 1);
    Step();
    EXPECT_EQ(Byte(96202), 0);
    EXPECT_EQ(Byte(CockpitManager::kMastersOnRequest), 0);
    // Cold and dark: the FCU's cold preset, and the engine masters' request left alone.
    manager_->SetColdAndDark(true);
    manager_->ResetPanels();
    EXPECT_EQ(Byte(96526), 1);
    EXPECT_EQ(Byte(CockpitManager::kMastersOnRequest), 0);
    EXPECT_EQ(Word(97530), 138);
    EXPECT_EQ(Word(97532), 82);
    EXPECT_EQ(Word(97534), 40);
}

TEST_F(ManagerTest, AResetSetsTheOverheadPresetsAndBringsTheGroundCartOnLine) {
    Start();
    Step();
    // As the panels start: the flight-control computers in, the batteries out, the IRs off,
    // the hydraulic pumps' push buttons out.
    for (std::size_t b : {97263, 97264, 97265, 97275, 97276, 97277}) EXPECT_EQ(Byte(b), 1) << b;
    EXPECT_EQ(Byte(97091), 0);
    for (std::size_t b = 97175; b <= 97185; ++b) EXPECT_EQ(Byte(b), 0) << b;
    const AdirsPanelArea& adirs = *GenericBlock::AreaAt<AdirsPanelArea>(block_);
    for (int u = 0; u < 3; ++u) EXPECT_EQ(adirs.modeSelector[u], AdirsPanelArea::kOff);
    // The EFIS DMC panels' unit push buttons are out after the first pass.
    for (std::size_t on : {97696, 97697, 97704, 97705}) EXPECT_EQ(Byte(on), 1) << on;
    EXPECT_FALSE(manager_->IsExtAPressArmed());
    manager_->ResetPanels();
    const ElecPanelSwitches& elec = *GenericBlock::AreaAt<ElecPanelSwitches>(block_);
    for (std::size_t b = 97091; b <= 97102; ++b) EXPECT_EQ(Byte(b), 1) << b;
    EXPECT_EQ(elec.extA, 0);
    for (std::size_t b : {97263, 97264, 97265, 97275, 97276, 97277}) EXPECT_EQ(Byte(b), 1) << b;
    // The hydraulic pumps in (the engine and ELEC pumps), the momentary ON keys and RAT MAN ON out,
    // and held so through the reset request, with the overhead in view.
    auto pumpsNormal = [&] {
        for (std::size_t b = 97175; b <= 97185; ++b)
            if (Byte(b) != (b >= 97178 && b <= 97184 ? 1 : 0)) return false;
        return true;
    };
    EXPECT_TRUE(pumpsNormal());
    EXPECT_EQ(Byte(96251), 1) << "the hydraulic panel's reset request";
    const CockpitManager::ViewRect overhead{898, 218, 1567, 368};
    for (int i = 0; i < CockpitManager::kLampTestFrames; ++i) Step(overhead);
    EXPECT_EQ(Byte(96251), 0);
    EXPECT_TRUE(pumpsNormal()) << "after the reset request";
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(adirs.irPushButton[u], 1);
        EXPECT_EQ(adirs.adrPushButton[u], 0);
        EXPECT_EQ(adirs.modeSelector[u], AdirsPanelArea::kNav);
    }
    // EXT A waits for the cart, is held in until its ON legend lights, then let go,
    // with the overhead out of view.
    ASSERT_TRUE(manager_->IsExtAPressArmed());
    const CockpitManager::ViewRect pedestal{0, 2600, 1900, 3600};
    Step(pedestal);
    EXPECT_EQ(elec.extA, 0);
    Bytes()[GenericBlock::kGroundPowerConnected] = 1;
    Step(pedestal);
    Step(pedestal);
    EXPECT_EQ(elec.extA, 1);
    Bytes()[96199] = 1;  // EXT A ON
    Step(pedestal);
    EXPECT_EQ(elec.extA, 0);
    EXPECT_FALSE(manager_->IsExtAPressArmed());
    // Warm: the light switches of a cockpit ready to start, the packs in.
    EXPECT_EQ(Byte(97115), 1);
    EXPECT_EQ(Byte(97196), 1) << "PACK 1 in";
    // Cold and dark: the batteries on, COMMERCIAL out, no press, the gate's lights, APU BLEED in.
    manager_->SetColdAndDark(true);
    manager_->ResetPanels();
    EXPECT_EQ(elec.bat1, 1);
    EXPECT_EQ(elec.commercial, 0);
    EXPECT_FALSE(manager_->IsExtAPressArmed());
    EXPECT_EQ(Byte(97115), 0);
    EXPECT_EQ(Byte(97116), 0);
    EXPECT_EQ(Byte(97200), 1);
    // The keyboard's trim reaches the pitch-trim panel.
    SetField<double>(block_, 96576, 1.0);
    Step({1080, 2860, 1511, 3373});
    manager_->GetPitchTrim().Process(cockpit_rig::MouseAt(0, 0, 0));
    manager_->MoveStabWheel(-1.0);
    EXPECT_FLOAT_EQ(GetField<float>(block_, 97812), 0.99f);
    EXPECT_FLOAT_EQ(GetField<float>(block_, 97816), -1.0f);
    manager_->StopStabWheel();
    EXPECT_EQ(Byte(97811), 0);
}

TEST_F(ManagerTest, RemoteGroupsTakeTheirPanelsFromTheMouse) {
    Start();
    Step();
    struct Case {
        void (CockpitManager::*set)(bool);
        int inGroup, outOfGroup;
    } cases[] = {{&CockpitManager::SetPedestalRemote, 3, 45},
                 {&CockpitManager::SetOverheadRemote, 49, 45},
                 {&CockpitManager::SetMainPanelRemote, 20, 3}};
    for (const Case& c : cases) {
        (manager_.get()->*c.set)(true);
        EXPECT_TRUE(manager_->GetPanel(c.inGroup)->IsRemote()) << c.inGroup;
        EXPECT_FALSE(manager_->GetPanel(c.outOfGroup)->IsRemote()) << c.outOfGroup;
        (manager_.get()->*c.set)(false);
        EXPECT_FALSE(manager_->GetPanel(c.inGroup)->IsRemote()) << c.inGroup;
    }
    manager_->SetPedestalRemote(true);
    Mouse(1109 + 5, 2741 + 5, 1);  // the E/WD knob
    Mouse(1109 + 5, 2741 + 5, 0);
    EXPECT_EQ(Byte(97795), 1) << "a remote ECAM control panel ignores the click";
    manager_->SetPedestalRemote(false);
    Mouse(1109 + 5, 2741 + 5, 1);
    Mouse(1109 + 5, 2741 + 5, 0);
    EXPECT_EQ(Byte(97795), 0);
}

TEST_F(ManagerTest, PicturesOfTheCockpitPanelsAtRestAndUnderTheLampTest) {
    Start();
    Step({0, 0, 100000, 10000});
    draw::Picture cockpit(2560, 4000);
    cockpit.Fill(draw::Rgb(96, 106, 118));
    draw::Canvas dc(&cockpit);
    manager_->Draw(&dc);
    cockpit_rig::SavePicture(cockpit, "cockpit-panels.png");
    const draw::Picture rest = std::move(cockpit);
    manager_->ResetPanels();
    draw::Picture lamps(2560, 4000);
    lamps.Fill(draw::Rgb(96, 106, 118));
    draw::Canvas dcLamps(&lamps);
    manager_->Draw(&dcLamps);
    cockpit_rig::SavePicture(lamps, "cockpit-panels-lamp-test.png");
    // The GPWS keys go in and light under the lamp test.
    EXPECT_GT(cockpit_rig::DifferingPixels(rest, 633, 780, lamps, 633, 780, 40, 33), 0);
}

TEST_F(ManagerTest, KeyboardAndJoystickRequestsMoveTheLeversAndTheirBytes) {
    Start();
    Step();
    struct Case {
        std::vector<int> set;  // record bytes set
        std::size_t byte;
        int value;
    } cases[] = {
        {{2}, 97751, 1},       {{0, 1}, 97750, 1}, {{0}, 97749, 1},     {{4, 0}, 97753, 1},
        {{13}, 97495, 1},      {{14}, 97495, 0},   {{13, 14}, 97495, 1}, {{9}, 97804, 5},
        {{5, 9}, 97804, 0},    {{7}, 97804, 2},    {{16}, 97744, 0},    {{15}, 97744, 1},
        {{15, 16}, 97744, 0},
    };
    for (const Case& c : cases) {
        std::uint8_t record[22] = {};
        for (int b : c.set) record[b] = 1;
        manager_->ApplyControlInputs(record);
        if (c.byte == 97804) EXPECT_EQ(GetField<std::int32_t>(block_, c.byte), c.value);
        else EXPECT_EQ(Byte(c.byte), c.value) << c.set[0];
        for (int i = 0; i < 12; ++i) Step();  // and the panels keep it
        if (c.byte != 97804) {
            EXPECT_EQ(Byte(c.byte), c.value) << c.set[0] << " after the passes";
        }
    }
    EXPECT_EQ(manager_->GetSpeedBrake().GetLever().GetPosition(), 2);
    EXPECT_EQ(manager_->GetFlaps().GetLever().GetPosition(), 4);
}

TEST_F(ManagerTest, GroundConfigurationParkBrakeAndTheThrustLeversJoystickFlags) {
    Start();
    Step();
    manager_->SetGroundConfiguration(false);
    EXPECT_EQ(Byte(97495), 1);
    EXPECT_EQ(Byte(97744), 0);
    manager_->SetGroundConfiguration(true);
    EXPECT_EQ(Byte(97495), 0);
    EXPECT_EQ(Byte(97744), 1);
    manager_->SetParkBrake(true);
    EXPECT_EQ(Byte(97744), 0);
    manager_->SetParkBrake(false);
    EXPECT_EQ(Byte(97744), 1);
    manager_->SetParkBrakeOff();
    EXPECT_EQ(Byte(97744), 0);
    // A right click on the left thrust lever takes it from the joystick.
    EXPECT_EQ(manager_->GetThrustLeverDetent(0), 1);
    Mouse(1200 + 50, 2920 + 300, 2);
    Mouse(1200 + 50, 2920 + 300, 0);
    EXPECT_EQ(manager_->GetThrustLeverDetent(0), 0);
    EXPECT_EQ(manager_->GetThrustLeverDetent(1), 1);
    EXPECT_DOUBLE_EQ(D(88328), 60.0);
    EXPECT_EQ(manager_->GetThrustLeverDetent(9), 1);
}

TEST_F(ManagerTest, TheJoystickEngineSwitchesWorkTheStartPanelWhileItsLeverIsAssigned) {
    Start();
    Step();
    auto pass = [&] { Step(); };
    Set<std::uint8_t>(88880, 1);
    pass();
    EXPECT_EQ(Byte(97757), 0) << "no joystick thrust lever assigned: nothing";
    Set<std::uint8_t>(88880, 0);
    pass();
    Set<std::uint8_t>(88395, 1);
    struct Case {
        std::size_t input;
        int value;
        std::size_t byte;
        int expected;
    } cases[] = {{88880, 1, 97757, 1}, {88881, 1, 97758, 1}, {88880, 0, 97757, 0}, {88884, 1, 97759, 1},
                 {88884, 0, 97760, 1}, {88885, 1, 97761, 1}, {88885, 0, 97760, 1}, {88886, 0, 97760, 1},
                 {88885, 1, 97761, 1}, {88886, 1, 97760, 1}};
    for (const Case& c : cases) {
        Set<std::uint8_t>(c.input, static_cast<std::uint8_t>(c.value));
        pass();
        EXPECT_EQ(Byte(c.byte), c.expected) << c.input << " = " << c.value;
    }
    EXPECT_EQ(manager_->GetEngineStart().GetSelector().GetPosition(), CEngStartPanel::kNorm);
}

TEST_F(ManagerTest, AResetPutsTheLeversToTheirDefaultsAndColdAndDarkKeepsTheMastersOff) {
    Start();
    Step();
    manager_->GetGear().SetGearLeverUp();
    manager_->GetParkBrake().SetParkBrakeOff();
    manager_->GetSpeedBrake().SetLeverPosition(5);
    manager_->GetFlaps().SelectFlap2();
    manager_->ResetPanels();
    EXPECT_EQ(Byte(97744), 1);
    EXPECT_EQ(Byte(97495), 0);
    EXPECT_EQ(GetField<std::int32_t>(block_, 97804), 1);
    EXPECT_EQ(Byte(97751), 1) << "the flap lever stays";
    EXPECT_EQ(Byte(97757), 1);
    EXPECT_EQ(Byte(97758), 1);
    for (int i = 0; i < 101; ++i) Step();
    manager_->GetEngineStart().SetMasterLever(0, false);
    manager_->SetColdAndDark(true);
    manager_->ResetPanels();
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Byte(97757), 0);
    EXPECT_EQ(Byte(97758), 0);
    EXPECT_EQ(Byte(97760), 1);
}

// One run of the cockpit drawn into a persistent picture, frame after frame,
// as the window's paints draw it: the pictures at some frames, the damage
// and the image copies of every frame.
struct DrawnRun {
    std::vector<std::vector<std::uint32_t>> pictures;
    std::vector<int> damage;
    std::vector<long> copies;
};

std::vector<std::uint32_t> Pixels(const draw::Picture& p) {
    std::vector<std::uint32_t> v;
    v.reserve(static_cast<std::size_t>(p.Width()) * p.Height());
    for (int y = 0; y < p.Height(); ++y) v.insert(v.end(), p.Row(y), p.Row(y) + p.Width());
    return v;
}

class RedrawTest : public ManagerTest {
protected:
    static constexpr int kFrames = 600;
    static constexpr CockpitManager::ViewRect kAll{0, 0, 100000, 10000};
    draw::Picture cockpit_{2560, 4000};
    draw::Canvas dc_{&cockpit_};
    // The test's own shapes drawn twice elsewhere first, so that the
    // process's shape and text caches hold them alike in both runs.
    static void WarmCaches(const std::function<void(draw::Canvas&)>& draw) {
        draw::Picture scratch(2560, 4000);
        draw::Canvas dc(&scratch);
        draw(dc);
        draw(dc);
    }
    // The frames: nothing moves, but other drawers paint over controls (a
    // fill, text, a shape, a copy, as display units and needles do) at frames
    // 200 to 203, at frame 300 the SPD knob is pushed (its pushed picture
    // shows) and at 302 released, and at 400 a GPWS key goes in.
    static void PaintOver(draw::Canvas& dc, int what) {
        const draw::Colour magenta = draw::Rgb(255, 0, 255);
        const int spdX = 1031 + 33, spdY = 1695 + 22;
        switch (what) {
            case 0: dc.FillSolidRect({620, 770, 700, 830}, magenta); break;
            case 1:
                dc.SetTextColour(magenta);
                dc.TextOut(spdX - 20, spdY - 10, "WWWW");
                break;
            case 2:
                dc.SelectPen(draw::Pen(draw::PenStyle::Solid, 3, magenta));
                dc.Ellipse(spdX - 30, spdY - 30, spdX + 30, spdY + 30);
                break;
            default: dc.BitBlt(620, 770, 60, 40, *dc.GetPicture(), 0, 0); break;
        }
    }
    // A new cockpit, one step, and its first whole paint into a cleared picture.
    void FirstPaint() {
        Start();
        Step(kAll);
        cockpit_.Fill(draw::Rgb(96, 106, 118));
        dc_.Damage().Clear();
        manager_->Draw(&dc_);
    }
    DrawnRun Run(bool reuse) {
        CBaseCockpitControl::SetReuseShownImages(reuse);
        FirstPaint();
        const CockpitManager::ViewRect all = kAll;
        draw::Picture& cockpit = cockpit_;
        draw::Canvas& dc = dc_;
        DrawnRun run;
        const int spdX = 1031 + 33, spdY = 1695 + 22;
        for (int frame = 0; frame < kFrames; ++frame) {
            dc.Damage().Clear();
            if (frame >= 200 && frame <= 203) PaintOver(dc, frame - 200);
            if (frame == 300) Mouse(spdX, spdY, 4);
            if (frame == 302) Mouse(spdX, spdY, 0);
            if (frame == 400) {
                Mouse(633, 780, 1);
                Mouse(633, 780, 0);
            }
            Step(all);
            const long before = CBaseCockpitControl::GetImageCopies();
            manager_->Draw(&dc);
            run.copies.push_back(CBaseCockpitControl::GetImageCopies() - before);
            draw::Rect bounds = dc.Damage().Bounds();
            run.damage.push_back(dc.Damage().IsEmpty() ? 0 : bounds.Width() * bounds.Height());
            if (frame % 50 == 0 || (frame > 199 && frame < 205) || frame == 301 || frame == 303 || frame == 401 ||
                frame == kFrames - 1)
                run.pictures.push_back(Pixels(cockpit));
        }
        manager_.reset();
        CBaseCockpitControl::SetReuseShownImages(true);
        return run;
    }
};

TEST_F(RedrawTest, ReusedImagesGiveThePicturesOfCopyingEveryImageAtEveryPaint) {
    WarmCaches([](draw::Canvas& dc) {
        for (int what = 0; what < 4; ++what) PaintOver(dc, what);
    });
    const std::vector<unsigned char> start = Snapshot();
    const DrawnRun copying = Run(false);
    std::memcpy(Bytes(), start.data(), start.size());
    const DrawnRun reusing = Run(true);
    ASSERT_EQ(copying.pictures.size(), reusing.pictures.size());
    for (std::size_t i = 0; i < copying.pictures.size(); ++i)
        EXPECT_TRUE(copying.pictures[i] == reusing.pictures[i]) << "picture " << i;
    long copied = 0, reused = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        copied += copying.copies[frame];
        reused += reusing.copies[frame];
        // What reusing marks is no more than what copying marked.
        EXPECT_LE(reusing.damage[frame], copying.damage[frame]) << frame;
    }
    std::printf("image copies over %d frames: %ld copying, %ld reusing\n", kFrames, copied, reused);
    EXPECT_LT(reused * 2, copied);
    // The knob press and the key redraw what they change, and damage it.
    EXPECT_GT(reusing.damage[300] + reusing.damage[301], 0);
    EXPECT_GT(reusing.damage[400] + reusing.damage[401], 0);
}

// After the first whole paint, a cockpit where nothing moves draws nothing:
// no image copied, no rectangle damaged, paint after paint; one turn of the
// captain's ND range selector copies that knob's new image and damages its
// rectangle alone, and then the cockpit is still again.
TEST_F(RedrawTest, AFrozenCockpitDrawsNothingAndAKnobTurnDamagesOnlyThatKnob) {
    FirstPaint();
    const CockpitManager::ViewRect all = kAll;
    draw::Canvas& dc = dc_;
    // The rotation over the panels reads every panel's lamps once.
    for (int i = 0; i < CockpitManager::kPanelCount; ++i) {
        Step(all);
        manager_->Draw(&dc);
    }
    struct Drawn {
        long copies = 0;
        int damaged = 0;
        draw::Rect bounds;
    };
    auto paint = [&] {
        dc.Damage().Clear();
        Step(all);
        const long before = CBaseCockpitControl::GetImageCopies();
        manager_->Draw(&dc);
        return Drawn{CBaseCockpitControl::GetImageCopies() - before, dc.Damage().Count(), dc.Damage().Bounds()};
    };
    auto frozen = [&](int frames) {
        long copies = 0, damaged = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Drawn d = paint();
            copies += d.copies;
            damaged += d.damaged;
        }
        EXPECT_EQ(copies, 0) << "image copies over " << frames << " frozen frames";
        EXPECT_EQ(damaged, 0) << "damage rectangles over " << frames << " frozen frames";
    };
    frozen(600);

    auto* nav = dynamic_cast<CNavPanel*>(manager_->GetPanel(4));
    ASSERT_NE(nav, nullptr);
    draw::Rect knob;
    nav->GetRangeKnob().GetRect(knob);
    const std::int32_t image = nav->GetRangeKnob().GetCurrentImage();
    // The range selector's top-right cell, as the EFIS control panel's own test turns it.
    Mouse(knob.left + 50, knob.top + 10, 1);
    Mouse(knob.left + 50, knob.top + 10, 0);
    Drawn turned = paint();
    for (int i = 0; i < 4 && turned.copies == 0; ++i) turned = paint();
    ASSERT_NE(nav->GetRangeKnob().GetCurrentImage(), image) << "the knob turned";
    EXPECT_EQ(turned.copies, 1);
    EXPECT_GT(turned.damaged, 0);
    EXPECT_GE(turned.bounds.left, knob.left);
    EXPECT_GE(turned.bounds.top, knob.top);
    EXPECT_LE(turned.bounds.right, knob.right);
    EXPECT_LE(turned.bounds.bottom, knob.bottom);
    frozen(60);
}
