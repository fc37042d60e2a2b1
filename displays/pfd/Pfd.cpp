/*
 * Lays out the items of the PFD and paints them frame by frame. Initialise must come first: it
 * places the items and drops what was kept from an earlier layout. Draw then clears the unit and,
 * with power on, runs DrawPicture; the bus record feeds the annunciator alone, the other record
 * the rest. Two things carry over between frames to save work: the cover, which spares clearing
 * what will be painted solid, and the kept annunciator pictures. IsSteady, SkipFrame and the key
 * methods deal with a frame without painting it.
 */
#include "Pfd.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "Clock.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

// Static, so one value serves every Pfd. Initialise sets it again from the altitude tape's
// placement: 22.5 + 56.25 / 2 = 50.625.
double Pfd::altitudeTapeCentre_ = 50.625;

namespace {
const char kSourceIdent[] = "%Z% Pfd KT-P-0001-03-1700 Pfd.cpp 1.5";
const char kHeaderIdent[] = "%Z% Pfd KT-P-0001-03-1700 Pfd.h 1.1";
bool identsRegistered = false;
}  // namespace

Pfd::Pfd() = default;

void Pfd::RegisterIdents() {
    RegisterClassIdents(identsRegistered, "Pfd", {kSourceIdent, kHeaderIdent});
    speedTape_.RegisterIdents();
    fma_.RegisterIdents();
    adi_.RegisterIdents();
    altitudeTape_.RegisterIdents();
    verticalSpeed_.RegisterIdents();
    narrowVerticalSpeed_.RegisterIdents();
    headingTape_.RegisterIdents();
    tru_.RegisterIdents();
    marker_.RegisterIdents();
}

// Takes sizes and positions in unscaled display units, measured from the display's top left
// corner. It reads scale_, displayRect_ and display_, so these must be set before the first call.
DisplayItemPlacement Pfd::Place(double width, double height, double x, double y, bool vertical) const {
    DisplayItemPlacement p;
    p.width = width;
    p.height = height;
    p.x = x;
    p.y = y;
    p.scale = scale_;
    p.originX = displayRect_.left;
    p.originY = displayRect_.top;
    p.display = display_;
    p.vertical = vertical ? 1 : 0;
    return p;
}

// Rounds to the nearest pixel for n of zero or more: 2.3 gives 2 and 2.6 gives 3. Below zero the
// added half would pull towards zero, so callers negate the result instead of the argument.
int Pfd::Scaled(double n) const { return Trunc(n * scale_ + 0.5); }

void Pfd::Initialise(const DisplayHeadPlacement& placement) {
    RegisterIdents();
    SetPlacement(placement);
    scale_ = placement.scale;

    fma_.Initialise(Place(100, 15, 0, 2, false));
    speedTape_.Initialise(Place(11.25, 56.25, 0, 22.5, true));
    speedTape_.SetName("SPD");
    altitudeTape_.Initialise(Place(9, 56.25, 80, 22.5, true));
    altitudeTape_.SetName("ALT");
    altitudeTapeCentre_ = 22.5 + 56.25 / 2.0;
    headingTape_.Initialise(Place(56.25, 7.5, 17.75, 85, false));
    headingTape_.SetName("HDG");
    verticalSpeed_.Initialise(Place(5.625, 56.25, 94, 22.5, true));
    narrowVerticalSpeed_.Initialise(Place(5.625, 56.5, 93.75, 22.5, true));
    adi_.Initialise(Place(56.25, 56.25, 17.75, 20.5, true));
    localizer_.SetUpScale(-1.6, 1.6, 4);
    localizer_.Initialise(Place(49, 5, 21.5, 78, false));
    localizer_.GetRightCentre(ilsLabel_);
    glideSlope_.SetUpScale(-0.8, 0.8, 4);
    // Half the item's own height is taken off the tape's centre, which keeps the scale's middle
    // level with the altitude tape's: 50.625 - 26.25 puts the top at 24.375. The two vertical
    // scales below do the same with 28.125.
    glideSlope_.Initialise(Place(5, 52.5, 74, altitudeTapeCentre_ - 26.25, true));
    fmsDeviation_.SetUpScale(-152.0952, 152.0952, 4);
    fmsDeviation_.Initialise(Place(5, 56.25, 75, altitudeTapeCentre_ - 28.125, true));
    fmsDeviation_.SetCircleStyle();
    approachVertical_.SetUpScale(-304.1904, 304.1904, 4);
    approachVertical_.Initialise(Place(5, 56.25, 74, altitudeTapeCentre_ - 28.125, true));
    approachVertical_.SetBoxIndex();
    draw::Point left, top;
    approachVertical_.GetLeftCentre(left);
    approachVertical_.GetTopCentre(top);
    const int vdevWidth = display_ ? display_->GetTextWidth(32, "V/VDEV") : 0;
    vdevLabel_ = draw::Point{Sum(left.x, -vdevWidth, Scaled(10)), Sum(top.y, -Scaled(5))};
    stationData_.Initialise(Place(25, 12, 1, 85, false));
    tru_.Initialise(Place(7, 4, 35, 78, false));
    selectedMetric_.Initialise(Place(7, 5, 73, 18, false));
    selectedMetric_.SetFontSize(16);
    metric_.Initialise(Place(16, 5, 80, 91, false));
    metric_.SetFontSize(16);
    metric_.GetLeftCentre(left);
    metric_.GetTopCentre(top);
    const int metreWidth = display_ ? display_->GetTextWidth(16, "888888") : 0;
    // The "M" stands right of the room six digits take at the readout's own font size, so it does
    // not move with the number of digits shown.
    metreLabel_ = draw::Point{Sum(left.x, metreWidth, Scaled(8)), Sum(top.y, Scaled(2))};
    approachLateral_.SetUpScale(-0.2, 0.2, 4);
    approachLateral_.Initialise(Place(50, 5, 21, 77, false));
    approachLateral_.SetBoxIndex();
    marker_.Initialise(Place(5, 5, 75, 80.5, false));
    SetUpSelfTestText();
    coverKey_ = CoverKey{};  // the items may stand elsewhere
    // The kept pictures hold pixels at their old positions. With the last record forgotten as
    // well, a record must again be seen twice before it is recorded.
    for (KeptAnnunciator& k : keptAnnunciator_) k = KeptAnnunciator{};
    lastAnnunciatorValid_ = false;
    initialised_ = true;
}

void Pfd::SetAltitudeTapeBitmapIds(int first, int second) {
    altitudeTape_.SetDrumBitmap(first);
    altitudeTape_.SetTensBitmap(second);
}

// An unpowered unit is still cleared, so it goes black instead of keeping its last picture. The
// time taken is counted in units set by tickPeriod_ and includes the clearing.
void Pfd::Draw(bool powered, const PfdDuRecord& record, const PfdBusRecord& bus) {
    if (!initialised_ || !display_) return;
    const std::int64_t start = platform::MonotonicNanoseconds();
    ClearUnit(powered, record);
    if (powered) DrawPicture(record, bus);
    drawTime_ = static_cast<double>(platform::MonotonicNanoseconds() - start) * tickPeriod_;
}

// Most of a unit is black between the items, which move little from one
// frame to the next: only the tiles the last frame wrote are cleared, and of
// those not what the frame's first solid fills write over again: the ball's
// sky and the tapes' backgrounds.
// The cover is made again only when what it depends on changes.
void Pfd::ClearUnit(bool powered, const PfdDuRecord& record) {
    const draw::Canvas* dc = display_->GetDC();
    CoverKey key;
    key.picture = dc ? dc->GetPicture() : nullptr;
    key.clip = dc ? dc->GetClipRect() : draw::Rect{};
    // An item belongs in the cover only if it will paint its area solid in this same frame,
    // otherwise old pixels would stay there. Without power all three are false and nothing is
    // spared from clearing.
    key.ball = powered && adi_.Covers(record);
    key.speed = powered && speedTape_.Covers(record);
    key.altitude = powered && altitudeTape_.Covers(record);
    if (!(key == coverKey_)) {
        coverKey_ = key;
        cover_.Clear();
        if (key.ball) adi_.AddCover(cover_);
        if (key.speed) speedTape_.AddCover(cover_);
        if (key.altitude) altitudeTape_.AddCover(cover_);
    }
    clear_.Clear(*display_, fillRect_, Black, &cover_);
}

// An unpowered unit counts as steady whatever the record holds, since Draw would only clear it.
bool Pfd::IsSteady(bool powered, const PfdDuRecord& record) const {
    return !powered || (adi_.IsSteady() && speedTape_.IsSteady(record) && altitudeTape_.IsSteady(record));
}

// Hands a frame that is not painted to the two tapes. Without power it does nothing, just as Draw
// does not reach the items then.
void Pfd::SkipFrame(bool powered, const PfdDuRecord& record) {
    if (!initialised_ || !display_ || !powered) return;
    speedTape_.SkipFrame(record);
    altitudeTape_.SkipFrame();
}

// Gathers the values as they will be drawn, not as they arrive: metric altitudes of 1234.2 and
// 1234.9 give the same key because both read 1234. Any change to how an item turns its value into
// a picture has to be matched here.
Pfd::DrawnValuesKey Pfd::GetDrawnValuesKey(const PfdDuRecord& record) const {
    DrawnValuesKey key;
    // Clears the padding bytes as well, and leaves metricAltitude at 0 when no readout is written.
    std::memset(&key, 0, sizeof key);
    // As Adi::DrawBallLayer hands them on.
    key.ball = ADIBall::KeyOf(record.radioAltitude.value, record.airspeed.value);
    key.ribbonTop = altitudeTape_.RibbonTop(record);
    // As DrawMetricAltitudes writes the readout.
    if (record.metricAltitude && record.altitude.status == 1 && std::isfinite(record.altitude.value))
        key.metricAltitude = Trunc(record.altitude.value);
    key.speed = speedTape_.GetSpeedKey(record);
    key.altitude = altitudeTape_.GetAltitudeKey(record);
    return key;
}

Pfd::CarriedState Pfd::GetCarriedState() const {
    CarriedState state;
    std::memset(&state, 0, sizeof state);
    // Without a ball its four values stay at the zeros set above.
    if (const ADIBall* ball = adi_.GetBall()) {
        state.groundAngle = ball->GetGroundLineAngle();
        state.horizonY = ball->GetHorizonY();
        state.tenDegreeY = ball->GetTenDegreeY();
        state.fontsMade = ball->GetFontCount();
    }
    state.standard = altitudeTape_.IsStd() ? 1 : 0;
    state.pathVectorX = adi_.GetPathVector().x;
    state.pathVectorY = adi_.GetPathVector().y;
    return state;
}

void Pfd::DrawPicture(const PfdDuRecord& r, const PfdBusRecord& bus) {
    // The flasher is read where it shows, so that a frame that shows none of
    // its parts depends on it in no way.
    auto flasher = [this] { return GetFastFlasher() != 0; };
    // The order is the stacking order: where items overlap, the later one covers the earlier.
    adi_.Draw(r);
    speedTape_.Draw(r);
    if (narrowBodyPresentation_)
        narrowVerticalSpeed_.Update(r);
    else
        verticalSpeed_.Update(r);
    altitudeTape_.Draw(r);
    headingTape_.Draw(r);
    DrawAnnunciator(bus);
    // The "ILS" label shows while the flasher is off and the amber "V/DEV" label of landing system
    // 128 while it is on, so the two alternate when both are due.
    if (r.ils192 && !flasher()) DrawLabel(ilsLabel_, "ILS", Amber, DisplayItemFlag::Font213);
    DrawApproach(r, r.landingSystem == 128 && flasher());
    fmsDeviation_.DrawDeviation(r.fmsVerticalDeviation, r.fmsVerticalDeviationStatus != 4);
    if (r.trueNorth) tru_.DrawOutline();
    if (r.metricAltitude) DrawMetricAltitudes(r);
    if ((r.ils191 || r.ils190) && !flasher()) marker_.Draw(r.ils191, r.ils190);
}

// The annunciator draws texts on their own black cells and solid rules and
// boxes: its pixels depend on the bus record alone, and are put back from a
// frame that drew them from the same record.
void Pfd::DrawAnnunciator(const PfdBusRecord& bus) {
    annunciatorPutBack_ = false;
    draw::Canvas* dc = display_->GetDC();
    const draw::Picture* picture = dc ? dc->GetPicture() : nullptr;
    // Must be compared before the next line overwrites the last record. The comparison is
    // bytewise, so a difference in padding alone costs a redraw but never shows a wrong picture.
    const bool again = lastAnnunciatorValid_ && std::memcmp(&lastAnnunciatorBus_, &bus, sizeof bus) == 0;
    lastAnnunciatorBus_ = bus;
    lastAnnunciatorValid_ = true;
    if (!keepAnnunciator_ || !picture) {
        fma_.Draw(bus);
        return;
    }
    // The top quarter of the unit: the annunciator's lines end at 17 %. One
    // that reaches the area's edges is not kept.
    const draw::Rect top{fillRect_.left, fillRect_.top, fillRect_.right,
                         Sum(displayRect_.top, displayRect_.Height() / 4)};
    const draw::Rect area =
        top.Clipped(dc->GetClipRect()).Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    for (const KeptAnnunciator& k : keptAnnunciator_) {
        // The area is part of the match because the runs were recorded inside it: another clip or
        // picture size needs its own recording.
        if (!k.used || k.area != area || std::memcmp(&k.bus, &bus, sizeof bus) != 0) continue;
        if (k.drawing.IsKept()) {
            k.drawing.Draw(*dc);
            annunciatorPutBack_ = true;
        } else {
            // A used slot without a kept drawing remembers that this record could not be kept,
            // which saves trying the costly recording again at each frame.
            fma_.Draw(bus);
        }
        return;
    }
    // A record is kept from its second frame in a row on: one that changes
    // at every frame is only drawn.
    if (!again) {
        fma_.Draw(bus);
        return;
    }
    KeptAnnunciator& k = keptAnnunciator_[nextAnnunciator_];
    // Switches between slots 0 and 1, so the older of the two recordings is the one replaced next.
    nextAnnunciator_ = 1 - nextAnnunciator_;
    k.used = true;
    k.bus = bus;
    k.area = area;
    // Record gives the area its former pixels back, so the annunciator still has to be painted in
    // this frame, from the runs if they were kept and directly if not.
    if (k.drawing.Record(*dc, area, [this, &bus] { fma_.Draw(bus); }))
        k.drawing.Draw(*dc);
    else
        fma_.Draw(bus);
}

// Systems 1 and 128 share the localizer and glide slope scales, and 128 adds the flashing label.
// System 4 shows the same two record values on the boxed-index scales instead, with a steady
// magenta label. Any other number draws nothing.
void Pfd::DrawApproach(const PfdDuRecord& r, bool flasher) {
    switch (r.landingSystem) {
        case 1:
        case 128:
            localizer_.DrawWithStatus(r.localizer.value, r.localizer.status, r.localizer.status == 3);
            glideSlope_.DrawWithStatus(r.glideSlope.value, r.glideSlope.status, r.glideSlope.status == 3);
            // Station data appears for localizer status 1 and also for 3, the status passed on
            // above as a flag.
            if (r.localizer.status == 1 || r.localizer.status == 3) stationData_.Draw(r.ils);
            if (r.landingSystem == 128 && flasher) DrawVdevLabel(Amber);
            break;
        case 4:
            approachVertical_.DrawScaled(r.glideSlope.value, r.glideSlope.status, 1.0);
            approachLateral_.DrawScaled(r.localizer.value, r.localizer.status, kLateralFactor);
            DrawVdevLabel(Magenta);
            break;
        default: break;
    }
}

void Pfd::DrawVdevLabel(draw::Colour colour) { DrawLabel(vdevLabel_, "V/DEV", colour, DisplayItemFlag::Font160); }

void Pfd::DrawLabel(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags) {
    DisplayTextItem item;
    item.x = at.x;
    item.y = at.y;
    item.text = text;
    item.background = Black;
    item.colour = colour;
    item.flags = flags;
    item.lineColour = White;
    display_->DrawTextItem(item);
}

// The selected altitude comes in hundreds of feet and is shown in whole metres, cut off rather
// than rounded: 330 is 33000 ft, or 10058.4 m, and reads "10058". Both readouts are written into
// text_, so the first must be drawn before the second is formatted.
void Pfd::DrawMetricAltitudes(const PfdDuRecord& r) {
    FormatText(text_, kTextSize, "%d", Trunc(r.fcuAltitude * 100.0 * 0.3048));
    selectedMetric_.DrawText(text_, r.altitudeConstraint ? Magenta : Cyan);
    // Only the current altitude depends on its status; the selected altitude and the "M" are drawn
    // regardless. It is padded to four digits, so 850 reads "0850".
    if (r.altitude.status == 1 && std::isfinite(r.altitude.value)) {
        FormatText(text_, kTextSize, "%04d", Trunc(r.altitude.value));
        metric_.DrawTextInItemFrame(text_, Green, 1, Amber);
    }
    DrawLabel(metreLabel_, "M", Cyan, DisplayItemFlag::Font213);
}
