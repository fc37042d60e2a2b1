/*
 * Places the deviation scale and station block once, takes the centre and radius of the compass
 * rose, and reuses them in the frame methods so that pointers, deviation scale and traffic share
 * one geometry. Non-finite headings, positions and deviations are replaced on their way to the
 * pointers, the map and the deviation scale.
 */
#include "RadioRosePage.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "DisplayMath.h"
#include "FiniteField.h"

void RadioRosePage::Initialise(const DisplayHeadPlacement& p) {
    InitialiseMapPage(p);
    deviation_.Initialise(DisplayItemPlacement{100.0, 100.0, 0.0, 0.0, p.scale, p.left, p.top, p.display});
    const draw::Rect item = rose_.GetRect();
    roseX_ = item.left + (item.right - item.left) / 2;
    roseY_ = item.top + (item.bottom - item.top) / 2;
    roseRadius_ = rose_.GetRadius();
    station_.Initialise(DisplayItemPlacement{30.0, 12.0, 75.0, 0.0, p.scale, p.left, p.top, p.display});
}

void RadioRosePage::DrawRose(const NdDuRecord& r) {
    CompassRoseRecord rose = RoseInputs(r, false);
    rose.showTrackLine = r.track.status == 1 ? 1 : 0;
    rose_.Draw(rose);
    rose_.DrawInnerCircle(2, r.irHeadingStatus == 1 ? 1 : 0);
}

void RadioRosePage::DrawPointers(const NdDuRecord& r, std::size_t first, std::size_t second) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
    NavPointerFrame f;
    f.display = display_;
    // The offsets count bytes from the start of the record. The frame points into the caller's
    // record and holds no copy of the radio data.
    f.radio1 = reinterpret_cast<const NavPointerRadio*>(bytes + first);
    f.radio2 = reinterpret_cast<const NavPointerRadio*>(bytes + second);
    f.outerRadius = roseRadius_;
    f.innerRadius = roseRadius_ / 2;
    f.heading = FiniteOr(r.irHeading, -401.0);
    f.mode = 0;
    f.magenta = BusByte(138);
    f.centreX = roseX_;
    f.centreY = roseY_;
    map_.DrawPointers(f);
}

void RadioRosePage::UpdateMapAndTraffic(const NdDuRecord& r, float latitude, float longitude, std::uint16_t range) {
    if (block_) map_.CopyTcasStatus(block_);
    MapUpdate u;
    u.centreX = roseX_;
    u.centreY = roseY_;
    u.rangePixels = roseRadius_;
    u.latitude = FiniteOr(latitude);
    u.longitude = FiniteOr(longitude);
    u.up = FiniteOr(r.irHeading, -401.0);
    u.rawHeading = FiniteOr(r.heading);
    u.mapAvailable = BusByte(137);
    u.range = range;
    u.display = display_;
    // The geometry is set first so that the traffic is drawn with this frame's centre, heading and
    // range.
    map_.SetGeometry(u);
    map_.DrawTraffic(u.up, range * DisplayMap::kMetresPerNm);
}

void RadioRosePage::CopyIdent(char (&out)[8], const char* field) {
    std::memset(out, 0, sizeof out);
    // Stops at four characters or at the first zero byte. The array was cleared before, so the
    // text is always terminated: "ABCDE" gives "ABCD".
    for (int i = 0; i < 4 && field[i]; ++i) out[i] = field[i];
}

double RadioRosePage::WordValue(std::int32_t word) {
    // Reads the word's bits as a float and does not convert the integer: 0x42F60000 gives 123.0.
    return GetFiniteField<float>(&word, 0);
}

void RadioRosePage::DrawReceiver(const NdDuRecord& r, const Receiver& v) {
    LateralDeviationRecord d;
    const double deviation = FiniteOr(v.deviation);
    // The value is made finite first because a NaN would fail both comparisons and pass unlimited.
    // With a limit of 2.5, a deviation of -3.0 becomes -2.5.
    d.deviation = deviation < -v.limit ? -v.limit : (deviation > v.limit ? v.limit : deviation);
    d.course = FiniteOr(v.course);
    d.heading = FiniteOr(r.irHeading);
    d.vor = v.vor;
    d.showBar = v.showBar;
    d.to = v.to;
    d.radius = roseRadius_;
    deviation_.Draw(d);
    StationRecord s{};
    s.kind = v.vor ? 2 : 1;
    CopyIdent(s.ident, v.identField);
    s.course = displaymath::Trunc(v.course);
    s.frequency = WordValue(v.frequencyWord);
    station_.DrawNd(static_cast<int>(side_), s);
}
