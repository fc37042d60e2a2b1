#pragma once
// The PROG page (4): the cruise, optimum and recommended maximum flight
// levels, the vertical deviation in descent, a bearing and distance to any
// place (4R), the navigation accuracy with the required accuracy entry (6L),
// and the FMS position update over a place (UPDATE AT, 3L then 3R). An ident
// that names several database places is resolved on the DUPLICATE NAMES
// page, which owns the screen until the choice is made. 1L takes a new
// cruise flight level; the FCU's altitude sets it too.
#include <cstdint>

#include "CChooseNavAidPage.h"
#include "CMcduBasePage.h"

class CProgressPage : public CMcduBasePage {
public:
    static constexpr int kCandidates = CChooseNavAidPage::kCandidates;

    CProgressPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;
    // The FCU cruise flight level: 100 to 410 (hundreds of feet) goes into
    // CRZ FL as if typed on 1L, else nothing.
    void SetCruiseLevel(int level);
    int GetCruiseLevel() const { return cruiseLevel_; }
    bool IsChoosing() const { return chooserActive_ != 0; }
    bool IsBearingValid() const { return bearingValid_ != 0; }
    double GetBearing() const { return bearing_; }    // radians, true
    double GetDistance() const { return distance_; }  // m

private:
    void ShowTitle();
    void ShowLevels(bool descent);
    void ShowVerticalDeviation();
    void ShowUpdateAt();
    void ShowBearingDistance();
    void ShowAccuracy();
    void CancelUpdate();
    // The place of an ident for UPDATE AT (0) or BRG/DIST (1): a single
    // database point, several (the chooser opens), or an airport or plan
    // waypoint. False when the ident is nowhere.
    bool FindPlace(const char* ident, int purpose);
    bool PlaceFromDataBase(int index, PlaceRecord* place);
    void UpdateBearing();
    void EnterRequiredAccuracy(const char* text);

    CChooseNavAidPage chooser_;
    std::uint8_t chooserActive_ = 0;
    std::uint8_t choiceFor_ = 0;  // 1 BRG/DIST, 0 UPDATE AT
    std::int32_t candidates_[kCandidates] = {};
    int choice_ = -1;
    PlaceRecord updatePlace_ = {};
    std::uint8_t updatePending_ = 0;
    PlaceRecord bearingPlace_ = {};
    std::uint8_t bearingValid_ = 0;
    double bearing_ = 0.0;
    double distance_ = 0.0;
    std::uint8_t released_ = 1;
    int cruiseLevel_ = 0;
};
