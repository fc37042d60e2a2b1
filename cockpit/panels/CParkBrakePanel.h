#pragma once
// The parking-brake panel of the pedestal (layout id 10): the parking-brake
// handle and, on the narrow-body types, the gear-extension handle beside it.
// Its parking-brake byte is read by the brakes, autobrake, gear, doors and
// memos.
#include "BasePanel.h"
#include "PedestalPanelAreas.h"
#include "SwitchClass.h"

class CParkBrakePanel : public BasePanel {
public:
    CParkBrakePanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // External mode: the handles from bytes 3 and 4.
    void RefreshFromBlock() override;
    // The parking brake set, its byte written.
    void SetDefaultState() override;
    void Draw(draw::Canvas* dc) override;
    void SetParkBrakeOn();
    void SetParkBrakeOff();
    SwitchClass& GetSwitch(int i) { return switches_[i == 1 ? 1 : 0]; }
    bool IsNarrowBody() const { return narrowBody_; }

private:
    bool narrowBody_ = false;
    SwitchClass switches_[2];  // 0 parking brake, 1 gear extension
    ParkBrakeOutputs* out_ = nullptr;
    int handleX_ = 35;
    int handleY_ = 10;
};
