/*
 * Draws the north-up page in layers: the compass first, then the map around the chosen route
 * point, the aircraft symbol, and the messages on top. Initialise lays out the map page and then
 * keeps the rose's centre and radius, which the compass and the terrain message use on later
 * frames. Update works on its own copy of the record, so that the map centre can differ from the
 * aircraft's position.
 */
#include "DisplayPlan.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

void DisplayPlan::Initialise(const DisplayHeadPlacement& p) {
    InitialiseMapPage(p);
    const draw::Rect item = rose_.GetRect();
    roseX_ = item.left + (item.right - item.left) / 2;
    roseY_ = item.top + (item.bottom - item.top) / 2;
    roseRadius_ = rose_.GetRadius();
    struct Mark {
        double x, y;
        int kind;
    };
    // Each mark is 5 wide and 5 high, so a position of 47.5 puts its middle at 50 (47.5 + 5 / 2).
    // The array order is top, bottom, left, right, and DrawCompass relies on it when it pairs
    // marks with letters.
    static constexpr Mark kMarks[4] = {{47.5, 12.0, 0}, {47.5, 82.0, 2}, {12.0, 47.5, 4}, {82.0, 47.5, 6}};
    for (int i = 0; i < 4; ++i) {
        marks_[i].Initialise(DisplayItemPlacement{5.0, 5.0, kMarks[i].x, kMarks[i].y, p.scale, p.left, p.top, p.display});
        marks_[i].SetDirection(kMarks[i].kind);
    }
    map_.SetPlanMode(true);
    aircraft_.Initialise(DisplayItemPlacement{3.0, 3.0, 0.0, 0.0, p.scale, p.left, p.top, p.display});
}

void DisplayPlan::DrawCompass() {
    if (!display_) return;
    display_->DrawCircle(roseX_, roseY_, roseRadius_, 2, White);
    for (SystemTriangle& m : marks_) m.Draw(White);
    draw::Point n, s, w, e;
    marks_[0].GetBottomCentre(n);
    marks_[1].GetTopCentre(s);
    marks_[2].GetRightCentre(w);
    marks_[3].GetLeftCentre(e);
    const int u15 = map_.ScaleLength(15), u40 = map_.ScaleLength(40), u25 = map_.ScaleLength(25),
              u12 = map_.ScaleLength(12);
    // Screen y grows downwards, so adding to y for N and subtracting for S moves both letters
    // inwards from their marks, as the x offsets do for W and E.
    display_->DrawCentredText(draw::Point{n.x, n.y + u15}, "N", Black, White, DisplayFont::Main);
    display_->DrawCentredText(draw::Point{s.x, s.y - u40}, "S", Black, White, DisplayFont::Main);
    display_->DrawCentredText(draw::Point{w.x + u25, w.y - u12}, "W", Black, White, DisplayFont::Main);
    display_->DrawCentredText(draw::Point{e.x - u25, e.y - u12}, "E", Black, White, DisplayFont::Main);
}

void DisplayPlan::Update(const NdDuRecord& record, int centreId) {
    NdDuRecord r = record;
    UpdateWindNorthUp(0.0);
    CopyMarkerValues(&r);
    const double aircraftLat = r.body.map.latitude, aircraftLon = r.body.map.longitude;
    centreLat_ = aircraftLat;
    centreLon_ = aircraftLon;
    // A centre id with no displayed point keeps the map on the aircraft.
    FmsNdWaypointRecord point;
    if (centreId >= 1 && DisplayBaseHsi::GetRoutePointById(centreId, point) &&
        DisplayMap::IsValidPosition(point.latitude, point.longitude)) {
        centreLat_ = point.latitude;
        centreLon_ = point.longitude;
    }
    DrawCompass();
    // The aircraft's own position was saved above, because from here on the copy holds the map
    // centre instead.
    r.body.map.latitude = centreLat_;
    r.body.map.longitude = centreLon_;
    MapUpdate u = MapInputs(r);
    u.up = 0.0;
    map_.Update(u);
    SetMapPartiallyDisplayed(map_.IsMapPartial());
    MapPoint a;
    a.range = r.body.map.range * DisplayMap::kMetresPerNm;
    a.position = LonLat{aircraftLon, aircraftLat};
    a.up = 0.0;
    // The saved aircraft position is projected after the map has been given its new centre. The
    // symbol is left out when the position is not finite or the projection fails.
    if (std::isfinite(aircraftLat) && std::isfinite(aircraftLon) && map_.ProjectPoint(a, true))
        aircraft_.Draw(a.x, a.y, r.irHeading);
    DrawNdMessage(static_cast<int>(side_));
    const std::uint8_t warning = BusByte(26), caution = BusByte(27);
    if ((warning || caution) && display_) {
        display_->SetTransparentText();
        // The warning outranks the caution: with both bytes set the text is red.
        display_->DrawCentredText(draw::Point{roseX_, roseY_}, "TERR:CHANGE MODE", Black, warning ? Red : Amber,
                                  DisplayFont::Main);
        display_->SetOpaqueText();
    }
    if (BusByte(58)) DrawTcasChangeMode();
}
