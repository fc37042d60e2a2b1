#pragma once
// The common open and save dialogs over wxFileDialog.
#include "FileChooser.h"

class wxDialog;

namespace platform {

class WxFileChooser : public FileChooser {
public:
    // Needs a running wx application; without one the dialog fails.
    ChooserResult Choose(const FileChooserRequest& request, std::string& path) override;

    // The wx wildcard text for the filters ("Scenario File (*.ktf)|*.ktf|...").
    static std::string Wildcard(const FileChooserRequest& request);

    // The dialog being shown, or null; lets the program (and tests) end it.
    static wxDialog* ShownDialog();
};

// Makes every file dialog of the program use the wx dialog.
void InstallWxFileChooser();

}  // namespace platform
