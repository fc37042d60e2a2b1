#pragma once
// Joymux's about box: the program's name and version and an OK button.
#include "DialogLogic.h"

class CJoymuxAboutDlg : public DialogLogic {
public:
    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
};
