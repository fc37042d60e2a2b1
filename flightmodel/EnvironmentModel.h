#pragma once
// The world around the aircraft: the simulation clock, the weather and the
// terrain, created at start-up and run from the model step on a 16-step
// cycle of their own.
#include <memory>
#include <cstdint>

class BannerLink;
class SimulationTime;
class Terrain;
class Weather;

class EnvironmentModel {
public:
    EnvironmentModel();
    ~EnvironmentModel();
    EnvironmentModel(const EnvironmentModel&) = delete;
    EnvironmentModel& operator=(const EnvironmentModel&) = delete;

    // Creates the clock, the weather and the terrain on the block, each
    // announced on the start-up banner (which may be null). Always true.
    bool Initialise(BannerLink* banner, void* block);
    // Once per model step: the terrain every step; the clock (4 dt) on cycle
    // steps 0 to 3 and the weather on steps 4 to 7.
    void Iterate(double dt);
    // Weak wind and the standard atmosphere.
    void SetCalmStandardDay();

    Weather* GetWeather() const { return weather_.get(); }
    SimulationTime* GetClock() const { return clock_.get(); }
    Terrain* GetTerrain() const { return terrain_.get(); }
    std::uint16_t GetCycleCounter() const { return counter_; }

private:
    std::unique_ptr<Weather> weather_;
    std::unique_ptr<SimulationTime> clock_;
    std::unique_ptr<Terrain> terrain_;
    void* block_ = nullptr;
    double dt4_ = 0.0;
    double dt2_ = 0.0;
    double dt_ = 0.0;
    double dtHalf_ = 0.0;
    std::uint16_t counter_ = 0;
};
