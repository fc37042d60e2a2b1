#pragma once
// The air-data computer of one ADIRU's air-data part ("ADC L", "ADC R",
// "ADC C"): from the probe pressures, the total air temperature and the baro
// setting it gives altitudes, vertical speed, airspeeds, Mach and
// temperatures, published as the ADC signals of avionics bus 1 under its own
// LRI (1, 2, 3), and the four airspeed bytes of the ADIRS area.
#include <cstdint>
#include <memory>

#include "ADC.h"

class InitMessage;
class KTP0001_02_ArincBus;

// What the air-data part hands the computer each of its steps.
struct AdrInputs {
    double staticPressure;    // Pa
    double totalPressure;     // Pa
    double totalTemperature;  // K
    double baroSetting;       // hPa
    double dt;                // s
    std::uint8_t acSupply;
    std::uint8_t adrOn;
    std::uint8_t adrFailure;
    std::uint8_t selectorOn;  // the mode selector is not at OFF
};

class KTP0001_02_AirDataComputer : public ADC {
public:
    // Index 0..2 (limited): bus slot 0..2, LRI 1..3.
    KTP0001_02_AirDataComputer(void* block, int index);
    ~KTP0001_02_AirDataComputer();

    // angleOfAttack in degrees (signal 14).
    void Update(double angleOfAttack, const AdrInputs& inputs);
    // The LRI's powered flag on bus 1 and the airspeed bytes.
    void SetPowered(bool powered);
    bool IsOutputPowered() const { return powered_; }
    bool IsArincOutputAvailable() const { return arincOutputAvailable_; }
    double GetBaroSetting() const { return baroSetting_; }
    int GetLri() const { return lri_; }
    static const char* Name(int index);

private:
    void SetUpSignalSources();
    bool WriteSignals();
    void SetValidAll(bool valid);
    void PublishOutputs();
    void OutputOnBus(bool writeFailed);
    void WriteSpeedBytes();

    double baroSetting_ = 1013.25;
    bool arincOutputAvailable_ = false;
    bool powered_ = false;
    double angleOfAttack_ = 0.0;
    int slot_;
    int lri_;
    bool constructing_ = true;
    void* block_;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    std::unique_ptr<InitMessage> message_;
};
