// veltrane-check run as a program in small installations: what it finds, its
// exit status, and that it leaves the running program's report and block alone.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "KT_P_0001_02_Shm.h"
#include "MainIniFields.h"
#include "Picture.h"
#include "ShellFixture.h"

namespace {

// Runs the check program as a child process in a throwaway installation and judges it by its exit
// status and its printed text. SetUp builds a good installation, and the table-driven tests hand
// lists of cases to ExpectEachFound, which rebuilds the installation, spoils one thing, runs
// RunCheck and compares file digests from before and after. The helpers that cut, replace or
// scramble a file take names relative to the test's folder. Expected texts hold line numbers and
// record counts of the sample data, so a change in that data has to be followed here.
struct Result {
    // The -1 stands for a check that could not be started or whose shell did not exit normally. It
    // equals neither the 0 nor the 1 the tests expect, so such a run fails them.
    int status = -1;
    std::string output;
};

// Runs the check (the built one unless named) in the folder, with the test's block namespace.
Result RunCheck(const std::string& folder, const std::string& check = VELTRANE_CHECK) {
    Result r;
    // The single quotes keep a path with spaces in one piece, so neither path may hold a single
    // quote itself. With && the check does not run when the folder cannot be entered. The 2>&1
    // belongs to the check alone and puts its error text into the same output.
    const std::string command = "cd '" + folder + "' && '" + check + "' 2>&1";
    // The shell that popen starts does the cd, so the working folder of the test program itself
    // stays where it is.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
    // Reached only after the output has been read to its end. Waiting earlier could hang, as a
    // check with more output than the pipe holds would block on writing while this side waited for
    // it to finish.
    const int status = pclose(pipe);
    // pclose gives a wait status and not the exit code: on Linux an exit with 1 arrives as 256,
    // from which WEXITSTATUS takes the 1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Fixture whose helpers damage the installation under dir_. The lambdas of the case tables call
// them through the captured this, so they act on whatever installation is in place when the case
// is run, not when the table is built.
class VeltraneCheckTest : public ShellTest {
protected:
    // Every file of the installation but the log folder, with a digest of its text.
    std::map<std::string, std::size_t> Snapshot() const {
        // Keyed by the full path. std::hash need only give equal values within one run of a
        // program, which is enough here because the two snapshots compared are taken by the same
        // process.
        std::map<std::string, std::size_t> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.Path())) {
            const std::string path = e.path().string();
            // (The check's own report goes beside Z26.ini when that names no log folder.)
            if (path.find("/Log/") == std::string::npos && path.find(".check.txt") == std::string::npos &&
                e.is_regular_file())
                files[path] = std::hash<std::string>()(testsupport::ReadFile(path));
        }
        return files;
    }
    // An empty result means that nothing changed. With a=1, b=2 before and b=3, c=4 after, it
    // gives "b c a (gone) ": changed and new files first, then those that have gone.
    static std::string Changed(const std::map<std::string, std::size_t>& before,
                               const std::map<std::string, std::size_t>& after) {
        std::string names;
        for (const auto& [path, digest] : after)
            if (!before.count(path) || before.at(path) != digest) names += path + " ";
        // The loop above walks the later snapshot only and cannot see a deleted file, so the
        // earlier one is walked as well.
        for (const auto& entry : before)
            if (!after.count(entry.first)) names += entry.first + " (gone) ";
        return names;
    }
    // What the installation holds beside the program's own files: the help
    // page, Routelane's ini file, Trafficore's recorded traffic where it is
    // installed and Transponder's datum offsets.
    void WriteCompanionFiles() {
        // copy_file and WriteFile are given targets inside this folder and AddOns, and copy_file
        // creates no parent folders, so the folders are made first. create_directories accepts one
        // that already exists.
        std::filesystem::create_directories(dir_.File("Help"));
        testsupport::WriteFile(dir_.File("Help/Veltrane_Help.html"), "<html></html>\n");
        // Without overwrite_existing, copy_file throws when its target exists. This method runs in
        // SetUp and again before each case of a table, so the copies have to tolerate files of an
        // earlier call and replace any that a case has spoilt.
        std::filesystem::copy_file(testsupport::SourceDir() + "/data/VentaroDisplay.ini", dir_.File("VentaroDisplay.ini"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy(std::string(VELTRANE_SAMPLE) + "/Sounds", dir_.File("Sounds"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(dir_.File("AddOns"));
        std::filesystem::copy_file(TRAFFIC_LOG, dir_.File(kTraffic), std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(std::string(VELTRANE_SAMPLE) + "/Offsets.Dat", dir_.File("Offsets.Dat"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The file in place of its name, or a folder.
    void Empty(const std::string& file) { testsupport::WriteFile(dir_.File(file), ""); }
    void Folder(const std::string& file) {
        // The file has to go first, because create_directory cannot put a folder where a file of
        // that name stands. A name with nothing behind it is no error for remove.
        std::filesystem::remove(dir_.File(file));
        std::filesystem::create_directory(dir_.File(file));
    }
    void SetUp() override {
        // The order matters: the base class is set up before files are written under dir_, and the
        // companion files are added to an installation that is already there.
        ShellTest::SetUp();
        WriteInstallation();
        WriteCompanionFiles();
        // The runway table stands for the whole navigation database. Without it each test would
        // fail for want of data, so a skip here keeps the test body from running at all.
        if (!std::filesystem::exists(dir_.File("Dat/KtRnwy.Dat"))) GTEST_SKIP() << "no navigation database built";
    }
    void Truncate(const std::string& file, std::size_t bytes) {
        const std::string text = testsupport::ReadFile(dir_.File(file));
        // Cuts from the end: 1 byte off the 9270 of the main picture leaves the 9269 that its case
        // expects in the message. The count must not exceed the file's size, since the unsigned
        // difference would wrap to a huge length and substr would then return the whole text,
        // leaving the file uncut.
        testsupport::WriteFile(dir_.File(file), text.substr(0, text.size() - bytes));
    }
    // The first "from" of the file replaced by "to".
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = testsupport::ReadFile(dir_.File(file));
        const std::size_t at = text.find(from);
        // Catches a case whose text is no longer in the sample data and which would otherwise
        // spoil nothing. The assertion leaves only this method: the file stays as it was, the
        // failure is recorded and the calling case goes on.
        ASSERT_NE(at, std::string::npos) << from << " in " << file;
        // The search text must match the file's spacing exactly, tabs included. Texts that occur
        // more than once are given with enough of their line, or with the line end before it, to
        // make the first match the intended one.
        testsupport::WriteFile(dir_.File(file), text.replace(at, from.size(), to));
    }
    // The sample's first company route in the route folder, spoilt by a replacement.
    void SpoilRoute(const std::string& from, const std::string& to) {
        std::filesystem::create_directories(dir_.File("routes"));
        // The route is copied afresh from the sample before it is changed, so the damage is only
        // that of the present call. It keeps its name because the expected messages quote it.
        std::filesystem::copy_file(std::string(VELTRANE_SAMPLE) + "/routes/" + kRoute, dir_.File("routes/") + kRoute,
                                   std::filesystem::copy_options::overwrite_existing);
        // Replacing a text by itself leaves the route whole. The scrambled-route case uses this
        // just to put the file in place before it calls Scramble on it.
        Replace("routes/" + std::string(kRoute), from, to);
    }
    // A tenth of the file's bytes (not its line ends) overwritten at random.
    void Scramble(const std::string& file) {
        std::string text = testsupport::ReadFile(dir_.File(file));
        // A fixed seed damages the same bytes on each run, so a failing case can be repeated.
        unsigned seed = 12345;
        for (char& c : text) {
            // The generator steps for line ends too, so the choice for a byte depends only on its
            // place in the file. Unsigned arithmetic wraps by definition, which the generator
            // relies on.
            seed = seed * 1103515245u + 12345u;
            // The choice uses the upper bits, as the low bits of such a generator repeat after few
            // steps. The first step from 12345 gives 3554416254; shifted right by 16 that is
            // 54236, whose remainder by 10 is 6, so the first byte is kept. Existing line ends
            // stay, but a random byte may itself be a line end, so lines can be added but not
            // joined.
            if (c != '\n' && (seed >> 16) % 10 == 0) c = static_cast<char>((seed >> 8) & 0xFF);
        }
        testsupport::WriteFile(dir_.File(file), text);
    }
    // Used both as a file name in the sample's route folder and inside the expected messages,
    // which spell it out as literal text, so the two have to be changed together.
    static constexpr const char* kRoute = "EGLL_EHAM_CLN1.Flp";
    // Path below the test's folder. The check's messages give the same file its installed Windows
    // path, so the expected texts differ from this name.
    static constexpr const char* kTraffic = "AddOns/TrafficLog.dat";

    // One row of a table: a label, the damage to do and the text that must appear. ExpectEachFound
    // runs the rows one after another, each on an installation of its own, so their order does not
    // matter.
    struct Case {
        // Shown with a failure, since the rows share the same assertion lines and could not be
        // told apart otherwise.
        const char* what;
        // Runs after the good files have been written and before the first snapshot is taken.
        std::function<void()> spoil;
        // Searched for as a part of the output, so a row can stop before wording that varies, such
        // as the system's reason after an opening bracket, or begin in the middle of a message.
        const char* problem;
    };
    void ExpectEachFound(const std::vector<Case>& cases);
};

}  // namespace

// The counts are those of the undamaged tables, and the rows that lose one line expect one less:
// 4566 runways here and 4565 there, 1638 airports and 1637, 341 VORs and 340. New navigation data
// changes both sets of numbers.
TEST_F(VeltraneCheckTest, AGoodInstallationPassesAndTheCountsAreShown) {
    const Result r = RunCheck(dir_.Path());
    EXPECT_EQ(r.status, 0) << r.output;
    // Each part is looked for in the whole output, so the order of the messages is not tested. A
    // miss reports the part and the full output, and the loop goes on to the next.
    for (const char* part : {"Installation OK", "Main picture SmallMainPicture.bmp: decodes whole",
                             "Runways (Dat\\KtRnwy.Dat): 4566 records", "Airports (Dat\\KPXAPT.dat): 1638 records",
                             "FixData (Dat\\FixesList.dat): 10449 records", "Start position: EGCC 23R",
                             "VorData (Dat\\Kpxvor.dat): 341 records", "NdbData (Dat\\Kpxndb.dat): 617 records",
                             "SID (Dat\\KPXSID.DAT): 9 records", "STAR (Dat\\KPXSTAR.DAT): 5 records",
                             "MAPP (Dat\\Mapp.dat): 3 records", "Airways (Dat\\Kpxawy.dat): 9401 records",
                             "AirwaysIntercept (Dat\\awyintercept.dat): 32306 records", "Joystick file Joystick.ini: read",
                             "Routelane: Using the ini file  -->VentaroDisplay.ini",
                             "Traffic file C:\\Program Files\\Kestrane\\AddOns\\TrafficLog.dat: 60 data sets, 9600 "
                             "aircraft lines",
                             "Offsets.Dat: 1639 airports", "Cockpit pictures CockpitBitmapsSmall: loaded",
                             "Sound files Sounds: 33 loaded"})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
}

TEST_F(VeltraneCheckTest, TheSampleInstallationPassesWithTheHelpPageItsIniNames) {
    const std::string folder = dir_.File("sample");
    // The sample is copied because the check writes a report of its own into the installation it
    // runs in, which would otherwise land in the source folder.
    std::filesystem::copy(VELTRANE_SAMPLE, folder, std::filesystem::copy_options::recursive);
    UseSampleNavData(folder);
    const Result r = RunCheck(folder);
    EXPECT_EQ(r.status, 0) << r.output;
    // The page says what each button and state of the window is.
    const std::string help = testsupport::ReadFile(folder + "/Help/Veltrane_Help.html");
    // Compares the page's raw text, so a word that markup splits in two would not be found. The
    // comparison also minds upper and lower case: RUN alone would be met by RUNNING, but Run would
    // not.
    for (const char* word : {"START", "RUN", "PAUSE", "Sys Reset", "Malfs", "JOY STICK", "Auto T/O", "Airport IP",
                             "Weights", "Repositions", "Options", "Quick Start", "Ground", "Routes", "Weather", "Help",
                             "Map", "V Profile", "Load", "Save", "Spd Up", "INITIALISE", "RUNNING", "CRASHED",
                             "POS FRZ", "RESETTING", "FAILED APP", "Arrow keys"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

// Each case spoils a fresh installation: the check names the problem, exits
// 1 and changes no file.
void VeltraneCheckTest::ExpectEachFound(const std::vector<Case>& cases) {
    // The expectations in the loop do not stop it, so one run reports each failing row and not
    // just the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous row did to the installation. Without it a later row could find
        // its exit status of 1 caused by older damage.
        FreshInstallation();
        WriteCompanionFiles();
        c.spoil();
        // Taken after the damage is done, so that only changes made by the check itself can show
        // up as differences.
        const auto before = Snapshot();
        const Result r = RunCheck(dir_.Path());
        EXPECT_EQ(Changed(before, Snapshot()), "") << "the check changed files of the installation";
        // Exactly 1 is asked for and not merely a non-zero status: a shell that cannot find the
        // program returns 127, for example, and that must not pass as a problem found.
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(c.problem), std::string::npos) << r.output;
        // The closing line of a run with problems; a good installation ends with "Installation OK"
        // instead. It shows that the check went on to its summary after naming the problem.
        EXPECT_NE(r.output.find("Installation has "), std::string::npos) << r.output;
    }
}

TEST_F(VeltraneCheckTest, EachUnusableInputIsFoundAndTheStatusIsNonZero) {
    ExpectEachFound({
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
        // Where the situations are saved, and where the flight management finds its navaids.
        {"a log folder of 5,000 characters", [this] { SetIniValue("Z26.ini", "LogFilePath", std::string(5000, 'L')); },
         "is 5000 characters long: its first 255 are used\nPROBLEM: Z26.ini LogFilePath: the log folder LLLLLLLLLL"
         "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL... is 255 characters long: a situation's path holds 255: "
         "LastFlight.ktf is not saved at the close, nor any situation by Save"},
        {"a log folder that is not there", [this] { SetIniValue("Z26.ini", "LogFilePath", "Gone"); },
         "PROBLEM: Z26.ini LogFilePath: the log folder Gone cannot be written (No such file or directory): "
         "LastFlight.ktf is not saved at the close"},
        {"a NavData folder that is not there", [this] { SetIniValue("Z26.ini", "NavData", "Missing"); },
         "PROBLEM: Z26.ini NavData: the NavData folder Missing cannot give kpxvor.dat (No such file or directory), "
         "kpxndb.dat (No such file or directory): the flight management finds no VOR or NDB"},
        {"a NavData folder of 5,000 characters", [this] { SetIniValue("Z26.ini", "NavData", std::string(5000, 'D')); },
         "[DIRECTORY_PATHS] NavData = DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD... is 5000 "
         "characters long: its first 255 are used"},
    });
}

// Replacing a value in a point table costs one record, while an inserted line of garbage takes the
// number of the line it pushes down and costs none. In the procedure tables a record is not a
// line: one unread SID line still leaves all 9 records. Lines that merely look damaged are still
// taken as read, yet they count as a problem and give status 1. The run-together row drops a line
// end and so makes one line of more than twenty fields.
TEST_F(VeltraneCheckTest, EachUnusableNavigationTableIsFound) {
    ExpectEachFound({
        // Each table as its reader reads it: cut, a bad number, a bad line in the middle.
        {"a VOR line with a bad longitude", [this] { Replace("Dat/Kpxvor.dat", "ADN 57.310556 -2.", "ADN 57.310556 -n."); },
         "PROBLEM: VorData (Dat\\Kpxvor.dat): 340 records, 1 lines not read, the first at line 7; has lines that "
         "cannot be read: the latitude or the longitude is not a number of degrees within its limits"},
        {"a VOR line of garbage in the middle", [this] { Replace("Dat/Kpxvor.dat", "\nADN ", "\n\x01\x02\nADN "); },
         "the first at line 7; has lines that cannot be read: fewer than four fields"},
        {"a cut VOR table", [this] { Truncate("Dat/Kpxvor.dat", 9); }, "PROBLEM: VorData (Dat\\Kpxvor.dat): "},
        {"an NDB latitude of 99", [this] { Replace("Dat/Kpxndb.dat", " 5", " 99"); },
         "PROBLEM: NdbData (Dat\\Kpxndb.dat): 616 records, 1 lines not read, the first at line "},
        {"a cut NDB table", [this] { Truncate("Dat/Kpxndb.dat", 9); }, "PROBLEM: NdbData (Dat\\Kpxndb.dat): "},
        {"a runway latitude north in the middle",
         [this] { Replace("Dat/KtRnwy.Dat", "210.94,43.30975142,", "210.94,north,"); },
         "PROBLEM: Runways (Dat\\KtRnwy.Dat): 4565 records, 1 lines not read, the first at line 5; has lines that "
         "cannot be read: the latitude or the longitude is not a number of degrees within its limits"},
        {"a runway line of garbage in the middle", [this] { Replace("Dat/KtRnwy.Dat", "\nEGVP,08,", "\n\x01\x02\nEGVP,08,"); },
         "the first at line 6; has lines that cannot be read: fewer than ten fields"},
        {"a cut runway table", [this] { Truncate("Dat/KtRnwy.Dat", 5); }, "PROBLEM: Runways (Dat\\KtRnwy.Dat): "},
        {"an airport longitude of 200", [this] { Replace("Dat/KPXAPT.dat", "LECO|43.302264|-8.377086", "LECO|43.302264|200"); },
         "PROBLEM: Airports (Dat\\KPXAPT.dat): 1637 records, 1 lines not read, the first at line 5; has lines that "
         "cannot be read: the latitude or the longitude is not a number of degrees within its limits"},
        {"an airport line of garbage in the middle", [this] { Replace("Dat/KPXAPT.dat", "\nEGVP|", "\n\x01\x02\nEGVP|"); },
         "the first at line 6; has lines that cannot be read: not the six fields"},
        {"a cut airport table", [this] { Truncate("Dat/KPXAPT.dat", 5); }, "PROBLEM: Airports (Dat\\KPXAPT.dat): "},
        {"a fix latitude nan", [this] { Replace("Dat/FixesList.dat", "SOGRA|60.753889", "SOGRA|nan"); },
         "PROBLEM: FixData (Dat\\FixesList.dat): 10448 records, 1 lines not read, the first at line 3; has lines that "
         "cannot be read: the latitude or the longitude is not a number of degrees within its limits"},
        {"a fix line of garbage in the middle", [this] { Replace("Dat/FixesList.dat", "\nAKIVO|", "\n\x01\x02\nAKIVO|"); },
         "the first at line 4; has lines that cannot be read: fewer than three fields"},
        {"a cut fix table", [this] { Truncate("Dat/FixesList.dat", 5); }, "PROBLEM: FixData (Dat\\FixesList.dat): "},
        {"an airway latitude north", [this] { Replace("Dat/Kpxawy.dat", "LONSU,42.776944", "LONSU,north"); },
         "PROBLEM: Airways (Dat\\Kpxawy.dat): 9400 records, 1 lines not read, the first at line 3; has lines that "
         "cannot be read: the latitude or the longitude is not a number of degrees within its limits"},
        {"an airway line of garbage in the middle",
         [this] { Replace("Dat/Kpxawy.dat", "\nEUR,A2,30060,", "\n\x01\x02\nEUR,A2,30060,"); },
         "the first at line 4; has lines that cannot be read: fewer than ten fields"},
        {"an intercept latitude of 491",
         [this] { Replace("Dat/awyintercept.dat", "|G4|EUR|EVX|49.031694", "|G4|EUR|EVX|491.031694"); },
         "PROBLEM: AirwaysIntercept (Dat\\awyintercept.dat): 32305 records, 1 lines not read, the first at line 5; "
         "has lines that cannot be read: a latitude or a longitude is not a number of degrees within its limits"},
        {"an intercept line of garbage in the middle",
         [this] { Replace("Dat/awyintercept.dat", "\n4E72|EUR|1|G4|", "\n\x01|\x02\n4E72|EUR|1|G4|"); },
         "the first at line 5; has lines that cannot be read: fewer than seven fields"},
        {"a cut intercept table", [this] { Truncate("Dat/awyintercept.dat", 7); },
         "PROBLEM: AirwaysIntercept (Dat\\awyintercept.dat): "},
        {"a cut SID table", [this] { Truncate("Dat/KPXSID.DAT", 2); }, "PROBLEM: SID (Dat\\KPXSID.DAT): "},
        {"a cut STAR table", [this] { Truncate("Dat/KPXSTAR.DAT", 2); }, "PROBLEM: STAR (Dat\\KPXSTAR.DAT): "},
        {"a SID latitude north", [this] { Replace("Dat/KPXSID.DAT", "BOVVA,51.726111,", "BOVVA,north,"); },
         "PROBLEM: SID (Dat\\KPXSID.DAT): 9 records, 1 lines not read, the first at line 4; has lines that cannot be "
         "read: the latitude or the longitude is not a number of degrees within its limits"},
        {"a STAR line of garbage in the middle",
         [this] { Replace("Dat/KPXSTAR.DAT", "\n020,PAM1A,1,ARTIP", "\n\x01\x02\n020,PAM1A,1,ARTIP"); },
         "PROBLEM: STAR (Dat\\KPXSTAR.DAT): 5 records, 1 lines not read, the first at line 4; has lines that cannot be "
         "read: fewer than eighteen fields"},
        // Arrival lines that read but are damaged: the pages take them as they read.
        {"a STAR altitude of FL12M-p", [this] { Replace("Dat/KPXSTAR.DAT", "-,FL120,0,0\n020,PAM1A,1,", "-,FL12M-p,0,0\n020,PAM1A,1,"); },
         "PROBLEM: STAR (Dat\\KPXSTAR.DAT): 5 records, 1 lines that look damaged, the first at line 3; has lines that "
         "look damaged (the altitude is neither FLnnn nor feet): the departure and arrival pages take them as they read"},
        {"a STAR waypoint 4RTIP", [this] { Replace("Dat/KPXSTAR.DAT", "\n020,PAM1A,1,ARTIP", "\n020,PAM1A,1,4RTIP"); },
         "PROBLEM: STAR (Dat\\KPXSTAR.DAT): 5 records, 1 lines that look damaged, the first at line 4; has lines that "
         "look damaged (the name of a waypoint at a position does not begin with a letter)"},
        {"two STAR lines run together",
         [this] { Replace("Dat/KPXSTAR.DAT", "+,FL100,0,0\n030,PAM1A,1,", "+,FL100,0,0030,PAM1A,1,"); },
         "PROBLEM: STAR (Dat\\KPXSTAR.DAT): 5 records, 1 lines that look damaged, the first at line 4; has lines that "
         "look damaged (more than twenty fields: two lines run together)"},
        {"a missed-approach leg without a position",
         [this] { Replace("Dat/Mapp.dat", "EKROS,52.237278,4.619547", "EKROS,99.000000,999.000000"); },
         "PROBLEM: MAPP (Dat\\Mapp.dat): 3 records, 1 lines not read, the first at line 3; has lines that cannot be "
         "read: an arrival or missed-approach leg without a position"},
    });
}

// A bad position still leaves the route's count at 11, whereas an index that is too large brings
// it to 10. The joystick rows separate two kinds of failure: a cut at half the file breaks a line,
// which is reported by number, while a cut of 300 bytes from the end is reported through the
// missing SIDE_STICK_P_CNTL.
TEST_F(VeltraneCheckTest, EachUnusableRouteOrJoystickFileIsFound) {
    ExpectEachFound({
        // Each field of a company route.
        {"a route latitude nan", [this] { SpoilRoute("Lat=51.775000", "Lat=nan"); },
         "PROBLEM: Route (routes\\EGLL_EHAM_CLN1.Flp): 11 records, the first at line 10; the Lat or the Long is not a "
         "position"},
        {"a route latitude 999", [this] { SpoilRoute("Lat=51.775000", "Lat=999.0"); }, "the first at line 10; the Lat"},
        {"a route longitude -720", [this] { SpoilRoute("Long=0.196667", "Long=-720"); }, "the first at line 10; the Lat"},
        {"a route latitude north", [this] { SpoilRoute("Lat=51.749722", "Lat=north"); }, "the first at line 9; the Lat"},
        {"empty route coordinates", [this] { SpoilRoute("Lat=51.775000|Long=0.196667", "Lat=|Long="); },
         "the first at line 10; the Lat"},
        {"a route index of 99999999999", [this] { SpoilRoute("Index=23192", "Index=99999999999"); },
         "10 records, the first at line 10; the Index is not a waypoint index"},
        {"a route name of one letter", [this] { SpoilRoute("Name=TOTRI", "Name=T"); },
         "the first at line 10; the Name is shorter than three characters"},
        {"a route without its end line", [this] { SpoilRoute("<End Of Flight Plan>\n", ""); },
         "the first at line 20; the file ends without its end line"},
        {"a route with a bad version", [this] { SpoilRoute("Version=2", "Version=7"); },
         "PROBLEM: Route (routes\\EGLL_EHAM_CLN1.Flp): 0 records, the first at line 2; the second line is not the "
         "version line"},
        {"a scrambled route", [this] { SpoilRoute("Version", "Version"); Scramble("routes/EGLL_EHAM_CLN1.Flp"); },
         "PROBLEM: Route (routes\\EGLL_EHAM_CLN1.Flp): "},
        {"a route of 1,000 points",
         [this] {
             std::string points;
             // The sample route has 11 entries, so 989 more make 1,000. Of these the first 250 are
             // loaded and 750 left out, as the expected message says.
             for (int i = 0; i < 989; ++i) points += "Name=PAM|Index=220|Lat=52.334761|Long=5.092161\n";
             // The new points go in before the end line, which is written back after them. A route
             // without its end line is another problem with its own row, and this one is to fail
             // for its length alone.
             SpoilRoute("<End Of Flight Plan>", points + "<End Of Flight Plan>");
         },
         "PROBLEM: Route (routes\\EGLL_EHAM_CLN1.Flp): 250 records, 750 lines left out; the route holds more than the "
         "250 entries a route takes: the MCDU loads the first 250 and leaves out the rest"},
        // The joystick file as the start-up reads it.
        {"a pedal axis Y5", [this] { Replace("Joystick.ini", "PEDAL_CNTL\t\t= 5", "PEDAL_CNTL =Y5"); },
         "PROBLEM: Joystick.ini line 40: [FLIGHT_CONTROLS] PEDAL_CNTL = Y5 is not an axis number from -1 to 23 or NA: "
         "the control keeps the axis it had before the file was read (0 at a fresh start)"},
        {"a pedal axis of 24", [this] { Replace("Joystick.ini", "PEDAL_CNTL\t\t= 5", "PEDAL_CNTL = 24"); },
         "PEDAL_CNTL = 24 is not an axis number from -1 to 23 or NA"},
        {"no Joystick.ini", [this] { unlink(dir_.File("Joystick.ini").c_str()); },
         "PROBLEM: the joystick file Joystick.ini cannot be used ("},
        {"an empty Joystick.ini", [this] { testsupport::WriteFile(dir_.File("Joystick.ini"), ""); },
         "PROBLEM: the joystick file Joystick.ini cannot be used (Tag >SIDE_STICK_P_CNTL< not found"},
        {"a cut Joystick.ini", [this] { Truncate("Joystick.ini", testsupport::ReadFile(dir_.File("Joystick.ini")).size() / 2); },
         "PROBLEM: Joystick.ini line 33 is neither a [section], a key = value item nor a # comment"},
        {"a Joystick.ini without its flight controls",
         [this] { Truncate("Joystick.ini", testsupport::ReadFile(dir_.File("Joystick.ini")).size() - 300); },
         "PROBLEM: the joystick file Joystick.ini cannot be used (Tag >SIDE_STICK_P_CNTL< not found"},
        {"a folder Joystick.ini",
         [this] {
             // The name then exists but is no regular file, which has to be told apart from the
             // missing file of an earlier row.
             unlink(dir_.File("Joystick.ini").c_str());
             std::filesystem::create_directory(dir_.File("Joystick.ini"));
         },
         "PROBLEM: Joystick.ini cannot be read (not a regular file)"},
        {"a scrambled Joystick.ini", [this] { Scramble("Joystick.ini"); }, "PROBLEM: Joystick.ini line "},
    });
}

// Some inputs here are looked for in more than one place, or are named by another ini file. Those
// rows also settle which copy the check judges, so they leave the other copies good.
TEST_F(VeltraneCheckTest, EachUnusableCompanionFileIsFound) {
    ExpectEachFound({
        // The terrain map Terrasyn loads: the one in the folder when none is installed.
        {"a terrain map too small for a pixel a degree",
         [this] { ASSERT_TRUE(draw::Picture(90, 45).SaveBmp(dir_.File("TerrasynMap.bmp"))); },
         "PROBLEM: the terrain map TerrasynMap.bmp cannot be used ("},
        {"a cut installed terrain map",
         [this] {
             std::filesystem::create_directories(dir_.File("Bitmaps/Terrain"));
             // 360 by 180 is one pixel for each degree of longitude and latitude, the size that
             // the 90 by 45 map of the row before falls short of. The assertion leaves only the
             // lambda, and the row then goes on with the check.
             ASSERT_TRUE(draw::Picture(360, 180).SaveBmp(dir_.File("Bitmaps/Terrain/TerrasynMap.bmp")));
             Truncate("Bitmaps/Terrain/TerrasynMap.bmp", 1000);
             // A whole map is put in the folder as well. The check must still report the cut
             // installed one, which shows that the installed map comes first and that a good map
             // in the folder does not hide its damage.
             ASSERT_TRUE(draw::Picture(360, 180).SaveBmp(dir_.File("TerrasynMap.bmp")));
         },
         "PROBLEM: the terrain map C:\\Program Files\\Kestrane\\Bitmaps\\Terrain\\TerrasynMap.bmp cannot be used ("},
        // Routelane's ini file and the airport table it names.
        {"no VentaroDisplay.ini", [this] { unlink(dir_.File("VentaroDisplay.ini").c_str()); },
         "PROBLEM: Routelane finds none of its ini files (VentaroDisplay.ini, ...): it says \"Can not find an INI file "
         "to read\""},
        {"a VentaroDisplay.ini without its NavData", [this] { Replace("VentaroDisplay.ini", "NavData", "NavDat"); },
         "PROBLEM: Routelane's ini file VentaroDisplay.ini cannot be used (Ini_File_Reader::LookForValue Did not find "
         "Item <NavData>"},
        {"a VentaroDisplay.ini naming a folder without airports",
         [this] { Replace("VentaroDisplay.ini", "NavData\t\t\t= Dat", "NavData = Log"); },
         "PROBLEM: Routelane's airport table Log/KPXAPT.dat cannot be read ("},
        {"a VentaroDisplay.ini naming an airport table with a bad line",
         [this] {
             std::filesystem::create_directories(dir_.File("Other"));
             // Only the copy is damaged. The airport table in Dat stays good, so the problem must
             // come from the table that the ini file names.
             std::filesystem::copy_file(dir_.File("Dat/KPXAPT.dat"), dir_.File("Other/KPXAPT.dat"));
             Replace("Other/KPXAPT.dat", "\nEGVP|", "\n\x01\x02\nEGVP|");
             // Without this change the ini file would go on naming Dat, and the damaged copy would
             // not be read.
             Replace("VentaroDisplay.ini", "NavData\t\t\t= Dat", "NavData = Other");
         },
         "PROBLEM: Routelane's airport table Other/KPXAPT.dat: 1 lines not read, the first at line 6: not the six "
         "fields"},
    });
}

TEST_F(VeltraneCheckTest, EachUnusableCockpitPictureSoundOrTrafficFileIsFound) {
    ExpectEachFound({
        // The cockpit's control pictures and the call-outs' sounds, as the start-up loads them.
        {"a cut cockpit picture", [this] { Truncate("CockpitBitmapsSmall/Switches/AsCenter.bmp", 100); },
         "PROBLEM: the cockpit pictures in CockpitBitmapsSmall cannot be used ("},
        {"a missing cockpit picture", [this] { unlink(dir_.File("CockpitBitmapsSmall/Switches/AsCenter.bmp").c_str()); },
         "PROBLEM: the cockpit pictures in CockpitBitmapsSmall cannot be used ("},
        {"a missing sound file", [this] { unlink(dir_.File("Sounds/Gs.WAV").c_str()); },
         "PROBLEM: the sound folder Sounds: 1 of the 33 sound files cannot be played (the first Gs.WAV: "},
        {"a cut sound file", [this] { Truncate("Sounds/V1.WAV", 1000); },
         "PROBLEM: the sound folder Sounds: 1 of the 33 sound files cannot be played (the first V1.WAV: "},
        // Trafficore's recorded traffic, as it steps through it.
        {"a cut traffic file", [this] { Truncate(kTraffic, 9); },
         "PROBLEM: the traffic file C:\\Program Files\\Kestrane\\AddOns\\TrafficLog.dat ends at line 9723 without its "
         "end tag ####_END_####"},
        {"a traffic latitude north", [this] { Replace(kTraffic, "|53.413358|", "|north|"); },
         "PROBLEM: the traffic file C:\\Program Files\\Kestrane\\AddOns\\TrafficLog.dat: 1 lines not read, the first "
         "at line 5: the latitude or the longitude is not a number of degrees within its limits"},
        {"a traffic altitude high", [this] { Replace(kTraffic, "|8443.0|8443.0|", "|8443.0|high|"); },
         "the first at line 5: the counter, the altitude, the speed or the vertical speed is not a number"},
        {"a traffic line of garbage in the middle", [this] { Replace(kTraffic, "\nEZY102|", "\n\x01\x02\nEZY102|"); },
         "the first at line 5: fewer than ten fields"},
        {"a local traffic file with its first set misnumbered",
         [this] {
             // Moves the file and does not copy it: with no installed file left, the check turns
             // to the one in the folder, and the message names it without the installed path.
             std::filesystem::rename(dir_.File(kTraffic), dir_.File("TrafficLog.dat"));
             Replace("TrafficLog.dat", "####_ENTRY_0_#", "####_ENTRY_7_#");
         },
         "PROBLEM: the traffic file TrafficLog.dat: 9720 lines not read, the first at line 3: neither a tag nor the "
         "header ####_ENTRY_<n>_# of the next data set"},
        {"an empty traffic file", [this] { Empty(kTraffic); }, "the traffic file C:\\Program Files\\Kestrane\\AddOns"
                                                               "\\TrafficLog.dat holds no data set"},
        {"a folder TrafficLog.dat", [this] { Folder(kTraffic); },
         "PROBLEM: the traffic file TrafficLog.dat cannot be read ("},
        // Transponder's datum offsets.
        {"an offset of abc", [this] { Replace("Offsets.Dat", "EGVP|    0.0|", "EGVP|    abc|"); },
         "PROBLEM: Offsets.Dat: 1 lines not read, the first at line 5: the offset is not a number within its limits"},
        {"an offset line of garbage in the middle", [this] { Replace("Offsets.Dat", "\nEGVP|", "\n\x01\x02\nEGVP|"); },
         "PROBLEM: Offsets.Dat: 1 lines not read, the first at line 5: not the three fields ident|offset|name"},
        {"a cut Offsets.Dat", [this] { Truncate("Offsets.Dat", 16); },
         "PROBLEM: Offsets.Dat: 1 lines not read, the first at line 1642: not the three fields"},
        {"a folder Offsets.Dat", [this] { Folder("Offsets.Dat"); }, "PROBLEM: Offsets.Dat cannot be read ("},
    });
}

// The good run comes first and the damaged one second, in the same folder, so the difference
// between them is the one cut file.
TEST_F(VeltraneCheckTest, ASoundResourceBesideTheProgramsThatDoesNotLoadIsFound) {
    // The check in a program folder of its own, with the resources of the built one.
    const std::filesystem::path built = std::filesystem::path(VELTRANE_CHECK).parent_path();
    // Sound resources may not have been built beside the check, and without them there would be
    // nothing to damage.
    if (!std::filesystem::exists(built / "210.wav")) GTEST_SKIP() << "no sound resources built";
    const std::string bin = dir_.File("bin");
    std::filesystem::create_directories(bin);
    // The program itself is copied because it looks for the resources in its own folder, as the
    // path in the expected message shows. The copy keeps the file's permissions and can therefore
    // be run.
    std::filesystem::copy_file(VELTRANE_CHECK, bin + "/veltrane-check");
    for (const auto& e : std::filesystem::directory_iterator(built))
        if (e.path().extension() == ".wav") std::filesystem::copy_file(e.path(), bin + "/" + e.path().filename().string());
    // Shows that the check passes from its new folder before anything is damaged. Otherwise a
    // fault of the copying could be taken for the problem looked for below.
    EXPECT_EQ(RunCheck(dir_.Path(), bin + "/veltrane-check").status, 0);
    // Names are relative to the test's folder, so this is the same file as bin + "/210.wav" in the
    // expected message.
    Truncate("bin/210.wav", 100);
    const Result r = RunCheck(dir_.Path(), bin + "/veltrane-check");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("PROBLEM: Veltrane's sound resources 207.wav to 243.wav: 1 cannot be played (the first " +
                            bin + "/210.wav: "),
              std::string::npos)
        << r.output;
}

// Plays the part of a running program with a report already written and a live block, then runs
// the check beside it. The table tests cannot show this, since Snapshot leaves out the log folder
// and looks at files only.
TEST_F(VeltraneCheckTest, LeavesTheRunningProgramsReportAndBlockAlone) {
    testsupport::WriteFile(dir_.File("Log/KT-P-0001-03.txt"), "the running program's report\n");
    // The block of a running program, with a path of its own.
    KT_P_0001_02_Shm live;
    // Has to stop the test here, as the view is written through just below. The object lives to
    // the end of the test, so the block is still attached while the check runs and when it is read
    // again.
    ASSERT_TRUE(live.IsValid());
    char* slots = static_cast<char*>(live.GetView()) + PathSlotArea::kOffset;
    // The path differs from the Dat\KtRnwy.Dat that the check uses for this installation, so a
    // check writing its own paths into this block would be noticed. snprintf stays within the slot
    // and ends the text with a zero, which the string comparison at the end needs.
    std::snprintf(slots + offsetof(PathSlotArea, runways), PathSlotArea::kSlot, "%s", "elsewhere\\KtRnwy.Dat");
    const Result r = RunCheck(dir_.Path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(testsupport::ReadFile(dir_.File("Log/KT-P-0001-03.txt")), "the running program's report\n");
    // The check's own report has another name in the same folder. Finding it, and the text in it,
    // shows that the report was written and that the running program's file was not spared merely
    // because nothing was reported.
    EXPECT_NE(r.output.find("Configuration report: Log/KT-P-0001-03.check.txt"), std::string::npos) << r.output;
    EXPECT_NE(testsupport::ReadFile(dir_.File("Log/KT-P-0001-03.check.txt")).find("Configuration Control"),
              std::string::npos);
    // Read from the block again after the check has ended, through the pointer taken before it
    // ran.
    EXPECT_STREQ(slots + offsetof(PathSlotArea, runways), "elsewhere\\KtRnwy.Dat");
}
