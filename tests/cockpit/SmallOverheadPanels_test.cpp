// The small overhead panels on a real generic block: fuel jettison,
// emergency power, oxygen, cargo smoke, cargo air conditioning and
// ventilation, with their guards, plates, held keys, presets and fits.
#include <gtest/gtest.h>

#include "CCargoAirConPanel.h"
#include "CCargoSmokePanel.h"
#include "CEmrPwrPanel.h"
#include "COxygenPanel.h"
#include "CVentilationPanel.h"
#include "CZ26_FuelJeterson.h"
#include "CockpitRig.h"

namespace {
using cockpit_rig::MouseAt;

// Drives each small overhead panel with made-up mouse passes and checks the bytes it leaves in
// block_, the shared block the fixture provides. A test binds a panel with Initialise, which takes
// the top edge before the left one, then calls Process with one mouse state per pass. Inputs are
// poked straight into the block through B and show their effect at the next Process, so a pass has
// to stand between a poke and its check. Panels created in one test share the block, so bytes set
// for one are still there for the next.
class SmallOverheadPanelsTest : public cockpit_rig::CockpitTest {
protected:
    // Two passes, button down and then up, so the next Click at the same point starts from a
    // released button and counts as a new press.
    template <class Panel>
    void Click(Panel& panel, int x, int y) {
        panel.Process(MouseAt(x, y, 1));
        panel.Process(MouseAt(x, y, 0));
    }
    // A right click on a guard or plate, armed by a pass without a button.
    template <class Panel>
    void Open(Panel& panel, int x, int y) {
        panel.Process(MouseAt(x, y, 0));
        panel.Process(MouseAt(x, y, 2));
        panel.Process(MouseAt(x, y, 0));
    }
    // Draw paints at the slot given to Initialise, so the canvas has to reach from the cockpit's
    // origin to the panel's far corner; the slot alone is then copied out. The jettison panel
    // needs 613 + 285 by 435 + 110, a canvas of 898 by 545.
    template <class Panel>
    void Save(Panel& panel, int x, int y, int w, int h, const char* name) {
        draw::Picture canvas(x + w, y + h);
        canvas.Fill(draw::Rgb(96, 106, 118));
        draw::Canvas dc(&canvas);
        panel.Draw(&dc);
        draw::Picture out(w, h);
        draw::Canvas(&out).BitBlt(0, 0, w, h, canvas, x, y);
        cockpit_rig::SavePicture(out, name);
    }
    // Returns a reference, so one call serves to read an output or to set an input. The offset
    // counts bytes from the start of the block and is not checked against its size.
    std::uint8_t& B(std::size_t offset) { return static_cast<std::uint8_t*>(block_)[offset]; }
};
}  // namespace

TEST_F(SmallOverheadPanelsTest, JettisonKeysUnderTheirGuardsAndThePresetRequest) {
    constexpr int kX = 613, kY = 435;
    CZ26_FuelJeterson panel;
    panel.SetAircraftFit(6);  // bound for every fit
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    panel.Process(MouseAt(0, 0, 0));
    const std::uint8_t preset[4] = {1, 1, 0, 0};
    // The first pass already writes the start state. ARM is the third of these bytes, 97309 + 2 =
    // 97311, and starts out.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(B(97309 + i), preset[i]) << i;
    const int armX = kX + 155 + 16, armY = kY + 45 + 16;
    Click(panel, armX, armY);
    EXPECT_EQ(B(97311), 0) << "ARM under its closed guard";
    Open(panel, armX, armY);
    Click(panel, armX, armY);
    EXPECT_EQ(B(97311), 1);
    Save(panel, kX, kY, 285, 110, "overhead-jettison-panel.png");
    // ARM still stands at 1 from the click above, so the 0 read after the next pass can only come
    // from this request.
    B(96354 + 9) = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(B(97311), 0) << "the preset request holds ARM out";
}

TEST_F(SmallOverheadPanelsTest, EmergencyPowerCallKeysUnderTheirPlatesAndItsFits) {
    constexpr int kX = 613, kY = 615;
    struct Case {
        int fit;
        const char* picture;
        // Base offsets of the fit's output and input areas. The layout inside them is the same for
        // both cases: the call key at out + 4 is byte 97317 for fit 8 and 169498 for fit 11, and
        // the reset at in + 10 is 96375 or 168562.
        std::size_t out, in;
        std::uint8_t keyZeroAfterReset;
    } cases[] = {{8, "Buttons\\DotsOnBlue", 97313, 96365, 0}, {11, "Buttons\\SmokeOff", 169494, 168552, 1}};
    for (const Case& c : cases) {
        CEmrPwrPanel panel;
        panel.SetAircraftFit(c.fit);
        ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
        EXPECT_STREQ(panel.GetKeyPicture(), c.picture);
        panel.Process(MouseAt(0, 0, 0));
        EXPECT_EQ(B(c.out + 6), 1) << "key 3 in from the start";
        // The red plate closed: nothing at the hidden call key.
        panel.Process(MouseAt(kX + 215 + 20, kY + 65 + 12, 1));
        // Read before the release pass, because a key that is in only while held would show 0
        // after it in any case.
        EXPECT_EQ(B(c.out + 5), 0);
        panel.Process(MouseAt(kX + 215 + 20, kY + 65 + 12, 0));
        // The black plate opened: the call key is in while held.
        Open(panel, kX + 45 + 20, kY + 65 + 12);
        panel.Process(MouseAt(kX + 45 + 20, kY + 65 + 12, 1));
        EXPECT_EQ(B(c.out + 4), 1) << c.fit;
        panel.Process(MouseAt(kX + 45 + 20, kY + 65 + 12, 0));
        EXPECT_EQ(B(c.out + 4), 0);
        if (c.fit == 8) Save(panel, kX, kY, 285, 120, "overhead-emergency-power-panel.png");
        B(c.in + 10) = 1;
        panel.Process(MouseAt(0, 0, 0));
        // The reset treats key 0 differently by fit: it reads 0 on fit 8 and 1 on fit 11, while
        // key 3 stays in on both.
        EXPECT_EQ(B(c.out + 3), c.keyZeroAfterReset) << c.fit;
        EXPECT_EQ(B(c.out + 6), 1);
    }
    CEmrPwrPanel wrong;
    wrong.SetAircraftFit(5);
    EXPECT_FALSE(wrong.Initialise(Folder(), kY, kX));
    EXPECT_STREQ(wrong.GetErrorText(), "CEmrPwrPanel::Initialise --> Incorrect aircraft fit");
}

TEST_F(SmallOverheadPanelsTest, OxygenMaskKeyUnderItsPlateAndTheKeyHeldIn) {
    constexpr int kX = 613, kY = 830;
    COxygenPanel panel;
    panel.SetAircraftFit(9);
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    panel.Process(MouseAt(0, 0, 0));
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(B(97369), 1) << "key 2 held in from the second pass";
    panel.Process(MouseAt(kX + 105 + 20, kY + 55 + 12, 1));
    EXPECT_EQ(B(97368), 0) << "the plate closed";
    panel.Process(MouseAt(kX + 105 + 20, kY + 55 + 12, 0));
    Open(panel, kX + 105 + 20, kY + 55 + 12);
    panel.Process(MouseAt(kX + 105 + 20, kY + 55 + 12, 1));
    EXPECT_EQ(B(97368), 1);
    panel.Process(MouseAt(kX + 105 + 20, kY + 55 + 12, 0));
    Click(panel, kX + 20 + 16, kY + 45 + 16);
    EXPECT_EQ(B(97367), 1);
    Save(panel, kX, kY, 285, 110, "overhead-oxygen-panel.png");
    // Byte 97367 is 1 from the click on key 0, so a reset that took the key out would show as 0.
    B(96441) = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(B(97367), 1) << "a reset request changes nothing";
    // On the narrow body key 0 is not drawn but still taken.
    COxygenPanel narrow;
    narrow.SetAircraftFit(12);
    ASSERT_TRUE(narrow.Initialise(Folder(), kY, kX));
    // Key 0's place depends on the fit, 25 across here against 20 on fit 9, and its byte moves to
    // 169523.
    Click(narrow, kX + 25 + 16, kY + 45 + 16);
    EXPECT_EQ(B(169520 + 3), 1);
}

TEST_F(SmallOverheadPanelsTest, CargoSmokeSquibsUnderGuardsAndTheBottleHeldIn) {
    constexpr int kX = 1567, kY = 706;
    CCargoSmokePanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    Click(panel, kX + 90 + 16, kY + 55 + 16);
    EXPECT_EQ(B(97325), 1) << "the bottle key stays in";
    // The same point is clicked before and after Open, so the guard alone decides whether byte
    // 97323 stays 0 or becomes 1.
    Click(panel, kX + 35 + 16, kY + 55 + 16);
    EXPECT_EQ(B(97323), 0);
    Open(panel, kX + 35 + 16, kY + 55 + 16);
    Click(panel, kX + 35 + 16, kY + 55 + 16);
    EXPECT_EQ(B(97323), 1);
    // The lamp is first seen dark with the squib in, which leaves the lamp test at 96376 + 8 =
    // 96384 as the cause of the light after the next pass.
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetButton(3).GetLampCode(), CButtonClass::kNoneLit);
    B(96376 + 8) = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetButton(3).GetLampCode(), CButtonClass::kUpperLit) << "lit by the lamp test only";
    Save(panel, kX, kY, 285, 120, "overhead-cargo-smoke-panel.png");
    B(96376 + 10) = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(B(97323), 0) << "the reset takes the squib out";
}

TEST_F(SmallOverheadPanelsTest, CargoAirConditioningKeysSelectorsAndWordsFromOutside) {
    constexpr int kX = 1567, kY = 490;
    CCargoAirConPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    auto* out = PanelAreaAt<CargoAirConOutputs>(block_, CargoAirConOutputs::kOffset);
    B(96430) = 1;
    panel.Process(MouseAt(0, 0, 0));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out->button[i], 1) << "pressed and written in the same pass " << i;
    B(96430) = 0;
    // The flow selector to its left position, a temperature selector to 90 but never to 180.
    Click(panel, kX + 20 + 5, kY + 110 + 5);
    EXPECT_EQ(out->selector[0], 7u);
    // Positions count eighths of a turn clockwise from the top, so 90 degrees is 2 and 180 would
    // be 4. The second click, on the bottom cell, finds no such position and the word keeps its 2.
    Click(panel, kX + 10 + 38, kY + 165 + 22);
    EXPECT_EQ(out->selector[1], 2u);
    Click(panel, kX + 10 + 22, kY + 165 + 38);
    EXPECT_EQ(out->selector[1], 2u);
    Save(panel, kX, kY, 285, 210, "overhead-cargo-air-panel.png");
    out->external = 1;
    // Selectors 0 and 1 have no position 8 or 4, so they keep the 7 and 2 clicked above; 6 is a
    // position of selector 2 and is taken.
    out->selector[0] = 8;
    out->selector[1] = 4;
    out->selector[2] = 6;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetSelector(0).GetPosition(), 7);
    EXPECT_EQ(panel.GetSelector(1).GetPosition(), 2);
    EXPECT_EQ(panel.GetSelector(2).GetPosition(), 6);
}

TEST_F(SmallOverheadPanelsTest, VentilationKeysByFit) {
    constexpr int kX = 1567, kY = 830;
    CVentilationPanel wide;
    wide.SetAircraftFit(9);
    ASSERT_TRUE(wide.Initialise(Folder(), kY, kX)) << wide.GetErrorText();
    Click(wide, kX + 35 + 16, kY + 55 + 16);
    EXPECT_EQ(B(97330), 1) << "key 0 held in on the wide body";
    Click(wide, kX + 90 + 16, kY + 55 + 16);
    EXPECT_EQ(B(97331), 1);
    // Set before the click on key 2, so the same passes must take key 1 out again and refuse the
    // new press.
    B(96397) = 1;
    Click(wide, kX + 150 + 16, kY + 55 + 16);
    EXPECT_EQ(B(97331), 0);
    EXPECT_EQ(B(97332), 0) << "the reset request holds key 2 out";
    EXPECT_EQ(B(97333), 1);
    Save(wide, kX, kY, 285, 120, "overhead-ventilation-panel.png");
    CVentilationPanel narrow;
    narrow.SetAircraftFit(12);
    ASSERT_TRUE(narrow.Initialise(Folder(), kY, kX));
    // Key 2 sits at (158, 20) here, not at (150, 55) as on the wide body. Byte 96397 is still 1,
    // yet the key goes in, so this fit does not act on that byte.
    Click(narrow, kX + 158 + 16, kY + 20 + 16);
    EXPECT_EQ(B(169624 + 5), 1) << "key 2 taken though not drawn";
    CVentilationPanel wrong;
    // The accepted fits differ from panel to panel: the jettison panel binds with fit 6, this one
    // refuses it.
    wrong.SetAircraftFit(6);
    EXPECT_FALSE(wrong.Initialise(Folder(), kY, kX));
    EXPECT_STREQ(wrong.GetErrorText(), "CVentilationPanel::Initialise --> Incorrect aircraft fit");
}
