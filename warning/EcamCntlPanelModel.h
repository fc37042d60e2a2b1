#pragma once
// The ECAM control panel model: passes the panel's page request and CLR, RCL
// and STS keys to the display system's SD formatters (the panel's other keys
// only while it is powered), and writes the panel's input area every step from
// the panel record of a valid DMC, with the panel's power and lamp test.
#include <cstddef>

struct DisplaySystemData;
struct EcamPanelInputs;

class EcamCntlPanelModel {
public:
    EcamCntlPanelModel(void* block, DisplaySystemData* data);
    ~EcamCntlPanelModel() = default;
    EcamCntlPanelModel(const EcamCntlPanelModel&) = delete;
    EcamCntlPanelModel& operator=(const EcamCntlPanelModel&) = delete;

    void Update();
    bool IsPowered() const { return powered_; }

private:
    void UpdatePanelOutput();

    EcamPanelInputs* output_ = nullptr;  // the panel's input area, written here
    std::size_t keys_;                   // the panel's output area, read here
    void* block_;
    DisplaySystemData* data_;
    bool powered_ = false;
};
