// The narrow-body BLEED page: its idents, placement and paint.
#include "Z15_SdBleed.h"

#include "BaseDisplay.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "SdBleedFields.h"

using namespace DisplayColour;
using F = Z15_SdBleed::Fields;

namespace {
bool identsRegistered = false;
// Position numbers for DrawPositionDefault, used where a valve's state is translated here and not
// handed to DrawState.
constexpr int kGreenVertical = 0, kGreenHorizontal = 1, kAmberVertical = 3, kAmberDiagonal = 5;

std::int32_t Int(const unsigned char* d, std::size_t at) { return GetField<std::int32_t>(d, at); }
// A duct is pressurised above 121590 Pa; a pressure that is no number is not.
bool Above(const unsigned char* d, std::size_t at) {
    return GetField<float>(d, at) > sdpage::bleed::kDuctPressurised;
}
// Unlike Above, this accepts the limit itself: at exactly 121590 Pa the outlet is green while an
// engine's line is amber. A pressure that is no number fails here too.
bool AtLeast(const unsigned char* d, std::size_t at) {
    return GetField<float>(d, at) >= sdpage::bleed::kDuctPressurised;
}
}  // namespace

Z15_SdBleed::Z15_SdBleed() = default;

const unsigned char* Z15_SdBleed::Data() const { return page_ + SdDuRecord::kPageArea; }

void Z15_SdBleed::ReportVersion() {
    RegisterClassIdents(identsRegistered, "Z15_SdBleed",
                        {"%Z% Z15_SdBleed KT-P-0001-03-2513 Z15_SdBleed.cpp 1.2",
                         "%Z% Z15_SdBleed KT-P-0001-03-2513 Z15_SdBleed.h 1.1"});
    DisplayBleed::ReportVersion();
}

void Z15_SdBleed::Initialise(const DisplayHeadPlacement& placement) {
    // Set ahead of the base Initialise, so that it is already in force while the base runs.
    threeOutletTriangles_ = true;
    DisplayBleed::Initialise(placement);
}

// Gives -1 for a state outside 1 to 10, and DrawNarrowRamAir then leaves the valve out.
int Z15_SdBleed::RamAirPosition(int state) {
    switch (state) {
        case 1: return kGreenVertical;
        case 2: return kGreenHorizontal;
        case 6: return kAmberVertical;
        case 3: case 4: case 5: case 7: case 8: case 9: case 10: return kAmberDiagonal;
        default: return -1;
    }
}

void Z15_SdBleed::Update() {
    if (!usable_) return;
    const unsigned char* d = Data();
    title_.DrawTitle("BLEED", true);
    bool valid[2];
    for (int e = 0; e < 2; ++e) {
        const std::size_t k = F::kEngineStride * static_cast<std::size_t>(e);
        // Kept for both engines, because the labels take the two flags together after the loop.
        valid[e] = d[F::kEngineValid + e] != 0;
        const std::int32_t bleed = Int(d, F::kEngine1Bleed + k), hp = Int(d, F::kEngine1Hp + k);
        DrawEngineValves(e, valid[e], bleed, hp);
        DrawEngineDucts(e, valid[e], bleed, hp);
    }
    DrawEngineLabels(valid[0], valid[1]);
    for (int e = 0; e < 2; ++e) DrawBleedBox(e, d + F::kBox + F::kBoxStride * e, Grey);
    DrawNarrowApu(d);
    DrawGndColoured(d[F::kGndConnected] != 0, d[F::kGndShown] != 0);
    for (int e = 0; e < 2; ++e)
        DrawWingAntiIce(e, d[F::kWingAntiIce + e] != 0, d[F::kBox + F::kBoxStride * e + F::kBoxPressureNormal] != 0);
    DrawNarrowRamAir(Int(d, F::kRamAir));
    DrawNarrowCrossBleed(d);
    pressurisedLine_[0].Draw(Above(d, F::kEngine1Pressure) ? Green : Amber);
    pressurisedLine_[1].Draw(Above(d, F::kEngine2Pressure) ? Green : Amber);
    DrawNarrowOutlets(d);
    DrawNarrowPackValves(d);
}

void Z15_SdBleed::DrawNarrowApu(const unsigned char* d) {
    display_->DrawCentredText(apuPoint_, "APU", Black, White, DisplayFont::Small);
    // With this byte clear only the label is drawn, neither the valve nor the duct.
    if (!d[F::kApuShown]) return;
    const std::int32_t state = Int(d, F::kApu);
    apuValve_.DrawState(state);
    apuValveOpen_ = state == 1;
    if (apuValveOpen_) apuDuct_.Draw(Green);
}

void Z15_SdBleed::DrawNarrowRamAir(int state) {
    display_->DrawCentredText(ramAirPoint_, "RAM AIR", Black, White, DisplayFont::Small);
    const int position = RamAirPosition(state);
    if (position >= 0) ramAirValve_.DrawPositionDefault(position);
    if (state == 1) ramAirDuct_.Draw(Green);
}

void Z15_SdBleed::DrawNarrowCrossBleed(const unsigned char* d) {
    const std::int32_t state = Int(d, F::kCrossBleed);
    // State 10 is drawn as the amber diagonal here; the other states go to the valve's own
    // DrawState.
    if (state == 10)
        crossValve_.DrawPositionDefault(kAmberDiagonal);
    else
        crossValve_.DrawState(state);
    const bool p1 = Above(d, F::kEngine1Pressure), p2 = Above(d, F::kEngine2Pressure), open = state == 3;
    // The left line is long when there is ground air, when the APU valve is in state 1 or when
    // engine 2 feeds it through the open cross-bleed valve; the right one only when engine 1 feeds
    // through that valve. With state 3, engine 1 at 130000 Pa, engine 2 at 0 and no other source,
    // the left is a stub and the right is long.
    const bool leftLong = d[F::kGndConnected] || Int(d, F::kApu) == 1 || (p2 && open);
    display_->DrawLine(crossLine_[leftLong ? kLeftLong : kLeftStub], 1, Green);
    display_->DrawLine(crossLine_[p1 && open ? kRightLong : kRightStub], 1, Green);
}

void Z15_SdBleed::DrawNarrowOutlets(const unsigned char* d) {
    // Each pack's line follows its own flow: 0.5 is green and 0.49 amber. The third line and the
    // three triangles share one colour, taken from the outlet pressure.
    for (int p = 0; p < 2; ++p)
        outletLine_[p].Draw(GetField<float>(d, F::kPackFlow + F::kPackStride * p) >= 0.5f ? Green : Amber);
    const draw::Colour outlet = AtLeast(d, F::kOutletPressure) ? Green : Amber;
    outletLine_[2].Draw(outlet);
    for (int p = 0; p < 2; ++p) pack_[p].DrawNarrow(GetField<PackIndication>(d, F::kPack + F::kPackStride * p));
    for (int k = 0; k < 3; ++k) outletTriangle_[k].Draw(outlet);
}

void Z15_SdBleed::DrawNarrowPackValves(const unsigned char* d) {
    for (int p = 0; p < 2; ++p) {
        const std::int32_t state = Int(d, F::kPackValve + 4 * static_cast<std::size_t>(p));
        // A state other than 1 and 2 is drawn as the amber diagonal, so unlike the ram air valve a
        // pack valve is never left out.
        packValve_[p].DrawPositionDefault(state == 2 ? kGreenHorizontal : (state == 1 ? kGreenVertical : kAmberDiagonal));
    }
}
