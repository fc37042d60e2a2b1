#pragma once
// A push button under a hinged transparent guard drawn from eight images
// around it; the right mouse button opens and closes the guard, and while
// it is closed the button ignores the mouse. Used whole (Initialise,
// Process, Draw), or as a guard alone over a button the panel drives
// (InitialiseGuard, GuardMouse, IsClosed).
#include <cstdint>

#include "CButtonClass.h"

// Offsets of the guard images from the guard position (gx, gy), in pixels.
struct GuardLayout {
    std::int32_t leftDx = 0, leftDy = 0;
    std::int32_t rightDx = 32, rightDy = 0;
    std::int32_t topDx = -1, topDy = -2;
    std::int32_t bottomDx = 2, bottomDy = 33;
    std::int32_t verticalDx = 18, verticalDy = 2;
    std::int32_t horizontalDx = 0, horizontalDy = 17;  // dx is subtracted
    std::int32_t openTopDx = 0, openTopDy = 0;         // from the top point
    std::int32_t openBottomDx = 0, openBottomDy = 0;   // from the open-top point
    std::uint8_t flags[2] = {1, 1};                    // not read by the guard
};

class GuardedButton : public CBaseCockpitControl {
public:
    GuardedButton();

    void SetLayout(const GuardLayout& layout) { layout_ = layout; }
    // Places and loads the guard; always true (a missing guard image is logged).
    bool InitialiseGuard(const PanelButtonDesc& guard);
    bool Initialise(const PanelButtonDesc& guard, const PanelButtonDesc& button);
    void GuardMouse(const CockpitMouseEvent& event);
    bool IsClosed() const { return guardPhase_ == kGuardClosed; }
    void Process(const CockpitMouseEvent* event, bool top, bool bottom, bool test);
    void SetPressed(bool on);
    CButtonClass& GetButton() { return button_; }
    const draw::Rect& GetHitRect() const { return hit_; }
    void Draw(draw::Canvas* dc) override;

private:
    CButtonClass button_;
    GuardLayout layout_;
    draw::Rect hit_;
    bool armed_ = false;
    bool initialised_ = false;
    GroupDrawn drawn_;
    // The states last drawn, their version and the area they cover.
    DrawnState shownGuard_;
    DrawnState shownButton_;
    std::uint64_t version_ = 0;
    draw::Rect area_;
    char imageFiles_[kSlotCount][CockpitControlDesc::kPathSize] = {};
};
