#pragma once
// A headless main dialog over real shared blocks (a namespace of the test's
// own) and a small installation in a temporary folder that is the current
// folder while the test runs. The window is a recorder of what the dialog
// asks of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CIniRead.h"
#include "CTrnShm.h"
#include "CVeltraneDlg.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "MainDialogView.h"
#include "Picture.h"
#include "SampleNavData.h"
#include "SharedBlock.h"
#include "StartupPause.h"
#include "TestSupport.h"
#include "ViewInitialise.h"

class RecordingView : public MainDialogView {
public:
    struct Message {
        std::string text;
        std::string caption;
        std::size_t order;  // position in the call log
    };

    void SetTitle(const char* text) override { title = text; }
    void ShowMessage(const char* text, const char* caption, Icon) override {
        messages.push_back({text, caption, log.size()});
        log.push_back(std::string("message ") + caption);
    }
    void EnableControl(int id, bool on) override { enabled[id] = on; }
    void SetControlText(int id, const char* text) override {
        texts[id] = text;
        log.push_back("text " + std::to_string(id));
    }
    void SetCheck(int id, bool on) override { checks[id] = on; }
    void SetProgressPosition(int position) override { progress = position; }
    void SetPicture(int id, int bitmap) override { pictures[id] = bitmap; }
    void GetClientSize(int& width, int& height) override {
        width = 1167;
        height = 742;
    }
    int GetGroupBoxRight() override { return 67; }
    int GetFrameWidth() override { return 4; }
    int GetBorderHeight() override { return 1; }
    void InvalidateRect(int left, int top, int right, int bottom) override {
        log.push_back("invalidate");
        invalidated.push_back({left, top, right, bottom});
    }
    bool ConfirmStop() override {
        ++confirmations;
        return confirmAnswer;
    }
    bool AskYesNo(const char* text, const char* caption) override {
        questions.push_back(std::string(caption) + ": " + text);
        return yesNoAnswer;
    }
    platform::EventPump* GetEventPump() override { return nullptr; }
    void* GetWindowHandle() override { return nullptr; }

    bool HasMessageContaining(const std::string& part) const {
        for (const Message& m : messages)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::string title;
    std::vector<Message> messages;
    std::vector<std::string> log;
    std::map<int, bool> enabled;
    std::map<int, std::string> texts;
    std::map<int, bool> checks;
    std::map<int, int> pictures;
    std::vector<draw::Rect> invalidated;  // client rectangles asked to be repainted
    int progress = -1;
    int confirmations = 0;
    bool confirmAnswer = true;
    std::vector<std::string> questions;
    bool yesNoAnswer = false;
};

// Texts of the start-up message area, gathered at each message's pause.
inline std::vector<std::string>& ViewerTexts() {
    static std::vector<std::string> texts;
    return texts;
}
inline void RecordViewerText(int) {
    const char* area = static_cast<const char*>(ViewInitialise::GetArea());
    if (!area) return;
    auto at = [area](std::size_t offset) { return area + (offset - GenericBlock::kInitViewerArea); };
    ViewerTexts().push_back(std::string(at(GenericBlock::kViewerTitle)) + " | " + at(GenericBlock::kViewerText) +
                            " | " + at(GenericBlock::kViewerErrorText1));
}

template <class T>
T Field(const void* block, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(block) + offset, sizeof(T));
    return value;
}
template <class T>
void SetField(void* block, std::size_t offset, T value) {
    std::memcpy(static_cast<unsigned char*>(block) + offset, &value, sizeof(T));
}
inline std::string Text(const void* block, std::size_t offset) {
    return static_cast<const char*>(block) + offset;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace_ = testsupport::UniqueName("shell") + "_";
        setenv("VELTRANE_SHM_NAMESPACE", namespace_.c_str(), 1);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        SetStartupPause(RecordViewerText);
        ViewerTexts().clear();
        CIniRead::SetProgramFile((dir_.Path() + "/Veltrane").c_str());
    }

    void TearDown() override {
        dialog_.reset();
        SetStartupPause(nullptr);
        CIniRead::SetProgramFile(nullptr);
        std::filesystem::current_path(previous_);
        RemoveBlocks();
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }

    static void RemoveBlocks() {
        for (const char* name : {KT_P_0001_02_Shm::kName, CVisShm::kName, CTrnShm::kName, CockpitShm::kName})
            SharedBlock::Remove(name);
    }

    // For a table of cases in one test: ends the dialog, removes its blocks and
    // writes a fresh installation into an emptied folder.
    void FreshInstallation() {
        dialog_.reset();
        RemoveBlocks();
        std::filesystem::remove_all(dir_.Path());
        std::filesystem::create_directories(dir_.Path());
        std::filesystem::current_path(dir_.Path());
        WriteInstallation();
    }

    // The sample installation's ini files with a small main picture, the
    // log folder and, when they have been generated, the navigation database
    // and the cockpit control pictures.
    void WriteInstallation() {
        const std::string data = testsupport::SourceDir() + "/data/";
        std::filesystem::copy_file(data + "Z26.ini", dir_.File("Z26.ini"));
        std::filesystem::copy_file(data + "Options.ini", dir_.File("Options.ini"));
        std::filesystem::copy_file(data + "Joystick.ini", dir_.File("Joystick.ini"));
        std::filesystem::create_directories(dir_.File("Log"));
        draw::Picture picture(64, 48);
        picture.Fill(draw::Rgb(70, 80, 90));
        ASSERT_TRUE(picture.SaveBmp(dir_.File("SmallMainPicture.bmp")));
        const std::string nav = testsupport::BinaryDir() + "/navdata-sample/Dat";
        std::error_code ec;
        if (std::filesystem::exists(nav))
            std::filesystem::copy(nav, dir_.File("Dat"), std::filesystem::copy_options::recursive, ec);
        // The cockpit control pictures that the panels load at start-up.
        const std::string cockpit = testsupport::BinaryDir() + "/data/CockpitBitmapsSmall";
        if (std::filesystem::exists(cockpit))
            std::filesystem::copy(cockpit, dir_.File("CockpitBitmapsSmall"), std::filesystem::copy_options::recursive, ec);
    }

    // Replaces "key<blanks>= old" lines of an ini file by "key = value".
    void SetIniValue(const std::string& file, const std::string& key, const std::string& value) {
        std::string text = testsupport::ReadFile(dir_.File(file));
        std::string out;
        std::size_t start = 0;
        bool replaced = false;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (line.rfind(key, 0) == 0 && line.find('=') != std::string::npos &&
                line.substr(key.size(), line.find('=') - key.size()).find_first_not_of(" \t") == std::string::npos) {
                line = key + " = " + value;
                replaced = true;
            }
            out += line + "\n";
            start = end + 1;
        }
        if (!replaced) out += key + " = " + value + "\n";
        testsupport::WriteFile(dir_.File(file), out);
    }

    // Constructs the dialog with its recorder and runs the start-up.
    // Start-ups of the dialog in this process so far. The classes register
    // their idents with the configuration report once a process, at the first.
    static int& StartsInProcess() {
        static int starts = 0;
        return starts;
    }

    void Start() {
        ++StartsInProcess();
        dialog_ = std::make_unique<CVeltraneDlg>();
        dialog_->SetView(&view_);
        dialog_->SetProgramFolder(dir_.Path());
        dialog_->OnInitDialog();
    }

    // The sample's ini files written and the dialog started on them; a fatal
    // failure when the start-up failed (the caller checks HasFatalFailure).
    void StartInstallation() {
        WriteInstallation();
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    }

    // A raw mapping of a live block that does not count as a user.
    static void* Peek(SharedBlock& mapping, const char* name, std::uint32_t size) {
        return mapping.Open(name, size) ? mapping.View() : nullptr;
    }

    testsupport::TempDir dir_;
    std::filesystem::path previous_;
    std::string namespace_;
    RecordingView view_;
    std::unique_ptr<CVeltraneDlg> dialog_;
};
