#pragma once
// The about box of a companion program on this dialog window: its caption,
// one line with the program's name and version, and an OK button.
#include "DialogLogic.h"

class ProgramAboutDlg : public DialogLogic {
public:
    // Both texts must outlive the dialog (string literals).
    ProgramAboutDlg(const char* caption, const char* versionLine);
    const DialogTemplate& GetTemplate() const override { return template_; }
    bool OnInitDialog(DialogView& view) override;

private:
    ControlRow rows_[2];
    DialogTemplate template_;
};
