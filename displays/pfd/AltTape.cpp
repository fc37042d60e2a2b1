/*
 * Draws the altitude tape: a moving scale with ground and selected altitude, and a fixed window in
 * which three digit drums and a tens strip roll. Layout fixes the positions, the two bitmap
 * setters build on its results, and Draw then reads a record and paints layer by layer, partly
 * through the base tape. The record's altitude arrives in metres and is turned into feet and
 * limited before use. GetAltitudeKey repeats Draw's arithmetic without painting, so a change to
 * how the altitude is drawn has to be made in both places.
 */
#include "AltTape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AltTapeBitmaps.h"
#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
constexpr double kLowest = -190.0;
constexpr double kHighest = 50000.0;
constexpr double kNoGround = -3000.0;
constexpr int kFrames = 16;
}  // namespace

AltTape::AltTape() { tensWindowItem_.SetId(0); }

// ---- Layout ----

void AltTape::Layout() {
    Tape::Layout();
    unitLeft_ = originX_;
    unitTop_ = originY_;
    SetScale(TapeScale{1100.0, 500.0, 100.0, -550.0, 50000.0, 0.0, 40.0, 10.0, 40.0, 3});
    SetTicksRight();
    SetBackgroundColour(Grey);
    SetMajorColour(White);
    SetMinorColour(White);
    SetNumberColour(White);

    DisplayItemPlacement tens;
    tens.width = 4.0;
    tens.height = 9.0;
    tens.x = placement_.x + placement_.width;
    tens.y = placement_.y + placement_.height / 2.0 - 4.5;
    tens.scale = scale_;
    tens.display = display_;
    tensWindowItem_.Initialise(tens);
    const draw::Rect t = tensWindowItem_.GetRect();
    tensWindow_ = draw::Rect{Sum(t.left, unitLeft_), Sum(t.top, unitTop_), Sum(t.right, unitLeft_),
                             Sum(t.bottom, unitTop_)};

    windowCentre_ = Sum(rect_.top, height_ / 2);
    altitudeWindow_ = draw::Rect{rect_.left, Sum(windowCentre_, -ScaleLength(10)), rect_.right,
                                 Sum(windowCentre_, ScaleLength(10))};

    targetAboveY_ = Sum(rect_.top, -ScaleLength(30), -ScaleLength(5));
    targetBelowY_ = Sum(rect_.bottom, ScaleLength(2));
    draw::Point bottomCentre, leftCentre;
    GetBottomCentre(bottomCentre);
    GetLeftCentre(leftCentre);
    baroPoint_ = draw::Point{bottomCentre.x, Sum(rect_.bottom, ScaleLength(25), ScaleLength(18))};
    qnhOffset_ = ScaleLength(60);
    stdPoint_ = draw::Point{Sum(bottomCentre.x, -ScaleLength(10)), Sum(rect_.bottom, ScaleLength(43))};
    stdBoxHeight_ = ScaleLength(25);
    stdBoxWidth_ = ScaleLength(50);
    numberInset_ = scale_ >= 0.43 ? width_ / 6 : width_ / 8;
    const int x = Sum(leftCentre.x, -ScaleLength(13));
    negative_[0] = draw::Point{x, Sum(leftCentre.y, -ScaleLength(35))};
    negative_[1] = draw::Point{x, Sum(leftCentre.y, -ScaleLength(10))};
    negative_[2] = draw::Point{x, Sum(leftCentre.y, ScaleLength(15))};
    targetMargin_ = 80.0;
    nameLabel_.x = Sum(nameLabel_.x, 5);
    firstDraw_ = true;
    if (display_) {
        const int half = ScaleLength(21) + 3;
        const draw::Rect box{Sum(rect_.left, -3), Sum(std::min(windowCentre_ - half, tensWindow_.top), -3),
                             Sum(tensWindow_.right, 3), Sum(std::max(windowCentre_ + half, tensWindow_.bottom), 3)};
        for (int i = 0; i < 2; ++i)
            outline_[i].Record(*display_, box, [this, i](int dx, int dy) { DrawWindowOutlineAt(i ? 3 : 1, dx, dy); });
    }
}

// Needs altitudeWindow_, rect_ and scale_ from the layout. The scale picks the strip's pitch:
// above 0.9 it is 40 pixels per unit, above 0.6 it is 24, else 16. The origin goes with it, so the
// bitmap handed in has to be of the matching size.
void AltTape::SetDrumBitmap(int resource) {
    const double s = scale_;
    double origin = 12.65;
    int pixelsPerUnit = 16;
    if (s > 0.9) {
        origin = 12.55;
        pixelsPerUnit = 40;
    } else if (s > 0.6) {
        origin = 12.5;
        pixelsPerUnit = 24;
    }
    // At 0.3 or less the set of the small displays is kept (the strip's own pitch).
    const double steps[3] = {100.0, 1000.0, 10000.0};
    for (int i = 0; i < 3; ++i) {
        drums_[i].SetBitmap(resource, display_);
        drums_[i].SetDrum(origin, 0.2, pixelsPerUnit, true, 20.0, steps[i]);
    }

    const int column = ScaleLength(23);
    const int inset = Trunc(width_ * s * 0.08);
    drumRows_ = Trunc(s * 40.0);
    const int half = Trunc(s * 20.0);
    const int centre = Sum(altitudeWindow_.top, altitudeWindow_.Height() / 2);
    const int left = rect_.left;
    // Ten-thousands, thousands, hundreds from the left, one column each.
    for (int i = 0; i < 3; ++i) {
        // drums_[0] turns with the hundreds and gets the rightmost column; the index counts
        // leftwards, so x falls by one column per step.
        const int x = Sum(left, inset, static_cast<long long>(2 - i) * column);
        drums_[i].SetWindow(draw::Rect{x, Sum(centre, -half), Sum(x, column), Sum(centre, half)});
    }
    drumArea_ = draw::Rect{left, Sum(centre, -(drumRows_ / 2)), Sum(left, width_, inset),
                           Sum(centre, drumRows_ - drumRows_ / 2)};
}

void AltTape::SetTensBitmap(int resource) {
    tensLoaded_ = AltTapeBitmaps::Load(resource, tensBitmap_);
    tensMemory_.SelectPicture(tensLoaded_ ? &tensBitmap_ : nullptr);
    // The strip's height stands for 300 feet. If loading fails the memory holds no picture, and
    // tensLoaded_ keeps DrawTens and the key from using it.
    tensPixelsPerFoot_ = tensLoaded_ ? tensBitmap_.Height() / 300.0 : 0.0;
    tensSpan_ = 200.0;
}

// ---- Drawing ----

void AltTape::ReadRecord(const PfdDuRecord& r) {
    altitudeValue_ = r.altitude;
    // An altitude that is not finite is treated like a bad status, so Draw shows the flag and does
    // no arithmetic with it.
    if (!std::isfinite(altitudeValue_.value)) altitudeValue_.status = 2;
    mda_ = r.minimumDescentAltitude;
    radioAltitude_ = r.radioAltitude;
    elevation_ = r.groundElevation;
    CopyText(baro_, r.baroReference, sizeof baro_);
    target_ = r.fcuAltitude;
    constraint_ = r.altitudeConstraint != 0;
    alert_ = r.altitudeAlert != 0;
    selectedColour_ = constraint_ ? Magenta : Cyan;
}

void AltTape::SkipFrame() {
    if (!display_) return;
    // Keeps the count as Draw would, so the outline's flashing holds its rhythm over frames that
    // are not drawn. The count runs from 0 to 16 and back to 0.
    frameCounter_ = frameCounter_ + 1 > kFrames ? 0 : frameCounter_ + 1;
}

// As ReadRecord and Draw take the altitude.
bool AltTape::Covers(const PfdDuRecord& record) const {
    return record.altitude.status == 1 && std::isfinite(record.altitude.value);
}

// As Draw and the parts it draws take the altitude: the scale and its
// graduations (Tape::Draw, DrawMajorGraduations, DrawMinorGraduations), the
// ground area, the selected altitude, the drums, the tens strip, the drums'
// colour and NEG.
AltTape::AltitudeKey AltTape::GetAltitudeKey(const PfdDuRecord& record) const {
    AltitudeKey key;
    // Clears the padding between members as well, which a comparison byte by byte needs. An
    // altitude that cannot be shown leaves all but the text height at zero, so such keys do not
    // vary with the altitude.
    std::memset(&key, 0, sizeof key);
    key.textHeight = numberTextHeight_;
    if (!Covers(record)) return key;
    key.valid = 1;
    const double metres = record.altitude.value;
    const double mda = record.minimumDescentAltitude;
    key.amber = mda > 0.0 && mda > metres ? 1 : 0;
    const double unclamped = metres * kFeetPerMetre;
    const double altitude = ::Limit(kLowest, unclamped, kHighest);
    key.negative = unclamped < 0.0 ? 1 : 0;

    const Scale scale = ScaleAt(altitude);
    key.firstGraduation = scale.firstGraduation;
    key.firstY = scale.firstY;
    key.majorSteps = StepsTo(scale.firstGraduation, scale.drawnHigh, tapeScale_.majorStep);
    key.minorSteps = StepsTo(scale.firstGraduation, scale.drawnHigh, tapeScale_.minorStep);
    auto drawn = [&scale](double v) { return !(v < scale.drawnLow || v > scale.drawnHigh); };
    // Bit i is set if graduation i falls in the drawn range. Steps from 64 on do not fit the word,
    // and shifting that far is undefined, so the loop stops there; key.exact below then makes the
    // key follow the altitude itself.
    for (int i = 0; i <= key.majorSteps && i < 64; ++i)
        if (drawn(scale.firstGraduation + i * tapeScale_.majorStep)) key.majors |= std::uint64_t{1} << i;
    for (int i = 0; i <= key.minorSteps && i < 64; ++i)
        if (drawn(scale.firstGraduation + tapeScale_.minorStep + i * tapeScale_.minorStep))
            key.minors |= std::uint64_t{1} << i;
    if (key.majorSteps >= 64 || key.minorSteps >= 64) key.exact = altitude;

    key.groundY = GroundTop(altitude, record.groundElevation);
    const int t = static_cast<int>(record.fcuAltitude) * 100;
    // 0 means that nothing is drawn, 1 that the text stands at its fixed place outside the tape, 2
    // that it rides on the scale; selectedY is filled in for 1 and 2.
    if (t <= kHighest) key.selected = SelectedInWindow(altitude, t, key.selectedY) ? 2 : 1;
    for (int i = 0; i < 3; ++i) {
        int sx = 0, sy = 0;
        if (drums_[i].IsLoaded() && BaseDisplay::DrumOffset(altitude, drums_[i].GetRecord(), sx, sy)) {
            key.drumsShown |= 1 << i;
            key.drumX[i] = sx;
            key.drumY[i] = sy;
        }
    }
    if (tensLoaded_) key.tensOffset = TensOffset(altitude);
    return key;
}

void AltTape::AddCover(draw::RowCover& cover) const {
    AddBackgroundCover(cover);
    AddEndMaskCover(cover);
}

void AltTape::Draw(const PfdDuRecord& record) {
    if (!display_) return;
    frameCounter_ = frameCounter_ + 1 > kFrames ? 0 : frameCounter_ + 1;
    if (firstDraw_) {
        numberTextHeight_ = display_->GetTextHeight(240, "0.99");
        widthOf888_ = display_->GetTextWidth(240, "888");
        const draw::Colour ink = AltTapeBitmaps::InkColour(drums_[kHundreds].GetPicture());
        if (ink) inkColour_ = ink;
        firstDraw_ = false;
    }
    ReadRecord(record);
    if (altitudeValue_.status != 1) {
        DrawFlag();
        // With no usable altitude the selected one is placed as if the aircraft were at 0 feet: a
        // target of 500 still lies in the window, 600 appears above the tape.
        DrawSelectedAltitude(0.0);
        return;
    }
    const double metres = altitudeValue_.value;
    SetWindowColour(mda_ > 0.0 && mda_ > metres);
    const double unclamped = metres * kFeetPerMetre;
    // Stored before Tape::Draw because DrawBackground takes no argument and reads altitude_ for
    // the ground area.
    altitude_ = ::Limit(kLowest, unclamped, kHighest);
    Tape::Draw(altitude_);
    DrawIndex();
    MaskUpperEnd();
    MaskLowerEnd();
    // Sets std_, which DrawSelectedAltitude reads for its format, so it has to come first. The
    // drums, tens strip and outline follow later because they lie over the scale.
    DrawBaroReference();
    DrawRightEdge(White);
    DrawTopEdge(White);
    DrawBottomEdge(White);
    DrawSelectedAltitude(altitude_);
    DrawDrums(altitude_);
    DrawTens(altitude_);
    DrawRadioAltitudeRibbon(altitude_);
    DrawWindowOutline();
    if (unclamped < 0.0) DrawNegative();
}

void AltTape::SetWindowColour(bool amber) {
    // Recolouring rewrites the bitmaps, so it is done on a change of state and not per frame.
    if (amber == recoloured_) return;
    recoloured_ = amber;
    const draw::Colour c = amber ? Amber : inkColour_;
    for (AltTapeTextItem& drum : drums_) drum.Recolour(c);
    if (tensLoaded_) AltTapeBitmaps::Recolour(tensBitmap_, c);
}

int AltTape::WindowY(double altitude, double value) const {
    // Turns feet into a row within a window of 1000 feet, d being the distance below its top. The
    // last term pulls the ends inwards by half a text height. With height_ 400, text height 20,
    // altitude 5000 and value 5200, d is 300: 300 * 40 / 100 = 120, plus 4, gives rect_.top + 124.
    const double d = altitude + 500.0 - value;
    const long long scaled = static_cast<long long>(Trunc(d)) * (height_ / 10) / 100;
    return Sum(rect_.top, scaled, Trunc((500.0 - d) / 500.0 * (numberTextHeight_ / 2)));
}

bool AltTape::InsideWindow(double altitude, double value, double margin) const {
    // Both ends are exclusive. With a margin of 80 at 5000 feet, 4420 and 5580 are already
    // outside.
    return altitude - 500.0 - margin < value && value < altitude + 500.0 + margin;
}

int AltTape::GroundTop(double altitude, double elevation) const {
    const double ground = elevation * kFeetPerMetre;
    // The negated test also catches an elevation that is not a number. Ground below the window
    // gives kNoRibbon; ground above it colours the tape from the top.
    if (!(ground >= kNoGround) || ground < altitude - 500.0) return kNoRibbon;
    return ground > altitude + 500.0 ? rect_.top : LimitInt(rect_.top, WindowY(altitude, ground), rect_.bottom);
}

void AltTape::DrawBackground() {
    display_->FillRect(scaleRect_, background_);
    const int y = GroundTop(altitude_, elevation_);
    if (y == kNoRibbon) return;
    display_->FillRect(draw::Rect{rect_.left, y, rect_.right, rect_.bottom}, Brown);
}

void AltTape::DrawMajorGraduations(bool) {
    const int third = longTick_ / 3;
    // Steps go upwards from the first graduation. GetAltitudeKey uses the same step count and
    // range test, so these have to change together.
    const int n = StepsTo(firstGraduation_, drawnHigh_, tapeScale_.majorStep);
    for (int i = 0; i <= n; ++i) {
        const int y = Sum(firstGraduationPoint_.y, -static_cast<long long>(i) * pixelsPerMajor_);
        const double v = firstGraduation_ + i * tapeScale_.majorStep;
        if (v < drawnLow_ || v > drawnHigh_) continue;
        const int x = Sum(rect_.left, -third);
        display_->DrawLine(rect_.left, y, x, Sum(y, -third), thinLineWidth_, majorColour_);
        display_->DrawLine(rect_.left, y, x, Sum(y, third), thinLineWidth_, majorColour_);
        DrawScaleNumber(firstGraduationPoint_.x, y, v);
    }
}

void AltTape::DrawScaleNumber(int, int y, double value) {
    const int hundreds = Trunc(value / 100.0);
    // The number equal to the selected altitude is left out, since DrawSelectedAltitude writes at
    // that height.
    if (hundreds == target_) return;
    const int textY = Sum(y, -(numberTextHeight_ / 2));
    // Numbers close to the ends are dropped whole: the text's top has to lie below upperZone_.top
    // and more than a tenth of the height above lowerZone_.bottom.
    if (textY >= Sum(lowerZone_.bottom, -(height_ / 10)) || textY <= upperZone_.top) return;
    if (!(value > tapeScale_.numberMinimum)) return;
    display_->DrawTransparentText(Sum(rect_.right, -widthOf888_, -numberInset_), textY, scaleNumbers_.Of(hundreds),
                                  numberColour_, 240);
}

void AltTape::DrawIndex() {
    const int y = reference_.y;
    const int x = Sum(rect_.right, -(width_ / 3));
    display_->DrawLine(rect_.right, y, x, y, thickLineWidth_, Yellow);
    display_->DrawLine(x, y, rect_.left, y, thinLineWidth_, Yellow);
}

void AltTape::DrawBaroReference() {
    // A text of one character or none draws nothing and leaves std_ as the last longer text set
    // it.
    const int length = static_cast<int>(std::strlen(baro_));
    if (length <= 1) return;
    // Only the standard setting's own texts select STD; any other text is
    // shown as it stands (a failed reference reads "xxxx").
    std_ = std::strcmp(baro_, "Std") == 0 || std::strcmp(baro_, "STD") == 0;
    if (std_) {
        const int x = stdPoint_.x, y = stdPoint_.y;
        display_->DrawTextXY(Sum(x, -ScaleLength(5)), Sum(y, ScaleLength(10)), "STD", Black, Cyan, 160);
        display_->DrawRectangle(draw::Rect{Sum(x, -ScaleLength(20)), Sum(y, ScaleLength(5)),
                                           Sum(x, ScaleLength(15), stdBoxWidth_),
                                           Sum(y, ScaleLength(10), stdBoxHeight_)},
                                thinLineWidth_, Amber);
        return;
    }
    display_->DrawTextXY(baroPoint_.x, baroPoint_.y, baro_, Black, Cyan, 160);
    display_->DrawTextXY(Sum(baroPoint_.x, -qnhOffset_), baroPoint_.y, "QNH", Black, White, 160);
}

bool AltTape::SelectedInWindow(double altitude, int target, int& y) const {
    // y is set in both cases: outside the window it is the fixed row below or above the tape,
    // inside it follows the scale.
    if (!InsideWindow(altitude, target, targetMargin_)) {
        y = target < altitude ? targetBelowY_ : targetAboveY_;
        return false;
    }
    y = Sum(WindowY(altitude, target), 4);
    return true;
}

void AltTape::DrawSelectedAltitude(double altitude) {
    const int t = static_cast<int>(target_) * 100;
    if (t > kHighest) return;
    const int hundreds = static_cast<int>(target_);
    // The texts are rebuilt when the target or the STD state changes. Outside the window, a target
    // of 120 reads FL120 under STD and 12000 otherwise.
    if (!selectedTextsMade_ || selectedTextsStd_ != std_ || selectedTextsTarget_ != hundreds) {
        if (std_) {
            FormatText(outsideText_, kTextSize, " FL%03d", hundreds);
            FormatText(insideText_, kTextSize, "  %03d  ", hundreds);
        } else {
            FormatText(outsideText_, kTextSize, " % 5d", t);
            FormatText(insideText_, kTextSize, " % 5d", t);
        }
        selectedTextsMade_ = true;
        selectedTextsStd_ = std_;
        selectedTextsTarget_ = hundreds;
    }
    int y = 0;
    if (!SelectedInWindow(altitude, t, y)) {
        display_->DrawTextXY(rect_.left, y, outsideText_, Black, selectedColour_, 213);
        return;
    }
    const int x = Sum(rect_.left, -ScaleLength(6));
    const int h = drumRows_ / 2, a = ScaleLength(12), b = ScaleLength(40), c = ScaleLength(6);
    const draw::Colour pen = selectedColour_ == Cyan ? Cyan : Magenta;
    // The box is drawn as two mirrored halves. Their left side dips inwards by S(6) to a notch
    // whose tip lies on the tape's edge at y, and their right side stays open by S(12) above and
    // below y for the text.
    const draw::Point upper[5] = {{Sum(x, c), y}, {x, Sum(y, -c)}, {x, Sum(y, -h, -a)}, {Sum(x, b), Sum(y, -h, -a)},
                                  {Sum(x, b), Sum(y, -a)}};
    const draw::Point lower[5] = {{Sum(x, b), Sum(y, a)}, {Sum(x, b), Sum(y, h, a)}, {x, Sum(y, h, a)},
                                  {x, Sum(y, c)}, {Sum(x, c), y}};
    for (int i = 0; i < 4; ++i) {
        display_->DrawLine(upper[i].x, upper[i].y, upper[i + 1].x, upper[i + 1].y, thinLineWidth_, pen);
        display_->DrawLine(lower[i].x, lower[i].y, lower[i + 1].x, lower[i + 1].y, thinLineWidth_, pen);
    }
    const int textX = std_ ? Sum(rect_.right, -widthOf888_, -numberInset_) : Sum(x, c);
    display_->DrawTextXY(textX, Sum(y, -(numberTextHeight_ / 2)), insideText_, Black, selectedColour_, 240);
}

void AltTape::DrawDrums(double altitude) {
    display_->FillRect(drumArea_, Black);
    for (AltTapeTextItem& drum : drums_) drum.Draw(altitude);
}

int AltTape::TensOffset(double altitude) const {
    // The remainder keeps the altitude's sign, so 200 - rest lies between 100 and 300 feet, within
    // the strip. With 2 pixels per foot and a window 60 high, 1250 gives (200 - 50) * 2 - 30 =
    // 270, and -50 gives 250 * 2 - 30 = 470.
    const double rest = altitude - std::trunc(altitude / 100.0) * 100.0;
    return Sum(Trunc((200.0 - rest) * tensPixelsPerFoot_), -(tensWindow_.Height() / 2));
}

void AltTape::DrawTens(double altitude) {
    if (!tensLoaded_) return;
    ScrollStripRecord strip;
    strip.source = &tensMemory_;
    strip.bitmap = &tensBitmap_;
    strip.window = &tensWindow_;
    strip.origin = 100.0;
    strip.span = tensSpan_;
    strip.pixelsPerUnit = 1;
    strip.vertical = true;
    display_->BlitScrolled(altitude, strip, TensOffset(altitude));
}

int AltTape::RibbonTop(double altitude, const DuValue& radioAltitude) const {
    if (radioAltitude.status != 1) return kNoRibbon;
    const double feet = radioAltitude.value * kFeetPerMetre;
    if (!(feet >= -20.0 && feet < 500.0)) return kNoRibbon;
    // altitude - feet is the height of the terrain below, so WindowY puts the ribbon's top where
    // the ground is on the scale. At 3000 feet with 200 on the radio that is 2800.
    return LimitInt(rect_.top, WindowY(altitude, altitude - feet), rect_.bottom);
}

int AltTape::RibbonTop(const PfdDuRecord& record) const {
    // The altitude as Draw takes it; without a valid one no ribbon is drawn.
    const double metres = record.altitude.value;
    if (record.altitude.status != 1 || !std::isfinite(metres)) return kNoRibbon;
    return RibbonTop(::Limit(kLowest, metres * kFeetPerMetre, kHighest), record.radioAltitude);
}

void AltTape::DrawRadioAltitudeRibbon(double altitude) {
    const int y = RibbonTop(altitude, radioAltitude_);
    if (y == kNoRibbon) return;
    display_->DrawFilledRectangle(draw::Rect{rect_.right, y, Sum(rect_.right, ScaleLength(10)), rect_.bottom}, Red);
}

void AltTape::DrawWindowOutline() {
    // During an alert the outline is thin for counts 0 to 7 and thick for 8 to 16, which makes it
    // flash; without one it stays thick.
    outlineWidth_ = alert_ && frameCounter_ <= 7 ? 1 : 3;
    outline_[outlineWidth_ == 3 ? 1 : 0].Draw(display_->GetDC());
}

void AltTape::DrawWindowOutlineAt(int width, int dx, int dy) {
    const int half = ScaleLength(21);
    const int top = Sum(windowCentre_, -half), bottom = Sum(windowCentre_, half);
    const draw::Rect& t = tensWindow_;
    const draw::Point path[8] = {{rect_.left, top}, {rect_.right, top},   {rect_.right, t.top}, {t.right, t.top},
                                 {t.right, t.bottom}, {t.left, t.bottom}, {t.left, bottom},     {rect_.left, bottom}};
    // Seven lines join the eight points; the path is not closed, so the left side stays open.
    for (int i = 0; i < 7; ++i)
        display_->DrawLine(Sum(path[i].x, dx), Sum(path[i].y, dy), Sum(path[i + 1].x, dx), Sum(path[i + 1].y, dy),
                           width, Yellow);
}

void AltTape::DrawNegative() {
    static const char* const kLetters[3] = {"N", "E", "G"};
    for (int i = 0; i < 3; ++i) display_->DrawTextXY(negative_[i].x, negative_[i].y, kLetters[i], Black, White, 160);
}
