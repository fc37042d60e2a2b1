#pragma once
// The display-unit head of one primary flight display. It owns every PFD
// component, places them on the unit once and draws them each frame in a
// fixed order from the PFD display-unit record and the PFD bus record; it
// decides only which deviation scales, labels and small indications appear.
#include <cstdint>

#include "Adi.h"
#include "AltTape.h"
#include "BaseDisplayHead.h"
#include "DisplayTru.h"
#include "DuRecord.h"
#include "Fma.h"
#include "HdgTape.h"
#include "KeptDrawing.h"
#include "Marker.h"
#include "PfdDev.h"
#include "SpdTape.h"
#include "StationData.h"
#include "TextBox.h"
#include "RowCover.h"
#include "WrittenClear.h"
#include "Z15Vs.h"
#include "Z26Vs.h"

namespace draw {
class Picture;
}

class Pfd : public BaseDisplayHead {
public:
    static constexpr double kLateralFactor = -0.0005400722438832728;
    static constexpr int kTextSize = 20;

    Pfd();

    void Initialise(const DisplayHeadPlacement& placement);
    // One frame; powered is the unit's power bit as the display manager reads it.
    void Draw(bool powered, const PfdDuRecord& record, const PfdBusRecord& bus);
    // True when a frame drawn from the inputs of the last one (the same
    // power, records and flashers) would draw the same picture: nothing that
    // moves by the frame (the speed tape's flight timer, the altitude tape's
    // alert counter, the yaw bar) is at a point where it shows. The owner
    // may then leave the frame undrawn, through SkipFrame.
    bool IsSteady(bool powered, const PfdDuRecord& record) const;
    // A frame left undrawn: what moves by the frame moves on as in a drawn one.
    void SkipFrame(bool powered, const PfdDuRecord& record);
    // What a frame draws from the values of the radio altitude, the airspeed,
    // the speed trend and the altitude, the rest of the record as it is: a
    // frame from a record whose values differ only below this draws the same
    // picture (at the gate they wander in their last bits, the airspeed and
    // its trend below the speed scale's lowest speed; after a start the
    // altitude creeps). No padding, compared byte by byte.
    struct DrawnValuesKey {
        ADIBall::RadioHeightKey ball;
        std::int32_t ribbonTop;
        std::int32_t metricAltitude;  // the metric readout's metres, 0 when it shows none
        SpdTape::SpeedKey speed;
        AltTape::AltitudeKey altitude;
    };
    DrawnValuesKey GetDrawnValuesKey(const PfdDuRecord& record) const;
    // What a frame leaves for the next one to draw with: the attitude ball's
    // ground line angle (its ladder's cut-off), the horizon and ten-degree
    // rows its ladder last drew (the path vector's scale), the turned fonts it
    // last made, the path vector (where the flight path director stands, drawn
    // before it) and the altitude tape's standard setting (kept while the
    // reference shows no text). A frame that leaves them as it found them
    // draws the same picture again from the same inputs. No padding,
    // compared byte by byte.
    struct CarriedState {
        double groundAngle;
        std::int32_t horizonY;
        std::int32_t tenDegreeY;
        std::int32_t fontsMade;
        std::int32_t standard;
        std::int32_t pathVectorX;
        std::int32_t pathVectorY;
    };
    CarriedState GetCarriedState() const;
    void SetNarrowBody() { narrowBodyPresentation_ = true; }
    // A frame clears only what was written on the unit since its last clear
    // (the rest is still black), while the unit lies on the same picture
    // with the same clip, and puts back the annunciator's pixels as a frame
    // drew them from the same bus record, where they do not depend on what
    // lies under them; off, it clears the whole unit and draws every item at
    // every frame.
    void SetClearWrittenOnly(bool on) {
        clear_.SetWrittenOnly(on);
        keepAnnunciator_ = on;
    }
    // True when the last frame put the annunciator back instead of drawing it.
    bool AnnunciatorPutBack() const { return annunciatorPutBack_; }
    void SetAltitudeTapeBitmapIds(int first, int second);
    void RegisterIdents();

    bool IsInitialised() const { return initialised_; }
    bool IsNarrowBodyPresentation() const { return narrowBodyPresentation_; }
    // Seconds the last frame took.
    double GetDrawSeconds() const { return drawTime_; }
    const draw::Point& GetVdevLabel() const { return vdevLabel_; }
    const draw::Point& GetIlsLabel() const { return ilsLabel_; }
    const draw::Point& GetMetreLabel() const { return metreLabel_; }
    static double GetAltitudeTapeCentre() { return altitudeTapeCentre_; }

    // The components, for the owner and for checks.
    Fma& GetFma() { return fma_; }
    SpdTape& GetSpeedTape() { return speedTape_; }
    AltTape& GetAltitudeTape() { return altitudeTape_; }
    HdgTape& GetHeadingTape() { return headingTape_; }
    Z26Vs& GetVerticalSpeed() { return verticalSpeed_; }
    Z15Vs& GetNarrowVerticalSpeed() { return narrowVerticalSpeed_; }
    Adi& GetAdi() { return adi_; }
    PfdDev& GetLocalizer() { return localizer_; }
    PfdDev& GetGlideSlope() { return glideSlope_; }
    PfdDev& GetFmsDeviation() { return fmsDeviation_; }
    PfdDev& GetApproachVertical() { return approachVertical_; }
    PfdDev& GetApproachLateral() { return approachLateral_; }
    StationData& GetStationData() { return stationData_; }
    DisplayTru& GetTru() { return tru_; }
    Marker& GetMarker() { return marker_; }
    TextBox& GetSelectedMetricBox() { return selectedMetric_; }
    TextBox& GetMetricBox() { return metric_; }

private:
    DisplayItemPlacement Place(double width, double height, double x, double y, bool vertical) const;
    void ClearUnit(bool powered, const PfdDuRecord& record);
    int Scaled(double n) const;
    void DrawPicture(const PfdDuRecord& record, const PfdBusRecord& bus);
    void DrawAnnunciator(const PfdBusRecord& bus);
    void DrawApproach(const PfdDuRecord& record, bool flasher);
    void DrawVdevLabel(draw::Colour colour);
    void DrawLabel(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags);
    void DrawMetricAltitudes(const PfdDuRecord& record);

    Fma fma_;
    SpdTape speedTape_;
    AltTape altitudeTape_;
    HdgTape headingTape_;
    Z26Vs verticalSpeed_;
    Z15Vs narrowVerticalSpeed_;
    Adi adi_;
    PfdDev localizer_;
    PfdDev glideSlope_;
    PfdDev fmsDeviation_;
    PfdDev approachVertical_;
    PfdDev approachLateral_;
    DisplayTru tru_;
    Marker marker_;
    StationData stationData_;
    TextBox selectedMetric_;
    TextBox metric_;

    // What the last clear left black: the picture (and its size), the part
    // of the unit in the clip, and the stamp after it.
    WrittenClear clear_;
    draw::RowCover cover_;
    // What the cover was made for.
    struct CoverKey {
        const draw::Picture* picture = nullptr;
        draw::Rect clip;
        bool ball = false;
        bool speed = false;
        bool altitude = false;
        bool operator==(const CoverKey& o) const {
            return picture == o.picture && clip == o.clip && ball == o.ball && speed == o.speed && altitude == o.altitude;
        }
    };
    CoverKey coverKey_;
    // The annunciator as drawn from the last two bus records (a flashing
    // box alternates between two), or the records it could not be kept for.
    struct KeptAnnunciator {
        bool used = false;
        PfdBusRecord bus = {};
        draw::Rect area;
        KeptDrawing drawing;
    };
    KeptAnnunciator keptAnnunciator_[2];
    PfdBusRecord lastAnnunciatorBus_ = {};
    bool lastAnnunciatorValid_ = false;
    int nextAnnunciator_ = 0;
    bool keepAnnunciator_ = true;
    bool annunciatorPutBack_ = false;
    bool initialised_ = false;
    bool narrowBodyPresentation_ = false;
    double scale_ = 0.0;
    draw::Point vdevLabel_;
    draw::Point ilsLabel_;
    draw::Point metreLabel_;
    char text_[kTextSize] = {};

    static double altitudeTapeCentre_;
};
