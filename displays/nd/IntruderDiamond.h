#pragma once
// The TCAS traffic symbol of the navigation display: its shape and colour
// follow the threat class (white diamond proximate, red square RA, amber
// circle TA, white outline diamond other traffic), a relative-altitude label
// above or below it, a climb or descent arrow to its right and, when the
// option is set, the call sign in cyan. The TCAS display mode can show RAs
// as TAs or hide all traffic.
#include <cstdint>

#include "BaseDisplayItem.h"

class BaseDisplay;

class IntruderDiamond : public BaseDisplayItem {
public:
    static constexpr draw::Colour kLineColour = 0xFF0000;  // blue (colour values are 0x00BBGGRR)
    static constexpr int kOptionsSize = 68;

    IntruderDiamond();
    // The shapes alone, on a drawing base, with a pen width.
    explicit IntruderDiamond(BaseDisplay* display, int penWidth = 1);

    void Initialise(BaseDisplay* display, double scale);
    // The page base's TCAS option bytes (the bus record's +52..+119): +2 the
    // call sign shown, +12 the display mode.
    void SetOptions(const void* options);
    // A 48-byte TCAS display record at a screen point.
    void Draw(int x, int y, const void* record);
    void DrawLine(int x1, int y1, int x2, int y2);

    void DrawFilledSquare(int x, int y, int r, draw::Colour colour);
    void DrawFilledCircle(int x, int y, int r, draw::Colour colour);
    const draw::Rect& GetBox() const { return box_; }
    // The altitude text of a relative altitude in hundreds of feet.
    static const char* FormatAltitude(char* text, int size, int relative);
    const draw::Point& GetLabelPoint() const { return labelPoint_; }
    int GetHalfWidth() const { return s_; }

private:
    void BoxAbout(int x, int y, int r);

    int penWidth_ = 1;
    draw::Rect box_{};
    std::int32_t x_ = 0, y_ = 0;
    const unsigned char* record_ = nullptr;
    std::int32_t s_ = 0, rise_ = 0, gap_ = 0, arrowLength_ = 0, arrowOffset_ = 0, half_ = 1, head_ = 1;
    std::uint8_t options_[kOptionsSize] = {};
    draw::Point labelPoint_;
    bool initialised_ = false;
};
