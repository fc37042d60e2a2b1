// The narrow-body COND page: its idents, placement and paint.
#include "Z15_Cond.h"

#include "BaseDisplay.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
using F = Z15_Cond::Fields;

namespace {
bool identsRegistered = false;
constexpr double kZoneRowTop = 20.0 + 15.5;
// Codes for DrawPositionDefault. Code 4 is drawn amber on the first hot-air valve and green on the
// second; both show the amber diagonal for a code other than 3 and 4.
constexpr int kGreenHorizontal = 1, kGreenVertical = 0, kAmberVertical = 3, kAmberDiagonal = 5;

float Temperature(const unsigned char* d, std::size_t at) {
    return static_cast<float>(GetField<std::int32_t>(d, at));
}
void PlaceText(SdText& t, const DisplayItemPlacement& base, double x, double y, double size, const char* text,
               bool centred) {
    Place(t, base, x, y, size, size);
    t.SetText(text, true, centred, false, false);
}
}  // namespace

Z15_Cond::Z15_Cond() = default;
Z15_Cond::~Z15_Cond() = default;

void Z15_Cond::ReportVersion() {
    RegisterClassIdents(identsRegistered, "Z15_Cond",
                        {"%Z% Z15_Cond KT-P-0001-03-2514 Z15_Cond.cpp 1.2",
                         "%Z% Z15_Cond KT-P-0001-03-2514 Z15_CondInit.cpp 1.2",
                         "%Z% Z15_Cond KT-P-0001-03-2514 Z15_CondUpdate.cpp 1.3",
                         "%Z% Z15_Cond KT-P-0001-03-2514 Z15_Cond.h 1.1"});
    DisplayCond::ReportVersion();
}

// out holds one character more than the field, for the terminator; the field size is the distance
// from the text to the fan bytes.
const char* Z15_Cond::ModeText(const unsigned char* data, char (&out)[F::kModeTextSize + 1]) {
    return GetTextField(data, F::kModeText, F::kModeTextSize, out);
}

void Z15_Cond::Initialise(const DisplayHeadPlacement& placement) {
    // These origins are set ahead of the base Initialise so that the base lays out the outline and
    // zone controls with the narrow-body values.
    outlineX_ = 5.0;
    outlineY_ = 20.0;
    controlX_ = 5.0;
    controlY_ = kZoneRowTop;
    DisplayCond::Initialise(placement);
    DisplayItemPlacement base;
    if (!usable_ || !PagePlacement(placement, base)) return;
    // Page fields are read through data_, whose offsets count from the page area and not from the
    // start of the record. It is not set when the return above is taken, and DrawTempCtl checks it
    // for null.
    data_ = page_ + SdDuRecord::kPageArea;
    const double scale = placement.scale;
    const auto S = [this](double n) { return hotAirValve1_.ScaleLength(n); };

    Place(hotAirValve1_, base, 80 - 6, kZoneRowTop + 7, 6, 6);
    Place(hotAirValve2_, base, 55, 80, 6, 6);
    const draw::Point valve = Left(hotAirValve1_);
    PixelLine(hotAirDuct_, scale, display_, draw::Point{Bottom(control_[0]).x, valve.y}, valve, false);
    int x0, y0, x1, y1;
    hotAirDuct_.GetPoints(x0, y0, x1, y1);
    // The riser leaves the duct at its midpoint, taken from the points the placed line reports:
    // ends at 100 and 500 give 300. riserPoint_ is its far end and must be known before
    // PlaceCargo, which starts each compartment's branch there.
    riserPoint_ = draw::Point{x0 + (x1 - x0) / 2, y0 + S(300)};
    PixelLine(riser_, scale, display_, draw::Point{riserPoint_.x, y0}, riserPoint_, true);

    PlaceText(mode_, base, 42 - 5, 12, 5, "ALTN MODE", true);
    PlaceText(hot_, base, 85, kZoneRowTop + 6, 5, "HOT", true);
    PlaceText(air_, base, 85, kZoneRowTop + 10, 5, "AIR", true);
    PlaceText(fan_[0], base, 28, 20 - 3, 5, "FAN", false);
    PlaceText(fan_[1], base, 70, 20 - 3, 5, "FAN", false);
    PlaceCargo(cargo_[kForwardCargo], base, 23, "FWD");
    PlaceCargo(cargo_[kAftCargo], base, 65, "AFT");
    tempPoint_ = draw::Point{placement.left + S(550), placement.top + S(20)};
}

void Z15_Cond::PlaceCargo(Cargo& c, const DisplayItemPlacement& base, double column, const char* name) {
    const auto S = [this](double n) { return hotAirValve1_.ScaleLength(n); };
    Place(c.control, base, column, 68, 8, 10);
    // The control's own number is hidden; DrawCargo writes the temperature at value[0] instead.
    c.control.HideValue();
    const draw::Point b = Bottom(c.control);
    // The box is set from the control's bottom point: 200 units wide and 70 high, from 208 to 138
    // units above it.
    c.outline = draw::Rect{b.x - S(100), b.y - S(208), b.x + S(100), b.y - S(138)};
    const draw::Point corner{b.x, riserPoint_.y};
    PixelLine(c.branch[0], base.scale, display_, riserPoint_, corner, false);
    PixelLine(c.branch[1], base.scale, display_, corner, b, true);
    Place(c.inlet, base, column + 1.5, 63, 5, 5);
    Place(c.second, base, column + 14, 53.5, 5, 5);
    const draw::Point inletTop = Top(c.inlet);
    c.value[0] = draw::Point{inletTop.x - S(15), inletTop.y - S(35)};
    Place(c.name, base, column - 4, 54, 0, 0);
    c.name.SetText(name, false, true, false, false);
    const draw::Point right = Right(c.name);
    c.value[1] = draw::Point{right.x + S(100), right.y - S(2)};
}

void Z15_Cond::Update() {
    if (!usable_) return;
    const unsigned char* d = data_;
    title_.DrawTitle("COND", true);
    // DrawTempCtl colours the zone controls by this flag, so it is set before DrawZoneTemperatures
    // runs.
    hotAirOpen_ = GetField<std::int32_t>(d, F::kHotAirValve) == 3;
    DrawZoneTemperatures(d);
    const std::int32_t hotAir = GetField<std::int32_t>(d, F::kHotAirValve);
    // One colour serves the whole supply: duct, riser, labels and cargo branches are green only
    // while the valve code is 3.
    const draw::Colour c = hotAirOpen_ ? Green : Amber;
    hotAirDuct_.Draw(c);
    riser_.Draw(c);
    hotAirValve1_.DrawPositionDefault(hotAir == 3 ? kGreenHorizontal : (hotAir == 4 ? kAmberVertical : kAmberDiagonal));
    hot_.Draw(c);
    air_.Draw(c);
    // A zero byte is the fault, so an all-zero page shows both FAN warnings.
    for (int k = 0; k < 2; ++k)
        if (d[F::kFan + k] == 0) fan_[k].Draw(Amber);
    char mode[F::kModeTextSize + 1];
    mode_.DrawText(ModeText(d, mode), DisplayItemFlag::Font213, White);
    DrawLabel(display_, tempPoint_, "TEMP : ", White, DisplayItemFlag::Font213);
    DrawLabel(display_, draw::Point{tempPoint_.x + hotAirValve1_.ScaleLength(110), tempPoint_.y},
              d[F::kFahrenheit] ? "|" : "&", Cyan, DisplayItemFlag::Font213);
    if (d[F::kForwardShown]) DrawCargo(cargo_[kForwardCargo], d + F::kForward, c);
    // The second hot-air valve goes with the aft compartment and is drawn only when that is shown.
    if (d[F::kAftShown]) {
        DrawCargo(cargo_[kAftCargo], d + F::kAft, c);
        const std::int32_t second = GetField<std::int32_t>(d, F::kHotAirValve2);
        hotAirValve2_.DrawPositionDefault(second == 3 ? kGreenHorizontal
                                                      : (second == 4 ? kGreenVertical : kAmberDiagonal));
    }
}

void Z15_Cond::DrawTempCtl(int zone) {
    // A zone outside 0 to 2 is ignored. Zone 2, for example, uses control 4 and reads its
    // temperature 16 bytes and its position 8 bytes past those of zone 0.
    if (!usable_ || zone < 0 || zone > 2 || !data_) return;
    const std::size_t z = static_cast<std::size_t>(zone);
    control_[2 * zone].Draw(Temperature(data_, F::kZoneTemperature + 8 * z),
                            GetField<float>(data_, F::kZonePosition + 4 * z), hotAirOpen_ ? Green : Amber);
}

// f points at the start of one compartment's fields, so the same offsets serve both compartments.
void Z15_Cond::DrawCargo(Cargo& cargo, const unsigned char* f, draw::Colour colour) {
    display_->DrawRectangle(cargo.outline, outline_.GetThinLineWidth(), White);
    cargo.branch[0].Draw(colour);
    cargo.branch[1].Draw(colour);
    const float temperature = Temperature(f, F::kTemperature);
    cargo.control.Draw(temperature, GetField<float>(f, F::kPosition), colour);
    cargo.inlet.DrawState(GetField<std::int32_t>(f, F::kInlet));
    cargo.second.DrawState(GetField<std::int32_t>(f, F::kSecond));
    // The amber byte changes only the status of the first value; the second is drawn with status 1
    // in either case.
    DrawValue(cargo.value[0], temperature, f[F::kAmber] ? 5 : 1);
    DrawValue(cargo.value[1], Temperature(f, F::kSecondValue), 1);
    cargo.name.Draw(White);
}

void Z15_Cond::DrawValue(const draw::Point& at, float value, int status) {
    EcamValueItem item;
    item.x = at.x;
    item.y = at.y;
    item.value = value;
    item.status = status;
    item.background = Black;
    item.lineColour = White;
    display_->DrawEcamValue(item);
}
