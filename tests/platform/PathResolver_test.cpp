/*
 * Checks the rewriting of Windows-style paths into Linux ones and the search for the file a path
 * means on disk. ToLinuxPath and ExpandProgramPrefix are checked on text alone, against folders
 * that the fixture fixes or that the running program supplies. FindFile, ResolvePath and
 * ResolveProgram are checked against real files, which each test makes in its own TempDir. The
 * expected order is prefix expansion first, then conversion, then the search.
 */
#include "PathResolver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ProcessInfo.h"
#include "TestSupport.h"

using namespace platform;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

class PathResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TMPDIR and the install folder are shared by the whole process, so TearDown has to undo
        // both or later tests would see them.
        setenv("TMPDIR", "/var/tmp/veltrane", 1);
        SetInstallFolder("/opt/veltrane");
    }
    void TearDown() override {
        unsetenv("TMPDIR");
        SetInstallFolder("");
    }
};

// The temp and program prefixes match in upper or lower case, and the rest of the path keeps its
// spelling. A prefix must end at a folder boundary: "C:\Tempest\x" only loses its drive and
// becomes "/Tempest/x". A ".." is carried over, not folded.
TEST_F(PathResolverTest, WindowsFormsBecomeLinuxPaths) {
    struct Case {
        const char* windows;
        const char* linux;
    } cases[] = {
        {"C:\\Temp\\Veltrane_Log.txt", "/var/tmp/veltrane/Veltrane_Log.txt"},
        {"c:\\TEMP", "/var/tmp/veltrane"},
        {"D:\\temp\\a\\b.txt", "/var/tmp/veltrane/a/b.txt"},
        {"C:\\Program Files\\Kestrane\\AddOns\\Terrasyn.exe", "/opt/veltrane/AddOns/Terrasyn.exe"},
        {"C:\\program files (x86)\\Kestrane\\Shared\\JoyHelpFile\\index.htm",
         "/opt/veltrane/Shared/JoyHelpFile/index.htm"},
        {"C:\\Sim\\Logs", "/Sim/Logs"},
        {"C:\\Sim\\..\\Data", "/Sim/../Data"},
        {"C:\\Tempest\\x", "/Tempest/x"},
        {"Dat\\kpxvor.dat", "Dat/kpxvor.dat"},
        {"/usr/share/x.ini", "/usr/share/x.ini"},
        {"Options.ini", "Options.ini"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ToLinuxPath(c.windows), c.linux) << c.windows;
}

TEST_F(PathResolverTest, TempFolderDefaultsToTmp) {
    unsetenv("TMPDIR");
    EXPECT_EQ(TempFolder(), "/tmp");
    EXPECT_EQ(ToLinuxPath("C:\\Temp\\x"), "/tmp/x");
}

TEST(ProgramPrefix, OnlyTheFirstPrefixIsReplaced) {
    EXPECT_EQ(ExpandProgramPrefix("..\\Bitmaps", "C:\\Sim"), "C:\\Sim\\Bitmaps");
    EXPECT_EQ(ExpandProgramPrefix("..\\..\\Data", "C:\\Sim"), "C:\\Sim\\..\\Data");
    // Only a leading "..\" with a backslash counts, so one further inside, or a leading "../",
    // passes unchanged.
    EXPECT_EQ(ExpandProgramPrefix("Bitmaps\\..\\x", "C:\\Sim"), "Bitmaps\\..\\x");
    EXPECT_EQ(ExpandProgramPrefix("../x", "C:\\Sim"), "../x");
}

TEST(ProgramPrefix, ResolvesFromTheRunningProgramsFolder) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(ToLinuxPath(ExpandProgramPrefix("..\\Bitmaps\\a.bmp")), folder + "/Bitmaps/a.bmp");
    // A further "..\" climbs from the program's folder.
    const std::string climbed = ToLinuxPath(ExpandProgramPrefix("..\\..\\Data"));
    EXPECT_EQ(climbed, folder + "/../Data");
    // weakly_canonical folds the ".." and accepts a Data folder that does not exist.
    EXPECT_EQ(std::filesystem::weakly_canonical(climbed),
              std::filesystem::weakly_canonical(folder).parent_path() / "Data");
}

TEST(FindFile, MatchesNamesIgnoringCaseFolderByFolder) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("Dat"));
    WriteFile(dir.File("Dat/KPXVOR.DAT"), "x");

    EXPECT_EQ(FindFile(dir.File("Dat/KPXVOR.DAT")), dir.File("Dat/KPXVOR.DAT"));
    // The folder part is matched ignoring case too: "dat" finds "Dat" before the file name is
    // looked up in it.
    EXPECT_EQ(FindFile(dir.File("dat/kpxvor.dat")), dir.File("Dat/KPXVOR.DAT"));
    EXPECT_EQ(ResolvePath(dir.Path() + "\\DAT\\KpxVor.dat"), dir.File("Dat/KPXVOR.DAT"));
    // A new file keeps its name, in the folder found.
    EXPECT_EQ(FindFile(dir.File("DAT/new.txt")), dir.File("Dat/new.txt"));
    // With no matching folder the path comes back as given, not empty.
    EXPECT_EQ(FindFile(dir.File("nowhere/x/y")), dir.File("nowhere/x/y"));
}

TEST(FindFile, TheExactNameWinsAndTheChoiceIsStable) {
    TempDir dir;
    WriteFile(dir.File("a.txt"), "lower");
    WriteFile(dir.File("A.TXT"), "upper");
    WriteFile(dir.File("A.txt"), "mixed");
    EXPECT_EQ(FindFile(dir.File("a.txt")), dir.File("a.txt"));
    // No exact match exists here. In byte order capitals sort before small letters, so "A.TXT"
    // comes before "A.txt" and "a.txt", whatever order the folder lists them in.
    EXPECT_EQ(FindFile(dir.File("a.Txt")), dir.File("A.TXT"));  // the smallest of the matches
}

TEST(ResolveProgram, FindsAProgramWithoutItsExeEnding) {
    TempDir dir;
    WriteFile(dir.File("Terrasyn"), "#!/bin/sh\n");
    EXPECT_EQ(ResolveProgram(dir.Path() + "\\Terrasyn.exe"), dir.File("Terrasyn"));
    WriteFile(dir.File("Tool.exe"), "");
    EXPECT_EQ(ResolveProgram(dir.Path() + "\\tool.EXE"), dir.File("Tool.exe"));
}

TEST(ResolveProgram, FindsProgramsOfAnExecutableFolderInTheProgramFolderAndNamesMissingOnesTheLinuxWay) {
    TempDir dir;
    WriteFile(dir.File("Routelane"), "#!/bin/sh\n");
    struct Case {
        std::string given, expected;
    } cases[] = {
        // ProgramPath "..\\" gives the program folder and a backslash.
        {dir.Path() + "\\\\Executable\\Routelane.exe", dir.File("Routelane")},
        {dir.Path() + "\\executable\\routelane.EXE", dir.File("Routelane")},
        {dir.Path() + "\\Joymux", dir.File("Joymux")},
        {dir.Path() + "\\Executable\\Bannerly.exe", dir.File("Bannerly")},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveProgram(c.given), c.expected) << c.given;
    // An Executable folder that exists is kept.
    std::filesystem::create_directories(dir.File("Executable"));
    // Routelane now exists in both folders, so the result shows which one is preferred.
    WriteFile(dir.File("Executable/Routelane"), "#!/bin/sh\n");
    EXPECT_EQ(ResolveProgram(dir.Path() + "\\Executable\\Routelane.exe"), dir.File("Executable/Routelane"));
}

}  // namespace
