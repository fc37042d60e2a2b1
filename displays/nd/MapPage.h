#pragma once
// What the three map pages (ARC, ROSE NAV, PLAN) share: the page base with
// its messages and wind, a compass rose placed over the whole unit, and the
// map engine, fed each frame from the side's ND record.
#include "CompassRose.h"
#include "DisplayMap.h"
#include "DuRecord.h"
#include "StandardHsi.h"

class MapPage : public StandardHsi {
public:
    MapPage();

    void SetSide(int side) { map_.SetSide(side); }
    void SetBitmapIds(const int (&ids)[10]) { map_.SetTerrainBitmaps(ids); }
    DisplayMap& GetMap() { return map_; }
    const DisplayMap& GetMap() const { return map_; }
    // The background the next Update clears itself (null: already cleared).
    void SetPendingBackground(draw::Rect* background) { background_ = background; }
    const CompassRose& GetRose() const { return rose_; }
    // The compass card and the range rings keep their pixels between frames
    // (CompassRose::SetKeepCard, DisplayMap::SetKeepRings).
    void SetKeepDrawings(bool on) {
        rose_.SetKeepCard(on);
        map_.SetKeepRings(on);
    }
    int GetRoseRadius() const { return roseRadius_; }
    draw::Point GetRoseCentre() const { return draw::Point{roseX_, roseY_}; }

protected:
    // The page base, the map over the unit and the rose item over the whole page.
    void InitialiseMapPage(const DisplayHeadPlacement& placement);
    // The map's inputs from the record: filters, aircraft position, up
    // direction (-401 unless valid), availability and range.
    MapUpdate MapInputs(const NdDuRecord& record) const;
    CompassRoseRecord RoseInputs(const NdDuRecord& record, bool arc) const;
    std::uint8_t BusByte(std::size_t at) const;

    CompassRose rose_;
    DisplayMap map_;
    std::int32_t roseX_ = 0, roseY_ = 0, roseRadius_ = 0;
    double scale_ = 1.0;
    draw::Rect* background_ = nullptr;
};
