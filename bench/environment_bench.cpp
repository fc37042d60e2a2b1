// One environment step (terrain every step, clock and weather on their steps
// of the 16-step cycle) with the aircraft flying over the sample navigation
// database, and the weather and terrain updates alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AirportManager.h"
#include "BlockField.h"
#include "EnvironmentModel.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "StartupPause.h"
#include "Terrain.h"
#include "Weather.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

// The sample airports of the build tree (data/Dat/KPXAPT.dat beside bench/).
bool LoadAirports() {
    char exe[4096];
    // readlink does not terminate the text. Asking for one byte less than the buffer holds leaves
    // room for the zero written at exe[n], even when n is 4095.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0) return false;
    exe[n] = '\0';
    std::string dir(exe);
    // Cuts the program's name off the path: /b/bench/prog becomes /b/bench, and the file is then
    // sought under /b/data/Dat. The working directory plays no part.
    dir = dir.substr(0, dir.rfind('/'));
    AirportManager airports;
    return airports.ReadDataBase((dir + "/../data/Dat/KPXAPT.dat").c_str());
}

class Environment {
public:
    Environment() {
        // The namespace must be set before the shared memory object is made below. The process id
        // in it keeps two simultaneous runs apart, and the final 1 replaces a value inherited from
        // the shell.
        setenv("VELTRANE_SHM_NAMESPACE", ("bench_env_" + std::to_string(getpid()) + "_").c_str(), 1);
        // Replaces the startup pause with a function that returns at once.
        SetStartupPause([](int) {});
        airportsLoaded_ = LoadAirports();
        shm_ = std::make_unique<KT_P_0001_02_Shm>();
        // The view belongs to shm_, so block_ is valid only until shm_ is reset.
        block_ = shm_->GetView();
        using namespace GenericBlock;
        SetField<double>(block_, kSpeedFactor, 1.0);
        SetField<std::int32_t>(block_, kIterationRate, 60);
        // Over the Thames valley at 3000 m, 120 m/s.
        const std::size_t lat = InitialConditionValueOffset(InitialConditionRecord(kIcLatitude));
        const std::size_t lon = InitialConditionValueOffset(InitialConditionRecord(kIcLongitude));
        SetField<double>(block_, lat, 51.47);
        SetField<double>(block_, lon, -0.46);
        // The two valid flags are up for a single Iterate and cleared straight after it, so the
        // initial position is offered for one step only.
        SetField<std::uint8_t>(block_, InitialConditionValidOffset(InitialConditionRecord(kIcLatitude)), 1);
        SetField<std::uint8_t>(block_, InitialConditionValidOffset(InitialConditionRecord(kIcLongitude)), 1);
        environment_.Initialise(nullptr, block_);
        environment_.Iterate(kDt);
        SetField<std::uint8_t>(block_, InitialConditionValidOffset(InitialConditionRecord(kIcLatitude)), 0);
        SetField<std::uint8_t>(block_, InitialConditionValidOffset(InitialConditionRecord(kIcLongitude)), 0);
        // The same position as the initial condition, so the aircraft does not jump when the flags
        // go down.
        SetField<double>(block_, flight_model_out::kLatitude, 51.47);
        SetField<double>(block_, flight_model_out::kLongitude, -0.46);
        SetField<double>(block_, flight_model_out::kAltitude, 3000.0);
        SetField<double>(block_, 42608, 3000.0);
        SetField<double>(block_, 43000, 120.0);
        // Past the hold after leaving the ground, with the nearest list filled.
        for (int i = 0; i < 3200; ++i) environment_.Iterate(kDt);
    }
    ~Environment() {
        shm_.reset();  // closed before its name goes
        SharedBlock::Remove(KT_P_0001_02_Shm::kName);
    }
    EnvironmentModel& Model() { return environment_; }
    bool AirportsLoaded() const { return airportsLoaded_; }
    // Asks a newly made manager, not the one that read the file in LoadAirports.
    int Airports() { return AirportManager().GetNumberOfAirports(); }

private:
    // Held by pointer so that it can be created after the namespace is set and closed before the
    // name is removed.
    std::unique_ptr<KT_P_0001_02_Shm> shm_;
    void* block_ = nullptr;
    bool airportsLoaded_ = false;
    EnvironmentModel environment_;
};

// Built on the first call and shared by the three benchmarks, so the 3200 settling steps run once,
// and outside the timed loops. The state carries over from one benchmark to the next.
Environment& Shared() {
    static Environment e;
    return e;
}

void BM_EnvironmentStep(benchmark::State& state) {
    Environment& e = Shared();
    for (auto _ : state) e.Model().Iterate(kDt);
    state.counters["airports"] = e.Airports();
}
BENCHMARK(BM_EnvironmentStep);

// Calls the weather directly, so every iteration is a full call, whatever the model's own step
// cycle.
void BM_WeatherIterate(benchmark::State& state) {
    Weather* weather = Shared().Model().GetWeather();
    for (auto _ : state) weather->Iterate();
}
BENCHMARK(BM_WeatherIterate);

// Times the terrain on its own with the same step length as the whole model.
void BM_TerrainIterate(benchmark::State& state) {
    Terrain* terrain = Shared().Model().GetTerrain();
    for (auto _ : state) terrain->Iterate(kDt);
}
BENCHMARK(BM_TerrainIterate);

}  // namespace
