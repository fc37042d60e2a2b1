/*
 * Lays out and paints an aircraft outline from nose and tail images, two side lines and two wing
 * lines. Place turns page coordinates into screen positions and keeps them in the members; Draw
 * only uses what is stored, so Place has to run first. The vertical speed items are placed here
 * but not painted by Draw.
 */
#include "DoorsFuselage.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;

void DoorsFuselage::Place(const DisplayHeadPlacement& placement, const DisplayItemPlacement& base, double wingTipY) {
    for (int k = 0; k < 2; ++k) {
        sdplace::Place(nose[k], base, 40, 8, 15, 30);
        sdplace::Place(tail[k], base, 40, 55, 15, 30);
    }
    sdplace::Place(vsCaption, base, 5, 82, 10, 10);
    vsCaption.SetText("VS", DisplayFont::Small);
    sdplace::Place(verticalSpeed, base, 10, 82, 10, 10);
    verticalSpeed.SetFormat(false, true, false);
    sdplace::Place(vsUnits, base, 30, 82, 10, 10);
    vsUnits.SetText("FT/MIN", DisplayFont::Small);
    const double scale = placement.scale;
    const draw::Point noseLeft = Left(nose[0]), noseRight = Right(nose[1]), tailLeft = Left(tail[0]);
    // Both ends share the nose edge's x, which keeps the side vertical whatever the tail image's
    // own edge is.
    PixelLine(side[0], scale, placement.display, noseLeft, draw::Point{noseLeft.x, tailLeft.y}, true);
    PixelLine(side[1], scale, placement.display, noseRight, draw::Point{noseRight.x, tailLeft.y}, true);
    // Scales, truncates, then adds the display's origin: at scale 0.5, x = 100 lands 50 to the
    // right of placement.left.
    const auto At = [&](double x, double y) {
        return draw::Point{displaymath::Sum(placement.left, displaymath::Trunc(x * scale)),
                           displaymath::Sum(placement.top, displaymath::Trunc(y * scale))};
    };
    // Created with no length to set the line up; SetPoints below gives the real ends.
    PixelLine(wing[0], scale, placement.display, noseLeft, noseLeft, false);
    PixelLine(wing[1], scale, placement.display, noseRight, noseRight, false);
    // Only the y of root is used, since each wing starts at its own side of the fuselage.
    const draw::Point root = At(0, 320), left = At(100, wingTipY), right = At(700, wingTipY);
    wing[0].SetPoints(noseLeft.x, root.y, left.x, left.y);
    wing[1].SetPoints(noseRight.x, root.y, right.x, right.y);
    interior = draw::Rect{noseLeft.x, noseLeft.y, noseRight.x, tailLeft.y};
}

void DoorsFuselage::Draw(BaseDisplay* display) {
    for (int k = 0; k < 2; ++k) {
        nose[k].Draw(static_cast<unsigned>(k), White);
        tail[k].Draw(static_cast<unsigned>(k), White);
    }
    // The black fill covers whatever the images painted inside the fuselage. The lines come
    // afterwards because they run along its edge and would be partly erased.
    display->FillRect(interior, Black);
    for (int k = 0; k < 2; ++k) {
        side[k].DrawThickIf(White, true, true);
        wing[k].DrawThickIf(White, true, true);
    }
}
