/*
 * Writes a map page to a settings file piece by piece, as HTML and script text. WriteHeader opens
 * a script function that the polyline and marker calls fill with statements and WritePageEnd
 * closes, so a call left out or out of order gives a broken script. Output passes through Write,
 * which drops it when no file is set.
 */
#include "GoogleMapPlot.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "SettingsFileClass.h"
#include "TextFunctions.h"

namespace {
// Fills a format that takes exactly two doubles, used here for latitude and longitude in that
// order.
std::string Formatted(const char* format, double a, double b) {
    char text[160];
    FormatText(text, sizeof(text), format, a, b);
    return text;
}
}  // namespace

// A null file turns the later calls into no-ops. The file is borrowed: it must stay open until
// WritePageEnd has run.
void GoogleMapPlot::SetFile(SettingsFileClass* file) {
    file_ = file;
    ready_ = file != nullptr;
}

void GoogleMapPlot::Write(const char* piece) {
    if (ready_) file_->WriteToSettingsFile(piece);
}

void GoogleMapPlot::WriteHeader(double latitude, double longitude, int zoom) {
    if (!ready_) return;
    Write("<html> <head><meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />");
    line_ = "<script type=\"text/javascript\" src=\"" + service_ + "/maps/api/js?sensor=false\"></script>";
    Write(line_);
    Write("<script type=\"text/javascript\"> function initialize(){");
    Write(Formatted("var latlng = new google.maps.LatLng(%f, %f); ", latitude, longitude));
    char text[120];
    FormatText(text, sizeof(text),
               "var myOptions = { zoom: %d, center: latlng, mapTypeId: google.maps.MapTypeId.HYBRID};", zoom);
    Write(text);
    Write("var map = new google.maps.Map(document.getElementById(\"map_canvas\"), myOptions);");
}

// Opens an array literal that stays open until EndPolyline writes its closing bracket.
void GoogleMapPlot::StartPolyline() { Write("var flightPlanCoordinates = [ "); }

void GoogleMapPlot::AddPoint(double latitude, double longitude) {
    if (!ready_ || !IsValidPosition(latitude, longitude)) return;
    // The comma goes in front of every point but the first, so a rejected point leaves no stray
    // comma, even at the start or end of the list.
    Write(Formatted(firstPoint_ ? "new google.maps.LatLng(%f,%f)" : ",new google.maps.LatLng(%f,%f)", latitude,
                    longitude));
    firstPoint_ = false;
}

void GoogleMapPlot::AddWayPoint(const MapPoint* point) {
    if (point) AddPoint(point->Latitude, point->Longitude);
}

void GoogleMapPlot::EndPolyline() {
    Write("]; var flightPath = new google.maps.Polyline({ path: flightPlanCoordinates,");
    Write("strokeColor: \"#FF0000\", strokeOpacity: 1.0, strokeWeight: 2 }); ");
    Write("flightPath.setMap(map); ");
}

void GoogleMapPlot::AddMarker(const MapPoint* point) {
    if (!ready_ || !point) return;
    Write(Formatted("var myLatlng = new google.maps.LatLng(%f,%f); ", point->Latitude, point->Longitude));
    // The name field may fill its array without a terminator, so it is copied into a buffer one
    // byte longer and ended there.
    char name[sizeof(point->Name) + 1];
    std::memcpy(name, point->Name, sizeof(point->Name));
    name[sizeof(point->Name)] = '\0';
    // The title is text: escaped so that it can neither end the string nor the script.
    line_ = "var marker = new google.maps.Marker({position:myLatlng, map: map, title:\"" + ScriptString(name) + "\"});";
    Write(line_);
}

void GoogleMapPlot::WritePageEnd() {
    Write("}</script> </head> <body onload=\"initialize()\">");
    Write("<div id=\"map_canvas\" style=\"width:100%; height:100%\"></div> </body></html>");
}

// Also rejects points within 0.001 degree of the equator or the zero meridian, so an unset 0, 0 is
// not drawn. A NaN fails the comparisons and is rejected too.
bool GoogleMapPlot::IsValidPosition(double latitude, double longitude) {
    return latitude >= -89.999 && latitude <= 89.999 && longitude >= -189.999 && longitude <= 189.999 &&
           std::fabs(longitude) >= 0.001 && std::fabs(latitude) >= 0.001;
}

// Quotes and backslashes get a backslash; '<', apostrophes and control characters become hex
// escapes, so A"< turns into A\"\x3c. Bytes from 0x80 up pass unchanged.
std::string GoogleMapPlot::ScriptString(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (*c == '<' || *c == '\'' || u < 0x20 || u == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof(escape), "\\x%02x", u);
            out += escape;
        } else {
            out += *c;
        }
    }
    return out;
}
