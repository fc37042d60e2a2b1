// The ATC/TCAS panel on a real generic block at its slot of the pedestal:
// the squawk keys and the code window, the selectors and their labels, the
// lights, power and the lamp test, the fits, the defaults and the external
// mode, with pictures of it powered, under the lamp test and unpowered.
#include <gtest/gtest.h>

#include <string>

#include "CockpitRig.h"
#include "TcasPanel.h"

namespace {
using cockpit_rig::MouseAt;

constexpr int kX = 1530, kY = 3465, kWidth = 310, kHeight = 130;
// Where each key is clicked: its place on the panel plus half its size.
constexpr int kKeyPlace[TcasPanel::kKeyCount][2] = {{86, 30}, {116, 30}, {146, 30}, {86, 64}, {116, 64},
                                                    {146, 64}, {86, 95}, {116, 95}, {146, 95}};
enum Key { k1, k2, k3, k4, k5, k6, k7, k0, kClr };

class TcasPanelTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        cockpit_rig::CockpitTest::SetUp();
        panel_.SetAircraftFit(9);
        ASSERT_TRUE(panel_.Initialise(Folder(), kY, kX)) << panel_.GetErrorText();
        ASSERT_TRUE(panel_.IsBound());
        lamps()->powered = 1;
        canvas_.Fill(draw::Rgb(96, 106, 118));
    }
    TcasPanelOutputs* out() { return panel_.GetPanelBlock(); }
    TcasPanelInputs* lamps() { return panel_.GetLampBlock(); }
    void Pass(int x, int y, int type) { panel_.Process(MouseAt(x, y, type)); }
    void Press(Key k) {
        const int x = kX + kKeyPlace[k][0] + 13, y = kY + kKeyPlace[k][1] + 13;
        Pass(x, y, 1);
        Pass(x, y, 0);
    }
    // The panel drawn into the cockpit picture and copied out of it.
    draw::Picture Snap() {
        panel_.Process(MouseAt(0, 0, 0));
        draw::Canvas dc(&canvas_);
        panel_.Draw(&dc);
        draw::Picture out(kWidth, kHeight);
        draw::Canvas(&out).BitBlt(0, 0, kWidth, kHeight, canvas_, kX, kY);
        return out;
    }

    TcasPanel panel_;
    draw::Picture canvas_{kX + kWidth + 10, kY + kHeight + 10};
};
}  // namespace

TEST_F(TcasPanelTest, KeysEnterTheSquawkCodeFromTheLeft) {
    EXPECT_STREQ(panel_.GetSquawkText(), "2000");
    Press(k7);
    EXPECT_STREQ(panel_.GetSquawkText(), "7000");
    EXPECT_EQ(GetField<std::int32_t>(block_, 98204), 7000);
    Press(kClr);
    EXPECT_STREQ(panel_.GetSquawkText(), "    ");
    EXPECT_EQ(out()->squawk, 0);
    Press(k1);
    Press(k2);
    EXPECT_STREQ(panel_.GetSquawkText(), "12  ");
    EXPECT_EQ(out()->squawk, 12);
    for (Key k : {k3, k4, k5}) Press(k);
    EXPECT_STREQ(panel_.GetSquawkText(), "1234") << "a fifth digit is ignored";
    EXPECT_EQ(out()->squawk, 1234);
    // A held key acts once; pressed again after its release it acts again.
    Press(kClr);
    const int x = kX + kKeyPlace[k6][0] + 13, y = kY + kKeyPlace[k6][1] + 13;
    for (int pass = 0; pass < 10; ++pass) Pass(x, y, 1);
    EXPECT_STREQ(panel_.GetSquawkText(), "6   ");
    Pass(x, y, 0);
    Press(k6);
    Press(k0);
    EXPECT_STREQ(panel_.GetSquawkText(), "660 ");
    EXPECT_EQ(out()->squawk, 660);
}

// Without power the keys enter nothing, even held; the next press after the
// power returns counts as new.
TEST_F(TcasPanelTest, AnUnpoweredPanelTakesNoKey) {
    lamps()->powered = 0;
    const int x = kX + kKeyPlace[k4][0] + 13, y = kY + kKeyPlace[k4][1] + 13;
    for (int pass = 0; pass < 6; ++pass) Pass(x, y, 1);
    EXPECT_STREQ(panel_.GetSquawkText(), "2000");
    lamps()->powered = 1;
    Pass(x, y, 1);
    EXPECT_STREQ(panel_.GetSquawkText(), "4000") << "the key held through the power's return acts once";
    Pass(x, y, 1);
    EXPECT_STREQ(panel_.GetSquawkText(), "4000");
}

TEST_F(TcasPanelTest, SelectorsAndTheirLabelsWriteTheirWords) {
    // The start positions, then the label zones relative to each knob.
    Pass(0, 0, 0);
    EXPECT_EQ(out()->knob[0], 7);
    EXPECT_EQ(out()->knob[1], 7);
    EXPECT_EQ(out()->knob[2], 2);
    EXPECT_EQ(out()->knob[3], 0);
    struct Case {
        int knob, dx, dy, position;
    } cases[] = {
        {0, 25, -5, 1}, {0, 0, -5, 7},  {1, 30, 2, 1},  {1, -5, 0, 7},
        {2, 40, 0, 1},  {2, 50, 15, 2}, {2, 60, 27, 3},
    };
    constexpr int kKnobPlace[3][2] = {{18, 20}, {18, 62}, {18, 98}};
    for (const Case& c : cases) {
        const int x = kX + kKnobPlace[c.knob][0] + c.dx, y = kY + kKnobPlace[c.knob][1] + c.dy;
        Pass(x, y, 1);
        Pass(x, y, 0);
        EXPECT_EQ(out()->knob[c.knob], c.position) << "knob " << c.knob << " at " << c.dx << ", " << c.dy;
    }
    // The mode selector's own positions: its top-right cell is position 1 (TCAS mode word 1).
    Pass(kX + 215 + 25, kY + 62 + 5, 1);
    EXPECT_EQ(out()->knob[3], 1);
    Pass(kX + 215 + 15, kY + 62 + 26, 1);
    EXPECT_EQ(out()->knob[3], 4);
    // The reset's defaults request: transponder 1, TA/RA.
    out()->knob[0] = 7;
    lamps()->defaults = 1;
    Pass(0, 0, 0);
    lamps()->defaults = 0;
    EXPECT_EQ(out()->knob[0], 1);
    EXPECT_EQ(out()->knob[3], 4);
}

TEST_F(TcasPanelTest, PicturesPoweredUnderTheLampTestAndUnpowered) {
    lamps()->systemLight = 1;
    const draw::Picture powered = Snap();
    EXPECT_STREQ(panel_.GetWindowText(), "2000");
    EXPECT_TRUE(panel_.GetLight(TcasPanel::kSystemLight).IsLit());
    lamps()->lampTest = 1;
    const draw::Picture test = Snap();
    EXPECT_STREQ(panel_.GetWindowText(), "8888");
    EXPECT_STREQ(panel_.GetSquawkText(), "2000") << "the code stays";
    EXPECT_TRUE(panel_.GetLight(TcasPanel::kFailLight).IsLit());
    lamps()->lampTest = 0;
    lamps()->powered = 0;
    const draw::Picture unpowered = Snap();
    EXPECT_STREQ(panel_.GetWindowText(), "    ");
    // The window's pixels differ between the three; the off light takes the system light's place.
    const int wx = 220, wy = 18, ww = 52, wh = 22;
    EXPECT_GT(cockpit_rig::DifferingPixels(powered, wx, wy, test, wx, wy, ww, wh), 0);
    EXPECT_GT(cockpit_rig::DifferingPixels(powered, wx, wy, unpowered, wx, wy, ww, wh), 0);
    EXPECT_GT(cockpit_rig::DifferingPixels(powered, 190, 14, unpowered, 190, 14, 26, 14), 0);
    cockpit_rig::SavePicture(powered, "tcas-panel-powered.png");
    cockpit_rig::SavePicture(test, "tcas-panel-lamp-test.png");
    cockpit_rig::SavePicture(unpowered, "tcas-panel-unpowered.png");
}

TEST_F(TcasPanelTest, FitsBindTheirBlocksAndAnExternalCockpitDrivesThePanel) {
    struct Case {
        int fit;
        std::size_t panel;  // 0: unbound
    } cases[] = {{7, 98200}, {8, 98200}, {9, 98200}, {10, 170456}, {13, 170456}, {5, 0}, {6, 0}, {14, 0}};
    for (const Case& c : cases) {
        TcasPanel p;
        p.SetAircraftFit(c.fit);
        ASSERT_TRUE(p.Initialise(Folder(), kY, kX));
        EXPECT_EQ(p.IsBound(), c.panel != 0) << c.fit;
        if (c.panel) {
            EXPECT_EQ(reinterpret_cast<unsigned char*>(p.GetPanelBlock()) - Bytes(), static_cast<long>(c.panel));
            continue;
        }
        // Unbound: it neither processes nor draws.
        p.Process(MouseAt(kX + kKeyPlace[k7][0] + 13, kY + kKeyPlace[k7][1] + 13, 1));
        EXPECT_STREQ(p.GetSquawkText(), "2000") << c.fit;
        draw::Picture blank(kX + kWidth, kY + kHeight);
        blank.Fill(0);
        draw::Canvas dc(&blank);
        p.Draw(&dc);
        EXPECT_EQ(cockpit_rig::DifferingPixels(blank, kX, kY, blank, 0, 0, 1, 1), 0);
        int ink = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) ink += blank.GetPixel(kX + x, kY + y) != 0;
        EXPECT_EQ(ink, 0) << c.fit;
    }
    BasePanel::SetSharedMemory(nullptr);
    TcasPanel without;
    without.SetAircraftFit(9);
    EXPECT_FALSE(without.IsBound());
    EXPECT_STREQ(without.GetErrorText(), "TcasPanel::Initialise --> SharedMemory ptr not set");
    BasePanel::SetSharedMemory(block_);

    // External: clicks do nothing, the controls follow the block; words that are no position are left.
    out()->external = 1;
    out()->knob[2] = 3;
    out()->knob[3] = 99;
    out()->squawk = 4321;
    Press(k7);
    EXPECT_EQ(panel_.GetKnob(2).GetPosition(), 3);
    EXPECT_EQ(panel_.GetKnob(3).GetPosition(), 0);
    EXPECT_STREQ(panel_.GetSquawkText(), "4321");
    out()->squawk = -7;
    Pass(0, 0, 0);
    EXPECT_STREQ(panel_.GetSquawkText(), "4321") << "a word that is no code";
}
