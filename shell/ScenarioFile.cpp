/*
 * Saves the situation of the simulator to a .ktf file and loads one back. A save turns the name
 * into a path in the log folder, writes every group to a staging file and renames that over the
 * target once the staging file has closed without an error. A load checks the whole text in
 * memory, renders what passed into a temporary copy and has the state manager and the plugged
 * owners read from that copy. Both directions share file_, which exists only while a file is being
 * written or read. Failures reach the user through the message sink and the caller as false.
 */
#include "ScenarioFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "GenericBlockMap.h"
#include "KTFile.h"
#include "MainIniFields.h"
#include "PathResolver.h"
#include "ProcessInfo.h"
#include "RegularFile.h"
#include "ScenarioContent.h"
#include "ScenarioLoadSteps.h"
#include "ScenarioSections.h"
#include "SettingsFileClass.h"
#include "SimManager.h"

namespace {
constexpr const char* kSaveFailed = "Unable to save scenario sorry";
constexpr const char* kOpenFailed = "Unable to Open file";
constexpr const char* kReadFailed = "Unable to read file";
constexpr const char* kLoadCaption = "::OnLoadScenario";
constexpr const char* kResetRunning =
    "A reset is running (RESETTING): the scenario is not loaded. Load it once the reset has ended";

// Only the name is folded to lower case, so kExtension itself has to stay in lower case.
// "Trip.KTF" matches, which keeps SafeFileName from making "Trip.KTF.ktf" of it.
bool EndsWithExtension(const std::string& name) {
    const std::size_t n = std::strlen(ScenarioFile::kExtension);
    if (name.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = name[name.size() - n + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ScenarioFile::kExtension[i]) return false;
    }
    return true;
}

// Slashes, backslashes, colons and blanks fail the test, so a filtered name cannot bring a folder
// or drive of its own. The bytes of accented letters fail as well and simply vanish from the name.
bool IsSafeChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

std::string SystemError(int error) { return platform::SystemErrorText(error); }

// Makes the rename of a file in its folder durable.
void SyncFolderOf(const std::string& path) {
    // "/data/a.ktf" gives "/data", "/a.ktf" gives "/" and a bare "a.ktf" gives ".", the current
    // folder.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already taken effect by now, so a folder that cannot be opened or synced does
    // not turn the save into a failure.
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The whole file, at most the largest scenario size and one byte more.
bool ReadWholeFile(const std::string& path, std::string& bytes, int& error) {
    FILE* f = platform::OpenRegularFile(path, "rb");
    if (!f) {
        error = errno;
        return false;
    }
    bytes.clear();
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        bytes.append(buffer, n);
        // Stops with the first chunk that passes the limit, which bounds the memory a huge file
        // can take. The result is then longer than kMaxFileSize, by at most one buffer of 65536
        // bytes; it is not cut back to the limit.
        if (bytes.size() > ScenarioContent::kMaxFileSize) break;
    }
    // The error flag has to be read while the stream is still open. A failed fread is reported as
    // EIO whatever its cause.
    const bool failed = std::ferror(f) != 0;
    error = failed ? EIO : 0;
    std::fclose(f);
    return !failed;
}

// The text in a private temporary file; its path, or empty with the error.
std::string WriteTemporaryCopy(const std::string& text, int& error) {
    std::string name = platform::TempFolder() + "/veltrane-scenario-XXXXXX";
    // mkstemp writes the final name over the X characters, so it needs a writable buffer that ends
    // in a null.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    int fd = mkstemp(buffer.data());
    if (fd < 0) {
        error = errno;
        return {};
    }
    std::string path(buffer.data());
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may take fewer bytes than it is offered: with 10 left and 4 taken, the loop goes
        // on from the fifth byte with 6 left. A call interrupted by a signal is repeated with
        // nothing advanced.
        ssize_t written = write(fd, p, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            // Kept before close and unlink, which may overwrite errno.
            error = errno;
            close(fd);
            unlink(path.c_str());
            return {};
        }
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    // A write error can surface as late as the close, so the copy counts as good only after it. On
    // failure the file is removed and the caller has nothing to clean up; on success the caller
    // must unlink it.
    if (close(fd) != 0) {
        error = errno;
        unlink(path.c_str());
        return {};
    }
    return path;
}
}  // namespace

// Neither pointer is owned. Either may be null: saving then returns false and loading reports that
// the simulation is not set up.
ScenarioFile::ScenarioFile(void* block, SimManager* simManager) : block_(block), simManager_(simManager) {}

// Defined here, where SettingsFileClass is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ScenarioFile::~ScenarioFile() = default;

// A slot number out of range is ignored. The object is not owned, so it has to outlive its stay in
// the slot.
void ScenarioFile::SetSections(Slot slot, ScenarioSections* sections) {
    if (slot >= 0 && slot < kSlotCount) sections_[slot] = sections;
}

// The text pointer is good only during the call: a sink that shows the message later must copy it.
// With no sink set the message is dropped.
void ScenarioFile::Message(const std::string& text, const char* caption) {
    if (sink_) sink_(text.c_str(), caption);
}

void ScenarioFile::SaveFailed(const std::string& text, const char* caption) {
    Message(text, caption);
    Message(kSaveFailed, "");
}

// "../My Trip.KTF" first becomes "..MyTrip.KTF", then loses its leading dots and ends as
// "MyTrip.KTF". The dots go before the extension is tested, so ".ktf" turns into "ktf.ktf" and not
// into a hidden file. Null, "" and "..." all give the empty string.
std::string ScenarioFile::SafeFileName(const char* name) {
    std::string out;
    for (const char* p = name ? name : ""; *p; ++p)
        if (IsSafeChar(*p)) out += *p;
    const std::size_t first = out.find_first_not_of('.');
    if (first == std::string::npos) return {};
    out.erase(0, first);
    if (!EndsWithExtension(out)) out += kExtension;
    return out;
}

std::string ScenarioFile::GetScenarioFolder() const {
    if (!block_) return {};
    const char* slot = static_cast<const char*>(block_) + PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath);
    // The length is bounded by the slot, so a path that fills it without a closing null is still
    // read correctly.
    return std::string(slot, strnlen(slot, GenericBlock::kPathSlotSize));
}

std::string ScenarioFile::FolderProblem(const std::string& folder) {
    constexpr const char* kEffect = ": LastFlight.ktf is not saved at the close, nor any situation by Save";
    if (folder.empty()) return {};
    const bool separated = folder.back() == '\\' || folder.back() == '/';
    // Counts the separator that ComposePath will add. With the 14 characters of LastFlight.ktf, a
    // folder without a trailing separator may have 240 characters: 240 + 1 + 14 = 255, the most
    // that fits in kPathSize with its null.
    const std::size_t length = folder.size() + (separated ? 0 : 1) + std::strlen(kLastFlight);
    if (length > kPathSize - 1) {
        const std::string shown = folder.size() > 60 ? folder.substr(0, 60) + "..." : folder;
        return "the log folder " + shown + " is " + std::to_string(folder.size()) + " characters long: a situation's "
               "path holds " + std::to_string(kPathSize - 1) + kEffect;
    }
    // Creating and renaming entries in a folder takes both the write and the search permission on
    // it.
    if (access(platform::ResolvePath(folder).c_str(), W_OK | X_OK) != 0)
        return "the log folder " + folder + " cannot be written (" + SystemError(errno) + ")" + kEffect;
    return {};
}

// On failure scenarioPath_ keeps its earlier value, because it is written only at the very end.
bool ScenarioFile::ComposePath(const char* name, std::string& problem) {
    std::string file = SafeFileName(name);
    if (file.empty()) {
        problem = std::string("The scenario file name \"") + (name ? name : "") + "\" holds no usable character";
        return false;
    }
    std::string folder = GetScenarioFolder();
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    // The stem gives way so that the whole path fits with its extension.
    const std::size_t extension = std::strlen(kExtension);
    const std::size_t room = kPathSize - 1;
    if (folder.size() + file.size() > room) {
        // At least one character of the stem has to remain beside the extension, otherwise the
        // folder itself is refused.
        if (folder.size() + extension + 1 > room) {
            problem = "The log folder name is too long for a scenario file:\n" + folder;
            return false;
        }
        // With a folder of 245 characters including its separator, "LFPGEGLL.ktf" would make 257.
        // The stem keeps 255 - 245 - 4 = 6 characters, giving "LFPGEG.ktf" and exactly 255. Long
        // names that differ only behind the cut therefore end up as the same file.
        file = file.substr(0, room - folder.size() - extension) + kExtension;
    }
    const std::string path = folder + file;
    std::memcpy(scenarioPath_, path.c_str(), path.size() + 1);
    return true;
}

bool ScenarioFile::OpenScenarioFile(const char* name) {
    std::string problem;
    if (!ComposePath(name, problem)) {
        Message(problem, "::OpenScenarioFile");
        return false;
    }
    // Written beside the file, put in place by PutInPlace.
    file_ = std::make_unique<SettingsFileClass>(std::string(scenarioPath_) + kStagingSuffix, SettingsFileClass::kWrite);
    // The header line carries the final path, not the staging one, since the rename does not touch
    // the content.
    bool ok = file_->IsOpen() && file_->WriteFormattedLine("%s%s", ScenarioContent::kHeader, scenarioPath_);
    if (!ok) Message(std::string(file_->GetErrorText()) + "\n" + scenarioPath_, "::OpenScenarioFile");
    return ok;
}

void ScenarioFile::CloseScenarioFile() {
    file_.reset();
}

bool ScenarioFile::WriteSections() {
    SettingsFileClass& file = *file_;
    bool ok = true;
    // The write stands to the left of && on purpose: a group is still attempted after an earlier
    // one has failed, while ok stays false once it has become false.
    auto group = [&](auto write) {
        ok = file.WriteLine(" ") && ok;
        ok = write() && ok;
        ok = file.WriteLine(" ") && ok;
    };
    // An empty slot counts as written and leaves just its two blank lines. The fuel tanks differ:
    // without an owner their whole group is left out.
    auto plugged = [&](Slot slot) { return [&, slot] { return !sections_[slot] || sections_[slot]->WriteSections(file); }; };
    group(plugged(kFcuData));
    group([&] { return simManager_->WriteAircraftSection(file); });
    if (sections_[kFuelTanks]) group(plugged(kFuelTanks));
    group([&] { return simManager_->WriteEnvironmentSection(file); });
    group(plugged(kFlightPlans));
    group(plugged(kCockpit));
    return ok;
}

bool ScenarioFile::PutInPlace(std::string& problem) {
    const std::string target = platform::ResolvePath(scenarioPath_);
    const std::string staging = platform::ResolvePath(std::string(scenarioPath_) + kStagingSuffix);
    // Both names lie in the same folder, so rename swaps the file in one step and a reader finds
    // either the old or the new one. The error text is built before the remove, which could change
    // errno.
    if (std::rename(staging.c_str(), target.c_str()) != 0) {
        problem = "Cannot replace " + std::string(scenarioPath_) + "\n" + SystemError(errno);
        std::remove(staging.c_str());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

bool ScenarioFile::SaveScenario(const char* name) {
    // Without the state manager there is no situation to save.
    if (!block_ || !simManager_) return false;
    // The reason has already been shown by OpenScenarioFile, so only the general message follows
    // here.
    if (!OpenScenarioFile(name)) {
        CloseScenarioFile();
        Message(kSaveFailed, "");
        return false;
    }
    const bool written = WriteSections();
    // Taken while file_ still exists, because CloseScenarioFile destroys the object. The close is
    // checked separately: if it fails, its text replaces the one from the writing.
    std::string problem = file_->GetErrorText();
    const bool closed = file_->CloseFile();
    if (!closed) problem = file_->GetErrorText();
    CloseScenarioFile();
    if (!written || !closed) {
        // The staging file was never put in place, or is removed here.
        std::remove(platform::ResolvePath(std::string(scenarioPath_) + kStagingSuffix).c_str());
        if (problem.empty()) problem = "A section could not be written";
        SaveFailed(problem + "\n" + scenarioPath_ + "\nThe file is left as it was", "::SaveScenario");
        return false;
    }
    if (!PutInPlace(problem)) {
        SaveFailed(problem, "::SaveScenario");
        return false;
    }
    return true;
}

// Null stands both for a section no slot covers, such as the aircraft's, and for a slot with
// nothing plugged in. The check in LoadScenario lets both through.
ScenarioSections* ScenarioFile::OwnerOf(const std::string& section) const {
    if (section == "FCU_DATA") return sections_[kFcuData];
    if (section == "FMGS_ACT" || section == "FMGS_SEC") return sections_[kFlightPlans];
    if (section == "COCKPIT" || section == "FCU") return sections_[kCockpit];
    if (section == "FUEL_TANKS") return sections_[kFuelTanks];
    return nullptr;
}

bool ScenarioFile::RefusedWhileResetting() {
    // Needs a state manager; OnLoadScenario tests for one before it calls this.
    if (simManager_->GetStateWord() != SimManager::kResetting) return false;
    // The reset's requests would mix with the file's, and the load's freeze is
    // refused while it runs: the reset would run on to its time limit.
    Message(kResetRunning, kLoadCaption);
    return true;
}

bool ScenarioFile::OnLoadScenario(void* owner, ScenarioLoadSteps& steps) {
    // Tested before the dialog, so the user does not pick a file in vain. LoadScenario makes no
    // such test of its own. Without a block or manager the dialog still opens, and LoadScenario
    // then gives the message.
    if (block_ && simManager_ && RefusedWhileResetting()) return false;
    std::string path;
    {
        // The dialog shows once, from the constructor.
        KTFile dialog(KTFile::kOpenForReading, owner, GetScenarioFolder(), "Scenario File", "Scenario File", "ktf");
        if (!dialog.IsOk()) {
            if (!dialog.WasCancelled()) Message(kOpenFailed, kLoadCaption);
            return false;
        }
        path = dialog.GetName(0);
    }
    return LoadScenario(path.c_str(), steps);
}

// Works in two halves. Up to the opening of the temporary copy each failure returns false with the
// simulation untouched; from the first call on steps the load runs to its end and returns true,
// even if sections were left out.
bool ScenarioFile::LoadScenario(const char* path, ScenarioLoadSteps& steps) {
    loadProblems_.clear();
    const std::string shown = path ? path : "";
    if (!block_ || !simManager_) {
        Message(std::string(kReadFailed) + "\n" + shown + "\nThe simulation is not set up", kLoadCaption);
        return false;
    }
    std::string bytes;
    int error = 0;
    if (shown.empty() || !ReadWholeFile(platform::ResolvePath(shown), bytes, error)) {
        // An empty path never reaches the reading and leaves error at 0, so it is reported as a
        // file not found.
        Message(std::string(kOpenFailed) + "\n" + shown + "\n" + SystemError(error ? error : ENOENT), kLoadCaption);
        return false;
    }

    ScenarioContent content;
    const ScenarioContent::Verdict verdict = content.Parse(bytes);
    if (verdict != ScenarioContent::Verdict::Ok) {
        Message(std::string(kReadFailed) + "\n" + shown + "\n" + ScenarioContent::VerdictText(verdict), kLoadCaption);
        return false;
    }
    // Noted before Check, so that a section which is present but refused there is not also
    // reported as missing.
    const bool planPresent = content.HasSection("FMGS_ACT");
    const bool secondaryPresent = content.HasSection("FMGS_SEC");
    content.Check([this](const std::string& name, std::vector<std::string>& lines, std::string& problem) {
        ScenarioSections* owner = OwnerOf(name);
        return !owner || owner->CheckSection(name, lines, problem);
    });

    // In the air under its ground the aircraft would trim there until the
    // reset's time-out and crash, or hold there frozen: the file is refused.
    const std::string underground = content.UnderTheGround();
    if (!underground.empty()) {
        Message(std::string(kReadFailed) + "\n" + shown + "\n" + underground, kLoadCaption);
        return false;
    }

    // The readers see only what passed.
    const std::string copy = WriteTemporaryCopy(content.Render(), error);
    if (copy.empty()) {
        Message(std::string(kReadFailed) + "\n" + shown + "\nNo room for a working copy: " + SystemError(error),
                kLoadCaption);
        return false;
    }
    file_ = std::make_unique<SettingsFileClass>(copy, SettingsFileClass::kRead);
    if (!file_->IsOpen()) {
        Message(std::string(kReadFailed) + "\n" + shown + "\n" + file_->GetErrorText(), kLoadCaption);
        CloseScenarioFile();
        unlink(copy.c_str());
        return false;
    }

    if (content.SavedInTheAir()) steps.BeforeAirLoad();
    steps.BeginLoad();
    // Requested before the first section is read. Nothing in this class lifts the freeze again.
    simManager_->RequestTotalFreeze(1);
    LoadScenarioSections(copy, steps);
    CloseScenarioFile();
    unlink(copy.c_str());
    steps.EndLoad();

    // Owners can revise a line only once they have read their sections, so this follows
    // LoadScenarioSections. The lines on missing plans are added after that and do not pass
    // through the owners.
    loadProblems_ = content.GetProblems();
    for (ScenarioSections* sections : sections_)
        if (sections) sections->ReviseProblems(loadProblems_);
    // Without it the flight management keeps the plan it has.
    if (sections_[kFlightPlans] && !planPresent) loadProblems_.push_back("[FMGS_ACT] is missing: left as it is");
    if (sections_[kFlightPlans] && !secondaryPresent) loadProblems_.push_back("[FMGS_SEC] is missing: left as it is");
    if (!loadProblems_.empty()) {
        std::string text = "The scenario\n" + shown + "\nwas loaded without what follows:";
        for (const std::string& problem : loadProblems_) text += "\n" + problem;
        Message(text, kLoadCaption);
    }
    return true;
}

void ScenarioFile::LoadScenarioSections(const std::string& copyPath, ScenarioLoadSteps& steps) {
    // The manager opens the copy by its path while the plugged owners read through file_; both
    // must refer to the same checked copy. The result is used to tell ground (true) from air
    // (false), not to detect a failed read.
    if (!simManager_->ReadAircraftSection(copyPath.c_str())) {
        // Saved in flight.
        simManager_->RequestSystemsReset();
        simManager_->RequestFastEngineStart();
        simManager_->RequestFastAlign();
        steps.AirborneLoad();
    } else {
        // Saved on the ground: no systems reset puts the panels to their
        // presets, and a file without the cockpit sections (the sample's)
        // would leave the lever, brake and thrust of the flight before.
        steps.GroundLoad();
    }
    // The tank masses go with the fuel load of the aircraft section, before a step can take it.
    if (sections_[kFuelTanks]) sections_[kFuelTanks]->ReadSections(*file_);
    steps.IterateStep(kLoadStepTime);
    // Comes after GroundLoad or AirborneLoad, so what the file holds for the cockpit wins over the
    // positions set there.
    if (sections_[kCockpit]) sections_[kCockpit]->ReadSections(*file_);
    steps.RefreshFlightManagementOutputs();
    if (sections_[kFlightPlans]) sections_[kFlightPlans]->ReadSections(*file_);
}
