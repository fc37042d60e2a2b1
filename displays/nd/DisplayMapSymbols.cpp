// The map's flight-management marks: the green altitude arc where the
// aircraft reaches the selected altitude, the approach label at the top of
// the map, the intercept arrow and the cyan level-off arrow.
#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMap.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;

// An FMS point: a latitude above 90 or a longitude above 180 means none, and
// so does 0 N 0 E (an area not written yet).
bool IsFmsPoint(float latitude, float longitude) {
    return latitude <= 90.0f && longitude <= 180.0f && DisplayMap::IsValidPosition(latitude, longitude);
}
}  // namespace

void DisplayMap::InitSymbolSizes(double scale, BaseDisplay* display) {
    const int w = Trunc(250 * symbolScale_);
    arcHalfWidth_ = w / 2;
    arcHeight_ = Trunc(150 * symbolScale_);
    BaseDisplay::PolarToXY(arcEnd_, arcHeight_, 120.0 / kDegreesPerRadian);
    DisplayItemPlacement p;
    p.width = 30.0;
    p.height = 5.0;
    p.x = 50.0;
    p.y = 0.0;
    p.scale = symbolScale_;
    p.display = display;
    approachLabel_.Initialise(p);
    p.width = 10.0;
    p.x = 0.0;
    intercept_.Initialise(p);
    (void)scale;
}

void DisplayMap::DrawAltitudeArc(int x, int y) {
    (void)x;  // the arc stands on the map's centre line
    const draw::Rect box{centreX_ - arcHalfWidth_, y, centreX_ + arcHalfWidth_, Sum(y, arcHeight_)};
    const int level = Sum(y, arcHeight_ / 2);
    const draw::Point from{centreX_ + arcEnd_.x, Sum(level, arcEnd_.y)};
    const draw::Point to{centreX_ - arcEnd_.x, Sum(level, arcEnd_.y)};
    base_->DrawArc(box, from, to, GetThickLineWidth(), Green);
}

void DisplayMap::DrawArcPoint() {
    float latitude, longitude;
    GetFmsArcPoint(latitude, longitude);
    if (!IsFmsPoint(latitude, longitude)) return;
    const draw::Point p = ProjectLatLon(latitude, longitude);
    if (p.x != 0 || p.y != 0) DrawAltitudeArc(p.x, p.y);
}

void DisplayMap::DrawApproachLabel() {
    char runway[4];
    GetApproachRunway(runway);
    char text[21];
    switch (GetApproachType()) {
        case 1: FormatText(text, sizeof text, "ILS %s", runway); break;
        case 2: FormatText(text, sizeof text, "VOR APP"); break;
        case 3: FormatText(text, sizeof text, "RNAV %s", runway); break;
        default: FormatText(text, sizeof text, " "); break;
    }
    approachLabel_.DrawText(text, DisplayItemFlag::Centred | DisplayItemFlag::Font213, Green);
}

void DisplayMap::DrawInterceptSymbol(int x, int y, draw::Colour colour) {
    if (Guidance()) intercept_.Draw(x, y, colour);
}

void DisplayMap::DrawInterceptPoint() {
    float latitude, longitude;
    GetFmsInterceptPoint(latitude, longitude);
    if (!IsFmsPoint(latitude, longitude)) return;
    const draw::Point p = ProjectLatLon(latitude, longitude);
    if (p.x != 0 || p.y != 0) DrawInterceptSymbol(p.x, p.y, IsInterceptArmed() ? Cyan : White);
}

void DisplayMap::DrawLevelOffSymbol() {
    float latitude, longitude;
    std::int32_t kind;
    GetFmsLevelOff(latitude, longitude, kind);
    if ((kind != 0 && kind != 1) || !IsFmsPoint(latitude, longitude)) return;
    const draw::Point p = ProjectLatLon(latitude, longitude);
    if (p.x == 0 && p.y == 0) return;
    // Fixed pixel sizes: the path from below (climb) or above (descent) into the level arrow.
    const int x = p.x, y = p.y;
    base_->DrawLine(x, y, x - 15, y, 2, Blue);
    base_->DrawLine(x - 30, kind == 0 ? y + 10 : y - 10, x - 15, y, 2, Blue);
    base_->DrawLine(x, y, x - 3, y - 3, 2, Blue);
    base_->DrawLine(x, y, x - 3, y + 3, 2, Blue);
}
