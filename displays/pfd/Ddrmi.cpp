/*
 * Draws a heading card with two bearing pointers from values read out of the shared data block.
 * Initialise works out the geometry once, taking the radius from the rose and hanging the pointers
 * and labels on it. Draw then clears the square and paints the card, the pointers, the failure
 * labels and the legends in that order, so later items lie on top.
 */
#include "Ddrmi.h"

#include <cmath>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
constexpr int kHeadLength = 8;
constexpr int kHeadWidth = 16;
}  // namespace

Ddrmi::Ddrmi() { pointer_.Reset(); }

void Ddrmi::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    cardCentre_ = draw::Point{Sum(placement.left, 73), Sum(placement.top, 110)};
    rose_.SetFullRose();
    DisplayItemPlacement p;
    p.width = 2.0;
    p.height = 2.0;
    p.scale = 0.2;
    p.originX = cardCentre_.x;
    p.originY = cardCentre_.y;
    p.display = display_;
    rose_.Initialise(p);
    // Centre and radius are read back from the rose after its Initialise, so the pointers turn
    // about the point the rose reports. The square, labels and pointer sizes below depend on this
    // radius.
    roseCentre_ = draw::Point{rose_.GetCentreX(), rose_.GetCentreY()};
    radius_ = rose_.GetRadius();
    const int x = cardCentre_.x, y = cardCentre_.y, r = radius_;
    square_ = draw::Rect{x - r - 4, y - r - 4, x + r + 4, y + r + 4};
    NavPointerPlacement np;
    np.referenceRadiusA = radius_;
    np.referenceRadiusB = radius_;
    np.headLength = kHeadLength;
    np.headWidth = kHeadWidth;
    pointer_.Initialise(np);
    const int sL = square_.left, sT = square_.top, sR = square_.right, sB = square_.bottom;
    labels_[0] = draw::Point{sL + 1, sT + 5};
    labels_[1] = draw::Point{sR - 35, sT + 5};
    labels_[2] = draw::Point{x - 10, sT + 5};
    for (int i = 0; i < 3; ++i) {
        legends_[i] = draw::Point{sL + 3, sB - 35 + 10 * i};
        legends_[3 + i] = draw::Point{sR - 8, sB - 35 + 10 * i};
    }
    adf_[0] = draw::Point{sL + 35, sB};
    adf_[1] = draw::Point{sR - 50, sB};
    record_.centreX = roseCentre_.x;
    record_.centreY = roseCentre_.y;
    record_.radius = radius_;
    SetUpSelfTestText();
    // Set last, as Draw returns early until the geometry is in place.
    initialised_ = 1;
}

double Ddrmi::CardHeading(double heading) {
    // A 0..360 heading is folded first, so that the card turns all the way round.
    const double folded = std::isfinite(heading) ? std::remainder(heading, 360.0) : heading;
    // 350 folds to -10 and 190 to -170. Exactly 180 stays 180 in the fold and is held at 179.9. An
    // infinite heading skips the fold, where std::remainder would give NaN.
    return Limit(-179.9, folded, 179.9);
}

void Ddrmi::Draw(const StandbyRecord*) {
    if (suspended_ || !initialised_ || !display_ || !block_) return;
    display_->FillRect(square_, Black);
    record_.centreX = roseCentre_.x;
    record_.centreY = roseCentre_.y;
    record_.radius = radius_;
    record_.heading = CardHeading(GetField<float>(block_, kHeading));
    rose_.SetHeading(record_);
    DdrmiPointerFrame frame;
    frame.display = display_;
    frame.bearing1 = GetField<float>(block_, kBearing1);
    frame.bearing2 = GetField<float>(block_, kBearing2);
    // The pointers get the folded heading the card was set to, not the raw field, so both work
    // from the same angle.
    frame.heading = record_.heading;
    frame.radius = radius_;
    frame.centreX = roseCentre_.x;
    frame.centreY = roseCentre_.y;
    pointer_.InitialiseDouble(frame);
    static constexpr const char* kLabels[3] = {"DME1", "DME2", "HDG"};
    static constexpr std::size_t kFlags[3] = {kDme1Flag, kDme2Flag, kHeadingFlag};
    // A raised flag adds its red label; the card and pointers are drawn either way.
    for (int i = 0; i < 3; ++i)
        if (GetField<std::uint8_t>(block_, kFlags[i]))
            display_->DrawSmallText(labels_[i].x, labels_[i].y, kLabels[i], Red, Black);
    static constexpr char kVor[3] = {'V', 'O', 'R'};
    for (int i = 0; i < 6; ++i)
        display_->DrawChar(legends_[i].x, legends_[i].y, kVor[i % 3], Black, White, DisplayFont::Small);
    for (const draw::Point& p : adf_) display_->DrawText(p, "ADF", Black, White, DisplayFont::Small);
}
