// The overhead ELEC, ADIRS and F/CTL panels on a real generic block: their
// keys, guards and selectors against the bytes the system models read, the
// lamps and readouts from the bytes the models write, external mode, the
// reset requests, and a picture of each in two states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CFltCtlPanelL.h"
#include "CFltCtlPanelR.h"
#include "CZ26_AdiruPanel.h"
#include "CZ26_AirPanel.h"
#include "CHydPanelPanel.h"
#include "CLtSwPanel.h"
#include "CZ26_ElectricalPanel.h"
#include "CZ26_FuelPanel.h"
#include "CockpitRig.h"

namespace {
using cockpit_rig::MouseAt;

class OverheadPanelsTest : public cockpit_rig::CockpitTest {
protected:
    template <class Panel>
    void Click(Panel& panel, int x, int y, int type = 1) {
        panel.Process(MouseAt(x, y, type));
        panel.Process(MouseAt(x, y, 0));
    }
    template <class Panel>
    void OpenGuard(Panel& panel, int x, int y) {
        panel.Process(MouseAt(x, y, 0));
        panel.Process(MouseAt(x, y, 2));
        panel.Process(MouseAt(x, y, 0));
    }
    template <class Panel>
    draw::Picture Snap(Panel& panel, int x, int y, int w, int h) {
        draw::Picture canvas(x + w, y + h);
        canvas.Fill(draw::Rgb(96, 106, 118));
        draw::Canvas dc(&canvas);
        panel.Draw(&dc);
        draw::Picture out(w, h);
        draw::Canvas(&out).BitBlt(0, 0, w, h, canvas, x, y);
        return out;
    }
    void SaveTwo(const draw::Picture& a, const draw::Picture& b, const std::string& name) {
        draw::Picture both(a.Width(), a.Height() * 2 + 4);
        draw::Canvas dc(&both);
        dc.BitBlt(0, 0, a.Width(), a.Height(), a, 0, 0);
        dc.BitBlt(0, a.Height() + 4, b.Width(), b.Height(), b, 0, 0);
        cockpit_rig::SavePicture(both, name);
        EXPECT_GT(cockpit_rig::DifferingPixels(a, 0, 0, b, 0, 0, a.Width(), a.Height()), 0) << name;
    }
    std::uint8_t& B(std::size_t offset) { return static_cast<std::uint8_t*>(block_)[offset]; }
};

constexpr int kElecX = 898, kElecY = 587;
}  // namespace

TEST_F(OverheadPanelsTest, ElecReadoutShowsTheSelectedVoltageWithinItsFourCells) {
    struct Case {
        float volts;
        const char* text;
    } cases[] = {{28.04f, "28.0"}, {5.0f, "05.0"}, {150.0f, "99.9"}, {-3.0f, "00.0"},
                 {std::numeric_limits<float>::quiet_NaN(), "00.0"}, {std::numeric_limits<float>::infinity(), "99.9"},
                 {-std::numeric_limits<float>::infinity(), "00.0"}, {3.0e38f, "99.9"}};
    CZ26_ElectricalPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kElecY, kElecX)) << panel.GetErrorText();
    auto* in = PanelAreaAt<ElecPanelInputs>(block_, ElecPanelInputs::kOffset);
    // The selector to the middle (battery 2), as the readout reads it.
    Click(panel, kElecX + 49 + 15, kElecY + 27 + 22);
    ASSERT_EQ(panel.GetSelector().GetPosition(), SwitchClass::kCentre);
    draw::Picture canvas(1600, 800);
    draw::Canvas dc(&canvas);
    for (const Case& c : cases) {
        in->value[1] = c.volts;
        panel.Draw(&dc);
        EXPECT_STREQ(panel.GetReadoutText(), c.text) << c.volts;
    }
    // Up and down read batteries 1 and the APU battery; the switch's state reaches its two bytes.
    in->value[0] = 25.5f;
    in->value[2] = 27.25f;
    auto* out = PanelAreaAt<ElecPanelOutputs>(block_, ElecPanelOutputs::kOffset);
    Click(panel, kElecX + 49 + 15, kElecY + 27 + 5);
    panel.Draw(&dc);
    EXPECT_STREQ(panel.GetReadoutText(), "25.5");
    EXPECT_EQ(out->selectorUp, 1);
    EXPECT_EQ(out->selectorDown, 0);
    Click(panel, kElecX + 49 + 15, kElecY + 27 + 40);
    panel.Draw(&dc);
    EXPECT_STREQ(panel.GetReadoutText(), "27.2");
    EXPECT_EQ(out->selectorUp, 0);
    EXPECT_EQ(out->selectorDown, 1);
}

// The readout's four cells are what "%04.1f" gives for the clamped voltage,
// ties and carries included (0.25 rounds to even, 9.96 carries to 10.0).
TEST(ElecReadoutText, EveryVoltageReadsAsThePrinterGivesIt) {
    std::vector<float> volts = {0.0f, -0.0f, 0.05f, 0.25f, 0.35f, 9.95f, 9.96f, 9.999f, 99.85f, 99.9f, 99.94f,
                                99.96f, 1e-30f, std::nextafter(10.0f, 0.0f), std::nextafter(99.9f, 100.0f)};
    for (int i = 0; i <= 100000; ++i) volts.push_back(static_cast<float>(i) * 0.001f);
    for (float v : volts) {
        char text[5];
        CZ26_ElectricalPanel::FormatVoltage(v, text);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%04.1f", std::min(std::max(static_cast<double>(v), 0.0), 99.9));
        ASSERT_STREQ(text, std::string(expected, 4).c_str()) << v;
    }
}

TEST_F(OverheadPanelsTest, ElecKeysGuardsAndPresetsWriteTheElectricalSwitchBytes) {
    CZ26_ElectricalPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kElecY, kElecX)) << panel.GetErrorText();
    auto* out = PanelAreaAt<ElecPanelOutputs>(block_, ElecPanelOutputs::kOffset);
    auto* in = PanelAreaAt<ElecPanelInputs>(block_, ElecPanelInputs::kOffset);
    const std::uint8_t factory[14] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(out->button, factory, 14), 0) << "as Initialise leaves them";
    panel.Process(MouseAt(0, 0, 0));
    const draw::Picture before = Snap(panel, kElecX, kElecY, 669, 200);
    // BAT 1 and BAT 2 stand 34 pixels apart: each click takes its own key only.
    Click(panel, kElecX + 187 + 31, kElecY + 26 + 16);
    EXPECT_EQ(out->button[0], 1);
    EXPECT_EQ(out->button[1], 0);
    Click(panel, kElecX + 221 + 1, kElecY + 26 + 16);
    EXPECT_EQ(out->button[1], 1);
    EXPECT_EQ(out->button[0], 1);
    // IDG 1 under its closed guard ignores a click; opened, the click releases it.
    Click(panel, kElecX + 85 + 16, kElecY + 152 + 16);
    EXPECT_EQ(out->button[7], 1);
    OpenGuard(panel, kElecX + 85 + 16, kElecY + 152 + 16);
    Click(panel, kElecX + 85 + 16, kElecY + 152 + 16);
    EXPECT_EQ(out->button[7], 0);
    // EXT A is in only while held.
    panel.Process(MouseAt(kElecX + 362 + 16, kElecY + 152 + 16, 1));
    EXPECT_EQ(out->button[13], 1);
    panel.Process(MouseAt(kElecX + 362 + 16, kElecY + 152 + 16, 0));
    EXPECT_EQ(out->button[13], 0);
    // The lamps from the input area, both under the lamp test.
    in->lamps[13][1] = 1;
    in->lamps[0][0] = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetButton(13).GetLampCode(), CButtonClass::kLowerLit);
    EXPECT_EQ(panel.GetButton(0).GetLampCode(), CButtonClass::kUpperLit);
    in->lampTest = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetButton(5).GetLampCode(), CButtonClass::kBothLit);
    SaveTwo(before, Snap(panel, kElecX, kElecY, 669, 200), "overhead-elec-panel.png");
    in->lampTest = 0;
    in->lamps[13][1] = 0;

    // The warm and cold presets.
    panel.SetDefaultState();
    for (int i = 0; i < 14; ++i) EXPECT_EQ(out->button[i], i < 12 ? 1 : 0) << i;
    panel.SetAlternateState();
    for (int i = 0; i < 14; ++i) EXPECT_EQ(out->button[i], i < 12 && i != 4 ? 1 : 0) << i;
    // The ground cart's EXT A press: held from the cart's connection until ON lights.
    panel.ArmExtAPress();
    panel.PressExtAWhenAvailable();
    EXPECT_EQ(out->button[13], 0);
    B(GenericBlock::kGroundPowerConnected) = 1;
    panel.PressExtAWhenAvailable();
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->button[13], 1);
    in->lamps[13][1] = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->button[13], 0);
    EXPECT_FALSE(panel.IsExtAPressArmed());

    // External: the keys and the selector follow the area; clicks do nothing.
    out->external = 1;
    out->button[2] = 1;
    out->button[0] = 0;
    out->selectorUp = 0;
    out->selectorDown = 1;
    Click(panel, kElecX + 221 + 16, kElecY + 26 + 16);
    EXPECT_TRUE(panel.GetButton(2).IsPressed());
    EXPECT_FALSE(panel.GetButton(0).IsPressed());
    EXPECT_TRUE(panel.GetButton(1).IsPressed()) << "unchanged by the click";
    EXPECT_EQ(panel.GetSelector().GetPosition(), SwitchClass::kDown);
}

TEST_F(OverheadPanelsTest, ElecPanelFailsWithoutBlockOrPictureNamingTheFile) {
    BasePanel::SetSharedMemory(nullptr);
    CZ26_ElectricalPanel noBlock;
    EXPECT_FALSE(noBlock.Initialise(Folder(), kElecY, kElecX));
    EXPECT_STREQ(noBlock.GetErrorText(), "CZ26_ElectricalPanel::Initialise --> SharedMemory ptr not set");
    BasePanel::SetSharedMemory(block_);
    testsupport::TempDir dir;
    cockpit_rig::CopyArtwork(dir.File("art"));
    std::filesystem::remove(dir.File("art/Buttons/GreenAvail/NoneOut.bmp"));
    CZ26_ElectricalPanel missing;
    EXPECT_FALSE(missing.Initialise(dir.File("art").c_str(), kElecY, kElecX));
    EXPECT_NE(std::string(missing.GetErrorText()).find("GreenAvail\\NoneOut.bmp"), std::string::npos)
        << missing.GetErrorText();
}

TEST_F(OverheadPanelsTest, AdiruKeysSelectorsAndRequests) {
    constexpr int kX = 613, kY = 0;
    CZ26_AdiruPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    auto* out = GenericBlock::AreaAt<AdirsPanelArea>(block_);
    auto* in = GenericBlock::AreaAt<AdirsLightArea>(block_);
    for (int u = 0; u < 3; ++u) EXPECT_EQ(out->modeSelector[u], AdirsPanelArea::kOff) << "selectors off at start";
    panel.Process(MouseAt(0, 0, 0));
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(out->adrPushButton[u], 0) << "the ADR keys come out at the first pass";
        EXPECT_EQ(out->irPushButton[u], 1);
    }
    const draw::Picture before = Snap(panel, kX, kY, 285, 250);
    // IR 2 stays in when clicked; ADR 3 (centre) is in only while held.
    Click(panel, kX + 203 + 16, kY + 58 + 16);
    EXPECT_EQ(B(97155), 1);
    panel.Process(MouseAt(kX + 120 + 16, kY + 170 + 16, 1));
    EXPECT_EQ(B(97153), 1);
    panel.Process(MouseAt(kX + 120 + 16, kY + 170 + 16, 0));
    EXPECT_EQ(B(97153), 0);
    // The three selectors to NAV: the top-left cell of each knob points at 315, the top one at 0.
    for (int k : {15, 190, 107}) Click(panel, kX + k + 22, kY + 101 + 5);
    for (int u = 0; u < 3; ++u) EXPECT_EQ(out->modeSelector[u], AdirsPanelArea::kNav) << u;
    Click(panel, kX + 190 + 38, kY + 101 + 5);
    EXPECT_EQ(out->modeSelector[1], AdirsPanelArea::kAtt);
    // Both requests in one pass: the selectors end at OFF, the keys as the requests leave them.
    in->light[CZ26_AdiruPanel::kResetRequest] = 1;
    in->light[CZ26_AdiruPanel::kSelectorsOffRequest] = 1;
    panel.Process(MouseAt(0, 0, 0));
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(out->modeSelector[u], AdirsPanelArea::kOff);
        EXPECT_EQ(out->irPushButton[u], 1);
        EXPECT_EQ(out->adrPushButton[u], 0);
    }
    in->light[CZ26_AdiruPanel::kResetRequest] = 0;
    in->light[CZ26_AdiruPanel::kSelectorsOffRequest] = 0;
    panel.SetDefaultState();
    for (int u = 0; u < 3; ++u) EXPECT_EQ(out->modeSelector[u], AdirsPanelArea::kNav);
    // The lamp test lights every key and ON BAT and paints the selectors' markings black.
    in->light[CZ26_AdiruPanel::kLampTest] = 1;
    panel.Process(MouseAt(0, 0, 0));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(panel.GetButton(i).GetLampCode(), CButtonClass::kBothLit) << i;
    EXPECT_TRUE(panel.GetOnBat().IsLit());
    const draw::Picture test = Snap(panel, kX, kY, 285, 250);
    int marking = 0;
    for (int y = 0; y < test.Height(); ++y)
        for (int x = 0; x < test.Width(); ++x) marking += test.GetPixel(x, y) == CZ26_AdiruPanel::kMarking;
    EXPECT_EQ(marking, 0);
    EXPECT_GT(cockpit_rig::DifferingPixels(before, 15, 101, test, 15, 101, 44, 44), 0);
    SaveTwo(before, test, "overhead-adiru-panel.png");
    in->light[CZ26_AdiruPanel::kLampTest] = 0;
    // External: words that are no position leave the selector.
    panel.SetRemote(true);
    out->modeSelector[0] = 3;
    out->modeSelector[1] = AdirsPanelArea::kAtt;
    out->modeSelector[2] = -1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetSelector(0).GetPosition(), AdirsPanelArea::kNav);
    EXPECT_EQ(panel.GetSelector(1).GetPosition(), AdirsPanelArea::kAtt);
    EXPECT_EQ(panel.GetSelector(2).GetPosition(), AdirsPanelArea::kNav);
}

TEST_F(OverheadPanelsTest, FlightControlKeysUnderTheirGuardsOnBothPanels) {
    struct Case {
        CFltCtlPanel* panel;
        int x, y;
        std::size_t out, in;
        int keyX[3], keyY;
        bool guarded[3];
        const char* picture;
    };
    CFltCtlPanelL left;
    CFltCtlPanelR right;
    const Case cases[] = {
        {&left, 613, 345, 97260, 96310, {40, 125, 190}, 37, {false, true, true}, "overhead-fltctl-left.png"},
        {&right, 1567, 415, 97272, 96319, {30, 110, 200}, 40, {true, true, true}, "overhead-fltctl-right.png"}};
    for (const Case& c : cases) {
        CFltCtlPanel& panel = *c.panel;
        panel.SetAircraftFit(5);  // bound for every fit
        ASSERT_TRUE(panel.Initialise(Folder(), c.y, c.x)) << panel.GetErrorText();
        panel.SetDefaultState();
        panel.Process(MouseAt(0, 0, 0));
        const draw::Picture before = Snap(panel, c.x, c.y, 285, 95);
        for (int i = 0; i < 3; ++i) {
            const int kx = c.x + c.keyX[i] + 16, ky = c.y + c.keyY + 16;
            Click(panel, kx, ky);
            EXPECT_EQ(B(c.out + 3 + i), c.guarded[i] ? 1 : 0) << c.picture << " key " << i;
            if (!c.guarded[i]) continue;
            OpenGuard(panel, kx, ky);
            Click(panel, kx, ky);
            EXPECT_EQ(B(c.out + 3 + i), 0) << c.picture << " key " << i << " with its guard open";
        }
        // The OFF legends from the lamp bytes.
        B(c.in + 1) = 1;
        panel.Process(MouseAt(0, 0, 0));
        EXPECT_EQ(panel.GetButton(0).GetLampCode(), CButtonClass::kLowerLit);
        SaveTwo(before, Snap(panel, c.x, c.y, 285, 95), c.picture);
        // The reset request holds every key in.
        B(c.in + 8) = 1;
        panel.Process(MouseAt(0, 0, 0));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(B(c.out + 3 + i), 1) << c.picture;
        B(c.in + 8) = 0;
        // External: any non-zero byte presses the key.
        B(c.out) = 1;
        B(c.out + 3) = 0;
        B(c.out + 4) = 2;
        panel.Process(MouseAt(0, 0, 0));
        EXPECT_FALSE(panel.GetButton(0).IsPressed());
        EXPECT_TRUE(panel.GetButton(1).IsPressed());
        B(c.out) = 0;
    }
}

TEST_F(OverheadPanelsTest, LightSwitchesAndTheApuKeysWriteTheirBytes) {
    constexpr int kX = 898, kY = 1077;
    CLtSwPanel wrong;
    EXPECT_FALSE(wrong.Initialise(Folder(), kY, kX, 6));
    EXPECT_STREQ(wrong.GetErrorText(), "CEcamCntlPanel::Initialise --> Incorrect aircraft fit");
    CLtSwPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX, 9)) << panel.GetErrorText();
    auto* out = PanelAreaAt<LightSwitchOutputs>(block_, LightSwitchOutputs::kOffset);
    panel.Process(MouseAt(0, 0, 0));
    for (int id = 0; id < CLtSwPanel::kSwitchCount; ++id) {
        EXPECT_EQ(out->switches[id][0], 0) << id;
        EXPECT_EQ(out->switches[id][1], 1) << "every switch down at start " << id;
    }
    const draw::Picture before = Snap(panel, kX, kY, 669, 170);
    panel.SetDefaultState();
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(B(97115), 1);
    EXPECT_EQ(B(97116), 0);
    EXPECT_EQ(B(97135), 0);
    EXPECT_EQ(B(97136), 0);
    EXPECT_EQ(B(97143), 0);
    EXPECT_EQ(B(97144), 1);
    EXPECT_EQ(B(97112), 1) << "APU MASTER SW in";
    EXPECT_EQ(B(97114), 1) << "the third key held in";
    // APU START is in while held; the third key comes back in at once.
    Click(panel, kX + 308 + 16, kY + 96 + 16);
    EXPECT_EQ(B(97113), 0);
    panel.Process(MouseAt(kX + 308 + 16, kY + 96 + 16, 1));
    EXPECT_EQ(B(97113), 1);
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(B(97113), 0);
    panel.Process(MouseAt(kX + 512 + 16, kY + 98 + 16, 1));
    panel.Process(MouseAt(kX + 512 + 16, kY + 98 + 16, 0));
    panel.Process(MouseAt(kX + 512 + 16, kY + 98 + 16, 1));
    EXPECT_EQ(B(97114), 0) << "out for the one pass of its click";
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(B(97114), 1);
    // APU MASTER SW out, and a three-position switch to its middle.
    Click(panel, kX + 308 + 16, kY + 46 + 16);
    EXPECT_EQ(B(97112), 0);
    Click(panel, kX + 55 + 15, kY + 30 + 22);
    EXPECT_EQ(B(97115), 0);
    EXPECT_EQ(B(97116), 0);
    SaveTwo(before, Snap(panel, kX, kY, 669, 170), "overhead-lights-panel.png");
    // The gate preset and the quick start's request.
    panel.ApplyResetPreset();
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(B(97115), 0);
    EXPECT_EQ(B(97116), 0);
    EXPECT_EQ(B(97112), 1);
    // Switch 6 (a narrow-body light) writes its bytes but is not drawn on the wide body.
    EXPECT_EQ(B(97109 + 18), 0);
    EXPECT_EQ(B(97109 + 19), 1);
    EXPECT_FALSE(panel.IsNarrowBody());
}

TEST_F(OverheadPanelsTest, FuelKeysPresetsAndTheGuardedKey) {
    constexpr int kX = 898, kY = 370;
    CZ26_FuelPanel panel;
    panel.SetAircraftFit(5);
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    auto* out = PanelAreaAt<FuelPanelOutputs>(block_, FuelPanelOutputs::kOffset);
    auto* in = PanelAreaAt<FuelPanelInputs>(block_, FuelPanelInputs::kOffset);
    const std::uint8_t start[12] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(out->button, start, 12), 0);
    panel.Process(MouseAt(0, 0, 0));
    const draw::Picture before = Snap(panel, kX, kY, 669, 215);
    // The four wing pumps in, one click each.
    for (int x : {45, 115, 570, 500}) Click(panel, kX + x + 16, kY + 105 + 16);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(out->button[i], 1) << i;
    // Key 8 under its closed guard ignores the click.
    Click(panel, kX + 425 + 16, kY + 125 + 16);
    EXPECT_EQ(out->button[8], 1);
    OpenGuard(panel, kX + 425 + 16, kY + 125 + 16);
    Click(panel, kX + 425 + 16, kY + 125 + 16);
    EXPECT_EQ(out->button[8], 0);
    // The selector from the middle to its top.
    EXPECT_EQ(out->selectorUp, 0);
    Click(panel, kX + 325 + 15, kY + 160 + 5);
    EXPECT_EQ(out->selectorUp, 1);
    in->lamps[0][1] = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetButton(0).GetLampCode(), CButtonClass::kLowerLit);
    SaveTwo(before, Snap(panel, kX, kY, 669, 215), "overhead-fuel-panel.png");
    // Reset and preset requests in one pass; the crossfeed key keeps its state.
    Click(panel, kX + 310 + 16, kY + 15 + 16);
    ASSERT_EQ(out->button[6], 1);
    in->resetRequest = in->presetRequest = 1;
    panel.Process(MouseAt(0, 0, 0));
    const std::uint8_t preset[12] = {0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(std::memcmp(out->button, preset, 12), 0);
    EXPECT_EQ(out->selectorUp + out->selectorDown, 0);
}

TEST_F(OverheadPanelsTest, HydraulicKeysGuardsAndTheCallKeyUnderItsPlate) {
    constexpr int kX = 898, kY = 218;
    CHydPanelPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    auto* out = PanelAreaAt<HydPanelOutputs>(block_, HydPanelOutputs::kOffset);
    auto* in = PanelAreaAt<HydPanelInputs>(block_, HydPanelInputs::kOffset);
    panel.Process(MouseAt(0, 0, 0));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out->button[i], 0) << i;
    const draw::Picture before = Snap(panel, kX, kY, 669, 150);
    struct Case {
        int key;
        bool guarded, momentary;
    } cases[] = {{0, true, true}, {2, true, true}, {3, true, false}, {6, true, false}, {7, false, false}, {9, false, false}};
    const int keyX[10] = {48, 340, 200, 104, 403, 510, 258, 48, 340, 200};
    for (const Case& c : cases) {
        const int x = kX + keyX[c.key] + 16, y = kY + (c.key < 3 ? 35 : 90) + 16;
        panel.Process(MouseAt(x, y, 1));
        EXPECT_EQ(out->button[c.key], c.guarded ? 0 : 1) << c.key;
        panel.Process(MouseAt(x, y, 0));
        if (!c.guarded) continue;
        OpenGuard(panel, x, y);
        panel.Process(MouseAt(x, y, 1));
        EXPECT_EQ(out->button[c.key], 1) << c.key << " with its guard open";
        panel.Process(MouseAt(x, y, 0));
        EXPECT_EQ(out->button[c.key], c.momentary ? 0 : 1) << c.key << " released";
    }
    // The call key: nothing under the closed plate, in while held once it is lifted.
    const int cx = kX + 585 + 20, cy = kY + 55 + 12;
    panel.Process(MouseAt(cx, cy, 1));
    EXPECT_EQ(out->call, 0);
    panel.Process(MouseAt(cx, cy, 0));
    OpenGuard(panel, cx, cy);
    panel.Process(MouseAt(cx, cy, 1));
    EXPECT_EQ(out->call, 1);
    panel.Process(MouseAt(cx, cy, 0));
    EXPECT_EQ(out->call, 0);
    SaveTwo(before, Snap(panel, kX, kY, 669, 150), "overhead-hydraulic-panel.png");
    in->resetRequest = 1;
    panel.Process(MouseAt(0, 0, 0));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out->button[i], i < 3 ? 0 : 1) << i;
    in->presetRequest = 1;
    panel.Process(MouseAt(0, 0, 0));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out->button[i], 0) << i;
}

TEST_F(OverheadPanelsTest, AirKeysSwitchesAndSelectorsWithTheirGuardsAndPresets) {
    constexpr int kX = 898, kY = 792;
    CZ26_AirPanel panel;
    ASSERT_TRUE(panel.Initialise(Folder(), kY, kX)) << panel.GetErrorText();
    auto* out = PanelAreaAt<AirPanelOutputs>(block_, AirPanelOutputs::kOffset);
    auto* in = PanelAreaAt<AirPanelInputs>(block_, AirPanelInputs::kOffset);
    out->selector[3] = 0xA5A5A5A5u;
    panel.Process(MouseAt(0, 0, 0));
    for (int i = 0; i < 14; ++i) EXPECT_EQ(out->button[i], 0) << i;
    const draw::Picture before = Snap(panel, kX, kY, 669, 284);
    // DITCHING (13) under its closed guard ignores a click; opened, the click latches it.
    Click(panel, kX + 596 + 16, kY + 233 + 16);
    EXPECT_EQ(out->button[13], 0);
    OpenGuard(panel, kX + 596 + 16, kY + 233 + 16);
    Click(panel, kX + 596 + 16, kY + 233 + 16);
    EXPECT_EQ(out->button[13], 1);
    // The rate switch springs back to its middle; the landing-elevation one stays.
    panel.Process(MouseAt(kX + 395 + 15, kY + 230 + 40, 1));
    EXPECT_EQ(out->switches[1][1], 1);
    panel.Process(MouseAt(0, 0, 0));
    for (int i = 0; i < 12; ++i) panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->switches[1][1], 0) << "back in the middle";
    Click(panel, kX + 340 + 15, kY + 230 + 5);
    for (int i = 0; i < 12; ++i) panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->switches[0][0], 1);
    // The selectors to their words: pack flow HI (315), cross bleed OPEN (45), temperature 1 to 90.
    Click(panel, kX + 180 + 5, kY + 28 + 5);
    EXPECT_EQ(out->selector[0], 7u);
    Click(panel, kX + 345 + 38, kY + 120 + 5);
    EXPECT_EQ(out->selector[5], 1u);
    Click(panel, kX + 281 + 38, kY + 35 + 22);
    EXPECT_EQ(out->selector[1], 2u);
    // Temperature 1 has no picture at 180: a click there leaves it.
    Click(panel, kX + 281 + 22, kY + 35 + 38);
    EXPECT_EQ(out->selector[1], 2u);
    EXPECT_EQ(out->selector[3], 0xA5A5A5A5u) << "the unused word is never written";
    in->lamps[5][1] = 1;
    panel.Process(MouseAt(0, 0, 0));
    SaveTwo(before, Snap(panel, kX, kY, 669, 284), "overhead-air-panel.png");
    // The warm preset leaves APU BLEED, the cold one presses it; the reset request holds them in.
    panel.SetAlternateState();
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(out->button[i], i == 5 ? 0 : 1) << i;
    in->resetRequest = 1;
    Click(panel, kX + 112 + 16, kY + 55 + 16);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(out->button[i], 1) << i;
    in->resetRequest = 0;
    // External: words off the selectors' tables leave them.
    out->external = 1;
    out->selector[1] = 8;
    out->selector[4] = 0xFFFFFFFFu;
    out->selector[0] = 1;
    panel.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(panel.GetSelector(CZ26_AirPanel::kTemperature1).GetPosition(), 2);
    EXPECT_EQ(panel.GetSelector(CZ26_AirPanel::kLandingElevation).GetPosition(), 0);
    EXPECT_EQ(panel.GetSelector(CZ26_AirPanel::kPackFlow).GetPosition(), 1);
}
