#pragma once
// A deviation on a short straight scale: a yellow centre bar, four white
// dots and a magenta index that moves along the scale and is held at its
// ends. Vertical scales run top to bottom, horizontal ones left to right, so
// a positive deviation moves the index down or right.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "Sprite.h"

class PfdDev : public BaseDisplayItem {
public:
    PfdDev();

    void SetUpScale(double minimum, double maximum, double dots);
    void SetCircleStyle();
    void SetBoxIndex() { boxIndex_ = true; }
    void Layout() override;

    void DrawDeviation(double value, bool showIndex);
    // Status 4 nothing; otherwise the scale unless hidden, and the index unless the status is 2.
    void DrawWithStatus(float value, int status, bool hideScale);
    // The scale, and the index at value x factor only with status 1.
    void DrawScaled(float value, int status, double factor);
    void DrawAlways(double value);

    // Pixel position of a value along the scale (held at the ends).
    int IndexPosition(double value) const;
    int GetRadius() const { return r_; }
    int GetAcross() const { return across_; }
    int GetAlong() const { return along_; }
    double GetPixelsPerUnit() const { return pixelsPerUnit_; }
    double GetDots() const { return dots_; }
    const draw::Rect& GetCentreBar() const { return centreBar_; }
    const draw::Rect& GetDot(int i) const { return dot_[i < 0 || i > 3 ? 0 : i]; }

private:
    void DrawScale();
    void DrawScaleAt(int dx, int dy);
    void RecordScale();
    void DrawIndex(double value);
    void DrawDiamond(const draw::Point (&p)[4], const int (&strokes)[4][2], int count);

    double minimum_ = -2.0;
    double maximum_ = 2.0;
    double span_ = 4.0;
    double dots_ = 4.0;
    bool circleStyle_ = false;
    bool boxIndex_ = false;
    bool verticalScale_ = true;
    std::int32_t r_ = 0;
    draw::Rect centreBar_;
    draw::Rect dot_[4];
    std::int32_t across_ = 0;
    std::int32_t along_ = 0;
    double pixelsPerUnit_ = 0.0;
    std::int32_t rightCentreX_ = 0;
    draw::Rect rect_;
    Sprite scale_;  // dots and centre bar, drawn once when placed
};
