// The Ground Services dialog's logic over a real generic block with the real
// simulator manager, electrical and doors models: what each opening shows,
// and what each action writes at once.
#include "FlightModelOutputArea.h"
#include "GroundServicesEditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "BlockField.h"
#include "Doors.h"
#include "GenericBlockMap.h"
#include "GroundServiceFields.h"
#include "SimManager.h"
#include "UndercarriageOut.h"
#include "Z26_Elex.h"

namespace {
namespace f = ground_service_fields;
using E = GroundServicesEditor;
// Stands for a block value that is no number; the cases below feed it in as ground air, heading
// and environment readings.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The editor and the three models all work on one block, so a value written through any of them is
// seen by the others. Member order matters: memory_ must come first because sim_, elex_ and doors_
// take Block() while they are constructed, and editor_ comes last so that it is destroyed before
// the models it links to.
class GroundServicesEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // On the ground with the parking brake set: ground power may be taken.
        Byte(f::kOnGround, 1);
        Byte(undercarriage_fields::kOnGround, 1);
        Byte(f::kParkBrakeLever, 1);
    }
    void* Block() { return memory_.data(); }
    // With two arguments Byte writes, narrowing the int to one byte; the overload with one
    // argument reads.
    void Byte(std::size_t offset, int value) { SetField<std::uint8_t>(Block(), offset, std::uint8_t(value)); }
    int Byte(std::size_t offset) { return GetField<std::uint8_t>(Block(), offset); }
    double Double(std::size_t offset) { return GetField<double>(Block(), offset); }
    // Builds a new editor over the same block each time, so what the block holds carries over but
    // the dialog's own state does not. The previous editor is destroyed here, which leaves any
    // reference from an earlier call dangling.
    E& Open() {
        editor_ = std::make_unique<E>(E::Links{Block(), &sim_, &elex_, &doors_, "Not Assigned"});
        editor_->Open();
        return *editor_;
    }
    // Zero-filled 64-bit words give the alignment the block's doubles need; the extra word covers
    // a size that is not a multiple of 8.
    std::vector<std::uint64_t> memory_ = std::vector<std::uint64_t>(GenericBlock::kSize / 8 + 1);
    SimManager sim_{Block()};
    Z26_Elex elex_{Block()};
    Doors doors_{Block()};
    std::unique_ptr<E> editor_;
};

TEST_F(GroundServicesEditorTest, GroundPowerOnlyOnGroundWithTheBrakeSet) {
    struct Case {
        const char* name;
        int onGround, parkBrake, connected;
        const char* text;
        E::Lamp lamp;
        bool enabled;
    };
    // The "brake off" row starts connected, so it also shows that the refusal text wins over an
    // existing connection.
    const Case cases[] = {
        {"in the air", 0, 1, 0, "Aircraft not on ground", E::kRed, false},
        {"brake off", 1, 0, 1, "Parking Brake not on", E::kRed, false},
        {"not attached", 1, 1, 0, "Ground Power not attached", E::kGrey, true},
        {"attached", 1, 1, 1, "Ground Power Attached", E::kGreen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Byte(f::kOnGround, c.onGround);
        Byte(f::kParkBrakeLever, c.parkBrake);
        Byte(f::kGroundPowerConnected, c.connected);
        // Ground air starts opposite to what the press further down must produce: 0.0 in the
        // enabled rows, which the press attaches, and attached in the blocked rows, which the
        // press removes.
        SetField<double>(Block(), f::kGroundAir, c.enabled ? 0.0 : f::kGroundAirAttached);
        E& editor = Open();
        EXPECT_EQ(editor.Text(E::kGroundPowerText), c.text);
        EXPECT_EQ(editor.LampOf(E::kGroundPowerLamp), c.lamp);
        EXPECT_EQ(editor.Enabled(E::kGroundPower), c.enabled);
        // Push-back depends on the ground flag alone: in the "brake off" row the button stays
        // enabled while ground power is refused.
        EXPECT_EQ(editor.Enabled(E::kPushRight), c.onGround == 1);
        EXPECT_EQ(editor.LampOf(E::kOnGroundLamp), c.onGround ? E::kGreen : E::kRed);
        // A blocked press changes nothing; ground air is then always removed.
        editor.PressGroundPower();
        if (!c.enabled) {
            EXPECT_EQ(Byte(f::kGroundPowerConnected), c.connected);
        }
        editor.PressGroundAir();
        EXPECT_EQ(Double(f::kGroundAir), c.enabled ? f::kGroundAirAttached : 0.0);
    }
}

// "Parking Brake On" lights while the undercarriage's copy of the brake says it is set.
TEST_F(GroundServicesEditorTest, ParkingBrakeLampLightsWhileTheBrakeIsSet) {
    // SetUp leaves the lever at 1 in both passes, so the grey lamp of the second pass can only
    // come from the copy.
    for (int set : {1, 0}) {
        SCOPED_TRACE(set);
        Byte(f::kParkBrakeCopy, set);
        EXPECT_EQ(Open().LampOf(E::kParkBrakeLamp), set ? E::kGreen : E::kGrey);
    }
}

// One editor serves the whole test, so every text, lamp and box checked after a press was
// refreshed by that press and not by a reopening.
TEST_F(GroundServicesEditorTest, AttachTogglesGroundPowerAndAirThroughTheModels) {
    E& editor = Open();
    editor.PressGroundPower();
    EXPECT_EQ(Byte(f::kGroundPowerConnected), 1);
    EXPECT_EQ(editor.Text(E::kGroundPowerText), "Ground Power Attached");
    EXPECT_EQ(editor.LampOf(E::kGroundPowerLamp), E::kGreen);
    editor.PressGroundPower();
    EXPECT_EQ(Byte(f::kGroundPowerConnected), 0);
    EXPECT_EQ(editor.LampOf(E::kGroundPowerLamp), E::kGrey);
    // The manager refuses while the aircraft rolls: shown as not attached.
    SetField<double>(Block(), flight_model_out::kVelocityNorth, 5.0);
    editor.PressGroundPower();
    EXPECT_EQ(Byte(f::kGroundPowerConnected), 0);
    EXPECT_EQ(editor.Text(E::kGroundPowerText), "Ground Power not attached");

    EXPECT_EQ(Double(f::kGroundAir), 0.0);
    // The 5.0 north velocity is still in the block here, so this also shows that rolling blocks
    // ground power but not ground air.
    editor.PressGroundAir();
    EXPECT_EQ(Double(f::kGroundAir), f::kGroundAirAttached);
    EXPECT_EQ(editor.Text(E::kGroundAirText), "Ground Air Attached");
    editor.PressGroundAir();
    EXPECT_EQ(Double(f::kGroundAir), 0.0);
    EXPECT_EQ(editor.LampOf(E::kGroundAirLamp), E::kGrey);

    // The starting states are read instead of assumed, so the checks hold whichever way the
    // electrical model starts.
    const bool a = elex_.IsExtPowerAOn();
    const bool b = elex_.IsExtPowerBOn();
    editor.ToggleExtA();
    EXPECT_NE(elex_.IsExtPowerAOn(), a);
    EXPECT_EQ(editor.Checked(E::kExtA), !a);
    EXPECT_EQ(editor.Checked(E::kExtB), b);
    // A is toggled a second time and returns to its first state while B, toggled once, ends up
    // changed: neither switch carries the other along.
    editor.ToggleExtB();
    editor.ToggleExtA();
    EXPECT_EQ(elex_.IsExtPowerAOn(), a);
    EXPECT_NE(elex_.IsExtPowerBOn(), b);
    editor.CloseAllDoors();
    EXPECT_TRUE(doors_.IsClosing());
}

TEST_F(GroundServicesEditorTest, OpeningNormalisesGroundAirAndShowsTheEnvironment) {
    struct Case {
        double groundAir, expected;
    };
    // Opening writes to the block: 5.0 is dropped to 0.0, 10.0 becomes the attached value and NaN
    // counts as removed.
    for (const Case& c : {Case{5.0, 0.0}, Case{10.0, f::kGroundAirAttached}, Case{kNaN, 0.0}}) {
        SetField<double>(Block(), f::kGroundAir, c.groundAir);
        Open();
        EXPECT_EQ(Double(f::kGroundAir), c.expected) << c.groundAir;
    }
    SetField<double>(Block(), f::kSeaLevelPressure, 101325.0);
    SetField<double>(Block(), f::kAltitude, 1000.0);
    SetField<double>(Block(), f::kMagneticVariation, -1.5);
    SetField<double>(Block(), f::kOutsideAirTemperature, 15.0);
    SetField<double>(Block(), f::kWindDirection, 270.9);  // from
    SetField<double>(Block(), f::kWindSpeed, 15.7);
    E& editor = Open();
    // 101325 divided by 100 gives 1013.25, and 1000 metres become 3280.8 feet. Wind values are
    // cut, not rounded: 270.9 shows as 270 and 15.7 as 015.
    EXPECT_EQ(editor.Text(E::kQnh), "QNH  :+1013.25");
    EXPECT_EQ(editor.Text(E::kAltitudeText), "ALT    : 3280.8");
    EXPECT_EQ(editor.Text(E::kMagVar), "MAG VAR : -1.50");
    EXPECT_EQ(editor.Text(E::kOat), "OAT  :+15.00");
    EXPECT_EQ(editor.Text(E::kWindDirection), "WIND DIR  : 270");
    EXPECT_EQ(editor.Text(E::kWindSpeed), "WIND SPD  : 015");
    EXPECT_EQ(editor.Text(E::kEnvironment), "Not Assigned");
    // Values that are no number show as zero, never "nan".
    for (std::size_t offset : {f::kSeaLevelPressure, f::kWindDirection, f::kWindSpeed, f::kAltitude})
        SetField<double>(Block(), offset, kNaN);
    // This destroys the editor that the reference above names, so the checks that follow go
    // through editor_.
    Open();
    EXPECT_EQ(editor_->Text(E::kQnh), "QNH  : +0.00");
    EXPECT_EQ(editor_->Text(E::kWindDirection), "WIND DIR  : 000");
    EXPECT_EQ(editor_->Text(E::kWindSpeed), "WIND SPD  : 000");
}

TEST_F(GroundServicesEditorTest, PushBackButtonsNameTheFacingAndArmTheTug) {
    struct Case {
        double heading;
        const char* right;
        const char* left;
    };
    // The right button names the side at heading minus 90 and the left one the side at heading
    // plus 90: at 100 these are 10, North, and 190, South. Exactly 90, and a heading that is no
    // number, get the plain nose texts.
    const Case cases[] = {
        {100.0, "Push Facing North", "Push Facing South"}, {90.0, "Nose Right", "Nose Left"},
        {180.0, "Push Facing East", "Push Facing West"},   {270.0, "Push Facing South", "Push Facing North"},
        {0.0, "Push Facing West", "Push Facing East"},     {kNaN, "Nose Right", "Nose Left"},
    };
    for (const Case& c : cases) {
        SetField<double>(Block(), f::kHeading, c.heading);
        E& editor = Open();
        EXPECT_EQ(editor.Text(E::kPushRight), c.right) << c.heading;
        EXPECT_EQ(editor.Text(E::kPushLeft), c.left) << c.heading;
    }
    E& editor = Open();
    // The distance is stored negative but shown without its sign.
    EXPECT_EQ(Double(f::kPushBackDistance), -50.0);
    EXPECT_EQ(editor.Text(E::kDistanceText), "50 m");
    editor.PushNoseRight();
    // Both buttons raise the same request byte; the nose-right byte alone tells the direction, 1
    // for right and 0 for left.
    EXPECT_EQ(Byte(f::kPushBackRequest), 1);
    EXPECT_EQ(Byte(f::kPushBackNoseRight), 1);
    editor.PushNoseLeft();
    EXPECT_EQ(Byte(f::kPushBackNoseRight), 0);

    struct Slider {
        int position;
        const char* text;
        double stored;
    };
    // The slider runs backwards: the distance is 100 minus the position, so position 30 gives 70,
    // shown padded to three places and stored as -70.
    for (const Slider& s : {Slider{0, "100 m", -100.0}, Slider{100, "  0 m", 0.0}, Slider{30, " 70 m", -70.0}}) {
        editor.DistanceReleased(s.position);
        EXPECT_EQ(editor.Text(E::kDistanceText), s.text);
        EXPECT_EQ(Double(f::kPushBackDistance), s.stored);
    }

    // A push-back under way: both buttons disabled, no new request.
    Byte(f::kPushBackInProgress, 1);
    // The earlier presses left the request at 1; without this reset the last check could not tell
    // a new request from an old one.
    Byte(f::kPushBackRequest, 0);
    E& running = Open();
    EXPECT_FALSE(running.Enabled(E::kPushLeft));
    EXPECT_FALSE(running.Enabled(E::kPushRight));
    // The method is called directly, past the disabled button, so the refusal has to come from the
    // editor itself.
    running.PushNoseRight();
    EXPECT_EQ(Byte(f::kPushBackRequest), 0);
}
}  // namespace
