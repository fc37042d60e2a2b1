/*
 * Lays out two texts for each of four slots and fills them once, when the dialog opens. ShowSlot
 * builds the first text from the joystick manager and the second from the configuration record.
 * Both are reached through the context, which must be set before the dialog opens or the texts
 * stay empty.
 */
#include "infoJoyStick.h"

#include <cstring>
#include <string>

#include "CJoystickManager.h"
#include "JoystickConfigRecord.h"
#include "TextFunctions.h"

namespace {
using K = ControlKind;
// The text ids run in pairs from kSlot0Attached, first the attached text and then the file text.
// OnInitDialog computes them, so a new id must not break the sequence.
constexpr ControlRow kRows[] = {
    {-1, K::kGroup, "Slot 0", 6, 4, 240, 44, true, true},
    {1513, K::kStatic, "", 12, 14, 112, 30, true, true},
    {1514, K::kStatic, "", 128, 14, 114, 30, true, true},
    {-1, K::kGroup, "Slot 1", 6, 52, 240, 44, true, true},
    {1515, K::kStatic, "", 12, 62, 112, 30, true, true},
    {1516, K::kStatic, "", 128, 62, 114, 30, true, true},
    {-1, K::kGroup, "Slot 2", 6, 100, 240, 44, true, true},
    {1517, K::kStatic, "", 12, 110, 112, 30, true, true},
    {1518, K::kStatic, "", 128, 110, 114, 30, true, true},
    {-1, K::kGroup, "Slot 3", 6, 148, 240, 44, true, true},
    {1519, K::kStatic, "", 12, 158, 112, 30, true, true},
    {1520, K::kStatic, "", 128, 158, 114, 30, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 254, 8, 44, 14, true, true},
    {DialogLogic::kCancel, K::kButton, "Cancel", 254, 26, 44, 14, true, true},
};
constexpr DialogTemplate kTemplate = {"Information about attached joy sticks ", 306, 198, kRows,
                                      sizeof(kRows) / sizeof(kRows[0])};

// A text field of the record that another program may have left unterminated.
std::string Bounded(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }
}  // namespace

const DialogTemplate& infoJoyStick::GetTemplate() const { return kTemplate; }

bool infoJoyStick::OnInitDialog(DialogView& view) {
    view_ = &view;
    static constexpr const char* kLabels[4] = {"SLOT 0", "SLOT 1", "SLOT 2", "SLOT 3"};
    // Slot 2 gives 1513 + 4 = 1517 for the attached text and 1518 for the file text.
    for (int slot = 0; slot < 4; ++slot) ShowSlot(kSlot0Attached + 2 * slot, kSlot0Attached + 2 * slot + 1, slot, kLabels[slot]);
    return true;
}

void infoJoyStick::ShowSlot(int attachedText, int fileText, int slot, const char* label) {
    // Without a manager neither text is written, even when there is a record.
    if (!view_ || !context_ || !context_->manager) return;
    char id[32];
    FormatText(id, sizeof(id), "ID : %d", static_cast<int>(context_->manager->GetDeviceId(slot)));
    const std::string attached =
        std::string("Actual JoyStick at ") + label + " : " + context_->manager->GetDeviceName(slot) + "\n" + id + "\n";
    view_->SetText(attachedText, attached.c_str());
    std::string name, idText;
    // The slot is checked because it indexes the record's array. With no record the file text is
    // still shown, with an empty name and ID.
    if (context_->record && slot >= 0 && slot < 4) {
        const SlotRecord& s = context_->record->slots[slot];
        name = Bounded(s.name, sizeof(s.name));
        idText = Bounded(s.idText, sizeof(s.idText));
    }
    const std::string file =
        std::string("Ini file JoyStick at ") + label + " : " + name + "\n" + "Ini file JoyStick ID  : " + idText + "\n";
    view_->SetText(fileText, file.c_str());
}
