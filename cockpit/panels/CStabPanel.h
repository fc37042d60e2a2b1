#pragma once
// The pedestal pitch-trim wheel panel (layout id 31): the two trim wheels
// (held on their upper or lower part, or double-clicked on the scale), their
// position indicators and the trim readout. The THS actuator reads the
// switch, command and direction and writes the trim position it shows.
#include <memory>

#include "BasePanel.h"
#include "CPanelDisplay.h"
#include "LightClass.h"
#include "StabTrimPanelArea.h"
#include "SwitchClass.h"

class Table;

class CStabPanel : public BasePanel {
public:
    CStabPanel();
    ~CStabPanel() override;

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // The keyboard and the joystick: the trim moved by rate per hundred, and stopped.
    void MoveStabWheel(double rate);
    void StopStabWheel();

    // The readout's text for a trim: "%5.2f" of its size, " U" nose up (negative), " d" down.
    static void FormatTrim(double trim, char (&text)[8]);
    // How far above the wheel's bottom the indicator stands for a trim.
    int IndicatorHeight(double trim);
    bool IsNarrowBody() const { return narrow_; }
    const char* GetReadoutText() const { return readoutText_; }
    int GetWheelHeight() const { return wheelHeight_; }

private:
    double Trim() const;
    void DrawIndicators(draw::Canvas* dc, double trim);

    bool narrow_ = false;
    SwitchClass wheels_[2];
    CPanelDisplay readout_;
    LightClass wheelLights_[2];
    LightClass indicators_[2];
    std::unique_ptr<Table> tables_[2];
    double lastDrawnTrim_ = 0.0;
    bool redraw_ = false;
    draw::Rect wheelRects_[2];
    int wheelHeight_ = 0;
    StabTrimPanelArea* out_ = nullptr;
    const unsigned char* in_ = nullptr;
    char readoutText_[8] = "";
};
