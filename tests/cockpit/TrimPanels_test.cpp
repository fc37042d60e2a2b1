// The pitch-trim wheel and rudder trim panels on a real generic block: the
// wheels and the keyboard's trim against the bytes the THS actuator reads,
// the readout and the indicators from the trim it writes, the rudder trim
// switch's spring and its readout text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "BlockField.h"
#include "CStabPanel.h"
#include "CZ26_RudderTrim.h"
#include "CockpitRig.h"

namespace {
using cockpit_rig::MouseAt;

class TrimPanelsTest : public cockpit_rig::CockpitTest {
protected:
    void SetTrim(double trim) { SetField<double>(block_, StabTrimPositionArea::kOffset, trim); }
    std::uint8_t& B(std::size_t offset) { return static_cast<std::uint8_t*>(block_)[offset]; }
    float F(std::size_t offset) { return GetField<float>(block_, offset); }
};
constexpr int kStabX = 1080, kStabY = 2860;
}  // namespace

TEST_F(TrimPanelsTest, PitchTrimReadoutAndIndicatorsFollowTheTrim) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Readout {
        double trim;
        const char* text;
    } readouts[] = {{-2.5, " 2.50 U"}, {0.0, " 0.00 d"}, {3.25, " 3.25 d"}, {nan, " 0.00 d"}, {1e300, "99.99 d"}};
    for (const Readout& r : readouts) {
        char text[8];
        CStabPanel::FormatTrim(r.trim, text);
        EXPECT_STREQ(text, r.text) << r.trim;
    }
    CStabPanel wide;
    ASSERT_TRUE(wide.Initialise(Folder(), kStabY, kStabX)) << wide.GetErrorText();
    ASSERT_EQ(wide.GetWheelHeight(), 300);
    CStabPanel narrow;
    narrow.SetAircraftFit(12);
    ASSERT_TRUE(narrow.Initialise(Folder(), kStabY, kStabX)) << narrow.GetErrorText();
    struct Indicator {
        CStabPanel* panel;
        double trim;
        int height;
    } indicators[] = {{&wide, 0.0, 15},   {&wide, -6.0, 210},   {&wide, -3.0, 150}, {&wide, 6.0, 15},
                      {&wide, nan, 15},   {&wide, -1e300, 210}, {&narrow, 4.0, 29}, {&narrow, -5.0, 340},
                      {&narrow, -9.0, 340}, {&narrow, 0.0, 190}};
    for (const Indicator& i : indicators)
        EXPECT_EQ(i.panel->IndicatorHeight(i.trim), i.height) << (i.panel == &wide ? "wide " : "narrow ") << i.trim;
    // Drawn: the readout from the THS position, a double.
    SetTrim(-2.5);
    draw::Picture canvas(kStabX + 431, kStabY + 513);
    canvas.Fill(draw::Rgb(96, 106, 118));
    draw::Canvas dc(&canvas);
    wide.Process(MouseAt(0, 0, 0));
    wide.Draw(&dc);
    EXPECT_STREQ(wide.GetReadoutText(), " 2.50 U");
    draw::Picture out(431, 513);
    draw::Canvas(&out).BitBlt(0, 0, 431, 513, canvas, kStabX, kStabY);
    cockpit_rig::SavePicture(out, "pedestal-pitch-trim-panel.png");
}

TEST_F(TrimPanelsTest, PitchTrimWheelsDoubleClicksAndTheKeyboard) {
    CStabPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kStabY, kStabX)) << panel.GetErrorText();
    SetTrim(1.0);
    // The upper third of the left wheel held: nose down 0.01 per pass.
    const int wx = kStabX + 45 + 30, top = kStabY + 74 + 40;
    panel.Process(MouseAt(wx, top, 1));
    EXPECT_EQ(B(97811), 1);
    EXPECT_FLOAT_EQ(F(97812), 1.01f);
    EXPECT_FLOAT_EQ(F(97816), 1.0f);
    panel.Process(MouseAt(wx, top, 0));
    EXPECT_EQ(B(97811), 0) << "the switch off at the release";
    panel.Process(MouseAt(wx, top, 0));
    EXPECT_FLOAT_EQ(F(97816), 0.0f) << "the wheel back at rest a pass later";
    // The lower third of the right wheel: nose up.
    panel.Process(MouseAt(kStabX + 325 + 30, kStabY + 75 + 350, 1));
    EXPECT_FLOAT_EQ(F(97812), 0.99f);
    EXPECT_FLOAT_EQ(F(97816), -1.0f);
    panel.Process(MouseAt(0, 0, 0));
    // A double click on a scale: its top is full nose up, its bottom none.
    panel.Process(MouseAt(kStabX + 40 + 18, kStabY + 166 + 1, 5));
    EXPECT_NEAR(F(97812), -6.0f + 6.0f / 300, 1e-4);
    EXPECT_EQ(B(97811), 1);
    panel.Process(MouseAt(kStabX + 392 + 18, kStabY + 166 + 299, 5));
    EXPECT_NEAR(F(97812), -6.0f / 300, 1e-4);
    // The keyboard's trim, from the trim of the last pass.
    panel.Process(MouseAt(0, 0, 0));
    panel.MoveStabWheel(-1.0);
    EXPECT_FLOAT_EQ(F(97812), 0.99f);
    EXPECT_FLOAT_EQ(F(97816), -1.0f);
    EXPECT_EQ(B(97811), 1);
    panel.StopStabWheel();
    EXPECT_EQ(B(97811), 0);
    EXPECT_FLOAT_EQ(F(97816), 0.0f);
    panel.MoveStabWheel(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isfinite(F(97812)));
    // The narrow body commands a direction only, and takes no double click.
    CStabPanel narrow;
    narrow.SetAircraftFit(11);
    ASSERT_TRUE(narrow.Initialise(Folder(), kStabY, kStabX));
    narrow.Process(MouseAt(wx, kStabY + 74 + 40, 1));
    EXPECT_FLOAT_EQ(F(170068), 1.0f);
    narrow.Process(MouseAt(kStabX + 112 + 18, kStabY + 75 + 10, 5));
    EXPECT_EQ(B(170067), 0);
}

TEST_F(TrimPanelsTest, RudderTrimSpringsBackAndShowsItsText) {
    constexpr int kX = 1133, kY = 3840;
    CZ26_RudderTrim panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    auto* out = PanelAreaAt<RudderTrimOutputs>(block_, RudderTrimOutputs::kOffset);
    auto* in = PanelAreaAt<RudderTrimInputs>(block_, RudderTrimInputs::kOffset);
    // Held on the turned-left zone (the knob's top-left cell) for 30 passes.
    for (int i = 0; i < 30; ++i) {
        panel.Process(MouseAt(kX + 155 + 5, kY + 30 + 5, 1));
        ASSERT_EQ(out->left, 1) << i;
    }
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->left, 1) << "still turned at the first pass after the release";
    panel.Process(MouseAt(0, 0, 0));
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->left, 0);
    EXPECT_EQ(out->upright, 1) << "upright at the second pass after the release";
    // A zone without a position (90 degrees) changes nothing.
    panel.Process(MouseAt(kX + 155 + 38, kY + 30 + 22, 1));
    EXPECT_EQ(out->upright, 1);
    panel.Process(MouseAt(0, 0, 0));
    // RESET while held.
    panel.Process(MouseAt(kX + 245 + 16, kY + 40 + 16, 1));
    EXPECT_EQ(out->reset, 1);
    panel.Process(MouseAt(0, 0, 0));
    // The text within its six bytes, five shown; the test shows every segment.
    struct Case {
        const char* bytes;  // six bytes, maybe no terminator
        const char* shown;
    } cases[] = {{"L 2.5\0", "L 2.5"}, {"R12.3456", "R12.3"}, {"0.0\0\0\0", "0.0"}};
    for (const Case& c : cases) {
        std::memcpy(in->text, c.bytes, RudderTrimInputs::kTextSize);
        char text[6];
        panel.GetText(text);
        EXPECT_STREQ(text, c.shown);
    }
    in->test = 1;
    char text[6];
    panel.GetText(text);
    EXPECT_STREQ(text, "+88.8");
    draw::Picture canvas(kX + 313, kY + 80);
    canvas.Fill(draw::Rgb(96, 106, 118));
    draw::Canvas dc(&canvas);
    panel.Draw(&dc);
    draw::Picture picture(313, 80);
    draw::Canvas(&picture).BitBlt(0, 0, 313, 80, canvas, kX, kY);
    cockpit_rig::SavePicture(picture, "pedestal-rudder-trim-panel.png");
    CZ26_RudderTrim wrong;
    wrong.SetAircraftFit(6);
    EXPECT_FALSE(wrong.Initialise(Folder(), kY, kX));
    EXPECT_STREQ(wrong.GetErrorText(), "CZ26_RudderTrim::Initialise --> Incorrect aircraft fit");
}
