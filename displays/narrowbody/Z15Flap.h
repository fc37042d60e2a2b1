#pragma once
// The slat and flap indication of the narrow-body E/WD: a grey wing-section
// symbol, a slat pointer on a curved track to its left and a flap pointer on
// one to its right, the detent dots and the chords up to the pointers, the
// selected positions in blue, the labels and the configuration text or a
// lock or relief message.
#include <cstdint>
#include <memory>

#include "BaseDisplayItem.h"

class Table;

// What the indication draws, built by the E/WD from its record each paint.
struct Z15FlapRecord {
    std::int32_t configuration = 0;  // configuration text code
    std::int32_t rest = 0;           // low byte set: "FLAP" white instead of cyan
    float flapAngle = 0.0f;          // degrees, mean of both sides
    float slatAngle = 0.0f;
    float flapTarget = 0.0f;
    float slatTarget = 0.0f;
    // 1 flap fault, 2 slat fault, 4 flap relief, 8 slat lock, 16 flap lock,
    // 32 alpha lock.
    std::uint8_t bits = 0;
    std::uint8_t slowFlasher = 0;
};

class Z15Flap : public BaseDisplayItem {
public:
    static constexpr int kDetents = 4;

    Z15Flap();
    ~Z15Flap() override;
    void RegisterIdents() override;
    void Layout() override;
    void Update(const Z15FlapRecord& record);

    // The configuration text and its colour for a record; null for none.
    static const char* ConfigurationText(const Z15FlapRecord& record, draw::Colour& colour, bool& flashing);
    const draw::Point& GetFlapTip() const { return tip_[kFlap]; }
    const draw::Point& GetSlatTip() const { return tip_[kSlat]; }
    const draw::Rect& GetDot(int surface, int k) const { return dot_[surface & 1][k < 0 ? 0 : (k > 3 ? 3 : k)]; }
    const draw::Point& GetTextPoint() const { return textPoint_; }
    const draw::Point& GetOrigin(int surface) const { return origin_[surface & 1]; }
    draw::Point TrackPoint(int surface, double percent);

    enum Surface { kFlap, kSlat };

private:
    void DrawPointer(int surface, double angle, draw::Colour colour);
    void DrawSymbol();
    void DrawChords(int surface, draw::Colour colour);
    void Line(const draw::Point& a, const draw::Point& b, draw::Colour colour);

    double travel_[2] = {40.0, 27.0};
    double detent_[2][kDetents] = {};
    draw::Point origin_[2];
    std::int32_t trackRadius_ = 0;
    std::int32_t pointerLength_ = 0;
    draw::Point flapLabel_, slatLabel_, fLabel_, textPoint_;
    draw::Rect dot_[2][kDetents];
    draw::Point dotRightBottom_[2][kDetents], dotLeftBottom_[2][kDetents];
    draw::Point zeroTip_[2];
    draw::Point corner_[2][2];  // [surface][Q1, Q2] at zero travel
    draw::Point tip_[2];
    draw::Point trackEnd_[2];
    std::unique_ptr<Table> pointerTable_[2];
    std::unique_ptr<Table> trackTable_[2];
};
