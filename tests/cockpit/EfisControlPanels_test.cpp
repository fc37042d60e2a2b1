// The EFIS control panels on a real generic block: the ND keys, selectors and
// bearing switches against their bytes, the barometric reference in hPa and
// inHg with STD, its window and unit lights, external mode and the sides.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CNavPanel.h"
#include "CockpitRig.h"
#include "PanelArea.h"

namespace {
using cockpit_rig::MouseAt;

constexpr struct {
    int x, y;
} kSide[2] = {{641, 1594}, {1536, 1594}};

class EfisControlPanelsTest : public cockpit_rig::CockpitTest {
protected:
    void Start(int side) {
        ASSERT_TRUE(panel_.Initialise(Folder(), kSide[side].y, kSide[side].x, side)) << panel_.GetErrorText();
        x_ = kSide[side].x;
        y_ = kSide[side].y;
        out_ = PanelAreaAt<NavPanelOutputs>(block_, NavPanelOutputs::kOffset + 36 * side);
        in_ = PanelAreaAt<NavPanelInputs>(block_, NavPanelInputs::kOffset + 22 * side);
        in_->displayPower[side] = 1;
        in_->unitLightPower = 1;
        panel_.Process(MouseAt(0, 0, 0));
    }
    void Pass(int px, int py, int type) { panel_.Process(MouseAt(x_ + px, y_ + py, type)); }
    std::string Window() {
        char text[6];
        panel_.FormatWindow(text);
        return text;
    }
    draw::Picture Snap() {
        draw::Picture canvas(x_ + 330, y_ + 203);
        canvas.Fill(draw::Rgb(96, 106, 118));
        draw::Canvas dc(&canvas);
        panel_.Draw(&dc);
        draw::Picture out(330, 203);
        draw::Canvas(&out).BitBlt(0, 0, 330, 203, canvas, x_, y_);
        return out;
    }

    CNavPanel panel_;
    NavPanelOutputs* out_ = nullptr;
    NavPanelInputs* in_ = nullptr;
    int x_ = 0, y_ = 0;
};
}  // namespace

TEST_F(EfisControlPanelsTest, BaroTurnsPullsToStdAndChangesUnit) {
    Start(0);
    EXPECT_TRUE(panel_.IsStd());
    EXPECT_EQ(Window(), " Std");
    EXPECT_FLOAT_EQ(out_->baroSetting, 1013.25f);
    const draw::Picture std = Snap();
    // Held on the knob's right half: one step, a pause of four passes, then one per pass.
    const int kx = 16 + 33, ky = 85 + 22;
    for (int i = 0; i < 9; ++i) Pass(kx, ky, 1);
    Pass(kx, ky, 0);
    EXPECT_EQ(panel_.GetHpa(), 1013 + 1 + 4);
    EXPECT_FALSE(panel_.IsStd());
    for (int i = 0; i < 6; ++i) Pass(kx, ky, 1);
    Pass(kx, ky, 0);
    ASSERT_EQ(panel_.GetHpa(), 1020);
    EXPECT_EQ(Window(), "1020");
    EXPECT_FLOAT_EQ(out_->baroSetting, 1020.0f);
    const draw::Picture hpa = Snap();
    // Pulled (the wheel towards the user): STD, the inHg knob at 29.91.
    Pass(kx, ky, 3);
    Pass(kx, ky, 0);
    EXPECT_TRUE(panel_.IsStd());
    EXPECT_EQ(Window(), " Std");
    EXPECT_FLOAT_EQ(out_->baroSetting, 1013.25f);
    EXPECT_EQ(panel_.GetInHgKnob().GetValue(), 2991);
    // A right click on the knob: inHg; 30.00 inHg is 1015 hPa.
    Pass(kx, ky, 2);
    EXPECT_TRUE(panel_.IsInHg());
    Pass(kx, ky, 2);
    EXPECT_TRUE(panel_.IsInHg()) << "once per press";
    Pass(kx, ky, 0);
    EXPECT_EQ(out_->inHg, 1);
    panel_.GetInHgKnob().SetValue(3000);
    Pass(0, 0, 0);
    EXPECT_EQ(panel_.GetHpa(), 1015);
    EXPECT_EQ(Window(), "3000");
    EXPECT_FLOAT_EQ(out_->baroSetting, 3000.0f);
    Snap();
    Pass(0, 0, 0);
    EXPECT_TRUE(panel_.GetUnitLight(1).IsLit()) << "the inHg light with inHg shown";
    // The lamp test and no power.
    in_->lamps[CNavPanel::kLampTest] = 1;
    EXPECT_EQ(Window(), "88888");
    in_->displayPower[0] = 0;
    EXPECT_EQ(Window(), "     ");
    in_->displayPower[0] = 1;
    in_->lamps[CNavPanel::kLampTest] = 0;
    draw::Picture both(330, 203 * 2 + 4);
    draw::Canvas dc(&both);
    dc.BitBlt(0, 0, 330, 203, std, 0, 0);
    dc.BitBlt(0, 207, 330, 203, hpa, 0, 0);
    cockpit_rig::SavePicture(both, "efis-control-panel.png");
    EXPECT_GT(cockpit_rig::DifferingPixels(std, 16, 47, hpa, 16, 47, 52, 22), 0) << "the window redrawn";
}

TEST_F(EfisControlPanelsTest, KeysSelectorsSwitchesExternalModeAndSides) {
    Start(1);
    // FD (283, 150) in while held; the keyboard's FD toggles it.
    Pass(283 + 20, 150 + 14, 1);
    EXPECT_EQ(out_->button[CNavPanel::kFd], 1);
    Pass(283 + 20, 150 + 14, 0);
    EXPECT_EQ(out_->button[CNavPanel::kFd], 0);
    panel_.ToggleNavPanelButton();
    EXPECT_EQ(out_->button[CNavPanel::kFd], 1);
    // The range selector (10, 65) to its top-right cell; the mode selector (115, 65) to its left.
    Pass(10 + 50, 65 + 10, 1);
    Pass(0, 0, 0);
    EXPECT_EQ(out_->range, 1);
    Pass(115 + 30, 65 + 50, 1);
    Pass(0, 0, 0);
    EXPECT_EQ(out_->mode, 0) << "no position at 180";
    Pass(115 + 10, 65 + 30, 1);
    Pass(0, 0, 0);
    EXPECT_EQ(out_->mode, 6);
    Pass(115 + 10, 65 + 10, 1);
    Pass(0, 0, 0);
    EXPECT_EQ(out_->mode, 7);
    // Switch 1 (17, 150) to ADF on its left third; the reset puts both at VOR.
    Pass(17 + 5, 150 + 15, 1);
    Pass(0, 0, 0);
    EXPECT_EQ(out_->pointer[0][0], 1);
    panel_.SetDefaultState();
    Pass(0, 0, 0);
    EXPECT_EQ(out_->pointer[0][1], 1);
    EXPECT_EQ(out_->pointer[1][1], 1);
    // External: the selectors and switches from the area, the window from its five bytes.
    out_->external = 1;
    out_->range = 6;
    out_->mode = 3;
    std::memcpy(out_->text, "12345", 5);
    Pass(0, 0, 0);
    draw::Picture canvas(x_ + 330, y_ + 203);
    draw::Canvas dc(&canvas);
    panel_.Draw(&dc);
    // Sides other than the two are refused, as are fits without areas.
    CNavPanel wrongSide;
    EXPECT_FALSE(wrongSide.Initialise(Folder(), 1594, 641, 2));
    EXPECT_STREQ(wrongSide.GetErrorText(), "CNavPanel::Initialise --> Invalid Side given");
    CNavPanel wrongFit;
    wrongFit.SetAircraftFit(6);
    EXPECT_FALSE(wrongFit.Initialise(Folder(), 1594, 641, 0));
    EXPECT_STREQ(wrongFit.GetErrorText(), "CNavPanel::Initialise --> Incorrect aircraft fit");
}
