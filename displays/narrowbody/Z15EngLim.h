#pragma once
// The thrust-limit readout of the narrow-body E/WD: the FADEC's limit mode
// text, the N1 or EPR limit, the flexible take-off temperature and the
// "N1 MODE" box of an EPR-rated engine in N1 mode.
#include "BaseDisplayItem.h"
#include "DuRecord.h"

struct EwdDuRecord;

class Z15EngLim : public BaseDisplayItem {
public:
    // The mode text field of the record with the spare bytes up to its status:
    // 12 bytes, not always terminated.
    static constexpr std::size_t kModeOffset = offsetof(EwdDuRecord, thrustLimitMode);
    static constexpr std::size_t kModeField = offsetof(EwdDuRecord, thrustLimitModeStatus) - kModeOffset;

    Z15EngLim();
    ~Z15EngLim() override = default;
    void Layout() override;
    void Draw(const EwdDuRecord& ewd);
    // The mode text as drawn: at most 11 characters of the field.
    static void ModeText(const EwdDuRecord& ewd, char (&text)[kModeField]);

    bool IsEprRating() const { return eprRating_; }
    const draw::Point& GetModePoint() const { return modePoint_; }
    const draw::Point& GetValuePoint() const { return valuePoint_; }
    const draw::Point& GetFlexPoint() const { return flexPoint_; }
    const draw::Rect& GetN1ModeBox() const { return n1ModeBox_; }

private:
    void DrawFlex(float temperature);
    void Text(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags);

    draw::Point modePoint_, valuePoint_, flexPoint_, flexLabelPoint_;
    draw::Rect n1ModeBox_;
    draw::Rect band_;
    draw::Point n1ModeTextPoint_;
    draw::Point eprPercentPoint_, n1PercentPoint_;
    bool eprRating_ = false;
};
