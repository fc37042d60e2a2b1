// Values that the neighbouring models, panels and other programs may leave in
// the block: not numbers, out of range, words with values no table has. The
// real models in flight take their fallback and every output stays a number
// within its travel.
#include "FlightControlsFixture.h"
#include "FlightControlSurfaceArea.h"

namespace {
using namespace fctest;

class BadInputTest : public FlightControlsTest {
protected:
    void ExpectSane() {
        const SurfaceState& s = Out().surfaces;
        for (double e : s.elevators) EXPECT_TRUE(e >= -15.0 && e <= 30.0) << e;
        for (double a : s.ailerons) EXPECT_TRUE(a >= -25.0 && a <= 25.0) << a;
        for (double sp : s.spoilers) EXPECT_TRUE(sp >= 0.0 && sp <= 35.0) << sp;
        EXPECT_TRUE(s.rudder >= -30.0 && s.rudder <= 30.0) << s.rudder;
        EXPECT_TRUE(Out().cockpit.thsAngle >= -14.0 && Out().cockpit.thsAngle <= 2.0);
        for (std::size_t f : {kElevatorPosition, kAileronPosition, kRudderPosition, kSpoilerLeftPosition,
                              kSpoilerRightPosition, flight_control_surfaces::kStabiliserTrim, kFlapLeftPosition, kSlatLeftPosition})
            EXPECT_TRUE(std::isfinite(D(f))) << f;
        EXPECT_TRUE(std::isfinite(GetField<float>(block_, 44428)));
        EXPECT_TRUE(std::isfinite(D(slat_flap_fields::kVfe)));
    }
};

TEST_F(BadInputTest, UnusableInputsTakeTheirFallback) {
    TrimInFlight();
    const double nan = std::nan("");
    struct Case {
        const char* what;
        std::size_t offset;
        int width;  // 8 double, 4 word, 1 byte
        double value;
    } cases[] = {
        {"first officer's pitch", 88480, 8, nan},   {"first officer's roll", 88488, 8, nan},
        {"captain's pedal", 88504, 8, nan},         {"pitch dead band", 98832, 8, nan},
        {"autopilot pitch", 50336, 8, nan},         {"speed brake lever", 97804, 4, 77.0},
        {"speed brake lever", 97804, 4, -1.0},      {"flap configuration", 44412, 4, 99.0},
        {"ECAM phase", 52264, 4, -5.0},             {"lever detent", 50240, 4, 1000.0},
        {"flap lever bytes", 97749, 1, 255.0},      {"rudder trim switch", 97823, 1, 255.0},
        {"status word", 44472, 4, 1234.0},          {"hydraulic pressure", 59304, 8, 1.0e300},
        {"radio altitude", 98392, 8, nan},          {"flap position float", 44420, 8, nan},
    };
    for (const Case& c : cases) {
        switch (c.width) {
            case 8: Set<double>(c.offset, c.value); break;
            case 4: Set<std::int32_t>(c.offset, static_cast<std::int32_t>(c.value)); break;
            default: Set<std::uint8_t>(c.offset, static_cast<std::uint8_t>(c.value)); break;
        }
        Step(8);
        SCOPED_TRACE(c.what);
        ExpectSane();
    }
    EXPECT_DOUBLE_EQ(D(flight_control_fields::kPitchStick), 0.0);  // the not-a-number stick reads as 0
    EXPECT_EQ(Byte(44440), 0);                                    // no speed brake from an unknown word
    // The sticks summed by any priority that is not one side.
    Set<double>(88480, 10.0);
    Step(2);
    EXPECT_DOUBLE_EQ(D(flight_control_fields::kPitchStick), 10.0);
}
}  // namespace
