// The inoperative receivers, posted while in the air.
#include "BlockField.h"
#include "CNavRadioSystem.h"
#include "CSystemFaultReporter.h"
#include "NavSensorInputs.h"

void CNavRadioSystem::UpdateInops() {
    // Does nothing until a reporter is attached.
    if (!faultReporter_ || !block_) return;
    const bool onGround = GetField<std::uint8_t>(block_, navinputs::kNoseGearOnGround) != 0;
    const struct {
        const char* text;
        std::int32_t id;
        // GPS has no power flag of its own here and follows the ILS of its side.
        int power;
    } items[] = {
        {"ILS 1", 32768, kIls1}, {"GPS 1", 32773, kIls1}, {"ILS 2", 32778, kIls2}, {"GPS 2", 32783, kIls2},
        {"VOR 1", 32788, kVor1}, {"VOR 2", 32793, kVor2}, {"ADF 1", 32798, kAdf1}, {"ADF 2", 32803, kAdf2},
        {"DME 1", 32808, kDme1}, {"DME 2", 32813, kDme2},
    };
    for (const auto& item : items) {
        // Every item is posted or cleared on each call, so a fault disappears by itself once power
        // returns or the nose gear is on the ground.
        if (!power_[item.power] && !onGround)
            faultReporter_->PostFault(item.text, item.id, 3);
        else
            faultReporter_->ClearFault(item.id);
    }
}
