// The managed descent on the flight management's path: the pitch flies the
// path's vertical speed until the speed runs above the managed target, and
// then holds the speed, never above the top of the descent speed window.
#include "AfcsFixture.h"
#include "FmsTargetBlock.h"
#include "KTP0001_02_ArincBus.h"
#include "PhaseOfFlightOut.h"

namespace aftest {
namespace {
constexpr double kKnot = 0.5144456333854638;

std::size_t TargetField(std::size_t member) { return fms_target_layout::At(member); }

class ManagedDescentTest : public AfcsTest {
protected:
    // AP 1 in NAV and DES at 10,000 ft, the FCU at 5,000 ft with the speed
    // managed, in the flight management's descent phase on its path.
    void EngageDescent() {
        EngageInFlight();
        state_.heading = state_.track = 90.0;
        // The flight management's course and cross-track deviation on bus 2.
        Set<std::uint8_t>(95284, 1);
        KTP0001_02_ArincBus fms(2, static_cast<unsigned char*>(block_) + 69768);
        fms.SetSource(80, 0, 13);
        fms.SetSource(81, 0, 13);
        fms.SetLriPowered(true, 13);
        fms.WriteSignal(80, 90.0, 1, 13, 0, true);
        fms.WriteSignal(81, 0.0, 1, 13, 0, true);
        Set<std::int32_t>(phase_of_flight::kFmgsPhase, 5);
        Set<std::uint8_t>(TargetField(offsetof(FmsTargetBlock, accReached)), 1);
        Set<std::uint8_t>(TargetField(offsetof(FmsTargetBlock, descentPathVerticalSpeed)), 1);
        Set<std::int16_t>(TargetField(offsetof(FmsTargetBlock, targetVerticalSpeed)), -25);  // 2,500 ft/min down
        sensors_->Fcu(300.0, 5000.0, 90.0);
        Set<std::uint8_t>(kSpeedManaged, 1);
        Press(15, 1);  // HDG knob pushed: NAV, engaged on the track after 5 s
        Run(6.0);
        ASSERT_EQ(Word(kPitchModeWord + 8), lateral_mode::kNav);
        Set<std::uint8_t>(kAltitudeManaged, 1);  // as the FCU logic takes the push
        Press(14, 1);  // ALT knob pushed: DES
        Run(1.0);
        ASSERT_EQ(Word(kPitchModeWord), pitch_mode::kManaged);
        // On the path: its vertical speed reached from the engagement's at 0.5 m/s per second.
        state_.verticalSpeed = -12.7;
        Run(30.0);
    }
    // The managed target and the top of the window (knots), the aircraft at
    // the CAS (knots) descending on the path: the mode's pitch command
    // (degrees: the pitch channel's proportional term over its gain of 1.5,
    // wings level).
    double PitchCommandAt(double targetKt, double windowTopKt, double casKt) {
        sensors_->Fcu(targetKt, 5000.0, 90.0);
        Set<std::uint8_t>(kSpeedManaged, 1);
        Set<std::uint16_t>(TargetField(offsetof(FmsTargetBlock, descentWindow)), static_cast<std::uint16_t>(windowTopKt));
        state_.cas = casKt * kKnot;
        state_.verticalSpeed = -12.7;  // on the path's 2,500 ft/min
        Run(15.0);  // the speed trend of the step settled
        return Channel(0).Record().pitchChannelDebug[0] / 1.5;
    }
};

// A target standing at the window's top (the aircraft above the path) lets
// the speed run no further than the top; a target inside the window lets it
// run up to the top, 15 kt above the target. Each case against the same descent 10 kt below
// the target, where the pitch flies the path alone.
TEST_F(ManagedDescentTest, ThePitchHoldsTheSpeedFromTheWindowsTopAndNeverAboveIt) {
    ASSERT_NO_FATAL_FAILURE(EngageDescent());
    struct Case {
        const char* name;
        double target, top, cas;
        bool speedHeld;
    };
    const Case cases[] = {
        {"target at the top, 3 kt above it", 317.0, 317.0, 320.0, true},
        {"target at the top, 8 kt above it", 317.0, 317.0, 325.0, true},
        {"target at the top, 15 kt above it", 317.0, 317.0, 332.0, true},
        {"target at the top, below it", 317.0, 317.0, 310.0, false},
        {"target in the window, 10 kt above it", 302.0, 317.0, 312.0, false},
        {"target in the window, 20 kt above it", 302.0, 317.0, 322.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double onThePath = PitchCommandAt(c.target, c.top, c.target - 10.0);
        const double command = PitchCommandAt(c.target, c.top, c.cas);
        if (c.speedHeld) EXPECT_GT(command, onThePath + 0.5) << "the nose raised to hold the speed";
        else EXPECT_NEAR(command, onThePath, 0.2) << "the path flown";
    }
}

}  // namespace
}  // namespace aftest
