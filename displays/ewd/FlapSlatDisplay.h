#pragma once
// The wide-body slat/flap indication: the grey wing section, slat and flap
// tracks with their symbols, white detent dots, cyan target marks, the
// configuration text and the "S" and "F" letters with their lock and relief
// texts.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "FlapSlatRecord.h"
#include "Z26Lfi.h"

class FlapSlatDisplay : public BaseDisplayItem {
public:
    FlapSlatDisplay();

    void RegisterIdents() override;
    void Layout() override;
    void Update(const FlapSlatRecord& record);

    // Points along the tracks at a travel in percent.
    draw::Point SlatPoint(double travel) const;
    draw::Point FlapPoint(double travel) const;
    Z26Lfi& GetTables() { return tables_; }
    draw::Colour GetFlapColour() const { return flapColour_; }
    draw::Colour GetSlatColour() const { return slatColour_; }
    const draw::Point& GetConfigAnchor() const { return configAnchor_; }
    int GetSlatTarget(int configuration) const;
    int GetFlapTarget(int configuration) const;

private:
    void DrawTarget(const draw::Point& p);
    void DrawDot(const draw::Point& p);
    void DrawLetters();
    void DrawSurface(bool slats, double travel);

    FlapSlatRecord record_;
    Z26Lfi tables_;
    draw::Point a_, b_, c_, d_;
    draw::Rect wing_[4];
    draw::Point leftEdge_;   // A - C
    draw::Point rightEdge_;  // D - B
    draw::Point slatEnd_;
    draw::Point flapEnd_;
    draw::Point configAnchor_, sAnchor_, fAnchor_;
    std::int32_t dotOffset_ = 0;
    draw::Colour flapColour_ = 0;
    draw::Colour slatColour_ = 0;
    bool slatTextOk_ = false;
    bool flapTextOk_ = false;
};
