#pragma once
// Scenario files (*.ktf): a situation of the simulator saved so that a flight
// can be continued later. The file is a settings file: the line
// "Scenario Created :: " with the file's path, then [FCU_DATA], [AIRCAFT],
// [FUEL_TANKS], [ENVIROMENT], [FMGS_ACT] and [FMGS_SEC], [COCKPIT] and [FCU], each group
// between two one-blank lines. The simulator sections come from the state
// manager; the other owners plug their sections in.
//
// A save is written beside the file and put in place only when all of it was
// written, so a failed or interrupted save leaves the old file as it was. A
// load reads the whole file first and applies nothing of a file that is not a
// scenario; of a damaged one it applies only the whole sections that pass
// their checks, and tells the user what it left out.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ScenarioLoadSteps;
class ScenarioSections;
class SettingsFileClass;
class SimManager;

class ScenarioFile {
public:
    static constexpr int kPathSize = 256;
    static constexpr const char* kExtension = ".ktf";
    static constexpr const char* kLastFlight = "LastFlight.ktf";
    static constexpr const char* kAutoSave = "AutoSave.ktf";
    static constexpr const char* kStagingSuffix = ".saving";  // a save is written beside its file
    static constexpr double kLoadStepTime = 0.01;

    // Where the plugged owners' sections go, in the order of the file.
    enum Slot : int { kFcuData = 0, kFlightPlans = 1, kCockpit = 2, kFuelTanks = 3, kSlotCount = 4 };

    // Message boxes: text and caption.
    using MessageSink = std::function<void(const char* text, const char* caption)>;

    ScenarioFile(void* block, SimManager* simManager);
    ~ScenarioFile();
    ScenarioFile(const ScenarioFile&) = delete;
    ScenarioFile& operator=(const ScenarioFile&) = delete;

    void SetSimManager(SimManager* simManager) { simManager_ = simManager; }
    // Null unplugs the slot.
    void SetSections(Slot slot, ScenarioSections* sections);
    void SetMessageSink(MessageSink sink) { sink_ = std::move(sink); }

    // A name that is safe in a file name: letters, digits, '_', '-' and '.'
    // only, no leading dots, ending in ".ktf"; empty when nothing is left.
    static std::string SafeFileName(const char* name);

    // Writes the whole file into the log folder under the name.
    bool SaveScenario(const char* name);
    // The Save button: the name the flight management builds from the plan.
    bool OnSaveScenario(const char* routeFileName) { return SaveScenario(routeFileName); }
    // The Load button: the file dialog (over `owner`, in the log folder),
    // then LoadScenario. Cancelled: nothing. Refused, with a message, while a
    // reset runs (RESETTING).
    bool OnLoadScenario(void* owner, ScenarioLoadSteps& steps);
    // Loads the file the user has picked.
    bool LoadScenario(const char* path, ScenarioLoadSteps& steps);

    // The log folder (LogFilePath) as the main ini file gives it.
    std::string GetScenarioFolder() const;
    // What keeps scenario files out of the folder (LastFlight.ktf at the
    // close, Save, AutoSave): a path too long for them, or a folder that
    // cannot be written. Empty when they can be written there.
    static std::string FolderProblem(const std::string& folder);
    // The path of the last file written (Windows form, as in its first line).
    const char* GetScenarioPath() const { return scenarioPath_; }
    // What the last load left out or changed.
    const std::vector<std::string>& GetLoadProblems() const { return loadProblems_; }

private:
    bool ComposePath(const char* name, std::string& problem);
    bool OpenScenarioFile(const char* name);
    void CloseScenarioFile();
    bool WriteSections();
    bool PutInPlace(std::string& problem);
    void LoadScenarioSections(const std::string& copyPath, ScenarioLoadSteps& steps);
    ScenarioSections* OwnerOf(const std::string& section) const;
    void Message(const std::string& text, const char* caption);
    // True, with a message, while a reset runs: the Load button is refused then.
    bool RefusedWhileResetting();
    void SaveFailed(const std::string& text, const char* caption);

    void* block_;
    SimManager* simManager_;
    ScenarioSections* sections_[kSlotCount] = {};
    MessageSink sink_;
    std::unique_ptr<SettingsFileClass> file_;  // while a file is written or read
    char scenarioPath_[kPathSize] = {};
    std::vector<std::string> loadProblems_;
};
