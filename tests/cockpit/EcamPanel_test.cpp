// The ECAM control panel: page requests by power and by the page shown, the
// hold counter, the CLR, RCL and STS keys, the EMER CANC cover, the
// display-unit knobs, flashing, the external mode, and pictures of it.
#include <gtest/gtest.h>

#include "CEcamCntlPanel.h"
#include "CockpitRig.h"

namespace {
constexpr int kX = 1079;  // the panel's slot
constexpr int kY = 2711;
// Top left corners relative to the panel, in key order. The index is also the page request, the
// litKey value and the argument of GetKey, so the order must stay as it is.
constexpr struct {
    int x, y;
} kKeys[CEcamCntlPanel::kKeyCount] = {{96, 10},  {321, 10},  {96, 42},  {141, 42}, {186, 42}, {231, 42}, {276, 42},
                                      {321, 42}, {366, 42},  {96, 74},  {141, 74}, {186, 74}, {231, 74}, {276, 74},
                                      {321, 74}, {366, 74},  {96, 108}, {186, 108}, {231, 108}, {321, 108}};

class EcamTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        CockpitTest::SetUp();
        ASSERT_TRUE(ecam_.Initialise(Folder(), kY, kX)) << ecam_.GetErrorText();
        // Both pointers lead into the shared block itself, so a test sees the bytes the panel
        // writes and sets those it reads.
        out_ = PanelAreaAt<EcamPanelOutputs>(block_, EcamPanelOutputs::kOffset);
        in_ = PanelAreaAt<EcamPanelInputs>(block_, EcamPanelInputs::kOffset);
        in_->litKey = EcamPanelInputs::kNoKey;
        // This makes key 5 the one whose page is already shown, so pressing it must leave no
        // request.
        in_->shownPage = 5;
        Pass(0, 0, 0);
    }
    // The type comes first here but last in MouseAt.
    void Pass(int type, int x, int y) { ecam_.Process(cockpit_rig::MouseAt(x, y, type)); }
    void Key(int key, int type) { Pass(type, kX + kKeys[key].x + 10, kY + kKeys[key].y + 10); }
    void Press(int key) {
        Key(key, 1);
        Key(key, 0);
    }
    void OpenCover() {
        // A right click toggles the cover only after an event without a button, so that event is
        // sent first. A second OpenCover would close the cover again.
        Pass(0, kX + 330, kY + 20);
        Pass(2, kX + 330, kY + 20);
        Pass(0, kX + 330, kY + 20);
    }

    CEcamCntlPanel ecam_;
    EcamPanelOutputs* out_ = nullptr;
    EcamPanelInputs* in_ = nullptr;
};
}  // namespace

TEST_F(EcamTest, KeysRequestTheirPagesByPowerAndByThePageShown) {
    EXPECT_EQ(out_->pageRequest, -1);
    struct Case {
        bool powered;
        int key;
        int request;  // afterwards
    } cases[] = {
        {true, 2, 2},     // ENG
        {true, 5, -1},    // EL/AC, the page shown
        {false, 0, -1},   // T.O needs power
        {false, 14, -1},  // so do ENG to FUEL
        {false, 15, 15},  // ALL works without
        {false, 18, 18},  // and RCL
    };
    for (const Case& c : cases) {
        in_->powered = c.powered;
        // Cleared for each case, so a request left by an earlier key cannot pass for this one's.
        out_->pageRequest = -1;
        Press(c.key);
        Pass(0, 0, 0);
        EXPECT_EQ(out_->pageRequest, c.request) << "key " << c.key << (c.powered ? " powered" : " unpowered");
    }
    // Without power a request already made stays.
    in_->powered = 1;
    Press(3);
    ASSERT_EQ(out_->pageRequest, 3);
    in_->powered = 0;
    Press(4);
    EXPECT_EQ(out_->pageRequest, 3);
    // Once its page shows, the request goes.
    in_->powered = 1;
    in_->shownPage = 3;
    Pass(0, 0, 0);
    EXPECT_EQ(out_->pageRequest, -1);
}

TEST_F(EcamTest, HoldCounterCountsAllStsAndPoweredPageKeys) {
    in_->powered = 1;
    for (int pass = 0; pass < 12; ++pass) Key(15, 1);
    EXPECT_GT(out_->holdCounter, 10);
    Key(15, 0);
    EXPECT_EQ(out_->holdCounter, 0);
    for (int pass = 0; pass < 3; ++pass) Key(0, 1);  // T.O does not count
    EXPECT_EQ(out_->holdCounter, 0);
    Key(0, 0);
    in_->powered = 0;
    for (int pass = 0; pass < 3; ++pass) Key(2, 1);  // ENG counts only with power
    EXPECT_EQ(out_->holdCounter, 0);
    Key(2, 0);
    // Writing the counter into the block saves holding the key for 61439 passes. The next count
    // does not reach 0xF000 but goes to 16 instead of 0, so a long hold still reads as more than
    // 10.
    out_->holdCounter = 0xEFFF;
    Key(17, 1);
    EXPECT_EQ(out_->holdCounter, 16);
}

TEST_F(EcamTest, ClearRecallAndStatusKeysAreHeldBytes) {
    struct Case {
        int key;
        // The member pointer picks the byte to check. Keys 16 and 19 share clrHeld: either one
        // sets it while held.
        std::uint8_t EcamPanelOutputs::*held;
    } cases[] = {{16, &EcamPanelOutputs::clrHeld}, {19, &EcamPanelOutputs::clrHeld},
                 {18, &EcamPanelOutputs::rclHeld}, {17, &EcamPanelOutputs::stsHeld}};
    for (const Case& c : cases) {
        Key(c.key, 1);
        EXPECT_EQ(out_->*c.held, 1) << c.key;
        Key(c.key, 0);
        EXPECT_EQ(out_->*c.held, 0) << c.key;
    }
}

TEST_F(EcamTest, EmergencyCancelWaitsForItsCoverAndKnobsSwitchTheUnits) {
    in_->powered = 1;
    Press(1);
    EXPECT_EQ(out_->pageRequest, -1) << "under the closed cover";
    OpenCover();
    ASSERT_FALSE(ecam_.GetCover().IsClosed());
    Press(1);
    EXPECT_EQ(out_->pageRequest, 1);
    EXPECT_EQ(out_->ewdOn, 1);
    EXPECT_EQ(out_->sdOn, 1);
    // The click lands 20 pixels inside the knob at (30, 30). The output is the inverse of the
    // latch: knob in means ewdOn 0.
    Pass(1, kX + 30 + 20, kY + 30 + 20);
    Pass(0, kX + 30 + 20, kY + 30 + 20);
    EXPECT_EQ(out_->ewdOn, 0) << "the latched knob switches the E/WD off";
    EXPECT_EQ(out_->sdOn, 1);
}

TEST_F(EcamTest, LitAndFlashingKeysFollowTheInputArea) {
    in_->litKey = 7;
    Pass(0, 0, 0);
    EXPECT_EQ(ecam_.GetKey(7).GetLampCode(), CButtonClass::kUpperLit);
    in_->litKey = EcamPanelInputs::kNoKey;
    Pass(0, 0, 0);
    EXPECT_EQ(ecam_.GetKey(7).GetLampCode(), CButtonClass::kNoneLit);
    // 0, 1, 16, 18 and 19 are real keys that must not flash, while -3 and 40 name no key at all.
    for (int flash : {0, 1, 16, 18, 19, -3, 40}) {
        in_->flashKey = static_cast<std::int16_t>(flash);
        // The flasher byte must be 1, the phase in which key 9 lights below. With 0 a dark key
        // would prove nothing.
        Set<std::uint8_t>(GenericBlock::kHalfSecondFlasher, 1);
        Pass(0, 0, 0);
        for (int k = 0; k < CEcamCntlPanel::kKeyCount; ++k)
            EXPECT_EQ(ecam_.GetKey(k).GetLampCode(), CButtonClass::kNoneLit) << "flash " << flash << " key " << k;
    }
    in_->flashKey = 9;
    Pass(0, 0, 0);
    EXPECT_EQ(ecam_.GetKey(9).GetLampCode(), CButtonClass::kUpperLit);
    in_->flashKey = 0;
    in_->litKey = static_cast<std::int16_t>(-5);
    Pass(0, 0, 0);
    for (int k = 0; k < CEcamCntlPanel::kKeyCount; ++k)
        EXPECT_EQ(ecam_.GetKey(k).GetLampCode(), CButtonClass::kNoneLit) << "an index that names no key, key " << k;
}

TEST_F(EcamTest, InExternalModeTheKeysShowTheRequestAndClicksChangeNothing) {
    out_->external = 1;
    // In external mode the lit key comes from the request, not from litKey, and ewdOn 0 puts the
    // E/WD knob in. The passes made by Press let the panel take these values over.
    out_->pageRequest = 12;
    out_->ewdOn = 0;
    Press(2);
    EXPECT_EQ(out_->pageRequest, 12);
    EXPECT_EQ(ecam_.GetKey(12).GetLampCode(), CButtonClass::kUpperLit);
    EXPECT_EQ(ecam_.GetKey(2).GetLampCode(), CButtonClass::kNoneLit);
    EXPECT_TRUE(ecam_.GetEwdKnob().IsPressed());
}

TEST_F(EcamTest, PicturesOfThePanelAtRestAndInUse) {
    // The panel draws at its place in the whole cockpit, so the canvas has to reach beyond (kX,
    // kY). The 450 x 160 part is then copied out to (0, 0), which lets the comparisons below use
    // panel coordinates.
    draw::Picture picture(kX + 460, kY + 170);
    draw::Canvas dc(&picture);
    ecam_.Draw(&dc);
    draw::Picture rest(450, 160);
    draw::Canvas(&rest).BitBlt(0, 0, 450, 160, picture, kX, kY);
    cockpit_rig::SavePicture(rest, "ecam-panel-rest.png");
    // These inputs need no pass of their own: OpenCover and the knob click run several before the
    // second Draw.
    in_->powered = 1;
    in_->litKey = 2;
    in_->clrLamp = 1;
    OpenCover();
    Pass(1, kX + 30 + 20, kY + 30 + 20);
    Pass(0, kX + 30 + 20, kY + 30 + 20);
    ecam_.Draw(&dc);
    draw::Picture use(450, 160);
    draw::Canvas(&use).BitBlt(0, 0, 450, 160, picture, kX, kY);
    cockpit_rig::SavePicture(use, "ecam-panel-in-use.png");
    EXPECT_GT(cockpit_rig::DifferingPixels(rest, 96, 42, use, 96, 42, 40, 28), 0) << "the lit ENG key";
    EXPECT_GT(cockpit_rig::DifferingPixels(rest, 320, 10, use, 320, 10, 42, 30), 0) << "the open cover";
}
