// The engine start after a START that is not cold and dark, in the headless
// main dialog with the sample loaded, faster than real time, on the panels as
// an outside cockpit interface works them: the engine start panel alone gives
// the starters no air (the APU is not running, ground air feeds no model), and
// with the APU and APU BLEED the same start runs both engines, as the help
// page says; the APU keys pressed as the help gives them from the state the
// START leaves, and the retry after ENG START FAULT.
#include <cstdio>
#include <cstring>
#include <string>

#include "EngineFeedFields.h"
#include "EwdLineArea.h"
#include "FuelAirInputs.h"
#include "AircraftModel.h"
#include "GroundServicesData.h"
#include "GroundServicesLinks.h"
#include "HeadlessFlightFixture.h"
#include "LightSwitchPanelArea.h"
#include "PedestalPanelAreas.h"
#include "PneumaticSystemOut.h"
#include "Z26_ApuOut.h"
#include "Z26_EnginesOut.h"

namespace {
// The flight's dialogs with Ground, where Attach under Ground Air is pressed
// as the window's dialog presses it.
class GroundAirDialogs : public FlightDialogs {
public:
    GroundServicesEditor::Lamp groundAirLamp = GroundServicesEditor::kGrey;
    std::string groundAirText;
    Result RunGroundServices(GroundServicesData& r) override {
        GroundServicesEditor editor(GroundServicesLinks(r));
        editor.Open();
        editor.PressGroundAir();
        groundAirLamp = editor.LampOf(GroundServicesEditor::kGroundAirLamp);
        groundAirText = editor.Text(GroundServicesEditor::kGroundAirText);
        return kOk;
    }
};

class WarmStartEnginesTest : public HeadlessFlightTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFlight(&dialogs_)); }

    // The lines of the E/WD's left area, each in brackets.
    std::string EwdLines() const {
        const auto& area = *reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) +
                                                                 EwdLineArea::kWarningOffset);
        std::string s;
        for (const EcamLineRecord& line : area.lines)
            if (line.text[0]) s += " [" + std::string(line.text, strnlen(line.text, sizeof line.text)) + "]";
        return s;
    }
    // START and RUN, as a user starts: the engines stopped, the APU not running.
    void ReadyToStart() {
        ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
        Frames(600);  // past the reset's masters-ON request, the ground cart on line
        ASSERT_FALSE(B(engines_out::kEngine1Running) || B(engines_out::kEngine2Running)) << "the engines stopped";
        ASSERT_LT(D(apu_out::kSpeed), 1.0) << "the APU not running";
    }
    // Both master levers OFF, the mode selector to IGN/START, then each master
    // lever ON in turn, engine 2 first; true when both engines run.
    bool StartOnTheEngineStartPanel(double secondsEach) {
        EngineStartOutputs& panel = Linked<EngineStartOutputs>();
        panel.master[0] = panel.master[1] = 0;
        panel.crank = panel.norm = 0;
        panel.ignStart = 1;
        Frames(60);
        bool both = true;
        for (int engine : {1, 0}) {
            const std::size_t running = engine ? engines_out::kEngine2Running : engines_out::kEngine1Running;
            panel.master[engine] = 1;
            const bool started = FlyUntil(secondsEach, [&] { return B(running) != 0; });
            std::printf("ENGINE %d  %s, lever %.1f, N2 %.1f %%, duct %.0f kPa;%s\n", engine + 1,
                        started ? "running" : "NOT running", D(thrust_lever_fields::LeverValue(engine)),
                        engines_out::OutputArea(block_, engine)->n2,
                        D(engine_feed_fields::DuctPressure(engine)) / 1000.0, EwdLines().c_str());
            both = both && started;
        }
        return both;
    }

    // The APU keys of the overhead LIGHTS CNTL panel and the APU BLEED key, as
    // the link's records hold them: a latching key's byte is its state.
    std::uint8_t& ApuKey(std::size_t key) {
        return Linked<LightSwitchOutputs>().button[key - offsetof(LightSwitchOutputs, button)];
    }
    std::uint8_t& ApuBleedKey() { return Linked<fuelair_inputs::AirPanelSwitches>().apuBleed; }
    // A press of a latching key: in where it stood out, out where it stood in.
    void PressLatching(std::uint8_t& key) {
        key = key ? 0 : 1;
        Frames(30);
    }
    bool MasterFault() const { return B(apu_out::kLamps) != 0; }
    // The help page's presses from the state the START leaves: MASTER SW
    // twice (out, FAULT out; in again), then START; true once AVAIL.
    bool StartTheApuAsTheHelpSays() {
        PressLatching(ApuKey(apu_out::kPanelMasterSwitch));
        EXPECT_FALSE(MasterFault()) << "FAULT out with MASTER SW out";
        PressLatching(ApuKey(apu_out::kPanelMasterSwitch));
        EXPECT_EQ(ApuKey(apu_out::kPanelMasterSwitch), 1) << "MASTER SW in again";
        EXPECT_FALSE(MasterFault()) << "FAULT stays out with MASTER SW in again";
        const double pressed = Time();
        Press(ApuKey(apu_out::kPanelStart));
        const bool avail = FlyUntil(150.0, [&] { return B(apu_out::kPageAbove95) != 0; });
        std::printf("APU       AVAIL %.0f s after START\n", Time() - pressed);
        return avail;
    }

    GroundAirDialogs dialogs_;
};
}  // namespace

// Ground air attached in Ground lights its lamp, but no model takes air from
// it: the start on the engine start panel alone turns neither engine and ends
// in START FAULT, with no air in the ducts.
TEST_F(WarmStartEnginesTest, GroundAirGivesTheStartersNoAir) {
    ASSERT_NO_FATAL_FAILURE(ReadyToStart());
    dialog_->OnGroundServices();
    ASSERT_EQ(dialogs_.groundAirText, "Ground Air Attached");
    EXPECT_EQ(dialogs_.groundAirLamp, GroundServicesEditor::kGreen);
    const double ambient = D(engine_feed_fields::DuctPressure(0));
    EXPECT_FALSE(StartOnTheEngineStartPanel(90.0)) << "an engine started with no APU air";
    EXPECT_NE(EwdLines().find("START FAULT"), std::string::npos) << EwdLines();
    for (int engine : {0, 1})
        EXPECT_LT(D(engine_feed_fields::DuctPressure(engine)), ambient + 20000.0) << "air in duct " << engine + 1;
}

// The APU (MASTER SW, then START) and, once it runs, APU BLEED: the same
// start on the engine start panel runs both engines.
TEST_F(WarmStartEnginesTest, TheEnginesStartOnTheApuBleed) {
    ASSERT_NO_FATAL_FAILURE(ReadyToStart());
    const double ambient = D(engine_feed_fields::DuctPressure(0));
    LightSwitchOutputs& apuPanel = Linked<LightSwitchOutputs>();
    apuPanel.button[apu_out::kPanelMasterSwitch - offsetof(LightSwitchOutputs, button)] = 1;
    Frames(30);
    Press(apuPanel.button[apu_out::kPanelStart - offsetof(LightSwitchOutputs, button)]);
    ASSERT_TRUE(FlyUntil(150.0, [&] { return B(apu_out::kPageAbove95) != 0; })) << "the APU did not start";
    Linked<fuelair_inputs::AirPanelSwitches>().apuBleed = 1;
    ASSERT_TRUE(FlyUntil(30.0, [&] { return D(engine_feed_fields::DuctPressure(0)) > ambient + 50000.0; }))
        << "no APU air in the left duct";
    EXPECT_TRUE(StartOnTheEngineStartPanel(180.0)) << "the engines did not start on the APU air";
    EXPECT_EQ(EwdLines().find("START FAULT"), std::string::npos) << EwdLines();
}

namespace {
// The installation's own START, no situation loaded: the state a user meets.
class ApuKeysAfterStartTest : public WarmStartEnginesTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(ReadyToStart());
        // As the START leaves them: MASTER SW in with its FAULT lit (the
        // power-up's first step sees no bus powered, and the ECB latches a
        // protective shutdown on the ground), START out, APU BLEED in.
        EXPECT_EQ(ApuKey(apu_out::kPanelMasterSwitch), 1) << "MASTER SW in after START";
        EXPECT_TRUE(MasterFault()) << "MASTER SW FAULT lit after START";
        EXPECT_EQ(ApuKey(apu_out::kPanelStart), 0) << "START out";
        EXPECT_EQ(ApuBleedKey(), 1) << "APU BLEED in after START";
    }
};
}  // namespace

// The help page's presses from the state the START leaves start the APU, and
// with APU BLEED as it stands the start on the engine start panel runs both
// engines.
TEST_F(ApuKeysAfterStartTest, TheHelpPagesApuStartRunsBothEngines) {
    const double ambient = D(engine_feed_fields::DuctPressure(0));
    ASSERT_TRUE(StartTheApuAsTheHelpSays()) << "the APU did not start";
    EXPECT_FALSE(MasterFault());
    ASSERT_TRUE(FlyUntil(30.0, [&] { return D(engine_feed_fields::DuctPressure(0)) > ambient + 50000.0; }))
        << "no APU air in the left duct with APU BLEED as the START left it";
    EXPECT_TRUE(StartOnTheEngineStartPanel(180.0)) << "the engines did not start on the APU air";
    EXPECT_EQ(EwdLines().find("START FAULT"), std::string::npos) << EwdLines();
}

// MASTER SW pressed once, then START, takes the APU's master off: START then
// does nothing.
TEST_F(ApuKeysAfterStartTest, MasterSwOnceThenStartLeavesTheApuStopped) {
    PressLatching(ApuKey(apu_out::kPanelMasterSwitch));
    EXPECT_FALSE(MasterFault()) << "FAULT out with MASTER SW out";
    Press(ApuKey(apu_out::kPanelStart));
    FlyUntil(20.0, [] { return false; });
    EXPECT_LT(D(apu_out::kSpeed), 1.0) << "START with MASTER SW out turned the APU";
}

// After ENG START FAULT the FADEC's start abort holds until the FADEC powers
// down, 300 s (engine 2: 302 s) after the last IGN/START or CRANK selection:
// the APU's air then, the masters OFF and ON again at once give no light-up;
// the help page's retry (masters OFF, the mode selector to NORM, five minutes,
// then the start again) runs both engines.
TEST_F(WarmStartEnginesTest, AfterAStartFaultTheRetryWaitsForTheFadecToPowerDown) {
    ASSERT_NO_FATAL_FAILURE(ReadyToStart());
    ASSERT_FALSE(StartOnTheEngineStartPanel(90.0)) << "an engine started with no APU air";
    ASSERT_NE(EwdLines().find("START FAULT"), std::string::npos) << EwdLines();
    ASSERT_TRUE(StartTheApuAsTheHelpSays()) << "the APU did not start";
    const double ambient = D(engine_feed_fields::DuctPressure(0));
    ASSERT_TRUE(FlyUntil(30.0, [&] { return D(engine_feed_fields::DuctPressure(0)) > ambient + 50000.0; }))
        << "no APU air in the left duct";
    EXPECT_FALSE(StartOnTheEngineStartPanel(60.0)) << "a start within the FADEC's abort latched";
    // The help's retry.
    EngineStartOutputs& panel = Linked<EngineStartOutputs>();
    panel.master[0] = panel.master[1] = 0;
    panel.ignStart = panel.crank = 0;
    panel.norm = 1;
    FlyUntil(5.0 * 60.0 + 10.0, [] { return false; });  // the FADECs power down after 300 and 302 s
    EXPECT_TRUE(StartOnTheEngineStartPanel(180.0)) << "the retry after five minutes at NORM";
    EXPECT_EQ(EwdLines().find("START FAULT"), std::string::npos) << EwdLines();
}
