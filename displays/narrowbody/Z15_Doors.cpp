// The narrow-body DOOR/OXY page: its idents, placement and paint.
#include "Z15_Doors.h"

#include "BaseDisplay.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "FlasherReads.h"
#include "GenericBlockMap.h"
#include "SdPageData.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
using displaymath::Sum;
using F = Z15_Doors::Fields;

namespace {
bool identsRegistered = false;
// Converts metres per second to feet per minute: 2.5 m/s is drawn as about 492.
constexpr float kFpmPerMps = 196.848f;
constexpr double kDoorHeight = 4.0;
constexpr double kWingRootY = 320.0;  // units

struct DoorPlace {
    int id;
    bool right, cargo;
    double x, y, w;
};
// The order is the slot order, and Update reads the open and slide bytes by slot, not by id: slot
// 1 holds id 2, so its open byte is at kOpen + 1. Initialise also relies on id 0 coming first and
// the nose door last.
constexpr DoorPlace kDoorPlaces[Z15_Doors::kDoors] = {
    {0, false, false, 40, 22, 3.15},  {2, false, false, 40, 35, 3.15}, {4, false, false, 40, 60, 3.15},
    {6, false, false, 40, 67, 3.15},  {1, true, false, 51.5, 22, 3.15}, {3, true, false, 51.5, 35, 3.15},
    {5, true, false, 51.5, 60, 3.15}, {7, true, false, 51.5, 67, 3.15}, {8, true, true, 51.5, 28, 5.25},
    {9, true, true, 51.5, 52, 5.25},  {10, true, false, 51.5, 60, 2.1}, {11, true, false, 46, 10, 3.15},
};

// Takes the corners in either order, so that a caller may measure leftwards from an anchor:
// Ordered(92, 20, 72, 50) gives left 72 and right 92.
draw::Rect Ordered(int x0, int y0, int x1, int y1) {
    return draw::Rect{x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1, x0 < x1 ? x1 : x0, y0 < y1 ? y1 : y0};
}
}  // namespace

Z15_Doors::Z15_Doors() = default;
Z15_Doors::~Z15_Doors() = default;

void Z15_Doors::ReportVersion() {
    RegisterClassIdents(identsRegistered, "Z15_Doors",
                        {"%Z% Z15_Doors KT-P-0001-03-2510 Z15_Doors.cpp 1.2",
                         "%Z% Z15_Doors KT-P-0001-03-2510 Z15_Doors.h 1.1",
                         "%Z% Z15_Doors KT-P-0001-03-2510 Z15_DoorsInit.cpp 1.2",
                         "%Z% Z15_Doors KT-P-0001-03-2510 Z15_DoorsUpdate.cpp 1.3"});
    title_.RegisterIdents();
    oxygen_.RegisterIdents();
    door_[0].box.RegisterIdents();
    fuselage_.nose[0].RegisterIdents();
}

// Fits 10 and 13 lack doors 2 and 3, fits 12 and 14 lack door 10 as well, and an unlisted fit has
// every door but 4 and 5.
bool Z15_Doors::FitHasDoor(std::int32_t fit, int id) {
    if (id == 4 || id == 5) return false;
    switch (fit) {
        case 10: case 13: return id != 2 && id != 3;
        case 12: case 14: return id != 2 && id != 3 && id != 10;
        default: return true;
    }
}

const char* Z15_Doors::OpenText(bool right, bool cargo) {
    if (cargo) return right ? "- - - -  CARGO" : "CARGO - - - -";
    return right ? "- - - -  CABIN" : "CABIN - - - -";
}

// Works out the positions once for the paints that follow. A failed placement leaves usable_ false
// before data_ is set, and Update then returns without drawing.
void Z15_Doors::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    data_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd + SdDuRecord::kPageArea;
    const double scale = placement.scale;
    const auto U = [scale](double n) { return displaymath::Trunc(n * scale); };
    // The labels are drawn in font 160: measured in it.
    spacedSlideWidth_ = display_->GetTextWidth(DisplayFont::Small, " SLIDE ");
    slideWidth_ = display_->GetTextWidth(DisplayFont::Small, "SLIDE");
    labelWidth_ = display_->GetTextWidth(DisplayFont::Small, "CARGO - - - -");
    labelHeight_ = display_->GetTextHeight(DisplayFont::Small, "CARGO - - - -");

    Place(title_, base, 35, 0, 100, 10);
    fuselage_.Place(placement, base, 400);
    const int xL = fuselage_.LeftX(), xR = fuselage_.RightX();
    const int rootY = Sum(placement.top, U(kWingRootY));

    // The second pair lies 40 units below the first: 20 to 45 and 60 to 85 from the wing root,
    // before scaling. Even indices are on the left, odd ones on the right.
    for (int pair = 0; pair < 2; ++pair) {
        const int top = Sum(rootY, U(20 + 40 * pair)), bottom = Sum(rootY, U(45 + 40 * pair));
        exit_[2 * pair] = Ordered(Sum(xL, U(3)), top, Sum(xL, U(25)), bottom);
        exit_[2 * pair + 1] = Ordered(Sum(xR, -U(25)), top, Sum(xR, -U(3)), bottom);
    }
    // The left text starts its own width before the fuselage edge, so that it ends there; the
    // right text starts 9 units beyond its edge.
    exitSlide_[0] = draw::Point{Sum(xL, -static_cast<long long>(slideWidth_)), Sum(rootY, U(34))};
    exitSlide_[1] = draw::Point{Sum(xR, U(9)), Sum(rootY, U(34))};

    Place(oxygen_, base, 73, 8, 25, 10);
    for (int k = 0; k < kDoors; ++k) {
        Door& door = door_[k];
        const DoorPlace& p = kDoorPlaces[k];
        // Shifts the box from the table's x: a left door at 40 goes to 40.5, a right passenger
        // door at 51.5 to 51.4 and a cargo door at 51.5 to 49.4.
        const double left = p.right ? (p.cargo ? p.x - 0.1 - 2 : p.x - 0.1) : p.x + 0.5;
        Place(door.box, base, left, p.y, p.w, kDoorHeight);
        door.box.SetId(p.id);
        SystemBox::SetUpRecord r;
        r.title = "";
        door.box.SetUp(r);
        door.rect = door.box.GetRect();
        door.id = p.id;
        door.right = p.right;
        door.cargo = p.cargo;
        // The measured width includes a space on each side but the text drawn has none, so on the
        // left those spaces become the gap to the box; on the right a fifth of the width is the
        // gap. It needs door.rect, which is known only once the box is placed and set up.
        door.slide = p.right ? draw::Point{Sum(door.rect.right, spacedSlideWidth_ / 5), door.rect.top}
                             : draw::Point{Sum(door.rect.left, -static_cast<long long>(spacedSlideWidth_)), door.rect.top};
        door.label = p.right ? draw::Point{Sum(door.rect.right, labelWidth_ / 5), door.rect.top}
                             : draw::Point{Sum(door.rect.left, -static_cast<long long>(labelWidth_)), door.rect.top};
    }
    // The nose door is the last slot, door id 0 the first.
    SystemBox& nose = door_[kDoors - 1].box;
    const auto S = [&nose](double n) { return nose.ScaleLength(n); };
    const draw::Point lc = Left(nose), rc = Right(nose);
    noseSide_[0] = Ordered(Sum(lc.x, -S(8)), Sum(lc.y, S(20)), Sum(lc.x, -S(28)), Sum(lc.y, S(50)));
    noseSide_[1] = Ordered(Sum(rc.x, S(8)), Sum(rc.y, S(20)), Sum(rc.x, S(28)), Sum(rc.y, S(50)));
    const draw::Point first = Left(door_[0].box);
    // The panel is 40 units wide and 20 high, to the left of door id 0. Its windows are inset by
    // one pixel at top and bottom, so that amber still shows around them.
    panel_ = Ordered(Sum(first.x, -S(50)), Sum(first.y, -S(10)), Sum(first.x, -S(10)), Sum(first.y, S(10)));
    window_[0] = draw::Rect{Sum(panel_.left, S(8)), panel_.top + 1, Sum(panel_.left, S(18)), panel_.bottom - 1};
    window_[1] = draw::Rect{Sum(panel_.left, S(26)), panel_.top + 1, Sum(panel_.left, S(36)), panel_.bottom - 1};
}

void Z15_Doors::Update() {
    if (!usable_) return;
    const unsigned char* d = data_;
    title_.DrawTitle("DOORS/OXY", true);
    fuselage_.Draw(display_);
    if (!d[F::kHideVerticalSpeed]) {
        fuselage_.vsCaption.Draw(White);
        const std::int32_t status = GetField<std::int32_t>(d, sdpage::StateOf(F::kVerticalSpeed));
        // Status 4 leaves out the number only; the caption and units are still drawn.
        if (status != 4) fuselage_.verticalSpeed.Draw(GetField<float>(d, F::kVerticalSpeed) * kFpmPerMps, status);
        fuselage_.vsUnits.Draw(Cyan);
    }
    const std::int32_t fit = GetField<std::int32_t>(d, F::kFit);
    bool secondExits = false;
    for (int k = 0; k < kDoors; ++k) {
        Door& door = door_[k];
        if (!FitHasDoor(fit, door.id)) continue;
        // Follows the fit alone and not the door: fits 10, 11 and 13 get the second pair of exits,
        // any other fit keeps to one pair.
        if (fit == 10 || fit == 11 || fit == 13) secondExits = true;
        if (fit == 12 || fit == 14) secondExits = false;
        DrawDoor(door, d[F::kOpen + k] != 0, d[F::kSlide + k] != 0);
    }
    const int thin = door_[0].box.GetThinLineWidth();
    for (const draw::Rect& r : noseSide_) display_->DrawRectangle(r, thin, Green);
    display_->DrawRectangle(exit_[0], thin, Green);
    display_->DrawRectangle(exit_[1], thin, Green);
    for (const draw::Point& p : exitSlide_) DrawLabel(display_, p, "SLIDE", White, DisplayItemFlag::Font160);
    if (secondExits) {
        display_->DrawRectangle(exit_[2], thin, Green);
        display_->DrawRectangle(exit_[3], thin, Green);
    }
    if (d[F::kPanel]) {
        // The windows are painted over the panel, so the amber fill must come first.
        display_->FillRect(panel_, Amber);
        for (const draw::Rect& w : window_) display_->FillRect(w, Black);
    }
    // The readout alternates by the flasher in its state 8 alone.
    const OxygenData oxygen = GetField<OxygenData>(d, F::kOxygen);
    const bool flasher = oxygen.state == 8 && FlasherReads::HalfSecond(block_) != 0;
    oxygen_.Update(oxygen, flasher, d[F::kRegulatorLow] != 0);
}

// Open takes precedence: the door is filled and labelled, and its slide byte is ignored. A closed
// door gets its frame, then the slide text if that byte is set.
void Z15_Doors::DrawDoor(Door& door, bool open, bool slide) {
    if (open) {
        display_->FillRect(door.rect, Amber);
        DrawLabel(display_, door.label, OpenText(door.right, door.cargo), Amber, DisplayItemFlag::Font160);
        return;
    }
    door.box.DrawFrame(Green);
    if (!slide) return;
    // Doors 10 and 11 and the cargo doors get a blank in place of SLIDE even when their slide byte
    // is set.
    const bool notApplicable = door.id == 10 || door.id == 11 || door.cargo;
    DrawLabel(display_, door.slide, notApplicable ? " " : "SLIDE", White, DisplayItemFlag::Font160);
}
