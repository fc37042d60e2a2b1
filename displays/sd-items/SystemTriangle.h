#pragma once
// A flow or supply triangle of an SD synoptic filling its item rectangle:
// pointing up, down, left or right, outlined or filled (kinds 0 to 7), with
// up to two small labels centred above or below it.
#include <cstdint>

#include "BaseDisplayItem.h"

class SystemTriangle : public BaseDisplayItem {
public:
    static constexpr int kLabelSize = 10;
    // Kinds: even outlined, odd filled; 0/1 up, 2/3 down, 4/5 left, 6/7 right.
    enum Kind : int { kUp = 0, kUpFilled, kDown, kDownFilled, kLeft, kLeftFilled, kRight, kRightFilled };

    SystemTriangle();

    void SetDirection(int kind) { kind_ = kind; }
    void SetLabel(const char* text);
    void SetLabels(const char* first, const char* second);
    void SetLabelPlaced(const char* text, bool above);
    void SetLabelsPlaced(const char* first, const char* second, bool above);

    // Labels in white; a kind outside 0..7 draws nothing.
    void Draw(draw::Colour colour);
    void DrawColour(draw::Colour colour, draw::Colour labelColour);
    // Replaces the first label's text (not whether it is shown) first.
    void DrawLabelled(draw::Colour colour, draw::Colour labelColour, const char* first);
    void UseThickPen() { thinLineWidth_ = thickLineWidth_; }

    int GetKind() const { return kind_; }
    int GetLabelHeight() const { return labelHeight_; }
    const char* GetLabel(int i) const { return i == 0 ? label_[0] : label_[1]; }

private:
    void SetLabelTexts(const char* first, const char* second, bool firstShown, bool secondShown, bool above);
    void DrawTriangle(draw::Colour colour);
    void DrawLabels();

    std::int32_t kind_ = kUp;
    draw::Colour labelColour_ = 0;
    std::int32_t labelHeight_ = 0;
    std::uint8_t shown_[2] = {};
    std::uint8_t above_ = 0;
    char label_[2][kLabelSize] = {" ", " "};
};
