#include "WxInstructorDialogs.h"

#include "CQuickStartDlg.h"

InstructorDialogs::Result WxInstructorDialogs::RunQuickStart(QuickStartData& record) {
    record.Choice = QuickStartData::kCancelled;
    CQuickStartDlg dialog(parent_);
    dialog.SetOwner(&record);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}
