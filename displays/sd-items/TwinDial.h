#pragma once
// Two half dials side by side, one per engine, with a white label over a
// cyan units text between them. A dial whose state is 0 has no data and
// shows " XX ".
#include <cstdint>

#include "BaseDisplayItem.h"
#include "SemiCircle.h"

struct TwinDialSetUp {
    double centre1 = 25.0;  // per cent of the 800-unit square from the item's left edge
    double centre2 = 75.0;
    const char* label = "";
    const char* units = "";
    SemiCircleSetUp dial;  // for both half dials
};

struct TwinDialValues {
    float value1 = 0.0f;
    std::int32_t state1 = 0;
    float value2 = 0.0f;
    std::int32_t state2 = 0;
};
static_assert(sizeof(TwinDialValues) == 16);

class TwinDial : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 10;

    TwinDial();

    // After the twin dial itself is placed: places the two half dials.
    void Initialise(const TwinDialSetUp& setUp);
    using BaseDisplayItem::Initialise;
    void Layout() override;
    void Draw(const TwinDialValues& values);
    // From now on every draw of this item uses the given arc colour.
    void DrawWithArcColour(const TwinDialValues& values, draw::Colour arc);
    // "CLOG" on dial 0 or 1 while the flag is set.
    void DrawClog(int dial, bool flag);

    SemiCircle& GetDial(int i) { return dial_[i == 0 ? 0 : 1]; }
    const char* GetLabel() const { return label_; }
    const char* GetUnits() const { return units_; }
    bool HasFixedArcColour() const { return fixedArc_; }

private:
    void DrawDial(SemiCircle& dial, float value, int state);

    SemiCircle dial_[2];
    char label_[kTextSize] = {};
    char units_[kTextSize] = {};
    draw::Point labelPoint_, unitsPoint_;
    bool fixedArc_ = false;
    draw::Colour arc_;
};
