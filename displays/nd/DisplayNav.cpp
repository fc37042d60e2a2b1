/*
 * Paints the map inside the compass rose in a fixed order: the map goes first because it clears
 * the page, then the rose, and the optional marks, wind and messages follow.
 */
#include "DisplayNav.h"

#include <cmath>

#include "FiniteField.h"

void DisplayNav::Initialise(const DisplayHeadPlacement& p) {
    InitialiseMapPage(p);
    const draw::Rect item = rose_.GetRect();
    // Half the size is added to the near edge, so left 100 and right 301 give 200.
    roseX_ = item.left + (item.right - item.left) / 2;
    roseY_ = item.top + (item.bottom - item.top) / 2;
    roseRadius_ = rose_.GetRadius();
}

void DisplayNav::UpdateData(const NdDuRecord& r) {
    const double lat = r.body.map.latitude, lon = r.body.map.longitude;
    map_.UpdateTurningPoint(FiniteOr(lat), FiniteOr(lon));
}

void DisplayNav::Update(const NdDuRecord& r) {
    CopyMarkerValues(&r);
    const CompassRoseRecord rose = RoseInputs(r, false);
    // The map clears the page: a kept card may be left where it lies.
    if (background_) rose_.PrepareCard(rose);
    map_.Update(MapInputs(r));
    SetMapPartiallyDisplayed(map_.IsMapPartial());
    rose_.Draw(rose);
    if (r.body.map.modeFlag[0]) map_.DrawCrossTrack();
    // With any other status the rose is still drawn, but without these two marks.
    if (r.irHeadingStatus == 1) {
        rose_.DrawLubberLine();
        rose_.DrawAircraftSymbol();
    }
    UpdateWind();
    DrawNdMessage(static_cast<int>(side_));
    DrawTcasReduceRange(static_cast<std::int16_t>(r.body.map.range), BusByte(58) != 0);
}
