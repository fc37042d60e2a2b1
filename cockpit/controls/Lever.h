#pragma once
// A cockpit lever with up to eight detent positions, each shown by its own
// picture of the whole lever (the speed-brake and flap levers). A left click
// in a position's area moves the lever there; the mouse wheel over the lever
// moves it one present position (towards the higher positions when turned
// towards the user). The window keeps its wheel mode until the mouse moves,
// so a wheel event counts once: only when the event before it was another.
#include <cstdint>

#include "CBaseCockpitControl.h"

struct LeverPosition {
    std::uint8_t present = 0;    // cleared by Initialise for a name shorter than 3 characters
    const char* name = "";       // below the folder's "Levers" sub-folder
    double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;  // click area, percent of the picture
};

struct LeverDesc {
    static constexpr int kPositionCount = 8;
    std::int32_t unused = 0;
    const char* folder = "";
    std::int32_t originX = 0;  // the panel's canvas position
    std::int32_t originY = 0;
    std::int32_t x = 0;  // on the panel, before scaling
    std::int32_t y = 0;
    double scale = 1.0;
    LeverPosition positions[kPositionCount];
};

class Lever : public CBaseCockpitControl {
public:
    static constexpr int kPositionCount = LeverDesc::kPositionCount;

    Lever();

    bool Initialise(const LeverDesc& desc);
    void Process(const CockpitMouseEvent& event);
    int GetPosition() const { return currentImage_; }
    // Any position 0..7, present or not; others leave the lever.
    void SetPosition(int n);
    bool IsPresent(int n) const { return n >= 0 && n < kPositionCount && desc_.positions[n].present; }
    // Strictly inside position n's click area (canvas units).
    bool IsInPositionArea(int n, int x, int y) const;
    const draw::Rect& GetPositionArea(int n) const { return areas_[n < 0 || n >= kPositionCount ? 0 : n]; }

private:
    LeverDesc desc_;
    draw::Point hitOrigin_;
    draw::Rect areas_[kPositionCount];
    std::int32_t lastType_ = 0;
};
