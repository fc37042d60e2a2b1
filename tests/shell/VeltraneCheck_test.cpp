// veltrane-check run as a program in small installations: what it finds, its
// exit status, and that it leaves the running program's report and block alone.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "KT_P_0001_02_Shm.h"
#include "MainIniFields.h"
#include "ShellFixture.h"

namespace {

struct Result {
    int status = -1;
    std::string output;
};

// Runs the check in the folder, with the test's block namespace.
Result RunCheck(const std::string& folder) {
    Result r;
    const std::string command = "cd '" + folder + "' && '" VELTRANE_CHECK "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class VeltraneCheckTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteInstallation();
        std::filesystem::create_directories(dir_.File("Help"));
        testsupport::WriteFile(dir_.File("Help/Veltrane_Help.html"), "<html></html>\n");
        if (!std::filesystem::exists(dir_.File("Dat/KtRnwy.Dat"))) GTEST_SKIP() << "no navigation database built";
    }
    void Truncate(const std::string& file, std::size_t bytes) {
        const std::string text = testsupport::ReadFile(dir_.File(file));
        testsupport::WriteFile(dir_.File(file), text.substr(0, text.size() - bytes));
    }
};

}  // namespace

TEST_F(VeltraneCheckTest, AGoodInstallationPassesAndTheCountsAreShown) {
    const Result r = RunCheck(dir_.Path());
    EXPECT_EQ(r.status, 0) << r.output;
    for (const char* part : {"Installation OK", "Main picture SmallMainPicture.bmp: decodes whole",
                             "Runways (Dat\\KtRnwy.Dat): 4566 records", "Airports (Dat\\KPXAPT.dat): 1638 records",
                             "FixData (Dat\\FixesList.dat): 10449 records", "Start position: EGCC 23R",
                             "note: SID (Dat\\KPXSID.DAT): not loaded by this build"})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
}

TEST_F(VeltraneCheckTest, TheSampleInstallationPassesWithTheHelpPageItsIniNames) {
    const std::string folder = dir_.File("sample");
    std::filesystem::copy(VELTRANE_SAMPLE, folder, std::filesystem::copy_options::recursive);
    UseSampleNavData(folder);
    const Result r = RunCheck(folder);
    EXPECT_EQ(r.status, 0) << r.output;
    // The page says what each button and state of the window is.
    const std::string help = testsupport::ReadFile(folder + "/Help/Veltrane_Help.html");
    for (const char* word : {"START", "RUN", "PAUSE", "Sys Reset", "Malfs", "JOY STICK", "Auto T/O", "Airport IP",
                             "Weights", "Repositions", "Options", "Quick Start", "Ground", "Routes", "Weather", "Help",
                             "Map", "V Profile", "Load", "Save", "Spd Up", "INITIALISE", "RUNNING", "CRASHED",
                             "POS FRZ", "RESETTING", "FAILED APP", "Arrow keys"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST_F(VeltraneCheckTest, EachUnusableInputIsFoundAndTheStatusIsNonZero) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* problem;
    } cases[] = {
        {"no Z26.ini", [this] { unlink(dir_.File("Z26.ini").c_str()); }, "PROBLEM: Z26.ini cannot be read"},
        {"no Options.ini", [this] { unlink(dir_.File("Options.ini").c_str()); }, "PROBLEM: Options.ini cannot be read"},
        {"garbage in Options.ini",
         [this] { testsupport::WriteFile(dir_.File("Options.ini"), "[OPTIONS]\nIterationRate = 20\n\x01\x02\x03\n"); },
         "PROBLEM: Options.ini line 3 is neither"},
        {"IterationRate -20", [this] { SetIniValue("Options.ini", "IterationRate", "-20"); },
         "IterationRate = -20 is not 20, 30, 50 or 60"},
        {"IterationRate 10^20", [this] { SetIniValue("Options.ini", "IterationRate", "100000000000000000000"); },
         "IterationRate = 100000000000000000000 is not 20, 30, 50 or 60"},
        {"a font size out of range", [this] { SetIniValue("Z26.ini", "LargeFont", "9000"); },
         "LargeFont = 9000 is outside 1 to 400"},
        {"a missing main picture", [this] { unlink(dir_.File("SmallMainPicture.bmp").c_str()); },
         "Main Picture File name not found in ini file"},
        {"a cut main picture", [this] { Truncate("SmallMainPicture.bmp", 1); },
         "PROBLEM: the main picture SmallMainPicture.bmp does not decode whole: the file is cut short: 9269 of the 9270"},
        {"no runway table", [this] { unlink(dir_.File("Dat/KtRnwy.Dat").c_str()); },
         "PROBLEM: Runways (Dat\\KtRnwy.Dat): 0 data lines; cannot be read: No such file or directory"},
        {"an empty fix table", [this] { testsupport::WriteFile(dir_.File("Dat/FixesList.dat"), "title\n"); },
         "PROBLEM: FixData (Dat\\FixesList.dat): 0 records; holds no data"},
        {"a cut airway table", [this] { Truncate("Dat/Kpxawy.dat", 7); }, "PROBLEM: Airways (Dat\\Kpxawy.dat): "},
        {"an unknown start runway", [this] { SetIniValue("Z26.ini", "Runway", "41"); },
         "PROBLEM: Z26.ini [START_POSITION] Runway = 41 of EGCC is not in the navigation database"},
        {"no help file", [this] { unlink(dir_.File("Help/Veltrane_Help.html").c_str()); },
         "PROBLEM: the help file Help\\Veltrane_Help.html does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstallation();
        std::filesystem::create_directories(dir_.File("Help"));
        testsupport::WriteFile(dir_.File("Help/Veltrane_Help.html"), "<html></html>\n");
        c.spoil();
        const Result r = RunCheck(dir_.Path());
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(c.problem), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("Installation has "), std::string::npos) << r.output;
    }
}

TEST_F(VeltraneCheckTest, LeavesTheRunningProgramsReportAndBlockAlone) {
    testsupport::WriteFile(dir_.File("Log/KT-P-0001-03.txt"), "the running program's report\n");
    // The block of a running program, with a path of its own.
    KT_P_0001_02_Shm live;
    ASSERT_TRUE(live.IsValid());
    char* slots = static_cast<char*>(live.GetView()) + PathSlotArea::kOffset;
    std::snprintf(slots + offsetof(PathSlotArea, runways), PathSlotArea::kSlot, "%s", "elsewhere\\KtRnwy.Dat");
    const Result r = RunCheck(dir_.Path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(testsupport::ReadFile(dir_.File("Log/KT-P-0001-03.txt")), "the running program's report\n");
    EXPECT_NE(r.output.find("Configuration report: Log/KT-P-0001-03.check.txt"), std::string::npos) << r.output;
    EXPECT_NE(testsupport::ReadFile(dir_.File("Log/KT-P-0001-03.check.txt")).find("Configuration Control"),
              std::string::npos);
    EXPECT_STREQ(slots + offsetof(PathSlotArea, runways), "elsewhere\\KtRnwy.Dat");
}
