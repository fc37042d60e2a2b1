// The reposition dialog's logic over a real generic block and the real
// simulator manager: the records each choice prepares, the limits of the
// position entry, the phase words, Enter, and the cruise-waypoint table.
#include "FuelSystemOut.h"
#include "PhaseOfFlightOut.h"
#include "RepoEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "BlockField.h"
#include "CAtmosphere.h"
#include "CNavRadioSystem.h"
#include "EfisControlPanelArea.h"
#include "GenericBlockMap.h"
#include "SimControlArea.h"
#include "WeatherOutputArea.h"
#include "Z26_EnginesOut.h"

namespace {
using E = RepoEditor;

class RepoEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetField<double>(Block(), fuel_system_out::kFuelQuantity, 20000.0);
        SetField<std::uint8_t>(Block(), engines_out::kEngine1Running, 1);
        SetField<std::uint8_t>(Block(), engines_out::kEngine2Running, 1);
        record_.Sim = &sim_;
        record_.Block = Block();
        record_.Latitude = 51.4706;
        record_.Longitude = -0.461941;
        record_.Heading = 270.0;
        record_.Altitude = 1000.0;
        record_.GroundAltitude = 29.0;
        record_.Mass = 150000.0;
        record_.Speed = 100.0;
        record_.GeneralPhase = 1;
    }
    void* Block() { return memory_.data(); }
    E& Open(RepoSources sources = {}) {
        editor_ = std::make_unique<E>(record_, std::move(sources));
        editor_->Open();
        return *editor_;
    }
    std::int32_t Word(std::size_t offset) { return GetField<std::int32_t>(Block(), offset); }

    std::vector<std::uint64_t> memory_ = std::vector<std::uint64_t>(GenericBlock::kSize / 8 + 1);
    SimManager sim_{Block()};
    RepoDialogData record_;
    std::unique_ptr<E> editor_;
};

TEST_F(RepoEditorTest, InAirAt15000FtOverAHeavyAircraft) {
    E& e = Open();
    EXPECT_FALSE(e.IsEnabled(E::kConfirm));
    e.AltitudeBox(E::k15000Ft);
    EXPECT_TRUE(e.IsChecked(E::k15000Ft));
    EXPECT_FALSE(e.IsChecked(E::k5000Ft));
    e.InAir();
    const SimManager::AirRepositionRecord& r = e.AirRecord();
    EXPECT_NEAR(r.altitude, 4572.0, 1e-6);
    EXPECT_DOUBLE_EQ(r.speed, 160.0);
    EXPECT_DOUBLE_EQ(r.stabiliserTrim, -3.1);
    EXPECT_DOUBLE_EQ(r.pitch, 4.4);
    EXPECT_DOUBLE_EQ(r.flightPath, 0.0742);
    EXPECT_DOUBLE_EQ(r.fuel, 20000.0);
    EXPECT_DOUBLE_EQ(r.heading, 270.0);
    EXPECT_EQ(e.Text(E::kSpeed), "  250 Knots");
    EXPECT_EQ(e.Text(E::kAltitude), " 15000 ft");
    ASSERT_TRUE(e.Enter());  // Enter confirms what is prepared
    EXPECT_EQ(record_.Result.GroundRequested, 0);
    EXPECT_DOUBLE_EQ(record_.Result.Speed, 250.0);  // the FCU's speed, heading and altitude
    EXPECT_DOUBLE_EQ(record_.Result.Heading, 270.0);
    EXPECT_DOUBLE_EQ(record_.Result.Altitude, 15000.0);
    EXPECT_EQ(record_.Result.SpeedSelected, 1) << "flown at the reset's own speed, selected on the FCU";
}

// An altitude box ticked after In Air prepares the reset it now chooses, its
// record and its details, as one ticked before; each text says the speed the
// reset flies.
TEST_F(RepoEditorTest, AnAltitudeTickedAfterInAirPreparesThatReset) {
    E& e = Open();
    EXPECT_NE(e.Text(E::kInAirText).find("5000 ft approx 220 Knots"), std::string::npos) << e.Text(E::kInAirText);
    e.InAir();
    EXPECT_EQ(e.Text(E::kAltitude), " 5000 ft");
    struct Case {
        int box;
        double metres, speed;
        const char *altitude, *knots, *text;
    };
    const Case cases[] = {
        {E::k15000Ft, 4572.0, 160.0, " 15000 ft", "  250 Knots", "15000 ft approx 250 Knots"},
        {E::k25000Ft, 7620.0, 210.0, " 25000 ft", "  280 Knots", "25000 ft approx 280 Knots"},
        {E::k5000Ft, 1524.0, 121.0, " 5000 ft", "  220 Knots", "5000 ft approx 220 Knots"},
    };
    for (const Case& c : cases) {
        e.AltitudeBox(c.box);
        EXPECT_NEAR(e.AirRecord().altitude, c.metres, 1e-6) << c.altitude;
        EXPECT_DOUBLE_EQ(e.AirRecord().speed, c.speed) << c.altitude;
        EXPECT_EQ(e.Text(E::kAltitude), c.altitude);
        EXPECT_EQ(e.Text(E::kSpeed), c.knots);
        EXPECT_NE(e.Text(E::kInAirText).find(c.text), std::string::npos) << e.Text(E::kInAirText);
        ASSERT_TRUE(e.Confirm());
        EXPECT_NEAR(record_.Result.Altitude, c.metres * E::kFeetPerMetre, 0.01) << "the FCU altitude";
    }
    // After another choice a box chooses the altitude only.
    e.OnGround();
    e.AltitudeBox(E::k15000Ft);
    EXPECT_EQ(e.PreparedKind(), E::kGround);
    EXPECT_EQ(e.Text(E::kSpeed), "zero");
}

// In Air with both engines stopped is refused with its reason, and nothing
// (not an earlier choice either) is left to confirm; one engine running is enough.
TEST_F(RepoEditorTest, InAirIsRefusedWithBothEnginesStopped) {
    SetField<std::uint8_t>(Block(), engines_out::kEngine1Running, 0);
    SetField<std::uint8_t>(Block(), engines_out::kEngine2Running, 0);
    E& e = Open();
    e.OnGround();
    e.InAir();
    EXPECT_NE(e.Text(E::kInAirText).find("Both engines are stopped"), std::string::npos) << e.Text(E::kInAirText);
    EXPECT_FALSE(e.IsEnabled(E::kConfirm));
    EXPECT_EQ(e.PreparedKind(), E::kNone);
    EXPECT_EQ(e.Text(E::kAltitude), "");
    EXPECT_FALSE(e.Enter());
    EXPECT_EQ(sim_.GetStateWord(), 0) << "no reposition handed over";
    SetField<std::uint8_t>(Block(), engines_out::kEngine2Running, 1);
    e.InAir();
    EXPECT_TRUE(e.IsEnabled(E::kConfirm));
    EXPECT_NE(e.Text(E::kInAirText).find("Requires engines to be running"), std::string::npos);
}

// Every reset into the air refuses an aircraft with both engines stopped as
// In Air does: the reason where the choice shows its text (a message for a
// cruise waypoint, whose list has none), nothing left to confirm, not an
// earlier choice either; with an engine running it is prepared, and its
// text is the offer again.
TEST_F(RepoEditorTest, EveryResetIntoTheAirIsRefusedWithBothEnginesStopped) {
    RepoSources sources;
    sources.Tod = [](double out[5]) {
        const double tod[5] = {7620.0, 230.0, 90.0, 50.0, 5.0};
        for (int i = 0; i < 5; ++i) out[i] = tod[i];
        return true;
    };
    sources.IlsIntercept = [](IlsInterceptPosition& out) {
        out = {51.47, -0.3, 3000 * 0.3048, 270.0};
        return true;
    };
    sources.Waypoints.resize(1);
    PlanWaypoint& w = sources.Waypoints[0];
    w.Exists = true;
    w.Phase = 3;
    std::snprintf(w.Name, sizeof w.Name, "CRZ");
    w.TgtAlt = 7620.0;
    w.TgtVtas = 230.0;
    w.TgtCas = 130.0;
    record_.WaypointCount = 1;
    record_.TocAvailable = record_.TodAvailable = 1;
    const struct {
        const char* name;
        std::function<void(E&)> choose;
        int text;  // 0: a message box
        const char* offer;
    } resets[] = {
        {"Cruise Reposition", [](E& e) { e.Cruise(); }, E::kCruiseText, "Position reset to just after the T/C waypoint"},
        {"T/D Reposition", [](E& e) { e.Tod(); }, E::kTodText, "Position reset to the wyapoint before the T/D waypoint"},
        {"Approach Reset", [](E& e) { e.Approach(); }, E::kApproachText, "Position on intercept with the ILS"},
        {"the waypoint", [](E& e) { e.CruiseWaypoint(0); }, 0, nullptr},
    };
    for (const auto& c : resets) {
        SCOPED_TRACE(c.name);
        SetField<std::uint8_t>(Block(), engines_out::kEngine1Running, 0);
        SetField<std::uint8_t>(Block(), engines_out::kEngine2Running, 0);
        E& e = Open(sources);
        e.OnGround();
        c.choose(e);
        const std::string said = c.text ? e.Text(c.text) : e.PendingMessage().Text;
        EXPECT_EQ(said, std::string("Both engines are stopped: no reset into the air.\nStart the engines first (Quick "
                                    "Start, Engines),\nthen choose ") +
                            c.name + " again");
        EXPECT_FALSE(e.IsEnabled(E::kConfirm));
        EXPECT_EQ(e.PreparedKind(), E::kNone);
        EXPECT_FALSE(e.Enter());
        EXPECT_EQ(sim_.GetStateWord(), 0) << "no reposition handed over";
        e.ClearMessage();
        SetField<std::uint8_t>(Block(), engines_out::kEngine1Running, 1);
        c.choose(e);
        EXPECT_TRUE(e.IsEnabled(E::kConfirm));
        EXPECT_EQ(e.PreparedKind(), E::kAir);
        if (c.text) {
            EXPECT_EQ(e.Text(c.text), c.offer);
        }
        EXPECT_EQ(e.PendingMessage().Text, "");
    }
}

// Take Off Position stands the aircraft at the runway's own elevation, on
// the terrain of it, when the runway table gives one; without it, on the
// ground where the aircraft is.
TEST_F(RepoEditorTest, TakeOffPositionIsAtTheRunwaysElevation) {
    double elevation = 25.3;
    RepoSources sources;
    sources.TakeOffPosition = [&elevation](double out[4]) {
        out[0] = 51.4648;
        out[1] = -0.434294;
        out[2] = 269.69;
        out[3] = elevation;
        return true;
    };
    record_.TakeOffAvailable = 1;
    record_.GroundAltitude = 82.3;  // the terrain of another airport
    E& e = Open(sources);
    e.TakeOff();
    EXPECT_DOUBLE_EQ(e.GroundRecord().altitude, 29.3);
    EXPECT_DOUBLE_EQ(e.GroundRecord().heading, 269.69);
    EXPECT_EQ(e.Text(E::kAltitude), "   96 ft");
    ASSERT_TRUE(e.Confirm());
    auto* ic = GenericBlock::AreaAt<SimControlArea>(Block())->InitialCondition(GenericBlock::kIcGroundElevation);
    EXPECT_EQ(ic->valid, 1);
    EXPECT_DOUBLE_EQ(ic->value, 25.3) << "the terrain of the runway";
    elevation = std::nan("");
    E& unknown = Open(sources);
    unknown.TakeOff();
    EXPECT_DOUBLE_EQ(unknown.GroundRecord().altitude, 82.3);
}

TEST_F(RepoEditorTest, EnterDoesNothingUntilAChoiceIsPrepared) {
    E& e = Open();
    EXPECT_FALSE(e.Enter());
    EXPECT_EQ(record_.Result.GroundRequested, 0);
    EXPECT_EQ(record_.Result.PositionEntered, 0);
    e.OnGround();
    EXPECT_EQ(e.Text(E::kSpeed), "zero");
    EXPECT_TRUE(e.Enter());
    EXPECT_EQ(record_.Result.GroundRequested, 1);
    EXPECT_DOUBLE_EQ(e.GroundRecord().altitude, 29.0);
}

TEST_F(RepoEditorTest, PositionEntryKeepsSixDecimalsAndIsLimited) {
    E& e = Open();
    EXPECT_EQ(e.Text(E::kLatitudeEntry), "51.470600");
    EXPECT_EQ(e.Text(E::kLongitudeEntry), "-0.461941");
    // Unedited, the position stays where it is.
    e.Position(e.Text(E::kLatitudeEntry), e.Text(E::kLongitudeEntry), e.Text(E::kHeadingEntry));
    EXPECT_NEAR(record_.Result.EntryLatitude, 51.4706, 1e-7);
    EXPECT_NEAR(record_.Result.EntryLongitude, -0.461941, 1e-7);
    struct Case {
        const char *latitude, *longitude, *heading;
        double lat, lon, hdg;
    };
    const Case cases[] = {
        {"95", "-180", "360", 89.0, -179.0, 359.0},
        {"-95", "200", "-5", -89.0, 179.0, 0.0},
        {"north", "", "x", 0.0, 0.0, 0.0},  // no number gives 0
        {"nan", "inf", "-inf", 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        e.Position(c.latitude, c.longitude, c.heading);
        EXPECT_DOUBLE_EQ(record_.Result.EntryLatitude, c.lat) << c.latitude;
        EXPECT_DOUBLE_EQ(record_.Result.EntryLongitude, c.lon) << c.longitude;
        EXPECT_DOUBLE_EQ(record_.Result.Heading, c.hdg) << c.heading;
    }
    EXPECT_EQ(record_.Result.PositionEntered, 1);
    ASSERT_TRUE(e.Confirm());
    EXPECT_EQ(record_.Result.GroundRequested, 0);
}

TEST_F(RepoEditorTest, PhaseBoxesWriteThePhaseWordsAtOnce) {
    struct Case {
        int box;
        std::int32_t general, fmgs, ecam;
    };
    const Case cases[] = {
        {E::kAtGate, 1, 1, 1},         {E::kEngineStart, 1, 1, 1}, {E::kTakeOffPhase, 3, 2, 2},
        {E::kClimb, 5, 3, 6},          {E::kCruisePhase, 6, 4, 6}, {E::kDescent, 7, 5, 6},
        {E::kApproachPhase, 8, 6, 7},  {E::kLanded, 8, 6, 7},
    };
    E& e = Open();
    EXPECT_TRUE(e.IsChecked(E::kAtGate));
    for (const Case& c : cases) {
        e.PhaseBox(c.box);
        EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), c.general) << c.box;
        EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), c.fmgs) << c.box;
        EXPECT_EQ(Word(phase_of_flight::kEcamPhase), c.ecam) << c.box;
        for (const Case& other : cases) EXPECT_EQ(e.IsChecked(other.box), other.box == c.box);
    }
    // Reopened after "Landed": "Approach" shows.
    record_.GeneralPhase = 8;
    E& again = Open();
    EXPECT_TRUE(again.IsChecked(E::kApproachPhase));
    EXPECT_FALSE(again.IsChecked(E::kLanded));
    record_.GeneralPhase = 1;
    record_.EcamPhase = 2;
    EXPECT_TRUE(Open().IsChecked(E::kEngineStart));
}

TEST_F(RepoEditorTest, ApproachTakeOffAndCruiseChoicesFromTheirSources) {
    RepoSources sources;
    sources.IlsIntercept = [](IlsInterceptPosition& out) {
        out = {51.47, -0.3, 4000 * 0.3048000000012192, 270.0};
        return true;
    };
    sources.TakeOffPosition = [](double out[4]) {
        out[0] = out[1] = out[2] = out[3] = 0.0;  // no usable runway
        return true;
    };
    // 120 cruise waypoints after a climb waypoint: the first 100 are listed.
    sources.Waypoints.resize(121);
    for (int i = 0; i < 121; ++i) {
        PlanWaypoint& w = sources.Waypoints[i];
        w.Exists = true;
        w.Phase = i == 0 ? 2 : 3;
        std::snprintf(w.Name, sizeof w.Name, "WPT%03d", i);
        w.Latitude = 50.0 + 0.01 * i;
        w.Longitude = 5.0;
        w.Course = 90.0;
        w.TgtAlt = 11000.0;
        w.TgtVtas = 240.0;
        w.TgtCas = 130.0;
    }
    record_.WaypointCount = 121;
    record_.TakeOffAvailable = 1;
    E& e = Open(std::move(sources));
    ASSERT_TRUE(e.IsEnabled(E::kApproach));
    e.Approach();
    EXPECT_EQ(static_cast<int>(record_.Result.Altitude), 4000);
    // The FCU speed is the calibrated airspeed of the 121 m/s (235 kt) true
    // airspeed flown at 4,000 ft on a standard day.
    EXPECT_NEAR(record_.Result.Speed, 222.0, 1.5);
    EXPECT_DOUBLE_EQ(record_.Result.Heading, 270.0);
    ASSERT_TRUE(e.Confirm());
    EXPECT_EQ(record_.Result.ApproachRequested, 1) << "the approach reset enters the approach phase";
    EXPECT_EQ(record_.Result.SpeedSelected, 1) << "the FCU's speed, not the approach phase's managed one";

    e.TakeOff();
    EXPECT_EQ(e.Text(E::kTakeOffText), "Reposition data Failed, Sorry");
    EXPECT_EQ(e.PreparedKind(), E::kAir);  // the approach stays prepared

    ASSERT_EQ(e.CruiseNames().size(), 100u);
    EXPECT_EQ(e.CruiseNames().front(), "WPT001");
    EXPECT_EQ(e.CruiseNames().back(), "WPT100");
    record_.Fmc = nullptr;
    e.Cruise();
    EXPECT_STREQ(record_.Result.WaypointIdent, "WPT001");
    EXPECT_DOUBLE_EQ(record_.Result.Altitude, 11000.0);  // metres for the T/C
    ASSERT_TRUE(e.Confirm());
    EXPECT_EQ(record_.Result.TocRequested, 1);
    EXPECT_EQ(record_.Result.TodRequested, 0);
    EXPECT_EQ(record_.Result.ApproachRequested, 0);
    EXPECT_EQ(record_.Result.SpeedSelected, 0) << "the T/C reposition flies the plan's speed, managed";
    EXPECT_TRUE(e.PendingMessage().Text.empty());
    e.Tod();  // no T/D data
    EXPECT_EQ(e.PendingMessage().Caption, "CRepoDlg::OnTodRepo");
}

// The plan's speeds and the resets' are true airspeeds of a standard day; on
// a colder or warmer day (the weather's sea-level temperature and pressure)
// the aircraft is put at the true airspeed with which the air data shows the
// same calibrated airspeed and Mach number, and the details and the FCU keep
// the speed predicted.
TEST_F(RepoEditorTest, AirRecordsFlyTheStandardDaysCalibratedAirspeedOnTheDay) {
    const CAtmosphere standard(0);
    double tod[5] = {};
    RepoSources sources;
    sources.Tod = [&tod](double out[5]) {
        for (int i = 0; i < 5; ++i) out[i] = tod[i];
        return true;
    };
    struct Case {
        double seaLevelTemperature, seaLevelPressure, altitude, standardTas;
    } cases[] = {{270.0, 101800.0, 7620.0, standard.CasToTas(150.0, 7620.0)},
                 {300.0, 100600.0, 7620.0, standard.CasToTas(150.0, 7620.0)},
                 {270.0, 101800.0, 10668.0, standard.MachToTas(0.78, 10668.0)},
                 {250.0, 99000.0, 1000.0, 121.0}};
    for (const Case& c : cases) {
        SetField<double>(Block(), weather_out::kEnvTO, c.seaLevelTemperature);
        SetField<double>(Block(), weather_out::kEnvPO, c.seaLevelPressure);
        tod[0] = c.altitude;
        tod[1] = c.standardTas;
        E& e = Open(sources);
        e.Tod();
        ASSERT_EQ(e.PreparedKind(), E::kAir);
        AirDataRecord meant{}, flown{};
        CAtmosphere(0).GetAirData(c.altitude, c.standardTas, meant);
        CAtmosphere day(0);
        day.SetSeaLevelConditions(c.seaLevelPressure, c.seaLevelTemperature);
        // At the record's height, where the altimeter on STD reads the level.
        day.GetAirData(e.AirRecord().altitude, e.AirRecord().speed, flown);
        EXPECT_NEAR(flown.calibratedAirspeed, meant.calibratedAirspeed, 0.01)
            << c.seaLevelTemperature << " " << c.altitude;
        // The Mach number too, but for the static pressure the day's sea-level pressure gives.
        EXPECT_NEAR(flown.mach, meant.mach, 0.005) << c.seaLevelTemperature << " " << c.altitude;
        EXPECT_GT(std::fabs(e.AirRecord().speed - c.standardTas), 1.0) << "not the standard day's";
        EXPECT_NEAR(record_.Result.Speed, meant.calibratedAirspeed * E::kKnotsPerMetrePerSecond, 0.5) << "the FCU";
    }
    // A standard day keeps the speed as given.
    SetField<double>(Block(), weather_out::kEnvTO, 288.15);
    SetField<double>(Block(), weather_out::kEnvPO, 101325.0);
    E& e = Open(sources);
    e.Tod();
    EXPECT_DOUBLE_EQ(e.AirRecord().speed, tod[1]);
}

// In Air is put at the height where the captain's altimeter, at its setting
// (hPa, inHg x 100, STD), reads the altitude ticked on the day's sea-level
// pressure: the air data's pressure altitude less its setting's is then the
// FCU altitude. The details show that altitude, and the FCU gets it.
TEST_F(RepoEditorTest, InAirIsPutWhereTheAltimeterReadsItsAltitudeOnTheDay) {
    const CAtmosphere standard(0);
    const struct {
        double seaLevelPressure;  // Pa
        float baroSetting;        // as the EFIS panel holds it
        double referencePa;
    } cases[] = {{100500.0, 1013.25f, 101325.0}, {102200.0, 1013.25f, 101325.0}, {100500.0, 1005.0f, 100500.0},
                 {101325.0, 1030.0f, 103000.0}, {99000.0, 2992.0f, 101325.0}};
    for (const auto& c : cases) {
        SetField<double>(Block(), weather_out::kEnvPO, c.seaLevelPressure);
        SetField<double>(Block(), weather_out::kEnvTO, 288.15);
        SetField<float>(Block(), EfisControlPanelArea::kOffset + offsetof(EfisControlPanelRecord, baroSetting),
                        c.baroSetting);
        E& e = Open();
        e.AltitudeBox(E::k15000Ft);
        e.InAir();
        CAtmosphere day(0);
        day.SetSeaLevelConditions(c.seaLevelPressure, 288.15);
        AirDataRecord air{};
        day.GetAirData(e.AirRecord().altitude, 160.0, air);
        const double altimeterFt = (air.pressureAltitude - standard.GetPressureAltitude(c.referencePa)) * E::kFeetPerMetre;
        EXPECT_NEAR(altimeterFt, 15000.0, 1.0) << c.seaLevelPressure << " Pa, setting " << c.baroSetting;
        EXPECT_EQ(e.Text(E::kAltitude), " 15000 ft");
        ASSERT_TRUE(e.Enter());
        EXPECT_DOUBLE_EQ(record_.Result.Altitude, 15000.0) << "the FCU altitude";
    }
}

// The plan's levels (Cruise Reposition's T/C waypoint, T/D Reposition and a
// cruise waypoint, FL250 here) are put where the captain's altimeter reads
// them, as In Air is, and shown and set on the FCU as the level; the
// Approach Reset stays at the ILS intercept's height, whatever the setting.
TEST_F(RepoEditorTest, ThePlansLevelsArePutWhereTheAltimeterReadsThem) {
    const CAtmosphere standard(0);
    constexpr double kLevel = 7620.0;  // m, FL250
    RepoSources sources;
    sources.Tod = [](double out[5]) {
        const double tod[5] = {kLevel, 230.0, 90.0, 50.0, 5.0};
        for (int i = 0; i < 5; ++i) out[i] = tod[i];
        return true;
    };
    sources.IlsIntercept = [](IlsInterceptPosition& out) {
        out = {51.47, -0.3, 3000 * 0.3048000000012192, 270.0};
        return true;
    };
    sources.Waypoints.resize(2);
    for (PlanWaypoint& w : sources.Waypoints) {
        w.Exists = true;
        w.Phase = 3;
        std::snprintf(w.Name, sizeof w.Name, "CRZ");
        w.Course = 90.0;
        w.TgtAlt = kLevel;
        w.TgtVtas = 230.0;
        w.TgtCas = 130.0;
    }
    record_.WaypointCount = 2;
    const struct {
        double seaLevelPressure;  // Pa
        float baroSetting;        // as the EFIS panel holds it
        double referencePa;
    } days[] = {{100500.0, 1013.25f, 101325.0}, {102200.0, 1013.25f, 101325.0}, {100500.0, 1030.0f, 103000.0}};
    const struct {
        const char* name;
        void (E::*choose)();
        double fcuAltitude;  // as the result gives it: metres for the T/C and the T/D, else feet
    } choices[] = {{"Cruise Reposition", &E::Cruise, kLevel},
                   {"T/D Reposition", &E::Tod, kLevel},
                   {"a cruise waypoint", nullptr, kLevel * E::kFeetPerMetre}};
    for (const auto& c : days) {
        SetField<double>(Block(), weather_out::kEnvPO, c.seaLevelPressure);
        SetField<double>(Block(), weather_out::kEnvTO, 288.15);
        SetField<float>(Block(), EfisControlPanelArea::kOffset + offsetof(EfisControlPanelRecord, baroSetting),
                        c.baroSetting);
        CAtmosphere day(0);
        day.SetSeaLevelConditions(c.seaLevelPressure, 288.15);
        for (const auto& choice : choices) {
            E& e = Open(sources);
            if (choice.choose) (e.*choice.choose)();
            else e.CruiseWaypoint(1);
            AirDataRecord air{};
            day.GetAirData(e.AirRecord().altitude, 230.0, air);
            const double altimeterFt =
                (air.pressureAltitude - standard.GetPressureAltitude(c.referencePa)) * E::kFeetPerMetre;
            EXPECT_NEAR(altimeterFt, 25000.0, 1.0) << choice.name << ", " << c.seaLevelPressure << " Pa, setting "
                                                   << c.baroSetting;
            EXPECT_EQ(e.Text(E::kAltitude), " 25000 ft") << choice.name;
            ASSERT_TRUE(e.Enter());
            EXPECT_NEAR(record_.Result.Altitude, choice.fcuAltitude, 1e-6) << choice.name << ": the FCU altitude";
        }
        E& e = Open(sources);
        e.Approach();
        EXPECT_DOUBLE_EQ(e.AirRecord().altitude, 3000 * 0.3048000000012192) << "the ILS intercept's height";
        EXPECT_EQ(e.Text(E::kAltitude), " 3000 ft");
    }
}

TEST(RepoTrimTest, TrimBySpeedAndMass) {
    struct Case {
        double speed, mass, trim;
    };
    const Case cases[] = {{99, 150000, -5.0},  {119, 150000, -4.8}, {149, 150000, -3.5}, {160, 150000, -3.1},
                          {200, 150000, -2.0}, {160, 9000, -5.1},   {160, 11000, -4.6},  {160, 21000, -3.25}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(E::TrimForSpeed(c.speed, c.mass), c.trim) << c.speed << " " << c.mass;
}
}  // namespace
