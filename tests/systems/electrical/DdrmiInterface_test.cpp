// The DDRMI interface on a real block: the heading from bus 1, the pointer
// swings to and from the parked position along the shorter arc, the DME
// texts and the supply.
#include "DdrmiInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "ArincBusArea.h"
#include "DdrmiRecord.h"
#include "KTP0001_02_ArincBus.h"
#include "NavRadioArea.h"
#include "UtilityRig.h"

namespace {
// Works out at about 1851.604 m, not the round 1852, so the 20.0 case is fed as about 37032 m
// instead of 37040 m.
constexpr double kMetresPerNm = 1.0 / 0.0005400722438832728;

class DdrmiTest : public UtilityRig {
public:
    DdrmiTest() : UtilityRig("ddrmi") {}

    // The order matters: the supply is on, the bus has its sources and a valid heading of 0 is on
    // it before the interface is built and initialised on the same block.
    void SetUp() override {
        UtilityRig::SetUp();
        Power(kBusAcStatInv, true);
        bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
        // Slot 0 belongs to unit 4 and slot 2 to unit 6, the same pairs Heading(4, 0, ...) and
        // Heading(6, 2, ...) write. A heading written for another pair would not match a source
        // set here.
        bus_->SetSource(20, 0, 4);
        bus_->SetSource(20, 2, 6);
        bus_->SetLriPowered(true, 4);
        bus_->SetLriPowered(true, 6);
        Heading(4, 0, 0.0);
        ddrmi_ = std::make_unique<DdrmiInterface>(block_);
        ASSERT_TRUE(ddrmi_->Initialise());
    }
    // Both objects were handed block memory, so they go before the base class tears the block
    // down.
    void TearDown() override {
        ddrmi_.reset();
        bus_.reset();
        UtilityRig::TearDown();
    }
    void Heading(int lri, int slot, double degrees, bool valid = true) {
        bus_->WriteValue(20, degrees, ArincBus::kDouble, lri, slot);
        bus_->SetValid(20, slot, lri, valid);
    }
    ReceiverStatusRecord& Vor(int i) { return GenericBlock::AreaAt<NavRadioArea>(block_)->vorStatus[i]; }
    ReceiverStatusRecord& Adf(int i) { return GenericBlock::AreaAt<NavRadioArea>(block_)->adfStatus[i]; }
    ReceiverStatusRecord& Dme(int i) { return GenericBlock::AreaAt<NavRadioArea>(block_)->dmeStatus[i]; }
    // Refers straight into the block, so a kept reference changes with the next step. Only the
    // wide-body record is read here; one test compares the narrow-body one with it.
    const DdrmiRecord& Record() { return *reinterpret_cast<const DdrmiRecord*>(Bytes() + DdrmiRecord::kWideBody); }
    // The texts lie back to back, five bytes each, from the start of the record: text 1 starts at
    // byte 5.
    std::string DmeText(int i) { return Text(DdrmiRecord::kWideBody + 5 * static_cast<std::size_t>(i), 5); }
    void StepModel() override { ddrmi_->Iterate(kGroupStep); }
    void Bearing(ReceiverStatusRecord& r, double degrees, bool valid = true) {
        r.bearing = degrees;
        r.bearingValid = valid;
    }

    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    std::unique_ptr<DdrmiInterface> ddrmi_;
};

// The swing to a valid bearing lasts 0.5 s, which is 7.5 steps of 1/15 s, so step 7 is still short
// of the target and step 8 reaches it.
TEST_F(DdrmiTest, ValidBearingIsReachedAtTheEighthStepFromTheParkedPosition) {
    Heading(4, 0, 30.0);
    // One second is 15 steps; the sixteenth leaves a margin.
    Repeat(16);  // from the angle 0 of construction to parked in 1 s
    EXPECT_FLOAT_EQ(Record().heading, 30.0f);
    EXPECT_EQ(Record().headingFlag, 0);
    EXPECT_FLOAT_EQ(Record().pointer[0], 120.0f) << "parked a quarter turn from the heading";
    Bearing(Vor(0), 160.0);
    for (int i = 1; i <= 7; ++i) {
        Step();
        EXPECT_LT(Record().pointer[0], 160.0f) << i;
        // From 120 to 160 each step adds 40 / 7.5 = 5.33 degrees: 125.33 after the first, 157.33
        // after the seventh.
        EXPECT_NEAR(Record().pointer[0], 120.0 + 40.0 * i * kGroupStep / 0.5, 1e-3) << i;
    }
    Step();
    EXPECT_FLOAT_EQ(Record().pointer[0], 160.0f);
    // Invalid again: back to parked over 1 s.
    Bearing(Vor(0), 160.0, false);
    // The return takes twice as long as the way out: after 7 of its 15 steps the pointer is still
    // off the parked angle, and the 8 below complete the second.
    Repeat(7);
    EXPECT_GT(Record().pointer[0], 120.0f);
    Repeat(8);
    EXPECT_FLOAT_EQ(Record().pointer[0], 120.0f);
    // Above 359.9 counts as invalid.
    Bearing(Vor(0), 359.95);
    Repeat(20);
    EXPECT_FLOAT_EQ(Record().pointer[0], 120.0f);
    // The valid flag is set here, so the number itself has to be refused; a NaN let through would
    // also spoil the pointer angle.
    Bearing(Vor(0), std::nan(""));
    Repeat(20);
    EXPECT_FLOAT_EQ(Record().pointer[0], 120.0f);
}

TEST_F(DdrmiTest, PointersSwingAlongTheShorterArc) {
    const struct Case {
        double heading, bearing;
        // A full swing takes 7.5 steps, so 4 steps cover 8/15. The count starts from the parked
        // angle, heading + 90, although just one step has run since construction. First case: 90 -
        // 53.33 = 36.67.
        double midway;  // after 4 steps: 8/15 of the way
    } cases[] = {
        {0.0, 350.0, 90.0 - 100.0 * 8.0 / 15.0},  // 90 down through 40 to 350
        {300.0, 10.0, 30.0 - 20.0 * 8.0 / 15.0},                // 30 down to 10
        {270.0, 20.0, 360.0 + 20.0 * 8.0 / 15.0},               // 0 up through 10 to 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        ddrmi_ = std::make_unique<DdrmiInterface>(block_);
        Heading(4, 0, c.heading);
        Bearing(Vor(1), 0.0, false);
        Step();
        Bearing(Vor(1), c.bearing);
        double lowest = 360.0, highest = 0.0;
        bool throughTheLongWay = false;
        for (int i = 1; i <= 8; ++i) {
            Step();
            const double p = Record().pointer[1];
            if (i == 4) {
                // The third case is written past the full turn: 360 + 10.67 folds to 10.67, as the
                // pointer has to stay within 0 to below 360.
                EXPECT_NEAR(p, std::fmod(c.midway, 360.0), 1e-3);
            }
            EXPECT_GE(p, 0.0);
            EXPECT_LT(p, 360.0);
            // On the short way from 90 down over 0 to 350 no step falls between 100 and 340; the
            // way up through 220 would. Only the first case uses this result.
            throughTheLongWay = throughTheLongWay || (p > 100.0 && p < 340.0);
            lowest = std::min(lowest, p);
            highest = std::max(highest, p);
        }
        EXPECT_NEAR(Record().pointer[1], c.bearing, 1e-4);
        if (c.bearing == 350.0) {
            // Through 40 and over 0, never through 220.
            EXPECT_LT(lowest, 45.0);
            EXPECT_GT(highest, 340.0);
            EXPECT_FALSE(throughTheLongWay);
        }
        // And back to parked the short way.
        Bearing(Vor(1), c.bearing, false);
        Repeat(15);
        EXPECT_NEAR(Record().pointer[1], std::fmod(c.heading + 90.0, 360.0), 1e-3);
    }
}

TEST_F(DdrmiTest, DmeTextsForTheVorPointersOnly) {
    // Fit 9 binds nothing of its own: the wide-body areas bound at construction stay.
    ddrmi_->SetAircraftFit(9);
    EXPECT_FALSE(ddrmi_->IsNarrowBody());
    // Up to 20.0 the text has one decimal, above that whole miles with the fraction dropped, not
    // rounded: 123.9 gives 123. A huge distance is held at 999, and a NaN shows dashes even with
    // the valid flag set.
    const struct Case {
        double nm;
        bool valid;
        const char* text;
    } cases[] = {{15.2, true, "15.2"}, {20.0, true, "20.0"}, {20.4, true, " 20 "}, {123.9, true, " 123"},
                 {5.0, false, "--.-"}, {std::nan(""), true, "--.-"}, {1.0e300, true, " 999"}};
    for (const Case& c : cases) {
        Dme(0).distance = c.nm * kMetresPerNm;
        // The DME uses the same record type as the VOR and ADF, so its validity travels in
        // bearingValid.
        Dme(0).bearingValid = c.valid;
        Dme(1).distance = c.nm * kMetresPerNm;
        Dme(1).bearingValid = c.valid;
        // The second selector, four bytes after the first, puts pointer 1 on the ADF. Its DME
        // holds the same valid distance as the first, so the dashes can only come from the
        // selector.
        Set<std::int32_t>(DdrmiSelectorArea::kWideBody + 4, DdrmiSelectorArea::kRightAdf);
        Step();
        EXPECT_EQ(DmeText(0), c.text) << c.nm;
        EXPECT_EQ(DmeText(1), "--.-") << "an ADF pointer shows no distance";
    }
    // The lamp test wins over a valid distance: 10.0 would otherwise be shown with its decimal.
    Bytes()[GenericBlock::kLampTestFlag] = 1;
    Dme(0).distance = 10.0 * kMetresPerNm;
    Step();
    EXPECT_EQ(DmeText(0), " 888");
}

TEST_F(DdrmiTest, WithoutAcStatInvTheFlagsShowAndThePointersParkButTheHeadingStays) {
    Heading(4, 0, 45.0);
    Bearing(Vor(0), 200.0);
    Bearing(Adf(1), 10.0);
    Set<std::int32_t>(DdrmiSelectorArea::kWideBody + 4, DdrmiSelectorArea::kRightAdf);
    Repeat(10);
    EXPECT_FLOAT_EQ(Record().pointer[0], 200.0f);
    EXPECT_FLOAT_EQ(Record().pointer[1], 10.0f);
    Power(kBusAcStatInv, false);
    // Written while the supply is off, so it must not get through: the heading stays 45 and the
    // pointers park at 45 + 90 = 135, not at 150.
    Heading(4, 0, 60.0);
    Repeat(20);
    EXPECT_EQ(Record().pointerFlag[0], 1);
    EXPECT_EQ(Record().pointerFlag[1], 1);
    EXPECT_EQ(Record().headingFlag, 1);
    EXPECT_FLOAT_EQ(Record().heading, 45.0f) << "the last powered heading";
    EXPECT_FLOAT_EQ(Record().pointer[0], 135.0f);
    EXPECT_FLOAT_EQ(Record().pointer[1], 135.0f);
    // Both body types' records agree.
    EXPECT_EQ(std::memcmp(Bytes() + DdrmiRecord::kWideBody, Bytes() + DdrmiRecord::kNarrowBody, sizeof(DdrmiRecord)), 0);

    // The third heading source, then an invalid heading: flagged and 0.
    Power(kBusAcStatInv, true);
    // With 7 here the heading comes from unit 6, slot 2, which SetUp connected and powered.
    Set<std::int32_t>(97768, 7);
    Heading(6, 2, 123.0);
    Step();
    EXPECT_FLOAT_EQ(Record().heading, 123.0f);
    // Heading() marks each of these valid, so the value alone must raise the flag. 1.0e300 is
    // finite, so a test for NaN and infinity would not be enough.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1.0e300}) {
        Heading(6, 2, bad);
        Step();
        EXPECT_EQ(Record().headingFlag, 1) << bad;
        EXPECT_EQ(Record().heading, 0.0f) << bad;
    }
}
}  // namespace
