#pragma once
// What the main dialog's simulation asks of its window: the window itself is
// a thin view (the toolkit's dialog in the program, a recorder in tests).
namespace platform {
class EventPump;
}

class MainDialogView {
public:
    enum Icon : int { kNoIcon = 0, kInformation = 1, kExclamation = 2, kError = 3 };

    virtual ~MainDialogView() = default;

    virtual void SetTitle(const char* text) = 0;
    // A modal message box.
    virtual void ShowMessage(const char* text, const char* caption, Icon icon) = 0;
    virtual void EnableControl(int id, bool on) = 0;
    virtual void SetControlText(int id, const char* text) = 0;
    virtual void SetCheck(int id, bool on) = 0;
    virtual void SetProgressPosition(int position) = 0;
    // Shows bitmap resource `bitmap` in picture control `id`.
    virtual void SetPicture(int id, int bitmap) = 0;

    virtual void GetClientSize(int& width, int& height) = 0;
    // Right edge of the "IOS" group box (control 1082) in client coordinates.
    virtual int GetGroupBoxRight() = 0;
    virtual int GetFrameWidth() = 0;
    virtual int GetBorderHeight() = 0;
    // Asks for a repaint of the client rectangle, without erasing.
    virtual void InvalidateRect(int left, int top, int right, int bottom) = 0;
    // The cockpit picture is to be drawn again: a window that can runs the
    // dialog's DrawCockpit once the frame is over and answers true; false and
    // the dialog draws at once.
    virtual bool ScheduleCockpitDraw() { return false; }

    // The stop confirmation; true for Yes.
    virtual bool ConfirmStop() = 0;
    // A message box with Yes and No; true for Yes.
    virtual bool AskYesNo(const char* /*text*/, const char* /*caption*/) { return false; }
    // The About box with its two texts.
    virtual void ShowAbout(const char* /*first*/, const char* /*second*/) {}
    // The window is shown, not minimised, and the program has the keyboard.
    virtual bool IsKeyboardAvailable() { return true; }
    // The window's message source for the real-time loop; null for none.
    virtual platform::EventPump* GetEventPump() = 0;
    virtual void* GetWindowHandle() = 0;
};
