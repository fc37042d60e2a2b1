// Quick Start on the loaded sample. Chosen after a LOAD, while the simulator
// stands FROZEN as the load leaves it: the models take the quick starts at
// their first steps once RUN is pressed, as they do when it is chosen
// running. The references aligned so give the NDs their map (a quick align
// lost in the freeze left "MAP NOT AVAIL" on both for the whole flight).
// Chosen in flight, the quick starts that set the aircraft up at the gate
// are refused and the flight goes on; on the ground ALL leaves NAV armed for
// the take-off; Engines says which engine master switch keeps an engine from
// starting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "ApChannelData.h"
#include "DuRecord.h"
#include "HeadlessFlightFixture.h"
#include "LandingGearPanelArea.h"
#include "PedestalPanelAreas.h"
#include "PhaseOfFlightOut.h"
#include "RadioAltimeterArea.h"
#include "UndercarriageOut.h"

namespace {

class QuickStartAfterLoad : public HeadlessFlightTest {
protected:
    void SetUp() override { StartFlight(&dialogs_); }
    bool MapAvailable(int side) const {
        return B(DuRecord::NdAuxOffset(side) + offsetof(NdAuxDuRecord, positionValid)) != 0;
    }
    // The choice made after the given frames frozen (-1: after RUN), then RUN.
    void ChooseAndRun(int choice, int frozenFrames, bool engines) {
        ASSERT_EQ(I(GenericBlock::kSimStateWord), 2) << "the load does not end FROZEN";
        ASSERT_FALSE(MapAvailable(0) || MapAvailable(1)) << "the references are aligned before";
        if (frozenFrames < 0) {
            dialog_->OnStateButton();
            Release();
            Frames(30);
        }
        dialogs_.quickStart = choice;
        dialog_->OnQuickStart();
        if (frozenFrames >= 0) {
            Frames(frozenFrames);
            EXPECT_EQ(I(GenericBlock::kSimStateWord), 2);
            EXPECT_FALSE(MapAvailable(0) || MapAvailable(1)) << "aligned while frozen";
            dialog_->OnStateButton();
            Release();
        }
        EXPECT_TRUE(FlyUntil(20.0, [&] { return MapAvailable(0) && MapAvailable(1); })) << "the NDs' map not available";
        if (engines) {
            EXPECT_TRUE(
                FlyUntil(60.0, [&] { return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running); }))
                << "the engines not running";
        }
    }
    FlightDialogs dialogs_;
};

}  // namespace

TEST_F(QuickStartAfterLoad, AllChosenFrozenIsTakenOnceRunning) { ChooseAndRun(QuickStartData::kAll, 240, true); }

TEST_F(QuickStartAfterLoad, AnAlignChosenFrozenAMomentIsTakenOnceRunning) {
    ChooseAndRun(QuickStartData::kAdiru, 1, false);
}

TEST_F(QuickStartAfterLoad, AllChosenRunningIsTakenAtOnce) { ChooseAndRun(QuickStartData::kAll, -1, true); }

namespace {
using afcs_fields::kLateralArmedWord;
using afcs_fields::kLateralModeWord;
constexpr std::size_t kRadioAltitude = radio_altimeter_out::kRadioHeight;  // double, m

// A quick start chosen in the air, 5000 ft after In Air with the engines
// running, and what it may do there.
struct AirChoice {
    const char* name;
    int choice;
    bool refused;  // with a message, leaving the aircraft as it flies
};
// Named in the test's list by its button, not by its bytes.
void PrintTo(const AirChoice& c, std::ostream* os) { *os << c.name; }

class QuickStartInTheAir : public HeadlessFlightTest, public ::testing::WithParamInterface<AirChoice> {
protected:
    void SetUp() override { StartFlight(&dialogs_); }
    double Extension(int leg) const {
        return D(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg) +
                 sizeof(GearExtensionArea::LegRecord) * leg);
    }
    int HeadingWindow() const { return Field<std::uint16_t>(block_, afcs_fields::kSelectedHeadingCopy); }
    FlightDialogs dialogs_;
};

// The choice, then 15 s of flight: the gear, the parking brake, the FCU's
// heading window, the FMGS phase and the engines as they were, and the
// aircraft within 60 m of its height; a refusal says so, a choice that fits
// the air says nothing.
TEST_P(QuickStartInTheAir, LeavesTheAircraftFlying) {
    const AirChoice& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    Reposition([&](RepoEditor& e) {
        e.AltitudeBox(RepoEditor::k5000Ft);
        e.InAir();
    });
    Frames(60);
    ASSERT_FALSE(B(undercarriage_fields::kOnGround));
    const int heading = HeadingWindow(), phase = I(phase_of_flight::kFmgsPhase);
    const double altitude = D(flight_model_out::kAltitude);
    view_.messages.clear();
    dialogs_.quickStart = c.choice;
    dialog_->OnQuickStart();
    const std::string message = view_.messages.empty() ? "" : view_.messages[0].text;
    const double start = Time();
    double worstGear = 0.0, worstHeight = 0.0;
    bool enginesRan = true, parked = false;
    FlyUntil(15.0, [&] {
        for (int leg = 0; leg < GearExtensionArea::kLegCount; ++leg) worstGear = std::max(worstGear, Extension(leg));
        worstHeight = std::max(worstHeight, std::fabs(D(flight_model_out::kAltitude) - altitude));
        enginesRan = enginesRan && B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running);
        parked = parked || B(ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn));
        return Time() > start + 15.0;
    });
    std::printf("%-11s message \"%s\" | gear %.2f, %.1f m off the height, engines %s, HDG %d (was %d), phase %d "
                "(was %d)\n",
                c.name, message.c_str(), worstGear, worstHeight, enginesRan ? "running" : "STOPPED", HeadingWindow(),
                heading, I(phase_of_flight::kFmgsPhase), phase);
    EXPECT_EQ(!message.empty(), c.refused) << message;
    EXPECT_LT(worstGear, 0.01) << "the gear came down";
    EXPECT_EQ(Field<LndGearOutputs>(block_, LndGearOutputs::kOffset).gearLever[1], 0) << "the gear lever down";
    EXPECT_FALSE(parked) << "the parking brake set";
    EXPECT_TRUE(enginesRan) << "an engine stopped";
    EXPECT_LT(worstHeight, 60.0) << "m";
    if (c.refused) {
        EXPECT_EQ(HeadingWindow(), heading) << "the FCU's heading window";
        EXPECT_EQ(I(phase_of_flight::kFmgsPhase), phase) << "the FMGS phase";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, QuickStartInTheAir,
                         ::testing::Values(AirChoice{"ALL", QuickStartData::kAll, true},
                                           AirChoice{"At Gate", QuickStartData::kAtGate, true},
                                           AirChoice{"Cockpit Flt", QuickStartData::kCockpitFlight, true},
                                           AirChoice{"Cockpit Gnd", QuickStartData::kCockpitGround, true},
                                           AirChoice{"Engines", QuickStartData::kEngines, false},
                                           AirChoice{"APU", QuickStartData::kApu, false},
                                           AirChoice{"ADIRU", QuickStartData::kAdiru, false}),
                         [](const ::testing::TestParamInfo<AirChoice>& info) {
                             std::string name = info.param.name;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

// ALL on the ground after the sample's LOAD on a program whose engines run:
// NAV stays armed, and Auto T/O flies the take-off in NAV. (The cockpit's
// reset sets the FCU's heading window to its preset, 137, which the channels
// took for the pilot's turn of the knob on the ground and disarmed NAV: the
// aircraft climbed out with no lateral mode.)
class QuickStartOnTheGround : public HeadlessFlightTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
    }
    FlightDialogs dialogs_;
};

TEST_F(QuickStartOnTheGround, AllAfterALoadWithTheEnginesRunningLeavesNavArmedForTheTakeOff) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    Release();
    // NAV armed, and the heading window synchronised to the aircraft's
    // heading on the runway, away from the reset's preset.
    ASSERT_TRUE(FlyUntil(60.0, [&] {
        return I(kLateralArmedWord) == lateral_mode::kNav &&
               Field<std::uint16_t>(block_, afcs_fields::kSelectedHeadingCopy) != 137;
    })) << "NAV not armed, or the window at 137";
    Frames(600);
    ASSERT_TRUE(B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running));
    dialogs_.quickStart = QuickStartData::kAll;
    dialog_->OnQuickStart();
    Frames(600);
    EXPECT_EQ(I(kLateralArmedWord), lateral_mode::kNav) << "NAV armed 30 s after ALL";
    ReleaseParkBrake();
    dialog_->OnAutoTakeoff();
    Release();
    double navEngagedFt = -1.0;
    const bool climbed = FlyUntil(300.0, [&] {
        if (navEngagedFt < 0.0 && I(kLateralModeWord) == lateral_mode::kNav) navEngagedFt = D(kRadioAltitude) / kFoot;
        return !B(undercarriage_fields::kOnGround) && D(kRadioAltitude) / kFoot > 1000.0;
    });
    std::printf("ALL AFTER A LOAD  NAV engaged at %.0f ft, lateral mode %d at %.0f ft\n", navEngagedFt,
                I(kLateralModeWord), D(kRadioAltitude) / kFoot);
    ASSERT_TRUE(climbed) << "no take-off";
    EXPECT_EQ(I(kLateralModeWord), lateral_mode::kNav) << "the lateral mode at 1,000 ft";
}

// Engines with an engine's master switch OFF says which one keeps it from
// starting; the engine whose master is ON starts.
struct Masters {
    bool on[2];
    const char* named;  // in the message
};
void PrintTo(const Masters& c, std::ostream* os) { *os << c.named; }

class QuickStartMasters : public QuickStartAfterLoad, public ::testing::WithParamInterface<Masters> {};

TEST_P(QuickStartMasters, EnginesSaysWhichMasterSwitchIsOff) {
    const Masters& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
    Frames(600);  // past the START's masters-ON request
    EngineStartOutputs& panel = Linked<EngineStartOutputs>();
    panel.master[0] = c.on[0];
    panel.master[1] = c.on[1];
    Frames(30);
    view_.messages.clear();
    dialogs_.quickStart = QuickStartData::kEngines;
    dialog_->OnQuickStart();
    const std::string message = view_.messages.empty() ? "" : view_.messages[0].text;
    FlyUntil(30.0, [] { return false; });
    std::printf("MASTERS %d %d  \"%s\", engines running %d %d\n", c.on[0], c.on[1], message.c_str(),
                B(engines_out::kEngine1Running), B(engines_out::kEngine2Running));
    EXPECT_NE(message.find(std::string(c.named) + " MASTER"), std::string::npos) << message;
    EXPECT_EQ(B(engines_out::kEngine1Running), c.on[0]);
    EXPECT_EQ(B(engines_out::kEngine2Running), c.on[1]);
}

INSTANTIATE_TEST_SUITE_P(OneOrBothOff, QuickStartMasters,
                         ::testing::Values(Masters{{false, true}, "ENG 1"}, Masters{{true, false}, "ENG 2"},
                                           Masters{{false, false}, "ENG 1 and ENG 2"}),
                         [](const ::testing::TestParamInfo<Masters>& info) {
                             std::string name = info.param.named;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });
}  // namespace
