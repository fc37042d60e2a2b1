#pragma once
// The caption between the two engine columns of the ENGINE and CRUISE
// pages: a label over its unit, and two dashes out to the item's edges that
// point at the engine 1 and engine 2 values.
#include <cstdint>

#include "BaseDisplayItem.h"

class CenterDash : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 10;

    CenterDash();

    void Layout() override;
    // The item's outline drawing is its caption.
    void DrawOutline() override { Draw(); }
    void Draw();

    void SetLabels(const char* label, const char* unit);
    void SetColours(draw::Colour label, draw::Colour unit);
    // The label alone, with dashes.
    void SetLabel(const char* label);
    void SetLabelOnly() { labelOnly_ = 1; }
    void ShowDashes() { dashes_ = 1; }
    void HideDashes() { dashes_ = 0; }
    // The dashes start nearer the centre and slope down to the edges.
    void SlantDashes();

    const char* GetLabel() const { return label_; }
    const char* GetUnit() const { return unit_; }
    const draw::Rect& GetDash(int i) const { return dash_[i == 0 ? 0 : 1]; }

private:
    char label_[kTextSize] = {};
    char unit_[kTextSize] = {};
    std::uint8_t labelOnly_ = 0;
    std::uint8_t dashes_ = 0;
    std::uint8_t slanted_ = 0;
    draw::Colour labelColour_;
    draw::Colour unitColour_;
    draw::Point labelPoint_, unitPoint_, labelOnlyPoint_;
    draw::Rect dash_[2];
};
