#pragma once
// What Joymux's dialogs ask of their window, by control id: texts, checks,
// enables, self-drawn bars and lamps, choice boxes with an edit field, a
// list, run-time controls, message boxes, modal sub-dialogs and timers. The
// dialogs' logic stays free of the toolkit; the window behind it is
// WxDialogWindow. Templates are laid out in dialog units.
#include <cstdint>

class DialogLogic;

enum class ControlKind {
    kButton,
    kStatic,      // a plain text
    kFrameText,   // a text in a sunken frame
    kGroup,       // a group box with its caption
    kCheck,
    kLamp,        // an 11 x 11 indicator: grey, green or red
    kBar,         // a horizontal bar of 0..100
    kVerticalBar, // a vertical bar of 0..100, growing upwards
    kSpin,        // up and down arrows; the up arrow steps -1, the down arrow +1
    kSpinUpPositive,  // the same with the up arrow stepping +1
    kChoice,      // an edit field with a list of entries to pick from
    kValueBox,    // a bordered, sunken value text that can be disabled
    kList,        // a list of rows of two columns
    kEdit,        // a one-line text edit; each change of its text is a command
    kSlider,      // a trackbar of 0..100; letting go of it is a command
};

struct ControlRow {
    int id;  // -1: no id of its own
    ControlKind kind;
    const char* caption;
    int x, y, w, h;  // dialog units
    bool enabled;
    bool visible;
};

struct DialogTemplate {
    const char* title;
    int width, height;  // dialog units
    const ControlRow* rows;
    int count;
};

struct PixelRect {
    int left, top, right, bottom;
};

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// The indicator pictures: 129 grey (off), 130 green (on), 133 red (messages
// waiting), 131 orange (a malfunction armed, a link lost).
enum class Lamp { kGrey = 129, kGreen = 130, kRed = 133, kOrange = 131 };

class DialogView {
public:
    virtual ~DialogView() = default;

    virtual void SetTitle(const char* text) = 0;
    // Setters change a control only when the value differs from what it shows.
    virtual void SetText(int id, const char* text) = 0;
    virtual void SetCheck(int id, bool on) = 0;
    virtual bool GetCheck(int id) = 0;
    virtual void Enable(int id, bool on) = 0;
    virtual void SetBar(int id, int position, Rgb colour) = 0;
    virtual void SetLamp(int id, Lamp lamp) = 0;
    // An edit's text read as a whole number (0 when it is none); a trackbar's position.
    virtual int GetNumber(int) { return 0; }
    virtual int GetPosition(int) { return 0; }
    virtual void SetPosition(int, int) {}

    virtual void ClearChoice(int id) = 0;
    virtual void AddChoice(int id, const char* entry) = 0;
    // The edit field's text; the selected entry stays as it was.
    virtual void SetChoiceText(int id, const char* text) = 0;
    // The entry last picked or selected; -1 for none.
    virtual int GetChoiceSelection(int id) = 0;
    virtual void SelectChoice(int id, int index) = 0;

    virtual void SetListColumns(int id, const char* first, int firstWidth, const char* second, int secondWidth) = 0;
    virtual void ClearList(int id) = 0;
    // A row, selected and scrolled into view.
    virtual void AddListItem(int id, const char* first, const char* second) = 0;

    // A control made at run time, in pixels of the client area.
    virtual void CreateControl(ControlKind kind, int id, const PixelRect& rect, const char* text) = 0;
    // A control's place in pixels of the client area.
    virtual PixelRect GetRect(int id) = 0;

    virtual void ShowMessage(const char* text, const char* caption) = 0;
    // Runs another dialog modally over this one; its end code.
    virtual int RunModal(DialogLogic& dialog) = 0;
    virtual void EndDialog(int code) = 0;
    virtual bool StartTimer(int id, int milliseconds) = 0;
    virtual void StopTimer(int id) = 0;
    virtual void* GetWindowHandle() = 0;
};
