// What the electrical model publishes and shows: the bus table, the SD ELEC
// records, the consumer bytes, the panel legends, the loads, the failures
// with their inoperative-system texts, the debug page, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CSystemFaultReporter.h"
#include "DebugPageArea.h"
#include "ElexRig.h"
#include "FlightControlSurfaceArea.h"
#include "PhaseOfFlightOut.h"
#include "Z26_EnginesOut.h"

namespace {

using namespace elex_fields;

// Sets inputs in the shared block, steps the model, and compares what it writes back: bus records,
// display pages, consumer bytes, legends, inoperative texts and debug lines. The fixture adds to
// ElexRig the two inputs that only these tests need, the debug page selection and the lamp test
// switch. Both just write to the block, so they show an effect only after a following Update or
// Run. Some checks read raw offsets instead of the named records, to pin the layout as well as the
// values.
class ElexOutputsTest : public ElexRig {
public:
    // The block holds both numbers as 16-bit fields, hence the casts. Page and sub page are
    // written together, so no update sees a new page with an old sub page.
    void SelectDebugPage(int page, int subPage) {
        auto* area = GenericBlock::AreaAt<DebugPageArea>(block_);
        area->selectedPage = static_cast<std::int16_t>(page);
        area->selectedSubPage = static_cast<std::int16_t>(subPage);
    }
    void AnnunciatorTest(bool on) { Set<std::uint8_t>(kAnnLightTest, on); }
};

TEST_F(ElexOutputsTest, BusTableCarriesNamesAndTheStateOfEveryBus) {
    // 50 characters of text and the terminator.
    char name[51];
    EXPECT_STREQ(GetTextField(block_, 55336, 50, name), "ELEX_BUS_AC_1");
    EXPECT_STREQ(Bus(kBusDcLndRcvyShed).name, "ELEX_BUS_DC_LND_RCVY_SHED");
    EXPECT_STREQ(Bus(kBusDcService).name, "ELEX_BUS_DC_SERVICE");
    // The table must already hold -1 when the model is built, because no update has run yet.
    for (int id = 0; id < kBusCount; ++id) EXPECT_EQ(Bus(id).sourceId, -1) << "before the first update";
    ColdAndDark();
    Run(1.0);
    // Unpowered: no voltage, no source, but the table's load.
    EXPECT_EQ(Bus(kBusAcEss).powered, 0);
    EXPECT_EQ(Bus(kBusAcEss).voltage, 0.0);
    EXPECT_EQ(Bus(kBusAcEss).sourceId, -1);
    EXPECT_DOUBLE_EQ(Bus(kBusAcEss).load, 26.2);
    // 28 / 1.002 is about 27.944 V.
    EXPECT_NEAR(Bus(kBusHotBat1).voltage, 28.0 / 1.002, 1e-9) << "28 V less the least drop";

    // Takes the panel out of the cold and dark setting before external power is brought up.
    NormalPanel();
    ExternalPowerA();
    // The voltage sags by 0.03 V per unit of load: a load of 26.2 would give 115 - 0.786 = 114.214
    // V.
    EXPECT_NEAR(Bus(kBusAc1).voltage, 115.0 - 0.03 * Bus(kBusAc1).load, 0.1);
    // The source field read by raw offset, 52 bytes after the AC 1 name checked above.
    EXPECT_EQ(GetField<std::int32_t>(block_, 55388), kSourceExtA);
    // The groups share bits, so they must be joined with OR and not added: together they make
    // 0xF5E2.
    EXPECT_EQ(AcPage().synopticBits, 0x7022u | 0x8042u | 0x05A0u);
    EXPECT_EQ(AcPage().extAPowering, 1);
    EXPECT_EQ(AcPage().ac1Source, kSourceExtA);
    EXPECT_EQ(State().sourceAvailable[Z26_Elex::kExtAUnit], 1);
    EXPECT_EQ(State().sourceAvailable[Z26_Elex::kExtBUnit], 0);
    // Normal DC configuration, TR APU on, all three batteries charging.
    EXPECT_EQ(DcPage().synopticBits, 0x1017u | 0x0008u | 0x0080u | 0x0100u | 0x0800u);
    EXPECT_EQ(DcPage().dc2Powered, 1);
    EXPECT_EQ(DcPage().dc2PoweredCopy, 1);
    EXPECT_STREQ(DcPage().label[2].text, "AC 1");
    EXPECT_EQ(DcPage().label[2].colour[0], 'W');
    EXPECT_EQ(DcPage().extPowerEnginesStopped, 1);
    EXPECT_EQ(DcPage().tr[0].discharging, 1);
    // The field is a float, so the literal needs its f: 25.3 as a double is a different value and
    // would never compare equal.
    EXPECT_EQ(DcPage().tr[0].voltage, 25.3f);
    // Every consumer byte but the APU battery's: supplied.
    for (int i = 0; i < ElecConsumerPower::kCount; ++i)
        EXPECT_EQ(Consumers()[i], i == 16 || i == 17 || i == 18 ? Consumers()[i] : 1) << i;
    EXPECT_EQ(Consumers()[18], 1) << "TR APU supplies from AC 2";
}

TEST_F(ElexOutputsTest, ConsumerBytesFollowTheirBuses) {
    ColdAndDark();
    Switches().bat1 = Switches().bat2 = 1;
    Run(1.0);
    const std::uint8_t* c = Consumers();
    // Dead and supplied consumers are both listed, so bytes stuck at 0 or at 1 would fail one of
    // the two loops.
    for (int i : {0, 3, 6, 13, 21, 23, 31, 33, 39, 44}) EXPECT_EQ(c[i], 0) << i;
    for (int i : {8, 9, 10, 11, 12, 19, 20, 34, 37}) EXPECT_EQ(c[i], 1) << i;
    EXPECT_EQ(c[38], 0) << "AC ESS SHED is shed on batteries";
    EXPECT_EQ(c[16], 1) << "APU battery above 19 V";
}

TEST_F(ElexOutputsTest, BatteryCurrentIsTheLoadOfTheLastBusItFeeds) {
    ColdAndDark();
    Switches().bat1 = Switches().bat2 = 1;
    Run(1.0);
    // Both batteries share BAT BUS (14.1), the last bus they feed.
    EXPECT_DOUBLE_EQ(elex_->GetBattery(0)->GetDemandCurrent(), 14.1 / 2.0);
    EXPECT_DOUBLE_EQ(elex_->GetBattery(1)->GetDemandCurrent(), 14.1 / 2.0);
    // The demand is there at once, but the current on the page is given 20 s to settle on it.
    Run(20.0);
    EXPECT_NEAR(DcPage().battery[0].current, 7.05, 0.01);
    EXPECT_EQ(DcPage().battery[0].currentColour, 'A') << "discharging above 5 A";
    EXPECT_EQ(DcPage().battery[0].discharging, 1);
    // The groups join to 0x780, and no other bit may be set.
    EXPECT_EQ(DcPage().synopticBits, 0x0080u | 0x0100u | 0x0200u | 0x0400u);
    EXPECT_NEAR(Lights().batteryVoltage[0], 28.0, 0.05);
}

TEST_F(ElexOutputsTest, CellColoursChangeAtTheirLimits) {
    // The limit itself is still green: 5.0 A discharging is 'G' and 5.1 A is 'A'. A charging
    // battery stays green even at 30 A.
    const struct {
        bool discharging;
        double amps;
        char colour;
    } currents[] = {{true, 5.0, 'G'}, {true, 5.1, 'A'}, {false, 30.0, 'G'}, {true, 0.0, 'G'}};
    for (const auto& c : currents)
        EXPECT_EQ(Z26_Elex::BatteryCurrentColour(c.discharging, c.amps), c.colour) << c.amps;
    // Colour and band are separate answers. 147.0 and 185.0 both lie inside the band; 146.9 is
    // outside it but still green, while 185.1 is outside and amber.
    const struct {
        double degrees;
        char colour;
        bool inBand;
    } temperatures[] = {{185.0, 'G', true}, {185.1, 'A', false}, {147.0, 'G', true}, {146.9, 'G', false}};
    for (const auto& t : temperatures) {
        EXPECT_EQ(Z26_Elex::TemperatureColour(t.degrees), t.colour) << t.degrees;
        EXPECT_EQ(Z26_Elex::TemperatureInBand(t.degrees), t.inBand) << t.degrees;
    }
}

TEST_F(ElexOutputsTest, CabinLoadsFollowTheFlightPhaseWithATransient) {
    EnginesRunning();
    Set<std::int32_t>(phase_of_flight::kFmgsPhase, 4);
    // Ten time constants of 70 s, after which about 0.005 % of a transient is left, so the loads
    // can be compared with their final values.
    Run(700.0);
    EXPECT_NEAR(Bus(kBusAc1).load, 351.2, 0.05);
    EXPECT_NEAR(Bus(kBusAc2).load, 326.2, 0.05);
    EXPECT_NEAR(Bus(kBusDc2).load, 49.2, 1e-9) << "DC 2 never below its floor";
    Set<std::int32_t>(phase_of_flight::kFmgsPhase, 5);
    Update();
    // The transient starts at 111.2 - 480 = -368.8, far under the lower limit, so the bus shows
    // the limit of 26.2 instead.
    EXPECT_DOUBLE_EQ(Bus(kBusAc1).load, 26.2);
    // Recovering towards 111.2 with the 70 s time constant.
    Run(210.0);
    // exp(-3) is about 0.05, so some 23.9 of the 480 is still missing and the load is near 87.3.
    EXPECT_NEAR(Bus(kBusAc1).load, 111.2 - 480.0 * std::exp(-3.0), 1.5);
    Run(350.0);
    // 560 s after the change, eight time constants, the rest is about 0.16, well within the
    // tolerance.
    EXPECT_NEAR(Bus(kBusAc1).load, 111.2, 0.5);

    // COMMERCIAL off: down to the lower limit after the transient.
    Switches().commercial = 0;
    Run(700.0);
    // The tolerance is tight because the load is held at its limit and not merely approaching it.
    EXPECT_NEAR(Bus(kBusAc1).load, 26.2, 1e-9);
    EXPECT_EQ(AcPage().galleyBits, 1);
    EXPECT_EQ(Lights().commercialOff, 1);
    // GEN 1 carries more than AC 1: the essential buses hang on it too.
    EXPECT_GT(elex_->GetGenerator(Z26_Elex::kGen1Unit)->GetLoad(), Bus(kBusAc1).load);
}

TEST_F(ElexOutputsTest, FailuresTakeTheirBusesAndPostTheirTexts) {
    // Unit A is the only source, so each change of supply below comes from the failures and not
    // from another generator.
    ExternalPowerA();
    ASSERT_EQ(Source(kBusDc1), kSourceExtA);
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 55), "");

    // DC BUS 1 FAIL: DC 1 off at once, C/B MONITOR an update later, and once
    // TR 1 has stopped the DC ties take BAT BUS over to DC 2.
    Malfunction(82, true);
    Update();
    EXPECT_EQ(Source(kBusDc1), -1);
    // The text must still be empty here. Together with the check after the next update this fixes
    // the delay at exactly one update.
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 55), "");
    Update();
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 55), "C/B MONITOR");
    Run(4.0);
    EXPECT_STREQ(elex_->GetEcmu(0).GetDcConfigText(), "TR1 FAIL");
    EXPECT_EQ(State().contactor[kDcTie1], 1);
    EXPECT_EQ(State().contactor[kDcTie2], 1);
    // The closed ties must not feed the failed bus from DC 2, although BAT BUS is supplied through
    // them.
    EXPECT_EQ(Source(kBusDc1), -1);
    EXPECT_EQ(Source(kBusBatBus), kSourceExtA);
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 35), "TR 1");
    Malfunction(82, false);
    // Clearing the failure is enough for recovery; no systems reset is given.
    Run(1.0);
    EXPECT_STREQ(elex_->GetEcmu(0).GetDcConfigText(), "NORMAL");
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 55), "");

    // TRU ESS FAIL: TR ESS stops 3.2 to 3.4 s later (its contactor opens an
    // update after); DC ESS goes to the tie.
    Malfunction(90, true);
    double t = 0.0;
    // The 10 s limit ends the loop if TR ESS never stops; the upper bound checked below then
    // fails.
    while (elex_->GetTr(Z26_Elex::kTrEss)->IsOn() && t < 10.0) {
        Update();
        t += kGroupStep;
    }
    EXPECT_GE(t, 3.2);
    // 1e-9 absorbs the rounding that builds up while the steps are summed.
    EXPECT_LE(t, 3.4 + 1e-9);
    // Two updates, because the contactor opens one after the TR has stopped, and the texts and the
    // tie are read only once that has been taken in.
    Update();
    Update();
    EXPECT_STREQ(elex_->GetEcmu(0).GetDcConfigText(), "TR ESS FAIL");
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 40), "TR ESS");
    EXPECT_EQ(Source(kBusDcEss), kSourceExtA);
    EXPECT_EQ(State().contactor[kDcEssTie], 1);
}

TEST_F(ElexOutputsTest, AcLostInFlightIsListedWithItsStatusLevels) {
    EnginesRunning();
    OnGround(false);
    Run(1.0);
    // Both AC buses are failed while the engines run, so the loss does not come from missing
    // generators.
    Malfunction(58, true);
    Malfunction(59, true);
    Run(1.0);
    EXPECT_EQ(Source(kBusAc1), -1);
    EXPECT_EQ(Source(kBusAc2), -1);
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 20), "AC 1+2");
    std::int32_t l0 = 0, l1 = 0, l2 = 0;
    // The three levels are returned through references. They start at 0, so values left unwritten
    // would not match the numbers expected below.
    elex_->GetFaultReporter()->GetLevels(l0, l1, l2);
    EXPECT_EQ(l0, 36);
    EXPECT_EQ(l1, 38);
    EXPECT_EQ(l2, 28);
    // Neither DC bus was failed itself; they are listed because their AC supply is gone.
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 30), "DC 1+2");
    Malfunction(58, false);
    // One bus back is enough to withdraw the combined text, even though the other failure is still
    // active.
    Run(1.0);
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 20), "");
}

TEST_F(ElexOutputsTest, StoppedEngineGeneratorsCountAsFailedInFlightOnly) {
    // No engine has been started, so both generators are stopped, which on the ground is not a
    // failure.
    Run(1.0);
    for (int id = 512; id <= 515; ++id) EXPECT_EQ(Inop(id), "") << id;
    OnGround(false);
    Run(1.0);
    // With both generators out, one combined text is posted under its own number.
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 2), "GEN 1+2");
    EnginesRunning();
    Run(1.0);
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 2), "");
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId), "");
}

TEST_F(ElexOutputsTest, OverloadLatchesTheGeneratorProtectionUntilASystemsReset) {
    EnginesRunning();
    // The protection has to be armed before the overload starts, so the run is longer than the 10
    // s this takes.
    Run(15.0);  // armed after 10 s in tolerance
    ASSERT_EQ(AcPage().generator[1].healthy, 1);
    Malfunction(18, true);  // AC BUS 2 OVERLOAD
    Update();
    // The overload load is checked as a range, above 1000 and at most 1501.2, not as one exact
    // value.
    EXPECT_GT(Bus(kBusAc2).load, 1000.0);
    EXPECT_LE(Bus(kBusAc2).load, 1501.2);
    // The overload has to last before the protection trips; 30 s is long enough for that.
    Run(30.0);
    EXPECT_EQ(AcPage().generator[1].healthy, 0);
    EXPECT_EQ(AcPage().generator[1].load.colour, 'A');
    Malfunction(18, false);
    // Ten minutes without the failure show that time alone does not release the latch.
    Run(600.0);
    EXPECT_EQ(AcPage().generator[1].healthy, 0) << "latched";
    Bytes()[GenericBlock::kSystemsReset] = 1;
    Update();
    Bytes()[GenericBlock::kSystemsReset] = 0;
    // The flag is already cleared here, so this is an ordinary update after the reset, and the
    // generator must be healthy again in it.
    Update();
    EXPECT_EQ(AcPage().generator[1].healthy, 1);
}

TEST_F(ElexOutputsTest, LampTestLightsTheLegendsWhoseBanksAreSupplied) {
    ColdAndDark();
    Switches().bat1 = Switches().bat2 = 1;
    Run(1.0);
    // On batteries: AC STAT INV and AC ESS supply their banks.
    AnnunciatorTest(true);
    Run(0.5);
    EXPECT_EQ(Bytes()[GenericBlock::kLampTestFlag], 1);
    EXPECT_EQ(Supplies().bankStInv, AnnunciatorSupplyArea::kBright);
    EXPECT_EQ(Supplies().bankEss, AnnunciatorSupplyArea::kBright);
    EXPECT_EQ(Supplies().bankSys2, 0);
    // A reference into the block: after the later steps the same name shows the new legends.
    const ElecPanelLights& l = Lights();
    for (std::uint8_t lit : {l.bat1Fault, l.bat1Off, l.galleyFault, l.galleyOff, l.commercialOff, l.idg1Fault,
                             l.idg2Disconnected, l.gen1Fault, l.gen2Off, l.apuGenFault, l.apuGenOff, l.busTieOff,
                             EmerLights().manOnFault, EmerLights().landRecoveryOn})
        EXPECT_EQ(lit, 1);
    // Dark: the legends of the unsupplied AC 2 bank, and the external power
    // available legends, which show the sources.
    for (std::uint8_t dark : {l.acEssFeedFault, l.acEssFeedAltn, l.extAOn, l.extAAvail, l.commercialUpper})
        EXPECT_EQ(dark, 0);

    // Cold and dark: no AC STAT INV, so the lamp test leaves its legends dark.
    ColdAndDark();
    Run(1.0);
    EXPECT_EQ(Supplies().bankStInv, 0);
    for (std::uint8_t dark : {l.busTieOff, l.apuGenOff, l.apuGenFault, EmerLights().manOnFault,
                              EmerLights().landRecoveryOn, l.bat1Fault, l.gen1Off})
        EXPECT_EQ(dark, 0);
}

TEST_F(ElexOutputsTest, BatteryOffLegendsFollowDcEssNotTheBanks) {
    Switches().apuBat = 0;
    Run(1.0);
    // The AC 2 bank must be dead here, otherwise the lit APU BAT OFF legend could get its supply
    // from it.
    ASSERT_EQ(Supplies().bankSys2, 0);
    EXPECT_EQ(Lights().apuBatOff, 1);
    EXPECT_EQ(Lights().bat1Off, 0);
    EXPECT_EQ(Lights().bat1Fault, 0);
    EXPECT_EQ(Lights().gen1Off, 0) << "GEN 1 on";
    EXPECT_EQ(Lights().gen1Fault, 1) << "GEN 1 on and not available, on the supplied ESS bank";
    // Taking out both push-buttons also kills DC ESS, so BAT 1 OFF stays dark although the button
    // is now out.
    Switches().bat1 = Switches().bat2 = 0;
    Run(1.0);
    EXPECT_EQ(Source(kBusDcEss), -1);
    EXPECT_EQ(Lights().bat1Off, 0);
    EXPECT_EQ(Lights().gen1Fault, 0) << "no bank supplied";
}

TEST_F(ElexOutputsTest, LandRecoveryLegendFollowsThePreviousUpdate) {
    ColdAndDark();
    Switches().bat1 = Switches().bat2 = 1;
    Run(1.0);
    EmerSwitches().landRecovery = 1;
    // The page takes over the switch in this same update, while the legend still shows the state
    // of the one before. Legend and page therefore differ for one update.
    Update();
    EXPECT_EQ(EmerLights().landRecoveryOn, 0);
    EXPECT_EQ(AcPage().landRecovery, 1);
    Update();
    EXPECT_EQ(EmerLights().landRecoveryOn, 1);
}

TEST_F(ElexOutputsTest, DebugPageShowsSourcesOnlyWhenSelected) {
    ExternalPowerA();
    // A copy of the debug area is taken before the step, since the page is not selected and a
    // single written byte must show up as a difference.
    const std::vector<unsigned char> before(Bytes() + GenericBlock::kDebugPageArea,
                                            Bytes() + GenericBlock::kDebugPageAreaEnd);
    Update();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Bytes() + GenericBlock::kDebugPageArea));

    // Lines are compared as whole strings, with padding and spelling as displayed, such as "TRU 1
    // VOLT... 25.3" and "BATERY".
    const struct Case {
        int subPage, line;
        const char* text;
    } cases[] = {
        {0, 0, "Z26 ELEC SYS...0"},      {0, 1, "EXT CART AVAIL...T"},  {0, 8, "EXT A POWERING...T"},
        {0, 15, "EXT B POWERING...F"},   {1, 9, "BUS TIE CNTR...CLOSED"}, {1, 13, "AC 1 SRC...EXT A"},
        {2, 1, "TRU 1...CLOSED"},        {2, 2, "TRU 1 VOLT... 25.3"},  {4, 11, "STATIC INV...EXT A"},
        {5, 18, "DC CNFG : NORMAL"},     {6, 14, "HOT BAT BUS 1...BAT 1"}, {7, 13, "BATERY...BAT APU"},
        {8, 13, "AC ESS SRC...EXT A"},   {10, 0, "ENG GEN...RIGHT"},    {10, 8, "IDG CONNECTED...T"},
    };
    for (const Case& c : cases) {
        SelectDebugPage(Z26_Elex::kDebugPageId, c.subPage);
        Update();
        EXPECT_EQ(Line(c.line), c.text) << c.subPage << " " << c.line;
    }
    // No source: "NONE".
    Press(&ElecPanelSwitches::extA);
    SelectDebugPage(Z26_Elex::kDebugPageId, 1);
    Run(0.5);
    EXPECT_EQ(Line(14), "AC 2 SRC...NONE");
}

TEST_F(ElexOutputsTest, FrozenNothingChanges) {
    ExternalPowerA();
    SelectDebugPage(Z26_Elex::kDebugPageId, 1);
    // One update with the page selected, so its lines are already drawn and a later change in them
    // would come from the frozen model.
    Update();
    Bytes()[GenericBlock::kTotalFreeze] = 1;
    EnginesRunning();
    Malfunction(58, true);
    // Taken after the engines and the failure have been set: those writes are part of the
    // snapshot, and only something written by the frozen model can differ.
    const std::vector<unsigned char> before = Snapshot();
    Run(2.0);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(ElexOutputsTest, SystemsResetSetsTheBatteriesBack) {
    ColdAndDark();
    Switches().bat1 = Switches().bat2 = Switches().apuBat = 1;
    // A minute on the batteries moves them away from their starting state, so the reset has
    // something to undo.
    Run(60.0);
    Bytes()[GenericBlock::kSystemsReset] = 1;
    Update();
    // Set back in the update, then stepped once.
    const double volts[3] = {28.1, 28.3, 27.8};
    for (int u = 0; u < 3; ++u) EXPECT_NEAR(elex_->GetBattery(u)->GetVoltage(), volts[u], 0.001) << u;
    // The reset sets the timer to 0 and the rest of the same update takes one step off it.
    EXPECT_EQ(State().battery[0].pushButtonTimer, -kGroupStep);
}

TEST_F(ElexOutputsTest, BadInputsNeverReachTheOutputs) {
    // The model is first brought to normal running, so the bad values meet live state and not a
    // fresh start.
    EnginesRunning();
    ApuRunning();
    Run(1.0);
    for (std::size_t offset : {kOutsideAirTemperature, engines_out::kEngine1N1, kEngine1N2,
                               engines_out::kEngine1N1 + 224, kApuSpeed, flight_control_surfaces::kSlatLeftPosition,
                               flight_control_surfaces::kSlatRightPosition, kGreenHeavyPressure, kCalibratedAirspeed})
        Set<double>(offset, std::nan(""));
    Set<double>(kEngine1N2 + 224, INFINITY);
    OnGround(false);
    Set<std::uint8_t>(kGreenHeavyUsers, 0x80);
    for (std::uint8_t* b : {&Switches().bat1, &Switches().bat2, &Switches().busTie}) *b = 0xFF;
    // Flag bytes can hold more than 0 and 1. 0x7F must count as an active failure, as the check on
    // DC BUS 2 FAIL below shows.
    Bytes()[MalfunctionRecords::ActiveOffset(83)] = 0x7F;
    Run(5.0);
    EXPECT_TRUE(elex_->IsFailureActive(Z26_Elex::kDcBus2Fail));
    EXPECT_EQ(Source(kBusDc2), -1);
    for (int id = 0; id < kBusCount; ++id) {
        EXPECT_TRUE(std::isfinite(Bus(id).voltage)) << id;
        EXPECT_TRUE(std::isfinite(Bus(id).load)) << id;
    }
    for (const ElecGeneratorCell& g : AcPage().generator)
        for (const ElecValueCell* c : {&g.voltage, &g.load, &g.temperature, &g.frequency})
            EXPECT_TRUE(std::isfinite(c->value));
    // A NaN would fail here too, since it is not greater than or equal to anything. With no usable
    // air temperature the IDGs still stay at 15 degrees or above.
    for (const ElecIdgCell& idg : AcPage().idg) EXPECT_GE(idg.temperature.value, 15.0f);
    for (const ElecBatteryCell& b : DcPage().battery) EXPECT_TRUE(std::isfinite(b.voltage) && std::isfinite(b.current));
    for (float v : Lights().batteryVoltage) EXPECT_TRUE(std::isfinite(v));
    // No engine speed: in flight on batteries and the emergency generator.
    EXPECT_TRUE(elex_->IsEmerGenOnLine());
    EXPECT_EQ(Source(kBusAcEss), kSourceEmerGen);

    // Indices outside the tables.
    EXPECT_EQ(elex_->GetBus(kBusCount), nullptr);
    EXPECT_EQ(elex_->GetBus(-1), nullptr);
    EXPECT_EQ(elex_->GetContactor(kContactorCount), 0);
    EXPECT_EQ(elex_->GetGenerator(7), nullptr);
    EXPECT_EQ(elex_->GetTr(-1), nullptr);
}

TEST_F(ElexOutputsTest, ExternalPowerNeedsTheGroundServicesConnectionAndGroundPower) {
    // The starting state: unit A connected, unit B not. Tests that use unit B have to connect it
    // first.
    EXPECT_TRUE(elex_->IsExtPowerAOn());
    EXPECT_FALSE(elex_->IsExtPowerBOn());
    const struct Case {
        bool connected, groundPower, available;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    // Each of the two conditions is taken away once while the other holds, so neither can be
    // enough alone.
    for (const Case& c : cases) {
        elex_->SetExtPowerA(c.connected);
        Bytes()[GenericBlock::kGroundPowerConnected] = c.groundPower;
        Run(0.2);
        EXPECT_EQ(elex_->IsSourceAvailable(Z26_Elex::kExtAUnit), c.available) << c.connected << c.groundPower;
        // No push-button is pressed in this test. The unit stays unselected, so the AVAIL legend
        // can follow the availability directly.
        EXPECT_EQ(Lights().extAAvail, c.available);
    }
}

}  // namespace
