// The DOOR/OXY page: its idents, placement and paint from the SD record.
#include "DisplayDoors.h"

#include <cmath>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "FlasherReads.h"
#include "GenericBlockMap.h"
#include "SdDoorsFields.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
namespace dr = sdpage::doors;

namespace {
// Shows the doors, the cabin vertical speed and the oxygen readout from the SD record. Initialise
// turns a table of door places into boxes and label points, and Update then only picks a look for
// each door from two bytes of the record. The door's index ties these together, being the same in
// the table, in door_ and in the record's open and slide bytes. Update uses the page_ pointer set
// by Initialise, so the block must stay where it was.
bool identsRegistered = false;
constexpr double kFpmPerMps = 196.848;

// Box position and width on the page scale; right picks the side for the texts and cargo their
// wording.
struct DoorPlace {
    double x, y, w;
    bool right, cargo;
};
// The order is that of the record's door bytes, so moving a row would show one door's state at
// another's place.
constexpr DoorPlace kDoorPlaces[DisplayDoors::kDoors] = {
    {40.5, 22, 3.5, false, false}, {40.5, 43, 3.5, false, false}, {40.5, 65, 3.5, false, false},
    {50.8, 22, 3.5, true, false},  {50.8, 43, 3.5, true, false},  {50.8, 65, 3.5, true, false},
    {49.8, 28, 5.25, true, true},  {49.8, 52, 5.25, true, true},  {40.5, 33, 3.5, false, false},
    {50.8, 33, 3.5, true, false},  {50.8, 60, 2.1, true, true},   {45.8, 15, 3.5, true, true}};
}  // namespace

DisplayDoors::DisplayDoors() = default;
DisplayDoors::~DisplayDoors() = default;

void DisplayDoors::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayDoors",
                        {"%Z% DisplayDoors KT-P-0001-03-1531 DisplayDoors.cpp 1.3",
                         "%Z% DisplayDoors KT-P-0001-03-1531 DisplayDoorsInit.cpp 1.4",
                         "%Z% DisplayDoors KT-P-0001-03-1531 DisplayDoorsUpdate.cpp 1.5",
                         "%Z% DisplayDoors KT-P-0001-03-1531 DisplayDoors.h 1.2"});
    title_.RegisterIdents();
}

const char* DisplayDoors::OpenText(bool right, bool cargo) {
    // A left door reads CABIN whatever cargo says; the table has no cargo door on the left.
    if (!right) return "CABIN - - - -";
    return cargo ? "- - - -  CARGO" : "- - - -  CABIN";
}

void DisplayDoors::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    page_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    Place(title_, base, 50, 0, 100, 10);
    fuselage_.Place(placement, base, 350);
    const int labelWidth = display_->GetTextWidth(DisplayFont::Main, "CARGO - - - -");
    const int slideWidth = display_->GetTextWidth(DisplayFont::Main, " SLIDE ");
    for (int i = 0; i < kDoors; ++i) {
        Door& d = door_[i];
        const DoorPlace& k = kDoorPlaces[i];
        Place(d.box, base, k.x, k.y, k.w, 4);
        SystemBox::SetUpRecord r;
        r.title = "";
        d.box.SetUp(r);
        d.rect = d.box.GetRect();
        d.right = k.right;
        d.cargo = k.cargo;
        // Left texts start a full text width before the box, right ones a fifth of it beyond. With
        // a width of 100 and a box from 400 to 430 they start at 300 and 450.
        d.label = k.right ? draw::Point{d.rect.right + labelWidth / 5, d.rect.top}
                          : draw::Point{d.rect.left - labelWidth, d.rect.top};
        d.slide = k.right ? draw::Point{d.rect.right + slideWidth / 5, d.rect.top}
                          : draw::Point{d.rect.left - slideWidth, d.rect.top};
    }
    Place(oxygen_, base, 73, 8, 25, 10);
}

void DisplayDoors::Update() {
    if (!usable_) return;
    const unsigned char* d = page_;
    title_.DrawTitle("DOORS", true);
    fuselage_.Draw(display_);
    if (!d[dr::kOnGround]) {
        fuselage_.vsCaption.Draw(White);
        // The fraction is dropped and the state goes by size: 5 m/s shows 984 in state 1, 6 m/s
        // shows 1181 in state 5.
        const double v = GetField<double>(d, dr::kVerticalSpeed) * kFpmPerMps;
        // A rate that is no number shows nothing.
        if (std::isfinite(v) && std::fabs(v) < 1.0e9)
            fuselage_.verticalSpeed.Draw(static_cast<float>(std::trunc(v)), std::fabs(v) < 1000.0 ? 1 : 5);
        fuselage_.vsUnits.Draw(Cyan);
    }
    // The readout alternates by the flasher in its state 8 alone.
    const OxygenData oxygen = GetField<OxygenData>(d, dr::kOxygen);
    // The flasher is read only in state 8, as the test stops early otherwise.
    const bool flasher = oxygen.state == 8 && FlasherReads::HalfSecond(block_) != 0;
    oxygen_.Update(oxygen, flasher, d[dr::kBoxed] != 0);
    for (int i = 0; i < kDoors; ++i) {
        Door& door = door_[i];
        // Open is tested first, so a door with both bytes set shows as open and without SLIDE.
        if (d[dr::kOpen + i]) {
            display_->FillRect(door.rect, Amber);
            DrawLabel(display_, door.label, OpenText(door.right, door.cargo), Amber, DisplayItemFlag::Font160);
        } else if (d[dr::kSlide + i]) {
            door.box.DrawFrame(Green);
            // A cargo door with its slide byte set gets a blank text, so it looks the same as a
            // closed one.
            DrawLabel(display_, door.slide, door.cargo ? " " : "SLIDE", White, DisplayItemFlag::Font160);
        } else {
            door.box.DrawFrame(Green);
        }
    }
}
