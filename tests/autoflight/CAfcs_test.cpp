/*
 * Runs CAfcs on its own against the fixture's data block, with no flight rig behind it. A case
 * writes the fields by byte offset, constructs the object on the same block, calls it, and reads
 * the results back from the block or from a saved file. One half covers what a single Iterate
 * leaves in the outputs without power and under the freeze. The other half takes the FCU targets
 * through SaveSettings to a file and on through ApInterface, which turns them into sync requests.
 */
#include "CAfcs.h"

#include <gtest/gtest.h>

#include "CommaLocale.h"
#include "../Classes/GenericBlockFixture.h"
#include "AfcsFields.h"
#include "ApInterface.h"
#include "BlockField.h"
#include "SettingsFileClass.h"
#include "StartupMessageSlot.h"

namespace {

using namespace GenericBlock;
using namespace afcs_fields;

class CAfcsTest : public GenericBlockTest {
protected:
    double D(std::size_t o) const { return GetField<double>(block_, o); }
    std::uint8_t Byte(std::size_t o) const { return GetField<std::uint8_t>(block_, o); }
};

TEST_F(CAfcsTest, WithoutPowerNothingEngagesAndNoBarIsShown) {
    // The engaged flag, the pitch bar and the shown flag start non-zero, so the zeros checked
    // below show that Iterate cleared them.
    SetField<std::uint8_t>(block_, kAutopilot1Engaged, 1);
    SetField<double>(block_, afcs_fields::kFd1PitchBar, 3.0);
    SetField<std::uint8_t>(block_, afcs_fields::kFd1BarsShown, 1);
    CAfcs afcs(block_);
    afcs.SetAircraftFit(8);
    afcs.Iterate(1.0 / 60.0);
    EXPECT_EQ(Byte(kAutopilot1Engaged), 0);
    EXPECT_EQ(Byte(kAutopilot2Engaged), 0);
    for (std::size_t side = 0; side < 2; ++side) {
        // The two sides' records lie 32 bytes apart: side 1's shown flag is at kFdRecords + 32 +
        // 24 = kFdRecords + 56.
        const std::size_t fd = kFdRecords + 32 * side;
        EXPECT_EQ(Byte(fd + 24), 0);  // bars not shown
        EXPECT_EQ(Byte(fd + 28), 0);  // no yaw bar
    }
    EXPECT_EQ(D(kPitchCommand), 0.0);
    // The constructor fills slot 28, and the text is compared letter for letter, spelling
    // included.
    const StartupMessageSlot* slot = StartupMessageSlot::At(block_, 28);
    EXPECT_STREQ(slot->title, "CAfcs::CAfcs");
    EXPECT_STREQ(slot->text, "Instansiated AFCS Model KT-P-0001-02-7500");
    EXPECT_EQ(afcs.GetAircraftFit(), 8);
    EXPECT_FALSE(afcs.IsNarrowBodyFamily());
    afcs.SetAircraftFit(11);
    EXPECT_TRUE(afcs.IsNarrowBodyFamily());
}

TEST_F(CAfcsTest, FreezeKeepsEveryOutput) {
    CAfcs afcs(block_);
    SetField<std::uint8_t>(block_, kTotalFreeze, 1);
    // Taken after the constructor and the freeze flag have written to the block, so a difference
    // can come from Iterate alone.
    const auto before = Snapshot();
    afcs.Iterate(1.0 / 60.0);
    EXPECT_EQ(before, Snapshot());
}

TEST_F(CAfcsTest, SavesTheFcuTargetsInTheCLocale) {
    SetField<double>(block_, kSpeedTarget, 128.5);
    SetField<double>(block_, kMachTarget, 0.78);
    SetField<double>(block_, kAltitudeTarget, 3048.0);
    SetField<double>(block_, kHeadingTarget, 270.25);
    SetField<double>(block_, kVerticalSpeedTarget, -5.08);
    SetField<double>(block_, kFlightPathAngleTarget, -3.0);
    CAfcs afcs(block_);
    afcs.SaveSettings(nullptr);  // nothing to write to

    testsupport::TempDir dir;
    const std::string path = dir.File("fcu.ktf");
    for (std::uint8_t trackFpa : {0, 1}) {
        SetField<std::uint8_t>(block_, kTrackFpaReference, trackFpa);
        {
            // The decimal sign must stay a point whatever the process locale: 128.5 is saved as
            // 128.500000, not 128,500000.
            CommaLocale comma;
            SettingsFileClass file(path, SettingsFileClass::kWrite);
            ASSERT_TRUE(file.IsOpen());
            afcs.SaveSettings(&file);
            // Closed before the comparison so that buffered text has reached the file.
            ASSERT_TRUE(file.CloseFile());
        }
        // The targets are saved as they stand in the block, with no unit conversion, and both VS
        // and FPA are written in either reference; FPATRK alone differs.
        EXPECT_EQ(testsupport::ReadFile(path),
                  std::string("[FCU_DATA]\nSPD     = 128.500000\nMACH    = 0.780000\nALT     = 3048.000000\n"
                              "HDG     = 270.250000\nVS\t\t= -5.080000\nFPA\t\t= -3.000000\n") +
                      (trackFpa ? "FPATRK\t= TRUE\n" : "FPATRK\t= FALSE\n"));
    }
}

TEST_F(CAfcsTest, TheSavedSectionReadsBackAsFcuRequests) {
    SetField<double>(block_, kSpeedTarget, 250.0);
    SetField<double>(block_, kMachTarget, 0.0);
    SetField<double>(block_, kAltitudeTarget, 120.0);
    SetField<double>(block_, kHeadingTarget, 270.0);
    SetField<double>(block_, kVerticalSpeedTarget, -1000.0);
    SetField<double>(block_, kFlightPathAngleTarget, -3.0);
    CAfcs afcs(block_);
    testsupport::TempDir dir;
    const std::string path = dir.File("fcu.ktf");
    struct Case {
        std::uint8_t trackFpa;
        int verticalEntry;
        float verticalValue;
    };
    // The saved reference decides which vertical entry is requested. V/S comes back unchanged,
    // while an FPA of -3.0 degrees comes back as -30, in tenths of a degree.
    for (const Case& c : {Case{0, FcuSyncBlock::kVerticalSpeed, -1000.0f}, Case{1, FcuSyncBlock::kFpa, -30.0f}}) {
        SetField<std::uint8_t>(block_, kTrackFpaReference, c.trackFpa);
        {
            SettingsFileClass file(path, SettingsFileClass::kWrite);
            afcs.SaveSettings(&file);
            ASSERT_TRUE(file.CloseFile());
        }
        // A new reader for each pass, so a request left from the V/S pass cannot satisfy the FPA
        // pass.
        ApInterface reader(block_);
        ASSERT_TRUE(reader.LoadFcuData(path.c_str()));
        const FcuSyncBlock& sync = reader.GetSyncBlock();
        EXPECT_EQ(sync.entry[FcuSyncBlock::kSpeed].request, 1);
        EXPECT_EQ(sync.entry[FcuSyncBlock::kSpeed].value, 250.0f);
        EXPECT_EQ(sync.entry[FcuSyncBlock::kHeading].value, 270.0f);
        EXPECT_EQ(sync.entry[FcuSyncBlock::kAltitude].value, 120.0f);
        EXPECT_EQ(sync.entry[c.verticalEntry].request, 1);
        EXPECT_EQ(sync.entry[c.verticalEntry].value, c.verticalValue);
    }
    ApInterface none(block_);
    EXPECT_FALSE(none.LoadFcuData((dir.Path() + "/missing.ktf").c_str()));
    EXPECT_FALSE(none.LoadFcuData(nullptr));
    // A file with absurd values asks for nothing.
    testsupport::WriteFile(path, "[FCU_DATA]\nSPD = nan\nMACH = 7\nALT = 1e9\nHDG = -5\nVS = 1e12\nFPA = 0\n");
    ApInterface bad(block_);
    // Loading still succeeds here: the return value tells whether the file could be read, and each
    // value is judged separately through its request.
    ASSERT_TRUE(bad.LoadFcuData(path.c_str()));
    for (const FcuSyncEntry& e : bad.GetSyncBlock().entry) EXPECT_EQ(e.request, 0);
}

}  // namespace
