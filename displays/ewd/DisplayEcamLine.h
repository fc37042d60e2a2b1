#pragma once
// A placed item that draws one ECAM text line in a row of fixed character
// columns: the colour of its code, an indent, centring or a "~n" start
// column, a "..." line split into a left part, dots and a right part, an
// underlined first word and a boxed rest.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "BaseDisplayRecords.h"
#include "EcamLineRecord.h"

class DisplayEcamLine : public BaseDisplayItem {
public:
    static constexpr int kMaxColumns = 24;
    static constexpr int kMaxDots = 50;

    DisplayEcamLine();

    // 1 to 24 columns; before the item is placed.
    void SetColumns(int n);
    void Layout() override;

    void DrawRecordColour(const EcamLineRecord* record, draw::Colour right);
    void DrawRecord(const EcamLineRecord* record);
    void DrawTextFlags(const char* text, std::uint8_t flags, int colourCode);
    void DrawText(const char* text, int colourCode);

    // The text and frame colours of a colour code.
    static draw::Colour TextColour(int code);
    static draw::Colour FrameColour(int code);

    bool IsLaidOut() const { return laidOut_; }
    int GetColumns() const { return columns_; }
    int GetPitch() const { return pitch_; }
    int GetTextHeight() const { return textHeight_; }
    const draw::Point& GetColumn(int k) const { return column_[k < 0 ? 0 : (k >= kMaxColumns ? kMaxColumns - 1 : k)]; }
    int GetRightLimit() const { return rightLimit_; }

private:
    int Width(const char* text) const;
    // x held to the item: from its left edge (never below 0) to the limit.
    int InItem(long long x, int limit) const;
    void DrawAt(int x, int y, const char* text, draw::Colour colour);

    std::int32_t columns_ = kMaxColumns;
    bool laidOut_ = false;
    std::int32_t pitch_ = 0;
    std::int32_t indent_ = 0;
    std::int32_t textHeight_ = 0;
    std::int32_t underlineOffset_ = 0;
    std::int32_t rightLimit_ = 0;
    draw::Point column_[kMaxColumns];
    DisplayTextItem item_;
};
