#include "WxInstructorDialogs.h"

#include "COptionsDlg.h"
#include "CQuickStartDlg.h"

InstructorDialogs::Result WxInstructorDialogs::RunQuickStart(QuickStartData& record) {
    record.Choice = QuickStartData::kCancelled;
    CQuickStartDlg dialog(parent_);
    dialog.SetOwner(&record);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunOptions(OptionsData& record) {
    COptionsDlg dialog(parent_, record);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}
