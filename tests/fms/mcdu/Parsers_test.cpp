// The scratch-pad parsers: one table of entries with their value or their
// refusal (message, help text, state word), the bad input every parser must
// refuse without writing its output, and the entry limits by aircraft fit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "McduFixture.h"

namespace {
using mcdutest::McduPageTest;

using Parse = bool (*)(CMcduBasePage&, const char*, double*);

// These adapters give parsers with differing signatures one shape, so that a table row or a list
// can hold any of them. An integer result is copied to the caller's double only on success, which
// leaves the caller's marker value alone after a refusal.
bool Qnh(CMcduBasePage& p, const char* t, double* v) {
    int i = 0;
    const bool ok = p.GetQnh(t, &i);
    if (ok) *v = i;
    return ok;
}
// GetLatitude and GetLongitude take the output before the text, so the arguments are swapped here.
// The result is in signed degrees: 5130.5N is 51 + 30.5/60 = 51.50833, and west is negative.
bool Latitude(CMcduBasePage& p, const char* t, double* v) { return p.GetLatitude(v, t); }
bool Longitude(CMcduBasePage& p, const char* t, double* v) { return p.GetLongitude(v, t); }
// The result is in metres, with left positive and right negative: 12L gives 12 * 1851.604 =
// 22219.25.
bool Offset(CMcduBasePage& p, const char* t, double* v) { return p.GetOffset(t, v); }
// The result is a signed count of seconds: 123456 is 12*3600 + 34*60 + 56 = 45296, and -013000 is
// -5400.
bool Time(CMcduBasePage& p, const char* t, double* v) {
    int i = 0;
    const bool ok = p.GetTime(t, &i);
    if (ok) *v = i;
    return ok;
}
bool FlightLevel(CMcduBasePage& p, const char* t, double* v) { return p.GetFlightLevel(t, v); }
// One output carries two units: .82 stays a Mach number, while 101 is taken as knots and comes
// back in metres per second.
bool SpeedOrMach(CMcduBasePage& p, const char* t, double* v) { return p.GetSpeedOrMach(t, v); }
// The speed goes straight to the caller's output, in metres per second (15 knots give 7.717). The
// direction is needed for the call but is dropped, so a table row shows a bad direction only
// through the refusal.
bool WindSpeed(CMcduBasePage& p, const char* t, double* v) {
    double direction = -1.0;
    return p.GetWind(t, &direction, v);
}
// A headwind is negative and a tailwind positive, so HD20 gives -10.289 m/s and TL5 gives 2.572.
bool WindComponent(CMcduBasePage& p, const char* t, double* v) { return p.GetWindComponent(t, v); }
// NO is accepted and gives 0.0, so a zero here is a value and not a refusal.
bool AltitudeOrNo(CMcduBasePage& p, const char* t, double* v) { return p.GetAltitudeOrNo(t, v); }
// Only the distance of the record is handed on, in metres; the place is not compared.
bool PlaceDistance(CMcduBasePage& p, const char* t, double* v) {
    CMcduBasePage::PlaceBearingDistance r{};
    const bool ok = p.GetPd(&r, t);
    if (ok) *v = r.Distance;
    return ok;
}
bool PlaceBearingDistance(CMcduBasePage& p, const char* t, double* v) {
    CMcduBasePage::PlaceBearingDistance r{};
    const bool ok = p.GetPbd(&r, t);
    if (ok) *v = r.Distance;
    return ok;
}
bool CostIndex(CMcduBasePage& p, const char* t, double* v) {
    int i = 0;
    const bool ok = p.GetCostIndex(t, &i);
    if (ok) *v = i;
    return ok;
}
bool Temperature(CMcduBasePage& p, const char* t, double* v) {
    int i = 0;
    const bool ok = p.GetTemp(t, &i);
    if (ok) *v = i;
    return ok;
}
// The centre of gravity is held at an accepted 25.0, so the outcome of a row depends on the weight
// text alone.
bool ZeroFuelWeight(CMcduBasePage& p, const char* t, double* v) {
    double cg = 0.0;
    return p.GetWeightAndCg("25.0", t, v, &cg);
}
// A time after the slash comes back in hours: /45 is 45/60 = 0.75.
bool FuelSlashTime(CMcduBasePage& p, const char* t, double* v) { return p.GetFuelSlashTime(t, v); }

// NaN marks a refusal because each real number, 0.0 included, may be an expected value. It never
// compares equal, even to itself, so it has to be tested with std::isnan.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char* parser;
    Parse parse;
    const char* input;
    double value;         // kNone: refused
    const char* message;  // of a refusal
    const char* help;     // part of the help text of a refusal
    int state;
};

// Many rows sit in pairs on either side of a limit, such as cost index 899 and 900 or Mach .82 and
// .83. The prefix and the number of digits choose the unit of a level: 350 and FL350 are levels
// and 35000 is feet, all giving the same height. So 3500 is refused as too low, but FL3500 as too
// high.
const Case kCases[] = {
    {"GetQnh", Qnh, "29.92", 1013, "", "", 0},
    {"GetQnh", Qnh, "1013", 1013, "", "", 0},
    {"GetQnh", Qnh, "28.05", kNone, "OUT OF RANGE", "Below Min QNH of 950, 28.06", 1},
    {"GetQnh", Qnh, "31.02", 1050, "", "", 0},
    {"GetQnh", Qnh, "12345", kNone, "FORMAT ERROR", "QNH entry expected", 1},
    {"GetLatitude", Latitude, "5130.5N", 51.50833333333333, "", "", 0},
    {"GetLatitude", Latitude, "N5130.5", 51.50833333333333, "", "", 0},
    {"GetLatitude", Latitude, "9030.0N", kNone, "FORMAT ERROR", "Expected BDDMM.M or DDMM.MB", 1},
    {"GetLongitude", Longitude, "W00010.0", -0.16666666666666666, "", "", 0},
    {"GetLongitude", Longitude, "E17959.9", 179.99833333333333, "", "", 0},
    {"GetLongitude", Longitude, "E18500.0", kNone, "FORMAT ERROR", "Expected BDDDMM.M or DDDMM.MB", 1},
    {"GetOffset", Offset, "R50", -92580.2067525, "", "", 0},
    {"GetOffset", Offset, "12L", 22219.2496206, "", "", 0},
    {"GetOffset", Offset, "L51", kNone, "OUT OF RANGE", "range 1-50", 1},
    {"GetTime", Time, "-013000", -5400, "", "", 0},
    {"GetTime", Time, "123456", 45296, "", "", 0},
    {"GetTime", Time, "240000", kNone, "OUT OF RANGE", "range 0-235959", 1},
    {"GetFlightLevel", FlightLevel, "FL350", 35000 * 0.3048000000012192, "", "", 0},
    {"GetFlightLevel", FlightLevel, "350", 35000 * 0.3048000000012192, "", "", 0},
    {"GetFlightLevel", FlightLevel, "35000", 35000 * 0.3048000000012192, "", "", 0},
    {"GetFlightLevel", FlightLevel, "FL040", 4000 * 0.3048000000012192, "", "", 0},
    {"GetFlightLevel", FlightLevel, "3500", kNone, "OUT OF RANGE", "Flight Level entry Min is FL040", 1},
    {"GetFlightLevel", FlightLevel, "FL3500", kNone, "OUT OF RANGE", "Flight Level entry Max is FL410", 1},
    {"GetSpeedOrMach", SpeedOrMach, ".82", 0.82, "", "", 0},
    {"GetSpeedOrMach", SpeedOrMach, "101", 101 * 0.5144456333854638, "", "", 0},
    {"GetSpeedOrMach", SpeedOrMach, ".83", kNone, "ENTRY OUT OF RANGE", "Mach entry invalid", 1},
    {"GetSpeedOrMach", SpeedOrMach, "100", kNone, "ENTRY OUT OF RANGE", "Speed entry invalid", 1},
    {"GetSpeedOrMach", SpeedOrMach, "12", kNone, "ENTRY OUT OF RANGE", "Speed entry invalid", 1},
    {"GetWind", WindSpeed, "240/15", 7.716684500781957, "", "", 0},
    {"GetWind", WindSpeed, "361/10", kNone, "ENTRY OUT OF RANGE", "scratch pad entry was >361/10< Wind", 1},
    {"GetWind", WindSpeed, "240/201", kNone, "ENTRY OUT OF RANGE", "Spd < 200 knts", 1},
    {"GetWindComponent", WindComponent, "HD20", -10.288912667709276, "", "", 0},
    {"GetWindComponent", WindComponent, "TL5", 2.572228166927319, "", "", 0},
    {"GetWindComponent", WindComponent, "X20", kNone, "FORMAT ERROR", "Wind Entry expected to be -XXX", 1},
    {"GetAltitudeOrNo", AltitudeOrNo, "700", 213.36000000085343, "", "", 0},
    {"GetAltitudeOrNo", AltitudeOrNo, "NO", 0.0, "", "", 0},
    {"GetAltitudeOrNo", AltitudeOrNo, "701", kNone, "OUT OF RANGE", "Beyond Max value of 700", 1},
    {"GetPd", PlaceDistance, "X/-999", -1849752.53091495, "", "", 0},
    {"GetPd", PlaceDistance, "X/12/Y", 12 * 1851.60413505, "", "", 0},
    {"GetPd", PlaceDistance, "X/12/Y/Z", kNone, "FORMAT ERROR", "Expected Place  / Distance", 1},
    {"GetPbd", PlaceBearingDistance, "LON/090/10", 10 * 1851.60413505, "", "", 0},
    {"GetPbd", PlaceBearingDistance, "LON/360/10", kNone, "FORMAT ERROR", "Bearing is 0 to 359", 1},
    {"GetPbd", PlaceBearingDistance, "LON/090/10/5", kNone, "FORMAT ERROR", "Expected Place / Bearing / Distance", 1},
    {"GetCostIndex", CostIndex, "899", 899, "", "", 0},
    {"GetCostIndex", CostIndex, "0", kNone, "ENTRY OUT OF RANGE", "Cost Index Entered out of range", 1},
    {"GetCostIndex", CostIndex, "900", kNone, "ENTRY OUT OF RANGE", "Cost Index Entered out of range", 1},
    {"GetTemp", Temperature, "-23", -23, "", "", 0},
    {"GetTemp", Temperature, "+10", 10, "", "", 0},
    {"GetTemp", Temperature, "-100", kNone, "OUT OF RANGE", "below Min value of -99", 1},
    {"GetFuelSlashTime", FuelSlashTime, "/45", 0.75, "", "", 0},
    {"GetFuelSlashTime", FuelSlashTime, "2.0/45", kNone, "FORMAT ERROR", "Only a Fuel Load OR time", 1},
    {"GetWeightAndCg", ZeroFuelWeight, "150.0", 150.0, "", "", 0},
    {"GetWeightAndCg", ZeroFuelWeight, "190.0", kNone, "OUT OF RANGE", "190.00 Beyond Max Weight range of  182.00", 1},
};

class ParsersTest : public McduPageTest {};

TEST_F(ParsersTest, EveryEntryGivesItsValueOrItsRefusal) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.parser) + " \"" + c.input + "\"");
        // The rows share one page, so the verdict of the row before must go first, or its message
        // and state could be taken for this row's.
        ClearVerdict();
        // No row expects this number, so finding it unchanged after a refusal shows that nothing
        // was written.
        double value = -12345.0;
        const bool ok = c.parse(page_, c.input, &value);
        if (!std::isnan(c.value)) {
            // An unexpected refusal ends the whole test here, and the rows after it do not run.
            // The checks below with EXPECT let the loop go on.
            ASSERT_TRUE(ok) << Message() << " / " << Help();
            // The relative part scales with the value and the absolute part serves the row that
            // expects 0.0. At 10668 m the tolerance is about 1e-9, while a plain 0.3048 would be
            // off by 4e-8, so the table needs the long conversion factors.
            EXPECT_NEAR(value, c.value, std::fabs(c.value) * 1e-13 + 1e-12);
            EXPECT_EQ(State(), 0);
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(value, -12345.0) << "a refusal writes no output";
        EXPECT_EQ(Message(), c.message);
        // The message must match in full, but the help text need only contain the row's fragment.
        EXPECT_NE(Help().find(c.help), std::string::npos) << Help();
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(ParsersTest, PoundsAreTurnedIntoTonnesAndLimitsShownInPounds) {
    // With this byte at 0, weights are entered and shown in thousands of pounds but still returned
    // in tonnes: 300.0 * 0.4536 = 136.08.
    Set<std::uint8_t>(99053, 0);
    double weight = 0.0, cg = 0.0;
    ASSERT_TRUE(page_.GetWeightAndCg("25.0", "300.0", &weight, &cg));
    EXPECT_NEAR(weight, 136.08, 0.005);
    EXPECT_FALSE(page_.GetWeightAndCg("25.0", "402.0", &weight, &cg));
    // This is the 182.00 tonne limit of the table shown in pounds: 182 / 0.45359 = 401.24.
    EXPECT_NE(Help().find("Beyond Max Weight range of  401.24"), std::string::npos) << Help();
    // The weight is the one accepted above, so the refusal can come only from the centre of
    // gravity, whose limit is not converted.
    EXPECT_FALSE(page_.GetWeightAndCg("36.0", "300.0", &weight, &cg));
    EXPECT_NE(Help().find("  36.00 Beyond Max Cg range of  35.00"), std::string::npos) << Help();
}

TEST_F(ParsersTest, BadInputIsRefusedWithoutAWrite) {
    // The string must outlive the loops, because the input list keeps only a pointer to its
    // characters.
    const std::string longText(40, '9');
    const char* inputs[] = {"", "nan", "NaN", "1e999", "-", "+", "/", "//", "///", "+-5", "-/-", "..", "/N/", "L",
                            "\t", "\x7f\x80\xff", longText.c_str(), "FL", "NO"};
    const Parse parsers[] = {Qnh,           Latitude,   Longitude,   Offset,          Time,      FlightLevel,
                             SpeedOrMach,   WindSpeed,  WindComponent, PlaceDistance, PlaceBearingDistance,
                             CostIndex,     Temperature, ZeroFuelWeight, FuelSlashTime};
    for (Parse parse : parsers) {
        for (const char* input : inputs) {
            double value = -12345.0;
            const bool ok = parse(page_, input, &value);
            if (ok) continue;  // "NO" and the like may be entries of some parser
            EXPECT_EQ(value, -12345.0) << input;
        }
        // These three inputs must be refused by each parser in the list, with no skip for an
        // accepted one. The C library's number conversion reads "nan" as a NaN, which makes
        // ordinary range comparisons false, and 1e999 overflows to infinity. One marker serves all
        // three calls, so a write by any of them shows.
        double value = -12345.0;
        EXPECT_FALSE(parse(page_, nullptr, &value));
        EXPECT_FALSE(parse(page_, "nan", &value));
        EXPECT_FALSE(parse(page_, "1e999", &value));
        EXPECT_EQ(value, -12345.0);
    }
    // A refused entry changes no entry record.
    IntEntry costIndex{1, 0, 77};
    page_.SetScratchPad(longText.c_str());
    // The record starts with value 77 and Changed at 0, so both an overwritten value and a wrongly
    // raised flag would show.
    page_.ProcessEntry(18, FmcEntryRecord(&costIndex));
    EXPECT_EQ(costIndex.Value, 77);
    EXPECT_EQ(costIndex.Changed, 0);
}

TEST_F(ParsersTest, TheIntegerInRangeIsSilentDuringTakeOff) {
    // The silent case comes first, while no refusal has yet left a message. In phase 2 the entry
    // is turned down without a word; in phase 3 a bad value is explained.
    data_->FmsInput.fmgsPhase = 2;
    page_.SetScratchPad("150");
    // This is a local copy, so the later values are written into it and handed over without going
    // through SetScratchPad again.
    CMcduBasePage::ScratchPadEntry entry = page_.GetScratchPadEntry();
    EXPECT_FALSE(page_.GetIntegerInRange(entry));
    EXPECT_EQ(Message(), "");
    data_->FmsInput.fmgsPhase = 3;
    CopyText(entry.ScratchPad, "99", sizeof entry.ScratchPad);
    EXPECT_FALSE(page_.GetIntegerInRange(entry));
    EXPECT_EQ(Help(), "Value of 99 too low");
    CopyText(entry.ScratchPad, "211", sizeof entry.ScratchPad);
    EXPECT_FALSE(page_.GetIntegerInRange(entry));
    EXPECT_EQ(Help(), "Value of 211 too high");
}

TEST_F(ParsersTest, EntryLimitsFollowTheAircraftFit) {
    // This local type hides the parser table's Case inside this test.
    struct Case {
        int fit;
        void (*set)();
        double weightMax, weightMin, taxiMax, fuelLoadMax, largeWeightMin;
    } cases[] = {
        {5, CMcduBasePage::SetDefaultLimitsOther, 1234124.0, 1234124.0, 35.0, 1234124.0, 8.0},
        {8, CMcduBasePage::SetDefaultLimitsWide, 182.0, 112.0, 4.0, 111.0, 112.0},
        {10, CMcduBasePage::SetDefaultLimitsZ15, 80.0, 35.0, 4.490564462691974, 21.0, 35.0},
        {11, CMcduBasePage::SetDefaultLimitsZ15, 80.0, 35.0, 4.082331329719976, 21.0, 35.0},
        {12, CMcduBasePage::SetDefaultLimitsZ15, 80.0, 35.0, 9.0, 14.0, 35.0},
    };
    for (const Case& c : cases) {
        // The fit word must be set before the limits are filled in: SetDefaultLimitsZ15 serves
        // fits 10, 11 and 12 but gives each its own taxi fuel maximum. The limits belong to the
        // class and not to a page, so each case replaces those of the one before.
        CMcduBasePage::SetFitWord(c.fit);
        c.set();
        const CMcduBasePage::EntryLimits& l = CMcduBasePage::GetLimits();
        EXPECT_EQ(l.WeightMax, c.weightMax) << c.fit;
        EXPECT_EQ(l.WeightMin, c.weightMin) << c.fit;
        EXPECT_EQ(l.TaxiFuelMax, c.taxiMax) << c.fit;
        EXPECT_EQ(l.FuelLoadMax, c.fuelLoadMax) << c.fit;
        // This differs from WeightMin only for fit 5, where it is 8.0.
        EXPECT_EQ(l.LargeWeightMin, c.largeWeightMin) << c.fit;
        // The maximum is the same for each fit listed and lies outside the range itself: the
        // parser table accepts 899 and refuses 900.
        EXPECT_EQ(l.CostIndexMax, 900) << c.fit;
    }
}

}  // namespace
