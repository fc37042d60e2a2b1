// The main ini and option file reader, over a generic-block buffer and, for
// the sample installation, over a real attached generic block.
#include "CIniRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "PathResolver.h"
#include "SettingsFileClass.h"
#include "SharedBlock.h"
#include "StartupPause.h"
#include "TestSupport.h"
#include "ViewInitialise.h"

using namespace GenericBlock;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A block of kSize bytes on the heap. It is allocated as doubles to be aligned for the double
// fields, and the empty parentheses set it to zero, so a field that nothing wrote reads as 0 or as
// an empty text.
class TestBlock {
public:
    TestBlock() : words_(new double[kSize / 8]()) {}
    void* get() const { return words_.get(); }
    unsigned char* bytes() const { return reinterpret_cast<unsigned char*>(words_.get()); }

private:
    std::unique_ptr<double[]> words_;
};

// The extra byte leaves room for the terminator when a text fills its field. The result is a
// string of its own, so it does not depend on the local buffer.
std::string Text(const void* block, std::size_t offset, std::size_t width) {
    std::vector<char> out(width + 1);
    return GetTextField(block, offset, width, out.data());
}

// Put in place of the startup pause, so that a pass that asks for a pause goes on at once.
void NoPause(int) {}

// Runs in a fresh folder (the reader opens its files by their bare names) with
// the program file set to "<folder>/bin/Veltrane", so "..\X" is "<folder>/bin\X".
class IniReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetStartupPause(NoPause);
        ASSERT_TRUE(getcwd(previous_, sizeof(previous_)));
        // The working folder belongs to the whole process, so the old one is stored first and
        // TearDown goes back to it.
        ASSERT_EQ(chdir(dir.Path().c_str()), 0);
        std::filesystem::create_directory(dir.File("bin"));
        CIniRead::SetProgramFile((dir.File("bin") + "/Veltrane").c_str());
    }
    // Takes back what SetUp and the reader changed outside the fixture: the working folder, the
    // program file, the viewer area and the pause. The viewer area matters most, since block is
    // freed with the fixture and a pointer kept into it would outlive it.
    void TearDown() override {
        ASSERT_EQ(chdir(previous_), 0);
        CIniRead::SetProgramFile(nullptr);
        ViewInitialise::SetArea(nullptr);
        SetStartupPause(nullptr);
    }
    void Write(const std::string& name, const std::string& text) { WriteFile(dir.File(name), text); }
    // Makes an empty file together with its folders, which is enough where the reader asks only
    // whether a file exists.
    void Touch(const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
        WriteFile(dir.File(name), "");
    }
    std::string At(std::size_t offset, std::size_t width = 1000) const { return Text(block.get(), offset, width); }
    std::uint8_t Byte(std::size_t offset) const { return block.bytes()[offset]; }
    std::int32_t Int(std::size_t offset) const { return GetField<std::int32_t>(block.get(), offset); }
    double Double(std::size_t offset) const { return GetField<double>(block.get(), offset); }
    std::string ViewerText() const { return At(kViewerText, 512); }
    std::uint32_t Notices() const { return GetField<std::uint32_t>(block.get(), kViewerErrorCounter); }
    // The notice texts follow each other at 512 bytes, so notice 0 is the field at
    // kViewerErrorText1 and notice 2 lies 1024 bytes behind it.
    std::string Notice(int n) const { return At(kViewerErrorText1 + 512 * n, 512); }
    const OptionFieldArea* Options() const { return AreaAt<OptionFieldArea>(static_cast<const void*>(block.get())); }

    // The file and the reader are new on each call but the block is not, so a test can set fields
    // beforehand and see which of them a pass keeps, clears or replaces.
    bool ReadOptions(const std::string& text) {
        Write("Options.ini", text);
        CIniRead reader(block.get(), "Options.ini");
        return reader.ReadOptionFile();
    }

    TempDir dir;
    TestBlock block;
    char previous_[4096];
};

// ---- The lookup -----------------------------------------------------------------

TEST_F(IniReaderTest, ProgramPrefixIsReplacedOnceByTheProgramFolder) {
    CIniRead::SetProgramFile("C:\\Sim\\Veltrane.exe");
    Write("Z26.ini", "[DIRECTORY_PATHS]\nA = ..\\Bitmaps\nB = ..\\..\\Data\nC = Plain\\Path\n");
    CIniRead reader("Z26.ini");
    ASSERT_TRUE(reader.OpenIniFile());
    char out[1000];
    ASSERT_TRUE(reader.ReadItem("DIRECTORY_PATHS", "A", out, sizeof(out)));
    // The folder of the program file is C:\Sim, and the leading "..\" is exchanged for it.
    EXPECT_STREQ(out, "C:\\Sim\\Bitmaps");
    ASSERT_TRUE(reader.ReadItem("DIRECTORY_PATHS", "B", out, sizeof(out)));
    // One prefix is exchanged and the second stays in the path: "..\..\Data" becomes the program
    // folder followed by "..\Data".
    EXPECT_STREQ(out, "C:\\Sim\\..\\Data");
    ASSERT_TRUE(reader.ReadItem("DIRECTORY_PATHS", "C", out, sizeof(out)));
    EXPECT_STREQ(out, "Plain\\Path");
}

TEST_F(IniReaderTest, ValuesAreTrimmedWhateverTheLineEnds) {
    // Blanks kept inside, cut around; a trailing TAB and a CR line end go too.
    Write("Z26.ini", "[DIRECTORY_PATHS]\r\nA =   C:\\Program Files\\x  \r\nB = y\t\r\nC = z\n");
    CIniRead reader("Z26.ini");
    ASSERT_TRUE(reader.OpenIniFile());
    char out[1000];
    // The first pair spells out its type, and the list takes its element type from it; the shorter
    // braces convert to that type.
    for (auto [key, want] : {std::pair{"A", "C:\\Program Files\\x"}, {"B", "y"}, {"C", "z"}}) {
        ASSERT_TRUE(reader.ReadItem("DIRECTORY_PATHS", key, out, sizeof(out))) << key;
        EXPECT_STREQ(out, want) << key;
    }
}

TEST_F(IniReaderTest, LookupFailuresSayWhatWasMissing) {
    Write("Z26.ini", "[FILES]\nMainPicture = Pictures\\Main.bmp\nEmpty =   \n[DIRECTORY_PATHS]\nD = Nowhere\n");
    CIniRead reader("Z26.ini");
    ASSERT_TRUE(reader.OpenIniFile());
    // The preset text shows whether a failed lookup wrote to the buffer.
    char out[1000] = "untouched";

    EXPECT_FALSE(reader.ReadItem("FILES", "Missing", out, sizeof(out)));
    EXPECT_STREQ(reader.GetDetailText(), "Tag >Missing< not found under Title >FILES< in initialisation file");
    EXPECT_STREQ(out, "untouched");
    // D exists, but under another title. The text for a missing section is the same as for a
    // missing tag, so both names have to be read from it.
    EXPECT_FALSE(reader.ReadItem("NO_SECTION", "D", out, sizeof(out)));
    EXPECT_STREQ(reader.GetDetailText(), "Tag >D< not found under Title >NO_SECTION< in initialisation file");

    // An empty value counts as missing.
    EXPECT_FALSE(reader.ReadItem("FILES", "Empty", out, sizeof(out)));
    EXPECT_STREQ(out, "untouched");

    // A [FILES] item must name an existing file; the path stays in the field.
    EXPECT_FALSE(reader.ReadItem("FILES", "MainPicture", out, sizeof(out)));
    // Unlike a missing tag, this failure has already changed the buffer, because the path is
    // stored although the file is not found. The return value is what tells a caller whether to
    // use it.
    EXPECT_STREQ(out, "Pictures\\Main.bmp");
    EXPECT_STREQ(reader.GetDetailText(),
                 "Tag >MainPicture< identifies >Pictures\\Main.bmp<  but it appears not to exist");
    // A folder is not a file.
    std::filesystem::create_directories(dir.File("Pictures/Main.bmp"));
    // The folder now bears the very name that the item gives, so a check for mere existence would
    // pass here.
    EXPECT_FALSE(reader.ReadItem("FILES", "MainPicture", out, sizeof(out)));
    // The folder has to go first, so that the one match left is the file whose name differs in
    // case.
    std::filesystem::remove_all(dir.File("Pictures"));
    // Found through the resolver: backslashes and a name that differs in case.
    Touch("pictures/MAIN.BMP");
    EXPECT_TRUE(reader.ReadItem("FILES", "MainPicture", out, sizeof(out))) << reader.GetDetailText();

    // Folders need not exist.
    EXPECT_TRUE(reader.ReadItem("DIRECTORY_PATHS", "D", out, sizeof(out)));
    EXPECT_STREQ(out, "Nowhere");
}

TEST_F(IniReaderTest, LongValuesAndLinesAreCutAndTerminated) {
    const std::string value300(300, 'v');
    // Lines over 1024 characters: their tails are never read as lines of their own.
    const std::string comment(3000, '#');
    // The second run of 2000 characters stands on the same line as "MAIN_SIM = wrong". If the part
    // beyond 1024 characters were taken as a new line, that value would be found before the right
    // one.
    Write("Z26.ini", comment + "\n[IP_ADDRESS]\n" + std::string(2000, '#') +
                         "MAIN_SIM = wrong\nMAIN_SIM = 192.168.100.200:12345678\nLONG = " + value300 + "\n");
    CIniRead reader("Z26.ini");
    ASSERT_TRUE(reader.OpenIniFile());
    char out[1000];
    ASSERT_TRUE(reader.ReadItem("IP_ADDRESS", "LONG", out, sizeof(out)));
    // A value is cut at 255 characters, although the buffer has room for 999 and a terminator.
    EXPECT_EQ(std::string(out), std::string(255, 'v'));

    char small[18];
    // Filled with X so that a missing terminator would show. The 18 bytes hold 17 characters: the
    // address has 15, the colon is the 16th and one digit of the port is left.
    std::memset(small, 'X', sizeof(small));
    ASSERT_TRUE(reader.ReadItem("IP_ADDRESS", "MAIN_SIM", small, sizeof(small)));
    EXPECT_STREQ(small, "192.168.100.200:1");
}

TEST_F(IniReaderTest, BytesThatAreNotUtf8PassThrough) {
    Write("Z26.ini", "[DIRECTORY_PATHS]\nSoundFiles = Sons\xe9\xff\x80\n");
    CIniRead reader("Z26.ini");
    ASSERT_TRUE(reader.OpenIniFile());
    char out[1000];
    ASSERT_TRUE(reader.ReadItem("DIRECTORY_PATHS", "SoundFiles", out, sizeof(out)));
    // The three bytes after "Sons" form no valid UTF-8 sequence, so a reader that checked or
    // converted the text would change them.
    EXPECT_STREQ(out, "Sons\xe9\xff\x80");
}

TEST_F(IniReaderTest, GeneralReaderReportsAMissingFile) {
    CIniRead reader("Joystick.ini");
    EXPECT_FALSE(reader.OpenIniFile());
    // The text must name the file, since this reader can be given any file name.
    EXPECT_NE(std::string(reader.GetErrorText()).find("Joystick.ini"), std::string::npos) << reader.GetErrorText();
    char out[100];
    // A lookup after a failed open fails as well, so a caller that passed over the first result
    // still gets an answer of false.
    EXPECT_FALSE(reader.ReadItem("A", "B", out, sizeof(out)));
}

// ---- Main-ini pass --------------------------------------------------------------

const char* kMinimalIni =
    "[DIRECTORY_PATHS]\n"
    "CockpitPanelBitMaps = Bitmaps\n"
    "LogFilePath = Log\n"
    "[FILES]\n"
    "MainPicture = Main.bmp\n"
    "Runways = Dat\\KtRnwy.Dat\n";

TEST_F(IniReaderTest, RequiredItemFailsThePassAndTheRestIsStillRead) {
    // kMinimalIni names these two files, so both have to exist. FixData is absent from it and is
    // the one item whose treatment changes between the two passes.
    Touch("Main.bmp");
    Touch("Dat/KtRnwy.Dat");
    Write("Z26.ini", kMinimalIni);

    {
        CIniRead reader(block.get(), "Z26.ini");
        // The argument is a mask of the items that the pass may not miss. FixData has no bit in it
        // here, so its absence does not fail the pass.
        EXPECT_TRUE(reader.ReadIniFile(CIniRead::kMainPicture | CIniRead::kCockpitBitmaps));  // FixData silent
        EXPECT_EQ(std::string(reader.GetMainPictureName()), "Main.bmp");
        EXPECT_EQ(At(19050), "Dat\\KtRnwy.Dat");
    }

    // A second block is used so that the texts found below can only come from the failing pass.
    TestBlock fresh;
    CIniRead reader(fresh.get(), "Z26.ini");
    // The same file passes elsewhere with a mask of 5 and fails with 7, so the bit of value 2 is
    // what makes FixData required.
    EXPECT_FALSE(reader.ReadIniFile(7));
    std::string error = reader.GetErrorText();
    EXPECT_EQ(error, "CIniRead::ReadIniFile\nFix Data File name not found in ini file\n"
                     "Tag >FixData< not found under Title >FILES< in initialisation file");
    // The refused item comes back as its mask bit, which lets a caller tell the missing item
    // without reading the text.
    EXPECT_EQ(reader.GetRefusedItems(), static_cast<std::uint32_t>(CIniRead::kFixData));
    EXPECT_EQ(Text(fresh.get(), 6000, 1000), "Bitmaps");            // read before FixData
    EXPECT_EQ(Text(fresh.get(), 19050, 1000), "Dat\\KtRnwy.Dat");   // and after it
    EXPECT_EQ(ViewInitialise::GetArea(), nullptr);                   // the pass unhooked the viewer
}

TEST_F(IniReaderTest, MissingFileOrNoBlockFailsThePass) {
    {
        CIniRead reader(block.get(), "Z26.ini");
        // No ini file has been written yet, so the pass ends at the open and the error text is
        // that of SettingsFileClass.
        EXPECT_FALSE(reader.ReadIniFile(5));
        EXPECT_NE(std::string(reader.GetErrorText()).find("SettingsFileClass::OpenFileForReading"),
                  std::string::npos)
            << reader.GetErrorText();
        // The failure is also left in the block, where the viewer title names the method that
        // reported it.
        EXPECT_EQ(Text(block.get(), kViewerTitle, 50), "CIniRead::ReadIniFile");
    }
    Write("Z26.ini", kMinimalIni);
    // This constructor takes no block. Both passes are refused even with an empty mask and a
    // readable file, as there is nowhere to store the items.
    CIniRead unattached("Z26.ini");
    EXPECT_FALSE(unattached.ReadIniFile(0));
    EXPECT_FALSE(unattached.ReadOptionFile());
    EXPECT_NE(std::string(unattached.GetErrorText()).find("Not Attached to shared Memory"), std::string::npos);
    char notice[100];
    // Notices are kept in the block, so a reader without one has none to give.
    EXPECT_FALSE(unattached.GetLastNotice(notice, sizeof(notice)));
}

TEST_F(IniReaderTest, OptionalItemsGiveTheirNotices) {
    // The runway file that kMinimalIni names is not made here; with a mask of 5 this does not fail
    // the pass.
    Touch("Main.bmp");
    Write("Z26.ini", kMinimalIni);
    CIniRead reader(block.get(), "Z26.ini");
    char notice[1024];
    // The counter of the new block is 0, and a reader asked before its pass reports no notice.
    EXPECT_FALSE(reader.GetLastNotice(notice, sizeof(notice)));
    ASSERT_TRUE(reader.ReadIniFile(5));
    // HelpFile, CompanyRoutes, IterationRate, SoundFiles (LogFilePath is there).
    EXPECT_EQ(Notices(), 4u);
    // Four notices were counted, but the fields hold the texts of the last one, for SoundFiles:
    // two lines of message and the detail of the lookup.
    EXPECT_EQ(Notice(0), "Sound file not identified in the Ini file");
    EXPECT_EQ(Notice(1), "No Sounds available for program");
    EXPECT_EQ(Notice(2), "Tag >SoundFiles< not found under Title >DIRECTORY_PATHS< in initialisation file");
    ASSERT_TRUE(reader.GetLastNotice(notice, sizeof(notice)));
    // GetLastNotice joins the two message lines with a blank and leaves the detail out.
    EXPECT_STREQ(notice, "Sound file not identified in the Ini file No Sounds available for program");
    // The same item with its bit set ends the pass.
    EXPECT_FALSE(reader.ReadIniFile(5 | CIniRead::kRoutesSounds));
    EXPECT_NE(std::string(reader.GetErrorText()).find("Company Routes path not found in ini file"),
              std::string::npos);
}

TEST_F(IniReaderTest, FontSizesRateAndAddress) {
    Touch("Main.bmp");
    // The presets separate a value that was kept from one that was set to 0, which a zeroed block
    // could not show.
    SetField<std::int32_t>(block.get(), 3792, 90);  // as written before the pass
    SetField<std::int32_t>(block.get(), 3804, 90);
    SetField<std::int32_t>(block.get(), 2072, 60);
    Write("Z26.ini", std::string(kMinimalIni) +
                         "[OPTIONS]\nSmallFont = 75\nTitleFont = abc\nEcamFont =\nIterationRate = 30\n"
                         "[IP_ADDRESS]\nMAIN_SIM = 10.0.0.1\n");
    CIniRead reader(block.get(), "Z26.ini");
    ASSERT_TRUE(reader.ReadIniFile(5));
    EXPECT_EQ(Int(3792), 90);  // missing: kept
    EXPECT_EQ(Int(3796), 75);
    EXPECT_EQ(Int(3804), 90);  // empty: counts as missing
    // A text that is present but not a number is converted and stored as 0, whereas a missing or
    // empty item stores nothing.
    EXPECT_EQ(Int(3808), 0);   // not a number: 0
    EXPECT_EQ(Int(2072), 30);
    EXPECT_EQ(At(MainIniField::kMainSimAddress, MainIniField::kMainSimAddressSize), "10.0.0.1");

    Write("Z26.ini", kMinimalIni);
    // Unlike the font sizes, the rate does not survive a pass whose file lacks it: the 30 from the
    // first pass becomes 0.
    ASSERT_TRUE(reader.ReadIniFile(5));
    EXPECT_EQ(Int(2072), 0);  // cleared, then not found
}

TEST_F(IniReaderTest, ShortCutCodesAreHexadecimalKeyCodes) {
    Touch("Main.bmp");
    const ShortCutCodeArea* codes = AreaAt<ShortCutCodeArea>(static_cast<const void*>(block.get()));
    // The const view serves the checks and this one the presets. Writing through it is allowed
    // because the storage behind it is not const.
    auto* writable = const_cast<ShortCutCodeArea*>(codes);
    // The three presets show which codes leave the old byte and which replace it.
    writable->toeBrake = 0x20;
    writable->flapLvr[1] = 0x31;
    writable->spdBrk[0] = 0x33;
    Write("Z26.ini", std::string(kMinimalIni) +
                         "[KEYBAORD_SHORT_CUTS]\nGearLvr = 0x47\nToeBrake = 0\nFlapLvrUp = 41\nFlapLvr1 = zz\n"
                         "SpdBrkArm = 0x100\nTOGA_L = 0x54\nReverse_R = 0x52\nSpdBrkFull = 0xFFFFFFFFFFFF\n");
    CIniRead reader(block.get(), "Z26.ini");
    ASSERT_TRUE(reader.ReadIniFile(5));
    // 0x47 is 71, the code of the letter G.
    EXPECT_EQ(codes->gearLvr, 0x47);
    EXPECT_EQ(codes->toeBrake, 0x20);    // 0 leaves the byte
    // Without the 0x prefix the digits are still hexadecimal: 4 x 16 + 1 = 65.
    EXPECT_EQ(codes->flapLvr[0], 65);    // "41" is hexadecimal too
    EXPECT_EQ(codes->flapLvr[1], 0x31);  // converts to 0: left
    // The test for zero is made on the whole number and the cut to 8 bits comes afterwards. 0x100
    // is 256 and not zero, so its low byte, 0, replaces the preset 0x33.
    EXPECT_EQ(codes->spdBrk[0], 0);      // low 8 bits of a non-zero code
    EXPECT_EQ(Byte(38496), 0x54);        // TOGA_L
    EXPECT_EQ(Byte(38497), 0x52);        // Reverse_R
    // The shortened number is 0xFFFFFFF, whose low 8 bits are 0xFF.
    EXPECT_EQ(codes->spdBrk[4], 0xFF);   // cut to 9 characters ("0xFFFFFFF"), then converted
}

TEST_F(IniReaderTest, LogFilePathAlone) {
    char path[1000];
    CIniRead reader(block.get(), "Z26.ini");
    // The size is checked before the file: no ini file exists at this point, yet the text speaks
    // of the size.
    EXPECT_FALSE(reader.ReadLogFilePath(path, -1));
    EXPECT_EQ(std::string(reader.GetErrorText()), "CIniRead::ReadIniFile\nGiven size of path string is too small");
    EXPECT_FALSE(reader.ReadLogFilePath(path, sizeof(path)));  // no file

    Write("Z26.ini", "[DIRECTORY_PATHS]\nSoundFiles = Sounds\n");
    // The file and its section are there now and only the item is missing, which has a text of its
    // own.
    EXPECT_FALSE(reader.ReadLogFilePath(path, sizeof(path)));
    EXPECT_NE(std::string(reader.GetErrorText()).find("Did not find Item <LogFilePath>"), std::string::npos)
        << reader.GetErrorText();

    Write("Z26.ini", "[DIRECTORY_PATHS]\nLogFilePath = ..\\Logs\n");
    // This lookup needs no block, so a reader made from the file name alone can find the log
    // folder before any shared memory is attached.
    CIniRead plain("Z26.ini");
    ASSERT_TRUE(plain.ReadLogFilePath(path, sizeof(path)));
    // The program folder keeps its forward slashes and what follows the prefix keeps its
    // backslash, so the path mixes both.
    EXPECT_EQ(std::string(path), dir.File("bin") + "\\Logs");
    char small[8];
    // A buffer that is too small for the path is not an error here: 8 bytes receive the first 7
    // characters and the terminator.
    ASSERT_TRUE(plain.ReadLogFilePath(small, sizeof(small)));
    EXPECT_EQ(std::string(small), dir.File("bin").substr(0, 7));
}

// ---- Option pass ----------------------------------------------------------------

TEST_F(IniReaderTest, FlagsAcceptWhatTheWriterWrites) {
    // Written by the settings-file writer itself ("TRUE" / "FALSE").
    {
        // The file comes from the same class that saves settings, so a change in how it spells a
        // flag shows up here as a reader that no longer understands it.
        SettingsFileClass file(dir.File("Options.ini"), SettingsFileClass::kWrite);
        ASSERT_TRUE(file.WriteLine("[MAIN_OPTIONS]"));
        file.WriteBool("FULL_UPDATE", true);
        file.WriteBool("STNDBY_SMOOTH", false);
        file.WriteBool("AUTO_SAVE", true);
        file.WriteBool("AUTO_RUDDER", true);
        ASSERT_TRUE(file.WriteLine("[OPTIONS]"));
        file.WriteBool("EGPWS_FITTED", true);
        file.WriteBool("CALL_OUT_100", true);
        // Closed with its result checked, so that the reader below meets a complete file.
        ASSERT_TRUE(file.CloseFile());
    }
    CIniRead reader(block.get(), "Options.ini");
    ASSERT_TRUE(reader.ReadOptionFile());
    EXPECT_EQ(Options()->fullUpdate, 1);
    EXPECT_EQ(Options()->stndbySmooth, 0);
    EXPECT_EQ(Options()->autoSave, 1);
    EXPECT_EQ(Options()->autoRudder, 1);
    EXPECT_EQ(Options()->egpwsFitted, 1);
    EXPECT_EQ(Options()->callOut[OptionFieldArea::k100], 1);
    EXPECT_EQ(Options()->initEng, 1);  // missing: 1
}

TEST_F(IniReaderTest, FlagValueForms) {
    struct Case {
        const char* value;
        std::uint8_t mainFlag;  // FULL_UPDATE
        std::uint8_t flag;      // TCAS_FITTED
    };
    // The two kinds of flag differ in the last case. "not_TRUE_at_all" has 15 characters: the main
    // flag accepts it because TRUE occurs in it, while the option flag refuses the length and
    // gives 0. The value 1 does not count as true for either.
    for (const Case& c : std::vector<Case>{{"true", 1, 1},
                                           {"True", 1, 1},
                                           {"TRUE", 1, 1},
                                           {"false", 0, 0},
                                           {"1", 0, 0},
                                           {"not_TRUE_at_all", 1, 0}}) {  // a flag takes 1 to 10 characters
        // 7 is neither of the two results, so a 0 or 1 found afterwards was written by the pass
        // and not left over.
        SetField<std::uint8_t>(block.get(), 99152, 7);
        ASSERT_TRUE(ReadOptions(std::string("[MAIN_OPTIONS]\nFULL_UPDATE = ") + c.value + "\n[OPTIONS]\nTCAS_FITTED = " +
                                c.value + "\n"));
        EXPECT_EQ(Options()->fullUpdate, c.mainFlag) << c.value;
        EXPECT_EQ(Options()->tcasFitted, c.flag) << c.value;
    }
    // Missing display flags stay; missing call-outs are cleared.
    SetField<std::uint8_t>(block.get(), 99152, 7);
    // This byte is the call-out at 200. It is set to 1 so that the 0 expected below must come from
    // the pass.
    SetField<std::uint8_t>(block.get(), 99060, 1);
    ASSERT_TRUE(ReadOptions("[OPTIONS]\n"));
    EXPECT_EQ(Options()->tcasFitted, 7);
    EXPECT_EQ(Options()->callOut[OptionFieldArea::k200], 0);
}

TEST_F(IniReaderTest, EnumerationsAndUnits) {
    struct Case {
        const char* aircraft;
        std::int32_t code;
    };
    // The suffix decides the code: z26_100 gives 8 and Z26 gives 9, as Z28_200 and Z28 give 5 and
    // 6. Upper and lower case make no difference.
    for (const Case& c : std::vector<Case>{{"z26_100", 8},
                                           {"Veltrane", 8},
                                           {"Z26", 9},
                                           {"Z28_200", 5},
                                           {"Z28", 6},
                                           {"Z15_100", 13},
                                           {"Z11", 14},
                                           {"Z27", -1}}) {  // no match: unchanged, no notice
        // -1 is the code of none of the known names, so it shows that Z27 left the field alone.
        SetField<std::int32_t>(block.get(), 98808, -1);
        // The passes add to this counter and the block lives through the whole loop, so it has to
        // start from 0 for each name.
        SetField<std::uint32_t>(block.get(), kViewerErrorCounter, 0);
        // The text supplies the other items whose absence gives a notice, so the count of 0 speaks
        // for the aircraft name alone.
        ASSERT_TRUE(ReadOptions(std::string("[MAIN_OPTIONS]\nUNITS = Kg\nPIC = CAPTAIN\nFULL_UPDATE = false\n"
                                            "STNDBY_SMOOTH = false\nINIT_ENG = true\n[OPTIONS]\nIterationRate = 20\n"
                                            "ENGINE = GENERIC\nAIRCRAFT = ") +
                                c.aircraft + "\n[JOY_STICK]\nPITCH_SENS = 0.5\n"));
        EXPECT_EQ(Options()->aircraft, c.code) << c.aircraft;
        EXPECT_EQ(Notices(), 0u) << c.aircraft;
    }

    ASSERT_TRUE(ReadOptions("[OPTIONS]\nENGINE = PW_6000\n[MAIN_OPTIONS]\nPIC = First_Officer\nUNITS = lbs\n"));
    EXPECT_EQ(Options()->engine, 6);  // as the option dialog writes engine 6
    EXPECT_EQ(Options()->pilotInCommand, 1);
    EXPECT_EQ(Options()->unitsKg, 0);
    // There is no AIRCRAFT item in this text. A missing item sets the default 10, whereas the
    // unknown name Z27 just before left the field at -1.
    EXPECT_EQ(Options()->aircraft, 10);

    ASSERT_TRUE(ReadOptions("[MAIN_OPTIONS]\nUNITS = kilograms\n[OPTIONS]\nENGINE = GENERIC_ENGINE\n"));
    // "Kg" and "kilograms" are both accepted for 1, while "lbs" gives 0.
    EXPECT_EQ(Options()->unitsKg, 1);
    // GENERIC_ENGINE gives 3, the same code that a missing ENGINE item gets.
    EXPECT_EQ(Options()->engine, 3);
}

TEST_F(IniReaderTest, MissingOptionsGiveDefaultsAndNotices) {
    SetField<std::int32_t>(block.get(), 2072, 30);   // from the main ini file
    SetField<std::int32_t>(block.get(), 98820, 60);
    SetField<std::int32_t>(block.get(), 98812, 1);
    ASSERT_TRUE(ReadOptions("[OPTIONS]\n"));
    // The option pass uses the same rate field as the main ini pass and clears it when its own
    // file has no rate, so the 30 is lost. The field at 98820 keeps its 60.
    EXPECT_EQ(Int(2072), 0);
    EXPECT_EQ(Int(98820), 60);
    EXPECT_EQ(Options()->unitsKg, 1);
    EXPECT_EQ(Options()->pilotInCommand, 1);
    EXPECT_EQ(Options()->engine, 3);
    EXPECT_EQ(Options()->aircraft, 10);
    EXPECT_EQ(Options()->initEng, 1);
    EXPECT_EQ(Options()->fullUpdate, 0);
    // Rate, units, PIC, joystick, three main flags, engine, aircraft.
    EXPECT_EQ(Notices(), 9u);
    // Of the nine notices the fields hold the last one, which is the notice for the aircraft.
    EXPECT_EQ(Notice(0), "No aircraft specified in options file");
    EXPECT_EQ(Notice(1), "Using Z15 model");
    // A new reader on the same block finds the notice, so it outlives the reader that caused it.
    CIniRead reader(block.get(), "Options.ini");
    char notice[1024];
    ASSERT_TRUE(reader.GetLastNotice(notice, sizeof(notice)));
    EXPECT_STREQ(notice, "No aircraft specified in options file Using Z15 model");
}

TEST_F(IniReaderTest, JoystickNumbers) {
    OptionFieldArea* o = AreaAt<OptionFieldArea>(block.get());
    // The presets of 0.25 make a refused number visible, since 0 could also mean that the text was
    // converted badly.
    o->pitch.sensitivity = 0.25;
    o->roll.sensitivity = 0.25;
    o->yaw.sensitivity = 0.25;
    o->brakeButton = 9;
    ASSERT_TRUE(ReadOptions("[JOY_STICK]\nPITCH_SENS = 5\nROLL_SENS = 5.0\nYAW_SENS = abc\nTLR_DB = 0.125\n"
                            "PTT_BUTTON = 3\nAP_BUTTON_2 = 300\nBRAKE_BUTTON = x\nTHRUST_LEVER_L = SLDR_ 1\n"
                            "THRUST_LEVER_R = STICK\n"));
    EXPECT_EQ(o->pitch.sensitivity, 0.25);  // one character: refused on purpose
    // "5" and "5.0" are the same number, but only the longer text is accepted, so a whole number
    // below 10 has to be written with its decimals.
    EXPECT_EQ(o->roll.sensitivity, 5.0);
    EXPECT_EQ(o->yaw.sensitivity, 0.25);    // not a number: refused
    EXPECT_EQ(o->tiller.deadBand, 0.125);
    EXPECT_EQ(o->pttButton, 3);
    EXPECT_EQ(o->apButton1, 1);             // the button defaults
    // Cut to a byte, 300 would have become button 44. It is refused instead, and the default of 1
    // stays.
    EXPECT_EQ(o->apButton2, 1);             // beyond a byte: refused
    EXPECT_EQ(o->atButton, 2);
    EXPECT_EQ(Byte(99003), 2);
    // The brake button shows no default of its own: the refused x leaves the 9 from before the
    // pass.
    EXPECT_EQ(o->brakeButton, 9);
    // Each lever has three flags, one for each choice of control. "SLDR_ 1", with its blank, sets
    // the second and STICK the first.
    EXPECT_EQ(std::vector<int>(o->thrustLeverL, o->thrustLeverL + 3), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(std::vector<int>(o->thrustLeverR, o->thrustLeverR + 3), (std::vector<int>{1, 0, 0}));

    // The pass above may have added notices, so the count starts again before the next one is
    // measured.
    SetField<std::uint32_t>(block.get(), kViewerErrorCounter, 0);
    ASSERT_TRUE(ReadOptions("[MAIN_OPTIONS]\nUNITS=Kg\nPIC=LEFT\nFULL_UPDATE=true\nSTNDBY_SMOOTH=true\nINIT_ENG=true\n"
                            "[OPTIONS]\nIterationRate=20\nENGINE=GE_CF6\nAIRCRAFT=Z26\n[JOY_STICK]\nPITCH_SENS = 5\n"));
    // A section with PITCH_SENS = 0.5 alone gives no notice in the aircraft test. Here the
    // one-character 5 is refused, which leaves the section without an accepted item, and one
    // notice stands for the whole section.
    EXPECT_EQ(Notices(), 1u);
    EXPECT_EQ(Notice(0), "Joy Stick parameters not specified");
    // The detail is that of the last failed lookup in the section, so it names a tag and not the
    // refused PITCH_SENS.
    EXPECT_EQ(Notice(2), "Tag >THRUST_LEVER_R< not found under Title >JOY_STICK< in initialisation file");
}

TEST_F(IniReaderTest, GpwsThresholds) {
    // Two thresholds and the rate are given. The other thresholds are written with their defaults
    // and do not stay at the 0 of the new block.
    ASSERT_TRUE(ReadOptions("[OPTIONS]\nGPWS_SINK_RATE = -2500.0\nGPWS_GLIDE_SLOPE = 50.5\nEGPWS_RATE = 100\n"));
    const OptionFieldArea* o = Options();
    // The sign is part of the value and is kept: the rates of descent are negative while the
    // heights further down are positive.
    EXPECT_EQ(o->gpwsSinkRate, -2500.0);
    EXPECT_EQ(o->gpwsPullUp, -4000.0);
    EXPECT_EQ(o->gpwsTerrain, -2000.0);
    EXPECT_EQ(o->gpwsDontSink, -500.0);
    EXPECT_EQ(o->gpwsTooLowGear, 700.0);
    EXPECT_EQ(o->gpwsTooLowFlaps, 1000.0);
    EXPECT_EQ(o->gpwsGlideSlope, 50.5);
    EXPECT_EQ(o->egpwsRate, 100);
}

// ---- The sample installation ----------------------------------------------------

// Every file that the sample Z26.ini names, relative to the installation.
const char* kSampleFiles[] = {
    "SmallMainPicture.bmp", "Joystick.ini",       "TrafficLog.dat",     "Help/Veltrane_Help.html",
    "Dat/FixesList.dat",    "Dat/Kpxvor.dat",     "Dat/Kpxndb.dat",     "Dat/KPXSID.DAT",
    "Dat/KPXSTAR.DAT",      "Dat/KtRnwy.Dat",     "Dat/Kpxawy.dat",     "Dat/KPXAPT.dat",
    "Dat/awyintercept.dat", "Dat/Mapp.dat",       "bin/Malfunctions",   "bin/Joymux",
    "bin/Terrasyn",         "bin/Trafficore",     "bin/Routelane",
};

// Adds a shared memory name of its own to the temporary folder, so that the real generic block
// made by a test does not meet one that is already in use.
class SampleInstallation : public IniReaderTest {
protected:
    void SetUp() override {
        IniReaderTest::SetUp();
        std::string ns = testsupport::UniqueName("ini") + "_";
        // Has to be set before a KT_P_0001_02_Shm is made, because the name of the block depends
        // on it.
        setenv("VELTRANE_SHM_NAMESPACE", ns.c_str(), 1);
    }
    void TearDown() override {
        // The block is removed while the name prefix is still set; after unsetenv the same call
        // would aim at a different block.
        SharedBlock::Remove(KT_P_0001_02_Shm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
        IniReaderTest::TearDown();
    }
    static std::string Sample(const char* name) { return testsupport::SourceDir() + "/data/" + name; }
};

TEST_F(SampleInstallation, SampleFilesFillTheBlockOfARealGenericBlock) {
    // The samples are copied into the temporary folder, since the reader opens them by their bare
    // names there.
    for (const char* name : {"Z26.ini", "Options.ini"}) Write(name, ReadFile(Sample(name)));
    // Empty files are enough: the pass checks that the named files exist and does not read them.
    for (const char* file : kSampleFiles) Touch(file);

    KT_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsValid()) << shm.GetErrorText();
    void* view = shm.GetView();
    const std::string bin = dir.File("bin");
    {
        CIniRead reader(view, "Z26.ini");
        // The mask has its 16 low bits set, so the items that they stand for are all required and
        // a sample without one of them fails here with its text.
        ASSERT_TRUE(reader.ReadIniFile(0xFFFF)) << reader.GetErrorText();
        EXPECT_EQ(std::string(reader.GetMainPictureName()), "SmallMainPicture.bmp");
    }
    const struct {
        std::size_t offset;
        std::string value;
    } paths[] = {
        {6000, "CockpitBitmapsSmall"},      {8050, bin + "\\"},           {9050, "routes"},
        {10050, "Dat\\KPXSID.DAT"},         {11050, "Dat\\KPXSTAR.DAT"},  {12050, "Dat\\Kpxawy.dat"},
        {13050, "Dat\\FixesList.dat"},      {14050, "Dat\\FixesList.dat"}, {15050, "Help\\Veltrane_Help.html"},
        {16050, "Dat\\awyintercept.dat"},   {17050, "Log"},               {18050, "Sounds"},
        {19050, "Dat\\KtRnwy.Dat"},         {20050, "Dat\\Kpxvor.dat"},   {21050, "Dat\\Kpxndb.dat"},
        {22050, "Dat"},                     {23050, "Dat\\KPXAPT.dat"},   {25050, "Dat\\Mapp.dat"},
        {26050, bin + "\\Malfunctions"},    {27050, bin + "\\Joymux"},    {28050, bin + "\\Terrasyn"},
        {29050, bin + "\\Trafficore"},      {30050, bin + "\\Routelane"}, {31050, "."},
        {32050, "TrafficLog.dat"},          {33050, bin + "\\Terrasyn"},  {34050, "Joystick.ini"},
        {7000, ""},                         {24050, ""},
    };
    // The two empty slots at the end are checks as well: 7000 lies directly behind the 1000 bytes
    // of the slot at 6000, and 24050 behind the slot at 23050, so a path stored too far along
    // would show there.
    for (const auto& p : paths) EXPECT_EQ(Text(view, p.offset, 1000), p.value) << p.offset;

    const FontSizeArea* fonts = AreaAt<FontSizeArea>(static_cast<const void*>(view));
    EXPECT_EQ(std::vector<int>({fonts->largeFont, fonts->smallFont, fonts->rotatedFont, fonts->ecamFont,
                                fonts->titleFont, fonts->fmcLargeFont, fonts->fmcSmallFont, fonts->tapeFont}),
              (std::vector<int>{90, 70, 0, 90, 120, 80, 60, 0}));
    // The rate comes from the main ini file at this point; it is compared again after the option
    // pass, which writes the same field.
    EXPECT_EQ(GetField<std::int32_t>(view, kIterationRate), 20);
    EXPECT_EQ(Text(view, MainIniField::kMainSimAddress, MainIniField::kMainSimAddressSize), "127.0.0.1");
    const ShortCutCodeArea* codes = AreaAt<ShortCutCodeArea>(static_cast<const void*>(view));
    EXPECT_EQ(codes->gearLvr, 'G');
    EXPECT_EQ(codes->toeBrake, 'B');
    EXPECT_EQ(codes->thrust[1][ShortCutCodeArea::kClimb], 0x63);  // CL_R: keypad 3
    // Every short cut of the sample has its own key, so none hides another.
    const auto* all = reinterpret_cast<const std::uint8_t*>(codes);
    // The area is walked as plain bytes, one code in each. The inner loop compares a code only
    // with those before it, so each pair is met once, and a 0 would mean a short cut without a
    // key.
    for (std::size_t i = 0; i < sizeof(ShortCutCodeArea); ++i) {
        EXPECT_NE(all[i], 0) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(all[i], all[j]) << i << " " << j;
    }

    {
        CIniRead reader(view, "Options.ini");
        ASSERT_TRUE(reader.ReadOptionFile());
        char notice[1024];
        EXPECT_FALSE(reader.GetLastNotice(notice, sizeof(notice))) << notice;  // nothing was missing
    }
    const OptionFieldArea* o = AreaAt<OptionFieldArea>(static_cast<const void*>(view));
    // The option pass clears this field when its file has no rate, so the 20 found here comes from
    // the option file.
    EXPECT_EQ(GetField<std::int32_t>(view, kIterationRate), 20);
    EXPECT_EQ(o->optionRate, 20);
    EXPECT_EQ(o->aircraft, OptionFieldArea::kZ26);
    EXPECT_EQ(o->engine, OptionFieldArea::kRrTrent700);
    EXPECT_EQ(o->pilotInCommand, 0);
    EXPECT_EQ(o->unitsKg, 1);
    EXPECT_EQ(o->fullUpdate, 0);
    EXPECT_EQ(o->stndbySmooth, 0);
    EXPECT_EQ(o->initEng, 1);
    EXPECT_EQ(o->autoRudder, 0);
    EXPECT_EQ(o->autoSave, 0);
    // The exact comparison holds because the text in the file and the constant here convert to the
    // same double.
    EXPECT_EQ(o->pitch.sensitivity, 0.009);  // the joystick gain at mid-travel
    EXPECT_EQ(o->tiller.sensitivity, 0.009);
    EXPECT_EQ(o->yaw.deadBand, 0.0);
    EXPECT_EQ(o->leverTimeConstant1, 1.0);
    EXPECT_EQ(o->apButton1, 1);
    EXPECT_EQ(o->atButton, 2);
    EXPECT_EQ(o->thrustLeverL[0], 1);
    EXPECT_EQ(o->thrustLeverR[0], 1);
    EXPECT_EQ(o->gpwsSinkRate, -3000.0);
    EXPECT_EQ(o->gpwsGlideSlope, 100.0);
    EXPECT_EQ(o->egpwsFitted, 0);
    EXPECT_EQ(o->egpwsRate, 0);
    // Each call-out is checked, so one that the sample switched on would be found wherever it
    // stands in the array.
    for (std::uint8_t callOut : o->callOut) EXPECT_EQ(callOut, 0);
}

TEST_F(SampleInstallation, SampleFilesWithWindowsLineEndsReadTheSame) {
    for (const char* name : {"Z26.ini", "Options.ini"}) {
        std::string text = ReadFile(Sample(name)), crlf;
        // Each LF gets a CR before it. The samples have to be stored with plain LF, or the lines
        // would end in two CRs.
        for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Write(name, crlf);
    }
    for (const char* file : kSampleFiles) Touch(file);
    // Both passes fill the plain heap block here, so this test needs no shared memory. The values
    // compared below are those that the shared block gets from the same samples.
    CIniRead main(block.get(), "Z26.ini");
    ASSERT_TRUE(main.ReadIniFile(0xFFFF)) << main.GetErrorText();
    CIniRead options(block.get(), "Options.ini");
    ASSERT_TRUE(options.ReadOptionFile());
    EXPECT_EQ(At(13050), "Dat\\FixesList.dat");
    EXPECT_EQ(At(6000), "CockpitBitmapsSmall");
    EXPECT_EQ(Int(2072), 20);
    EXPECT_EQ(Options()->aircraft, OptionFieldArea::kZ26);
    EXPECT_EQ(Options()->initEng, 1);
    EXPECT_EQ(Options()->pitch.sensitivity, 0.009);
    // The counter started at 0 and was not reset between the passes, so this covers both files.
    EXPECT_EQ(Notices(), 0u);
}

// Read in place: every folder the sample names exists in data/.
TEST_F(SampleInstallation, FoldersTheSampleNamesExistInData) {
    // The reader works in the data folder itself this time, without a copy; TearDown returns to
    // the folder stored by SetUp.
    ASSERT_EQ(chdir((testsupport::SourceDir() + "/data").c_str()), 0);
    CIniRead reader(block.get(), "Z26.ini");
    // The result is not looked at, because the test is about the folders and not about the files
    // that the ini file names. The path slots are filled all the same.
    reader.ReadIniFile(0);
    for (std::size_t slot : {6000, 9050, 17050, 18050, 22050, 31050}) {
        std::string folder = At(slot);
        // An empty slot would mean that the item was not read, so it ends the test before the
        // folder check could give a misleading answer.
        ASSERT_FALSE(folder.empty()) << slot;
        struct stat st;
        // The path is resolved first, as the sample writes its names in Windows form, and the mode
        // is tested because a plain file of that name would also satisfy stat.
        EXPECT_TRUE(stat(platform::ResolvePath(folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << folder;
    }
}

}  // namespace
