#pragma once
// The illuminated push button: two annunciator lamps (upper and lower
// legend) or a single lamp, latching or momentary. The panel feeds it the
// mouse event and the lamp states every pass and reads back whether it is
// pressed. Images, by lamp code (0 upper lit, 1 lower lit, 2 both, 3 none):
// pushed in 0..3 and released 4..7 for two lamps; for one lamp 0 lit in,
// 1 dark in, 2 lit out, 3 dark out.
#include <cstdint>

#include "CBaseCockpitControl.h"
#include "PanelButtonDesc.h"

class CButtonClass : public CBaseCockpitControl {
public:
    enum PressState : std::int32_t { kReleased = 0, kHeld = 1, kLatched = 2 };
    enum LampCode : std::int32_t { kUpperLit = 0, kLowerLit = 1, kBothLit = 2, kNoneLit = 3 };

    CButtonClass();
    CButtonClass(const char* ident1, const char* ident2);

    bool Initialise(const PanelButtonDesc& desc);
    // Per pass: the event (null: lamps only, the image stays), the lamps and the lamp test.
    void Process(const CockpitMouseEvent* event, bool top, bool bottom, bool test);
    void ProcessOnOff(const CockpitMouseEvent* event, bool lamp, bool test);
    // Single-lamp lamps without mouse handling.
    void SetLamps(bool lamp1, bool lamp2);
    bool IsPressed() const { return pressState_ != kReleased; }
    bool IsLatched() const { return pressState_ == kLatched; }
    std::int32_t GetPressState() const { return pressState_; }
    std::int32_t GetLampCode() const { return lampCode_; }
    void SetPressed(bool on);
    void SetDisabled(bool disabled) { disabled_ = disabled; }
    bool IsDisabled() const { return disabled_; }
    std::int32_t GetId() const { return id_; }
    bool IsSingleLamp() const { return singleLamp_ != 0; }

    void DrawButton(draw::Canvas* dc) override;

protected:
    void HandleMouse(const CockpitMouseEvent& event);
    void ShowPressState();

    std::uint8_t singleLamp_ = 0;
    std::uint8_t momentary_ = 0;
    std::int32_t pressState_ = kReleased;
    std::int32_t lampCode_ = kNoneLit;
    std::int32_t id_ = 0;
    bool disabled_ = false;
    std::int32_t previousType_ = 0;
};
