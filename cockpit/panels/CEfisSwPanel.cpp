/*
 * Keeps four rotary selectors and their words in the shared block in step. The aircraft fit
 * decides both where those words lie and which picture the third selector gets, so Initialise
 * checks the fit before it loads any knob. Process copies positions to the block after handling
 * the mouse; under external control RefreshFromBlock copies the words back to the selectors
 * instead.
 */
#include "CEfisSwPanel.h"

#include <climits>

namespace {
struct SelectorPlace {
    const char* picture;
    int x, y;
};
constexpr SelectorPlace kSelectors[EfisSwitchOutputs::kSelectorCount] = {
    {"Knobs\\SwPanel", 35, 43}, {"Knobs\\SwPanel", 137, 43}, {"Knobs\\FmKnob", 235, 43}, {"Knobs\\SwPanel2", 330, 43}};
}  // namespace

CEfisSwPanel::CEfisSwPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2046 EfisSwitchingPanel $Revision: 1.2 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2046 EfisSwitchingPanel.h $Revision: 1.1 $ ") {}

bool CEfisSwPanel::IsFitValid() {
    area_ = PanelAreaForFit<EfisSwitchOutputs>(Block(), aircraftFit_);
    // Fits 10 to 13 count as narrow body. Initialise reads the flag when it picks the pictures, so
    // it has to be set by then.
    narrowBody_ = aircraftFit_ >= 10 && aircraftFit_ <= 13;
    return area_ != nullptr;
}

bool CEfisSwPanel::Initialise(const char* folder, int y, int x) {
    SetErrorText("Initialising EFIS Switching Panel Items");
    SetOrigin(x, y);
    if (!Block()) {
        SetErrorText("CEfisSwPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!IsFitValid()) {
        SetErrorText("CEfisSwPanel::Initialise --> Incorrect aircraft fit");
        return false;
    }
    for (int i = 0; i < EfisSwitchOutputs::kSelectorCount; ++i) {
        KnobDesc desc;
        // Marks 0, 1 and 7 as the positions the knob has; the other entries keep the default of
        // KnobDesc.
        desc.positions[0] = desc.positions[1] = desc.positions[7] = 1;
        desc.folder = folder;
        // Selector 3 has its own picture set on the wide body only.
        desc.name = i == 2 && narrowBody_ ? "Knobs\\SwPanel" : kSelectors[i].picture;
        desc.x = kSelectors[i].x;
        desc.y = kSelectors[i].y;
        desc.originX = originX_;
        desc.originY = originY_;
        desc.scale = scale_;
        if (!selectors_[i].Initialise(desc)) {
            // Passes on the knob's own error text, so the panel reports which load failed.
            SetErrorText(selectors_[i].GetErrorText());
            return false;
        }
    }
    initialised_ = true;
    return true;
}

void CEfisSwPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(area_->external)) {
        RefreshFromBlock();
        return;
    }
    for (int i = 0; i < EfisSwitchOutputs::kSelectorCount; ++i) {
        selectors_[i].HandleMouse(event);
        // Written every frame, moved or not, so a word changed from elsewhere is overwritten
        // unless external control is on.
        area_->selector[i] = static_cast<std::uint32_t>(selectors_[i].GetPosition());
    }
}

void CEfisSwPanel::RefreshFromBlock() {
    if (!initialised_) return;
    for (int i = 0; i < EfisSwitchOutputs::kSelectorCount; ++i) {
        // A word that is no position (every one but 0, 1 and 7) leaves the selector.
        const std::uint32_t word = area_->selector[i];
        // The test comes before the cast because a larger word does not fit an int: 0x80000000
        // would typically turn negative.
        if (word <= static_cast<std::uint32_t>(INT_MAX)) selectors_[i].SetPosition(static_cast<int>(word));
    }
}

// Moves the knobs only; the block words follow at the next Process that is not under external
// control.
void CEfisSwPanel::SetDefaultState() {
    for (KnobClass& s : selectors_) s.SetPosition(0);
}

void CEfisSwPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    for (KnobClass& s : selectors_) s.Draw(dc);
}
