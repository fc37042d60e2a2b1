#pragma once
// The flight-mode annunciator across the top of the PFD: five columns of up
// to three lines between white rules, with a wide message, a lower message
// and a boxed message. Texts, colours and boxes are drawn as the PFD bus
// record gives them; the annunciator decides nothing about modes.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "DuRecord.h"

class Fma : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 20;
    // Attribute bits of a cell or message.
    static constexpr std::uint16_t kCentre = 0x0001;
    static constexpr std::uint16_t kAsIs = 0x0002;
    static constexpr std::uint16_t kLeft = 0x0004;
    static constexpr std::uint16_t kJoinLines = 0x1000;
    static constexpr std::uint16_t kNoBox = 0x2000;
    static constexpr std::uint16_t kSplitAt = 0x8000;

    Fma();

    void Layout() override;
    void Draw(const PfdBusRecord& record);

    // The colour of an attribute word (red when it names none) and its box
    // colour (0 when it has no box bit).
    static draw::Colour TextColour(std::uint16_t attribute);
    static draw::Colour BoxColour(std::uint16_t attribute);

    int GetColumnBoundary(int i) const { return boundary_[i < 0 || i > 4 ? 0 : i]; }
    int GetLineTop(int i) const { return lineTop_[i < 0 || i > 2 ? 0 : i]; }
    int GetColumnOrigin(int i) const { return origin_[i < 0 || i > 4 ? 0 : i]; }
    int GetLineHeight() const { return lineHeight_; }
    int GetColumnWidth() const { return columnWidth_; }
    int GetMargin() const { return margin_; }
    // The text of the last cell prepared (bounded to 19 characters).
    const char* GetPreparedText() const { return text_; }

private:
    void DrawCell(const FmaCell& cell, int column, int line);
    void PrepareText(const char* text, std::uint16_t attribute);
    void WriteText(int x, int y, const char* text, std::uint16_t attribute, draw::Colour colour);
    void DrawMessage(const char* field, std::uint16_t attribute, int y, int font);
    void DrawBoxedMessage();

    std::int32_t boundary_[5] = {};  // x0, x20, x40, x60, x80
    std::int32_t lineTop_[3] = {};   // y0, y33, y66
    std::int32_t origin_[5] = {};
    std::int32_t lineHeight_ = 0;
    std::int32_t columnWidth_ = 0;
    std::int32_t margin_ = 0;
    std::int32_t top_ = 0;
    std::int32_t bottom_ = 0;
    std::int32_t font_ = 213;
    std::int32_t smallFont_ = 160;
    std::int32_t normalFont_ = 213;
    draw::Colour boxColour_ = 0;
    char text_[kTextSize] = {};
    PfdBusRecord record_ = {};
};
