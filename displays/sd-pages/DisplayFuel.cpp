/*
 * Builds the geometry of the fuel page once: pumps, valves, triangles and values come from box
 * tables, and the pipe lines are then drawn up between the edges of those placed items. Points
 * without an item to hang on are given as pixels at scale 1 and converted by At. Two small
 * stateless helpers turn a temperature into text and a crossfeed code into a valve position.
 * Initialise must run first, and if it finds the placement unusable it leaves the layout undone.
 */
#include "DisplayFuel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayMath.h"
#include "SdPagePlacement.h"

using namespace sdplace;
using displaymath::Sum;

namespace {
bool identsRegistered = false;

struct ItemBox {
    double x, y, w, h;
};
// Left pumps 1..3, right pumps 1..3, centre left and right.
constexpr ItemBox kPumpBoxes[DisplayFuel::kPumpCount] = {{22, 39, 4, 4}, {29, 36, 4, 4}, {34, 36, 4, 4},
                                                          {74, 39, 4, 4}, {67, 36, 4, 4}, {62, 36, 4, 4},
                                                          {44, 41, 4, 4}, {52, 41, 4, 4}};
// Maps a pump's place in the arrays to its word number. The numbering skips 3 to 5, so the first
// right pump, index 3, has word 6.
constexpr int kPumpWords[DisplayFuel::kPumpCount] = {0, 1, 2, 6, 7, 8, 9, 10};
constexpr ItemBox kValveBoxes[DisplayFuel::kValves] = {{28.5, 10, 5, 5}, {66.5, 10, 5, 5}, {47.5, 20, 5, 5},
                                                        {47.5, 72, 5, 5}};
// Each triangle's direction is kept beside its box, so the two can't get out of step when entries
// are moved.
constexpr struct {
    ItemBox box;
    int kind;
} kTriangleBoxes[DisplayFuel::kTriangles] = {
    {{39, 47.3, 2.5, 2.5}, SystemTriangle::kLeft},  {{59, 47.3, 2.5, 2.5}, SystemTriangle::kRight},
    {{18, 47, 2.5, 2.5}, SystemTriangle::kRight},   {{80, 47, 2.5, 2.5}, SystemTriangle::kLeft},
    {{32, 56, 2.5, 2.5}, SystemTriangle::kUp},      {{66, 56, 2.5, 2.5}, SystemTriangle::kUp},
    {{48.75, 56, 2.5, 2.5}, SystemTriangle::kDown}, {{32, 66, 2.5, 2.5}, SystemTriangle::kDown},
    {{66, 66, 2.5, 2.5}, SystemTriangle::kDown},    {{32, 61, 2.5, 2.5}, SystemTriangle::kDown},
    {{66, 61, 2.5, 2.5}, SystemTriangle::kDown},    {{30, 71, 3, 3}, SystemTriangle::kDown},
};
constexpr ItemBox kValueBoxes[DisplayFuel::kValues] = {{26, 5, 10, 10}, {64, 5, 10, 10}, {45, 13, 10, 10},
                                                        {14, 82, 10, 10}};
// Tank quantity anchors at scale 1, slots 0..7.
constexpr int kQuantityAt[8][2] = {{100, 400}, {240, 400}, {260, 340}, {700, 400},
                                   {560, 400}, {540, 340}, {400, 400}, {400, 650}};
constexpr int kTemperatureAt[3][2] = {{80, 450}, {190, 450}, {570, 450}};
// The squares of the upper and lower tail-transfer triangles at scale 1.
constexpr int kCovers[4][4] = {{256, 448, 276, 468}, {528, 448, 548, 468}, {256, 528, 276, 548}, {528, 528, 548, 548}};
}  // namespace

// The pumps and valves exist from construction on, which is why Initialise dereferences them
// without a check.
DisplayFuel::DisplayFuel() {
    for (auto& p : pump_) p.reset(new SystemPump);
    for (auto& v : valve_) v.reset(new DisplayValve);
}

DisplayFuel::~DisplayFuel() = default;

void DisplayFuel::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayFuel",
                        {"%Z% DisplayFuel KT-P-0001-03-2017 DisplayFuel.cpp 1.2",
                         "%Z% DisplayFuel KT-P-0001-03-2017 DisplayFuelInit.cpp 1.2",
                         "%Z% DisplayFuel KT-P-0001-03-2017 DisplayFuelUpdate.cpp 1.3",
                         "%Z% DisplayFuel KT-P-0001-03-2017 DisplayFuel.h 1.2"});
    title_.RegisterIdents();
}

// Scales the offset first and adds the unscaled origin afterwards. At scale 0.5 and origin 100, an
// x of 266 gives 100 + 133 = 233.
draw::Point DisplayFuel::At(int x, int y) const {
    return draw::Point{Sum(origin_.x, displaymath::Trunc(scale_ * x)), Sum(origin_.y, displaymath::Trunc(scale_ * y))};
}

void DisplayFuel::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    // Scale and origin must be stored before the line section, because At and the len helper read
    // them.
    scale_ = placement.scale;
    origin_ = draw::Point{placement.left, placement.top};
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    Place(title_, base, 2, 0, 100, 10);
    Place(outline_, base, 0, 0, 100, 100);
    for (int i = 0; i < kPumpCount; ++i) {
        const ItemBox& b = kPumpBoxes[i];
        Place(*pump_[i], base, b.x, b.y, b.w, b.h);
        // Kept per pump so that a pump's index can be turned into its word number after the layout
        // is done.
        pumpWord_[i] = kPumpWords[i];
    }
    for (int i = 0; i < kValves; ++i) {
        const ItemBox& b = kValveBoxes[i];
        Place(*valve_[i], base, b.x, b.y, b.w, b.h);
    }
    for (int i = 0; i < kTriangles; ++i) {
        const ItemBox& b = kTriangleBoxes[i].box;
        Place(triangle_[i], base, b.x, b.y, b.w, b.h);
        triangle_[i].SetDirection(kTriangleBoxes[i].kind);
    }
    for (int i = 0; i < kValues; ++i) {
        const ItemBox& b = kValueBoxes[i];
        Place(value_[i], base, b.x, b.y, b.w, b.h);
        value_[i].SetFormat(false, true, true);
    }
    Place(tailBox_, base, 44, 80, 12, 6);

    auto len = [this](int v) { return displaymath::Trunc(scale_ * v); };
    // The vertical flag is passed by hand and must agree with the two points given.
    auto line = [this](Line l, draw::Point a, draw::Point b, bool vertical) {
        PixelLine(line_[l], scale_, display_, a, b, vertical);
    };
    // Keeps a point's x and replaces its y. This is how a line stays exactly upright, or two
    // columns are joined at one level.
    auto with = [](draw::Point p, int y) { return draw::Point{p.x, y}; };
    // The manifolds lie 70 above the tops of pumps 2 and 3, the crossfeed on the crossfeed valve's centre line.
    const int manifold = Sum(Top(*pump_[1]).y, -len(70));
    const int cross = Left(*valve_[kCrossfeedValve]).y;
    // Pump 1 of each side sits 3 units lower than pumps 2 and 3, so its riser to the common
    // manifold comes out longer.
    const draw::Point l1 = Top(*pump_[0]), l2 = Top(*pump_[1]), l3 = Top(*pump_[2]);
    const draw::Point r1 = Top(*pump_[3]), r2 = Top(*pump_[4]), r3 = Top(*pump_[5]);
    const draw::Point v1 = Bottom(*valve_[kEngine1Valve]), v2 = Bottom(*valve_[kEngine2Valve]);
    line(kLeftRiser1, l1, with(l1, manifold), true);
    line(kLeftRiser2, l2, with(l2, manifold), true);
    line(kLeftRiser3, l3, with(l3, manifold), true);
    line(kLeftManifoldOuter, with(l1, manifold), with(l2, manifold), false);
    line(kLeftManifoldInner, with(l2, manifold), with(l3, manifold), false);
    // Runs straight up only because pump 2 and the engine valve share a centre: 29 + 2 and 28.5 +
    // 2.5 are both 31. On the right, 67 + 2 and 66.5 + 2.5 are both 69. Shifting one without the
    // other slants the feed.
    line(kEngine1Feed, with(l2, manifold), v1, true);
    // Covers just the stretch of the same column between the crossfeed level and the valve, as a
    // line of its own beside the full feed.
    line(kEngine1FeedAbove, with(l2, cross), with(l2, v1.y), true);
    line(kCrossfeedLeft, with(l2, cross), Left(*valve_[kCrossfeedValve]), false);
    line(kCrossfeedRight, Right(*valve_[kCrossfeedValve]), with(r2, cross), false);
    line(kEngine2FeedAbove, with(r2, cross), with(r2, v2.y), true);
    line(kEngine2Feed, with(r2, manifold), v2, true);
    line(kRightManifoldOuter, with(r1, manifold), with(r2, manifold), false);
    line(kRightManifoldInner, with(r3, manifold), with(r2, manifold), false);
    line(kRightRiser1, r1, with(r1, manifold), true);
    line(kRightRiser2, r2, with(r2, manifold), true);
    line(kRightRiser3, r3, with(r3, manifold), true);
    const draw::Point c1 = Bottom(*pump_[6]), c2 = Bottom(*pump_[7]);
    // The centre pumps' lines leave from the bottom and go down, unlike the wing pumps' risers.
    // Their common end also sets the height of the line to the wings, which takes only its x
    // values from the triangles.
    const int centreEnd = Sum(c1.y, len(30));
    line(kCentreLeft, c1, with(c1, centreEnd), true);
    line(kCentreRight, c2, with(c2, centreEnd), true);
    line(kCentreToWing, draw::Point{Right(triangle_[kCentreToWingLeft]).x, centreEnd},
         draw::Point{Left(triangle_[kCentreToWingRight]).x, centreEnd}, false);
    // The gallery's height is reused for the upper end of the tail valve's line, so the two meet
    // exactly.
    const draw::Point galleryLeft = At(200, 550);
    line(kTailGallery, galleryLeft, At(600, 550), false);
    line(kTailBoxToValve, Top(tailBox_), Bottom(*valve_[kTailValve]), true);
    const draw::Point valveTop = Top(*valve_[kTailValve]);
    line(kValveToGallery, valveTop, with(valveTop, galleryLeft.y), true);
    // The risers' x values are the transfer triangles' centres times 8: 32 + 1.25 gives 266, 66 +
    // 1.25 gives 538 and 48.75 + 1.25 gives 400.
    line(kLeftTransferRiser, At(266, 448), At(266, 550), true);
    line(kRightTransferRiser, At(538, 448), At(538, 550), true);
    line(kCentreTransferRiser, At(400, 448), At(400, 550), true);
    const draw::Point j1 = Top(triangle_[kJettisonLeft]), j2 = Top(triangle_[kJettisonRight]);
    line(kLeftJettisonLine, j1, At(266, 448), true);
    line(kRightJettisonLine, j2, At(538, 448), true);

    for (int i = 0; i < 8; ++i) quantity_[i] = At(kQuantityAt[i][0], kQuantityAt[i][1]);
    for (int i = 0; i < 3; ++i) temperature_[i] = At(kTemperatureAt[i][0], kTemperatureAt[i][1]);
    const draw::Point boxRight = Right(tailBox_);
    // The fourth temperature belongs beside the tail box and follows it if it moves, while the
    // other three are fixed points.
    temperature_[3] = draw::Point{Sum(boxRight.x, len(15)), Sum(boxRight.y, -len(10))};
    const draw::Point apu = Left(triangle_[kApuFeed]);
    apuText_ = draw::Point{Sum(apu.x, -len(70)), Sum(apu.y, -len(10))};
    const draw::Point jl = Left(triangle_[kJettisonLeft]), jr = Right(triangle_[kJettisonRight]);
    jettisonText_[0] = draw::Point{Sum(jl.x, -len(115)), Sum(jl.y, -len(10))};
    jettisonText_[1] = draw::Point{Sum(jr.x, len(10)), Sum(jr.y, -len(10))};
    for (int i = 0; i < 4; ++i) {
        const draw::Point a = At(kCovers[i][0], kCovers[i][1]), b = At(kCovers[i][2], kCovers[i][3]);
        cover_[i] = draw::Rect{a.x, a.y, b.x, b.y};
    }
}

// Returns false with an empty text for NaN, infinity or a magnitude of 10000 and more, so the
// caller has to test the result before drawing.
bool DisplayFuel::FormatTemperature(float t, char (&text)[6]) {
    text[0] = '\0';
    if (!std::isfinite(t) || std::fabs(t) >= 10000.0f) return false;
    std::snprintf(text, sizeof text, "%4.1f", static_cast<double>(t));
    // Without room for the tenth (-10.5 would show "-10.") whole degrees.
    if (std::strlen(text) > 4) std::snprintf(text, sizeof text, "%4.0f", static_cast<double>(t));
    text[4] = '\0';
    return true;
}

// Codes outside the list return the position passed in, so the caller decides what an unknown code
// shows, for example by passing the last known position. Nothing is stored here.
int DisplayFuel::CrossfeedPosition(int code, int kept) {
    switch (code) {
        case 3: return 1;
        case 4: return 0;
        case 8: case 9: case 10: return 5;
        default: return kept;
    }
}
