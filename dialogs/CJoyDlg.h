#pragma once
// The single DirectInput joystick that the joystick dialog sets up, as the
// frame step and the end of simulation use it. Until the dialog has set one
// up (which clears the owner's no-joystick flag) nothing is polled or released.
class CJoyDlg {
public:
    // Polls the one joystick; false (and nothing done) while the flag is set.
    static bool PollSingleDevice(bool noJoystick, double dt);
    // Releases its device and input object, then pauses 100 ms; nothing while
    // the flag is set, and nothing that was never created.
    static void ReleaseSingleDevice(bool noJoystick);
    static bool IsSetUp();
};
