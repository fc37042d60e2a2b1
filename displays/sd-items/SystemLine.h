#pragma once
// A pipe, wire or duct of an SD synoptic: a straight horizontal or vertical
// segment in a colour, a state colour or only under a flag or mask, with an
// optional open arrow head at one end.
#include <cstdint>

#include "BaseDisplayItem.h"

class BaseDisplay;

class SystemLine : public BaseDisplayItem {
public:
    // Points in pixels.
    struct PixelPlacement {
        double scale = 0.0;
        std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::uint8_t vertical = 0;
        BaseDisplay* display = nullptr;
    };
    // Points in pixels, moved by the offset.
    struct OffsetPlacement {
        double scale = 0.0;
        std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::int32_t offsetX = 0, offsetY = 0;
        std::uint8_t vertical = 0;
        BaseDisplay* display = nullptr;
    };
    // Points in percent of the 800-unit reference square, from the origin.
    struct PercentPlacement {
        std::uint8_t vertical = 0;
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        double scale = 0.0;
        std::int32_t originX = 0, originY = 0;
        BaseDisplay* display = nullptr;
    };

    SystemLine();

    void Initialise(const PixelPlacement& p);
    void InitialiseOffset(const OffsetPlacement& p);
    void InitialisePercent(const PercentPlacement& p);
    // The two points as given, neither made vertical nor horizontal.
    void SetPoints(int x0, int y0, int x1, int y1);
    void GetPoints(int& x0, int& y0, int& x1, int& y1) const;

    void Draw(draw::Colour colour);
    void DrawIf(draw::Colour colour, bool flag);
    // Every bit of the mask's low 16 bits set in the word; mask 0 always draws.
    void DrawIfMask(draw::Colour colour, std::uint32_t word, std::uint32_t mask);
    void DrawThickIf(draw::Colour colour, bool show, bool thick);
    // 1 green, 2 black, 3 red, 5 amber, any other magenta.
    void DrawState(int state);
    // The line and its arrow head; nothing at all on a line of the other orientation.
    void DrawArrowUp(draw::Colour colour);
    void DrawArrowDown(draw::Colour colour);
    void DrawArrowLeft(draw::Colour colour);
    void DrawArrowRight(draw::Colour colour);

    bool IsVertical() const { return vertical_ != 0; }
    int GetArrowDepth() const { return arrowDepth_; }
    int GetArrowHalfWidth() const { return arrowHalfWidth_; }

private:
    void Place(double scale, int x0, int y0, int x1, int y1, std::uint8_t vertical, BaseDisplay* display);
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void DrawSegment(int width, draw::Colour colour);

    std::int32_t x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    std::int32_t arrowDepth_ = 8;
    std::int32_t arrowHalfWidth_ = 5;
};
