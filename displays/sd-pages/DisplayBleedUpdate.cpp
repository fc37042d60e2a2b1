// The BLEED page's paint, from the SD record.
#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayBleed.h"
#include "DisplayColours.h"
#include "SdBleedFields.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
namespace bl = sdpage::bleed;

namespace {
// Duct pressures in the record are in pascals and the boxes show PSI: 300000 Pa comes out as about
// 43.5.
constexpr double kPsiPerPascal = 0.0001450399562340815;
// Positions given to DrawPositionDefault where this page picks the symbol itself instead of
// leaving the choice to DrawState.
constexpr int kGreenVertical = 0, kAmberVertical = 3, kAmberHorizontal = 4, kAmberDiagonal = 5;

// v counts four-byte integers from kValve, so v = 3 is read 12 bytes in.
std::int32_t Valve(const unsigned char* d, int v) { return GetField<std::int32_t>(d, bl::kValve + 4 * v); }
float Float(const unsigned char* d, std::size_t at) { return GetField<float>(d, at); }
// Strict, unlike AtLeastPressurised: a duct exactly at the limit is not drawn as pressurised,
// while the outlet at the same value is green. A NaN fails both tests, leaving the duct undrawn
// and the outlet amber.
bool Pressurised(const unsigned char* d, std::size_t at) { return Float(d, at) > bl::kDuctPressurised; }
bool AtLeastPressurised(const unsigned char* d, std::size_t at) { return Float(d, at) >= bl::kDuctPressurised; }
}  // namespace

// Paints in a fixed order, and later parts go over earlier ones. The pressurised ducts come last
// for that reason; moved up, they would be covered where they meet the pack-valve lines.
void DisplayBleed::Update() {
    if (!usable_) return;
    const unsigned char* d = page_;
    title_.DrawTitle("BLEED", true);
    const bool running[2] = {d[bl::kEngineRunning] != 0, d[bl::kEngineRunning + 1] != 0};
    for (int e = 0; e < 2; ++e) {
        // Adding e relies on the second engine's valve index directly following the first
        // engine's, for bleed and HP alike.
        DrawEngineValves(e, running[e], Valve(d, bl::kEngine1Bleed + e), Valve(d, bl::kEngine1Hp + e));
        DrawEngineDucts(e, running[e], Valve(d, bl::kEngine1Bleed + e), Valve(d, bl::kEngine1Hp + e));
    }
    DrawEngineLabels(running[0], running[1]);
    DrawBleedBoxes(d);
    DrawPacks(d);
    DrawPackValves(Valve(d, bl::kPack1), Valve(d, bl::kPack2));
    DrawPackOutletDucts(d);
    DrawOutletTriangles(d);
    DrawApu(d[bl::kApuShown] != 0, Valve(d, bl::kApu));
    DrawGnd(d[bl::kGndShown] != 0);
    DrawCrossBleed(d);
    for (int s = 0; s < 2; ++s)
        DrawWingAntiIce(s, d[bl::kWingAntiIce + s] != 0, d[bl::kPressureNormal + bl::kBleedStride * s] != 0);
    DrawRamAir(Valve(d, bl::kRamAir));
    // The pressurised ducts above the bleed boxes, over the pack-valve lines.
    if (Pressurised(d, bl::kLeftDuctPressure)) pressurisedLine_[0].Draw(Green);
    if (Pressurised(d, bl::kRightDuctPressure)) pressurisedLine_[1].Draw(Green);
}

// The valves are stored as HP and bleed pairs: engine 0 uses entries 0 and 1, engine 1 uses 2 and
// 3. With the engine stopped the recorded states are ignored and both valves take fixed amber
// positions, the bleed valve across and the HP valve upright.
void DisplayBleed::DrawEngineValves(int engine, bool running, int bleedState, int hpState) {
    DisplayValve& bleed = engineValve_[2 * (engine & 1) + 1];
    DisplayValve& hp = engineValve_[2 * (engine & 1)];
    if (running) {
        bleed.DrawState(bleedState);
        hp.DrawState(hpState);
    } else {
        bleed.DrawPositionDefault(kAmberHorizontal);
        hp.DrawPositionDefault(kAmberVertical);
    }
}

// Lines A, D and E are drawn in any state and just change colour with the engine. B and the
// pack-valve line need bleed state 1, and F needs HP state 3 with the engine running, so F never
// appears in amber.
void DisplayBleed::DrawEngineDucts(int engine, bool running, int bleedState, int hpState) {
    SystemLine* l = engineLine_[engine & 1];
    const draw::Colour c = running ? Green : Amber;
    l[kA].Draw(c);
    l[kD].Draw(c);
    l[kE].Draw(c);
    if (bleedState == 1) {
        l[kB].Draw(c);
        packValveLine_[engine & 1].Draw(c);
    }
    if (hpState == 3 && running) l[kF].Draw(c);
}

// The port names stay white; a stopped engine turns just its number amber.
void DisplayBleed::DrawEngineLabels(bool running1, bool running2) {
    const char* const ports[4] = {"HP", "IP", "HP", "IP"};
    for (int k = 0; k < 4; ++k) display_->DrawCentredText(port_[k], ports[k], Black, White, DisplayFont::Main);
    display_->DrawCentredText(number_[0], "1", Black, running1 ? White : Amber, DisplayFont::Main);
    display_->DrawCentredText(number_[1], "2", Black, running2 ? White : Amber, DisplayFont::Main);
}

void DisplayBleed::DrawBleedBoxes(const unsigned char* d) {
    for (int e = 0; e < 2; ++e) DrawBleedBox(e, d + bl::kBleedTemperature + bl::kBleedStride * e, White);
}

// The pressure at byte 4 is converted and goes in the upper row, the temperature at byte 0 goes
// below it as stored. Each row takes its colour from its own flag, so one value can be amber
// beside a green one.
void DisplayBleed::DrawBleedBox(int engine, const unsigned char* box, draw::Colour frame) {
    const int e = engine & 1;
    SystemBox::Values v;
    // A value that is no number draws no digits (the box's integer draw).
    v.row[0] = {Float(box, 4) * kPsiPerPascal, box[9] ? Green : Amber};
    v.row[1] = {Float(box, 0), box[8] ? Green : Amber};
    bleedBox_[e].Draw(frame, v);
    display_->DrawText(psiPoint_[e], "PSI", Black, Cyan, DisplayFont::Main);
    sdplace::DrawLabel(display_, degreePoint_[e], "&", Cyan, DisplayItemFlag::Font213);
}

// PackIndication is read straight from the record bytes, so its layout must match the record at
// every stride.
void DisplayBleed::DrawPacks(const unsigned char* d) {
    for (int p = 0; p < 2; ++p) pack_[p].Draw(GetField<PackIndication>(d, bl::kPack + bl::kPackStride * p));
}

// State 1 is green and upright, 2 amber and across; any other value, 0 included, falls through to
// the amber diagonal.
void DisplayBleed::DrawPackValves(int state1, int state2) {
    const int states[2] = {state1, state2};
    for (int p = 0; p < 2; ++p)
        packValve_[p].DrawPositionDefault(states[p] == 1 ? kGreenVertical
                                                         : (states[p] == 2 ? kAmberHorizontal : kAmberDiagonal));
}

void DisplayBleed::DrawPackOutletDucts(const unsigned char* d) {
    for (int p = 0; p < 2; ++p)
        outletLine_[p].Draw(Float(d, bl::kPackFlow + bl::kPackStride * p) >= 0.5f ? Green : Amber);
    outletLine_[2].Draw(AtLeastPressurised(d, bl::kOutletDuctPressure) ? Green : Amber);
}

void DisplayBleed::DrawOutletTriangles(const unsigned char* d) {
    const draw::Colour c = AtLeastPressurised(d, bl::kOutletDuctPressure) ? Green : Amber;
    for (int k = 0; k < (threeOutletTriangles_ ? 3 : 4); ++k) outletTriangle_[k].Draw(c);
}

void DisplayBleed::DrawApu(bool shown, int state) {
    if (!shown) return;
    display_->DrawCentredText(apuPoint_, "APU", Black, White, DisplayFont::Small);
    apuValve_.DrawState(state);
    // State 1 alone counts as open; it also brings up the duct below and is what IsApuValveOpen
    // returns.
    apuValveOpen_ = state == 1;
    if (apuValveOpen_) apuDuct_.Draw(Green);
}

void DisplayBleed::DrawGnd(bool shown) {
    if (!shown) return;
    display_->DrawCentredText(gndPoint_, "GND", Black, White, DisplayFont::Small);
    gndTriangle_.Draw(White);
}

// Same label and triangle as DrawGnd, with green available for both; Update calls the white form.
void DisplayBleed::DrawGndColoured(bool green, bool shown) {
    if (!shown) return;
    const draw::Colour c = green ? Green : White;
    display_->DrawCentredText(gndPoint_, "GND", Black, c, DisplayFont::Small);
    gndTriangle_.Draw(c);
}

// State 10 is given the amber diagonal here and does not reach DrawState. Each side then gets
// exactly one line, long or stub.
void DisplayBleed::DrawCrossBleed(const unsigned char* d) {
    const std::int32_t state = Valve(d, bl::kCrossBleed);
    if (state == 10)
        crossValve_.DrawPositionDefault(kAmberDiagonal);
    else
        crossValve_.DrawState(state);
    // An open APU valve counts like an open cross-bleed. It is read from the record, not from
    // apuValveOpen_, so the result does not depend on DrawApu having run. With state 3, the left
    // duct above the limit and the right one at it, the left line is long and the right a stub.
    const bool open = state == 3 || Valve(d, bl::kApu) == 1;
    const int width = title_.GetThinLineWidth();
    display_->DrawLine(crossLine_[open && Pressurised(d, bl::kLeftDuctPressure) ? kLeftLong : kLeftStub], width, Green);
    display_->DrawLine(crossLine_[open && Pressurised(d, bl::kRightDuctPressure) ? kRightLong : kRightStub], width,
                       Green);
}

// Abnormal pressure shows in the triangles; the words stay white.
void DisplayBleed::DrawWingAntiIce(int side, bool on, bool pressureNormal) {
    if (!on) return;
    const int s = side & 1;
    display_->DrawText(antiPoint_[s], "ANTI", Black, White, DisplayFont::Small);
    display_->DrawText(icePoint_[s], "ICE", Black, White, DisplayFont::Small);
    for (SystemTriangle& t : antiIce_[s]) t.Draw(pressureNormal ? Green : Amber);
}

// The label and valve are drawn in every state, the duct just for state 1.
void DisplayBleed::DrawRamAir(int state) {
    display_->DrawCentredText(ramAirPoint_, "RAM AIR", Black, White, DisplayFont::Small);
    ramAirValve_.DrawState(state);
    if (state == 1) ramAirDuct_.Draw(Green);
}
