#pragma once
// A control-surface scale of the F/CTL page: a vertical line with the
// surface's position index beside it. The elevator form has its end boxes
// and neutral-reference box on one side and the index on the other; the
// aileron form shows an inner and an outer aileron on one scale, with end
// boxes centred on the line, neutral marks and a droop box.
#include "BaseDisplayItem.h"

// The two ailerons of one wing for the aileron form.
struct SurfaceIndexPair {
    double droop = 0.0;
    float inner = 0.0f, outer = 0.0f;
    bool showInner = false, showOuter = false;
    bool innerGreen = false, outerGreen = false;
    bool leftSide = false;
};

class SdSurfaceLine : public BaseDisplayItem {
public:
    SdSurfaceLine();
    // Before placing.
    void SetAileron() { aileron_ = true; }
    // Elevator form: end boxes and reference box right of the line (index left), else the mirror.
    void SetStyle(bool style) { style_ = style; }
    void SetValue(double v);
    void Layout() override;

    void Draw(bool show, float position, bool green, double reference);
    void Draw(const SurfaceIndexPair& pair);

    // The y of a normalised position: +1 at the top of the scale.
    int PositionY(double v) const;
    int GetCentreLineX() const { return cx_; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    int Offset(double v) const;
    void DrawIndex(double v, bool left, draw::Colour colour);
    void DrawReferenceBox(double v, bool suppress);
    void DrawNeutralMarks();

    bool aileron_ = false;
    bool style_ = true;
    bool valueValid_ = false;
    float value_ = 0.0f;
    int cx_ = 0, centreY_ = 0, half_ = 0;
    int index_ = 0, indexHalf_ = 0;
    int s5_ = 0, s6_ = 0, s7_ = 0, s8_ = 0;
    draw::Rect elevatorBoxes_[2][2];  // [right, left][top, bottom]
    draw::Rect aileronBoxes_[2];
};
