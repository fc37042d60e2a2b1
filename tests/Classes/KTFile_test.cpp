/*
 * Exercises KTFile against a scripted file chooser, so that no real dialog is shown. The fixture
 * installs the fake through platform::SetFileChooser before a test and removes it afterwards. A
 * test queues an answer, constructs a KTFile with a mode, which runs the dialog during
 * construction, and then inspects the recorded request, the state of the object and the contents
 * on disk. The answer has to be queued before the KTFile that uses it is built, because an empty
 * queue counts as a cancelled dialog.
 */
#include "KTFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FileChooser.h"
#include "TestSupport.h"

using platform::ChooserResult;
using platform::FileChooserRequest;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Answers each dialog with the next scripted result and keeps the requests.
class FakeChooser : public platform::FileChooser {
public:
    struct Answer {
        ChooserResult result;
        std::string path;
    };
    ChooserResult Choose(const FileChooserRequest& request, std::string& path) override {
        requests.push_back(request);
        // Copied by value because the erase on the next line destroys the front element.
        Answer a = answers.empty() ? Answer{ChooserResult::Cancelled, ""} : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        // The path is written just for a chosen file; on cancel or failure the caller's string
        // keeps what it held.
        if (a.result == ChooserResult::Chosen) path = a.path;
        return a.result;
    }
    std::vector<Answer> answers;
    std::vector<FileChooserRequest> requests;
};

class KTFileTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetFileChooser(&chooser); }
    // The chooser is a member of the fixture, so the platform has to drop the pointer before the
    // fixture is destroyed.
    void TearDown() override { platform::SetFileChooser(nullptr); }
    FakeChooser chooser;
    TempDir dir;
};

using Filters = std::vector<std::pair<std::string, std::string>>;

TEST_F(KTFileTest, TheScenarioTextsBuildTheFilterAndTitle) {
    chooser.answers.push_back({ChooserResult::Cancelled, ""});
    KTFile file(KTFile::kOpenForReading, nullptr, "Scenario File", "Scenario File", "ktf");
    ASSERT_EQ(chooser.requests.size(), 1u);
    const FileChooserRequest& r = chooser.requests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.title, "Scenario File");
    EXPECT_EQ(r.filters, (Filters{{"Scenario File", "*.ktf"}, {"All Files", "*.*"}}));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultExtension, "ktf");
    EXPECT_TRUE(r.overwritePrompt);
    // Strings in the list end with a null and an empty string ends the list. The written last \0
    // and the literal's own terminator give the two closing nulls, and sizeof counts both, so the
    // end of the list is compared too.
    const char list[] = "Scenario File\0*.ktf\0All Files\0*.*\0";
    EXPECT_EQ(std::memcmp(file.GetFilterList(), list, sizeof(list)), 0);
}

TEST_F(KTFileTest, FilterPartsAreCutToTheirPlaces) {
    KTFile file(KTFile::kSaveCreate, nullptr, std::string(50, 'd'), "T", "abcdefg");
    // The 50-character description is cut to 40 and the seven-letter extension to its first four.
    EXPECT_EQ(chooser.requests[0].filters,
              (Filters{{std::string(40, 'd'), "*.abcd"}, {"All Files", "*.*"}}));
    EXPECT_TRUE(chooser.requests[0].save);
}

TEST_F(KTFileTest, DefaultTextsAndTheTemporaryFolder) {
    // Set before construction, because the start folder is already in the request that the
    // constructor sends.
    setenv("TMPDIR", dir.Path().c_str(), 1);
    KTFile file(KTFile::kSaveReadWrite, nullptr);
    unsetenv("TMPDIR");
    const FileChooserRequest& r = chooser.requests[0];
    EXPECT_EQ(r.title, "Default Text String");
    EXPECT_EQ(r.filters, (Filters{{"Default Text", ""}}));
    EXPECT_EQ(r.defaultExtension, "txt");
    EXPECT_EQ(r.startFolder, dir.Path());
}

TEST_F(KTFileTest, CancelErrorAndUnopenableChoices) {
    // Nothing is queued here, so the fake answers Cancelled.
    KTFile cancelled(KTFile::kOpenForReading, nullptr);
    EXPECT_FALSE(cancelled.IsOk());
    EXPECT_TRUE(cancelled.WasCancelled());

    chooser.answers.push_back({ChooserResult::Failed, ""});
    KTFile failed(KTFile::kOpenForReading, nullptr);
    EXPECT_FALSE(failed.IsOk());
    EXPECT_FALSE(failed.WasCancelled());

    chooser.answers.push_back({ChooserResult::Chosen, dir.File("missing.ktf")});
    KTFile missing(KTFile::kOpenForReading, nullptr);
    EXPECT_FALSE(missing.IsOk());
    EXPECT_FALSE(missing.WasCancelled());
    EXPECT_FALSE(missing.ReadLine());

    chooser.answers.push_back({ChooserResult::Chosen, dir.File(std::string(600, 'p'))});
    KTFile tooLong(KTFile::kSaveCreate, nullptr);
    EXPECT_FALSE(tooLong.IsOk());

    // A missing chooser counts as a failure, not as a cancel by the user.
    platform::SetFileChooser(nullptr);  // no dialog available at all
    KTFile none(KTFile::kOpenForReading, nullptr);
    EXPECT_FALSE(none.IsOk());
    EXPECT_FALSE(none.WasCancelled());

    KTFile plain;
    EXPECT_TRUE(plain.IsOk());
}

TEST_F(KTFileTest, AChosenFileIsReadAndTheNextDialogStartsInItsFolder) {
    std::filesystem::create_directory(dir.File("scen"));
    WriteFile(dir.File("scen/a.ktf"), "Scenario Created :: x\r\n[FCU_DATA]\n");
    chooser.answers.push_back({ChooserResult::Chosen, dir.File("scen/a.ktf")});
    KTFile file(KTFile::kOpenForReading, nullptr, dir.Path().c_str(), "Scenario File", "Scenario File", "ktf");
    ASSERT_TRUE(file.IsOk());
    EXPECT_EQ(chooser.requests[0].startFolder, dir.Path());
    EXPECT_EQ(std::string(file.GetName(0)), dir.File("scen/a.ktf"));
    EXPECT_EQ(std::string(file.GetName(1)), dir.File("scen/"));
    EXPECT_EQ(std::string(file.GetFolder()), dir.File("scen/"));
    ASSERT_TRUE(file.ReadLine());
    // The file's \r\n arrives as a plain \n.
    EXPECT_STREQ(file.GetLine(), "Scenario Created :: x\n");
    ASSERT_TRUE(file.ReadLine());
    EXPECT_STREQ(file.GetLine(), "[FCU_DATA]\n");
    EXPECT_FALSE(file.ReadLine());
    EXPECT_FALSE(file.ReadLine());
    EXPECT_FALSE(file.WriteFileText("no writing in a file opened for reading"));

    // The same object asks again: the request starts in the folder of the file chosen before, and
    // the cancel replaces the earlier good state.
    EXPECT_FALSE(file.Browse());  // the fake cancels
    EXPECT_EQ(chooser.requests[1].startFolder, dir.File("scen/"));
    EXPECT_TRUE(file.WasCancelled());
}

TEST_F(KTFileTest, ASavedFileAppearsWholeWhenClosed) {
    const std::string path = dir.File("out.ktf");
    WriteFile(path, "old\n");
    chooser.answers.push_back({ChooserResult::Chosen, path});
    {
        KTFile file(KTFile::kSaveCreate, nullptr);
        ASSERT_TRUE(file.IsOk());
        EXPECT_TRUE(file.WriteFileText("new\n"));
        // Until Close the target keeps its old content, so a reader does not meet a half-written
        // file.
        EXPECT_EQ(ReadFile(path), "old\n");
        file.Close();
        EXPECT_EQ(ReadFile(path), "new\n");
        // A second Close must leave the finished file alone.
        file.Close();
        EXPECT_FALSE(file.WriteFileText("x"));
    }
    chooser.answers.push_back({ChooserResult::Chosen, path});
    {
        // This mode keeps the existing content: the old line can be read, and the new text lands
        // after it.
        KTFile file(KTFile::kSaveReadWrite, nullptr);
        ASSERT_TRUE(file.IsOk());
        ASSERT_TRUE(file.ReadLine());
        EXPECT_STREQ(file.GetLine(), "new\n");
        file.WriteFileText("more\n");
    }  // the destructor closes
    EXPECT_EQ(ReadFile(path), "new\nmore\n");
}

}  // namespace
