/*
 * Paints the ROSE ILS page from one ND record: rose and receiver data first, then the lubber line
 * and aircraft symbol over them, the glide-slope scale, the pointers, and last the map, traffic
 * and messages. The receiver data needs a powered receiver, while the glide-slope scale stays in
 * view without its index.
 */
#include "DisplayIls.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"

using namespace DisplayColour;

void DisplayIls::Update(const NdDuRecord& r) {
    UpdateWind();
    CopyMarkerValues(&r);
    DrawRose(r);
    const NdRoseIlsBody& b = r.body.roseIls;
    if (b.ilsPowered) DrawReceiver(r, Receiver{b.ils28, 1.6, b.ilsCourse, b.ilsFlag, 0, 0, b.ilsIdent, b.ilsWord112});
    rose_.DrawLubberLine();
    rose_.DrawAircraftSymbol();
    DrawGlideSlope(FiniteOr(b.ils32), b.ilsPowered != 0);
    map_.DrawRadioDataIls(static_cast<int>(side_));
    DrawPointers(r, 148, 180);
    UpdateMapAndTraffic(r, b.latitude, b.longitude, b.range);
    DrawNdMessage(static_cast<int>(side_));
    DrawTcasReduceRange(static_cast<std::int16_t>(b.range), BusByte(58) != 0);
}

void DisplayIls::DrawGlideSlope(double dots, bool valid) {
    if (!display_) return;
    // Four dots and the centre mark at the right edge; the index moves down
    // for a positive deviation (below the slope) and stops at two dots.
    const int x = map_.ScaleLength(760), y = roseY_, step = map_.ScaleLength(60), r = map_.ScaleLength(8);
    for (int i = -2; i <= 2; ++i)
        if (i) display_->DrawCircle(x, y + i * step, r, 2, White);
    display_->DrawLine(x - 2 * r, y, x + 2 * r, y, 3, Yellow);
    if (!valid) return;
    const double d = dots < -2.0 ? -2.0 : (dots > 2.0 ? 2.0 : dots);
    // With a step of 60 pixels, 1.5 dots puts the index 90 pixels from the centre; 3 dots is held
    // at 2, which is 120.
    const int iy = y - displaymath::Trunc(d * step);
    display_->DrawDiamond(x, iy, 2, 2 * r, r, Magenta);
}
