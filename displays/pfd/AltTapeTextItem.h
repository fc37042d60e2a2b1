#pragma once
// One rolling drum digit of the altitude window: the drum strip bitmap in a
// memory drawing context of its own, the window it is copied into and the
// drum record that turns an altitude into the copy.
#include <cstdint>

#include "BaseDisplayRecords.h"
#include "Canvas.h"
#include "Picture.h"

class BaseDisplay;

class AltTapeTextItem {
public:
    AltTapeTextItem();
    AltTapeTextItem(const AltTapeTextItem&) = delete;
    AltTapeTextItem& operator=(const AltTapeTextItem&) = delete;

    // Loads the bitmap of the resource; false when it does not load.
    bool SetBitmap(int resource, BaseDisplay* display);
    // The drum parameters other than the step, and the step.
    void SetDrum(double origin, double span, int pixelsPerUnit, bool vertical, double rollWindow, double step);
    void SetWindow(const draw::Rect& window);
    // Copies the digit for the value; nothing without a loaded bitmap.
    bool Draw(double value);
    // Every non-black pixel of the bitmap in the colour.
    void Recolour(draw::Colour colour);

    bool IsLoaded() const { return loaded_; }
    bool IsIdSet() const { return idSet_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    const draw::Rect& GetWindow() const { return window_; }
    const DrumStripRecord& GetRecord() const { return record_; }
    draw::Picture& GetPicture() { return bitmap_; }

private:
    draw::Picture bitmap_;
    draw::Canvas memory_;
    std::int32_t resource_ = 0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    draw::Rect window_;
    DrumStripRecord record_;
    BaseDisplay* display_ = nullptr;
    bool idSet_ = false;
    bool loaded_ = false;
    bool displaySet_ = false;
};
