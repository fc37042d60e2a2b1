/*
 * Runs IniFileCheck over the sample files, over texts built in memory and over paths that cannot
 * be read, and looks for the findings it should report. Check reads a file and tells through a
 * flag whether that worked, while CheckText takes the contents directly. The findings also carry
 * replacement values, which ApplyDefaults writes into a block afterwards, so checking has to come
 * first. Findings are matched by part of their text, so a change of wording in the checker shows
 * up here.
 */
#include "IniFileCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "TestSupport.h"

namespace {

using File = IniFileCheck::File;

// Joins the findings one to a line. An empty result means there were none, and the text doubles as
// the message of a failing check.
std::string All(const std::vector<IniFileCheck::Finding>& findings) {
    std::string text;
    for (const auto& f : findings) text += f.text + "\n";
    return text;
}

// Returns the first finding whose text holds the part, or null. The pointer leads into the
// caller's vector, so that vector must outlive it; do not pass a temporary and keep the result.
const IniFileCheck::Finding* FindingOf(const std::vector<IniFileCheck::Finding>& findings, const std::string& part) {
    for (const auto& f : findings)
        if (f.text.find(part) != std::string::npos) return &f;
    return nullptr;
}

TEST(IniFileCheck, TheSampleFilesHaveNothingToReport) {
    const std::string data = testsupport::SourceDir() + "/data/";
    // Starts as false so that the check below proves the flag was set.
    bool readable = false;
    EXPECT_EQ(All(IniFileCheck::Check(data + "Z26.ini", File::kMainIni, &readable)), "");
    EXPECT_TRUE(readable);
    EXPECT_EQ(All(IniFileCheck::Check(data + "Options.ini", File::kOptions, &readable)), "");
}

TEST(IniFileCheck, LinesThatAreNoSectionItemOrCommentArePassedOverByNumber) {
    // Comments, the empty line and the header ending in \r\n are accepted, yet they count: the
    // first bad line is number 6.
    const std::string text =
        "# comment\n; comment\n\n[OPTIONS]\r\nIterationRate = 20\n"
        "this is no item\n[UNCLOSED\n= no key\nKey\x01= value\n[]\n";
    const auto findings = IniFileCheck::CheckText(text, "Options.ini", File::kOptions);
    for (const char* part : {"Options.ini line 6 is neither", "line 7 ", "line 8 ", "line 9 ", "line 10 "})
        EXPECT_NE(FindingOf(findings, part), nullptr) << part << "\n" << All(findings);
    EXPECT_EQ(FindingOf(findings, "line 5 "), nullptr) << All(findings);
    EXPECT_NE(FindingOf(findings, ": Key?= value"), nullptr) << All(findings);  // shown without the control character

    std::string many = "[OPTIONS]\nIterationRate = 20\n";
    // Fifteen bad lines give ten findings of their own and one that counts the other five, so a
    // wrong file cannot flood the list. The valid rate above keeps a missing IterationRate from
    // adding another.
    for (int i = 0; i < 15; ++i) many += "garbage\n";
    const auto lots = IniFileCheck::CheckText(many, "Options.ini", File::kOptions);
    EXPECT_EQ(lots.size(), static_cast<std::size_t>(IniFileCheck::kMaxLinesShown + 1)) << All(lots);
    EXPECT_NE(FindingOf(lots, "5 more lines that are not understood"), nullptr) << All(lots);
}

TEST(IniFileCheck, OptionValuesOfTheWrongKindOrRangeSayWhatIsUsedInstead) {
    // A missing IterationRate is itself a finding, so the cases about other items set it to 20.
    // The rate of 21 digits exceeds 64 bits and must be reported like any other wrong rate.
    struct Case {
        const char* lines;
        const char* finding;  // null: nothing to report
    } cases[] = {
        {"[OPTIONS]\nIterationRate = 60\n", nullptr},
        {"[OPTIONS]\nIterationRate = -20\n", "IterationRate = -20 is not 20, 30, 50 or 60: the simulation runs at 30"},
        {"[OPTIONS]\nIterationRate = 100000000000000000000\n", "is not 20, 30, 50 or 60: the simulation runs at 30"},
        {"[OPTIONS]\nIterationRate = 1e20\n", "IterationRate = 1e20 is not 20, 30, 50 or 60"},
        {"[OPTIONS]\n", "Options.ini [OPTIONS] names no IterationRate: the simulation runs at 30"},
        {"[OPTIONS]\nIterationRate = 20\n[JOY_STICK]\nPITCH_SENS = 7.5\n", "PITCH_SENS = 7.5 is outside 0 to 1: 0.5 is used"},
        {"[OPTIONS]\nIterationRate = 20\n[JOY_STICK]\nROLL_DB = 5\n", "ROLL_DB = 5 is not a decimal number of 2 to 20"},
        {"[OPTIONS]\nIterationRate = 20\n[JOY_STICK]\nAP_BUTTON_1 = 300\n", "AP_BUTTON_1 = 300 is outside 0 to 255"},
        {"[OPTIONS]\nIterationRate = 20\n[JOY_STICK]\nTHRUST_LEVER_L = Q_AXIS\n", "is not one of Z_AXIS, SLDR_1"},
        {"[OPTIONS]\nIterationRate = 20\nENGINE = ROCKET\n", "ENGINE = ROCKET is not one of GENERIC"},
        {"[OPTIONS]\nIterationRate = 20\nGPWS_SINK_RATE = -100.0\n", "is outside -6000 to -2000: -3000 is used"},
        {"[MAIN_OPTIONS]\nAUTO_SAVE = yes\n[OPTIONS]\nIterationRate = 20\n", "AUTO_SAVE = yes is neither true nor false"},
        {"[MAIN_OPTIONS]\nUNITS = stone\n[OPTIONS]\nIterationRate = 20\n", "UNITS = stone is not one of K, L: pounds"},
    };
    for (const Case& c : cases) {
        const auto findings = IniFileCheck::CheckText(c.lines, "Options.ini", File::kOptions);
        // Only a null case demands that nothing at all is reported; the others accept further
        // findings beside the one they name.
        if (!c.finding) {
            EXPECT_TRUE(findings.empty()) << c.lines << All(findings);
            continue;
        }
        EXPECT_NE(FindingOf(findings, c.finding), nullptr) << c.lines << "\n" << All(findings);
    }
}

TEST(IniFileCheck, DefaultsOfUnusableNumbersGoIntoTheBlock) {
    const auto options = IniFileCheck::CheckText(
        "[OPTIONS]\nIterationRate = 20\nGPWS_TOO_LOW_GEAR = 9000.0\n[JOY_STICK]\nPITCH_SENS = 7.5\nYAW_DB = -1.0\n",
        "Options.ini", File::kOptions);
    const auto main = IniFileCheck::CheckText(
        "[OPTIONS]\nIterationRate = 20\nLargeFont = -5\nTapeFont = 12\n[IP_ADDRESS]\nMAIN_SIM = 999.1.1.1\n"
        "[KEYBAORD_SHORT_CUTS]\nGearLvr = 0x1FF\nToeBrake = 0x42\n",
        "Z26.ini", File::kMainIni);
    // Just LargeFont, MAIN_SIM and GearLvr are wrong; TapeFont = 12 and ToeBrake = 0x42 are valid
    // and must add nothing.
    EXPECT_EQ(main.size(), 3u) << All(main);
    EXPECT_NE(FindingOf(main, "LargeFont = -5 is outside 1 to 400: 90 is used"), nullptr) << All(main);
    EXPECT_NE(FindingOf(main, "999.1.1.1 is not an IPv4 address"), nullptr) << All(main);
    EXPECT_NE(FindingOf(main, "GearLvr = 0x1FF is not a key code"), nullptr) << All(main);

    // The block starts as zeros and no file values are loaded into it, so the 0.5, 700.0 and 90
    // below can only come from the findings. Both lists go into the same block, each to its own
    // fields.
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    IniFileCheck::ApplyDefaults(options, block.data());
    IniFileCheck::ApplyDefaults(main, block.data());
    const auto* o = GenericBlock::AreaAt<OptionFieldArea>(static_cast<const void*>(block.data()));
    EXPECT_EQ(o->pitch.sensitivity, 0.5);
    EXPECT_EQ(o->yaw.deadBand, 0.0);
    EXPECT_EQ(o->gpwsTooLowGear, 700.0);
    EXPECT_EQ(GenericBlock::AreaAt<FontSizeArea>(static_cast<const void*>(block.data()))->largeFont, 90);
}

TEST(IniFileCheck, FilesThatCannotBeReadSaySoAndWhatIsUsed) {
    testsupport::TempDir dir;
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The checker has
    // to see that it is not a regular file without getting stuck.
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        File kind;
        // The text names what is used instead, which differs between the main file and the options
        // file.
        const char* finding;
    } cases[] = {
        {dir.File("Z26.ini"), File::kMainIni,
         "Z26.ini cannot be read (No such file or directory): the default folders, files and options are used"},
        {dir.Path(), File::kOptions, "cannot be read (not a regular file): the default options are used"},
        {dir.File("fifo"), File::kOptions, "cannot be read (not a regular file)"},
    };
    for (const Case& c : cases) {
        // Starts as true, so the false below must have been written by Check.
        bool readable = true;
        const auto findings = IniFileCheck::Check(c.path, c.kind, &readable);
        EXPECT_FALSE(readable) << c.path;
        // Stops the test when the count is wrong, because findings[0] is read next.
        ASSERT_EQ(findings.size(), 1u) << All(findings);
        EXPECT_NE(findings[0].text.find(c.finding), std::string::npos) << findings[0].text;
    }
}

}  // namespace
