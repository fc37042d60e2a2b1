#pragma once
// One wheel of the WHEEL pages: the brake temperature above, the wheel
// number, the tyre pressure in psi below, an arc over the top (green or
// amber on the hottest brake) and one under the bottom, and the brake
// release marks.
#include "BaseDisplayItem.h"
#include "WheelData.h"

class Wheel : public BaseDisplayItem {
public:
    static constexpr float kPsiPerPascal = 0.00014503996f;

    Wheel();
    // The number shown; below 1 none.
    void SetWheelNumber(int n);
    void Layout() override;
    void Draw(WheelData d);
    void DrawPressureOnly(WheelData d);
    void DrawState(int code);
    void DrawNarrow(WheelData d);
    void DrawArc(draw::Colour colour, bool top);

    const char* GetLabel() const { return label_; }
    const draw::Point& GetTemperaturePoint() const { return temperature_; }
    const draw::Point& GetLabelPoint() const { return labelPoint_; }
    const draw::Point& GetPressurePoint() const { return pressure_; }
    const draw::Point& GetReleasePoint(int i) const { return release_[i ? 1 : 0]; }
    // The colour of the brake temperature of a status.
    static draw::Colour TemperatureColour(int status);

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void DrawPressure(const WheelData& d);
    void DrawMarks(draw::Colour colour);
    void DrawLabel();

    char label_[5] = {};
    int number_ = 0;
    draw::Point temperature_, labelPoint_, pressure_, bottom_, top_;
    draw::Point release_[2];
    draw::Point arcPoint_[4];  // bottom start, bottom end, top start, top end
    draw::Colour lastColour_ = 0;
};
