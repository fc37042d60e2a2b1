#pragma once
// Shows a percentage on a dialog's progress control. The dialog and the
// control are reached through two small interfaces, so the class needs no
// window toolkit; the dialogs implement them over their own controls.

class ProgressBarClass {
public:
    // The progress control of a dialog.
    class Control {
    public:
        virtual ~Control() = default;
        virtual void SetPosition(int percent) = 0;
    };
    // The dialog that owns it.
    class Owner {
    public:
        virtual ~Owner() = default;
        // Refreshes the dialog's controls from its data.
        virtual void RefreshControls() = 0;
    };

    ProgressBarClass();  // unbound
    ProgressBarClass(Owner* dialog, Control* control);
    void Attach(Owner* dialog, Control* control);
    bool IsBound() const { return bound_; }

    // percent = done / total x 100, truncated toward zero; nothing when total is 0.
    void SetProgress(int total, int done);
    void SetProgress(double total, double done);
    void SetPercent(int percent);

private:
    Owner* dialog_;
    Control* control_;
    bool bound_;
};
