#include "CJoyDlg.h"

#include "StartupPause.h"

namespace {
// The device of the legacy single-joystick input; set up by the dialog.
bool& DeviceSetUp() {
    static bool setUp = false;
    return setUp;
}
}  // namespace

bool CJoyDlg::IsSetUp() { return DeviceSetUp(); }

bool CJoyDlg::PollSingleDevice(bool noJoystick, double) {
    if (noJoystick || !DeviceSetUp()) return false;
    return true;
}

void CJoyDlg::ReleaseSingleDevice(bool noJoystick) {
    if (noJoystick || !DeviceSetUp()) return;
    DeviceSetUp() = false;
    StartupPause(100);
}
