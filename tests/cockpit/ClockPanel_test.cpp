// The clock group on a real generic block: the elapsed-time selector's spring,
// the codes of the clock selectors, the TRUE key's own lamp, the cage, the
// readouts' texts within their fields and external mode.
#include <gtest/gtest.h>

#include <cstring>

#include "CZ26_Clock.h"
#include "CockpitRig.h"

namespace {
using cockpit_rig::MouseAt;
constexpr int kX = 813, kY = 1794;

class ClockPanelTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        cockpit_rig::CockpitTest::SetUp();
        ASSERT_TRUE(clock_.Initialise(Folder(), kY, kX)) << clock_.GetErrorText();
        out_ = PanelAreaAt<ClockPanelOutputs>(block_, ClockPanelOutputs::kOffset);
        in_ = PanelAreaAt<ClockPanelInputs>(block_, ClockPanelInputs::kOffset);
    }
    void Pass(int px, int py, int type) { clock_.Process(MouseAt(kX + px, kY + py, type)); }

    CZ26_Clock clock_;
    ClockPanelOutputs* out_ = nullptr;
    ClockPanelInputs* in_ = nullptr;
};
}  // namespace

TEST_F(ClockPanelTest, ElapsedTimeSelectorSpringsBackFromResetAndCodesItsPositions) {
    // The down zone of the elapsed-time selector (248, 557) held: RST.
    for (int i = 0; i < 10; ++i) {
        Pass(248 + 18, 557 + 20, 1);
        ASSERT_EQ(out_->elapsedTime, CZ26_Clock::kReset) << i;
    }
    for (int i = 1; i <= 5; ++i) {
        Pass(0, 0, 0);
        EXPECT_EQ(out_->elapsedTime, i < 5 ? CZ26_Clock::kReset : CZ26_Clock::kStop) << i;
    }
    // The UTC selector (248, 517) up: RUN; a point in no zone leaves it.
    Pass(248 + 5, 517 - 5, 1);
    Pass(0, 0, 0);
    EXPECT_EQ(out_->utc, CZ26_Clock::kRun);
    Pass(248 + 40, 517 + 40, 1);
    EXPECT_EQ(out_->utc, CZ26_Clock::kRun);
    Pass(0, 0, 0);
    // The reset stops the elapsed time; a loaded situation runs it.
    clock_.SetElapsedTimeRun();
    EXPECT_EQ(out_->elapsedTime, CZ26_Clock::kRun);
    in_->resetRequest = 1;
    Pass(0, 0, 0);
    EXPECT_EQ(out_->elapsedTime, CZ26_Clock::kStop);
    EXPECT_EQ(out_->cage, 1);
    in_->resetRequest = 0;
    // External: codes place the selectors, bytes that are no code leave them.
    out_->external = 1;
    out_->utc = 4;
    out_->elapsedTime = 7;
    Pass(0, 0, 0);
    EXPECT_EQ(clock_.GetSelector(1).GetRawPosition(), SwitchClass::kDown);
    EXPECT_EQ(clock_.GetSelector(0).GetRawPosition(), SwitchClass::kCentre);
}

TEST_F(ClockPanelTest, TrueKeyCageAndReadoutTexts) {
    // TRUE (39, 399): the panel keeps its state in the input byte and lights its lower lamp from it.
    Pass(39 + 16, 399 + 16, 1);
    Pass(39 + 16, 399 + 16, 0);
    EXPECT_EQ(in_->trueState, 1);
    EXPECT_EQ(out_->trueReference, 1);
    // A wheel notch towards the user over the cage knob (226, 171): one pass of the cage request.
    Pass(226 + 10, 171 + 20, 3);
    EXPECT_EQ(out_->cage, 1);
    Pass(226 + 10, 171 + 20, 3);
    EXPECT_EQ(out_->cage, 0);
    Pass(0, 0, 0);
    EXPECT_EQ(out_->baro, 1013);
    // The main text within its eight bytes, cells 0 to 3 drawn as a text; blanks clear it.
    struct Case {
        const char bytes[8];
        const char* text;
        bool blank;
    } cases[] = {{{'1', '2', '3', '4', '5', '6', '7', '8'}, "1234", false},
                 {{' ', ' ', '3', '4', '5', '6', 0, 0}, "  34", true},
                 {{'0', '9', 0, 0, 0, 0, 0, 0}, "09", false}};
    for (const Case& c : cases) {
        char text[8];
        bool blank = false;
        CZ26_Clock::MainText(c.bytes, text, blank);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(blank, c.blank);
    }
    // Unterminated texts in every readout stay in their fields.
    std::memset(in_->main, '8', sizeof in_->main);
    std::memset(in_->upper, '1', sizeof in_->upper);
    std::memset(in_->lower, '2', sizeof in_->lower);
    std::memset(in_->ddrmi, '3', sizeof in_->ddrmi);
    draw::Picture canvas(kX + 270, kY + 600);
    canvas.Fill(draw::Rgb(96, 106, 118));
    draw::Canvas dc(&canvas);
    clock_.Draw(&dc);
    draw::Picture out(270, 600);
    draw::Canvas(&out).BitBlt(0, 0, 270, 600, canvas, kX, kY);
    cockpit_rig::SavePicture(out, "main-panel-clock.png");
    CZ26_Clock wrong;
    wrong.SetAircraftFit(6);
    EXPECT_FALSE(wrong.Initialise(Folder(), kY, kX));
    EXPECT_STREQ(wrong.GetErrorText(), "CZ26_Clock::Initialise --> Incorrect aircraft fit");
}
