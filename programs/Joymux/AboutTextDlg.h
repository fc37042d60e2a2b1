#pragma once
// The about box of a one-dialog program: its title, one line of text and OK.
#include "DialogLogic.h"

class AboutTextDlg : public DialogLogic {
public:
    AboutTextDlg(const char* title, const char* text)
        : rows_{{-1, ControlKind::kStatic, text, 40, 14, 120, 10, true, true},
                {kOk, ControlKind::kButton, "OK", 170, 10, 44, 14, true, true}},
          template_{title, 222, 40, rows_, 2} {}
    const DialogTemplate& GetTemplate() const override { return template_; }
    bool OnInitDialog(DialogView& view) override {
        view_ = &view;
        return true;
    }

private:
    ControlRow rows_[2];
    DialogTemplate template_;
};
