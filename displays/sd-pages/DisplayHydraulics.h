#pragma once
// The wide-body HYD page of the system display (code 11): the green, blue
// and yellow systems and the green system's RAT side as four columns, the
// three system pressures in psi, a flow triangle over each system and the
// engine labels. It draws from the page area the HYD builder writes and
// keeps nothing between frames.
#include "BaseDisplayHead.h"
#include "DisplaySdValue.h"
#include "HydSysLine.h"
#include "SdText.h"
#include "SdTitle.h"
#include "SystemTriangle.h"

class BaseDisplay;

class DisplayHydraulics {
public:
    static constexpr int kColumns = 4;
    static constexpr int kSystems = 3;

    DisplayHydraulics() = default;
    DisplayHydraulics(const DisplayHydraulics&) = delete;
    DisplayHydraulics& operator=(const DisplayHydraulics&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    // The psi shown for a pressure in bar, in tens.
    static int PressurePsi(float bar);

    HydSysLine& GetColumn(int i) { return column_[i]; }
    SystemTriangle& GetTriangle(int i) { return triangle_[i]; }
    DisplaySdValue& GetPressure(int i) { return pressure_[i]; }
    const draw::Point& GetLabelAnchor(int i) const { return label_[i]; }

private:
    int ScaleLength(double length) const;

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    double scale_ = 0.0;
    draw::Rect clear_;
    SdTitle title_;
    HydSysLine column_[kColumns];
    DisplaySdValue pressure_[kSystems];
    draw::Point label_[kColumns];
    SdText units_;
    SystemTriangle triangle_[kSystems];
    SdText engine_[2];
};
