#pragma once
// The fuselage in plan view of both DOOR/OXY pages: the nose and tail arcs,
// the sides between them with the cabin filled black, the wing roots, and the
// three items of the cabin vertical speed line ("VS", the value, "FT/MIN").
#include "BaseDisplayHead.h"
#include "DisplayPartElipse.h"
#include "DisplaySdValue.h"
#include "SystemBox.h"
#include "SystemLine.h"
#include "TextBox.h"

class BaseDisplay;

// One door of the DOOR/OXY pages: its frame, the pixel rectangle, where its
// open label and its "SLIDE" go, and what kind of door it is.
struct DoorBox {
    SystemBox box;
    draw::Rect rect;
    draw::Point label, slide;
    int id = 0;
    bool right = false, cargo = false;
};

struct DoorsFuselage {
    DisplayPartElipse nose[2], tail[2];
    SystemLine side[2], wing[2];
    TextBox vsCaption, vsUnits;
    DisplaySdValue verticalSpeed;
    draw::Rect interior;

    // The wing roots run from the sides at 320 units down to wingTipY units
    // at x 100 and 700.
    void Place(const DisplayHeadPlacement& placement, const DisplayItemPlacement& base, double wingTipY);
    // Arcs, cabin, sides and wing roots; the vertical speed is the page's.
    void Draw(BaseDisplay* display);
    int LeftX() const { return interior.left; }
    int RightX() const { return interior.right; }
};
