#include "CabinDial.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kAltSource[] = "%Z% SdCAbAlt KT-P-0001-03-1164 SdCAbAlt.cpp 1.2";
const char kAltHeader[] = "%Z% SdCAbAlt KT-P-0001-03-1164 SdCAbAlt.h 1.1";
const char kVsSource[] = "%Z% SdCabVs KT-P-0001-03-1165 SdCabVs.cpp 1.2";
const char kVsHeader[] = "%Z% SdCabVs KT-P-0001-03-1165 SdCabVs.h 1.1";
const char kDpSource[] = "%Z% SdDeltaP KT-P-0001-03-1166 SdDeltaP.cpp 1.2";
const char kDpHeader[] = "%Z% SdDeltaP KT-P-0001-03-1166 SdDeltaP.h 1.1";
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kFpmPerMps = 196.848;
constexpr double kPsiPerPascal = 0.00014503996;

// A readout as the float the value item draws: beyond the float range is no number.
float Shown(double v) { return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : NAN; }

const CabinDial::SetUp kAltitude{3, 0.0, 10000.0,
                                 {{0, White, -1}, {5000, White, -1}, {10000, Red, 3}, {11000, Red, -1}},
                                 4, 50, 80, false,
                                 {{"CAB ALT", 25, 0, true, false}, {"FT", -1, 15, false, true},
                                  {"10", 60, 42, false, false}, {"0", 25, 90, false, false}},
                                 false};
const CabinDial::SetUp kVerticalSpeed{4, 0.0, 4.0,
                                      {{0, White, -1}, {1, White, -1}, {2, White, -1}, {3, White, -1}, {4, White, -1}},
                                      5, 70, 60, false,
                                      {{"V/S", 53, 0, true, false}, {"FT/MN", -1, 15, false, true},
                                       {"2", 48, 40, false, false}, {"2", 48, 90, false, false}},
                                      false};
const CabinDial::SetUp kDifferential{3, 0.0, 10.0,
                                     {{0, White, -1}, {5, White, -1}, {9, Amber, 3}, {10, Amber, -1}},
                                     4, 50, 80, true,
                                     {{"P", 53, 0, true, false}, {"PSI", -1, 15, false, true},
                                      {"10", 60, 42, false, false}, {"0", 25, 90, false, false}},
                                     true};
}  // namespace

CabinDial::CabinDial(const char* cppIdent, const char* headerIdent, const SetUp& setUp)
    : BaseDisplayItem(cppIdent, headerIdent), setUp_(setUp) {}

void CabinDial::Layout() {
    const draw::Rect r = GetRect();
    dial_.PlaceInOwner(r, placement_.width, scale_, display_);
    dial_.SetType(setUp_.type, setUp_.minimum, setUp_.maximum);
    for (int i = 0; i < setUp_.tickCount; ++i) {
        const TickSetUp& t = setUp_.ticks[i];
        dial_.AddLinkedTick(t.value, true, 10.0, t.colour, t.link);
    }
    dial_.SetThickArc();
    dial_.SetThickTicks();
    // Children in per cent of the item, 5 % square.
    const auto At = [this](double x, double y) {
        DisplayItemPlacement c = placement_;
        c.width = placement_.width * 0.05;
        c.height = placement_.height * 0.05;
        c.x = placement_.x + placement_.width * (x < 0 ? 47.5 : x) / 100.0;
        c.y = placement_.y + placement_.height * y / 100.0;
        return c;
    };
    readout_.Initialise(At(setUp_.readoutX, setUp_.readoutY));
    readout_.SetFormat(setUp_.tenths, true, true);
    for (int k = 0; k < kLabels; ++k) {
        const Label& l = setUp_.labels[k];
        label_[k].Initialise(At(l.x, l.y));
        label_[k].SetText(l.text, l.large, true, false, false);
    }
    if (setUp_.triangle) {
        DisplayItemPlacement t = At(42, 0);
        t.width = placement_.width * 0.10;
        t.height = placement_.height * 0.10;
        delta_.Initialise(t);
        delta_.SetDirection(SystemTriangle::kUp);
    }
}

void CabinDial::DrawDial(double dialValue, float readout, int state, draw::Colour arc, draw::Colour needle,
                         bool titled) {
    dial_.Draw(dialValue, arc, needle);
    if (state != 4) readout_.DrawValueStatus(readout, state);
    for (int k = titled ? 0 : 2; k < kLabels; ++k) label_[k].Draw(setUp_.labels[k].units ? Cyan : White);
    if (setUp_.triangle && titled) delta_.Draw(White);
}

SdCAbAlt::SdCAbAlt() : CabinDial(kAltSource, kAltHeader, kAltitude) {}

double SdCAbAlt::Feet(float metres) {
    const double feet = static_cast<double>(metres) * kFeetPerMetre;
    return std::isfinite(feet) ? 10.0 * std::trunc(feet / 10.0) : NAN;
}

void SdCAbAlt::Draw(float metres, int state) {
    if (!CanDraw()) return;
    const bool normal = state == 1 || state == 4 || state == 8;
    const draw::Colour arc = normal ? White : (state == 3 ? Red : Amber);
    const draw::Colour needle = normal ? Green : (state == 3 ? Red : Amber);
    const double feet = Feet(metres);
    DrawDial(feet, Shown(feet), state, arc, needle, true);
}

SdCabVs::SdCabVs() : CabinDial(kVsSource, kVsHeader, kVerticalSpeed) {}

void SdCabVs::Draw(float metresPerSecond, int state) {
    if (!CanDraw()) return;
    const double fpm = static_cast<double>(metresPerSecond) * kFpmPerMps;
    const double held = std::isfinite(fpm) ? std::fmax(-2000.0, std::fmin(2000.0, fpm)) : 0.0;
    const double shown = std::isfinite(fpm) ? 10.0 * std::trunc(fpm / 10.0) : NAN;
    DrawDial(held / 1000.0 + 2.0, Shown(shown), state, state == 5 ? Amber : White,
             state == 5 ? Amber : Green, !compact_);
}

SdDeltaP::SdDeltaP() : CabinDial(kDpSource, kDpHeader, kDifferential) {}

void SdDeltaP::Draw(float pascals, int state) {
    if (!CanDraw()) return;
    const double psi = static_cast<double>(pascals) * kPsiPerPascal;
    DrawDial(psi, Shown(psi), state, state == 5 ? Amber : White, state == 5 ? Amber : Green, true);
}
