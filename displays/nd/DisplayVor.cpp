#include "DisplayVor.h"

#include <cmath>

#include "DisplayMath.h"

void DisplayVor::Update(const NdDuRecord& r) {
    UpdateWind();
    CopyMarkerValues(&r);
    DrawRose(r);
    const NdRoseVorBody& v = r.body.roseVor;
    LateralDeviationRecord d;
    const double deviation = WordValue(v.vorWord112);
    d.deviation = deviation < -10.0 ? -10.0 : (deviation > 10.0 ? 10.0 : deviation);
    d.course = std::isfinite(v.vorCourse) ? v.vorCourse : 0.0;
    d.heading = std::isfinite(r.irHeading) ? r.irHeading : 0.0;
    d.vor = 1;
    d.showBar = v.vorValid;
    d.to = v.vorByte;
    d.radius = roseRadius_;
    deviation_.Draw(d);
    StationRecord s{};
    s.kind = 2;
    CopyIdent(s.ident, v.vorIdent);
    s.course = displaymath::Trunc(v.vorCourse);
    s.frequency = WordValue(v.vorWord96);
    station_.DrawNd(static_cast<int>(side_), s);
    rose_.DrawLubberLine();
    rose_.DrawAircraftSymbol();
    map_.DrawRadioDataVor(static_cast<int>(side_));
    DrawPointers(r, 116, 148);
    UpdateMapAndTraffic(r, v.latitude, v.longitude, v.range);
    DrawNdMessage(static_cast<int>(side_));
    DrawTcasReduceRange(static_cast<std::int16_t>(v.range), BusByte(58) != 0);
}
