/*
 * Places the ARC page's map and compass arc and redraws them each frame, in an order set by the
 * map's clearing of the page.
 */
#include "DisplayArch.h"

#include "DisplayMath.h"

void DisplayArch::Initialise(const DisplayHeadPlacement& p) {
    InitialiseMapPage(p);
    // Comes before Initialise because Layout reads the arc flag to place the lubber line.
    rose_.SetArcMode();
    rose_.Initialise(DisplayItemPlacement{100.0, 100.0, 0.0, 0.0, p.scale, p.left, p.top, p.display});
    // At scale 0.5 the centre lies 200 right of and 360 below the page origin, with a radius of
    // 300.
    roseX_ = p.left + displaymath::Trunc(400 * p.scale);
    roseY_ = p.top + displaymath::Trunc(720 * p.scale);
    roseRadius_ = displaymath::Trunc(600 * p.scale);
    map_.SetArcMode(true);
}

void DisplayArch::Update(const NdDuRecord& r) {
    CopyMarkerValues(&r);
    const CompassRoseRecord rose = RoseInputs(r, true);
    // The map clears the page: a kept card, laid out before, may be left
    // where it lies (a kept card draws the intermediate labels itself).
    const bool early = background_ && rose_.IsKeepingCard();
    if (early) {
        rose_.DrawIntermediateLabels(rose.centreX, rose.centreY, rose.radius, rose.heading);
        rose_.PrepareCard(rose);
    }
    map_.Update(MapInputs(r));
    SetMapPartiallyDisplayed(map_.IsMapPartial());
    // Without a kept card these labels are painted at once, so they must wait until the map has
    // cleared the page.
    if (!early) rose_.DrawIntermediateLabels(rose.centreX, rose.centreY, rose.radius, rose.heading);
    rose_.Draw(rose);
    if (r.body.map.modeFlag[0]) map_.DrawCrossTrack();
    if (r.irHeadingStatus == 1) {
        rose_.DrawLubberLine();
        rose_.DrawAircraftSymbol();
    }
    DrawNdMessage(static_cast<int>(side_));
    UpdateWind();
    DrawTcasReduceRange(static_cast<std::int16_t>(r.body.map.range), BusByte(58) != 0);
}
