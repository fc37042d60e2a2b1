#pragma once
// One terrain pattern painting a cell: a whole-cell copy at the long ranges,
// and at the short ranges a sparse, jittered grid of small copies whose size
// grows with the cell's density.
#include <cstdint>

#include "BitMapItem.h"

class KtBitMap : public BitMapItem {
public:
    KtBitMap();

    void SetBitmapId(int id) override { BitMapItem::SetBitmapId(id); }
    void Load() override { BitMapItem::Load(); }
    void SetJitter(double scale, int a, int b);
    void SetCell(const draw::Rect& rect, int range);
    void DrawCell(const draw::Rect& rect, int density, int detail);
    void DrawNoDataCell(const draw::Rect& rect, int detail);

    // The copies per side of a cell at the stored range.
    int Subdivisions(int detail) const;
    const draw::Point& GetJitter(int k) const { return jitter_[k < 0 || k > 9 ? 0 : k]; }

private:
    void EdgeStrips(const draw::Rect& r, int width, int height);

    std::int32_t cellWidth_ = 0, cellHeight_ = 0;
    std::int32_t range_ = 0;
    draw::Point jitter_[10];
};
