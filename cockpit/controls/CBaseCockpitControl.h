#pragma once
// Base of every mouse-operated control of the cockpit canvas: up to eight
// bitmap images loaded from files, the one drawn for the current state at
// the control's canvas position, the control type, its rectangle, the guard
// phase and points of a guarded button, and the helpers derived controls use
// to turn the process-wide mouse point into control coordinates. The mouse
// logic is the derived classes'.
#include <cstdint>

#include "CockpitCanvas.h"
#include "CockpitControlDesc.h"
#include "CockpitMouseEvent.h"
#include "DrawTypes.h"
#include "KT_ErrorReport.h"
#include "Picture.h"

namespace draw {
class Canvas;
}

class CBaseCockpitControl : public KT_ErrorReport {
public:
    enum Type : std::int32_t {
        kSwitch = 0,
        kButton = 1,
        kKnob = 2,
        kRotaryKnob = 3,
        kLight = 4,
        kLever = 5,
        kNone = 6,
        kGuard = 7,
        kCover = 8,
    };
    enum GuardPhase : std::int32_t { kGuardClosed = 1, kGuardOpen = 2, kNoGuard = 3 };
    static constexpr int kSlotCount = CockpitControlDesc::kImageCount;
    static constexpr int kIdentSize = 250;

    CBaseCockpitControl(const char* ident1, const char* ident2);
    virtual ~CBaseCockpitControl() = default;
    CBaseCockpitControl(const CBaseCockpitControl&) = delete;
    CBaseCockpitControl& operator=(const CBaseCockpitControl&) = delete;

    // Loads the images and checks them for the type; false with the error text.
    bool Initialise(const CockpitControlDesc& desc);
    // One image file into a slot; false (slot unchanged) with the error text.
    bool LoadBitmap(int slot, const char* path);

    virtual void Draw(draw::Canvas* dc);
    virtual void ReportVersion();
    virtual void DrawSwitch(draw::Canvas* dc);
    virtual void DrawKnob(draw::Canvas* dc);
    virtual void DrawButton(draw::Canvas* dc);

    // The process-wide mouse point minus the control's position; the event
    // is passed for its type only.
    void ToLocalPoint(draw::Point& out, const CockpitMouseEvent* event) const;
    // Bounds exclusive.
    bool IsPointInRect(int x, int y) const;
    bool IsLocalPointInside(int lx, int ly, int flag) const;
    void GetLocalRect(draw::Rect& out) const;
    void GetRect(draw::Rect& out) const;
    void GetTopCentre(draw::Point& out) const;
    void SetImage(bool on) { currentImage_ = on ? 1 : 0; }
    void SetScale(double scale);
    double GetScale() const { return scale_; }
    int ScaleValue(int value) const;
    // Replaces one colour by another inside the control rectangle.
    void Recolour(draw::Canvas* dc, draw::Colour from, draw::Colour to) const;
    void SetHighlight(int left, int top, int right, int bottom);

    std::int32_t GetType() const { return type_; }
    std::int32_t GetCurrentImage() const { return currentImage_; }
    void SetCurrentImage(std::int32_t image) { currentImage_ = image; }
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    // Width and height of the most recently loaded image (the hit-test size).
    int GetBitmapWidth() const { return bitmapWidth_; }
    int GetBitmapHeight() const { return bitmapHeight_; }
    bool IsSlotLoaded(int slot) const { return slot >= 0 && slot < kSlotCount && loaded_[slot]; }
    const draw::Picture* GetSlotPicture(int slot) const;
    std::int32_t GetGuardPhase() const { return guardPhase_; }
    const char* GetFailedFile() const { return failedFile_; }
    const char* GetIdent1() const { return ident1_; }
    const char* GetIdent2() const { return ident2_; }
    // The rectangle of every loaded image placed at each of the points, and
    // of the highlight frame when it is on.
    draw::Rect DrawnArea(const draw::Point* points, int count) const;
    // What the control's drawing depends on: its image, place, guard phase,
    // highlight, guard points and the stamps of its images.
    struct DrawnState {
        std::int64_t values[10] = {};
        std::uint64_t images[kSlotCount] = {};
        std::int64_t points[2 * kSlotCount] = {};
        bool operator==(const DrawnState& o) const;
    };
    DrawnState DrawState() const;

    // How often the controls of the process have copied an image into a
    // canvas (compared it with the picture); a redraw of an image still shown
    // there is none.
    static long GetImageCopies() { return copies_; }
    // Off: every drawing copies its images again (compares them with the
    // picture), as a check of the pictures the reuse gives.
    static void SetReuseShownImages(bool on) { reuseShown_ = on; }
    static bool IsReusingShownImages() { return reuseShown_; }

protected:
    // Draws slot n at (x, y) with its own size; nothing for an empty slot.
    void DrawSlot(draw::Canvas* dc, int slot, int x, int y) const;
    void DrawHighlight(draw::Canvas* dc) const;
    // A one-pixel frame just inside the rectangle.
    static void FrameRect(draw::Canvas* dc, const draw::Rect& r, draw::Colour colour);
    void SetPosition(int x, int y);

    // What a drawing of several overlapping images (a button under its
    // guard) last left in a canvas. Each image alone would find the others'
    // pixels over it at every paint and copy itself again; the drawing as a
    // whole is skipped while its state is the same and nothing has written
    // over its area since.
    struct GroupDrawn {
        const draw::Picture* target = nullptr;
        draw::Rect clip;
        draw::Rect area;
        std::uint64_t state = 0;
        std::uint64_t stamp = 0;
    };
    static bool IsGroupShown(const draw::Canvas* dc, GroupDrawn& g, std::uint64_t state, const draw::Rect& area);
    static void NoteGroupDrawn(const draw::Canvas* dc, GroupDrawn& g, std::uint64_t state, const draw::Rect& area);

    struct ImageSlot {
        std::int32_t width = 0;
        std::int32_t height = 0;
        draw::Picture bitmap;
    };

    double scale_ = 1.0;
    ImageSlot slots_[kSlotCount];
    bool loaded_[kSlotCount] = {};
    std::int32_t type_ = kNone;
    std::int32_t currentImage_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::uint8_t fourImages_ = 0;
    draw::Rect rect_;
    std::int32_t bitmapWidth_ = 0;
    std::int32_t bitmapHeight_ = 0;
    CockpitCanvas canvas_;
    bool anyImageLoaded_ = false;
    std::int32_t guardPhase_ = kNoGuard;
    draw::Point guardPoints_[kSlotCount];
    bool guardDrawn_ = false;
    bool highlight_ = false;
    draw::Rect highlightRect_;

private:
    // Where a slot's image was last copied, and the stamps of the image and
    // the picture then.
    struct SlotDrawn {
        const draw::Picture* target = nullptr;
        int x = 0;
        int y = 0;
        draw::Rect clip;
        std::uint64_t image = 0;
        std::uint64_t stamp = 0;
    };

    bool IsSwitchValid(int kind);
    bool IsCoverValid();

    char ident1_[kIdentSize];
    char ident2_[kIdentSize];
    char failedFile_[CockpitControlDesc::kPathSize] = {};
    bool failedFileSet_ = false;
    mutable SlotDrawn drawn_[kSlotCount];
    static long copies_;
    static bool reuseShown_;
};
