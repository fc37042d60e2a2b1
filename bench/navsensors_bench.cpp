// One step of each navigation-sensor model over an in-process generic block,
// from a settled state: the ADIRS with its three units and probes aligned in
// NAV and flying (averaged over its four phases), the six navigation
// receivers with a manual ILS frequency search over ten nearby airports, the
// radio altimeters and the GPS.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "AdirsPanelArea.h"
#include "AirportManager.h"
#include "BlockField.h"
#include "CNavAidManager.h"
#include "CNavRadioSystem.h"
#include "FlightModelOutputArea.h"
#include "FmsNavigationArea.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "NavSensorInputs.h"
#include "RadioTuningArea.h"
#include "RealTimeAtmosphere.h"
#include "RunwayManager.h"
#include "StartupPause.h"
#include "TerrainOut.h"
#include "WeatherOutputArea.h"
#include "Z26_Adirs.h"
#include "Z26_Gps.h"

namespace {

// The basic step of 1/60 s. The models run at multiples of it here: the receivers take 4 steps
// (1/15 s) and the GPS takes 2 (1/30 s).
constexpr double kDt = 1.0 / 60.0;

void NoPause(int) {}

// A block 8-byte aligned, every bus powered, flying at 3,000 m near London.
struct Block {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* data() { return storage.data(); }
    // Sets the pause hook before a model can be constructed on the block. Fields not written here
    // keep the zero from the vector.
    Block() {
        SetStartupPause(NoPause);
        for (std::size_t bus : {navinputs::kAc1Bus, navinputs::kAc2Bus, navinputs::kAcEssBus, navinputs::kBusRecord3,
                                navinputs::kAcStatInvBus, navinputs::kDc1Bus, navinputs::kDc2Bus, navinputs::kDcEssBus,
                                navinputs::kBatHot1Bus, navinputs::kBatHot2Bus})
            SetField<std::uint8_t>(data(), bus, 1);
        // Standard sea-level pressure in pascals, with the matching temperature in kelvin on the
        // next line.
        SetField<double>(data(), weather_out::kEnvPO, 101325.0);
        SetField<double>(data(), weather_out::kEnvTO, 288.15);
        SetField<double>(data(), flight_model_out::kLatitude, 51.40);
        SetField<double>(data(), flight_model_out::kLongitude, -0.20);
        SetField<double>(data(), 42608, 3000.0);
        SetField<double>(data(), 43528, 3000.0);
        SetField<double>(data(), flight_model_out::kPubTrueAirspeed, 140.0);
        SetField<double>(data(), flight_model_out::kPubHeading, 270.0);
        // Agrees with heading 270 and an airspeed of 140: flying due west without wind gives an
        // east velocity of -140. The values should be changed together.
        SetField<double>(data(), flight_model_out::kVelocityEast, -140.0);
        SetField<double>(data(), 43352, 140.0);
        SetField<double>(data(), 42664, 2.5);
        SetField<double>(data(), 43384, 0.05);
        SetField<double>(data(), terrain_out::kHeightAboveTerrain, 2950.0);
    }
    ~Block() { SetStartupPause(nullptr); }
};

void BM_AdirsStep(benchmark::State& state) {
    Block block;
    RealTimeAtmosphere atmosphere(block.data());
    // The atmosphere runs once on the block before the ADIRS is built and stepped, so the sensors
    // do not start from an atmosphere that was never computed.
    atmosphere.Iterate();
    Z26_Adirs adirs(block.data());
    adirs.Initialise();
    // The quick alignment is held for 16 steps, four rounds of the four phases, and then released
    // so that the timed steps run without it.
    SetField<std::uint8_t>(block.data(), GenericBlock::kQuickAdiruAlign, 1);
    for (int i = 0; i < 16; ++i) adirs.Iterate(kDt);
    SetField<std::uint8_t>(block.data(), GenericBlock::kQuickAdiruAlign, 0);
    // 1,800 steps of 1/60 s are 30 s of model time.
    for (int i = 0; i < 60 * 30; ++i) adirs.Iterate(kDt);  // past the air-data start-up
    for (auto _ : state) adirs.Iterate(kDt);
    // Shows the mode the first unit ended in, and so whether the alignment above took effect.
    state.counters["irsMode"] = adirs.GetOutputs().adiru[0].irsMode;
}
BENCHMARK(BM_AdirsStep);

void BM_NavRadioStep(benchmark::State& state) {
    const std::string folder = NAVDATA_SAMPLE_DIR;
    RunwayManager runways;
    AirportManager airports;
    CNavAidManager navaids;
    // The reads stop at the first failure, and the benchmark then returns before the block or the
    // receivers are set up.
    if (!runways.ReadDataBase((folder + "/KtRnwy.Dat").c_str()) ||
        !airports.ReadDataBase((folder + "/KPXAPT.dat").c_str()) || !navaids.ReadDataBase(folder.c_str())) {
        state.SkipWithError("sample navigation database not found");
        return;
    }
    Block block;
    // Ten airports in the list, Heathrow last: the search asks every one.
    const char* idents[TerrainOutputArea::kAirportCount] = {"EGLC", "EGKB", "EGWU", "EGLF", "EGKR",
                                                            "EGTF", "EGLD", "EGKK", "EGGW", "EGLL"};
    TerrainOutputArea* terrain = GenericBlock::AreaAt<TerrainOutputArea>(block.data());
    // Distances rise from 20,000 to 29,000 in list order, which puts EGLL, the last entry,
    // furthest away.
    for (int i = 0; i < TerrainOutputArea::kAirportCount; ++i) {
        terrain->airports[i].index = airports.FindAirportIndex(idents[i]);
        terrain->airports[i].distance = 20000.0 + 1000.0 * i;
    }
    int lon[4];
    // Up to four stations may share an ident. Only the first index returned is used for tuning.
    navaids.FindAllByIdent("LON", lon, 4);
    int bur[4];
    navaids.FindAllByIdent("BUR", bur, 4);
    RadioTuningArea* tuning = GenericBlock::AreaAt<RadioTuningArea>(block.data());
    // Both sides get the same stations and the same manual ILS entry, so neither side's receivers
    // are left untuned.
    for (RadioTuningRecord& side : tuning->side) {
        side.vorStation = lon[0];
        side.adfStation = bur[0];
        side.manualIlsEntry = 1;
        side.manualIlsFrequency = 109.50;
    }
    // The 27L course (273 magnetic, variation 3 W) picks ILL among the two ends of 109.50.
    GenericBlock::AreaAt<FmsNavigationArea>(block.data())->selectedIlsCourse = 273;
    // West variation is negative: 273 magnetic - 3 gives 270 true, the direction of runway 27L.
    SetField<double>(block.data(), 48496, -3.0);
    CNavRadioSystem radios(block.data());
    radios.SelectFitSources(8);
    // 600 steps of 1/15 s are 40 s of model time, run untimed so that the frequency search is not
    // part of the measurement.
    for (int i = 0; i < 600; ++i) radios.Iterate(4.0 * kDt);
    for (auto _ : state) radios.Iterate(4.0 * kDt);
    state.counters["ilsStation"] = radios.GetReceiver(2).GetStationIndex();
    state.counters["vorInRange"] = radios.GetReceiver(0).IsInRange();
}
BENCHMARK(BM_NavRadioStep);

void BM_RadioAltimeterStep(benchmark::State& state) {
    Block block;
    KTP0001_02_RadioAltimeter ra(block.data());
    for (auto _ : state) ra.Iterate(kDt);
    // Read back from the block and not from the object, so it shows what the model published
    // there.
    state.counters["height"] = GetField<double>(block.data(), radio_altimeter_out::kRadioHeight);
}
BENCHMARK(BM_RadioAltimeterStep);

void BM_GpsStep(benchmark::State& state) {
    Block block;
    Z26_Gps gps(block.data());
    // 300 steps of 1/30 s give the receivers 10 s of model time. The counter below is 2 when both
    // report ready.
    for (int i = 0; i < 300; ++i) gps.Iterate(2.0 * kDt);
    for (auto _ : state) gps.Iterate(2.0 * kDt);
    state.counters["ready"] = gps.IsReady(0) + gps.IsReady(1);
}
BENCHMARK(BM_GpsStep);

}  // namespace
