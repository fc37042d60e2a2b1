#pragma once
// A fixed label of an SD page: at most 23 characters ("NOT SET" until the
// page sets one), large or small, centred or not, boxed, with an optional
// white line along the item's bottom edge drawn over it.
#include <cstdint>

#include "BaseDisplayItem.h"

class SdText : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 24;

    SdText();

    // large: font 213, else 160; centred on the anchor; line: the bottom line
    // from now on (never cleared by a later call); boxed.
    void SetText(const char* text, bool large, bool centred, bool line, bool boxed);
    void Layout() override;
    void DrawOutline() override;

    void Draw(draw::Colour colour);
    // Another text at the anchor, without the line.
    void DrawText(const char* text, std::uint16_t format, draw::Colour colour);

    const char* GetText() const { return text_; }
    std::uint16_t GetFormat() const { return format_; }
    bool HasLine() const { return lineFlag_ != 0; }
    const draw::Point& GetAnchor() const { return anchor_; }
    const draw::Rect& GetLine() const { return line_; }

private:
    bool CanDraw() const;
    // The text at the anchor, on black, boxed in white.
    void DrawItem(const char* text, std::uint16_t format, draw::Colour colour);

    char text_[kTextSize] = "NOT SET";
    std::uint16_t format_ = 0;
    std::uint8_t lineFlag_ = 0;
    draw::Point anchor_;
    draw::Rect line_;
};
