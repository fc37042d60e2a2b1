// Writes the sample installation's ready-to-fly situation with the
// simulator's own scenario code: on the ground at EGLL runway 27R with the
// plan 27R BPK7F, the company route EGLL_EHAM_CLN1 and the EHAM arrival
// PAM1A; FL310, cost index 50, ZFW 170 t, block fuel 40 t, V2 155 kt.
//
// sample_situation <navigation tables> <company routes> <log folder>
#include <cstdio>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CDualFmc.h"
#include "FlightModelOutputArea.h"
#include "FmgsScenarioSections.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "PhaseOfFlightOut.h"
#include "RunwayRecord.h"
#include "SamplePlan.h"
#include "ScenarioFile.h"
#include "SimManager.h"
#include "TextFunctions.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"

namespace gb = GenericBlock;

namespace {
constexpr double kGearHeight = 4.0;  // m of the aircraft's reference above the runway

void PlaceOnRunway(void* block, const RunwayRecord& runway) {
    // The program's start-up atmosphere, calm.
    SetField<double>(block, weather_out::kEnvPO, 101200.0);
    SetField<double>(block, weather_out::kEnvTO, 286.15);
    SetField<double>(block, flight_model_out::kLatitude, runway.latitude);
    SetField<double>(block, flight_model_out::kLongitude, runway.longitude);
    SetField<double>(block, flight_model_out::kAltitude, runway.elevation + kGearHeight);
    SetField<double>(block, flight_model_out::kPubHeading, runway.heading);
    SetField<double>(block, fuel_system_out::kFuelQuantity, 40000.0);
    SetField<double>(block, flight_model_out::kTotalMass, 210000.0);
    SetField<std::uint8_t>(block, undercarriage_fields::kOnGroundSaved, 1);
    SetField<std::int32_t>(block, phase_of_flight::kGeneralPhase, 1);  // PARKED
    SetField<std::int32_t>(block, phase_of_flight::kEcamPhase, 1);
    SetField<std::int32_t>(block, phase_of_flight::kFmgsPhase, 1);     // PREFLIGHT
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: sample_situation <navigation tables> <company routes> <log folder>\n");
        return 2;
    }
    const std::string tables = argv[1], routes = argv[2], folder = argv[3];
    std::vector<unsigned char> block(gb::kSize, 0);
    auto slot = [&](std::size_t field, const std::string& value) {
        SetTextField(block.data(), PathSlotArea::kOffset + field, gb::kPathSlotSize, value.c_str());
    };
    slot(offsetof(PathSlotArea, navData), tables);
    slot(offsetof(PathSlotArea, fixData), tables + "/FixesList.dat");
    slot(offsetof(PathSlotArea, logFilePath), folder);

    SimManager sim(block.data());
    ScenarioFile file(block.data(), &sim);
    CDualFmc fmc(block.data(), 0);
    FmgsScenarioSections sections(fmc);
    file.SetSections(ScenarioFile::kFlightPlans, &sections);
    std::string messages;
    file.SetMessageSink([&](const char* text, const char*) { messages += std::string(text) + "\n"; });
    RunwayRecord runway{};
    std::string problem;
    if (!BuildSamplePlan(fmc, tables, routes, &runway, &problem)) {
        std::fprintf(stderr, "sample_situation: %s\n", problem.c_str());
        return 1;
    }
    PlaceOnRunway(block.data(), runway);
    char name[ScenarioFile::kPathSize];
    fmc.MakeRouteFileName(name, sizeof name);
    // The frame counter of a program that has not run is 0: the name stays the same build after build.
    if (!file.SaveScenario(name)) {
        std::fprintf(stderr, "sample_situation: save: %s\n", messages.c_str());
        return 1;
    }
    std::printf("%s\n", name);
    return 0;
}
