#pragma once
// Core of the joystick library: the messages it keeps for its owner, the
// owner's slot text area, the per-slot enables and the thrust-lever detents.
#include <cstdint>

#include "KT_ErrorReport.h"

class CJoystickInput : public KT_ErrorReport {
public:
    static constexpr int kMaxMessages = 10;
    static constexpr int kMessageSize = 512;
    static constexpr int kSlotCount = 2;

    CJoystickInput();
    virtual ~CJoystickInput();
    CJoystickInput(const CJoystickInput&) = delete;
    CJoystickInput& operator=(const CJoystickInput&) = delete;

    int GetMessageCount() const { return messageCount_; }
    // One waiting message into the destination (size characters, terminated).
    bool GetMessage(int index, int size, char* destination) const;
    bool HasMessages() const { return messageCount_ > 0; }
    void ClearMessages() { messageCount_ = 0; }

    // Detents of the thrust levers: first + width and second + width.
    void SetDetentAngles(double first, double second, double width);
    double GetDetentAngle(int i) const { return detents_[i < 0 ? 0 : (i > 2 ? 2 : i)]; }

    // Where the manager writes its slot texts in the owner's data.
    void SetOwnerArea(void* area) { ownerArea_ = area; }
    void* GetOwnerArea() const { return ownerArea_; }

    void SetSlotFlag(int slot, bool on);
    bool GetSlotFlag(int slot) const { return slot >= 0 && slot < kSlotCount && slotFlags_[slot]; }

protected:
    void AddMessage(const char* text);

private:
    char messages_[kMaxMessages][kMessageSize] = {};
    int messageCount_ = 0;
    double detents_[3] = {};
    void* ownerArea_ = nullptr;
    bool slotFlags_[kSlotCount] = {};
};
