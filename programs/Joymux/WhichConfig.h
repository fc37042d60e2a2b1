#pragma once
// "Select a Joy Stick ini file ": picks the joystick file that "Read Ini
// File" reads, and tells how the simulation finds its own. OK stays off
// until a file has been picked.
#include <cstdint>
#include <string>

#include "DialogLogic.h"

struct JoystickConfigRecord;

// What the choice dialog is handed, and gives back in fileName.
struct IniFileChoice {
    JoystickConfigRecord* record = nullptr;
    std::string fileName;       // in: the file in use; out: the file chosen
    std::string initialFolder;  // of the open-file dialog
    std::int32_t choice = 0;
    std::string fileInUse;
    std::uint8_t one = 1;
    std::uint8_t deviceMismatch = 0;
    std::string slot0Name;
    std::uint8_t slotZero = 0;
};

class WhichConfig : public DialogLogic {
public:
    enum Control : int { kHelpText = 1096, kStatusText = 1098, kWarningText = 1103, kSelectButton = 1204 };

    void SetChoice(IniFileChoice* choice) { choice_ = choice; }
    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnCommand(int id) override;
    void OnSelectIniFile();
    static const char* HelpText();

private:
    IniFileChoice* choice_ = nullptr;
    std::string chosen_;
};
