/*
 * Draws a wheel and landing-gear page in two stages. Initialise stores the display and block,
 * works out the base placement and gives the items their boxes, numbers, sides and texts. Update
 * then reads flags, codes and wheel records at fixed offsets in the block and passes them to the
 * items to draw. The flag usable_ links the two: it stays false until Initialise obtains a
 * placement, and until then Update returns without touching the block.
 */
#include "DisplayWheels.h"

#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "SdPagePlacement.h"
#include "SdWheelFields.h"

using namespace DisplayColour;
using namespace sdplace;
using namespace sdpage::wheel;

namespace {
bool identsRegistered = false;
// Size comes before position here, while Place takes position before size; PlaceBox makes the
// swap. {10, 15, 8, 55} is a box 10 wide and 15 high at x 8, y 55.
struct ItemBox {
    double w, h, x, y;
};
// Entries 0 to 7 are wheels 1 to 8, four at y 55 and four at y 71. Entries 8 and 9 are the pair at
// y 24 that shows pressure only.
constexpr ItemBox kWheelBoxes[DisplayWheels::kWheelItems] = {
    {10, 15, 8, 55}, {10, 15, 32, 55}, {10, 15, 58, 55}, {10, 15, 82, 55}, {10, 15, 8, 71},
    {10, 15, 32, 71}, {10, 15, 58, 71}, {10, 15, 82, 71}, {10, 15, 36.5, 24}, {10, 15, 53.5, 24},
};
constexpr ItemBox kUnitBoxes[DisplayWheels::kUnitItems] = {
    {6, 13, 22, 56}, {6, 13, 72, 56}, {6, 13, 22, 72}, {6, 13, 72, 72}, {6, 13, 47, 24}};
constexpr ItemBox kLegBoxes[DisplayWheels::kLegItems] = {{7, 7, 42, 24}, {7, 7, 51, 24}, {7, 7, 17, 45},
                                                     {7, 7, 26, 45}, {7, 7, 67, 45}, {7, 7, 76, 45}};
// Indexed by the enum Text, as kTextNames is. A row left out of either would still compile and
// leave a zero box or a null name.
constexpr ItemBox kTextBoxes[DisplayWheels::kTexts] = {{10, 5, 50, 60}, {10, 5, 75, 25}, {10, 5, 50, 65},
                                                       {10, 5, 50, 70}, {10, 5, 50, 75}, {10, 5, 25, 25}};
const char* const kTextNames[DisplayWheels::kTexts] = {"NORM BRK", "NW STRG", "ANTI SKID", "AUTO BRAKE", "XXXXX", "L/G CTL"};
constexpr ItemBox kUpLockBoxes[3] = {{10, 5, 50, 17}, {10, 5, 25, 37}, {10, 5, 75, 37}};
constexpr ItemBox kDoorBoxes[DisplayWheels::kDoorItems] = {
    {17, 10, 33, 24 - 10.0 / 3}, {17, 10, 50, 24 - 10.0 / 3}, {32, 12, 9, 42}, {32, 12, 59, 42}};
// The main doors take their sides in the opposite order to the nose doors: door 2, at x 9, has
// side 1 and door 3, at x 59, side 0. The i % 2 used for the legs would swap them.
constexpr int kDoorSide[DisplayWheels::kDoorItems] = {0, 1, 1, 0};

// Copies bytes instead of casting the pointer, so the offset need not be aligned for T. The caller
// must keep at + sizeof(T) inside the page area.
template <class T>
T Field(const unsigned char* d, std::size_t at) {
    T v;
    std::memcpy(&v, d + at, sizeof v);
    return v;
}
void PlaceBox(BaseDisplayItem& item, const DisplayItemPlacement& base, const ItemBox& b) {
    Place(item, base, b.x, b.y, b.w, b.h);
}
}  // namespace

void DisplayWheels::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayWheels",
                        {"%Z% DisplayWheels KT-P-0001-03-1002 DisplayWheels.cpp 1.1",
                         "%Z% DisplayWheels KT-P-0001-03-1002 DisplayWheelsInit.cpp 1.1",
                         "%Z% DisplayWheels KT-P-0001-03-1002 DisplayWheelsUpdate.cpp 1.2"});
    title_.RegisterIdents();
    wheel_[0].RegisterIdents();
    units_[0].RegisterIdents();
    leg_[0].RegisterIdents();
    text_[0].RegisterIdents();
    door_[0].RegisterIdents();
}

void DisplayWheels::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    Place(title_, base, 0, 0, 100, 10);
    Place(spoilers_, base, 5, 6, 90, 15);
    for (int i = 0; i < kWheelItems; ++i) {
        PlaceBox(wheel_[i], base, kWheelBoxes[i]);
        wheel_[i].SetWheelNumber(i < 8 ? i + 1 : -1);
    }
    for (int i = 0; i < kUnitItems; ++i) PlaceBox(units_[i], base, kUnitBoxes[i]);
    for (int i = 0; i < kLegItems; ++i) {
        if (i < 2) leg_[i].SetNoseForm();
        leg_[i].SetSide(i % 2);
        PlaceBox(leg_[i], base, kLegBoxes[i]);
    }
    for (int i = 0; i < kTexts; ++i) {
        PlaceBox(text_[i], base, kTextBoxes[i]);
        text_[i].SetText(kTextNames[i], DisplayFont::Small);
    }
    for (int i = 0; i < 3; ++i) {
        PlaceBox(upLock_[i], base, kUpLockBoxes[i]);
        upLock_[i].SetText("UP LOCK", DisplayFont::Small);
    }
    for (int i = 0; i < kDoorItems; ++i) {
        if (i < 2) door_[i].SetNoseForm();
        door_[i].SetSide(kDoorSide[i]);
        PlaceBox(door_[i], base, kDoorBoxes[i]);
    }
}

void DisplayWheels::Update() {
    if (!usable_) return;
    const unsigned char* d = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    title_.DrawTitle("WHEEL", true);
    int states[12];
    for (std::size_t i = 0; i < 12; ++i) states[i] = Spoilers::StateOfCode(d[kSpoilers + i]);
    spoilers_.DrawPanels(states);
    for (int i = 0; i < kLegItems; ++i) leg_[i].Draw(Field<std::int32_t>(d, kLegs + 4 * static_cast<std::size_t>(i)));
    // This flag also gates the gear control and up-lock texts: when it is zero they stay hidden
    // even if their own bytes are set.
    if (d[kDoorsShown]) {
        const std::int32_t nose = Field<std::int32_t>(d, kDoors);
        door_[0].Draw(nose);
        door_[1].Draw(nose);
        door_[2].Draw(Field<std::int32_t>(d, DoorAt(1)));
        door_[3].Draw(Field<std::int32_t>(d, DoorAt(2)));
        if (d[kGearControlFault]) text_[kLgCtlText].Draw(Amber);
        for (std::size_t i = 0; i < 3; ++i)
            if (d[kUpLock + i]) upLock_[i].Draw(Amber);
    }
    WheelData w[kWideWheels];
    for (int i = 0; i < kWideWheels; ++i) std::memcpy(&w[i], d + WheelAt(i), sizeof w[i]);
    for (int i = 0; i < 8; ++i) wheel_[i].Draw(w[i]);
    wheel_[8].DrawPressureOnly(w[8]);
    wheel_[9].DrawPressureOnly(w[9]);
    // Release codes: wheels 1-2, 5-6, 3-4, 7-8.
    constexpr int kPairOfCode[4] = {0, 4, 2, 6};
    // The byte index is not the pair's position in wheel_: code 1 goes to wheel_[4] and wheel_[5],
    // which are wheels 5 and 6.
    for (std::size_t c = 0; c < 4; ++c) {
        const int code = d[kReleaseCodes + c];
        wheel_[kPairOfCode[c]].DrawState(code);
        wheel_[kPairOfCode[c] + 1].DrawState(code);
    }
    for (int i = 0; i < 4; ++i) units_[i].DrawOutline();
    units_[4].Draw();
    if (d[kAutoBrake]) text_[kAutoBrakeText].Draw(Green);
    switch (Field<std::int32_t>(d, kAutoBrakeMode)) {
        case 0: text_[kModeText].DrawText("LO", Green); break;
        case 1: text_[kModeText].DrawText("MED", Green); break;
        case 2: text_[kModeText].DrawText("MAX", Green); break;
        // Mode 3 colours the autobrake caption itself and leaves the mode box empty. It runs after
        // the green draw above, so amber is drawn last when both apply.
        case 3: text_[kAutoBrakeText].Draw(Amber); break;
        default: break;
    }
    if (d[kNwStrg]) text_[kNwStrgText].Draw(Amber);
    // A fault outranks the normal indication: with both bytes set only amber is drawn.
    if (d[kNormBrakeFault])
        text_[kNormBrkText].Draw(Amber);
    else if (d[kNormBrake])
        text_[kNormBrkText].Draw(Green);
    if (d[kAntiSkid]) text_[kAntiSkidText].Draw(Amber);
}
