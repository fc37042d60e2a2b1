#pragma once
// Small text helpers of the data, monitor and maintenance pages: a title in
// one colour (centred or from a column) and a position in the degrees and
// minutes of the displays.
#include "CMcduBasePage.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

namespace datapages {

// Column -1 centres the title.
inline void ShowTitle(CMcduBasePage& page, const char* text, int colour, int column = -1) {
    McduTextRecord t{};
    CopyText(t.Text, text, sizeof t.Text);
    t.Colour = static_cast<std::uint8_t>(colour);
    t.LargeFont = 1;
    if (column < 0) page.SendTitle(t);
    else page.SendTitleAt(column, t);
}

// A part of the title line over what the title wrote.
inline void ShowTitlePart(CMcduBasePage& page, int column, const char* text, int colour, bool large) {
    McduTextRecord t{};
    CopyText(t.Text, text, sizeof t.Text);
    t.Colour = static_cast<std::uint8_t>(colour);
    t.LargeFont = large ? 1 : 0;
    t.Column = column;
    page.SendTitlePart(t);
}

// The end of a CMS page's cycle: the scratch pad taken, 6L back to the CFDS
// menu (1000), the slew arrows shown; the next page id.
inline int EndCmsCycle(CMcduBasePage& page, int key, const char* scratch, int pageId, std::uint8_t& released) {
    page.SetScratchPad(scratch);
    const int next = released && key == 6 ? 1000 : pageId;
    if (FmcSharedData* d = page.GetFmcData()) d->ListScroll[page.GetSide() == 1 ? 1 : 0] = 1;
    released = key == 0 ? 1 : 0;
    return next;
}

// "DDMM.MH DDDMM.MH"; empty for a position off the earth (NaN, 99).
inline void PositionText(char* out, int size, double latitude, double longitude) {
    char lat[12], lon[12];
    if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
        out[0] = '\0';
        return;
    }
    FormatLatLonDdmm(lat, latitude, 0);
    FormatLatLonDdmm(lon, longitude, 1);
    if (!lat[0] || !lon[0]) {
        out[0] = '\0';
        return;
    }
    FormatText(out, size, "%s %s", lat, lon);
}

}  // namespace datapages

namespace datapages {

// The class text of a data-base type.
inline const char* ClassText(int type) {
    switch (type) {
        case 1: return "NDB";
        case 2: return "ILS";
        case 3: return "VOR";
        case 8: return "RNW";
        case 20: return "FIX";
        default: return "?";
    }
}

// Latitude at the column, a white "/" eight to the right, the longitude after it.
inline void ShowLatLong(CMcduBasePage& page, int row, int column, double latitude, double longitude) {
    char lat[12], lon[12];
    FormatLatLonDdmm(lat, latitude, 0);
    FormatLatLonDdmm(lon, longitude, 1);
    if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
        lat[0] = lon[0] = '\0';
    }
    page.Write(row, column, lat[0] ? lat : "-------", mcducolour::kGreen, true);
    page.Write(row, column + 8, "/", mcducolour::kWhite, true);
    page.Write(row, column + 9, lon[0] ? lon : "--------", mcducolour::kGreen, true);
}

}  // namespace datapages
