// What the start-up cannot use of an installation it says, on the banner and
// in the log, and goes on with the default it names.
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "AirportManager.h"
#include "CFixManager.h"
#include "KT_P_0001_02_Shm.h"
#include "PathResolver.h"
#include "RunwayManager.h"
#include "ShellFixture.h"
#include "StartupStatusArea.h"

namespace {

// The banner's status texts as the banner program would see them: read at
// each of the start-up's pauses from a mapping of the test's own.
std::vector<std::string>& BannerTexts() {
    static std::vector<std::string> texts;
    return texts;
}
// Gives back a reference to the pointer itself, so Run can assign through the call: BannerBlock()
// = early.GetView() switches the recording on and BannerBlock() = nullptr switches it off.
const void*& BannerBlock() {
    static const void* block = nullptr;
    return block;
}
// A free function with no fixture object to reach, which is why the block and the texts lie in
// function statics. While no block is set it records nothing.
void RecordBanner(int) {
    if (!BannerBlock()) return;
    // Stored as a string of its own, because the status text in the block can be replaced before
    // the next pause. The list thus keeps every text seen, in order.
    BannerTexts().push_back(GenericBlock::AreaAt<StartupStatusArea>(BannerBlock())->statusText);
}

// Spoils a sample installation, starts the dialog over it and gathers what was said in three
// places: the dialog's start-up messages, the banner texts and the log. Run must come before
// OnBanner, Messages or log_ are used, since it fills or renews what they look at.
class StartupInputTest : public ShellTest {
protected:
    void Run() {
        // The program reads its tables once; each case here reads them afresh.
        RunwayManager().ClearDataBase();
        // The managers are temporaries, so the data cleared here is shared between their objects.
        // A table kept from the case before would hide the damage done to its file, and the
        // expected message would not come.
        AirportManager().ClearDataBase();
        CFixManager().ClearDataBase();
        // A live block first, so that the banner can be watched through it.
        KT_P_0001_02_Shm early;
        ASSERT_TRUE(early.IsValid());
        BannerBlock() = early.GetView();
        // Without this a message recorded in an earlier case could satisfy OnBanner in this one.
        BannerTexts().clear();
        // Set before Start, because the pauses that call it happen during Start.
        SetStartupPause(RecordBanner);
        Start();
        SetStartupPause(RecordViewerText);
        // The view belongs to early, which ends with Run, so the pointer is dropped first. A later
        // call of RecordBanner then returns at once.
        BannerBlock() = nullptr;
        // The log's name is written with a backslash, as in Log\Veltrane_LogFile.txt, so it goes
        // through ResolvePath before the file is read.
        log_ = testsupport::ReadFile(platform::ResolvePath(dialog_->GetLogFileNameText()));
    }
    // Looks through the texts of all pauses, so a message counts even when a later status has
    // replaced it on the banner.
    bool OnBanner(const std::string& part) const {
        for (const std::string& t : BannerTexts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    // Each message ends with a line break, so the result is empty exactly when there were no
    // messages; the closing check on the unspoiled sample rests on this.
    std::string Messages() const {
        std::string all;
        for (const std::string& m : dialog_->GetStartupMessages()) all += m + "\n";
        return all;
    }
    // Cuts bytes from the end: 100 off the 9270 of the main picture leaves the 9170 its message
    // names. To keep a beginning instead, pass the size less that length, as the case that keeps
    // 300 bytes of Joystick.ini does. bytes must not exceed the file's size, as the subtraction is
    // unsigned.
    void Truncate(const std::string& file, std::size_t bytes) {
        const std::string text = testsupport::ReadFile(dir_.File(file));
        testsupport::WriteFile(dir_.File(file), text.substr(0, text.size() - bytes));
    }
    std::string log_;
};

}  // namespace

TEST_F(StartupInputTest, EachUnusableInputIsSaidOnTheBannerAndInTheLog) {
    WriteInstallation();
    if (!std::filesystem::exists(dir_.File("Dat/KtRnwy.Dat"))) GTEST_SKIP() << "no navigation database built";
    // Shared by the cases where Joystick.ini is absent, empty, a folder or cut down to its first
    // 300 bytes.
    const std::string caution = "CAUTION : Unable to read a joy stick data file >Joystick.ini<";
    // Changes the first occurrence only. If from is not in the file, find gives npos and
    // string::replace throws, so a changed sample file ends the test instead of leaving the case
    // unspoiled.
    auto replace = [this](const std::string& file, const std::string& from, const std::string& to) {
        std::string text = testsupport::ReadFile(dir_.File(file));
        text.replace(text.find(from), from.size(), to);
        testsupport::WriteFile(dir_.File(file), text);
    };
    struct Case {
        const char* what;
        // Called after the fresh installation is written and before Run. Some of these hold
        // replace by reference, so the cases must not outlive it.
        std::function<void()> spoil;
        std::string message;
        int frameRate;  // 0: not checked
    } cases[] = {
        {"no Z26.ini", [this] { unlink(dir_.File("Z26.ini").c_str()); },
         "Z26.ini cannot be read (No such file or directory): the default folders, files and options are used", 0},
        {"no Options.ini", [this] { unlink(dir_.File("Options.ini").c_str()); },
         "Options.ini cannot be read (No such file or directory): the default options are used", 0},
        {"garbage in Z26.ini",
         [this] {
             testsupport::WriteFile(dir_.File("Z26.ini"),
                                    testsupport::ReadFile(dir_.File("Z26.ini")) + "\x7f\x45LF\x02\x01\n");
         },
         "is neither a [section], a key = value item nor a # comment, and is passed over: ?ELF??", 0},
        {"garbage in Options.ini",
         [this] {
             testsupport::WriteFile(dir_.File("Options.ini"),
                                    "[OPTIONS]\nIterationRate = 20\nplease make it fly\n");
         },
         "Options.ini line 3 is neither", 20},
        {"IterationRate -20", [this] { SetIniValue("Options.ini", "IterationRate", "-20"); },
         "IterationRate = -20 is not 20, 30, 50 or 60: the simulation runs at 30 frames per second", 30},
        {"IterationRate 10^20",
         [this] { SetIniValue("Options.ini", "IterationRate", "100000000000000000000"); },
         "IterationRate = 100000000000000000000 is not 20, 30, 50 or 60", 30},
        {"a sensitivity out of range", [this] { SetIniValue("Options.ini", "PITCH_SENS", "12.0"); },
         "PITCH_SENS = 12.0 is outside 0 to 1: 0.5 is used", 0},
        {"no runway table", [this] { unlink(dir_.File("Dat/KtRnwy.Dat").c_str()); },
         "Navigation table Runways (Dat\\KtRnwy.Dat): 0 data lines; cannot be read: No such file or directory: no "
         "Runways data are available",
         0},
        {"an empty airport table", [this] { testsupport::WriteFile(dir_.File("Dat/KPXAPT.dat"), ""); },
         "Navigation table Airports (Dat\\KPXAPT.dat): 0 records; holds no data", 0},
        {"a cut airport table", [this] { Truncate("Dat/KPXAPT.dat", 10); },
         "Airports (Dat\\KPXAPT.dat): 1638 records; is cut short: its last line has no line end", 0},
        {"a cut fix table", [this] { Truncate("Dat/FixesList.dat", 5); },
         "FixData (Dat\\FixesList.dat): ", 0},
        {"a cut main picture", [this] { Truncate("SmallMainPicture.bmp", 100); },
         "The main picture SmallMainPicture.bmp does not decode whole (the file is cut short: 9170 of the 9270 bytes",
         0},
        // The files that veltrane-check refuses give the start-up's caution.
        {"a VOR line with a bad longitude",
         [&] { replace("Dat/Kpxvor.dat", "ADN 57.310556 -2.", "ADN 57.310556 -n."); },
         "Navigation table VorData (Dat\\Kpxvor.dat): 340 records, 1 lines not read, the first at line 7; has lines "
         "that cannot be read", 0},
        {"a runway latitude north", [&] { replace("Dat/KtRnwy.Dat", "210.94,43.30975142,", "210.94,north,"); },
         "Navigation table Runways (Dat\\KtRnwy.Dat): 4565 records, 1 lines not read, the first at line 5; has lines "
         "that cannot be read: the latitude or the longitude", 0},
        {"an airport line of garbage", [&] { replace("Dat/KPXAPT.dat", "\nEGVP|", "\n\x01\x02\nEGVP|"); },
         "Navigation table Airports (Dat\\KPXAPT.dat): 1638 records, 1 lines not read, the first at line 6", 0},
        {"an airway latitude north", [&] { replace("Dat/Kpxawy.dat", "LONSU,42.776944", "LONSU,north"); },
         "Navigation table Airways (Dat\\Kpxawy.dat): 9400 records, 1 lines not read, the first at line 3; has lines "
         "that cannot be read: the latitude or the longitude", 0},
        {"an intercept line of garbage",
         [&] { replace("Dat/awyintercept.dat", "\n4E72|EUR|1|G4|", "\n\x01|\x02\n4E72|EUR|1|G4|"); },
         "Navigation table AirwaysIntercept (Dat\\awyintercept.dat): 32306 records, 1 lines not read, the first at "
         "line 5; has lines that cannot be read: fewer than seven fields", 0},
        {"no Joystick.ini", [this] { unlink(dir_.File("Joystick.ini").c_str()); }, caution, 0},
        {"an empty Joystick.ini", [this] { testsupport::WriteFile(dir_.File("Joystick.ini"), ""); }, caution, 0},
        {"a folder Joystick.ini",
         [this] {
             // The file has to go first, since a folder cannot be created under a name already in
             // use.
             unlink(dir_.File("Joystick.ini").c_str());
             std::filesystem::create_directory(dir_.File("Joystick.ini"));
         },
         caution, 0},
        {"a Joystick.ini without its flight controls", [this] { Truncate("Joystick.ini", testsupport::ReadFile(dir_.File("Joystick.ini")).size() - 300); }, caution, 0},
        {"a cut Joystick.ini",
         [this] { Truncate("Joystick.ini", testsupport::ReadFile(dir_.File("Joystick.ini")).size() / 2); },
         "Joystick.ini line 33 is neither a [section], a key = value item nor a # comment", 0},
        {"a pedal axis Y5", [&] { replace("Joystick.ini", "PEDAL_CNTL\t\t= 5", "PEDAL_CNTL =Y5"); },
         "Joystick.ini line 40: [FLIGHT_CONTROLS] PEDAL_CNTL = Y5 is not an axis number from -1 to 23 or NA: the "
         "control keeps the axis it had before the file was read (0 at a fresh start)", 0},
        {"a NavData folder that is not there", [this] { SetIniValue("Z26.ini", "NavData", "Missing"); },
         "Z26.ini NavData: the NavData folder Missing cannot give kpxvor.dat (No such file or directory), kpxndb.dat "
         "(No such file or directory): the flight management finds no VOR or NDB", 0},
        {"a NavData folder of 5,000 characters", [this] { SetIniValue("Z26.ini", "NavData", std::string(5000, 'D')); },
         "NavData = DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD... is 5000 characters long: its first "
         "255 are used", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the damage of the case before, so that each case has a single fault.
        FreshInstallation();
        c.spoil();
        Run();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        EXPECT_NE(Messages().find(c.message), std::string::npos) << Messages();
        EXPECT_TRUE(OnBanner(c.message));
        EXPECT_NE(log_.find(std::string("Start-up: ")), std::string::npos) << log_;
        EXPECT_NE(log_.find(c.message), std::string::npos) << log_;
        // A refused rate must be replaced in both places: -20 has to give 30 in the dialog and 30
        // in the block's rate word, which other readers use.
        if (c.frameRate) {
            EXPECT_EQ(dialog_->GetFrameRate(), c.frameRate);
            EXPECT_EQ(Field<std::int32_t>(dialog_->GetBlock(), GenericBlock::kIterationRate), c.frameRate);
        }
    }
    // The sample itself has nothing to say.
    FreshInstallation();
    // Runs with nothing spoiled, which shows that the messages above came from the damage and not
    // from the sample files.
    Run();
    EXPECT_EQ(Messages(), "");
}

// A log folder the situations cannot be saved in: the start-up says so on
// its banner (its log file has no folder either) and goes on.
TEST_F(StartupInputTest, ALogFolderThatCannotTakeTheSituationsIsSaid) {
    WriteInstallation();
    struct Case {
        const char* what;
        std::string folder;
        // In the second case the 5,000 letters are reported as a folder of 255 characters. That
        // already fills the 255 a situation's path may hold, leaving no room for a file name.
        std::string message;
    } cases[] = {
        {"not there", "Gone",
         "Z26.ini LogFilePath: the log folder Gone cannot be written (No such file or directory): LastFlight.ktf is not "
         "saved at the close, nor any situation by Save"},
        {"5,000 characters", std::string(5000, 'L'),
         "is 255 characters long: a situation's path holds 255: LastFlight.ktf is not saved at the close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstallation();
        SetIniValue("Z26.ini", "LogFilePath", c.folder);
        Run();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        // Only the messages and the banner are checked here, not log_, because the log file would
        // lie in the same unusable folder.
        EXPECT_NE(Messages().find(c.message), std::string::npos) << Messages();
        EXPECT_TRUE(OnBanner(c.message));
    }
}
