// The DMCs' PFD, ND and E/WD formatters through the model, on a real block
// with the sensors on the buses: the limit and status helpers, the baro text,
// the radio altitude, the Mach colours, the bus record without a healthy
// FMGC, values that are not numbers, the TAS threshold, the chronometer, the
// wind, the mode word, the TCAS transfer and the fuel on board.
#include <cstring>
#include <string>

#include "BaseDmc.h"
#include "DmcInputs.h"
#include "DmcRig.h"
#include "FmsTargetBlock.h"
#include "GlareShieldPanelArea.h"
#include "PhaseOfFlightOut.h"

namespace {
class FormattersTest : public DmcRig {
protected:
    void SetUp() override {
        DmcRig::SetUp();
        PowerAll(true);
        SwitchUnitsOn(true);
        NormalSensors();
        Step(6);
    }
};
}  // namespace

TEST(BaseDmc, LimitAndSignStatusCodes) {
    EXPECT_EQ(BaseDmc::HighLimitStatus(106, 103, 106), 5);
    EXPECT_EQ(BaseDmc::HighLimitStatus(106, 103, 103), 1);
    EXPECT_EQ(BaseDmc::HighLimitStatus(106, 103, 106.1), 3);
    EXPECT_EQ(BaseDmc::LowLimitStatus(1000, 2000, 1000), 5);
    EXPECT_EQ(BaseDmc::LowLimitStatus(1000, 2000, 999), 3);
    struct Case {
        std::uint8_t ssm;
        int status;
    };
    for (const Case& c : {Case{0x11, 1}, Case{0x00, 3}, Case{0x01, 5}, Case{0x10, 6}, Case{0x12, 4}})
        EXPECT_EQ(BaseDmc::SsmToStatus(c.ssm), c.status) << int(c.ssm);
    EXPECT_EQ(BaseDmc::CheckStatus(6), 4);
    EXPECT_EQ(BaseDmc::CheckStatus(5), 5);
    DisplaySystemData data;
    data.duDmc[dmc::kPfdL] = data.duDmc[dmc::kPfdR] = 2;
    BaseDmc base(&data);
    EXPECT_EQ(base.GetSourceSide(2), 0);
    data.duDmc[dmc::kPfdL] = 0;
    EXPECT_EQ(base.GetSourceSide(2), 1);
    EXPECT_EQ(base.GetSourceSide(7), 0);
}

TEST_F(FormattersTest, BaroTextRadioAltitudeAndMachStatus) {
    EXPECT_STREQ(Pfd(0).baroReference, "Std");
    AdrSignal(42, 1013.2);
    Step(2);
    EXPECT_STREQ(Pfd(0).baroReference, "1013");
    AdrSignal(42, 1013.2, false);
    Step(2);
    EXPECT_STREQ(Pfd(0).baroReference, "xxxx");

    struct RaCase {
        double value;
        bool valid, powered;
        float shown;
        int status;
    };
    for (const RaCase& c : {RaCase{300.0, true, true, 300.0f, 1}, RaCase{800.0, true, true, 864.0f, 2},
                            RaCase{300.0, false, true, 864.0f, 2}}) {
        RadioAltitude(0, c.value, c.valid, c.powered);
        Step(2);
        EXPECT_FLOAT_EQ(Pfd(0).radioAltitude.value, c.shown) << c.value;
        EXPECT_EQ(Pfd(0).radioAltitude.status, c.status) << c.value;
    }
    RadioAltitude(0, 300.0, true, false);
    Step(2);
    EXPECT_EQ(Pfd(0).radioAltitude.status, 3);

    struct MachCase {
        double mach;
        int status;
    };
    for (const MachCase& c : {MachCase{0.86, 5}, MachCase{0.8601, 3}, MachCase{0.5, 1}, MachCase{0.4, 2}}) {
        AdrSignal(43, c.mach);
        Step(2);
        EXPECT_EQ(Pfd(0).mach.status, c.status) << c.mach;
    }
}

TEST_F(FormattersTest, WithoutAHealthyFmgcTheBusRecordIsFmgcOnesAreaMarkedInvalid) {
    std::memset(Bytes() + 92064, 0x41, 344);
    std::memset(Bytes() + 92408, 0x42, 344);
    Bytes()[52311] = 7;
    Step(2);
    PfdBusRecord bus = DuRecord::ReadRecord<PfdBusRecord>(block_, DuRecord::PfdBusOffset(0));
    EXPECT_EQ(bus.guidanceValid, 0);
    EXPECT_EQ(bus.noHealthyFmgc, 7);
    EXPECT_EQ(bus.cells[0].text[0], 0x41);
    Bytes()[51025] = 1;  // FMGC 2 healthy
    Step(2);
    bus = DuRecord::ReadRecord<PfdBusRecord>(block_, DuRecord::PfdBusOffset(0));
    EXPECT_EQ(bus.guidanceValid, 1);
    EXPECT_EQ(bus.noHealthyFmgc, 0);
    EXPECT_EQ(bus.cells[0].text[0], 0x42);
}

TEST_F(FormattersTest, AValueThatIsNotANumberIsInvalidAndLeavesNoFilterStuck) {
    AdrSignal(44, std::nan(""));
    IrSignal(21, std::numeric_limits<double>::infinity());
    AdrSignal(48, std::nan(""));
    Step(2);
    EXPECT_EQ(Pfd(0).airspeed.status, 2);
    EXPECT_EQ(Pfd(0).pitch.status, 4);
    EXPECT_EQ(Nd(0).trueAirspeed.status, 2);
    AdrSignal(44, 128.6);
    AdrSignal(48, 150.0);
    IrSignal(21, 2.0);
    Step(300);  // 5 s: ten time constants of the airspeed lag, 2.5 of the TAS lag
    const PfdDuRecord r = Pfd(0);
    EXPECT_EQ(r.airspeed.status, 1);
    EXPECT_NEAR(r.airspeed.value, 128.6, 0.5);  // the lag settles from where it was reset
    EXPECT_TRUE(std::isfinite(r.speedTrend.value));
    EXPECT_NEAR(Nd(0).trueAirspeed.value, 150.0 * (1.0 - std::exp(-5.0 / 2.0)), 3.0);
    EXPECT_FLOAT_EQ(r.pitch.value, 2.0f);
}

// The speed target on both PFDs is the FCU's, the one the autothrust flies,
// in every phase and with the speed managed or selected; the flight
// management's approach speed of the approach and go-around phases is not
// shown in its place.
TEST_F(FormattersTest, ThePfdsSpeedTargetIsTheFcusInEveryPhase) {
    SetField<double>(block_, dmcinputs::kFcuSpeed, 229.4);
    SetField<float>(block_, FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, speedTarget), 135.2f);
    for (std::int32_t phase : {3, 5, 6, 7})
        for (std::uint8_t managed : {0, 1}) {
            SCOPED_TRACE("phase " + std::to_string(phase) + (managed ? ", managed" : ", selected"));
            SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, phase);
            Bytes()[dmcinputs::kManagedSpeed] = managed;
            Step(2);
            for (int side = 0; side < 2; ++side) {
                EXPECT_EQ(Pfd(side).fcuSpeed, 229) << "side " << side;
                EXPECT_EQ(Pfd(side).speedTargetManaged, managed) << "side " << side;
            }
        }
}

TEST_F(FormattersTest, TrueAirspeedIsShownFromAHundredKnots) {
    AdrSignal(48, 51.44456333854638);
    Step(2);
    EXPECT_EQ(Nd(0).trueAirspeed.status, 1);
    AdrSignal(48, 51.44);
    Step(2);
    EXPECT_EQ(Nd(0).trueAirspeed.status, 4);
}

TEST_F(FormattersTest, TheChronometerRunsStopsResetsAndHoldsAt5999Seconds) {
    auto press = [this] {
        Bytes()[glareshield::KeyOffset(0, glareshield::kChrono)] = 1;
        Step();
        Bytes()[glareshield::KeyOffset(0, glareshield::kChrono)] = 0;
        Step();
    };
    press();  // reset -> running
    SetField<double>(block_, 98480, 6000.0);  // a speed factor that runs past the limit
    Step(120);
    EXPECT_STREQ(NdAux(0).chronometer, "99:59");
    press();  // stopped
    EXPECT_STREQ(NdAux(0).chronometer, "99:59");
    press();  // reset
    EXPECT_STREQ(NdAux(0).chronometer, "");
}

TEST_F(FormattersTest, ASteadyWindSettlesOnTheNdWithinAKnotAndADegree) {
    // Heading 360 at 150 m/s true airspeed, a wind from 270 at 20 kt: the
    // ground vector is the air vector plus the wind, which blows towards 090.
    const double wind = 20.0 * 0.5144456333854638;
    const double north = 150.0, east = wind;
    IrSignal(20, 0.0);
    IrSignal(29, std::atan2(east, north) * 57.29577951308232);
    IrSignal(23, std::hypot(north, east));
    Step(60 * 60 * 4);
    const NdDuRecord nd = Nd(0);
    EXPECT_NEAR(nd.windSpeed, 20.0, 1.0);
    EXPECT_NEAR(nd.windDirection, 90.0, 1.0);  // the direction it blows towards
}

TEST_F(FormattersTest, TheModeWordFollowsTheSelectorAndKeepsItForOtherPositions) {
    struct Case {
        std::int32_t selector, range;
        std::int32_t mode;
        int nm;
    };
    const Case cases[] = {{1, 2, 3, 160}, {0, 6, 4, 5}, {7, 0, 1, 20}, {6, 3, 2, 160}, {4, 0, 2, 160}, {5, 1, 2, 160}};
    for (const Case& c : cases) {
        SetField<std::int32_t>(block_, 58624 + 8, c.selector);
        SetField<std::int32_t>(block_, 58624 + 4, c.range);
        Step(2);
        const NdDuRecord nd = Nd(0);
        EXPECT_EQ(nd.header.page, c.mode) << c.selector;
        const int nm = nd.header.page == 3 || nd.header.page == 4 ? nd.body.map.range : nd.body.roseIls.range;
        EXPECT_EQ(nm, c.nm) << c.selector;
    }
}

TEST_F(FormattersTest, OnlyTheFirstNineActiveTcasIntrudersAreTransferred) {
    for (int i = 0; i < 12; ++i) {
        std::uint8_t* record = Bytes() + 52816 + 48 * i;
        record[0] = i == 3 ? 0 : 1;
        record[8] = static_cast<std::uint8_t>('A' + i);
    }
    std::string seen;
    for (int step = 0; step < 3 * 20; ++step) {
        Step();
        const NdAuxDuRecord aux = NdAux(0);
        if (aux.intruder[8] && seen.find(static_cast<char>(aux.intruder[8])) == std::string::npos)
            seen += static_cast<char>(aux.intruder[8]);
    }
    EXPECT_EQ(seen, "ABCEFGHIJ");  // D inactive, K and L beyond the nine
}

TEST_F(FormattersTest, FuelOnBoardIsTruncatedToTensWithItsStatusAndHandedToTheSd) {
    bus3_->SetSource(91, 0, 41);
    bus3_->SetLriPowered(true, 41);
    bus3_->WriteSignal(91, 1995.0, 1, 41, 0, true);
    Step(2);
    EXPECT_FLOAT_EQ(Ewd().fuelOnBoard.value, 1990.0f);
    EXPECT_EQ(Ewd().fuelOnBoard.status, 5);
    EXPECT_EQ(Data().ewdToSd[0], 1990);
    bus3_->SetLriPowered(false, 41);
    Step(2);
    EXPECT_FLOAT_EQ(Ewd().fuelOnBoard.value, 0.0f);
    EXPECT_EQ(Ewd().fuelOnBoard.status, 2);
    EXPECT_EQ(Data().ewdToSd[1], 2);
}

TEST_F(FormattersTest, NarrowBodyEngineColoursFollowTheFlasherAndTheThrustMode) {
    model_->SetAircraftFit(13);
    for (std::size_t bus : {dmcinputs::kNarrowAc1, dmcinputs::kNarrowAc2, dmcinputs::kNarrowAcEss}) Bytes()[bus] = 1;
    auto engine = [this](int signal, double value) {
        bus3_->SetSource(signal, 0, 54);
        bus3_->SetLriPowered(true, 54);
        bus3_->WriteSignal(signal, value, 1, 54, 0, true);
    };
    engine(60, 99.0);
    engine(62, 620.0);  // above the amber limit 610, below the red 650
    std::memcpy(Bytes() + 47512, "T", 2);
    Bytes()[GenericBlock::kHalfSecondFlasher] = 0;
    Step(6);
    EXPECT_EQ(Ewd().n1[0].status, 4);
    EXPECT_EQ(Ewd().egt[0].status, 1);
    Bytes()[GenericBlock::kHalfSecondFlasher] = 1;
    std::memcpy(Bytes() + 47512, "C", 2);
    Step(2);
    EXPECT_EQ(Ewd().n1[0].status, 5);
    EXPECT_EQ(Ewd().egt[0].status, 8);
}
