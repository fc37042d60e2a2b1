#pragma once
// The hinged cover over a protected push button: "Down.bmp" closed,
// "Up.bmp" open. A right click on the cover toggles it once per press; the
// panel disables the button underneath while the cover is closed.
#include <cstdint>

#include "CBaseCockpitControl.h"
#include "PanelButtonDesc.h"

class GuardedCover : public CBaseCockpitControl {
public:
    enum State : std::int32_t { kClosed = 1, kOpen = 2 };

    GuardedCover();
    GuardedCover(const char* ident1, const char* ident2);

    // Whatever the result, the cover then stands closed.
    bool Initialise(const PanelButtonDesc& desc);
    void HandleMouse(const CockpitMouseEvent& event);
    std::int32_t GetState() const { return state_; }
    bool IsClosed() const { return state_ == kClosed; }
    void Draw(draw::Canvas* dc) override;

private:
    std::int32_t state_ = kClosed;
    bool armed_ = false;
};
