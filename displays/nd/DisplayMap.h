#pragma once
// The moving map of the navigation display. Every ND page owns one; each
// paint the ARC, ROSE NAV and PLAN pages hand it a MapUpdate and it draws, in
// a fixed order, the terrain, the range rings, the database symbols the EFIS
// filter buttons select, the tuned navaids, the constraints, the flight plan,
// the range-change message and the traffic. The ROSE VOR and ROSE ILS pages
// only set its geometry and draw the traffic through it.
#include <cstdint>
#include <memory>
#include <vector>

#include "AirportManager.h"
#include "BaseMap.h"
#include "CFixManager.h"
#include "CNavAidManager.h"
#include "DisplayBaseHsi.h"
#include "DisplayToWaypoint.h"
#include "InterceptSymbol.h"
#include "IntruderDiamond.h"
#include "KeptItem.h"
#include "KT_Remember.h"
#include "SdText.h"
#include "WrittenClear.h"

class EgpwsMap;
namespace draw {
class Picture;
}

struct MapUpdate {
    std::uint8_t showAirports = 0;
    std::uint8_t showWaypoints = 0;
    std::uint8_t showVors = 0;
    std::uint8_t showNdbs = 0;
    std::uint8_t showConstraints = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t rangePixels = 0;
    double latitude = 0.0;   // map centre, degrees
    double longitude = 0.0;
    double up = -401.0;      // degrees true; -400 or less when invalid
    double rawHeading = 0.0; // for the terrain picture
    std::uint8_t mapAvailable = 0;
    std::uint16_t range = 0;  // NM
    BaseDisplay* display = nullptr;
    // The page's black background, not cleared yet: the map clears it before
    // it draws, leaving out what the terrain picture covers, and empties it.
    draw::Rect* background = nullptr;
};

struct MapCandidate {
    std::int32_t labelX, labelY;
    std::int32_t symbolX, symbolY;
    char ident[10];
    char firstLetter;
    std::uint8_t drawn;
};

struct MapBox {
    double north = 0.0, south = 0.0, west = 0.0, east = 0.0;
};

class DisplayMap : public DisplayBaseHsi {
public:
    static constexpr int kMaxCandidates = 4000;
    static constexpr double kMetresPerNm = 1851.60413505;
    static constexpr double kRouteBoxMetres = 759157.6953705;
    static constexpr int kSegmentLimit = 5000;

    DisplayMap();
    ~DisplayMap() override;

    void RegisterIdents() override;
    void Initialise(double scale, BaseDisplay* display);
    void InitSymbolSizes(double scale, BaseDisplay* display);
    void SetMapArea(int left, int top, int right, int bottom);
    void SetArcMode(bool arc) { arcMode_ = arc; }
    void SetPlanMode(bool plan) { planMode_ = plan; }
    void SetTerrainBitmaps(const int (&ids)[10]);
    void Update(const MapUpdate& update);
    void SetGeometry(const MapUpdate& update);
    bool ProjectPoint(MapPoint& point, bool clip) const;
    // The pixel point of a position, or (0, 0) when it does not project.
    draw::Point ProjectLatLon(double latitude, double longitude) const;

    // The box half-widths: the latitude by the distance, the longitude
    // widened by the cosine of the latitude (the whole circle at the poles).
    static MapBox ComputeBox(double latitude, double longitude, double metres);
    // A latitude and longitude that stand for a place: in range, and not
    // both 0 (the mark of a missing position).
    static bool IsValidPosition(double latitude, double longitude);

    void DrawCrossTrack();
    void DrawTraffic(double up, double rangeMetres);
    void UpdateTurningPoint(double latitude, double longitude);
    static void ResetRouteMemory();
    static void ResetHoldEntry();

    // The route drawing's colours, by type.
    static bool IsTemporaryType(std::uint32_t type);
    static bool IsSecondaryType(std::uint32_t type);

    const MapBox& GetSelectionBox() const { return selectionBox_; }
    int GetRangeChangeCount() const { return rangeChangeCount_; }
    // True when a frame from the same inputs draws what the last one drew:
    // no "RANGE CHANGE" counting down, and the traffic's threat mark as the
    // last frame found it.
    bool IsSteady() const { return rangeChangeCount_ == 0 && threatPresent_ == threatPresentBefore_; }
    // A frame of the map begins; one from the same inputs as the last is left
    // undrawn (SkipFrame): the TCAS slots received are counted on as the last
    // frame counted them, whether or not the row shows them.
    void BeginFrame() { slotsCounted_ = false; }
    void SkipFrame() {
        if (slotsCounted_) CountReceivedSlot();
    }
    int GetDrawnCount() const { return drawListCount_; }
    void SetGuidance(bool guidance) { guidanceOverride_ = guidance ? 1 : 0; }
    // Off, the background is cleared whole at every frame, as the display
    // manager's drawing-every-unit comparison wants it; on (the default),
    // only what was written on it since its last clear.
    void SetClearWrittenOnly(bool on) { clear_.SetWrittenOnly(on); }
    // On, the range rings put back their kept pixels while the range and its
    // radius stay (KeptItem); off, the default, they are drawn every frame.
    void SetKeepRings(bool on) { rings_.SetOn(on); }
    bool AreRingsKept() const { return rings_.IsKept(); }
    bool AreRingsLeftInPlace() const { return rings_.IsLeftInPlace(); }

    // One label pass over the candidates of a kind (1 airport, 2 NDB, 3 VOR,
    // 4 waypoint), letters in the fixed order, stopping at the label limit.
    int PlaceLabels(int count, int kind);
    MapCandidate* GetCandidates() { return candidates_; }

private:
    void ClearBackground(const draw::Rect& background);
    void UpdateGeometry(const MapUpdate& update);
    // The rings' key: what their pixels follow from.
    const std::vector<std::int64_t>& RingKey(draw::Colour colour);
    void DrawRangeRings(draw::Colour colour);
    void PaintRangeRings(draw::Colour colour);
    void DrawArcRangeRings(int range, int radius, draw::Colour colour);
    void DrawRingTicks(int divisor, draw::Colour colour, bool upperOnly);
    void DrawRangeLabel(int value, bool inner);
    draw::Point Polar(int radius, double degrees) const;
    void DrawWaypoints();
    void DrawVors(bool vor);
    void DrawAirports();
    void AddCandidate(int& count, const char* ident, double latitude, double longitude, bool symbol);
    void DrawCandidate(const MapCandidate& c, int kind);
    void DrawTunedNavaids();
    void DrawConstraints();
    draw::Colour DrawConstraintText(const FmsNdWaypointRecord& p, int dx, int dy, const char* text);
    void DrawMapNotAvail();
    void DrawRangeChange();
    void DrawStar(int x, int y, draw::Colour colour);
    void DrawTriangleSymbol(int x, int y, draw::Colour colour);
    void DrawVorSymbol(int x, int y, draw::Colour colour);
    void DrawAltitudeArc(int x, int y);
    void DrawApproachLabel();
    void DrawInterceptSymbol(int x, int y, draw::Colour colour);
    void DrawLevelOffSymbol();
    void DrawArcPoint();
    void DrawInterceptPoint();

    // The flight-management extras and the traffic reception row.
    void DrawFmsExtras();
    void DrawFmsFix(int i);
    void DrawFmsLine(int j);
    void DrawReceptionRow();
    void CountReceivedSlot();

    // The route drawing.
    void DrawRoute();
    void DrawFromLine();
    void DrawLegs(int count);
    void DrawTurns(int count);
    void DrawTurnCurve(const FmsNdWaypointRecord& turn, const FmsNdWaypointRecord& next);
    void DrawRoutePoints(int count);
    void DrawPointSymbol(int index, const FmsNdWaypointRecord& p, bool circled);
    bool HasActivePoints(int count) const;
    draw::Point LabelPoint(const FmsNdWaypointRecord& p) const;
    static draw::Colour TextColour(draw::Colour symbol);
    void DrawDiamondIdent(const char* text, draw::Colour colour, int x, int y);
    void DrawPlanPoint(const FmsNdWaypointRecord& p, const char* ident, draw::Colour colour, int x, int y);
    void DrawClimbArrow(int x, int y, draw::Colour colour);
    void DrawDescentArrow(int x, int y, draw::Colour colour);
    void DrawTopOfClimb(const FmsNdWaypointRecord& p);
    void DrawTopOfDescent(const FmsNdWaypointRecord& p);
    void DrawStepArrow(const FmsNdWaypointRecord& p);
    void DrawIlsInterceptArrow(const FmsNdWaypointRecord& p);
    void DrawDecelMarker(const FmsNdWaypointRecord& p);
    void DrawDecelD(const FmsNdWaypointRecord& p);
    void DrawRunway(int index, const FmsNdWaypointRecord& p);
    void DrawFinalLine();
    void DrawAlternateRoute(int first, int count);
    void DrawLeg(const FmsNdWaypointRecord& p, const draw::Rect& segment);
    void DrawRouteSegment(const draw::Rect& segment, draw::Colour colour);
    bool IsInRouteBox(double latitude, double longitude) const;
    void DrawTurnArc(double latitude, double longitude, double radius, const draw::Point& start,
                     const draw::Point& end, draw::Colour colour);
    void DrawHold(const FmsNdWaypointRecord& p);
    void DrawHoldTurn(const FmsNdWaypointRecord& p, int k);
    void DrawHoldEntry(const FmsNdWaypointRecord& p);
    bool IsSameAsActivePoint(int index) const;
    void MatchSecondaryPoints(int count);
    bool Guidance() const;

    BaseMap map_;
    std::unique_ptr<EgpwsMap> terrain_;
    int terrainIds_[10] = {197, 204, 203, 205, 206, 201, 200, 202, 199, 198};
    CNavAidManager navaids_;
    AirportManager airports_;
    CFixManager fixes_;
    IntruderDiamond traffic_;
    DisplayToWaypoint toWaypoint_;
    SdText approachLabel_;
    InterceptSymbol intercept_;
    std::int32_t arcHalfWidth_ = 0, arcHeight_ = 0;
    draw::Point arcEnd_{0, 0};
    draw::Rect mapArea_;
    std::int32_t verticalCentre_ = 0;
    bool arcMode_ = false, planMode_ = false;
    bool secondaryShown_ = false;
    int guidanceOverride_ = -1;
    std::int32_t centreX_ = 0, centreY_ = 0, rangePixels_ = 0;
    std::uint16_t range_ = 0;
    std::uint16_t curveRangeLimit_ = 40;
    std::int32_t tickHalf_ = 10;
    std::int32_t symbolWidth_ = 1;
    double symbolScale_ = 1.0;
    MapCandidate candidates_[kMaxCandidates];
    KT_Remember rangeMemory_;
    int drawListCount_ = 0;
    int rangeChangeCount_ = 0;
    bool rangeSeen_ = false;  // a range was painted before
    BaseDisplay* base_ = nullptr;
    // What the last whole clear of the background left black: the picture
    // (and its size), the background, its part in the clip, and the stamp
    // after it.
    WrittenClear clear_;
    LonLat centre_{0.0, 0.0};
    double rangeMetres_ = 0.0;
    double up_ = -401.0;
    MapBox selectionBox_, routeBox_;
    // Recorded a frame after the card (CompassRose): their keys change
    // together at a new mode, range or place.
    KeptItem rings_{3};
    std::vector<std::int64_t> ringKey_;
    std::int32_t ringLabels_[3][2] = {};
    bool ringLabelsReady_ = false;
    bool tempAltDestShown_ = false;
    bool threatPresent_ = false;
    bool threatPresentBefore_ = false;  // at the start of the last traffic drawn
    draw::Point holdTurns_[2][2] = {};
    draw::Point linkPoint_{0, 0};
    LonLat lastTurnStart_{0.0, 0.0};
    bool receivedSlots_[8] = {};
    bool slotsCounted_ = false;  // the frame counted the slot taken
    // Per route set: which secondary points lie on the active plan.
    bool sameAsActive_[kRouteSlots] = {};
    std::uint32_t matchedSet_ = 0xFFFFFFFFu;
    std::int32_t matchedCount_ = -1;
};
