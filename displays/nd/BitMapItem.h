#pragma once
// A pattern picture of the program copied into rectangles of a drawing
// surface. A rectangle larger than the pattern is tiled with it, so every
// pixel painted comes from inside the pattern.
#include <cstdint>

#include "BaseDisplayItem.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

class BitMapItem : public BaseDisplayItem {
public:
    BitMapItem();
    BitMapItem(const char* cppIdent, const char* headerIdent);

    virtual void SetBitmapId(int id);
    virtual void Load();
    void SetTargetDC(draw::Canvas* target) { target_ = target; }
    draw::Canvas* GetTargetDC() const { return target_; }
    // Copies the pattern from its top-left corner; 0 when nothing was painted.
    int Blit(const draw::Rect& rect);

    bool IsLoaded() const { return loaded_; }
    int GetBitmapId() const { return id_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

private:
    bool loaded_ = false;
    std::int32_t id_ = 0;
    const draw::Picture* picture_ = nullptr;
    draw::Rect source_;
    std::int32_t width_ = 0, height_ = 0;
    draw::Canvas* target_ = nullptr;
};
