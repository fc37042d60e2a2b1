// The engine start after a START that is not cold and dark, in the headless
// main dialog with the sample loaded, faster than real time, on the panels as
// an outside cockpit interface works them: the engine start panel alone gives
// the starters no air (the APU is not running, ground air feeds no model), and
// with the APU and APU BLEED the same start runs both engines, as the help
// page says.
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
