/*
 * Lays out the flight-control page once, so that the frame drawing only reads finished rectangles
 * and points. Initialise places each item from fixed box tables on the page's base placement, then
 * derives label points, trim text points and wing lines from the items already placed, which makes
 * the order of its steps matter. Both the wide-body and the narrow-body geometry are built every
 * time, whichever picture is drawn later. If the placement is unusable, the layout is skipped and
 * the update methods draw nothing.
 */
#include "DisplayFltCtls.h"

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "SdFltCtlsFields.h"
#include "SdPagePlacement.h"

using namespace sdplace;
using displaymath::Sum;

namespace {
bool identsRegistered = false;

// Size comes before position here, the reverse of the argument order of Place; PlaceBox swaps
// them.
struct ItemBox {
    double w, h, x, y;
};
// Entries follow the Letters enum, so a new letter item needs its box at the same index.
constexpr ItemBox kLetterBoxes[DisplayFltCtls::kLetterItems] = {
    {6, 3, 7, 46},  {6, 3, 86, 46}, {6, 3, 18, 46},    {6, 3, 75, 46}, {6, 3, 6, 40},  {6, 3, 87, 40},    {5, 3, 47.5, 2},
    {6, 3, 60, 45}, {6, 3, 20, 70}, {6, 3, 76, 70},    {6, 3, 18, 65}, {6, 3, 79, 65}, {5, 3, 47.5, 60},
};
// The first five boxes belong to the wide-body picture, the last five to the narrow-body one.
// Neighbours in a stack are shifted by 5 across and 1.5 down while being 15 wide and 5 high, so
// they overlap.
constexpr ItemBox kBoxBoxes[DisplayFltCtls::kBoxes] = {
    {15, 5, 20, 25}, {15, 5, 25, 26.5}, {15, 5, 30, 28}, {15, 5, 55, 25}, {15, 5, 60, 26.5},
    {15, 5, 25, 25}, {15, 5, 30, 26.5}, {15, 5, 50, 25}, {15, 5, 55, 26.5}, {15, 5, 60, 28},
};
// Anchors 0 to 3 carry the ends of the lower pair of wing lines, 4 to 7 those of the upper pair.
// Only their edges are used, for the line ends and the tick length.
constexpr double kAnchorX[8] = {3, 94, 47, 51.5, 3, 94, 40, 58};
constexpr double kAnchorY[8] = {22, 22, 15, 15, 13.5, 13.5, 4, 4};

void PlaceBox(BaseDisplayItem& item, const DisplayItemPlacement& base, const ItemBox& b) {
    Place(item, base, b.x, b.y, b.w, b.h);
}
draw::Rect Segment(draw::Point a, draw::Point b) { return draw::Rect{a.x, a.y, b.x, b.y}; }
}  // namespace

void DisplayFltCtls::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayFltCtls",
                        {"%Z% KT-P-0001-02 KT-P-0001-03-1534 DisplayFltCtls.cpp $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-03-1534 DisplayFltCtlsInit.cpp $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-03-1534 DisplayFltCtlsUpdate.cpp $Revision: 1.2 $ "});
    // One object per class is asked, so single elements stand for their arrays and row_ also for
    // symmetricRow_.
    title_.RegisterIdents();
    row_.RegisterIdents();
    scale_[0].RegisterIdents();
    letters_[0].RegisterIdents();
    ail_[0].RegisterIdents();
    box_[0].RegisterIdents();
    trimAnchor_.RegisterIdents();
    outline_.RegisterIdents();
    rudder_.RegisterIdents();
}

// Does no check of its own: the block must have been set by Initialise, and the callers test
// usable_ first.
const unsigned char* DisplayFltCtls::Section() const {
    return static_cast<const unsigned char*>(block_) + DuRecord::kSd + sdpage::fctl::kSection;
}

void DisplayFltCtls::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    Place(title_, base, 2, 0, 100, 5);
    Place(row_, base, 5, 6, 90, 15);
    // The count must match the ten states that UpdateNarrow hands over.
    symmetricRow_.SetCount(10);
    symmetricRow_.SetSymmetric();
    Place(symmetricRow_, base, 5, 8, 90, 15);
    Place(speedBrake_, base, 42, 20, 15, 4);
    speedBrake_.SetText("SPD BRK", false, true, false, false);
    scale_[kLeftAileron].SetAileron();
    scale_[kRightAileron].SetAileron();
    Place(scale_[kLeftAileron], base, 12, 28, 4, 22);
    Place(scale_[kRightAileron], base, 80, 28, 4, 22);
    Place(scale_[kLeftElevatorScale], base, 25, 55, 4, 22);
    scale_[kLeftElevatorScale].SetStyle(false);
    Place(scale_[kRightElevatorScale], base, 70, 55, 4, 22);
    scale_[kRightElevatorScale].SetStyle(true);
    Place(ail_[0], base, 5, 33, 5, 4);
    Place(ail_[1], base, 86, 33, 5, 4);
    Place(elev_[0], base, 15, 60, 9, 4);
    Place(elev_[1], base, 76, 60, 9, 4);
    for (SdText* t : {&ail_[0], &ail_[1]}) t->SetText("AIL", false, true, false, false);
    for (SdText* t : {&elev_[0], &elev_[1]}) t->SetText("ELEV", false, true, false, false);
    for (int i = 0; i < kLetterItems; ++i) PlaceBox(letters_[i], base, kLetterBoxes[i]);
    for (int i = 0; i < kBoxes; ++i) PlaceBox(box_[i], base, kBoxBoxes[i]);
    Place(pitchTrim_, base, 35, 45, 25, 4);
    pitchTrim_.SetText("PITCH TRIM", false, true, false, false);
    Place(trimAnchor_, base, 38, 51, 15, 5);
    Place(outline_, base, 32.5, 50, 35, 8);
    Place(rudder_, base, 35, 67, 30, 15);
    for (int i = 0; i < 8; ++i) Place(anchor_[i], base, kAnchorX[i], kAnchorY[i], 2, 2);

    // Each L or R sits one label height above its AIL or ELEV text; the aileron text's height
    // serves for the elevators too, as both are 4 high.
    const int raise = ail_[0].GetRect().bottom - ail_[0].GetRect().top;
    SdText* const labels[4] = {&ail_[0], &ail_[1], &elev_[0], &elev_[1]};
    for (int i = 0; i < 4; ++i) {
        const draw::Point t = Top(*labels[i]);
        labelPoint_[i] = draw::Point{t.x, Sum(t.y, -raise)};
    }
    const draw::Point a = Top(trimAnchor_);
    trimValue_ = draw::Point{Sum(a.x, -trimAnchor_.ScaleLength(15)), a.y};
    // Measured from trimValue_, which is already 15 left of the anchor, so the direction text
    // lands 40 right of the anchor and 10 below it, before scaling.
    trimDirection_ = draw::Point{Sum(trimValue_.x, trimAnchor_.ScaleLength(55)), Sum(a.y, trimAnchor_.ScaleLength(10))};
    tick_ = anchor_[0].GetRect().bottom - anchor_[0].GetRect().top;
    wide_[0] = Segment(Left(anchor_[0]), Right(anchor_[2]));
    wide_[1] = Segment(Right(anchor_[1]), Left(anchor_[3]));
    wide_[2] = Segment(Left(anchor_[4]), Bottom(anchor_[6]));
    wide_[3] = Segment(Right(anchor_[5]), Bottom(anchor_[7]));
    // Takes the scale from the title, which must therefore be placed before this point.
    auto s = [this](int n) { return title_.ScaleLength(n); };
    auto moved = [](int x, int y, int dx, int dy) { return draw::Point{Sum(x, dx), Sum(y, dy)}; };
    const draw::Rect* w = wide_;
    // The narrow-body lines are the wide ones with shifted ends: this one starts 80 further in,
    // stops 60 earlier, and drops by 10 and 20.
    narrow_[0] = Segment(moved(w[0].left, w[0].top, s(80), s(10)), moved(w[0].right, w[0].bottom, -s(60), s(20)));
    narrow_[1] = Segment(moved(w[1].left, w[1].top, -s(80), s(10)), moved(w[1].right, w[1].bottom, s(70), s(20)));
    narrow_[2] = Segment(moved(w[2].left, w[2].top, 0, 0), moved(w[2].right, w[2].bottom, -s(5), 0));
    narrow_[3] = Segment(moved(w[3].left, w[3].top, 0, 0), moved(w[3].right, w[3].bottom, s(5), 0));
}
