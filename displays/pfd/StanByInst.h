#pragma once
// The standby instruments' model, run every fourth model step: the standby
// horizon's gyro (erected with its push button while powered, following the
// aircraft; 20 s of run-down after power is lost; drifting away at a growing
// rate when not erected or not powered), the standby altimeter corrected to
// its pressure setting and the standby airspeed, into the standby record.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "BaseModel.h"

class CAtmosphere;
struct StandbyRecord;

class StanByInst : public BaseModel {
public:
    static constexpr double kRunDown = 20.0;         // s after power loss
    static constexpr double kDriftIncrement = 0.00001;  // degrees per update, per update

    explicit StanByInst(void* block);
    ~StanByInst() override;

    bool Initialise();
    void SetAircraftFit(int fit) override;
    void Iterate(double dt);

    double GetDriftRate() const { return driftRate_; }
    double GetErectionTimer() const { return timer_; }
    bool IsErected() const { return erected_ != 0; }

protected:
    virtual void ReadInputs();
    virtual void BindWideBodyAreas();

private:
    void BindAreas(std::size_t clock, std::size_t record, std::size_t inputs);
    void IterateHorizon();
    void IterateAltimeter();
    void IterateAirspeed();

    std::size_t clockPanel_ = 0;
    std::size_t record_ = 0;
    std::size_t inputs_ = 0;
    std::unique_ptr<CAtmosphere> atmosphere_;
    double driftRate_ = 0.0;
    double timer_ = 0.0;
    double pitch_ = 0.0;
    double roll_ = 0.0;
    std::uint8_t powered_ = 0;
    std::uint8_t ready_[3] = {};  // the third: altimeter powered
    std::uint8_t valid_ = 0;
    std::uint8_t airspeedPowered_ = 0;
    std::uint8_t altimeterReady_ = 0;
    std::uint8_t erected_ = 0;
    double dt_ = 0.0;
    double lastAirspeed_ = 0.0;
};
