#pragma once
// The selector knob with up to eight detents 45 degrees apart, one picture
// per position ("Knob000.bmp" .. "Knob315.bmp"). The picture is divided into
// a three-by-three grid; the eight outer cells are the click zones of the
// positions the pointer would point at, and any mouse event with a button
// over an existing position's zone selects it.
#include <cstdint>

#include "CBaseCockpitControl.h"

struct KnobDesc {
    std::uint8_t positions[8] = {};  // 1: the position exists
    const char* folder = "";
    const char* name = "";  // e.g. "Knobs\SwPanel"
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    double scale = 1.0;
    std::int32_t verticalMargin = 0;
    std::int32_t horizontalMargin = 0;
};

class KnobClass : public CBaseCockpitControl {
public:
    static constexpr int kPositionCount = 8;

    KnobClass();

    bool Initialise(const KnobDesc& desc);
    bool InitialiseWithMargins(const KnobDesc& desc);
    void HandleMouse(const CockpitMouseEvent& event);
    int GetPosition() const { return position_; }
    void SetPosition(int position);
    bool HasPosition(int position) const {
        return position >= 0 && position < kPositionCount && positions_[position];
    }
    void GetClickZone(draw::Rect& out, int zone) const;
    // Layout aids: the zones in the canvas drawn with the current pen and brush.
    void DrawClickZones(draw::Canvas* dc) const;
    void DrawAllClickZones(draw::Canvas* dc) const;
    void DrawClickZone(int zone, draw::Canvas* dc) const;

private:
    void BuildZones();

    bool positions_[kPositionCount] = {};
    bool initialised_ = false;
    std::int32_t verticalMargin_ = 0;
    std::int32_t horizontalMargin_ = 0;
    draw::Rect zones_[kPositionCount];
    int position_ = 0;
};
