/*
 * Keeps text, font code and geometry between calls, so one drawing call can rely on what an
 * earlier one set. Layout and SetText do the measuring; the drawing methods only read the
 * rectangles, even those that replace the text.
 */
#pragma once
// A placed item showing one short text centred on its anchor (the item's
// top-left corner), optionally framed, or a degree mark and "C".
#include <cstdint>

#include "BaseDisplayItem.h"

class TextBox : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 50;

    TextBox();

    void Layout() override;

    void SetText(const char* text, int fontCode);
    // Changes the font code alone; box_ keeps the size SetText measured with its own code.
    void SetFontSize(int fontCode) { textFontCode_ = fontCode; }
    void SetTextSize(int fontCode) { textFontCode_ = fontCode; }
    int GetBoxLeft() const { return box_.left; }
    int GetBoxTop() const { return box_.top; }
    const draw::Rect& GetBox() const { return box_; }
    const draw::Rect& GetDegreeMarkRect() const { return degreeMark_; }
    const draw::Point& GetAnchor() const { return anchor_; }
    const char* GetText() const { return text_; }
    int GetTextFontCode() const { return textFontCode_; }

    void Draw(draw::Colour colour);
    void DrawFramed(draw::Colour colour, int width, draw::Colour frameColour);
    void DrawText(const char* text, draw::Colour colour);
    void DrawTextInItemFrame(const char* text, draw::Colour colour, int width, draw::Colour frameColour);
    void DrawDegreeC(draw::Colour colour);

private:
    // Centred across the anchor, with its top at the anchor's height; empty until SetText has run
    // with a display.
    draw::Rect box_;
    draw::Rect degreeMark_;
    draw::Point anchor_;
    std::int32_t textFontCode_ = 160;
    char text_[kTextSize] = " ";
};
