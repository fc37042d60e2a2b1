// The EFIS switching, GPWS, audio control, CVR, EVAC and data-screen key
// panels on a real generic block, with a picture of each in two states.
#include <gtest/gtest.h>

#include "CCvrPanel.h"
#include "CDataScreen.h"
#include "CEfisSwPanel.h"
#include "CEvacPanel.h"
#include "CGlareSheildLeft.h"
#include "CZ26_EfisDmc.h"
#include "CGpwsPanel.h"
#include "CZ26_Acp.h"
#include "CockpitRig.h"

namespace {
using cockpit_rig::MouseAt;

// Plays mouse passes to each panel and checks the fields it writes in its area of block_, the
// lamps its keys show and the error text of a refused Initialise. Pointers from PanelAreaAt look
// into the block itself, so a test sets an input field, runs Process and reads the outputs from
// the same memory. Snap draws a panel after an idle pass, and SaveTwo stores a before and after
// pair and requires them to differ. Steps within a test depend on their order, because latched
// keys and selectors carry their state from one to the next.
class SmallPanelsTest : public cockpit_rig::CockpitTest {
protected:
    // Type 1 is the left button and 2 the right one, which opens guards. The second pass releases
    // the button, so a key that is in only while held has to be checked with Process directly:
    // after Click its byte is 0 again.
    template <class Panel>
    void Click(Panel& panel, int x, int y, int type = 1) {
        panel.Process(MouseAt(x, y, type));
        panel.Process(MouseAt(x, y, 0));
    }
    // The panel drawn at its slot after a pass, copied out as one picture.
    template <class Panel>
    draw::Picture Snap(Panel& panel, int x, int y, int w, int h) {
        // Inputs set since the last pass reach the lamps and pictures here. It is a full pass, so
        // it can change the panel's outputs too.
        panel.Process(MouseAt(0, 0, 0));
        // Large enough for the panel at its cockpit position, since Draw does not paint from the
        // canvas corner. The EFIS switching panel needs 1079 + 450 by 2587 + 130, that is 1529 by
        // 2717.
        draw::Picture canvas(x + w, y + h);
        canvas.Fill(draw::Rgb(96, 106, 118));
        draw::Canvas dc(&canvas);
        panel.Draw(&dc);
        draw::Picture out(w, h);
        draw::Canvas(&out).BitBlt(0, 0, w, h, canvas, x, y);
        return out;
    }
    // Stacks a above b with 4 rows between them. Both must have the same size, because a's alone
    // sets the sheet and the compared region: two pictures of 450 by 130 give 450 by 264, with b
    // starting at row 134. The closing check fails when no pixel differs, which means the new
    // state never reached the drawing.
    void SaveTwo(const draw::Picture& a, const draw::Picture& b, const std::string& name) {
        draw::Picture both(a.Width(), a.Height() * 2 + 4);
        draw::Canvas dc(&both);
        dc.BitBlt(0, 0, a.Width(), a.Height(), a, 0, 0);
        dc.BitBlt(0, a.Height() + 4, b.Width(), b.Height(), b, 0, 0);
        cockpit_rig::SavePicture(both, name);
        EXPECT_GT(cockpit_rig::DifferingPixels(a, 0, 0, b, 0, 0, a.Width(), a.Height()), 0) << name;
    }
};
}  // namespace

TEST_F(SmallPanelsTest, EfisSwitchingSelectorsWriteTheirPositionsAndFollowTheArea) {
    CEfisSwPanel panel;
    panel.SetAircraftFit(9);
    ASSERT_TRUE(panel.Initialise(Folder(), 2587, 1079)) << panel.GetErrorText();
    auto* area = PanelAreaAt<EfisSwitchOutputs>(block_, EfisSwitchOutputs::kOffset);
    const draw::Picture before = Snap(panel, 1079, 2587, 450, 130);
    // Selector 1 at (35, 43): its top-right cell, then straight right (no picture there).
    Click(panel, 1079 + 35 + 50, 2587 + 43 + 10);
    // The selector called 1 above is index 0 in the area. Its top-right cell is position 1; the
    // cell to the right has no position, so the next click leaves the word alone.
    EXPECT_EQ(area->selector[0], 1u);
    Click(panel, 1079 + 35 + 50, 2587 + 43 + 30);
    EXPECT_EQ(area->selector[0], 1u);
    // The last selector's corner is 330 across, and (10, 10) inside it is the top-left cell,
    // position 7.
    Click(panel, 1079 + 330 + 10, 2587 + 43 + 10);
    EXPECT_EQ(area->selector[3], 7u);
    SaveTwo(before, Snap(panel, 1079, 2587, 450, 130), "efis-switching-panel.png");
    // External: the pictures follow the area; words that are no position are left.
    area->external = 1;
    // 7 is a position of this selector and is taken. Selector 2 has no position 5 and stays at its
    // start, 0, and the all-ones word leaves selector 3 at the 7 clicked before.
    area->selector[1] = 7;
    area->selector[2] = 5;
    area->selector[3] = 0xFFFFFFFFu;
    // Aims at another cell of selector 0 than the one chosen, so a position that stays 1 shows the
    // click was ignored.
    Click(panel, 1079 + 35 + 30, 2587 + 43 + 10);
    EXPECT_EQ(panel.GetSelector(0).GetPosition(), 1) << "clicks do nothing";
    EXPECT_EQ(panel.GetSelector(1).GetPosition(), 7);
    EXPECT_EQ(panel.GetSelector(2).GetPosition(), 0);
    EXPECT_EQ(panel.GetSelector(3).GetPosition(), 7);
    // The narrow body's area and selector 3's other pictures; other fits are refused.
    CEfisSwPanel narrow;
    narrow.SetAircraftFit(12);
    ASSERT_TRUE(narrow.Initialise(Folder(), 2587, 1079));
    EXPECT_TRUE(narrow.IsNarrowBody());
    CEfisSwPanel wrong;
    wrong.SetAircraftFit(5);
    EXPECT_FALSE(wrong.Initialise(Folder(), 2587, 1079));
    EXPECT_STREQ(wrong.GetErrorText(), "CEfisSwPanel::Initialise --> Incorrect aircraft fit");
}

TEST_F(SmallPanelsTest, GpwsKeysLatchAndThePressAllByteHoldsThemIn) {
    CGpwsPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), 735, 613)) << panel.GetErrorText();
    auto* out = PanelAreaAt<GpwsPanelOutputs>(block_, GpwsPanelOutputs::kOffset);
    auto* in = PanelAreaAt<GpwsPanelInputs>(block_, GpwsPanelInputs::kOffset);
    const draw::Picture before = Snap(panel, 613, 735, 285, 95);
    // The key's corner is (20, 45) on the panel, 613 + 20 and 735 + 45 in the cockpit, and that
    // corner pixel already belongs to the key.
    Click(panel, 633, 780);  // key 0's corner
    EXPECT_EQ(out->latched[0], 1);
    Click(panel, 633, 780);
    EXPECT_EQ(out->latched[0], 0);
    in->lampTest = 1;
    panel.Process(MouseAt(0, 0, 0));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(panel.GetKey(k).GetLampCode(), CButtonClass::kBothLit) << k;
    in->lampTest = 0;
    in->pressAll = 1;
    // Key 1 is clicked in each of the three rounds. A key that still toggled would read 0 in at
    // least one of them, so three times 1 shows that the byte overrides the latch.
    for (int pass = 0; pass < 3; ++pass) {
        Click(panel, 700, 780);  // key 1
        for (int k = 0; k < 4; ++k) EXPECT_EQ(out->latched[k], 1) << "pass " << pass << " key " << k;
    }
    in->pressAll = 0;
    in->lamps[2][0] = 1;
    panel.Process(MouseAt(0, 0, 0));
    SaveTwo(before, Snap(panel, 613, 735, 285, 95), "gpws-panel.png");
}

TEST_F(SmallPanelsTest, AudioControlSelectsOneKeyAndPowerReleasesTheVolumeKeys) {
    CZ26_Acp panel;
    // A side above the range is brought down to 2 instead of being refused. The side decides which
    // areas Initialise binds, so it is set first.
    panel.SetSide(7);
    EXPECT_EQ(panel.GetSide(), 2);
    panel.SetSide(0);
    ASSERT_TRUE(panel.Initialise(Folder(), 3228, 765)) << panel.GetErrorText();
    auto* out = PanelAreaAt<AcpOutputs>(block_, AcpOutputs::kOffsets[0]);
    auto* in = PanelAreaAt<AcpInputs>(block_, AcpInputs::kOffsets[0]);
    const draw::Picture before = Snap(panel, 765, 3228, 310, 175);
    panel.Process(MouseAt(0, 0, 0));
    // The value before a key has been chosen. A click replaces it with the index of the key in the
    // top row: 1 for the key at 61 across, 5 for the one at 211.
    EXPECT_EQ(out->selected, 125);
    in->powered = 1;
    // The rows begin 8, 55 and 142 below the panel's top edge; the added 10 puts the click inside
    // the keys.
    const int row1Y = 3228 + 8 + 10, row2Y = 3228 + 55 + 10, row3Y = 3228 + 142 + 10;
    Click(panel, 765 + 61 + 10, row1Y);
    EXPECT_EQ(out->selected, 1);
    Click(panel, 765 + 211 + 10, row1Y);
    EXPECT_EQ(out->selected, 5);
    Click(panel, 765 + 211 + 10, row1Y);
    EXPECT_EQ(out->selected, 5) << "the lit key again stays selected";
    Click(panel, 765 + 216 + 10, row2Y);
    EXPECT_EQ(out->volumeOn, 1);
    Click(panel, 765 + 138 + 10, row3Y);  // row-3 key 3
    // This key writes 10 when it is in, not 1, and goes back to 0 without power.
    EXPECT_EQ(out->row3Key3, 10);
    // Taken now, while the panel is powered and its keys are in, because the steps below remove
    // both; it is saved at the end.
    const draw::Picture after = Snap(panel, 765, 3228, 310, 175);
    in->allTopLamps = 1;
    Click(panel, 765 + 24 + 10, row1Y);
    EXPECT_EQ(out->selected, 5) << "with all top lamps lit a click selects nothing";
    in->allTopLamps = 0;
    // One pass without power drops the volume and row-3 keys to 0 and puts out key 5's lamp. The
    // selection does not depend on that lamp, so it is still 5 when the power returns.
    in->powered = 0;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->volumeOn, 0);
    EXPECT_EQ(out->row3Key3, 0);
    EXPECT_EQ(panel.GetKey(0, 5).GetLampCode(), CButtonClass::kNoneLit);
    in->powered = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->selected, 5) << "the selection survives the loss of power";
    SaveTwo(before, after, "audio-control-panel.png");
    // Side 2 binds the centre panel's areas.
    CZ26_Acp centre;
    centre.SetSide(2);
    ASSERT_TRUE(centre.Initialise(Folder(), 238, 1562));
    centre.Process(MouseAt(0, 0, 0));
    // The 16-bit word 4 bytes into side 2's area holds the same start value that side 0 showed, so
    // the pass wrote to the area of its own side.
    EXPECT_EQ(GetField<std::uint16_t>(block_, AcpOutputs::kOffsets[2] + 4), 125);
}

TEST_F(SmallPanelsTest, CvrKeysAreHeldAndLightOnlyUnderTheLampTest) {
    CCvrPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), 0, 1567)) << panel.GetErrorText();
    auto* out = PanelAreaAt<CvrOutputs>(block_, CvrOutputs::kOffset);
    auto* in = PanelAreaAt<CvrInputs>(block_, CvrInputs::kOffset);
    const draw::Picture before = Snap(panel, 1567, 0, 285, 90);
    // Press and release go in as separate passes so that the byte can be read while the button is
    // down.
    panel.Process(MouseAt(1567 + 35 + 10, 55 + 10, 1));
    EXPECT_EQ(out->key1Held, 1);
    EXPECT_EQ(out->key0Held, 0);
    panel.Process(MouseAt(1567 + 35 + 10, 55 + 10, 0));
    EXPECT_EQ(out->key1Held, 0);
    EXPECT_EQ(panel.GetKey(0).GetLampCode(), CButtonClass::kNoneLit);
    in->lampTest = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetKey(0).GetLampCode(), CButtonClass::kUpperLit);
    SaveTwo(before, Snap(panel, 1567, 0, 285, 90), "cvr-panel.png");
    panel.SetRemote(true);
    panel.Process(MouseAt(1567 + 35 + 10, 27 + 10, 1));
    EXPECT_EQ(out->key0Held, 0) << "a remote panel ignores clicks";
}

TEST_F(SmallPanelsTest, EvacCommandNeedsItsGuardOpenAndFollowsTheForceByte) {
    CEvacPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), 540, 613)) << panel.GetErrorText();
    auto* out = PanelAreaAt<EvacOutputs>(block_, EvacOutputs::kOffset);
    auto* in = PanelAreaAt<EvacInputs>(block_, EvacInputs::kOffset);
    const draw::Picture before = Snap(panel, 613, 540, 285, 120);
    const int keyX = 613 + 87 + 10, keyY = 540 + 30 + 10;
    Click(panel, keyX, keyY);
    EXPECT_EQ(out->commandOn, 0) << "under the closed guard";
    // The guard covers the key, so both are clicked at one point and the button decides: the right
    // one moves the guard, the left one reaches the key once the guard is open. The ASSERT below
    // ends the test if it stayed closed, since the later steps rely on it.
    Click(panel, keyX, keyY, 2);
    ASSERT_FALSE(panel.GetGuard().IsClosed());
    Click(panel, keyX, keyY);
    EXPECT_EQ(out->commandOn, 1);
    // The switch goes by the half that is clicked: 45 below its top edge sets it down, 10 below
    // sets it up. Down comes first so that the 1 read afterwards is a real change.
    Click(panel, 613 + 220 + 15, 540 + 17 + 45);
    EXPECT_EQ(out->switchUp, 0);
    Click(panel, 613 + 220 + 15, 540 + 17 + 10);
    EXPECT_EQ(out->switchUp, 1);
    panel.Process(MouseAt(613 + 153 + 10, 540 + 30 + 10, 1));
    EXPECT_EQ(out->callHeld, 1);
    panel.Process(MouseAt(613 + 153 + 10, 540 + 30 + 10, 0));
    in->topLamp = 1;
    panel.Process(MouseAt(0, 0, 0));
    SaveTwo(before, Snap(panel, 613, 540, 285, 120), "evac-panel.png");
    // Takes the latched command out again. It must read 0 here, so that the 1 in the rounds below
    // can only come from forceCommand, even though each of them clicks the key.
    Click(panel, keyX, keyY);
    ASSERT_EQ(out->commandOn, 0);
    in->forceCommand = 1;
    for (int pass = 0; pass < 3; ++pass) {
        Click(panel, keyX, keyY);
        EXPECT_EQ(out->commandOn, 1) << pass;
    }
    in->forceCommand = 0;
    // The key is still in from the forced rounds. In external mode the panel must take the 0 from
    // the area and not write its own state over it.
    out->external = 1;
    out->commandOn = 0;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_FALSE(panel.GetCommandKey().IsPressed()) << "the external mode takes the state from the area";
    // The pointer is set on BasePanel and not on one panel, so a panel initialised after this has
    // no block to bind. That is why this check comes last.
    BasePanel::SetSharedMemory(nullptr);
    CEvacPanel without;
    EXPECT_FALSE(without.Initialise(Folder(), 540, 613));
    EXPECT_STREQ(without.GetErrorText(), "CGpwsPanel::Initialise --> SharedMemory ptr not set");
}

TEST_F(SmallPanelsTest, DataScreenKeysGiveOneShotPageBytesAndAHeldSubPageStep) {
    CDataScreen panel;
    panel.SetAircraftFit(9);
    ASSERT_TRUE(panel.Initialise(Folder(), 2190, 506)) << panel.GetErrorText();
    auto* area = PanelAreaAt<DataScreenPanelArea>(block_, DataScreenPanelArea::kOffset);
    // Turns a key's left edge on the panel into a click point: LEFT at 100 gives 506 + 100 + 10 =
    // 616.
    auto key = [](int x) { return 506 + x + 10; };
    const int y = 2190 + 330 + 10;
    const draw::Picture before = Snap(panel, 506, 2190, 290, 380);
    std::vector<int> up;
    // The button stays down for all four passes, but pageUp is 1 in the first only, so whoever
    // reads the area has a single pass in which to see it.
    for (int pass = 0; pass < 4; ++pass) {
        panel.Process(MouseAt(key(200), y, 1));
        up.push_back(area->pageUp);
    }
    EXPECT_EQ(up, (std::vector<int>{1, 0, 0, 0}));
    const draw::Picture held = Snap(panel, 506, 2190, 290, 380);
    panel.Process(MouseAt(key(200), y, 0));
    panel.Process(MouseAt(key(100), y, 1));  // LEFT
    EXPECT_EQ(area->subPage, 255);
    // Unlike pageUp, subPage keeps its value for as long as the key is down and returns to 0 at
    // the release.
    panel.Process(MouseAt(key(100), y, 1));
    EXPECT_EQ(area->subPage, 255) << "held";
    panel.Process(MouseAt(key(100), y, 0));
    EXPECT_EQ(area->subPage, 0);
    panel.Process(MouseAt(key(40), y, 1));
    EXPECT_EQ(area->pageDown, 1);
    panel.Process(MouseAt(key(40), y, 0));
    EXPECT_EQ(area->pageDown, 0);
    SaveTwo(before, held, "data-screen-keys.png");
    CDataScreen wrong;
    wrong.SetAircraftFit(6);
    EXPECT_FALSE(wrong.Initialise(Folder(), 2190, 506));
    EXPECT_STREQ(wrong.GetErrorText(), "CDataScreen::Initialise --> Incorrect aircraft fit");
}

TEST_F(SmallPanelsTest, EfisDmcTogglesUnitKeysAndSides) {
    constexpr int kX = 2429, kY = 2200;
    CZ26_EfisDmc panel;
    // The last argument is the side. 5 is out of range and becomes 1, so the outputs are read 8
    // bytes after kOffset.
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX, 5)) << panel.GetErrorText();
    EXPECT_EQ(panel.GetSide(), 1);
    auto* out = PanelAreaAt<EfisDmcOutputs>(block_, EfisDmcOutputs::kOffset + 8);
    panel.Process(MouseAt(0, 0, 0));
    // The field reads against its name: 1 while the unit is on, 0 once its button is latched in.
    EXPECT_EQ(out->unitOff[0], 1) << "the units on from the first pass";
    EXPECT_EQ(out->unitOff[1], 1);
    const draw::Picture before = Snap(panel, kX, kY, 120, 330);
    // The toggle flips once per press, however long it is held.
    for (int i = 0; i < 5; ++i) panel.Process(MouseAt(kX + 35 + 16, kY + 140 + 16, 1));
    panel.Process(MouseAt(kX + 35 + 16, kY + 140 + 16, 0));
    EXPECT_EQ(out->toggle, 1);
    Click(panel, kX + 35 + 16, kY + 140 + 16);
    EXPECT_EQ(out->toggle, 0);
    // Unit 1's push button latched in switches it off.
    Click(panel, kX + 30 + 20, kY + 205 + 20);
    EXPECT_EQ(out->unitOff[0], 0);
    // The selector, and the glide-slope key not drawn on the wide body but taken while held.
    Click(panel, kX + 10 + 38, kY + 30 + 5);
    EXPECT_EQ(out->selector, 1);
    panel.Process(MouseAt(kX + 10 + 16, kY + 5 + 16, 1));
    EXPECT_EQ(out->glideSlope, 1);
    // Moving the pointer away with no button down is enough to release the key.
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->glideSlope, 0);
    SaveTwo(before, Snap(panel, kX, kY, 120, 330), "efis-dmc-panel.png");
    CZ26_EfisDmc wrong;
    wrong.SetAircraftFit(5);
    EXPECT_FALSE(wrong.Initialise(Folder(), kY, kX, 0));
    EXPECT_STREQ(wrong.GetErrorText(), "CZ26_EfisDmc::Initialise --> Incorrect aircraft fit");
}

TEST_F(SmallPanelsTest, GlareShieldKeysLampsAndSides) {
    struct Case {
        // Each side has its own slot, and MASTER WARN lies elsewhere on it: 377 across on side 0,
        // 240 on side 1.
        int side, x, y, warnX;
    } cases[] = {{0, 0, 1610, 377}, {1, 1875, 1597, 240}};
    using namespace glareshield;
    for (const Case& c : cases) {
        CGlareSheildLeft panel;
        ASSERT_TRUE(panel.Initialise(Folder(), c.y, c.x, c.side)) << panel.GetErrorText();
        // Plain bytes instead of a typed area, because KeyOffset and LampOffset work out each
        // place from the side and the key.
        auto* bytes = static_cast<std::uint8_t*>(block_);
        panel.Process(MouseAt(0, 0, 0));
        const draw::Picture before = Snap(panel, c.x, c.y, c.side ? 850 : 639, 200);
        // MASTER WARN is in while held.
        panel.Process(MouseAt(c.x + c.warnX + 25, c.y + 60 + 20, 1));
        EXPECT_EQ(bytes[KeyOffset(c.side, kMasterWarn)], 1) << c.side;
        panel.Process(MouseAt(c.x + c.warnX + 25, c.y + 60 + 20, 0));
        EXPECT_EQ(bytes[KeyOffset(c.side, kMasterWarn)], 0);
        // The two halves of a key have a lamp byte each, and both must be 1 for kBothLit. The
        // auto-land light has a byte of its own.
        bytes[LampOffset(c.side, kMasterWarn, kUpperLamp)] = bytes[LampOffset(c.side, kMasterWarn, kLowerLamp)] = 1;
        bytes[AutoLandLampOffset(c.side)] = 1;
        panel.Process(MouseAt(0, 0, 0));
        EXPECT_EQ(panel.GetButton(1).GetLampCode(), CButtonClass::kBothLit);
        EXPECT_TRUE(panel.GetAutoLand().IsLit());
        SaveTwo(before, Snap(panel, c.x, c.y, c.side ? 850 : 639, 200),
                c.side ? "glareshield-right.png" : "glareshield-left.png");
    }
    // The narrow body has no glide-slope key: its byte keeps its last value.
    CGlareSheildLeft narrow;
    narrow.SetAircraftFit(11);
    ASSERT_TRUE(narrow.Initialise(Folder(), 1610, 0, 0));
    auto* bytes = static_cast<std::uint8_t*>(block_);
    const std::size_t narrowGlideSlope = KeyOffset(0, kGlideSlope, true);
    // MASTER WARN's byte is 1 or 0, so a 9 that is still there after the click shows that the
    // panel wrote nothing to this one.
    bytes[narrowGlideSlope] = 9;
    Click(narrow, 0 + 16, 1610 + 120 + 16);
    EXPECT_EQ(bytes[narrowGlideSlope], 9);
    // The values just outside the two valid sides. This panel refuses them, whereas CZ26_EfisDmc
    // brings a bad side into range.
    for (int side : {2, -1}) {
        CGlareSheildLeft wrong;
        EXPECT_FALSE(wrong.Initialise(Folder(), 1610, 0, side));
        EXPECT_STREQ(wrong.GetErrorText(), "CGlareShield::Initialise --> Invalid Side given ");
    }
}
