#pragma once
// What the initial weights dialog does, without its window: the working fuel
// and zero-fuel weight, their slider positions, every read-out by its control
// id, and the record written on Ok.
#include <string>

#include "WeightsData.h"

class WeightsEditor {
public:
    enum Control : int {
        kFuelSlider = 1020, kZfwSlider = 1021, kFuelOnBoard = 1022, kRangeNm = 1024, kMaxFuel = 1025,
        kGroundRefuel = 1026, kMaxZfw = 1027, kRangeKm = 1028, kRouteDistance = 1030, kZfw = 1032, kCg = 1033,
        kGrossWeight = 1035, kRampWarning = 1036, kFuelFreeze = 1038, kVolume = 1039, kZfwTitle = 1040,
        kFastRefuel = 1041, kFuelTitle = 1042, kRefuelLamp = 1043, kFuelEntry = 1113, kEnter = 1114,
    };
    static constexpr double kPoundsPerKilogram = 2.204622622;
    static constexpr double kNauticalMilesPerMetre = 0.0005400722438832728;
    static constexpr double kKilometresPerNauticalMile = 1.852;
    static constexpr const char* kRampText = "Above Max Ramp Weight";

    explicit WeightsEditor(WeightsData& record) : record_(record) {}

    void Open();

    const std::string& Text(int id) const;
    int FuelPosition() const { return fuelPosition_; }
    int ZfwPosition() const { return zfwPosition_; }
    bool RefuelLampOn() const { return refuel_; }
    double Fuel() const { return fob_; }
    double Zfw() const { return zfw_; }

    void FuelSliderReleased(int position);
    void ZfwSliderReleased(int position);
    // An up-down step: the reported position change; up adds 10 kg.
    void StepFuel(int delta);
    // "ENTER" with the edit field's text.
    void Enter(const std::string& text);
    void ToggleRefuel() { refuel_ = !refuel_; }
    void ToggleFreeze() { record_.FuelFreeze = record_.FuelFreeze ? 0 : 1; }
    void ToggleFastRefuel() { record_.FastRefuel = record_.FastRefuel ? 0 : 1; }
    // Ok: the chosen fuel, ZFW and refuel request into the record.
    void Ok();

private:
    static constexpr int kFirstId = 1020;
    static constexpr int kIdCount = 100;

    double ToDisplayUnits(double x) const { return record_.Metric ? x : x * kPoundsPerKilogram; }
    std::string& Slot(int id);
    void Set(int id, const char* format, double value);
    int FuelToPosition(double fuel) const;
    int ZfwToSliderPos(double zfw) const;
    void UpdateRange();
    void UpdateVolume();
    void UpdateGrossWeight();
    void ShowFuel(const char* titleFormat);

    WeightsData& record_;
    double fob_ = 0.0;
    double zfw_ = 0.0;
    bool refuel_ = false;
    int fuelPosition_ = 0;
    int zfwPosition_ = 0;
    std::string texts_[kIdCount];
};
