// The FCU panel on a real generic block: its keys and knobs into the output
// area, the speed/Mach and HDG-V/S/TRK-FPA modes, the requests of the FCU
// logic, the windows with their preselection times, the external mode, and
// pictures of the panel powered and blanked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CFcuPanel.h"
#include "CockpitRig.h"
#include "FcuPanelInputs.h"
#include "FcuPanelOutputs.h"

namespace {
constexpr int kX = 976;  // the FCU's slot
constexpr int kY = 1595;
constexpr std::size_t kAutoflightAltitude = 50208;

class FcuTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        CockpitTest::SetUp();
        fcu_.SetAircraftFit(9);
        ASSERT_TRUE(fcu_.Initialise(Folder(), kY, kX)) << fcu_.GetErrorText();
        out_ = PanelAreaAt<FcuPanelOutputs>(block_, FcuPanelOutputs::kOffset);
        in_ = PanelAreaAt<FcuPanelInputs>(block_, FcuPanelInputs::kOffset);
        Pass(0);
    }
    void Pass(int type, int x = 0, int y = 0) { fcu_.Process(cockpit_rig::MouseAt(x, y, type)); }
    // A click as the cockpit manager hands it over: the press and the release, one pass each.
    void Click(int x, int y, int type = 1) {
        Pass(type, x, y);
        Pass(0, x, y);
    }
    // The right and left halves of a knob at its panel offset (44 x 44 pictures).
    void KnobUp(int ox, int oy) { Click(kX + ox + 33, kY + oy + 22); }
    void KnobDown(int ox, int oy) { Click(kX + ox + 10, kY + oy + 22); }
    void Wheel(int ox, int oy, int type) { Pass(type, kX + ox + 15, kY + oy + 22); }
    void Paint() { fcu_.Draw(&dc_); }
    void SetSpeedSetting(int speed, bool mach) {
        FcuSettingRecord r;
        fcu_.GetSettings(r);
        r.speed = speed;
        r.mach = mach;
        fcu_.SetSettings(r);
    }
    std::string Text(const char* field) { return std::string(field, strnlen(field, 6)); }
    void SetTime(std::int32_t t) { Set<std::int32_t>(GenericBlock::kSimUtcTime, t); }

    CFcuPanel fcu_;
    FcuPanelOutputs* out_ = nullptr;
    FcuPanelInputs* in_ = nullptr;
    draw::Picture picture_{2600, 2000};
    draw::Canvas dc_{&picture_};
};
}  // namespace

TEST_F(FcuTest, InitialiseRefusesAMissingBlockAndFitsItDoesNotServe) {
    BasePanel::SetSharedMemory(nullptr);
    CFcuPanel without;
    EXPECT_FALSE(without.Initialise(Folder(), kY, kX));
    EXPECT_STREQ(without.GetErrorText(), "CHydPanelPanel::Initialise --> SharedMemory ptr not set");
    BasePanel::SetSharedMemory(block_);
    CFcuPanel wrong;
    wrong.SetAircraftFit(6);
    EXPECT_FALSE(wrong.Initialise(Folder(), kY, kX));
    EXPECT_STREQ(wrong.GetErrorText(), "CFcuPanel::Initialise --> Incorrect aircraft fit");
    CFcuPanel narrow;
    narrow.SetAircraftFit(11);
    ASSERT_TRUE(narrow.Initialise(Folder(), kY, kX)) << narrow.GetErrorText();
    EXPECT_TRUE(narrow.IsNarrowBody());
    EXPECT_EQ(GetField<std::uint16_t>(block_, FcuPanelOutputs::kNarrowBodyOffset + 18), 100);
    EXPECT_EQ(out_->selectedSpeed, 100) << "the wide-body area of the first panel";
}

TEST_F(FcuTest, KeysAreHeldWhileTheMouseHoldsThem) {
    struct Case {
        int x, y;
        std::uint8_t FcuPanelOutputs::*held;
    } cases[] = {{240, 110, &FcuPanelOutputs::ap1Button},      {290, 110, &FcuPanelOutputs::ap2Button},
                 {265, 155, &FcuPanelOutputs::athrButton},     {165, 165, &FcuPanelOutputs::locButton},
                 {465, 165, &FcuPanelOutputs::apprButton},     {355, 165, &FcuPanelOutputs::altButton},
                 {27, 70, &FcuPanelOutputs::spdMachButton},    {425, 70, &FcuPanelOutputs::metricAltButton}};
    for (const Case& c : cases) {
        Pass(1, kX + c.x + 5, kY + c.y + 5);
        EXPECT_EQ(out_->*c.held, 1) << c.x << "," << c.y;
        Pass(1, kX + c.x + 5, kY + c.y + 5);
        EXPECT_EQ(out_->*c.held, 1) << c.x << "," << c.y;
        Pass(0, kX + c.x + 5, kY + c.y + 5);
        EXPECT_EQ(out_->*c.held, 0) << c.x << "," << c.y;
    }
}

TEST_F(FcuTest, SpeedMachKeyChangesModeOnlyAboveMachPoint44) {
    Set<double>(kAutoflightAltitude, 0.0);
    struct Case {
        int speed;
        bool mach;         // afterwards
        int selected;      // +18 after the next pass
    } cases[] = {
        {290, false, 290},  // Mach 0.438 at sea level: the key does nothing
        {292, true, 440},   // Mach 0.441: Mach x 1000, to the nearest 10 in the area
    };
    for (const Case& c : cases) {
        SetSpeedSetting(c.speed, false);
        Pass(0);
        Click(kX + 27 + 5, kY + 70 + 5);
        Pass(0);
        EXPECT_EQ(fcu_.IsMachMode(), c.mach) << c.speed;
        EXPECT_EQ(out_->selectedSpeed, c.selected) << c.speed;
        EXPECT_EQ(out_->machMode, c.mach ? 1 : 0) << c.speed;
    }
    // Back to speed: Mach .44 is 291 knots again.
    Click(kX + 27 + 5, kY + 70 + 5);
    Pass(0);
    EXPECT_FALSE(fcu_.IsMachMode());
    EXPECT_NEAR(out_->selectedSpeed, 291, 1);
    // A Mach number whose speed is beyond the speed range stops at 399 knots, in speed mode.
    SetSpeedSetting(900, true);
    Pass(0);
    Click(kX + 27 + 5, kY + 70 + 5);
    Pass(0);
    EXPECT_FALSE(fcu_.IsMachMode());
    EXPECT_EQ(out_->selectedSpeed, 399);
}

TEST_F(FcuTest, RequestsOfTheFcuLogicSetTheKnobsAndNonNumbersChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float speed;
        int knob;  // speed knob afterwards
        bool mach;
    } cases[] = {
        {"Mach .999", 0.999f, 999, true},
        {"1.0 is one knot, limited to 100", 1.0f, 100, false},
        {"250 knots", 250.7f, 250, false},
        {"not a number", nan, 250, false},
        {"far beyond the range", 1e30f, 1100, true},
        {"infinite", std::numeric_limits<float>::infinity(), 1100, true},
    };
    for (const Case& c : cases) {
        in_->speed.set = 1;
        in_->speed.value = c.speed;
        fcu_.ApplyRequests();
        in_->speed.set = 0;
        FcuSettingRecord r;
        fcu_.GetSettings(r);
        EXPECT_EQ(r.speed, c.knob) << c.what;
        EXPECT_EQ(fcu_.IsMachMode(), c.mach) << c.what;
    }
    in_->heading.set = 1;
    in_->heading.value = 400.0f;
    in_->altitude.set = 1;
    in_->altitude.value = 350.0f;
    in_->verticalSpeed.set = 1;
    in_->verticalSpeed.value = -2500.0f;
    in_->flightPathAngle.set = 1;
    in_->flightPathAngle.value = nan;
    fcu_.ApplyRequests();
    FcuSettingRecord r;
    fcu_.GetSettings(r);
    EXPECT_EQ(r.heading, 359);
    EXPECT_EQ(r.altitude, 35000);
    EXPECT_EQ(r.verticalSpeed, -2500) << "the V/S request in HDG-V/S mode; the angle is not read";
}

TEST_F(FcuTest, WindowsShowTheSelectionsInTheirFormats) {
    in_->power1 = 1;
    SetSpeedSetting(780, true);
    Pass(0);
    struct Case {
        bool trkFpa;
        int verticalSpeed;
        const char* vs;
    } cases[] = {{false, 1500, "+15oo"}, {false, -1500, "-15oo"}, {false, 0, "-00oo"},
                 {true, 20, "+2.0 "},    {true, -25, "-2.5 "},    {true, 0, "+0.0 "}};
    for (const Case& c : cases) {
        FcuSettingRecord r;
        fcu_.GetSettings(r);
        r.trkFpa = c.trkFpa;
        r.verticalSpeed = c.verticalSpeed;
        fcu_.SetSettings(r);
        Pass(0);
        Paint();
        EXPECT_EQ(Text(out_->vsText), c.vs) << c.verticalSpeed;
    }
    EXPECT_EQ(Text(out_->spdText), "@78");
    EXPECT_EQ(Text(out_->hdgText), "000");
    EXPECT_EQ(Text(out_->altText), "01000");
    EXPECT_EQ(std::string(fcu_.GetWindowText(CFcuPanel::kSpdWindow)), "@78");
    in_->lampTest = 1;
    Paint();
    EXPECT_EQ(Text(out_->spdText), "@78") << "the lamp test is not copied out";
    EXPECT_EQ(std::string(fcu_.GetWindowText(CFcuPanel::kSpdWindow)), "@78");
}

TEST_F(FcuTest, AManagedWindowShowsItsPreselectionForItsTimeAfterTheKnobTurns) {
    in_->power1 = 1;
    in_->speedManaged = 1;
    in_->lateralManaged = 1;
    in_->managedSpeedTarget = 250;
    SetTime(1000);
    Pass(0);
    Paint();
    EXPECT_EQ(Text(out_->spdText), "---");
    EXPECT_EQ(Text(out_->hdgText), "---");
    Pass(0);
    EXPECT_EQ(out_->selectedSpeed, 250) << "the knob follows the managed target";
    struct Case {
        int ox;
        char (FcuPanelOutputs::*text)[6];
        int seconds;
    } cases[] = {{55, &FcuPanelOutputs::spdText, 10}, {145, &FcuPanelOutputs::hdgText, 45}};
    for (const Case& c : cases) {
        // A turn between two paints (press and release in two passes).
        SetTime(2000);
        KnobUp(c.ox, 100);
        Paint();
        EXPECT_NE(std::string(out_->*c.text, 3), "---") << c.ox;
        SetTime(2000 + c.seconds - 1);
        Paint();
        EXPECT_NE(std::string(out_->*c.text, 3), "---") << c.ox;
        SetTime(2000 + c.seconds);
        Paint();
        EXPECT_EQ(std::string(out_->*c.text, 3), "---") << c.ox;
    }
}

TEST_F(FcuTest, KnobsTurnWithinTheirRangesAndReportTheirActions) {
    // Heading wraps.
    FcuSettingRecord r;
    fcu_.GetSettings(r);
    r.heading = 359;
    fcu_.SetSettings(r);
    KnobUp(145, 100);
    EXPECT_EQ(out_->selectedHeading, 0);
    KnobDown(145, 100);
    EXPECT_EQ(out_->selectedHeading, 359);
    // The V/S knob stops at its ends, and the action of the turning pass is 4.
    r.verticalSpeed = 5900;
    fcu_.GetSettings(r);
    r.verticalSpeed = 5900;
    fcu_.SetSettings(r);
    Pass(1, kX + 465 + 33, kY + 100 + 22);
    EXPECT_EQ(out_->selectedVerticalSpeed, 6000);
    EXPECT_EQ(out_->vsKnobAction, FcuPanelOutputs::kTurned);
    Pass(0);
    EXPECT_EQ(out_->vsKnobAction, FcuPanelOutputs::kNoAction);
    KnobUp(465, 100);
    EXPECT_EQ(out_->selectedVerticalSpeed, 6000);
    // TRK/FPA resets the V/S knob to 0 and limits it to 9 degrees.
    Click(kX + 265 + 5, kY + 70 + 5);
    EXPECT_TRUE(fcu_.IsTrkFpaMode());
    EXPECT_EQ(out_->selectedVerticalSpeed, 0);
    EXPECT_EQ(out_->trkFpaMode, 1);
    fcu_.GetSettings(r);
    r.verticalSpeed = 89;
    fcu_.SetSettings(r);
    KnobUp(465, 100);
    KnobUp(465, 100);
    EXPECT_EQ(out_->selectedVerticalSpeed, 90);
    // A wheel notch pulls the SPD knob: code 2 for nine passes.
    Wheel(55, 100, 3);
    for (int pass = 1; pass < 9; ++pass) {
        EXPECT_EQ(out_->spdKnobAction, FcuPanelOutputs::kPulled) << pass;
        Pass(0);
    }
    EXPECT_EQ(out_->spdKnobAction, FcuPanelOutputs::kPulled);
    Pass(0);
    EXPECT_EQ(out_->spdKnobAction, FcuPanelOutputs::kNoAction);
    // A push of the V/S knob sets it to 0.
    Wheel(465, 100, 4);
    EXPECT_EQ(out_->vsKnobAction, FcuPanelOutputs::kPushed);
    EXPECT_EQ(out_->selectedVerticalSpeed, 0);
}

TEST_F(FcuTest, ARightClickOnTheAltitudeKnobTogglesItsStepOncePerPress) {
    const int x = kX + 345 + 15, y = kY + 90 + 22;  // the left half (the centre line is neither)
    struct Step {
        int type;
        bool alt100;
    } steps[] = {{2, true}, {2, true}, {2, true}, {0, true}, {2, false}, {0, false}};
    int i = 0;
    for (const Step& s : steps) {
        Pass(s.type, x, y);
        EXPECT_EQ(fcu_.IsAlt100Mode(), s.alt100) << i;
        EXPECT_EQ(out_->alt100Mode, s.alt100 ? 1 : 0) << i++;
    }
    Pass(2, x, y);
    Pass(0, x, y);
    ASSERT_TRUE(fcu_.IsAlt100Mode());
    KnobUp(345, 90);
    EXPECT_EQ(out_->selectedAltitude, 11) << "1000 ft plus one 100-ft step";
}

TEST_F(FcuTest, InExternalModeClicksChangeNothingAndOnlyTheLampsFollow) {
    const FcuPanelOutputs before = *out_;
    out_->external = 1;
    in_->ap1Lamp = 1;
    Pass(1, kX + 240 + 5, kY + 110 + 5);
    KnobUp(55, 100);
    EXPECT_EQ(out_->ap1Button, before.ap1Button);
    EXPECT_EQ(out_->selectedSpeed, before.selectedSpeed);
    EXPECT_EQ(fcu_.GetButton(CFcuPanel::kAp1).GetLampCode(), CButtonClass::kUpperLit);
    EXPECT_EQ(fcu_.GetButton(CFcuPanel::kAp1).GetPressState(), 0);
    out_->external = 0;
    Pass(1, kX + 240 + 5, kY + 110 + 5);
    EXPECT_EQ(out_->ap1Button, 1);
}

TEST_F(FcuTest, PicturesOfThePanelPoweredAndBlanked) {
    in_->power1 = 1;
    in_->ap1Lamp = 1;
    in_->locLamp = 1;
    in_->speedManaged = 1;
    in_->managedSpeedTarget = 250;
    fcu_.SetSettings({250, 137, 35000, 35000, 1500, 0, 0, 0});
    Pass(0);
    Paint();
    // The SPD knob at its slot, pixel for pixel its picture.
    draw::Picture knob;
    ASSERT_TRUE(knob.Load(cockpit_rig::ArtworkFolder() + "/RotaryKnobs/SpdKnob.bmp"));
    EXPECT_EQ(cockpit_rig::DifferingPixels(picture_, 1031, 1695, knob, 0, 0, 44, 44), 0);
    draw::Picture powered(560, 200);
    draw::Canvas copy(&powered);
    copy.BitBlt(0, 0, 560, 200, picture_, kX, kY);
    cockpit_rig::SavePicture(powered, "fcu-powered.png");
    EXPECT_EQ(Text(out_->spdText), "---");
    EXPECT_EQ(Text(out_->hdgText), "137");
    EXPECT_EQ(Text(out_->altText), "35000");
    EXPECT_EQ(Text(out_->vsText), "+15oo");

    in_->power1 = 0;
    Pass(0);
    Paint();
    draw::Picture blank;
    ASSERT_TRUE(blank.Load(cockpit_rig::ArtworkFolder() + "/Blanks/Fcu/On.bmp"));
    EXPECT_EQ(cockpit_rig::DifferingPixels(picture_, kX + 40, kY + 16, blank, 0, 0, 480, 50), 0)
        << "power lost: the blank plate over the windows";
    draw::Picture off(560, 200);
    draw::Canvas copyOff(&off);
    copyOff.BitBlt(0, 0, 560, 200, picture_, kX, kY);
    cockpit_rig::SavePicture(off, "fcu-blank.png");
}

// A reset's speed selected: the SPD knob reads pulled for the hold length of
// a pull, counted by the request pass of every step whether the panel is
// processed or not, and the window keeps the speed the reset set (a pull by
// hand would take the present speed instead).
TEST_F(FcuTest, SelectSpeedReadsAsAPullForItsHoldAndKeepsTheWindow) {
    in_->pullSpeed = 180;
    for (bool processed : {false, true}) {
        out_->selectedSpeed = 250;  // the last speed the panel published
        SetSpeedSetting(225, false);
        fcu_.SelectSpeed();
        for (int step = 0; step < CFcuPanel::kHoldLength; ++step) {
            EXPECT_EQ(out_->spdKnobAction, FcuPanelOutputs::kPulled) << "step " << step << " processed " << processed;
            if (processed) Pass(0);
            fcu_.ApplyRequests();
        }
        EXPECT_EQ(out_->spdKnobAction, FcuPanelOutputs::kNoAction) << "processed " << processed;
        if (processed) Pass(0);
        EXPECT_EQ(out_->spdKnobAction, FcuPanelOutputs::kNoAction) << "processed " << processed;
        FcuSettingRecord r;
        fcu_.GetSettings(r);
        EXPECT_EQ(r.speed, 225) << "processed " << processed;
        EXPECT_EQ(out_->selectedSpeed, 225) << "the window's speed, published at once; processed " << processed;
    }
}
