/*
 * Formats a station's data into short texts and puts them at points that Layout derives as
 * percentages of the item's box. DrawNd and Draw are separate layouts over the same points: the
 * PFD block, for instance, writes its frequency at the point where the ND block has "CRS". Both do
 * nothing without a drawing base.
 */
#include "StationData.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% StationData KT-P-0001-02-1309 StationData.cpp 1.4";
const char kHeaderIdent[] = "%Z% StationData KT-P-0001-02-1309 StationData.h 1.2";
}  // namespace

StationData::StationData() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void StationData::Layout() {
    label_ = PercentToPoint(0, 0);
    frequency_ = PercentToPoint(40, 0);
    decimals_ = PercentToPoint(65, 8);
    crs_ = PercentToPoint(0, 34);
    course_ = PercentToPoint(45, 40);
    ident_ = PercentToPoint(45, 70);
    distance_ = PercentToPoint(0, 62);
    nm_ = PercentToPoint(32, 68);
}

void StationData::Text(const draw::Point& at, const char* text, draw::Colour colour, int font) {
    display_->DrawText(at, text, Black, colour, font);
}

const char* StationData::FormatCourse(char* text, int size, int course) {
    // 5 gives "005" and 360 stays "360"; -1 or 361 gives the dashes.
    if (course >= 0 && course <= 360)
        FormatText(text, size, "%03d", course);
    else
        FormatText(text, size, "%s", "---");
    return text;
}

void StationData::DrawNd(int side, const StationRecord& station) {
    if (!display_) return;
    draw::Colour frequencyColour = Cyan, courseColour = Cyan;
    if (station.kind == 1) {
        frequencyColour = courseColour = Magenta;
    } else if (station.kind == 2) {
        frequencyColour = White;
    }
    char text[kTextSize];
    const int n = side == 1 ? 2 : 1;
    if (station.kind == 1 || station.kind == 2) {
        FormatText(text, kTextSize, station.kind == 1 ? "ILS %1d" : "VOR %1d", n);
        Text(label_, text, White, 213);
    }
    const double f = station.frequency;
    // The negated test also catches NaN. Without a usable frequency the block ends here, with just
    // the label of an ILS or VOR drawn.
    if (!(f >= 1.0) || !std::isfinite(f)) return;
    const int whole = Trunc(f);
    // The half added before truncation absorbs binary error: for 110.30 the fraction times 100 may
    // come out just under 30 and would otherwise show as 29.
    const int hundredths = Trunc((f - whole) * 100.0 + 0.5);
    FormatText(text, kTextSize, "%3d.", whole);
    Text(frequency_, text, frequencyColour, 213);
    FormatText(text, kTextSize, "%02d", hundredths);
    Text(decimals_, text, frequencyColour, 160);
    Text(crs_, "CRS", White, 213);
    Text(course_, FormatCourse(text, 9, station.course), courseColour, 213);
    CopyText(text, station.ident, sizeof station.ident);
    Text(ident_, text, frequencyColour, 213);
}

void StationData::Draw(const PfdIlsRecord& ils) {
    if (!display_) return;
    // An invalid record shows the two red flags and none of its values.
    if (!ils.valid) {
        Text(label_, "ILS", Red, 213);
        Text(distance_, "DME", Red, 213);
        return;
    }
    char text[kTextSize];
    CopyText(text, ils.ident, sizeof ils.ident);
    Text(label_, text, Magenta, 213);
    if (std::isfinite(ils.frequency)) {
        // The size of 7 holds six characters and the terminator, as in "110.30".
        FormatText(text, 7, "%5.2f", ils.frequency);
        Text(crs_, text, Magenta, 213);
    }
    const unsigned d = ils.distance;
    if (d == 0) return;
    // The distance is in hundredths: 456 shows as " 4.6". From 1000 on, the integer division drops
    // the fraction, so 1234 shows as "  12". Zero has already left without distance or unit.
    if (d <= 999)
        FormatText(text, kTextSize, "%4.1f", d / 100.0);
    else
        FormatText(text, kTextSize, "%4d", static_cast<int>(d / 100));
    Text(distance_, text, Magenta, 213);
    Text(nm_, "NM", Cyan, 160);
}
