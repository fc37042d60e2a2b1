#pragma once
// The valve symbol of the SD synoptics: a circle with a bar across it in
// line with the duct, across it or in transit, green when the position is
// normal and amber when not.
#include "BaseDisplayItem.h"

class DisplayValve : public BaseDisplayItem {
public:
    DisplayValve();
    // For a class that owns or derives from the valve.
    DisplayValve(const char* cppIdent, const char* headerIdent);

    void Layout() override;
    // Positions: 0 vertical, 1 horizontal, 2 diagonal in green, 3, 4 and 5
    // the same in amber; the given colour instead when use is set. A
    // position outside 0..5 draws the circle only.
    void DrawPosition(int position, draw::Colour colour, bool use);
    void DrawPositionDefault(int position) { DrawPosition(position, 0, false); }
    void DrawPositionColoured(int position, draw::Colour colour) { DrawPosition(position, colour, true); }
    // State codes 1 and 4 vertical, 2 and 3 horizontal, 5 amber diagonal,
    // 6..10 diagonal; any other the circle only.
    void DrawState(int state);
    static int PositionOfState(int state);

private:
    draw::Point top_, bottom_, left_, right_;
    draw::Point diagonal_[2];
};
