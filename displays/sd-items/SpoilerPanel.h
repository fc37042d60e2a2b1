#pragma once
// One spoiler panel of the SD spoiler row: a triangle when extended, a base
// line when retracted, amber with its panel number when failed, an amber
// "X" without data (the symmetric row: the base line with an arrow).
#include <cstdint>

#include "SystemTriangle.h"

class BaseDisplay;

struct SpoilerPanelGeometry {
    BaseDisplay* display = nullptr;
    int number = 0;  // of the standard row: 6 .. 1 on the left, 1 .. 6 on the right
    int x = 0;       // left edge
    int y = 0;       // bottom
    int width = 0, height = 0;
    int pen = 1;
    int spare = 0;
    double scale = 0.0;
};

class SpoilerPanel {
public:
    void Layout(const SpoilerPanelGeometry& g);
    void Draw(int state);
    // k: the zero-based number of the symmetric row (drawn k + 1).
    void DrawSymmetric(int state, int k);

    const SpoilerPanelGeometry& GetGeometry() const { return g_; }
    int GetBaseLineY() const { return baseY_; }
    int GetTop() const { return top_; }
    int GetNumberY() const { return numberY_; }
    int GetCrossY() const { return crossY_; }

private:
    void BaseLine(std::uint32_t colour);
    void Triangle(std::uint32_t colour);
    void Number(int n);
    void Cross();
    void Arrow();

    SpoilerPanelGeometry g_;
    int numberY_ = 0, baseY_ = 0, centreX_ = 0, top_ = 0, depth_ = 0, halfWidth_ = 0, sizeCode_ = 0, crossY_ = 0;
    SystemTriangle triangle_;
};
