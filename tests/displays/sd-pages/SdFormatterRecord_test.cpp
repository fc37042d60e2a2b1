// What the SD formatters leave besides the page choice: the key lights and
// their delay, the permanent data, the STATUS views with the fault
// reporter's lists and levels, the C/B list, a page area cleared for a new
// page, and formatters that have nothing to build.
#include <cmath>
#include <cstring>

#include "SdRig.h"
#include "SystemFaultArea.h"

namespace {
// Steps the DMC formatters on their real data block and reads back what they leave in the display
// record and in the light block. Inputs go in as keys, bus signals and fault lists, and a result
// is read after the steps it needs, so the number of steps is part of what is tested.
class SdFormatterTest : public SdRig {};
using namespace sdpage;
}  // namespace

TEST_F(SdFormatterTest, AKeyIsAcknowledgedFiveStepsAfterItsPressAndItsReleaseAtOnce) {
    Phase(1);
    Step();
    Key(DmcSd::kHydPage);
    Step();  // step n
    // The press is seen at step n. Steps n + 1 to n + kKeyDelay - 1 must still report no page, and
    // the step after the loop is the first to acknowledge.
    for (int i = 1; i < DmcSd::kKeyDelay; ++i) {
        Step();
        EXPECT_EQ(Formatter().GetLights().shownPage, -1) << "step n + " << i;
    }
    Step();
    EXPECT_EQ(Formatter().GetLights().shownPage, DmcSd::kHydPage);
    EXPECT_EQ(Formatter().GetLights().litKey, DmcSd::kHydPage);
    Key(-1);
    Step();
    // Compared as 16 bits, so the check holds for -1 whether the field is signed or not.
    EXPECT_EQ(static_cast<std::uint16_t>(Formatter().GetLights().shownPage), 0xFFFF);
    // The panel model carries the first running DMC's block to the panel's area.
    Step();
    const EcamPanelInputs panel = PanelLights();
    EXPECT_EQ(panel.litKey, DmcSd::kHydPage);
    EXPECT_EQ(panel.shownPage, -1);
    EXPECT_EQ(panel.powered, 1);
}

TEST_F(SdFormatterTest, ACallUpLightsItsOwnKeyAndThenAtOnceTheShownPages) {
    Phase(1);
    Step();
    Press(DmcSd::kHydPage);
    ASSERT_EQ(Formatter().GetLights().litKey, 7);
    Set<std::int32_t>(sdinputs::kWarningPage, DmcSd::kHydPage);
    Bytes()[sdinputs::kClrLight] = Bytes()[sdinputs::kWarningShown2] = 1;
    CallUp(DmcSd::kHydPage);
    Step();
    // During the call-up the lit key is the call-up's own light, and the key of the page shown, 7,
    // moves to the flashing slot.
    EXPECT_EQ(Formatter().GetLights().litKey, DmcSd::kWideCallUpLight);
    EXPECT_EQ(Formatter().GetLights().flashKey, 7);
    EXPECT_EQ(Formatter().GetLights().clrLamp, 1);
    EndCallUp();
    Set<std::int32_t>(sdinputs::kWarningPage, DmcSd::kPhaseDefault);
    Step();
    EXPECT_EQ(Code(), kHyd);
    EXPECT_EQ(Formatter().GetLights().litKey, 7) << "the page did not change, its light comes back";
    EXPECT_EQ(Formatter().GetLights().flashKey, DmcSd::kNoLight);
    Press(DmcSd::kAllKey);  // HYD to C/B
    EXPECT_EQ(Formatter().GetLights().litKey, 8);
}

TEST_F(SdFormatterTest, PermanentDataCarryTemperaturesWeightCgAndTime) {
    AdrSignal(46, -31.5);
    // The signal carries kelvin, so 285.15 must come out as 12 degrees Celsius.
    AdrSignal(45, 273.15 + 12.0);  // kelvin on the bus
    auto bus3Signal = [this](int signal, double value, bool valid) {
        bus3_->SetSource(signal, 0, 50);
        bus3_->SetLriPowered(true, 50);
        bus3_->WriteSignal(signal, value, 1, 50, 0, valid);
    };
    bus3Signal(sdinputs::kGrossWeightSignal, -1234.5, true);
    bus3Signal(sdinputs::kCgSignal, 28.4, true);
    Bytes()[sdinputs::kClockValid] = 1;
    Set<std::int32_t>(sdinputs::kClockHours, 14);
    Set<std::int32_t>(sdinputs::kClockMinutes, 7);
    Set<std::int32_t>(sdinputs::kClockSeconds, 59);
    Step(3);
    SdPermanentData p = Sd().permanent;
    EXPECT_FLOAT_EQ(p.sat, -31.5f);
    EXPECT_EQ(p.satStatus, 1);
    EXPECT_NEAR(p.tat, 12.0f, 1e-4);
    EXPECT_EQ(p.tatStatus, 1);
    // The weight is cut to whole tens towards zero: -1234.5 gives -1230, where rounding down would
    // give -1240.
    EXPECT_FLOAT_EQ(p.grossWeight, -1230.0f);
    EXPECT_EQ(p.grossWeightStatus, 1);
    EXPECT_FLOAT_EQ(p.cg, 28.4f);
    EXPECT_EQ(p.cgStatus, 1);
    EXPECT_EQ(int(p.hours), 14);
    EXPECT_EQ(int(p.minutes), 7);
    EXPECT_EQ(int(p.seconds), 59);

    AdrSignal(46, -31.5, false);
    AdrSignal(45, NAN);
    // 1e300 is far beyond the range of a float, yet the stored weight must stay finite.
    bus3Signal(sdinputs::kGrossWeightSignal, 1e300, true);
    bus3Signal(sdinputs::kCgSignal, 28.4, false);
    Bytes()[sdinputs::kClockValid] = 0;
    Step(3);
    p = Sd().permanent;
    EXPECT_EQ(p.satStatus, 6);
    EXPECT_EQ(p.tatStatus, 6);
    EXPECT_TRUE(std::isfinite(p.grossWeight));
    EXPECT_EQ(p.cgStatus, 2);
    EXPECT_FLOAT_EQ(p.cg, 0.0f);
    // Without a valid clock the hours and minutes get 25 and 61, which no real time can have,
    // while the seconds keep their last value.
    EXPECT_EQ(int(p.hours), 25);
    EXPECT_EQ(int(p.minutes), 61);
    EXPECT_EQ(int(p.seconds), 59);
}

TEST_F(SdFormatterTest, StatusAlternatesFiveStepsOfTheListViewWithFiveOfTheStatusView) {
    PostFaults(68);
    faults_->RaiseLevels(4, 29, 6);
    std::uint8_t record[44];
    // A fill pattern that differs from zero shows that the record was really copied and not just
    // left clear.
    std::memset(record, 0xA5, sizeof record);
    faults_->SetStatusRecord(29, record);
    faults_->OrAuralBits(3);
    const char lines[] = "STATUS LINE ONE";
    std::memcpy(Bytes() + sdinputs::kWarningStatusLines, lines, sizeof lines);
    Set<std::int32_t>(sdinputs::kLandingCapability, 3);
    Phase(1);
    Step();
    // The first sample below is the second step of the list view, so four of its five steps
    // remain. Five steps of the status view follow, and the tenth sample opens the next list run.
    Press(DmcSd::kStatusPage);  // two steps of STATUS
    std::vector<int> views;
    for (int i = 0; i < 10; ++i) {
        views.push_back(Get<std::int32_t>(Sd(), kStatusView));
        if (views.back() == 0) {
            const SdStatusListBlock list = Get<SdStatusListBlock>(Sd(), kStatusList);
            EXPECT_EQ(list.lineCount, 68);
            EXPECT_EQ(list.pageSize, 17);
            // 68 lines at 17 to a page make 4 pages, so 3 lie below the first.
            EXPECT_EQ(list.pagesBelow, 3);
            EXPECT_STREQ(reinterpret_cast<const char*>(list.lines[0]), "SYS 0");
        }
        Step();
    }
    // The press gave two steps of the list view already.
    EXPECT_EQ(views, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 0}));
    // The loop ended on the second step of a list run. Four more steps pass its third, fourth and
    // fifth and reach the first step of the status view.
    Step(4);  // into the status view again
    const SdPageData sd = Sd();
    ASSERT_EQ(Get<std::int32_t>(sd, kStatusView), 1);
    EXPECT_EQ(Get<std::int32_t>(sd, kStatusLevels), 1) << "a second indicator of 29 makes the first 1";
    EXPECT_EQ(Get<std::int32_t>(sd, kStatusLevels + 4), 29);
    EXPECT_EQ(Get<std::int32_t>(sd, kStatusLevels + 8), 6);
    EXPECT_EQ(sd.page[kStatusRecord - SdPageData::kPageArea], 0xA5);
    EXPECT_EQ(Get<std::int32_t>(sd, kStatusLanding), 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(sd.page + (kStatusLines - SdPageData::kPageArea)), lines);
    EXPECT_EQ(Get<std::uint32_t>(sd, kStatusAural), 2u) << "bit 0 cleared";
    // Bit 0 is cleared in the fault area of the block too, not just in the page's copy: 3 becomes
    // 2 in both.
    EXPECT_EQ(GetField<std::uint32_t>(block_, system_fault_layout::At(offsetof(SystemFaultArea, faultAuralWord))),
              2u);
    // The list view's count of pages below stays under the status view.
    EXPECT_EQ(Get<std::uint16_t>(sd, kStatusList + offsetof(SdStatusListBlock, pagesBelow)), 3);
}

TEST_F(SdFormatterTest, TheCbPageCarriesTheBreakerListAndANewPageStartsOnAClearArea) {
    faults_->AddMaintenanceText("HYD PUMP Y", "123VU", 7);
    faults_->AddMaintenanceText("FUEL PUMP 2 A LONG NAME THAT IS CUT", "49QA-12345", 9);
    Phase(1);
    Step();
    Press(DmcSd::kCbPage);
    SdPageData sd = Sd();
    ASSERT_EQ(sd.header.page, kCb);
    EXPECT_STREQ(reinterpret_cast<const char*>(sd.page), "HYD PUMP Y");
    // The reference is cut to nine characters, so the last digit of 49QA-12345 is lost and the
    // text still ends properly.
    EXPECT_STREQ(reinterpret_cast<const char*>(sd.page + kCbEntrySize + kCbReference), "49QA-1234");
    EXPECT_EQ(Get<std::int32_t>(sd, kCbEntries + kCbEntrySize + 36), 9);
    // ALL to APU: nothing of the C/B list is left to read as APU fields.
    Press(DmcSd::kAllKey);
    sd = Sd();
    ASSERT_EQ(sd.header.page, kApu);
    for (std::size_t i = 0; i < sizeof sd.page; ++i) ASSERT_EQ(sd.page[i], 0) << i;
}

TEST_F(SdFormatterTest, AnUnpoweredDmcBuildsNothingAndKeepsItsRecord) {
    Phase(1);
    Step();
    const SdPageData before = model_->GetDmc(0).GetOutput().sd;
    ASSERT_EQ(before.header.page, kDoors);
    Bytes()[dmcinputs::kAcStatInv] = 0;  // DMC 1's bus
    // The clock and the key change while the first DMC has no supply. A formatter that still ran
    // would alter the record, and the second DMC reaching FUEL proves that the press did arrive.
    Step(3);
    Press(DmcSd::kFuelPage);
    Bytes()[sdinputs::kClockValid] = 1;
    Step(3);
    const SdPageData after = model_->GetDmc(0).GetOutput().sd;
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(model_->GetDmc(1).GetOutput().sd.header.page, kFuel);
}

TEST(SdFormatter, ATypeWithoutPagesRefreshesOnlyThePermanentDataFaultCountAndLights) {
    std::vector<unsigned char> block(GenericBlock::kSize);
    DisplaySystemData data;
    data.wiring = dmc::kZ28Wiring;
    data.ecamPanel.keyWord = -1;
    DmcSd formatter(0, block.data(), &data);
    SdPageData record{};
    record.header.page = kFuel;
    // The page number, this byte and the 55 below are markers: the first two must survive the
    // pass, the third must be overwritten.
    record.page[10] = 0x5A;
    data.ecamPanel.record[0].litKey = 55;
    // Until a record has been set the pass returns without initialising, so the same formatter can
    // be given its record afterwards.
    formatter.Iterate(0, 0, 1.0 / 60.0);  // without its record: nothing
    EXPECT_FALSE(formatter.IsInitialised());
    formatter.SetDisplayRecord(&record);
    CSystemFaultReporter faults(block.data());
    faults.PostFault("ELEC", 77, 1);
    faults.GetFaultPage(0, nullptr, 0, block.data());
    formatter.Iterate(0, 0, 1.0 / 60.0);
    EXPECT_EQ(record.header.page, kFuel);
    EXPECT_EQ(record.page[10], 0x5A);
    // The block is zero and its clock not valid, so the hour that stands for no time is written:
    // the permanent data are refreshed even without pages.
    EXPECT_EQ(record.permanent.hours, 25);
    // The light block is copied as the formatter holds it, not the slot's old contents.
    EXPECT_EQ(data.ecamPanel.record[0].litKey, formatter.GetLights().litKey);
    EXPECT_NE(data.ecamPanel.record[0].litKey, 55);
    EXPECT_EQ(GetField<std::int32_t>(block.data(), system_fault_layout::At(offsetof(SystemFaultArea, activeFaultCount))),
              1);
}
