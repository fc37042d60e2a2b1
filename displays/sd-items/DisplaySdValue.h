#pragma once
// A number of an SD page drawn by the ECAM value rule of the drawing base
// (its colour, "XX" or blank by the status code), with an optional units
// text in cyan at the item's top-right corner or where the page moves it.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "BaseDisplayRecords.h"

class DisplaySdValue : public BaseDisplayItem {
public:
    static constexpr int kUnitsSize = 10;

    // The text record of DrawFlashingInteger.
    struct TextPosition {
        std::int32_t x = 0;
        std::int32_t y = 0;
        draw::Colour background = 0;
        std::uint16_t flags = 0;
        draw::Colour boxColour = 0;
    };

    DisplaySdValue();

    void Layout() override;
    // tenths: a tenths digit; large: font 213, else 160; centred on the anchor.
    void SetFormat(bool tenths, bool large, bool centred);
    void SetUnits(const char* units, bool tenths, bool large, bool centred);
    void SetUnitsPosition(int x, int y);
    // Moves the value's anchor after Layout (the owner's own position).
    void SetAnchor(int x, int y) { anchor_ = draw::Point{x, y}; }
    void SetBox(bool on) { box_ = on ? 1 : 0; }

    // The units 8 scaled units below the units point.
    void Draw(float value, int status);
    void DrawScaled(float value, int status, double factor);
    void DrawEx(float value, int status, draw::Colour background);
    void DrawValue(float value);
    void DrawValueStatus(float value, int status);
    // At the anchor (plus the offset when asked) in amber framing, small
    // with the offset, large without; framed only with the box flag.
    void DrawAmber(float value, int status, bool offset);
    void DrawFlashingInteger(const TextPosition& position, float value);

    std::uint16_t GetFormat() const { return format_; }
    const char* GetUnits() const { return units_; }
    bool HasUnits() const { return unitsFlag_ != 0; }
    const draw::Point& GetAnchor() const { return anchor_; }
    const draw::Point& GetUnitsPoint() const { return unitsPoint_; }
    const draw::Point& GetOffset() const { return offset_; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void DrawNumber(int x, int y, float value, int status, draw::Colour background, std::uint16_t format,
                    draw::Colour frame);
    void DrawUnits(int x, int y, draw::Colour background);

    draw::Point anchor_;
    draw::Point unitsPoint_;
    char units_[kUnitsSize] = {};
    std::uint8_t unitsFlag_ = 0;
    std::uint8_t box_ = 0;
    std::uint16_t format_ = DisplayItemFlag::Font213;
    draw::Point offset_;
};
