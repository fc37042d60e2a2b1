#pragma once
// The guarded gravity gear-extension switch: seven pictures (guard closed,
// guard open, turned left, turned right, armed, up, down) and clicks on
// thirds of the picture. Right clicks open and close the guard and turn the
// switch; left clicks move the armed switch up or down. Its output is 0 (no
// selection), 1 (down) or 2 (up, which springs back to armed after twelve
// updates).
#include <cstdint>

#include "CBaseCockpitControl.h"
#include "KT_Remember.h"

struct GvtyExtSwDesc {
    const char* folder = "";
    std::int32_t x = 0;  // on the panel, before scaling
    std::int32_t y = 0;
    std::int32_t originX = 0;  // the panel's canvas position
    std::int32_t originY = 0;
    std::int32_t unused = 0;
    double scale = 1.0;
};

class GvtyExtSw : public CBaseCockpitControl {
public:
    enum State : std::int32_t { kClosed = 0, kOpen, kLeft, kRight, kArmed, kUp, kDown, kStateCount };
    enum Output : std::int32_t { kNone = 0, kOutputDown = 1, kOutputUp = 2 };
    static constexpr std::int32_t kUpTimer = 10;

    GvtyExtSw();

    // Loads the seven pictures in state order; false at the first missing one.
    bool Initialise(const GvtyExtSwDesc& desc);
    void Process(const CockpitMouseEvent& event);
    void Update();
    // The picture of the state; nothing for a state without one.
    void Draw(draw::Canvas* dc) override;
    std::int32_t GetOutput() const { return output_; }
    std::int32_t GetState() const { return state_; }
    void Reset();

private:
    enum Zone : int { kWhole = 0, kLeftThird, kRightThird, kTopThird, kMiddleThird, kBottomThird, kZoneCount };
    bool InZone(int zone) const;

    draw::Point local_;
    std::int32_t state_ = kClosed;
    std::int32_t output_ = kNone;
    std::int32_t eventType_ = 0;
    bool right_ = false;
    bool left_ = false;
    KT_Remember edges_[6];
    std::int32_t upTimer_ = kUpTimer;
    draw::Rect zones_[kZoneCount];
};
