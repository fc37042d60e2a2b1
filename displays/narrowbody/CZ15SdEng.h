#pragma once
// The narrow-body ENGINE page of the system display: per engine the fuel
// used, the oil quantity and pressure dials, the oil temperature and the
// nacelle temperature, or during a start the start valve with its duct, the
// start-air pressure and the igniters; at the right the N1 and N2
// vibrations and the filter clog indications. The CRUISE page draws the
// vibration part of one of its own.
#include <cstdint>

#include "BasicDial.h"
#include "CenterDash.h"
#include "DisplayFuelUsed.h"
#include "DisplaySdValue.h"
#include "DisplayValve.h"
#include "SdPage.h"
#include "SdTitle.h"
#include "Z15PageData.h"

class CZ15SdEng : public SdPage {
public:
    CZ15SdEng();
    void ReportVersion() override;
    void Initialise(const DisplayHeadPlacement& placement) override;
    void Update();
    // The vibrations from a block of two engines 24 bytes apart: N1
    // vibration (float), its status, N2 vibration (float), its status.
    void DrawVibrations(const unsigned char* engines);

    const char* GetWeightUnit() const { return weightUnit_; }
    CenterDash& GetCaption(int k) { return caption_[k < 0 ? 0 : (k >= kCaptions ? kCaptions - 1 : k)]; }
    BasicDial& GetDial(int row, int e) { return dial_[row & 1][e & 1]; }
    DisplayValve& GetValve(int e) { return valve_[e & 1]; }
    DisplaySdValue& GetVibration(int row, int e) { return vib_[row & 1][e & 1]; }
    DisplayFuelUsed& GetFuelUsed(int e) { return fuelUsed_[e & 1]; }
    DisplayFuelUsed& GetNacelle(int e) { return nacelle_[e & 1]; }
    const draw::Point& GetPressurePoint(int e) const { return pressure_[e & 1]; }
    const draw::Point& GetIgniterPoint(int e) const { return igniter_[e & 1]; }
    const draw::Point& GetPsiPoint(int e) const { return psi_[e & 1]; }
    const draw::Point& GetIgnPoint() const { return ign_; }
    const draw::Point& GetClogPoint(int row, int e) const { return clog_[row & 1][e & 1]; }
    const draw::Rect& GetDuct(int e, int k) const { return duct_[e & 1][k < 0 ? 0 : (k > 2 ? 2 : k)]; }

    enum Caption { kFuelCaption, kQuantityCaption, kPressureCaption, kTemperatureCaption, kNacelleCaption, kCaptions };
    enum DialRow { kQuantity, kPressure };

    // The oil pressure shown on the dial: rounded down to an even PSI.
    static float EvenPsi(float psi);

private:
    void DrawStart(const Z15PageData& d);
    void Label(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags);
    void TMark(int y);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    double column_[5] = {12.0, 52.0, 32.0, 78.0, 90.0};
    char weightUnit_[4] = "KG";
    std::int32_t separatorWidth_ = 1;
    draw::Rect separator_;
    SdTitle title_;
    CenterDash caption_[kCaptions];
    DisplayFuelUsed fuelUsed_[2];
    BasicDial dial_[2][2];
    DisplayFuelUsed oilTemperature_[2];
    DisplayValve valve_[2];
    DisplayFuelUsed nacelle_[2];
    DisplaySdValue vib_[2][2];
    draw::Point vibLabel_[2][2];
    draw::Point oilFilter_, fuelFilter_;
    draw::Point clog_[2][2];
    std::int32_t markX_[2] = {};  // the T marks' left and right ends
    std::int32_t markMid_ = 0;
    std::int32_t markY_[4] = {};
    std::int32_t markDepth_ = 0;
    draw::Point pressure_[2], psi_[2], igniter_[2], ign_;
    draw::Rect duct_[2][3];
};
