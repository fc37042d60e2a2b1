#pragma once
// The framed box of one DC source on the ELEC pages: a battery or a
// transformer-rectifier with its title, its voltage and current (or "OFF").
// The ELEC DC page draws it from the electrical model's 20-byte record, the
// narrow-body ELEC page from values and state codes.
#include "ElecPageRecords.h"
#include "SystemBox.h"

using SdBatteryData = ElecBatteryCell;

class SdBattery : public SystemBox {
public:
    static constexpr int kTitleSize = 10;  // at most 9 characters

    SdBattery();

    void SetTitle(const char* text);
    void Layout() override;

    // The record form: colour letters of the record, "OFF" when its flag is set.
    void Draw(const SdBatteryData& data);
    // White frame; values amber for state 5, else green; title amber when either is 5.
    void DrawValues(float volts, int voltsState, float amps, int ampsState);
    // Values by their states above 0.1 V, "OFF" at or below it.
    void DrawValuesOrOff(float volts, int voltsState, float amps, int ampsState);
    void DrawTitle(draw::Colour colour);

    const char* GetTitle() const { return title_; }
    const draw::Point& GetVoltsPoint() const { return volts_; }
    const draw::Point& GetAmpsPoint() const { return amps_; }
    const draw::Point& GetOffPoint() const { return off_; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void DrawFrame(draw::Colour colour);
    // "%2.0f" into four bytes: at most three characters; "XX" for a value that is no number.
    void DrawCut(const draw::Point& point, float value, draw::Colour colour);
    void DrawUnits();

    char title_[kTitleSize] = {};
    draw::Point titlePoint_, volts_, voltsUnit_, amps_, ampsUnit_, off_;
};
