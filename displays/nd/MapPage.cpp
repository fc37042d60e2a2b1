/*
 * Sets up the parts the map pages share and turns an ND record into the inputs of the map and the
 * compass rose. Both input builders read the rose centre and radius from members, so a page must
 * have placed its rose before calling them.
 */
#include "MapPage.h"

#include <cmath>

#include "DisplayMath.h"
#include "FiniteField.h"

MapPage::MapPage() = default;

void MapPage::InitialiseMapPage(const DisplayHeadPlacement& p) {
    StandardHsi::Initialise(p);
    scale_ = p.scale;
    // Without a window in the placement, the terrain block stays as it was.
    DisplayBaseHsi::SetBlock(p.block);
    // The display manager hands the terrain block view through the placement.
    if (p.window) DisplayBaseHsi::SetTerrainBlock(p.window);
    map_.Initialise(p.scale, p.display);
    map_.SetMapArea(p.left, p.top, p.right, p.bottom);
    DisplayItemPlacement item;
    item.width = item.height = 100.0;
    item.scale = p.scale;
    item.originX = p.left;
    item.originY = p.top;
    item.display = p.display;
    rose_.Initialise(item);
}

// Reads 0 when there is no block, so the map then counts as unavailable and the TRU flag is off.
std::uint8_t MapPage::BusByte(std::size_t at) const {
    return block_ ? block_[DuRecord::NdAuxOffset(static_cast<int>(side_)) + at] : 0;
}

MapUpdate MapPage::MapInputs(const NdDuRecord& r) const {
    MapUpdate u;
    u.showWaypoints = r.body.map.efisOption[0];
    u.showAirports = r.body.map.efisOption[1];
    u.showVors = r.body.map.efisOption[2];
    u.showNdbs = r.body.map.efisOption[3];
    u.showConstraints = r.body.map.efisOption[4];
    u.centreX = roseX_;
    u.centreY = roseY_;
    u.rangePixels = roseRadius_;
    u.latitude = r.body.map.latitude;
    u.longitude = r.body.map.longitude;
    // -401 lies outside any heading and marks an invalid one; rawHeading below ignores the status.
    u.up = r.headingStatus == 1 ? FiniteOr(r.heading, -401.0) : -401.0;
    u.rawHeading = FiniteOr(r.heading);
    u.mapAvailable = BusByte(137);
    u.range = r.body.map.range;
    u.display = display_;
    // Only a pointer is handed on, so the caller's rectangle must outlive the update.
    u.background = background_;
    return u;
}

CompassRoseRecord MapPage::RoseInputs(const NdDuRecord& r, bool arc) const {
    CompassRoseRecord c;
    c.centreX = roseX_;
    c.centreY = roseY_;
    c.radius = roseRadius_;
    // The rose follows the inertial heading and its own status, not the heading given to the map.
    c.heading = r.irHeadingStatus == 1 ? FiniteOr(r.irHeading, -401.0) : -401.0;
    c.selectedHeading = selectedHeading_;
    c.track = track_;
    c.course = selectedCourse_;
    c.arc = arc ? 1 : 0;
    c.showTrackLine = r.body.map.modeFlag[0] == 0 && r.track.status == 1 ? 1 : 0;
    c.showTru = BusByte(138);
    return c;
}
