// The radio management panels on a real generic block: the standby channels
// under the knob, the transfer to the communications model, back-up
// navigation under its guard, the two windows, and a picture of each state.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CZ26_Rmp.h"
#include "CockpitRig.h"
#include "RmpChannel.h"

namespace {
using cockpit_rig::MouseAt;

// Left and top of each panel's slot, indexed by RMP number; the last entry is the overhead one.
constexpr struct {
    int x, y;
} kRmp[3] = {{765, 3075}, {1533, 3075}, {1564, 85}};

// Drives one RMP through its keys, knob and guard. out_ and in_ point straight into the shared
// block and are null until Start has succeeded, so tests call Start before using them.
class RadioPanelsTest : public cockpit_rig::CockpitTest {
protected:
    // Number and fit must be set before Initialise, which checks the fit. Power is switched on
    // afterwards because an unpowered RMP shows blank windows, and one idle pass lets the panel
    // take up its inputs.
    void Start(int n, int fit = 9) {
        rmp_.SetRmpNumber(n);
        rmp_.SetAircraftFit(fit);
        x_ = kRmp[n].x;
        y_ = kRmp[n].y;
        ASSERT_TRUE(rmp_.Initialise(Folder(), y_, x_)) << rmp_.GetErrorText();
        out_ = PanelAreaAt<RmpOutputs>(block_, RmpOutputs::kOffsets[n]);
        in_ = PanelAreaAt<RmpInputs>(block_, RmpInputs::kOffsets[n]);
        in_->powered = 1;
        rmp_.Process(MouseAt(0, 0, 0));
    }
    // A key's or control's point on the panel.
    void Click(int px, int py, int type = 1) {
        rmp_.Process(MouseAt(x_ + px, y_ + py, type));
        rmp_.Process(MouseAt(x_ + px, y_ + py, 0));
    }
    // The tables hold each key's top left corner by key index, and the added 17 and 11 move the
    // point inside the key. Key 0 at (20, 60) is clicked at (37, 71).
    void ClickKey(int key) {
        static constexpr int kKeyX[14] = {20, 60, 102, 20, 57, 140, 105, 25, 65, 105, 140, 178, 215, 139};
        static constexpr int kKeyY[14] = {60, 60, 60, 84, 84, 84, 84, 125, 125, 125, 125, 125, 125, 18};
        Click(kKeyX[key] + 17, kKeyY[key] + 11);
    }
    // The guard answers to a right click. The idle pass first makes sure the press counts as a new
    // one.
    void OpenGuard() {
        rmp_.Process(MouseAt(x_ + 40, y_ + 115, 0));
        rmp_.Process(MouseAt(x_ + 40, y_ + 115, 2));
        rmp_.Process(MouseAt(x_ + 40, y_ + 115, 0));
    }
    // FormatWindows fills both windows at once, so the other buffer is needed even when unused.
    // Eight characters hold the seven cells and the terminator.
    std::string Standby() {
        char standby[8], active[8];
        rmp_.FormatWindows(standby, active);
        return standby;
    }
    std::string Active() {
        char standby[8], active[8];
        rmp_.FormatWindows(standby, active);
        return active;
    }
    // The panel draws at its cockpit position, so the canvas reaches just to its far corner and
    // the 310 x 160 slot is then copied out to the origin. Pictures from different RMPs can thus
    // be compared and saved alike.
    draw::Picture Snap() {
        draw::Picture canvas(x_ + 310, y_ + 160);
        canvas.Fill(draw::Rgb(96, 106, 118));
        draw::Canvas dc(&canvas);
        rmp_.Draw(&dc);
        draw::Picture out(310, 160);
        draw::Canvas(&out).BitBlt(0, 0, 310, 160, canvas, x_, y_);
        return out;
    }

    CZ26_Rmp rmp_;
    RmpOutputs* out_ = nullptr;
    RmpInputs* in_ = nullptr;
    int x_ = 0, y_ = 0;
};
}  // namespace

// A channel holds whole counts, units times divisor. 145.055 in single precision is slightly low
// and makes about 145054.99 counts, so cutting off would lose one where rounding gives 145055.
// 1000 times 2000000000 steps exceeds 32 bits and must still stop at the maximum. Not-a-number
// falls to the minimum.
TEST(RmpChannel, StepsClampOrWrapAndUnitsRoundToTheNearestCount) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    constexpr double kNoUnits = 0.0;
    struct Case {
        const char* what;
        std::int32_t min, max, start;
        double divisor;
        bool wrap;
        int step, steps;
        bool fromUnits;
        double units;
        std::int32_t value;
    } cases[] = {
        {"VHF at its top stays", 30000, 300000, 300000, 1000, false, 5, 1, false, kNoUnits, 300000},
        {"course 360 up wraps to 0", 0, 360, 360, 1, true, 1, 1, false, kNoUnits, 0},
        {"course 0 down wraps to 360", 0, 360, 0, 1, true, 1, -1, false, kNoUnits, 360},
        {"many steps at once", 30000, 300000, 119900, 1000, false, 1000, 2000000000, false, kNoUnits, 300000},
        {"145.055 held in single precision", 30000, 300000, 119900, 1000, false, 5, 0, true, 145.055f, 145055},
        {"ADF 350.0 kHz", 1900, 5350, 2075, 10, false, 1, 0, true, 350.0f, 3500},
        {"not a number", 30000, 300000, 119900, 1000, false, 5, 0, true, nan, 30000},
        {"infinite", 30000, 300000, 119900, 1000, false, 5, 0, true, inf, 300000},
        {"huge below", 30000, 300000, 119900, 1000, false, 5, 0, true, -3.0e38, 30000},
    };
    for (const Case& c : cases) {
        RmpChannel channel;
        channel.Set(c.min, c.max, c.start, c.divisor, c.wrap);
        channel.SetStep(c.step);
        // Cases that test units pass 0 steps, which leaves the start value alone, so every case
        // can run through the same calls.
        channel.Step(c.steps);
        if (c.fromUnits) channel.SetFromUnits(c.units);
        EXPECT_EQ(channel.GetValue(), c.value) << c.what;
    }
}

TEST_F(RadioPanelsTest, HoldingTheKnobStepsOnceThenPausesThenRepeats) {
    Start(0);
    const RmpChannel& vhf1 = rmp_.GetCommunicationChannel(0);
    EXPECT_EQ(vhf1.GetValue(), 119900);
    const int kx = x_ + 205 + 33, ky = y_ + 60 + 22;
    std::vector<std::int32_t> values;
    for (int call = 1; call <= 10; ++call) {
        rmp_.Process(MouseAt(kx, ky, 1));
        values.push_back(vhf1.GetValue());
    }
    // The first call steps by 5 at once, the next four wait, and the sixth to ninth step by 5
    // each. The tenth adds 10, from 119925 to 119935, as the repeat speeds up.
    const std::vector<std::int32_t> expected = {119905, 119905, 119905, 119905, 119905,
                                                119910, 119915, 119920, 119925, 119935};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(Standby(), "119.935");
    rmp_.Process(MouseAt(kx, ky, 0));
    // Coarse after a right click on the knob: whole MHz, down on the left half.
    rmp_.Process(MouseAt(kx, ky, 2));
    rmp_.Process(MouseAt(kx, ky, 0));
    EXPECT_FALSE(rmp_.IsFine());
    // 20 pixels left of the former point falls on the knob's lowering half. One coarse step takes
    // off 1000 counts, 119935 to 118935, and keeps the kHz part.
    rmp_.Process(MouseAt(kx - 20, ky, 1));
    EXPECT_EQ(vhf1.GetValue(), 118935);
    rmp_.Process(MouseAt(kx - 20, ky, 0));
}

TEST_F(RadioPanelsTest, TransferSendsTheStandbyAndTakesTheActiveBack) {
    Start(1);
    EXPECT_EQ(rmp_.GetMode(), CZ26_Rmp::kVhf2);
    const draw::Picture before = Snap();
    // The radio model's active frequency, set before the transfer so that the exchange shows both
    // ways: the standby 213.9 goes out as the new active one, and 118.5 comes back as 118500
    // counts.
    in_->active[1] = 118.5f;
    ClickKey(CZ26_Rmp::kTransfer);
    EXPECT_FLOAT_EQ(out_->newActiveFrequency, 213.9f);
    EXPECT_EQ(rmp_.GetCommunicationChannel(1).GetValue(), 118500);
    EXPECT_EQ(Standby(), "118.500");
    EXPECT_EQ(out_->communicationMode, 1);
    // The request has to stay up over any number of passes until the model answers with
    // transferDone; only then is it cleared.
    for (int i = 0; i < 3; ++i) {
        rmp_.Process(MouseAt(0, 0, 0));
        EXPECT_EQ(out_->transferRequest, 1);
    }
    in_->transferDone = 1;
    rmp_.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out_->transferRequest, 0);
    // The keys' bytes, the selected radio's lamp, the SEL lamp only with both its bytes.
    ClickKey(CZ26_Rmp::kHf1 - 0);
    EXPECT_EQ(rmp_.GetMode(), CZ26_Rmp::kHf1);
    rmp_.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(rmp_.GetKey(3).GetLampCode(), CButtonClass::kUpperLit);
    EXPECT_EQ(rmp_.GetKey(CZ26_Rmp::kSel).GetLampCode(), CButtonClass::kNoneLit);
    // Selecting HF1 alone left the SEL lamp dark; this input byte is what lights it on the next
    // pass.
    in_->selLamp = 1;
    rmp_.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(rmp_.GetKey(CZ26_Rmp::kSel).GetLampCode(), CButtonClass::kUpperLit);
    EXPECT_EQ(Standby(), "  4.532");
    cockpit_rig::SavePicture(before, "rmp-2-vhf2.png");
    cockpit_rig::SavePicture(Snap(), "rmp-2-hf1.png");
    EXPECT_GT(cockpit_rig::DifferingPixels(before, 0, 0, Snap(), 0, 0, 310, 160), 0);
}

// The windows are formatted from the inputs at the time of the call, so no pass is needed after
// changing them. Precedence shows in the order: lamp test overrides the frequency, and lost power
// blanks the window even with test still set.
TEST_F(RadioPanelsTest, WindowsBlankUnpoweredAllSegmentsUnderTestAndDataMode) {
    Start(2);
    in_->active[2] = 30.0f;
    EXPECT_EQ(Active(), "   dAtA");
    EXPECT_EQ(Standby(), "145.050");
    in_->active[2] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Active(), "   dAtA");
    in_->active[2] = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Active(), "  0.000");
    in_->active[2] = 3.0e38f;
    EXPECT_EQ(Active().size(), 7u) << "a huge frequency stays in its seven cells";
    in_->test = 1;
    EXPECT_EQ(Active(), "8888888");
    EXPECT_EQ(Standby(), "8888888");
    in_->powered = 0;
    EXPECT_EQ(Active(), "       ");
    // The switch writes ON, and the overhead RMP never takes back-up navigation.
    Click(255 + 15, 95 + 40);
    EXPECT_EQ(out_->on, 0);
    Click(255 + 15, 95 + 5);
    EXPECT_EQ(out_->on, 1);
    // The guard is opened first so that a closed guard cannot be what keeps back-up navigation
    // off.
    OpenGuard();
    ClickKey(CZ26_Rmp::kNav);
    ClickKey(CZ26_Rmp::kVorKey);
    EXPECT_FALSE(rmp_.IsBackUpNavigationOn());
    EXPECT_EQ(rmp_.GetMode(), CZ26_Rmp::kVhf3);
}

TEST_F(RadioPanelsTest, BackUpNavigationUnderItsGuardTunesTheVorAndItsCourse) {
    Start(0);
    // Must be in place before navigation is switched on, since the VOR standby is taken from it.
    in_->vor[0] = 113.9f;
    const draw::Picture before = Snap();
    ClickKey(CZ26_Rmp::kNav);
    EXPECT_FALSE(rmp_.IsBackUpNavigationOn()) << "under the closed guard";
    OpenGuard();
    ClickKey(CZ26_Rmp::kNav);
    ASSERT_TRUE(rmp_.IsBackUpNavigationOn());
    EXPECT_EQ(out_->backUpNavigation, 1);
    ClickKey(CZ26_Rmp::kVorKey);
    EXPECT_EQ(rmp_.GetMode(), CZ26_Rmp::kVor);
    EXPECT_EQ(Standby(), "113.900") << "back-up navigation starts from the frequency in use";
    EXPECT_EQ(out_->vorFrequency, -1);
    // Transfer sends the standby in hundredths, 113.9 as 11390, where -1 stood before. The standby
    // window then turns to the course, and the countdown starts at 10 and loses one each pass.
    ClickKey(CZ26_Rmp::kTransfer);
    EXPECT_EQ(out_->vorFrequency, 11390);
    EXPECT_EQ(Standby(), " C- 121");
    EXPECT_EQ(out_->courseCountdown, 9) << "10 at the transfer, one less at the release's pass";
    rmp_.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out_->courseCountdown, 8);
    EXPECT_EQ(out_->navigationMode, CZ26_Rmp::kVor);
    const draw::Picture on = Snap();
    cockpit_rig::SavePicture(on, "rmp-1-back-up-vor.png");
    // Compares only the 38 x 40 guard area, so changes in the windows or lamps cannot make this
    // check pass.
    EXPECT_GT(cockpit_rig::DifferingPixels(before, 23, 108, on, 23, 108, 38, 40), 0) << "the guard open";
    ClickKey(CZ26_Rmp::kNav);
    EXPECT_FALSE(rmp_.IsBackUpNavigationOn());
    EXPECT_EQ(rmp_.GetMode(), CZ26_Rmp::kVhf1) << "the radio of before";
}

TEST_F(RadioPanelsTest, AFitWithoutAreasIsRefused) {
    rmp_.SetRmpNumber(7);
    // The number 7 is limited to the last RMP, 2, while an unsuitable fit is accepted by its
    // setter and refused only by Initialise. Start is not used here because it asserts success.
    EXPECT_EQ(rmp_.GetRmpNumber(), 2);
    rmp_.SetAircraftFit(5);
    EXPECT_FALSE(rmp_.Initialise(Folder(), 85, 1564));
    EXPECT_STREQ(rmp_.GetErrorText(), "CZ26_Rmp::Initialise --> Incorrect aircraft fit");
}
