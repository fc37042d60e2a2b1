#pragma once
// The logic of one of Joymux's dialogs: its template and what it does on
// each event of its window. Buttons 1 (OK) and 2 (Cancel) end the dialog
// with their id unless the dialog handles them itself.
#include "DialogView.h"

class DialogLogic {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    virtual ~DialogLogic() = default;
    virtual const DialogTemplate& GetTemplate() const = 0;
    // The controls exist; false ends nothing, the dialog runs on.
    virtual bool OnInitDialog(DialogView& view) = 0;
    // A button was pressed or a check box clicked (its check already changed).
    virtual void OnCommand(int id) {
        if ((id == kOk || id == kCancel) && view_) view_->EndDialog(id);
    }
    virtual void OnSelectionChange(int, int) {}
    virtual void OnSpin(int, int) {}
    virtual void OnTimer(int) {}
    // A left click on the dialog's background, off every control.
    virtual void OnBackgroundClick() {}
    // The window's close box (or a request to close): ends the dialog with Cancel.
    virtual void OnClose() {
        if (view_) view_->EndDialog(kCancel);
    }
    // The window is going.
    virtual void OnDestroy() {}
    // The system menu's about entry, when the dialog has one.
    virtual const char* GetAboutItem() const { return nullptr; }
    virtual void OnAbout() {}

protected:
    DialogView* view_ = nullptr;
};
