#pragma once
// The power transfer unit of the narrow-body HYD page: three flow triangles
// joined by lines, a small arc below its centre and the label "PTU".
#include "BaseDisplayItem.h"
#include "SystemTriangle.h"

class SdTriangleGroup : public BaseDisplayItem {
public:
    SdTriangleGroup() = default;
    void Layout() override;
    // Mode 3, 2 or 1 green; any other amber with the idle triangles.
    void Draw(int mode);

    SystemTriangle& GetTriangle(int i) { return triangle_[i < 0 ? 0 : (i > 2 ? 2 : i)]; }
    const draw::Rect& GetLine(int i) const { return line_[i & 3]; }
    const draw::Point& GetLabelPoint() const { return label_; }

private:
    SystemTriangle triangle_[3];
    draw::Rect line_[4];
    draw::Rect arc_;
    draw::Point arcFrom_, arcTo_, label_;
};
