#pragma once
// "Information about attached joy sticks ": for each slot, the joystick
// attached now beside the one the joystick file names, so the user sees
// whether the file's devices sit in the same slots.
#include "DialogLogic.h"

class CJoystickManager;
struct JoystickConfigRecord;

struct JoystickInfoContext {
    CJoystickManager* manager = nullptr;
    JoystickConfigRecord* record = nullptr;
};

class infoJoyStick : public DialogLogic {
public:
    enum Control : int { kSlot0Attached = 1513 };  // then the file text, and the same for slots 1 to 3

    void SetContext(JoystickInfoContext* context) { context_ = context; }
    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void ShowSlot(int attachedText, int fileText, int slot, const char* label);

private:
    JoystickInfoContext* context_ = nullptr;
};
