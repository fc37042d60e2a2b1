#pragma once
// The automatic flight control system, as far as the flight model needs it
// yet: no autopilot engages, the commands to the flight controls are zero and
// both flight-director records show parked bars. Its FCU-data interface saves
// the FCU targets with a situation.
#include <cstdint>

#include "ApInterface.h"

class InitMessage;
class SettingsFileClass;

class CAfcs {
public:
    explicit CAfcs(void* block);
    ~CAfcs();
    CAfcs(const CAfcs&) = delete;
    CAfcs& operator=(const CAfcs&) = delete;

    void SetAircraftFit(int fit);
    void Iterate(double dt);
    void Reset();
    // The FCU targets as the "[FCU_DATA]" section; nothing for a null file.
    void SaveSettings(SettingsFileClass* file);

    int GetAircraftFit() const { return fit_; }
    bool IsNarrowBodyFamily() const { return narrowBodyFamily_ != 0; }

private:
    void* block_;
    ApInterface fcuData_;
    InitMessage* message_ = nullptr;
    int fit_ = 0;
    std::uint8_t narrowBodyFamily_ = 0;
    double dt_ = 0.0;
};
