// A go-around from the glide slope of 18R in the headless main dialog, flown
// as a pilot flies it: TOGA at some 1,800 ft with 3,000 ft on the FCU, by
// the Auto GA button or by the TOGA keys of both levers; the gear up once
// climbing, and the levers back to CL when the FMA's lever message flashes.
// The go-around levels at the FCU altitude and holds it.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "AfcsFields.h"
#include "ApMain.h"
#include "CAfcs.h"
#include "FcuPanelOutputs.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "HeadlessFlightFixture.h"
#include "PhaseOfFlightOut.h"

namespace {
using afcs_fields::kLateralModeWord;
using afcs_fields::kPitchModeWord;

constexpr int kFcuAltitudeFt = 3000;
constexpr double kGoAroundFt = 1766.0;
// The altitude alert's band about the FCU altitude.
constexpr double kAlertBandFt = 250.0;

class GoAroundFlightTest : public HeadlessFlightTest {
protected:
    void SetUp() override { StartFlight(&dialogs_); }
    const ApChannelData& Ap() const { return dialog_->GetAircraftModel().GetAutopilot()->Channel(0).Record(); }
    double AltimeterFt() const { return Ap().baroAltitude / kFoot; }
    double VerticalSpeedFtMin() const {
        return -D(aero_fields::Record(offsetof(FlightModelRecord, velocityDown))) / kFoot * 60.0;
    }
    // A short-cut key pressed and let go, as the keyboard gives it.
    void Key(int code) {
        dialog_->OnKeyDown(code);
        Frames(3);
        dialog_->OnKeyUp(code);
        Frames(3);
    }
    std::string Cell(std::size_t column) const {
        char text[afcs_fields::kFmaCellText + 1] = {};
        std::memcpy(text, static_cast<const char*>(block_) + afcs_fields::kFmaArea + column, afcs_fields::kFmaCellText);
        std::string s = text;
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    // The autothrust's column, its two mode rows, then the vertical and lateral columns.
    std::string Fma() const {
        return Cell(afcs_fields::kFmaThrust) + " " + Cell(afcs_fields::kFmaThrust + 16) + " / " +
               Cell(afcs_fields::kFmaVertical) + " / " + Cell(afcs_fields::kFmaLateral);
    }
    // From wherever the aircraft flies with VPB tuned: Approach Reset, AP 1
    // and APPR, flaps 3 and the gear down, the speed managed once on the
    // glide slope, 3,000 ft on the FCU; flown down the glide slope to the
    // go-around's altitude.
    void DownTheGlideSlope() {
        ASSERT_NO_FATAL_FAILURE(DownToTheGlideSlope()) << Fma() << " at " << AltimeterFt() << " ft";
        Fcu().selectedAltitude = kFcuAltitudeFt / 100;
        ASSERT_TRUE(FlyUntil(600.0, [&] { return AltimeterFt() < kGoAroundFt; })) << AltimeterFt() << " ft";
        ASSERT_EQ(I(kPitchModeWord), pitch_mode::kGlideSlope) << Fma();
        ASSERT_EQ(I(phase_of_flight::kFmgsPhase), 6) << "APPROACH";
        ASSERT_NEAR(Ap().fcuAltitude / kFoot, kFcuAltitudeFt, 1.0);
    }
    FlightDialogs dialogs_;
};

TEST_F(GoAroundFlightTest, TogaOnTheGlideSlopeFliesTheGoAroundAndLevelsAtTheFcuAltitude) {
    const struct {
        const char* name;
        std::function<void()> toga;
    } cases[] = {
        {"Auto GA", [&] { dialog_->OnAutoTakeoff(); }},
        {"the TOGA keys", [&] {
             Key('N');   // left lever
             Key(0x65);  // right lever, keypad 5
         }},
    };
    ASSERT_NO_FATAL_FAILURE(NearEhamWithVpbTuned());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(DownTheGlideSlope());
        const double toga = Time();
        c.toga();
        // The go-around: SRS (or OP CLB above the go-around's acceleration
        // altitude) on GA TRK with MAN TOGA; the gear up once climbing; the
        // levers to CL when the FMA's third thrust row flashes a lever message.
        std::string goAroundFma, leverMessage, captured;
        bool gearUp = false, levelled = false;
        double altAt = -1.0;
        ASSERT_TRUE(FlyUntil(240.0, [&] {
            const int pitch = I(kPitchModeWord);
            if (goAroundFma.empty() && I(kLateralModeWord) == lateral_mode::kGoAroundTrack &&
                (pitch == pitch_mode::kGoAround || pitch == pitch_mode::kLevelChange))
                goAroundFma = Fma();
            if (!gearUp && Time() > toga + 3.0 && VerticalSpeedFtMin() > 500.0) {
                Key('G');
                gearUp = true;
            }
            if (gearUp && leverMessage.empty() && !Cell(afcs_fields::kFmaThrust + 32).empty()) {
                leverMessage = Cell(afcs_fields::kFmaThrust + 32);
                Key('C');
                Key(0x63);  // keypad 3
            }
            if (pitch == pitch_mode::kAltAcquire && captured.empty()) captured = Fma();
            levelled = pitch == pitch_mode::kAltHold;
            return levelled;
        })) << "no ALT: " << Fma() << " at " << AltimeterFt() << " ft";
        altAt = Time();
        EXPECT_NE(goAroundFma.find("MAN TOGA"), std::string::npos) << goAroundFma;
        EXPECT_NE(goAroundFma.find("GA TRK"), std::string::npos) << goAroundFma;
        EXPECT_FALSE(leverMessage.empty()) << "no lever message on the FMA";
        EXPECT_FALSE(captured.empty()) << "ALT* before ALT";
        // Two minutes on: within the alert's band all along, and level at
        // its end (the last 30 s, and the last frame).
        double farthest = 0.0, startOfLast30 = 0.0;
        FlyUntil(130.0, [&] {
            farthest = std::max(farthest, std::fabs(AltimeterFt() - kFcuAltitudeFt));
            if (Time() <= altAt + 90.0) startOfLast30 = AltimeterFt();
            return Time() > altAt + 120.0;
        });
        const double last30 = (AltimeterFt() - startOfLast30) * 2.0;  // ft/min
        std::printf("%s: %s, lever message %s; ALT* %s; ALT %.0f s after TOGA; then at most %.0f ft off %d ft, "
                    "%+.0f ft/min over the last 30 s, %+.0f ft/min at the end, %.0f kt, %s\n",
                    c.name, goAroundFma.c_str(), leverMessage.c_str(), captured.c_str(), altAt - toga, farthest,
                    kFcuAltitudeFt, last30, VerticalSpeedFtMin(), CasKt(), Fma().c_str());
        EXPECT_EQ(I(kPitchModeWord), pitch_mode::kAltHold) << Fma();
        EXPECT_LT(farthest, kAlertBandFt) << "ft off the FCU altitude in ALT";
        EXPECT_LT(std::fabs(last30), 100.0) << "ft/min over the last 30 s";
        EXPECT_LT(std::fabs(VerticalSpeedFtMin()), 200.0) << "ft/min at the end";
    }
}

}  // namespace
