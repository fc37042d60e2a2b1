#pragma once
// Base of every clickable cockpit panel: its two idents, its origin and
// draw scale on the cockpit canvas, the aircraft fit that decides which
// areas of the generic block it binds, the process-wide generic-block
// pointer, two pens and a font for simple drawing, and the remote and
// external flags through which outside hardware takes a panel over.
//
// Every panel's Process starts with the external-control protocol:
// UpdateExternal(output byte 0); when that answers true the panel only
// follows its areas (RefreshFromBlock) and ignores the mouse.
#include <cstdint>

#include "CockpitMouseEvent.h"
#include "DrawTypes.h"
#include "KT_ErrorReport.h"
#include "Pen.h"

namespace draw {
class Canvas;
class Font;
}  // namespace draw

class BasePanel : public KT_ErrorReport {
public:
    static constexpr int kIdentSize = 250;

    BasePanel();
    BasePanel(const char* ident1, const char* ident2);
    virtual ~BasePanel() = default;
    BasePanel(const BasePanel&) = delete;
    BasePanel& operator=(const BasePanel&) = delete;

    static void SetSharedMemory(void* block) { sharedMemory_ = block; }
    static void* GetSharedMemory() { return sharedMemory_; }

    virtual void ReportVersion();
    virtual void Reserved(int, int, int) {}
    // Controls from the output area, lamps from the input area, nothing written.
    virtual void RefreshFromBlock() {}
    // Controls to their defaults and the output area to match.
    virtual void SetDefaultState() {}
    virtual void SetAircraftFit(int fit) { aircraftFit_ = fit; }
    // Binds the area pointers for the stored fit; the base serves no fit.
    virtual bool IsFitValid() { return false; }
    // One pass: the external protocol, the event to the controls, the areas.
    virtual void Process(const CockpitMouseEvent& /*event*/) {}
    virtual void Draw(draw::Canvas* /*dc*/) {}
    // True for a panel whose Draw also moves its own state on (edges,
    // timers, counters, what it last drew): it is drawn once a paint, never
    // in a dry pass that only compares.
    virtual bool DrawMovesState() const { return false; }

    void SetScale(double scale);
    double GetScale() const { return scale_; }
    void SetRemote(bool remote) { remote_ = remote; }
    bool IsRemote() const { return remote_; }
    bool IsExternal() const { return remote_ || external_; }
    bool UpdateExternal(std::uint8_t flag);
    bool IsInitialised() const { return initialised_; }
    int GetAircraftFit() const { return aircraftFit_; }
    int GetOriginX() const { return originX_; }
    int GetOriginY() const { return originY_; }
    const char* GetIdent1() const { return ident1_; }
    const char* GetIdent2() const { return ident2_; }

    void FillRect(draw::Canvas* dc, const draw::Rect& rect, draw::Colour colour) const;
    void DrawText(draw::Canvas* dc, int x, int y, const char* text, int count, draw::Colour colour) const;
    void DrawLine(draw::Canvas* dc, int x1, int y1, int x2, int y2, draw::Colour colour) const;

protected:
    static std::uint8_t* Block() { return static_cast<std::uint8_t*>(sharedMemory_); }
    // The first steps of a panel's Initialise: its initialising text, its
    // origin, then the block and, when the panel binds by fit, IsFitValid;
    // false with "<className>::Initialise --> ..." as the error text.
    bool BeginInitialise(const char* text, const char* className, int x, int y, bool byFit);
    void SetOrigin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }

    int originX_ = 0;
    int originY_ = 0;
    double scale_ = 1.0;
    bool initialised_ = false;
    int aircraftFit_ = 9;
    draw::Rect rect_;
    draw::Pen whitePen_{draw::PenStyle::Solid, 3, 0x00FFFFFF};
    draw::Pen blackPen_{draw::PenStyle::Solid, 5, 0x00000000};
    bool remote_ = false;
    bool external_ = false;

private:
    static inline void* sharedMemory_ = nullptr;
    char ident1_[kIdentSize];
    char ident2_[kIdentSize];
};
