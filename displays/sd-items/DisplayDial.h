#pragma once
// The generic dial of the SD pages: an arc, a needle from the centre (with
// an optional arrow head) and up to ten radial ticks, two of which may be
// joined to mark a limit band. Angles in degrees, 0 straight down, 90 to
// the right (the drawing base's polar points).
#include "BaseDisplayItem.h"

class DisplayDial : public BaseDisplayItem {
public:
    static constexpr int kMaxTicks = 10;
    struct Tick {
        draw::Point outer{-1, -1}, inner{-1, -1};
        draw::Colour colour = 0;
        int link = -1;
    };

    DisplayDial();
    void Layout() override;
    // Places the dial as its owner's square of the owner's width, its top a
    // third of the way down the owner (the cabin dials, the zone controls).
    void PlaceInOwner(const draw::Rect& owner, double ownerWidthPercent, double scale, BaseDisplay* display);
    // Types 1 (zone controls), 3 (cabin altitude, differential pressure),
    // 4 (cabin vertical speed) and 5 (outflow valves); any other keeps type 1.
    void SetType(int type, double minimum, double maximum);
    void AddTick(double value, bool inward, double lengthPercent, draw::Colour colour);
    void AddLinkedTick(double value, bool inward, double lengthPercent, draw::Colour colour, int link);
    void SetThickArc() { arcWidth_ = thickLineWidth_; }
    void SetThickTicks() { tickWidth_ = thickLineWidth_; }
    void SetArrowHead(double percent);
    void Draw(double value, draw::Colour arc, draw::Colour needle);
    void DrawFollowing(double value, draw::Colour arc, draw::Colour needle);
    void GetCentre(draw::Point& point) const { point = centre_; }

    // The needle angle of a value: held to the scale, the zero angle for a
    // value that is no number or a scale of no range.
    double NeedleAngle(double value) const;
    double GetNeedleAngle() const { return needleAngle_; }
    const draw::Point& GetTip() const { return tip_; }
    const draw::Point& GetCentre() const { return centre_; }
    int GetRadius() const { return radius_; }
    int GetTickCount() const { return tickCount_; }
    const Tick& GetTick(int i) const { return ticks_[i < 0 ? 0 : (i >= kMaxTicks ? kMaxTicks - 1 : i)]; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    draw::Point Polar(double radius, double degrees) const;
    void DrawNeedle(double value, draw::Colour colour);
    void DrawTicks();

    draw::Point centre_;
    int radius_ = 0;
    double zeroAngle_ = -120.0, sweep_ = 120.0, range_ = 100.0, minimum_ = 0.0, maximum_ = 100.0;
    draw::Point arcStart_, arcEnd_;
    double needleAngle_ = 0.0;
    draw::Point tip_;
    bool arrow_ = false;
    int arrowRadius_ = 0;
    Tick ticks_[kMaxTicks];
    int tickCount_ = 0;
    int tickWidth_ = 1, arcWidth_ = 1;
};
