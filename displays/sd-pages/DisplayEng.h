#pragma once
// The ENGINE page of the system display (code 6): N2 (three-spool engine
// only), fuel used, oil quantity and pressure on half dials, oil
// temperature, the N1, N2 and (three-spool) N3 vibrations, and at the
// bottom the start valves, start pressure and igniters while an engine is
// being started, else the nacelle temperature dials.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "CenterDash.h"
#include "DisplayFuelUsed.h"
#include "DisplayN2.h"
#include "DisplaySdValue.h"
#include "DisplayValve.h"
#include "SdTitle.h"
#include "TwinDial.h"

class BaseDisplay;

class DisplayEng {
public:
    enum Caption { kN2Caption, kFuelCaption, kOilCaption, kVibN1Caption, kVibN2Caption, kVibN3Caption, kCaptions };
    enum Value { kOilTemperature, kVibN1, kVibN2, kVibN3, kValueRows };
    static constexpr float kPsiPerBar = 14.503996f;

    DisplayEng();
    ~DisplayEng();
    DisplayEng(const DisplayEng&) = delete;
    DisplayEng& operator=(const DisplayEng&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    TwinDial& GetOilQuantity() { return oilQuantity_; }
    TwinDial& GetOilPressure() { return oilPressure_; }
    TwinDial& GetNacelle() { return nacelle_; }
    DisplayN2& GetN2(int i) { return n2_[i & 1]; }
    DisplayFuelUsed& GetFuelUsed(int i) { return fuelUsed_[i & 1]; }
    DisplaySdValue& GetValue(int row, int i) { return value_[row][i & 1]; }
    DisplayValve& GetStartValve(int i) { return valve_[i & 1]; }
    CenterDash& GetCaption(int i) { return caption_[i]; }
    const draw::Point& GetPressurePoint(int i) const { return pressure_[i & 1]; }
    const draw::Point& GetIgniterPoint(int i, int letter) const { return igniter_[i & 1][letter & 1]; }
    // The start pressure text last drawn for an engine.
    const char* GetPressureText(int i) const { return pressureText_[i & 1]; }

private:
    void DrawEngine(const unsigned char* record, int i, bool threeSpool);
    void DrawEngineInvalid(int i, bool threeSpool);
    void SetDialValues(const unsigned char* record, int i);
    void DrawStart(const unsigned char* record, int i);
    void DrawNacelle();
    void SetDial(TwinDialValues& v, int i, float value, std::int32_t state);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    TwinDialValues oilQuantityValues_, oilPressureValues_, nacelleValues_;
    draw::Rect dash_[kCaptions][2];
    draw::Rect valveLine_[2][2];  // above, below
    draw::Point pressure_[2], igniter_[2][2], psiPoint_, ignPoint_;
    draw::Point zeroPoint_, maxPoint_;
    draw::Rect cover_[2];
    std::int32_t thin_ = 1, thick_ = 3;
    char pressureText_[2][4] = {};
    SdTitle title_;
    TwinDial oilQuantity_, oilPressure_, nacelle_;
    DisplayN2 n2_[2];
    DisplayFuelUsed fuelUsed_[2];
    CenterDash caption_[kCaptions];
    DisplaySdValue value_[kValueRows][2];
    DisplayValve valve_[2];
};
