/*
 * Writes small ini files into a temporary folder, opens them with Ini_File_Reader and looks up
 * items by section and key. The type of the destination chooses the conversion, and LookForValue
 * tells only whether the item was found, not whether its text made sense. A failed lookup leaves
 * the destination alone and records its reason for LastLookup and GetErrorText. Sections are found
 * by plain text search, which gives lines holding "[" a special effect that several tests pin
 * down.
 */
#include "Ini_File_Reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CommaLocale.h"
#include "TestSupport.h"

using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Shared by the IniReaderTest cases. The Z line in [A] holds a "[" on purpose: it ends the search
// of that section, so X_AFTER below it cannot be reached.
const char* const kFixture =
    "[MAIN]\n"
    "ITEM\t= 5\n"
    "SPLIT = 5 6\n"
    "  Item = 9\n"
    "PATH = C:\\Program Files\\x\n"
    "EMPTY =\n"
    "WORD = abc\n"
    "NEG = -12x\n"
    "BIG = 99999999999\n"
    "WIDE = 70000\n"
    "BYTE = 300\n"
    "REAL = 2.5e1\n"
    "TEXT = hello world  \n"
    "EQ = a=b\n"
    "[A]\n"
    "Y = 1\n"
    "Z = [not a header] 2\n"
    "X_AFTER = 3\n"
    "[B]\n"
    "X = 4\n";

// Gives each test a fresh folder, file and reader. The folder is declared first and so destroyed
// last, after the reader has gone.
class IniReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.File("test.ini");
        WriteFile(path, kFixture);
        // A fatal failure in SetUp keeps the test body from running on a reader without a file.
        ASSERT_TRUE(reader.OpenFile(path)) << reader.GetErrorText();
    }
    TempDir dir;
    std::string path;
    Ini_File_Reader reader;
};

TEST_F(IniReaderTest, KeysMatchExactlyWithBlanksAndTabsIgnored) {
    int32_t v = 0;
    ASSERT_TRUE(reader.LookForValue("MAIN", "ITEM", v));
    EXPECT_EQ(v, 5);
    // ITEM is only the beginning of ITEM2, and a part of the key must not count as a match.
    EXPECT_FALSE(reader.LookForValue("MAIN", "ITEM2", v));
    // Keys differ by case: "Item" is its own key.
    ASSERT_TRUE(reader.LookForValue("MAIN", "Item", v));
    EXPECT_EQ(v, 9);
}

TEST(IniReaderSections, TheFirstLineHoldingTheNameStartsTheSection) {
    TempDir dir;
    // The comment line already contains [MAIN], so the section starts there and ITEM = 5 is found.
    // The real header below then ends the search before ITEM = 6.
    WriteFile(dir.File("s.ini"), "# see [MAIN] below\nITEM = 5\n[MAIN]\nITEM = 6\n");
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(dir.File("s.ini")));
    int32_t v = 0;
    ASSERT_TRUE(reader.LookForValue("MAIN", "ITEM", v));
    EXPECT_EQ(v, 5);
}

TEST_F(IniReaderTest, TextFormsRemoveOrKeepBlanks) {
    char text[1024];
    ASSERT_TRUE(reader.LookForValue("MAIN", "SPLIT", text));
    // Blanks inside the value go as well, not only those around it, so paths and texts with blanks
    // need kKeepBlanks.
    EXPECT_STREQ(text, "56");
    ASSERT_TRUE(reader.LookForValue("MAIN", "SPLIT", text, Ini_File_Reader::kKeepBlanks));
    EXPECT_STREQ(text, "5 6");
    ASSERT_TRUE(reader.LookForValue("MAIN", "PATH", text));
    EXPECT_STREQ(text, "C:\\ProgramFiles\\x");
    ASSERT_TRUE(reader.LookForValue("MAIN", "PATH", text, Ini_File_Reader::kKeepBlanks));
    EXPECT_STREQ(text, "C:\\Program Files\\x");
    std::string s;
    ASSERT_TRUE(reader.LookForValue("MAIN", "TEXT", s, Ini_File_Reader::kKeepBlanks));
    // Even with kKeepBlanks the blank after "=" is dropped, but those at the end of the line stay.
    EXPECT_EQ(s, "hello world  ");
    ASSERT_TRUE(reader.LookForValue("MAIN", "EQ", s));
    // Only the first "=" separates key and value.
    EXPECT_EQ(s, "a=b");
    ASSERT_TRUE(reader.LookForValue("MAIN", "EMPTY", s));
    // A key without a value counts as found and gives an empty text.
    EXPECT_EQ(s, "");
}

TEST_F(IniReaderTest, AValueLongerThanItsFieldIsCutAndTerminated) {
    char field[8];
    std::memset(field, 'z', sizeof(field));
    // The size of 6 counts the terminator, which leaves five characters of the value.
    ASSERT_TRUE(reader.LookForValue("MAIN", "TEXT", field, 6, Ini_File_Reader::kKeepBlanks));
    EXPECT_STREQ(field, "hello");
    EXPECT_EQ(field[7], 'z');  // nothing written behind the field
}

TEST_F(IniReaderTest, NumbersConvertLikeTheStandardConversions) {
    // Blanks are removed before the conversion, so "5 6" becomes 56. Text without digits gives 0,
    // digits before a letter still count, and 99999999999 stops at the largest int32_t.
    struct IntCase {
        const char* key;
        int32_t value;
    } ints[] = {{"SPLIT", 56}, {"EMPTY", 0}, {"WORD", 0}, {"NEG", -12}, {"BIG", 2147483647}, {"WIDE", 70000}};
    for (const IntCase& c : ints) {
        // Starts at a value that no case expects, so a result of 0 must have been written.
        int32_t v = 77;
        ASSERT_TRUE(reader.LookForValue("MAIN", c.key, v)) << c.key;
        EXPECT_EQ(v, c.value) << c.key;
    }
    int16_t s = 0;
    ASSERT_TRUE(reader.LookForValue("MAIN", "WIDE", s));
    // Narrow types wrap instead of stopping at their limit: 70000 - 65536 = 4464 here, and 300 -
    // 256 = 44 for the byte below.
    EXPECT_EQ(s, static_cast<int16_t>(70000));
    uint8_t b = 0;
    ASSERT_TRUE(reader.LookForValue("MAIN", "BYTE", b));
    EXPECT_EQ(b, 44);
    long l = 0;
    ASSERT_TRUE(reader.LookForValue("MAIN", "NEG", l));
    EXPECT_EQ(l, -12);
    double d = 1;
    ASSERT_TRUE(reader.LookForValue("MAIN", "REAL", d));
    EXPECT_DOUBLE_EQ(d, 25.0);
    ASSERT_TRUE(reader.LookForValue("MAIN", "WORD", d));
    EXPECT_EQ(d, 0.0);
    float f = 1;
    ASSERT_TRUE(reader.LookForValue("MAIN", "REAL", f));
    EXPECT_FLOAT_EQ(f, 25.0f);
}

TEST_F(IniReaderTest, MissingSectionsAndItemsLeaveTheDestination) {
    int32_t v = 42;
    EXPECT_FALSE(reader.LookForValue("NONE", "ITEM", v));
    EXPECT_EQ(v, 42);
    EXPECT_EQ(reader.LastLookup(), Ini_File_Reader::Lookup::NoSection);
    EXPECT_EQ(std::string(reader.GetErrorText()),
              "Ini_File_Reader::LookForValue\nDid not find Key [NONE]\nin file \n" + path);

    // X lies under [B]; the search in [A] ends at the first line holding "[".
    EXPECT_FALSE(reader.LookForValue("A", "X", v));
    EXPECT_EQ(reader.LastLookup(), Ini_File_Reader::Lookup::NoItem);
    EXPECT_EQ(std::string(reader.GetErrorText()),
              "Ini_File_Reader::LookForValue\nDid not find Item <X> under Key [A]\nin file \n" + path);
    // X_AFTER does belong to [A] in the file, but the Z line before it has ended the search.
    EXPECT_FALSE(reader.LookForValue("A", "X_AFTER", v));
    ASSERT_TRUE(reader.LookForValue("A", "Z", v));  // the line with "[" is still tested
    // The value starts with "[" and has no leading number, so the item is found and converts to 0.
    EXPECT_EQ(v, 0);
    ASSERT_TRUE(reader.LookForValue("B", "X", v));
    EXPECT_EQ(v, 4);
}

TEST(IniReaderBool, TrueTextsAndAnyOne) {
    TempDir dir;
    // Three spellings of true count, and so does a text with a 1 in it, such as "10". Others,
    // "yes" and "tRUE" among them, are false but still found.
    const char* values[] = {"TRUE", "True", "true", "1", "10", "FALSE", "0", "yes", "", "tRUE"};
    const bool expected[] = {true, true, true, true, true, false, false, false, false, false};
    std::string text = "[F]\n";
    for (int i = 0; i < 10; ++i) text += "K" + std::to_string(i) + " = " + values[i] + "\n";
    WriteFile(dir.File("b.ini"), text);
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(dir.File("b.ini")));
    for (int i = 0; i < 10; ++i) {
        // Starts as the opposite of the expected value, so an unwritten result fails.
        bool b = !expected[i];
        ASSERT_TRUE(reader.LookForValue("F", ("K" + std::to_string(i)).c_str(), b));
        EXPECT_EQ(b, expected[i]) << values[i];
    }
}

TEST(IniReaderFiles, OpeningErrorsAndLookupsBeforeOpening) {
    Ini_File_Reader reader;
    int32_t v = 3;
    EXPECT_FALSE(reader.LookForValue("A", "B", v));
    EXPECT_EQ(v, 3);
    EXPECT_EQ(reader.LastLookup(), Ini_File_Reader::Lookup::NotOpen);

    EXPECT_FALSE(reader.OpenFile(""));
    EXPECT_STREQ(reader.GetErrorText(),
                 "Ini_File_Reader::OpenFile\nIni_File_Reader::OpenFile - File Name Given was NULL");
    // The cast gives the null the type const char*; it is refused just like the empty name.
    EXPECT_FALSE(reader.OpenFile(static_cast<const char*>(nullptr)));

    EXPECT_FALSE(reader.OpenFile("/nonexistent/Z26.ini"));
    EXPECT_STREQ(reader.GetErrorText(),
                 "SettingsFileClass::OpenFileForReading\nNo such file or directory\n/nonexistent/Z26.ini");
    // A failed opening leaves nothing to search, so lookups go on failing.
    EXPECT_FALSE(reader.LookForValue("A", "B", v));
}

TEST(IniReaderFiles, WindowsLineEndsLongLinesAndForeignBytes) {
    TempDir dir;
    std::string text = "[DIRECTORY_PATHS]\r\n";
    // Longer than the reader's line limit. The rest of the line has to be skipped, or NavData
    // below would not be found as a line of its own.
    text += "LONG = " + std::string(3000, 'x') + "\r\n";
    text += "NavData = Dat\r\n";
    text += "Name = Z\xe9rich \xff\xfe\r\n";  // Latin-1 bytes, not UTF-8
    text += "Rate = 30\r\n";
    WriteFile(dir.File("crlf.ini"), text);
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(dir.File("crlf.ini")));
    char value[1024];
    ASSERT_TRUE(reader.LookForValue("DIRECTORY_PATHS", "NavData", value));
    EXPECT_STREQ(value, "Dat");
    ASSERT_TRUE(reader.LookForValue("DIRECTORY_PATHS", "LONG", value));
    // The 7 are the characters of "LONG = ", which leaves 1016 of the 3000.
    EXPECT_EQ(std::strlen(value), 1023u - 7u);  // the line is cut to 1023 characters
    ASSERT_TRUE(reader.LookForValue("DIRECTORY_PATHS", "Name", value, Ini_File_Reader::kKeepBlanks));
    EXPECT_STREQ(value, "Z\xe9rich \xff\xfe");
    int32_t rate = 0;
    ASSERT_TRUE(reader.LookForValue("DIRECTORY_PATHS", "Rate", rate));
    EXPECT_EQ(rate, 30);
    // FindLine compares the whole line with blanks and line end removed, so the key alone does not
    // match.
    EXPECT_TRUE(reader.FindLine("DIRECTORY_PATHS", "NavData=Dat"));
    EXPECT_FALSE(reader.FindLine("DIRECTORY_PATHS", "NavData"));
}

TEST(IniReaderFiles, DoublesIgnoreTheUsersLocale) {
    // Must exist before the lookups. A conversion that follows the locale would stop at the point
    // and give 1.0 instead of 1.25.
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma";
    TempDir dir;
    WriteFile(dir.File("d.ini"), "[J]\nPITCH_SENS = 1.25\n");
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(dir.File("d.ini")));
    double d = 0;
    ASSERT_TRUE(reader.LookForValue("J", "PITCH_SENS", d));
    EXPECT_DOUBLE_EQ(d, 1.25);
    float f = 0;
    ASSERT_TRUE(reader.LookForValue("J", "PITCH_SENS", f));
    EXPECT_FLOAT_EQ(f, 1.25f);
}

}  // namespace
