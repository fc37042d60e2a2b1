// The COND page's paint, from the SD record. While the record's valid byte
// is clear its temperatures and positions (-1 there) show as amber "XX".
#include "BaseDisplay.h"
#include "BaseDisplayRecords.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayCond.h"
#include "SdCondFields.h"

using namespace DisplayColour;
namespace cd = sdpage::cond;

namespace {
// Paints the page from the record at page_, back to front. Update draws the outline, blacks out
// the controls' areas, lays the ducts, then puts controls, valves and cargo values on top, so
// moving a step can erase or cover another. One byte, cd::kValid, decides validity for the
// outline, controls and cargo values together, while ducts take their colours from flags of their
// own. DrawZoneTemperatures is a second entry that takes its zone values from the caller's block.
float Float(const unsigned char* d, std::size_t at) { return GetField<float>(d, at); }
// Valve positions of a hot-air valve's states; the manifold valve's closed state is green.
int HotAirPosition(std::int32_t state, bool manifold) {
    // The two kinds of valve differ in state 2 alone, which gives 1 for the manifold valve and 4
    // for a hot-air valve. States 0, 3 and any unlisted number end at 5.
    switch (state) {
        case 1: return 0;
        case 2: return manifold ? 1 : 4;
        case 4: return 1;
        default: return 5;
    }
}
}  // namespace

void DisplayCond::Update() {
    if (!usable_) return;
    const unsigned char* d = page_;
    title_.DrawTitle("COND", true);
    float zones[4];
    for (int z = 0; z < 4; ++z) zones[z] = Float(d, cd::kZone + 4 * z);
    outline_.Draw(zones, d[cd::kValid] == 0);
    for (const draw::Rect& r : clear_) display_->FillRect(r, Black);
    DrawDucts(d);
    for (int c = 0; c < kZoneControls; ++c) DrawTempCtl(c);
    const bool invalid = d[cd::kValid] == 0;
    // Indexes 7 and 8 continue the zone controls' 0 to 6 in the same 8-byte steps, so the forward
    // duct value lies 56 bytes past cd::kDuct.
    forwardControl_.Draw(Float(d, cd::kDuct + 8 * 7), Float(d, cd::kPosition + 8 * 7), Green, invalid);
    bulkControl_.Draw(Float(d, cd::kDuct + 8 * 8), Float(d, cd::kPosition + 8 * 8), Green, invalid);
    DrawValves(d);
    DrawCargo(d);
}

void DisplayCond::DrawTempCtl(int c) {
    if (!usable_ || c < 0 || c >= kZoneControls) return;
    const unsigned char* d = page_;
    control_[c].Draw(Float(d, cd::kDuct + 8 * c), Float(d, cd::kPosition + 8 * c), Green, d[cd::kValid] == 0);
}

void DisplayCond::DrawZoneTemperatures(const unsigned char* n) {
    if (!usable_ || !n) return;
    outline_.DrawThreeZones(GetField<float>(n, 28), GetField<float>(n, 32), GetField<float>(n, 36));
    for (int c : {0, 2, 4}) display_->FillRect(clear_[c], Black);
    // DrawTempCtl reads page_, not n, so this path needs the SD record as well.
    for (int c = 0; c < 3; ++c) DrawTempCtl(c);
}

void DisplayCond::DrawDucts(const unsigned char* d) {
    const draw::Colour m1 = d[cd::kManifold] ? Green : Amber, m2 = d[cd::kManifold + 1] ? Green : Amber;
    const draw::Colour feed1 = d[cd::kPressureNormal] ? Green : Amber;
    const draw::Colour feed2 = d[cd::kPressureNormal + 12] ? Green : Amber;
    manifold2_[kM2Line].Draw(m2);
    manifold2_[kM2Riser].Draw(m2);
    manifold2_[kM2Feed].Draw(feed2);
    // Blacking the crossings here cuts gaps in manifold 2 and leaves manifold 1, drawn next,
    // unbroken.
    for (const draw::Rect& r : crossing_) display_->DrawFilledRectangle(r, Black);
    // Relies on kM1Feed being the last enumerator before kM1Lines, since the feed has a colour of
    // its own.
    for (int k = kM1Line; k < kM1Feed; ++k) manifold1_[k].Draw(m1);
    manifold1_[kM1Feed].Draw(feed1);
    for (int k = 0; k < 3; ++k) {
        hotAirLabel_[0][k].Draw(feed1);
        hotAirLabel_[1][k].Draw(feed2);
    }
    const draw::Colour cold = d[cd::kColdAir] ? White : Amber;
    coldLabel_.Draw(cold);
    airLabel_.Draw(cold);
    // The first ventilation byte wins: when set it gives position 0 whatever the second holds;
    // otherwise the second chooses 2 or 1.
    coldAirValve_.DrawPositionColoured(d[cd::kVentilation] ? 0 : (d[cd::kVentilation + 1] ? 2 : 1), Green);
    for (int k = 0; k < 3; ++k) coldAirLine_[k].Draw(Green);
    coldAirLine_[3].Draw(White);
    if (GetField<std::int32_t>(d, cd::HotAirValveAt(2)) == 1)
        for (const draw::Rect& l : valveLine_) display_->DrawLine(l, thin_, m1);
}

void DisplayCond::DrawValves(const unsigned char* d) {
    for (int i = 0; i < 2; ++i)
        hotAirValve_[i].DrawPositionDefault(HotAirPosition(GetField<std::int32_t>(d, cd::kHotAirValve + 4 * i), false));
    manifoldValve_.DrawPositionDefault(HotAirPosition(GetField<std::int32_t>(d, cd::HotAirValveAt(2)), true));
}

void DisplayCond::DrawCargoValue(const draw::Point& at, float value, std::uint16_t flags, bool invalid) {
    EcamValueItem item;
    item.x = at.x;
    item.y = at.y;
    // Zero replaces the record's -1 so that the placeholder never reaches the item; status 2 marks
    // it invalid.
    item.value = invalid ? 0.0f : value;
    item.status = invalid ? 2 : 1;
    item.background = Black;
    item.flags = flags;
    item.lineColour = White;
    display_->DrawEcamValue(item);
}

void DisplayCond::DrawCargo(const unsigned char* d) {
    fwdLabel_.Draw(White);
    bulkLabel_.Draw(White);
    for (const draw::Rect* r : {&forwardCargo_, &bulkCargo_, &bulkFrame_}) display_->DrawRectangle(*r, thin_, White);
    for (const draw::Rect& r : cargoClear_) display_->FillRect(r, Black);
    const bool invalid = d[cd::kValid] == 0;
    DrawCargoValue(cargoPoint_[0], Float(d, cd::ZoneAt(4)), 0, invalid);
    DrawCargoValue(cargoPoint_[1], Float(d, cd::kDuct + 8 * 7), 33, invalid);
    DrawCargoValue(cargoPoint_[2], Float(d, cd::ZoneAt(5)), 0, invalid);
    // Must follow the black fills, which would erase it where they overlap.
    display_->DrawLine(bulkLine_, thin_, Green);
    DrawCargoValue(cargoPoint_[3], Float(d, cd::kDuct + 8 * 8), 33, invalid);
}
