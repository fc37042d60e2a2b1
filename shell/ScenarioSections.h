#pragma once
// One owner's sections of a scenario file ([FCU_DATA] of the autoflight,
// [FMGS_ACT] and [FMGS_SEC] of the flight management, [COCKPIT] and [FCU] of
// the cockpit manager). The owner plugs an object of this kind into the
// scenario file; each operation is handed the open file.
#include <string>
#include <vector>

class SettingsFileClass;

class ScenarioSections {
public:
    virtual ~ScenarioSections() = default;

    // Writes its section headers and lines; false when it could not (the
    // scenario file is then not put in place).
    virtual bool WriteSections(SettingsFileClass& file) = 0;
    // Reads its sections back. The file holds only whole sections that
    // passed the checks; a missing section or key keeps the owner's state.
    virtual void ReadSections(SettingsFileClass& /*file*/) {}
    // Checks one of its sections before anything of the file is applied:
    // false refuses that section, with the reason in `problem`. Lines may be
    // corrected in place (values clamped).
    virtual bool CheckSection(const std::string& /*name*/, std::vector<std::string>& /*lines*/,
                              std::string& /*problem*/) {
        return true;
    }
    // After its sections are read: rewrites the lines of `problems` its
    // checks gave for a value it computes anew from what it read, so that
    // each names the value the next Save writes.
    virtual void ReviseProblems(std::vector<std::string>& /*problems*/) {}
};
