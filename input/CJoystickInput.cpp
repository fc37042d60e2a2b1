#include "CJoystickInput.h"

#include "TextFunctions.h"

CJoystickInput::CJoystickInput() = default;

CJoystickInput::~CJoystickInput() = default;

bool CJoystickInput::GetMessage(int index, int size, char* destination) const {
    if (!destination || size < 1) return false;
    if (index < 0 || index >= messageCount_) {
        destination[0] = '\0';
        return false;
    }
    CopyText(destination, messages_[index], size);
    return true;
}

void CJoystickInput::AddMessage(const char* text) {
    if (messageCount_ >= kMaxMessages) return;
    CopyText(messages_[messageCount_++], text ? text : "", kMessageSize);
}

void CJoystickInput::SetDetentAngles(double first, double second, double width) {
    detents_[0] = first;
    detents_[1] = second;
    detents_[2] = width;
}

void CJoystickInput::SetSlotFlag(int slot, bool on) {
    if (slot >= 0 && slot < kSlotCount) slotFlags_[slot] = on;
}
