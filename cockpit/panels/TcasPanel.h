#pragma once
// The ATC/TCAS panel of the pedestal (layout id 47): four selectors (the
// transponder, the transponder side, the altitude band and the TCAS mode),
// nine keys for the four-digit squawk code, the code window and three
// lights. It writes the selector positions and the code into its panel block
// for the TCAS computer and takes its lights, power, lamp test and defaults
// request from its lamp block. Bound by the aircraft fit: 7 to 9 the
// wide-body blocks, 10 to 13 the narrow-body ones, any other fit none.
#include <cstdint>

#include "BasePanel.h"
#include "CButtonClass.h"
#include "CPanelDisplay.h"
#include "KnobClass.h"
#include "LightClass.h"
#include "TcasPanelArea.h"

class TcasPanel : public BasePanel {
public:
    static constexpr int kKnobCount = TcasPanelOutputs::kKnobCount;
    static constexpr int kKeyCount = 9;
    static constexpr int kClearKey = 8;
    enum LightId { kSystemLight, kOffLight, kFailLight, kLightCount };

    TcasPanel();

    // The controls below the bitmap folder at the panel's canvas origin.
    bool CreateItems(const char* folder, int originX, int originY);
    // The cockpit manager's form: the items at the panel's slot.
    bool Initialise(const char* folder, int y, int x) { return CreateItems(folder, x, y); }
    // Stores the fit and binds the blocks of that fit.
    void SetAircraftFit(int fit) override;
    bool IsFitValid() override { return bound_; }

    void ProcessPanel(const CockpitMouseEvent& event);
    void DrawPanel(draw::Canvas* dc);
    void Process(const CockpitMouseEvent& event) override { ProcessPanel(event); }
    void Draw(draw::Canvas* dc) override { DrawPanel(dc); }
    // The knobs and the code from the panel block (while driven from outside).
    void RefreshFromBlock() override;
    // The transponder selector to 1 and the mode selector to TA/RA.
    void SetDefaultState() override;

    bool IsBound() const { return bound_; }
    const char* GetSquawkText() const { return text_; }
    std::int32_t GetSquawkCode() const { return code_; }
    int GetDigitCount() const { return digits_; }
    const KnobClass& GetKnob(int i) const { return knobs_[i < 0 || i >= kKnobCount ? 0 : i]; }
    const CButtonClass& GetKey(int i) const { return keys_[i < 0 || i >= kKeyCount ? 0 : i]; }
    const LightClass& GetLight(int i) const { return lights_[i < 0 || i >= kLightCount ? 0 : i]; }
    // What the code window shows.
    const char* GetWindowText() const { return window_; }
    TcasPanelOutputs* GetPanelBlock() const { return panel_; }
    TcasPanelInputs* GetLampBlock() const { return lamps_; }

private:
    void HandleKnobLabels(const CockpitMouseEvent& event);
    void HandleSquawkKey(int key, bool pressed);
    void WriteKnob(int i);
    bool Powered() const { return lamps_->powered != 0; }

    CPanelDisplay display_;
    KnobClass knobs_[kKnobCount];
    CButtonClass keys_[kKeyCount];
    LightClass lights_[kLightCount];
    char text_[5] = "2000";
    char window_[5] = "    ";
    int digits_ = 0;
    std::int32_t code_ = 2000;
    int lastKey_ = -1;
    bool created_ = false;
    bool bound_ = false;
    TcasPanelOutputs* panel_ = nullptr;
    TcasPanelInputs* lamps_ = nullptr;
};
