// The instructor's T/D reposition and Approach Reset in the headless main
// dialog, faster than real time, chosen in the reposition dialog's own logic
// with the sources the window gives it: where the aircraft is put, how the
// plan is sequenced, the level, speed and modes it flies on with, and the ILS
// approach that follows the reset; and what a reset leaves of the flight
// before it: no stick of an automatic take-off, no landing's THR IDLE.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "AeroInputFields.h"
#include "AirDataArea.h"
#include "AircraftModel.h"
#include "AutoThrustFields.h"
#include "ApMain.h"
#include "CAfcs.h"
#include "CAtmosphere.h"
#include "AfcsFields.h"
#include "CDualFmc.h"
#include "CNavPanel.h"
#include "CPhaseOfFlight.h"
#include "DuRecord.h"
#include "CNavRadioSystem.h"
#include "CockpitManager.h"
#include "CockpitShm.h"
#include "CockpitShmLink.h"
#include "FcuPanelOutputs.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FmsTargetBlock.h"
#include "EwdLineArea.h"
#include "FuelSystemOut.h"
#include "FwcOutputFields.h"
#include "GlareShieldPanelArea.h"
#include "GenericBlockMap.h"
#include "HeadlessFlightFixture.h"
#include "InstructorDialogs.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "NavGeogFcns.h"
#include "NavRadioArea.h"
#include "OriginAirportData.h"
#include "PhaseOfFlightOut.h"
#include "Picture.h"
#include "PilotModel.h"
#include "PilotModelFields.h"
#include "PedestalPanelAreas.h"
#include "PneumaticSystemOut.h"
#include "LandingGearPanelArea.h"
#include "QuickStartData.h"
#include "RepoDialogSources.h"
#include "RepoEditor.h"
#include "RunwayManager.h"
#include "ShellFields.h"
#include "SimManagerOwner.h"
#include "TerrainOut.h"
#include "TextFunctions.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "Weather.h"
#include "WeatherOutputArea.h"
#include "Z26_EnginesOut.h"

namespace {
using afcs_fields::kLateralModeWord;
using afcs_fields::kPitchModeWord;

// The dialogs of a flight with the origin airport dialog, which answers
// with the airport the test chose.
class AirportDialogs : public FlightDialogs {
public:
    OriginAirportData airport;
    Result RunAirportInit(OriginAirportData& r) override {
        r = airport;
        return kOk;
    }
};

class RepositionFlightTest : public HeadlessFlightTest {
protected:
    void SetUp() override { StartFlight(&dialogs_); }
    // For a table of cases: a new flight from the sample's LOAD on a fresh
    // installation, the dialog and the blocks of the one before gone.
    void RestartFlight() {
        linkBlock_.Close();
        FreshInstallation();
        ASSERT_NO_FATAL_FAILURE(StartWrittenInstallation(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
        LoadSample();
    }
    CRouteManager& Route() { return fmc_->Active().route; }
    // The aircraft started, then in the air near the destination, where RAD
    // NAV finds the ILS of 18R, with VPB tuned on RAD NAV by its keys; the
    // ILS intercept the aircraft model then gives.
    void NearTheDestinationWithVpbTuned(IlsInterceptPosition* ils) {
        ASSERT_NO_FATAL_FAILURE(NearEhamWithVpbTuned());
        ASSERT_TRUE(dialog_->GetAircraftModel().GetIlsInterceptPosition(ils)) << "VPB not tuned";
    }
    std::string Ident(int slot) {
        const CWayPoint* w = Route().GetWayPoint(slot);
        return w ? w->GetIdent() : "";
    }
    // The flap lever's detent, 0 (UP) to 4 (FULL); -1 when none is set.
    int FlapLever() const {
        int detent = -1;
        for (int i = 0; i < 5; ++i)
            if (B(FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent) + i)) detent = i;
        return detent;
    }
    std::string Cell(std::size_t column) const {
        char text[afcs_fields::kFmaCellText + 1] = {};
        std::memcpy(text, static_cast<const char*>(block_) + afcs_fields::kFmaArea + column, afcs_fields::kFmaCellText);
        return text;
    }
    // Flown hands off for the given time from the release of a reset: the
    // average vertical speed over it, the largest over a 10 s slice of it and
    // the largest of the flight model's at any frame of it, ft/min; and the
    // farthest the speed came from the autothrust's target, kt.
    struct Level {
        double average = 0.0, worstSlice = 0.0, worstFrame = 0.0, speedOff = 0.0;
    };
    double VerticalSpeedFtMin() const {
        return -D(aero_fields::Record(offsetof(FlightModelRecord, velocityDown))) / kFoot * 60.0;
    }
    Level FlyHandsOff(double seconds) {
        Level level;
        const double start = Time(), startAltitude = AltitudeFt();
        double sliceStart = start, sliceAltitude = startAltitude;
        FlyUntil(seconds + 10.0, [&] {
            if (std::fabs(VerticalSpeedFtMin()) > std::fabs(level.worstFrame)) level.worstFrame = VerticalSpeedFtMin();
            level.speedOff = std::max(level.speedOff, std::fabs(CasKt() - D(afcs_fields::kSpeedTarget)));
            if (Time() >= sliceStart + 10.0) {
                const double rate = (AltitudeFt() - sliceAltitude) / ((Time() - sliceStart) / 60.0);
                if (std::fabs(rate) > std::fabs(level.worstSlice)) level.worstSlice = rate;
                sliceStart = Time();
                sliceAltitude = AltitudeFt();
            }
            return Time() >= start + seconds;
        });
        level.average = (AltitudeFt() - startAltitude) / ((Time() - start) / 60.0);
        return level;
    }
    // A short-cut key pressed and let go, as the keyboard gives it.
    void Key(int code) {
        dialog_->OnKeyDown(code);
        Frames(3);
        dialog_->OnKeyUp(code);
        Frames(25);
    }
    // Established on the ILS of 18R as for a landing, from an Approach
    // Reset: AP 1 with LOC and G/S, flaps 3, the gear down, the speed
    // managed. The FCU is then given back to the main window's panel, whose
    // settings a reset sets (the cockpit link's record would hold the old
    // ones against it).
    void InAnApproachConfiguration() {
        IlsInterceptPosition ils{};
        ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
        ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls());
    }
    // The same from wherever the aircraft flies with the ILS tuned: Approach
    // Reset, then AP 1 and APPR down to the glide slope.
    void EstablishedOnTheIls() {
        ASSERT_NO_FATAL_FAILURE(DownToTheGlideSlope());
        Frames(300);
        Fcu().external = 0;
        Frames(10);
        ASSERT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
        ASSERT_EQ(I(kLateralModeWord), 7) << "LOC";
        ASSERT_EQ(FlapLever(), 3);
        ASSERT_GT(D(flight_control_surfaces::kFlapLeftPosition), 20.0);
        ASSERT_EQ(B(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)), 0) << "gear lever down";
        ASSERT_GT(D(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg)), 0.99) << "nose gear down";
    }
    // The autothrust's, vertical and lateral columns of the captain's FMA,
    // each row's text after the one before.
    std::string FmaColumns() const {
        std::string text;
        for (std::size_t column : {afcs_fields::kFmaThrust, afcs_fields::kFmaVertical, afcs_fields::kFmaLateral})
            for (std::size_t row = 0; row < 3; ++row) text += Cell(column + 16 * row) + "|";
        return text;
    }
    // A key of the glare shield lit on either side.
    bool Lit(glareshield::Key key) const {
        for (int side = 0; side < 2; ++side)
            for (glareshield::Lamp lamp : {glareshield::kUpperLamp, glareshield::kLowerLamp})
                if (B(glareshield::LampOffset(side, key, lamp))) return true;
        return false;
    }
    // The lines of the E/WD, the left area's then the right's, each in brackets.
    std::string EwdText() const {
        std::string text;
        for (std::size_t offset : {EwdLineArea::kWarningOffset, EwdLineArea::kMemoOffset}) {
            const auto& area = *reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) + offset);
            for (const EcamLineRecord& line : area.lines)
                if (line.text[0]) text += "[" + std::string(line.text, strnlen(line.text, sizeof line.text)) + "]";
            text += " | ";
        }
        return text;
    }
    // Any of the four MASTER WARN lamps lit, or an aural alert asked for.
    bool WarningLitOrSounding() const {
        for (int side = 0; side < 2; ++side)
            for (glareshield::Lamp lamp : {glareshield::kUpperLamp, glareshield::kLowerLamp})
                if (B(glareshield::LampOffset(side, glareshield::kMasterWarn, lamp))) return true;
        return I(fwc_fields::kEcamAuralCode) != 0;
    }
    // The stick and pedal demands and the control inputs the flight controls
    // read that are out of neutral, as "name value" pairs; empty when none.
    std::string StickOutOfNeutral() const {
        const struct {
            const char* name;
            std::size_t offset;
        } fields[] = {{"pitch input", pilot_fields::kPitchInput},   {"roll input", pilot_fields::kRollInput},
                      {"rudder input", pilot_fields::kRudderInput}, {"pitch demand", pilot_fields::kPitchDemand},
                      {"roll demand", pilot_fields::kRollDemand},   {"rudder demand", pilot_fields::kRudderDemand}};
        std::string out;
        for (const auto& f : fields)
            if (D(f.offset) != 0.0) out += std::string(f.name) + " " + std::to_string(D(f.offset)) + " ";
        return out;
    }
    // From established on the ILS of 18R with AP 1: the autobrake at LO and
    // the ground spoilers armed, the levers to idle below 20 ft, flown on to
    // FLARE with the levers at IDLE, and with toTheStop on through the
    // touchdown and the roll-out to the stop.
    void LandOnTheIls(bool toTheStop) {
        LinkPanel<LndGearOutputs>().keys[3] = 1;  // autobrake LO
        Frames(30);
        LinkPanel<LndGearOutputs>().keys[3] = 0;
        Frames(30);
        // The panel given back to the main window's, whose gear lever the
        // resets set (the link's record would hold the lever down).
        LinkPanel<LndGearOutputs>().external = 0;
        Frames(10);
        Key('Q');
        ASSERT_TRUE(FlyUntil(600.0, [&] { return D(terrain_out::kHeightAboveTerrain) < 20.0 * kFoot; }))
            << "not down to 20 ft, at " << AltitudeFt() << " ft";
        Key('X');
        ASSERT_TRUE(FlyUntil(30.0, [&] {
            return I(kPitchModeWord) == 8 && I(lever_fields::Detent(0)) == 2 && I(lever_fields::Detent(1)) == 2;
        })) << "no FLARE with the levers at IDLE: " << FmaColumns();
        if (!toTheStop) return;
        ASSERT_TRUE(FlyUntil(300.0, [&] {
            return B(undercarriage_fields::kOnGround) &&
                   D(aero_fields::Record(offsetof(FlightModelRecord, groundSpeed))) < 0.5;
        })) << "not stopped on the runway";
    }
    // From the release of a reset: the autothrust's modes of a landing or of
    // a lost speed (THR IDLE, A FLOOR, TOGA LK) seen on the FMA, the farthest
    // from the speed target (kt) and from the given altitude (ft).
    struct Held {
        std::string thrustModes;
        double speedOff = 0.0, altitudeOff = 0.0;
    };
    void Watch(Held& held, double altitude) const {
        std::string thrust = Cell(afcs_fields::kFmaThrust);
        thrust.erase(thrust.find_last_not_of(' ') + 1);
        for (const char* mode : {"THR IDLE", "A FLOOR", "TOGA LK"})
            if (thrust == mode && held.thrustModes.find(mode) == std::string::npos)
                held.thrustModes += thrust + " at " + std::to_string(static_cast<int>(Time())) + " s; ";
        held.speedOff = std::max(held.speedOff, std::fabs(CasKt() - D(afcs_fields::kSpeedTarget)));
        held.altitudeOff = std::max(held.altitudeOff, std::fabs(AltitudeFt() - altitude));
    }
    AirportDialogs dialogs_;
};
}  // namespace

// The arrival entered, from the cruise with AP 1, NAV and the autothrust: the T/D reposition puts
// the aircraft on the leg from the waypoint before the T/D to the T/D (half
// way along it, or far enough short of the T/D that it is not sequenced at
// once), with that waypoint FROM and the T/D TO, at the level, the speed (a
// calibrated airspeed or a Mach number, whatever the day's temperature) and
// with the fuel predicted there. The reposition disconnects the autopilot, as
// every reposition does; the flight directors keep their modes and the
// autothrust stays engaged. Flown on, the T/D is sequenced in order.
TEST_F(RepositionFlightTest, TheTodRepositionPutsTheAircraftOnThePlanBeforeTheTod) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    // FL250: a cruise with a T/D on the short hop, a fraction of a mile past
    // the waypoint before it.
    FmcSharedData& data = fmc_->Active().data;
    data.CruiseAltitude = 7620.0;
    CopyText(data.CruiseFlightLevelText.Text, "FL250", sizeof data.CruiseFlightLevelText.Text);
    ASSERT_TRUE(FlyUntil(120.0, [&] { return fmc_->HasTod() && fmc_->HasToc(); }));
    ASSERT_NO_FATAL_FAILURE(InsertArrival());
    ASSERT_TRUE(FlyUntil(120.0, [&] { return fmc_->HasTod() && fmc_->HasToc(); }));
    Reposition([&](RepoEditor& e) { e.Cruise(); });
    EXPECT_GT(D(fuel_system_out::kFuelQuantity), 30000.0) << "the fuel predicted at the first cruise waypoint";
    Frames(360);  // airborne for the AFCS
    PressFcu(&FcuPanelOutputs::ap1Button);
    Frames(600);
    ASSERT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
    const std::string vertical = Cell(afcs_fields::kFmaVertical), lateral = Cell(afcs_fields::kFmaLateral);
    ASSERT_EQ(lateral, "NAV");
    const std::string autothrust = Cell(afcs_fields::kFmaEngagement + 32);
    ASSERT_EQ(autothrust, "A/THR");

    ASSERT_TRUE(fmc_->HasTod());
    const int todSlot = Route().GetTodSlot();
    const CWayPoint* beforeTod = Route().GetWayPoint(todSlot - 1);
    const CWayPoint* tod = Route().GetWayPoint(todSlot);
    const std::string before = beforeTod->GetIdent();
    const int beforeId = beforeTod->GetUniqueId();
    const LonLat from = beforeTod->GetPosition(), todAt = tod->GetPosition();
    const double course = beforeTod->GetCourse(), legNm = tod->GetLegDistance() / 1852.0;
    const double levelFt = tod->GetPredictedAlt() / kFoot;
    // The speed predicted at the waypoint, which the reposition takes: a
    // Mach number up to 1, else a calibrated airspeed.
    const double target = beforeTod->GetTgtSpeed();
    const bool mach = target <= 1.0;
    const double fuel = beforeTod->GetFuelOnBoard();
    ASSERT_GT(fuel, 20000.0);
    Reposition([&](RepoEditor& e) { e.Tod(); });

    const LonLat at{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
    const double toTodNm = GetGreatCircleDistance(&at, &todAt) / 1852.0;
    // Across the great circle that leaves the waypoint on its course (the
    // course a great circle leaves a point on is the reverse of the one it
    // arrives there on from the other end).
    const double outbound = GetCourse(&at, &from) + M_PI;
    const double metresPerRadian = GetGreatCircleDistance(&from, &todAt) / GetCentralAngle(&from, &todAt);
    const double across = std::sin(GetCentralAngle(&from, &at)) * std::sin(outbound - course * M_PI / 180.0);
    const double offLegNm = std::asin(across) * metresPerRadian / 1852.0;
    const double speed = mach ? D(aero_fields::kAirDataMach) : CasKt();
    const double predicted = mach ? target : target / kKnot;
    std::printf("T/D REPOSITION  FROM %s TO %s, leg %.2f NM, %.2f NM to the T/D, %.2f NM off the leg, FL%.0f "
                "(predicted %.0f ft), %s %.3f (predicted %.3f), %.0f kg (predicted %.0f)\n",
                Ident(0).c_str(), Ident(1).c_str(), legNm, toTodNm, offLegNm, AltitudeFt() / 100.0, levelFt,
                mach ? "M" : "CAS kt", speed, predicted, D(fuel_system_out::kFuelQuantity), fuel);
    EXPECT_EQ(Route().GetUniqueIdOfSlot(0), beforeId) << before << " FROM, not " << Ident(0);
    EXPECT_EQ(Ident(1), "(T/D)");
    EXPECT_LT(std::fabs(offLegNm), 0.1) << "on the line from " << before << " to the T/D";
    EXPECT_GT(toTodNm, std::max(legNm / 2.0, 1.0) - 0.05) << "short of the T/D, by half the leg at least";
    EXPECT_LT(toTodNm, std::max(legNm / 2.0, 2.0) + 0.05) << "no further back than need be";
    EXPECT_NEAR(AltitudeFt(), levelFt, 100.0);
    if (mach) EXPECT_NEAR(speed, predicted, 0.01) << "the Mach number predicted at " << before;
    else EXPECT_NEAR(speed, predicted, 3.0) << "the calibrated airspeed predicted at " << before;
    EXPECT_NEAR(D(fuel_system_out::kFuelQuantity), fuel, 500.0) << "the fuel predicted at " << before;
    EXPECT_EQ(I(phase_of_flight::kFmgsPhase), 4) << "CRUISE";
    EXPECT_EQ(B(afcs_fields::kAutopilot1Engaged), 0) << "disconnected by the reposition";
    // The reposition's own reason, without the disconnect warning: the
    // published reason word keeps the last one that was annunciated.
    EXPECT_EQ(dialog_->GetAircraftModel().GetAutopilot()->Channel(0).GetDisconnectReason(), 11)
        << "A/P disc. for Reposition/Reset sim function";
    EXPECT_EQ(B(afcs_fields::kDisconnectWarning), 0);
    EXPECT_EQ(Cell(afcs_fields::kFmaVertical), vertical);
    EXPECT_EQ(Cell(afcs_fields::kFmaLateral), lateral);
    EXPECT_EQ(Cell(afcs_fields::kFmaEngagement + 32), autothrust);

    // AP 1 again and flown on: the T/D is sequenced from that FROM, the
    // engines running, at the level.
    Frames(360);
    PressFcu(&FcuPanelOutputs::ap1Button);
    EXPECT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
    ASSERT_TRUE(FlyUntil(300.0, [&] { return Ident(0) != before; })) << Ident(0) << " " << Ident(1);
    EXPECT_EQ(Ident(0), "(T/D)");
    EXPECT_TRUE(B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running));
    EXPECT_LT(std::fabs(AltitudeFt() - levelFt), 500.0);
}

// Approach Reset with the destination's ILS tuned on RAD NAV: the aircraft on
// the intercept of the ILS in the approach phase, in HDG on the intercept
// heading, level below the glide slope; AP 1 and APPR give LOC first and then
// a capture of the glide slope from below, which the autopilot then tracks.
TEST_F(RepositionFlightTest, ApproachResetLeadsToANormalIlsCaptureFromBelowTheGlideSlope) {
    IlsInterceptPosition ils{};
    ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
    // The flap lever left at 3, as after an approach flown before.
    dialog_->OnKeyDown(0x33);
    Frames(3);
    dialog_->OnKeyUp(0x33);
    Frames(60);
    ASSERT_EQ(FlapLever(), 3);

    Reposition([&](RepoEditor& e) { e.Approach(); });
    const LonLat at{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)}, intercept{ils.longitude, ils.latitude};
    EXPECT_LT(GetGreatCircleDistance(&at, &intercept), 926.0) << "on the intercept";
    EXPECT_NEAR(AltitudeFt(), ils.altitude / kFoot, 100.0);
    EXPECT_NEAR(D(flight_model_out::kHeadingDeg), ils.heading, 3.0);
    EXPECT_EQ(I(phase_of_flight::kFmgsPhase), 6) << "APPROACH";
    // The FCU's speed window is set to the calibrated airspeed the reset
    // flies, not to its true airspeed taken for one.
    FcuSettingRecord fcu{};
    dialog_->GetCockpitManager().GetFcu().GetSettings(fcu);
    EXPECT_NEAR(fcu.speed, CasKt(), 3.0) << "the FCU speed window";
    EXPECT_EQ(fcu.altitude, static_cast<int>(std::lround(ils.altitude / kFoot))) << "the intercept's whole thousands";
    // HDG on the intercept heading, or the plan's NAV flown before, which
    // the reset keeps and which engages again where the plan's leg is near.
    EXPECT_TRUE(Cell(afcs_fields::kFmaLateral) == "HDG" || Cell(afcs_fields::kFmaLateral) == "NAV")
        << Cell(afcs_fields::kFmaLateral);
    EXPECT_EQ(Cell(afcs_fields::kFmaEngagement + 32), "A/THR");
    // Clean, as the gear and the reset's speed are: the lever up, the flaps
    // in, the aircraft on its trim, not climbing away from the intercept.
    EXPECT_EQ(FlapLever(), 0);
    EXPECT_EQ(B(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)), 1) << "gear lever up";
    // Hands off, the autothrust holds the speed in the FCU's window, the one
    // the reset is trimmed at, not the phase's managed speed (green dot, some
    // 7 kt more, which climbed the aircraft away): level over the first 30 s,
    // each 10 s within 300 ft/min, and at the speed.
    EXPECT_EQ(B(afcs_fields::kSpeedManaged), 0) << "the reset's speed selected";
    const double worstRate = FlyHandsOff(30.0).worstSlice;
    std::printf("APPROACH RESET  FCU %d kt, CAS %.1f kt after 30 s, worst 10 s vertical speed %+.0f ft/min\n",
                fcu.speed, CasKt(), worstRate);
    EXPECT_LT(std::fabs(worstRate), 300.0) << "ft/min over a 10 s slice of the first 30 s";
    EXPECT_NEAR(CasKt(), fcu.speed, 5.0) << "the autothrust on the FCU's speed";
    EXPECT_NEAR(D(afcs_fields::kSpeedTarget), fcu.speed, 0.5) << "the speed target";
    EXPECT_LT(D(flight_control_surfaces::kFlapLeftPosition), 1.0) << "flaps in";

    Frames(360);  // airborne for the AFCS
    PressFcu(&FcuPanelOutputs::ap1Button);
    PressFcu(&FcuPanelOutputs::apprButton);
    ASSERT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
    const NavRadioArea& radios = *GenericBlock::AreaAt<NavRadioArea>(block_);
    // Distances to the threshold of 18R, NM.
    const LonLat threshold{4.71199426, 52.36265227};
    auto toThreshold = [&] {
        const LonLat p{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
        return GetGreatCircleDistance(&p, &threshold) / 1852.0;
    };
    double locCaptured = -1.0, locNm = 0.0, highest = AltitudeFt(), highestDeviation = -99.0;
    ASSERT_TRUE(FlyUntil(600.0, [&] {
        if (locCaptured < 0.0 && I(kLateralModeWord) == 7) locCaptured = Time(), locNm = toThreshold();
        if (I(kPitchModeWord) == 6 || I(kPitchModeWord) == 7) return true;
        highest = std::max(highest, AltitudeFt());
        highestDeviation = std::max(highestDeviation, static_cast<double>(radios.ils.glideSlopeDeviation));
        return false;
    })) << "no G/S capture";
    const double gsNm = toThreshold();
    std::printf("APPROACH RESET  %.1f NM out, LOC captured %.1f NM out, G/S %.1f NM out at %.0f ft\n",
                GetGreatCircleDistance(&at, &threshold) / 1852.0, locNm, gsNm, AltitudeFt());
    EXPECT_GE(locCaptured, 0.0) << "LOC before the glide slope";
    EXPECT_GT(locNm - gsNm, 4.0) << "established on the localiser well before the glide slope";
    EXPECT_LT(highestDeviation, 0.0) << "below the glide slope up to its capture";
    EXPECT_LT(highest, ils.altitude / kFoot + 200.0) << "level, not climbing to the beam";
    // Tracked: on the beam for the next minute.
    ASSERT_TRUE(FlyUntil(60.0, [&] { return I(kPitchModeWord) == 7; })) << "G/S not engaged";
    const double tracked = Time();
    double worst = 0.0;
    FlyUntil(60.0, [&] {
        worst = std::max(worst, std::fabs(static_cast<double>(radios.ils.glideSlopeDeviation)));
        return Time() > tracked + 60.0;
    });
    EXPECT_LT(worst, 0.1);
    EXPECT_EQ(I(kLateralModeWord), 7) << "on the localiser";
}


// Approach Reset a few seconds after Quick Start (engines), while the quick
// start still holds the cores running, and the same Approach Reset without
// it: with the levers at idle the engines give the same thrust either way
// (within 10 % and 10 kN at every second of the first 20 s after the reset),
// and the aircraft does not climb away from the intercept: in the air the
// hold leaves a core that runs as it is. (Its pin held the running cores at
// the start's spool speeds for its 20 s, whatever the levers and the
// autothrust asked for: 198 kN a second after the reset where the same reset
// without the quick start gave 143 kN; before that the rate-limited N1 wound
// up under the pinned fan, near full thrust at the idle lever.)
TEST_F(RepositionFlightTest, AQuickStartInTheAirLeavesTheRunningEnginesAsTheyAre) {
    auto thrust = [&] { return engines_out::OutputArea(block_, 0)->thrust + engines_out::OutputArea(block_, 1)->thrust; };
    std::vector<double> traces[2];
    for (int quickStart = 0; quickStart < 2; ++quickStart) {
        // Each a new flight to the same place.
        if (quickStart) {
            ASSERT_NO_FATAL_FAILURE(RestartFlight());
            dialogs_.quickStart = QuickStartData::kEngines;
        }
        IlsInterceptPosition ils{};
        ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
        if (quickStart) {
            dialogs_.quickStart = QuickStartData::kEngines;
            dialog_->OnQuickStart();
        }
        Frames(240);  // 4 s, well inside the quick start's hold
        Reposition([&](RepoEditor& e) { e.Approach(); });
        // Both thrust levers to idle: X the left one, the keypad's 2 the right one.
        for (int key : {int{'X'}, 0x62}) dialog_->OnKeyDown(key);
        Frames(3);
        for (int key : {int{'X'}, 0x62}) dialog_->OnKeyUp(key);
        for (int lever = 0; lever < 2; ++lever)
            ASSERT_NEAR(D(thrust_lever_fields::LeverValue(lever)), 0.0, 0.5) << "lever " << lever + 1 << " not at idle";
        const double reset = AltitudeFt(), start = Time();
        ASSERT_TRUE(FlyUntil(60.0, [&] {
            if (Time() >= start + traces[quickStart].size() + 1.0 && traces[quickStart].size() < 20)
                traces[quickStart].push_back(thrust());
            return Time() > start + 30.0;
        }));
        const double climb = (AltitudeFt() - reset) / ((Time() - start) / 60.0);
        std::printf("%s APPROACH RESET  thrust %.0f kN 1 s after, %.0f kN 20 s after, N1 %.1f, %+.0f ft/min\n",
                    quickStart ? "QUICK START +" : "             ", traces[quickStart].front() / 1000.0,
                    traces[quickStart].back() / 1000.0, D(engines_out::kEngine1N1), climb);
        EXPECT_LT(climb, 300.0) << "ft/min over the first 30 s";
    }
    ASSERT_EQ(traces[0].size(), traces[1].size());
    double worst = 0.0;
    for (std::size_t i = 0; i < traces[0].size(); ++i)
        worst = std::max(worst, std::fabs(traces[1][i] - traces[0][i]) - (0.1 * traces[0][i] + 10000.0));
    EXPECT_LE(worst, 0.0) << "N beyond the bound between the thrust in the hold and without it";
}

// The resets into the air end trimmed: the trim runs to its end (it takes some
// 5 to 15 s of model steps, and was cut short after 3 s at the sample's 20
// frames a second), and the aircraft, released, flies on level hands off over
// its first minute: Approach Reset on the intercept, and the 25000 ft In Air
// reset from the ground with the engines at idle.
TEST_F(RepositionFlightTest, ApproachResetEndsTrimmedAndLevel) {
    IlsInterceptPosition ils{};
    ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
    Reposition([&](RepoEditor& e) { e.Approach(); });
    const Level level = FlyHandsOff(60.0);
    std::printf("APPROACH RESET  %+.0f ft/min over the first minute, worst 10 s %+.0f ft/min\n", level.average,
                level.worstSlice);
    EXPECT_LT(std::fabs(level.average), 150.0) << "ft/min over the first minute";
    EXPECT_LT(std::fabs(level.worstSlice), 300.0) << "ft/min over a 10 s slice";
    // And on: the autothrust on the speed the reset is trimmed at, not the
    // approach's green dot, which climbed it some 180 ft/min.
    const Level second = FlyHandsOff(60.0);
    std::printf("APPROACH RESET  %+.0f ft/min over the second minute\n", second.average);
    EXPECT_LT(std::fabs(second.average), 150.0) << "ft/min over the second minute";
}

TEST_F(RepositionFlightTest, InAirResetAt25000FtEndsTrimmedAndLevel) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    Reposition([&](RepoEditor& e) {
        e.AltitudeBox(RepoEditor::k25000Ft);
        e.InAir();
    });
    EXPECT_NEAR(AltitudeFt(), 25000.0, 100.0);
    const Level level = FlyHandsOff(60.0);
    std::printf("IN AIR 25000 ft  %+.0f ft/min over the first minute, worst 10 s %+.0f ft/min\n", level.average,
                level.worstSlice);
    EXPECT_LT(std::fabs(level.average), 150.0) << "ft/min over the first minute";
    EXPECT_LT(std::fabs(level.worstSlice), 300.0) << "ft/min over a 10 s slice";
}

// The In Air resets, the engines running: each is trimmed at its own speed,
// which the FCU shows selected (not the climb's managed one, 298 kt at
// 25000 ft), so that hands off, with the autothrust on that speed, the
// aircraft stays level, in its first 30 s and over two minutes.
TEST_F(RepositionFlightTest, InAirResetsStayLevelAtTheFcuSpeed) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    // Past the 20 s for which the engines' quick start holds the cores running.
    const double started = Time();
    FlyUntil(30.0, [&] { return Time() > started + 25.0; });
    const struct {
        int box, feet, knots;
    } cases[] = {{RepoEditor::k5000Ft, 5000, 220}, {RepoEditor::k15000Ft, 15000, 250}, {RepoEditor::k25000Ft, 25000, 280}};
    for (const auto& c : cases) {
        Reposition([&](RepoEditor& e) {
            e.AltitudeBox(c.box);
            e.InAir();
        });
        FcuSettingRecord fcu{};
        dialog_->GetCockpitManager().GetFcu().GetSettings(fcu);
        EXPECT_EQ(fcu.speed, c.knots) << c.feet << " ft";
        EXPECT_EQ(fcu.altitude, c.feet);
        EXPECT_NEAR(AltitudeFt(), c.feet, 100.0);
        Frames(60);
        EXPECT_EQ(B(afcs_fields::kSpeedManaged), 0) << c.feet << " ft: the reset's speed selected";
        EXPECT_EQ(Cell(afcs_fields::kFmaEngagement + 32), "A/THR") << c.feet << " ft";
        const double worst = FlyHandsOff(30.0).worstSlice;
        std::printf("IN AIR %5d ft  FCU %d kt, CAS %.1f kt after 30 s, worst 10 s vertical speed %+.0f ft/min\n", c.feet,
                    fcu.speed, CasKt(), worst);
        EXPECT_LT(std::fabs(worst), 300.0) << c.feet << " ft";
        EXPECT_NEAR(CasKt(), c.knots, 5.0) << c.feet << " ft";
        EXPECT_NEAR(D(afcs_fields::kSpeedTarget), c.knots, 0.5) << c.feet << " ft";
        const Level on = FlyHandsOff(90.0);
        std::printf("IN AIR %5d ft  %+.0f ft/min over the next 90 s\n", c.feet, on.average);
        EXPECT_LT(std::fabs(on.average), 150.0) << c.feet << " ft, ft/min from 30 s to 2 min";
    }
}


// In Air with its altitude box ticked after In Air was chosen: the reset
// prepared is the one the box chooses, as when it is ticked before.
TEST_F(RepositionFlightTest, InAirGoesToTheAltitudeTickedAfterIt) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    Reposition([&](RepoEditor& e) {
        e.InAir();
        e.AltitudeBox(RepoEditor::k15000Ft);
    });
    EXPECT_NEAR(AltitudeFt(), 15000.0, 100.0);
    FcuSettingRecord fcu{};
    dialog_->GetCockpitManager().GetFcu().GetSettings(fcu);
    EXPECT_EQ(fcu.speed, 250);
    EXPECT_EQ(fcu.altitude, 15000);
}

// A reset into the air from an aircraft that has no warning, through its
// RESETTING lines and for 20 s after RUN, lights no MASTER WARN lamp and asks
// for no aural alert (the autopilot that the reset disconnects included):
// Approach Reset from an ILS approach with AP 1, then In Air from there.
TEST_F(RepositionFlightTest, AResetFromAnAircraftWithoutAWarningIsQuiet) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void(RepoEditor&)> choose;
    };
    const Case cases[] = {
        {"Approach Reset on the ILS with AP 1", [&] { ASSERT_NO_FATAL_FAILURE(InAnApproachConfiguration()); },
         [](RepoEditor& e) { e.Approach(); }},
        {"In Air", [] {}, [](RepoEditor& e) { e.InAir(); }},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(c.before());
        Frames(120);
        ASSERT_FALSE(WarningLitOrSounding()) << c.name << ": a warning before the reset";
        std::string heard;
        auto watch = [&] {
            if (heard.empty() && WarningLitOrSounding())
                heard = "state " + std::to_string(I(GenericBlock::kSimStateWord)) + " at " + std::to_string(Time()) + ", aural code " +
                        std::to_string(I(fwc_fields::kEcamAuralCode));
        };
        dialogs_.reposition = c.choose;
        dialog_->OnRepositions();
        dialogs_.reposition = nullptr;
        for (int i = 0; i < 3000; ++i) {
            watch();
            const std::int32_t word = I(GenericBlock::kSimStateWord);
            if (word == 2 || word == 9) break;
            Frame();
        }
        dialog_->OnStateButton();  // RUN
        const double released = Time();
        FlyUntil(25.0, [&] {
            watch();
            return Time() > released + 20.0;
        });
        EXPECT_EQ(heard, "") << c.name;
    }
}

// Approach Reset from an ILS approach (AP 1, LOC and G/S, flaps 3, the gear
// down) ends as from clean flight: the flaps and the gear in by the end of
// the reset, trimmed for them, level hands off over the first minute, and
// the cabin put there at rest.
TEST_F(RepositionFlightTest, ApproachResetFromAnApproachConfigurationEndsCleanTrimmedAndLevel) {
    ASSERT_NO_FATAL_FAILURE(InAnApproachConfiguration());
    Reposition([&](RepoEditor& e) { e.Approach(); });
    EXPECT_LT(D(flight_control_surfaces::kFlapLeftPosition), 0.5) << "flaps in at the release";
    EXPECT_LT(D(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg)), 0.01) << "gear up at the release";
    const auto& cabin = *GenericBlock::AreaAt<PneumaticArea>(block_);
    double worstCabin = 0.0;
    const double start = Time();
    FlyUntil(35.0, [&] {
        worstCabin = std::max(worstCabin, std::fabs(cabin.cabinVerticalSpeed) / kFoot * 60.0);
        return Time() > start + 30.0;
    });
    const Level level = FlyHandsOff(60.0);
    std::printf("APPROACH RESET FROM FLAPS 3, GEAR DOWN  %+.0f ft/min over the minute after the first 30 s, worst 10 s "
                "%+.0f ft/min, cabin V/S at most %.0f ft/min\n",
                level.average, level.worstSlice, worstCabin);
    EXPECT_LT(std::fabs(level.average), 150.0) << "ft/min over a minute";
    EXPECT_LT(std::fabs(level.worstSlice), 300.0) << "ft/min over a 10 s slice";
    EXPECT_LT(worstCabin, 500.0) << "cabin ft/min over the first 30 s";
}

// Take Off Position and Auto T/O with the aircraft standing at another
// airport (the installation's start position, EGCC 23R, 257 ft) than the
// plan's origin: each stands the aircraft on the threshold of the plan's
// departure runway, EGLL 27R (78 ft), on its heading and at its elevation as
// the runway table holds them, with the terrain of that runway under it (not
// EGCC's ground height nor waypoint 0's course). Auto T/O is looked at when its
// reset has ended frozen, before its roll.
TEST_F(RepositionFlightTest, TakeOffPositionAndAutoTakeOffStandOnTheDepartureRunwaysThresholdWhereverTheAircraftStands) {
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
    Frames(60);
    RunwayManager runways;
    RunwayRecord egcc{}, egll{};
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGCC23R"), &egcc));
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGLL27R"), &egll));
    const struct Case {
        const char* command;
        std::function<void()> act;
    } cases[] = {
        {"TAKE OFF POSITION", [&] { Reposition([&](RepoEditor& e) { e.TakeOff(); }); }},
        {"AUTO T/O",
         [&] {
             ReleaseParkBrake();
             view_.messages.clear();
             dialog_->OnAutoTakeoff();
             EXPECT_TRUE(view_.messages.empty()) << (view_.messages.empty() ? "" : view_.messages[0].text);
             ASSERT_TRUE(FlyUntil(60.0, [&] {
                 const std::int32_t word = I(GenericBlock::kSimStateWord);
                 return word == 2 || word == 9;
             })) << "the reset did not end";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        dialog_->PlaceAtStartPosition();
        Release();
        Frames(120);
        ASSERT_EQ(dialog_->GetStartPosition().Describe(), "EGCC 23R");
        ASSERT_NEAR(D(terrain_out::kTerrainAltitude), egcc.elevation, 1.0) << "standing at EGCC";

        ASSERT_NO_FATAL_FAILURE(c.act());
        const LonLat at{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)},
            threshold{egll.longitude, egll.latitude};
        std::printf("%s  %.0f m from the threshold, heading %.2f (runway %.2f), terrain %.1f ft, "
                    "altitude %.1f ft (runway %.1f ft)\n",
                    c.command, GetGreatCircleDistance(&at, &threshold), D(flight_model_out::kHeadingDeg), egll.heading,
                    D(terrain_out::kTerrainAltitude) / kFoot, AltitudeFt(), egll.elevation / kFoot);
        EXPECT_LT(GetGreatCircleDistance(&at, &threshold), 30.0);
        EXPECT_NEAR(D(flight_model_out::kHeadingDeg), egll.heading, 0.02)
            << "the runway's heading, not the first leg's course";
        EXPECT_NEAR(D(terrain_out::kTerrainAltitude), egll.elevation, 1.0);
        EXPECT_NEAR(AltitudeFt(), egll.elevation / kFoot, 20.0) << "on its gear at the runway's elevation";
    }
}


// Auto T/O stands the aircraft on the plan's departure runway, EGLL 27R, at
// its threshold, on its heading and at its elevation, whatever the plan has
// sequenced: In Air at 15000 ft from EGLL sequences the runway (the FROM
// waypoint is then the SID's 1500, 4 NM west of 27R); then On Ground and
// Airport IP to EGCC; On Ground again after that take-off; and a LOAD of the
// situation saved in the air after the sequencing, then On Ground. Each is
// followed by Auto T/O with the park brake off and flaps 1, looked at when
// its reset has ended frozen, before its roll; the first is flown on to its
// lift-off, on the runway's centre line at its elevation. (It stood the
// aircraft on the FROM waypoint, on its course and at the height of the
// ground it stood on: at 1500, heading 359.2 along the leg to BOVVA, at
// EGCC's height after Airport IP, in a field.)
TEST_F(RepositionFlightTest, AutoTakeOffStandsOnTheDepartureRunwayWhateverThePlanHasSequenced) {
    RunwayManager runways;
    RunwayRecord egcc{}, egll{};
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGCC23R"), &egcc));
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGLL27R"), &egll));
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_EQ(Ident(0), "EGLL27R") << "the plan as the sample gives it";
    Reposition([](RepoEditor& e) {
        e.AltitudeBox(RepoEditor::k15000Ft);
        e.InAir();
    });
    ASSERT_TRUE(FlyUntil(120.0, [&] { return Ident(0) != "EGLL27R"; })) << "the runway not sequenced";
    std::printf("In Air 15000 ft: FROM %s, TO %s\n", Ident(0).c_str(), Ident(1).c_str());
    ASSERT_TRUE(dialog_->SaveScenario("Sequenced.ktf"));
    const std::string saved = dir_.File("Log/Sequenced.ktf");
    const auto onGround = [&] { Reposition([](RepoEditor& e) { e.OnGround(); }); };
    const struct Case {
        const char* name;
        std::function<void()> before;
        bool flown;  // on to the lift-off
    } cases[] = {
        {"On Ground, then Airport IP to EGCC",
         [&] {
             onGround();
             dialogs_.airport = OriginAirportData{true, egcc.latitude, egcc.longitude, egcc.elevation, "MANCHESTER", "EGCC"};
             dialog_->OnAirportInit();
             Release();
             Frames(120);
             ASSERT_NEAR(D(terrain_out::kTerrainAltitude), egcc.elevation, 1.0) << "standing at EGCC";
         },
         true},
        {"On Ground after the take-off", onGround, false},
        {"LOAD of the situation saved in the air, then On Ground",
         [&] {
             ASSERT_NO_FATAL_FAILURE(PressLoad(saved));
             EXPECT_TRUE(view_.messages.empty()) << view_.messages[0].text;
             Release();
             Frames(60);
             ASSERT_NE(Ident(0), "EGLL27R") << "the loaded plan as it was saved, its runway sequenced";
             onGround();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.before());
        ReleaseParkBrake();
        Key('1');
        view_.messages.clear();
        dialog_->OnAutoTakeoff();
        EXPECT_TRUE(view_.messages.empty()) << (view_.messages.empty() ? "" : view_.messages[0].text);
        ASSERT_TRUE(FlyUntil(60.0, [&] {
            const std::int32_t word = I(GenericBlock::kSimStateWord);
            return word == 2 || word == 9;
        })) << "the reset did not end";
        const LonLat at{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)},
            threshold{egll.longitude, egll.latitude};
        std::printf("%s, AUTO T/O: %.0f m from the 27R threshold (%.4f %.4f), heading %.2f (runway %.2f), terrain "
                    "%.1f ft, altitude %.1f ft (runway %.1f ft); FROM %s\n",
                    c.name, GetGreatCircleDistance(&at, &threshold), at.latitude, at.longitude,
                    D(flight_model_out::kHeadingDeg), egll.heading, D(terrain_out::kTerrainAltitude) / kFoot,
                    AltitudeFt(), egll.elevation / kFoot, Ident(0).c_str());
        EXPECT_LT(GetGreatCircleDistance(&at, &threshold), 30.0);
        EXPECT_NEAR(D(flight_model_out::kHeadingDeg), egll.heading, 0.02) << "the runway's heading";
        EXPECT_NEAR(D(terrain_out::kTerrainAltitude), egll.elevation, 1.0);
        EXPECT_NEAR(AltitudeFt(), egll.elevation / kFoot, 20.0) << "on its gear at the runway's elevation";
        if (!c.flown) continue;
        Release();
        ASSERT_TRUE(FlyUntil(120.0, [&] { return !B(undercarriage_fields::kOnGround); })) << "no lift-off";
        const LonLat off{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
        const double along = GetGreatCircleDistance(&threshold, &off),
                     angle = (GetCourse(&threshold, &off) * 180.0 / M_PI - egll.heading) * M_PI / 180.0;
        std::printf("%s, lift-off %.0f m along 27R, %.1f m off its centre line, at %.0f ft\n", c.name,
                    along * std::cos(angle), along * std::sin(angle), AltitudeFt());
        EXPECT_LT(std::fabs(along * std::sin(angle)), 30.0) << "m off the centre line at the lift-off";
        EXPECT_GT(along * std::cos(angle), 500.0) << "m along the runway at the lift-off";
        EXPECT_NEAR(AltitudeFt(), egll.elevation / kFoot, 40.0) << "lifted off at the runway's elevation";
    }
}


// A new FROM/TO on INIT with the sample's origin, EGLL/LFPG typed and no
// company route taken (RETURN): the plan is EGLL, a discontinuity and LFPG,
// with no runway, though the take-off data of the sample's 27R stay (the data
// screen's take-off card reads them still). Auto T/O refuses, saying that no
// departure runway is known, and Repositions greys Take Off Position with its
// reason; 27R chosen again on the DEPARTURE page and inserted gives both
// back. (Auto T/O went on to ask for the park brake, and Take Off Position
// was offered on 27R, a runway that the plan no longer had.)
TEST_F(RepositionFlightTest, ANewFromToOfTheSameOriginHasNoDepartureRunwayUntilOneIsChosen) {
    constexpr int kInitKey = 4;
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
    ASSERT_TRUE(FlyUntil(60.0, [&] { return fmc_->IsPowered(); })) << "the MCDUs not powered";
    Frames(120);
    McduKey(1);  // <FMC
    McduFunctionKey(kInitKey);
    EnterOnMcdu("EGLL/LFPG", 7);
    McduKey(6);  // <RETURN from the company routes: none taken
    Frames(60);
    ASSERT_EQ(Ident(0), "EGLL");
    ASSERT_TRUE(Route().GetWayPoint(1) && Route().GetWayPoint(1)->IsDiscontinuity()) << Ident(1);
    ASSERT_EQ(Ident(2), "LFPG");
    EXPECT_STREQ(fmc_->GetTakeOffDataText(), "EGLL27R") << "INIT keeps the take-off data";
    const auto autoTakeOff = [&] {
        view_.messages.clear();
        dialog_->OnAutoTakeoff();
        return view_.messages.empty() ? std::string() : view_.messages[0].text;
    };
    // Take Off Position in the Repositions dialog: offered or not, and the text beside it.
    const auto takeOffPosition = [&] {
        std::pair<bool, std::string> offer;
        dialogs_.reposition = [&](RepoEditor& e) {
            offer = {e.IsEnabled(RepoEditor::kTakeOff), e.Text(RepoEditor::kTakeOffText)};
        };
        dialog_->OnRepositions();
        dialogs_.reposition = nullptr;
        return offer;
    };
    const std::string parkBrake = "Please release the Park Brake\nbefore selecting Auto Take off";
    EXPECT_EQ(autoTakeOff(),
              "MCDU Departure runway not known\nPlease enter departure information\non the MCDU Departure Page");
    EXPECT_EQ(dialog_->GetPilotModel().GetState(), 0) << "no take-off armed";
    EXPECT_EQ(takeOffPosition(),
              std::make_pair(false, std::string("No MCDU T/O position data available\nto perform a take off "
                                                "reset\nPlease enter a departure runway in the MCDU")));
    // DEPARTURE from the F-PLN's FROM line: runway 27R, INSERT.
    McduFunctionKey(kFlightPlanKey);
    McduKey(1);
    McduKey(1);
    Frames(60);
    int row = -1;
    for (int r = 0; r < McduScreenBlock::kRows && row < 0; ++r)
        if (McduText(McduScreen().dataLines[r]).find("ILS27R") != std::string::npos) row = r;
    ASSERT_GE(row, 0) << "no ILS27R on the DEPARTURE page";
    McduKey(row + 1);
    McduKey(12);  // INSERT
    Frames(60);
    ASSERT_EQ(Ident(0), "EGLL27R");
    EXPECT_EQ(autoTakeOff(), parkBrake);
    EXPECT_EQ(takeOffPosition(),
              std::make_pair(true, std::string("Position reset to take off position on selected departure runway")));
}


// A reset leaves the autoflight as the reset gives it, whatever the flight
// before: the modes of its level and speed, no approach or vertical-speed
// mode of before armed or engaged, the plan's NAV armed before still armed
// or engaged 20 s after RUN, the autothrust on its speed, and an altitude
// hold on the reset's altitude. Engaged 20 s after RUN, AP 1 holds
// that altitude over the next minute: Approach Reset with the approach armed
// and from an approach with LOC and G/S captured, In Air from the glide
// slope, and On Ground from the coupled descent, then In Air from there.
TEST_F(RepositionFlightTest, AResetLeavesNoAutoflightModeOfTheFlightBefore) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void(RepoEditor&)> choose;
        bool onGround;
        bool navArmed = false;  // the plan's NAV armed before: armed or engaged after
    };
    IlsInterceptPosition ils{};
    ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
    const Case cases[] = {
        {"Approach Reset from the ILS, LOC and G/S captured", [&] { ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls()); },
         [](RepoEditor& e) { e.Approach(); }, false},
        {"In Air from the ILS", [&] { ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls()); },
         [](RepoEditor& e) { e.InAir(); }, false},
        {"On Ground from the ILS", [&] { ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls()); },
         [](RepoEditor& e) { e.OnGround(); }, true},
        {"In Air 15000 ft after On Ground", [] {},
         [](RepoEditor& e) {
             e.AltitudeBox(RepoEditor::k15000Ft);
             e.InAir();
         },
         false, true},
        // From ALT at 15000 ft, the approach armed; the FCU then given back
        // to the main window's panel, as above.
        {"Approach Reset from 15000 ft with LOC and G/S armed",
         [&] {
             PressFcu(&FcuPanelOutputs::apprButton);
             Fcu().external = 0;
             Frames(10);
         },
         [](RepoEditor& e) { e.Approach(); }, false},
    };
    // The modes of the flights before, none of which the resets give.
    const char* const before[] = {"G/S", "LOC", "V/S", "FPA", "FLARE", "ROLL OUT", "LAND", "THR IDLE"};
    auto showsAModeOfBefore = [&](const std::string& fma) {
        return std::any_of(std::begin(before), std::end(before),
                           [&](const char* mode) { return fma.find(mode) != std::string::npos; });
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(c.before());
        std::printf("%s  before the reset: %s\n", c.name, FmaColumns().c_str());
        // RUN as soon as the reset has ended, as a pilot can press it: a reset
        // onto the ground ends at its first step, before the levers it puts
        // at idle reach their detent, where an active autothrust showed THR
        // IDLE until their idle ended it.
        Reposition(c.choose);
        const double reset = AltitudeFt(), released = Time();
        std::string seen;
        auto watch = [&] {
            if (seen.empty() && showsAModeOfBefore(FmaColumns()))
                seen = FmaColumns() + " at " + std::to_string(Time() - released) + " s";
        };
        FlyUntil(25.0, [&] {
            watch();
            return Time() > released + 20.0;
        });
        if (c.navArmed) {
            EXPECT_TRUE(I(kLateralModeWord) == lateral_mode::kNav || I(afcs_fields::kLateralArmedWord) == lateral_mode::kNav)
                << c.name << ": NAV lost, " << FmaColumns();
        }
        if (c.onGround) {
            EXPECT_EQ(B(afcs_fields::kAutopilot1Engaged), 0) << c.name << ": disconnected by the reset";
            EXPECT_EQ(seen, "") << c.name;
            continue;
        }
        PressFcu(&FcuPanelOutputs::ap1Button);
        EXPECT_EQ(B(afcs_fields::kAutopilot1Engaged), 1) << c.name;
        const double engaged = Time(), speed = CasKt();
        double worst = 0.0, slowest = speed;
        FlyUntil(65.0, [&] {
            watch();
            worst = std::max(worst, std::fabs(AltitudeFt() - reset));
            slowest = std::min(slowest, CasKt());
            return Time() > engaged + 60.0;
        });
        std::printf("%s  after: %s; %.0f ft at RUN, at most %.0f ft off with AP 1, %.0f kt at AP 1, %.0f kt at the "
                    "slowest\n",
                    c.name, FmaColumns().c_str(), reset, worst, speed, slowest);
        EXPECT_LT(worst, 100.0) << c.name << ": ft from the reset's altitude with AP 1";
        EXPECT_GT(slowest, speed - 15.0) << c.name << ": the autothrust on the reset's speed";
        EXPECT_EQ(seen, "") << c.name << ": a mode of the flight before";
    }
}

// The plan's NAV comes through a reset into the air, armed or engaged, and
// AP 1 engaged after the release flies the plan: NAV armed on the ground
// after the LOAD (the FMA's CLB / NAV armed), then In Air at 15000 ft; NAV
// engaged in the climb of an Auto T/O, then In Air at 15000 ft. After each
// reset NAV is armed or engaged over the first 20 s; AP 1 engaged then holds
// NAV, and two minutes on the track is on the active leg's course and the
// aircraft closer to its line. (An engaged NAV was taken to HDG by the
// reset's steps with nothing armed; an armed one was disarmed at the reset's
// first step.) The Approach Reset, off the plan, does not keep it: see
// ApproachResetFromNavInTheClimbFliesTheInterceptHeadingOntoTheLocaliser.
TEST_F(RepositionFlightTest, ThePlansNavComesThroughAResetIntoTheAirAndApOneFliesThePlan) {
    auto inAir15000 = [](RepoEditor& e) {
        e.AltitudeBox(RepoEditor::k15000Ft);
        e.InAir();
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void(RepoEditor&)> choose;
    };
    const Case cases[] = {
        // A heading selected on the ground (which disarms NAV), then the
        // sample loaded again, which arms NAV on the ground again and leaves
        // the FCU's windows as they stand. (The FCU window that the reset
        // sets does not reach this headless cockpit's FCU record before the
        // reset's steps; Modes_test covers that first step.)
        {"In Air 15000 ft, NAV armed on the ground after the LOAD",
         [&] {
             ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
             Fcu().selectedHeading = 137;
             Frames(60);
             Fcu().external = 0;
             Frames(10);
             ASSERT_NO_FATAL_FAILURE(LoadSample());
             Release();
             ASSERT_TRUE(FlyUntil(30.0, [&] { return I(afcs_fields::kLateralArmedWord) == lateral_mode::kNav; }))
                 << "NAV armed on the ground: " << FmaColumns();
             Frames(120);
         },
         inAir15000},
        // A new flight from the LOAD, the plan's runway not yet sequenced.
        {"In Air 15000 ft, NAV engaged in the Auto T/O climb",
         [&] {
             ASSERT_NO_FATAL_FAILURE(RestartFlight());
             dialogs_.quickStart = QuickStartData::kEngines;
             ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
             ReleaseParkBrake();
             dialog_->OnAutoTakeoff();
             Release();
             ASSERT_TRUE(FlyUntil(600.0, [&] { return AltitudeFt() > 2000.0 && I(kLateralModeWord) == lateral_mode::kNav; }))
                 << "no NAV in the climb: " << FmaColumns();
         },
         inAir15000},
    };
    auto navArmedOrEngaged = [&] {
        return I(kLateralModeWord) == lateral_mode::kNav || I(afcs_fields::kLateralArmedWord) == lateral_mode::kNav;
    };
    // The aircraft's distance from the active leg's line, NM, and its track's
    // angle from the leg's course, degrees (the flight management's course,
    // as the autopilot reads it).
    auto offTheLeg = [&] {
        const CWayPoint* from = Route().GetWayPoint(0);
        const CWayPoint* to = Route().GetWayPoint(1);
        if (!from || !to) return 99.0;
        const LonLat a = from->GetPosition(), b = to->GetPosition();
        const LonLat at{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
        const double metresPerRadian = GetGreatCircleDistance(&a, &b) / GetCentralAngle(&a, &b);
        const double across = std::sin(GetCentralAngle(&a, &at)) * std::sin(GetCourse(&a, &at) - GetCourse(&a, &b));
        return std::fabs(std::asin(across) * metresPerRadian / 1852.0);
    };
    auto trackOff = [&] {
        const ApChannelData& ap = dialog_->GetAircraftModel().GetAutopilot()->Channel(0).Record();
        return std::fabs(std::remainder(ap.fmsCourse - ap.navTrack, 360.0));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.before());
        // The FCU given back to the main window's panel, whose windows the
        // reset sets to its own speed, heading and altitude.
        Fcu().external = 0;
        Frames(10);
        std::printf("%s  before the reset: %s, FCU heading %.0f, heading %.1f\n", c.name, FmaColumns().c_str(),
                    D(afcs_fields::kHeadingTarget), D(flight_model_out::kHeadingDeg));
        Reposition(c.choose);
        const double released = Time();
        std::string lost;
        FlyUntil(25.0, [&] {
            if (lost.empty() && !navArmedOrEngaged())
                lost = FmaColumns() + " at " + std::to_string(Time() - released) + " s";
            return Time() > released + 20.0;
        });
        EXPECT_EQ(lost, "") << "NAV neither armed nor engaged after the release";
        PressFcu(&FcuPanelOutputs::ap1Button);
        ASSERT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
        const bool nav = FlyUntil(60.0, [&] { return I(kLateralModeWord) == lateral_mode::kNav; });
        const double engaged = Time(), offAtNav = offTheLeg(), trackAtNav = trackOff();
        bool heldNav = nav;
        double converged = -1.0;  // s from NAV to the track on the leg's course, near its line
        FlyUntil(125.0, [&] {
            heldNav = heldNav && I(kLateralModeWord) == lateral_mode::kNav;
            if (converged < 0.0 && trackOff() < 5.0 && offTheLeg() < 1.5) converged = Time() - engaged;
            return Time() > engaged + 120.0;
        });
        std::printf("%s  after: %s; NAV %s, %.2f NM off the leg and %.1f deg off its course at NAV, on it %.0f s "
                    "later; %.2f NM and %.1f deg two minutes on (FROM %s TO %s)\n",
                    c.name, FmaColumns().c_str(), nav ? "engaged" : "NOT engaged", offAtNav, trackAtNav, converged,
                    offTheLeg(), trackOff(), Ident(0).c_str(), Ident(1).c_str());
        EXPECT_TRUE(nav) << "NAV engaged within a minute of AP 1: " << FmaColumns();
        EXPECT_TRUE(heldNav) << "AP 1 held NAV: " << FmaColumns();
        EXPECT_GE(converged, 0.0) << "the track on the active leg's course within 5 deg, within 1.5 NM of its line";
    }
}

// A reset leaves no stick of the automatic take-off flown before it: Auto T/O
// flown hands off (no autopilot) to some 2,600 ft, then In Air at 15000 ft
// and from there Approach Reset onto the ILS of 18R. After each reset the
// stick and pedals stand in neutral and, hands off, the aircraft flies level
// as the reset has trimmed it: its vertical speed within 300 ft/min at every
// frame of its first 30 s, and on the reset's speed (within 5 kt of the
// autothrust's target). (The climb-out's last pitch demand, -2.6 to -5.2,
// stayed on the flight controls: down at 2,000 to 5,700 ft/min. And the
// autothrust's speed law took the reset's step of the speed for a rate of
// it, so that the levers were released at a stop: N1 76 where 52 holds the
// Approach Reset's 225 kt, up at 310 ft/min, and N1 40 where 61 holds In
// Air's 250 kt at 15000 ft.)
TEST_F(RepositionFlightTest, AResetAfterAnAutomaticTakeOffFlownHandsOffLeavesTheStickInNeutral) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ReleaseParkBrake();
    view_.messages.clear();
    dialog_->OnAutoTakeoff();
    EXPECT_TRUE(view_.messages.empty()) << (view_.messages.empty() ? "" : view_.messages[0].text);
    Release();
    ASSERT_TRUE(FlyUntil(400.0, [&] { return AltitudeFt() > 2600.0; })) << "no climb-out to 2,600 ft";
    ASSERT_EQ(dialog_->GetPilotModel().GetState(), PilotModel::kClimbOut) << "the pilot model flies the climb-out";
    ASSERT_EQ(B(afcs_fields::kAutopilot1Engaged), 0);
    ASSERT_NE(StickOutOfNeutral(), "") << "the pilot model's stick at 2,600 ft";
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void(RepoEditor&)> choose;
        std::function<bool()> there;  // the reset put the aircraft where it gives
    };
    const Case cases[] = {
        {"In Air 15000 ft", [] {},
         [](RepoEditor& e) {
             e.AltitudeBox(RepoEditor::k15000Ft);
             e.InAir();
         },
         [&] { return std::fabs(AltitudeFt() - 15000.0) < 100.0; }},
        {"Approach Reset after it",
         [&] {
             McduKey(1);  // <FMC
             TuneIlsOnRadNav("VPB");
             Frames(120);
         },
         [](RepoEditor& e) { e.Approach(); },
         [&] { return I(phase_of_flight::kFmgsPhase) == 6 && AltitudeFt() < 5000.0; }},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(c.before());
        Reposition(c.choose);
        ASSERT_TRUE(c.there()) << c.name << ": at " << AltitudeFt() << " ft, phase " << I(phase_of_flight::kFmgsPhase);
        EXPECT_EQ(StickOutOfNeutral(), "") << c.name << ", at the release";
        const double n1 = D(engines_out::kEngine1N1);
        const Level level = FlyHandsOff(30.0);
        std::printf("%s after AUTO T/O  N1 %.1f at the release; vertical speed hands off over the first 30 s: worst "
                    "frame %+.0f ft/min, worst 10 s %+.0f ft/min, at most %.1f kt off the speed target; %s\n",
                    c.name, n1, level.worstFrame, level.worstSlice, level.speedOff, StickOutOfNeutral().c_str());
        EXPECT_LT(std::fabs(level.worstFrame), 300.0) << c.name << ": ft/min hands off over the first 30 s";
        EXPECT_LT(level.speedOff, 5.0) << c.name << ": kt off the speed target over the first 30 s";
        EXPECT_EQ(StickOutOfNeutral(), "") << c.name << ", 30 s after the release";
    }
}

// A reset after a landing leaves the levers and the autothrust as a reset
// from the ground does: the levers in CL and the autothrust on the reset's
// speed, not the landing's THR IDLE. Approach Reset made in the flare with
// the levers retarded, AP 1 engaged 20 s after RUN: over the next minute no
// THR IDLE, A FLOOR or TOGA LK, the speed within 10 kt of its target and the
// altitude within 100 ft of the reset's; the same hands off after In Air at
// 15000 ft made once the landing roll has stopped. A situation saved in the
// air (with AP 1) and loaded after the landing roll flies in SPEED with the
// levers in CL too (hands off it flies on from the saved state, not from a
// trim: its speed and altitude are not held here).
// (The pilot model's retard, armed by the reset or the load for the
// keyboard's pilot, idled the levers over the reset's CL at its first step,
// the aircraft still in the flare or on the runway with the autopilot
// engaged: THR IDLE, some 80 kt lost within the minute, A FLOOR.)
TEST_F(RepositionFlightTest, AResetAfterALandingHoldsItsSpeedWithoutThrIdle) {
    std::string saved;  // the situation saved in the air
    struct Case {
        const char* name;
        bool toTheStop;
        std::function<void()> reset;
        bool withAp, trimmed;
    };
    const Case cases[] = {
        {"Approach Reset in the flare", false, [&] { Reposition([](RepoEditor& e) { e.Approach(); }); }, true, true},
        {"LOAD of a situation saved in the air, after the landing roll", true,
         [&] {
             ASSERT_NO_FATAL_FAILURE(PressLoad(saved));
             EXPECT_TRUE(view_.messages.empty()) << view_.messages[0].text;
             Release();
         },
         false, false},
        {"In Air 15000 ft after the landing roll", true,
         [&] {
             Reposition([](RepoEditor& e) {
                 e.AltitudeBox(RepoEditor::k15000Ft);
                 e.InAir();
             });
         },
         false, true},
    };
    IlsInterceptPosition ils{};
    ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls());
        ASSERT_NO_FATAL_FAILURE(LandOnTheIls(c.toTheStop));
        std::printf("%s  before: %s\n", c.name, FmaColumns().c_str());
        ASSERT_NO_FATAL_FAILURE(c.reset());
        const double altitude = AltitudeFt(), released = Time();
        Held held;
        if (c.withAp) {
            FlyUntil(25.0, [&] {
                Watch(held, altitude);
                return Time() > released + 20.0;
            });
            held.speedOff = held.altitudeOff = 0.0;  // the autopilot's minute from here
            PressFcu(&FcuPanelOutputs::ap1Button);
            EXPECT_EQ(B(afcs_fields::kAutopilot1Engaged), 1) << c.name;
        }
        const double start = Time();
        FlyUntil(65.0, [&] {
            Watch(held, altitude);
            return Time() > start + 60.0;
        });
        std::printf("%s  after: %s; levers %d/%d; at most %.1f kt off the speed target and %.0f ft off %.0f ft %s\n",
                    c.name, FmaColumns().c_str(), I(lever_fields::Detent(0)), I(lever_fields::Detent(1)), held.speedOff,
                    held.altitudeOff, altitude, c.withAp ? "with AP 1" : "hands off");
        EXPECT_EQ(held.thrustModes, "") << c.name;
        EXPECT_EQ(I(lever_fields::Detent(0)), lever_fields::kClimb) << c.name << ": lever 1 in CL";
        EXPECT_EQ(I(lever_fields::Detent(1)), lever_fields::kClimb) << c.name << ": lever 2 in CL";
        if (saved.empty()) {
            ASSERT_TRUE(dialog_->SaveScenario("InTheAir.ktf"));
            saved = dir_.File("Log/InTheAir.ktf");
        }
        if (!c.trimmed) continue;
        EXPECT_LT(held.speedOff, 10.0) << c.name << ": kt off the speed target";
        EXPECT_LT(held.altitudeOff, 100.0) << c.name << ": ft off the reset's altitude";
    }
}

// A reset into the air at an altitude that the altimeter reads (In Air's,
// and the plan's level of Cruise Reposition, T/D Reposition and a cruise
// waypoint) on a day whose sea-level pressure is not the standard's, or with
// the altimeter set away from it: released, the captain's altimeter (the
// barometric altitude that the autopilot and its altitude alert read) shows
// the FCU altitude the reset sets, flown hands off for a minute the aircraft
// sounds no altitude alert, and AP 1 engaged then holds that altitude. (Put at
// the height of its altitude, on STD on a 1005 hPa day the aircraft read
// 15,226 ft against the FCU's 15,000, and drifting 25 ft up it passed the
// alert's 250 ft and the chord sounded; at FL250 it read 25,226 ft and AP 1
// held it there, 226 ft above the level.)
TEST_F(RepositionFlightTest, AResetIntoTheAirIsReleasedOnItsFcuAltitudeAsTheAltimeterReadsIt) {
    constexpr int kAltitudeAlertAural = 6;
    const auto inAir = [](int box) {
        return [box](RepoEditor& e) {
            e.AltitudeBox(box);
            e.InAir();
        };
    };
    struct Case {
        const char* name;
        std::function<void(RepoEditor&)> choose;
        int feet;
        double seaLevelPressure;  // Pa; 0 for the day's own
        float baroSetting;        // the captain's EFIS setting, hPa (1013.25 is STD)
    };
    const Case cases[] = {
        // The plan's first, from the ground: the first cruise waypoint and the
        // T/C's, then the T/D.
        {"the first cruise waypoint at FL250, STD, 1022 hPa at sea level",
         [](RepoEditor& e) { e.CruiseWaypoint(0); }, 25000, 102200.0, 1013.25f},
        {"Cruise Reposition at FL250, STD, 1005 hPa at sea level", [](RepoEditor& e) { e.Cruise(); }, 25000,
         100500.0, 1013.25f},
        {"T/D Reposition at FL250, STD, 1005 hPa at sea level", [](RepoEditor& e) { e.Tod(); }, 25000, 100500.0,
         1013.25f},
        {"In Air 5000, STD, 1005 hPa at sea level", inAir(RepoEditor::k5000Ft), 5000, 100500.0, 1013.25f},
        {"In Air 15000, STD, 1005 hPa at sea level", inAir(RepoEditor::k15000Ft), 15000, 100500.0, 1013.25f},
        {"In Air 25000, STD, 1022 hPa at sea level", inAir(RepoEditor::k25000Ft), 25000, 102200.0, 1013.25f},
        {"In Air 5000, the altimeter set to 1030 hPa", inAir(RepoEditor::k5000Ft), 5000, 0.0, 1030.0f},
    };
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    // FL250, with the arrival: a cruise with its T/C and T/D on the short hop.
    FmcSharedData& data = fmc_->Active().data;
    data.CruiseAltitude = 7620.0;
    CopyText(data.CruiseFlightLevelText.Text, "FL250", sizeof data.CruiseFlightLevelText.Text);
    ASSERT_NO_FATAL_FAILURE(InsertArrival());
    ASSERT_TRUE(FlyUntil(120.0, [&] { return fmc_->HasTod() && fmc_->HasToc(); }));
    const ApChannelData& ap = dialog_->GetAircraftModel().GetAutopilot()->Channel(0).Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.seaLevelPressure > 0.0) dialog_->GetEnvironment().GetWeather()->SetSeaLevelPressure(c.seaLevelPressure);
        LinkPanel<NavPanelOutputs>().baroSetting = c.baroSetting;
        Frames(60);
        std::string heard;
        auto watch = [&] {
            if (heard.empty() && I(fwc_fields::kEcamAuralCode) == kAltitudeAlertAural)
                heard = "at " + std::to_string(Time()) + " s, " + std::to_string(ap.baroAltitude / kFoot) + " ft";
        };
        dialogs_.reposition = c.choose;
        dialog_->OnRepositions();
        dialogs_.reposition = nullptr;
        for (int i = 0; i < 3000; ++i) {
            watch();
            const std::int32_t word = I(GenericBlock::kSimStateWord);
            if (word == 2 || word == 9) break;
            Frame();
        }
        dialog_->OnStateButton();  // RUN
        Frames(10);
        FcuSettingRecord fcu{};
        dialog_->GetCockpitManager().GetFcu().GetSettings(fcu);
        const double released = Time(), readFt = ap.baroAltitude / kFoot;
        double farthest = 0.0;
        FlyUntil(65.0, [&] {
            watch();
            farthest = std::max(farthest, std::fabs(ap.baroAltitude / kFoot - fcu.altitude));
            return Time() > released + 60.0;
        });
        // AP 1 for a minute; the FCU then given back to the main window's panel.
        PressFcu(&FcuPanelOutputs::ap1Button);
        Fcu().external = 0;
        const double engaged = Time();
        double farthestWithAp = 0.0;
        FlyUntil(65.0, [&] {
            watch();
            farthestWithAp = std::max(farthestWithAp, std::fabs(ap.baroAltitude / kFoot - fcu.altitude));
            return Time() > engaged + 60.0;
        });
        std::printf("%s  height %.0f ft, the altimeter %.0f ft against the FCU's %d ft at the release, at most "
                    "%.0f ft off it over the minute hands off and %.0f ft over the minute with AP %d, %s\n",
                    c.name, AltitudeFt(), readFt, fcu.altitude, farthest, farthestWithAp,
                    B(afcs_fields::kAutopilot1Engaged), heard.empty() ? "silent" : ("altitude alert aural " + heard).c_str());
        EXPECT_NEAR(fcu.altitude, c.feet, 1.0) << "the FCU altitude";
        EXPECT_NEAR(readFt, c.feet, 30.0) << "ft on the altimeter at the release";
        EXPECT_LT(farthestWithAp, 100.0) << "ft off the FCU altitude with AP 1";
        EXPECT_EQ(heard, "");
    }
}

// A placing onto the ground sounds no altitude alert: On Ground from the
// ILS (AP 1 in G/S, which holds the alert off, 1,000 to 2,000 ft below the
// FCU's go-around altitude), whose reset takes the G/S at once while the
// barometric altitude of the approach reaches the autopilot some steps later;
// and Airport IP from EGCC to LOWI with the FCU altitude 600 ft above the
// field's pressure altitude, where the alert stands on as the aircraft
// arrives. Watched from the
// reset or the move to 10 s after RUN.
TEST_F(RepositionFlightTest, APlacingOntoTheGroundSoundsNoAltitudeAlert) {
    constexpr int kAltitudeAlertAural = 6;
    RunwayManager runways;
    RunwayRecord lowi{};
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("LOWI26"), &lowi));
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"On Ground from the ILS",
         [&] {
             IlsInterceptPosition ils{};
             ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
             ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls());
             ASSERT_TRUE(FlyUntil(120.0, [&] { return AltitudeFt() < 2000.0; }));
         },
         [&] {
             dialogs_.reposition = [](RepoEditor& e) { e.OnGround(); };
             dialog_->OnRepositions();
             dialogs_.reposition = nullptr;
         }},
        {"Airport IP from EGCC to LOWI",
         [&] {
             dialog_->PlaceAtStartPosition();
             Release();
             Frames(120);
             ASSERT_EQ(dialog_->GetStartPosition().Describe(), "EGCC 23R");
             // The day's pressure altitude less the height, as at EGCC.
             const double offsetFt = D(AirDataArea::kPressureAltitude) / kFoot - AltitudeFt();
             Fcu().selectedAltitude =
                 static_cast<std::uint16_t>(std::lround((lowi.elevation / kFoot + offsetFt) / 100.0) + 6);
             Frames(30);
         },
         [&] {
             dialogs_.airport = OriginAirportData{true, lowi.latitude, lowi.longitude, lowi.elevation, "INNSBRUCK", "LOWI"};
             dialog_->OnAirportInit();
         }},
    };
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.before());
        Frames(60);
        ASSERT_EQ(B(afcs_fields::kAltitudeAlert), 0) << "an alert before the placing";
        std::string heard;
        bool alert = false;
        auto watch = [&] {
            alert = alert || B(afcs_fields::kAltitudeAlert) != 0;
            if (heard.empty() && I(fwc_fields::kEcamAuralCode) == kAltitudeAlertAural)
                heard = "state " + std::to_string(I(GenericBlock::kSimStateWord)) + ", " + std::to_string(AltitudeFt()) + " ft";
        };
        c.place();
        for (int i = 0; i < 3000; ++i) {
            watch();
            const std::int32_t word = I(GenericBlock::kSimStateWord);
            if (word == 2 || word == 3 || word == 9) break;
            dialog_->IterateStep(dialog_->GetStepTime());
        }
        if (I(GenericBlock::kSimStateWord) != 3) dialog_->OnStateButton();  // RUN
        const double released = Time();
        FlyUntil(15.0, [&] {
            watch();
            return Time() > released + 10.0;
        });
        std::printf("%s  %.0f ft, FCU %.0f ft, the autopilot's alert %s, %s\n", c.name, AltitudeFt(),
                    D(afcs_fields::kFcuAltitudeMetres) / kFoot, alert ? "raised" : "not raised",
                    heard.empty() ? "silent" : ("altitude alert aural at " + heard).c_str());
        EXPECT_TRUE(alert) << "the alert the placing raises";
        EXPECT_EQ(heard, "");
    }
}

// Seven Approach Resets, 30 s apart: each puts the aircraft at the same
// height, and its pressure altitude is the one the weather's sea-level
// pressure and temperature of the moment give at that height. Nothing of a
// reset stays for the next (a baro setting, a static source error, a filter):
// the pressure altitude moves from reset to reset only as the weather's sea
// level does, which a LOAD holds at the file's values and then slowly gives
// back to the model's own.
TEST_F(RepositionFlightTest, ApproachResetsOneAfterAnotherGiveThePressureAltitudeOfTheirHeight) {
    IlsInterceptPosition ils{};
    ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
    double lowest = 1e9, highest = -1e9, worst = 0.0;
    for (int i = 0; i < 7; ++i) {
        Reposition([&](RepoEditor& e) { e.Approach(); });
        Frames(60);
        CAtmosphere weather(0);
        weather.SetSeaLevelConditions(D(weather_out::kEnvPO), D(weather_out::kEnvTO));
        AirDataRecord air{};
        weather.GetAirData(D(flight_model_out::kAltitude), D(flight_model_out::kPubTrueAirspeed), air);
        const double pressureFt = D(AirDataArea::kPressureAltitude) / kFoot, expectedFt = air.pressureAltitude / kFoot;
        std::printf("APPROACH RESET %d  %.1f ft, pressure altitude %.1f ft (the weather's %.1f ft: %.1f Pa, %.2f K)\n",
                    i + 1, AltitudeFt(), pressureFt, expectedFt, D(weather_out::kEnvPO), D(weather_out::kEnvTO));
        EXPECT_NEAR(AltitudeFt(), 3000.0, 20.0) << "reset " << i + 1;
        worst = std::max(worst, std::fabs(pressureFt - expectedFt));
        lowest = std::min(lowest, AltitudeFt());
        highest = std::max(highest, AltitudeFt());
        FlyUntil(35.0, [&] { return false; });
    }
    EXPECT_LT(worst, 5.0) << "ft between the pressure altitude and the weather's at the reset's height";
    EXPECT_LT(highest - lowest, 10.0) << "ft between the resets' heights";
}

// The sample situation, saved on the ground, LOADed while the aircraft flies
// an Approach Reset at 3,000 ft and after a landing rolled to the stop: the
// aircraft stands parked on 27R as the sample gives it, whatever the flight
// before left in the cockpit (the gear lever up, the levers in CL, the parking
// brake off, the flaps out, the autothrust engaged): for a minute after RUN
// it stands still with the parking brake set, the gear lever down, both
// thrust levers at IDLE and no MASTER CAUTION or MASTER WARNING lit.
TEST_F(RepositionFlightTest, TheSampleLoadedAfterAFlightStandsParked) {
    const struct Case {
        const char* name;
        bool landed;
    } cases[] = {{"after an Approach Reset at 3,000 ft", false}, {"after a landing rolled to the stop", true}};
    IlsInterceptPosition ils{};
    ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.landed) {
            ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls());
            ASSERT_NO_FATAL_FAILURE(LandOnTheIls(true));
        } else {
            Reposition([](RepoEditor& e) { e.Approach(); });
            FlyUntil(25.0, [] { return false; });
            ASSERT_GT(AltitudeFt(), 2000.0);
        }
        ASSERT_NO_FATAL_FAILURE(LoadSample());
        ASSERT_EQ(SimState(), SimManager::kFrozen) << "a situation saved on the ground";
        Release();
        const double released = Time();
        double fastest = 0.0;
        std::string seen;
        auto note = [&](const std::string& what) {
            if (seen.find(what) == std::string::npos)
                seen += what + " at " + std::to_string(static_cast<int>(Time() - released)) + " s; ";
        };
        FlyUntil(65.0, [&] {
            fastest = std::max(fastest, D(aero_fields::Record(offsetof(FlightModelRecord, groundSpeed))) / kKnot);
            if (!B(ShellField::kParkBrake)) note("the parking brake off");
            if (B(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp))) note("the gear lever up");
            if (I(lever_fields::DetentOf(0)) != lever_fields::kIdle || I(lever_fields::DetentOf(1)) != lever_fields::kIdle)
                note("a thrust lever out of IDLE");
            if (Lit(glareshield::kMasterCaut)) note("MASTER CAUTION");
            if (Lit(glareshield::kMasterWarn)) note("MASTER WARNING");
            return Time() > released + 60.0;
        });
        std::printf("%s: at most %.2f kt over the ground, %s\n", c.name, fastest, seen.c_str());
        EXPECT_LT(fastest, 0.5) << "kt over the ground";
        EXPECT_EQ(seen, "");
        // The next Save writes the parked cockpit.
        ASSERT_TRUE(dialog_->SaveScenario("Parked.ktf"));
        const std::string saved = testsupport::ReadFile(dir_.File("Log/Parked.ktf"));
        EXPECT_NE(saved.find("BRAKE = TRUE"), std::string::npos) << saved;
        EXPECT_NE(saved.find("GEAR = FALSE"), std::string::npos) << saved;
        if (!c.landed) {
            // From here the landing's approach.
            ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
        }
    }
}

// The aircraft put onto the ground by a LOAD of the sample (saved on the
// ground) or by On Ground is the file's aircraft, or what On Ground gives
// where the file is silent, whatever the flight before: the LOAD after a
// climb to the FCU altitude (ALT*), after a take-off roll and after a
// landing rolled to the stop; On Ground after a climb-out (SRS, CLB and NAV
// armed, at each step of the scheduler's cycle) and from the ILS (LOC and
// G/S with the autothrust in SPEED). From RUN, pressed as soon as the reset
// has ended, and for a minute: the FMA shows nothing but what the sample's
// own ground shows (no engaged mode, CLB and NAV armed), the flap lever stays
// where it was (the sample gives none, and On Ground keeps it), the engines
// run on as they ran (the file's engine lines are not read), and no MASTER
// CAUTION or MASTER WARNING lights; the FMGS ends in its preflight phase.
// (The reset's steps read the air's data, which captured ALT* again, and the
// levers on their way to idle engaged SRS on the wheels; the FMA kept them on
// the ground for good, and the A/THR flew THR IDLE at RUN. The levers left in
// CL by the climb, with the flaps up, lit the take-off CONFIG warning's
// MASTER WARNING in the first steps after the LOAD.)
TEST_F(RepositionFlightTest, APlacingOntoTheGroundLeavesNoModeOfTheFlightBefore) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    Frames(60);
    const std::string ground = FmaColumns();
    std::printf("the sample's own ground: %s\n", ground.c_str());
    // The FMA's cells, each blank or as the sample's ground shows it; empty when so.
    auto strayCells = [&](const std::string& fma) {
        std::string stray;
        std::size_t at = 0, groundAt = 0;
        for (int cell = 0; cell < 9; ++cell) {
            const std::size_t end = fma.find('|', at), groundEnd = ground.find('|', groundAt);
            std::string text = fma.substr(at, end - at), own = ground.substr(groundAt, groundEnd - groundAt);
            text.erase(text.find_last_not_of(' ') + 1);
            own.erase(own.find_last_not_of(' ') + 1);
            if (!text.empty() && text != own) stray += text + " ";
            at = end + 1;
            groundAt = groundEnd + 1;
        }
        return stray;
    };
    IlsInterceptPosition ils{};
    // Auto T/O from where the aircraft stands, flown for the time after the
    // lift-off, then the model steps given.
    const auto climbOut = [&](double seconds, int steps) {
        ReleaseParkBrake();
        Key('1');
        dialog_->OnAutoTakeoff();
        ASSERT_TRUE(FlyUntil(200.0, [&] { return !B(undercarriage_fields::kOnGround); })) << "no lift-off";
        const double lifted = Time();
        FlyUntil(seconds + 10.0, [&] { return Time() > lifted + seconds; });
        for (int i = 0; i < steps; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    };
    const auto load = [&] {
        ASSERT_NO_FATAL_FAILURE(LoadSample());
        ASSERT_EQ(SimState(), SimManager::kFrozen) << "a situation saved on the ground";
        Release();
    };
    const auto onGround = [&] { Reposition([](RepoEditor& e) { e.OnGround(); }); };
    const struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> place;
    } cases[] = {
        // At each of the four steps of the scheduler's cycle: the thrust
        // levers and the autothrust are stepped one step in two or four, and
        // the reset onto the ground lasts one.
        {"On Ground after a climb-out", [&] { ASSERT_NO_FATAL_FAILURE(climbOut(20.0, 0)); }, onGround},
        {"On Ground after a climb-out, a step later", [&] { ASSERT_NO_FATAL_FAILURE(climbOut(20.0, 1)); }, onGround},
        {"On Ground after a climb-out, two steps later", [&] { ASSERT_NO_FATAL_FAILURE(climbOut(20.0, 2)); }, onGround},
        {"On Ground after a climb-out, three steps later", [&] { ASSERT_NO_FATAL_FAILURE(climbOut(20.0, 3)); }, onGround},
        {"LOAD after a climb to the FCU altitude", [&] { ASSERT_NO_FATAL_FAILURE(climbOut(100.0, 0)); }, load},
        {"LOAD after a take-off roll",
         [&] {
             ReleaseParkBrake();
             Key('1');
             dialog_->OnAutoTakeoff();
             ASSERT_TRUE(FlyUntil(120.0, [&] { return CasKt() > 60.0; })) << "no take-off roll";
         },
         load},
        {"On Ground from the ILS",
         [&] {
             ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
             ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls());
         },
         onGround},
        {"LOAD after a landing rolled to the stop",
         [&] {
             ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
             ASSERT_NO_FATAL_FAILURE(EstablishedOnTheIls());
             ASSERT_NO_FATAL_FAILURE(LandOnTheIls(true));
         },
         load},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.before());
        const int flaps = FlapLever();
        const int engines = B(engines_out::kEngine1Running) + B(engines_out::kEngine2Running);
        std::printf("%s  before: %s, flap lever %d, %d engines running, E/WD %s\n", c.name, FmaColumns().c_str(),
                    flaps, engines, EwdText().c_str());
        ASSERT_NO_FATAL_FAILURE(c.place());
        const double released = Time();
        std::string seen;
        auto note = [&](const std::string& what) {
            if (seen.find(what) == std::string::npos)
                seen += what + " at " + std::to_string(static_cast<int>(Time() - released)) + " s; ";
        };
        FlyUntil(65.0, [&] {
            if (const std::string stray = strayCells(FmaColumns()); !stray.empty()) note("FMA " + stray);
            if (FlapLever() != flaps) note("the flap lever moved");
            if (B(engines_out::kEngine1Running) + B(engines_out::kEngine2Running) != engines) note("an engine stopped");
            if (Lit(glareshield::kMasterCaut)) note("MASTER CAUTION");
            if (Lit(glareshield::kMasterWarn)) note("MASTER WARNING");
            return Time() > released + 60.0;
        });
        std::printf("%s  after a minute: %s, flap lever %d, E/WD %s; %s\n", c.name, FmaColumns().c_str(),
                    FlapLever(), EwdText().c_str(), seen.c_str());
        EXPECT_TRUE(B(undercarriage_fields::kOnGround)) << "on the ground";
        EXPECT_EQ(FmaColumns(), ground) << "the FMA of the sample's own ground";
        EXPECT_EQ(I(phase_of_flight::kFmgsPhase), CPhaseOfFlight::FMS_POF_PREFLIGHT) << "the FMGS in its preflight phase";
        EXPECT_EQ(seen, "");
    }
}

// Auto T/O again after a flight: pressed again on the take-off roll, which
// sets the take-off up again; On Ground at the lift-off, with the autothrust
// armed by the take-off's TOGA (MAN TOGA); and On Ground after a minute and
// a half of climb-out, with the autothrust in SPEED. Each time the aircraft,
// stood on the runway, spools its engines up, rolls and lifts off as at the
// program's first Auto T/O, the autothrust not in THR IDLE. (The
// levers came to IDLE in one step and left the autothrust armed on the
// ground; the spool-up's levers then engaged it in THR IDLE, below 20 ft out
// of the take-off phase: N1 stayed at 24 % and the pilot model waited for
// 45 % with the aircraft creeping at 3 kt.)
TEST_F(RepositionFlightTest, AutoTakeOffAgainAfterAFlightSpoolsUpAndLiftsOff) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    const auto thrustMode = [&] {
        std::string thrust = Cell(afcs_fields::kFmaThrust);
        return thrust.erase(thrust.find_last_not_of(' ') + 1);
    };
    const auto autoTakeOff = [&](const char* what) {
        ReleaseParkBrake();
        Key('1');
        view_.messages.clear();
        dialog_->OnAutoTakeoff();
        ASSERT_TRUE(view_.messages.empty()) << view_.messages[0].text;
        const double start = Time();
        double highestN1 = 0.0;
        std::string modes;
        const bool off = FlyUntil(200.0, [&] {
            // From 10 s on: the engines of the flight before have run down.
            if (Time() > start + 10.0)
                highestN1 = std::max(highestN1, std::min(D(engines_out::kEngine1N1),
                                                         D(engines_out::kEngine1N1 + EngineOutputArea::kStride)));
            if (thrustMode() == "THR IDLE" && modes.empty())
                modes = "THR IDLE at " + std::to_string(static_cast<int>(Time() - start)) + " s";
            return !B(undercarriage_fields::kOnGround) && D(terrain_out::kHeightAboveTerrain) > 10.0;
        });
        std::printf("%s: %s %.0f s after Auto T/O, pilot model state %d, lower N1 at most %.1f %% from 10 s, %.1f kt, "
                    "levers %.1f %.1f, FMGS phase %d, FMA %s %s\n",
                    what, off ? "lifted off" : "still on the ground", Time() - start,
                    dialog_->GetPilotModel().GetState(), highestN1, CasKt(), D(pilot_fields::kThrustLeverDemand),
                    D(pilot_fields::kThrustLeverDemand + 8), I(phase_of_flight::kFmgsPhase), FmaColumns().c_str(),
                    modes.c_str());
        EXPECT_EQ(modes, "") << "the autothrust in THR IDLE on the take-off";
        EXPECT_GT(highestN1, 80.0) << "% N1: the engines not spooled up";
        ASSERT_TRUE(off) << "no lift-off";
    };
    const auto onGround = [&] { Reposition([](RepoEditor& e) { e.OnGround(); }); };
    const struct Case {
        const char* name;
        std::function<void()> before;
    } cases[] = {
        {"Auto T/O again on the take-off roll",
         [&] {
             ReleaseParkBrake();
             Key('1');
             dialog_->OnAutoTakeoff();
             ASSERT_TRUE(FlyUntil(120.0, [&] { return CasKt() > 60.0; })) << "no take-off roll";
             ASSERT_EQ(dialog_->GetPilotModel().GetState(), PilotModel::kTakeoffRoll);
             ASSERT_EQ(thrustMode(), "MAN") << "armed by the take-off's TOGA";
         }},
        {"On Ground at the lift-off", onGround},
        {"On Ground after a climb-out",
         [&] {
             const double lifted = Time();
             ASSERT_TRUE(FlyUntil(200.0, [&] { return Time() > lifted + 90.0; }));
             onGround();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.before());
        ASSERT_NO_FATAL_FAILURE(autoTakeOff(c.name));
    }
}

namespace {
// The FCU's windows as the panel publishes them to the FCU logic (the main
// window's panel record), against the knobs the panel shows.
struct FcuWindows {
    int speed = 0, heading = 0, altitude = 0;
};
FcuWindows Published(const void* block) {
    const auto* p = reinterpret_cast<const FcuPanelOutputs*>(static_cast<const unsigned char*>(block) + FcuPanelOutputs::kOffset);
    return {p->selectedSpeed, p->selectedHeading, p->selectedAltitude * 100};
}

class FcuWindowsAfterResetsTest : public RepositionFlightTest {
protected:
    // AP 1 engaged and, where the plan's leg is within its capture, NAV
    // flown for a while: the FCU given back to the main window's panel
    // after the push.
    void ApOneAndNav() {
        Frames(360);  // airborne for the AFCS
        PressFcu(&FcuPanelOutputs::ap1Button);
        Fcu().external = 0;
        FlyUntil(60.0, [&] { return I(kLateralModeWord) == lateral_mode::kNav; });
        Frames(120);
    }
    // Each reset into the air, one after the other, from NAV engaged where
    // the plan gives it: released, the FCU logic has the windows that the
    // panel shows (the knobs the reset set), its heading the aircraft's.
    void EveryResetGivesItsWindows() {
        FmcSharedData& data = fmc_->Active().data;
        data.CruiseAltitude = 7620.0;
        CopyText(data.CruiseFlightLevelText.Text, "FL250", sizeof data.CruiseFlightLevelText.Text);
        ASSERT_TRUE(FlyUntil(120.0, [&] { return fmc_->HasTod() && fmc_->HasToc(); }));
        ASSERT_NO_FATAL_FAILURE(InsertArrival());
        ASSERT_TRUE(FlyUntil(120.0, [&] { return fmc_->HasTod() && fmc_->HasToc(); }));
        Fcu().external = 0;
        Frames(10);
        const struct Case {
            const char* name;
            std::function<void(RepoEditor&)> choose;
            std::function<void()> before;
        } cases[] = {
            {"In Air 15000 ft", [](RepoEditor& e) { e.AltitudeBox(RepoEditor::k15000Ft); e.InAir(); }, [] {}},
            {"T/C", [](RepoEditor& e) { e.Cruise(); }, [&] { ApOneAndNav(); }},
            {"cruise waypoint", [](RepoEditor& e) { e.CruiseWaypoint(1); }, [&] { ApOneAndNav(); }},
            {"T/D", [](RepoEditor& e) { e.Tod(); }, [&] { ApOneAndNav(); }},
            {"Approach Reset", [](RepoEditor& e) { e.Approach(); },
             [&] {
                 ApOneAndNav();
                 McduKey(1);  // <FMC
                 TuneIlsOnRadNav("VPB");
                 Fcu().external = 0;
                 Frames(120);
             }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_NO_FATAL_FAILURE(c.before());
            const std::string before = FmaColumns();
            const int headingBefore = static_cast<int>(D(flight_model_out::kHeadingDeg));
            Reposition(c.choose);
            FcuSettingRecord knobs{};
            dialog_->GetCockpitManager().GetFcu().GetSettings(knobs);
            const FcuWindows shown = Published(block_);
            const double heading = D(flight_model_out::kHeadingDeg);
            std::printf("%-16s from %s heading %d: knobs %d kt %d %d ft, published %d kt %d %d ft, the logic's %.0f "
                        "%.0f ft, heading %.1f\n",
                        c.name, before.c_str(), headingBefore, knobs.speed, knobs.heading, knobs.altitude, shown.speed,
                        shown.heading, shown.altitude, D(afcs_fields::kHeadingTarget),
                        D(afcs_fields::kAltitudeTarget) * 100.0, heading);
            EXPECT_EQ(shown.speed, knobs.speed) << "the speed window";
            EXPECT_EQ(shown.heading, knobs.heading) << "the heading window";
            EXPECT_EQ(shown.altitude, knobs.altitude) << "the altitude window";
            EXPECT_EQ(D(afcs_fields::kHeadingTarget), knobs.heading) << "the FCU logic's heading";
            EXPECT_EQ(D(afcs_fields::kAltitudeTarget) * 100.0, knobs.altitude) << "the FCU logic's altitude";
            EXPECT_LE(std::fabs(std::remainder(knobs.heading - heading, 360.0)), 1.0)
                << "the heading window on the heading the reset gives";
        }
    }
};
// The same with the cockpit's FCU in view: the main picture large enough
// for the view the program starts with, whose panels the cockpit processes
// in turn.
class FcuWindowsInViewTest : public FcuWindowsAfterResetsTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteInstallation();
        draw::Picture picture(2000, 1800);
        picture.Fill(draw::Rgb(70, 80, 90));
        ASSERT_TRUE(picture.SaveBmp(dir_.File("CockpitInView.bmp")));
        SetIniValue("Z26.ini", "MainPicture", "CockpitInView.bmp");
        ASSERT_NO_FATAL_FAILURE(StartWrittenInstallation(&dialogs_));
        dialog_->SetViewOrigin(800, 1000);
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
        LoadSample();
    }
    bool FcuInView() const {
        const CockpitManager& cockpit = dialog_->GetCockpitManager();
        for (int i = 0; i < cockpit.GetVisibleCount(); ++i)
            if (cockpit.GetVisible(i) == 20) return true;
        return false;
    }
};
}  // namespace

// The FCU windows that each reset into the air sets reach the FCU logic at
// once, the panel off view as in view: In Air at 15000 ft from the ground,
// then from NAV with AP 1 the T/C, a cruise waypoint, the T/D and Approach
// Reset. Released, the logic's heading and altitude are the windows the
// panel shows, and the heading window is the heading the reset gives the
// aircraft. (Off view the logic kept the windows of before, the start's
// 3,000 ft at 15000 ft; and from NAV the heading of before came back into the
// window: the synchronisation of the heading as the reset's HDG took NAV's
// place wrote the aircraft's heading of the reset's first step, 350 where the
// Approach Reset gave 203.)
TEST_F(FcuWindowsAfterResetsTest, EveryResetIntoTheAirPublishesItsWindowsOffView) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_NO_FATAL_FAILURE(EveryResetGivesItsWindows());
}

TEST_F(FcuWindowsInViewTest, EveryResetIntoTheAirPublishesItsWindowsInView) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_TRUE(FcuInView()) << "the FCU in the view";
    ASSERT_NO_FATAL_FAILURE(EveryResetGivesItsWindows());
}

// Approach Reset from the climb with AP 1 and NAV engaged, the ILS entered
// on RAD NAV: released in HDG on the intercept heading with nothing armed
// (the plan's TO waypoint lies some 200 NM back), the FCU heading window on
// that heading. AP 1 and APPR 20 s after RUN fly the intercept heading onto
// the localiser, then capture LOC and G/S, with no heading selected and no
// stick. (NAV came through the reset armed and engaged after RUN, turning
// the aircraft from 203 to 252, back towards BOVVA; the window kept the
// heading of before.)
TEST_F(RepositionFlightTest, ApproachResetFromNavInTheClimbFliesTheInterceptHeadingOntoTheLocaliser) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    Fcu().external = 0;
    Frames(10);
    Reposition([](RepoEditor& e) {
        e.AltitudeBox(RepoEditor::k15000Ft);
        e.InAir();
    });
    Frames(360);  // airborne for the AFCS
    PressFcu(&FcuPanelOutputs::ap1Button);
    Fcu().external = 0;
    ASSERT_TRUE(FlyUntil(60.0, [&] { return I(kLateralModeWord) == lateral_mode::kNav; })) << FmaColumns();
    ASSERT_EQ(I(phase_of_flight::kFmgsPhase), 3) << "CLIMB";
    McduKey(1);  // <FMC
    TuneIlsOnRadNav("VPB");
    Fcu().external = 0;
    Frames(120);
    IlsInterceptPosition ils{};
    ASSERT_TRUE(dialog_->GetAircraftModel().GetIlsInterceptPosition(&ils)) << "VPB not tuned";
    const std::string to = Ident(1);
    Reposition([](RepoEditor& e) { e.Approach(); });

    const int intercept = static_cast<int>(ils.heading);
    std::printf("APPROACH RESET FROM NAV  intercept heading %.1f, released on %.1f: FCU heading %d (the logic's %.0f), "
                "FMA %s, TO %s\n",
                ils.heading, D(flight_model_out::kHeadingDeg), Published(block_).heading,
                D(afcs_fields::kHeadingTarget), FmaColumns().c_str(), Ident(1).c_str());
    EXPECT_EQ(Published(block_).heading, intercept) << "the FCU heading window";
    EXPECT_EQ(D(afcs_fields::kHeadingTarget), intercept) << "the FCU logic's heading";
    EXPECT_EQ(I(kLateralModeWord), lateral_mode::kHeading) << FmaColumns();
    const double released = Time();
    std::string nav;
    FlyUntil(25.0, [&] {
        if (nav.empty() && (I(kLateralModeWord) == lateral_mode::kNav ||
                            I(afcs_fields::kLateralArmedWord) == lateral_mode::kNav))
            nav = FmaColumns() + " at " + std::to_string(Time() - released) + " s";
        return Time() > released + 20.0;
    });
    EXPECT_EQ(nav, "") << "NAV armed or engaged towards " << to;
    PressFcu(&FcuPanelOutputs::ap1Button);
    PressFcu(&FcuPanelOutputs::apprButton);
    ASSERT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
    // Up to the capture the heading stays between the intercept heading and
    // the localiser's course, 20 degrees less.
    double farthest = 0.0, locCaptured = -1.0;
    const bool gs = FlyUntil(600.0, [&] {
        const int lateral = I(kLateralModeWord);
        if (locCaptured < 0.0 && (lateral == lateral_mode::kLoc || lateral == lateral_mode::kLocCapture))
            locCaptured = Time() - released;
        if (locCaptured < 0.0)
            farthest = std::max(farthest, std::fabs(std::remainder(D(flight_model_out::kHeadingDeg) - (ils.heading - 10.0), 360.0)));
        return I(kPitchModeWord) == pitch_mode::kGlideSlopeCapture || I(kPitchModeWord) == pitch_mode::kGlideSlope;
    });
    std::printf("APPROACH RESET FROM NAV  LOC captured %.0f s after RUN, at most %.1f deg from the intercept's "
                "middle before it; G/S %s, FMA %s\n",
                locCaptured, farthest, gs ? "captured" : "NOT captured", FmaColumns().c_str());
    EXPECT_GE(locCaptured, 0.0) << "LOC captured";
    EXPECT_LT(farthest, 15.0) << "deg off the intercept before LOC";
    EXPECT_TRUE(gs) << "G/S captured after LOC";
}

// Approach Reset, then the speed managed: in the approach phase the flight
// management commands the speed of the flap configuration (green dot while
// clean, S, F, VAPP in FULL), and both PFDs show that target, the one the
// FCU and the autothrust fly, at each configuration. (They showed VAPP from
// the start of the phase: a magenta 135 above a tape at 240 kt.)
TEST_F(RepositionFlightTest, InTheApproachPhaseBothPfdsShowTheManagedSpeedTheAircraftFlies) {
    IlsInterceptPosition ils{};
    ASSERT_NO_FATAL_FAILURE(NearTheDestinationWithVpbTuned(&ils));
    Reposition([&](RepoEditor& e) { e.Approach(); });
    ASSERT_EQ(I(phase_of_flight::kFmgsPhase), 6) << "APPROACH";
    Frames(360);
    PressFcu(&FcuPanelOutputs::spdKnobAction, FcuPanelOutputs::kPushed);
    Frames(60);
    ASSERT_EQ(B(afcs_fields::kSpeedManaged), 1);
    const FmsTargetBlock& fms = *GenericBlock::AreaAt<FmsTargetBlock>(block_);
    for (int lever : {0, int{'1'}, int{'3'}, int{'4'}}) {
        SCOPED_TRACE(lever ? "flap lever " + std::string(1, static_cast<char>(lever)) : std::string("clean"));
        if (lever) Key(lever);
        const double from = Time();
        FlyUntil(30.0, [&] { return Time() > from + 20.0; });
        const double managed = fms.targetCas / kKnot;
        ASSERT_GT(managed, 100.0) << "the FMS's managed speed";
        EXPECT_NEAR(D(afcs_fields::kSpeedTarget), managed, 1.0) << "the FCU's target";
        for (int side = 0; side < 2; ++side) {
            const PfdDuRecord pfd = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(side));
            EXPECT_EQ(pfd.speedTargetManaged, 1) << "side " << side;
            EXPECT_NEAR(pfd.fcuSpeed, managed, 1.0) << "side " << side << ": the PFD's target";
        }
        std::printf("APPROACH PHASE  lever %c: FMS managed %.1f kt, FCU %.1f kt, PFDs %u and %u kt, VAPP %.1f kt\n",
                    lever ? lever : '0', managed, D(afcs_fields::kSpeedTarget),
                    DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(0)).fcuSpeed,
                    DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(1)).fcuSpeed,
                    fmc_->Active().data.Vapp / kKnot);
    }
}

// From the ground after the sample's LOAD, Cruise Reposition puts the
// aircraft at FL310 at the first cruise waypoint (REDFA), some 30 NM before
// the T/D; the reset to the first cruise waypoint then puts it there again.
// Released, with AP 1, each flies the cruise: FMGS phase CRUISE, MACH and
// ALT CRZ on the FMA, the FMS's speed target the cruise Mach, and the T/D
// still ahead in the plan, its reposition offered. (The predictions that the
// reset's recompute made in the cruise found no T/D on the leg from REDFA:
// the plan lost it, its waypoints after REDFA became descent waypoints, and
// on the 178 NM left the short-flight descent put the FMGS into DESCENT
// before RUN, flying the descent's speed.) The T/D Reposition offered from
// there puts the aircraft on that leg before the T/D, still in the cruise,
// and the descent begins as the T/D is sequenced.
TEST_F(RepositionFlightTest, ACruiseResetFromTheGroundFliesTheCruiseWithTheTodAhead) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    const auto targetWord = [&](std::size_t member) {
        return Field<std::uint16_t>(block_, fms_target_layout::At(member));
    };
    const auto inTheCruise = [&](const char* name) {
        SCOPED_TRACE(name);
        const double released = Time();
        FlyUntil(30.0, [&] { return Time() > released + 18.0; });  // airborne for the AFCS
        PressFcu(&FcuPanelOutputs::ap1Button);
        FlyUntil(45.0, [&] { return Time() > released + 60.0; });
        bool todOffered = false;
        dialogs_.reposition = [&](RepoEditor& e) { todOffered = e.IsEnabled(RepoEditor::kTod); };
        dialog_->OnRepositions();  // looked at, and left without a choice
        dialogs_.reposition = nullptr;
        const double cruiseMach = fmc_->Active().data.CruiseSpeedTargets[1];
        const double targetMach = targetWord(offsetof(FmsTargetBlock, targetMach)) / 1000.0;
        const int targetCas = targetWord(offsetof(FmsTargetBlock, targetCas));
        std::printf("%s  FROM %s TO %s, FL%.0f, FMGS phase %d, FMA %s / %s / %s, the FMS's target M %.3f and "
                    "%d m/s against the cruise's M %.3f, T/D in slot %d, T/D Reposition %s\n",
                    name, Ident(0).c_str(), Ident(1).c_str(), AltitudeFt() / 100.0, I(phase_of_flight::kFmgsPhase),
                    Cell(afcs_fields::kFmaThrust).c_str(), Cell(afcs_fields::kFmaVertical).c_str(),
                    Cell(afcs_fields::kFmaLateral).c_str(), targetMach, targetCas, cruiseMach,
                    Route().GetTodSlot(), todOffered ? "offered" : "greyed");
        EXPECT_EQ(I(phase_of_flight::kFmgsPhase), 4) << "CRUISE";
        EXPECT_EQ(B(afcs_fields::kAutopilot1Engaged), 1);
        EXPECT_EQ(Cell(afcs_fields::kFmaThrust), "MACH");
        EXPECT_EQ(Cell(afcs_fields::kFmaVertical), "ALT CRZ");
        EXPECT_EQ(Cell(afcs_fields::kFmaLateral), "NAV");
        ASSERT_GT(cruiseMach, 0.6);
        EXPECT_NEAR(targetMach, cruiseMach, 0.005) << "the cruise Mach";
        EXPECT_EQ(targetCas, 0) << "a Mach target";
        EXPECT_GE(Route().GetTodSlot(), 1) << "the T/D ahead";
        EXPECT_TRUE(todOffered) << "T/D Reposition";
    };
    Reposition([](RepoEditor& e) { e.Cruise(); });
    EXPECT_TRUE(Ident(0) == "REDFA" || Ident(1) == "REDFA") << "at the first cruise waypoint: " << Ident(0);
    inTheCruise("Cruise Reposition");
    Reposition([](RepoEditor& e) { e.CruiseWaypoint(0); });
    inTheCruise("the first cruise waypoint");

    const int before = Route().GetUniqueIdOfSlot(0);
    Reposition([](RepoEditor& e) { e.Tod(); });
    EXPECT_EQ(Route().GetUniqueIdOfSlot(0), before) << Ident(0) << " FROM";
    ASSERT_EQ(Ident(1), "(T/D)");
    const LonLat at{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
    const LonLat from = Route().GetWayPoint(0)->GetPosition(), tod = Route().GetWayPoint(1)->GetPosition();
    const double toTodNm = GetGreatCircleDistance(&at, &tod) / 1852.0;
    const double legNm = GetGreatCircleDistance(&from, &tod) / 1852.0;
    std::printf("T/D Reposition  FROM %s TO %s, %.1f NM before the T/D on the leg of %.1f NM\n", Ident(0).c_str(),
                Ident(1).c_str(), toTodNm, legNm);
    EXPECT_NEAR(toTodNm, legNm / 2.0, 1.0) << "half way along the leg into the T/D";
    EXPECT_EQ(I(phase_of_flight::kFmgsPhase), 4) << "CRUISE";
    Frames(360);
    PressFcu(&FcuPanelOutputs::ap1Button);
    ASSERT_TRUE(FlyUntil(600.0, [&] { return Ident(0) == "(T/D)"; })) << Ident(0) << " " << Ident(1);
    EXPECT_TRUE(FlyUntil(30.0, [&] { return I(phase_of_flight::kFmgsPhase) == 5; })) << "DESCENT at the T/D";
}
