// The DMCs model on a real block: the DMC switching by the selectors and the
// failures, the display units' headers with and without power, the formats
// of both halves, the ECAM reconfiguration, the heading window, the units
// factor and the debug page.
#include "DmcRig.h"
#include "SystemFaultArea.h"
#include "Z15AreaFeed.h"

#include <cstring>

namespace {
class DisplaySystemTest : public DmcRig {};

constexpr std::size_t kCaptainSelector = 97699;
constexpr std::size_t kFirstOfficerSelector = 97707;
constexpr std::size_t kEcamSelector = 97676;
}  // namespace

TEST_F(DisplaySystemTest, SelectorsAndFailuresChooseEachUnitsDmcWithinThreeSteps) {
    PowerAll(true);
    Malfunction(38, true);  // DMC 3 failed
    Step(3);
    // ECAM selector 0 takes DMC 3 only while it is valid.
    EXPECT_EQ(Data().duDmc[dmc::kEwd], 0);
    EXPECT_EQ(Data().duDmc[dmc::kSd], 0);
    EXPECT_EQ(Data().dmc[2].valid, 0);
    EXPECT_EQ(Data().dmc[2].powered, 1);

    Bytes()[kCaptainSelector] = 3;
    Bytes()[kFirstOfficerSelector] = 1;
    Step(3);
    EXPECT_EQ(Data().duDmc[dmc::kPfdL], 2);
    EXPECT_EQ(Data().duDmc[dmc::kNdL], 2);
    EXPECT_EQ(Data().duDmc[dmc::kPfdR], 0);
    EXPECT_EQ(Data().duDmc[dmc::kNdR], 0);
    // PFD L shows DMC 3's data as not valid, PFD R DMC 1's as valid.
    Step(3);
    EXPECT_EQ(Pfd(0).header.dataValid, 0);
    EXPECT_EQ(Pfd(1).header.dataValid, DuRecord::kPfdRBit);

    // A value off the selector's positions keeps the last choice.
    Bytes()[kCaptainSelector] = 2;
    Bytes()[kEcamSelector] = 5;
    Step(3);
    EXPECT_EQ(Data().duDmc[dmc::kPfdL], 2);
    EXPECT_EQ(Data().duDmc[dmc::kEwd], 0);
    Malfunction(38, false);
    Bytes()[kEcamSelector] = 0;
    Step(3);
    EXPECT_EQ(Data().duDmc[dmc::kEwd], 2);
    EXPECT_EQ(Data().firstValidDmc, 0);
}

TEST_F(DisplaySystemTest, WithoutPowerTheHeadersClearAndTheBodiesKeepTheirLastData) {
    PowerAll(true);
    SwitchUnitsOn(true);
    NormalSensors();
    Step(6);
    const PfdDuRecord before = Pfd(0);
    ASSERT_EQ(before.header.powered, DuRecord::kPfdLBit);
    ASSERT_EQ(before.altitude.status, 1);
    ASSERT_FLOAT_EQ(before.altitude.value, 3048.0f);

    PowerAll(false);
    Step(3);  // each DMC takes its power within three steps
    AdrSignal(40, 5000.0);
    Step(3);
    static constexpr std::size_t kHeaders[6] = {DuRecord::PfdOffset(0), DuRecord::PfdOffset(1), DuRecord::NdOffset(0),
                                                DuRecord::NdOffset(1),  DuRecord::kEwd,         DuRecord::kSd};
    for (std::size_t h : kHeaders) {
        EXPECT_EQ(Header(h).powered, 0) << h;
        EXPECT_EQ(Header(h).dataValid, 0) << h;
    }
    EXPECT_EQ(Data().firstValidDmc, 0);
    EXPECT_FLOAT_EQ(Pfd(0).altitude.value, 3048.0f);  // the DMC stopped: its last data stay
    EXPECT_EQ(Pfd(0).header.switchedOn, DuRecord::kPfdLBit);

    // A failed display unit is unpowered whatever its bus says.
    PowerAll(true);
    Malfunction(31, true);
    Step(3);
    EXPECT_EQ(Pfd(1).header.powered, 0);
    EXPECT_EQ(Pfd(0).header.powered, DuRecord::kPfdLBit);
    EXPECT_FLOAT_EQ(Pfd(0).altitude.value, 5000.0f);
}

TEST_F(DisplaySystemTest, FormatsFollowTransfersAndLostUnitsInBothHalves) {
    struct Case {
        const char* what;
        bool pfdLPowered;
        std::uint8_t captainTransfer;
        std::uint8_t ecamTransfer;
        bool ecamPowered;
        std::uint8_t pfdL, ndL;
    };
    const Case cases[] = {
        {"normal", true, 0, 0, true, 0, 2},
        {"PFD L lost: the ND unit shows the PFD", false, 0, 0, true, 0, 0},
        {"PFD/ND transfer", true, 1, 0, true, 2, 0},
        {"ECAM on the captain's ND", true, 0, 7, true, 0, 4},
        {"ECAM on the captain's ND, both ECAM units unpowered", true, 0, 7, false, 0, 5},
    };
    for (const Case& c : cases) {
        PowerAll(true);
        SwitchUnitsOn(true);
        Bytes()[dmcinputs::kAcStatInv] = c.pfdLPowered;  // PFD L and the E/WD unit
        // The E/WD and SD units failed (their buses also power other units).
        Malfunction(34, !c.ecamPowered);
        Malfunction(35, !c.ecamPowered);
        Bytes()[97695] = c.captainTransfer;
        Bytes()[dmcinputs::kEcamNdTransfer] = c.ecamTransfer;
        Bytes()[kCaptainSelector] = 1;  // PFD L and ND L on DMC 2, powered throughout
        Step(8);
        const DmcState& dmc2 = Data().dmc[1];
        EXPECT_EQ(dmc2.format[dmc::kPfdL], c.pfdL) << c.what;
        EXPECT_EQ(dmc2.format[dmc::kNdL], c.ndL) << c.what;
        EXPECT_EQ(Pfd(0).header.format, c.pfdL) << c.what;
        EXPECT_EQ(Nd(0).header.format, c.ndL) << c.what;
    }
}

TEST_F(DisplaySystemTest, AnUnpoweredEwdUnitMovesTheEwdOntoTheSdUnitAndItsDmc) {
    PowerAll(true);
    SwitchUnitsOn(true);
    Bytes()[97795] = 0;  // the E/WD unit switched off
    Bytes()[kEcamSelector] = 1;
    Step(6);
    EXPECT_EQ(Data().ewdOnLower, 1);
    EXPECT_EQ(Header(DuRecord::kSd).format, dmc::kEwdFormat);
    EXPECT_EQ(Data().duDmc[dmc::kEwd], Data().duDmc[dmc::kSd]);
    // A long page-key hold keeps the SD where it is and puts it on the upper unit when that is lost instead.
    SetField<std::uint16_t>(block_, 97798, 11);
    Bytes()[97795] = 1;
    Bytes()[97796] = 0;
    Step(6);
    EXPECT_EQ(Data().ewdOnLower, 0);
    EXPECT_EQ(Data().sdOnUpper, 1);
    EXPECT_EQ(Header(DuRecord::kEwd).format, dmc::kSdFormat);
}

TEST_F(DisplaySystemTest, AnFcuHeadingChangeOpensTheHeadingWindowOnlyWhileItsByteIsSet) {
    PowerAll(true);
    SetField<std::int32_t>(block_, GenericBlock::kSimUtcTime, 1000);
    SetField<double>(block_, dmcinputs::kFcuHeading, 90.0);
    Step();
    SetField<double>(block_, dmcinputs::kFcuHeading, 100.0);  // changed, byte clear
    Step();
    EXPECT_FALSE(model_->IsHeadingWindowOpen());
    Bytes()[dmcinputs::kHeadingHidden] = 1;
    SetField<double>(block_, dmcinputs::kFcuHeading, 110.0);
    Step();
    EXPECT_TRUE(model_->IsHeadingWindowOpen());
    SetField<std::int32_t>(block_, GenericBlock::kSimUtcTime, 1044);
    Step();
    EXPECT_TRUE(model_->IsHeadingWindowOpen());
    SetField<std::int32_t>(block_, GenericBlock::kSimUtcTime, 1045);
    Step();
    EXPECT_FALSE(model_->IsHeadingWindowOpen());
    // A heading that is not a number is no change.
    SetField<double>(block_, dmcinputs::kFcuHeading, std::nan(""));
    Step();
    EXPECT_FALSE(model_->IsHeadingWindowOpen());
}

TEST_F(DisplaySystemTest, TheUnitsOptionAndTheWeightOnWheelsSetFactorAndGroundByte) {
    Step();
    EXPECT_FLOAT_EQ(Data().weightUnitFactor, 2.204622622f);
    Bytes()[99053] = 1;
    Bytes()[49109] = Bytes()[49110] = 1;
    Step();
    EXPECT_EQ(Data().weightUnitFactor, 1.0f);
    EXPECT_EQ(Pfd(0).ground, 1);
    EXPECT_EQ(NdAux(1).ground, 1);
    EXPECT_EQ(Ewd().ground, 1);
}

TEST_F(DisplaySystemTest, TheDebugPageShowsPowerSwitchingAndThePanelInterface) {
    PowerAll(true);
    Malfunction(37, true);
    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedPage, 20);
    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, 0);
    SetField<std::int32_t>(block_, dmcinputs::kAircraftFitWord, 8);
    Step(3);
    EXPECT_EQ(Line(0), "  DISPLAY SYSTEM  ...0");
    EXPECT_EQ(Line(1), "DMC 1 PWR...T");
    EXPECT_EQ(Line(5), "DMC 2 MALF...T");
    EXPECT_EQ(Line(9), "A/C TYPE...Z26_200");
    EXPECT_EQ(Line(12), "IS Z26 FAMILY...T");
    EXPECT_EQ(GetField<std::int16_t>(block_, GenericBlock::kDebugSubPageCount), 18);

    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, 1);
    Bytes()[kCaptainSelector] = 3;
    Step(3);
    EXPECT_EQ(Line(1), "PFD L USING DMC...3");
    EXPECT_EQ(Line(3), "PFD R USING DMC...2");

    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, 8);
    Step();
    EXPECT_EQ(Line(2), "ECAM PNL I/F");
    EXPECT_EQ(Line(10), "AIRCRAFT FIT...Z26");
    EXPECT_EQ(Line(11), "ECAM PNL 28V...T");

    // A sub-page beyond the last wraps to 0.
    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, 19);
    Step();
    EXPECT_EQ(GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage), 0);
}

TEST_F(DisplaySystemTest, AFailedDmcIsPostedAsInoperative) {
    PowerAll(true);
    Malfunction(36, true);
    Step(3);
    const auto* area = GenericBlock::AreaAt<SystemFaultArea>(block_);
    bool found = false;
    for (const FaultList& list : area->faultLists)
        for (const FaultEntry& e : list.entries)
            if (std::string(e.name, strnlen(e.name, SystemFault::kNameSize)).find("DMC") != std::string::npos)
                found = true;
    EXPECT_TRUE(found);
}

TEST_F(DisplaySystemTest, NarrowBodyFitsTakeTheNarrowWiringFedWithTheWideBodyBytesOfTheSameRole) {
    struct Case {
        int fit;
        std::int32_t wiring;
        bool copied;  // the narrow-body supply bytes and panel areas follow the wide-body ones
    };
    const Case cases[] = {
        {8, dmc::kZ26Wiring, false}, {10, dmc::kZ15Wiring, true}, {11, dmc::kZ15Wiring, true},
        {13, dmc::kZ15Wiring, true}, {14, dmc::kZ15Wiring, false}, {9, dmc::kNoWiring, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fit);
        std::memset(Bytes() + 157024, 0, 157584 - 157024);
        std::memset(Bytes() + 169940, 0, 170056 - 169940);
        model_->SetAircraftFit(c.fit);
        EXPECT_EQ(Data().wiring, c.wiring);
        EXPECT_EQ(Data().narrowBody, c.wiring == dmc::kZ15Wiring ? 1 : 0);
        PowerAll(true);
        Bytes()[55472] = 1;                        // AC ESS
        Bytes()[97670] = 0x5A;                     // a clock panel byte
        Bytes()[97677] = 7;                        // ECAM/ND transfer to the captain's ND
        Bytes()[97699] = 3;                        // captain's EFIS DMC selector
        SetField<std::int32_t>(Bytes(), 97776, 1);  // EIS selector
        Bytes()[97796] = 1;                        // SD on
        SetField<std::uint16_t>(Bytes(), 97798, 12);  // ECAM panel hold counter
        for (int i = 0; i < 3; ++i) {
            // The scheduler runs the feed before the model at fits 10 to 13.
            if (c.copied) Z15AreaFeed::Step(block_);
            Step();
        }
        const std::uint8_t expect = c.copied ? 1 : 0;
        for (std::size_t supply : {157024, 157104, 157344, 157424, 157504}) EXPECT_EQ(Bytes()[supply], expect) << supply;
        EXPECT_EQ(Bytes()[169946], c.copied ? 0x5A : 0);
        EXPECT_EQ(Bytes()[169975], c.copied ? 3 : 0);
        EXPECT_EQ(GetField<std::int32_t>(Bytes(), 170032), c.copied ? 1 : 0);
        EXPECT_EQ(GetField<std::int32_t>(Bytes(), 170036), c.copied ? 7 : 0);
        EXPECT_EQ(Bytes()[170052], expect);
        EXPECT_EQ(GetField<std::uint16_t>(Bytes(), 170054), c.copied ? 12 : 0);
        if (c.copied) {
            // The narrow wiring powers the DMCs from the copied buses and takes
            // the EIS selector: 1 puts DMC 3 on the first officer's side and SD.
            EXPECT_EQ(Data().dmc[0].powered, 1);
            EXPECT_EQ(Data().dmc[2].powered, 1);
            EXPECT_EQ(Data().duDmc[dmc::kPfdR], 2);
        }
        PowerAll(false);
    }
}
