#pragma once
// Base of the five ND page classes: the page's side and drawing base, the
// marker values of the ND record (each carrying its own not-valid mark), the
// wind indication, the boxed ND message line at the bottom of the screen
// and the TCAS advisory titles.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayWind.h"
#include "SdTitle.h"

class BaseDisplay;

class StandardHsi {
public:
    static constexpr double kNotValid = -999.0;

    StandardHsi();
    virtual ~StandardHsi() = default;

    // The side is the unit's instance modulo 2 (the PFD units 2 and 3 show
    // the NDs of sides 0 and 1).
    void Initialise(const DisplayHeadPlacement& placement);
    // From an ND record (432 bytes, +8 the mode word).
    void CopyMarkerValues(const void* ndRecord);
    void UpdateWind();
    void UpdateWindNorthUp(double heading);
    void SetMapPartiallyDisplayed(bool partial) { mapPartial_ = partial; }
    bool IsMapPartiallyDisplayed() const { return mapPartial_; }
    std::uint32_t GetSide() const { return side_; }
    // The first true line of the message table of that side's bus record,
    // boxed in its colour; false when none was drawn.
    bool DrawNdMessage(int side);
    void DrawTcasReduceRange(std::int16_t range, bool flag);
    void DrawTcasChangeMode();

    double GetHeading() const { return heading_; }
    double GetSelectedHeading() const { return selectedHeading_; }
    double GetTrack() const { return track_; }
    double GetSelectedCourse() const { return selectedCourse_; }
    const char* GetMessageText() const { return messageText_; }
    const draw::Rect& GetMessageBox() const { return messageBox_; }
    const WindInputs& GetWindInputs() const { return wind_; }
    DisplayWind& GetWindItem() { return windItem_; }

protected:
    void ReadWind(bool northUp, double heading);

    double heading_ = kNotValid;
    double selectedHeading_ = kNotValid;
    double track_ = kNotValid;
    double selectedCourse_ = kNotValid;
    std::uint32_t side_ = 0;
    SdTitle changeModeTitle_;
    SdTitle reduceRangeTitle_;
    draw::Rect messageBox_;
    BaseDisplay* display_ = nullptr;
    const unsigned char* block_ = nullptr;
    const unsigned char* ndInputs_ = nullptr;  // the side's ND record + 16
    WindInputs wind_;
    bool mapPartial_ = false;
    DisplayWind windItem_;
    draw::Point messagePoint_;
    char messageText_[24] = {};
};
